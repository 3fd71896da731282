// Where the command line's answer (help, the version, an error) reaches the
// user who started the program.
#pragma once

#include <QString>

namespace cet::app {

// Prints the text on standard output, or on standard error for an error.
// On Windows the program is a GUI program, which gets no console of its own:
// the text goes to standard output or error where they lead somewhere (a
// pipe, a file: in UTF-8), else to the console of the program that started it (cmd,
// PowerShell), written as UTF-16 so that Chinese shows under any code page;
// started from Explorer or a shortcut there is none, and a message box shows
// the text.
void tellUser(const QString& text, bool isError);

}  // namespace cet::app
