// The browser storm: the site in headless chromium, driven by a seeded random mix of real input
// (mouse, touch, keyboard, the menu, the windows' close boxes, viewport changes) and checked at
// checkpoints: no page error, no error box, a valid cube on the canvas, a prompt redraw and
// bounded memory (the WebAssembly memory and the JavaScript heap after a garbage collection).
//
//   node tests/storm/web_storm.mjs <site folder> <picture_cells> [--seed N] [--events N]
//                                  [--every N] [--long]
//
// The seed is --seed's, else CUBE_STORM_SEED's, else a fresh one; the suite gives a fixed one. It
// prints its seed and the command that replays it. --long runs 20000 events.
import {execFileSync} from 'node:child_process';
import {canvasPixels, launch, serve, settle, watchPictures} from '../web/browser.mjs';

const args = process.argv.slice(2);
const [site, cellsTool] = args;
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 && at + 1 < args.length ? Number(args[at + 1]) : fallback;
};
const long = args.includes('--long');
const seedVariable = process.env.CUBE_STORM_SEED;
const seedSource = args.includes('--seed') ? 'from --seed' : seedVariable ? 'from CUBE_STORM_SEED' : 'fresh';
const seed = option('--seed', seedVariable ? Number(seedVariable) : Math.floor(Math.random() * 2 ** 32));
if (!Number.isInteger(seed) || seed < 0) {
  console.error(`the seed is not a whole number: ${seed}`);
  process.exit(2);
}
const total = option('--events', long ? 20000 : 600);
const every = option('--every', long ? 1000 : 100);
const replay = `node tests/storm/web_storm.mjs ${site} ${cellsTool} --seed ${seed} --events ${total} --every ${every}`;
console.log(`browser storm, seed ${seed} (${seedSource}): ${total} events\nreplay: ${replay}`);

const redrawLimit = 0.25; // seconds from a viewport change to the new picture
const memoryLimit = 1024 * 1024;
const memorySize = {width: 800, height: 600, deviceScaleFactor: 1, hasTouch: true};
const secondaryTitles = ['Запутать', 'Справка'];

