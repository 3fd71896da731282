#include "ui/saved_state.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "calc/kept_entries.h"
#include "calc/number_text.h"
#include "calc/papers.h"
#include "calc/session.h"
#include "program.h"
#include "ui/control_names.h"
#include "ui/zoom.h"

namespace cet::ui {
namespace {

// The layout of the settings this version writes; a newer one is not read.
// Format 1 kept a paper's counts as one list in row order, which a row added
// to the paper would have shifted; format 2 kept each under its row's id;
// format 3 keeps the paper and the counts as one text, the web page's too.
constexpr int kFormat = 3;
constexpr int kFormatByPosition = 1;
constexpr int kFormatByRow = 2;
const char* const kFormatKey = "format";
const char* const kEntriesKey = "entries";
const char* const kZoomKey = "zoom";
// What formats 1 and 2 kept the paper and the counts under.
const char* const kPaperKey = "paper";
const char* const kCountsGroup = "counts";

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

QString countsKey(const Paper& paper) {
  return QString::fromLatin1(kCountsGroup) + QLatin1Char('/') + QString::fromLatin1(paper.id);
}

QString countKey(const Paper& paper, std::size_t row) {
  return countsKey(paper) + QLatin1Char('/') + name::rowId(paper, row);
}

}  // namespace

SavedState::SavedState(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {
  settings_->contains(kFormatKey);  // reads the file, which sets its status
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
  } else if (settings_->value(kFormatKey, kFormatByPosition).toInt() > kFormat) {
    warnNewer(settings_->fileName());
  } else {
    const int format = settings_->value(kFormatKey, kFormatByPosition).toInt();
    if (format < kFormatByRow) keepCountsByRow();
    if (format < kFormat) keepEntriesAsText();
  }
}

void SavedState::keepCountsByRow() {
  for (const Paper* paper : allPapers()) {
    const QString listKey = countsKey(*paper);
    if (!settings_->contains(listKey)) continue;
    const QStringList kept = settings_->value(listKey).toStringList();
    settings_->remove(listKey);
    const bool whole = std::all_of(kept.begin(), kept.end(), [](const QString& count) {
      return parseWholeNumber16(count.toStdU16String()).has_value();
    });
    // By position only a list of exactly the paper's rows can be placed.
    if (!whole || kept.size() != static_cast<qsizetype>(paper->rows.size())) {
      warn(QT_TRANSLATE_NOOP("cet::ui::SavedState",
                             "the counts kept for %1 cannot be read; it opens at full marks"),
           latin1(paper->id));
      continue;
    }
    for (std::size_t row = 0; row < paper->rows.size(); ++row) {
      settings_->setValue(countKey(*paper, row), kept[static_cast<qsizetype>(row)].trimmed());
    }
  }
}

void SavedState::keepEntriesAsText() {
  Session session(firstRunPaper());
  for (const Paper* paper : allPapers()) {
    if (const auto counts = countsByRow(*paper)) {
      session.enterKept(*paper, session.sheetOf(*paper).state().task, *counts);
    }
  }
  if (settings_->contains(kPaperKey)) {
    const QString id = settings_->value(kPaperKey).toString();
    if (const Paper* paper = paperById(id.toStdString())) {
      session.open(*paper);
    } else {
      warnUnknownPaper(id);
    }
  }
  settings_->remove(kPaperKey);
  settings_->remove(kCountsGroup);
  settings_->setValue(kEntriesKey, QString::fromStdU16String(keptText(session)));
  settings_->setValue(kFormatKey, kFormat);
}

std::unique_ptr<SavedState> SavedState::forUser() {
  // In QSettings' default format: the platform's own, unless a test asks for a
  // file of its own (on Windows the registry would be the user's).
  return std::make_unique<SavedState>(std::make_unique<QSettings>(
      QSettings::defaultFormat(), QSettings::UserScope, QString::fromLatin1(program::kOrganisation),
      QString::fromLatin1(program::kName)));
}

bool SavedState::readable() const {
  return settings_->value(kFormatKey, kFormatByPosition).toInt() <= kFormat;
}

std::u16string SavedState::entries() const {
  return settings_->value(kEntriesKey).toString().toStdU16String();
}

const Paper& SavedState::paperUsedLast() const {
  if (!readable()) return firstRunPaper();
  // Read once more when the window opens, which says what cannot be used.
  Session session(firstRunPaper());
  restoreKept(session, entries());
  return session.paper();
}

void SavedState::restore(Session& session) {
  if (!readable()) return;
  const KeptRead read = restoreKept(session, entries());
  entriesNewer_ = read.newer;
  for (const KeptProblem& problem : read.problems) {
    switch (problem.kind) {
      case KeptProblem::Kind::Unreadable:
        warn(QT_TRANSLATE_NOOP("cet::ui::SavedState",
                               "the entries kept in %1 cannot be read; starting without them"),
             settings_->fileName());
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
  settings_->setValue(kFormatKey, kFormat);
  settings_->setValue(kEntriesKey, QString::fromStdU16String(keptText(session)));
}

std::optional<std::vector<std::u16string>> SavedState::countsByRow(const Paper& paper) const {
  if (!paper.keepsEntries) return {};
  // A row kept under no id (one the paper gained since) stays at full marks.
  std::vector<std::u16string> counts;
  bool any = false, unreadable = false, outside = false;
  for (std::size_t row = 0; row < paper.rows.size(); ++row) {
    const std::int16_t maximum = paper.rows[row].form.rule.maximum;
    counts.push_back(formatWholeNumber(maximum));
    const QVariant kept = settings_->value(countKey(paper, row));
    if (!kept.isValid()) continue;
    const auto count = parseWholeNumber16(kept.toString().toStdU16String());
    if (!count) {
      unreadable = true;
      continue;
    }
    any = true;
    outside = outside || *count < 0 || *count > maximum;
    counts.back() = formatWholeNumber(*count);
  }
  if (unreadable) warnCounts(KeptProblem::Kind::UnreadableCounts, paper.id);
  if (outside) warnCounts(KeptProblem::Kind::CountsOutside, paper.id);
  if (!any) return {};
  return counts;
}

std::optional<double> SavedState::zoom() const {
  if (!readable() || !settings_->contains(kZoomKey)) return {};
  bool isNumber = false;
  const double kept = settings_->value(kZoomKey).toDouble(&isNumber);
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
  settings_->setValue(kFormatKey, kFormat);
  settings_->setValue(kZoomKey, zoom);
}

}  // namespace cet::ui
