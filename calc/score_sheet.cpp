/*
 * Keeps a sheet's shown texts in one SheetState and runs each user event on them as an operation.
 * Each public operation goes through record, which resets the change flags, runs its steps and
 * hands the flags back. Every write goes through a write helper that skips an unchanged text and
 * flags a changed one. A changed count nests countChanged, which normalises the count, writes its
 * wrong count and rescores the section. Rescoring a section always ends by recomputing the total
 * from all the section texts. load is the one operation that replaces the state without
 * recomputing.
 */
#include "calc/score_sheet.h"

#include <cstdint>

#include "calc/number_text.h"
#include "calc/section_math.h"

namespace cet {

ScoreSheet::ScoreSheet(const Paper& paper, char16_t decimalSeparator)
    : paper_(&paper), decimalSeparator_(decimalSeparator) {
  // The task box starts on the first form's question type, so taskForm finds form 0 on a fresh
  // sheet.
  if (!paper.taskForms.empty()) state_.task = paper.taskForms.front().questionType;
  for (const PaperRow& row : paper.rows) {
    // Counts start at each row's own form maximum, even on the task's row.
    state_.counts.push_back(formatWholeNumber(row.form.rule.maximum));
    state_.wrongCounts.emplace_back(fullMarksWrongCountText(row));
  }
  for (std::size_t section = 0; section < paper.sections.size(); ++section) {
    state_.sectionScores[section] =
        *formatOneDecimal(paper.sections[section].scale.fullScore, decimalSeparator);
  }
  state_.total = formatWholeNumber(kFullTotal);
}

std::optional<std::size_t> ScoreSheet::taskForm() const {
  for (std::size_t form = 0; form < paper_->taskForms.size(); ++form) {
    // The first form whose question type equals the box text exactly wins; no trimming is done.
    if (state_.task == paper_->taskForms[form].questionType) return form;
  }
  return std::nullopt;
}

std::optional<CountRule> ScoreSheet::ruleFor(std::size_t row) const {
  const PaperRow& paperRow = paper_->rows[row];
  // Only the task's row depends on the task box; every other row keeps its own rule.
  if (!paperRow.followsTask) return paperRow.form.rule;
  if (const auto form = taskForm()) return paper_->taskForms[*form].rule;
  return std::nullopt;
}

std::optional<CountLimit> ScoreSheet::limitFor(std::size_t row) const {
  if (const auto rule = ruleFor(row)) {
    return CountLimit{rule->maximum, paper_->rows[row].selfEstimated};
  }
  return std::nullopt;
}

Entry ScoreSheet::typed(std::size_t row, std::u16string_view text) const {
  const auto limit = limitFor(row);
  // With no rule the box takes any text, even a count the row could never hold.
  if (!limit) return {Entry::Outcome::Free, std::u16string(text), {}};
  if (readCountText(text) <= limit->maximum)
    return {Entry::Outcome::Taken, std::u16string(text), {}};
  // Refused leaves the text empty, so the caller must keep the box's count; Clamped passes the
  // typed text on with the hint.
  if (paper_->pastMaximum == PastMaximum::Refuse)
    return {Entry::Outcome::Refused, {}, maximumHint(*limit)};
  return {Entry::Outcome::Clamped, std::u16string(text), maximumHint(*limit)};
}

Entry ScoreSheet::pasted(std::size_t row, std::u16string_view pasted) const {
  const auto limit = limitFor(row);
  if (!limit) return {Entry::Outcome::Free, std::u16string(pasted), {}};
  const auto number = soleWholeNumber(pasted);
  // A paste holding no number, or more than one, changes nothing and only shows the hint.
  if (!number) return {Entry::Outcome::NotANumber, {}, std::u16string(kPasteOneNumberHint)};
  const std::u16string text = formatWholeNumber(clampCount(*number, *limit));
  // The outcome compares the unclamped number with the maximum, so a paste past it is reported
  // even though the text is already clamped.
  if (*number > limit->maximum) return {Entry::Outcome::Clamped, text, maximumHint(*limit)};
  return {Entry::Outcome::Taken, text, {}};
}

template <typename Operation>
ChangedTexts ScoreSheet::record(Operation operation) {
  // Sized to the paper's rows; an operation must not call another recorded operation, or the inner
  // reset would drop the flags gathered so far.
  changes_ = ChangedTexts(paper_->rows.size());
  operation();
  return std::move(changes_);
}

void ScoreSheet::writeCount(std::size_t row, std::u16string_view text) {
  // The equality check ends the nesting: countChanged writes back the normalised text, which only
  // returns here once it is already held.
  if (state_.counts[row] == text) return;
  state_.counts[row] = text;
  changes_.counts[row] = true;
  countChanged(row);  // as a count box runs its change handling inside the write
}

void ScoreSheet::writeWrongCount(std::size_t row, std::u16string_view text) {
  if (state_.wrongCounts[row] == text) return;
  state_.wrongCounts[row] = text;
  changes_.wrongCounts[row] = true;
}

void ScoreSheet::writeSectionScore(std::size_t section, std::u16string_view text) {
  if (state_.sectionScores[section] == text) return;
  state_.sectionScores[section] = text;
  changes_.sectionScores[section] = true;
}

void ScoreSheet::writeTotal(std::u16string_view text) {
  if (state_.total == text) return;
  state_.total = text;
  changes_.total = true;
}

void ScoreSheet::countChanged(std::size_t row) {
  if (const auto limit = limitFor(row)) {
    const NormalizedCount normalized = normalizeCountText(state_.counts[row], *limit);
    // The wrong count is written before the count, so the nested handling of the count sees it
    // already in place.
    if (normalized.wrongCount) writeWrongCount(row, *normalized.wrongCount);
    writeCount(row, normalized.text);
    changes_.caretsToEnd[row] = true;
  }
  // Runs even with no rule, so the task's section is rescored from a raw score of 0.
  scoreSectionOf(row);
}

ChangedTexts ScoreSheet::countEdited(std::size_t row, std::u16string_view text) {
  return record([&] {
    // The box already shows the edited text; only what follows is a change.
    state_.counts[row] = text;
    countChanged(row);
  });
}

ChangedTexts ScoreSheet::wrongEdited(std::size_t row, std::u16string_view text) {
  return record([&] {
    const auto limit = limitFor(row);
    // Rows that take no wrong count, and the task's row under no task, change nothing.
    if (!paper_->takesWrongCount(row) || !limit) return;
    // The box already shows the edited text; its plain number follows, as
    // the count's does, also where the count stays ("00", emptied).
    state_.wrongCounts[row] = text;
    // E.g. a wrong count read as 3 on a row of maximum 10 writes a count of 7.
    const std::int16_t wrong = clampCount(readCountText(text), *limit);
    const auto count = static_cast<std::int16_t>(limit->maximum - wrong);
    writeCount(row, formatWholeNumber(count));
    // Rewritten after the count, because the nested count handling may already have written a
    // wrong count of its own.
    writeWrongCount(row, wrongCountText(*limit, count));
  });
}

template <typename Step>
void ScoreSheet::stepCount(std::size_t row, Step step) {
  if (const auto limit = limitFor(row)) {
    const std::int16_t stepped = step(*limit, readCountText(state_.counts[row]));
    writeWrongCount(row, wrongCountText(*limit, stepped));
    writeCount(row, formatWholeNumber(stepped));
  }
  // Rescores even after a nested rescoring, and also when the row has no rule.
  scoreSectionOf(row);
}

ChangedTexts ScoreSheet::stepUp(std::size_t row) {
  return record([&] { stepCount(row, stepCountUp); });
}

ChangedTexts ScoreSheet::stepDown(std::size_t row) {
  return record([&] { stepCount(row, stepCountDown); });
}

ChangedTexts ScoreSheet::taskPicked() {
  return record([&] {
    const auto row = paper_->taskRow();
    // A paper without a task row ignores the pick.
    if (!row) return;
    if (const auto form = taskForm()) {
      // Flags the change only when the shown form really moves, not on each pick.
      changes_.taskFormShown = state_.taskFormShown != *form;
      state_.taskFormShown = *form;
      writeCount(*row, formatWholeNumber(ruleFor(*row)->maximum));
    }
    // The box may already have held that maximum under a stale wrong count.
    writeWrongCount(*row, u"0");
    scoreSectionOf(*row);
  });
}

ChangedTexts ScoreSheet::restore() {
  return record([&] {
    for (std::size_t section = 0; section < paper_->sections.size(); ++section) {
      writeSectionScore(
          section, *formatOneDecimal(paper_->sections[section].scale.fullScore, decimalSeparator_));
      const auto inSection = [&](std::size_t row) {
        return paper_->sectionIndex(paper_->rows[row].section) == section;
      };
      for (std::size_t row = 0; row < paper_->rows.size(); ++row) {
        // Wrong counts go back before counts, so the nested handling of each count sees the
        // full-marks wrong count.
        if (inSection(row)) writeWrongCount(row, fullMarksWrongCountText(paper_->rows[row]));
      }
      for (std::size_t row = 0; row < paper_->rows.size(); ++row) {
        if (!inSection(row)) continue;
        // The task's row under no task has no rule and keeps its count.
        if (const auto rule = ruleFor(row)) writeCount(row, formatWholeNumber(rule->maximum));
      }
    }
    // The total follows the shown section texts; at full marks that is 710.
    recomputeTotal();
  });
}

ChangedTexts ScoreSheet::load(const SheetState& kept) {
  // Built without record: each flag compares the kept text with the held one, then the whole state
  // is swapped in with nothing rescored.
  ChangedTexts changes(paper_->rows.size());
  changes.task = kept.task != state_.task;
  changes.taskFormShown = kept.taskFormShown != state_.taskFormShown;
  for (std::size_t row = 0; row < paper_->rows.size(); ++row) {
    changes.counts[row] = kept.counts[row] != state_.counts[row];
    changes.wrongCounts[row] = kept.wrongCounts[row] != state_.wrongCounts[row];
  }
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    changes.sectionScores[section] = kept.sectionScores[section] != state_.sectionScores[section];
  }
  changes.total = kept.total != state_.total;
  state_ = kept;
  return changes;
}

