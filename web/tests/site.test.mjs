// The site as the build assembles it, built again from changed sources: what
// the build writes into it from the core, and the service worker's version.
import assert from 'node:assert/strict';
import { readFile, writeFile } from 'node:fs/promises';
import { extname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { coreFrom } from '../first-paint.mjs';
import { siteFromSources, workerOf } from './support.mjs';

let built;
before(async () => { built = await siteFromSources(); });
after(() => built?.remove());

// A change that leaves each kind of file what it was: a custom section on the
// module, bytes past a picture's end, a line more of text.
const CHANGES = {
  '.wasm': Buffer.from([0, 2, 1, 0x78]),
  '.png': Buffer.from('changed'),
};
const changeOf = (name) => CHANGES[extname(name)] ?? Buffer.from('\n');

test('a change to any file the service worker serves gives it a new version', async () => {
  const versions = [await built.build()];
  const served = (await workerOf(built.site)).files.filter((name) => name !== './');
  assert.deepEqual([...built.sources.keys()].sort(), [...served].sort(), 'every file served is built from a source');
  for (const name of served) {
    const source = built.sources.get(name);
    const original = await readFile(source);
    await writeFile(source, Buffer.concat([original, changeOf(name)]));
    const version = await built.build();
    await writeFile(source, original);
    assert.ok(!versions.includes(version), `${name} changed and the version stayed ${version}`);
    versions.push(version);
  }
});

test('the manifest describes the total in the core\'s words', async () => {
  await built.build();
  const core = await coreFrom(await readFile(join(built.site, 'core.wasm')));
  const { description } = JSON.parse(await readFile(join(built.site, 'manifest.webmanifest'), 'utf8'));
  assert.ok(description.includes(`${core.scale}${core.totalName}`), description);
  assert.doesNotMatch(description, /[{}]/);
});
