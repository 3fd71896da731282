// The page in Debian's chromium at a phone's size, with touch: taps and typed
// digits as a candidate makes them.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { beforeEach, describe, test } from 'node:test';
import { coreFrom } from '../first-paint.mjs';
import { PHONE, SITE, SMALL_PHONE, firstResult, serverAndBrowser } from './support.mjs';

const require = createRequire(import.meta.url);

const shared = serverAndBrowser();
let page;

// A fresh page at full marks on `paperId`, nothing kept from another test.
async function fresh(paperId = 'cet6', viewport = PHONE) {
  await page?.close();
  page = await shared.browser.newPage();
  await page.setViewport(viewport);
  await page.goto(shared.server.url);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await firstResult(page);
  await choosePaper(paperId);
}

async function choosePaper(paperId) {
  await page.tap(`label[for="paper-${paperId}"]`);
  await page.waitForFunction((id) => document.getElementById(`paper-${id}`).checked, { polling: 20 }, paperId);
}

// The rows' boxes in table order.
const box = (row) => `#count-${row}`;
const value = (row) => page.$eval(box(row), (input) => input.value);

// A tap into the box, then the digits typed, as on a phone's number pad.
async function tapAndType(row, digits) {
  await page.$eval(box(row), (input) => input.scrollIntoView({ block: 'center' }));
  await page.tap(box(row));
  await page.keyboard.type(digits);
}

async function typeCounts(counts) {
  for (const [row, digits] of counts.entries()) await tapAndType(row, digits);
}

const scores = () =>
  page.evaluate(() => [...document.querySelectorAll('.card-head .score'), document.getElementById('total')]
    .map((shown) => shown.textContent));

const hint = (row) => page.$eval(box(row), (input) => input.closest('.row').querySelector('.hint').textContent);

// 对答案, opened where it is closed.
async function openAnswers() {
  if (await page.$eval('#answers-panel', (panel) => panel.open)) return;
  await page.$eval('#answers', (button) => button.scrollIntoView({ block: 'center' }));
  await page.tap('#answers');
}

// The field's text replaced: tapped, all of it selected, then `enter` types
// or pastes over it.
async function replaceIn(field, enter) {
  await openAnswers();
  await page.tap(field);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await enter();
}

// A key pasted as from another page: through the clipboard (the test grants
// it) and Ctrl+V.
const pasteKey = (text) => replaceIn('#key', async () => {
  await page.evaluate((copied) => navigator.clipboard.writeText(copied), text);
  await page.keyboard.press('KeyV', { commands: ['Paste'] });
});
const typeMine = (text) => replaceIn('#mine', () => page.keyboard.type(text));

async function allowClipboard() {
  await shared.browser.defaultBrowserContext().overridePermissions(
    shared.server.url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
}

async function copiedText() {
  await page.tap('#copy');
  return page.evaluate(() => navigator.clipboard.readText());
}

describe('the worked example on each paper', () => {
  // As window_tests and calc_tests have them.
  const cases = [
    { paper: 'cet6', counts: ['6', '5', '7', '7', '6', '7', '9', '10'],
      scores: ['172.2', '167.9', '75.0', '80.3', '495'], combined: '写作和翻译：155.3', range: '估分区间：479–495',
      verdict: '已达 425' },
    { paper: 'cet4', counts: ['3', '4', '4', '5', '4', '4', '7', '6'],
      scores: ['143.9', '142.5', '68.0', '64.5', '419'], combined: '写作和翻译：132.5', range: '估分区间：302–419',
      verdict: '距 425 还差 6 分' },
    { paper: 'cet6-2006', counts: ['6', '5', '7', '6', '2', '8', '3', '7', '6', '3', '9'],
      scores: ['172.2', '170.8', '75.0', '75.0', '493'], combined: '', range: '', verdict: '' },
  ];
  for (const c of cases) {
    test(c.paper, async () => {
      await fresh(c.paper);
      await typeCounts(c.counts);
      assert.deepEqual(await scores(), c.scores);
      assert.equal(await page.$eval('#combined', (shown) => shown.textContent), c.combined);
      assert.equal(await page.$eval('#range', (shown) => shown.textContent), c.range);
      assert.equal(await page.$eval('#verdict', (shown) => shown.textContent), c.verdict);
    });
  }

  test('the copied and the shared text are the window\'s', async () => {
    await fresh('cet6');
    // A share sheet, which headless chromium lacks, that keeps what it is given.
    await page.evaluateOnNewDocument(() => { navigator.share = async (data) => { window.shared = data; }; });
    await page.reload();
    await firstResult(page);
    const context = shared.browser.defaultBrowserContext();
    await context.overridePermissions(shared.server.url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write',
                                                                     'clipboard-sanitized-write']);
    // PaperWindow.CopiesTheResultAsPlainText in window_tests: 1_3 at 7, 4_1 at 10.
    await tapAndType(2, '7');
    await tapAndType(7, '10');
    const text = '六级（2016年6月起） 估分\n' +
                 '听力理解 199.5\n' +
                 '  长对话：对 8，错 0\n' +
                 '  听力篇章：对 7，错 0\n' +
                 '  讲话/报道/讲座：对 7，错 3\n' +
                 '阅读理解 248.5\n' +
                 '  选词填空：对 10，错 0\n' +
                 '  长篇阅读：对 10，错 0\n' +
                 '  仔细阅读：对 10，错 0\n' +
                 '翻译 106.5\n' +
                 '  翻译自估分：15\n' +
                 '写作 80.3\n' +
                 '  写作自估分：10\n' +
                 '写作和翻译 186.8\n' +
                 '估分区间 632–635\n' +
                 '总分 635（已达 425）\n';
    assert.equal(await copiedText(), text);
    await page.tap('#share');
    assert.deepEqual(await page.evaluate(() => window.shared), { text });
  });
});

