// The browser build (scripts/web) in headless Chromium, driven through the DevTools protocol
// the way a phone player meets it: a touch screen in landscape, taps on the menu, the touch
// stick and buttons, and a reload that must keep the save.
//   node --test tests/web/          (build first with scripts/web)
// Skipped, with one line saying why, where Chromium cannot start.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.env.COMBOHEART_WEB_DIR || path.resolve(here, '../../build/web');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
// A phone held sideways (19.5:9), at one pixel a point so that software WebGL keeps up.
const phone = { width: 844, height: 390, hasTouch: true, isMobile: true, deviceScaleFactor: 1, isLandscape: true };

let puppeteer, server, browser, page, profile, origin;
let skipWhy = '';
const problems = [];  // console errors and page errors, with the moment they came

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

function serve() {
  return new Promise((resolve) => {
    server = http.createServer((req, res) => {
      const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
      if (!file.startsWith(site)) { res.writeHead(403); res.end(); return; }
      fs.readFile(file, (err, body) => {
        if (err) { res.writeHead(404); res.end(); return; }
        res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
        res.end(body);
      });
    });
    server.listen(0, '127.0.0.1', () => resolve(`http://127.0.0.1:${server.address().port}/`));
  });
}

before(async () => {
  if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error(`${site}/index.html is missing: run scripts/web first`);
  try {
    puppeteer = (await import('puppeteer-core')).default;
  } catch (e) {
    skipWhy = `puppeteer-core is not installed (npm install in tests/web): ${e.message}`;
    return;
  }
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'comboheart-chromium-'));
  try {
    browser = await puppeteer.launch({
      executablePath: chromium,
      headless: true,
      userDataDir: profile,
      protocolTimeout: 60000,
      // Chromium refuses to start as root with its sandbox; anyone else keeps it.
      args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required',
             '--disable-background-timer-throttling', '--disable-renderer-backgrounding'],
    });
  } catch (e) {
    skipWhy = `Chromium cannot start here (${chromium}): ${String(e.message).split('\n')[0]}`;
    return;
  }
  origin = await serve();
  page = await browser.newPage();
  await page.setViewport(phone);
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
});

after(async () => {
  if (skipWhy) console.log(`browser test skipped: ${skipWhy}`);
  await browser?.close();
  server?.close();
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
});

// --- helpers -------------------------------------------------------------------------------
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function call(name, ...args) {
  return page.evaluate((n, a) => {
    const types = a.map((v) => (typeof v === 'number' ? 'number' : 'string'));
    const ret = n === 'comboheart_saved_int' || n === 'comboheart_save_int' ? 'number' : 'string';
    return Module.ccall(n, ret, types, a);
  }, name, args);
}
async function state(select = '') { return JSON.parse(await call('comboheart_state', select)); }
// Generous: a loaded two-core machine draws a few frames a second in software WebGL.
async function until(what, probe, ms = 60000) {
  const end = Date.now() + ms;
  let last;
  while (Date.now() < end) {
    last = await probe();
    if (last) return last;
    await sleep(50);
  }
  assert.fail(`timed out waiting for ${what}`);
}
async function open() {
  await page.goto(origin, { waitUntil: 'load' });
  return until('the first frame', () => page.evaluate(() => window.Module && Module.firstFrameAt), 60000);
}
// Screen pixels (origin bottom left) to page points.
async function toPage(x, y, width, height) {
  const box = await page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  return [box[0] + (x * box[2]) / width, box[1] + box[3] - (y * box[3]) / height];
}
async function tapButton(name) {
  const at = JSON.parse(await call('comboheart_button_center', name));
  assert.ok(at, `${name} is on screen`);
  const [x, y] = await toPage(at.x, at.y, at.width, at.height);
  await page.touchscreen.tap(x, y);
}
const player = async () => (await state('Player')).objects.find((o) => o.tag === 'Player');

// Colour statistics of a PNG, decoded by the browser itself.
async function pixels(png, region) {
  const probe = await browser.newPage();
  try {
    return await probe.evaluate(async (data, r) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + data;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const all = g.getImageData(0, 0, c.width, c.height).data;
      const colours = new Set();
      for (let i = 0; i < all.length; i += 4) colours.add((all[i] << 16) | (all[i + 1] << 8) | all[i + 2]);
      // The title's gold: strongly yellow pixels in the given band.
      const band = g.getImageData(r[0] * c.width, r[1] * c.height, r[2] * c.width, r[3] * c.height).data;
      let gold = 0;
      for (let i = 0; i < band.length; i += 4) if (band[i] > 220 && band[i + 1] > 170 && band[i + 2] < 110) ++gold;
      return { colours: colours.size, goldShare: gold / (band.length / 4) };
    }, png, region);
  } finally {
    await probe.close();
  }
}

