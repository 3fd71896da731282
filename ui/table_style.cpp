#include "table_style.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace cet6::ui {

namespace {

// The Song faces in order of preference, narrowed to those installed: asking
// for a missing family makes every font lookup search for a substitute.
const QStringList& InstalledSongFamilies() {
  static const QStringList families = [] {
    const QStringList preferred = {QStringLiteral("SimSun"),  QStringLiteral("宋体"),
                                   QStringLiteral("NSimSun"), QStringLiteral("Songti SC"),
                                   QStringLiteral("STSong"),  QStringLiteral("AR PL UMing CN")};
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString& family : preferred) {
      if (installed.contains(family, Qt::CaseInsensitive)) found << family;
    }
    return found.isEmpty() ? preferred : found;
  }();
  return families;
}

// Whether bold digits come out as wide as regular ones, as they do where the
// face has no bold and the engine emboldens in place. Asked once, at the
// layout's largest size.
bool SyntheticBoldIsNarrow() {
  static const bool narrow = [] {
    QFont regular;
    regular.setFamilies(InstalledSongFamilies());
    regular.setPixelSize(kLargeFontPixels);
    QFont bold = regular;
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(u'0') ==
           QFontMetrics(regular).horizontalAdvance(u'0');
  }();
  return narrow;
}

}  // namespace

QFont SongFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(InstalledSongFamilies());
  font.setPixelSize(pixelSize);
  if (bold) {
    font.setBold(true);
    if (SyntheticBoldIsNarrow()) font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  }
  return font;
}

}  // namespace cet6::ui
