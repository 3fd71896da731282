#include "ui/help_texts.h"

#include <QCoreApplication>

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

QString helpPageHtml() {
  return QStringLiteral(
             "<h3>四六级算分器 %1</h3>"
             "<p><b>怎样估分</b>：逐行填入答对的题数，翻译和写作填自估分（0–15）。"
             "每部分先算原始分（听力、阅读各 35 分，翻译、写作各 15 分），"
             "再按原始分在 26/35 或 9/15 处分两段换算成 710 分制的部分分数，"
             "总分是四个部分分数之和。</p>"
             "<p>官方成绩经过等值和常模处理，本程序只能按公开的比例<b>估算</b>，"
             "结果仅供参考。</p>"
             "<p><b>425 分</b>：四级总分达到 425 分才能报考六级；"
             "六级 425 分是多数高校和用人单位看作“通过”的分数线。</p>"
             "<p><b>翻译和写作怎样自估</b>：%2</p>"
             "<p><b>键盘</b></p><table cellspacing=\"4\">"
             "<tr><td>Tab</td><td>依次到各题数框、增减箭头、题型框和切换试卷</td></tr>"
             "<tr><td>← →</td><td>在六级、四级之间切换（焦点在切换试卷上时）</td></tr>"
             "<tr><td>↑ ↓、滚轮</td><td>当前一行加减一题</td></tr>"
             "<tr><td>Ctrl+Z，Ctrl+Y 或 Ctrl+Shift+Z</td>"
             "<td>在题数框里撤销、重做这一框的输入；框外撤销、重做切换试卷或恢复</td></tr>"
             "<tr><td>Ctrl+R</td><td>恢复：全部恢复为满分</td></tr>"
             "<tr><td>Ctrl+Shift+C</td><td>复制成绩</td></tr>"
             "<tr><td>Ctrl+S</td><td>保存成绩表图片</td></tr>"
             "<tr><td>Ctrl+= Ctrl+- Ctrl+0、Ctrl+滚轮</td>"
             "<td>放大、缩小、实际大小；也可拖动窗口边缘</td></tr>"
             "<tr><td>Shift+F10、菜单键</td><td>打开菜单（切换试卷等）</td></tr>"
             "<tr><td>F1</td><td>本帮助</td></tr></table>")
      .arg(QString::fromLatin1(kVersion),
           markingBandsText().toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

QString aboutHtml() {
  return QStringLiteral(
             "<h3>四六级算分器 %1</h3>"
             "<p>按 710 分制估算大学英语四级、六级笔试成绩。</p>"
             "<p>版权所有 © Orlenta。保留所有权利。</p>")
      .arg(QString::fromLatin1(kVersion));
}

}  // namespace cet::ui
