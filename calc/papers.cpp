/*
 * Holds the known papers as constexpr data. It has shared section and row constants, a row array
 * for each paper, and Paper values whose spans point into those arrays. The accessor functions
 * return references to these namespace-scope objects, so spans and pointers taken from them stay
 * valid for the whole run. kPapers fixes the menu order and is the list paperById searches.
 */
#include "calc/papers.h"

#include <algorithm>
#include <array>

namespace cet {
namespace {

// Shared by both section lists. Each section's rows must add up to the long scale's raw maximum of
// 35.
constexpr PaperSection kListening{Section::Listening, u"听力理解", u"35", kLongSection};
constexpr PaperSection kReading{Section::Reading, u"阅读理解", u"35", kLongSection};

// Band 6, 2006: row 3_1 is error correction or cloze, as the task box says.
constexpr auto kIntegratedTasks = std::to_array<RowForm>({
    {u"短文改错", u"1", u"10", u"10", {10, 1}},
    {u"完形填空", u"0.5", u"20", u"10", {20, 0.5}},
});

// This order is the order the total adds sections in. Row arrays must list their rows in the same
// section order, because rowLine adds one subtotal line for each earlier section. By the count
// rules, the 2006 rows give 35, 35, 15 and 15; for example, listening gives 8 + 7 + 10 + 8×0.5 +
// 3×2 = 35.
constexpr auto kSections2006 = std::to_array<PaperSection>({
    kListening,
    kReading,
    {Section::Integrated, u"综合", u"15", kShortSection},
    {Section::Writing, u"写作", u"15", kShortSection},
});

// Rows 2_2 and 2_3 print other points than they score, as the paper's table did.
constexpr auto kRows2006 = std::to_array<PaperRow>({
    {Section::Listening, {u"短对话", u"1", u"8", u"8", {8, 1}}},
    {Section::Listening, {u"长对话", u"1", u"7", u"7", {7, 1}}},
    {Section::Listening, {u"短文理解", u"1", u"10", u"10", {10, 1}}},
    {Section::Listening, {u"复合式听写", u"0.5/单词", u"8", u"4", {8, 0.5}}, u"复合式听写单词"},
    {Section::Listening, {u"", u"2/句子", u"3", u"6", {3, 2}}, u"复合式听写句子"},
    {Section::Reading, {u"快速阅读", u"1", u"10", u"10", {10, 1}}},
    {Section::Reading, {u"短句问答", u"1", u"5", u"5", {5, 2}}},
    {Section::Reading, {u"篇章阅读", u"2", u"10", u"20", {10, 1.5}}},
    {.section = Section::Integrated,
     .form = kIntegratedTasks[0],
     .title = u"综合第一题",
     .followsTask = true},
    {Section::Integrated, {u"翻译", u"1", u"5", u"5", {5, 1}}},
    {Section::Writing, {u"", u"15", u"1", u"15", {15, 1}}, u"写作自估分", true},
});

// What a key gives the items of today's papers.
constexpr ItemLetters kOptionLetters{u'A', u'D'};
// eachOnce lets a key use each of the fifteen letters at most once across the row's ten items.
constexpr ItemLetters kWordLetters{u'A', u'O', true};
constexpr ItemLetters kParagraphLetters{u'A', u'T'};  // a paragraph may answer two items

// Since June 2016 both bands share reading, translation and writing.
constexpr auto kSections2016 = std::to_array<PaperSection>({
    kListening,
    kReading,
    {Section::Translation, u"翻译", u"15", kShortSection},
    {Section::Writing, u"写作", u"15", kShortSection},
});

// Items are numbered through the keyed rows: listening 1–25, then 26–35,
// 36–45 and 46–55.
constexpr PaperRow kBankedCloze{.section = Section::Reading,
                                .form = {u"选词填空", u"0.5", u"10", u"5", {10, 0.5}},
                                .keyLetters = kWordLetters};
constexpr PaperRow kLongReading{.section = Section::Reading,
                                .form = {u"长篇阅读", u"1", u"10", u"10", {10, 1}},
                                .keyLetters = kParagraphLetters};
// Its 10 items at 2 points each give 20. With banked cloze's 5 and long reading's 10, reading
// reaches the 35 of kLongSection.
constexpr PaperRow kCarefulReading{.section = Section::Reading,
                                   .form = {u"仔细阅读", u"2", u"10", u"20", {10, 2}},
                                   .keyLetters = kOptionLetters};
// These are positional fields: section, form, title, and then selfEstimated set to true. One mark
// out of 15 at 1 point matches kShortSection's raw maximum of 15.
constexpr PaperRow kTranslation{
    Section::Translation, {u"", u"15", u"1", u"15", {15, 1}}, u"翻译自估分", true};
constexpr PaperRow kWriting{
    Section::Writing, {u"", u"15", u"1", u"15", {15, 1}}, u"写作自估分", true};

// Listening gives 8 + 7 + 10×2 = 35. The reading, translation and writing rows are the constants
// shared with band 4.
constexpr auto kRowsCet6 = std::to_array<PaperRow>({
    {.section = Section::Listening,
     .form = {u"长对话", u"1", u"8", u"8", {8, 1}},
     .keyLetters = kOptionLetters},
    {.section = Section::Listening,
     .form = {u"听力篇章", u"1", u"7", u"7", {7, 1}},
     .keyLetters = kOptionLetters},
    {.section = Section::Listening,
     .form = {u"讲话/报道/讲座", u"2", u"10", u"20", {10, 2}},
     .keyLetters = kOptionLetters},
    kBankedCloze,
    kLongReading,
    kCarefulReading,
    kTranslation,
    kWriting,
});

// These listening rows differ from band 6 but still give 7 + 8 + 20 = 35.
constexpr auto kRowsCet4 = std::to_array<PaperRow>({
    {.section = Section::Listening,
     .form = {u"短篇新闻", u"1", u"7", u"7", {7, 1}},
     .keyLetters = kOptionLetters},
    {.section = Section::Listening,
     .form = {u"长对话", u"1", u"8", u"8", {8, 1}},
     .keyLetters = kOptionLetters},
    {.section = Section::Listening,
     .form = {u"听力篇章", u"2", u"10", u"20", {10, 2}},
     .keyLetters = kOptionLetters},
    kBankedCloze,
    kLongReading,
    kCarefulReading,
    kTranslation,
    kWriting,
});

// It turns off the per-item estimate, wrong counts, kept entries and the band switch, and it
// clamps digits typed past a maximum. taskForms lets taskRow find the integrated row marked
// followsTask, which is row 8.
constexpr Paper kCet6Paper2006{
    .id = "cet6-2006",
    .menuName = u"六级（2006年起的旧题型）",
    .band = u"六级",
    .shortName = u"六级旧题型",
    .englishName = "CET-6, the 2006 paper",
    .caption = u"Orlenta英语六级算分器(710分)",
    .title = u"Orlenta英语六级算分器（710分）",
    .sections = kSections2006,
    .rows = kRows2006,
    .taskForms = kIntegratedTasks,
    .perItemEstimate = false,
    .look = Look::Original,
    .pastMaximum = PastMaximum::Clamp,
    .takesWrongCounts = false,
    .keepsEntries = false,
    .onBandSwitch = false,
};

// As the score report shows them, and the line a band-4 total must reach
// before a candidate may sit band 6, which most readers of a band-6 report
// also take as its pass.
constexpr auto kWrittenParts = std::to_array({Section::Writing, Section::Translation});
// Its span points into kWrittenParts, so that array must stay at namespace scope.
constexpr CombinedFigure kWritingAndTranslation{u"写作和翻译", kWrittenParts};
constexpr std::int16_t kLine425 = 425;

// It keeps every Paper default: the per-item estimate, the Today look, refusing digits past a
// maximum, wrong counts, kept entries and a place on the band switch. Without taskForms, taskRow
// gives nothing.
constexpr Paper kCet6Paper2016{
    .id = "cet6",
    .menuName = u"六级（2016年6月起）",
    .band = u"六级",
    .shortName = u"六级",
    .englishName = "CET-6, papers since June 2016",
    .caption = u"Orlenta四六级算分器(710分) · 六级 · 2016年6月起的试卷",
    .title = u"Orlenta英语六级算分器（2016年6月起）",
    .sections = kSections2016,
    .rows = kRowsCet6,
    .combined = kWritingAndTranslation,
    .verdictLine = kLine425,
};

// It shares the band-6 section list and flags, and only its rows and names differ.
constexpr Paper kCet4Paper2016{
    .id = "cet4",
    .menuName = u"四级（2016年6月起）",
    .band = u"四级",
    .shortName = u"四级",
    .englishName = "CET-4, papers since June 2016",
    .caption = u"Orlenta四六级算分器(710分) · 四级 · 2016年6月起的试卷",
    .title = u"Orlenta英语四级算分器（2016年6月起）",
    .sections = kSections2016,
    .rows = kRowsCet4,
    .combined = kWritingAndTranslation,
    .verdictLine = kLine425,
};

// This is the order allPapers returns and the paper menu lists, with the 2006 paper last.
constexpr auto kPapers =
    std::to_array<const Paper*>({&kCet6Paper2016, &kCet4Paper2016, &kCet6Paper2006});

}  // namespace

const Paper& cet6Paper2006() { return kCet6Paper2006; }
const Paper& cet6Paper2016() { return kCet6Paper2016; }
const Paper& cet4Paper2016() { return kCet4Paper2016; }

std::span<const Paper* const> allPapers() { return kPapers; }
// The default is the 2006 paper, even though it stands last in kPapers.
const Paper& defaultPaper() { return kCet6Paper2006; }
const Paper& firstRunPaper() { return kCet6Paper2016; }

// Uses an exact, case-sensitive match on id, so "CET6" or an empty id gives nullptr.
const Paper* paperById(std::string_view id) {
  const auto found =
      std::find_if(kPapers.begin(), kPapers.end(), [&](const Paper* p) { return p->id == id; });
  return found == kPapers.end() ? nullptr : *found;
}

}  // namespace cet
