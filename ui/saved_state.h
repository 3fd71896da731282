// What the calculator remembers between runs, in the user's settings
// (QSettings for the organisation "Orlenta" and the application
// "cet-calculator": ~/.config/Orlenta/cet-calculator.conf on Linux, the
// registry under HKEY_CURRENT_USER\Software\Orlenta on Windows): the window's
// zoom, and under "entries" the paper used last with the counts entered on
// every paper but the original window, as the text the web page keeps too
// (calc/kept_entries). Counts kept by earlier versions are handed to the
// core's move (calc/earlier_kept) when first read.
//
// Whatever is read is checked: a file Qt cannot read is kept beside as
// "<file>.unreadable" and the settings start afresh; entries the core cannot
// read are set aside under "unreadableEntries" and the window starts afresh;
// one written by a newer version is neither read nor overwritten; the rest
// of what cannot be used is said once on standard error. The calculator
// always opens.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

namespace cet {
class Session;
}  // namespace cet

namespace cet::ui {

class SavedState {
 public:
  // Reads and writes these settings; forUser() the user's own.
  explicit SavedState(std::unique_ptr<QSettings> settings);
  static std::unique_ptr<SavedState> forUser();

  // Puts back the entries of the last run into a session as the window opens,
  // the paper used last shown (saying what could not be read), and keeps the
  // session's for the next.
  void restore(Session& session);
  void keep(const Session& session);
  // Where the entries kept could not be read at all and were set aside: the
  // setting that holds them now.
  const std::optional<QString>& entriesSetAside() const { return setAside_; }

  // The zoom the window was last shown at, within the zoom's range.
  std::optional<double> zoom() const;
  void rememberZoom(double zoom);

 private:
  bool readable() const;
  // Hands the entries kept by earlier versions, as they were kept, to the
  // core's move into today's text.
  void moveEarlierEntries(int format);
  QString setAsideUnreadable(const QString& entries);

  std::unique_ptr<QSettings> settings_;
  bool entriesNewer_ = false;  // written by a newer version: kept as they are
  std::optional<QString> setAside_;
};

}  // namespace cet::ui
