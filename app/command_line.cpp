#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <string_view>

#include "calc/papers.h"
#include "program.h"
#include "ui/qt_text.h"

namespace cet::app {
namespace {

// The program's own texts on the command line, in the user's language where
// the program has it (translations/): written in English.
QString own(const char* english) {
  return QCoreApplication::translate("cet::app::CommandLine", english);
}

// A paper as the paper menu names it, or in English as the desktop entry's
// actions do: the paper says both.
QString paperName(const Paper& paper) {
  return QLocale().language() == QLocale::Chinese
             ? ui::toQString(paper.menuName)
             : QString::fromUtf8(paper.englishName.data(),
                                 static_cast<qsizetype>(paper.englishName.size()));
}

// The program's name in the usage line, the file name of the path it was
// started by (split at either slash on Windows): Qt writes the whole path
// when there is an application, a placeholder when there is none.
QString nameProgram(QString help, const QStringList& arguments) {
  const QString written = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                       : QStringLiteral("<executable_name>");
  const QString program = arguments.isEmpty() ? QString() : QFileInfo(arguments.front()).fileName();
  const qsizetype at = written.isEmpty() ? -1 : help.indexOf(written);
  return at < 0 ? help : help.replace(at, written.size(), program);
}

}  // namespace

CommandLineChoice readCommandLine(const QStringList& arguments) {
  const QString last = QString::fromLatin1(kLastPaperName);
  QStringList names;
  QString list;
  for (const Paper* paper : allPapers()) {
    names << QString::fromLatin1(paper->id);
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

  if (!parser.parse(arguments)) {
    return {.exitCode = 2,
            .message = parser.errorText() + QLatin1Char('\n'),
            .unknownOption = !parser.unknownOptionNames().isEmpty()};
  }
  if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
    return {.message = nameProgram(parser.helpText(), arguments)};
  }
  if (parser.isSet(versionOption)) {
    return {.message = QStringLiteral("%1 %2\n").arg(QString::fromLatin1(program::kName),
                                                     QString::fromLatin1(program::kVersion))};
  }
  if (!parser.positionalArguments().isEmpty()) {
    return {.exitCode = 2,
            .message = own(QT_TRANSLATE_NOOP("cet::app::CommandLine", "Unexpected argument: %1\n"))
                           .arg(parser.positionalArguments().front())};
  }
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

}  // namespace cet::app
