// What the calculator remembers between runs, in the user's settings
// (QSettings for the organisation "Orlenta" and the application
// "cet-calculator": ~/.config/Orlenta/cet-calculator.conf on Linux, the
// registry under HKEY_CURRENT_USER\Software\Orlenta on Windows): the paper
// used last with the window's zoom, and the counts entered on every paper but
// the original window, each under its row's id ("counts/cet6/1_1"), so that a
// row added to a paper leaves the others' counts where they were. Counts
// kept by an earlier version as one list in row order are moved to their
// rows when first read.
//
// Whatever is read is checked: a file Qt cannot read is kept beside as
// "<file>.unreadable" and the settings start afresh; one written by a newer
// version is neither read nor overwritten; an unknown paper or counts that
// are not whole numbers are ignored, counts out of range are clamped when
// entered, and each is said once on standard error. The calculator always
// opens.
#pragma once

#include <QSettings>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cet {
struct Paper;
struct SheetState;
}  // namespace cet

namespace cet::ui {

class SavedState {
 public:
  // Reads and writes these settings; forUser() the user's own.
  explicit SavedState(std::unique_ptr<QSettings> settings);
  static std::unique_ptr<SavedState> forUser();

  const Paper& paperUsedLast() const;
  void rememberPaper(const Paper& paper);

  // The counts last entered on a paper, one for each row; nothing where none
  // are kept or they cannot be read.
  std::optional<std::vector<std::u16string>> counts(const Paper& paper) const;
  void rememberCounts(const Paper& paper, const SheetState& state);
  static bool keepsCounts(const Paper& paper);

  // The zoom the window was last shown at, within the zoom's range.
  std::optional<double> zoom() const;
  void rememberZoom(double zoom);

 private:
  bool readable() const;
  // Moves counts kept by position, as an earlier version wrote them, to
  // their rows' ids.
  void keepCountsByRow();

  std::unique_ptr<QSettings> settings_;
};

}  // namespace cet::ui
