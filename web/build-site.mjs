// Assembles the page's site from its parts, anew each time; web/CMakeLists.txt
// runs it as
//
//   node build-site.mjs --site=DIR --page=DIR --module=NAME... --file=[NAME=]PATH...
//
// --page is web/page, which holds index.html, sw.js and the modules; --module
// names the modules of the page's script, the one index.html starts first;
// --file is any other file, copied under NAME where one is given. The service
// worker caches them all in that order, index.html first.
import { createHash } from 'node:crypto';
import { copyFile, mkdir, readFile, rm, writeFile } from 'node:fs/promises';
import { basename, join } from 'node:path';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';
import { coreFrom, writeFirstPaint } from './first-paint.mjs';

const { values: args } = parseArgs({
  options: {
    site: { type: 'string' },
    page: { type: 'string' },
    module: { type: 'string', multiple: true, default: [] },
    file: { type: 'string', multiple: true, default: [] },
  },
});
if (!args.site || !args.page || args.module.length === 0) {
  throw new Error('usage: node build-site.mjs --site=DIR --page=DIR --module=NAME... --file=[NAME=]PATH...');
}
const { site, page } = args;
const [entry, ...imported] = args.module;
const files = args.file.map((arg) => {
  const named = arg.indexOf('=');
  return named < 0 ? { name: basename(arg), path: arg } : { name: arg.slice(0, named), path: arg.slice(named + 1) };
});

await rm(site, { recursive: true, force: true });
await mkdir(site, { recursive: true });
for (const name of args.module) await copyFile(join(page, name), join(site, name));
for (const { name, path } of files) await copyFile(path, join(site, name));

// index.html and the manifest, finished here: whatever goes into them must be
// written before the service worker's version, a hash of the page's files, is
// taken below. The first paint is the default paper's sheet, as the page
// renders it over the core just copied; the manifest's {{name}}s are the
// core's own texts.
const core = await coreFrom(await readFile(join(site, 'core.wasm')));
let html = await readFile(join(page, 'index.html'), 'utf8');
html = withPreloads(html);
html = writeFirstPaint(html, core);
await writeFile(join(site, 'index.html'), html);
const manifest = join(site, 'manifest.webmanifest');
await writeFile(manifest, withCoreTexts(await readFile(manifest, 'utf8')));

// The service worker's cache is named by the files' hash: a new build
// replaces an installed page's files on its next visit.
const cached = ['index.html', ...args.module, ...files.map(({ name }) => name)];
const worker = await readFile(join(page, 'sw.js'), 'utf8');
const hash = createHash('sha256');
for (const name of cached) hash.update(await readFile(join(site, name)));
const version = hash.update(worker).digest('hex').slice(0, 12);
const list = ['./', ...cached].map((name) => `'${name}'`).join(', ');
await writeFile(join(site, 'sw.js'), worker.replace('@VERSION@', version).replace('@FILES@', () => `[${list}]`));

const total = await sizes([...cached, 'sw.js'].filter((name) => !/\.(png|svg)$/.test(name)));
const coreSize = await sizes(['core.wasm']);
console.log(`The page, icons aside: ${total.raw} bytes, ${total.packed} gzipped` +
  ` (core.wasm ${coreSize.raw}, ${coreSize.packed} gzipped); version ${version}`);

// A modulepreload link for each module the entry imports, in place of the
// marker line, so that they are fetched beside the entry rather than after it.
function withPreloads(template) {
  if (!template.includes(`<script type="module" src="${entry}"></script>`)) {
    throw new Error(`index.html does not start ${entry}, the first module named`);
  }
  const marker = /^<!-- @PRELOADS@ -->\n/m;
  if (!marker.test(template)) throw new Error('index.html has no line <!-- @PRELOADS@ -->');
  const links = imported.map((name) => `<link rel="modulepreload" href="${name}">\n`).join('');
  return template.replace(marker, () => links);
}

// The template with each {{name}} replaced by the core's text of that name,
// escaped for a JSON string.
function withCoreTexts(template) {
  return template.replace(/\{\{(\w+)\}\}/g, (_, name) => {
    if (typeof core[name] !== 'string') throw new Error(`the core has no text {{${name}}}`);
    return JSON.stringify(core[name]).slice(1, -1);
  });
}

// The files' bytes together, as they are and gzipped one by one.
async function sizes(names) {
  let raw = 0;
  let packed = 0;
  for (const name of names) {
    const bytes = await readFile(join(site, name));
    raw += bytes.length;
    packed += gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, packed };
}
