// What the page keeps in the browser for the next visit: the core's kept
// text (the paper shown and each paper's entries, as the window keeps them
// too), and whether the boxes take wrong counts.

const STORE = 'cet-calculator-kept';
const MODE = 'cet-calculator-by-wrong';
// An earlier page kept one JSON object here: the paper shown, each paper's
// counts in row order, and the mode. The core moves it into its text.
const EARLIER = 'cet-calculator';
// What the core could not read at all is set aside here, the first free of
// this key and the key with 2, 3, ... after it: never written over.
const SET_ASIDE = 'cet-calculator-kept-unreadable';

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
const remove = (key) => {
  try {
    localStorage.removeItem(key);
  } catch { /* as above */ }
};

function setAside(text) {
  for (let n = 1; ; n += 1) {
    const key = n === 1 ? SET_ASIDE : `${SET_ASIDE}${n}`;
    const held = get(key);
    if (held === text) return key;
    if (held === null) {
      set(key, text);
      return key;
    }
  }
}

// Puts back what the last visit kept into the core, the paper it showed
// shown; says in the console what could not be used. Answers the key a text
// the core could not read was set aside under, or null.
export function restoreKept(core) {
  let text = get(STORE);
  let read;
  if (text !== null) {
    read = core.restoreKept(text);
  } else {
    text = get(EARLIER);
    if (text === null) return null;
    read = core.restoreEarlier(text);
    moveEarlierMode(text);
  }
  writable = !read.newer; // a newer page's store is left as it is
  let asideKey = null;
  for (const problem of read.problems) {
    if (problem.kind === 'unreadable') asideKey = setAside(text);
    console.warn(`cet-calculator: kept entries: ${problem.kind}${problem.paper ? ` (${problem.paper})` : ''}` +
                 (asideKey ? `; set aside as ${asideKey}, starting afresh` : ''));
  }
  // Written at once, so that what was set aside or moved is read no more.
  if (asideKey || get(STORE) === null) {
    set(STORE, core.kept());
    remove(EARLIER);
  }
  return asideKey;
}

// The wrong-count mode the earlier store held is the page's own preference.
function moveEarlierMode(text) {
  try {
    const { byWrong } = JSON.parse(text);
    if (typeof byWrong === 'boolean') keepMode(byWrong);
  } catch { /* the core says the store cannot be read */ }
}

export function keep(core) {
  if (writable) set(STORE, core.kept());
}

export const keptMode = () => get(MODE) === 'true';
export const keepMode = (byWrong) => set(MODE, String(byWrong));
