// Where the keyboard's focus goes, in headless chromium: a press on what cannot take it (the shade
// under a modal window, a window's caption, the page beside the picture) leaves it where it was,
// so that Esc, Enter and Tab still reach the modal window, with a mouse and with a finger; when a
// modal window closes, at a key or at the end of a long scramble, the picture has it again and
// takes the arrows.
//
//   node tests/web/focus_test.mjs <site folder>
import {checks, launch, serve, settle, watchPictures} from './browser.mjs';

const [site] = process.argv.slice(2);
const {check, watchErrors, run} = checks();
const {server, url} = await serve(site);
const {browser, close} = await launch();

// Opens the page at the viewport's size and waits for its first picture.
async function open(viewport) {
  const page = await browser.newPage();
  watchErrors(page);
  await watchPictures(page);
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForFunction(() => window.pictures > 0);
  await settle(page);
  return page;
}

// What has the focus: a control of the front modal window by its text, the picture, or nothing.
const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  if (!e || e === document.body) return 'nothing';
  if (e.tagName === 'CANVAS') return 'the picture';
  const modal = [...document.querySelectorAll('.form.modal')].pop();
  const where = modal && modal.contains(e) ? 'in the modal window' : 'outside the modal window';
  return `${e.tagName.toLowerCase()} ${e.textContent || e.value} ${where}`;
});

const modalShown = (page, text) => page.waitForFunction((text) => [...document.querySelectorAll('.form.modal')]
  .some((f) => f.style.display !== 'none' && f.textContent.includes(text)), {timeout: 10000}, text)
  .then(() => true, () => false);
const noModal = (page, timeout = 10000) => page.waitForFunction(() => document.querySelectorAll('.form.modal').length === 0,
  {timeout}).then(() => true, () => false);

// A point on the shade, clear of the front modal window; and one on its caption.
const shade = (page) => page.evaluate(() => {
  const r = [...document.querySelectorAll('.form.modal')].pop().getBoundingClientRect();
  return {x: Math.max(2, r.left / 2), y: (r.top + r.bottom) / 2};
});
const caption = (page) => page.evaluate(() => {
  const r = [...document.querySelectorAll('.form.modal')].pop().querySelector('.caption').getBoundingClientRect();
  return {x: r.left + 4, y: (r.top + r.bottom) / 2};
});

const press = async (page, key) => {
  await page.keyboard.press(key);
  await settle(page);
};
const click = async (page, {x, y}) => {
  await page.mouse.click(x, y);
  await settle(page);
};

// The scramble dialog opened by the keyboard, a count typed into its field and sent with Enter.
async function scrambleByKeyboard(page, count) {
  await press(page, 'F10');
  await press(page, 'Home');
  await press(page, 'Enter');
  await page.$eval('.form.modal .spin input', (i) => {
    i.focus();
    i.select();
  });
  await page.keyboard.type(String(count));
  await press(page, 'Enter');
}

await run(async () => {
  const page = await open({width: 1024, height: 700, deviceScaleFactor: 1});

  // Beside the picture, below it, on the page.
  await page.focus('canvas');
  const below = await page.evaluate(() => {
    const r = document.querySelector('canvas').getBoundingClientRect();
    return {x: (r.left + r.right) / 2, y: (r.bottom + innerHeight) / 2, room: innerHeight - r.bottom};
  });
  check(below.room >= 4, `the page has room below the picture (${below.room} px)`);
  await click(page, below);
  check(await focused(page) === 'the picture', `a press beside the picture leaves the focus on it (${await focused(page)})`);

  await press(page, 'F10');
  await press(page, 'Home');
  await press(page, 'Enter');
  check(await modalShown(page, 'Запутать'), 'F10, Enter opens the scramble dialog');
  const first = await focused(page);
  check(first.endsWith(' in the modal window'), `the dialog has the focus (${first})`);
  await click(page, await shade(page));
  check(await focused(page) === first, `a press on the shade leaves the focus in the dialog (${await focused(page)})`);
  await click(page, await caption(page));
  check(await focused(page) === first, `a press on the dialog's caption leaves it there (${await focused(page)})`);
  await press(page, 'Tab');
  const next = await focused(page);
  check(next.endsWith(' in the modal window') && next !== first, `Tab goes on inside the dialog (${next})`);
  await press(page, 'Escape');
  check(await noModal(page), 'Esc closes the dialog after the presses');
  check(await focused(page) === 'the picture', `the picture has the focus again (${await focused(page)})`);

  // A long scramble, cancelled by Esc after a press on the shade.
  await scrambleByKeyboard(page, 2147483647);
  check(await modalShown(page, 'Сделано поворотов'), 'a long scramble shows its progress window');
  await click(page, await shade(page));
  const inProgress = await focused(page);
  check(inProgress.endsWith(' in the modal window'), `a press on the shade leaves the focus in the progress window (${inProgress})`);
  await press(page, 'Escape');
  check(await noModal(page), 'Esc cancels the long scramble after the press');
  check(await focused(page) === 'the picture', `the picture has the focus again (${await focused(page)})`);

  // A long scramble that ends by itself after a press on the shade.
  await scrambleByKeyboard(page, 200000000);
  check(await modalShown(page, 'Сделано поворотов'), 'a scramble of 200 000 000 turns shows its progress window');
  await click(page, await shade(page));
  check(await noModal(page, 120000), 'the scramble ends by itself');
  check(await focused(page) === 'the picture', `after it the picture has the focus (${await focused(page)})`);
  const pictures = await page.evaluate(() => window.pictures);
  await press(page, 'ArrowRight');
  const drawn = await page.waitForFunction((before) => window.pictures > before, {timeout: 10000}, pictures)
    .then(() => true, () => false);
  check(drawn, 'the arrows reach the picture');
  await page.close();

  // A finger's tap on the shade.
  const phone = await open({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  const command = await phone.$eval('.menu button', (b) => {
    const r = b.getBoundingClientRect();
    return {x: (r.left + r.right) / 2, y: (r.top + r.bottom) / 2};
  });
  await phone.touchscreen.tap(command.x, command.y);
  check(await modalShown(phone, 'Запутать'), 'a tap on Запутать opens the scramble dialog');
  await settle(phone);
  const tapped = await focused(phone);
  // The mouse's press that follows the tap lands on the shade of the dialog the tap opened.
  check(tapped.endsWith(' in the modal window'), `the dialog has the focus (${tapped})`);
  const spot = await shade(phone);
  await phone.touchscreen.tap(spot.x, spot.y);
  await settle(phone);
  const after = await focused(phone);
  check(after === tapped && after.endsWith(' in the modal window'), `a tap on the shade leaves the focus in the dialog (${after})`);
  await press(phone, 'Escape');
  check(await noModal(phone), 'Esc closes the dialog after the tap');
  await phone.close();
}, async () => {
  await close();
  server.kill();
});
