#include "ui/sheet_view.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "calc/count_rules.h"
#include "calc/number_text.h"
#include "calc/papers.h"
#include "calc/report.h"
#include "calc/result.h"
#include "ui/caption_label.h"
#include "ui/control_names.h"
#include "ui/count_box_edit.h"
#include "ui/help_texts.h"
#include "ui/picture_widgets.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/spinner.h"
#include "ui/table_geometry.h"
#include "ui/table_style.h"
#include "ui/task_box.h"
#include "ui/zoom.h"

namespace cet::ui {
namespace {

constexpr int kHintShownMs = 2000;

// The classic sunken boxes and arrows, the same on every platform; one style
// object serves every sheet.
QStyle* classicStyle() {
  static QStyle* const style = [] {
    QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"));
    if (classic) classic->setParent(qApp);
    return classic;
  }();
  return style;
}

void useClassicStyle(QWidget* widget) {
  if (QStyle* classic = classicStyle()) widget->setStyle(classic);
}

}  // namespace

CaptionLabel* SheetView::addLabel(const QString& name, QPoint place, const QString& caption,
                                  const QColor& text, const QColor& background,
                                  Lettering lettering) {
  auto* made = new CaptionLabel(text, background, this);
  made->setObjectName(name);
  made->setCaption(caption);
  placeAt(made, QRect(place, QSize()));
  letter(made, lettering);
  captions_.push_back(made);
  return made;
}

void SheetView::placeAt(QWidget* widget, const QRect& layout) {
  placed_.push_back({widget, layout});
  placeOne(placed_.back());
}

void SheetView::placeOne(const Placed& placed) const {
  // A label takes the size of its caption; only its corner is placed.
  if (placed.layout.size().isEmpty()) {
    placed.widget->move(zoom::scaled(placed.layout.topLeft(), zoom_));
  } else {
    placed.widget->setGeometry(zoom::scaled(placed.layout, zoom_));
  }
}

void SheetView::letter(QWidget* widget, Lettering lettering) {
  lettered_.push_back({widget, lettering});
  letterOne(lettered_.back());
}

void SheetView::letterOne(const Lettered& lettered) const {
  const auto [pixels, bold, kind] = lettered.lettering;
  const qreal scale = devicePixelRatio_ * zoom_;
  if (scale == 1) {
    // At 100 % the boxes of the window's size take the window's font, as
    // every other control does.
    const bool windowFont = kind == Lettering::Kind::Box && pixels == kDefaultFontPixels;
    lettered.widget->setFont(windowFont ? QFont() : songFont(pixels, bold));
    return;
  }
  // Away from 100 % the figures are set to stand as tall as the face's
  // bitmaps have them at 100 % (see scaledDigitPixels).
  const int layoutPixels = kind == Lettering::Kind::Text ? pixels : scaledDigitPixels(pixels);
  QFont font = songFont(static_cast<int>(std::lround(layoutPixels * zoom_)), bold);
  // The window's smoothing follows the screen alone; the zoomed table's
  // text is smoothed where it has the pixels for it. Below 125 % smoothed
  // strokes thin to grey (digits at 67 % reach 4:1, not 4.5:1): drawn
  // unsmoothed, as at 100 %, they stay in their colour.
  if (zoom_ != 1) font.setStyleStrategy(textStrategy(scale < 1.25 ? 1 : scale));
  lettered.widget->setFont(font);
}

SheetView::SheetView(const Paper& paper, char16_t decimalSeparator, QWidget* parent)
    : QWidget(parent), paper_(paper), sheet_(paper, decimalSeparator) {
  setFixedSize(TableGeometry(paper).size());
  // Controls get their starting contents before any event is connected; the
  // start-up restore then runs like any other.
  buildTablePicture();
  buildPaperSwitch();
  buildScoreLabels();
  buildReportLabels();
  buildRestoreButton();
  buildRows();
  buildTaskBox();
  buildHint();
  applyTabOrder();
  connectEvents();
  restore();
  followScale(devicePixelRatioF());
}

SheetView::~SheetView() = default;

void SheetView::buildTablePicture() {
  const TableGeometry geometry(paper_);
  tablePicture_ = new PictureView(
      geometry.size(), [&paper = paper_](QPainter& p) { drawTablePicture(p, paper); }, this);
  tablePicture_->setObjectName(QString::fromLatin1(name::kTable));
  tablePicture_->setAccessibleName(toQString(paper_.menuName) + QStringLiteral(" 成绩计算表"));

  if (const auto taskRow = paper_.taskRow()) {
    const RowForm& other = paper_.taskForms.back();
    taskOverlay_ = new PictureView(
        table::kTaskOverlaySize, [&other](QPainter& p) { drawTaskOverlay(p, other); }, this);
    taskOverlay_->setObjectName(QString::fromLatin1(name::kTaskOverlay));
    placeAt(taskOverlay_, geometry.taskOverlay(paper_.rowLine(*taskRow)));
    taskOverlay_->setAccessibleName(toQString(other.questionType) + QStringLiteral(" 单题得分") +
                                    toQString(other.printedPoints) + QStringLiteral(" 题数") +
                                    toQString(other.printedItems));
    taskOverlay_->setVisible(sheet_.state().taskFormShown != 0);
  }
}

void SheetView::buildPaperSwitch() {
  if (!TableGeometry(paper_).hasPaperSwitch()) return;
  // Exclusive: pressing the paper shown leaves its button down.
  auto* group = new QButtonGroup(this);
  std::vector<const Paper*> papers;
  for (const Paper* paper : allPapers()) {
    if (paper->onBandSwitch) papers.push_back(paper);
  }
  for (std::size_t place = 0; place < papers.size(); ++place) {
    const Paper* paper = papers[place];
    auto* button = new QToolButton(this);
    button->setObjectName(name::paperSwitch(*paper));
    placeAt(button, TableGeometry::paperButton(place, papers.size()));
    button->setText(toQString(paper->band));
    button->setCheckable(true);
    button->setChecked(paper == &paper_);
    // Like a group of option buttons: Tab reaches the paper shown, the arrows
    // the others.
    button->setFocusPolicy(paper == &paper_ ? Qt::StrongFocus : Qt::ClickFocus);
    button->installEventFilter(this);
    letter(button, {kLabelFontPixels, paper == &paper_, Lettering::Kind::Text});
    button->setAccessibleName(QStringLiteral("切换到") + toQString(paper->menuName));
    button->setToolTip(toQString(paper->menuName));
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid %1; background: %2; color: %3; }"
                       "QToolButton:checked { background: white; border-color: %3; }"
                       "QToolButton:focus { border: 2px dashed %4; }")
            .arg(colour::kRule.name(), colour::kTitleBand.name(), colour::kSwitchText.name(),
                 colour::kFocus.name()));
    connect(button, &QToolButton::clicked, this, [this, paper] {
      if (paper != &paper_) emit paperRequested(*paper);
    });
    group->addButton(button);
    paperButtons_.push_back(button);
  }
}

