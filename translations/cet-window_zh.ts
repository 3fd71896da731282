<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>cet::ui::AnswersDialog</name>
    <message>
        <source>Check answers</source>
        <translation>对答案</translation>
    </message>
    <message>
        <source>Paste the answer key here, as copied from a web page or a PDF</source>
        <translation>在此粘贴答案，从网页或 PDF 复制来的即可</translation>
    </message>
    <message>
        <source>Your letters in item order, e.g. BCADA DCB…; - for an item left blank</source>
        <translation>按题号顺序输入你选的字母，如 BCADA DCB…；没答的题写 -</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>答案(&amp;K)：</translation>
    </message>
    <message>
        <source>&amp;Your letters:</source>
        <translation>你的答案(&amp;Y)：</translation>
    </message>
    <message>
        <source>Items checked</source>
        <translation>逐题对照</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>题号</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>你的</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Counts to fill in:</source>
        <translation>填入后各题型：</translation>
    </message>
    <message>
        <source>&amp;Fill in</source>
        <translation>填入(&amp;F)</translation>
    </message>
    <message>
        <source>Enter every count the check knows, as one step to undo (%1)</source>
        <translation>填入能对出的各题型对题数，一步即可撤销（%1）</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>空</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>未核对</translation>
    </message>
    <message>
        <source>Item %1: key %2, yours %3, %4</source>
        <translation>第 %1 题：答案 %2，你的 %3，%4</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>答案：%1</translation>
    </message>
    <message>
        <source>Yours: %1</source>
        <translation>你的答案：%1</translation>
    </message>
    <message>
        <source>Not read:</source>
        <translation>未读出：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>cet::ui::HelpDialog</name>
    <message>
        <source>Help — %1</source>
        <translation>帮助 — %1</translation>
    </message>
</context>
<context>
    <name>cet::ui::HelpPage</name>
    <message>
        <source>CET Score Calculator</source>
        <translation>四六级算分器</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between keys that do the same</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Keyboard&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;键盘&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>to each count box, the arrows, the task box and the paper switch</source>
        <translation>依次到各题数框、增减箭头、题型框和切换试卷</translation>
    </message>
    <message>
        <source>between %1 (with the focus on the paper switch)</source>
        <translation>在%1之间切换（焦点在切换试卷上时）</translation>
    </message>
    <message>
        <source>/</source>
        <comment>between the bands</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>wheel</source>
        <translation>滚轮</translation>
    </message>
    <message>
        <source>one item more or fewer on the current row</source>
        <translation>当前一行加减一题</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between two keys</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>undo, redo: typing, steps, restore, the task or a paper switch, wherever the focus is</source>
        <translation>撤销、重做：输入、加减、恢复、题型或切换试卷，焦点在哪里都一样</translation>
    </message>
    <message>
        <source>restore: every row back to full marks</source>
        <translation>恢复：全部恢复为满分</translation>
    </message>
    <message>
        <source>copy the result</source>
        <translation>复制成绩</translation>
    </message>
    <message>
        <source>save the table as a picture</source>
        <translation>保存成绩表图片</translation>
    </message>
    <message>
        <source>Ctrl+wheel</source>
        <translation>Ctrl+滚轮</translation>
    </message>
    <message>
        <source>zoom in, zoom out, actual size; or drag the window&apos;s edge</source>
        <translation>放大、缩小、实际大小；也可拖动窗口边缘</translation>
    </message>
    <message>
        <source>menu key</source>
        <translation>菜单键</translation>
    </message>
    <message>
        <source>open the menu (switch the paper and more)</source>
        <translation>打开菜单（切换试卷等）</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>本帮助</translation>
    </message>
    <message>
        <source>&lt;p&gt;Estimates College English Test band 4 and band 6 written paper scores on the 710-point scale.&lt;/p&gt;&lt;p&gt;Copyright © Orlenta. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;按 710 分制估算大学英语四级、六级笔试成绩。&lt;/p&gt;&lt;p&gt;版权所有 © Orlenta。保留所有权利。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;How the estimate is made&lt;/b&gt;: enter on each row how many items you got right (or, on today&apos;s papers, how many you got wrong, in the wrong column), and for translation and writing your own mark (0–15). Each part&apos;s raw score (listening and reading %1 each, translation and writing %2 each) is scaled to the part&apos;s score on the 710-point scale in two stretches, split at %3 or %4, and the total is the sum of the four parts&apos; scores.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Two estimates&lt;/b&gt;: %6&lt;/p&gt;&lt;p&gt;&lt;b&gt;%7 points&lt;/b&gt;: band 4 candidates need %7 to sit band 6; for band 6, %7 is what most universities and employers take as a &quot;pass&quot;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Marking your own translation and writing&lt;/b&gt;: %5&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;怎样估分&lt;/b&gt;：逐行填入答对的题数（今天的试卷也可以在错题数一栏填答错的题数），翻译和写作填自估分（0–15）。每部分先算原始分（听力、阅读各 %1 分，翻译、写作各 %2 分），再按原始分在 %3 或 %4 处分两段换算成 710 分制的部分分数，总分是四个部分分数之和。&lt;/p&gt;&lt;p&gt;&lt;b&gt;两个估分&lt;/b&gt;：%6&lt;/p&gt;&lt;p&gt;&lt;b&gt;%7 分&lt;/b&gt;：四级总分达到 %7 分才能报考六级；六级 %7 分是多数高校和用人单位看作“通过”的分数线。&lt;/p&gt;&lt;p&gt;&lt;b&gt;翻译和写作怎样自估&lt;/b&gt;：%5&lt;/p&gt;</translation>
    </message>
    <message>
        <source>check your letters against an answer key and fill in the counts</source>
        <translation>对答案：把你的答案与答案核对，填入对题数</translation>
    </message>
