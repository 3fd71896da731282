// What the browser tests and the benchmark share: the built page served from
// this machine, and Debian's chromium driven by puppeteer-core.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import puppeteer from 'puppeteer-core';
import { after, before } from 'node:test';

export const SITE = process.env.CET_SITE ?? new URL('../../build-web/site/', import.meta.url).pathname;

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// The site on a free port of the loopback address; `served` counts requests.
export async function serve(root = SITE) {
  const served = [];
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    served.push(path);
    try {
      const body = await readFile(join(root, path.endsWith('/') ? `${path}index.html` : path));
      response.writeHead(200, { 'content-type': TYPES[extname(path) || '.html'] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    served,
    close: () => new Promise((done) => server.close(done)),
  };
}

// Debian's chromium, headless, with what a closed network needs: nothing
// tries to reach the outside.
export async function launch() {
  const profile = await mkdtemp(join(tmpdir(), 'cet-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run',
           '--disable-dev-shm-usage'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await rm(profile, { recursive: true, force: true });
  };
  return browser;
}

export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const SMALL_PHONE = { width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// A page at the phone's size, opened at `url`, with its first result shown.
export async function openPage(browser, url, viewport = PHONE) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(url);
  await firstResult(page);
  return page;
}

export const firstResult = (page) =>
  page.waitForFunction(() => window.cetPage && document.getElementById('total').textContent, { polling: 20 });

// The page's server and a browser for the tests of one file: started before
// them, closed after. Its `server` and `browser` are set once they run.
export function serverAndBrowser() {
  const shared = { server: undefined, browser: undefined };
  before(async () => {
    shared.server = await serve();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}
