// The program's command line: which paper to open, the help and the version,
// and answers files marked against a key without a window.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace cet {
struct Paper;
}

namespace cet::app {

// What --paper takes, beside the papers' ids, for the paper the user used last.
inline constexpr char kLastPaperName[] = "last";

// --key KEY ANSWERS...: a teacher marks a class's answers files.
struct MarkingRequest {
  QString keyFile;
  QStringList answersFiles;
};

struct CommandLineChoice {
  const Paper* paper = nullptr;  // the paper to open
  bool paperUsedLast = false;    // --paper last: the remembered paper, looked up once it can be
  // A paper was asked for (--paper): the program remembers what it shows. A
  // plain start opens the original window and keeps nothing, as it always has.
  bool paperChosen = false;
  int exitCode = 0;  // when it stops: 0 after --help or --version, 2 for a bad command line
  // What to print: help and the version on standard output, an error on standard error.
  QString message;
  // The error is an option this program does not know, which may be one of
  // the toolkit's own (-platform ...) before the application has taken those out.
  bool unknownOption = false;
  // Marks `paper`'s answers files instead of opening the window.
  std::optional<MarkingRequest> marking = {};

  bool opensWindow() const { return (paper != nullptr || paperUsedLast) && !marking; }
};

// Reads the arguments, the program's name first. No --paper opens the default
// paper. The program's own texts are in Chinese under a Chinese default locale
// and in English otherwise; Qt's own (the option descriptions, its errors) are
// in whatever language its installed translations give them.
CommandLineChoice readCommandLine(const QStringList& arguments);

// What marking printed: one file's result as the copied text gives it, or for
// several a CSV line each under a header. A file that cannot be read or
// marked is named in `errors` with its items, the others are still marked,
// and the exit code is 1.
struct MarkingOutput {
  QString output = {};
  QString errors = {};
  int exitCode = 0;
};
MarkingOutput markAnswersFiles(const Paper& paper, const MarkingRequest& request);

}  // namespace cet::app
