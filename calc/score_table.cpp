/*
 * Reads the band-6 task box, picks each row's counting rule under the chosen task, and names a
 * row's controls from its id.
 */
#include "score_table.h"

namespace cet6 {

IntegratedTask ReadIntegratedTask(std::u16string_view taskText) {
  // Exact matches only, error correction first; any other text, empty included, is NoTask.
  if (taskText == kErrorCorrectionName) return IntegratedTask::ErrorCorrection;
  if (taskText == kClozeName) return IntegratedTask::Cloze;
  return IntegratedTask::NoTask;
}

std::optional<CountRule> RuleUnder(const PaperRow& row, IntegratedTask task) {
  switch (task) {
    case IntegratedTask::ErrorCorrection:
      return row.underErrorCorrection;
    case IntegratedTask::Cloze:
      return row.underCloze;
    case IntegratedTask::NoTask:
      break;
  }
  // Under NoTask every other row keeps its error-correction rule, which in kRows equals its cloze
  // rule.
  if (row.dependsOnTask) return std::nullopt;
  return row.underErrorCorrection;
}

std::u16string CountBoxName(const PaperRow& row) { return u"txt" + std::u16string(row.id); }
std::u16string SpinnerName(const PaperRow& row) { return u"ud" + std::u16string(row.id); }
std::u16string WrongCountLabelName(const PaperRow& row) { return u"lbl" + std::u16string(row.id); }

std::u16string_view FullMarksWrongCountText(const PaperRow& row) {
  // Only the row whose label is named lbl4_1 shows the caption; all others show 0.
  return WrongCountLabelName(row) == kSelfEstimatedLabelName ? kSelfEstimatedLabelText : u"0";
}

}  // namespace cet6
