// A page that is open when a new build of the site is installed runs its own build's files to its
// end, in headless chromium: the long scramble's helpers, which the page starts only when it first
// scrambles, come from the page's build, not from the new one, and the cube is the desktop's.
//
//   node tests/web/new_build_test.mjs <site folder> <native_picture>
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {canvasPixels, checks, launch, nativePicture, scrambleFromMenu, serve, settle, watchPictures} from './browser.mjs';

const [built, tool] = process.argv.slice(2);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'cube-new-build-test-'));
// A copy, which the test changes as a new build would.
const site = path.join(scratch, 'site');
fs.cpSync(built, site, {recursive: true});
const {check, watchErrors, run} = checks();

// The page's clock in milliseconds; the program seeds its generator with the whole seconds.
const now = 1765800000000 + 777;
const seed = Math.floor(now / 1000);

// The site's files below the folder, by their paths from it.
function filesOf(folder, under = '') {
  return fs.readdirSync(path.join(folder, under), {withFileTypes: true}).flatMap((e) =>
    e.isDirectory() ? filesOf(folder, path.join(under, e.name)) : [path.join(under, e.name)]);
}

// Another build: the helper's worker script says that it is the new one. The site is then
// finished as the build finishes it.
function newBuild() {
  const worker = path.join(site, filesOf(site).find((f) => path.basename(f) === 'turn_worker.js'));
  fs.writeFileSync(worker, 'var newBuild = true;\n' + fs.readFileSync(worker, 'utf8'));
  execFileSync('cmake', [`-DSITE=${site}`, '-DTEMPLATE=web/service_worker.js.in', '-DGZIP=gzip',
    '-DBROTLI=brotli', '-P', 'web/finish_site.cmake']);
  return /const cacheName = prefix \+ '([0-9a-f]+)'/.exec(fs.readFileSync(path.join(site, 'service_worker.js'), 'utf8'))[1];
}

const {server, url} = await serve(site);
const {browser, close} = await launch();
async function open() {
  const page = await browser.newPage();
  watchErrors(page);
  await page.evaluateOnNewDocument((now) => {
    Date.now = () => now;
  }, now);
  await watchPictures(page);
  await page.setViewport({width: 640, height: 480, deviceScaleFactor: 1});
  await page.goto(url);
  await page.waitForFunction(() => window.pictures > 0);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 20000});
  await settle(page);
  return page;
}

await run(async () => {
  const page = await open();
  const {width, height} = await canvasPixels(page);
  const first = await page.evaluate(() => caches.keys());

  // The new build is installed by the next visit, and takes over.
  const next = newBuild();
  const visit = await open();
  await visit.waitForFunction(async (next) => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration.installing === null && registration.waiting === null &&
      registration.active.state === 'activated' && (await caches.keys()).includes('zorvan-cube-' + next);
  }, {timeout: 20000}, next);
  check(!first.includes('zorvan-cube-' + next), `the new build is installed (${first} gives way to zorvan-cube-${next})`);

  // The first page scrambles long: its helpers start now. Long enough that the page cannot finish
  // alone before they answer, however busy the machine (10 000 000 turns sometimes could).
  await page.bringToFront();
  await scrambleFromMenu(page, 1000000000);
  const helpers = page.workers().filter((w) => w.url().endsWith('/turn_worker.js'));
  const builds = await Promise.all(helpers.map((w) => w.evaluate(() => typeof newBuild === 'undefined' ? 'its own' : 'the new')));
  const answers = await Promise.all(helpers.map((w) => w.evaluate(() => answered)));
  check(helpers.length > 0 && builds.every((b) => b === 'its own'),
        `the page's helpers run its own build's worker (${builds.join(', ')}: ${helpers.map((w) => w.url())})`);
  check(answers.length > 0 && answers.every((a) => a > 0), `the helpers made part of the turns (answers: ${answers})`);
  check((await canvasPixels(page)).pixels.equals(nativePicture(tool, scratch, width, height,
    [['seed', seed], ['scramble', 1000000000]]).pixels), `1 000 000 000 turns from seed ${seed} leave the desktop's cube`);
  await page.close();
  await visit.close();
}, async () => {
  await close();
  server.kill();
  fs.rmSync(scratch, {recursive: true, force: true});
});
