/*
 * Holds the window's control table and its stacking order, finds a control by objectName, and
 * builds the Song font that the layout uses. The installed Song families and the width test for
 * synthetic bold are each worked out once, on first use, and cached. SongFont combines the two,
 * adding a pixel of letter spacing to bold text only where that test finds bold no wider than
 * regular.
 */
#include "window_layout.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <stdexcept>

namespace cet6::ui {

using K = ControlKind;

// Tab order comes from each entry's tabIndex and the drawing order from kStackingTopFirst, not
// from the order of this list. The 43 must match the entries: with fewer initialisers, the
// remaining elements would be empty entries with blank names.
const std::array<ControlEntry, 43> kControls{{
    {u"txt1_1", K::CountBox, {392, 88, 40, 20}, 0, u"8"},
    {u"txt1_2", K::CountBox, {392, 117, 40, 20}, 1, u"7"},
    {u"txt1_3", K::CountBox, {392, 147, 40, 20}, 2, u"10"},
    {u"txt1_4", K::CountBox, {392, 176, 40, 20}, 3, u"8"},
    {u"txt1_5", K::CountBox, {392, 207, 40, 20}, 4, u"3"},
    {u"txt2_1", K::CountBox, {392, 267, 40, 20}, 5, u"10"},
    {u"txt2_2", K::CountBox, {392, 297, 40, 20}, 6, u"10"},
    {u"txt2_3", K::CountBox, {392, 327, 40, 20}, 7, u"10"},
    {u"txt3_1", K::CountBox, {392, 387, 40, 20}, 8, u"20"},
    {u"txt3_2", K::CountBox, {392, 417, 40, 20}, 9, u"5"},
    {u"txt4_1", K::CountBox, {392, 477, 40, 20}, 10, u"15"},
    {u"ud1_1", K::Spinner, {429, 88, 17, 20}, 17, u""},
    {u"ud1_2", K::Spinner, {429, 117, 17, 20}, 18, u""},
    {u"ud1_3", K::Spinner, {429, 147, 17, 20}, 19, u""},
    {u"ud1_4", K::Spinner, {429, 176, 17, 20}, 20, u""},
    {u"ud1_5", K::Spinner, {429, 207, 17, 20}, 21, u""},
    {u"ud2_1", K::Spinner, {429, 267, 17, 20}, 22, u""},
    {u"ud2_2", K::Spinner, {429, 297, 17, 20}, 23, u""},
    {u"ud2_3", K::Spinner, {429, 327, 17, 20}, 24, u""},
    {u"ud3_1", K::Spinner, {429, 387, 17, 20}, 25, u""},
    {u"ud3_2", K::Spinner, {429, 417, 17, 20}, 26, u""},
    {u"ud4_1", K::Spinner, {429, 477, 17, 20}, 27, u""},
    {u"lbl1_1", K::WrongCountLabel, {492, 92, 7, 14}, -1, u"0"},
    {u"lbl1_2", K::WrongCountLabel, {492, 121, 7, 14}, -1, u"0"},
    {u"lbl1_3", K::WrongCountLabel, {492, 151, 7, 14}, -1, u"0"},
    {u"lbl1_4", K::WrongCountLabel, {492, 180, 7, 14}, -1, u"0"},
    {u"lbl1_5", K::WrongCountLabel, {492, 211, 7, 14}, -1, u"0"},
    {u"lbl2_1", K::WrongCountLabel, {492, 271, 7, 14}, -1, u"0"},
    {u"lbl2_2", K::WrongCountLabel, {492, 301, 7, 14}, -1, u"0"},
    {u"lbl2_3", K::WrongCountLabel, {492, 331, 7, 14}, -1, u"0"},
    {u"lbl3_1", K::WrongCountLabel, {492, 391, 7, 14}, -1, u"0"},
    {u"lbl3_2", K::WrongCountLabel, {492, 421, 7, 14}, -1, u"0"},
    {u"lbl4_1", K::WrongCountLabel, {471, 481, 48, 12}, -1, u"(自估分)"},
    {u"lbl1", K::SectionLabel, {392, 240, 40, 14}, -1, u"248.5"},
    {u"lbl2", K::SectionLabel, {392, 360, 40, 14}, -1, u"248.5"},
    {u"lbl3", K::SectionLabel, {392, 450, 40, 14}, -1, u"106.5"},
    {u"lbl4", K::SectionLabel, {392, 509, 40, 14}, -1, u"106.5"},
    {u"lblScore", K::TotalLabel, {472, 573, 27, 16}, -1, u"710"},
    {u"Label1", K::TotalCaption, {384, 573, 85, 16}, -1, u"你的总分："},
    {u"cmb", K::TaskBox, {56, 386, 105, 24}, 29, u"短文改错"},
    {u"img", K::Picture, {-488, -512, 530, 600}, -1, u""},
    {u"imgBD", K::Picture, {164, 383, 159, 29}, -1, u""},
    {u"Image1", K::RestoreButton, {467, 535, 57, 25}, -1, u""},
}};

// Each of the 43 names in kControls appears here exactly once. img comes last, so it lies beneath
// every other control.
const std::array<std::u16string_view, 43> kStackingTopFirst{
    u"cmb",      u"ud4_1",  u"ud3_2",  u"ud3_1",  u"ud2_3",  u"ud2_2",  u"ud2_1",  u"ud1_5",
    u"ud1_4",    u"ud1_3",  u"ud1_2",  u"txt2_1", u"txt2_2", u"txt2_3", u"txt3_1", u"txt3_2",
    u"txt4_1",   u"ud1_1",  u"txt1_5", u"txt1_4", u"txt1_3", u"txt1_2", u"txt1_1", u"lbl1_1",
    u"lbl1_2",   u"lbl1_3", u"lbl1_4", u"lbl1_5", u"lbl2_1", u"lbl2_2", u"lbl2_3", u"lbl3_1",
    u"lbl3_2",   u"lbl4_1", u"Image1", u"imgBD",  u"lbl1",   u"lbl2",   u"lbl3",   u"lbl4",
    u"lblScore", u"Label1", u"img",
};

// A linear search over the 43 entries. An unknown name throws std::out_of_range, so callers must
// pass only names from the table.
const ControlEntry& ControlNamed(std::u16string_view name) {
  const auto found = std::find_if(kControls.begin(), kControls.end(),
                                  [&](const ControlEntry& entry) { return entry.name == name; });
  if (found == kControls.end()) throw std::out_of_range("no such control");
  return *found;
}

namespace {

// The Song faces in order of preference, narrowed to those installed: asking
// for a missing family makes every font lookup search for a substitute.
const QStringList& InstalledSongFamilies() {
  // The static local is built on the first call and reused afterwards.
  static const QStringList families = [] {
    const QStringList preferred = {QStringLiteral("SimSun"),  QStringLiteral("宋体"),
                                   QStringLiteral("NSimSun"), QStringLiteral("Songti SC"),
                                   QStringLiteral("STSong"),  QStringLiteral("AR PL UMing CN")};
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString& family : preferred) {
      // Installed names are matched regardless of case.
      if (installed.contains(family, Qt::CaseInsensitive)) found << family;
    }
    // Where none of the faces is installed, the whole preferred list is kept, and Qt's own
    // substitution chooses a face.
    return found.isEmpty() ? preferred : found;
  }();
  return families;
}

// Whether bold digits come out as wide as regular ones, as they do where the
// face has no bold and the engine emboldens in place. Asked once, at the
// layout's largest size.
bool SyntheticBoldIsNarrow() {
  // QFontDatabase and QFontMetrics need a running QGuiApplication, so the first call must come
  // after it exists. The answer is then fixed for the program's life.
  static const bool narrow = [] {
    QFont regular;
    regular.setFamilies(InstalledSongFamilies());
    regular.setPixelSize(kLargeFontPixels);
    QFont bold = regular;
    bold.setBold(true);
    // This measures the advance of the digit 0 at 16 pixels. Equal advances mean that bolding
    // added no width.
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
    // Adds one absolute pixel after each character, standing in for the width that real bold would
    // have added.
    if (SyntheticBoldIsNarrow()) font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  }
  return font;
}

}  // namespace cet6::ui