// --- the tests (in order: each goes on from where the last one left the game) ----------------
test('the page loads with no console error and the menu shows the title', async (t) => {
  if (skipWhy) return t.skip(skipWhy);
  const firstFrame = await open();
  console.log(`# first menu frame ${Math.round(firstFrame)} ms after the page started loading`);
  await sleep(1000);
  assert.deepEqual(problems, []);
  const s = await state();
  assert.equal(s.scene, 'Main');
  const layout = JSON.parse(await call('comboheart_touch_layout'));
  assert.equal(layout.visible, true, 'a touch device shows the touch controls from the start');
  const shot = await page.screenshot({ encoding: 'base64' });
  // The title sits in the top third, across the middle.
  const { colours, goldShare } = await pixels(shot, [0.3, 0.05, 0.4, 0.25]);
  assert.ok(colours > 500, `a drawn menu has many colours, this screenshot ${colours}`);
  assert.ok(goldShare > 0.05, `the gold title covers part of its band (${(goldShare * 100).toFixed(1)} %)`);
});

test('touch taps reach 새 게임 once it shows after 2 s, and it loads Stage 1', async (t) => {
  if (skipWhy) return t.skip(skipWhy);
  await page.reload({ waitUntil: 'load' });
  await until('the first frame', () => page.evaluate(() => window.Module && Module.firstFrameAt), 60000);
  const early = await state();
  assert.ok(early.time < 2, `just loaded (${early.time} s)`);
  assert.equal(await call('comboheart_button_center', 'ButtonNewGame'), 'null', '새 게임 waits before it shows');
  await until('새 게임 to show', async () => (await call('comboheart_button_center', 'ButtonNewGame')) !== 'null');
  assert.ok((await state()).time >= 2, '새 게임 shows after 2 s of game time');
  await tapButton('ButtonNewGame');
  await until('Stage 1', async () => (await state()).scene === 'Stage 1');
  assert.equal(await call('comboheart_saved_int', 'stage'), 0, 'a new game starts at the first stage');
  assert.deepEqual(problems, []);
});

test('the touch stick moves the heroine and Punch makes her punch', async (t) => {
  if (skipWhy) return t.skip(skipWhy);
  const hero = await until('the heroine', player);
  const layout = JSON.parse(await call('comboheart_touch_layout'));
  const [sx, sy, sr] = layout.stick;
  const [cx, cy] = await toPage(sx, sy, layout.width, layout.height);
  const [rx] = await toPage(sx + sr * 0.8, sy, layout.width, layout.height);
  await page.touchscreen.touchStart(cx, cy);
  await page.touchscreen.touchMove(rx, cy);
  const moved = await until('the heroine to walk right', async () => {
    const p = await player();
    return p.position[0] > hero.position[0] + 0.5 && p;
  });
  await page.touchscreen.touchEnd();
  assert.equal(moved.state, 'walk');
  await sleep(300);

  const [px, py] = await toPage(...layout.buttons.Punch.slice(0, 2), layout.width, layout.height);
  await page.touchscreen.tap(px, py);
  const punching = await until('a punch', async () => { const p = await player(); return /punch/.test(p.state || '') && p; });
  assert.match(punching.state, /^tavi_punch/);
  assert.deepEqual(problems, []);
});

test('a reload keeps the save: gems and the stage', async (t) => {
  if (skipWhy) return t.skip(skipWhy);
  // The game's own writes (the new game above) and these go out the same way.
  const written = await page.evaluate(() => Module.comboheartSavesWritten || 0);
  await call('comboheart_save_int', 'gem', 1234);
  await call('comboheart_save_int', 'stage', 2);
  await until('the save to reach IndexedDB', () => page.evaluate((n) => (Module.comboheartSavesWritten || 0) > n, written));

  await page.reload({ waitUntil: 'load' });
  await until('the first frame', () => page.evaluate(() => window.Module && Module.firstFrameAt), 60000);
  const save = (await state('SaveManager')).objects.find((o) => o.name === 'SaveManager');
  assert.equal(save.fields.SaveManager.myGem, 1234, 'the gems came back');
  assert.equal(await call('comboheart_saved_int', 'stage'), 2);
  // 이어하기 goes on at the saved stage: the third.
  await until('이어하기', async () => (await call('comboheart_button_center', 'ButtonResume')) !== 'null');
  await tapButton('ButtonResume');
  await until('Stage 3', async () => (await state()).scene === 'Stage 3');
  assert.deepEqual(problems, []);
});

