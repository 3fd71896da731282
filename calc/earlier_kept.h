// The layouts earlier versions kept the entries in, moved into today's kept
// text (calc/kept_entries) so that one reading checks them all alike. Each
// face hands over what it finds as it finds it, every value as the text it
// was stored as; nothing is judged here but the shape, and a count that is
// not a whole number is left for the reading to treat as any kept text's:
// that row at full marks, the rest kept.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cet {

struct EarlierEntries {
  struct Sheet {
    std::u16string paper;  // the paper's id
    std::optional<std::u16string> task = {};
    // Either the counts in the paper's row order (the window's first layout,
    // the page's first store), or by row id (the window's second layout).
    std::vector<std::u16string> countsInRowOrder = {};
    std::vector<std::pair<std::u16string, std::u16string>> countsByRowId = {};
  };
  std::optional<std::u16string> paperShown = {};
  std::vector<Sheet> sheets = {};
};

// The kept text holding the same entries; restoreKept() reads it.
std::u16string keptTextOf(const EarlierEntries& earlier);

}  // namespace cet
