// The picture when the browser takes its canvas away, in headless chromium: the graphics process
// that holds the canvas's pixels ends, the canvas loses them and gets new, blank ones, and the
// picture is on it again at once, the desktop's pixels as before.
//
//   node tests/web/picture_test.mjs <site folder> <native_picture>
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {canvasPixels, checks, launch, nativePicture, serve, settle, watchPictures} from './browser.mjs';

const [site, tool] = process.argv.slice(2);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'cube-picture-test-'));
const {check, watchErrors, run} = checks();

function sameAsNative(shown, what) {
  const expected = nativePicture(tool, scratch, shown.width, shown.height);
  check(shown.width > 0 && shown.pixels.equals(expected.pixels),
        `${what}: the canvas (${shown.width}x${shown.height}) holds the desktop's pixels`);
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
}, async () => {
  await close();
  server.kill();
  fs.rmSync(scratch, {recursive: true, force: true});
});
