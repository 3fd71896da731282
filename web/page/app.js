// The page: the calculator's own core (core.wasm, built from calc/) holds the
// papers, the sheets, the rules and the report; this file only shows what the
// core answers and passes it what the candidate does.

const STORE = 'cet-calculator';
const HINT_MS = 2000;

// ---- The core ---------------------------------------------------------------

async function loadCore() {
  // The module imports a few WASI calls (files it never opens); none is used.
  let module;
  try {
    module = await self.cetCore; // begun in the page's head
  } catch {
    // A host that serves the module as another type than application/wasm.
    module = await WebAssembly.compile(await (await fetch('core.wasm')).arrayBuffer());
  }
  const imports = {};
  for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
    if (kind !== 'function') continue;
    (imports[from] ??= {})[name] = () => 52; // ENOSYS
  }
  const { exports } = await WebAssembly.instantiate(module, imports);
  exports._initialize();
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const read = (address) =>
    JSON.parse(decoder.decode(new Uint8Array(exports.memory.buffer, address,
                                             exports.cet_output_length())));
  const put = (text) => {
    const bytes = encoder.encode(text);
    const address = exports.cet_input(bytes.length);
    new Uint8Array(exports.memory.buffer, address, bytes.length).set(bytes);
    return bytes.length;
  };
  return {
    papers: () => read(exports.cet_papers()),
    open: (paper, recorded) => read(exports.cet_open(paper, recorded ? 1 : 0)),
    edit: (row, text) => read(exports.cet_edit(row, put(text))),
    paste: (row, text) => read(exports.cet_paste(row, put(text))),
    step: (row, up) => read(exports.cet_step(row, up ? 1 : 0)),
    pickTask: (form) => read(exports.cet_pick_task(form)),
    restore: () => read(exports.cet_restore()),
    undo: () => read(exports.cet_undo()),
    redo: () => read(exports.cet_redo()),
    endTyping: () => exports.cet_end_typing(),
    enterKept: (task, counts) => read(exports.cet_enter_kept(put([task, ...counts].join('\n')))),
  };
}

// ---- Small helpers ----------------------------------------------------------

const $ = (id) => document.getElementById(id);

function element(tag, props = {}, ...children) {
  const made = document.createElement(tag);
  for (const [key, value] of Object.entries(props)) {
    if (key === 'class') made.className = value;
    else if (key.startsWith('aria-') || key === 'role' || key === 'for') made.setAttribute(key, value);
    else made[key] = value;
  }
  made.append(...children);
  return made;
}

let toastTimer = 0;
function toast(text) {
  const shown = $('toast');
  shown.textContent = text;
  shown.classList.add('shown');
  clearTimeout(toastTimer);
  toastTimer = setTimeout(() => shown.classList.remove('shown'), 2500);
}

// ---- Kept entries -------------------------------------------------------------

function loadKept() {
  try {
    const kept = JSON.parse(localStorage.getItem(STORE));
    if (kept && typeof kept === 'object' && kept.sheets) return kept;
  } catch { /* unreadable: start afresh */ }
  return { paper: null, sheets: {} };
}

function keep(papers, sheet) {
  const kept = loadKept();
  kept.paper = papers[sheet.paper].id;
  kept.sheets[kept.paper] = { task: sheet.task, counts: sheet.counts };
  try {
    localStorage.setItem(STORE, JSON.stringify(kept));
  } catch { /* private mode or full: the page still works */ }
}

// ---- The page ---------------------------------------------------------------

class Page {
  constructor(core, papers) {
    this.core = core;
    this.papers = papers;
    this.rows = []; // the shown paper's row controls
    this.hintTimers = new Map();
  }

  start() {
    const kept = loadKept();
    let first = 0;
    this.papers.forEach((paper, index) => {
      const sheet = kept.sheets[paper.id];
      if (sheet && Array.isArray(sheet.counts)) {
        this.core.open(index, false);
        this.core.enterKept(String(sheet.task ?? ''), sheet.counts.map(String));
      }
      if (paper.id === kept.paper) first = index;
    });
    this.buildPaperSwitch();
    const sheet = this.core.open(first, false);
    this.show(sheet, true);
    document.addEventListener('keydown', (event) => this.shortcut(event));
  }

