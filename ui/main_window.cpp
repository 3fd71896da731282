#include "main_window.h"

#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QStyleFactory>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "caption_label.h"
#include "count_box_edit.h"
#include "picture_widgets.h"
#include "pictures.h"
#include "qt_text.h"
#include "spinner.h"
#include "task_box.h"
#include "window_layout.h"

namespace cet6::ui {
namespace {

// The row's question type as a screen reader should say it.
QString RowTitle(std::size_t row) {
  static const std::array<const char16_t*, kRowCount> kTitles = {
      u"短对话",   u"长对话",   u"短文理解",   u"复合式听写单词", u"复合式听写句子", u"快速阅读",
      u"短句问答", u"篇章阅读", u"综合第一题", u"翻译",           u"写作自估分"};
  return QString::fromUtf16(kTitles[row]);
}

// The user's decimal separator: the system's, unless the application has set
// another default locale.
char16_t UserDecimalSeparator() {
  const QString separator = QLocale().decimalPoint();
  return separator.isEmpty() ? u'.' : separator.at(0).unicode();
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromUtf16(kWindowCaption));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(kClientSize);
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/cet6-calculator.png"), QSize(48, 48));
  icon.addFile(QStringLiteral(":/icons/cet6-calculator-96.png"), QSize(96, 96));
  setWindowIcon(icon);
  setFont(SongFont(kDefaultFontPixels));
  updateTextSmoothing();
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colour::kWindowBackground);
  setPalette(colours);
  setAutoFillBackground(true);

  // Controls get their starting contents before any event is connected; the
  // load step's writes then run the rows' change handling like any other.
  buildControls();
  applyStackingAndTabOrder();
  connectEvents();
  load();
  countBoxes_[0]->setFocus();
}

MainWindow::~MainWindow() = default;

template <typename Cell, typename Widget>
Cell* MainWindow::keepCell(Widget* widget) {
  auto cell = std::make_unique<Cell>(widget);
  Cell* kept = cell.get();
  cells_.push_back(std::move(cell));
  return kept;
}

void MainWindow::buildControls() {
  // Every control as the table lays it out; sheet cells adapt the ones that
  // hold the score sheet's state.
  QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"));
  if (classic) classic->setParent(this);
  SheetCells cells;
  auto place = [](QWidget* widget, const ControlEntry& entry) {
    widget->setObjectName(ToQString(entry.name));
    widget->move(entry.geometry.topLeft());
    widget->resize(entry.geometry.size());
  };
  auto label = [&](const ControlEntry& entry, const QColor& text, const QColor& background,
                   const QFont& font) {
    auto* caption = new CaptionLabel(text, background, this);
    place(caption, entry);
    caption->setFont(font);
    caption->setCaption(ToQString(entry.initialText));
    return caption;
  };

  for (std::size_t row = 0; row < kRowCount; ++row) {
    const PaperRow& paperRow = kRows[row];
    const QString title = RowTitle(row);

    const ControlEntry& boxEntry = ControlNamed(CountBoxName(paperRow));
    auto* box = new CountBoxEdit(this);
    place(box, boxEntry);
    if (classic) box->setStyle(classic);
    box->setText(ToQString(boxEntry.initialText));
    box->setAccessibleName(title + QStringLiteral(" 正确题数"));
    countBoxes_[row] = box;

    auto* spinner = new Spinner(this);
    place(spinner, ControlNamed(SpinnerName(paperRow)));
    if (classic) {
      spinner->upButton()->setStyle(classic);
      spinner->downButton()->setStyle(classic);
    }
    spinner->setAccessibleName(title + QStringLiteral(" 增减"));
    spinners_[row] = spinner;

    const bool writingRow = WrongCountLabelName(paperRow) == kSelfEstimatedLabelName;
    auto* wrong =
        label(ControlNamed(WrongCountLabelName(paperRow)), colour::kScoreText,
              colour::kCountColumns, SongFont(writingRow ? kDefaultFontPixels : kLabelFontPixels));
    wrong->setAccessibleDescription(title + QStringLiteral(" 错题数"));

    cells.counts[row] = keepCell<LineEditCountBox>(box);
    cells.wrongCounts[row] = keepCell<LabelCell>(wrong);
  }

  for (std::size_t section = 0; section < kSectionCount; ++section) {
    const PaperSection& paperSection = kSections[section];
    auto* score = label(ControlNamed(paperSection.labelName), colour::kScoreText,
                        colour::kCountColumns, SongFont(kLabelFontPixels, true));
    score->setAccessibleDescription(ToQString(paperSection.printedName) + QStringLiteral(" 得分"));
    cells.sectionScores[section] = keepCell<LabelCell>(score);
  }

  auto* total = label(ControlNamed(u"lblScore"), colour::kScoreText, colour::kFooter,
                      SongFont(kLargeFontPixels, true));
  total->setAccessibleDescription(QStringLiteral("总分"));
  cells.total = keepCell<LabelCell>(total);

  auto* caption = label(ControlNamed(u"Label1"), palette().color(QPalette::ButtonText),
                        colour::kFooter, SongFont(kLargeFontPixels, true));
  caption->setAccessibleName(caption->text());

  const ControlEntry& taskEntry = ControlNamed(u"cmb");
  taskBox_ = new TaskBox(this);
  place(taskBox_, taskEntry);
  if (classic) taskBox_->setStyle(classic);
  taskBox_->setFont(SongFont(kLargeFontPixels, true));
  taskBox_->addItems({ToQString(kErrorCorrectionName), ToQString(kClozeName)});
  taskBox_->setCurrentIndex(-1);
  taskBox_->setEditText(ToQString(taskEntry.initialText));
  taskBox_->setAccessibleName(QStringLiteral("综合第一题题型"));
  taskBox_->lineEdit()->setAccessibleName(taskBox_->accessibleName());
  cells.task = keepCell<ComboTextCell>(taskBox_);

  tablePicture_ = new PictureView(kTablePictureSize, DrawTablePicture, this);
  place(tablePicture_, ControlNamed(u"img"));
  tablePicture_->setAccessibleName(QStringLiteral("六级成绩计算表"));
  tablePicture_->hide();

  clozeOverlay_ = new PictureView(kClozeOverlaySize, DrawClozeOverlay, this);
  place(clozeOverlay_, ControlNamed(u"imgBD"));
  clozeOverlay_->setAccessibleName(QStringLiteral("完形填空 单题得分0.5 题数20"));
  clozeOverlay_->hide();

  restoreButton_ = new PictureButton(kRestoreFaceSize, DrawRestoreFace, this);
  place(restoreButton_, ControlNamed(u"Image1"));
  restoreButton_->setAccessibleName(QStringLiteral("恢复"));
  restoreButton_->setAccessibleDescription(QStringLiteral("全部恢复为满分"));
  // The picture never takes the focus; the keyboard reaches it by its shortcut.
  restoreButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  restoreButton_->setToolTip(
      QStringLiteral("全部恢复为满分 (%1)")
          .arg(restoreButton_->shortcut().toString(QKeySequence::NativeText)));

  sheet_ = std::make_unique<ScoreSheet>(cells, UserDecimalSeparator());
  commands_ = std::make_unique<SheetCommands>(
      *sheet_, [this](bool show) { clozeOverlay_->setVisible(show); });
}