bool SheetView::eventFilter(QObject* watched, QEvent* event) {
  // Left and Right on the switch pick the band beside the one shown,
  // whichever of its buttons has the focus.
  const auto button = std::find(paperButtons_.begin(), paperButtons_.end(), watched);
  if (button == paperButtons_.end() || event->type() != QEvent::KeyPress) {
    return QWidget::eventFilter(watched, event);
  }
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Left && key != Qt::Key_Right) return QWidget::eventFilter(watched, event);
  const auto shown = std::find_if(paperButtons_.begin(), paperButtons_.end(),
                                  [](const QAbstractButton* b) { return b->isChecked(); });
  const auto next =
      key == Qt::Key_Right ? shown + 1 : shown - (shown == paperButtons_.begin() ? 0 : 1);
  if (next != paperButtons_.end() && next != shown) (*next)->click();
  return true;
}

bool SheetView::paperSwitchHasFocus() const {
  return std::any_of(paperButtons_.begin(), paperButtons_.end(),
                     [](const QAbstractButton* button) { return button->hasFocus(); });
}

void SheetView::focusPaperSwitch() {
  for (QAbstractButton* button : paperButtons_) {
    if (button->isChecked()) button->setFocus(Qt::TabFocusReason);
  }
}

void SheetView::focusFirstCount() {
  CountBoxEdit* first = countBoxes_.front();
  first->setFocus();
  if (lookOf(paper_).clickSelectsCount) first->selectAll();
}

