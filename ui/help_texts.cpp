/*
 * Builds the help page and the about box as HTML from translated texts, the program's version and
 * values read from the papers: the sections' raw maxima and knees, the marking bands, the
 * first-run paper's small print and verdict line, and the short names of the papers on the band
 * switch. helpPageHtml joins a shared heading, an explanation whose placeholders those values
 * fill, and a keyboard table built from the keys the caller passes. A row for checking answers
 * appears only when that key is non-empty. HelpPage exists only to give tr() its translation
 * context.
 */
#include "ui/help_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include "calc/paper.h"
#include "calc/papers.h"
#include "calc/report.h"
#include "ui/qt_text.h"

#include "program.h"

namespace cet::ui {
namespace {

// The version string, shown after the program's name in the heading, read as Latin-1.
const char* const kVersion = program::kVersion;

// The help's texts, written in English and shown from the window's catalogue.
struct HelpPage {
  // Gives HelpPage::tr the context "cet::ui::HelpPage", so that every text here is looked up under
  // that one context in the catalogue.
  Q_DECLARE_TR_FUNCTIONS(cet::ui::HelpPage)
};

// The help's and the about box's heading: the program and its version.
QString headingHtml() {
  // Used by both the help page and the about box, so the two headings always match.
  return QStringLiteral("<h3>%1 %2</h3>").arg(programTitle(), QString::fromLatin1(kVersion));
}

}  // namespace

QString programTitle() { return HelpPage::tr("CET Score Calculator"); }

// Plain text that may hold newlines; helpPageHtml escapes it and turns each newline into a line
// break before inserting it.
QString markingBandsText() { return toQString(kMarkingBands); }

QString helpPageHtml(const HelpKeys& keys) {
  // The knees and the bands on the switch as the papers have them; the two
  // estimates explained in the core's words, as the web page's small print.
  const auto knee = [](const SectionScale& scale) {
    // A section's knee written as "knee/raw maximum", the point where its two scaling stretches
    // meet.
    return QStringLiteral("%1/%2").arg(scale.knee).arg(scale.rawMaximum);
  };
  QStringList bands;
  for (const Paper* paper : allPapers()) {
    // Only papers flagged for the band switch are named in the arrow keys' row, joined by a
    // translated "/".
    if (paper->onBandSwitch) bands << toQString(paper->shortName);
  }
  const auto row = [](const QString& key, const QString& what) {
    // Only the key text is HTML-escaped; the description goes in as given.
    return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(key.toHtmlEscaped(), what);
  };
  // A translated separator placed between two keys that do the same thing, such as the arrows and
  // the wheel.
  const QString also = HelpPage::tr(", ", "between keys that do the same");
  // QString::arg fills the lowest remaining placeholder first, so the long and short raw maxima
  // become %1 and %2. The three-argument call fills %3, %4 and %5 in order, even though %5 comes
  // last in the text. The small print then becomes %6, and the verdict line replaces every %7.
  return headingHtml() +
         HelpPage::tr(
             "<p><b>How the estimate is made</b>: enter on each row how many items you got "
             "right (or, on today's papers, how many you got wrong, in the wrong column), and "
             "for translation and writing your own mark (0–15). Each part's raw score "
             "(listening and reading %1 each, translation and writing %2 each) is scaled to the "
             "part's score on the 710-point scale in two stretches, split at %3 or %4, and the "
             "total is the sum of the four parts' scores.</p>"
             "<p><b>Two estimates</b>: %6</p>"
             "<p><b>%7 points</b>: band 4 candidates need %7 to sit band 6; for band 6, %7 "
             "is what most universities and employers take as a \"pass\".</p>"
             "<p><b>Marking your own translation and writing</b>: %5</p>")
             .arg(kLongSection.rawMaximum)
             .arg(kShortSection.rawMaximum)
             .arg(knee(kLongSection), knee(kShortSection),
                  markingBandsText().toHtmlEscaped().replace(QLatin1Char('\n'),
                                                             QStringLiteral("<br>")))
             .arg(toQString(smallPrint(firstRunPaper(), u'.')).toHtmlEscaped())
             .arg(*firstRunPaper().verdictLine) +
         HelpPage::tr("<p><b>Keyboard</b></p>") + QStringLiteral("<table cellspacing=\"4\">") +
         row(QStringLiteral("Tab"),
             HelpPage::tr("to each count box, the arrows, the task box and the paper switch")) +
         row(QStringLiteral("← →"), HelpPage::tr("between %1 (with the focus on the paper switch)")
                                        .arg(bands.join(HelpPage::tr("/", "between the bands")))) +
         row(QStringLiteral("↑ ↓") + also + HelpPage::tr("wheel"),
             HelpPage::tr("one item more or fewer on the current row")) +
         row(keys.undo + HelpPage::tr("; ", "between two keys") + keys.redo,
             HelpPage::tr("undo, redo: typing, steps, restore, the task or a paper switch, "
                          "wherever the focus is")) +
         row(keys.restore, HelpPage::tr("restore: every row back to full marks")) +
         (keys.checkAnswers.isEmpty()
              ? QString()
              : row(keys.checkAnswers,
                    HelpPage::tr("check your letters against an answer key and fill in the "
                                 "counts"))) +
         row(keys.copy, HelpPage::tr("copy the result")) +
         row(keys.save, HelpPage::tr("save the table as a picture")) +
         row(keys.zoomIn + QLatin1Char(' ') + keys.zoomOut + QLatin1Char(' ') + keys.actualSize +
                 also + HelpPage::tr("Ctrl+wheel"),
             HelpPage::tr("zoom in, zoom out, actual size; or drag the window's edge")) +
         row(keys.menu + also + HelpPage::tr("menu key"),
             HelpPage::tr("open the menu (switch the paper and more)")) +
         row(keys.help, HelpPage::tr("this help")) + QStringLiteral("</table>");
}

QString aboutHtml() {
  return headingHtml() +
         HelpPage::tr(
             "<p>Estimates College English Test band 4 and band 6 written paper scores on the "
             "710-point scale.</p>"
             "<p>Copyright © Orlenta. All rights reserved.</p>");
}

}  // namespace cet::ui
