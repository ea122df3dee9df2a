// Runs the table of front-end behaviours on the browser's front end: the table's script
// (contract_table.js, built by tests/contract/web/CMakeLists.txt) in a test page in headless
// chromium, with the page's styles, and gives the input its rows ask for (harness.js) as a
// player gives it: puppeteer's mouse and keyboard, which chromium's DevTools protocol delivers
// through the browser's own input path; the viewport and its device scale factor for the
// browser's window and screen. GoogleTest's report comes on the page's console; the exit status
// is the table's, or 1 when the page failed otherwise.
//
//   node tests/contract/web/table.mjs <folder of contract_table.js> [GoogleTest's --gtest_filter]
import fs from 'node:fs';
import path from 'node:path';
import {launch, serve, settle} from '../../web/browser.mjs';

const [folder, filter = ''] = process.argv.slice(2);
// The styles of the front end's elements, from beside page.js, and the site's page's own.
const site = fs.readFileSync(path.join('web', 'index.html'), 'utf8');
const styles = site.match(/<style>[\s\S]*?<\/style>/g) || [];
styles.push(`<style>\n${fs.readFileSync(path.join('widgets', 'web', 'page.css'), 'utf8')}</style>`);
fs.writeFileSync(path.join(folder, 'table.html'), `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>The table of front-end behaviours</title>
${styles.join('\n')}
<script src="contract_table.js" defer></script>
</head>
<body>
</body>
</html>
`);

const opened = {width: 800, height: 600, deviceScaleFactor: 1};
const viewport = {...opened};
const {server, url} = await serve(folder);
const {browser, close} = await launch({language: 'en'});
let status = 1;
try {
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (m) => console.log(m.text()));
  page.on('pageerror', (e) => errors.push(e.message));
  await page.setViewport(viewport);

  const keys = (held) => [[1, 'Shift'], [4, 'Control'], [2, 'Alt']].filter(([bit]) => held & bit)
    .map(([, name]) => name);
  const hold = async (held, act) => {
    for (const name of keys(held)) await page.keyboard.down(name);
    await act();
    for (const name of keys(held).reverse()) await page.keyboard.up(name);
  };
  const buttons = ['left', 'right', 'middle', 'back', 'forward'];
  // Each of the table's requests, given in full before the page's row goes on.
  await page.exposeFunction('contractAsk', async (text) => {
    const request = JSON.parse(text);
    switch (request.op) {
    case 'click':
      await page.mouse.click(request.x, request.y);
      break;
    case 'drag': {
      const button = buttons[request.button];
      await hold(request.keys, async () => {
        await page.mouse.move(request.from.x, request.from.y);
        await page.mouse.down({button});
        await page.mouse.move(request.to.x, request.to.y, {steps: 4});
        await page.mouse.up({button});
      });
      break;
    }
    case 'key':
      await hold(request.keys, () => page.keyboard.press(request.key));
      break;
    case 'type':
      await page.keyboard.type(request.text);
      break;
    case 'viewport':
      viewport.width = request.width;
      viewport.height = request.height;
      await page.setViewport(viewport);
      break;
    // What the browser tells the page of the change comes before the row.
    case 'reset':
      Object.assign(viewport, opened);
      await page.setViewport(viewport);
      await settle(page);
      break;
    // The browser's window keeps its size in device pixels on the other screen, as a window
    // moved to another screen of a desktop does: its viewport has another size in CSS pixels.
    case 'scale':
      viewport.width = Math.round((viewport.width * viewport.deviceScaleFactor) / request.scale);
      viewport.height = Math.round((viewport.height * viewport.deviceScaleFactor) / request.scale);
      viewport.deviceScaleFactor = request.scale;
      await page.setViewport(viewport);
      break;
    default:
      throw new Error(`the table asked for ${text}`);
    }
  });
  const finished = new Promise((resolve) => page.exposeFunction('contractFinished', resolve));
  await page.goto(url + 'table.html' + (filter ? '#' + encodeURIComponent(filter) : ''));
  const result = await Promise.race([finished, new Promise((resolve) => {
    const watch = setInterval(() => {
      if (errors.length > 0) {
        clearInterval(watch);
        resolve('stopped');
      }
    }, 100);
    finished.then(() => clearInterval(watch));
  })]);
  for (const e of errors) console.log(`The page failed: ${e}`);
  status = result === 0 && errors.length === 0 ? 0 : 1;
} finally {
  await close();
  server.kill();
}
process.exit(status);
