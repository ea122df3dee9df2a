// Scrambles in the browser against the desktop's, in headless chromium: the clock the generator
// is seeded from is fixed, so the browser's random turns must leave the very cube the desktop's
// leave from the same seed. A scramble of ten million turns, then one of 2 147 483 647 that shows
// its progress window, takes no command of the page under it and stops at Cancel after the turns
// the window last counted. Long runs of turns are shared with a helper in a worker; where the
// worker cannot start, or answers with what is not a permutation of the cube's cells, the page
// makes every turn itself, and the cube is the same.
//
//   node tests/web/scramble_test.mjs <site folder> <native_picture>
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {canvasPixels, checks, launch, nativePicture, scrambleFromMenu, serve, settle, showAndHideTheCursor,
  watchPictures} from './browser.mjs';

const [site, tool] = process.argv.slice(2);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'cube-scramble-test-'));
const {check, watchErrors, run} = checks();

function native(width, height, ops) {
  return nativePicture(tool, scratch, width, height, ops).pixels;
}

// The page's clock in milliseconds; the program seeds its generator with the whole seconds.
const now = 1765800000000 + 777;
const seed = Math.floor(now / 1000);

const {server, url} = await serve(site);
const {browser, close} = await launch();
// A page of the game, seeded from the fixed clock. Its helpers: 'workers' as many as the
// processor allows, 'three workers' as on four cores, 'none' where the browser has no workers,
// 'missing' where the worker's script is not there; 'bytes out of range' and 'a repeated slot'
// are workers whose answers come to the page with one byte changed: past the 64 slots, or naming
// the slot that the answer's first byte names. The page counts those answers in window.spoilt.
async function open(helper) {
  const page = await browser.newPage();
  watchErrors(page);
  await page.evaluateOnNewDocument((helper) => {
    const Worker = window.Worker;
    const spoil = {
      'bytes out of range': (from) => {
        from[7] = 64 + from[7];
      },
      'a repeated slot': (from) => {
        from[7] = from[0];
      },
    }[helper];
    if (spoil) {
      window.spoilt = 0;
      window.Worker = class extends Worker {
        set onmessage(handler) {
          super.onmessage = (e) => {
            if (!e.data || !e.data.from) return handler(e);
            const from = e.data.from.slice();
            spoil(from);
            window.spoilt++;
            return handler({data: {...e.data, from}});
          };
        }
        get onmessage() {
          return super.onmessage;
        }
      };
    } else if (helper === 'three workers') {
      Object.defineProperty(navigator, 'hardwareConcurrency', {get: () => 4});
    } else if (helper === 'none') {
      window.Worker = function () {
        throw new Error('no workers here');
      };
    } else if (helper === 'missing') {
      window.Worker = function () {
        return new Worker('missing_worker.js');
      };
    }
  }, helper);
  await page.evaluateOnNewDocument((now) => {
    Date.now = () => now;
  }, now);
  await watchPictures(page);
  await page.setViewport({width: 640, height: 480, deviceScaleFactor: 1});
  await page.goto(url);
  await page.waitForFunction(() => window.pictures > 0);
  await settle(page);
  return page;
}

// How many questions each helper of the page has answered.
function answered(page) {
  return Promise.all(page.workers().filter((w) => w.url().endsWith('/turn_worker.js'))
    .map((w) => w.evaluate(() => answered)));
}

