// The band-6 written paper as constant data: its rows, its sections and the
// integrated task that decides how row 3_1 is counted.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cet6 {

inline constexpr std::size_t kRowCount = 11;
inline constexpr std::size_t kSectionCount = 4;

enum class IntegratedTask { ErrorCorrection, Cloze, NoTask };

inline constexpr std::u16string_view kErrorCorrectionName = u"短文改错";
inline constexpr std::u16string_view kClozeName = u"完形填空";

// The task box's text decides the task: an exact match with one of the two
// names, compared first with error correction, otherwise no task.
IntegratedTask ReadIntegratedTask(std::u16string_view taskText);

// How a row is counted while a task is in force.
struct CountRule {
  std::int16_t maximum;  // items, or the essay mark for row 4_1
  double pointsPerItem;  // the scoring weight, always a multiple of 0.5
};

struct PaperRow {
  std::u16string_view id;            // "1_1": ends the names of the row's controls
  std::size_t section;               // index into kSections
  std::u16string_view questionType;  // as the table picture prints it; may be empty
  CountRule underErrorCorrection;
  CountRule underCloze;
  bool dependsOnTask;  // true for row 3_1, which has no rule under NoTask
};

inline constexpr std::array<PaperRow, kRowCount> kRows{{
    {u"1_1", 0, u"短对话", {8, 1}, {8, 1}, false},
    {u"1_2", 0, u"长对话", {7, 1}, {7, 1}, false},
    {u"1_3", 0, u"短文理解", {10, 1}, {10, 1}, false},
    {u"1_4", 0, u"复合式听写", {8, 0.5}, {8, 0.5}, false},
    {u"1_5", 0, u"", {3, 2}, {3, 2}, false},
    {u"2_1", 1, u"快速阅读", {10, 1}, {10, 1}, false},
    {u"2_2", 1, u"短句问答", {5, 2}, {5, 2}, false},
    {u"2_3", 1, u"篇章阅读", {10, 1.5}, {10, 1.5}, false},
    {u"3_1", 2, kErrorCorrectionName, {10, 1}, {20, 0.5}, true},
    {u"3_2", 2, u"翻译", {5, 1}, {5, 1}, false},
    {u"4_1", 3, u"", {15, 1}, {15, 1}, false},
}};

// Row 3_1, the one row whose rule follows the integrated task.
inline constexpr std::size_t kTaskRow = 8;
static_assert(kRows[kTaskRow].dependsOnTask);

// The rule of a row under a task; nullopt for row 3_1 under NoTask.
std::optional<CountRule> RuleUnder(const PaperRow& row, IntegratedTask task);

// The names of a row's controls: "txt1_1", "ud1_1", "lbl1_1".
std::u16string CountBoxName(const PaperRow& row);
std::u16string SpinnerName(const PaperRow& row);
std::u16string WrongCountLabelName(const PaperRow& row);

// What a row's wrong-count label shows at full marks: "0", or the writing
// row's fixed caption.
std::u16string_view FullMarksWrongCountText(const PaperRow& row);

// A raw score is mapped through two straight segments meeting at the knee,
// then turned into a standard score weighted by the section's share of 710.
struct PaperSection {
  std::u16string_view printedName;
  double rawMaximum;  // M
  double knee;
  double mean;
  double spread;
  double share;
  double fullScore;  // what the section shows at full marks
  std::u16string_view labelName;
};

inline constexpr std::array<PaperSection, kSectionCount> kSections{{
    {u"听力理解", 35, 26, 17.5, 5.83, 0.35, 248.5, u"lbl1"},
    {u"阅读理解", 35, 26, 17.5, 5.83, 0.35, 248.5, u"lbl2"},
    {u"综合", 15, 9, 7.5, 2.5, 0.15, 106.5, u"lbl3"},
    {u"写作", 15, 9, 7.5, 2.5, 0.15, 106.5, u"lbl4"},
}};

inline constexpr double kStandardScoreUnit = 70;
inline constexpr double kStandardScoreCentre = 500;

inline constexpr std::int16_t kFullTotal = 710;
inline constexpr std::u16string_view kSelfEstimatedLabelText = u"(自估分)";
inline constexpr std::u16string_view kSelfEstimatedLabelName = u"lbl4_1";
inline constexpr std::u16string_view kTaskBoxName = u"cmb";
inline constexpr std::u16string_view kTotalLabelName = u"lblScore";

// What a section score or the total shows when it cannot be computed.
inline constexpr std::u16string_view kNoScoreText = u"—";

}  // namespace cet6
