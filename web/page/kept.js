// What the page keeps in the browser for the next visit: the core's kept
// text (the paper shown and each paper's entries, as the window keeps them
// too), and whether the boxes take wrong counts.

const STORE = 'cet-calculator-kept';
const MODE = 'cet-calculator-by-wrong';
// An earlier page kept one JSON object here: the paper shown, each paper's
// counts in row order, and the mode.
const EARLIER = 'cet-calculator';

let writable = true;

const get = (key) => {
  try {
    return localStorage.getItem(key);
  } catch {
    return null; // storage refused: the page still works
  }
};
const set = (key, value) => {
  try {
    localStorage.setItem(key, value);
  } catch { /* private mode or full */ }
};

// Puts back what the last visit kept into the core, the paper it showed
// shown; says in the console what could not be used.
export function restoreKept(core) {
  const text = get(STORE);
  if (text === null) {
    moveEarlierStore(core);
    return;
  }
  const read = core.restoreKept(text);
  writable = !read.newer; // a newer page's store is left as it is
  for (const problem of read.problems) {
    console.warn(`cet-calculator: kept entries: ${problem.kind}${problem.paper ? ` (${problem.paper})` : ''}` +
                 (problem.kind === 'unreadable' ? '; starting afresh' : ''));
  }
}

// The earlier store, read once: its counts go to the core by row order, then
// it is replaced by the core's text.
function moveEarlierStore(core) {
  let earlier;
  try {
    earlier = JSON.parse(get(EARLIER));
  } catch {
    console.warn('cet-calculator: the entries kept by an earlier page cannot be read; starting afresh');
  }
  if (!earlier || typeof earlier !== 'object') return;
  let shown = null;
  core.papers.forEach((paper, index) => {
    const sheet = earlier.sheets?.[paper.id];
    if (paper.keepsEntries && Array.isArray(sheet?.counts)) {
      core.open(index, false);
      core.enterKept(String(sheet.task ?? ''), sheet.counts.map(String));
    }
    if (paper.id === earlier.paper) shown = index;
  });
  core.open(shown ?? 0, false);
  if (typeof earlier.byWrong === 'boolean') keepMode(earlier.byWrong);
  set(STORE, core.kept());
  try {
    localStorage.removeItem(EARLIER);
  } catch { /* as above */ }
}

export function keep(core) {
  if (writable) set(STORE, core.kept());
}

export const keptMode = () => get(MODE) === 'true';
export const keepMode = (byWrong) => set(MODE, String(byWrong));
