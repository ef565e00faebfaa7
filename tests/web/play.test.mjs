// Plays the web build in headless Chromium as a phone player would: real touch events on a
// portrait phone screen, then checks what the game shows and keeps through its console.
//   node --test tests/web/    (after scripts/web.sh --build-only; NF_WEB_BUILD names another folder)
// Screenshots land in <build>/web-shots/ to be looked at.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, it} from 'node:test';
import {fileURLToPath} from 'node:url';

import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const build = path.resolve(process.env.NF_WEB_BUILD || path.join(here, '../../build-web'));
const shots = path.join(build, 'web-shots');
const phone = {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true};

let server, browser, page, profile, url;
const logged = [];  // the page's console lines

function startServer() {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [path.join(here, '../../app/web/serve.mjs'), build, '127.0.0.1', '0']);
    child.on('error', reject);
    child.stdout.on('data', (d) => {
      const m = /http:\/\/\S+/.exec(String(d));
      if (m) resolve({child, url: m[0]});
    });
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const run = (cmd) => page.evaluate((c) => Module.ccall('nf_console', 'string', ['string'], [c]).trim(), cmd);

async function until(what, test, timeout = 30000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await test();
    if (last) return last;
    await sleep(100);
  }
  assert.fail(`${what}: not within ${timeout / 1000} s (last: ${JSON.stringify(last)})`);
}

// A point of the game's 540 x 960 screen, in page pixels of the canvas as laid out.
async function at(x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return {left: b.left, top: b.top, width: b.width, height: b.height};
  });
  return {x: r.left + (x / 540) * r.width, y: r.top + (y / 960) * r.height};
}

async function load() {
  await page.goto(url);
  await until('the game running', () => page.evaluate(() => !!(window.Module && Module.calledRun)), 90000);
  await until('the title, its loading cover gone', async () =>
    (await run('active TitleButtonPlay')) === 'true' && (await run('active Loading')) !== 'true');
}

async function shot(name) {
  await page.screenshot({path: path.join(shots, `${name}.png`)});
}

