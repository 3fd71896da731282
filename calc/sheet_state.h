// What a paper's sheet shows, as values: the window displays exactly these
// texts, and the score sheet's operations are the only writers.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/paper.h"

namespace cet {

struct SheetState {
  std::u16string task;                      // the task box's text; empty without one
  std::size_t taskFormShown = 0;            // the form whose cells the table shows
  std::vector<std::u16string> counts;       // each row's count box, as shown
  std::vector<std::u16string> wrongCounts;  // each row's wrong-count label
  std::array<std::u16string, kSectionCount> sectionScores;
  std::u16string total;

  bool operator==(const SheetState&) const = default;
};

// Which shown texts an operation changed, so that a view updates just those,
// and how many section scores it computed on the way.
struct ChangedTexts {
  std::vector<bool> counts, wrongCounts;
  std::vector<bool> caretsToEnd;  // rows whose box puts its caret after its text
  std::array<bool, kSectionCount> sectionScores{};
  bool total = false;
  bool task = false;
  bool taskFormShown = false;
  int sectionsScored = 0;

  explicit ChangedTexts(std::size_t rows = 0)
      : counts(rows), wrongCounts(rows), caretsToEnd(rows) {}
};

}  // namespace cet
