// Figures for the browser version, reported and not judged: the site's size, plain and as
// brotli and gzip send it, the time from navigation to the first picture on a first visit and on
// a return (from the service worker's files), a full redraw at 1920x1080 against the native one,
// the time a scramble of 10 000 000 and of 2 147 483 647 turns takes, and screenshots at a
// desktop size and at a phone size.
//
//   node tests/web/measure.mjs <site folder> <native_picture> <folder for the screenshots>
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {launch, serve, settle, watchPictures} from './browser.mjs';

const [site, tool, shots] = process.argv.slice(2);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const sizes = {plain: 0, br: 0, gz: 0};
const filesOf = (under = '') => fs.readdirSync(path.join(site, under), {withFileTypes: true}).flatMap((e) =>
  e.isDirectory() ? filesOf(path.join(under, e.name)) : [path.join(under, e.name)]);
for (const name of filesOf().filter((n) => !/\.(br|gz)$/.test(n))) {
  const size = (suffix) => fs.existsSync(path.join(site, name + suffix)) ?
    fs.statSync(path.join(site, name + suffix)).size : null;
  const plain = size('');
  sizes.plain += plain;
  sizes.br += size('.br') ?? plain;
  sizes.gz += size('.gz') ?? plain;
  console.log(`${name}: ${plain} bytes` + (size('.br') === null ? '' : `, brotli ${size('.br')}, gzip ${size('.gz')}`));
}
console.log(`site: ${sizes.plain} bytes in all; sent as brotli ${sizes.br}, as gzip ${sizes.gz}`);

const {server, url} = await serve(site);
const {browser, close} = await launch();
try {
  // A first visit: a fresh browser context each time, with nothing kept. A return: the same
  // context, whose service worker serves the files it kept.
  const returning = await browser.createBrowserContext();
  for (const visit of ['first visit', 'return']) {
    const loads = [];
    for (let k = 0; k < 9; k++) {
      const context = visit === 'return' ? returning : await browser.createBrowserContext();
      const page = await context.newPage();
      await watchPictures(page);
      await page.setViewport({width: 1280, height: 800});
      await page.goto(url);
      await page.waitForFunction(() => window.pictures > 0);
      loads.push(await page.evaluate(() => window.firstPicture));
      // The service worker the page registers settles before its context goes: closing a context
      // in the middle of that may fail in the browser's protocol.
      await page.evaluate(() => navigator.serviceWorker.ready);
      if (visit === 'return' && k === 0) {
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      }
      await page.close();
      // The browser may have let the context go with its page already.
      if (context !== returning) await context.close().catch((e) => console.log(`(closing a visit: ${e.message})`));
    }
    console.log(`first picture after navigation, ${visit}: median ${median(loads).toFixed(1)} ms of ` +
                `${loads.map((t) => t.toFixed(0)).join(', ')}`);
  }
  await returning.close();

  const page = await browser.newPage();
  await watchPictures(page);
  await page.setViewport({width: 1920, height: 1080});
  await page.goto(url);
  await page.waitForFunction(() => window.pictures > 0);
  await page.setViewport({width: 1920, height: 1080 + (await page.$eval('.menu', (m) => m.offsetHeight))});
  await settle(page);
  const redraws = await page.evaluate(async () => {
    const reset = document.querySelectorAll('.menu button')[1];
    const canvas = document.querySelector('canvas');
    const times = [];
    for (let k = 0; k < 15; k++) {
      const shown = new Promise((done) => canvas.addEventListener('presented', () => done(performance.now()), {once: true}));
      const start = performance.now();
      reset.click();
      times.push((await shown) - start);
    }
    return {times, width: canvas.width, height: canvas.height};
  });
  const nativeRun = JSON.parse(execFileSync(tool, ['/dev/null', redraws.width, redraws.height, '--time'].map(String)));
  console.log(`redraw at ${redraws.width}x${redraws.height}: browser median ${median(redraws.times).toFixed(2)} ms ` +
              `(drawing, conversion and putImageData), native best ${nativeRun.draw_ms.toFixed(2)} ms (drawing)`);

  // Scrambles through the dialog: from OK to the picture after the last turn.
  for (const count of [10000000, 10000000, 2147483647]) {
    await page.evaluate(() => document.querySelectorAll('.menu button')[0].click());
    await settle(page);
    await page.$eval('.form.modal .spin input', (i) => i.select());
    await page.keyboard.type(String(count));
    const took = await page.evaluate(() => new Promise((done) => {
      const canvas = document.querySelector('canvas');
      const start = performance.now();
      canvas.addEventListener('presented', () => done(performance.now() - start), {once: true});
      [...document.querySelectorAll('.form.modal button')].find((b) => b.textContent === 'OK').click();
    }));
    console.log(`scramble of ${count} turns: ${(took / 1000).toFixed(3)} s (${(took * 1e6 / count).toFixed(2)} ns a turn)`);
  }
  await page.close();

  fs.mkdirSync(shots, {recursive: true});
  for (const [name, viewport, scramble] of [
    ['desktop.png', {width: 1280, height: 800, deviceScaleFactor: 1}, true],
    ['phone.png', {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true}, false],
    ['phone-dialog.png', {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true}, 'dialog'],
    ['phone-landscape.png', {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true}, false],
  ]) {
    const shot = await browser.newPage();
    await watchPictures(shot);
    await shot.setViewport(viewport);
    await shot.goto(url);
    await shot.waitForFunction(() => window.pictures > 0);
    if (scramble) {
      await shot.evaluate(() => document.querySelectorAll('.menu button')[0].click());
      await settle(shot);
      if (scramble === true) {
        await shot.keyboard.press('Enter');
        await shot.evaluate(() => document.querySelectorAll('.menu button')[3].click());
      }
    }
    await settle(shot);
    await shot.screenshot({path: path.join(shots, name)});
    await shot.close();
  }
  console.log(`screenshots in ${shots}`);
} finally {
  await close();
  server.kill();
}
