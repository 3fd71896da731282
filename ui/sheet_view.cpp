/*
 * Shows a ScoreSheet's state in the controls of SheetControls and, when a Session is given, routes
 * their events to it. Each Session call returns a ChangedTexts set. showChanges copies just the
 * flagged values from the sheet's state into their controls, refreshes the report when a score
 * changed, and emits changed. The showing_ flag is raised around these programmatic writes so that
 * the text-change handlers ignore them rather than sending them back to the session. Zoom and
 * screen scale pass straight through to the controls.
 */
#include "ui/sheet_view.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWheelEvent>
#include <algorithm>

#include "calc/report.h"
#include "calc/result.h"
#include "ui/caption_label.h"
#include "ui/count_box_edit.h"
#include "ui/picture_widgets.h"
#include "ui/qt_text.h"
#include "ui/table_style.h"
#include "ui/task_box.h"

namespace cet::ui {
namespace {

// Reached and Uncertain get their own colours; NoLine and Short fall through to the report's plain
// text colour.
QColor verdictColour(Standing standing) {
  switch (standing) {
    case Standing::Reached:
      return colour::kReached;
    case Standing::Uncertain:
      return colour::kUncertain;
    case Standing::NoLine:
    case Standing::Short:
      break;
  }
  return colour::kReportText;
}

}  // namespace

SheetView::SheetView(const ScoreSheet& sheet, Session* session, QWidget* parent)
    : QWidget(parent),
      paper_(sheet.paper()),
      sheet_(sheet),
      session_(session),
      controls_(paper_, sheet.state(), this) {
  // Controls get their contents before any event is connected.
  showReport();
  // A null session makes a display-only view: no control is connected, and restore does nothing.
  if (session_) connectEvents();
  // The controls start at a ratio of 1, so a screen at another ratio reletters them here; at 1,
  // followScale returns at once.
  followScale(devicePixelRatioF());
}

SheetView::~SheetView() = default;

// Each lambda captures its row index by value, so a handler addresses the row it was made for.
// Only rows that take typed wrong counts have a wrong-count box to connect.
void SheetView::connectEvents() {
  for (std::size_t row = 0; row < paper_.rows.size(); ++row) {
    Spinner* spinner = controls_.spinners()[row];
    connect(spinner, &Spinner::upClicked, this, [this, row] { step(row, Box::Count, true); });
    connect(spinner, &Spinner::downClicked, this, [this, row] { step(row, Box::Count, false); });
    connectEntryBox(controls_.countBoxes()[row], row, Box::Count);
    if (CountBoxEdit* wrong = controls_.wrongCountBoxes()[row]) {
      connectEntryBox(wrong, row, Box::WrongCount);
    }
  }
  if (TaskBox* taskBox = controls_.taskBox()) {
    // Typed text raises nothing; the sheet keeps it for the next row that reads it.
    connect(taskBox, &QComboBox::editTextChanged, this, [this](const QString& text) {
      // Drops the echo of showChanges writing the task text.
      if (showing_) return;
      session_->taskEdited(text.toStdU16String());
      emit changed();
    });
    connect(taskBox, &TaskBox::taskPicked, this,
            [this] { showChanges(session_->taskPicked(), true); });
  }
  for (const SheetControls::PaperButton& switchButton : controls_.paperButtons()) {
    switchButton.button->installEventFilter(this);
    connect(switchButton.button, &QAbstractButton::clicked, this,
            [this, paper = switchButton.paper] {
              // Pressing the paper already shown emits nothing.
              if (paper != &paper_) emit paperRequested(*paper);
            });
  }
  connect(controls_.restoreButton(), &QAbstractButton::clicked, this, &SheetView::restoreRequested);
}

void SheetView::step(std::size_t row, Box box, bool up) {
  showChanges(session_->step(row, box, up), true);
}

// The typed rule checks text against the sheet alone. The paste rule lets the session settle the
// pasted text, shows what that changed, and returns the entry the box should keep.
void SheetView::connectEntryBox(CountBoxEdit* edit, std::size_t row, Box box) {
  // A wrong count takes the count's rules, whose maximum bounds it too.
  edit->setEntryRules({[this, row](std::u16string_view text) { return sheet_.typed(row, text); },
                       [this, row, box](std::u16string_view pasted, std::u16string_view asIs) {
                         const Session::Pasted paste = session_->paste(row, box, pasted, asIs);
                         showChanges(paste.changes, true);
                         return paste.entry;
                       }});
  connect(edit, &QLineEdit::textChanged, this, [this, row, box](const QString& text) {
    // Values written by showChanges are dropped here, so a shown value is not reported back as an
    // edit.
    if (showing_) return;
    const std::u16string edited = text.toStdU16String();
    showChanges(
        box == Box::Count ? session_->countEdited(row, edited) : session_->wrongEdited(row, edited),
        true);
  });
  // Up and Down, and the wheel, over a box step its row as its arrows do.
  connect(edit, &CountBoxEdit::stepUpRequested, this, [this, row, box] { step(row, box, true); });
  connect(edit, &CountBoxEdit::stepDownRequested, this,
          [this, row, box] { step(row, box, false); });
  connect(edit, &CountBoxEdit::hintRequested, this,
          [this, row](const QString& hint) { controls_.showHint(row, hint); });
}

bool SheetView::eventFilter(QObject* watched, QEvent* event) {
  // Left and Right on the switch pick the band beside the one shown,
  // whichever of its buttons has the focus.
  const auto& buttons = controls_.paperButtons();
  const auto button =
      std::find_if(buttons.begin(), buttons.end(),
                   [watched](const SheetControls::PaperButton& b) { return b.button == watched; });
  if (button == buttons.end() || event->type() != QEvent::KeyPress) {
    return QWidget::eventFilter(watched, event);
  }
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Left && key != Qt::Key_Right) return QWidget::eventFilter(watched, event);
  const auto shown =
      std::find_if(buttons.begin(), buttons.end(),
                   [](const SheetControls::PaperButton& b) { return b.button->isChecked(); });
  // With three buttons and the middle one shown, Right clicks the third and Left the first. At the
  // first, Left gives next == shown, so nothing is clicked; at the last, Right reaches end().
  const auto next = key == Qt::Key_Right ? shown + 1 : shown - (shown == buttons.begin() ? 0 : 1);
  if (next != buttons.end() && next != shown) next->button->click();
  return true;
}

