// The command line: the paper chosen, --help, --version and the errors, in
// the user's language, read in the test and by the program run as a process.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/startup.h"
#include "calc/papers.h"
#include "calc/report.h"
#include "calc/result.h"
#include "program.h"
#include "tests/test_support.h"

namespace cet::testing {
namespace {

// What --version prints.
const std::string kVersionText = std::string(program::kName) + ' ' + program::kVersion + '\n';
// The same version text as a QString, for the process cases, whose whole standard output must
// start with it; kVersionText stays a std::string so its c_str() can serve as a case's saying.
const QString kVersionLine = QString::fromStdString(kVersionText);

// One row of the table below: the arguments after the program's name, the paper readCommandLine
// must choose (nullptr for none), the exit code, and whether the last-used paper was asked for. An
// empty saying matches every message, since every string contains the empty string.
struct CommandLineCase {
  const char* name;
  QStringList arguments;
  const Paper* paper;
  int exitCode;
  const char* saying;  // part of what is printed
  bool paperUsedLast = false;
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};
// Lets gtest print a failing case by its name rather than by its bytes.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

// The program's name is put first because readCommandLine reads the whole argument list, its first
// entry included, as HelpNamesTheProgramByItsFileName shows by varying that entry.
TEST_P(CommandLine, ChoosesThePaperOrSaysWhy) {
  const CommandLineCase& c = GetParam();
  const app::CommandLineChoice choice =
      app::readCommandLine(QStringList{"cet-calculator"} + c.arguments);
  EXPECT_EQ(choice.paper, c.paper);
  EXPECT_EQ(choice.paperUsedLast, c.paperUsedLast);
  // A window opens exactly when a paper is chosen or the last-used one is asked for; --version,
  // --help and every error leave it closed.
  EXPECT_EQ(choice.opensWindow(), c.paper != nullptr || c.paperUsedLast);
  EXPECT_EQ(choice.exitCode, c.exitCode);
  EXPECT_TRUE(choice.message.contains(QString::fromUtf8(c.saying))) << choice.message.toStdString();
  // Only an option this program does not know may be one of the toolkit's,
  // worth opening the display for.
  EXPECT_EQ(choice.unknownOption, std::string_view(c.name) == "UnknownOption");
}

// With no arguments the 2006 band-6 paper is chosen, while "cet6" alone picks the 2016 one; every
// error exits with 2, and "las" shows that "last" is matched only in full, never as an
// abbreviation.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        CommandLineCase{"NoneOpensTheOriginal", {}, &cet6Paper2006(), 0, ""},
        CommandLineCase{"Band6", {"--paper", "cet6"}, &cet6Paper2016(), 0, ""},
        CommandLineCase{"Band4", {"--paper=cet4"}, &cet4Paper2016(), 0, ""},
        CommandLineCase{"Original", {"--paper", "cet6-2006"}, &cet6Paper2006(), 0, ""},
        CommandLineCase{"UsedLast", {"--paper", "last"}, nullptr, 0, "", true},
        CommandLineCase{"Version", {"--version"}, nullptr, 0, kVersionText.c_str()},
        CommandLineCase{"VersionShort", {"-v"}, nullptr, 0, kVersionText.c_str()},
        CommandLineCase{"HelpNamesTheProgram", {"--help"}, nullptr, 0, "cet-calculator [options]"},
        CommandLineCase{"UnknownPaper", {"--paper", "cet5"}, nullptr, 2, R"(Unknown paper "cet5")"},
        CommandLineCase{"LastIsNotAPrefix", {"--paper", "las"}, nullptr, 2, "las"},
        CommandLineCase{"MissingPaper", {"--paper"}, nullptr, 2, "paper"},
        CommandLineCase{"UnknownOption", {"--versions"}, nullptr, 2, "versions"},
        CommandLineCase{"StrayArgument", {"cet4"}, nullptr, 2, "cet4"}),
    CaseName());

