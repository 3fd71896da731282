/*
 * Builds the answer-checking dialog: two text fields, a grid of items, the counts each row would
 * take, and what could not be read. The fields open with the session's stored texts. Each later
 * edit writes both texts back to the session for paper_, redraws the grid, counts and problems
 * from session_.answerCheck(), and emits textsChanged. Fill in, or Ctrl+Enter while it is enabled,
 * emits fillRequested and closes the dialog as accepted; the filling is left to the signal's
 * receiver. The dialog sizes itself once, after the grid has its width, to fit the screen.
 */
#include "ui/answers_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QTextCursor>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "calc/report.h"
#include "ui/qt_text.h"
#include "ui/table_style.h"

namespace cet::ui {
namespace {

// The fields' width and the dialog's height, where the screen has room.
constexpr int kFieldsWidth = 400;
constexpr int kPreferredHeight = 640;
// Room left for the title bar and the frame, which are not known before the
// dialog is shown.
constexpr int kFrameAllowance = 48;
// Lines a field keeps on the smallest screen: enough to see what was pasted.
constexpr int kKeyLines = 3;
constexpr int kMineLines = 2;

// kColumns counts the four columns and sizes the texts array in showItems.
enum Column { kItemColumn, kKeyColumn, kMineColumn, kVerdictColumn, kColumns };

// Right and wrong take the green and the red of the verdict and the report
// (colour::kReached, colour::kReportText), an item not checked this grey:
// each at 4.5:1 or more on the grid's white.
const QColor kNotCheckedColour{0x59, 0x59, 0x59};

// A field of 对答案. A paste past the longest text a key may be is refused
// whole, and said where it was made. The candidate's letters are typed as
// letters: a pinyin input method left on would take "bcbda" for pinyin to
// compose, and a plain text field asks for an input method whatever its
// attribute says, so that one says no.
class AnswerField : public QPlainTextEdit {
 public:
  AnswerField(bool lettersOnly, QWidget* parent)
      : QPlainTextEdit(parent), lettersOnly_(lettersOnly) {}

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
    // Only the letters field refuses an input method, so keys reach it as plain letters; the key
    // field answers as QPlainTextEdit does.
    if (lettersOnly_ && query == Qt::ImEnabled) return false;
    return QPlainTextEdit::inputMethodQuery(query);
  }

 protected:
  void insertFromMimeData(const QMimeData* source) override {
    const QTextCursor cursor = textCursor();
    // The text's length after the paste: characterCount includes the closing paragraph separator,
    // hence the minus one, and the selection is what the paste replaces. For example, 10
    // characters (count 11) with 4 selected and 6 pasted give 11 - 1 - 4 + 6 = 12.
    const auto length = static_cast<std::size_t>(document()->characterCount() - 1 -
                                                 (cursor.selectionEnd() - cursor.selectionStart()) +
                                                 source->text().size());
    if (length > kLongestAnswerText) {
      QToolTip::showText(mapToGlobal(cursorRect().bottomLeft()),
                         toQString(answerTextTooLong(length)), this);
      // Nothing is inserted, so the field keeps its text and raises no textChanged.
      return;
    }
    QPlainTextEdit::insertFromMimeData(source);
  }

 private:
  bool lettersOnly_;
};

QPlainTextEdit* answerField(const QString& name, const QString& placeholder, bool lettersOnly,
                            QWidget* parent) {
  auto* field = new AnswerField(lettersOnly, parent);
  field->setObjectName(name);
  field->setPlaceholderText(placeholder);
  // Tab moves the focus on instead of typing a tab, which the tab order set in the constructor
  // relies on.
  field->setTabChangesFocus(true);
  return field;
}

// Line spacing times lines, plus the widget's top and bottom contents margins and the document
// margin on both sides; with a spacing of 16, three lines take 48 pixels before margins.
int linesHigh(const QPlainTextEdit* field, int lines) {
  const QMargins margins = field->contentsMargins();
  return field->fontMetrics().lineSpacing() * lines + margins.top() + margins.bottom() +
         2 * static_cast<int>(field->document()->documentMargin());
}

}  // namespace

