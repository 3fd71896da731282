// The page: the calculator's own core (core.wasm, built from calc/) holds the
// papers, the sheets, the rules and the report; this file only shows what the
// core answers and passes it what the candidate does.

import { loadCore } from './core.js';
import { $, clearToast, element, toast } from './dom.js';
import { keep, keepMode, loadKept } from './kept.js';
import { drawReport } from './picture.js';

const HINT_MS = 2000;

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
    this.byWrong = kept.byWrong === true;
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
    if (paper.rows.some((row) => row.takesWrongCount)) main.append(this.buildModeSwitch());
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

  // Whether the counted rows' boxes take the wrong counts, as candidates
  // count them after checking their answers; every such row follows it.
  buildModeSwitch() {
    const button = element('button', { type: 'button', id: 'by-wrong', class: 'mode',
                                       'aria-pressed': String(this.byWrong) }, '按错题数输入');
    button.addEventListener('click', () => {
      this.byWrong = !this.byWrong;
      button.setAttribute('aria-pressed', String(this.byWrong));
      keepMode(this.byWrong);
      this.show(this.sheet);
    });
    return button;
  }

  // Whether the row's box holds its wrong count now.
  takesWrong(row) { return this.byWrong && this.rows[row].takesWrongCount; }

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
    this.rows.push({ box, wrong, hint, meta, task, selfEstimated: row.selfEstimated, title: row.title,
                     takesWrongCount: row.takesWrongCount });

    // − and + change what the box shows: on a wrong count, + is a count fewer.
    minus.addEventListener('click', () => this.show(this.core.step(index, this.takesWrong(index))));
    plus.addEventListener('click', () => this.show(this.core.step(index, !this.takesWrong(index))));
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
    const edit = () => this.entered(row, this.takesWrong(row) ? this.core.editWrong(row, box.value)
                                                               : this.core.edit(row, box.value));
    box.addEventListener('input', (event) => {
      if (!event.isComposing) edit();
    });
    box.addEventListener('compositionend', edit);
    const paste = (event, data) => {
      event.preventDefault();
      const text = data.getData('text/plain');
      this.entered(row, this.takesWrong(row) ? this.core.pasteWrong(row, text) : this.core.paste(row, text));
    };
    box.addEventListener('paste', (event) => paste(event, event.clipboardData));
    box.addEventListener('drop', (event) => paste(event, event.dataTransfer));
    box.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
        event.preventDefault();
        this.show(this.core.step(row, (event.key === 'ArrowUp') !== this.takesWrong(row)));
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
    box.value = this.shownIn(row, sheet);
    box.setSelectionRange(box.value.length, box.value.length);
    if (sheet.entry && sheet.entry.hint) this.hint(row, sheet.entry.hint);
  }

  hint(row, text) {
    const { hint } = this.rows[row];
    hint.textContent = text;
    hint.classList.add('shown');
    // Never under the bar: the row moves up above it where it must.
    const under = hint.getBoundingClientRect().bottom - $('bar').getBoundingClientRect().top;
    if (under > 0) window.scrollBy(0, under + 8);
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
                   element('p', { class: 'note', id: 'note' }));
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
    if (rebuild || sheet.paper !== this.paperIndex) {
      clearToast(); // it spoke of the paper left
      this.build(sheet);
      $('note').textContent = [this.papers[sheet.paper].estimatesNote, '估分仅供参考，以成绩单为准。']
        .filter(Boolean).join('');
    }
    this.sheet = sheet;
    const paper = this.papers[sheet.paper];
    $(`paper-${paper.id}`).checked = true;
    this.rows.forEach((row, index) => {
      const shown = this.shownIn(index, sheet);
      if (row.box.value !== shown) row.box.value = shown;
      // A self-estimated row has no wrong count; its title says it is self-estimated.
      // The line names whichever of the two figures the box does not hold.
      const byWrong = this.takesWrong(index);
      row.wrong.textContent = row.selfEstimated ? '' : byWrong ? `对 ${sheet.counts[index]}`
                                                              : `错 ${sheet.wrong[index]}`;
      row.box.setAttribute('aria-label', `${row.title} ${byWrong ? '错题数' : '正确题数'}`);
      row.box.classList.toggle('wrong-count', byWrong);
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

  // What a row's box holds: its count, or its wrong count.
  shownIn(row, sheet) { return this.takesWrong(row) ? sheet.wrong[row] : sheet.counts[row]; }

  showBar(report) {
    $('bar').hidden = false;
    $('total').textContent = report.total;
    $('range').textContent = report.range ? report.range.caption : '';
    $('combined').textContent = report.combined ? report.combined.caption : '';
    const verdict = $('verdict');
    verdict.textContent = report.verdict;
    verdict.className = `verdict ${report.standing}`;
    verdict.hidden = !report.verdict;
    // Read out as one sentence once the candidate pauses, not at every digit.
    clearTimeout(this.announceTimer);
    this.announceTimer = setTimeout(() => { $('announce').textContent = report.spoken; }, 600);
  }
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
