// Where every control of the window lies, how it looks and what it starts
// with. Pixels at 100 % scale, measured from the client area's top-left.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <array>
#include <string_view>

namespace cet6::ui {

inline constexpr QSize kClientSize{530, 600};
inline constexpr const char16_t* kWindowCaption = u"Orlenta英语六级算分器(710分)";

enum class ControlKind {
  CountBox,
  Spinner,
  WrongCountLabel,
  SectionLabel,
  TotalLabel,
  TotalCaption,
  TaskBox,
  Picture,
  RestoreButton
};

struct ControlEntry {
  std::u16string_view name;  // the objectName
  ControlKind kind;
  QRect geometry;  // labels take their own size from the caption
  int tabIndex;    // -1: never takes the focus
  std::u16string_view initialText;
};

// The control table, in the order of the original form's listing.
extern const std::array<ControlEntry, 43> kControls;

// Sibling stacking, topmost first.
extern const std::array<std::u16string_view, 43> kStackingTopFirst;

const ControlEntry& ControlNamed(std::u16string_view name);

namespace colour {
inline constexpr QColor kWindowBackground{0xB4, 0xDD, 0xFD};
inline constexpr QColor kCountColumns{0xB4, 0xDD, 0xFD};  // columns F and G
inline constexpr QColor kFooter{0x2B, 0x9F, 0xF9};
inline constexpr QColor kScoreText{0xFF, 0x00, 0x00};
inline constexpr QColor kBoxBackground{0xFF, 0xFF, 0xFF};
}  // namespace colour

// The window's Song face (宋体 where installed) at a pixel size. Where the
// face has no bold of its own and the engine does not widen synthetic bold,
// each character gets the extra pixel that the layout's bold captions assume.
QFont SongFont(int pixelSize, bool bold = false);

inline constexpr int kDefaultFontPixels = 12;  // 9 pt
inline constexpr int kLabelFontPixels = 14;    // 10.5 pt
inline constexpr int kLargeFontPixels = 16;    // 12 pt

}  // namespace cet6::ui