  buildPaperSwitch() {
    const group = $('papers');
    this.papers.forEach((paper, index) => {
      const input = element('input', { type: 'radio', name: 'paper', id: `paper-${paper.id}`,
                                        value: String(index), class: 'sr-only' });
      input.addEventListener('change', () => this.show(this.core.open(index, true), true));
      const label = element('label', { for: input.id, title: paper.name }, paper.shortName);
      group.append(input, label);
    });
  }

  // Builds the shown paper's cards: one per section, a row per item type.
  build(sheet) {
    const paper = this.papers[sheet.paper];
    this.paperIndex = sheet.paper;
    const main = $('sheet');
    main.replaceChildren();
    main.append(element('h2', { class: 'paper-name' }, paper.name));
    this.rows = [];
    this.sectionScores = [];
    paper.sections.forEach((section, index) => {
      const heading = element('h3', { id: `section-${index}` }, section.name);
      const score = element('output', { class: 'score', 'aria-label': `${section.name}得分` });
      this.sectionScores.push(score);
      const card = element('section', { class: 'card', 'aria-labelledby': heading.id },
                           element('div', { class: 'card-head' }, heading, score));
      paper.rows.forEach((row, rowIndex) => {
        if (row.section === index) card.append(this.buildRow(paper, row, rowIndex));
      });
      main.append(card);
    });
    main.append(this.buildActions());
    main.setAttribute('aria-busy', 'false');
  }

  buildRow(paper, row, index) {
    const id = `count-${index}`;
    const title = element('span', { class: 'title' }, row.title);
    const meta = element('span', { id: `meta-${index}` });
    const wrong = element('span', { class: 'wrong', id: `wrong-${index}` });
    const label = element('label', { for: id, class: 'row-label' }, title,
                          element('span', { class: 'meta' }, meta, wrong));
    const box = element('input', {
      id, type: 'text', inputMode: 'numeric', autocomplete: 'off', enterKeyHint: 'next',
      spellcheck: false, class: 'count', 'aria-describedby': `meta-${index} wrong-${index}`,
      'aria-label': `${row.title} 正确题数`,
    });
    box.setAttribute('pattern', '[0-9]*');
    const minus = element('button', { type: 'button', class: 'step', 'aria-label': `${row.title} 减一` }, '−');
    const plus = element('button', { type: 'button', class: 'step', 'aria-label': `${row.title} 加一` }, '+');
    const hint = element('span', { class: 'hint', role: 'status' });
    const parts = [label];
    let task = null;
    if (row.followsTask && paper.tasks.length) {
      task = element('select', { class: 'task', 'aria-label': `${row.title}题型` },
                     ...paper.tasks.map((form, at) => element('option', { value: String(at) }, form.type)));
      task.addEventListener('change', () => this.show(this.core.pickTask(Number(task.value))));
      label.replaceChildren(label.lastChild);
      label.classList.add('sr-title');
      parts.unshift(task);
    }
    const line = element('div', { class: 'row' }, ...parts,
                         element('div', { class: 'stepper' }, minus, box, plus), hint);
    this.rows.push({ box, wrong, hint, meta, task, selfEstimated: row.selfEstimated, title: row.title });

    minus.addEventListener('click', () => this.show(this.core.step(index, false)));
    plus.addEventListener('click', () => this.show(this.core.step(index, true)));
    this.wireBox(box, index);
    return line;
  }