// A small seeded generator (mulberry32): the same seed gives the same events.
let state = seed >>> 0;
function random() {
  state = (state + 0x6D2B79F5) >>> 0;
  let t = state;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const uniform = (low, high) => low + Math.floor(random() * (high - low + 1));
const pick = (list) => list[uniform(0, list.length - 1)];

const keys = ['Enter', 'Escape', 'Tab', 'Space', 'Alt', 'ArrowUp', 'ArrowDown', 'ArrowLeft',
  'ArrowRight', 'Backspace', 'Delete', 'Home', 'End', 'Minus', 'Shift+ArrowUp', 'Shift+ArrowDown',
  'Shift+ArrowLeft', 'Shift+ArrowRight'];
const buttons = ['left', 'middle', 'right'];

let failures = 0;
const recent = [];
function fail(what) {
  failures++;
  console.log(`FAIL ${what}\nthe last events:\n  ${recent.join('\n  ')}\nreplay: ${replay}`);
}

// A point of the viewport as fractions, a little beyond its edges now and then.
function point() {
  return [random() * 1.2 - 0.1, random() * 1.2 - 0.1];
}

function nextEvent() {
  const roll = uniform(0, 999);
  const e = {pause: uniform(0, 3) === 0 ? uniform(30, 200) : uniform(0, 20)};
  if (roll < 200) return {...e, kind: 'move', at: point()};
  if (roll < 290) return {...e, kind: 'press', button: pick(buttons), at: point()};
  if (roll < 380) return {...e, kind: 'release', button: pick(buttons), at: point()};
  if (roll < 470) {
    return {...e, kind: 'drag', button: pick(buttons), at: point(),
      path: Array.from({length: uniform(1, 5)}, point)};
  }
  if (roll < 560) return {...e, kind: 'touch', at: point(), path: Array.from({length: uniform(0, 4)}, point)};
  if (roll < 760) {
    const which = uniform(0, 2);
    const key = which === 0 ? pick(keys) : which === 1 ? `Digit${uniform(0, 9)}` :
      `Key${String.fromCharCode(65 + uniform(0, 25))}`;
    return {...e, kind: 'key', key};
  }
  if (roll < 780) return {...e, kind: 'hold', key: pick(['Enter', 'Escape']), ms: uniform(100, 600)};
  if (roll < 880) return {...e, kind: 'menu', command: uniform(0, 3)};
  if (roll < 950) {
    const tiny = uniform(0, 1) === 0;
    return {...e, kind: 'viewport', width: tiny ? uniform(1, 40) : uniform(41, 1400),
      height: tiny ? uniform(1, 40) : uniform(41, 1000), scale: pick([1, 1, 1.5, 2])};
  }
  return {...e, kind: 'close'};
}

const {server, url} = await serve(site);
const {browser, close} = await launch();
const errors = [];
let page;
let viewport = memorySize;
const held = new Set();

const place = ([fx, fy]) => [fx * viewport.width, fy * viewport.height];
const openWindows = () => page.$$eval('.form:not(.page)', (forms) =>
  forms.filter((f) => f.style.display !== 'none').map((f) => f.querySelector('.caption').textContent));
const errorShown = () => page.$eval('#error', (e) => !e.hidden);

async function menu(command) {
  // The click is the left button's: one that is already down goes up first.
  if (held.delete('left')) await page.mouse.up({button: 'left'});
  const items = await page.$$('.menu button');
  const box = items[command] && await items[command].boundingBox();
  if (box) await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

async function closeNewest() {
  const boxes = await page.$$('.form:not(.page) .close');
  for (const b of boxes.reverse()) {
    if (await b.evaluate((e) => e.closest('.form').style.display !== 'none')) {
      await b.evaluate((e) => e.click());
      return true;
    }
  }
  return false;
}

async function run(e) {
  switch (e.kind) {
  case 'move':
    await page.mouse.move(...place(e.at));
    break;
  case 'press':
    await page.mouse.move(...place(e.at));
    if (!held.has(e.button)) await page.mouse.down({button: e.button});
    held.add(e.button);
    break;
  case 'release':
    await page.mouse.move(...place(e.at));
    // A button that is up is clicked: no real mouse lets go of a button it does not hold.
    if (!held.delete(e.button)) await page.mouse.down({button: e.button});
    await page.mouse.up({button: e.button});
    break;
  case 'drag':
    await page.mouse.move(...place(e.at));
    if (!held.has(e.button)) await page.mouse.down({button: e.button});
    for (const p of e.path) await page.mouse.move(...place(p), {steps: 3});
    await page.mouse.up({button: e.button});
    held.delete(e.button);
    break;
  case 'touch':
    await page.touchscreen.touchStart(...place(e.at));
    for (const p of e.path) await page.touchscreen.touchMove(...place(p));
    await page.touchscreen.touchEnd();
    break;
  case 'key':
    // Shift with an arrow turns the cube from the keyboard's cursor.
    if (e.key.startsWith('Shift+')) {
      await page.keyboard.down('Shift');
      await page.keyboard.press(e.key.slice('Shift+'.length));
      await page.keyboard.up('Shift');
    } else {
      await page.keyboard.press(e.key);
    }
    break;
  case 'hold':
    await page.keyboard.down(e.key);
    await new Promise((done) => setTimeout(done, e.ms));
    await page.keyboard.up(e.key);
    break;
  case 'menu':
    await menu(e.command);
    break;
  case 'viewport':
    viewport = {width: e.width, height: e.height, deviceScaleFactor: e.scale, hasTouch: true};
    await page.setViewport(viewport);
    break;
  case 'close':
    await closeNewest();
    break;
  }
  if (e.pause) await new Promise((done) => setTimeout(done, e.pause));
}

const cellsFor = new Map();
function cells(width, height) {
  const key = `${width}x${height}`;
  if (!cellsFor.has(key)) cellsFor.set(key, JSON.parse(execFileSync(cellsTool, [width, height].map(String))));
  return cellsFor.get(key);
}

// Each colour on exactly nine cells: the commonest colour around the points where each cell shows
// its own colour alone (a line of the grid or of the cursor's frame may cross a few of them).
async function cubeOnCanvas() {
  const {width, height, pixels} = await canvasPixels(page);
  const {colours, cells: cellPoints} = cells(width, height);
  const counts = colours.map(() => 0);
  let unknown = 0;
  for (const points of cellPoints) {
    const seen = new Map();
    for (const [cx, cy] of points) {
      for (let dy = -1; dy <= 1; dy++) {
        for (let dx = -1; dx <= 1; dx++) {
          const x = Math.min(Math.max(cx + dx, 0), width - 1);
          const y = Math.min(Math.max(cy + dy, 0), height - 1);
          const k = (y * width + x) * 4;
          const rgb = (pixels[k] << 16) | (pixels[k + 1] << 8) | pixels[k + 2];
          seen.set(rgb, (seen.get(rgb) || 0) + 1);
        }
      }
    }
    const commonest = [...seen.entries()].sort((a, b) => b[1] - a[1])[0][0];
    const face = colours.indexOf(commonest);
    if (face < 0) unknown++; else counts[face]++;
  }
  return {valid: unknown === 0 && counts.every((c) => c === 9), text: `cells per colour ${counts.join(' ')}, of no colour ${unknown}`};
}

// A viewport change and the picture drawn for it; the seconds that took.
async function redraw(size) {
  const before = await page.evaluate(() => window.pictures);
  const start = performance.now();
  viewport = size;
  await page.setViewport(size);
  // The picture keeps its shape inside the page: drawn anew at the device pixels of the size
  // it is now shown at.
  await page.waitForFunction((b) => {
    const canvas = document.querySelector('canvas');
    const shown = canvas.getBoundingClientRect();
    return window.pictures > b && shown.width > 0 &&
      Math.abs(canvas.width - shown.width * devicePixelRatio) < 1 &&
      Math.abs(canvas.height - shown.height * devicePixelRatio) < 1;
  }, {polling: 'raf', timeout: 10000}, before);
  return (performance.now() - start) / 1000;
}

async function memory(cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  const {usedSize} = await cdp.send('Runtime.getHeapUsage');
  const wasm = await page.evaluate(() => Module.HEAPU8.length);
  return {js: usedSize, wasm};
}

let baseline = null;
let slowest = 0;
async function checkpoint(done, cdp) {
  if (page.url() !== url) throw new Error(`after ${done} events the page is ${page.url()}, not the game`);
  for (const b of held) await page.mouse.up({button: b});
  held.clear();
  if (errors.length) fail(`after ${done} events the page reported errors: ${errors.splice(0).join('; ')}`);
  if (await errorShown()) {
    fail(`after ${done} events the error box is open: ${await page.$eval('#error .message', (m) => m.textContent)}`);
    await page.$eval('#error button', (b) => b.click());
  }
  for (let k = 0; k < 20 && (await openWindows()).length; k++) {
    const open = await openWindows();
    const odd = open.filter((t) => !secondaryTitles.includes(t));
    if (odd.length) fail(`after ${done} events an unexpected window is open: ${odd.join(', ')}`);
    await closeNewest();
    await settle(page);
  }
  if ((await openWindows()).length) fail(`after ${done} events a window would not close`);

  // The machine may be busy with other work for a moment: a slow redraw is tried twice more
  // before it counts.
  let took = Infinity;
  for (let attempt = 0; attempt < 3 && took > redrawLimit; attempt++) {
    const once = await redraw({width: uniform(600, 1000), height: uniform(450, 800), deviceScaleFactor: 1, hasTouch: true});
    slowest = Math.max(slowest, once);
    took = Math.min(took, once);
  }
  if (took > redrawLimit) fail(`after ${done} events three redraws took ${took.toFixed(3)} s or more`);
  const cube = await cubeOnCanvas();
  if (!cube.valid) fail(`after ${done} events the canvas shows no valid cube: ${cube.text}`);

  await redraw(memorySize);
  const m = await memory(cdp);
  baseline = baseline || m;
  const grown = {js: m.js - baseline.js, wasm: m.wasm - baseline.wasm};
  console.log(`checkpoint ${String(done).padStart(6)} events: redraw ${took.toFixed(3)} s, ` +
    `JavaScript heap ${m.js} bytes (${grown.js >= 0 ? '+' : ''}${grown.js}), ` +
    `WebAssembly memory ${m.wasm} bytes (+${grown.wasm})`);
  if (grown.js > memoryLimit) fail(`after ${done} events the JavaScript heap grew by ${grown.js} bytes`);
  if (grown.wasm > memoryLimit) fail(`after ${done} events the WebAssembly memory grew by ${grown.wasm} bytes`);
}

// Every window opened once: the scramble dialog, a long scramble's progress window (cancelled),
// the help window; the timer on and off; the largest and the smallest viewport.
async function warmUp() {
  await menu(0);
  await settle(page);
  await page.keyboard.press('Escape');
  await menu(3);
  await settle(page);
  await closeNewest();
  await menu(0);
  await settle(page);
  await page.click('.form.modal .spin input', {clickCount: 3});
  await page.keyboard.type('2000000000');
  await page.keyboard.press('Enter');
  const progress = await page.waitForFunction(() => [...document.querySelectorAll('.form.modal')]
    .some((f) => f.style.display !== 'none' && /Сделано поворотов/.test(f.textContent)), {timeout: 10000})
    .then(() => true, () => false);
  if (!progress) fail('a long scramble showed no progress window');
  await page.keyboard.press('Escape');
  await settle(page);
  if ((await openWindows()).length) await closeNewest();
  // The timer on until it has turned the cube twice, then off.
  const beforeTurns = await page.evaluate(() => window.pictures);
  await menu(2);
  await page.waitForFunction((before) => window.pictures >= before + 2, {timeout: 10000}, beforeTurns)
    .catch(() => fail('the random turns drew nothing'));
  await menu(2);
  for (const size of [{width: 1400, height: 1000, deviceScaleFactor: 2, hasTouch: true},
    {width: 1, height: 1, deviceScaleFactor: 1, hasTouch: true}, memorySize]) {
    viewport = size;
    await page.setViewport(size);
    await settle(page);
  }
}

const start = performance.now();
let done = 0;
try {
  page = await browser.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  await watchPictures(page);
  await page.setViewport(memorySize);
  await page.goto(url);
  await page.waitForFunction(() => window.pictures > 0);
  const cdp = await page.target().createCDPSession();
  await warmUp();
  await checkpoint(0, cdp);
  while (done < total) {
    const e = nextEvent();
    recent.push(`${done}: ${JSON.stringify(e)}`);
    if (recent.length > 30) recent.shift();
    await run(e);
    done++;
    if (done % every === 0 || done === total) await checkpoint(done, cdp);
  }
} catch (e) {
  const where = page ? ` (the page: ${page.url()}, ${await page.evaluate(() => document.documentElement.outerHTML.slice(0, 300)).catch(() => '?')})` : '';
  fail(`the storm ran to its end: ${e.stack}${where}`);
} finally {
  await close();
  server.kill();
}
console.log(`storm: ${done} events in ${((performance.now() - start) / 1000).toFixed(0)} s; slowest redraw ${slowest.toFixed(3)} s`);
console.log(failures === 0 ? 'all checks passed' : `${failures} checks failed`);
process.exit(failures === 0 ? 0 : 1);