// The usage line must carry the executable's file name however it was started (absolute, relative
// or bare), keeping ".exe" on Windows, where both separator kinds must be stripped.
TEST(CommandLine, HelpNamesTheProgramByItsFileName) {
  struct Started {
    const char* path;
    const char* usage;
  };
  const Started cases[] = {
      {"/usr/bin/cet-calculator", "cet-calculator [options]"},
      {"./cet-calculator", "cet-calculator [options]"},
      {"cet-calculator", "cet-calculator [options]"},
#ifdef Q_OS_WIN
      {"C:\\Program Files\\cet\\cet-calculator.exe", "cet-calculator.exe [options]"},
      {"C:/Users/li/cet-calculator.exe", "cet-calculator.exe [options]"},
      {"..\\cet-calculator.exe", "cet-calculator.exe [options]"},
#endif
  };
  for (const Started& c : cases) {
    const QString help = app::readCommandLine({QString::fromUtf8(c.path), "--help"}).message;
    // Section 0 to 0 is the text before the first newline, the usage line; endsWith leaves room
    // for whatever words come before the name.
    const QString usage = help.section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(usage.endsWith(QString::fromUtf8(c.usage)))
        << c.path << ": " << usage.toStdString();
    // A separator left in the usage line would mean part of the path got through.
    EXPECT_FALSE(usage.contains(u'/') || usage.contains(u'\\')) << usage.toStdString();
  }
}

// Whether a text has any Chinese character in it.
bool hasChinese(const QString& text) {
  // Static, so the pattern is compiled once for every call; one character of the Han script is
  // enough for a text to count as Chinese.
  static const QRegularExpression han(QStringLiteral("\\p{Han}"));
  return text.contains(han);
}

// Qt's own text from the parser, as the installed translations give it.
QString qtText(const char* english) {
  // Qt's parser texts are translated in the "QCommandLineParser" context; with no translation for
  // a text the English comes back unchanged, which SetUp tells apart below.
  return QCoreApplication::translate("QCommandLineParser", english);
}

// A locale to read the command line under, and whether the messages must then contain Chinese.
struct LanguageCase {
  const char* name;
  QLocale locale;
  bool chinese;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

// The command line read under a locale, with Qt's translations for it installed.
class CommandLineLanguage : public ::testing::TestWithParam<LanguageCase> {
 protected:
  // Each case sets the default locale and installs both translators; reset() takes ownership of
  // what the install functions return, a nullptr there meaning nothing was installed.
  void SetUp() override {
    QLocale::setDefault(GetParam().locale);
    translator_.reset(app::installQtTranslations(GetParam().locale));
    ownTranslator_.reset(app::installOwnTranslations(GetParam().locale));
    if (GetParam().chinese) {
      ASSERT_NE(ownTranslator_, nullptr) << "the program's own Chinese is not compiled in";
      // The test command installs them; a machine without them must not pass quietly.
      ASSERT_NE(translator_, nullptr) << "Qt's Chinese translations are not installed";
      // The translation must differ from the English, so a translator that loaded but holds no
      // parser texts also fails here.
      ASSERT_NE(qtText("Displays version information."),
                QStringLiteral("Displays version information."));
    }
  }
  // Destroying a QTranslator removes it from the application, so the next case starts with no
  // translations and the C locale.
  void TearDown() override {
    translator_.reset();
    ownTranslator_.reset();
    QLocale::setDefault(QLocale::c());
  }
  // Only the message matters to these tests, so the rest of the choice is dropped.
  static QString read(const QStringList& arguments) {
    return app::readCommandLine(QStringList{"cet-calculator"} + arguments).message;
  }