void SheetView::buildScoreLabels() {
  const TableGeometry geometry(paper_);
  const SheetState& state = sheet_.state();
  for (std::size_t section = 0; section < paper_.sections.size(); ++section) {
    auto* score = addLabel(name::sectionScore(section), geometry.sectionScore(section),
                           toQString(state.sectionScores[section]), lookOf(paper_).score,
                           colour::kCountCells, {kLabelFontPixels, true, Lettering::Kind::Figure});
    score->setAccessibleDescription(toQString(paper_.sections[section].name) +
                                    QStringLiteral(" 得分"));
    sectionScoreLabels_.push_back(score);
  }

  totalLabel_ = addLabel(QString::fromLatin1(name::kTotal), geometry.total(),
                         toQString(state.total), lookOf(paper_).total, lookOf(paper_).totalGround,
                         {kLargeFontPixels, true, Lettering::Kind::Figure});
  totalLabel_->setAccessibleDescription(QStringLiteral("总分"));

  auto* caption =
      addLabel(QString::fromLatin1(name::kTotalCaption), geometry.totalCaption(),
               QStringLiteral("你的总分："), palette().color(QPalette::ButtonText),
               lookOf(paper_).totalGround, {kLargeFontPixels, true, Lettering::Kind::Text});
  caption->setAccessibleName(caption->text());
}

void SheetView::buildReportLabels() {
  // The score report's combined figure and the verdict, in the empty band.
  const TableGeometry geometry(paper_);
  if (paper_.combined) {
    combinedLabel_ = addLabel(QString::fromLatin1(name::kCombined), geometry.combinedFigure(), {},
                              colour::kReportText, colour::kEmptyBand, {kLabelFontPixels, true});
    combinedLabel_->setAccessibleDescription(toQString(paper_.combined->name));
  }
  if (paper_.verdictLine) {
    verdictLabel_ = addLabel(QString::fromLatin1(name::kVerdict), geometry.verdict(), {},
                             colour::kReportText, colour::kEmptyBand, {kLabelFontPixels, true});
    verdictLabel_->setAccessibleDescription(
        QStringLiteral("与 %1 分线相比").arg(*paper_.verdictLine));
  }
  showReport();
}

void SheetView::showReport() {
  if (!combinedLabel_ && !verdictLabel_) return;
  const Report report = reportOf(resultOf(sheet_), sheet_.decimalSeparator());
  if (combinedLabel_) combinedLabel_->setCaption(toQString(report.combined->caption()));
  if (verdictLabel_) {
    QPalette colours = verdictLabel_->palette();
    colours.setColor(QPalette::WindowText, report.reached ? colour::kReached : colour::kReportText);
    verdictLabel_->setPalette(colours);
    verdictLabel_->setCaption(toQString(report.verdict));
  }
}

void SheetView::buildRestoreButton() {
  restoreButton_ = new PictureButton(
      kRestoreFaceSize,
      [word = lookOf(paper_).restore](QPainter& p, FaceState state) {
        drawRestoreFace(p, state, word);
      },
      this);
  restoreButton_->setObjectName(QString::fromLatin1(name::kRestore));
  placeAt(restoreButton_, QRect(TableGeometry(paper_).restoreButton().topLeft(), QSize()));
  restoreButton_->setAccessibleName(QStringLiteral("恢复"));
  restoreButton_->setAccessibleDescription(QStringLiteral("全部恢复为满分"));
  // The picture never takes the focus; the keyboard reaches it by its shortcut.
  restoreButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  restoreButton_->setToolTip(
      QStringLiteral("全部恢复为满分 (%1)")
          .arg(restoreButton_->shortcut().toString(QKeySequence::NativeText)));
}

