#include "ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QWindow>

#include "assets/cet-calculator-48.xpm"
#include "assets/cet-calculator-96.xpm"
#include "calc/number_text.h"
#include "calc/papers.h"
#include "calc/report.h"
#include "calc/result.h"
#include "ui/count_box_edit.h"
#include "ui/edit_keys.h"
#include "ui/help_dialog.h"
#include "ui/help_texts.h"
#include "ui/qt_text.h"
#include "ui/result_export.h"
#include "ui/saved_state.h"
#include "ui/sheet_view.h"
#include "ui/table_style.h"
#include "ui/window_zoom.h"
#include "ui/zoom.h"

namespace cet::ui {
namespace {

// The user's decimal separator: the system's, unless the application has set
// another default locale.
char16_t userDecimalSeparator() {
  const QString separator = QLocale().decimalPoint();
  return separator.isEmpty() ? u'.' : separator.at(0).unicode();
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

MainWindow::MainWindow(const Paper& paper, SavedState* saved, QWidget* parent)
    : QWidget(parent), saved_(saved) {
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
  zoom_ = new WindowZoom(this, saved_);
  connect(zoom_, &WindowZoom::changed, this, &MainWindow::updateZoomMenu);
  createActions();
  // Typing in a box is one step until the focus leaves it.
  connect(qApp, &QApplication::focusChanged, this, [this] { history_.endTyping(); });
  showPaper(paper);
  if (saved_) saved_->rememberPaper(paper);
}

MainWindow::~MainWindow() {
  // Destroying the boxes moves the focus: the connection must not reach a
  // window that is already only a QWidget.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

const Paper& MainWindow::paper() const { return view_->paper(); }

void MainWindow::createActions() {
  // Window-wide actions, so that their shortcuts work wherever the focus is.
  paperActions_ = new QActionGroup(this);
  for (const Paper* paper : allPapers()) {
    QAction* action = paperActions_->addAction(toQString(paper->menuName));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, paper] { setPaper(*paper); });
  }
  papersMenu_ = new QMenu(QStringLiteral("试卷(&E)"), this);
  papersMenu_->addActions(paperActions_->actions());
  copyAction_ = new QAction(QStringLiteral("复制成绩(&G)"), this);
  copyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  connect(copyAction_, &QAction::triggered, this, &MainWindow::copyResult);
  saveAction_ = new QAction(QStringLiteral("保存图片(&S)…"), this);
  saveAction_->setShortcut(QKeySequence::Save);
  connect(saveAction_, &QAction::triggered, this, &MainWindow::askAndSavePicture);
  // Ctrl+Z and the redo keys step through everything the sheet showed,
  // wherever the focus is: the text fields leave those keys to the window.
  undoAction_ = new QAction(this);
  undoAction_->setShortcut(QKeySequence::Undo);
  connect(undoAction_, &QAction::triggered, this, &MainWindow::undoStep);
  redoAction_ = new QAction(this);
  redoAction_->setShortcuts(redoKeys());
  connect(redoAction_, &QAction::triggered, this, &MainWindow::redoStep);
  updateStepActions();
  zoomMenu_ = new QMenu(this);
  const auto addZoom = [this](const QString& text, const QList<QKeySequence>& keys,
                              const std::function<qreal(qreal)>& next) {
    QAction* action = zoomMenu_->addAction(text);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, [this, next] { setZoom(next(zoom())); });
    return action;
  };
  zoomInAction_ = addZoom(
      QStringLiteral("放大(&I)"),
      {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(QKeySequence::ZoomIn)}, zoom::stepIn);
  zoomOutAction_ =
      addZoom(QStringLiteral("缩小(&O)"), {QKeySequence(QKeySequence::ZoomOut)}, zoom::stepOut);
  actualSizeAction_ = addZoom(QStringLiteral("实际大小(&A)"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                              [](qreal) { return 1.0; });
  helpAction_ = new QAction(QStringLiteral("帮助(&H)"), this);
  helpAction_->setShortcut(QKeySequence::HelpContents);
  connect(helpAction_, &QAction::triggered, this, &MainWindow::showHelp);
  auto* aboutAction = new QAction(QStringLiteral("关于(&A)"), this);
  connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
  auto separator = [this] {
    auto* line = new QAction(this);
    line->setSeparator(true);
    return line;
  };
  // A submenu's keys work wherever the focus is, as the window holds the menu.
  addActions({papersMenu_->menuAction(), zoomMenu_->menuAction(), undoAction_, redoAction_,
              separator(), copyAction_, saveAction_, separator(), helpAction_, aboutAction});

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
  if (&paper == &this->paper()) return;
  showPaper(paper);
  if (saved_) saved_->rememberPaper(paper);
  recordChange({SheetChange::Kind::Switch});
}

void MainWindow::restoreFullMarks() { view_->restore(); }

Shown MainWindow::shown() const { return {&paper(), view_->sheet().state()}; }

void MainWindow::recordChange(const SheetChange& change) {
  const Shown now = shown();
  history_.record(change, shown_, now);
  shown_ = now;
  keepCounts();
  updateStepActions();
}

void MainWindow::undoStep() {
  if (const auto before = history_.undo()) apply(*before);
}

void MainWindow::redoStep() {
  if (const auto after = history_.redo()) apply(*after);
}

void MainWindow::apply(const Shown& shown) {
  if (shown.paper != &paper()) {
    showPaper(*shown.paper);
    if (saved_) saved_->rememberPaper(*shown.paper);
  }
  view_->load(shown.state);
  shown_ = this->shown();
  keepCounts();
  updateStepActions();
}

void MainWindow::showHelp() {
  // The keys as the actions have them, the first of each but undo's and redo's.
  const auto first = [](const QAction* action) {
    return action->shortcut().toString(QKeySequence::NativeText);
  };
  const auto all = [](const QAction* action) {
    return QKeySequence::listToString(action->shortcuts(), QKeySequence::NativeText)
        .replace(QStringLiteral("; "), QStringLiteral(" 或 "));
  };
  const HelpKeys keys{.undo = all(undoAction_),
                      .redo = all(redoAction_),
                      .restore = view_->restoreShortcut().toString(QKeySequence::NativeText),
                      .copy = first(copyAction_),
                      .save = first(saveAction_),
                      .zoomIn = first(zoomInAction_),
                      .zoomOut = first(zoomOutAction_),
                      .actualSize = first(actualSizeAction_),
                      .help = first(helpAction_)};
  HelpDialog help(keys, this);
  help.exec();
}

void MainWindow::showAbout() {
  QMessageBox::about(this, QStringLiteral("关于四六级算分器"), aboutHtml());
}

void MainWindow::updateStepActions() {
  // The caption may hold an ampersand no more than a count does.
  undoAction_->setText(toQString(history_.undoCaption()) + QStringLiteral("(&Z)"));
  undoAction_->setEnabled(history_.canUndo());
  redoAction_->setText(toQString(history_.redoCaption()) + QStringLiteral("(&Y)"));
  redoAction_->setEnabled(history_.canRedo());
}

void MainWindow::showPaper(const Paper& paper) {
  SheetView* old = view_;
  // A switch made from the keyboard in the title band keeps the focus there.
  const bool switchFocused = old && old->paperSwitchHasFocus();
  if (old) kept_.insert_or_assign(&old->paper(), old->sheet().state());
  view_ = new SheetView(paper, userDecimalSeparator(), this);
  if (const auto kept = kept_.find(&paper); kept != kept_.end()) {
    view_->load(kept->second);
  } else if (saved_) {
    if (const auto counts = saved_->counts(paper)) view_->enterCounts(*counts);
  }
  connect(view_, &SheetView::changed, this, &MainWindow::recordChange);
  connect(view_, &SheetView::restoreRequested, this, &MainWindow::restoreFullMarks);
  connect(view_, &SheetView::paperRequested, this, &MainWindow::setPaper);
  connect(view_, &SheetView::zoomRequested, this, &MainWindow::zoomBySteps);
  view_->followScale(devicePixelRatioF());
  zoom_->showTable(view_);
  setWindowTitle(toQString(paper.caption));
  const auto papers = allPapers();
  for (std::size_t i = 0; i < papers.size(); ++i) {
    if (papers[i] == &paper) paperActions_->actions()[static_cast<qsizetype>(i)]->setChecked(true);
  }
  view_->show();
  if (switchFocused) {
    view_->focusPaperSwitch();
  } else {
    view_->focusFirstCount();
  }
  if (old) {
    // The switch may come from one of the old sheet's controls, so it goes
    // once the event is over; until then it is no longer the window's.
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
  } else {
    shown_ = shown();  // the window's first sheet: nothing before it to undo to
  }
  keepCounts();
}

void MainWindow::keepCounts() {
  if (saved_) saved_->rememberCounts(paper(), view_->sheet().state());
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  // The paper and the result; the same entries are the window's actions(),
  // which the text fields' own menus offer too.
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addActions(actions());
  menu->popup(event->globalPos());
}

QString MainWindow::resultText() const { return ui::resultText(*view_); }

void MainWindow::copyResult() { QGuiApplication::clipboard()->setText(resultText()); }

QString MainWindow::savePicture(const QString& path) const {
  return ui::savePicture(*view_, devicePixelRatioF(), path);
}

void MainWindow::askAndSavePicture() { ui::askAndSavePicture(this, *view_); }

void MainWindow::setZoom(qreal zoom) { zoom_->setZoom(zoom); }

qreal MainWindow::zoom() const { return zoom_->zoom(); }

void MainWindow::updateZoomMenu() {
  // The menu says the zoom, which the window's size alone does not, and
  // offers no step the screen or the range would refuse.
  const qreal shown = zoom();
  zoomMenu_->setTitle(QStringLiteral("缩放 %1%(&V)").arg(qRound(shown * 100)));
  zoomInAction_->setEnabled(zoom_->fitting(zoom::stepIn(shown)) > shown);
  zoomOutAction_->setEnabled(shown > zoom::kSmallest);
}

void MainWindow::zoomBySteps(int steps) {
  qreal zoom = this->zoom();
  for (int i = 0; i < steps; ++i) zoom = zoom::stepIn(zoom);
  for (int i = 0; i > steps; --i) zoom = zoom::stepOut(zoom);
  setZoom(zoom);
}

void MainWindow::followScreenScale() {
  // At 100 % the Song face draws from its own pixel-exact bitmaps, crisp as on
  // a classic Windows desktop; scaled up, smoothed outlines look better, and
  // the figures are set to stand as tall as the bitmaps' would. The controls'
  // fonts leave the smoothing unset and so follow the window's.
  if (view_) view_->followScale(devicePixelRatioF());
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
