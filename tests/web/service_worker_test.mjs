// The site's service worker in node, on caches and a network made for each case: what its fetch
// handler answers when the cache cannot be opened or read, when a file is missing from the kept
// cache, and which caches it keeps while pages of earlier builds are open.
//
//   node tests/web/service_worker_test.mjs <site folder>
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import {checks} from './browser.mjs';

const [site] = process.argv.slice(2);
const source = fs.readFileSync(path.join(site, 'service_worker.js'), 'utf8');
const cacheName = /const cacheName = prefix \+ '([0-9a-f]+)'/.exec(source)[1];
const current = 'zorvan-cube-' + cacheName;
const older = 'zorvan-cube-0123456789abcdef';
const origin = 'http://127.0.0.1:8000/';
const files = [...source.matchAll(/^ {2}'([^']+)',$/gm)].map((m) => new URL(m[1], origin).href);
const module = files.find((f) => f.endsWith('/zorvan_turns.wasm'));
const {check, run} = checks();

// The address a request or a string stands for, as the worker's own scope resolves it.
const address = (request) => new URL(typeof request === 'string' ? request : request.url, origin).href;

// Caches in memory, by name, each a map from address to body. `fail` names what throws:
// 'open' (caches.open and caches.match), 'match' (a cache's match), 'put' (a cache's put).
function storage(fail) {
  const all = new Map();
  const cache = (entries) => ({
    match: async (request) => {
      if (fail === 'match') throw new Error('the cache cannot be read');
      const key = address(request).replace(/[?#].*$/, '');
      return entries.has(key) ? new Response(entries.get(key)) : undefined;
    },
    put: async (request, response) => {
      if (fail === 'put') throw new Error('the cache is full');
      entries.set(address(request), await response.text());
    },
    addAll: async (requests) => {
      for (const r of requests) entries.set(r.url, 'kept ' + r.url);
    },
    keys: async () => [...entries.keys()].map((url) => new Request(url)),
  });
  return {
    all,
    open: async (name) => {
      if (fail === 'open') throw new Error('the cache cannot be opened');
      if (!all.has(name)) all.set(name, new Map());
      return cache(all.get(name));
    },
    keys: async () => {
      if (fail === 'open') throw new Error('the caches cannot be listed');
      return [...all.keys()];
    },
    delete: async (name) => all.delete(name),
    match: async () => {
      throw new Error('looked in every cache at once');
    },
  };
}

// A service worker of the site on those caches, with the window pages whose ids are listed open;
// its network answers every address with 'network <address>' and counts what it was asked.
function worker(caches, pages) {
  const handlers = {};
  const asked = [];
  const self = {
    location: new URL('service_worker.js', origin),
    addEventListener: (type, handler) => {
      handlers[type] = handler;
    },
    skipWaiting: async () => {},
    clients: {
      claim: async () => {},
      matchAll: async () => pages.map((id) => ({id})),
    },
  };
  const fetch = async (request) => {
    asked.push(request.url);
    return new Response('network ' + request.url);
  };
  // Relative addresses are the worker's scope's.
  class ScopedRequest extends Request {
    constructor(url, options) {
      super(new URL(url, origin), options);
    }
  }
  vm.runInNewContext(source, {self, caches, fetch, Request: ScopedRequest, Response, URL, Set, JSON, Promise, Error});
  // Dispatches an event; resolves, once everything it waits for is done, to the text of what it
  // answered, or to why it failed.
  const dispatch = async (type, fields = {}) => {
    const waits = [];
    let answer;
    handlers[type]({...fields, waitUntil: (p) => waits.push(p), respondWith: (p) => {
      answer = p;
    }});
    const text = answer && answer.then((response) => response.text(), (e) => `failed: ${e.message}`);
    await text;
    for (let k = 0; k < waits.length; k++) await waits[k].catch((e) => e);
    return text;
  };
  const get = (url, mode = 'no-cors') => dispatch('fetch', {request: {method: 'GET', mode, url}});
  return {dispatch, get, asked};
}

await run(async () => {
  // When the cache cannot be used, every file comes from the network.
  for (const fail of ['open', 'match']) {
    const caches = storage();
    const sw = worker(caches, []);
    await sw.dispatch('install');
    await sw.dispatch('activate');
    const broken = worker(storage(fail), []);
    check(await broken.get(module) === 'network ' + module && await broken.get(origin, 'navigate') === 'network ' + origin,
          `when caches.${fail === 'open' ? 'open' : 'match'} fails, the module and the page come from the network`);
  }
  const full = worker(storage('put'), []);
  check(await full.get(module) === 'network ' + module, 'when the cache takes nothing, the file comes from the network');

  // Kept files are served from the cache; one missing is fetched and kept again.
  const caches = storage();
  const sw = worker(caches, []);
  await sw.dispatch('install');
  await sw.dispatch('activate');
  check(await sw.get(module) === 'kept ' + module && await sw.get(origin, 'navigate') === 'kept ' + origin &&
        sw.asked.length === 0, 'the kept files are served from the cache');
  caches.all.get(current).delete(module);
  check(await sw.get(module) === 'network ' + module, 'a file missing from the cache comes from the network');
  check(caches.all.get(current).get(module) === 'network ' + module, 'and is kept again');
  check(await sw.get(module) === 'network ' + module && sw.asked.length === 1, 'and is served from the cache after');
  const other = new URL('not-of-the-site.js', origin).href;
  await sw.get(other);
  check(!caches.all.get(current).has(other), 'an address that is not a file of the build is not kept');

  // A new build takes over while a page of an earlier build is open.
  const mixed = storage();
  const oldFile = new URL('0123456789abcdef/turn_worker.js', origin).href;
  (await mixed.open(older)).put(oldFile, new Response('older ' + oldFile));
  const pages = ['old page'];
  const next = worker(mixed, pages);
  await next.dispatch('install');
  await next.dispatch('activate');
  check(mixed.all.has(older), "while a page of the earlier build is open, that build's cache is kept");
  check(await next.get(oldFile) === 'older ' + oldFile && next.asked.length === 0,
        "the earlier build's page gets its own build's files from it");
  pages.push('new page');
  await next.get(origin, 'navigate');
  check(mixed.all.has(older), 'a new page does not end it while the earlier page is open');
  pages.splice(0, 1);
  await next.get(origin, 'navigate');
  check(!mixed.all.has(older) && mixed.all.has(current), "once that page is closed, the next visit deletes the earlier build's cache");
}, async () => {});
