// What the calculator remembers between runs, in the user's settings
// (QSettings for the organisation "Orlenta" and the application
// "cet-calculator": ~/.config/Orlenta/cet-calculator.conf on Linux, the
// registry under HKEY_CURRENT_USER\Software\Orlenta on Windows): the paper
// used last, and the counts entered on the papers since 2016.
#pragma once

namespace cet {
struct Paper;
}

namespace cet::ui {

// The paper used last; the first-run paper when none is remembered.
const Paper& paperUsedLast();

}  // namespace cet::ui