// Every row at one share of its maximum, as report_test has it: the verdict
// says 已达 only when both estimates reach 425, in its colour and in one
// sentence read out; the bar keeps its height whatever the verdict says.
test('the verdict says how sure it is, and the bar keeps its height at 320 px', async () => {
  await fresh('cet6', SMALL_PHONE);
  const cases = [
    { counts: ['3', '3', '4', '4', '4', '4', '6', '6'], total: '411', range: '估分区间：284–411',
      verdict: '距 425 还差 14 分', standing: 'short' },
    { counts: ['4', '4', '5', '5', '5', '5', '8', '8'], total: '446', range: '估分区间：366–446',
      verdict: '可能已达 425', standing: 'uncertain' },
    { counts: ['5', '4', '6', '6', '6', '6', '9', '9'], total: '472', range: '估分区间：426–472',
      verdict: '已达 425', standing: 'reached' },
    { counts: ['0', '0', '0', '0', '0', '0', '0', '0'], total: '290', range: '估分区间：0–290',
      verdict: '距 425 还差 135 分', standing: 'short' },
  ];
  const heights = [];
  for (const c of cases) {
    await typeCounts(c.counts);
    assert.deepEqual(await page.evaluate(() => {
      const verdict = document.getElementById('verdict');
      return [document.getElementById('total').textContent, document.getElementById('range').textContent,
              verdict.textContent, verdict.className];
    }), [c.total, c.range, c.verdict, `verdict ${c.standing}`]);
    const bar = await page.evaluate(() => ({
      height: document.querySelector('.bar').getBoundingClientRect().height,
      clipped: [...document.querySelectorAll('.bar-in p')].filter((shown) => shown.scrollWidth > shown.clientWidth)
        .map((shown) => shown.id || shown.className),
      visible: document.getElementById('verdict').checkVisibility(),
    }));
    assert.deepEqual(bar.clipped, [], c.verdict);
    assert.ok(bar.visible, c.verdict);
    heights.push(bar.height);
  }
  assert.equal(new Set(heights).size, 1, `bar heights ${heights}`);
  // Read out as one sentence once typing pauses.
  await page.waitForFunction(
    () => document.getElementById('announce').textContent === '总分 290，估分区间 0 到 290，距 425 还差 135 分',
    { polling: 20, timeout: 3000 });
});

test('the verdict shows only where the paper has a line: none on the 2006 paper\'s bar', async () => {
  await fresh('cet6');
  const verdictShown = () => page.$eval('#verdict', (verdict) =>
    verdict.checkVisibility() && verdict.getBoundingClientRect().width > 0);
  assert.equal(await verdictShown(), true);
  await choosePaper('cet6-2006');
  assert.equal(await verdictShown(), false);
  await page.reload(); // the 2006 paper shown at the start
  await firstResult(page);
  assert.equal(await verdictShown(), false);
  await choosePaper('cet4');
  assert.equal(await verdictShown(), true);
});

// What the core says once for the window's help too.
test('each paper\'s small print is the core\'s', async () => {
  const core = await coreFrom(await readFile(join(SITE, 'core.wasm')));
  await fresh('cet6');
  for (const paper of core.papers) {
    await choosePaper(paper.id);
    assert.equal(await page.$eval('#note', (note) => note.textContent), paper.smallPrint, paper.id);
  }
});

describe('wrong counts typed', () => {
  beforeEach(() => fresh('cet6'));

  const byWrong = async (on) => {
    if (await page.$eval('#by-wrong', (button) => button.getAttribute('aria-pressed')) !== String(on)) {
      await page.tap('#by-wrong');
    }
  };

  test('every counted row follows the switch; the count follows the wrong count typed', async () => {
    await byWrong(true);
    // 1 point (长对话), 2 points (讲话/报道/讲座) and half a point (选词填空).
    await tapAndType(0, '2');
    await tapAndType(2, '3');
    await tapAndType(3, '4');
    assert.deepEqual(await page.evaluate(() => window.cetPage.sheet.counts.slice(0, 4)), ['6', '7', '7', '6']);
    assert.equal(await page.$eval('#wrong-0', (shown) => shown.textContent), '对 6');
    assert.equal(await page.$eval(box(0), (input) => input.getAttribute('aria-label')), '长对话 错题数');
    // Past the maximum: refused, with the hint.
    await tapAndType(2, '12');
    assert.equal(await value(2), '1');
    assert.equal(await hint(2), '最多 10 题');
    // + is one wrong more; a self-estimated row keeps its mark.
    await page.tap('button[aria-label="长对话 加一"]');
    assert.equal(await value(0), '3');
    assert.equal(await page.evaluate(() => window.cetPage.sheet.counts[0]), '5');
    assert.equal(await value(6), '15');
    await byWrong(false);
    assert.deepEqual([await value(0), await value(2)], ['5', '9']);
  });

  test('a wrong count typed is one step to undo, and kept with the switch across a reload', async () => {
    await byWrong(true);
    await tapAndType(5, '13'); // 1, then 3 refused
    await page.keyboard.press('Backspace');
    await page.keyboard.type('4');
    await page.tap('#count-6'); // the typing ends
    assert.equal(await page.$eval('#undo', (button) => button.title), '撤销 仔细阅读 错 0→4');
    // Where the page is still scrolling the box tapped clear of the bar.
    await page.$eval('#undo', (button) => button.scrollIntoView({ block: 'center' }));
    await page.tap('#undo');
    assert.equal(await value(5), '0');
    await page.tap('#redo');
    await page.reload();
    await firstResult(page);
    assert.equal(await page.$eval('#by-wrong', (button) => button.getAttribute('aria-pressed')), 'true');
    assert.equal(await value(5), '4');
    assert.equal(await page.evaluate(() => window.cetPage.sheet.counts[5]), '6');
  });
});

