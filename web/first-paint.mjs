// The page's first paint: its default paper's sheet at full marks, written
// into index.html where it says <!-- page -->, by the page's own render.js
// over the core as the page runs it. web/build-site.mjs calls it as it
// assembles the site; alone, under node:
//
//   node web/first-paint.mjs SITE    (SITE/index.html, with SITE/core.wasm)
import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { argv } from 'node:process';
import { coreOf } from './page/core.js';
import { pageHtml } from './page/render.js';

const MARK = '<!-- page -->';

// The core as the page runs it, from the module's bytes.
export const coreFrom = async (wasm) => coreOf(await WebAssembly.compile(wasm));

export function writeFirstPaint(template, core) {
  if (!template.includes(MARK)) throw new Error(`index.html has no ${MARK}`);
  return template.replace(MARK, pageHtml(core, core.sheet(), false));
}

if (import.meta.url === `file://${argv[1]}`) {
  const site = argv[2];
  const index = join(site, 'index.html');
  const core = await coreFrom(await readFile(join(site, 'core.wasm')));
  await writeFile(index, writeFirstPaint(await readFile(index, 'utf8'), core));
}
