// A C++ exception thrown inside a long scramble in the browser, in headless chromium: the
// program's memory runs out while it waits for a helper, and may not grow, so that the next
// allocation the scramble makes throws std::bad_alloc. The handler guard shows it, and the
// program is usable after: no window is left modal, the random turns turn the cube, and another
// scramble runs.
//
//   node tests/web/scramble_throw_test.mjs <site folder>
import {checks, launch, serve, settle, watchPictures} from './browser.mjs';

const [site] = process.argv.slice(2);
const {check, watchErrors, run} = checks();
const {server, url} = await serve(site);
const {browser, close} = await launch();

await run(async () => {
  const page = await browser.newPage();
  watchErrors(page);
  await page.evaluateOnNewDocument(() => {
    // The memory's growth: `refuse` growths are refused, one after another.
    window.heap = {refuse: 0, refusedInScramble: false, hoard: []};
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = function (module, imports) {
      for (const group of Object.values(imports || {})) {
        for (const [name, f] of Object.entries(group)) {
          if (typeof f === 'function' && f.name === '_emscripten_resize_heap') {
            group[name] = (size) => {
              if (heap.refuse > 0) {
                if (--heap.refuse === 0) heap.refusedInScramble = true;
                return 0;
              }
              return f(size);
            };
          }
        }
      }
      return instantiate.apply(this, arguments);
    };
    // Takes every free byte of the program's memory, while the program waits. The buffer in
    // which the program keeps its place while it waits is kept for it, so that waiting needs no
    // memory of its own.
    const starve = () => {
      const own = new Set([Asyncify.currData]);
      const kept = [];
      const allocate = Asyncify.allocateData;
      Asyncify.allocateData = function () {
        const at = kept.pop();
        if (at === undefined) return allocate.call(Asyncify);
        Asyncify.setDataHeader(at, at + 12, Asyncify.StackSize);
        Asyncify.setDataRewindFunc(at);
        return at;
      };
      const free = _free;
      _free = (at) => (own.has(at) ? kept.push(at) : free(at));
      heap.refuse = Infinity;
      for (let size = 1 << 26; size >= 8; size >>= 1) {
        for (let at; (at = _malloc(size)) !== 0;) heap.hoard.push(at);
      }
      heap.refuse = 1;
    };
    // The first question to a helper once the test asks for it: the scramble is running.
    const post = Worker.prototype.postMessage;
    Worker.prototype.postMessage = function (message) {
      if (window.starveNext && message && message.job) {
        window.starveNext = false;
        setTimeout(starve);
      }
      return post.apply(this, arguments);
    };
  });
  await watchPictures(page);
  await page.setViewport({width: 640, height: 480, deviceScaleFactor: 1});
  await page.goto(url);
  await page.waitForFunction(() => window.pictures > 0);
  await settle(page);
  const modalShown = () => page.evaluate(() => [...document.querySelectorAll('.form.modal')]
    .some((f) => f.style.display !== 'none'));
  const scramble = async (count, starve) => {
    await page.evaluate(() => document.querySelectorAll('.menu button')[0].click());
    await settle(page);
    await page.$eval('.form.modal .spin input', (i) => i.select());
    await page.keyboard.type(String(count));
    await page.evaluate((starve) => {
      window.starveNext = starve;
    }, starve);
    await page.keyboard.press('Enter');
  };

  await scramble(2147483647, true);
  const shown = await page.waitForFunction(() => !document.getElementById('error').hidden, {timeout: 60000})
    .then(() => true, () => false);
  const message = await page.$eval('#error .message', (m) => m.textContent);
  const {hoarded, refused} = await page.evaluate(() => ({hoarded: heap.hoard.length, refused: heap.refusedInScramble}));
  check(shown && refused && /bad_alloc/.test(message),
        `the allocation refused inside the scramble throws, and the error is shown: "${message}" (${hoarded} blocks taken)`);
  await page.evaluate(() => heap.hoard.splice(0).forEach((at) => _free(at)));
  await settle(page);
  check(!(await modalShown()), 'no window is left modal');
  await page.click('#error button');

  const before = await page.evaluate(() => window.pictures);
  await page.evaluate(() => document.querySelectorAll('.menu button')[2].click());
  const turning = await page.waitForFunction((before) => window.pictures > before + 1, {timeout: 10000}, before)
    .then(() => true, () => false);
  await page.evaluate(() => document.querySelectorAll('.menu button')[2].click());
  check(turning, 'after the throw the random turns turn the cube');

  await settle(page);
  const again = await page.evaluate(() => window.pictures);
  await scramble(10000000, false);
  const done = await page.waitForFunction((again) => window.pictures > again && !document.querySelector('.form.modal'),
    {timeout: 60000}, again).then(() => true, () => false);
  check(done, 'another long scramble runs to its end');
  await page.close();
}, async () => {
  await close();
  server.kill();
});