AnswersDialog::AnswersDialog(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), paper_(session.paper()) {
  setObjectName(QStringLiteral("dlgAnswers"));
  setWindowTitle(tr("Check answers"));

  key_ =
      answerField(QStringLiteral("txtKey"),
                  tr("Paste the answer key here, as copied from a web page or a PDF"), false, this);
  mine_ = answerField(QStringLiteral("txtMine"),
                      tr("Your letters in item order, e.g. BCADA DCB…; - for an item left blank"),
                      true, this);
  // The stored texts are set before textChanged is connected below, so opening the dialog writes
  // nothing back to the session and emits no textsChanged.
  key_->setPlainText(toQString(session_.answerTexts().key));
  mine_->setPlainText(toQString(session_.answerTexts().mine));
  key_->setMinimumHeight(linesHigh(key_, kKeyLines));
  mine_->setMinimumHeight(linesHigh(mine_, kMineLines));
  auto* keyLabel = new QLabel(tr("Answer &key:"), this);
  keyLabel->setBuddy(key_);
  auto* mineLabel = new QLabel(tr("&Your letters:"), this);
  mineLabel->setBuddy(mine_);

  items_ = new QTableWidget(0, kColumns, this);
  items_->setObjectName(QStringLiteral("tblItems"));
  items_->setAccessibleName(tr("Items checked"));
  items_->setHorizontalHeaderLabels({tr("Item"), tr("Key"), tr("Yours"), tr("Result")});
  items_->verticalHeader()->hide();
  items_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  items_->setSelectionBehavior(QAbstractItemView::SelectRows);
  items_->setSelectionMode(QAbstractItemView::SingleSelection);
  items_->setTabKeyNavigation(false);  // Tab goes on to 填入
  items_->setWordWrap(false);
  // A line of text a row, so that more of the 55 items show at once.
  items_->verticalHeader()->setDefaultSectionSize(items_->fontMetrics().lineSpacing() + 6);

  auto* rowsHeading = new QLabel(tr("Counts to fill in:"), this);
  rows_ = new QLabel(this);
  rows_->setObjectName(QStringLiteral("lblRows"));
  rows_->setTextFormat(Qt::PlainText);
  rows_->setWordWrap(true);
  problems_ = new QLabel(this);
  problems_->setObjectName(QStringLiteral("lblProblems"));
  problems_->setTextFormat(Qt::PlainText);
  problems_->setWordWrap(true);
  problems_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A messy key may leave many problems: they scroll rather than push the
  // dialog off a small screen.
  auto* problemsArea = new QScrollArea(this);
  problemsArea->setWidget(problems_);
  problemsArea->setWidgetResizable(true);
  problemsArea->setFrameShape(QFrame::NoFrame);
  problemsArea->setFocusPolicy(Qt::NoFocus);
  problemsArea->setBackgroundRole(QPalette::Window);

  auto* buttons = new QDialogButtonBox(this);
  fill_ = buttons->addButton(tr("&Fill in"), QDialogButtonBox::ActionRole);
  fill_->setObjectName(QStringLiteral("btnFill"));
  fill_->setAutoDefault(false);  // Enter in the grid fills nothing by itself
  QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
  close->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(fill_, &QPushButton::clicked, this, &AnswersDialog::fill);
  for (const QKeySequence& key :
       {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    // A shortcut fires even while the button is disabled, so the handler checks fill_ itself; both
    // Return and the keypad's Enter are bound.
    connect(new QShortcut(key, this), &QShortcut::activated, this, [this] {
      if (fill_->isEnabled()) fill();
    });
  }
  fill_->setToolTip(
      tr("Enter every count the check knows, as one step to undo (%1)")
          .arg(QKeySequence(Qt::CTRL | Qt::Key_Enter).toString(QKeySequence::NativeText)));

  auto* fields = new QVBoxLayout;
  fields->addWidget(keyLabel);
  // Stretches of 3, 2 and 1 give the key field most of the spare height, then the letters, then
  // the problems; the grid keeps the fixed width showItems sets.
  fields->addWidget(key_, 3);
  fields->addWidget(mineLabel);
  fields->addWidget(mine_, 2);
  fields->addWidget(rowsHeading);
  fields->addWidget(rows_);
  fields->addWidget(problemsArea, 1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(fields, 1);
  columns->addWidget(items_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(buttons);
  setTabOrder(key_, mine_);
  setTabOrder(mine_, items_);
  setTabOrder(items_, fill_);
  setTabOrder(fill_, close);

  // This runs before fitScreen because showItems sets the grid's fixed width, which fitScreen adds
  // into the preferred width.
  showCheck();
  connect(key_, &QPlainTextEdit::textChanged, this, &AnswersDialog::textEdited);
  connect(mine_, &QPlainTextEdit::textChanged, this, &AnswersDialog::textEdited);
  fitScreen();
  key_->setFocus();
}

void AnswersDialog::textEdited() {
  session_.setAnswerTexts(
      paper_, {key_->toPlainText().toStdU16String(), mine_->toPlainText().toStdU16String()});
  showCheck();
  emit textsChanged();
}

void AnswersDialog::showCheck() {
  const AnswerCheck& checked = session_.answerCheck();
  showItems(checked);
  showRows(checked);
  showProblems(checked);
}

void AnswersDialog::showItems(const AnswerCheck& checked) {
  const std::vector<ItemCheck>& items = checked.check.items;
  // The row count follows the check's items, and every row's cells are made anew on each pass.
  items_->setRowCount(static_cast<int>(items.size()));
  // kNoLetter shows as kNoScoreText, kBlankAnswer as a translated "blank", and any other value as
  // the letter itself.
  const auto letter = [](char16_t shown) {
    if (shown == kNoLetter) return toQString(kNoScoreText);
    if (shown == kBlankAnswer) return tr("blank");
    return QString(QChar(shown));
  };
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const ItemCheck& item = items[static_cast<std::size_t>(i)];
    QString verdict = tr("not checked");
    QColor colour = kNotCheckedColour;
    if (item.verdict == ItemCheck::Verdict::Right) {
      verdict = toQString(kRightWord);
      colour = colour::kReached;
    } else if (item.verdict == ItemCheck::Verdict::Wrong) {
      verdict = toQString(kWrongWord);
      colour = colour::kReportText;
    }
    const QString texts[kColumns] = {QString::number(item.item), letter(item.key),
                                     letter(item.answer), verdict};
    // Whichever cell has the focus, a screen reader says the whole item.
    const QString spoken =
        tr("Item %1: key %2, yours %3, %4")
            .arg(texts[kItemColumn], texts[kKeyColumn], texts[kMineColumn], verdict);
    for (int column = 0; column < kColumns; ++column) {
      auto* cell = new QTableWidgetItem(texts[column]);
      cell->setTextAlignment(Qt::AlignCenter);
      cell->setData(Qt::AccessibleTextRole, spoken);
      // Only the candidate's letter and the verdict take the colour; the item number and the key
      // keep the grid's usual colour.
      if (column == kVerdictColumn || column == kMineColumn) cell->setForeground(colour);
      items_->setItem(i, column, cell);
    }
  }
  items_->resizeColumnsToContents();
  // Just wide enough for every column: the frame on both sides, room for a vertical scroll bar
  // whether or not one shows, and each column's width after fitting to contents.
  int width = 2 * items_->frameWidth() + items_->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < kColumns; ++column) width += items_->columnWidth(column);
  items_->setFixedWidth(width);
}

void AnswersDialog::showRows(const AnswerCheck& checked) {
  QStringList lines;
  for (const RowCheck& row : checked.check.rows) lines << toQString(rowCheckLine(paper_, row));
  rows_->setText(lines.join(QLatin1Char('\n')));
  // Fill in is enabled only when at least one row has a count, so with no rows it stays disabled.
  fill_->setEnabled(std::any_of(checked.check.rows.begin(), checked.check.rows.end(),
                                [](const RowCheck& row) { return row.count.has_value(); }));
}

void AnswersDialog::showProblems(const AnswerCheck& checked) {
  QStringList lines;
  for (const LetterProblem& problem : checked.key.problems) {
    lines << tr("Key: %1").arg(toQString(describe(problem, paper_)));
  }
  for (const LetterProblem& problem : checked.mine.problems) {
    lines << tr("Yours: %1").arg(toQString(describe(problem, paper_)));
  }
  // With no problems the label is empty; otherwise a heading line comes first, then the key's
  // problems before the candidate's, one per line.
  problems_->setText(lines.isEmpty()
                         ? QString()
                         : tr("Not read:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
}

void AnswersDialog::fill() {
  // The signal is emitted before accept closes the dialog with the Accepted result.
  emit fillRequested();
  accept();
}

// Each side is the preferred size capped by the screen's available area less kFrameAllowance, then
// raised to the minimum size hint if smaller. With an available height of 600, min(640, 552) gives
// 552, and a minimum of 580 would win over that. The parent's screen is used when there is a
// parent.
void AnswersDialog::fitScreen() {
  const QSize least = minimumSizeHint();
  const QRect available =
      (parentWidget() ? parentWidget()->screen() : screen())->availableGeometry();
  const QSize preferred(kFieldsWidth + items_->width() + layout()->spacing() +
                            layout()->contentsMargins().left() +
                            layout()->contentsMargins().right(),
                        kPreferredHeight);
  resize(
      std::max(least.width(), std::min(preferred.width(), available.width() - kFrameAllowance)),
      std::max(least.height(), std::min(preferred.height(), available.height() - kFrameAllowance)));
}

}  // namespace cet::ui
