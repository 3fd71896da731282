// A candidate's answers file marked against a key without a window, as a
// teacher marks a class from the command line: the counts the check gives,
// the two self-estimates the file may end with, and the figures the window
// would show for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/answer_key.h"
#include "calc/result.h"

namespace cet {

struct Marking {
  // Why the file could not be marked, each a sentence naming items; empty
  // when it was.
  std::vector<std::u16string> complaints;
  std::optional<Result> result;
  std::optional<KeyCheck> check;  // item by item, where it was marked
};

// The answers file's letters checked against the key; its last lines may be
// "翻译 N" and "写作 N". Where a self-estimate is missing, the total and the
// verdict are left out and the other figures stand.
Marking markAnswers(const Paper& paper, const ItemLetterSheet& key, std::u16string_view file);

// One line of a class's table: the file's name, each row's count, the four
// section scores, the total, the total by the per-item weights and the
// verdict; "—" for what is not known. The header names the columns.
std::u16string markingCsvHeader(const Paper& paper);
std::u16string markingCsvLine(std::u16string_view fileName, const Result& result);

}  // namespace cet
