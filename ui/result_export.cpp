#include "ui/result_export.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "calc/report.h"
#include "calc/session.h"
#include "ui/qt_text.h"
#include "ui/sheet_view.h"
#include "ui/table_style.h"

namespace cet::ui {
namespace {

// The saved picture's pixels to one of the table's at 100 %, at the least.
constexpr qreal kSavedPictureScale = 2;
constexpr int kSavedNoticeMs = 4000;

// The room around the notes under the table, at 100 %.
constexpr int kNotesMargin = 8;

struct ResultExport {
  Q_DECLARE_TR_FUNCTIONS(cet::ui::ResultExport)
};

// The table's picture with a line for each note under it, on the window's
// ground in the report's red, at the table's zoom.
QImage withNotes(const QImage& table, const QStringList& notes, qreal zoom, qreal pixelRatio) {
  if (notes.isEmpty()) return table;
  QFont font = songFont(static_cast<int>(std::lround(kLabelFontPixels * zoom)));
  font.setStyleStrategy(textStrategy(pixelRatio * zoom));
  const int margin = static_cast<int>(std::lround(kNotesMargin * zoom));
  const int lineHeight = QFontMetrics(font).lineSpacing() + margin / 2;
  const QSize tableSize = table.deviceIndependentSize().toSize();
  const QSize size(tableSize.width(),
                   tableSize.height() + 2 * margin + lineHeight * static_cast<int>(notes.size()));
  QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(colour::kWindowBackground);
  QPainter painter(&image);
  painter.drawImage(QPoint(0, 0), table);
  painter.setFont(font);
  painter.setPen(colour::kReportText);
  int top = tableSize.height() + margin;
  for (const QString& note : notes) {
    painter.drawText(QRect(margin, top, size.width() - 2 * margin, lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, note);
    top += lineHeight;
  }
  return image;
}

}  // namespace

QString resultText(const Session& session) { return toQString(reportText(reportOf(session))); }

QStringList wrongItemLines(const Session& session) {
  QStringList lines;
  for (const ReportSection& section : reportOf(session).sections) {
    for (const ReportRow& row : section.rows) {
      if (row.wrongItems.empty()) continue;
      lines << toQString(row.title) + QLatin1Char(' ') + toQString(row.counts);
    }
  }
  return lines;
}

QString savePicture(const SheetView& view, const QStringList& notes, qreal pixelRatio,
                    const QString& path) {
  // A sheet of its own drawn at the picture's scale, as the window would
  // draw it zoomed: sharp, not enlarged from the screen's pixels.
  SheetView picture(view.sheet(), nullptr);
  picture.setFont(view.font());
  picture.setPalette(view.palette());
  picture.followScale(pixelRatio);
  picture.setZoom(std::max(kSavedPictureScale, pixelRatio) / pixelRatio);
  QImageWriter writer(path, "PNG");
  return writer.write(withNotes(picture.grab().toImage(), notes, picture.zoom(), pixelRatio))
             ? QString()
             : writer.errorString();
}

void askAndSavePicture(QWidget* window, const SheetView& view, const QStringList& notes) {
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
  const QString failure = savePicture(view, notes, window->devicePixelRatioF(), path);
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
