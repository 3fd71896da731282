#include "ui/saved_state.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "calc/earlier_kept.h"
#include "calc/kept_entries.h"
#include "calc/papers.h"
#include "calc/session.h"
#include "program.h"
#include "ui/qt_text.h"
#include "ui/zoom.h"

namespace cet::ui {
namespace {

// The layout of the settings this version writes; a newer one is not read.
// Format 1 kept a paper's counts as one list in row order, which a row added
// to the paper would have shifted; format 2 kept each under its row's id;
// format 3 keeps the paper and the counts as one text, the web page's too.
constexpr int kFormat = 3;
constexpr int kFormatByPosition = 1;

// Every key of the settings, and what it holds.
namespace key {
constexpr const char* kFormat = "format";
constexpr const char* kEntries = "entries";  // the kept text
// Kept texts the core could not read, the first free of "unreadableEntries",
// "unreadableEntries2", ...: never written over.
constexpr const char* kSetAside = "unreadableEntries";
constexpr const char* kZoom = "zoom";
// Formats 1 and 2: the paper used last, and a paper's counts as a list under
// "counts/<paper>" or one under "counts/<paper>/<row id>".
constexpr const char* kEarlierPaper = "paper";
constexpr const char* kEarlierCounts = "counts";
}  // namespace key

// A warning on standard error, in the user's language where the program has
// it (the Chinese of translations/): "cet-calculator: ..." and one line.
void warn(const char* text, const QString& first = {}, const QString& second = {}) {
  QString said = QCoreApplication::translate("cet::ui::SavedState", text);
  if (!first.isNull()) said = said.arg(first);
  if (!second.isNull()) said = said.arg(second);
  qWarning("cet-calculator: %s", qUtf8Printable(said));
}

QString latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// What could not be used of what an earlier run kept, in the same words
// whichever layout it was kept in.
void warnNewer(const QString& file) {
  warn(QT_TRANSLATE_NOOP("cet::ui::SavedState",
                         "the settings in %1 come from a newer version; starting without them"),
       file);
}

void warnUnknownPaper(const QString& id) {
  warn(QT_TRANSLATE_NOOP("cet::ui::SavedState", "no paper \"%1\" to reopen; opening %2"), id,
       latin1(firstRunPaper().id));
}

void warnCounts(KeptProblem::Kind kind, std::string_view paper) {
  if (kind == KeptProblem::Kind::UnreadableCounts) {
    warn(QT_TRANSLATE_NOOP("cet::ui::SavedState",
                           "counts kept for %1 cannot be read; those rows open at full marks"),
         latin1(paper));
  } else {
    warn(QT_TRANSLATE_NOOP("cet::ui::SavedState",
                           "counts kept for %1 lie outside their rows; they are brought within"),
         latin1(paper));
  }
}

}  // namespace

SavedState::SavedState(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {
  settings_->contains(key::kFormat);  // reads the file, which sets its status
  if (settings_->status() == QSettings::FormatError) {
    // Kept for whoever wants to look into it; the settings start afresh, so
    // that what is entered from now on is remembered again.
    const QString file = settings_->fileName();
    const QString kept = file + QStringLiteral(".unreadable");
    QFile::remove(kept);
    const bool copied = QFile::copy(file, kept);
    settings_->clear();
    if (copied) {
      warn(QT_TRANSLATE_NOOP("cet::ui::SavedState",
                             "the settings in %1 cannot be read; starting afresh, the file kept "
                             "as %2"),
           file, kept);
    } else {
      warn(QT_TRANSLATE_NOOP("cet::ui::SavedState",
                             "the settings in %1 cannot be read; starting afresh"),
           file);
    }
  } else if (!readable()) {
    warnNewer(settings_->fileName());
  } else if (const int format = settings_->value(key::kFormat, kFormatByPosition).toInt();
             format < kFormat) {
    moveEarlierEntries(format);
  }
}

void SavedState::moveEarlierEntries(int format) {
  EarlierEntries earlier;
  if (settings_->contains(key::kEarlierPaper)) {
    earlier.paperShown = settings_->value(key::kEarlierPaper).toString().toStdU16String();
  }
  settings_->beginGroup(key::kEarlierCounts);
  for (const QString& paper : settings_->childKeys() + settings_->childGroups()) {
    EarlierEntries::Sheet sheet{paper.toStdU16String()};
    if (format == kFormatByPosition) {
      for (const QString& count : settings_->value(paper).toStringList()) {
        sheet.countsInRowOrder.push_back(count.toStdU16String());
      }
    } else {
      settings_->beginGroup(paper);
      for (const QString& row : settings_->childKeys()) {
        sheet.countsByRowId.emplace_back(row.toStdU16String(),
                                         settings_->value(row).toString().toStdU16String());
      }
      settings_->endGroup();
    }
    earlier.sheets.push_back(std::move(sheet));
  }
  settings_->endGroup();
  settings_->remove(key::kEarlierPaper);
  settings_->remove(key::kEarlierCounts);
  settings_->setValue(key::kEntries, toQString(keptTextOf(earlier)));
  settings_->setValue(key::kFormat, kFormat);
}

std::unique_ptr<SavedState> SavedState::forUser() {
  // In QSettings' default format: the platform's own, unless a test asks for a
  // file of its own (on Windows the registry would be the user's).
  return std::make_unique<SavedState>(std::make_unique<QSettings>(
      QSettings::defaultFormat(), QSettings::UserScope, QString::fromLatin1(program::kOrganisation),
      QString::fromLatin1(program::kName)));
}

bool SavedState::readable() const {
  return settings_->value(key::kFormat, kFormatByPosition).toInt() <= kFormat;
}

QString SavedState::setAsideUnreadable(const QString& entries) {
  for (int n = 1;; ++n) {
    QString name = QString::fromLatin1(key::kSetAside) + (n == 1 ? QString() : QString::number(n));
    const QVariant held = settings_->value(name);
    if (!held.isValid()) {
      settings_->setValue(name, entries);
      return name;
    }
    if (held.toString() == entries) return name;
  }
}

void SavedState::restore(Session& session) {
  if (!readable()) return;
  const QString entries = settings_->value(key::kEntries).toString();
  const KeptRead read = restoreKept(session, entries.toStdU16String());
  entriesNewer_ = read.newer;
  for (const KeptProblem& problem : read.problems) {
    switch (problem.kind) {
      case KeptProblem::Kind::Unreadable:
        // Set aside and written afresh at once, so that it is said once.
        setAside_ = setAsideUnreadable(entries);
        settings_->setValue(key::kEntries, toQString(keptText(session)));
        warn(QT_TRANSLATE_NOOP("cet::ui::SavedState",
                               "the entries kept in %1 cannot be read; starting without them, "
                               "the text set aside as %2"),
             settings_->fileName(), *setAside_);
        break;
      case KeptProblem::Kind::Newer:
        warnNewer(settings_->fileName());
        break;
      case KeptProblem::Kind::UnknownPaper:
        warnUnknownPaper(latin1(problem.paper));
        break;
      case KeptProblem::Kind::UnreadableCounts:
      case KeptProblem::Kind::CountsOutside:
        warnCounts(problem.kind, problem.paper);
        break;
    }
  }
}

void SavedState::keep(const Session& session) {
  if (!readable() || entriesNewer_) return;  // never overwrite what a newer version wrote
  settings_->setValue(key::kFormat, kFormat);
  settings_->setValue(key::kEntries, toQString(keptText(session)));
}

std::optional<double> SavedState::zoom() const {
  if (!readable() || !settings_->contains(key::kZoom)) return {};
  bool isNumber = false;
  const double kept = settings_->value(key::kZoom).toDouble(&isNumber);
  if (!isNumber || !std::isfinite(kept)) {
    warn(QT_TRANSLATE_NOOP("cet::ui::SavedState",
                           "the zoom kept cannot be read; the window opens at 100 %"));
    return {};
  }
  if (kept < zoom::kSmallest || kept > zoom::kLargest) {
    warn(QT_TRANSLATE_NOOP("cet::ui::SavedState",
                           "the zoom kept lies outside %1 to %2; it is brought within"),
         QString::number(zoom::kSmallest), QString::number(zoom::kLargest));
  }
  return std::clamp(kept, zoom::kSmallest, zoom::kLargest);
}

void SavedState::rememberZoom(double zoom) {
  if (!readable()) return;  // never overwrite what a newer version wrote
  settings_->setValue(key::kFormat, kFormat);
  settings_->setValue(key::kZoom, zoom);
}

}  // namespace cet::ui