  wireBox(box, row) {
    // A tap or Tab into the box selects its count, so that a digit typed next
    // replaces it; the tap's own click would otherwise put the caret back.
    let focusedByPointer = false;
    box.addEventListener('pointerdown', () => { focusedByPointer = document.activeElement !== box; });
    box.addEventListener('focus', () => box.select());
    box.addEventListener('click', () => {
      if (focusedByPointer) box.select();
      focusedByPointer = false;
    });
    box.addEventListener('blur', () => this.core.endTyping());
    box.addEventListener('input', (event) => {
      if (event.isComposing) return;
      this.entered(row, this.core.edit(row, box.value));
    });
    box.addEventListener('compositionend', () => this.entered(row, this.core.edit(row, box.value)));
    const paste = (event, data) => {
      event.preventDefault();
      this.entered(row, this.core.paste(row, data.getData('text/plain')));
    };
    box.addEventListener('paste', (event) => paste(event, event.clipboardData));
    box.addEventListener('drop', (event) => paste(event, event.dataTransfer));
    box.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
        event.preventDefault();
        this.show(this.core.step(row, event.key === 'ArrowUp'));
      } else if (event.key === 'Enter') {
        event.preventDefault();
        const next = this.rows[row + 1];
        if (next) next.box.focus();
        else box.blur();
      }
    });
  }

  // The core's answer to an edit: the box shows the core's count, caret last,
  // and the hint, if any, beside it.
  entered(row, sheet) {
    const { box } = this.rows[row];
    this.show(sheet);
    box.value = sheet.counts[row];
    box.setSelectionRange(box.value.length, box.value.length);
    if (sheet.entry && sheet.entry.hint) this.hint(row, sheet.entry.hint);
  }

  hint(row, text) {
    const { hint } = this.rows[row];
    hint.textContent = text;
    hint.classList.add('shown');
    clearTimeout(this.hintTimers.get(row));
    this.hintTimers.set(row, setTimeout(() => {
      hint.classList.remove('shown');
      hint.textContent = '';
    }, HINT_MS));
  }

  buildActions() {
    const button = (text, action, extra = {}) => {
      const made = element('button', { type: 'button', ...extra }, text);
      made.addEventListener('click', action);
      return made;
    };
    this.undoButton = button('撤销', () => this.show(this.core.undo()), { id: 'undo' });
    this.redoButton = button('重做', () => this.show(this.core.redo()), { id: 'redo' });
    const actions = element('div', { class: 'actions' },
      button('全部满分', () => {
        this.show(this.core.restore());
        toast('已恢复满分，可撤销');
      }, { id: 'restore', class: 'primary' }),
      this.undoButton, this.redoButton,
      button('复制成绩', () => this.copy(), { id: 'copy' }),
      button('保存图片', () => this.savePicture(), { id: 'picture' }));
    if (navigator.share) {
      actions.append(button('分享', () => navigator.share({ text: this.sheet.text }).catch(() => {}),
                            { id: 'share' }));
    }
    return element('div', { class: 'card actions-card' }, actions,
                   element('p', { class: 'note' }, '估分仅供参考，以成绩单为准。'));
  }

  async copy() {
    const text = this.sheet.text;
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      const area = element('textarea', { value: text, class: 'sr-only' });
      document.body.append(area);
      area.select();
      document.execCommand('copy');
      area.remove();
    }
    toast('成绩已复制');
  }

  async savePicture() {
    const canvas = drawReport(this.sheet.report);
    const blob = await new Promise((done) => canvas.toBlob(done, 'image/png'));
    const name = `${this.papers[this.sheet.paper].id}-score.png`;
    const file = new File([blob], name, { type: 'image/png' });
    if (navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file] }).catch(() => {});
      return;
    }
    const link = element('a', { href: URL.createObjectURL(blob), download: name });
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // Undo and redo go through the sheet's one history wherever the focus is,
  // a count box included, as in the window.
  shortcut(event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
    const key = event.key.toLowerCase();
    if (key === 'z' && !event.shiftKey) this.show(this.core.undo());
    else if (key === 'y' || (key === 'z' && event.shiftKey)) this.show(this.core.redo());
    else return;
    event.preventDefault();
  }

  // Shows what the core answered; `rebuild` where the paper may have changed.
  show(sheet, rebuild = false) {
    if (rebuild || sheet.paper !== this.paperIndex) this.build(sheet);
    this.sheet = sheet;
    const paper = this.papers[sheet.paper];
    $(`paper-${paper.id}`).checked = true;
    this.rows.forEach((row, index) => {
      const count = sheet.counts[index];
      if (row.box.value !== count) row.box.value = count;
      // A self-estimated row has no wrong count; its title says it is self-estimated.
      row.wrong.textContent = row.selfEstimated ? '' : `错 ${sheet.wrong[index]}`;
      const maximum = sheet.maxima[index];
      const unit = row.selfEstimated ? '分' : '题';
      row.meta.textContent = maximum === null ? '' : `满分 ${maximum} ${unit}`;
      if (row.task && sheet.taskForm !== null) row.task.value = String(sheet.taskForm);
    });
    sheet.report.sections.forEach((section, index) => {
      this.sectionScores[index].textContent = section.score;
    });
    this.undoButton.disabled = !sheet.canUndo;
    this.undoButton.title = sheet.undo;
    this.redoButton.disabled = !sheet.canRedo;
    this.redoButton.title = sheet.redo;
    this.showBar(sheet.report);
    keep(this.papers, sheet);
  }

  showBar(report) {
    $('bar').hidden = false;
    $('total').textContent = report.total;
    $('combined').textContent = report.combined ? report.combined.caption : '';
    const verdict = $('verdict');
    verdict.textContent = report.verdict;
    verdict.classList.toggle('reached', report.reached);
    verdict.hidden = !report.verdict;
    // Read out once the candidate pauses, not at every digit.
    clearTimeout(this.announceTimer);
    this.announceTimer = setTimeout(() => {
      $('announce').textContent = [`总分 ${report.total}`, report.verdict].filter(Boolean).join('，');
    }, 600);
  }
}