void SheetView::buildRows() {
  // The labels first, then each count box with its spinner over its right edge.
  const TableGeometry geometry(paper_);
  const SheetState& state = sheet_.state();
  for (std::size_t row = 0; row < paper_.rows.size(); ++row) {
    const PaperRow& paperRow = paper_.rows[row];
    // A self-estimated row shows a caption there, not a figure.
    const Lettering lettering = paperRow.selfEstimated
                                    ? Lettering{kDefaultFontPixels}
                                    : Lettering{kLabelFontPixels, false, Lettering::Kind::Figure};
    auto* wrong = addLabel(name::wrongCount(paper_, row), geometry.wrongCount(row),
                           toQString(state.wrongCounts[row]), lookOf(paper_).score,
                           colour::kCountCells, lettering);
    wrong->setAccessibleDescription(toQString(paperRow.spokenTitle()) + QStringLiteral(" 错题数"));
    wrongCountLabels_.push_back(wrong);
  }

  for (std::size_t row = 0; row < paper_.rows.size(); ++row) {
    const QString title = toQString(paper_.rows[row].spokenTitle());

    auto* box = new CountBoxEdit(this);
    box->setObjectName(name::countBox(paper_, row));
    placeAt(box, geometry.countBox(row));
    letter(box, {lookOf(paper_).countBoxPixels, false, Lettering::Kind::Box});
    box->setSelectsOnClick(lookOf(paper_).clickSelectsCount);
    useClassicStyle(box);
    box->setText(toQString(state.counts[row]));
    box->setAccessibleName(title + QStringLiteral(" 正确题数"));
    if (paper_.rows[row].selfEstimated) {
      box->setToolTip(markingBandsText());
      wrongCountLabels_[row]->setToolTip(markingBandsText());
    }
    countBoxes_.push_back(box);

    auto* spinner = new Spinner(this);
    spinner->setObjectName(name::spinner(paper_, row));
    placeAt(spinner, geometry.spinner(row));
    useClassicStyle(spinner->upButton());
    useClassicStyle(spinner->downButton());
    spinner->setAccessibleName(title + QStringLiteral(" 增减"));
    spinners_.push_back(spinner);
  }
}

void SheetView::buildTaskBox() {
  const auto taskRow = paper_.taskRow();
  if (!taskRow) return;
  taskBox_ = new TaskBox(this);
  taskBox_->setObjectName(QString::fromLatin1(name::kTaskBox));
  placeAt(taskBox_, TableGeometry(paper_).taskBox(paper_.rowLine(*taskRow)));
  useClassicStyle(taskBox_);
  letter(taskBox_, {kLargeFontPixels, true});
  for (const RowForm& form : paper_.taskForms) taskBox_->addItem(toQString(form.questionType));
  taskBox_->setCurrentIndex(-1);
  taskBox_->setEditText(toQString(sheet_.state().task));
  taskBox_->setAccessibleName(toQString(paper_.rows[*taskRow].spokenTitle()) +
                              QStringLiteral("题型"));
  taskBox_->lineEdit()->setAccessibleName(taskBox_->accessibleName());
}

void SheetView::applyTabOrder() {
  // The count boxes in row order, then the spinners, then the task box or
  // the paper switch.
  std::vector<QWidget*> order(countBoxes_.begin(), countBoxes_.end());
  order.insert(order.end(), spinners_.begin(), spinners_.end());
  if (taskBox_) order.push_back(taskBox_);
  order.insert(order.end(), paperButtons_.begin(), paperButtons_.end());
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void SheetView::connectEvents() {
  for (std::size_t row = 0; row < paper_.rows.size(); ++row) {
    CountBoxEdit* box = countBoxes_[row];
    box->setEntryRules(
        {[this, row](std::u16string_view text) { return sheet_.typed(row, text); },
         [this, row](std::u16string_view text) { return sheet_.pasted(row, text); }});
    connect(box, &QLineEdit::textChanged, this, [this, row](const QString& text) {
      if (!showing_) {
        showChanges(sheet_.countEdited(row, text.toStdU16String()),
                    SheetChange{SheetChange::Kind::Edit, row});
      }
    });
    const auto up = [this, row] {
      showChanges(sheet_.stepUp(row), SheetChange{SheetChange::Kind::Step, row});
    };
    const auto down = [this, row] {
      showChanges(sheet_.stepDown(row), SheetChange{SheetChange::Kind::Step, row});
    };
    connect(spinners_[row], &Spinner::upClicked, this, up);
    connect(spinners_[row], &Spinner::downClicked, this, down);
    // Up and Down, and the wheel, over a box step its row as its arrows do.
    connect(box, &CountBoxEdit::stepUpRequested, this, up);
    connect(box, &CountBoxEdit::stepDownRequested, this, down);
    connect(box, &CountBoxEdit::hintRequested, this,
            [this, row](const QString& hint) { showHint(row, hint); });
  }
  if (taskBox_) {
    // Typed text raises nothing; the sheet keeps it for the next row that reads it.
    connect(taskBox_, &QComboBox::editTextChanged, this, [this](const QString& text) {
      if (showing_) return;
      sheet_.taskEdited(text.toStdU16String());
      emit changed({SheetChange::Kind::TaskEdit});
    });
    connect(taskBox_, &TaskBox::taskPicked, this,
            [this] { showChanges(sheet_.taskPicked(), SheetChange{SheetChange::Kind::TaskPick}); });
  }
  connect(restoreButton_, &QAbstractButton::clicked, this, &SheetView::restoreRequested);
}

void SheetView::buildHint() {
  hint_ = new QLabel(this);
  hint_->setObjectName(QString::fromLatin1(name::kHint));
  hint_->setAlignment(Qt::AlignCenter);
  hint_->setStyleSheet(
      QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3; }")
          .arg(colour::kHintGround.name(), colour::kHintText.name(), colour::kRule.name()));
  letter(hint_, {kLabelFontPixels, true});
  hint_->hide();
  hintTimer_ = new QTimer(this);
  hintTimer_->setSingleShot(true);
  hintTimer_->setInterval(kHintShownMs);
  connect(hintTimer_, &QTimer::timeout, hint_, &QWidget::hide);
}

