// How deep the browser program's and the helper module's stacks go, reported and not judged: the
// room their stack sizes (app/CMakeLists.txt, model/fast_shuffle/CMakeLists.txt) must leave. The
// stack below its top is filled with a pattern before the program starts; after the program has
// started, opened every window, turned at random, scrambled long with its helpers and without,
// shown the progress window and been resized, the lowest byte that is no longer the pattern is
// the deepest the stack went. The helper module is run in node on every cube it takes.
//
//   node tests/web/stack_depth.mjs <site folder> [<program's stack size> <module's stack size>]
import fs from 'node:fs';
import path from 'node:path';
import {launch, serve, settle, watchPictures} from './browser.mjs';

// The stack sizes the build sets, unless given.
const [site, programStack = 65536, moduleStack = 65536] = process.argv.slice(2).map((a, k) => (k === 0 ? a : Number(a)));
const pattern = 0xa5;
const build = fs.readdirSync(site, {withFileTypes: true}).find((e) => e.isDirectory()).name;

// The helper module: its stack's top is the first global's start value (__stack_pointer).
function stackTopOf(bytes) {
  let at = 8;
  const leb = () => {
    let value = 0;
    for (let shift = 0; ; shift += 7) {
      const b = bytes[at++];
      value |= (b & 0x7f) << shift;
      if (!(b & 0x80)) return value;
    }
  };
  while (at < bytes.length) {
    const id = bytes[at++];
    const size = leb();
    const end = at + size;
    if (id === 6) {
      leb(); // how many globals
      at += 2; // i32, mutable
      if (bytes[at++] !== 0x41) throw new Error('the first global does not start at a constant');
      return leb();
    }
    at = end;
  }
  throw new Error('no globals');
}
const moduleBytes = fs.readFileSync(path.join(site, build, 'zorvan_turns.wasm'));
const top = stackTopOf(moduleBytes);
const {instance} = await WebAssembly.instantiate(moduleBytes, {wasi_snapshot_preview1: {proc_exit: () => {
  throw new Error('the module ended');
}}});
if (instance.exports._initialize) instance.exports._initialize();
const memory = new Uint8Array(instance.exports.memory.buffer);
memory.fill(pattern, top - moduleStack, top - 16);
for (const n of [2, 3]) {
  for (const mode of [0, 1, 2]) instance.exports.turn_slots(12345, 678, 1 << 16, n, mode);
}
const used = new Uint8Array(instance.exports.memory.buffer);
let lowest = top - moduleStack;
while (used[lowest] === pattern) lowest++;
console.log(`helper module: the stack went ${top - lowest} bytes deep (of ${moduleStack})`);

const {server, url} = await serve(site);
const {browser, close} = await launch();
try {
  for (const helpers of ['with helpers', 'without workers']) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument((size, pattern, helpers) => {
      if (helpers === 'without workers') {
        window.Worker = function () {
          throw new Error('no workers here');
        };
      }
      // The stack's top is where the stack pointer is before the program's first call.
      const instantiate = WebAssembly.instantiate;
      WebAssembly.instantiate = async function () {
        const instance = await instantiate.apply(this, arguments);
        const script = [...document.scripts].find((s) => s.src.endsWith('/zorvan_cube.js'));
        const text = await (await fetch(script.src)).text();
        const name = /stackSave=Module\["stackSave"\]=Module\["asm"\]\["(\w+)"\]/.exec(text)[1];
        const memory = Object.values(instance.exports).find((e) => e instanceof WebAssembly.Memory);
        window.stackTop = instance.exports[name]();
        window.stackDepth = () => {
          const bytes = new Uint8Array(memory.buffer);
          let lowest = window.stackTop - size;
          while (bytes[lowest] === pattern) lowest++;
          return window.stackTop - lowest;
        };
        new Uint8Array(memory.buffer).fill(pattern, window.stackTop - size, window.stackTop - 16);
        return instance;
      };
    }, programStack, pattern, helpers);
    await watchPictures(page);
    await page.setViewport({width: 800, height: 600, deviceScaleFactor: 1});
    await page.goto(url);
    await page.waitForFunction(() => window.pictures > 0);
    await settle(page);
    const depths = [['start', await page.evaluate(() => stackDepth())]];
    const command = async (k) => {
      await page.evaluate((k) => document.querySelectorAll('.menu button')[k].click(), k);
      await settle(page);
    };
    const scramble = async (count) => {
      await command(0);
      await page.$eval('.form.modal .spin input', (i) => i.select());
      await page.keyboard.type(String(count));
      await page.keyboard.press('Enter');
    };
    await command(0);
    await page.keyboard.press('Escape');
    await command(1);
    await command(3);
    await page.evaluate(() => [...document.querySelectorAll('.form:not(.page)')]
      .find((f) => f.style.display !== 'none').querySelector('.close').click());
    await settle(page);
    const before = await page.evaluate(() => window.pictures);
    await command(2);
    await page.waitForFunction((before) => window.pictures > before + 3, {}, before);
    await command(2);
    depths.push(['every window, random turns', await page.evaluate(() => stackDepth())]);
    for (let k = 0; k < 2; k++) {
      const before = await page.evaluate(() => window.pictures);
      await scramble(10000000);
      await page.waitForFunction((before) => window.pictures > before && !document.querySelector('.form.modal'),
        {timeout: 60000}, before);
    }
    depths.push(['two scrambles of 10 000 000', await page.evaluate(() => stackDepth())]);
    await scramble(2147483647);
    await page.waitForFunction(() => /Сделано поворотов/.test(document.querySelector('.form.modal')?.textContent),
      {timeout: 20000});
    await new Promise((done) => setTimeout(done, 1000));
    await page.evaluate(() => [...document.querySelectorAll('.form.modal button')]
      .find((b) => b.textContent === 'Cancel').click());
    await page.waitForFunction(() => !document.querySelector('.form.modal'), {timeout: 20000});
    depths.push(['a scramble of 2 147 483 647 cancelled', await page.evaluate(() => stackDepth())]);
    await page.setViewport({width: 1920, height: 1080, deviceScaleFactor: 2});
    await settle(page);
    depths.push(['resized to 3840x2160 pixels', await page.evaluate(() => stackDepth())]);
    console.log(`program ${helpers}: the stack went ${depths.map(([what, d]) => `${d} bytes deep after ${what}`).join(', ')} (of ${programStack})`);
    await page.close();
  }
} finally {
  await close();
  server.kill();
}
