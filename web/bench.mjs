// How long the page takes to show its first result, beside the first paint of
// the same page with no script at all (the sheet the build wrote, JavaScript
// off), in headless chromium at a phone's size with the CPU slowed 4 times:
// scripts/web --bench. On a first visit the first paint is the result (the
// take-over changes no figure and moves nothing, which the browser tests
// check); the script's take-over, after which the page answers a tap, is
// printed beside it.
// A measurement to read, not a test: it prints, it does not judge. RUNS and
// THROTTLE (the CPU slowdown) may be set in the environment.
import { PHONE, launch, serve } from './tests/support.mjs';

const RUNS = Number(process.env.RUNS ?? 9);
const THROTTLE = Number(process.env.THROTTLE ?? 4);

const server = await serve();
const browser = await launch();

// One first visit in a context of its own (no cache, no service worker).
async function visit(withCore) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(PHONE);
  await page.setJavaScriptEnabled(withCore);
  const session = await page.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate: THROTTLE });
  await page.goto(server.url);
  // Asked from here: with JavaScript off the page's own timers, which
  // waitForFunction polls with, do not run.
  let times = null;
  for (const start = Date.now(); !times && Date.now() - start < 30000;) {
    times = await page.evaluate((core) => {
      const paint = performance.getEntriesByName('first-contentful-paint')[0];
      const result = performance.getEntriesByName('cet-taken-over')[0];
      if (!paint || (core && !result)) return null;
      return { paint: paint.startTime, result: result?.startTime };
    }, withCore);
    if (!times) await new Promise((done) => setTimeout(done, 20));
  }
  if (!times) throw new Error('no first paint in 30 s');
  await context.close();
  return times;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

try {
  await visit(true); // warms the server and the browser's own start
  const withCore = [];
  const without = [];
  for (let run = 0; run < RUNS; run += 1) {
    withCore.push(await visit(true));
    without.push(await visit(false));
  }
  const takenOver = median(withCore.map((times) => times.result));
  const result = median(withCore.map((times) => times.paint));
  const paint = median(without.map((times) => times.paint));
  const ms = (value) => `${value.toFixed(0).padStart(5)} ms`;
  console.log(`Headless chromium, ${PHONE.width} x ${PHONE.height} at ${PHONE.deviceScaleFactor}x, ` +
              `CPU ${THROTTLE}x slower, median of ${RUNS} first visits each:`);
  console.log(`  first result: the first paint, with the script   ${ms(result)}  ${(result / paint).toFixed(2)}x`);
  console.log(`  the script has taken over, its frame painted     ${ms(takenOver)}  ${(takenOver / paint).toFixed(2)}x`);
  console.log(`  first paint, no script at all                    ${ms(paint)}`);
} finally {
  await browser.close();
  await server.close();
}