describe('the web build on a phone', () => {
  before(async () => {
    fs.mkdirSync(shots, {recursive: true});
    ({child: server, url} = await startServer());
    profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nf-web-profile-'));
    browser = await puppeteer.launch({
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      headless: true,
      userDataDir: profile,
      // Software WebGL 2, and the phone's rule that sound waits for a tap.
      args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
             '--autoplay-policy=user-gesture-required'],
    });
    page = await browser.newPage();
    page.on('pageerror', (e) => console.log('page error:', String(e)));
    page.on('console', (m) => logged.push(m.text()));
    await page.setViewport(phone);
    // Headless Chromium lets sound play at once; a phone's browser holds it until a tap.
    await page.evaluateOnNewDocument(() => {
      const Real = window.AudioContext;
      window.AudioContext = class extends Real {
        constructor(...args) {
          super(...args);
          this.suspend();
        }
      };
    });
    await load();
  });

  after(async () => {
    await browser?.close();
    server?.kill();
    if (profile) fs.rmSync(profile, {recursive: true, force: true});
  });

  it('shows the title in a portrait canvas inside the screen, the loading screen gone', async () => {
    const layout = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const b = c.getBoundingClientRect();
      return {left: b.left, top: b.top, right: b.right, bottom: b.bottom, width: b.width,
              height: b.height, pixels: [c.width, c.height],
              loading: getComputedStyle(document.getElementById('loading')).display};
    });
    assert.equal(layout.loading, 'none');
    assert.ok(layout.left >= 0 && layout.top >= 0 && layout.right <= phone.width && layout.bottom <= phone.height);
    assert.equal(layout.width, Math.floor(layout.height * 9 / 16));
    assert.ok(layout.width >= phone.width - 2, 'as wide as the phone allows');
    // Drawn at the phone's pixel density, not stretched.
    assert.deepEqual(layout.pixels, [layout.width * 2, layout.height * 2]);
    assert.equal(await run('get KEY_COIN_AMOUNT'), '500');  // a new game
    // The remote configuration completes on the worker, which here has no thread of its own.
    await until('the remote configuration fetched', () => logged.includes('Fetching FetchComplete...'), 10000);
    await shot('1-title');
  });

  it('starts the sound and the game on the first tap of Play', async () => {
    const audio = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    await until('the sound held', async () => (await audio()) === 'suspended', 5000);
    const play = await at(270, 678);
    await page.touchscreen.tap(play.x, play.y);
    await until('the title gone', async () => (await run('active TitleButtonPlay')) === 'false');
    await until('the sound running', async () => (await audio()) === 'running', 5000);
    await shot('2-playing');
  });

  it('walks the farmer where the finger drags, and buys the first field on its price', async () => {
    const where = async () => (await run('where Player')).split(' ').map(Number);
    const start = await where();
    const from = await at(270, 600);
    const to = await at(330, 592);
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= 5; ++i) {
      await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / 5, from.y + ((to.y - from.y) * i) / 5);
      await sleep(16);
    }
    // Keep the finger down until the farmer reaches the field's price ring and pays his first coin.
    await until('the farmer on the price', async () => Number(await run('get KEY_COIN_AMOUNT')) < 500, 10000);
    await page.touchscreen.touchEnd();
    const walked = await where();
    assert.ok(Math.hypot(walked[0] - start[0], walked[2] - start[2]) > 1, `moved from ${start} to ${walked}`);
    await shot('3-paying');
    await until('the first field bought', async () => (await run('get KEY_COIN_AMOUNT')) === '400', 20000);
    await shot('4-field-bought');
  });

  it('saves when the page is hidden and keeps the coins through a reload', async () => {
    const asked = await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', {value: true, configurable: true});
      Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
      const before = Module.nfSyncAsked;
      document.dispatchEvent(new Event('visibilitychange'));
      return Module.nfSyncAsked > before ? Module.nfSyncAsked : 0;
    });
    assert.ok(asked, 'hiding the page saved the game');
    await until('the save copied to IndexedDB', () => page.evaluate((n) => Module.nfSynced >= n, asked), 10000);
    await load();
    assert.equal(await run('get KEY_COIN_AMOUNT'), '400');
    await shot('5-reloaded');
  });

  it('follows the window: a turned phone keeps the portrait game, drawn at the new size', async () => {
    await page.setViewport({...phone, width: phone.height, height: phone.width});
    const fits = async () => page.evaluate(() => {
      const c = document.getElementById('canvas');
      const b = c.getBoundingClientRect();
      return b.height === innerHeight && b.width === Math.floor(b.height * 9 / 16) &&
             c.width === b.width * 2 && c.height === b.height * 2;
    });
    await until('the canvas laid out again', fits, 5000);
    await sleep(500);
    await shot('6-turned');
    await page.setViewport(phone);
    await until('the canvas back', async () =>
      page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().width >= 388), 5000);
  });

  it('takes the mouse as the finger', async () => {
    const play = await at(270, 678);
    await page.mouse.click(play.x, play.y);
    await until('the title gone', async () => (await run('active TitleButtonPlay')) === 'false');
  });

  it('reports its own frame time and the page\'s frame rate', async () => {
    const {work, seconds} = await page.evaluate(() => new Promise((resolve) => {
      const work = [];
      let t0 = 0, first = 0;
      Module.preMainLoop = () => {
        t0 = performance.now();
        first = first || t0;
      };
      Module.postMainLoop = () => {
        work.push(performance.now() - t0);
        if (work.length === 240) resolve({work: work.sort((a, b) => a - b), seconds: (t0 - first) / 1000});
      };
    }));
    const median = work[work.length >> 1], p95 = work[Math.floor(work.length * 0.95)];
    console.log(`game frame time in headless Chromium: median ${median.toFixed(2)} ms, ` +
                `95th percentile ${p95.toFixed(2)} ms, ${(239 / seconds).toFixed(0)} frames a second`);
    assert.ok(median > 0 && seconds > 0);
  });
});