 private:
  std::unique_ptr<QTranslator> translator_, ownTranslator_;
};

// Every paper's id and "last" must appear in --help with a description in the locale's language.
TEST_P(CommandLineLanguage, HelpListsEveryPaperAndLastInTheUsersLanguage) {
  const QString help = read({"--help"});
  QStringList names{"last"};
  for (const Paper* paper : allPapers()) names << QString::fromLatin1(paper->id);
  for (const QString& name : names) {
    // Each on a line of its own, with its name in the user's language.
    const QRegularExpression line(QStringLiteral("\\n  %1 +(\\S.*)\\n").arg(name));
    const QRegularExpressionMatch listed = line.match(help);
    ASSERT_TRUE(listed.hasMatch()) << name.toStdString() << " missing from\n" << help.toStdString();
    EXPECT_EQ(hasChinese(listed.captured(1)), GetParam().chinese)
        << listed.captured(1).toStdString();
  }
  // Qt's own texts as its translations give them, the program's own in the
  // same language: the first line after the usage, the one on the plain start.
  EXPECT_TRUE(help.contains(qtText("Displays version information."))) << help.toStdString();
  EXPECT_TRUE(help.contains(qtText("Options:"))) << help.toStdString();
  // lines[1] is the line right after the usage line; the assertion above it guarantees that line
  // exists.
  const QStringList lines = help.split(QLatin1Char('\n'));
  ASSERT_GT(lines.size(), 2);
  EXPECT_EQ(hasChinese(lines[1]), GetParam().chinese) << lines[1].toStdString();
  // value(0) gives an empty string when no line mentions --paper, so the checks after fail instead
  // of reading past the list.
  const QString plainStart = lines.filter(QStringLiteral("--paper")).value(0);
  EXPECT_EQ(hasChinese(plainStart), GetParam().chinese) << plainStart.toStdString();
  EXPECT_TRUE(plainStart.contains(u"2006")) << plainStart.toStdString();
  // Under a non-Chinese locale no Chinese may appear anywhere in the help; under Chinese only the
  // lines checked above must be Chinese.
  EXPECT_TRUE(GetParam().chinese || !hasChinese(help)) << help.toStdString();
}

// The first two errors are Qt's, found by translating its English through qtText; the last two are
// the program's; each must be Chinese exactly under the Chinese locale.
TEST_P(CommandLineLanguage, ErrorsInTheUsersLanguage) {
  // Qt's own errors as its translations give them, the program's own in the
  // user's language; each names what was wrong.
  struct Error {
    QStringList arguments;
    QString saying;
  };
  const Error errors[] = {
      {{"--paper"}, qtText("Missing value after '%1'.").arg(QStringLiteral("--paper"))},
      {{"--bogus"}, qtText("Unknown option '%1'.").arg(QStringLiteral("bogus"))},
      {{"--paper", "cet5"}, QStringLiteral("cet5")},
      {{"cet4"}, QStringLiteral("cet4")},
  };
  for (const Error& e : errors) {
    const QString message = read(e.arguments);
    EXPECT_TRUE(message.contains(e.saying)) << message.toStdString();
    EXPECT_EQ(hasChinese(message), GetParam().chinese) << message.toStdString();
  }
}

// The C locale is read as well as English, and must give messages with no Chinese.
INSTANTIATE_TEST_SUITE_P(
    Locales, CommandLineLanguage,
    ::testing::Values(LanguageCase{"English", QLocale(QLocale::English, QLocale::UnitedKingdom),
                                   false},
                      LanguageCase{"Chinese", QLocale(QLocale::Chinese, QLocale::China), true},
                      LanguageCase{"C", QLocale::c(), false}),
    CaseName());

// The program itself, run as a process with no display: help, the version and
// errors are answered without one, in the language of its environment.
struct ProgramCase {
  const char* name;
  QStringList arguments;
  const char* language;  // LANG
  int exitCode;
  QString output;  // the whole of standard output, or part of it (see below)
  QString errors;  // part of standard error
  bool chinese;    // whether what it prints speaks Chinese
};

class Program : public ::testing::TestWithParam<ProgramCase> {};
void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

// The variables that outrank LANG (LC_ALL, LC_MESSAGES, LANGUAGE) and every route to a display are
// removed, so LANG alone decides the language and the program must answer with no display.
TEST_P(Program, AnswersWithoutADisplayInTheUsersLanguage) {
  const ProgramCase& c = GetParam();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.language));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(CET_CALCULATOR_PATH), c.arguments);
  // A run still going after a minute fails the case instead of hanging the suite.
  ASSERT_TRUE(program.waitForFinished(60'000));
  // Windows writes a text stream's line ends as CR LF.
  const QString output =
      QString::fromUtf8(program.readAllStandardOutput()).replace(QLatin1String("\r\n"), "\n");
  const QString errors =
      QString::fromUtf8(program.readAllStandardError()).replace(QLatin1String("\r\n"), "\n");
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString();
  EXPECT_EQ(program.exitCode(), c.exitCode) << errors.toStdString();
  // A successful run must print the expected start on standard output; an error must leave
  // standard output empty and put its message on standard error.
  if (c.exitCode == 0) {
    EXPECT_TRUE(output.startsWith(c.output)) << output.toStdString();
    EXPECT_EQ(hasChinese(output), c.chinese) << output.toStdString();
  } else {
    EXPECT_TRUE(output.isEmpty()) << output.toStdString();
    EXPECT_TRUE(errors.contains(c.errors)) << errors.toStdString();
    EXPECT_EQ(hasChinese(errors), c.chinese) << errors.toStdString();
  }
}

// The program started for a while, with its settings in a folder of the
// test's and no display but what its command line names, then ended.
struct Started {
  // Whether the program was still running when the wait ended, every settings file it left, and
  // what it wrote to standard error.
  bool stillRunning = false;
  QStringList settingsFiles;
  QString errors;
};

// The temporary folder is deleted when this function returns, so the settings files are gathered
// before then; XDG_CONFIG_HOME points the program's settings into it.
Started startFor(const QStringList& arguments, int milliseconds) {
  QTemporaryDir settings;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(CET_CALCULATOR_PATH), arguments);
  Started started;
  // True only when the process started and had not exited after the given time; it is killed
  // either way, and the second wait collects it before standard error is read.
  started.stillRunning = program.waitForStarted() && !program.waitForFinished(milliseconds);
  program.kill();
  program.waitForFinished();
  started.errors = QString::fromUtf8(program.readAllStandardError());
  QDirIterator files(settings.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) started.settingsFiles << files.next();
  return started;
}

