// Each paper's entries and the paper shown, kept in the browser for the next
// visit.

const STORE = 'cet-calculator';

export function loadKept() {
  try {
    const kept = JSON.parse(localStorage.getItem(STORE));
    if (kept && typeof kept === 'object' && kept.sheets) return kept;
  } catch { /* unreadable: start afresh */ }
  return { paper: null, sheets: {} };
}

// Whether the boxes take wrong counts: the candidate's way of entering, kept.
export function keepMode(byWrong) {
  const kept = loadKept();
  kept.byWrong = byWrong;
  store(kept);
}

function store(kept) {
  try {
    localStorage.setItem(STORE, JSON.stringify(kept));
  } catch { /* private mode or full: the page still works */ }
}

export function keep(papers, sheet) {
  const kept = loadKept();
  const paper = papers[sheet.paper];
  kept.paper = paper.id;
  // Only where the paper keeps its entries, as in the window.
  if (paper.keepsEntries) kept.sheets[paper.id] = { task: sheet.task, counts: sheet.counts };
  else delete kept.sheets[paper.id];
  store(kept);
}
