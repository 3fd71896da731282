// Screenshots of the built page at a phone's, a small phone's and a desktop's
// size, light and dark, with band 6's worked example entered:
// node web/grab.mjs [folder] [full] [paper].
import { argv } from 'node:process';
import { join } from 'node:path';
import { PHONE, SMALL_PHONE, launch, serve } from './tests/support.mjs';

const folder = argv[2] ?? '/tmp';

const sizes = {
  '390': PHONE,
  '320': SMALL_PHONE,
  '1280': { width: 1280, height: 800, deviceScaleFactor: 1 },
};
const server = await serve();
const browser = await launch();
try {
  for (const [name, viewport] of Object.entries(sizes)) {
    for (const scheme of ['light', 'dark']) {
      const page = await browser.newPage();
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
      await page.setViewport(viewport);
      // As kept from an earlier visit: the page enters it through the core.
      await page.evaluateOnNewDocument((paper) => localStorage.setItem('cet-calculator', JSON.stringify({
        paper, sheets: { cet6: { task: '', counts: ['6', '5', '7', '7', '6', '7', '9', '10'] } },
      })), argv[4] ?? 'cet6');
      await page.goto(server.url);
      await page.waitForFunction(() => window.cetPage, { polling: 20 });
      const file = join(folder, `web-${name}-${scheme}.png`);
      await page.screenshot({ path: file, fullPage: argv[3] === 'full' });
      console.log(file);
      await page.close();
    }
  }
} finally {
  await browser.close();
  await server.close();
}
