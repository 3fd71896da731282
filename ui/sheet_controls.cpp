#include "ui/sheet_controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "calc/papers.h"
#include "calc/report.h"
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

SheetControls::SheetControls(const Paper& paper, const SheetState& state, QWidget* table)
    : paper_(paper), table_(table) {
  table_->setFixedSize(TableGeometry(paper_).size());
  buildTablePicture(state);
  buildPaperSwitch();
  buildScoreLabels(state);
  buildReportLabels();
  buildRestoreButton();
  buildRows(state);
  buildTaskBox(state);
  buildHint();
  applyTabOrder();
}

CaptionLabel* SheetControls::addLabel(const QString& name, QPoint place, const QString& caption,
                                      const QColor& text, const QColor& background,
                                      Lettering lettering) {
  auto* made = new CaptionLabel(text, background, table_);
  made->setObjectName(name);
  made->setCaption(caption);
  placeAt(made, QRect(place, QSize()));
  letter(made, lettering);
  captions_.push_back(made);
  return made;
}

void SheetControls::placeAt(QWidget* widget, const QRect& layout) {
  placed_.push_back({widget, layout});
  placeOne(placed_.back());
}

void SheetControls::placeOne(const Placed& placed) const {
  // A label takes the size of its caption; only its corner is placed.
  if (placed.layout.size().isEmpty()) {
    placed.widget->move(zoom::scaled(placed.layout.topLeft(), zoom_));
  } else {
    placed.widget->setGeometry(zoom::scaled(placed.layout, zoom_));
  }
}

void SheetControls::letter(QWidget* widget, Lettering lettering) {
  lettered_.push_back({widget, lettering});
  letterOne(lettered_.back());
}

void SheetControls::letterOne(const Lettered& lettered) const {
  const auto [pixels, bold, kind] = lettered.lettering;
  const qreal scale = devicePixelRatio_ * zoom_;
  if (zoom_ == 1 && devicePixelRatio_ == 1) {
    // At 100 % the boxes of the window's size take the window's font, as
    // every other control does.
    const bool windowFont = kind == Lettering::Kind::Box && pixels == kDefaultFontPixels;
    lettered.widget->setFont(windowFont ? QFont() : songFont(pixels, bold));
    return;
  }
  // Away from 100 % the figures are set to stand as tall as the face's
  // bitmaps have them at 100 % (see scaledDigitPixels). At a zoom that gives
  // a box the screen's pixels of 100 % (50 % at 200 %) its digits are set at
  // the bitmaps' size, which the box holds whole.
  const bool bitmapDigits = kind == Lettering::Kind::Box && scale == 1;
  const int layoutPixels =
      kind == Lettering::Kind::Text || bitmapDigits ? pixels : scaledDigitPixels(pixels);
  QFont font = songFont(static_cast<int>(std::lround(layoutPixels * zoom_)), bold);
  // The window's smoothing follows the screen alone; the zoomed table's
  // text is smoothed where it has the pixels for it. Below 125 % smoothed
  // strokes thin to grey (digits at 67 % reach 4:1, not 4.5:1): drawn
  // unsmoothed, as at 100 %, they stay in their colour.
  if (zoom_ != 1) font.setStyleStrategy(textStrategy(scale < 1.25 ? 1 : scale));
  lettered.widget->setFont(font);
}

void SheetControls::buildTablePicture(const SheetState& state) {
  const TableGeometry geometry(paper_);
  tablePicture_ = new PictureView(
      geometry.size(), [&paper = paper_](QPainter& p) { drawTablePicture(p, paper); }, table_);
  tablePicture_->setObjectName(QString::fromLatin1(name::kTable));
  tablePicture_->setAccessibleName(tr("%1 score table").arg(toQString(paper_.menuName)));

  if (const auto taskRow = paper_.taskRow()) {
    const RowForm& other = paper_.taskForms.back();
    taskOverlay_ = new PictureView(
        table::kTaskOverlaySize, [&other](QPainter& p) { drawTaskOverlay(p, other); }, table_);
    taskOverlay_->setObjectName(QString::fromLatin1(name::kTaskOverlay));
    placeAt(taskOverlay_, geometry.taskOverlay(paper_.rowLine(*taskRow)));
    // The other form's cells, each named by its column's head.
    taskOverlay_->setAccessibleName(
        QStringLiteral("%1 %2%3 %4%5")
            .arg(toQString(other.questionType), columnHead(kPointsColumn),
                 toQString(other.printedPoints), columnHead(kItemsColumn),
                 toQString(other.printedItems)));
    taskOverlay_->setVisible(state.taskFormShown != 0);
  }
}

