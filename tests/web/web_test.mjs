// The browser version played in headless chromium: start-up, drags by mouse and by touch, the
// menu commands, the scramble dialog by keyboard, help, resizing and a doubled pixel density. Its
// pictures must equal the desktop's, drawn natively by native_picture for the same size and cube.
//
//   node tests/web/web_test.mjs <site folder> <native_picture>
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {canvasPixels, checks, launch, nativePicture, serve, settle, timerIntervalsPass, watchPictures} from './browser.mjs';

const [site, tool] = process.argv.slice(2);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'cube-web-test-'));
const {check, watchErrors, run} = checks();

// The desktop's picture after ops (['drag', x1, y1, x2, y2] and ['reset'] steps), with the cell
// centres of the visible faces and which drags changed the cube.
function native(width, height, ops = []) {
  return nativePicture(tool, scratch, width, height, ops);
}

function sameAsNative(shown, expected, what) {
  check(shown.width === expected.width && shown.height === expected.height &&
        shown.pixels.equals(expected.pixels),
        `${what}: the canvas (${shown.width}x${shown.height}) holds the desktop's pixels`);
}

const {server, url} = await serve(site);
const {browser, close} = await launch();
await run(async () => {
  const page = await browser.newPage();
  watchErrors(page);
  await watchPictures(page);
  await page.setViewport({width: 800, height: 600, deviceScaleFactor: 1, hasTouch: true});
  await page.goto(url);
  await page.waitForFunction(() => window.pictures > 0);
  await settle(page);

  const menu = async (caption) => {
    const items = await page.$$('.menu button');
    for (const item of items) {
      if ((await item.evaluate((b) => b.textContent)) === caption) {
        await item.click();
        return settle(page);
      }
    }
    throw new Error(`no command ${caption}`);
  };
  const openWindow = () => page.$$eval('.form:not(.page)', (forms) =>
    forms.filter((f) => f.style.display !== 'none').map((f) => f.querySelector('.caption').textContent));

  // Start-up.
  check(await page.title() === 'Кубик Зорвана', 'the page is titled Кубик Зорвана');
  check(JSON.stringify(await page.$$eval('.menu button', (b) => b.map((x) => x.textContent))) ===
        JSON.stringify(['Запутать', 'Размер (собрать)', 'Случайные повороты', 'Справка']),
        'the menu bar holds the four commands in order');
  let shown = await canvasPixels(page);
  const solved = native(shown.width, shown.height);
  sameAsNative(shown, solved, 'start-up');
  check(shown.width === 800, 'the picture fills the width of the window');
  check(await page.evaluate(() => document.activeElement.tagName) === 'CANVAS',
        'the picture has the keyboard focus');

  // A sideways swipe over the menu bar, where the picture does not take the touch: the browser's
  // swipe back would leave the game.
  const address = page.url();
  await page.evaluate(() => {
    window.beforeTheSwipe = true; // gone if the page is left
  });
  await page.touchscreen.touchStart(230, 10);
  await page.touchscreen.touchMove(500, 12);
  await page.touchscreen.touchMove(736, 12);
  await page.touchscreen.touchEnd();

  // Drags. The native program finds, from the solved cube, a drag the phase-1 rule admits (an
  // outer layer clockwise) and one it refuses; then the middle slice that may follow.
  const c = solved.centres;
  const candidates = [];
  for (let f = 0; f < 3; f++) {
    for (let k = 0; k < 3; k++) {
      candidates.push([c[f][k][0], c[f][k][2]], [c[f][k][2], c[f][k][0]],
                      [c[f][0][k], c[f][2][k]], [c[f][2][k], c[f][0][k]]);
    }
  }
  const dragOp = ([from, to]) => ['drag', from[0], from[1], to[0], to[1]];
  const firstAfter = (ops, changes) => candidates.find((d) =>
    native(solved.width, solved.height, [...ops, dragOp(d)]).changes.at(-1) === changes);
  const whole = [c[0][1][1], c[2][1][1]];
  const outer = firstAfter([dragOp(whole)], true);
  const refused = firstAfter([dragOp(whole)], false);
  const slice = firstAfter([dragOp(whole), dragOp(outer)], true);
  check(outer && refused && slice, 'the native program finds an admitted, a refused and a middle drag');

  const drag = async (how, [from, to]) => {
    const box = await page.$eval('canvas', (e) => {
      const r = e.getBoundingClientRect();
      return {left: r.left, top: r.top, scale: r.width / e.width};
    });
    // The middle of the device pixel, in CSS pixels of the page.
    const at = ([x, y]) => [box.left + (x + 0.5) * box.scale, box.top + (y + 0.5) * box.scale];
    const [x1, y1] = at(from);
    const [x2, y2] = at(to);
    if (how === 'mouse') {
      await page.mouse.move(x1, y1);
      await page.mouse.down();
      await page.mouse.move(x2, y2, {steps: 5});
      await page.mouse.up();
    } else {
      await page.touchscreen.touchStart(x1, y1);
      await page.touchscreen.touchMove((x1 + x2) / 2, (y1 + y2) / 2);
      await page.touchscreen.touchMove(x2, y2);
      await page.touchscreen.touchEnd();
    }
    await settle(page);
  };
  const steps = [
    ['mouse', whole, true, 'a mouse drag from the left face to the right one turns the whole cube'],
    ['mouse', outer, true, 'a mouse drag turns an outer layer; the phase-2 marks appear'],
    ['touch', refused, false, 'a touch drag the rule refuses changes nothing'],
    ['touch', whole, false, 'a whole-cube touch drag while a middle slice is due changes nothing'],
    ['touch', slice, true, 'a touch drag turns the middle slice'],
  ];
  const ops = [];
  let before = shown;
  for (const [how, d, changes, what] of steps) {
    ops.push(dragOp(d));
    await drag(how, d);
    shown = await canvasPixels(page);
    const expected = native(solved.width, solved.height, ops);
    check(expected.changes.at(-1) === changes, `${what} (on the desktop)`);
    check(shown.pixels.equals(before.pixels) === !changes, `${what} (in the browser)`);
    sameAsNative(shown, expected, what);
    before = shown;
  }
  // The drags since came to the same page: the swipe left nothing to come.
  check(page.url() === address && await page.evaluate(() => window.beforeTheSwipe === true),
        'a sideways swipe over the menu bar stays on the page');
  // The keyboard: the arrows move the cursor, drawn from the first key; Shift with an arrow turns
  // as the drag between the two cells does, or is refused as that drag is; a press of the mouse
  // puts the cursor away.
  const keys = [
    ['ArrowRight', false, 'Right shows the cursor, one cell to the right'],
    ['ArrowUp', false, 'Up moves the cursor to the top row'],
    ['ArrowLeft', true, 'Shift+Left turns the top layer'],
    ['ArrowRight', true, 'Shift+Right onto the right face is refused in phase 2'],
    ['ArrowUp', false, 'Up moves the cursor onto the top face'],
  ];
  for (const [key, shift, what] of keys) {
    if (shift) await page.keyboard.down('Shift');
    await page.keyboard.press(key);
    if (shift) await page.keyboard.up('Shift');
    await settle(page);
    ops.push(['key', key, shift ? 1 : 0]);
    sameAsNative(await canvasPixels(page), native(solved.width, solved.height, ops), what);
  }
  const corner = await page.$eval('canvas', (e) => {
    const r = e.getBoundingClientRect();
    return [r.left + 2, r.top + 2];
  });
  await page.mouse.click(...corner);
  await settle(page);
  ops.push(['press']);
  sameAsNative(await canvasPixels(page), native(solved.width, solved.height, ops),
               'a press on the picture puts the cursor away');

  const scrollY = await page.evaluate(() => window.scrollY + document.scrollingElement.scrollTop);
  check(scrollY === 0, 'the page did not scroll under the drags and the keys');

  // Reset.
  await menu('Размер (собрать)');
  sameAsNative(await canvasPixels(page), solved, 'Размер (собрать) gives the solved cube');

  // The scramble dialog, by keyboard.
  await menu('Запутать');
  check(JSON.stringify(await openWindow()) === '["Запутать"]', 'Запутать opens its dialog');
  check(await page.evaluate(() => document.activeElement.textContent) === 'OK', 'OK has the focus first');
  check((await page.$$eval('.label', (l) => l.map((x) => x.textContent))).includes('Запутать числом поворотов :'),
        'the dialog asks for the number of turns');
  check(await page.$eval('.form.modal .spin input', (i) => i.value) === '10000', 'the field holds 10000');
  const clicksBlocked = await page.evaluate(() => {
    const r = document.querySelector('canvas').getBoundingClientRect();
    return document.elementFromPoint(r.left + 5, r.top + 5).tagName !== 'CANVAS';
  });
  check(clicksBlocked, 'the picture takes no input while the dialog is open');
  await page.keyboard.press('Enter');
  await settle(page);
  check(JSON.stringify(await openWindow()) === '[]', 'Enter closes the dialog');
  const scrambled = await canvasPixels(page);
  check(!scrambled.pixels.equals(solved.pixels), 'Enter with 10000 scrambles the cube');

  await menu('Размер (собрать)');
  await menu('Запутать');
  await page.click('.form.modal .spin input', {clickCount: 3});
  await page.keyboard.type('x');
  await page.keyboard.press('ArrowUp');
  check(await page.$eval('.form.modal .spin input', (i) => i.value) === '1',
        'an unreadable text reads as 0, and the Up key adds 1');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  check(await page.$eval('.form.modal .spin input', (i) => i.value) === '-1', 'no limits: the Down key goes below 0');
  await page.click('.form.modal .spin input', {clickCount: 3});
  // Enough turns that they cannot undo one another and leave the cube solved.
  await page.keyboard.type('25');
  await page.keyboard.press('Enter');
  await settle(page);
  const typedTurns = await canvasPixels(page);
  check(JSON.stringify(await openWindow()) === '[]' && !typedTurns.pixels.equals(solved.pixels),
        'a typed count of 25 and Enter turn the cube');

  await menu('Запутать');
  await page.keyboard.press('Escape');
  await settle(page);
  check(JSON.stringify(await openWindow()) === '[]', 'Escape closes the dialog');
  check((await canvasPixels(page)).pixels.equals(typedTurns.pixels), 'Escape changes nothing');
  check(await page.evaluate(() => document.activeElement.tagName) === 'CANVAS',
        'the picture has the keyboard focus again once the dialog closes');

  // Random turns until two turns are shown, then off. The first turn shows a turned cube; by the
  // second a later turn may have undone it.
  await menu('Размер (собрать)');
  const start = await page.evaluate(() => window.pictures);
  await menu('Случайные повороты');
  await page.waitForFunction((before) => window.pictures > before, {timeout: 5000}, start);
  check(!(await canvasPixels(page)).pixels.equals(solved.pixels), 'the random turns turned the cube');
  const turning = await page.waitForFunction((before) => window.pictures >= before + 2,
    {timeout: 10000}, start).then(() => true, () => false);
  await menu('Случайные повороты');
  const afterOff = await page.evaluate(() => window.pictures);
  check(turning && afterOff - start >= 2, `random turns on: ${afterOff - start} pictures`);
  const stopped = await canvasPixels(page);
  await timerIntervalsPass(page);
  check(await page.evaluate(() => window.pictures) === afterOff &&
        (await canvasPixels(page)).pixels.equals(stopped.pixels), 'random turns off: the cube stays');

  // Help.
  await menu('Справка');
  check(JSON.stringify(await openWindow()) === '["Справка"]', 'Справка opens the help window');
  const lines = (await page.$eval('textarea', (t) => t.value)).split('\n');
  check(lines.length === 5 && lines[0].startsWith('Для поворота одного слоя') &&
        lines[4] === 'на другую грань мышкой.', 'the help holds its five lines');
  check(await page.$eval('textarea', (t) => t.readOnly), 'the help cannot be edited');
  const closeBox = await page.evaluateHandle(() => [...document.querySelectorAll('.form:not(.page)')]
    .find((f) => f.style.display !== 'none').querySelector('.close'));
  await closeBox.click();
  await settle(page);
  check(JSON.stringify(await openWindow()) === '[]', 'the close box closes the help');

  // A new size, and a doubled pixel density.
  await menu('Размер (собрать)');
  await page.setViewport({width: 1000, height: 700, deviceScaleFactor: 1, hasTouch: true});
  await settle(page);
  shown = await canvasPixels(page);
  check(shown.width === 1000, 'after a resize the picture fills the new width');
  sameAsNative(shown, native(shown.width, shown.height), 'resized to 1000x700');

  await page.setViewport({width: 520, height: 380, deviceScaleFactor: 2, hasTouch: true});
  await settle(page);
  shown = await canvasPixels(page);
  const css = await page.$eval('canvas', (e) => e.getBoundingClientRect().width);
  check(shown.width === 1040 && Math.abs(css - 520) < 1,
        `at a scale factor of 2 the canvas has twice the pixels (${shown.width} for ${css} CSS px)`);
  sameAsNative(shown, native(shown.width, shown.height), 'at a scale factor of 2');
  // Drags at double density are mapped to device pixels.
  const dense = native(shown.width, shown.height);
  const denseWhole = [dense.centres[0][1][1], dense.centres[2][1][1]];
  await drag('touch', denseWhole);
  sameAsNative(await canvasPixels(page), native(shown.width, shown.height, [dragOp(denseWhole)]),
               'a whole-cube touch drag at a scale factor of 2');

  // ?symbols in the address starts the game with the cells' symbols, and Space switches them; a
  // parameter the game does not know is left alone.
  const startAt = async (search) => {
    const p = await browser.newPage();
    watchErrors(p);
    await watchPictures(p);
    await p.setViewport({width: 800, height: 600, deviceScaleFactor: 1});
    await p.goto(url + search);
    await p.waitForFunction(() => window.pictures > 0);
    await settle(p);
    return p;
  };
  for (const search of ['?symbols', '?colours=5&symbols', '?symbols=1']) {
    const marked = await startAt(search);
    let picture = await canvasPixels(marked);
    sameAsNative(picture, native(picture.width, picture.height, [['symbols']]),
                 `${search}: the first picture has the symbols`);
    await marked.keyboard.press('Space');
    await settle(marked);
    picture = await canvasPixels(marked);
    sameAsNative(picture, native(picture.width, picture.height), `${search}: Space hides them`);
    await marked.keyboard.press('Space');
    await settle(marked);
    picture = await canvasPixels(marked);
    sameAsNative(picture, native(picture.width, picture.height, [['symbols']]),
                 `${search}: Space shows them again`);
    await marked.close();
  }
  const plain = await startAt('?colours=5');
  const picture = await canvasPixels(plain);
  sameAsNative(picture, native(picture.width, picture.height), '?colours=5: no symbols, no error');
  await plain.close();
}, async () => {
  await close();
  server.kill();
  fs.rmSync(scratch, {recursive: true, force: true});
});