test('the back gesture is the back key, and a hidden tab pauses the game', async (t) => {
  if (skipWhy) return t.skip(skipWhy);
  const before = (await state()).time;
  // A hidden page: no game time passes.
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const hiddenAt = (await state()).time;
  await sleep(500);
  assert.equal((await state()).time, hiddenAt, 'game time stands still while hidden');
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'visible' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await until('time to go on', async () => (await state()).time > hiddenAt);
  assert.ok(hiddenAt >= before);

  // The browser's back: the stage's back key opens its pause panel or goes to the menu;
  // either way the page stays and the game hears it.
  const url = page.url();
  await page.evaluate(() => {
    let n = 0;
    const back = Module._comboheart_back;
    Module._comboheart_back = () => { ++n; back(); };
    window.backsHeard = () => n;
  });
  await page.goBack();
  await until('the back to reach the game', () => page.evaluate(() => window.backsHeard() > 0));
  assert.equal(page.url(), url, 'the page stays');
  assert.equal((await state()).scene.startsWith('Stage') || (await state()).scene === 'Main', true);
  assert.deepEqual(problems, []);
});

test('every phone shape is filled, with the controls and the menu on screen; upright asks to turn', async (t) => {
  if (skipWhy) return t.skip(skipWhy);
  const tab = page;
  page = await browser.newPage();
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
  try {
    await page.setViewport(phone);
    await open();
    const shapes = [
      ['16:9', 640, 360], ['19.5:9', 844, 390], ['21:9', 900, 386], ['4:3 tablet', 1024, 768], ['16:9, 2 pixels a point', 640, 360, 2],
      ['19.5:9, 3 pixels a point, drawn at 2', 844, 390, 3, 2],
    ];
    for (const [name, width, height, ratio = 1, drawn = ratio] of shapes) {
      await page.setViewport({ ...phone, width, height, deviceScaleFactor: ratio });
      const layout = await until(`${name}: the game to take the new size`, async () => {
        const l = JSON.parse(await call('comboheart_touch_layout'));
        return l.width === width * drawn && l.height === height * drawn && l;
      });
      const circles = [layout.stick, ...Object.values(layout.buttons)];
      for (const [x, y, r] of circles)
        assert.ok(x - r >= 0 && x + r <= layout.width && y - r >= 0 && y + r <= layout.height, `${name}: a control at ${x},${y} is on screen`);
      for (const button of ['ButtonResume', 'ButtonShop']) {
        const at = JSON.parse(await call('comboheart_button_center', button));
        assert.ok(at, `${name}: ${button} is on screen`);
        for (const [x, y, r] of circles)
          assert.ok(Math.hypot(at.x - x, at.y - y) > r, `${name}: ${button} is clear of the touch controls`);
      }
      assert.equal(await page.$eval('#turn', (n) => getComputedStyle(n).display), 'none', `${name}: no turn notice in landscape`);
    }
    await page.setViewport({ ...phone, width: 390, height: 844, isLandscape: false });
    assert.equal(await page.$eval('#turn', (n) => getComputedStyle(n).display), 'flex', 'a phone held upright is asked to turn');
    assert.deepEqual(problems, []);
  } finally {
    await page.close();
    page = tab;
  }
});

test('a damaged save in the browser is moved aside and the game starts fresh', async (t) => {
  if (skipWhy) return t.skip(skipWhy);
  await page.evaluate(() => {
    for (const f of Module.FS.readdir('/save')) if (f.startsWith('comboheart.db')) Module.FS.unlink('/save/' + f);
    Module.FS.writeFile('/save/comboheart.db', 'not a database, only text '.repeat(200));
  });
  const written = await page.evaluate(() => Module.comboheartSavesWritten || 0);
  await call('comboheart_flush_save');
  await until('the damaged file to reach IndexedDB', () => page.evaluate((n) => (Module.comboheartSavesWritten || 0) > n, written));
  problems.length = 0;
  await page.reload({ waitUntil: 'load' });
  await until('the first frame', () => page.evaluate(() => window.Module && Module.firstFrameAt));
  assert.equal((await state()).scene, 'Main');
  assert.equal(problems.length, 1, problems.join('\n'));
  assert.match(problems[0], /damaged .*moved it to "\/save\/comboheart\.db\.damaged-1"/);
  const files = await page.evaluate(() => Module.FS.readdir('/save'));
  assert.ok(files.includes('comboheart.db.damaged-1') && files.includes('comboheart.db'), files.join(' '));
  assert.equal(await call('comboheart_saved_int', 'gem'), -1, 'the fresh save has no gems yet');
});
