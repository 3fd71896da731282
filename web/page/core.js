// Loads the calculator's core (core.wasm, built from calc/) and wraps its C
// calls: text goes in and JSON comes out through the module's memory. The
// build runs the same wrapper under node to write the first paint.

export async function loadCore() {
  let module;
  try {
    module = await self.cetCore; // begun in the page's head
  } catch { /* below */ }
  // A host that serves the module as another type than application/wasm, or
  // a head script that did not run.
  module ??= await WebAssembly.compile(await (await fetch('core.wasm')).arrayBuffer());
  return coreOf(module);
}

export async function coreOf(module) {
  // The module imports a few WASI calls (files it never opens); none is used.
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
    ...read(exports.cet_papers()), // papers, totalName, scale
    sheet: () => read(exports.cet_sheet()),
    open: (paper, recorded) => read(exports.cet_open(paper, recorded ? 1 : 0)),
    edit: (row, text) => read(exports.cet_edit(row, put(text))),
    paste: (row, text) => read(exports.cet_paste(row, put(text))),
    editWrong: (row, text) => read(exports.cet_edit_wrong(row, put(text))),
    pasteWrong: (row, text) => read(exports.cet_paste_wrong(row, put(text))),
    step: (row, up, wrong) => read(exports.cet_step(row, up ? 1 : 0, wrong ? 1 : 0)),
    pickTask: (form) => read(exports.cet_pick_task(form)),
    restore: () => read(exports.cet_restore()),
    undo: () => read(exports.cet_undo()),
    redo: () => read(exports.cet_redo()),
    endTyping: () => exports.cet_end_typing(),
    restoreKept: (text) => read(exports.cet_restore_kept(put(text))),
    restoreEarlier: (text) => read(exports.cet_restore_earlier(put(text))),
    kept: () => read(exports.cet_kept()),
    setKey: (text) => read(exports.cet_set_key(put(text))),
    setMine: (text) => read(exports.cet_set_mine(put(text))),
    answers: () => read(exports.cet_answers()),
    fill: () => read(exports.cet_fill()),
    answerTextTooLong: (length) => read(exports.cet_answer_text_too_long(length)),
  };
}