// The cases the window's tests run too: the same events, the same figures,
// words, steps and copied text.
describe('what the window shows', () => {
  const { cases } = require('../../tests/both_faces.json');
  const pressed = () => page.$eval('#by-wrong', (button) => button.getAttribute('aria-pressed'));
  const byWrong = async (on) => {
    if (await page.$('#by-wrong') && await pressed() !== String(on)) await page.tap('#by-wrong');
  };
  const rowIndex = (id) => page.evaluate((wanted) => {
    const { papers, sheet: { paper: paperIndex } } = window.cetPage;
    const places = {};
    return papers[paperIndex].rows.findIndex((row) => {
      places[row.section] = (places[row.section] ?? 0) + 1;
      return `${row.section + 1}_${places[row.section]}` === wanted;
    });
  }, id);
  const stepButton = async (row, up) => (await page.$(box(row))).evaluateHandle(
    (input, next) => (next ? input.nextElementSibling : input.previousElementSibling), up);
  const act = {
    type: async (e) => { await byWrong(false); await tapAndType(await rowIndex(e.row), e.text); },
    typeWrong: async (e) => { await byWrong(true); await tapAndType(await rowIndex(e.row), e.text); },
    paste: async (e) => {
      await byWrong(false);
      const row = await rowIndex(e.row);
      await page.tap(box(row));
      await page.$eval(box(row), (input, pasted) => {
        const data = new DataTransfer();
        data.setData('text/plain', pasted);
        input.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
      }, e.text);
    },
    up: async (e) => { await byWrong(false); await (await stepButton(await rowIndex(e.row), true)).tap(); },
    down: async (e) => { await byWrong(false); await (await stepButton(await rowIndex(e.row), false)).tap(); },
    restore: () => page.$eval('#restore', (button) => button.click()),
    undo: () => page.$eval('#undo', (button) => button.click()),
    redo: () => page.$eval('#redo', (button) => button.click()),
    switch: (e) => choosePaper(e.paper),
    restart: async () => { await page.reload(); await firstResult(page); },
    key: (e) => pasteKey(e.text),
    mine: (e) => typeMine(e.text),
    fill: () => page.tap('#fill'),
  };
  for (const c of cases) {
    test(c.name, async () => {
      await fresh(c.paper);
      await allowClipboard();
      for (const event of c.events) {
        assert.ok(act[event.do], `no such event: ${event.do}`);
        await act[event.do](event);
      }
      const shown = await page.evaluate(() => {
        const { papers, sheet } = window.cetPage;
        const text = (id) => document.getElementById(id).textContent;
        // The paper is the one the menu shows.
        return { paper: document.querySelector('input[name="paper"]:checked').id.replace(/^paper-/, ''),
                 counts: sheet.counts, total: text('total'), range: text('range'),
                 verdict: text('verdict'), undo: document.getElementById('undo').title,
                 redo: document.getElementById('redo').title,
                 kept: localStorage.getItem('cet-calculator-kept')?.split('\n').slice(0, -1) };
      });
      for (const [field, expected] of Object.entries(c.expect)) {
        if (field === 'copied') assert.equal(await copiedText(), expected);
        else assert.deepEqual(shown[field], expected, field);
      }
    });
  }
});

