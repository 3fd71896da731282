#include "ui/sheet_view.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QToolButton>

#include "calc/count_rules.h"
#include "calc/number_text.h"
#include "ui/caption_label.h"
#include "ui/control_names.h"
#include "ui/count_box_edit.h"
#include "ui/picture_widgets.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/spinner.h"
#include "ui/table_geometry.h"
#include "ui/table_style.h"
#include "ui/task_box.h"

namespace cet::ui {
namespace {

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

CaptionLabel* makeLabel(QWidget* parent, const QString& name, QPoint place, const QString& caption,
                        const QColor& text, const QColor& background, const QFont& font) {
  auto* made = new CaptionLabel(text, background, parent);
  made->setObjectName(name);
  made->move(place);
  made->setFont(font);
  made->setCaption(caption);
  return made;
}

}  // namespace

SheetView::SheetView(const Paper& paper, char16_t decimalSeparator, QWidget* parent)
    : QWidget(parent), paper_(paper), sheet_(paper, decimalSeparator) {
  setFixedSize(TableGeometry(paper).size());
  // Controls get their starting contents before any event is connected; the
  // start-up restore then runs like any other.
  buildTablePicture();
  buildScoreLabels();
  buildRestoreButton();
  buildRows();
  buildTaskBox();
  applyTabOrder();
  connectEvents();
  restore();
  fitFiguresToScale(devicePixelRatioF());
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
    taskOverlay_->setGeometry(geometry.taskOverlay(paper_.rowLine(*taskRow)));
    taskOverlay_->setAccessibleName(toQString(other.questionType) + QStringLiteral(" 单题得分") +
                                    toQString(other.printedPoints) + QStringLiteral(" 题数") +
                                    toQString(other.printedItems));
    taskOverlay_->setVisible(sheet_.state().taskFormShown != 0);
  }
}

void SheetView::buildScoreLabels() {
  const TableGeometry geometry(paper_);
  const SheetState& state = sheet_.state();
  for (std::size_t section = 0; section < paper_.sections.size(); ++section) {
    auto* score = makeLabel(this, name::sectionScore(section), geometry.sectionScore(section),
                            toQString(state.sectionScores[section]), colour::kScoreText,
                            colour::kCountCells, songFont(kLabelFontPixels, true));
    score->setAccessibleDescription(toQString(paper_.sections[section].name) +
                                    QStringLiteral(" 得分"));
    sectionScoreLabels_.push_back(score);
  }

  totalLabel_ =
      makeLabel(this, QString::fromLatin1(name::kTotal), geometry.total(), toQString(state.total),
                colour::kScoreText, colour::kFooter, songFont(kLargeFontPixels, true));
  totalLabel_->setAccessibleDescription(QStringLiteral("总分"));

  auto* caption = makeLabel(this, QString::fromLatin1(name::kTotalCaption), geometry.totalCaption(),
                            QStringLiteral("你的总分："), palette().color(QPalette::ButtonText),
                            colour::kFooter, songFont(kLargeFontPixels, true));
  caption->setAccessibleName(caption->text());
}

