// The site as an installable web app, in headless chromium: the manifest and its icons, the
// compressed copies the server sends, the content security policy, a start with the browser
// offline after one visit, a kept file that is lost and kept again, and a new build's files taking
// the place of the kept ones once no page of the old build is open.
//
//   node tests/web/site_test.mjs <site folder>
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {checks, launch, serve, watchPictures} from './browser.mjs';

const [built] = process.argv.slice(2);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'cube-site-test-'));
// A copy, which the test changes as a new build would.
const site = path.join(scratch, 'site');
fs.cpSync(built, site, {recursive: true});
const {check, errors, watchErrors, run} = checks();
// The folder of the files the page runs, named after them.
const build = fs.readdirSync(site, {withFileTypes: true}).find((e) => e.isDirectory()).name;
// The site's files, by their paths from its folder.
const filesOf = (under = '') => fs.readdirSync(path.join(site, under), {withFileTypes: true}).flatMap((e) =>
  e.isDirectory() ? filesOf(path.posix.join(under, e.name)) : [path.posix.join(under, e.name)]);

function get(url, headers) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers}, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => resolve({headers: response.headers, body: Buffer.concat(chunks)}));
    }).on('error', reject);
  });
}

function stop(server) {
  return new Promise((resolve) => {
    server.on('exit', resolve);
    server.kill();
  });
}

// Opens the page and waits for its first picture; resolves to the page.
async function visit(browser, url, offline = false) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  await watchPictures(page);
  await page.setOfflineMode(offline);
  await page.goto(url);
  await page.waitForFunction(() => window.pictures > 0, {timeout: 20000});
  return page;
}

// The names of the caches and, for each, the addresses it holds.
const kept = (page) => page.evaluate(async () => {
  const all = {};
  for (const name of await caches.keys()) {
    all[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname);
  }
  return all;
});