void SheetView::showHint(std::size_t row, const QString& hint) {
  // Over the row's printed items and points, beside its box: it covers none
  // of the figures the candidate reads.
  hint_->setText(hint);
  hint_->setGeometry(zoom::scaled(TableGeometry(paper_).hint(row), zoom_));
  hint_->setAccessibleName(hint);
  hint_->raise();
  hint_->show();
  hintTimer_->start();
}

QKeySequence SheetView::restoreShortcut() const { return restoreButton_->shortcut(); }

void SheetView::restore() {
  showChanges(sheet_.restore(), SheetChange{SheetChange::Kind::Restore});
}

void SheetView::load(const SheetState& kept) { showChanges(sheet_.load(kept), std::nullopt); }

void SheetView::enterCounts(const std::vector<std::u16string>& counts) {
  showChanges(sheet_.enterCounts(counts), std::nullopt);
}

void SheetView::showChanges(const SheetChanges& changes, std::optional<SheetChange> change) {
  const SheetState& state = sheet_.state();
  for (std::size_t row = 0; row < paper_.rows.size(); ++row) {
    if (changes.wrongCounts[row])
      wrongCountLabels_[row]->setCaption(toQString(state.wrongCounts[row]));
    CountBoxEdit* box = countBoxes_[row];
    if (changes.counts[row]) {
      const QString text = toQString(state.counts[row]);
      if (box->text() != text) {
        showing_ = true;
        box->setText(text);
        showing_ = false;
      }
    }
    if (changes.caretsToEnd[row]) box->setCursorPosition(static_cast<int>(box->text().size()));
  }
  for (std::size_t section = 0; section < paper_.sections.size(); ++section) {
    if (changes.sectionScores[section]) {
      sectionScoreLabels_[section]->setCaption(toQString(state.sectionScores[section]));
    }
  }
  if (changes.total) totalLabel_->setCaption(toQString(state.total));
  if (changes.taskFormShown && taskOverlay_) taskOverlay_->setVisible(state.taskFormShown != 0);
  if (changes.task && taskBox_) {
    showing_ = true;
    taskBox_->setEditText(toQString(state.task));
    showing_ = false;
  }
  const bool scoresChanged =
      changes.total || std::find(changes.sectionScores.begin(), changes.sectionScores.end(),
                                 true) != changes.sectionScores.end();
  if (scoresChanged) showReport();
  if (change) emit changed(*change);
}

void SheetView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    event->ignore();
    return;
  }
  if (const int steps = zoomWheel_.add(event->angleDelta().y()); steps != 0) {
    emit zoomRequested(steps);
  }
  event->accept();
}

void SheetView::setZoom(qreal zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  applyScale();
}

void SheetView::followScale(qreal devicePixelRatio) {
  if (devicePixelRatio == devicePixelRatio_) return;
  devicePixelRatio_ = devicePixelRatio;
  applyScale();
}

void SheetView::applyScale() {
  hint_->hide();  // placed for the zoom it was shown at
  setFixedSize(zoom::scaled(TableGeometry(paper_).size(), zoom_));
  tablePicture_->setZoom(zoom_);
  if (taskOverlay_) taskOverlay_->setZoom(zoom_);
  restoreButton_->setZoom(zoom_);
  for (const Lettered& lettered : lettered_) letterOne(lettered);
  for (const Placed& placed : placed_) placeOne(placed);
  for (CaptionLabel* caption : captions_) caption->setZoom(zoom_);
  for (Spinner* spinner : spinners_) spinner->setZoom(zoom_);
}

}  // namespace cet::ui
