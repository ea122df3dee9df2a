// The browser version in the language the browser asks for: English, German and Ukrainian from
// their catalogs, Russian when asked for and for a language without a catalog; the page's lang
// says which. In every language each label and button shows its whole text: its scroll width is
// no more than its width.
//
//   node tests/web/language_test.mjs <site folder> [folder for screenshots]
import fs from 'node:fs';
import path from 'node:path';
import {checks, launch, serve, settle, watchPictures} from './browser.mjs';

const [site, shots] = process.argv.slice(2);
const {check, watchErrors, run} = checks();

const cases = [
  {asked: 'ru', lang: 'ru', commands: ['Запутать', 'Размер (собрать)', 'Случайные повороты', 'Справка'],
    dialog: ['Запутать', 'Запутать числом поворотов :', 'OK', 'Cancel']},
  {asked: 'en-US', lang: 'en', commands: ['Scramble', 'Size (solved)', 'Random turns', 'Help'],
    dialog: ['Scramble', 'Number of random turns:', 'OK', 'Cancel']},
  {asked: 'de-DE', lang: 'de', commands: ['Mischen', 'Größe (gelöst)', 'Zufällige Drehungen', 'Hilfe'],
    dialog: ['Mischen', 'Anzahl der Drehungen:', 'OK', 'Abbrechen']},
  {asked: 'uk', lang: 'uk', commands: ['Перемішати', 'Розмір (зібрати)', 'Випадкові повороти', 'Довідка'],
    dialog: ['Перемішати', 'Кількість поворотів:', 'Гаразд', 'Скасувати']},
  {asked: 'fr-FR', lang: 'ru', commands: ['Запутать', 'Размер (собрать)', 'Случайные повороты', 'Справка'],
    dialog: ['Запутать', 'Запутать числом поворотов :', 'OK', 'Cancel']},
];

const {server, url} = await serve(site);
let current = null;
await run(async () => {
  for (const c of cases) {
    current = await launch({language: c.asked});
    const page = await current.browser.newPage();
    watchErrors(page);
    await watchPictures(page);
    await page.setViewport({width: 800, height: 600, deviceScaleFactor: 1});
    await page.goto(url);
    await page.waitForFunction(() => window.pictures > 0);
    await settle(page);
    const what = `asked for ${c.asked}`;
    check(await page.$eval('html', (h) => h.lang) === c.lang, `${what}: the page's lang is ${c.lang}`);
    check(JSON.stringify(await page.$$eval('.menu button', (b) => b.map((x) => x.textContent))) ===
          JSON.stringify(c.commands), `${what}: the menu reads ${c.commands.join(', ')}`);
    check(await page.title() === (await page.$eval('.page .caption', (e) => e.textContent)),
          `${what}: the page's title is the main window's caption`);
    const overflowing = () => page.$$eval('.form .label.control, .form button.control', (els) =>
      els.filter((e) => e.offsetParent !== null && e.scrollWidth > e.clientWidth)
        .map((e) => `"${e.textContent}" ${e.scrollWidth} > ${e.clientWidth}`));
    const shoot = async (name) => {
      if (!shots) return;
      fs.mkdirSync(path.join(shots, c.asked), {recursive: true});
      await page.screenshot({path: path.join(shots, c.asked, `${name}.png`)});
    };
    await shoot('main');

    (await page.$$('.menu button'))[0].click();
    await page.waitForSelector('.form.modal');
    await settle(page);
    const dialog = await page.$eval('.form.modal', (f) =>
      [f.querySelector('.caption').textContent,
        ...[...f.querySelectorAll('.label.control, button.control')]
          .map((e) => e.textContent)]);
    check(JSON.stringify(dialog) === JSON.stringify(c.dialog), `${what}: the scramble dialog reads ${dialog.join(', ')}`);
    let over = await overflowing();
    check(over.length === 0, `${what}: every text of the scramble dialog fits${over.length ? ': ' + over.join('; ') : ''}`);
    await shoot('scramble');
    // A long scramble, for the progress window's line at its widest.
    await page.click('.form.modal .spin input', {clickCount: 3});
    await page.keyboard.type('2000000000');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => [...document.querySelectorAll('.form.modal .label')]
      .some((l) => /\d/.test(l.textContent)));
    await settle(page);
    over = await overflowing();
    check(over.length === 0, `${what}: the progress window's text fits${over.length ? ': ' + over.join('; ') : ''}`);
    await shoot('progress');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('.form.modal'));

    (await page.$$('.menu button'))[3].click();
    await page.waitForFunction(() => [...document.querySelectorAll('.form:not(.page)')]
      .some((f) => f.style.display !== 'none'));
    await settle(page);
    const memo = await page.$eval('.form:not(.page) textarea', (t) => [t.scrollWidth, t.clientWidth]);
    check(memo[0] <= memo[1], `${what}: the help's lines fit its width (${memo[0]} of ${memo[1]})`);
    await shoot('help');
    await current.close();
    current = null;
  }
}, async () => {
  if (current) await current.close();
  server.kill();
});
