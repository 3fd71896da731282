#include "sheet_view.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QToolButton>

#include "caption_label.h"
#include "cell_adapters.h"
#include "control_names.h"
#include "count_box_edit.h"
#include "count_rules.h"
#include "number_text.h"
#include "picture_widgets.h"
#include "pictures.h"
#include "qt_text.h"
#include "spinner.h"
#include "table_geometry.h"
#include "table_style.h"
#include "task_box.h"

namespace cet6::ui {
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

}  // namespace

SheetView::SheetView(const Paper& paper, char16_t decimalSeparator, QWidget* parent)
    : QWidget(parent), paper_(paper), decimalSeparator_(decimalSeparator) {
  setFixedSize(TableGeometry(paper).size());
  // Controls get their starting contents before any event is connected; the
  // load step's writes then run the rows' change handling like any other.
  buildControls();
  applyTabOrder();
  connectEvents();
  load();
  fitFiguresToScale(devicePixelRatioF());
}

SheetView::~SheetView() = default;

template <typename Cell, typename Widget>
Cell* SheetView::keepCell(Widget* widget) {
  auto cell = std::make_unique<Cell>(widget);
  Cell* kept = cell.get();
  cells_.push_back(std::move(cell));
  return kept;
}

void SheetView::buildControls() {
  // Created from the bottom of the stack up: the picture lowest, then the
  // labels, then each count box with its spinner over its right edge, the task
  // box on top. Sheet cells adapt the controls that hold the sheet's state.
  const TableGeometry geometry(paper_);
  SheetCells cells;
  auto label = [&](const QString& name, QPoint place, const QString& caption, const QColor& text,
                   const QColor& background, const QFont& font) {
    auto* made = new CaptionLabel(text, background, this);
    made->setObjectName(name);
    made->move(place);
    made->setFont(font);
    made->setCaption(caption);
    return made;
  };

  tablePicture_ = new PictureView(
      geometry.size(), [&paper = paper_](QPainter& p) { drawTablePicture(p, paper); }, this);
  tablePicture_->setObjectName(QString::fromLatin1(name::kTable));
  tablePicture_->move(table::kPictureBeforeLoad);
  tablePicture_->setAccessibleName(toQString(paper_.menuName) + QStringLiteral(" 成绩计算表"));
  tablePicture_->hide();

  if (const auto taskRow = paper_.taskRow()) {
    const RowForm& other = paper_.taskForms.back();
    taskOverlay_ = new PictureView(
        table::kTaskOverlaySize, [&other](QPainter& p) { drawTaskOverlay(p, other); }, this);
    taskOverlay_->setObjectName(QString::fromLatin1(name::kTaskOverlay));
    taskOverlay_->setGeometry(geometry.taskOverlay(paper_.rowLine(*taskRow)));
    taskOverlay_->setAccessibleName(toQString(other.questionType) + QStringLiteral(" 单题得分") +
                                    toQString(other.printedPoints) + QStringLiteral(" 题数") +
                                    toQString(other.printedItems));
    taskOverlay_->hide();
  }

  for (std::size_t section = 0; section < paper_.sections.size(); ++section) {
    const PaperSection& paperSection = paper_.sections[section];
    const QString fullScore =
        toQString(*formatOneDecimal(paperSection.scale.fullScore, decimalSeparator_));
    auto* score = label(name::sectionScore(section), geometry.sectionScore(section), fullScore,
                        colour::kScoreText, colour::kCountCells, songFont(kLabelFontPixels, true));
    score->setAccessibleDescription(toQString(paperSection.name) + QStringLiteral(" 得分"));
    sectionScoreLabels_.push_back(score);
    cells.sectionScores[section] = keepCell<LabelCell>(score);
  }

  auto* total = label(QString::fromLatin1(name::kTotal), geometry.total(),
                      toQString(formatWholeNumber(kFullTotal)), colour::kScoreText, colour::kFooter,
                      songFont(kLargeFontPixels, true));
  total->setAccessibleDescription(QStringLiteral("总分"));
  totalLabel_ = total;
  cells.total = keepCell<LabelCell>(total);

  auto* caption = label(QString::fromLatin1(name::kTotalCaption), geometry.totalCaption(),
                        QStringLiteral("你的总分："), palette().color(QPalette::ButtonText),
                        colour::kFooter, songFont(kLargeFontPixels, true));
  caption->setAccessibleName(caption->text());

  restoreButton_ = new PictureButton(kRestoreFaceSize, drawRestoreFace, this);
  restoreButton_->setObjectName(QString::fromLatin1(name::kRestore));
  restoreButton_->move(geometry.restoreButton().topLeft());
  restoreButton_->setAccessibleName(QStringLiteral("恢复"));
  restoreButton_->setAccessibleDescription(QStringLiteral("全部恢复为满分"));
  // The picture never takes the focus; the keyboard reaches it by its shortcut.
  restoreButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  restoreButton_->setToolTip(
      QStringLiteral("全部恢复为满分 (%1)")
          .arg(restoreButton_->shortcut().toString(QKeySequence::NativeText)));

  for (std::size_t row = 0; row < paper_.rows.size(); ++row) {
    const PaperRow& paperRow = paper_.rows[row];
    auto* wrong =
        label(name::wrongCount(paper_, row), geometry.wrongCount(row),
              toQString(fullMarksWrongCountText(paperRow)), colour::kScoreText, colour::kCountCells,
              songFont(paperRow.selfEstimated ? kDefaultFontPixels : kLabelFontPixels));
    wrong->setAccessibleDescription(toQString(paperRow.spokenTitle()) + QStringLiteral(" 错题数"));
    wrongCountLabels_.push_back(wrong);
    cells.wrongCounts.push_back(keepCell<LabelCell>(wrong));
  }

  for (std::size_t row = 0; row < paper_.rows.size(); ++row) {
    const PaperRow& paperRow = paper_.rows[row];
    const QString title = toQString(paperRow.spokenTitle());

    auto* box = new CountBoxEdit(this);
    box->setObjectName(name::countBox(paper_, row));
    box->setGeometry(geometry.countBox(row));
    useClassicStyle(box);
    box->setText(toQString(formatWholeNumber(paperRow.form.rule.maximum)));
    box->setAccessibleName(title + QStringLiteral(" 正确题数"));
    countBoxes_.push_back(box);
    cells.counts.push_back(keepCell<LineEditCountBox>(box));

    auto* spinner = new Spinner(this);
    spinner->setObjectName(name::spinner(paper_, row));
    spinner->setGeometry(geometry.spinner(row));
    useClassicStyle(spinner->upButton());
    useClassicStyle(spinner->downButton());
    spinner->setAccessibleName(title + QStringLiteral(" 增减"));
    spinners_.push_back(spinner);
  }

  if (const auto taskRow = paper_.taskRow()) {
    taskBox_ = new TaskBox(this);
    taskBox_->setObjectName(QString::fromLatin1(name::kTaskBox));
    taskBox_->setGeometry(geometry.taskBox(paper_.rowLine(*taskRow)));
    useClassicStyle(taskBox_);
    taskBox_->setFont(songFont(kLargeFontPixels, true));
    for (const RowForm& form : paper_.taskForms) taskBox_->addItem(toQString(form.questionType));
    taskBox_->setCurrentIndex(-1);
    taskBox_->setEditText(toQString(paper_.taskForms.front().questionType));
    taskBox_->setAccessibleName(toQString(paper_.rows[*taskRow].spokenTitle()) +
                                QStringLiteral("题型"));
    taskBox_->lineEdit()->setAccessibleName(taskBox_->accessibleName());
    taskBox_->hide();
    cells.task = keepCell<ComboTextCell>(taskBox_);
  }

  sheet_ = std::make_unique<ScoreSheet>(paper_, cells, decimalSeparator_);
  commands_ = std::make_unique<SheetCommands>(*sheet_, [this](std::size_t form) {
    if (taskOverlay_) taskOverlay_->setVisible(form != 0);
  });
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
    connect(countBoxes_[row], &QLineEdit::textChanged, this,
            [this, row] { commands_->countChanged(row); });
    connect(spinners_[row], &Spinner::upClicked, this, [this, row] { commands_->upClicked(row); });
    connect(spinners_[row], &Spinner::downClicked, this,
            [this, row] { commands_->downClicked(row); });
    // Up and Down, and the wheel, over a box step its row as its arrows do.
    connect(countBoxes_[row], &CountBoxEdit::stepUpRequested, this,
            [this, row] { commands_->upClicked(row); });
    connect(countBoxes_[row], &CountBoxEdit::stepDownRequested, this,
            [this, row] { commands_->downClicked(row); });
  }
  if (taskBox_) connect(taskBox_, &TaskBox::taskPicked, this, [this] { commands_->taskPicked(); });
  connect(restoreButton_, &QAbstractButton::clicked, this, &SheetView::restore);
}

void SheetView::load() {
  tablePicture_->move(0, 0);
  tablePicture_->show();
  if (taskBox_) taskBox_->show();
  restore();
}

void SheetView::restore() { commands_->restore(); }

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

}  // namespace cet6::ui
