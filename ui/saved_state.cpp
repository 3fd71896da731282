#include "ui/saved_state.h"

#include <QFile>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "calc/number_text.h"
#include "calc/papers.h"
#include "calc/sheet_state.h"
#include "ui/zoom.h"

namespace cet::ui {
namespace {

// The layout of the settings this version writes; a newer one is not read.
constexpr int kFormat = 1;
const char* const kFormatKey = "format";
const char* const kPaperKey = "paper";
const char* const kZoomKey = "zoom";

QString countsKey(const Paper& paper) {
  return QStringLiteral("counts/") + QString::fromLatin1(paper.id);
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
  } else if (settings_->value(kFormatKey, kFormat).toInt() > kFormat) {
    qWarning("cet-calculator: the settings in %s come from a newer version; starting without them",
             qPrintable(settings_->fileName()));
  }
}

std::unique_ptr<SavedState> SavedState::forUser() {
  // In QSettings' default format: the platform's own, unless a test asks for a
  // file of its own (on Windows the registry would be the user's).
  return std::make_unique<SavedState>(
      std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope,
                                  QStringLiteral("Orlenta"), QStringLiteral("cet-calculator")));
}

bool SavedState::readable() const {
  return settings_->value(kFormatKey, kFormat).toInt() <= kFormat;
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
  if (!keepsCounts(paper) || !readable() || !settings_->contains(countsKey(paper))) return {};
  const QStringList kept = settings_->value(countsKey(paper)).toStringList();
  std::vector<std::u16string> counts;
  for (const QString& count : kept) {
    if (!parseWholeNumber16(count.toStdU16String())) break;
    counts.push_back(count.trimmed().toStdU16String());
  }
  if (counts.size() != paper.rows.size() || kept.size() != static_cast<qsizetype>(counts.size())) {
    qWarning("cet-calculator: the counts kept for %s cannot be read; it opens at full marks",
             paper.id.data());
    return {};
  }
  for (std::size_t row = 0; row < counts.size(); ++row) {
    const std::int16_t count = *parseWholeNumber16(counts[row]);
    if (count < 0 || count > paper.rows[row].form.rule.maximum) {
      qWarning("cet-calculator: counts kept for %s lie outside their rows; they are brought within",
               paper.id.data());
      break;
    }
  }
  return counts;
}

void SavedState::rememberCounts(const Paper& paper, const SheetState& state) {
  if (!keepsCounts(paper) || !readable()) return;
  QStringList counts;
  for (const std::u16string& count : state.counts) counts << QString::fromStdU16String(count);
  settings_->setValue(kFormatKey, kFormat);
  settings_->setValue(countsKey(paper), counts);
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
