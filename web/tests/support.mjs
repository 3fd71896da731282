// What the browser tests and the benchmark share: the built page served from
// this machine, and Debian's chromium driven by puppeteer-core.
import { execFile } from 'node:child_process';
import { createServer } from 'node:http';
import { cp, copyFile, mkdir, mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { basename, extname, join, normalize } from 'node:path';
import { promisify } from 'node:util';
import puppeteer from 'puppeteer-core';
import { after, before } from 'node:test';

export const SITE = process.env.CET_SITE ?? new URL('../../build-web/site/', import.meta.url).pathname;
// How web/CMakeLists.txt runs build-site.mjs: its arguments, one a line.
const SITE_ARGS = process.env.CET_SITE_ARGS ?? new URL('../../build-web/site-args.txt', import.meta.url).pathname;

// The service worker's version and the files it serves, as the build wrote them.
export async function workerOf(site) {
  const worker = await readFile(join(site, 'sw.js'), 'utf8');
  return { version: worker.match(/VERSION = '(\w+)'/)[1],
           files: JSON.parse(worker.match(/FILES = (\[.*\]);/)[1].replaceAll("'", '"')) };
}

// The site as the build assembles it, from a copy of its sources in a folder
// of its own: `sources` maps each file served to the copy it is made from,
// which a test may change before it calls `build` (which answers the
// worker's version).
export async function siteFromSources() {
  const dir = await mkdtemp(join(tmpdir(), 'cet-site-'));
  const site = join(dir, 'site');
  const page = join(dir, 'page');
  const sources = new Map();
  const args = [`--site=${site}`, `--page=${page}`];
  const given = (await readFile(SITE_ARGS, 'utf8')).split('\n').filter(Boolean)
    .map((arg) => arg.match(/^--(\w+)=(.*)$/).slice(1));
  for (const [option, value] of given) {
    if (option === 'page') {
      await cp(value, page, { recursive: true });
      sources.set('index.html', join(page, 'index.html'));
    } else if (option === 'module') {
      args.push(`--module=${value}`);
      sources.set(value, join(page, value));
    } else if (option === 'file') {
      const named = value.indexOf('=');
      const [name, path] = named < 0 ? [basename(value), value] : [value.slice(0, named), value.slice(named + 1)];
      const copy = join(dir, 'files', name);
      await mkdir(join(dir, 'files'), { recursive: true });
      await copyFile(path, copy);
      args.push(`--file=${name}=${copy}`);
      sources.set(name, copy);
    }
  }
  const script = new URL('../build-site.mjs', import.meta.url).pathname;
  return {
    site,
    sources,
    build: async () => {
      await promisify(execFile)(process.execPath, [script, ...args]);
      return (await workerOf(site)).version;
    },
    remove: () => rm(dir, { recursive: true, force: true }),
  };
}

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
