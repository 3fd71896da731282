/*
 * Builds PlainSheet's cells in their starting state and then the ScoreSheet over them. Members are
 * initialised in declaration order, so every cell exists before sheet_'s initialiser takes its
 * address.
 */
#include "plain_sheet.h"

#include <utility>

#include "number_text.h"

namespace cet6 {
namespace {

// Calls make(0) to make(N-1) through an index pack and builds the array from the results. This
// lets an array hold cells that have no default constructor.
template <typename Cell, std::size_t N, typename MakeCell>
std::array<Cell, N> MakeCells(MakeCell make) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<Cell, N>{make(I)...};
  }
  (std::make_index_sequence<N>{});
}

}  // namespace

// Sets the starting texts. Counts start at each row's error-correction maximum, wrong-count labels
// at the full-marks text, section scores at their full score written with the separator, and the
// total at 710.
PlainSheet::PlainSheet(char16_t decimalSeparator)
    : task_(std::u16string(kTaskBoxName), std::u16string(kErrorCorrectionName)),
      counts_(MakeCells<PlainCountBox, kRowCount>([](std::size_t row) {
        return PlainCountBox(CountBoxName(kRows[row]),
                             FormatWholeNumber(kRows[row].underErrorCorrection.maximum));
      })),
      wrongCounts_(MakeCells<PlainWrongCountLabel, kRowCount>([](std::size_t row) {
        return PlainWrongCountLabel(WrongCountLabelName(kRows[row]),
                                    std::u16string(FullMarksWrongCountText(kRows[row])));
      })),
      sectionScores_(MakeCells<PlainTextCell, kSectionCount>([=](std::size_t section) {
        return PlainTextCell(std::u16string(kSections[section].labelName),
                             *FormatOneDecimal(kSections[section].fullScore, decimalSeparator));
      })),
      total_(std::u16string(kTotalLabelName), FormatWholeNumber(kFullTotal)),
      sheet_(
          [this] {
            // Gathers the cells' addresses into SheetCells for the ScoreSheet constructor. This
            // lambda can only run after the cell members are built, because sheet_ is declared
            // after all of them.
            SheetCells cells;
            cells.task = &task_;
            for (std::size_t row = 0; row < kRowCount; ++row) {
              cells.counts[row] = &counts_[row];
              cells.wrongCounts[row] = &wrongCounts_[row];
            }
            for (std::size_t section = 0; section < kSectionCount; ++section) {
              cells.sectionScores[section] = &sectionScores_[section];
            }
            cells.total = &total_;
            return cells;
          }(),
          decimalSeparator) {}

}  // namespace cet6