void SheetView::buildRestoreButton() {
  restoreButton_ = new PictureButton(kRestoreFaceSize, drawRestoreFace, this);
  restoreButton_->setObjectName(QString::fromLatin1(name::kRestore));
  restoreButton_->move(TableGeometry(paper_).restoreButton().topLeft());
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
    auto* wrong =
        makeLabel(this, name::wrongCount(paper_, row), geometry.wrongCount(row),
                  toQString(state.wrongCounts[row]), colour::kScoreText, colour::kCountCells,
                  songFont(paperRow.selfEstimated ? kDefaultFontPixels : kLabelFontPixels));
    wrong->setAccessibleDescription(toQString(paperRow.spokenTitle()) + QStringLiteral(" 错题数"));
    wrongCountLabels_.push_back(wrong);
  }

  for (std::size_t row = 0; row < paper_.rows.size(); ++row) {
    const QString title = toQString(paper_.rows[row].spokenTitle());

    auto* box = new CountBoxEdit(this);
    box->setObjectName(name::countBox(paper_, row));
    box->setGeometry(geometry.countBox(row));
    useClassicStyle(box);
    box->setText(toQString(state.counts[row]));
    box->setAccessibleName(title + QStringLiteral(" 正确题数"));
    countBoxes_.push_back(box);

    auto* spinner = new Spinner(this);
    spinner->setObjectName(name::spinner(paper_, row));
    spinner->setGeometry(geometry.spinner(row));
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
  taskBox_->setGeometry(TableGeometry(paper_).taskBox(paper_.rowLine(*taskRow)));
  useClassicStyle(taskBox_);
  taskBox_->setFont(songFont(kLargeFontPixels, true));
  for (const RowForm& form : paper_.taskForms) taskBox_->addItem(toQString(form.questionType));
  taskBox_->setCurrentIndex(-1);
  taskBox_->setEditText(toQString(sheet_.state().task));
  taskBox_->setAccessibleName(toQString(paper_.rows[*taskRow].spokenTitle()) +
                              QStringLiteral("题型"));
  taskBox_->lineEdit()->setAccessibleName(taskBox_->accessibleName());
}

void SheetView::applyTabOrder() {
  // The count boxes in row order, then the spinners, then the task box.
  std::vector<QWidget*> order(countBoxes_.begin(), countBoxes_.end());
  order.insert(order.end(), spinners_.begin(), spinners_.end());
  if (taskBox_) order.push_back(taskBox_);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void SheetView::connectEvents() {
  for (std::size_t row = 0; row < paper_.rows.size(); ++row) {
    CountBoxEdit* box = countBoxes_[row];
    connect(box, &QLineEdit::textChanged, this, [this, row](const QString& text) {
      if (!showing_) showChanges(sheet_.countEdited(row, text.toStdU16String()));
    });
    const auto up = [this, row] { showChanges(sheet_.stepUp(row)); };
    const auto down = [this, row] { showChanges(sheet_.stepDown(row)); };
    connect(spinners_[row], &Spinner::upClicked, this, up);
    connect(spinners_[row], &Spinner::downClicked, this, down);
    // Up and Down, and the wheel, over a box step its row as its arrows do.
    connect(box, &CountBoxEdit::stepUpRequested, this, up);
    connect(box, &CountBoxEdit::stepDownRequested, this, down);
  }
  if (taskBox_) {
    // Typed text raises nothing; the sheet keeps it for the next row that reads it.
    connect(taskBox_, &QComboBox::editTextChanged, this,
            [this](const QString& text) { sheet_.taskEdited(text.toStdU16String()); });
    connect(taskBox_, &TaskBox::taskPicked, this, [this] { showChanges(sheet_.taskPicked()); });
  }
  connect(restoreButton_, &QAbstractButton::clicked, this, &SheetView::restore);
}

void SheetView::restore() { showChanges(sheet_.restore()); }

void SheetView::showChanges(const SheetChanges& changes) {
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
}

void SheetView::fitFiguresToScale(qreal devicePixelRatio) {
  if (devicePixelRatio == figuresScale_) return;
  figuresScale_ = devicePixelRatio;
  const auto size = [&](int pixels) {
    return devicePixelRatio == 1 ? pixels : scaledDigitPixels(pixels);
  };
  for (CountBoxEdit* box : countBoxes_) {
    // At 100 % the boxes take the window's font, as every other control does.
    box->setFont(devicePixelRatio == 1 ? QFont() : songFont(size(kDefaultFontPixels)));
  }
  for (std::size_t row = 0; row < wrongCountLabels_.size(); ++row) {
    // The self-estimated rows show a caption, not a figure.
    if (!paper_.rows[row].selfEstimated) {
      wrongCountLabels_[row]->setFont(songFont(size(kLabelFontPixels)));
    }
  }
  for (CaptionLabel* score : sectionScoreLabels_)
    score->setFont(songFont(size(kLabelFontPixels), true));
  totalLabel_->setFont(songFont(size(kLargeFontPixels), true));
}

}  // namespace cet::ui
