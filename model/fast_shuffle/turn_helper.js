// The page's side of the helpers for long scrambles (turn_helper.h): workers, one fewer than the
// processor has cores, that make the later parts of a long run of random turns while the program
// makes the first. They start when a scramble first asks for them, and help from the next run on;
// where no worker can start, or one fails or answers wrongly, the program makes every turn itself.
// The worker's script is the one in the program script's own folder, of the same build.
mergeInto(LibraryManager.library, {
  $turnHelpers: {
    started: false,
    failed: false,
    all: [],        // each: its worker, whether it is ready, its question's number, when it was
                    // asked, its answer and the seconds from the question to the answer
    waiting: null,  // what to call when an answer comes or the helpers fail
    start: function () {
      turnHelpers.started = true;
      // One for each core the browser says the page may use, but the page's own.
      var count = Math.max(1, (navigator.hardwareConcurrency || 2) - 1);
      try {
        for (var k = 0; k < count; k++) turnHelpers.all.push(turnHelpers.make());
      } catch (e) {
        turnHelpers.fail();
      }
    },
    make: function () {
      var helper = { worker: new Worker(scriptDirectory + 'turn_worker.js'), ready: false,
                     job: 0, answer: null, asked: 0, took: 0 };
      helper.worker.onmessage = function (e) {
        if (e.data === 'ready') {
          helper.ready = true;
        } else if (e.data.job === helper.job) {
          helper.answer = e.data.from;
          // From the question to the answer's making, on the clock that the page and its
          // workers share: the helper's turns and its wait for the question.
          helper.took = (e.data.done - helper.asked) / 1000;
          if (turnHelpers.waiting) turnHelpers.waiting();
        }
      };
      helper.worker.onerror = function (e) {
        e.preventDefault();
        turnHelpers.fail();
      };
      return helper;
    },
    fail: function () {
      turnHelpers.failed = true;
      turnHelpers.all.forEach(function (helper) {
        helper.worker.terminate();
      });
      turnHelpers.all = [];
      if (turnHelpers.waiting) turnHelpers.waiting();
    },
    // Copies helper h's answer into the program's memory; 1 when there was one.
    take: function (h, from) {
      var helper = turnHelpers.all[h];
      var answer = helper && helper.answer;
      if (!answer || answer.length !== 64) return 0;
      helper.answer = null;
      HEAPU8.set(answer, from);
      return 1;
    },
  },
  turn_helpers_ready__deps: ['$turnHelpers'],
  turn_helpers_ready: function () {
    if (!turnHelpers.started) turnHelpers.start();
    return turnHelpers.all.every(function (helper) {
      return helper.ready;
    }) ? turnHelpers.all.length : 0;
  },
  turn_helper_ask__deps: ['$turnHelpers'],
  turn_helper_ask: function (h, low, high, count, n, mode) {
    var helper = turnHelpers.all[h];
    helper.answer = null;
    helper.asked = performance.timeOrigin + performance.now();
    helper.worker.postMessage({ job: ++helper.job, low: low >>> 0, high: high >>> 0,
                                count: count, n: n, mode: mode });
  },
  turn_helper_answer__deps: ['$turnHelpers'],
  turn_helper_answer: function (h, from) {
    return turnHelpers.take(h, from);
  },
  turn_helper_took__deps: ['$turnHelpers'],
  turn_helper_took: function (h) {
    var helper = turnHelpers.all[h];
    return helper && helper.took > 0 ? helper.took : 0;
  },
  turn_helpers_drop__deps: ['$turnHelpers'],
  turn_helpers_drop: function () {
    if (!turnHelpers.failed) turnHelpers.fail();
  },
  turn_helper_await__deps: ['$turnHelpers'],
  turn_helper_await: function (h, from) {
    return Asyncify.handleSleep(function (wakeUp) {
      var helper = turnHelpers.all[h];
      turnHelpers.waiting = function () {
        if (helper.answer || turnHelpers.failed) {
          turnHelpers.waiting = null;
          wakeUp(turnHelpers.take(h, from));
        }
      };
      // Resumed from the answer's own task, never from within the call that suspends.
      if (!helper || helper.answer || turnHelpers.failed) {
        turnHelpers.waiting = null;
        setTimeout(function () {
          wakeUp(turnHelpers.take(h, from));
        }, 0);
      }
    });
  },
});
