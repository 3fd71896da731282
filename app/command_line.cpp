#include "app/command_line.h"

#include <QCommandLineParser>

#include "calc/papers.h"
#include "ui/qt_text.h"

namespace cet::app {

CommandLineChoice readCommandLine(const QStringList& arguments) {
  QStringList ids;
  QString list;
  for (const Paper* paper : allPapers()) {
    ids << QString::fromLatin1(paper->id);
    list += QStringLiteral("\n  %1  %2").arg(ids.back(), -10).arg(ui::toQString(paper->menuName));
  }
  const QString defaultId = QString::fromLatin1(defaultPaper().id);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("英语四六级笔试估分 (710 分制)。\n试卷:") + list);
  const QCommandLineOption helpOption = parser.addHelpOption();
  const QCommandLineOption paperOption(
      QStringLiteral("paper"),
      QStringLiteral("打开的试卷: %1 (默认 %2)").arg(ids.join(QStringLiteral(", ")), defaultId),
      QStringLiteral("paper"), defaultId);
  parser.addOption(paperOption);

  if (!parser.parse(arguments)) {
    return {nullptr, 2, parser.errorText() + QLatin1Char('\n'),
            !parser.unknownOptionNames().isEmpty()};
  }
  if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
    // Without an application object Qt cannot name the program itself.
    const QString program = arguments.isEmpty() ? QString() : arguments.front().section(u'/', -1);
    return {nullptr, 0, parser.helpText().replace(QStringLiteral("<executable_name>"), program)};
  }
  if (!parser.positionalArguments().isEmpty()) {
    return {nullptr, 2,
            QStringLiteral("Unexpected argument: %1\n").arg(parser.positionalArguments().front())};
  }
  const QString id = parser.value(paperOption);
  if (const Paper* paper = paperById(id.toStdString())) return {paper, 0, {}};
  return {nullptr, 2,
          QStringLiteral("Unknown paper \"%1\"; choose one of: %2\n")
              .arg(id, ids.join(QStringLiteral(", ")))};
}

}  // namespace cet::app
