// The page's side of the helper for long scrambles (turn_helper.h): a worker that makes the
// second half of a long run of random turns while the program makes the first. It starts when a
// scramble first asks for it, and helps from the next question on; where no worker can start, or
// one fails, the program makes every turn itself.
mergeInto(LibraryManager.library, {
  $turnHelper: {
    worker: null,
    ready: false,
    failed: false,
    job: 0,         // the question asked last; answers to earlier ones are stale
    answer: null,   // its answer, once come
    waiting: null,  // what to call when the answer comes or the helper fails
    start: function () {
      try {
        var worker = new Worker('turn_worker.js');
        worker.onmessage = function (e) {
          if (e.data === 'ready') {
            turnHelper.ready = true;
          } else if (e.data.job === turnHelper.job) {
            turnHelper.answer = e.data.from;
            if (turnHelper.waiting) turnHelper.waiting();
          }
        };
        worker.onerror = function (e) {
          e.preventDefault();
          turnHelper.fail();
        };
        turnHelper.worker = worker;
      } catch (e) {
        turnHelper.fail();
      }
    },
    fail: function () {
      turnHelper.failed = true;
      turnHelper.ready = false;
      if (turnHelper.worker) turnHelper.worker.terminate();
      turnHelper.worker = null;
      if (turnHelper.waiting) turnHelper.waiting();
    },
    // Copies the answer into the program's memory; 1 when there was one.
    take: function (from) {
      var answer = turnHelper.answer;
      if (!answer || answer.length !== 64) return 0;
      turnHelper.answer = null;
      HEAPU8.set(answer, from);
      return 1;
    },
  },
  turn_helper_ask__deps: ['$turnHelper'],
  turn_helper_ask: function (low, high, count, n, mode) {
    if (!turnHelper.worker && !turnHelper.failed) turnHelper.start();
    if (!turnHelper.ready) return 0;
    turnHelper.answer = null;
    turnHelper.worker.postMessage({ job: ++turnHelper.job, low: low >>> 0, high: high >>> 0,
                                    count: count, n: n, mode: mode });
    return 1;
  },
  turn_helper_answer__deps: ['$turnHelper'],
  turn_helper_answer: function (from) {
    return turnHelper.take(from);
  },
  turn_helper_await__deps: ['$turnHelper'],
  turn_helper_await: function (from) {
    return Asyncify.handleSleep(function (wakeUp) {
      turnHelper.waiting = function () {
        turnHelper.waiting = null;
        // Resumed from a task of its own, never from within the call that suspends.
        setTimeout(function () {
          wakeUp(turnHelper.take(from));
        }, 0);
      };
      if (turnHelper.answer || turnHelper.failed) turnHelper.waiting();
    });
  },
});
