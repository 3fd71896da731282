// The page as HTML, from the core's answers alone. The build writes the
// default paper's page into index.html with it, so that the first paint is
// the sheet and its total; the page writes a paper's sheet with it again on a
// switch, and sets each figure from the same views as the candidate goes.
// No DOM here: it runs under node at build time.

const escapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
const esc = (text) => String(text).replace(/[&<>"]/g, (c) => escapes[c]);

// Whether the row's box holds its wrong count: on a row that takes one, when
// the candidate enters those.
export const holdsWrongCount = (row, byWrong) => byWrong && row.takesWrongCount;

// What a row shows: the figure its box holds (the count, or the wrong count
// on a row that takes one when the candidate enters those), its full marks,
// the other figure in the report's words, and the box's name.
export function rowView(core, row, index, sheet, byWrong) {
  const wrongBox = holdsWrongCount(row, byWrong);
  return {
    wrongBox,
    value: wrongBox ? sheet.wrong[index] : sheet.counts[index],
    line: sheet.lines[index] ?? '',
    // A self-estimated row has no wrong count; its title says it is self-estimated.
    other: row.selfEstimated ? ''
      : wrongBox ? `${core.rightWord} ${sheet.counts[index]}` : `${core.wrongWord} ${sheet.wrong[index]}`,
    label: `${row.title} ${wrongBox ? '错题数' : '正确题数'}`,
  };
}

// What the bar shows of the report.
export function barView(report) {
  return {
    total: report.total,
    verdict: report.verdict,
    standing: `verdict ${report.standing}`,
    range: report.range ? report.range.caption : '',
    combined: report.combined ? report.combined.caption : '',
  };
}

function rowHtml(core, paper, row, index, sheet, byWrong) {
  const view = rowView(core, row, index, sheet, byWrong);
  const meta = `<span class="meta"><span id="meta-${index}">${esc(view.line)}</span>` +
    `<span class="wrong" id="wrong-${index}">${esc(view.other)}</span></span>`;
  const hasTask = row.followsTask && paper.tasks.length > 0;
  // With a task box the box's title is the form the task names.
  const task = !hasTask ? '' :
    `<select class="task" data-row="${index}" aria-label="${esc(row.title)}题型">` +
    paper.tasks.map((type, at) => `<option value="${at}"${at === sheet.taskForm ? ' selected' : ''}>` +
                    `${esc(type)}</option>`).join('') + '</select>';
  const label = hasTask ? `<label for="count-${index}" class="row-label sr-title">${meta}</label>`
    : `<label for="count-${index}" class="row-label"><span class="title">${esc(row.title)}</span>${meta}</label>`;
  const step = (up) => `<button type="button" class="step" data-row="${index}" data-up="${up}" ` +
    `aria-label="${esc(row.title)} ${up ? '加一' : '减一'}">${up ? '+' : '−'}</button>`;
  // A self-estimate's guide: the marking's bands, the core's words.
  const bands = !row.selfEstimated ? '' :
    `<details class="bands"><summary>怎样估这一项</summary><p>${esc(core.markingBands)}</p></details>`;
  return `<div class="row">${task}${label}<div class="stepper">${step(false)}` +
    `<input id="count-${index}" data-row="${index}" type="text" inputmode="numeric" pattern="[0-9]*" ` +
    `autocomplete="off" enterkeyhint="next" spellcheck="false" ` +
    `class="count${view.wrongBox ? ' wrong-count' : ''}" aria-describedby="meta-${index} wrong-${index}" ` +
    `aria-label="${esc(view.label)}" value="${esc(view.value)}">${step(true)}</div>` +
    `<span class="hint" role="status"></span>${bands}</div>`;
}

// The shown paper's cards: one per section, a row per item type, then the
// actions and the small print.
export function sheetHtml(core, sheet, byWrong) {
  const paper = core.papers[sheet.paper];
  const mode = paper.rows.some((row) => row.takesWrongCount)
    ? `<button type="button" id="by-wrong" class="mode" aria-pressed="${byWrong}">按错题数输入</button>` : '';
  // Only a paper whose key the core checks offers 对答案 (not the 2006 paper).
  const answers = paper.keyedItems > 0
    ? '<button type="button" id="answers" class="mode answers" aria-haspopup="dialog">对答案</button>' : '';
  const tools = mode || answers ? `<div class="tools">${mode}${answers}</div>` : '';
  const cards = paper.sections.map((name, section) => {
    const rows = paper.rows.map((row, index) => (row.section === section
      ? rowHtml(core, paper, row, index, sheet, byWrong) : '')).join('');
    return `<section class="card" aria-labelledby="section-${section}"><div class="card-head">` +
      `<h3 id="section-${section}">${esc(name)}</h3>` +
      `<output class="score" aria-label="${esc(name)}得分">${esc(sheet.scores[section])}</output></div>` +
      `${rows}</section>`;
  }).join('');
  const button = (id, text, extra = '') => `<button type="button" id="${id}"${extra}>${text}</button>`;
  return `<h2 class="paper-name">${esc(paper.name)}</h2>${tools}${cards}` +
    '<div class="card actions-card"><div class="actions">' +
    button('restore', '全部满分', ' class="primary"') +
    button('undo', '撤销', `${sheet.canUndo ? '' : ' disabled'} title="${esc(sheet.undo)}"`) +
    button('redo', '重做', `${sheet.canRedo ? '' : ' disabled'} title="${esc(sheet.redo)}"`) +
    button('copy', '复制成绩') + button('picture', '保存图片') +
    `</div><p class="note" id="note">${esc(paper.smallPrint)}</p></div>`;
}

// The 对答案 panel, its check written in by answersHtml: the key pasted, the
// candidate's letters typed, and what was not read under each.
function answersPanelHtml() {
  const field = (id, label, hint) =>
    `<label for="${id}" class="field-label">${label}</label>` +
    `<textarea id="${id}" rows="3" autocomplete="off" autocapitalize="characters" spellcheck="false" ` +
    `aria-describedby="${id}-hint ${id}-problems"></textarea>` +
    `<p id="${id}-hint" class="field-hint">${hint}</p>` +
    `<ul id="${id}-problems" class="problems" aria-live="polite"></ul>`;
  return '<dialog id="answers-panel" class="panel" aria-labelledby="answers-title">' +
    '<div class="panel-head"><h2 id="answers-title">对答案</h2>' +
    '<button type="button" id="answers-close" class="close" aria-label="关闭">×</button></div>' +
    '<div class="panel-body">' +
    field('key', '答案', '把网上的答案整段粘贴进来，题号和字母即可，多余的文字不影响。') +
    field('mine', '你的答案', '按题号顺序输入字母，如 bcbda dab…；空着的题写 -。') +
    '<p class="field-hint legend">每格：题号，答案 / 你的答案，对错</p><div id="items" class="items"></div></div>' +
    '<div class="panel-foot"><button type="button" id="fill" class="primary" disabled>填入</button></div>' +
    '</dialog>';
}

// What the panel shows of the core's key check: each keyed row's line, and
// its items, each with the key's letter, the candidate's and the verdict in
// words (对, 错, 未核对) as well as in colour.
export function answersHtml(core, answers) {
  const verdicts = { right: core.rightWord, wrong: core.wrongWord, notChecked: '未核对' };
  const letter = (shown, blank) => (shown === '-' ? blank
    : shown ? esc(shown) : '<span aria-hidden="true">—</span><span class="sr-only">无</span>');
  const cell = (item) => `<li class="item" data-verdict="${item.verdict}"><span class="number">${item.item}</span>` +
    '<span class="letters"><span class="sr-only">题，答案</span>' + letter(item.key, '—') +
    `<span aria-hidden="true"> / </span><span class="sr-only">，你的</span>${letter(item.mine, '空')}</span>` +
    `<span class="sr-only">，</span><span class="verdict-word">${verdicts[item.verdict]}</span></li>`;
  return answers.rows.map((row, index) => {
    const items = answers.items.filter(({ item }) => item >= row.first && item <= row.last);
    return `<section class="item-row${row.count === null ? ' unfilled' : ''}" aria-labelledby="line-${index}">` +
      `<h3 id="line-${index}" class="line">${esc(row.line)}</h3><ul class="cells">${items.map(cell).join('')}</ul></section>`;
  }).join('');
}

// The whole page under its body: the title with the scale, the paper
// switch, the sheet, the bar with the total, and the 对答案 panel, closed.
export function pageHtml(core, sheet, byWrong) {
  const switches = core.papers.map((each, index) =>
    `<input type="radio" name="paper" id="paper-${each.id}" value="${index}" class="sr-only"` +
    `${index === sheet.paper ? ' checked' : ''}>` +
    `<label for="paper-${each.id}" title="${esc(each.name)}">${esc(each.shortName)}</label>`).join('');
  const bar = barView(sheet.report);
  return '<header class="top">' +
    `<h1>四六级算分器 <small>${esc(core.scale)}</small></h1>` +
    `<div id="papers" class="papers" role="radiogroup" aria-label="试卷">${switches}</div></header>` +
    `<main id="sheet" class="sheet" data-paper="${sheet.paper}">${sheetHtml(core, sheet, byWrong)}</main>` +
    '<section id="bar" class="bar" aria-label="成绩"><div class="bar-in">' +
    `<p class="total"><span class="label">${esc(core.totalName)}</span> ` +
    `<output id="total" aria-describedby="verdict">${esc(bar.total)}</output></p>` +
    `<p id="verdict" class="${bar.standing}"${bar.verdict ? '' : ' hidden'}>${esc(bar.verdict)}</p>` +
    `<p id="range" class="figure">${esc(bar.range)}</p>` +
    `<p id="combined" class="figure">${esc(bar.combined)}</p></div>` +
    '<p id="announce" class="sr-only" role="status" aria-live="polite" aria-atomic="true"></p>' +
    '<p id="toast" class="toast" role="status" aria-live="polite"></p></section>' + answersPanelHtml();
}
