// What the calculator remembers between runs, in the user's settings
// (QSettings for the organisation "Orlenta" and the application
// "cet-calculator": ~/.config/Orlenta/cet-calculator.conf on Linux, the
// registry under HKEY_CURRENT_USER\Software\Orlenta on Windows): the window's
// zoom, and under "entries" the paper used last with the counts entered on
// every paper but the original window, as the text the web page keeps too
// (calc/kept_entries). Counts kept by earlier versions, a list in row order
// and then a setting per row, are moved into that text when first read.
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
class Session;
}  // namespace cet

namespace cet::ui {

class SavedState {
 public:
  // Reads and writes these settings; forUser() the user's own.
  explicit SavedState(std::unique_ptr<QSettings> settings);
  static std::unique_ptr<SavedState> forUser();

  const Paper& paperUsedLast() const;

  // Puts back the entries of the last run into a session as the window opens
  // (saying what could not be read), and keeps the session's for the next.
  void restore(Session& session);
  void keep(const Session& session);

  // The zoom the window was last shown at, within the zoom's range.
  std::optional<double> zoom() const;
  void rememberZoom(double zoom);

 private:
  bool readable() const;
  std::u16string entries() const;
  // Moves counts kept by earlier versions: a list in row order to a setting
  // per row, and those into the text of the entries.
  void keepCountsByRow();
  void keepEntriesAsText();
  // The counts a setting per row held for a paper; nothing where none are.
  std::optional<std::vector<std::u16string>> countsByRow(const Paper& paper) const;

  std::unique_ptr<QSettings> settings_;
  bool entriesNewer_ = false;  // written by a newer version: kept as they are
};

}  // namespace cet::ui
