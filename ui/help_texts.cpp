#include "ui/help_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include "calc/paper.h"
#include "calc/papers.h"
#include "ui/qt_text.h"

#include "program.h"

namespace cet::ui {
namespace {

const char* const kVersion = program::kVersion;

}  // namespace

QString markingBandsText() {
  return QStringLiteral(
      "阅卷按五个档次给分（满分 15）：先看属于哪一档，再在档内加减 1 分。\n"
      "14 分档：13–15\n"
      "11 分档：10–12\n"
      "8 分档：7–9\n"
      "5 分档：4–6\n"
      "2 分档：1–3\n"
      "0 分：空白或与题目无关");
}

QString helpPageHtml(const HelpKeys& keys) {
  // The knees and the bands on the switch as the papers have them.
  const auto knee = [](const SectionScale& scale) {
    return QStringLiteral("%1/%2").arg(scale.knee).arg(scale.rawMaximum);
  };
  QStringList bands;
  for (const Paper* paper : allPapers()) {
    if (paper->onBandSwitch) bands << toQString(paper->shortName);
  }
  const auto row = [](const QString& key, const QString& what) {
    return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(key.toHtmlEscaped(), what);
  };
  return QStringLiteral(
             "<h3>四六级算分器 %1</h3>"
             "<p><b>怎样估分</b>：逐行填入答对的题数，翻译和写作填自估分（0–15）。"
             "每部分先算原始分（听力、阅读各 %2 分，翻译、写作各 %3 分），"
             "再按原始分在 %4 或 %5 处分两段换算成 710 分制的部分分数，"
             "总分是四个部分分数之和。</p>"
             "<p>官方成绩经过等值和常模处理，本程序只能按公开的比例<b>估算</b>，"
             "结果仅供参考。</p>"
             "<p><b>425 分</b>：四级总分达到 425 分才能报考六级；"
             "六级 425 分是多数高校和用人单位看作“通过”的分数线。</p>"
             "<p><b>翻译和写作怎样自估</b>：%6</p>"
             "<p><b>键盘</b></p><table cellspacing=\"4\">")
             .arg(QString::fromLatin1(kVersion))
             .arg(kLongSection.rawMaximum)
             .arg(kShortSection.rawMaximum)
             .arg(knee(kLongSection), knee(kShortSection),
                  markingBandsText().toHtmlEscaped().replace(QLatin1Char('\n'),
                                                             QStringLiteral("<br>"))) +
         row(QStringLiteral("Tab"), QStringLiteral("依次到各题数框、增减箭头、题型框和切换试卷")) +
         row(QStringLiteral("← →"),
             QStringLiteral("在%1之间切换（焦点在切换试卷上时）").arg(bands.join(u'、'))) +
         row(QStringLiteral("↑ ↓、滚轮"), QStringLiteral("当前一行加减一题")) +
         row(keys.undo + QStringLiteral("，") + keys.redo,
             QStringLiteral("撤销、重做：输入、加减、恢复、题型或切换试卷，焦点在哪里都一样")) +
         row(keys.restore, QStringLiteral("恢复：全部恢复为满分")) +
         row(keys.copy, QStringLiteral("复制成绩")) +
         row(keys.save, QStringLiteral("保存成绩表图片")) +
         row(keys.zoomIn + QLatin1Char(' ') + keys.zoomOut + QLatin1Char(' ') + keys.actualSize +
                 QStringLiteral("、Ctrl+滚轮"),
             QStringLiteral("放大、缩小、实际大小；也可拖动窗口边缘")) +
         row(QStringLiteral("Shift+F10、菜单键"), QStringLiteral("打开菜单（切换试卷等）")) +
         row(keys.help, QStringLiteral("本帮助")) + QStringLiteral("</table>");
}

QString aboutHtml() {
  return QStringLiteral(
             "<h3>四六级算分器 %1</h3>"
             "<p>按 710 分制估算大学英语四级、六级笔试成绩。</p>"
             "<p>版权所有 © Orlenta。保留所有权利。</p>")
      .arg(QString::fromLatin1(kVersion));
}

}  // namespace cet::ui
