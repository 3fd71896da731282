// The page: the calculator's own core (core.wasm, built from calc/) holds the
// papers, the sheets, the rules and the report; this file only shows what the
// core answers and passes it what the candidate does. The page arrives with
// its default paper's sheet already written by the build (render.js): the
// script takes that over and writes a sheet again only on a switch.

import { AnswersPanel } from './answers.js';
import { loadCore } from './core.js';
import { $, clearToast, element, setText, toast } from './dom.js';
import { keep, keepMode, keptMode, restoreKept } from './kept.js';
import { drawReport } from './picture.js';
import { barView, holdsWrongCount, rowView, sheetHtml } from './render.js';

const HINT_MS = 2000;

class Page {
  constructor(core) {
    this.core = core;
    this.papers = core.papers;
    this.hintTimers = new Map();
  }

  start() {
    // Said once: from now on the store holds what is entered here.
    if (restoreKept(this.core)) toast('上次保存的记录无法读取，已从满分开始；原记录已另存在浏览器里。');
    this.byWrong = keptMode();
    const sheet = this.core.sheet();
    // The written sheet is the default paper's as it first shows: kept
    // entries and the mode change its figures in place; another paper is
    // written anew.
    this.show(sheet);
    this.listen($('sheet'));
    this.answers = new AnswersPanel(this.core, (filled) => this.show(filled));
  }

