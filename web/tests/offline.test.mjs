// A second visit with the network off, served by the service worker; and what
// makes the page installable.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import { SITE, firstResult, openPage, serverAndBrowser } from './support.mjs';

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
