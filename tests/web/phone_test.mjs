// The game on a phone's screen, upright and on its side, played with a finger, in headless
// chromium: the picture keeps the designed shape and is the desktop's at its size, a finger drag
// turns a layer, the menu bar and every window lie inside the screen and are large enough for a
// finger, nothing scrolls sideways, and a long scramble shows its progress and stops at Cancel.
//
//   node tests/web/phone_test.mjs <site folder> <native_picture>
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {canvasPixels, checks, launch, nativePicture, serve, settle, showAndHideTheCursor, timerIntervalsPass,
  watchPictures} from './browser.mjs';

const [site, tool] = process.argv.slice(2);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'cube-phone-test-'));
const {check, watchErrors, run} = checks();

// The desktop's picture at this size after the drags, with the cell centres of the visible faces
// and which drags changed the cube.
function native(width, height, drags = []) {
  const ops = drags.map(([from, to]) => ['drag', from[0], from[1], to[0], to[1]]);
  return nativePicture(tool, scratch, width, height, ops);
}

// The smallest a finger's target may be, in CSS pixels on the screen.
const finger = 24;
// The smallest readable text, in CSS pixels on the screen.
const readable = 11;
// What the page leaves free around a window that it had to reduce.
const margin = 8;

const {server, url} = await serve(site);
const {browser, close} = await launch();
await run(async () => {
  for (const [width, height, held] of [[390, 844, 'upright'], [844, 390, 'on its side']]) {
    const at = `${width}x${height}, ${held}`;
    const page = await browser.newPage();
    watchErrors(page);
    await watchPictures(page);
    await page.setViewport({width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    await page.goto(url);
    await page.waitForFunction(() => window.pictures > 0);
    await settle(page);

    const rect = (selector) => page.$eval(selector, (e) => {
      const r = e.getBoundingClientRect();
      return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height};
    });
    const inside = (r) => r.left >= 0 && r.top >= 0 && r.right <= width + 0.01 && r.bottom <= height + 0.01;
    const tap = async (r) => {
      await page.touchscreen.tap(r.left + r.width / 2, r.top + r.height / 2);
      await settle(page);
    };
    const menuItem = async (caption) => {
      for (const item of await page.$$('.menu button')) {
        if ((await item.evaluate((b) => b.textContent)) === caption) {
          return item.evaluate((e) => {
            const r = e.getBoundingClientRect();
            return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height};
          });
        }
      }
      throw new Error(`no command ${caption}`);
    };

    // Nothing scrolls sideways.
    const sideways = await page.evaluate(() => {
      const wide = document.scrollingElement.scrollWidth > document.documentElement.clientWidth;
      window.scrollTo(100, 0);
      return wide || window.scrollX !== 0;
    });
    check(!sideways, `${at}: nothing scrolls sideways`);

    // The menu bar: every command on the screen, apart, and large enough for a finger.
    const items = await page.$$eval('.menu button', (bs) => bs.map((b) => {
      const r = b.getBoundingClientRect();
      return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height,
        font: parseFloat(getComputedStyle(b).fontSize)};
    }));
    const apart = items.every((a, k) => items.every((b, m) => m === k || a.right <= b.left + 0.01 ||
      b.right <= a.left + 0.01 || a.bottom <= b.top + 0.01 || b.bottom <= a.top + 0.01));
    const lines = new Set(items.map((i) => i.top)).size;
    check(items.length === 4 && items.every(inside) && apart,
          `${at}: the four commands of the menu bar lie on the screen, on ${lines} line(s), none over another`);
    check(items.every((i) => i.width >= finger && i.height >= 44 && i.font >= readable),
          `${at}: each command is at least 44 px high, for a finger, with readable text`);

    // The picture: the designed shape, as large as fits below the menu bar, centred.
    const canvas = await rect('canvas');
    const client = await rect('.page > .client');
    const shown = await canvasPixels(page);
    const room = {width: Math.round(client.width * 3), height: Math.round(client.height * 3)};
    check(Math.abs(shown.width * 301 - shown.height * 490) <= 490 / 2 &&
          (shown.width === room.width || shown.height === room.height),
          `${at}: the picture (${shown.width}x${shown.height} device px) has the proportions 490:301 and ` +
          `fills the room below the menu bar (${room.width}x${room.height}) one way`);
    check(Math.abs((canvas.left - client.left) - (client.right - canvas.right)) <= 1 &&
          Math.abs((canvas.top - client.top) - (client.bottom - canvas.bottom)) <= 1 &&
          client.top >= Math.max(...items.map((i) => i.bottom)) - 0.01 && inside(canvas),
          `${at}: the picture stands centred below the menu bar`);
    const solved = native(shown.width, shown.height);
    check(shown.pixels.equals(solved.pixels), `${at}: the picture holds the desktop's pixels for its size`);

    // A finger drag along a row of a visible face turns that outer layer.
    const c = solved.centres;
    let layer;
    for (let f = 0; f < 3 && !layer; f++) {
      for (let k = 0; k < 3 && !layer; k++) {
        for (const d of [[c[f][k][0], c[f][k][2]], [c[f][k][2], c[f][k][0]]]) {
          if (!layer && native(shown.width, shown.height, [d]).changes[0]) layer = d;
        }
      }
    }
    const css = ([x, y]) => [canvas.left + (x + 0.5) / 3, canvas.top + (y + 0.5) / 3];
    const [[x1, y1], [x2, y2]] = layer.map(css);
    await page.touchscreen.touchStart(x1, y1);
    await page.touchscreen.touchMove((x1 + x2) / 2, (y1 + y2) / 2);
    await page.touchscreen.touchMove(x2, y2);
    await page.touchscreen.touchEnd();
    await settle(page);
    const turned = await canvasPixels(page);
    check(!turned.pixels.equals(solved.pixels) && turned.pixels.equals(native(shown.width, shown.height, [layer]).pixels),
          `${at}: a finger drag along a row turns that layer, as on the desktop`);

    // A window over the page: on the screen, scaled the same both ways, reduced only where it
    // would not fit at its size for a finger, with targets for a finger and readable text.
    const judge = async (caption) => {
      // A tap's click may come a little after the touch ends.
      await page.waitForFunction((caption) => [...document.querySelectorAll('.form:not(.page)')]
        .some((x) => x.style.display !== 'none' && x.querySelector('.caption').textContent === caption),
      {timeout: 15000}, caption).catch(() => {});
      await settle(page);
      const form = await page.evaluate((caption) => {
        const f = [...document.querySelectorAll('.form:not(.page)')]
          .find((x) => x.style.display !== 'none' && x.querySelector('.caption').textContent === caption);
        if (!f) return null;
        const r = f.getBoundingClientRect();
        const m = new DOMMatrix(getComputedStyle(f).transform);
        const box = (e) => {
          const b = e.getBoundingClientRect();
          return {width: b.width, height: b.height};
        };
        return {
          left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height,
          scaleX: Math.hypot(m.a, m.b), scaleY: Math.hypot(m.c, m.d),
          targets: [...f.querySelectorAll('button:not(.arrows button)')].map(box),
          // The spin edit's arrows show signs, not text, and the field beside them takes the number.
          fonts: [...f.querySelectorAll('.label, textarea, input, button:not(.arrows button)')]
            .map((e) => parseFloat(getComputedStyle(e).fontSize) * Math.hypot(m.a, m.b)),
        };
      }, caption);
      if (!form) {
        check(false, `${at}: the window ${caption} is open`);
        return;
      }
      check(inside(form), `${at}: the window ${caption} lies wholly on the screen`);
      const reduced = form.scaleX < 1.5 - 1e-6;
      const touchesMargin = Math.abs(form.width - (width - 2 * margin)) < 1 ||
                            Math.abs(form.height - (height - 2 * margin)) < 1;
      check(Math.abs(form.scaleX - form.scaleY) < 1e-6 && (!reduced || touchesMargin),
            `${at}: the window ${caption} is scaled by ${form.scaleX.toFixed(3)} both ways, ` +
            (reduced ? 'reduced just enough to fit' : 'at its size for a finger'));
      check(form.targets.length > 0 && form.targets.every((t) => t.width >= finger && t.height >= finger) &&
            form.fonts.every((f) => f >= readable),
            `${at}: the window ${caption} has buttons of at least ${finger} px and text of at least ${readable} px ` +
            `(smallest ${Math.min(...form.targets.map((t) => Math.min(t.width, t.height))).toFixed(1)} px, ` +
            `${Math.min(...form.fonts).toFixed(1)} px)`);
    };
    const button = async (text) => page.evaluate((text) => {
      const b = [...document.querySelectorAll('.form.modal button')].find((x) => x.textContent === text);
      const r = b.getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height};
    }, text);

    // A command's window, opened by one tap, also right after a finger drag on the picture (after
    // which the browser may make no click of the tap).
    const openByTap = async (caption) => {
      await tap(await menuItem(caption));
      const shown = await page.waitForFunction((caption) => [...document.querySelectorAll('.form:not(.page)')]
        .some((x) => x.style.display !== 'none' && x.querySelector('.caption').textContent === caption),
      {timeout: 5000}, caption).then(() => true, () => false);
      check(shown, `${at}: one tap on ${caption} opens its window`);
    };

    await openByTap('Справка');
    await judge('Справка');
    await tap(await page.evaluate(() => {
      const f = [...document.querySelectorAll('.form:not(.page)')].find((x) => x.style.display !== 'none');
      const r = f.querySelector('.close').getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height};
    }));
    const closed = await page.waitForFunction(() => [...document.querySelectorAll('.form:not(.page)')]
      .every((f) => f.style.display === 'none'), {timeout: 5000}).then(() => true, () => false);
    check(closed, `${at}: a tap on the close box closes the help`);

    // The scramble dialog, and a long scramble cancelled from its progress window.
    await openByTap('Запутать');
    await judge('Запутать');
    await tap(await rect('.form.modal .spin input'));
    await page.$eval('.form.modal .spin input', (i) => i.select());
    await page.keyboard.type('2147483647');
    const before = await canvasPixels(page);
    await tap(await button('OK'));
    await page.waitForFunction(() => [...document.querySelectorAll('.form.modal')].some((f) =>
      f.style.display !== 'none' && /Сделано поворотов/.test(f.textContent)), {timeout: 10000});
    await judge('Запутать');
    const progress = await page.$eval('.form.modal .label', (l) => l.textContent);
    check(/^Сделано поворотов: [\d ]+ из 2 147 483 647$/.test(progress), `${at}: the progress window shows ${progress}`);
    await tap(await button('Cancel'));
    await page.waitForFunction(() => document.querySelectorAll('.form.modal').length === 0, {timeout: 10000});
    await settle(page);
    const stopped = await canvasPixels(page);
    await showAndHideTheCursor(page);
    check(!stopped.pixels.equals(before.pixels) && (await canvasPixels(page)).pixels.equals(stopped.pixels),
          `${at}: Cancel stops the scramble with the cube as far as it got`);

    // One tap switches the random turns on and the next one off: a tap's own click is not taken
    // as a second command, which would switch them straight back.
    const still = await canvasPixels(page);
    const beforeOn = await page.evaluate(() => window.pictures);
    await tap(await menuItem('Случайные повороты'));
    const turning = await page.waitForFunction((before) => window.pictures > before, {timeout: 5000},
      beforeOn).then(() => true, () => false);
    check(turning && !(await canvasPixels(page)).pixels.equals(still.pixels),
          `${at}: one tap on Случайные повороты sets the cube turning`);
    await tap(await menuItem('Случайные повороты'));
    const halted = await canvasPixels(page);
    const afterOff = await page.evaluate(() => window.pictures);
    await timerIntervalsPass(page);
    check(await page.evaluate(() => window.pictures) === afterOff &&
          (await canvasPixels(page)).pixels.equals(halted.pixels), `${at}: the next tap stops it`);
    await page.close();
  }
}, async () => {
  await close();
  server.kill();
  fs.rmSync(scratch, {recursive: true, force: true});
});
