#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "assets/cet-calculator-48.xpm"
#include "assets/cet-calculator-96.xpm"
#include "calc/number_text.h"
#include "calc/papers.h"
#include "calc/report.h"
#include "calc/result.h"
#include "ui/answers_dialog.h"
#include "ui/count_box_edit.h"
#include "ui/help_dialog.h"
#include "ui/help_texts.h"
#include "ui/qt_text.h"
#include "ui/result_export.h"
#include "ui/saved_state.h"
#include "ui/sheet_view.h"
#include "ui/table_style.h"
#include "ui/window_actions.h"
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
    : MainWindow(&paper, saved, parent) {}

MainWindow::MainWindow(SavedState& saved, QWidget* parent) : MainWindow(nullptr, &saved, parent) {}

MainWindow::MainWindow(const Paper* paper, SavedState* saved, QWidget* parent)
    : QWidget(parent),
      session_(paper ? *paper : firstRunPaper(), userDecimalSeparator()),
      saved_(saved) {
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
  createActions();
  // Typing in a box is one step until the focus leaves it.
  connect(qApp, &QApplication::focusChanged, this, [this] { session_.endTyping(); });
  if (saved_) saved_->restore(session_);
  if (paper) session_.open(*paper);
  showPaper(session_.paper());
  if (saved_ && saved_->entriesSetAside()) tellEntriesSetAside(*saved_->entriesSetAside());
}

void MainWindow::tellEntriesSetAside(const QString& setting) {
  // Said once: from now on the settings hold what is entered here.
  auto* message = new QMessageBox(
      QMessageBox::Information, windowTitle(),
      tr("The entries kept from the last run could not be read, so every row starts at full "
         "marks. What was kept is saved under the setting \"%1\".")
          .arg(setting),
      QMessageBox::Ok, this);
  message->setObjectName(QStringLiteral("msgEntriesSetAside"));
  message->setAttribute(Qt::WA_DeleteOnClose);
  QTimer::singleShot(0, message, [message] { message->open(); });  // over the window shown
}

MainWindow::~MainWindow() {
  // Destroying the boxes moves the focus: the connection must not reach a
  // window that is already only a QWidget.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  // The table shows a sheet of the session, which goes before the children;
  // so does 对答案, which checks its texts.
  delete view_;
  qDeleteAll(findChildren<AnswersDialog*>(Qt::FindDirectChildrenOnly));
}

const Paper& MainWindow::paper() const { return view_->paper(); }

void MainWindow::createActions() {
  actions_ = new WindowActions(this, zoom_);
  connect(actions_, &WindowActions::paperPicked, this, &MainWindow::setPaper);
  connect(actions_, &WindowActions::undoRequested, this, &MainWindow::undoStep);
  connect(actions_, &WindowActions::redoRequested, this, &MainWindow::redoStep);
  connect(actions_, &WindowActions::copyRequested, this, &MainWindow::copyResult);
  connect(actions_, &WindowActions::saveRequested, this, &MainWindow::askAndSavePicture);
  connect(actions_, &WindowActions::checkAnswersRequested, this, &MainWindow::checkAnswers);
  connect(actions_, &WindowActions::helpRequested, this, &MainWindow::showHelp);
  connect(actions_, &WindowActions::aboutRequested, this, &MainWindow::showAbout);
  actions_->showSteps(session_.history());
}

void MainWindow::setPaper(const Paper& paper) {
  if (!session_.switchTo(paper)) return;
  showPaper(paper);
  changed();
}

void MainWindow::restoreFullMarks() { view_->restore(); }

void MainWindow::changed() {
  keepEntries();
  actions_->showSteps(session_.history());
}

void MainWindow::undoStep() {
  if (const auto applied = session_.undo()) apply(*applied);
}

void MainWindow::redoStep() {
  if (const auto applied = session_.redo()) apply(*applied);
}

void MainWindow::apply(const Session::Applied& applied) {
  if (applied.paperChanged) {
    showPaper(session_.paper());
  } else {
    view_->refresh(applied.changes);
  }
  changed();
}

void MainWindow::checkAnswers() {
  if (keyedItemCount(session_.paper()) == 0) return;
  auto* dialog = new AnswersDialog(session_, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &AnswersDialog::textsChanged, this, &MainWindow::keepEntries);
  connect(dialog, &AnswersDialog::fillRequested, this, &MainWindow::fillCounts);
  dialog->open();
}

void MainWindow::fillCounts() {
  apply({.changes = session_.fillCounts(session_.answerCheck().check)});
}

void MainWindow::showHelp() {
  HelpDialog help(actions_->helpKeys(view_->restoreShortcut()), this);
  help.exec();
}

void MainWindow::showAbout() {
  QMessageBox::about(this, tr("About %1").arg(programTitle()), aboutHtml());
}

void MainWindow::showPaper(const Paper& paper) {
  SheetView* old = view_;
  // A switch made from the keyboard in the title band keeps the focus there.
  const bool switchFocused = old && old->paperSwitchHasFocus();
  view_ = new SheetView(session_.sheetOf(paper), &session_, this);
  connect(view_, &SheetView::changed, this, &MainWindow::changed);
  connect(view_, &SheetView::restoreRequested, this, &MainWindow::restoreFullMarks);
  connect(view_, &SheetView::paperRequested, this, &MainWindow::setPaper);
  connect(view_, &SheetView::zoomRequested, this, &MainWindow::zoomBySteps);
  view_->followScale(devicePixelRatioF());
  zoom_->showTable(view_);
  setWindowTitle(toQString(paper.caption));
  actions_->showPaper(paper);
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
  }
  keepEntries();
}

void MainWindow::keepEntries() {
  if (saved_) saved_->keep(session_);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) { actions_->popUp(event->globalPos()); }

QString MainWindow::resultText() const { return ui::resultText(session_); }

void MainWindow::copyResult() { QGuiApplication::clipboard()->setText(resultText()); }

QString MainWindow::savePicture(const QString& path) const {
  return ui::savePicture(*view_, wrongItemLines(session_), devicePixelRatioF(), path);
}

void MainWindow::askAndSavePicture() {
  ui::askAndSavePicture(this, *view_, wrongItemLines(session_));
}

void MainWindow::setZoom(qreal zoom) { zoom_->setZoom(zoom); }

qreal MainWindow::zoom() const { return zoom_->zoom(); }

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
