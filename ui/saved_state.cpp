#include "ui/saved_state.h"

#include <QFile>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "calc/number_text.h"
#include "calc/papers.h"
#include "calc/sheet_state.h"
#include "ui/control_names.h"
#include "ui/zoom.h"

namespace cet::ui {
namespace {

// The layout of the settings this version writes; a newer one is not read.
// Format 1 kept a paper's counts as one list in row order, which a row added
// to the paper would have shifted; format 2 keeps each under its row's id.
constexpr int kFormat = 2;
constexpr int kFormatByPosition = 1;
const char* const kFormatKey = "format";
const char* const kPaperKey = "paper";
const char* const kZoomKey = "zoom";

QString countsKey(const Paper& paper) {
  return QStringLiteral("counts/") + QString::fromLatin1(paper.id);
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
    qWarning("cet-calculator: the settings in %s cannot be read; starting afresh%s%s",
             qPrintable(file), copied ? ", the file kept as " : "", copied ? qPrintable(kept) : "");
  } else if (settings_->value(kFormatKey, kFormatByPosition).toInt() > kFormat) {
    qWarning("cet-calculator: the settings in %s come from a newer version; starting without them",
             qPrintable(settings_->fileName()));
  } else if (settings_->value(kFormatKey, kFormatByPosition).toInt() < kFormat) {
    keepCountsByRow();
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
      qWarning("cet-calculator: the counts kept for %s cannot be read; it opens at full marks",
               paper->id.data());
      continue;
    }
    for (std::size_t row = 0; row < paper->rows.size(); ++row) {
      settings_->setValue(countKey(*paper, row), kept[static_cast<qsizetype>(row)].trimmed());
    }
  }
  settings_->setValue(kFormatKey, kFormat);
}

std::unique_ptr<SavedState> SavedState::forUser() {
  // In QSettings' default format: the platform's own, unless a test asks for a
  // file of its own (on Windows the registry would be the user's).
  return std::make_unique<SavedState>(
      std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope,
                                  QStringLiteral("Orlenta"), QStringLiteral("cet-calculator")));
}

bool SavedState::readable() const {
  return settings_->value(kFormatKey, kFormatByPosition).toInt() <= kFormat;
}

const Paper& SavedState::paperUsedLast() const {
  if (!readable() || !settings_->contains(kPaperKey)) return firstRunPaper();
  const QString id = settings_->value(kPaperKey).toString();
  if (const Paper* paper = paperById(id.toStdString())) return *paper;
  qWarning("cet-calculator: no paper \"%s\" to reopen; opening %s", qPrintable(id),
           firstRunPaper().id.data());
  return firstRunPaper();
}

void SavedState::rememberPaper(const Paper& paper) {
  if (!readable()) return;  // never overwrite what a newer version wrote
  settings_->setValue(kFormatKey, kFormat);
  settings_->setValue(kPaperKey, QString::fromLatin1(paper.id));
}

bool SavedState::keepsCounts(const Paper& paper) { return paper.keepsEntries; }

std::optional<std::vector<std::u16string>> SavedState::counts(const Paper& paper) const {
  if (!keepsCounts(paper) || !readable()) return {};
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
  if (unreadable) {
    qWarning("cet-calculator: counts kept for %s cannot be read; those rows open at full marks",
             paper.id.data());
  }
  if (outside) {
    qWarning("cet-calculator: counts kept for %s lie outside their rows; they are brought within",
             paper.id.data());
  }
  if (!any) return {};
  return counts;
}

void SavedState::rememberCounts(const Paper& paper, const SheetState& state) {
  if (!keepsCounts(paper) || !readable()) return;
  settings_->setValue(kFormatKey, kFormat);
  for (std::size_t row = 0; row < paper.rows.size(); ++row) {
    settings_->setValue(countKey(paper, row), QString::fromStdU16String(state.counts[row]));
  }
}

std::optional<double> SavedState::zoom() const {
  if (!readable() || !settings_->contains(kZoomKey)) return {};
  bool isNumber = false;
  const double kept = settings_->value(kZoomKey).toDouble(&isNumber);
  if (!isNumber || !std::isfinite(kept)) {
    qWarning("cet-calculator: the zoom kept cannot be read; the window opens at 100 %%");
    return {};
  }
  if (kept < zoom::kSmallest || kept > zoom::kLargest) {
    qWarning("cet-calculator: the zoom kept lies outside %g to %g; it is brought within",
             zoom::kSmallest, zoom::kLargest);
  }
  return std::clamp(kept, zoom::kSmallest, zoom::kLargest);
}

void SavedState::rememberZoom(double zoom) {
  if (!readable()) return;  // never overwrite what a newer version wrote
  settings_->setValue(kFormatKey, kFormat);
  settings_->setValue(kZoomKey, zoom);
}

}  // namespace cet::ui
