<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>cet::app::CommandLine</name>
    <message>
        <source>the paper used last; the first time, %1</source>
        <translation>上次使用的试卷；第一次为%1</translation>
    </message>
    <message>
        <source>Estimates a College English Test written paper score on the 710-point scale.</source>
        <translation>英语四六级笔试估分（710分制）。</translation>
    </message>
    <message>
        <source>

Papers:</source>
        <translation>

试卷：</translation>
    </message>
    <message>
        <source>Without --paper the original window opens: %1.</source>
        <translation>不带 --paper 时打开原来的窗口：%1。</translation>
    </message>
    <message>
        <source>The paper to open: %1.</source>
        <translation>要打开的试卷：%1。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Unexpected argument: %1
</source>
        <translation>多余的参数：%1
</translation>
    </message>
    <message>
        <source>Unknown paper &quot;%1&quot;; choose one of: %2
</source>
        <translation>没有试卷“%1”，可选：%2
</translation>
    </message>
    <message>
        <source>--key marks papers since June 2016: add --paper cet6 or --paper cet4
</source>
        <translation>--key 只批改2016年6月起的试卷：请加 --paper cet6 或 --paper cet4
</translation>
    </message>
    <message>
        <source>Name the answers files to mark after the key
</source>
        <translation>请在 --key 的答案文件之后列出要批改的答题文件
</translation>
    </message>
    <message>
        <source>%1: cannot be read
</source>
        <translation>%1：读不出
</translation>
    </message>
    <message>
        <source>Marks the answers files named after the options against this answer key, without a window; needs --paper cet6 or cet4. An answers file holds a candidate&apos;s letters and may end with the self-estimates, each a line of the section&apos;s Chinese name and the mark.</source>
        <translation>不开窗口，用这份答案批改选项后面列出的答题文件；须与 --paper cet6 或 cet4 同用。答题文件写考生的选项，末尾可加自估分两行“翻译 N”和“写作 N”。</translation>
    </message>
</context>
<context>
    <name>cet::app::Startup</name>
    <message>
        <source>cet-calculator: no installed font covers Chinese, so the window&apos;s Chinese text shows as empty boxes.
On Debian or Ubuntu, install the font the window is drawn in: sudo apt install fonts-arphic-uming
</source>
        <translation>cet-calculator：没有已安装的字体支持中文，窗口的中文会显示为空方框。
在 Debian 或 Ubuntu 上请安装窗口所用的字体：sudo apt install fonts-arphic-uming
</translation>
    </message>
</context>
<context>
    <name>cet::ui::SavedState</name>
    <message>
        <source>the settings in %1 cannot be read; starting afresh, the file kept as %2</source>
        <translation>无法读取设置文件 %1，已重新开始，原文件保存为 %2</translation>
    </message>
    <message>
        <source>the settings in %1 cannot be read; starting afresh</source>
        <translation>无法读取设置文件 %1，已重新开始</translation>
    </message>
    <message>
        <source>the settings in %1 come from a newer version; starting without them</source>
        <translation>设置文件 %1 来自较新的版本，本次不使用</translation>
    </message>
    <message>
        <source>no paper &quot;%1&quot; to reopen; opening %2</source>
        <translation>没有可重新打开的试卷“%1”，改为打开 %2</translation>
    </message>
    <message>
        <source>counts kept for %1 cannot be read; those rows open at full marks</source>
        <translation>为 %1 保存的部分题数无法读取，这些行以满分打开</translation>
    </message>
    <message>
        <source>counts kept for %1 lie outside their rows; they are brought within</source>
        <translation>为 %1 保存的题数超出范围，已调整到范围内</translation>
    </message>
    <message>
        <source>the zoom kept cannot be read; the window opens at 100 %</source>
        <translation>保存的缩放比例无法读取，窗口以 100% 打开</translation>
    </message>
    <message>
        <source>the zoom kept lies outside %1 to %2; it is brought within</source>
        <translation>保存的缩放比例不在 %1 到 %2 之间，已调整到范围内</translation>
    </message>
    <message>
        <source>the entries kept in %1 cannot be read; starting without them, the text set aside as %2</source>
        <translation>设置文件 %1 中保存的题数无法读取，本次从满分开始，原文另存为 %2</translation>
    </message>
</context>
</TS>