</context>
<context>
    <name>cet::ui::MainWindow</name>
    <message>
        <source>About %1</source>
        <translation>关于%1</translation>
    </message>
    <message>
        <source>The entries kept from the last run could not be read, so every row starts at full marks. What was kept is saved under the setting &quot;%1&quot;.</source>
        <translation>上次保存的题数无法读取，各行已从满分开始。原来保存的内容另存在设置项“%1”中。</translation>
    </message>
</context>
<context>
    <name>cet::ui::ResultExport</name>
    <message>
        <source>Save the table as a picture</source>
        <translation>保存成绩表图片</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1

%2</source>
        <translation>无法保存图片：
%1

%2</translation>
    </message>
    <message>
        <source>Picture saved: %1</source>
        <translation>图片已保存：%1</translation>
    </message>
</context>
<context>
    <name>cet::ui::SheetControls</name>
    <message>
        <source>%1 score table</source>
        <translation>%1 成绩计算表</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>切换到%1</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>%1 得分</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>总分</translation>
    </message>
    <message>
        <source>Your total:</source>
        <translation>你的总分：</translation>
    </message>
    <message>
        <source>Against the %1 line</source>
        <translation>与 %1 分线相比</translation>
    </message>
    <message>
        <source>Every row back to full marks</source>
        <translation>全部恢复为满分</translation>
    </message>
    <message>
        <source>%1 more or fewer</source>
        <translation>%1 增减</translation>
    </message>
    <message>
        <source>The per-item estimate and the calculator&apos;s, the lower first</source>
        <translation>按题计分与本计算器的估分，低者在前</translation>
    </message>
</context>
<context>
    <name>cet::ui::Spinner</name>
    <message>
        <source>More</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>Fewer</source>
        <translation>减少</translation>
    </message>
</context>
<context>
    <name>cet::ui::Table</name>
    <message>
        <source>An estimate only</source>
        <translation>估分结果仅供参考</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Question type</source>
        <translation>题型</translation>
    </message>
    <message>
        <source>Points each</source>
        <translation>单题得分</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>题数</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总分</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>正确题数</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>错题数</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>总合计</translation>
    </message>
    <message>
        <source>Raw full marks</source>
        <translation>原始满分</translation>
    </message>
</context>
<context>
    <name>cet::ui::TitleFrame</name>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>cet::ui::WindowActions</name>
    <message>
        <source>&amp;Paper</source>
        <translation>试卷(&amp;E)</translation>
    </message>
    <message>
        <source>Copy the &amp;result</source>
        <translation>复制成绩(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>保存图片(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;View at %1%</source>
        <translation>缩放 %1%(&amp;V)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>&amp;Check answers…</source>
        <translation>对答案(&amp;K)…</translation>
    </message>
</context>
</TS>
