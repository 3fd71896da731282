#include "ui/help_dialog.h"

#include <QDialogButtonBox>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/help_texts.h"

namespace cet::ui {
namespace {

constexpr int kPageWidth = 560;
// Room left for the title bar and the frame, which are not known before the
// dialog is shown.
constexpr int kFrameAllowance = 48;

}  // namespace

HelpDialog::HelpDialog(const HelpKeys& keys, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("helpDialog"));
  setWindowTitle(tr("Help — %1").arg(programTitle()));
  auto* page = new QTextBrowser(this);
  page->setObjectName(QStringLiteral("helpPage"));
  page->setFrameShape(QFrame::NoFrame);
  page->setHtml(helpPageHtml(keys));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(page);
  layout->addWidget(buttons);

  // The page's own height at its width, and the scroll bar's room beside it
  // for when the screen is lower than that.
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  page->document()->setTextWidth(kPageWidth);
  const int pageHeight = static_cast<int>(page->document()->size().height()) + 1;
  const QMargins margins = layout->contentsMargins();
  const int chrome =
      margins.top() + margins.bottom() + layout->spacing() + buttons->sizeHint().height();
  const QRect available = (parent ? parent->screen() : screen())->availableGeometry();
  resize(kPageWidth + scrollBar + margins.left() + margins.right(),
         std::min(pageHeight + chrome, available.height() - kFrameAllowance));
}

}  // namespace cet::ui
