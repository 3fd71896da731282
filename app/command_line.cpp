/*
 * Turns the program's arguments into a CommandLineChoice, and carries out the windowless marking
 * that choice may ask for. readCommandLine builds the paper list into the help description, then
 * checks in a fixed order: parse errors, help, version, --key, stray arguments, then --paper. Each
 * refusal returns exit code 2 with a message. markAnswersFiles checks the key whole before any
 * answers file, stopping with exit code 1 on any complaint about it. It then marks each file in
 * turn, collecting failures and carrying on.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <string_view>

#include "calc/marking.h"
#include "calc/papers.h"
#include "calc/report.h"
#include "program.h"
#include "ui/qt_text.h"

namespace cet::app {
namespace {

// The program's own texts on the command line, in the user's language where
// the program has it (translations/): written in English.
QString own(const char* english) {
  // The context matches every QT_TRANSLATE_NOOP below, so each marked text is found in the loaded
  // translation; without one the English comes back unchanged.
  return QCoreApplication::translate("cet::app::CommandLine", english);
}

// A paper as the paper menu names it, or in English as the desktop entry's
// actions do: the paper says both.
QString paperName(const Paper& paper) {
  // englishName is converted with its explicit length, so it need not end in a null character.
  return QLocale().language() == QLocale::Chinese
             ? ui::toQString(paper.menuName)
             : QString::fromUtf8(paper.englishName.data(),
                                 static_cast<qsizetype>(paper.englishName.size()));
}

// The program's name in the usage line, the file name of the path it was
// started by (split at either slash on Windows): Qt writes the whole path
// when there is an application, a placeholder when there is none.
QString nameProgram(QString help, const QStringList& arguments) {
  // Without an application Qt's help names "<executable_name>"; with one, the first of the
  // application's arguments.
  const QString written = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                       : QStringLiteral("<executable_name>");
  const QString program = arguments.isEmpty() ? QString() : QFileInfo(arguments.front()).fileName();
  // Only the first occurrence is replaced: "/usr/bin/cet-calculator" in the usage line becomes
  // "cet-calculator". With no arguments the name is replaced by nothing.
  const qsizetype at = written.isEmpty() ? -1 : help.indexOf(written);
  return at < 0 ? help : help.replace(at, written.size(), program);
}

}  // namespace

CommandLineChoice readCommandLine(const QStringList& arguments) {
  // `names` ends with "last" after every paper id, in the order allPapers gives; the same list
  // serves the option's description and the unknown-paper error.
  const QString last = QString::fromLatin1(kLastPaperName);
  QStringList names;
  QString list;
  for (const Paper* paper : allPapers()) {
    names << QString::fromLatin1(paper->id);
    // A field width of -10 left-aligns: a four-letter id is followed by six spaces before its
    // name.
    list += QStringLiteral("\n  %1  %2").arg(names.back(), -10).arg(paperName(*paper));
  }
  list += QStringLiteral("\n  %1  %2")
              .arg(last, -10)
              .arg(own(QT_TRANSLATE_NOOP("cet::app::CommandLine",
                                         "the paper used last; the first time, %1"))
                       .arg(paperName(firstRunPaper())));
  names << last;

  QCommandLineParser parser;
  parser.setApplicationDescription(
      own(QT_TRANSLATE_NOOP(
          "cet::app::CommandLine",
          "Estimates a College English Test written paper score on the 710-point scale.")) +
      own(QT_TRANSLATE_NOOP("cet::app::CommandLine", "\n\nPapers:")) + list + QLatin1Char('\n') +
      own(QT_TRANSLATE_NOOP("cet::app::CommandLine",
                            "Without --paper the original window opens: %1."))
          .arg(paperName(defaultPaper())));
  const QCommandLineOption helpOption = parser.addHelpOption();
  const QCommandLineOption versionOption = parser.addVersionOption();
  const QCommandLineOption paperOption(
      QStringLiteral("paper"),
      own(QT_TRANSLATE_NOOP("cet::app::CommandLine", "The paper to open: %1."))
          .arg(names.join(own(QT_TRANSLATE_NOOP("cet::app::CommandLine", ", ")))),
      QStringLiteral("paper"));
  parser.addOption(paperOption);
  const QCommandLineOption keyOption(
      QStringLiteral("key"),
      own(QT_TRANSLATE_NOOP("cet::app::CommandLine",
                            "Marks the answers files named after the options against this "
                            "answer key, without a window; needs --paper cet6 or cet4. An "
                            "answers file holds a candidate's letters and may end with the "
                            "self-estimates, each a line of the section's Chinese name and the "
                            "mark.")),
      QStringLiteral("key"));
  parser.addOption(keyOption);

  // parse, unlike process, neither prints nor exits. unknownOption lets main read the line again
  // once QApplication has removed Qt's own options.
  if (!parser.parse(arguments)) {
    return {.exitCode = 2,
            .message = parser.errorText() + QLatin1Char('\n'),
            .unknownOption = !parser.unknownOptionNames().isEmpty()};
  }
  // --help-all is looked up by name, since addHelpOption returns only the one option; it prints
  // the same help.
  if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
    return {.message = nameProgram(parser.helpText(), arguments)};
  }
  if (parser.isSet(versionOption)) {
    return {.message = QStringLiteral("%1 %2\n").arg(QString::fromLatin1(program::kName),
                                                     QString::fromLatin1(program::kVersion))};
  }
  if (parser.isSet(keyOption)) {
    // A missing or unknown --paper, or a paper with no keyed items, is refused before any file is
    // read.
    const Paper* paper = paperById(parser.value(paperOption).toStdString());
    if (!paper || keyedItemCount(*paper) == 0) {
      return {.exitCode = 2,
              .message = own(QT_TRANSLATE_NOOP("cet::app::CommandLine",
                                               "--key marks papers since June 2016: add "
                                               "--paper cet6 or --paper cet4\n"))};
    }
    if (parser.positionalArguments().isEmpty()) {
      return {.exitCode = 2,
              .message = own(QT_TRANSLATE_NOOP("cet::app::CommandLine",
                                               "Name the answers files to mark after the key\n"))};
    }
    // Setting `marking` makes opensWindow false, so main marks instead of opening a window.
    CommandLineChoice marking;
    marking.paper = paper;
    marking.paperChosen = true;
    marking.marking = MarkingRequest{parser.value(keyOption), parser.positionalArguments()};
    return marking;
  }
  // Without --key, positional arguments have no meaning; only the first is named.
  if (!parser.positionalArguments().isEmpty()) {
    return {.exitCode = 2,
            .message = own(QT_TRANSLATE_NOOP("cet::app::CommandLine", "Unexpected argument: %1\n"))
                           .arg(parser.positionalArguments().front())};
  }
  // --paper last leaves `paper` null and relies on paperUsedLast. An unknown name, including an
  // empty one, leaves both unset, so opensWindow fails and the error below is returned.
  CommandLineChoice opening;
  const QString name = parser.value(paperOption);
  opening.paperChosen = parser.isSet(paperOption);
  if (!opening.paperChosen) {
    opening.paper = &defaultPaper();
  } else if (name == last) {
    opening.paperUsedLast = true;
  } else {
    opening.paper = paperById(name.toStdString());
  }
  if (opening.opensWindow()) return opening;
  return {
      .exitCode = 2,
      .message = own(QT_TRANSLATE_NOOP("cet::app::CommandLine",
                                       "Unknown paper \"%1\"; choose one of: %2\n"))
                     .arg(name, names.join(own(QT_TRANSLATE_NOOP("cet::app::CommandLine", ", "))))};
}

namespace {

// Nothing is returned only when the file cannot be opened; an empty file gives empty text.
std::optional<std::u16string> readText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(file.readAll()).toStdU16String();
}

// "answers/li.txt: 第 12 题有两个答案：A 和 D", a line for each complaint.
QString complaintsAbout(const QString& path, const std::vector<std::u16string>& complaints) {
  QString text;
  for (const std::u16string& complaint : complaints) {
    text += path + QStringLiteral(": ") + ui::toQString(complaint) + QLatin1Char('\n');
  }
  return text;
}

// The first character of the locale's decimal point, with '.' when the locale gives none.
char16_t userDecimalSeparator() {
  const QString separator = QLocale().decimalPoint();
  return separator.isEmpty() ? u'.' : separator.at(0).unicode();
}

}  // namespace

MarkingOutput markAnswersFiles(const Paper& paper, const MarkingRequest& request) {
  MarkingOutput marked;
  // One format serves both the key and the answers files.
  const QString unreadable =
      own(QT_TRANSLATE_NOOP("cet::app::CommandLine", "%1: cannot be read\n"));
  // An unreadable key marks nothing and exits with 1.
  const auto keyText = readText(request.keyFile);
  if (!keyText) return {.errors = unreadable.arg(request.keyFile), .exitCode = 1};
  // A key that gives some items no letter marks no file whole.
  const ItemLetterSheet key = readKey(paper, *keyText);
  std::vector<std::u16string> keyComplaints;
  for (const LetterProblem& problem : key.problems)
    keyComplaints.push_back(describe(problem, paper));
  // Gaps are reported only when the key has no other problems, as a single line naming every
  // unkeyed item.
  std::vector<int> gaps;
  for (int item = 1; item <= keyedItemCount(paper); ++item) {
    if (key.at(item) == kNoLetter) gaps.push_back(item);
  }
  if (keyComplaints.empty() && !gaps.empty()) {
    keyComplaints.push_back(itemsText(gaps) + u"没有答案");
  }
  // Each complaint line is prefixed with the key's path, and no answers file is opened.
  if (!keyComplaints.empty()) {
    return {.errors = complaintsAbout(request.keyFile, keyComplaints), .exitCode = 1};
  }

  const bool oneFile = request.answersFiles.size() == 1;
  // The header is written first, so it stays even if every file then fails.
  if (!oneFile) marked.output = ui::toQString(markingCsvHeader(paper)) + QLatin1Char('\n');
  for (const QString& path : request.answersFiles) {
    const auto text = readText(path);
    // An unreadable file never reaches markAnswers; the empty Marking just fills the slot.
    const Marking marking = text ? markAnswers(paper, key, *text) : Marking{};
    if (!text || !marking.result) {
      // A failed file adds only error lines and no CSV row; the exit code becomes 1, but later
      // files are still marked.
      marked.errors += text ? complaintsAbout(path, marking.complaints) : unreadable.arg(path);
      marked.exitCode = 1;
      continue;
    }
    if (oneFile) {
      // A single file is reported with the user's decimal separator, and its wrong items are named
      // from marking.check.
      Report report = reportOf(*marking.result, userDecimalSeparator());
      nameWrongItems(report, *marking.check);
      marked.output += ui::toQString(reportText(report));
    } else {
      // The CSV row carries the path exactly as given on the command line.
      marked.output +=
          ui::toQString(markingCsvLine(path.toStdU16String(), *marking.result)) + QLatin1Char('\n');
    }
  }
  return marked;
}

}  // namespace cet::app