  // Every control of the sheet answers through the sheet itself, so that a
  // sheet written anew needs nothing wired again.
  listen(main) {
    const rowOf = (target) => Number(target.dataset.row);
    const isBox = (target) => target.classList?.contains('count');
    $('papers').addEventListener('change', (event) =>
      this.show(this.core.open(Number(event.target.value), true)));
    main.addEventListener('click', (event) => {
      const button = event.target.closest('button');
      if (!button) return;
      if (button.dataset.up !== undefined) {
        // − and + change what the box shows.
        const row = rowOf(button);
        this.show(this.core.step(row, button.dataset.up === 'true', this.takesWrong(row)));
      } else {
        this.actions[button.id]?.();
      }
    });
    main.addEventListener('change', (event) => {
      if (event.target.classList.contains('task')) this.show(this.core.pickTask(Number(event.target.value)));
    });
    // A tap or Tab into a box selects its count, so that a digit typed next
    // replaces it; the tap's own click would otherwise put the caret back.
    let focusedByPointer = null;
    main.addEventListener('pointerdown', (event) => {
      focusedByPointer = isBox(event.target) && document.activeElement !== event.target ? event.target : null;
    });
    main.addEventListener('focusin', (event) => { if (isBox(event.target)) event.target.select(); });
    main.addEventListener('click', (event) => {
      if (event.target === focusedByPointer) event.target.select();
      focusedByPointer = null;
    });
    main.addEventListener('focusout', (event) => { if (isBox(event.target)) this.core.endTyping(); });
    const edit = (box) => {
      const row = rowOf(box);
      this.entered(row, this.takesWrong(row) ? this.core.editWrong(row, box.value) : this.core.edit(row, box.value));
    };
    main.addEventListener('input', (event) => { if (isBox(event.target) && !event.isComposing) edit(event.target); });
    main.addEventListener('compositionend', (event) => { if (isBox(event.target)) edit(event.target); });
    const paste = (event, data) => {
      if (!isBox(event.target)) return;
      event.preventDefault();
      const row = rowOf(event.target);
      const text = data.getData('text/plain');
      this.entered(row, this.takesWrong(row) ? this.core.pasteWrong(row, text) : this.core.paste(row, text));
    };
    main.addEventListener('paste', (event) => paste(event, event.clipboardData));
    main.addEventListener('drop', (event) => paste(event, event.dataTransfer));
    main.addEventListener('keydown', (event) => {
      if (!isBox(event.target)) return;
      const row = rowOf(event.target);
      if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
        event.preventDefault();
        this.show(this.core.step(row, event.key === 'ArrowUp', this.takesWrong(row)));
      } else if (event.key === 'Enter') {
        event.preventDefault();
        const next = $(`count-${row + 1}`);
        if (next) next.focus();
        else event.target.blur();
      }
    });
    document.addEventListener('keydown', (event) => this.shortcut(event));
    this.actions = {
      'by-wrong': () => {
        this.byWrong = !this.byWrong;
        keepMode(this.byWrong);
        this.show(this.sheet);
      },
      restore: () => {
        this.show(this.core.restore());
        toast('已恢复满分，可撤销');
      },
      undo: () => this.show(this.core.undo()),
      redo: () => this.show(this.core.redo()),
      answers: () => this.answers.open(),
      copy: () => this.copy(),
      picture: () => this.savePicture(),
      share: () => navigator.share({ text: this.sheet.text }).catch(() => {}),
    };
  }

  // Whether the row's box holds its wrong count now.
  takesWrong(row) { return holdsWrongCount(this.paper.rows[row], this.byWrong); }

  // The core's answer to an edit: the box shows the core's count, caret last,
  // and the hint, if any, over the row.
  entered(row, sheet) {
    const box = $(`count-${row}`);
    this.show(sheet);
    box.setSelectionRange(box.value.length, box.value.length);
    if (sheet.entry && sheet.entry.hint) this.hint(row, sheet.entry.hint);
  }

  hint(row, text) {
    const hint = $(`count-${row}`).closest('.row').querySelector('.hint');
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
    const canvas = drawReport(this.sheet.report, this.core.totalName);
    const blob = await new Promise((done) => canvas.toBlob(done, 'image/png'));
    const name = `${this.paper.id}-score.png`;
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
    // In the 对答案 panel the fields undo their own typing.
    if (event.target.closest?.('dialog')) return;
    const key = event.key.toLowerCase();
    if (key === 'z' && !event.shiftKey) this.show(this.core.undo());
    else if (key === 'y' || (key === 'z' && event.shiftKey)) this.show(this.core.redo());
    else return;
    event.preventDefault();
  }

  // Writes the shown paper's sheet anew: on a switch, and at the start where
  // the one written is another paper's.
  write(sheet) {
    clearToast(); // it spoke of the paper left
    this.hintTimers.forEach(clearTimeout);
    const main = $('sheet');
    main.innerHTML = sheetHtml(this.core, sheet, this.byWrong);
    main.dataset.paper = String(sheet.paper);
  }

  // Shows what the core answered, each figure set in place.
  show(sheet) {
    if (sheet.paper !== Number($('sheet').dataset.paper)) this.write(sheet);
    this.sheet = sheet;
    this.paper = this.papers[sheet.paper];
    $(`paper-${this.paper.id}`).checked = true;
    if (navigator.share && !$('share')) {
      $('picture').after(element('button', { type: 'button', id: 'share' }, '分享'));
    }
    this.paper.rows.forEach((row, index) => {
      const view = rowView(this.core, row, index, sheet, this.byWrong);
      const box = $(`count-${index}`);
      if (box.value !== view.value) box.value = view.value;
      if (box.getAttribute('aria-label') !== view.label) box.setAttribute('aria-label', view.label);
      box.classList.toggle('wrong-count', view.wrongBox);
      setText($(`meta-${index}`), view.line);
      setText($(`wrong-${index}`), view.other);
      const task = box.closest('.row').querySelector('.task');
      if (task && sheet.taskForm !== null) task.value = String(sheet.taskForm);
    });
    $('sheet').querySelectorAll('.score').forEach((score, index) => setText(score, sheet.scores[index]));
    $('by-wrong')?.setAttribute('aria-pressed', String(this.byWrong));
    for (const [id, can, caption] of [['undo', sheet.canUndo, sheet.undo], ['redo', sheet.canRedo, sheet.redo]]) {
      $(id).disabled = !can;
      $(id).title = caption;
    }
    this.showBar(sheet.report);
    keep(this.core);
  }

  showBar(report) {
    const view = barView(report);
    setText($('total'), view.total);
    setText($('range'), view.range);
    setText($('combined'), view.combined);
    const verdict = $('verdict');
    setText(verdict, view.verdict);
    if (verdict.className !== view.standing) verdict.className = view.standing;
    verdict.hidden = !view.verdict;
    // Read out as one sentence once the candidate pauses, not at every digit.
    clearTimeout(this.announceTimer);
    this.announceTimer = setTimeout(() => { $('announce').textContent = report.spoken; }, 600);
  }
}

async function start() {
  const core = await loadCore();
  const page = new Page(core);
  page.start();
  window.cetPage = page; // for the browser tests
  // Taken over, and any figure that changed on the screen once the frame
  // after it has been painted. Keeping the files for the next visit waits
  // until then.
  requestAnimationFrame(() => setTimeout(() => {
    performance.mark('cet-taken-over');
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  }));
}

start().catch((error) => {
  $('sheet').prepend(element('p', { class: 'note' }, '载入失败，请刷新重试。'));
  console.error(error);
});