// Qt's own options on the command line reach Qt beside the program's own; a
// plain start, which opens the original window, keeps nothing.
TEST(Program, QtsOptionsReachQtAndAPlainStartKeepsNoSettings) {
  constexpr int kRunningMs = 2000;
  // "-platform offscreen" gives Qt a platform with no display; still running after two seconds
  // shows that both Qt's option and --paper were accepted, not answered with an error and exit.
  const Started band4 = startFor({"-platform", "offscreen", "--paper", "cet4"}, kRunningMs);
  EXPECT_TRUE(band4.stillRunning) << band4.errors.toStdString();
  const Started plain = startFor({"-platform", "offscreen"}, kRunningMs);
  EXPECT_TRUE(plain.stillRunning) << plain.errors.toStdString();
#ifndef Q_OS_WIN  // the registry there
  // Elsewhere settings would be files under XDG_CONFIG_HOME, so an empty list means a plain start
  // wrote none.
  EXPECT_EQ(plain.settingsFiles, QStringList()) << plain.errors.toStdString();
#endif
}

// The program's file name, as its help names it: cet-calculator.exe on Windows.
QString programName() { return QFileInfo(QStringLiteral(CET_CALCULATOR_PATH)).fileName(); }

// Qt's Chinese text, as the program would print it under a Chinese locale.
QString chineseQtText(const char* english) {
  // Loads Qt's qtbase Chinese catalogue from the folder the program itself uses; when it cannot,
  // the sentence returned appears in no output, so the cases built on it fail rather than pass
  // quietly.
  QTranslator translator;
  if (!translator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                       QStringLiteral("_"), app::qtTranslationsDir())) {
    return QStringLiteral("(Qt's Chinese translations are not installed)");
  }
  return translator.translate("QCommandLineParser", english);
}

