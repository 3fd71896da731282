#include "ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QWindow>
#include <algorithm>

#include "assets/cet-calculator-48.xpm"
#include "assets/cet-calculator-96.xpm"
#include "calc/number_text.h"
#include "calc/papers.h"
#include "calc/result.h"
#include "ui/count_box_edit.h"
#include "ui/qt_text.h"
#include "ui/sheet_view.h"
#include "ui/table_style.h"

namespace cet::ui {
namespace {

// The user's decimal separator: the system's, unless the application has set
// another default locale.
char16_t userDecimalSeparator() {
  const QString separator = QLocale().decimalPoint();
  return separator.isEmpty() ? u'.' : separator.at(0).unicode();
}

// Where a window frame goes that should stay where it is but has grown: moved
// back just enough that it lies inside the available area, its top-left
// corner (the title bar) first.
QPoint keptInside(const QRect& frame, const QRect& available) {
  QPoint place = frame.topLeft();
  place.setX(
      std::max(std::min(place.x(), available.right() + 1 - frame.width()), available.left()));
  place.setY(
      std::max(std::min(place.y(), available.bottom() + 1 - frame.height()), available.top()));
  return place;
}

// The icon as 256-colour images with a transparency mask, compiled in:
// decoding PNG files would wake Qt's image plugins, milliseconds of start-up.
QIcon windowIcon256Colours() {
  QIcon icon;
  icon.addPixmap(QPixmap(kIcon48));
  icon.addPixmap(QPixmap(kIcon96));
  return icon;
}

}  // namespace

MainWindow::MainWindow() : MainWindow(defaultPaper()) {}

MainWindow::MainWindow(const Paper& paper, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(windowIcon256Colours());
  setFont(windowFont(devicePixelRatioF()));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colour::kWindowBackground);
  setPalette(colours);
  setAutoFillBackground(true);
  createActions();
  setPaper(paper);
}

MainWindow::~MainWindow() = default;

const Paper& MainWindow::paper() const { return view_->paper(); }

void MainWindow::createActions() {
  // Window-wide actions, so that their shortcuts work wherever the focus is.
  paperActions_ = new QActionGroup(this);
  for (const Paper* paper : allPapers()) {
    QAction* action = paperActions_->addAction(toQString(paper->menuName));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, paper] {
      if (paper != &this->paper()) setPaper(*paper);
    });
  }
  papersMenu_ = new QMenu(QStringLiteral("试卷(&E)"), this);
  papersMenu_->addActions(paperActions_->actions());
  copyAction_ = new QAction(QStringLiteral("复制成绩(&G)"), this);
  copyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  connect(copyAction_, &QAction::triggered, this, &MainWindow::copyResult);
  saveAction_ = new QAction(QStringLiteral("保存图片(&S)…"), this);
  saveAction_->setShortcut(QKeySequence::Save);
  connect(saveAction_, &QAction::triggered, this, &MainWindow::askAndSavePicture);
  addActions({papersMenu_->menuAction(), copyAction_, saveAction_});

  // The Menu key asks the focused control for its menu through the platform;
  // Shift+F10 does the same here. A control without a menu of its own passes
  // the request up to the window's.
  auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
  connect(menuKey, &QShortcut::activated, this, [this] {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus)) focus = this;
    const QPoint centre = focus->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, focus->mapToGlobal(centre));
    QApplication::sendEvent(focus, &request);
  });
}

void MainWindow::setPaper(const Paper& paper) {
  SheetView* old = view_;
  view_ = new SheetView(paper, userDecimalSeparator(), this);
  setFixedSize(view_->size());
  setWindowTitle(toQString(paper.caption));
  const auto papers = allPapers();
  for (std::size_t i = 0; i < papers.size(); ++i) {
    if (papers[i] == &paper) paperActions_->actions()[static_cast<qsizetype>(i)]->setChecked(true);
  }
  view_->show();
  view_->countBox(0)->setFocus();
  // A taller paper must not push the footer off the screen.
  if (QWidget* shown = window(); shown->isVisible() && shown->screen()) {
    const QPoint place = keptInside(shown->frameGeometry(), shown->screen()->availableGeometry());
    if (place != shown->frameGeometry().topLeft()) shown->move(place);
  }
  if (old) {
    // The switch may come from a menu of one of the old sheet's controls.
    old->hide();
    old->deleteLater();
  }
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  // The paper and the result; the same entries are the window's actions(),
  // which the text fields' own menus offer too.
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addActions(actions());
  menu->popup(event->globalPos());
}

QString MainWindow::resultText() const {
  const Result result = resultOf(view_->sheet());
  const Paper& shown = *result.paper;
  const char16_t separator = view_->sheet().decimalSeparator();
  const auto number = [](const auto& value) {
    return value ? QString::number(*value) : toQString(kNoScoreText);
  };
  QString text = toQString(shown.menuName) + QStringLiteral(" 估分\n");
  for (std::size_t section = 0; section < shown.sections.size(); ++section) {
    const auto tenths = result.sectionTenths[section];
    text += toQString(shown.sections[section].name) + QLatin1Char(' ') +
            toQString(tenths ? formatTenths(*tenths, separator) : kNoScoreText) + QLatin1Char('\n');
    for (std::size_t row = 0; row < shown.rows.size(); ++row) {
      if (shown.sectionIndex(shown.rows[row].section) != section) continue;
      const RowResult& counted = result.rows[row];
      text += QStringLiteral("  ") + toQString(counted.title);
      if (counted.selfEstimated) {
        text += QStringLiteral("：") + number(counted.right) + QLatin1Char('\n');
      } else {
        text +=
            QStringLiteral("：对 %1，错 %2\n").arg(number(counted.right), number(counted.wrong));
      }
    }
  }
  return text + QStringLiteral("总分 ") + number(result.total) + QLatin1Char('\n');
}

void MainWindow::copyResult() { QGuiApplication::clipboard()->setText(resultText()); }

bool MainWindow::savePicture(const QString& path) const { return view_->grab().save(path, "PNG"); }

void MainWindow::askAndSavePicture() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  const QString name =
      QStringLiteral("%1-score-%2.png")
          .arg(QString::fromLatin1(paper().id), QDate::currentDate().toString(Qt::ISODate));
  QString path =
      QFileDialog::getSaveFileName(this, QStringLiteral("保存成绩表图片"),
                                   QDir(folder).filePath(name), QStringLiteral("PNG 图片 (*.png)"));
  if (path.isEmpty()) return;
  // A name typed without the suffix still gets it, as the filter promises.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
  if (!savePicture(path)) {
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("无法保存图片：\n%1").arg(QDir::toNativeSeparators(path)));
  }
}

void MainWindow::followScreenScale() {
  // At 100 % the Song face draws from its own pixel-exact bitmaps, crisp as on
  // a classic Windows desktop; scaled up, smoothed outlines look better, and
  // the figures are set to stand as tall as the bitmaps' would. The controls'
  // fonts leave the smoothing unset and so follow the window's.
  if (view_) view_->fitFiguresToScale(devicePixelRatioF());
  const QFont scaled = windowFont(devicePixelRatioF());
  if (font().styleStrategy() != scaled.styleStrategy()) setFont(scaled);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!screenWatched_ && window()->windowHandle()) {
    connect(window()->windowHandle(), &QWindow::screenChanged, this,
            &MainWindow::followScreenScale);
    screenWatched_ = true;
  }
  followScreenScale();
}

}  // namespace cet::ui
