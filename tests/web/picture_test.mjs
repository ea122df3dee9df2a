// The picture when the browser takes its canvas away or the memory is short, in headless
// chromium. The graphics process that holds the canvas's pixels ends: the canvas loses them and
// gets new, blank ones, and the picture is on it again at once, the desktop's pixels as before.
// The program's memory may not grow when the window grows: the picture is drawn at the largest
// size there is room for, in its shape, stretched over the window's, with no error box; it is the
// desktop's picture at that size, and a drag on it turns the cube as on the desktop's. Once the
// memory may grow again, the window's own size has its own picture.
//
//   node tests/web/picture_test.mjs <site folder> <native_picture>
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {canvasPixels, checks, launch, nativePicture, serve, settle, watchPictures} from './browser.mjs';

const [site, tool] = process.argv.slice(2);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'cube-picture-test-'));
const {check, watchErrors, run} = checks();

function sameAsNative(shown, what, ops = []) {
  const expected = nativePicture(tool, scratch, shown.width, shown.height, ops);
  check(shown.width > 0 && shown.pixels.equals(expected.pixels),
        `${what}: the canvas (${shown.width}x${shown.height}) holds the desktop's pixels`);
  return expected;
}

// Waits for a new picture after act.
async function newPicture(page, act) {
  const before = await page.evaluate(() => window.pictures);
  await act();
  const drawn = await page.waitForFunction((before) => window.pictures > before, {timeout: 30000}, before)
    .then(() => true, () => false);
  await settle(page);
  return drawn;
}

const {server, url} = await serve(site);
const {browser, close} = await launch({gpu: true});
await run(async () => {
  const page = await browser.newPage();
  watchErrors(page);
  await watchPictures(page);
  await page.setViewport({width: 1024, height: 700, deviceScaleFactor: 1});
  await page.goto(url);
  // The browser tells a canvas of its loss and its new pixels only while its page is in front.
  await page.bringToFront();
  await page.waitForFunction(() => window.pictures > 0);
  await settle(page);
  sameAsNative(await canvasPixels(page), 'start-up');

  await page.evaluate(() => {
    window.losses = {lost: 0, restored: 0};
    const canvas = document.querySelector('canvas');
    canvas.addEventListener('contextlost', () => losses.lost++);
    canvas.addEventListener('contextrestored', () => losses.restored++);
  });
  const session = await browser.target().createCDPSession();
  await session.send('Browser.crashGpuProcess');
  const restored = await page.waitForFunction(() => losses.restored > 0, {timeout: 30000}).then(() => true, () => false);
  check(restored && await page.evaluate(() => losses.lost) > 0,
        `the canvas lost its pixels when the graphics process ended, and got new ones (${JSON.stringify(await page.evaluate(() => losses))})`);
  await settle(page);
  sameAsNative(await canvasPixels(page), 'after the loss');
  await page.close();

  // The program's memory may not grow while heap.refuse is set.
  const short = await browser.newPage();
  watchErrors(short);
  await short.evaluateOnNewDocument(() => {
    window.heap = {refuse: false};
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = function (module, imports) {
      for (const group of Object.values(imports || {})) {
        for (const [name, f] of Object.entries(group)) {
          if (typeof f === 'function' && f.name === '_emscripten_resize_heap') {
            group[name] = (size) => (heap.refuse ? 0 : f(size));
          }
        }
      }
      return instantiate.apply(this, arguments);
    };
  });
  await watchPictures(short);
  await short.setViewport({width: 1024, height: 700, deviceScaleFactor: 1});
  await short.goto(url);
  await short.bringToFront();
  await short.waitForFunction(() => window.pictures > 0);
  await settle(short);
  await short.evaluate(() => {
    heap.refuse = true;
  });
  check(await newPicture(short, () => short.setViewport({width: 2560, height: 1600, deviceScaleFactor: 2})),
        'a window grown to 5120 device pixels wide while the memory may not grow has a new picture');
  const error = await short.$eval('#error', (e) => (e.hidden ? '' : e.textContent.trim()));
  check(error === '', `no error box (${error})`);
  const box = await short.$eval('canvas', (e) => {
    const r = e.getBoundingClientRect();
    return {width: r.width * devicePixelRatio, height: r.height * devicePixelRatio};
  });
  let shown = await canvasPixels(short);
  check(shown.width * shown.height < box.width * box.height && Math.abs(shown.width / shown.height - box.width / box.height) < 0.01,
        `the picture (${shown.width}x${shown.height}) is smaller than the window's (${box.width}x${box.height}), in its shape`);
  const reduced = sameAsNative(shown, 'the picture there is room for');
  const c = reduced.centres;
  const whole = ['drag', ...c[0][1][1], ...c[2][1][1]];
  const turned = nativePicture(tool, scratch, shown.width, shown.height, [whole]);
  check(turned.changes[0] === true, 'a drag from the left face to the right one turns the whole cube (on the desktop)');
  const at = async ([x, y]) => short.$eval('canvas', (e, x, y) => {
    const r = e.getBoundingClientRect();
    return [r.left + ((x + 0.5) * r.width) / e.width, r.top + ((y + 0.5) * r.height) / e.height];
  }, x, y);
  const [x1, y1] = await at(c[0][1][1]);
  const [x2, y2] = await at(c[2][1][1]);
  check(await newPicture(short, async () => {
    await short.mouse.move(x1, y1);
    await short.mouse.down();
    await short.mouse.move(x2, y2, {steps: 5});
    await short.mouse.up();
  }), 'the drag on the smaller picture draws a new one');
  shown = await canvasPixels(short);
  sameAsNative(shown, 'after the drag', [whole]);

  await short.evaluate(() => {
    heap.refuse = false;
  });
  check(await newPicture(short, () => short.setViewport({width: 1024, height: 700, deviceScaleFactor: 1})),
        'back at 1024 pixels wide, with the memory free to grow, a new picture');
  shown = await canvasPixels(short);
  check(shown.width === 1024, `it has the window's pixels (${shown.width}x${shown.height})`);
  // The same turn, from the centres of the faces at this size.
  const centres = nativePicture(tool, scratch, shown.width, shown.height).centres;
  sameAsNative(shown, 'the window\'s own size', [['drag', ...centres[0][1][1], ...centres[2][1][1]]]);
  await short.close();
}, async () => {
  await close();
  server.kill();
  fs.rmSync(scratch, {recursive: true, force: true});
});
