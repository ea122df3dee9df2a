// Figures for the browser version, reported and not judged: the site's size, the time from
// navigation to the first picture, a full redraw at 1920x1080 against the native one, and
// screenshots at a desktop size and at a phone size.
//
//   node tests/web/measure.mjs <site folder> <native_picture> <folder for the screenshots>
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {launch, serve, settle, watchPictures} from './browser.mjs';

const [site, tool, shots] = process.argv.slice(2);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

let total = 0;
for (const name of fs.readdirSync(site)) {
  const size = fs.statSync(path.join(site, name)).size;
  total += size;
  console.log(`${name}: ${size} bytes`);
}
console.log(`site: ${total} bytes in all`);

const {server, url} = await serve(site);
const {browser, close} = await launch();
try {
  const loads = [];
  for (let k = 0; k < 9; k++) {
    const page = await browser.newPage();
    await watchPictures(page);
    await page.setViewport({width: 1280, height: 800});
    await page.goto(url);
    await page.waitForFunction(() => window.pictures > 0);
    loads.push(await page.evaluate(() => window.firstPicture));
    await page.close();
  }
  console.log(`first picture after navigation: median ${median(loads).toFixed(1)} ms of ` +
              `${loads.map((t) => t.toFixed(0)).join(', ')}`);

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
  await page.close();

  fs.mkdirSync(shots, {recursive: true});
  for (const [name, viewport, scramble] of [
    ['desktop.png', {width: 1280, height: 800, deviceScaleFactor: 1}, true],
    ['phone.png', {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true}, false],
    ['phone-dialog.png', {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true}, 'dialog'],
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
