#include "ui/result_export.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QStandardPaths>
#include <QToolTip>
#include <algorithm>

#include "calc/report.h"
#include "calc/result.h"
#include "ui/qt_text.h"
#include "ui/sheet_view.h"

namespace cet::ui {
namespace {

// The saved picture's pixels to one of the table's at 100 %, at the least.
constexpr qreal kSavedPictureScale = 2;
constexpr int kSavedNoticeMs = 4000;

struct ResultExport {
  Q_DECLARE_TR_FUNCTIONS(cet::ui::ResultExport)
};

}  // namespace

QString resultText(const SheetView& view) {
  return toQString(reportText(reportOf(resultOf(view.sheet()), view.sheet().decimalSeparator())));
}

QString savePicture(const SheetView& view, qreal pixelRatio, const QString& path) {
  // A sheet of its own drawn at the picture's scale, as the window would
  // draw it zoomed: sharp, not enlarged from the screen's pixels.
  SheetView picture(view.sheet(), nullptr);
  picture.setFont(view.font());
  picture.setPalette(view.palette());
  picture.followScale(pixelRatio);
  picture.setZoom(std::max(kSavedPictureScale, pixelRatio) / pixelRatio);
  QImageWriter writer(path, "PNG");
  return writer.write(picture.grab().toImage()) ? QString() : writer.errorString();
}

void askAndSavePicture(QWidget* window, const SheetView& view) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  const QString name =
      QStringLiteral("%1-score-%2.png")
          .arg(QString::fromLatin1(view.paper().id), QDate::currentDate().toString(Qt::ISODate));
  QString path = QFileDialog::getSaveFileName(
      window, ResultExport::tr("Save the table as a picture"), QDir(folder).filePath(name),
      ResultExport::tr("PNG pictures (*.png)"));
  if (path.isEmpty()) return;
  // A name typed without the suffix still gets it, as the filter promises.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
  const QString failure = savePicture(view, window->devicePixelRatioF(), path);
  if (!failure.isEmpty()) {
    QMessageBox::warning(window, window->windowTitle(),
                         ResultExport::tr("The picture could not be saved:\n%1\n\n%2")
                             .arg(QDir::toNativeSeparators(path), failure));
    return;
  }
  // Where it went, for a few seconds over the title band, which is on the
  // screen wherever the window stands.
  QToolTip::showText(window->mapToGlobal(QPoint(0, 0)),
                     ResultExport::tr("Picture saved: %1").arg(QDir::toNativeSeparators(path)),
                     window, {}, kSavedNoticeMs);
}

}  // namespace cet::ui
