// What a test process is run for, as ctest names it on its command line
// ("--scale=1.5", "--screen=1366x768"). The environment variables that set it
// up may not arrive (wine keeps QT_* variables from Windows programs), and a
// run that silently tests 100 % on the default screen would pass for nothing:
// the tests check against these.
#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QStringList>

namespace cet::testing {

inline QString thisRunsOption(const QString& name) {
  const QString prefix = QStringLiteral("--") + name + QLatin1Char('=');
  for (const QString& argument : QCoreApplication::arguments()) {
    if (argument.startsWith(prefix)) return argument.mid(prefix.size());
  }
  return {};
}

inline double thisRunsScale() { return thisRunsOption(QStringLiteral("scale")).toDouble(); }

inline QSize thisRunsScreen() {
  const QStringList size = thisRunsOption(QStringLiteral("screen")).split(QLatin1Char('x'));
  return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

}  // namespace cet::testing
