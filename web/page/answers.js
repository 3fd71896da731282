// The 对答案 panel: the key pasted and the candidate's letters typed go to
// the core as they change, and are kept for the next visit as an edit is; the
// panel shows the core's check of them, and 填入 enters the counts it gives as
// one step of the history.
import { $, element, toast } from './dom.js';
import { keep } from './kept.js';
import { answersHtml } from './render.js';

export class AnswersPanel {
  // `showSheet` shows a sheet the core answered, as the page does after an edit.
  constructor(core, showSheet) {
    this.core = core;
    this.showSheet = showSheet;
    this.panel = $('answers-panel');
    for (const field of [$('key'), $('mine')]) {
      // An input method's text goes over once it is committed.
      field.addEventListener('input', (event) => { if (!event.isComposing) this.changed(field); });
      field.addEventListener('compositionend', () => this.changed(field));
      // A paste past the longest key is refused before the field takes it: a
      // browser lays out a megabyte in a text field for seconds.
      for (const [kind, data] of [['paste', 'clipboardData'], ['drop', 'dataTransfer']]) {
        field.addEventListener(kind, (event) => {
          const added = event[data]?.getData('text/plain') ?? '';
          const kept = field.value.length - (field.selectionEnd - field.selectionStart);
          if (kept + added.length <= this.core.longestAnswerText) return;
          event.preventDefault();
          this.refused(field, kept + added.length);
        });
      }
    }
    $('fill').addEventListener('click', () => this.fill());
    $('answers-close').addEventListener('click', () => this.panel.close());
  }

  // Opens on the shown paper's texts as the core holds them.
  open() {
    const answers = this.core.answers();
    $('key').value = answers.key;
    $('mine').value = answers.mine;
    this.showCheck(answers);
    this.panel.showModal();
  }

  changed(field) {
    this.showCheck(field.id === 'key' ? this.core.setKey(field.value) : this.core.setMine(field.value));
    keep(this.core);
  }

  // Said under the field, where its problems are, until its text next changes.
  refused(field, length) {
    $(`${field.id}-problems`).prepend(element('li', {}, this.core.answerTextTooLong(length)));
  }

  showCheck(answers) {
    $('items').innerHTML = answersHtml(this.core, answers);
    for (const [id, problems] of [['key-problems', answers.keyProblems], ['mine-problems', answers.mineProblems]]) {
      const list = $(id);
      // Said again only when it changed: the list is read out.
      if ([...list.children].map((item) => item.textContent).join('\n') !== problems.join('\n')) {
        list.replaceChildren(...problems.map((problem) => element('li', {}, problem)));
      }
    }
    $('fill').disabled = !answers.rows.some((row) => row.count !== null);
  }

  fill() {
    this.panel.close();
    this.showSheet(this.core.fill());
    toast('已按答案填入，可撤销');
  }
}