// The version stays English under a Chinese LANG; help cases use programName() so ".exe" is
// expected on Windows, and the Chinese help compares only up to "[" of the usage line.
INSTANTIATE_TEST_SUITE_P(
    Runs, Program,
    ::testing::Values(
        ProgramCase{"Version", {"--version"}, "C.UTF-8", 0, kVersionLine, {}, false},
        ProgramCase{
            "VersionUnderChinese", {"--version"}, "zh_CN.UTF-8", 0, kVersionLine, {}, false},
        ProgramCase{"Help",
                    {"--help"},
                    "C.UTF-8",
                    0,
                    "Usage: " + programName() + " [options]\n",
                    {},
                    false},
        ProgramCase{"HelpAll",
                    {"--help-all"},
                    "C.UTF-8",
                    0,
                    "Usage: " + programName() + " [options]\n",
                    {},
                    false},
        ProgramCase{"HelpUnderChinese",
                    {"--help"},
                    "zh_CN.UTF-8",
                    0,
                    chineseQtText("Usage: %1").arg(programName() + " ["),
                    {},
                    true},
        ProgramCase{"UnknownPaper",
                    {"--paper", "cet5"},
                    "C.UTF-8",
                    2,
                    {},
                    R"(Unknown paper "cet5")",
                    false},
        ProgramCase{"UnknownPaperUnderChinese",
                    {"--paper", "cet5"},
                    "zh_CN.UTF-8",
                    2,
                    {},
                    "没有试卷“cet5”",
                    true},
        ProgramCase{"MissingPaperUnderChinese",
                    {"--paper"},
                    "zh_CN.UTF-8",
                    2,
                    {},
                    chineseQtText("Missing value after '%1'.").arg(QStringLiteral("--paper")),
                    true}),
    CaseName());

// A teacher's marking: a key and a class's answers files in a folder of the test's.
class Marking : public ::testing::Test {
 protected:
  // Invented letters for the 55 items.
  static constexpr char kLetters[] =
      "DACBBCADBCACDDBABCADBCDAB"
      "KDGAMBOEJC"
      "BFDHAECIGB"
      "ADCBACBDDA";

  // EXPECT, not ASSERT, since ASSERT cannot return a value; the file closes, and so is written
  // out, when it goes out of scope, before the path is used.
  QString write(const char* name, const QString& text) {
    QString path = folder_.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
  }

  // The key gives the 55 letters in four runs, items 1–25, 26–35, 36–45 and 46–55, cut from
  // kLetters by mid at 0, 25, 35 and 45.
  void SetUp() override {
    const QString letters = QString::fromLatin1(kLetters);
    key_ = write("key.txt", QStringLiteral("Part II Listening Comprehension\n1-25 %1\n"
                                           "Part III Reading Comprehension\n26-35 %2\n"
                                           "36-45 %3\n46-55 %4\n")
                                .arg(letters.mid(0, 25), letters.mid(25, 10), letters.mid(35, 10),
                                     letters.mid(45)));
    QString oneWrong = letters;
    // The first letter of kLetters is D, so A makes item 1 the only wrong answer.
    oneWrong[0] = u'A';
    right_ = write("wang.txt", oneWrong + QStringLiteral("\n翻译 12\n写作 10\n"));
    // The same right letters plus a line giving item 12 a second answer, which marking must reject
    // for this file alone.
    twoLetters_ = write("li.txt", letters + QStringLiteral("\n12. B\n翻译 9\n写作 9\n"));
  }

  QTemporaryDir folder_;
  QString key_, right_, twoLetters_;
};

// Marking needs --paper naming one of today's papers, --key and at least one answers file; no
// --paper, the 2006 paper, "last" or no answers files each exit with 2, with neither marking nor a
// window.
TEST_F(Marking, AKeyNeedsTodaysPaperAndAnswersFiles) {
  const auto read = [](const QStringList& arguments) {
    return app::readCommandLine(QStringList{"cet-calculator"} + arguments);
  };
  const app::CommandLineChoice marking = read({"--paper", "cet4", "--key", "k.txt", "a", "b"});
  ASSERT_TRUE(marking.marking);
  EXPECT_FALSE(marking.opensWindow());
  EXPECT_EQ(marking.paper, &cet4Paper2016());
  EXPECT_EQ(marking.marking->keyFile, "k.txt");
  EXPECT_EQ(marking.marking->answersFiles, (QStringList{"a", "b"}));
  for (const QStringList& wrong : {QStringList{"--key", "k.txt", "a"},
                                   QStringList{"--paper", "cet6-2006", "--key", "k.txt", "a"},
                                   QStringList{"--paper", "last", "--key", "k.txt", "a"},
                                   QStringList{"--paper", "cet6", "--key", "k.txt"}}) {
    const app::CommandLineChoice choice = read(wrong);
    EXPECT_EQ(choice.exitCode, 2) << wrong.join(' ').toStdString();
    EXPECT_FALSE(choice.marking || choice.opensWindow()) << wrong.join(' ').toStdString();
  }
}

