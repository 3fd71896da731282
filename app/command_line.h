// The program's command line: which paper to open.
#pragma once

#include <QString>
#include <QStringList>

namespace cet {
struct Paper;
}

namespace cet::app {

struct CommandLineChoice {
  const Paper* paper = nullptr;  // the paper to open; none when the program should stop
  int exitCode = 0;              // when it stops: 0 after --help, 2 for a bad command line
  QString message;  // what to print: the help on standard output, an error on standard error
  // The error is an option this program does not know, which may be one of
  // the toolkit's own (-platform ...) before the application has taken those out.
  bool unknownOption = false;
};

// Reads the arguments, the program's name first. No --paper opens the default paper.
CommandLineChoice readCommandLine(const QStringList& arguments);

}  // namespace cet::app