bool SheetView::paperSwitchHasFocus() const {
  const auto& buttons = controls_.paperButtons();
  return std::any_of(buttons.begin(), buttons.end(),
                     [](const SheetControls::PaperButton& b) { return b.button->hasFocus(); });
}

void SheetView::focusPaperSwitch() {
  for (const SheetControls::PaperButton& switchButton : controls_.paperButtons()) {
    // Only the checked button takes the focus, the one Tab reaches.
    if (switchButton.button->isChecked()) switchButton.button->setFocus(Qt::TabFocusReason);
  }
}

void SheetView::focusFirstCount() {
  CountBoxEdit* first = controls_.countBoxes().front();
  first->setFocus();
  // On papers whose boxes select their text on click, focusing by code selects it too.
  if (lookOf(paper_).clickSelectsCount) first->selectAll();
}

QKeySequence SheetView::restoreShortcut() const { return controls_.restoreButton()->shortcut(); }

void SheetView::restore() {
  if (session_) showChanges(session_->restore(), true);
}

// byUser decides whether changed is emitted; each caller shown passes true.
void SheetView::showChanges(const ChangedTexts& changes, bool byUser) {
  const SheetState& state = sheet_.state();
  for (std::size_t row = 0; row < paper_.rows.size(); ++row) {
    if (changes.wrongCounts[row]) {
      const QString wrong = toQString(state.wrongCounts[row]);
      if (CaptionLabel* label = controls_.wrongCountLabels()[row]) label->setCaption(wrong);
      CountBoxEdit* box = controls_.wrongCountBoxes()[row];
      // The box is written only when its text differs, with the caret put at the end. A row has
      // either a label or a box, so both are checked.
      if (box && box->text() != wrong) {
        showing_ = true;
        box->setText(wrong);
        box->setCursorPosition(static_cast<int>(wrong.size()));
        showing_ = false;
      }
    }
    CountBoxEdit* box = controls_.countBoxes()[row];
    if (changes.counts[row]) {
      const QString text = toQString(state.counts[row]);
      if (box->text() != text) {
        showing_ = true;
        box->setText(text);
        showing_ = false;
      }
    }
    // caretsToEnd moves the caret even when the count text was not rewritten.
    if (changes.caretsToEnd[row]) box->setCursorPosition(static_cast<int>(box->text().size()));
  }
  for (std::size_t section = 0; section < paper_.sections.size(); ++section) {
    if (changes.sectionScores[section]) {
      controls_.sectionScoreLabels()[section]->setCaption(toQString(state.sectionScores[section]));
    }
  }
  if (changes.total) controls_.totalLabel()->setCaption(toQString(state.total));
  if (PictureView* overlay = controls_.taskOverlay(); overlay && changes.taskFormShown) {
    overlay->setVisible(state.taskFormShown != 0);
  }
  if (TaskBox* taskBox = controls_.taskBox(); taskBox && changes.task) {
    showing_ = true;
    taskBox->setEditText(toQString(state.task));
    showing_ = false;
  }
  // The report derives from the scores, so it is recomputed only when a section score or the total
  // changed.
  const bool scoresChanged =
      changes.total || std::find(changes.sectionScores.begin(), changes.sectionScores.end(),
                                 true) != changes.sectionScores.end();
  if (scoresChanged) showReport();
  if (byUser) emit changed();
}

void SheetView::showReport() {
  CaptionLabel* combined = controls_.combinedLabel();
  CaptionLabel* range = controls_.rangeLabel();
  CaptionLabel* verdict = controls_.verdictLabel();
  // Papers with no report label skip computing the result.
  if (!combined && !range && !verdict) return;
  const Report report = reportOf(resultOf(sheet_), sheet_.decimalSeparator());
  if (combined) combined->setCaption(toQString(report.combined->caption()));
  if (range) range->setCaption(toQString(report.range->caption()));
  if (verdict) {
    QPalette colours = verdict->palette();
    colours.setColor(QPalette::WindowText, verdictColour(report.standing));
    verdict->setPalette(colours);
    verdict->setCaption(toQString(report.verdict));
    // The total, the range and the verdict, read as one sentence.
    verdict->setAccessibleName(toQString(report.spoken));
  }
}

void SheetView::wheelEvent(QWheelEvent* event) {
  // Without Ctrl the event is ignored and goes on to the parent. With Ctrl, zoomWheel_ turns the
  // wheel's movement into whole steps, and only a nonzero count is sent.
  if (!(event->modifiers() & Qt::ControlModifier)) {
    event->ignore();
    return;
  }
  if (const int steps = zoomWheel_.take(event); steps != 0) emit zoomRequested(steps);
}

void SheetView::setZoom(qreal zoom) { controls_.setZoom(zoom); }

void SheetView::followScale(qreal devicePixelRatio) { controls_.followScale(devicePixelRatio); }

}  // namespace cet::ui
