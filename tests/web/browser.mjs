// What the browser test and the measurements share: the site served on 127.0.0.1, Debian's
// chromium started headless with a fresh profile, and the canvas's pixels.
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// Serves the folder on the port, or on a free one; resolves to the server process and its address.
export async function serve(site, port = 0) {
  const server = spawn('python3', ['tools/serve_site.py', site, String(port)], {stdio: ['ignore', 'pipe', 'inherit']});
  const url = await new Promise((resolve, reject) => {
    server.stdout.on('data', (data) => {
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(data));
      if (found) resolve(found[0]);
    });
    server.on('exit', () => reject(new Error('the server ended')));
  });
  return {server, url};
}

// The browser asks for the language given (its navigator.languages), Russian unless told: headless
// chromium's own language is English, and the tests that judge the game's own texts ask for
// Russian explicitly. With gpu, canvases are drawn by a graphics process (on SwiftShader, the
// processor's stand-in for a graphics card), which a test can end; otherwise by the page itself.
export async function launch({language = 'ru', gpu = false} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cube-chromium-'));
  const graphics = gpu ? ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--enable-gpu-rasterization'] : ['--disable-gpu'];
  const browser = await puppeteer.launch({
    executablePath: process.env.CUBE_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', ...graphics, '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--lang=${language}`, `--accept-lang=${language}`, `--user-data-dir=${profile}`],
    env: {...process.env, LANGUAGE: language, LANG: 'C.UTF-8', LC_ALL: ''},
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return {browser, close};
}

// Every picture the page shows dispatches 'presented' on its canvas; the page counts them and
// notes when the first came, in milliseconds from the navigation's start. Whatever the page's
// content security policy refuses is a console error.
export async function watchPictures(page) {
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('securitypolicyviolation', (e) =>
      console.error(`the policy refused ${e.blockedURI || 'inline code'} (${e.violatedDirective})`));
    window.pictures = 0;
    document.addEventListener('presented', () => {
      if (window.pictures++ === 0) window.firstPicture = performance.now();
    }, true);
    window.addEventListener('unhandledrejection', (e) => console.error('unhandled rejection: ' + e.reason));
  });
}

// Waits until the page has handled what came before and painted once more.
export function settle(page) {
  return page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

// The interval of the game's random-turn timer, in milliseconds.
export const timerInterval = 1000;

// Waits on the page's own clock for so many intervals of the random-turn timer, then for a frame:
// a timer still running would have ticked and drawn by then, since the page runs its timers in the
// order they fall due and this one falls due last. What proves a stopped timer stopped.
export function timerIntervalsPass(page, intervals = 2) {
  return page.evaluate((ms) => new Promise((done) => setTimeout(() =>
    requestAnimationFrame(() => requestAnimationFrame(done)), ms)), intervals * timerInterval);
}

// Input that changes nothing, handled after everything before it: Right shows the keyboard's
// cursor on the picture, and a press of the mouse on the picture's corner, background, puts it
// away. Waits until the page has drawn both pictures, the last without the cursor: whatever the
// input before them was still to bring has been drawn by then.
export async function showAndHideTheCursor(page) {
  const before = await page.evaluate(() => window.pictures);
  await page.focus('canvas');
  await page.keyboard.press('ArrowRight');
  const corner = await page.$eval('canvas', (e) => {
    const r = e.getBoundingClientRect();
    return {x: r.left + 2, y: r.top + 2};
  });
  await page.mouse.move(corner.x, corner.y);
  await page.mouse.down();
  await page.mouse.up();
  await page.waitForFunction((before) => window.pictures >= before + 2, {timeout: 10000}, before);
  await settle(page);
}

// Scrambles by count turns through "Запутать" and its dialog, as a player types the count, and
// waits until the dialog and any progress window are gone and the cube is drawn again.
export async function scrambleFromMenu(page, count) {
  const before = await page.evaluate(() => window.pictures);
  await page.evaluate(() => document.querySelectorAll('.menu button')[0].click());
  await settle(page);
  await page.$eval('.form.modal .spin input', (i) => i.select());
  await page.keyboard.type(String(count));
  await page.keyboard.press('Enter');
  await page.waitForFunction((before) => window.pictures > before &&
    document.querySelectorAll('.form.modal').length === 0, {timeout: 60000}, before);
  await settle(page);
}

// The canvas's pixels as R, G, B, A bytes, with its size.
export async function canvasPixels(page) {
  const {width, height, data} = await page.$eval('canvas', (canvas) => {
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let k = 0; k < bytes.length; k += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(k, k + 0x8000));
    }
    return {width: canvas.width, height: canvas.height, data: btoa(text)};
  });
  return {width, height, pixels: Buffer.from(data, 'base64')};
}

// The checks of one test script: each printed as ok or FAIL; the JavaScript errors of the pages it
// watches. run(body, cleanup) runs the script's body, counts an exception that ends it early as a
// failed check, always cleans up, then makes the last check, that the pages had no errors, prints
// the sum and exits 0 only when every check passed.
export function checks() {
  let failures = 0;
  const errors = [];
  const check = (condition, what) => {
    console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
    if (!condition) failures++;
  };
  const watchErrors = (page) => {
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  };
  const finish = () => {
    check(errors.length === 0, `no JavaScript errors in the page${errors.length ? ': ' + errors.join('; ') : ''}`);
    console.log(failures === 0 ? 'all checks passed' : `${failures} checks failed`);
    process.exit(failures === 0 ? 0 : 1);
  };
  const run = async (body, cleanup) => {
    try {
      await body();
    } catch (e) {
      check(false, `the test ran to its end: ${e.stack}`);
    } finally {
      await cleanup();
    }
    finish();
  };
  return {check, errors, watchErrors, run};
}

// The desktop's picture as native_picture (tool) draws it at this size after the ops (['drag',
// x1, y1, x2, y2], ['reset'], ['scramble', turns] steps), made in the scratch folder: what the
// tool reports (the cell centres of the visible faces, which drags changed the cube), with the
// pixels.
export function nativePicture(tool, scratch, width, height, ops = []) {
  const out = path.join(scratch, 'native.rgba');
  const result = JSON.parse(execFileSync(tool, [out, width, height, ...ops.flat()].map(String)));
  result.pixels = fs.readFileSync(out);
  return result;
}