// ---- The picture ------------------------------------------------------------

// The report drawn at the screen's pixel ratio, to save or share.
function drawReport(report) {
  const ratio = Math.max(1, Math.min(window.devicePixelRatio || 1, 4));
  const width = 360;
  const line = 26;
  const lines = 3 + report.sections.reduce((sum, s) => sum + 1 + s.rows.length, 0) +
                (report.combined ? 1 : 0);
  const height = lines * line + 70;
  const canvas = element('canvas', { width: width * ratio, height: height * ratio });
  const g = canvas.getContext('2d');
  g.scale(ratio, ratio);
  g.fillStyle = '#ffffff';
  g.fillRect(0, 0, width, height);
  const font = (size, bold) =>
    `${bold ? 'bold ' : ''}${size}px ${getComputedStyle(document.documentElement).fontFamily}`;
  let y = 36;
  g.fillStyle = '#0b4f9c';
  g.font = font(19, true);
  g.fillText(report.heading, 20, y);
  y += line + 6;
  for (const section of report.sections) {
    g.fillStyle = '#1b1f24';
    g.font = font(16, true);
    g.fillText(section.name, 20, y);
    g.textAlign = 'right';
    g.fillText(section.score, width - 20, y);
    g.textAlign = 'left';
    y += line;
    g.font = font(14, false);
    g.fillStyle = '#3d4651';
    for (const row of section.rows) {
      g.fillText(row.title, 36, y);
      g.textAlign = 'right';
      g.fillText(row.counts, width - 20, y);
      g.textAlign = 'left';
      y += line;
    }
  }
  g.strokeStyle = '#c7d0da';
  g.beginPath();
  g.moveTo(20, y - 14);
  g.lineTo(width - 20, y - 14);
  g.stroke();
  y += 6;
  g.fillStyle = '#1b1f24';
  if (report.combined) {
    g.font = font(15, false);
    g.fillText(report.combined.caption, 20, y);
    y += line;
  }
  g.font = font(24, true);
  g.fillStyle = '#a00000';
  g.fillText(`总分 ${report.total}`, 20, y + 6);
  if (report.verdict) {
    g.font = font(15, true);
    g.fillStyle = report.reached ? '#0b5d1e' : '#a00000';
    g.textAlign = 'right';
    g.fillText(report.verdict, width - 20, y + 4);
  }
  return canvas;
}

// ---- Start ------------------------------------------------------------------

async function start() {
  const core = await loadCore();
  const page = new Page(core, core.papers());
  page.start();
  // On the screen once the frame that lays it out has been painted.
  requestAnimationFrame(() => setTimeout(() => performance.mark('cet-first-result')));
  window.cetPage = page; // for the browser tests
  // Once the result shows: keeping the files for the next visit can wait.
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}

start().catch((error) => {
  $('sheet').replaceChildren(element('p', { class: 'note' }, '载入失败，请刷新重试。'));
  console.error(error);
});
