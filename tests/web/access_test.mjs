// The game for a keyboard and a screen reader, in headless chromium: axe-core finds no violation of
// the WCAG 2.1 A and AA rules with the main window, each dialog and the progress window open, at a
// desktop's size, a phone's and a desktop's zoomed to 200 %, every window on the screen; the menu bar takes F10, the arrows, Home, End, Enter, Space and
// Esc as a WAI-ARIA menubar; the focus is visible; the dialogs and the picture carry roles and
// names, and the picture's description is read out through a polite live region.
//
//   node tests/web/access_test.mjs <site folder>
import {createRequire} from 'node:module';
import {checks, launch, serve, settle, watchPictures} from './browser.mjs';

const [site] = process.argv.slice(2);
const {check, watchErrors, run} = checks();
const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const wcag = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

const {server, url} = await serve(site);
const {browser, close} = await launch();
await run(async () => {
  for (const [size, viewport] of [
    ['desktop', {width: 1024, height: 700, deviceScaleFactor: 1}],
    ['phone', {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true}],
    // A desktop's browser zoomed to 200 %: half the CSS pixels, each twice the size.
    ['desktop at 200 %', {width: 512, height: 350, deviceScaleFactor: 2}],
  ]) {
    const page = await browser.newPage();
    watchErrors(page);
    await watchPictures(page);
    // axe is put into the page by the test, whatever scripts the page itself allows.
    await page.setBypassCSP(true);
    await page.setViewport(viewport);
    await page.goto(url);
    await page.waitForFunction(() => window.pictures > 0);
    await settle(page);
    await page.addScriptTag({path: axeSource});

    const audit = async (what) => {
      const violations = await page.evaluate(async (tags) => {
        const result = await window.axe.run(document, {runOnly: {type: 'tag', values: tags}});
        return result.violations.map((v) => `${v.id} (${v.nodes.length}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
      }, wcag);
      check(violations.length === 0, `${size}, ${what}: axe-core finds no WCAG 2.1 A or AA violation` +
            (violations.length ? `: ${violations.join('; ')}` : ''));
      const outside = await page.evaluate(() => [...document.querySelectorAll('.form')]
        .filter((f) => f.style.display !== 'none').filter((f) => {
          const r = f.getBoundingClientRect();
          return r.left < 0 || r.top < 0 || r.right > innerWidth + 0.01 || r.bottom > innerHeight + 0.01;
        }).map((f) => f.querySelector('.caption').textContent));
      check(outside.length === 0, `${size}, ${what}: every window lies on the screen` +
            (outside.length ? `, not ${outside.join(', ')}` : ''));
    };
    const shownWindow = () => page.evaluate(() => [...document.querySelectorAll('.form:not(.page)')]
      .filter((f) => f.style.display !== 'none').map((f) => f.querySelector('.caption').textContent));
    const waitForWindow = (caption) => page.waitForFunction((caption) => [...document.querySelectorAll('.form:not(.page)')]
      .some((f) => f.style.display !== 'none' && f.querySelector('.caption').textContent === caption),
    {timeout: 10000}, caption).then(() => true, () => false);
    const waitForNoWindow = () => page.waitForFunction(() => [...document.querySelectorAll('.form:not(.page)')]
      .every((f) => f.style.display === 'none'), {timeout: 10000}).then(() => true, () => false);
    const clickCommand = async (caption) => {
      await page.evaluate((caption) => [...document.querySelectorAll('.menu button')]
        .find((b) => b.textContent === caption).click(), caption);
      await settle(page);
    };
    const clickButton = async (text) => {
      await page.evaluate((text) => [...document.querySelectorAll('.form:not(.page) button')]
        .find((b) => b.textContent === text && b.offsetParent !== null).click(), text);
      await settle(page);
    };

    await audit('the main window');

    await clickCommand('Запутать');
    check(await waitForWindow('Запутать'), `${size}: the scramble dialog opens`);
    await audit('the scramble dialog');
    await clickButton('Cancel');
    check(await waitForNoWindow(), `${size}: Cancel closes the scramble dialog`);

    await clickCommand('Справка');
    check(await waitForWindow('Справка'), `${size}: the help opens`);
    await audit('the help window');
    await page.evaluate(() => [...document.querySelectorAll('.form:not(.page)')]
      .find((f) => f.style.display !== 'none').querySelector('.close').click());
    check(await waitForNoWindow(), `${size}: the close box closes the help`);

    await clickCommand('Запутать');
    await waitForWindow('Запутать');
    await page.$eval('.form.modal .spin input', (i) => i.select());
    await page.keyboard.type('2147483647');
    await clickButton('OK');
    const progress = await page.waitForFunction(() => [...document.querySelectorAll('.form.modal')].some((f) =>
      f.style.display !== 'none' && /Сделано поворотов/.test(f.textContent)), {timeout: 10000}).then(() => true, () => false);
    check(progress, `${size}: a long scramble shows its progress window`);
    await audit('the progress window');
    await clickButton('Cancel');
    check(await waitForNoWindow(), `${size}: Cancel closes the progress window`);
    await page.close();
  }

  // The keyboard, the roles and the names, at a desktop's size.
  const page = await browser.newPage();
  watchErrors(page);
  await watchPictures(page);
  await page.setViewport({width: 1024, height: 700, deviceScaleFactor: 1});
  await page.goto(url);
  await page.waitForFunction(() => window.pictures > 0);
  await settle(page);
  const press = async (key) => {
    await page.keyboard.press(key);
    await settle(page);
  };
  const focused = () => page.evaluate(() => {
    const e = document.activeElement;
    if (!e || e === document.body) return 'nothing';
    return e.getAttribute('role') === 'menuitem' ? `command ${e.textContent}` : e.tagName.toLowerCase();
  });
  const waitForWindow = (caption) => page.waitForFunction((caption) => [...document.querySelectorAll('.form:not(.page)')]
    .some((f) => f.style.display !== 'none' && f.querySelector('.caption').textContent === caption),
  {timeout: 10000}, caption).then(() => true, () => false);
  const waitForNoWindow = () => page.waitForFunction(() => [...document.querySelectorAll('.form:not(.page)')]
    .every((f) => f.style.display === 'none'), {timeout: 10000}).then(() => true, () => false);

  const tabStops = await page.$$eval('.menu [role="menuitem"]', (items) => items.filter((i) => i.tabIndex >= 0).length);
  check(tabStops === 1, `the menu bar is one tab stop (${tabStops})`);

  // Keys from where the focus is, and where it is after each: Esc and a second F10 give the
  // keyboard back to the picture, which had it before F10.
  const steps = [
    ['F10', 'command Запутать'],
    ['ArrowRight', 'command Размер (собрать)'],
    ['End', 'command Справка'],
    ['ArrowRight', 'command Запутать'],
    ['ArrowLeft', 'command Справка'],
    ['Home', 'command Запутать'],
    ['ArrowRight', 'command Размер (собрать)'],
    ['Escape', 'canvas'],
    // The bar comes back to the command last focused.
    ['F10', 'command Размер (собрать)'],
    ['F10', 'canvas'],
  ];
  for (const [key, expected] of steps) {
    await press(key);
    const now = await focused();
    check(now === expected, `${key} moves the focus to ${expected} (${now})`);
  }

  // The focus is drawn where the keyboard put it.
  const outline = () => page.evaluate(() => {
    const s = getComputedStyle(document.activeElement);
    return s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) >= 1;
  });
  await press('F10');
  check(await outline(), 'the focused command is outlined');
  await press('Home');
  await press('Enter');
  check(await waitForWindow('Запутать'), 'Enter on Запутать opens the scramble dialog');
  const dialog = await page.evaluate(() => {
    const f = document.querySelector('.form.modal');
    return {role: f.getAttribute('role'), modal: f.getAttribute('aria-modal'),
      label: document.getElementById(f.getAttribute('aria-labelledby'))?.textContent,
      field: f.querySelector('.spin input').getAttribute('aria-label')};
  });
  check(dialog.role === 'dialog' && dialog.modal === 'true' && dialog.label === 'Запутать',
        `the scramble dialog is a modal dialog named by its caption (${JSON.stringify(dialog)})`);
  check(dialog.field === 'Запутать числом поворотов :', `its field is named by its label (${dialog.field})`);
  await press('Tab');
  check(await outline(), `Tab in the dialog outlines the control it focuses (${await focused()})`);
  await press('Escape');
  check(await waitForNoWindow(), 'Esc closes the scramble dialog');

  await press('F10');
  await press('End');
  await press(' ');
  check(await waitForWindow('Справка'), 'Space on Справка opens the help');
  const help = await page.evaluate(() => {
    const f = [...document.querySelectorAll('.form:not(.page)')].find((x) => x.style.display !== 'none');
    const memo = f.querySelector('textarea');
    return {role: f.getAttribute('role'), modal: f.getAttribute('aria-modal'),
      label: document.getElementById(f.getAttribute('aria-labelledby'))?.textContent,
      memo: memo.getAttribute('aria-label'), lines: memo.value.split('\n').length};
  });
  check(help.role === 'dialog' && help.modal === null && help.label === 'Справка' && help.memo === 'Справка' &&
        help.lines === 5, `the help is a dialog that leaves the page usable, named Справка, its five lines named too ` +
        `(${JSON.stringify(help)})`);
  await page.evaluate(() => [...document.querySelectorAll('.form:not(.page)')]
    .find((f) => f.style.display !== 'none').querySelector('.close').click());
  await waitForNoWindow();

  // From the picture, holding the focus and keeping every key to itself as a picture that acts on
  // keys may, F10 still reaches the bar, and Esc gives the focus back to the picture.
  await page.evaluate(() => {
    const c = document.querySelector('canvas');
    c.tabIndex = 0;
    c.addEventListener('keydown', (e) => e.stopPropagation());
    c.focus();
  });
  await press('F10');
  const fromPicture = await focused();
  await press('Escape');
  const back = await focused();
  check(fromPicture.startsWith('command ') && back === 'canvas',
        `F10 from the picture reaches the bar (${fromPicture}) and Esc goes back to the picture (${back})`);

  // The picture and the live region that reads out its description.
  const picture = await page.evaluate(() => {
    const c = document.querySelector('canvas');
    const live = document.querySelector('[aria-live="polite"]');
    return {role: c.getAttribute('role'), name: c.getAttribute('aria-label'),
      description: document.getElementById(c.getAttribute('aria-describedby'))?.textContent,
      live: live?.textContent};
  });
  check(picture.role === 'application' && picture.name === 'Кубик',
        `the picture is an application named Кубик (${picture.role}, ${picture.name})`);
  check(/F10/.test(picture.description ?? '') && picture.live === picture.description,
        `its description says the keys, and the polite live region reads it (${picture.description})`);
  await page.close();
}, async () => {
  await close();
  server.kill();
});