void SheetControls::buildPaperSwitch() {
  if (!TableGeometry(paper_).hasPaperSwitch()) return;
  // Exclusive: pressing the paper shown leaves its button down.
  auto* group = new QButtonGroup(table_);
  std::vector<const Paper*> papers;
  for (const Paper* paper : allPapers()) {
    if (paper->onBandSwitch) papers.push_back(paper);
  }
  for (std::size_t place = 0; place < papers.size(); ++place) {
    const Paper* paper = papers[place];
    auto* button = new QToolButton(table_);
    button->setObjectName(name::paperSwitch(*paper));
    placeAt(button, TableGeometry::paperButton(place, papers.size()));
    button->setText(toQString(paper->band));
    button->setCheckable(true);
    button->setChecked(paper == &paper_);
    // Like a group of option buttons: Tab reaches the paper shown, the arrows
    // the others.
    button->setFocusPolicy(paper == &paper_ ? Qt::StrongFocus : Qt::ClickFocus);
    letter(button, {kLabelFontPixels, paper == &paper_, Lettering::Kind::Text});
    button->setAccessibleName(tr("Switch to %1").arg(toQString(paper->menuName)));
    button->setToolTip(toQString(paper->menuName));
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid %1; background: %2; color: %3; }"
                       "QToolButton:checked { background: white; border-color: %3; }"
                       "QToolButton:focus { border: 2px dashed %4; }")
            .arg(colour::kRule.name(), colour::kTitleBand.name(), colour::kSwitchText.name(),
                 colour::kFocus.name()));
    group->addButton(button);
    paperButtons_.push_back({button, paper});
  }
}

void SheetControls::buildScoreLabels(const SheetState& state) {
  const TableGeometry geometry(paper_);
  for (std::size_t section = 0; section < paper_.sections.size(); ++section) {
    auto* score = addLabel(name::sectionScore(section), geometry.sectionScore(section),
                           toQString(state.sectionScores[section]), lookOf(paper_).score,
                           colour::kCountCells, {kLabelFontPixels, true, Lettering::Kind::Figure});
    score->setAccessibleDescription(tr("%1 score").arg(toQString(paper_.sections[section].name)));
    sectionScoreLabels_.push_back(score);
  }

  totalLabel_ = addLabel(QString::fromLatin1(name::kTotal), geometry.total(),
                         toQString(state.total), lookOf(paper_).total, lookOf(paper_).totalGround,
                         {kLargeFontPixels, true, Lettering::Kind::Figure});
  totalLabel_->setAccessibleDescription(tr("Total score"));

  auto* caption =
      addLabel(QString::fromLatin1(name::kTotalCaption), geometry.totalCaption(), tr("Your total:"),
               table_->palette().color(QPalette::ButtonText), lookOf(paper_).totalGround,
               {kLargeFontPixels, true, Lettering::Kind::Text});
  caption->setAccessibleName(caption->text());
}

void SheetControls::buildReportLabels() {
  // The score report's combined figure and verdict, in the empty band, and the
  // range of its estimates beside the total;
  // the table writes them.
  const TableGeometry geometry(paper_);
  if (paper_.combined) {
    combinedLabel_ = addLabel(QString::fromLatin1(name::kCombined), geometry.combinedFigure(), {},
                              colour::kReportText, colour::kEmptyBand, {kLabelFontPixels, true});
    combinedLabel_->setAccessibleDescription(toQString(paper_.combined->name));
  }
  if (paper_.perItemEstimate) {
    // Set small enough that "估分区间：366–446" fits its cell, and scaled as
    // text, not as the figures are, so that it fits at every scale.
    rangeLabel_ =
        addLabel(QString::fromLatin1(name::kRange), geometry.range(), {}, lookOf(paper_).rawTotal,
                 colour::kFooter, {kDefaultFontPixels, false, Lettering::Kind::Text});
    rangeLabel_->setAccessibleDescription(
        tr("The per-item estimate and the calculator's, the lower first"));
  }
  if (paper_.verdictLine) {
    verdictLabel_ = addLabel(QString::fromLatin1(name::kVerdict), geometry.verdict(), {},
                             colour::kReportText, colour::kEmptyBand, {kLabelFontPixels, true});
    verdictLabel_->setAccessibleDescription(tr("Against the %1 line").arg(*paper_.verdictLine));
  }
}

