// The helper's worker for long scrambles: runs the module zorvan_turns.wasm and answers each
// question of the page (turn_helper.js) with the permutation of the turns it names. A failure is
// thrown from a task of its own, so that the page sees the worker's error and makes the turns
// itself.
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
  // A first run of turns, before the worker says it is ready, so that the browser has begun to
  // compile the turns' loop for speed by the time the first question comes.
  exports.turn_slots(0, 0, 1 << 20, 3, 1);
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
    postMessage({ job: q.job, from: new Uint8Array(x.memory.buffer, at, 64).slice() });
    answered++;
  }).catch(fail);
};
