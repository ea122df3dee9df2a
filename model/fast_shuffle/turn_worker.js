// The helper's worker for long scrambles: runs the module zorvan_turns.wasm and answers each
// question of the page (turn_helper.js) with the permutation of the turns it names and the time
// it was done. A failure is thrown from a task of its own, so that the page sees the worker's
// error and makes the turns itself.
'use strict';
function fail(e) {
  setTimeout(function () {
    throw e;
  });
}
// The module imports only the exit that an internal error would end in.
var imports = {
  wasi_snapshot_preview1: {
    proc_exit: function (code) {
      throw new Error('the turns module ended with ' + code);
    },
  },
};
var module = WebAssembly.instantiateStreaming(fetch('zorvan_turns.wasm'), imports).then(function (r) {
  var exports = r.instance.exports;
  if (exports._initialize) exports._initialize();
  // Short runs of turns before the worker says it is ready, until the browser's code for speed
  // has replaced its first quick translation (a run then takes well under the first's time; a
  // few dozen runs at most), so that the first question finds the turns' loop compiled.
  var first = 0;
  for (var k = 0; k < 40; k++) {
    var start = performance.now();
    exports.turn_slots(0, 0, 1 << 16, 3, 1);
    var took = performance.now() - start;
    if (k === 0) first = took;
    else if (took < first * 0.6) break;
  }
  return exports;
});
module.then(function () {
  postMessage('ready');
}).catch(fail);
var answered = 0; // how many questions it has answered
onmessage = function (e) {
  var q = e.data;
  module.then(function (x) {
    var at = x.turn_slots(q.low, q.high, q.count, q.n, q.mode);
    if (!at) throw new Error('no turns for ' + JSON.stringify(q));
    postMessage({ job: q.job, from: new Uint8Array(x.memory.buffer, at, 64).slice(),
                  done: performance.timeOrigin + performance.now() });
    answered++;
  }).catch(fail);
};