// 对答案: a key pasted and the candidate's letters typed, checked item by item
// in the panel, and 填入.
describe('对答案', () => {
  // Against these letters items 3, 7, 12, 30 and 40 are wrong.
  const KEY = 'Listening\n1-8 BCADADCB 9-15 CADBACD\n16-25 BACDACBADB\n26-35 EIAOKBNFHC\n' +
              '36-45 JEBGAKCFID\n46-55 DBACBACDBA\n';
  const MINE = 'bcbda dab cadaacd bacdacbadb\neiaoabnfhc jebgbkcfid dbacb acdba\n';
  const lines = () => page.$$eval('#items .line', (all) => all.map((line) => line.textContent));
  // Each item's cell as a screen reader reads it, its verdict, and the
  // colours that show the verdict.
  const cells = () => page.$$eval('#items .item', (all) => all.map((cell) => {
    const read = cell.cloneNode(true);
    read.querySelectorAll('[aria-hidden="true"]').forEach((hidden) => hidden.remove());
    return { read: read.textContent, verdict: cell.dataset.verdict,
             colour: getComputedStyle(cell.querySelector('.verdict-word')).color,
             ground: getComputedStyle(cell).backgroundColor };
  }));
  const fillDisabled = () => page.$eval('#fill', (button) => button.disabled);

  beforeEach(async () => {
    await fresh('cet6');
    await allowClipboard();
  });

  test('each item shows the key\'s letter, the candidate\'s and right or wrong, in words and colour', async () => {
    await pasteKey(KEY);
    await typeMine('bcbda dab ca'); // the rest not typed yet: not checked
    let shown = await cells();
    assert.equal(shown.length, 55);
    assert.deepEqual(shown.slice(9, 12).map((cell) => cell.read),
                     ['10题，答案A，你的A，对', '11题，答案D，你的无，未核对', '12题，答案B，你的无，未核对']);
    await typeMine(MINE);
    shown = await cells();
    assert.deepEqual(shown.filter((cell) => cell.verdict === 'wrong').map((cell) => cell.read),
                     ['3题，答案A，你的B，错', '7题，答案C，你的A，错', '12题，答案B，你的A，错',
                      '30题，答案K，你的A，错', '40题，答案A，你的B，错']);
    assert.equal(shown.filter((cell) => cell.verdict === 'right').length, 50);
    assert.equal(shown[0].read, '1题，答案B，你的B，对');
    // Right and wrong differ in colour too, word and ground.
    const [right, wrong] = [shown[0], shown[2]];
    assert.notEqual(right.colour, wrong.colour);
    assert.notEqual(right.ground, wrong.ground);
    assert.deepEqual(await lines(), ['长对话 对 6，错 2：3、7', '听力篇章 对 6，错 1：12', '讲话/报道/讲座 对 10，错 0',
                                     '选词填空 对 9，错 1：30', '长篇阅读 对 9，错 1：40', '仔细阅读 对 10，错 0']);
  });

  test('items missing are named, what was not read is said, and their rows keep their counts', async () => {
    await tapAndType(3, '4'); // 选词填空, typed before the check
    await openAnswers();
    assert.equal(await fillDisabled(), true, 'nothing to fill yet');
    // No letter for 30; two for 12; the candidate's last two not typed.
    await pasteKey('Listening\n1-8 BCADADCB 9-15 CADBACD\n16-25 BACDACBADB\n26-29 EIAO 31-35 BNFHC\n' +
                   '36-45 JEBGAKCFID\n46-55 DBACBACDBA\n12. C\n');
    assert.equal(await fillDisabled(), true, 'no letters of the candidate\'s');
    await typeMine(MINE.replace(/ba\n$/, ''));
    assert.deepEqual(await lines(), ['长对话 对 6，错 2：3、7', '听力篇章 第 12 题未核对，不填入', '讲话/报道/讲座 对 10，错 0',
                                     '选词填空 第 30 题未核对，不填入', '长篇阅读 对 9，错 1：40',
                                     '仔细阅读 第 54、55 题未核对，不填入']);
    assert.deepEqual(await page.$$eval('#key-problems li', (all) => all.map((problem) => problem.textContent)),
                     ['第 12 题有两个答案：B 和 C']);
    // Ctrl+Z in a field undoes its typing, not the sheet's last step.
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyZ');
    await page.keyboard.up('Control');
    assert.equal(await page.evaluate(() => window.cetPage.sheet.counts[3]), '4');
    await typeMine(MINE.replace(/ba\n$/, ''));
    assert.equal(await fillDisabled(), false);
    await page.tap('#fill');
    assert.equal(await page.$eval('#answers-panel', (panel) => panel.open), false);
    assert.deepEqual(await page.$$eval('.count', (boxes) => boxes.map((box) => box.value)),
                     ['6', '7', '10', '4', '9', '10', '15', '15']);
    assert.equal(await page.$eval('#undo', (button) => button.title), '撤销对答案');
  });

  test('a paste past the longest key is refused before the field takes it, and said under it', async () => {
    await pasteKey(KEY);
    const longest = await page.evaluate(() => window.cetPage.core.longestAnswerText);
    await pasteKey('B'.repeat(longest + 1));
    assert.equal(await page.$eval('#key', (field) => field.value), KEY);
    assert.deepEqual(await page.$$eval('#key-problems li', (all) => all.map((problem) => problem.textContent)),
                     [`粘贴的文字有 ${longest + 1} 字，超过了 ${longest} 字，没有放进来：请只复制答案那一段。`]);
    await replaceIn('#mine', async () => {
      await page.evaluate((copied) => navigator.clipboard.writeText(copied), 'b'.repeat(longest));
      await page.keyboard.press('KeyV', { commands: ['Paste'] });
    });
    assert.equal(await page.$eval('#mine', (field) => field.value.length), longest);
  });

  test('at 320 px the panel scrolls only down, 填入 stays in reach, and it reads well in both schemes', async () => {
    await fresh('cet6', SMALL_PHONE);
    await allowClipboard();
    await pasteKey(KEY);
    await typeMine(MINE);
    const layout = () => page.evaluate(() => {
      const body = document.querySelector('.panel-body');
      const fill = document.getElementById('fill').getBoundingClientRect();
      const hit = document.elementFromPoint(fill.left + fill.width / 2, fill.top + fill.height / 2);
      const panel = document.getElementById('answers-panel');
      return { sideways: [document.documentElement, panel, body]
                 .map((scrolled) => scrolled.scrollWidth - scrolled.clientWidth),
               fillHit: hit?.id, fillInView: fill.top >= 0 && fill.bottom <= window.innerHeight,
               small: [...panel.querySelectorAll('button, textarea')].map((control) => control.getBoundingClientRect())
                 .filter(({ width, height }) => width < 44 || height < 44).length };
    });
    const reachable = { sideways: [0, 0, 0], fillHit: 'fill', fillInView: true, small: 0 };
    for (const where of ['top', 'bottom']) {
      await page.$eval('.panel-body', (body, to) => body.scrollTo(0, to === 'top' ? 0 : body.scrollHeight), where);
      assert.deepEqual(await layout(), reachable, where);
    }
    await page.evaluate(() => { document.documentElement.style.fontSize = '200%'; });
    assert.deepEqual(await layout(), reachable, 'at 200 % text');
    await page.evaluate(() => { document.documentElement.style.fontSize = ''; });
    await page.evaluate(await readFile(require.resolve('axe-core/axe.min.js'), 'utf8'));
    for (const scheme of ['light', 'dark']) {
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
      const violations = await page.evaluate(async () =>
        (await window.axe.run(document.getElementById('answers-panel'),
                              { runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] }))
          .violations.map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target).join(' ')}`));
      assert.deepEqual(violations, [], scheme);
    }
    await page.tap('#fill');
    assert.deepEqual(await page.$$eval('.count', (boxes) => boxes.map((box) => box.value)),
                     ['6', '6', '10', '9', '9', '10', '15', '15']);
  });

  test('the key and the letters are kept across a reload, each paper its own', async () => {
    await pasteKey(KEY);
    await typeMine(MINE);
    const shown = await lines();
    await page.reload();
    await firstResult(page);
    await openAnswers();
    assert.deepEqual(await page.evaluate(() => [document.getElementById('key').value, document.getElementById('mine').value]),
                     [KEY, MINE]);
    assert.deepEqual(await lines(), shown);
    await page.tap('#answers-close');
    await choosePaper('cet4');
    await openAnswers();
    assert.deepEqual(await page.evaluate(() => [document.getElementById('key').value, document.getElementById('mine').value]),
                     ['', '']);
  });

  test('the saved picture names the wrong items, every text clear of the others', async () => {
    // 讲话/报道/讲座 all wrong: its items are wider than the picture.
    const allWrong = MINE.replace('bacdacbadb', 'abdcbdabca');
    const drawn = await page.evaluate(async (key, mine) => {
      const { core } = window.cetPage;
      core.setKey(key);
      core.setMine(mine);
      window.cetPage.show(core.fill());
      const texts = [];
      const { fillText } = CanvasRenderingContext2D.prototype;
      CanvasRenderingContext2D.prototype.fillText = function (text, x, y) {
        const width = this.measureText(text).width;
        const left = this.textAlign === 'right' ? x - width : x;
        if (text) texts.push({ text, left, right: left + width, y });
        return fillText.call(this, text, x, y);
      };
      const { drawReport } = await import('./picture.js');
      const canvas = drawReport(window.cetPage.sheet.report, core.totalName);
      CanvasRenderingContext2D.prototype.fillText = fillText;
      return { texts, width: canvas.width / window.devicePixelRatio, height: canvas.height / window.devicePixelRatio };
    }, KEY, allWrong);
    const all = drawn.texts.map(({ text }) => text).join('');
    assert.ok(all.includes('长对话对 6，错 2：3、7'), all);
    assert.ok(all.includes('讲话/报道/讲座对 0，错 10：16、17、18、19、20、21、22、23、24、25'), all);
    for (const [i, one] of drawn.texts.entries()) {
      assert.ok(one.left >= 0 && one.right <= drawn.width && one.y <= drawn.height, one.text);
      for (const other of drawn.texts.slice(i + 1)) {
        const clear = other.y !== one.y || other.left >= one.right || other.right <= one.left;
        assert.ok(clear, `${one.text} over ${other.text}`);
      }
    }
  });

  test('the 2006 paper offers no 对答案 and keeps nothing of one', async () => {
    await choosePaper('cet6-2006');
    assert.equal(await page.$('#answers'), null);
    const kept = () => page.evaluate(() => localStorage.getItem('cet-calculator-kept'));
    const before = await kept();
    const answered = await page.evaluate(() => {
      const { core } = window.cetPage;
      core.setKey('1-5 BCADA');
      return core.setMine('bcada');
    });
    assert.deepEqual([answered.items, answered.rows, answered.key], [[], [], '']);
    assert.equal(await page.evaluate(() => window.cetPage.core.kept()), before);
    await choosePaper('cet6');
    assert.notEqual(await page.$('#answers'), null);
  });
});

describe('typing and pasting', () => {
  beforeEach(() => fresh('cet6'));

  test('a tap selects the count, so that a digit replaces it; past the maximum it is refused', async () => {
    await tapAndType(0, '6');
    assert.equal(await value(0), '6');
    await page.keyboard.type('5'); // 65 in a row of 8
    assert.equal(await value(0), '6');
    assert.equal(await hint(0), '最多 8 题');
    assert.equal(await page.$eval('#wrong-0', (shown) => shown.textContent), '错 2');
    await page.tap('#count-1');
    await tapAndType(0, '5'); // the box left and tapped again: 5 replaces 6
    assert.equal(await value(0), '5');
    await tapAndType(7, '16');
    assert.equal(await value(7), '1');
    assert.equal(await hint(7), '最多 15 分');
  });

  const paste = (row, text) => page.$eval(box(row), (input, pasted) => {
    input.focus();
    const data = new DataTransfer();
    data.setData('text/plain', pasted);
    input.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);

  test('a paste takes the one number its text holds, or is refused', async () => {
    await paste(2, '答对6题');
    assert.equal(await value(2), '6');
    await paste(2, '６题');
    assert.equal(await value(2), '6');
    await paste(2, '6/8');
    assert.equal(await value(2), '6');
    assert.equal(await hint(2), '请粘贴一个数字');
    await paste(0, '25');
    assert.equal(await value(0), '8');
    assert.equal(await hint(0), '最多 8 题');
  });

  test('− and + step within the row, and the arrow keys too', async () => {
    await page.tap('button[aria-label="长对话 加一"]');
    assert.equal(await value(0), '8');
    await page.tap('button[aria-label="长对话 减一"]');
    assert.equal(await value(0), '7');
    await page.focus(box(1));
    await page.keyboard.press('ArrowDown');
    assert.equal(await value(1), '6');
    assert.equal(await page.$eval('#wrong-1', (shown) => shown.textContent), '错 1');
  });

  // As in the window: undo takes back what was typed after each, and no more.
  test('a paste, even a refused one, and an arrow key end the typing', async () => {
    const undo = () => page.$eval('#undo', (button) => button.title);
    await tapAndType(7, '1');
    await paste(7, '6/8');
    await page.keyboard.type('2');
    assert.equal(await undo(), '撤销 写作自估分 1→12');
    await paste(7, '答对1题');
    await page.keyboard.type('3');
    assert.equal(await undo(), '撤销 写作自估分 1→13');
    await page.keyboard.press('ArrowUp');
    assert.equal(await undo(), '撤销 写作自估分 13→14');
  });

  // As in the window: typing into a box after it was left is a step of its own.
  test('leaving a box ends the typing', async () => {
    await tapAndType(0, '6');
    await page.tap(box(1));
    await tapAndType(0, '5');
    assert.equal(await page.$eval('#undo', (button) => button.title), '撤销 长对话 6→5');
    await page.tap('#undo');
    assert.equal(await value(0), '6');
  });

  test('全部满分 is one step to undo', async () => {
    await typeCounts(['1', '2']);
    await page.tap('#restore');
    assert.deepEqual([await value(0), await value(1)], ['8', '7']);
    await page.tap('#undo');
    assert.deepEqual([await value(0), await value(1)], ['1', '2']);
    assert.equal(await page.$eval('#redo', (button) => button.title), '重做恢复');
    // Ctrl+Z in a box takes back the sheet's last step, not the box's own text.
    await page.focus(box(1));
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyZ');
    assert.deepEqual([await value(0), await value(1)], ['1', '7']);
    // Ctrl+Shift+Z and Ctrl+Y redo it.
    await page.keyboard.down('Shift');
    await page.keyboard.press('KeyZ');
    await page.keyboard.up('Shift');
    assert.deepEqual([await value(0), await value(1)], ['1', '2']);
    await page.keyboard.press('KeyZ');
    await page.keyboard.press('KeyY');
    await page.keyboard.up('Control');
    assert.deepEqual([await value(0), await value(1)], ['1', '2']);
  });

  test('at the page\'s end the bar covers nothing: a tap on the last row reaches it', async () => {
    // What a tap at the centre of each of the last controls would hit, on a
    // small phone (where the bar is highest) and this one.
    for (const viewport of [SMALL_PHONE, PHONE]) {
      await page.setViewport(viewport);
      await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
      const hit = await page.evaluate(() => ['count-7', 'restore', 'copy', 'picture'].map((id) => {
        const { left, top, width, height } = document.getElementById(id).getBoundingClientRect();
        return document.elementFromPoint(left + width / 2, top + height / 2)?.id;
      }));
      assert.deepEqual(hit, ['count-7', 'restore', 'copy', 'picture'], `${viewport.width} px`);
    }
    const last = box(7);
    await page.tap(last);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'count-7');
    await page.keyboard.type('9');
    assert.equal(await value(7), '9');
    assert.equal(await value(6), '15');
  });
});

// A refused digit on every row: the hint shows over the row's own space,
// visible and above the bar, and nothing on the page moves while it comes
// and goes.
describe('nothing moves under a finger', () => {
  for (const viewport of [PHONE, SMALL_PHONE]) {
    test(`${viewport.width} px`, async () => {
      await fresh('cet6', viewport);
      await page.evaluate(() => {
        window.shifted = 0;
        new PerformanceObserver((list) => {
          // What typing itself changes (the figures) moves within 500 ms of a
          // key and does not count; a hint coming or going 2 s later would.
          for (const shift of list.getEntries()) if (!shift.hadRecentInput) window.shifted += shift.value;
        }).observe({ type: 'layout-shift' });
      });
      const rows = await page.evaluate(() => document.querySelectorAll('.count').length);
      for (let row = 0; row < rows; row += 1) {
        await tapAndType(row, '99'); // the second 9 is past every maximum
        const seen = await page.evaluate((at) => {
          const hint = document.getElementById(`count-${at}`).closest('.row').querySelector('.hint');
          const rect = hint.getBoundingClientRect();
          hint.style.pointerEvents = 'auto'; // the point's topmost element, taps aside
          const hit = document.elementFromPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
          hint.style.pointerEvents = '';
          return { text: hint.textContent, visible: hint.checkVisibility({ visibilityProperty: true }),
                   onTop: hit === hint, inView: rect.top >= 0 && rect.bottom <= window.innerHeight,
                   aboveBar: rect.bottom <= document.getElementById('bar').getBoundingClientRect().top };
        }, row);
        assert.match(seen.text, /^最多 \d+ (题|分)$/, `row ${row}`);
        assert.deepEqual(seen, { ...seen, visible: true, onTop: true, inView: true, aboveBar: true }, `row ${row}`);
      }
      await new Promise((done) => setTimeout(done, 2300)); // every hint gone again
      assert.equal(await page.evaluate(() => window.shifted), 0);
    });
  }

  test('the toast goes when the paper changes', async () => {
    await fresh('cet6');
    await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
    await page.tap('#restore');
    assert.ok(await page.$eval('#toast', (shown) => shown.classList.contains('shown')));
    await page.evaluate(() => window.scrollTo(0, 0));
    await choosePaper('cet4');
    assert.ok(!await page.$eval('#toast', (shown) => shown.classList.contains('shown')));
  });
});

// What each row says of itself, the number pad it asks for, and Enter.
test('each row\'s line, its number pad and Enter to the next row', async () => {
  await fresh('cet6');
  const rowLine = (row) => page.$eval(`#meta-${row}`, (meta) => meta.textContent);
  assert.equal(await rowLine(0), '满分 8 题');
  assert.equal(await rowLine(7), '满分 15 分');
  assert.deepEqual(await page.$$eval('.count', (boxes) => [...new Set(boxes.map((box) => box.inputMode))]), ['numeric']);
  await tapAndType(0, '5');
  for (let row = 1; row < 8; row += 1) {
    await page.keyboard.press('Enter'); // to the next row's box, scrolled clear of the bar
    assert.deepEqual(await page.evaluate(() => {
      const focused = document.activeElement;
      const clear = focused.getBoundingClientRect().bottom <= document.getElementById('bar').getBoundingClientRect().top;
      return { id: focused.id, clear };
    }), { id: `count-${row}`, clear: true });
  }
  await choosePaper('cet6-2006');
  await page.select('select.task', '1');
  assert.equal(await rowLine(8), '满分 20 题');
});

test('each self-estimate says how the marking bands it, as the window\'s tooltip does', async () => {
  await fresh('cet4');
  const guides = () => page.$$eval('.row', (rows) => rows.map((row) => row.querySelector('.bands p')?.textContent ?? null));
  const shown = await guides();
  assert.deepEqual(shown.map((guide) => guide !== null), [false, false, false, false, false, false, true, true]);
  assert.match(shown[6], /^阅卷按五个档次给分（满分 15）：.*\n14 分档：13–15\n.*\n2 分档：1–3\n0 分：/s);
  await page.$$eval('.bands summary', (all) => all.at(-1).scrollIntoView({ block: 'center' }));
  await (await page.$$('.bands summary')).at(-1).tap();
  assert.equal(await page.$$eval('.bands', (all) => all.at(-1).open), true);
});

test('the 2006 paper: the task chosen sets the row it counts; no wrong counts are typed', async () => {
  await fresh('cet6-2006');
  assert.equal(await page.$('#by-wrong'), null);
  await page.select('select.task', '1'); // 完形填空: 20 items at half a point
  assert.equal(await value(8), '20');
  await tapAndType(8, '25');
  assert.equal(await value(8), '20'); // this paper clamps, as its window does
  assert.equal(await hint(8), '最多 20 题');
});

test('a reload keeps each paper\'s entries and the paper shown; the 2006 paper keeps none, as its window', async () => {
  await fresh('cet4');
  await typeCounts(['3', '4']);
  await choosePaper('cet6-2006');
  await page.select('select.task', '1');
  await tapAndType(8, '12');
  await page.reload();
  await firstResult(page);
  assert.equal(await page.$eval('#paper-cet6-2006', (input) => input.checked), true);
  // As its window: the 2006 paper opens at full marks under its first task.
  assert.equal(await value(8), '10');
  assert.equal(await page.$eval('select.task', (task) => task.value), '0');
  await choosePaper('cet4');
  assert.deepEqual([await value(0), await value(1)], ['3', '4']);
});

describe('the first paint and what is kept', () => {
  const figures = () => page.evaluate(() => ({
    title: document.querySelector('h1').textContent,
    paper: document.querySelector('.paper-name').textContent,
    counts: [...document.querySelectorAll('.count')].map((box) => box.value),
    lines: [...document.querySelectorAll('[id^="meta-"]')].map((line) => line.textContent),
    scores: [...document.querySelectorAll('.score')].map((score) => score.textContent),
    total: document.getElementById('total').textContent,
    range: document.getElementById('range').textContent,
  }));

  test('the first paint is the sheet and its total, and the script takes it over in place', async () => {
    await fresh();
    await page.evaluate(() => localStorage.clear()); // a first visit
    await page.close();
    page = await shared.browser.newPage();
    await page.setViewport(PHONE);
    await page.setJavaScriptEnabled(false);
    await page.goto(shared.server.url);
    const painted = await figures();
    assert.equal(painted.title, '四六级算分器 710 分制');
    assert.equal(painted.total, '710');
    assert.equal(painted.counts.length, painted.lines.length);
    assert.ok(painted.counts.length > 0 && painted.lines.every((line) => /^满分 \d+ (题|分)$/.test(line)));

    await page.setJavaScriptEnabled(true);
    await page.evaluateOnNewDocument(() => {
      window.replaced = 0;
      window.shifted = 0;
      new MutationObserver((records) => {
        for (const record of records) {
          for (const node of record.removedNodes) if (node.nodeType === 1 && node.querySelector?.('.count')) window.replaced += 1;
        }
      }).observe(document, { childList: true, subtree: true });
      new PerformanceObserver((list) => {
        for (const shift of list.getEntries()) window.shifted += shift.value;
      }).observe({ type: 'layout-shift', buffered: true });
    });
    await page.goto(shared.server.url);
    await firstResult(page);
    assert.deepEqual(await figures(), painted);
    assert.deepEqual(await page.evaluate(() => [window.replaced, window.shifted]), [0, 0]);
  });

  test('an earlier page\'s store is read once, by row order, and kept as the window keeps it', async () => {
    await fresh('cet6');
    await page.evaluate(() => {
      localStorage.clear();
      localStorage.setItem('cet-calculator', JSON.stringify({
        paper: 'cet6-2006', byWrong: true,
        // As in the window's earlier layouts: a count that is not a whole
        // number leaves its row at full marks, one past its row is brought
        // within, and the rows after the list stay at full marks.
        sheets: { cet4: { task: '', counts: ['5', 'abc', ' 6 ', 7.5, 99, '3'] },
                  'cet6-2006': { task: '', counts: ['2'] } },
      }));
    });
    await page.reload();
    await firstResult(page);
    // The paper it showed, neither the first nor the last one moved; the 2006
    // paper at full marks, as it keeps none.
    assert.equal(await page.$eval('#paper-cet6-2006', (input) => input.checked), true);
    assert.equal(await page.$eval('#total', (total) => total.textContent), '710');
    const kept = await page.evaluate(() => [localStorage.getItem('cet-calculator'),
                                            localStorage.getItem('cet-calculator-kept')]);
    assert.equal(kept[0], null);
    assert.match(kept[1], /^format 4\npaper cet6-2006\n(cet6 .*\n){8}cet4 1_1 5\ncet4 1_2 8\ncet4 1_3 6\n/);
    assert.match(kept[1], /\ncet4 2_1 10\ncet4 2_2 10\ncet4 2_3 3\ncet4 3_1 15\ncet4 4_1 15\n$/);
    assert.doesNotMatch(kept[1], /cet6-2006 1_1/);
    await choosePaper('cet4');
    assert.equal(await page.$eval('#by-wrong', (button) => button.getAttribute('aria-pressed')), 'true');
    assert.equal(await value(0), '2'); // the wrong count of 5 right out of 7
  });

  test('a kept text that cannot be read is set aside, and the page starts afresh and says so once; a newer one is left as it is', async () => {
    for (const [text, said, afterwards] of [['{"paper":"cet4"}', /unreadable; set aside as cet-calculator-kept-unreadable, starting afresh/, /^format 4\n/],
                                            ['format 9\npaper cet4\n', /newer/, /^format 9\npaper cet4\n$/]]) {
      await fresh('cet6');
      await page.evaluate((stored) => localStorage.setItem('cet-calculator-kept', stored), text);
      const warnings = [];
      page.on('console', (message) => { if (message.type() === 'warn') warnings.push(message.text()); });
      await page.reload();
      await firstResult(page);
      assert.match(warnings.join('\n'), said);
      assert.equal(await page.$eval('#total', (total) => total.textContent), '710');
      const unreadable = text.startsWith('{');
      assert.equal(await page.evaluate(() => localStorage.getItem('cet-calculator-kept-unreadable')),
                   unreadable ? text : null);
      assert.equal(await page.$eval('#toast', (toast) => toast.textContent.includes('无法读取')), unreadable);
      await choosePaper('cet6');
      await tapAndType(0, '5');
      assert.match(await page.evaluate(() => localStorage.getItem('cet-calculator-kept')), afterwards);
    }
    // Said once: the next visit reads what was kept since.
    await page.reload();
    await firstResult(page);
    assert.equal(await page.$eval('#toast', (toast) => toast.textContent), '');
  });

  test('whatever the storage holds, the page starts with a sheet that takes taps', async () => {
    let seed = 2016;
    const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
    const pieces = ['format 3\n', 'format 4\n', 'paper ', 'cet4 ', 'cet6 ', 'task ', 'key ', 'mine ', '1_1 ', '4_1 ', '\n', '"', '\\',
                    '\u0000', '\ud800', '\uffff', '完形', '99999999999', '-', '7', '{', '}', '[', ']', ':', ','];
    const stores = [
      ['cet-calculator-kept', 'format 3\npaper ab"c\ncet4 1_1 3\n'],
      ['cet-calculator-kept', 'format 3\npaper cet4\ncet4 task "\\</script>\ncet4 1_1 3\n'],
      ['cet-calculator-kept', 'x'.repeat(300000)],
      ['cet-calculator', '{"paper":"a\\"b","sheets":{"cet4":{"task":{},"counts":[{},[],null,true,"\\u0000"]}}}'],
      ['cet-calculator', '['.repeat(100000)],
      ['cet-calculator', '{"sheets":"cet4","paper":7}'],
    ];
    for (let i = 0; i < 14; i += 1) {
      let text = '';
      for (let n = Math.floor(random() * 30); n > 0; n -= 1) text += pieces[Math.floor(random() * pieces.length)];
      stores.push([i % 3 ? 'cet-calculator-kept' : 'cet-calculator', text]);
    }
    await fresh('cet6');
    for (const [key, text] of stores) {
      await page.evaluate((k, t) => { localStorage.clear(); localStorage.setItem(k, t); }, key, text);
      await page.reload();
      await firstResult(page);
      const shown = await page.evaluate(() => [document.querySelector('.note')?.textContent ?? '',
                                                document.querySelectorAll('.count').length]);
      assert.deepEqual([shown[0].includes('载入失败'), shown[1] > 0], [false, true], JSON.stringify(text.slice(0, 80)));
      const before = await page.$eval('#total', (total) => total.textContent);
      // − where the box holds more than none, else +: either changes the total.
      const step = `.row button[data-row="0"][data-up="${await value(0) === '0'}"]`;
      await page.$eval(step, (button) => button.scrollIntoView({ block: 'center' }));
      await page.tap(step);
      await page.waitForFunction((was) => document.getElementById('total').textContent !== was, { polling: 20, timeout: 2000 }, before);
    }
  });
});

// The page states a policy that admits its own files and its core's
// compilation only: it works under it, and nothing else runs.
test('the page works under its own Content-Security-Policy, which admits nothing else', async () => {
  await page?.close();
  page = await shared.browser.newPage();
  await page.setViewport(PHONE);
  await page.evaluateOnNewDocument(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (event) =>
      window.violations.push(`${event.violatedDirective} ${event.blockedURI}`));
  });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(shared.server.url);
  await firstResult(page);
  await tapAndType(0, '6');
  await typeMine('bcbda');
  await page.tap('#answers-close');
  await page.tap('#by-wrong');
  await choosePaper('cet6-2006');
  await page.evaluate(async () => {
    const { drawReport } = await import('./picture.js');
    drawReport(window.cetPage.sheet.report, window.cetPage.core.totalName).toDataURL();
  });
  assert.deepEqual(await page.evaluate(() => window.violations), []);
  assert.deepEqual(errors, []);
  assert.equal(await page.$eval('#total', (total) => total.textContent), '710');
  // A script that is not the page's own is refused.
  const ran = await page.evaluate(() => {
    const injected = document.createElement('script');
    injected.textContent = 'window.injected = true;';
    document.head.append(injected);
    return window.injected === true;
  });
  assert.equal(ran, false);
  assert.equal((await page.evaluate(() => window.violations)).length, 1);
});