void SheetControls::buildRestoreButton() {
  restoreButton_ = new PictureButton(
      kRestoreFaceSize,
      [word = lookOf(paper_).restore](QPainter& p, FaceState state) {
        drawRestoreFace(p, state, word);
      },
      table_);
  restoreButton_->setObjectName(QString::fromLatin1(name::kRestore));
  placeAt(restoreButton_, QRect(TableGeometry(paper_).restoreButton().topLeft(), QSize()));
  restoreButton_->setAccessibleName(restoreWord());
  restoreButton_->setAccessibleDescription(tr("Every row back to full marks"));
  // The picture never takes the focus; the keyboard reaches it by its shortcut.
  restoreButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  restoreButton_->setToolTip(
      QStringLiteral("%1 (%2)").arg(restoreButton_->accessibleDescription(),
                                    restoreButton_->shortcut().toString(QKeySequence::NativeText)));
}

void SheetControls::buildRows(const SheetState& state) {
  // The wrong counts' labels first, then each count box with its spinner over
  // its right edge, then the boxes for typed wrong counts.
  const TableGeometry geometry(paper_);
  for (std::size_t row = 0; row < paper_.rows.size(); ++row) {
    const PaperRow& paperRow = paper_.rows[row];
    if (paper_.takesWrongCount(row)) {
      wrongCountLabels_.push_back(nullptr);
      continue;
    }
    // A self-estimated row shows a caption there, not a figure.
    const Lettering lettering = paperRow.selfEstimated
                                    ? Lettering{kDefaultFontPixels}
                                    : Lettering{kLabelFontPixels, false, Lettering::Kind::Figure};
    auto* wrong = addLabel(name::wrongCount(paper_, row), geometry.wrongCount(row),
                           toQString(state.wrongCounts[row]), lookOf(paper_).score,
                           colour::kCountCells, lettering);
    wrong->setAccessibleDescription(toQString(paperRow.spokenTitle()) + QLatin1Char(' ') +
                                    columnHead(kWrongColumn));
    if (paperRow.selfEstimated) wrong->setToolTip(markingBandsText());
    wrongCountLabels_.push_back(wrong);
  }

  for (std::size_t row = 0; row < paper_.rows.size(); ++row) {
    const QString title = toQString(paper_.rows[row].spokenTitle());
    CountBoxEdit* box = addCountBox(name::countBox(paper_, row), geometry.countBox(row),
                                    toQString(state.counts[row]),
                                    title + QLatin1Char(' ') + columnHead(kRightColumn));
    if (paper_.rows[row].selfEstimated) box->setToolTip(markingBandsText());
    countBoxes_.push_back(box);

    auto* spinner = new Spinner(table_);
    spinner->setObjectName(name::spinner(paper_, row));
    placeAt(spinner, geometry.spinner(row));
    useClassicStyle(spinner->upButton());
    useClassicStyle(spinner->downButton());
    spinner->setAccessibleName(tr("%1 more or fewer").arg(title));
    spinners_.push_back(spinner);
  }

  for (std::size_t row = 0; row < paper_.rows.size(); ++row) {
    CountBoxEdit* wrong = nullptr;
    if (paper_.takesWrongCount(row)) {
      wrong = addCountBox(
          name::wrongCount(paper_, row), geometry.wrongCountBox(row),
          toQString(state.wrongCounts[row]),
          toQString(paper_.rows[row].spokenTitle()) + QLatin1Char(' ') + columnHead(kWrongColumn));
      QPalette colours = wrong->palette();
      colours.setColor(QPalette::Text, lookOf(paper_).score);
      wrong->setPalette(colours);
    }
    wrongCountBoxes_.push_back(wrong);
  }
}