void MainWindow::applyStackingAndTabOrder() {
  for (auto name = kStackingTopFirst.rbegin(); name != kStackingTopFirst.rend(); ++name) {
    findChild<QWidget*>(ToQString(*name), Qt::FindDirectChildrenOnly)->raise();
  }
  std::vector<const ControlEntry*> focusable;
  for (const ControlEntry& entry : kControls) {
    if (entry.tabIndex >= 0) focusable.push_back(&entry);
  }
  std::sort(focusable.begin(), focusable.end(),
            [](const ControlEntry* a, const ControlEntry* b) { return a->tabIndex < b->tabIndex; });
  for (std::size_t i = 1; i < focusable.size(); ++i) {
    setTabOrder(findChild<QWidget*>(ToQString(focusable[i - 1]->name)),
                findChild<QWidget*>(ToQString(focusable[i]->name)));
  }
}

void MainWindow::connectEvents() {
  for (std::size_t row = 0; row < kRowCount; ++row) {
    connect(countBoxes_[row], &QLineEdit::textChanged, this,
            [this, row] { commands_->CountChanged(row); });
    connect(spinners_[row], &Spinner::upClicked, this, [this, row] { commands_->UpClicked(row); });
    connect(spinners_[row], &Spinner::downClicked, this,
            [this, row] { commands_->DownClicked(row); });
    connect(countBoxes_[row], &CountBoxEdit::stepUpRequested, this,
            [this, row] { commands_->UpClicked(row); });
    connect(countBoxes_[row], &CountBoxEdit::stepDownRequested, this,
            [this, row] { commands_->DownClicked(row); });
  }
  connect(taskBox_, &TaskBox::taskPicked, this, [this] { commands_->TaskChosen(); });
  connect(restoreButton_, &QAbstractButton::clicked, this, &MainWindow::Recover);
}

void MainWindow::load() {
  tablePicture_->move(0, 0);
  tablePicture_->show();
  taskBox_->show();
  Recover();
}

void MainWindow::Recover() { commands_->Recover(); }

void MainWindow::updateTextSmoothing() {
  // At 100 % the Song face draws from its own pixel-exact bitmaps, crisp as on
  // a classic Windows desktop; scaled up, smoothed outlines look better. The
  // controls' fonts leave this unset and so follow the window's.
  const QFont::StyleStrategy smoothing =
      devicePixelRatioF() == 1 ? QFont::NoAntialias : QFont::PreferDefault;
  if (font().styleStrategy() == smoothing) return;
  QFont windowFont = font();
  windowFont.setStyleStrategy(smoothing);
  setFont(windowFont);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!screenWatched_ && windowHandle()) {
    connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::updateTextSmoothing);
    screenWatched_ = true;
  }
  updateTextSmoothing();
}

}  // namespace cet6::ui
