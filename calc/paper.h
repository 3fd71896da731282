// A written paper as data: its sections, its rows and what its table prints.
// The window, the picture and the scoring all derive from one description;
// adding a row or moving a table line is one edit in papers.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cet {

inline constexpr std::size_t kSectionCount = 4;

// A section of a paper, by what it tests. The third section is the integrated
// one on the 2006 paper and translation on the papers since 2016.
enum class Section { Listening, Reading, Integrated, Translation, Writing };

// How a raw score becomes the section's share of 710: it is mapped through two
// straight segments meeting at the knee, then turned into a standard score
// weighted by the share. Everything depends only on the raw maximum.
struct SectionScale {
  double rawMaximum;
  double knee;
  double mean;
  double spread;
  double share;
  double fullScore;  // what the section shows at full marks

  // A raw point's share of 710 in tenths, as the published weights give it:
  // each item is worth its points times the section's full score over its raw
  // maximum (7.1 a raw point on every paper). Full scores are whole tenths.
  constexpr int tenthsPerRawPoint() const {
    return static_cast<int>(fullScore * 10) / static_cast<int>(rawMaximum);
  }
};

inline constexpr SectionScale kLongSection{35, 26, 17.5, 5.83, 0.35, 248.5};
inline constexpr SectionScale kShortSection{15, 9, 7.5, 2.5, 0.15, 106.5};

inline constexpr double kStandardScoreUnit = 70;
inline constexpr double kStandardScoreCentre = 500;
inline constexpr std::int16_t kFullTotal = 710;

struct PaperSection {
  Section section;
  std::u16string_view name;        // as the table prints it, one character a line
  std::u16string_view printedRaw;  // the subtotal line's raw maximum
  SectionScale scale;
};

// How a row is counted: its maximum (items, or the self-estimated mark) and
// the raw points each counted item is worth, a multiple of 0.5.
struct CountRule {
  std::int16_t maximum;
  double pointsPerItem;
};

// A row as the table prints it and as it is counted. The printed figures are
// the paper's own and need not agree with the scoring weights.
struct RowForm {
  std::u16string_view questionType;   // may be empty
  std::u16string_view printedPoints;  // as the table prints them
  std::u16string_view printedItems;
  std::u16string_view printedTotal;  // the row's raw maximum
  CountRule rule;
};

// The letters an answer key gives a row's items: a question's options, the
// banked cloze's words (a key uses each once), long reading's paragraphs.
struct ItemLetters {
  char16_t first = 0;  // none: the row takes no key
  char16_t last = 0;
  bool eachOnce = false;

  bool operator==(const ItemLetters&) const = default;
};

struct PaperRow {
  Section section;
  RowForm form;
  std::u16string_view title = {};  // as a screen reader names it; the question type if empty
  bool selfEstimated = false;      // its label reads "(自估分)", not a wrong count
  bool followsTask = false;        // counted by the form the task box names
  // Its items in an answer key, one for each count, numbered on from the
  // keyed rows before it.
  ItemLetters keyLetters = {};

  std::u16string_view spokenTitle() const { return title.empty() ? form.questionType : title; }
};

// Sections the score report shows as one figure: 写作和翻译 on today's papers.
struct CombinedFigure {
  std::u16string_view name;
  std::span<const Section> sections;
};

// How a paper's table looks: the 2006 window's colours and its few pixels
// of its own, or today's, which reach AA contrast.
enum class Look { Original, Today };

// What a digit typed past its row's maximum does: the 2006 window clamps the
// count ("89" becomes "8"); today's papers refuse the digit, so that nothing
// typed turns into a number the candidate did not type.
enum class PastMaximum { Clamp, Refuse };

struct Paper {
  std::string_view id;                     // as the command line names it
  std::u16string_view menuName;            // as the paper menu lists it
  std::u16string_view band;                // 六级 or 四级
  std::u16string_view shortName;           // as a switch to it is named: 四级
  std::string_view englishName;            // as the command line names it in English
  std::u16string_view caption;             // the window's title bar
  std::u16string_view title;               // the table's title band
  std::span<const PaperSection> sections;  // the order the total adds them in
  std::span<const PaperRow> rows;          // table order
  // The forms the task box offers for the row that follows the task; the
  // first is the one the table prints. Empty: the paper has no task box.
  std::span<const RowForm> taskForms = {};
  // Shown beside the total where the paper has them: the score report's
  // combined figure, and the line the total is measured against (425).
  std::optional<CombinedFigure> combined = {};
  std::optional<std::int16_t> verdictLine = {};
  // Whether the total by the published per-item weights stands beside the
  // calculator's own, as the second estimate of the report.
  bool perItemEstimate = true;
  Look look = Look::Today;
  PastMaximum pastMaximum = PastMaximum::Refuse;
  // Whether the rows the candidate counts items of take a wrong count typed
  // instead of the count.
  bool takesWrongCounts = true;
  // Whether its entries are kept between runs, and whether it stands on the
  // band switch in the title band of the papers that do.
  bool keepsEntries = true;
  bool onBandSwitch = true;

  std::size_t sectionIndex(Section section) const;
  // The table line of each row (1-based), every section closed by its
  // subtotal line, and the subtotal line of each section.
  int rowLine(std::size_t row) const;
  int subtotalLine(std::size_t section) const;
  int lineCount() const { return static_cast<int>(rows.size() + sections.size()); }
  // Where a row stands in its section, from 1; with the section's place it
  // forms the row's id, "1_1".
  std::size_t placeInSection(std::size_t row) const;
  std::string rowId(std::size_t row) const;
  // The row whose form the task box chooses; nothing without a task box.
  std::optional<std::size_t> taskRow() const;
  // Whether a row's wrong count may be typed instead of its count.
  bool takesWrongCount(std::size_t row) const {
    return takesWrongCounts && !rows[row].selfEstimated;
  }
};

inline constexpr std::u16string_view kSelfEstimatedText = u"(自估分)";

// What a section score or the total shows when it cannot be computed.
inline constexpr std::u16string_view kNoScoreText = u"—";

}  // namespace cet