CountBoxEdit* SheetControls::addCountBox(const QString& name, const QRect& layout,
                                         const QString& text, const QString& accessibleName) {
  auto* box = new CountBoxEdit(table_);
  box->setObjectName(name);
  placeAt(box, layout);
  letter(box, {lookOf(paper_).countBoxPixels, false, Lettering::Kind::Box});
  box->setSelectsOnClick(lookOf(paper_).clickSelectsCount);
  useClassicStyle(box);
  box->setText(text);
  box->setAccessibleName(accessibleName);
  return box;
}

void SheetControls::buildTaskBox(const SheetState& state) {
  const auto taskRow = paper_.taskRow();
  if (!taskRow) return;
  taskBox_ = new TaskBox(table_);
  taskBox_->setObjectName(QString::fromLatin1(name::kTaskBox));
  placeAt(taskBox_, TableGeometry(paper_).taskBox(paper_.rowLine(*taskRow)));
  useClassicStyle(taskBox_);
  letter(taskBox_, {kLargeFontPixels, true});
  for (const RowForm& form : paper_.taskForms) taskBox_->addItem(toQString(form.questionType));
  taskBox_->setCurrentIndex(-1);
  taskBox_->setEditText(toQString(state.task));
  taskBox_->setAccessibleName(toQString(paper_.rows[*taskRow].spokenTitle()) +
                              columnHead(kQuestionTypeColumn));
  taskBox_->lineEdit()->setAccessibleName(taskBox_->accessibleName());
}

void SheetControls::buildHint() {
  hint_ = new QLabel(table_);
  hint_->setObjectName(QString::fromLatin1(name::kHint));
  hint_->setAlignment(Qt::AlignCenter);
  hint_->setStyleSheet(
      QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3; }")
          .arg(colour::kHintGround.name(), colour::kHintText.name(), colour::kRule.name()));
  letter(hint_, {kLabelFontPixels, true});
  hint_->hide();
  hintTimer_ = new QTimer(table_);
  hintTimer_->setSingleShot(true);
  hintTimer_->setInterval(kHintShownMs);
  QObject::connect(hintTimer_, &QTimer::timeout, hint_, &QWidget::hide);
}

void SheetControls::applyTabOrder() {
  // The count boxes in row order, then the wrong counts' boxes, then the
  // spinners, then the task box or the paper switch.
  std::vector<QWidget*> order(countBoxes_.begin(), countBoxes_.end());
  for (CountBoxEdit* wrong : wrongCountBoxes_) {
    if (wrong) order.push_back(wrong);
  }
  order.insert(order.end(), spinners_.begin(), spinners_.end());
  if (taskBox_) order.push_back(taskBox_);
  for (const PaperButton& paper : paperButtons_) order.push_back(paper.button);
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void SheetControls::showHint(std::size_t row, const QString& hint) {
  // Over the row's printed items and points, beside its box: it covers none
  // of the figures the candidate reads.
  hint_->setText(hint);
  hint_->setGeometry(zoom::scaled(TableGeometry(paper_).hint(row), zoom_));
  hint_->setAccessibleName(hint);
  hint_->raise();
  hint_->show();
  hintTimer_->start();
}

void SheetControls::setZoom(qreal zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  applyScale();
}

void SheetControls::followScale(qreal devicePixelRatio) {
  if (devicePixelRatio == devicePixelRatio_) return;
  devicePixelRatio_ = devicePixelRatio;
  applyScale();
}

void SheetControls::applyScale() {
  hint_->hide();  // placed for the zoom it was shown at
  table_->setFixedSize(zoom::scaled(TableGeometry(paper_).size(), zoom_));
  tablePicture_->setZoom(zoom_);
  if (taskOverlay_) taskOverlay_->setZoom(zoom_);
  restoreButton_->setZoom(zoom_);
  for (const Lettered& lettered : lettered_) letterOne(lettered);
  for (const Placed& placed : placed_) placeOne(placed);
  for (CaptionLabel* caption : captions_) caption->setZoom(zoom_);
  for (Spinner* spinner : spinners_) spinner->setZoom(zoom_);
}

}  // namespace cet::ui