test('the picture of the result is drawn at the screen\'s pixel ratio', async () => {
  await fresh('cet6');
  const picture = await page.evaluate(async () => {
    const { drawReport } = await import('./picture.js');
    const canvas = drawReport(window.cetPage.sheet.report, window.cetPage.core.totalName);
    // The total's red where the total is written, on white.
    const total = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let red = 0;
    for (let i = 0; i < total.length; i += 4) if (total[i] > 120 && total[i + 1] < 40) red += 1;
    return { width: canvas.width, ratio: window.devicePixelRatio, red: red > 0 };
  });
  assert.deepEqual(picture, { width: 360 * 3, ratio: 3, red: true });
});

describe('every paper at 320 px and in both schemes', () => {
  for (const paperId of ['cet6', 'cet4', 'cet6-2006']) {
    test(paperId, async () => {
      await fresh(paperId, SMALL_PHONE);
      const layout = await page.evaluate(() => {
        // What shows: the closed 对答案 panel's controls take no taps.
        const small = [...document.querySelectorAll('button, input:not(.sr-only), select, .papers label')]
          .filter((control) => control.checkVisibility()).map((control) => control.getBoundingClientRect())
          .filter(({ width, height }) => width < 44 || height < 44);
        return { overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
                 small: small.length };
      });
      assert.deepEqual(layout, { overflow: 0, small: 0 });
      // At 200 % text the rows wrap rather than scroll sideways.
      assert.equal(await page.evaluate(() => {
        document.documentElement.style.fontSize = '200%';
        const overflow = document.documentElement.scrollWidth - document.documentElement.clientWidth;
        document.documentElement.style.fontSize = '';
        return overflow;
      }), 0, 'at 200 % text');
      // Run as the test's own script: the page's policy admits none but its own.
      await page.evaluate(await readFile(require.resolve('axe-core/axe.min.js'), 'utf8'));
      for (const scheme of ['light', 'dark']) {
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
        const violations = await page.evaluate(async () =>
          (await window.axe.run(document, { runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] }))
            .violations.map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target).join(' ')}`));
        assert.deepEqual(violations, [], scheme);
      }
    });
  }
});
