// Measures the browser build (scripts/web) in headless Chromium (software WebGL): the time to
// the first menu frame, then frames a second and the game's own time per frame on the menu and
// in Stage 1 while the heroine walks and punches.
//   node bench/web/frames.mjs [width height]      (puppeteer-core from tests/web/node_modules)
import { createRequire } from 'node:module';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const require = createRequire(path.join(root, 'tests/web/package.json'));
const puppeteer = require('puppeteer-core');
const site = path.join(root, 'build/web');
const [width, height] = [Number(process.argv[2] || 1280), Number(process.argv[3] || 720)];
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = http.createServer((req, res) => {
  const file = path.join(site, new URL(req.url, 'http://x').pathname.replace(/\/$/, '/index.html'));
  fs.readFile(file, (err, body) => {
    if (err) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    res.end(body);
  });
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'comboheart-bench-'));
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
  // Chromium refuses to start as root with its sandbox; anyone else keeps it.
  args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--use-angle=swiftshader', '--enable-unsafe-swiftshader'] });
const page = await browser.newPage();
await page.setViewport({ width, height, hasTouch: true, isMobile: true, deviceScaleFactor: 1, isLandscape: true });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const call = (n, ...a) => page.evaluate((n, a) => Module.ccall(n, 'string', a.map(() => 'string'), a), n, a);

async function sample(label, seconds) {
  await page.evaluate(() => Module.ccall('comboheart_frame_ms', 'number', [], []));
  const fps = await page.evaluate((s) => new Promise((done) => {
    let n = 0;
    const start = performance.now();
    const tick = (t) => { ++n; if (t - start < s * 1000) requestAnimationFrame(tick); else done((n * 1000) / (t - start)); };
    requestAnimationFrame(tick);
  }), seconds);
  const work = await page.evaluate(() => Module.ccall('comboheart_frame_ms', 'number', [], []));
  console.log(`${label}: ${fps.toFixed(1)} frames a second, ${work.toFixed(2)} ms of game work a frame (${width}x${height})`);
}

const t0 = Date.now();
await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: 'load' });
while (!(await page.evaluate(() => window.Module && Module.firstFrameAt))) await sleep(20);
console.log(`first menu frame: ${Math.round(await page.evaluate(() => Module.firstFrameAt))} ms after navigation (${Date.now() - t0} ms wall)`);
await sleep(2500);
await sample('menu', 5);

const at = JSON.parse(await call('comboheart_button_center', 'ButtonNewGame'));
const box = await page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return [r.width, r.height]; });
await page.touchscreen.tap((at.x * box[0]) / at.width, box[1] - (at.y * box[1]) / at.height);
while (JSON.parse(await call('comboheart_state', '')).scene !== 'Stage 1') await sleep(50);
await sleep(1000);
const layout = JSON.parse(await call('comboheart_touch_layout'));
const [sx, sy, sr] = layout.stick;
const px = (x) => (x * box[0]) / layout.width, py = (y) => box[1] - (y * box[1]) / layout.height;
await page.touchscreen.touchStart(px(sx), py(sy));
await page.touchscreen.touchMove(px(sx + sr * 0.8), py(sy));
await sleep(3000);
await page.touchscreen.touchEnd();
const punching = setInterval(() => page.touchscreen.tap(px(layout.buttons.Punch[0]), py(layout.buttons.Punch[1])).catch(() => {}), 250);
await sample('Stage 1, walking then punching', 5);
clearInterval(punching);
await browser.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });
