// The numbers that page.js repeats from the C++ headers: the keys and kinds of widgets/frontend.h,
// the mouse buttons and the modifier bits of widgets/mouse.h, and the kinds' names that
// widgets/web/control.cpp gives page.js. A number or name that drifts on either side fails here.
// Usage: node constants_test.mjs <source folder>
import {readFileSync} from 'node:fs';
import {join} from 'node:path';

const root = process.argv[2];
const read = (path) => readFileSync(join(root, path), 'utf8');
let failed = 0;
const check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failed++;
};
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// An enum's enumerators and their values, from `enum [class] Name [: type] { a = 0, b, ... }`;
// a value is a number, or `1u << n`.
function enumerators(source, name) {
  const body = source.match(new RegExp(`enum (?:class )?${name}\\b[^{]*\\{([^}]*)\\}`));
  if (!body) throw new Error(`enum ${name} not found`);
  const values = {};
  let next = 0;
  for (const part of body[1].split(',').map((p) => p.trim()).filter(Boolean)) {
    const [id, value] = part.split('=').map((p) => p.trim());
    if (value !== undefined) {
      const shifted = value.match(/^(\d+)u?\s*<<\s*(\d+)$/);
      next = shifted ? Number(shifted[1]) << Number(shifted[2]) : Number(value);
    }
    values[id] = next++;
  }
  return values;
}

const frontend = read('widgets/frontend.h');
const mouse = read('widgets/mouse.h');
const page = read('widgets/web/page.js');
const control = read('widgets/web/control.cpp');

const key = enumerators(frontend, 'Key');
const kind = enumerators(frontend, 'Kind');
const button = enumerators(mouse, 'TMouseButton');
const shift = enumerators(mouse, 'TShiftFlag');

// dom.keys is frontend::Key, name for name.
const keys = page.match(/\bkeys:\s*(\{[^}]*\})/);
check(keys !== null, 'page.js has dom.keys');
const pageKeys = keys ? Function(`return ${keys[1]};`)() : {};
check(same(pageKeys, key), `dom.keys ${JSON.stringify(pageKeys)} is frontend::Key ${JSON.stringify(key)}`);

// control.cpp names each kind after its enumerator, and page.js builds exactly those kinds.
const named = Object.fromEntries([...control.matchAll(/case Kind::(\w+):\s*return "(\w+)";/g)]
  .map((m) => [m[1], m[2]]));
const last = control.match(/case Kind::(\w+):\s*break;\s*\}\s*return "(\w+)";/);
if (last) named[last[1]] = last[2];
check(same(Object.keys(named).sort(), Object.keys(kind).sort()),
  `control.cpp names every kind (${Object.keys(named)})`);
check(Object.entries(named).every(([id, name]) => id === name), 'each kind is named after itself');
const kindsBlock = page.slice(page.indexOf('control_kinds:'));
const built = [...kindsBlock.matchAll(/^ {6}(\w+): function/gm)].map((m) => m[1]);
check(same(built.sort(), Object.keys(kind).sort()), `page.js builds every kind (${built})`);

// The modifier bits: every place page.js makes them gives each DOM flag the bit mouse.h gives it.
const flags = {shiftKey: 'ssShift', altKey: 'ssAlt', ctrlKey: 'ssCtrl'};
const uses = [...page.matchAll(/\(e\.(shiftKey|altKey|ctrlKey) \? (\d+) : 0\)/g)];
check(uses.length >= 6, `page.js makes the modifier bits in two places (${uses.length} flags)`);
for (const [, flag, bit] of uses) {
  check(Number(bit) === shift[flags[flag]], `e.${flag} is ${flags[flag]} (${bit})`);
}
// The DOM's buttons bit mask: 1 the primary button, 2 the secondary, 4 the auxiliary (middle).
const held = {1: 'ssLeft', 2: 'ssRight', 4: 'ssMiddle'};
const heldUses = [...page.matchAll(/\(e\.buttons & (\d+) \? (\d+) : 0\)/g)];
check(heldUses.length === 3, `page.js reports the three buttons held (${heldUses.length})`);
for (const [, dom, bit] of heldUses) {
  check(Number(bit) === shift[held[dom]], `buttons & ${dom} is ${held[dom]} (${bit})`);
}

// The DOM's button numbers: 0 primary, 1 auxiliary (middle), 2 secondary, 3 back, 4 forward.
const order = page.match(/\[([\d,\s]+)\]\[e\.button\]/);
check(order !== null, 'page.js maps e.button');
const expected = ['mbLeft', 'mbMiddle', 'mbRight', 'mbExtra1', 'mbExtra2'].map((b) => button[b]);
const mapped = order ? order[1].split(',').map(Number) : [];
check(same(mapped, expected), `e.button maps to ${mapped}, TMouseButton's ${expected}`);

console.log(`constants: ${failed} failed`);
process.exit(failed ? 1 : 0);
