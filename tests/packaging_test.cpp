// The installed documents keep up with the papers: every paper's id is in the
// manual page and has its own action in the desktop entry, and the launcher
// opens the paper used last.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include "app/command_line.h"
#include "calc/papers.h"

namespace cet::testing {
namespace {

QString readFile(const char* path) {
  QFile file(QString::fromUtf8(path));
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << path;
    return {};
  }
  return QString::fromUtf8(file.readAll());
}

// The paper names --paper takes: every paper's id, and "last".
QStringList paperNames() {
  QStringList names{QString::fromLatin1(app::kLastPaperName)};
  for (const Paper* paper : allPapers()) names << QString::fromLatin1(paper->id);
  return names;
}

// Whether a name stands in the text as a word of its own, not inside a longer
// name ("cet6" within "cet6-2006" does not count).
bool namesWord(const QString& text, const QString& name) {
  const QRegularExpression word(
      QStringLiteral("(?<![\\w-])%1(?![\\w-])").arg(QRegularExpression::escape(name)));
  return text.contains(word);
}

TEST(ManualPage, NamesEveryPaper) {
  // roff writes a hyphen as "\-".
  const QString page =
      readFile(CET_MANUAL_PAGE_PATH).replace(QStringLiteral("\\-"), QStringLiteral("-"));
  ASSERT_FALSE(page.isEmpty());
  for (const QString& name : paperNames()) {
    EXPECT_TRUE(namesWord(page, name)) << name.toStdString() << " is not in the manual page";
  }
  EXPECT_TRUE(namesWord(page, QStringLiteral("--version")));
}

// The value of a key in one group of the desktop entry.
QString desktopValue(const QString& entry, const QString& group, const QString& key) {
  const QRegularExpression value(
      QStringLiteral("^\\[%1\\]\\n(?:[^[].*\\n|\\n)*?%2=(.*)$")
          .arg(QRegularExpression::escape(group), QRegularExpression::escape(key)),
      QRegularExpression::MultilineOption);
  return value.match(entry).captured(1);
}

TEST(DesktopEntry, HasAnActionForEveryPaperAndOpensTheOneUsedLast) {
  const QString entry = readFile(CET_DESKTOP_ENTRY_PATH);
  ASSERT_FALSE(entry.isEmpty());
  const QString group = QStringLiteral("Desktop Entry");
  EXPECT_EQ(desktopValue(entry, group, QStringLiteral("Exec")).toStdString(),
            "cet-calculator --paper last");
  const QStringList actions =
      desktopValue(entry, group, QStringLiteral("Actions")).split(u';', Qt::SkipEmptyParts);
  for (const Paper* paper : allPapers()) {
    const QString id = QString::fromLatin1(paper->id);
    EXPECT_TRUE(actions.contains(id)) << id.toStdString() << " is not among the actions";
    EXPECT_EQ(desktopValue(entry, QStringLiteral("Desktop Action ") + id, QStringLiteral("Exec"))
                  .toStdString(),
              "cet-calculator --paper " + id.toStdString());
  }
}

}  // namespace
}  // namespace cet::testing
