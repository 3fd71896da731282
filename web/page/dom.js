// Small helpers: an element by its id, its text set, a new element, a
// passing message.

export const $ = (id) => document.getElementById(id);

// Sets an element's text only where it differs: the same text written again
// would still cost the page a layout.
export function setText(shown, text) {
  if (shown.textContent !== text) shown.textContent = text;
}

export function element(tag, props = {}, ...children) {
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
export function toast(text) {
  const shown = $('toast');
  shown.textContent = text;
  shown.classList.add('shown');
  clearTimeout(toastTimer);
  toastTimer = setTimeout(clearToast, 2500);
}

export function clearToast() {
  clearTimeout(toastTimer);
  $('toast').classList.remove('shown');
}