let {server, url} = await serve(site);
const port = new URL(url).port;
const {browser, close} = await launch();
await run(async () => {
  // The compressed copies, sent only to a request that accepts them.
  const wasm = fs.readFileSync(path.join(site, build, 'zorvan_cube.wasm'));
  const asBrotli = await get(`${url}${build}/zorvan_cube.wasm`, {'Accept-Encoding': 'gzip, deflate, br'});
  check(asBrotli.headers['content-encoding'] === 'br' &&
        asBrotli.headers['content-type'] === 'application/wasm' &&
        zlib.brotliDecompressSync(asBrotli.body).equals(wasm) && asBrotli.body.length < wasm.length,
        `the module goes as brotli to a request that accepts it (${asBrotli.body.length} of ${wasm.length} bytes)`);
  const asGzip = await get(`${url}`, {'Accept-Encoding': 'gzip'});
  check(asGzip.headers['content-encoding'] === 'gzip' && /^text\/html/.test(asGzip.headers['content-type']) &&
        zlib.gunzipSync(asGzip.body).equals(fs.readFileSync(path.join(site, 'index.html'))),
        'the page goes as gzip to a request that accepts only gzip');
  const refused = await get(`${url}${build}/zorvan_cube.js`, {'Accept-Encoding': 'br;q=0, gzip;q=0'});
  check(refused.headers['content-encoding'] === undefined &&
        refused.body.equals(fs.readFileSync(path.join(site, build, 'zorvan_cube.js'))),
        'a request that refuses both gets the file itself');
  check(asBrotli.headers.vary === 'Accept-Encoding' && refused.headers.vary === 'Accept-Encoding',
        'every answer says it varies with Accept-Encoding');

  // The content security policy: the server's and the page's own are the same, and the page runs
  // no script that is not one of the site's files.
  const policy = asGzip.headers['content-security-policy'];
  const directives = Object.fromEntries((policy || '').split(';').map((d) => d.trim().split(/\s+/))
    .map(([name, ...values]) => [name, values.join(' ')]));
  check(directives['default-src'] === "'self'" && directives['script-src'] === "'self' 'wasm-unsafe-eval'" &&
        directives['worker-src'] === "'self'" && directives['object-src'] === "'none'" &&
        directives['base-uri'] === "'none'",
        `the server sends a policy that allows the site's own scripts, workers and WebAssembly only: ${policy}`);
  const page = await visit(browser, url);
  check(policy && await page.evaluate(() => document.querySelector('meta[http-equiv=Content-Security-Policy]')?.content) === policy,
        'the page carries the same policy, for servers that send none');
  const injected = await page.evaluate(() => new Promise((resolve) => {
    document.addEventListener('securitypolicyviolation', (e) => resolve(e.violatedDirective), {once: true});
    const script = document.createElement('script');
    script.textContent = 'window.injected = true;';
    document.body.appendChild(script);
    if (window.injected) resolve('none: it ran');
  }));
  check(await page.evaluate(() => window.injected) === undefined && /^script-src/.test(injected),
        `a script written into the page does not run (${injected})`);
  errors.length = 0; // the refusal just asked for is no fault of the page
  const okHides = await page.evaluate(() => {
    const box = document.getElementById('error');
    box.hidden = false;
    box.querySelector('button').click();
    return box.hidden;
  });
  check(okHides, "the error box's OK hides it");

  // The manifest, as chromium reads it.
  const cdp = await page.createCDPSession();
  const {errors: manifestErrors, data} = await cdp.send('Page.getAppManifest');
  check(manifestErrors.length === 0 && data, `chromium reads the manifest without errors ${JSON.stringify(manifestErrors)}`);
  const manifest = JSON.parse(data);
  check(manifest.name === 'Кубик Зорвана' && manifest.short_name === 'Кубик' &&
        manifest.display === 'standalone' && manifest.start_url === './',
        'the manifest names the game, its short name, the standalone display and the start');
  const colour = /^#[0-9a-f]{6}$/;
  check(colour.test(manifest.theme_color) && colour.test(manifest.background_color) &&
        await page.$eval('meta[name=theme-color]', (m) => m.content) === manifest.theme_color,
        'the manifest gives the theme and background colours, and the page the same theme colour');
  // The shortcut an installed app shows on its icon: the game with the cells' symbols, at an
  // address inside the app's scope whose page the service worker keeps.
  const shortcuts = manifest.shortcuts || [];
  const shortcut = shortcuts[0] || {};
  const shortcutUrl = new URL(shortcut.url || 'about:blank', new URL(manifest.scope || './', page.url()));
  check(shortcuts.length === 1 && shortcut.name === 'Со значками' &&
        shortcutUrl.href.startsWith(new URL('./', page.url()).href) &&
        new URLSearchParams(shortcutUrl.search).has('symbols'),
        `the manifest's one shortcut starts the game with ?symbols (${JSON.stringify(shortcuts)})`);
  for (const {src} of shortcut.icons || []) {
    const ok = await page.evaluate(async (src) => (await fetch(src)).ok, new URL(src, page.url()).href);
    check(ok, `the shortcut's icon ${src} is on the site`);
  }
  const icon = (size, purpose) => manifest.icons.find((i) => i.sizes === `${size}x${size}` && i.purpose === purpose);
  check(icon(192, 'any') && icon(512, 'any') && icon(512, 'maskable'),
        'icons of 192 and 512 px, and a maskable one');
  // Each icon as the page decodes it: its size, and where it is opaque.
  for (const {src, sizes, purpose} of manifest.icons) {
    const shape = await page.evaluate(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const size = canvas.width;
      const pixels = context.getImageData(0, 0, size, size).data;
      const at = (x, y) => Array.from(pixels.subarray((y * size + x) * 4, (y * size + x) * 4 + 4));
      // Outside the central circle of 80%: the part a launcher's mask may cut off.
      let outsideSame = true;
      let colours = new Set();
      for (let y = 0; y < size; y++) {
        for (let x = 0; x < size; x++) {
          const p = at(x, y);
          colours.add(p.join());
          if (Math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) > 0.4 * size && p.join() !== at(0, 0).join()) {
            outsideSame = false;
          }
        }
      }
      return {width: canvas.width, height: canvas.height, corner: at(0, 0), centre: at(size >> 1, size >> 1),
        outsideSame, colours: colours.size};
    }, src);
    const [w, h] = sizes.split('x').map(Number);
    check(shape.width === w && shape.height === h, `${src} is ${sizes} px`);
    check(shape.centre[3] === 255 && shape.colours >= 5, `${src} shows the cube's coloured cells`);
    if (purpose === 'maskable') {
      check(shape.corner[3] === 255 && shape.outsideSame,
            `${src} is opaque, with the cube inside the circle that every mask keeps`);
    } else {
      check(shape.corner[3] === 0, `${src} is transparent around the cube`);
    }
  }
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0,
        `chromium finds the site installable ${JSON.stringify(installabilityErrors)}`);

  // The first visit keeps the files.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 20000});
  const first = await kept(page);
  const names = Object.keys(first);
  const files = filesOf().filter((f) => !/\.(gz|br)$/.test(f) && f !== 'service_worker.js' && f !== 'index.html');
  check(names.length === 1 && /^zorvan-cube-[0-9a-f]{16}$/.test(names[0]) &&
        files.every((f) => first[names[0]].includes(`/${f}`)) && first[names[0]].includes('/'),
        `after one visit the ${files.length + 1} files are kept in one cache named after the build (${names[0]})`);
  // A file lost from the cache is fetched when asked for, and kept again.
  const lost = `/${build}/zorvan_turns.wasm`;
  await page.evaluate(async (name, lost) => (await caches.open(name)).delete(lost), names[0], lost);
  check(!(await kept(page))[names[0]].includes(lost), `${lost} is lost from the cache`);
  check(await page.evaluate(async (lost) => (await fetch(lost)).ok, lost), `${lost} is fetched when asked for`);
  const keptAgain = await page.waitForFunction(async (name, lost) =>
    (await (await caches.open(name)).match(lost)) !== undefined, {timeout: 20000}, names[0], lost)
    .then(() => true, () => false);
  check(keptAgain, `${lost} is kept again`);
  await page.close();

  // Offline, and the server stopped: the game starts from what was kept.
  await stop(server);
  const offline = await visit(browser, url, true);
  check(await offline.evaluate(() => navigator.onLine) === false, 'the browser is offline');
  check(JSON.stringify(await offline.$$eval('.menu button', (b) => b.map((x) => x.textContent))) ===
        JSON.stringify(['Запутать', 'Размер (собрать)', 'Случайные повороты', 'Справка']),
        'offline, the game starts with its picture and its menu');
  await offline.close();

  // A new build: another page, so other files and another service worker.
  const index = path.join(site, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title>', '<meta name="build" content="next">\n<title>'));
  execFileSync('cmake', [`-DSITE=${site}`, '-DTEMPLATE=web/service_worker.js.in', '-DGZIP=gzip', '-DBROTLI=brotli',
    '-P', 'web/finish_site.cmake']);
  ({server} = await serve(site, port));
  const online = await visit(browser, url);
  check(await online.$('meta[name=build]') === null, 'the visit that finds the new build goes on with the kept files');
  const nextName = 'zorvan-cube-' + /const cacheName = prefix \+ '([0-9a-f]+)'/.exec(
    fs.readFileSync(path.join(site, 'service_worker.js'), 'utf8'))[1];
  await online.waitForFunction(async (next) => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration.installing === null && registration.waiting === null &&
      registration.active.state === 'activated' && (await caches.keys()).includes(next);
  }, {timeout: 20000}, nextName);
  const both = await kept(online);
  check(files.every((f) => both[nextName].includes(`/${f}`)) && both[names[0]]?.length === first[names[0]].length,
        `the new build is kept in ${nextName}, and ${names[0]} stays while a page of its build is open`);
  await online.close();
  await stop(server);
  const again = await visit(browser, url, true);
  check(await again.$('meta[name=build]') !== null, 'the next visit, offline, starts the new build');
  const dropped = await again.waitForFunction((next) => caches.keys().then((k) => k.length === 1 && k[0] === next),
    {timeout: 20000}, nextName).then(() => true, () => false);
  check(dropped, `with no page of the old build open, its cache is deleted (${names[0]} gives way to ${nextName})`);
  await again.close();
}, async () => {
  await close();
  if (server.exitCode === null && server.signalCode === null) server.kill();
  fs.rmSync(scratch, {recursive: true, force: true});
});
