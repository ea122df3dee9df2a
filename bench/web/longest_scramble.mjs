// The longest scramble the dialog takes, 2 147 483 647 turns, in one run: first in the site in
// headless chromium, its page and its helpers in workers as a player's browser runs them, from
// the OK of the dialog to the picture after the last turn; then natively, model_bench's
// longest_scramble on every core the process may use. Prints both, in seconds.
//
//   node bench/web/longest_scramble.mjs <site folder> <model_bench>   (from the source folder)
import {spawnSync} from 'node:child_process';
import {launch, serve, settle, watchPictures} from '../../tests/web/browser.mjs';

const [site, bench] = process.argv.slice(2);
const count = 2147483647;

const {server, url} = await serve(site);
const {browser, close} = await launch();
let browserSeconds;
let helpers;
let cores;
try {
  const page = await browser.newPage();
  await watchPictures(page);
  await page.setViewport({width: 640, height: 480, deviceScaleFactor: 1});
  await page.goto(url);
  await page.waitForFunction(() => window.pictures > 0);
  await settle(page);
  cores = await page.evaluate(() => navigator.hardwareConcurrency);
  // The dialog starts the helpers; the scramble begins at Enter.
  await page.evaluate(() => document.querySelectorAll('.menu button')[0].click());
  await settle(page);
  await page.$eval('.form.modal .spin input', (i) => i.select());
  await page.keyboard.type(String(count));
  const before = await page.evaluate(() => window.pictures);
  const start = performance.now();
  await page.keyboard.press('Enter');
  await page.waitForFunction((before) => window.pictures > before &&
    document.querySelectorAll('.form.modal').length === 0,
  {timeout: 600000, polling: 50}, before);
  browserSeconds = (performance.now() - start) / 1000;
  helpers = page.workers().filter((w) => w.url().endsWith('/turn_worker.js')).length;
} finally {
  await close();
  server.kill();
}

const native = spawnSync(bench, ['--benchmark_filter=^longest_scramble', '--benchmark_format=json'],
  {encoding: 'utf8'});
if (native.status !== 0) {
  console.error(native.stderr);
  process.exit(1);
}
const run = JSON.parse(native.stdout).benchmarks[0];
const nativeSeconds = run.real_time / 1000;
console.log(`browser: ${browserSeconds.toFixed(2)} s for ${count} turns (hardwareConcurrency ` +
  `${cores}, ${helpers} helpers beside the page)`);
console.log(`native:  ${nativeSeconds.toFixed(2)} s for ${count} turns on ${run.threads} threads`);
console.log(`native / browser speed: ${(browserSeconds / nativeSeconds).toFixed(2)}`);
