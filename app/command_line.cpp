#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <string_view>

#include "calc/papers.h"
#include "ui/qt_text.h"

namespace cet::app {
namespace {

// The program's own texts on the command line: Chinese under a Chinese
// locale, English under any other.
class OwnTexts {
 public:
  OwnTexts() : chinese_(QLocale().language() == QLocale::Chinese) {}

  QString operator()(const char* english, std::u16string_view chinese) const {
    return chinese_ ? ui::toQString(chinese) : QString::fromUtf8(english);
  }

  // A paper as the paper menu names it, or in English as the desktop
  // entry's actions do.
  QString paperName(const Paper& paper) const {
    return chinese_ ? ui::toQString(paper.menuName)
                    : QString::fromUtf8(paper.englishName.data(),
                                        static_cast<qsizetype>(paper.englishName.size()));
  }

 private:
  bool chinese_;
};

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
  const OwnTexts say;
  const QString last = QString::fromLatin1(kLastPaperName);
  QStringList names;
  QString list;
  for (const Paper* paper : allPapers()) {
    names << QString::fromLatin1(paper->id);
    list += QStringLiteral("\n  %1  %2").arg(names.back(), -10).arg(say.paperName(*paper));
  }
  list += QStringLiteral("\n  %1  %2")
              .arg(last, -10)
              .arg(say("the paper used last; the first time, %1", u"上次使用的试卷；第一次为%1")
                       .arg(say.paperName(firstRunPaper())));
  names << last;

  QCommandLineParser parser;
  parser.setApplicationDescription(
      say("Estimates a College English Test written paper score on the 710-point scale.",
          u"英语四六级笔试估分（710分制）。") +
      say("\n\nPapers:", u"\n\n试卷：") + list + QLatin1Char('\n') +
      say("Without --paper the original window opens: %1.", u"不带 --paper 时打开原来的窗口：%1。")
          .arg(say.paperName(defaultPaper())));
  const QCommandLineOption helpOption = parser.addHelpOption();
  const QCommandLineOption versionOption = parser.addVersionOption();
  const QCommandLineOption paperOption(
      QStringLiteral("paper"),
      say("The paper to open: %1.", u"要打开的试卷：%1。").arg(names.join(say(", ", u"、"))),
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
    return {.message = QStringLiteral("cet-calculator " CET_VERSION "\n")};
  }
  if (!parser.positionalArguments().isEmpty()) {
    return {.exitCode = 2,
            .message = say("Unexpected argument: %1\n", u"多余的参数：%1\n")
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
  return {.exitCode = 2,
          .message = say("Unknown paper \"%1\"; choose one of: %2\n", u"没有试卷“%1”，可选：%2\n")
                         .arg(name, names.join(say(", ", u"、")))};
}

}  // namespace cet::app