await run(async () => {
  const page = await open('workers');
  const {width, height} = await canvasPixels(page);

  const scramble = async (count) => {
    await page.evaluate(() => document.querySelectorAll('.menu button')[0].click());
    await settle(page);
    await page.$eval('.form.modal .spin input', (i) => i.select());
    await page.keyboard.type(String(count));
    await page.keyboard.press('Enter');
  };
  const progressShown = () => page.evaluate(() => [...document.querySelectorAll('.form.modal')]
    .some((f) => f.style.display !== 'none' && /Сделано поворотов/.test(f.textContent)));

  const before = await page.evaluate(() => window.pictures);
  await scramble(10000000);
  await page.waitForFunction((before) => window.pictures > before &&
    document.querySelectorAll('.form.modal').length === 0, {timeout: 60000}, before);
  await settle(page);
  const ops = [['seed', seed], ['scramble', 10000000]];
  check((await canvasPixels(page)).pixels.equals(native(width, height, ops)),
        `10 000 000 turns from seed ${seed} leave the desktop's cube`);

  await scramble(2147483647);
  await page.waitForFunction(() => [...document.querySelectorAll('.form.modal')].some((f) =>
    f.style.display !== 'none' && /Сделано поворотов/.test(f.textContent)), {timeout: 10000});
  const shown = await page.$eval('.form.modal .label', (l) => l.textContent);
  check(/^Сделано поворотов: [\d ]+ из 2 147 483 647$/.test(shown), `the progress window counts the turns: ${shown}`);
  const countChanges = (from) => page.waitForFunction((from) =>
    document.querySelector('.form.modal .label').textContent !== from, {timeout: 10000}, from)
    .then(() => true, () => false);
  check(await countChanges(shown), 'the count goes on while the scramble runs');
  // A command clicked under the progress window is not taken: the program is inside the scramble.
  // The click is handled as it is dispatched; the count that goes on after it shows that the
  // program went on with the scramble instead.
  const beforeClick = await page.$eval('.form.modal .label', (l) => l.textContent);
  await page.evaluate(() => document.querySelectorAll('.menu button')[3].click());
  check(await countChanges(beforeClick), 'the count goes on after the click');
  const titles = await page.$$eval('.form .caption', (c) => c.map((e) => e.textContent));
  check(!titles.includes('Справка'), `no command runs during the scramble (windows: ${titles})`);
  const answers = await answered(page);
  check(answers.length > 0 && answers.every((a) => a > 0),
        `helpers in workers made part of the turns (answers: ${answers})`);
  await page.evaluate(() => [...document.querySelectorAll('.form.modal button')]
    .find((b) => b.textContent === 'Cancel').click());
  await page.waitForFunction(() => document.querySelectorAll('.form.modal').length === 0, {timeout: 10000});
  await settle(page);
  check(!(await progressShown()), 'Cancel closes the progress window');
  // The window's last count is the number of turns made before Cancel was seen.
  const last = await page.evaluate(() => [...document.querySelectorAll('.form .label')]
    .map((l) => l.textContent).find((t) => /^Сделано поворотов/.test(t)));
  const done = Number(/: ([\d ]+) из/.exec(last)[1].replace(/ /g, ''));
  check(done > 0 && done < 2147483647, `Cancel stops after ${done} turns`);
  const stopped = await canvasPixels(page);
  check(stopped.pixels.equals(native(width, height, [...ops, ['scramble', done]])),
        `the cube after Cancel is the desktop's after the same ${done} further turns`);
  await showAndHideTheCursor(page);
  check((await canvasPixels(page)).pixels.equals(stopped.pixels), 'after Cancel the cube stays');
  await page.close();

  for (const helper of ['three workers', 'none', 'missing', 'bytes out of range', 'a repeated slot']) {
    const alone = await open(helper);
    const ops = [['seed', seed]];
    for (let k = 0; k < 2; k++) {
      await scrambleFromMenu(alone, 10000000);
      ops.push(['scramble', 10000000]);
      check((await canvasPixels(alone)).pixels.equals(native(width, height, ops)),
            `with ${helper}, ${10 * (k + 1)} million turns leave the desktop's cube`);
    }
    const answers = await answered(alone);
    const spoilt = await alone.evaluate(() => window.spoilt);
    if (spoilt !== undefined) {
      // The program makes the turns itself from the first wrong answer on.
      check(spoilt > 0 && answers.length === 0,
            `with ${helper}, the page dropped its helpers (${spoilt} answers spoilt, helpers left: ${answers.length})`);
    } else {
      check(helper === 'three workers' ? answers.length === 3 && answers.every((a) => a > 0) :
        answers.every((a) => a === 0), `with ${helper}, the workers' answers: ${answers}`);
    }
    await alone.close();
  }
}, async () => {
  await close();
  server.kill();
  fs.rmSync(scratch, {recursive: true, force: true});
});