// With the wrong items named after their row's counts.
TEST_F(Marking, OneFilePrintsItsResultAsTheCopiedTextDoes) {
  // The expected text is the report built from a score sheet with the same counts: 7+7+10+10+10+10
  // = 54 of the 55 items right, then 12 and 10 for the two scored lines; marking differs only by
  // naming the wrong item.
  const app::MarkingOutput marked = app::markAnswersFiles(cet6Paper2016(), {key_, {right_}});
  ScoreSheet sheet(cet6Paper2016());
  sheet.enterCounts({u"7", u"7", u"10", u"10", u"10", u"10", u"12", u"10"});
  std::u16string copied = reportText(reportOf(resultOf(sheet), u'.'));
  const std::u16string firstRow = u"长对话：对 7，错 1";
  ASSERT_NE(copied.find(firstRow + u"\n"), std::u16string::npos);
  // Item 1, the one wrong answer, is named right after the first row's counts.
  copied.insert(copied.find(firstRow) + firstRow.size(), u"：1");
  EXPECT_EQ(marked.output.toStdU16String(), copied);
  EXPECT_EQ(marked.errors, "");
  EXPECT_EQ(marked.exitCode, 0);
}

// Several files give a header line and one line per file that can be marked; each other file is
// named on standard error, and any such file makes the exit code 1.
TEST_F(Marking, SeveralFilesPrintALineEachAndNameTheFilesThatCannotBeMarked) {
  const QString missing = folder_.filePath(QStringLiteral("zhao.txt"));
  const app::MarkingOutput marked =
      app::markAnswersFiles(cet6Paper2016(), {key_, {right_, twoLetters_, missing}});
  // SkipEmptyParts drops the empty piece after the final newline.
  const QStringList lines = marked.output.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2) << marked.output.toStdString();
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("文件,长对话,"))) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].startsWith(right_ + QStringLiteral(",7,7,10,10,10,10,12,10,")))
      << lines[1].toStdString();
  EXPECT_EQ(marked.errors, twoLetters_ + QStringLiteral(": 第 12 题有两个答案：B 和 C\n") +
                               missing + QStringLiteral(": cannot be read\n"));
  EXPECT_EQ(marked.exitCode, 1);

  // A key with an item it does not give marks nothing.
  const QString gappy = write("gappy.txt", QStringLiteral("1-25 %1\n").arg(kLetters).left(30));
  const app::MarkingOutput unmarked = app::markAnswersFiles(cet6Paper2016(), {gappy, {right_}});
  EXPECT_EQ(unmarked.output, "");
  EXPECT_EQ(unmarked.errors, gappy + QStringLiteral(": 第 26–55 题没有答案\n"));
  EXPECT_EQ(unmarked.exitCode, 1);
}

// The same marking as a process: exit code 1 for the rejected file, and two newlines on standard
// output, the header's and the one marked file's.
TEST_F(Marking, TheProgramMarksWithoutADisplay) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(CET_CALCULATOR_PATH),
                {"--paper", "cet6", "--key", key_, right_, twoLetters_});
  ASSERT_TRUE(program.waitForFinished(60'000));
  const QString output = QString::fromUtf8(program.readAllStandardOutput());
  const QString errors = QString::fromUtf8(program.readAllStandardError());
  EXPECT_EQ(program.exitCode(), 1) << errors.toStdString();
  EXPECT_EQ(output.count(u'\n'), 2) << output.toStdString();
  EXPECT_TRUE(output.contains(right_ + QStringLiteral(",7,7,"))) << output.toStdString();
  EXPECT_TRUE(errors.contains(twoLetters_ + QStringLiteral(": 第 12 题"))) << errors.toStdString();
}

}  // namespace
}  // namespace cet::testing
