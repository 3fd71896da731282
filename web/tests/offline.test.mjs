// A second visit with the network off, served by the service worker; and what
// makes the page installable.
import assert from 'node:assert/strict';
import { appendFile, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import { SITE, firstResult, openPage, serve, serverAndBrowser, siteFromSources } from './support.mjs';

const shared = serverAndBrowser();

test('a second visit works with the network off', async () => {
  const page = await openPage(shared.browser, shared.server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller, { polling: 20 });
  const version = (await readFile(join(SITE, 'sw.js'), 'utf8')).match(/VERSION = '(\w+)'/)[1];
  assert.deepEqual(await page.evaluate(() => caches.keys()), [`cet-calculator-${version}`]);

  await page.tap('#count-0');
  await page.keyboard.type('6');
  const requests = shared.server.served.length;
  await page.setOfflineMode(true);
  await page.reload();
  await firstResult(page);
  assert.equal(await page.$eval('#count-0', (input) => input.value), '6');
  assert.equal(await page.$eval('#total', (total) => total.textContent), '694');
  assert.equal(shared.server.served.length, requests, 'nothing was asked of the server');
  await page.setOfflineMode(false);
  await page.close();
});

test('chromium finds the page installable', async () => {
  const page = await openPage(shared.browser, shared.server.url);
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const { errors } = await session.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  await page.close();
});

// An installed page, then a new build with a rule more in style.css: the
// next visit installs the new files and the new worker takes over, so that
// the visit after it shows them.
test('a new build takes over an installed page on its next visit', async () => {
  const built = await siteFromSources();
  const server = await serve(built.site);
  let page;
  try {
    const first = await built.build();
    page = await openPage(shared.browser, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller, { polling: 20 });
    const hasNewRule = () => page.evaluate(() => [...document.styleSheets]
      .some((sheet) => [...sheet.cssRules].some((rule) => rule.selectorText === '.new-build')));
    assert.equal(await hasNewRule(), false);

    await appendFile(built.sources.get('style.css'), '.new-build { color: inherit; }\n');
    const second = await built.build();
    await page.reload();
    await firstResult(page);
    const cacheNames = () => page.evaluate(() => caches.keys());
    await page.waitForFunction(async (only) => (await caches.keys()).join() === only,
                               { polling: 50, timeout: 10000 }, `cet-calculator-${second}`)
      .catch(async () => assert.fail(`after ${first}, ${second} built: the caches are ${await cacheNames()}`));
    await page.reload();
    await firstResult(page);
    assert.equal(await hasNewRule(), true);
  } finally {
    await page?.close();
    await server.close();
    await built.remove();
  }
});
