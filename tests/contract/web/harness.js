// The table's side of the test page: the player's input asked of the runner (table.mjs), which
// gives it through the browser's own input path, and what the player sees, read from the page's
// elements. Elements are the front end's handles (dom.els).
//
// The rows wait for what the input brings by suspending the program (Asyncify) until the runner
// or a timer answers. The front end refuses input to the windows over the page while the program
// waits inside a call, as it does in a modal window's loop, because a handler run then would run
// in the middle of that call. A row's wait is no such call: it stands where the program, once
// started, gives control back to the browser and waits for the next input. So the harness marks
// its own suspensions, and input that comes during one of them is taken as the front end takes
// input between calls; any other suspension keeps the front end's rule.
mergeInto(LibraryManager.library, {
  $contract__deps: ['$dom', '$Asyncify'],
  $contract: {
    // The Asyncify data of the harness's suspension in progress, or 0.
    waiting: 0,
    // Suspends the program until work's promise settles; the answer is its number.
    suspend: function (work) {
      return Asyncify.handleAsync(async function () {
        // By the first resumption the program's stack is unwound and its data stored.
        await null;
        var mine = Asyncify.currData;
        contract.waiting = mine;
        try {
          return (await work()) || 0;
        } finally {
          contract.waiting = 0;
          // A handler that waited inside the harness's suspension would have replaced the stored
          // stack that this one resumes.
          if (Asyncify.currData !== mine) abort('a handler suspended the program inside a row\'s wait');
        }
      });
    },
    ask: function (request) {
      return contract.suspend(function () {
        return window.contractAsk(JSON.stringify(request));
      });
    },
    // The element's middle, in CSS pixels of the viewport.
    middle: function (el) {
      var r = el.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    },
    form: function (fh) {
      return dom.els[fh];
    },
    shown: function (el) {
      if (!el.isConnected) return false;
      var style = getComputedStyle(el);
      return style.display !== 'none' && style.visibility !== 'hidden';
    },
    // Device pixels per unit of the form's client area: the page is laid out in device pixels.
    unit: function (form) {
      return form.page ? window.devicePixelRatio || 1 : 1;
    },
  },

  contract_start__deps: ['$contract'],
  contract_start: function () {
    var takes = dom.takes;
    dom.takes = function (el) {
      return takes(el) || (contract.waiting !== 0 && Asyncify.currData === contract.waiting);
    };
  },
  // The rows to run, as GoogleTest's filter: the page address's fragment, or every row.
  contract_filter__deps: ['$contract'],
  contract_filter: function () {
    return dom.str(decodeURIComponent(location.hash.slice(1)) || '*');
  },
  contract_finish__deps: ['$contract'],
  contract_finish: function (status) {
    return contract.suspend(function () {
      return window.contractFinished(status);
    });
  },
  // Lets the page run its events and timers for a moment.
  contract_pause__deps: ['$contract'],
  contract_pause: function () {
    return contract.suspend(function () {
      return new Promise(function (done) {
        setTimeout(done, 4);
      });
    });
  },

  contract_click__deps: ['$contract'],
  contract_click: function (h) {
    var at = contract.middle(dom.els[h]);
    return contract.ask({ op: 'click', x: at.x, y: at.y });
  },
  contract_close__deps: ['$contract'],
  contract_close: function (fh) {
    var at = contract.middle(contract.form(fh).querySelector('.close'));
    return contract.ask({ op: 'click', x: at.x, y: at.y });
  },
  // From one device pixel of the picture to another, each at its middle.
  contract_drag__deps: ['$contract'],
  contract_drag: function (h, button, keys, fx, fy, tx, ty) {
    var el = dom.els[h];
    var r = el.getBoundingClientRect();
    var at = function (x, y) {
      return { x: r.left + ((x + 0.5) * r.width) / el.width, y: r.top + ((y + 0.5) * r.height) / el.height };
    };
    return contract.ask({ op: 'drag', button: button, keys: keys, from: at(fx, fy), to: at(tx, ty) });
  },
  contract_key__deps: ['$contract'],
  contract_key: function (name, keys) {
    return contract.ask({ op: 'key', key: UTF8ToString(name), keys: keys });
  },
  contract_type__deps: ['$contract'],
  contract_type: function (text) {
    return contract.ask({ op: 'type', text: UTF8ToString(text) });
  },
  // The page's client area fills the viewport below the menu bar: the viewport grows by what the
  // client area lacks.
  contract_resize__deps: ['$contract'],
  contract_resize: function (fh, width, height) {
    var form = contract.form(fh);
    var unit = contract.unit(form);
    var r = form.client.getBoundingClientRect();
    var view = document.documentElement;
    return contract.ask({
      op: 'viewport',
      width: Math.round(view.clientWidth + width / unit - r.width),
      height: Math.round(view.clientHeight + height / unit - r.height),
    });
  },
  // Each row starts in the browser window the runner opened the page in.
  contract_reset__deps: ['$contract'],
  contract_reset: function () {
    return contract.ask({ op: 'reset' });
  },
  contract_scale__deps: ['$contract'],
  contract_scale: function (scale) {
    return contract.ask({ op: 'scale', scale: scale });
  },

  contract_caption__deps: ['$contract'],
  contract_caption: function (fh) {
    var form = contract.form(fh);
    return dom.str(form.page ? document.title : form.caption.textContent);
  },
  // The room the form's client element has, in units.
  contract_client_room__deps: ['$contract'],
  contract_client_room: function (fh, out) {
    var form = contract.form(fh);
    var unit = contract.unit(form);
    HEAP32[out >> 2] = Math.round(form.client.offsetWidth * unit);
    HEAP32[(out >> 2) + 1] = Math.round(form.client.offsetHeight * unit);
  },
  contract_form_shown__deps: ['$contract'],
  contract_form_shown: function (fh) {
    return contract.shown(contract.form(fh)) ? 1 : 0;
  },
  // The page is the browser's window, which the player sizes; a window over it has its own size.
  contract_form_resizable__deps: ['$contract'],
  contract_form_resizable: function (fh) {
    return contract.form(fh).classList.contains('page') ? 1 : 0;
  },
  contract_close_box__deps: ['$contract'],
  contract_close_box: function (fh) {
    var box = contract.form(fh).querySelector('.close');
    return box && contract.shown(box) && box.getClientRects().length > 0 ? 1 : 0;
  },
  contract_off_centre__deps: ['$contract'],
  contract_off_centre: function (fh, out) {
    var at = contract.middle(contract.form(fh));
    var view = document.documentElement;
    HEAP32[out >> 2] = Math.round(at.x - view.clientWidth / 2);
    HEAP32[(out >> 2) + 1] = Math.round(at.y - view.clientHeight / 2);
  },
  // The control's box from its client element's corner, in units.
  contract_bounds__deps: ['$contract'],
  contract_bounds: function (h, out) {
    var el = dom.els[h];
    var unit = contract.unit(el.owner);
    var client = el.owner.client.getBoundingClientRect();
    // A window over the page may be drawn enlarged or reduced (--fit).
    var drawn = el.owner.client.offsetWidth > 0 ? client.width / el.owner.client.offsetWidth : 1;
    var r = el.getBoundingClientRect();
    var values = [r.left - client.left, r.top - client.top, r.width, r.height];
    for (var k = 0; k < 4; k++) HEAP32[(out >> 2) + k] = Math.round((values[k] / drawn) * unit);
  },
  contract_shown_text__deps: ['$contract'],
  contract_shown_text: function (h) {
    var field = dom.els[h].field;
    return dom.str(field.tagName === 'INPUT' || field.tagName === 'TEXTAREA' ? field.value : field.textContent);
  },
  // The first family of the font the text is drawn in, and its size in units.
  contract_font__deps: ['$contract'],
  contract_font: function (h, out) {
    var el = dom.els[h];
    var style = getComputedStyle(el.field);
    HEAP32[out >> 2] = Math.round(parseFloat(style.fontSize) * contract.unit(el.owner));
    return dom.str(style.fontFamily.split(',')[0].trim().replace(/^["']|["']$/g, ''));
  },
  contract_control_shown__deps: ['$contract'],
  contract_control_shown: function (h) {
    var el = dom.els[h];
    return contract.shown(el) && contract.shown(el.owner) ? 1 : 0;
  },
  contract_enabled__deps: ['$contract'],
  contract_enabled: function (h) {
    return dom.els[h].field.matches(':disabled') ? 0 : 1;
  },
  contract_has_focus__deps: ['$contract'],
  contract_has_focus: function (h) {
    return document.activeElement === dom.els[h].field ? 1 : 0;
  },
  // The list's items shown, each ended by a newline.
  contract_items__deps: ['$contract'],
  contract_items: function (h) {
    var options = Array.prototype.slice.call(dom.els[h].field.options);
    return dom.str(options.map(function (o) { return o.text + '\n'; }).join(''));
  },
  contract_selected__deps: ['$contract'],
  contract_selected: function (h) {
    return dom.els[h].field.selectedIndex;
  },
  // The canvas's R, G, B, A bytes, a copy made with malloc; its size in out.
  contract_grab__deps: ['$contract', 'malloc'],
  contract_grab: function (h, out) {
    var el = dom.els[h];
    HEAP32[out >> 2] = el.width;
    HEAP32[(out >> 2) + 1] = el.height;
    if (el.width === 0 || el.height === 0) return 0;
    var bytes = el.getContext('2d').getImageData(0, 0, el.width, el.height).data;
    var at = _malloc(bytes.length);
    HEAPU8.set(bytes, at);
    return at;
  },
});