ChangedTexts ScoreSheet::enterCounts(const std::vector<std::u16string>& counts) {
  return record([&] {
    // Extra entries are ignored, and rows past the list keep their counts.
    for (std::size_t row = 0; row < paper_->rows.size() && row < counts.size(); ++row) {
      writeCount(row, counts[row]);
    }
  });
}

ChangedTexts ScoreSheet::scoreSection(Section section) {
  return record([&] { scoreSectionAt(paper_->sectionIndex(section)); });
}

ChangedTexts ScoreSheet::updateTotal() {
  return record([&] { recomputeTotal(); });
}

std::optional<double> ScoreSheet::rawScore(std::size_t section) const {
  RawScore raw;
  for (std::size_t row = 0; row < paper_->rows.size(); ++row) {
    if (paper_->sectionIndex(paper_->rows[row].section) != section) continue;
    const auto rule = ruleFor(row);
    // Returns at once, so the other rows of that section are not read or checked.
    if (!rule) return 0.0;  // the task's row with no task: the section scores 0
    const auto count = parseWholeNumber16(state_.counts[row]);
    // A count must parse, be at least 0 and be at most the row's maximum; anything else empties
    // the section.
    if (!count || *count < 0 || *count > rule->maximum) return std::nullopt;
    raw.add(*count, rule->pointsPerItem);
  }
  return raw.value();
}

void ScoreSheet::scoreSectionAt(std::size_t section) {
  // Counts every scoring, nested ones included.
  ++changes_.sectionsScored;
  std::optional<std::u16string> shown;
  if (const auto raw = rawScore(section)) {
    if (const auto score = scaledSectionScore(paper_->sections[section].scale, *raw)) {
      shown = formatOneDecimal(*score, decimalSeparator_);
    }
  }
  // Any failure, in the raw score or in the scaling, shows kNoScoreText.
  writeSectionScore(section, shown ? *shown : kNoScoreText);
  recomputeTotal();
}

void ScoreSheet::recomputeTotal() {
  std::array<double, kSectionCount> shownScores{};
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    // Read back from the shown texts with the user's separator, so the total follows what the
    // sections display rather than unrounded scores.
    const auto score = parseDecimal(state_.sectionScores[section], decimalSeparator_);
    if (!score) {
      writeTotal(kNoScoreText);
      return;
    }
    shownScores[section] = *score;
  }
  const auto total = totalScore(shownScores);
  writeTotal(total ? formatWholeNumber(*total) : kNoScoreText);
}

}  // namespace cet
