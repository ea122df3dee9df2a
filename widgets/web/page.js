// The page's side of the browser front end: builds the elements the front end stands for and hands
// the player's input to the listener each element was built with, through the exported functions
// of events.cpp. autoAddDeps, at the end, makes $dom a dependency of every function here.
var LibraryPage = {
  $dom__deps: ['malloc', '$Asyncify'],
  $dom: {
    els: [null],
    // A copy in the program's memory, for the program to free.
    str: function (text) {
      var size = lengthBytesUTF8(text) + 1;
      var at = _malloc(size);
      stringToUTF8(text, at, size);
      return at;
    },
    add: function (el) {
      dom.els.push(el);
      return dom.els.length - 1;
    },
    div: function (cls, parent) {
      var el = document.createElement('div');
      el.className = cls;
      if (parent) parent.appendChild(el);
      return el;
    },
    // Whether the player's input to the element reaches the program. While the program waits
    // inside a call (in a modal window's loop, or for a long scramble's helper), only a modal
    // window takes input, so that no other handler runs in the middle of that call.
    takes: function (el) {
      return !Asyncify.currData || el.closest('.form.modal') !== null;
    },
    // Runs act on a click of the element, and on a finger's (or pen's) tap that lifts inside it:
    // after a drag elsewhere the browser may make no click of the next tap. The click that does
    // follow such a tap is not taken a second time. Input the program does not take is dropped.
    onPress: function (el, act) {
      var take = act;
      act = function () {
        if (dom.takes(el)) take();
      };
      var touching = null;
      var tapped = -1;
      el.addEventListener('pointerdown', function (e) {
        touching = e.pointerType === 'mouse' ? null : e.pointerId;
      });
      el.addEventListener('pointercancel', function () {
        touching = null;
      });
      el.addEventListener('pointerup', function (e) {
        if (e.pointerId !== touching) return;
        touching = null;
        var r = el.getBoundingClientRect();
        if (e.clientX < r.left || e.clientX > r.right || e.clientY < r.top || e.clientY > r.bottom) return;
        tapped = e.timeStamp;
        act();
      });
      el.addEventListener('click', function (e) {
        var echo = tapped >= 0 && e.timeStamp - tapped < 1000;
        tapped = -1;
        if (!echo) act();
      });
    },
    // Device pixels per unit of a control's bounds: the page is laid out in device pixels,
    // windows in CSS pixels.
    ratio: function (form) {
      return form.page ? window.devicePixelRatio || 1 : 1;
    },
    // Device pixels per unit of a picture's bounds: the page's units are device pixels already,
    // those of a window over it CSS pixels.
    scale: function (form) {
      return form.page ? 1 : window.devicePixelRatio || 1;
    },
    // The picture's scale is the one its canvas was last fitted at, until it is told of another.
    // The canvas has the pixels of the picture presented on it (paint): the device pixels of its
    // bounds, or fewer where the program could not have a picture that large, stretched over the
    // bounds. Until the first picture, the device pixels; a part-covered one counts.
    fitCanvas: function (el) {
      var s = (el.fitted = dom.scale(el.owner));
      if (el.picture) return;
      el.width = Math.ceil(el.units.width * s - 1e-6);
      el.height = Math.ceil(el.units.height * s - 1e-6);
    },
    // When the browser's window moves to a screen of another pixel density, or is zoomed, the
    // pictures of the windows over the page keep their size in units and get device pixels of
    // another size; the page's own pictures get a resize instead.
    watchScale: function () {
      if (dom.scaleWatched) return;
      dom.scaleWatched = true;
      var watch = function () {
        var query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
        query.addEventListener('change', function once() {
          query.removeEventListener('change', once);
          // A picture made since the change already has the new scale.
          dom.els.forEach(function (el) {
            if (el && el.tagName === 'CANVAS' && el.units && el.fitted !== dom.scale(el.owner)) {
              dom.fitCanvas(el);
              _web_scale_changed(el.listener);
            }
          });
          watch();
        });
      };
      watch();
    },
    // A press on what cannot take the keyboard's focus (the shade under a modal window, a window's
    // caption or label, the page beside the picture) leaves the focus where it is, as on a
    // desktop: the browser would give it to the page's body, out of every window, where no
    // window's keys reach and Tab starts from the page behind a modal window.
    holdFocus: function () {
      if (dom.focusHeld) return;
      dom.focusHeld = true;
      document.addEventListener('mousedown', function (e) {
        if (!e.target.closest('button, input, select, textarea, canvas, [tabindex]')) e.preventDefault();
      }, true);
    },
    // How many windows are shown modally; the page under them takes no input while any is.
    modals: 0,
    unmodal: function (form) {
      if (!form.modal) return;
      form.modal = false;
      form.classList.remove('modal');
      form.removeAttribute('aria-modal');
      if (--dom.modals === 0) document.body.classList.remove('modal');
    },
    // The front end's keys (frontend::Key).
    keys: { enter: 0, escape: 1, up: 2, down: 3, left: 4, right: 5, space: 6 },
    // Each kind of control (frontend::Kind, by the names control.cpp gives them): its element,
    // the element holding its text, and the events it reports to its listener.
    control_kinds: {
      label: function () {
        var el = dom.div('label');
        return { el: el, field: el };
      },
      button: function (listener) {
        var el = document.createElement('button');
        dom.onPress(el, function () {
          _web_click(listener);
        });
        return { el: el, field: el };
      },
      spin: function (listener) {
        var el = dom.div('spin');
        var field = document.createElement('input');
        field.type = 'text';
        field.setAttribute('inputmode', 'numeric');
        el.appendChild(field);
        var arrows = dom.div('arrows', el);
        [dom.keys.up, dom.keys.down].forEach(function (key) {
          var b = document.createElement('button');
          b.tabIndex = -1;
          b.textContent = key === dom.keys.up ? '\u25b4' : '\u25be';
          dom.onPress(b, function () {
            _web_key(listener, key, 0);
          });
          arrows.appendChild(b);
        });
        field.addEventListener('keydown', function (e) {
          if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
            e.preventDefault();
            if (dom.takes(field)) _web_key(listener, e.key === 'ArrowUp' ? dom.keys.up : dom.keys.down, 0);
          }
        });
        field.addEventListener('blur', function () {
          if (dom.takes(field)) _web_focus_lost(listener);
        });
        return { el: el, field: field };
      },
      select: function () {
        var el = document.createElement('select');
        return { el: el, field: el };
      },
      memo: function () {
        var el = document.createElement('textarea');
        el.className = 'memo';
        return { el: el, field: el };
      },
      picture: function (listener) {
        var el = document.createElement('canvas');
        el.listener = listener;
        dom.watchScale();
        el.addEventListener('contextmenu', function (e) {
          e.preventDefault();
        });
        // The browser may take the canvas's pixels away (its graphics process ended, its memory
        // was short) and give it new, blank ones: the picture last presented, still valid, is
        // put there again at once.
        el.addEventListener('contextrestored', function () {
          dom.paint(el);
        });
        var deliver = function (e, up) {
          var r = el.getBoundingClientRect();
          var x = Math.floor(((e.clientX - r.left) * el.width) / (r.width || 1));
          var y = Math.floor(((e.clientY - r.top) * el.height) / (r.height || 1));
          var shift =
            (e.shiftKey ? 1 : 0) |
            (e.altKey ? 2 : 0) |
            (e.ctrlKey ? 4 : 0) |
            (e.buttons & 1 ? 8 : 0) |
            (e.buttons & 2 ? 16 : 0) |
            (e.buttons & 4 ? 32 : 0);
          var button = [0, 2, 1, 3, 4][e.button] || 0;
          if (dom.takes(el)) _web_mouse(listener, up, button, shift, x, y);
        };
        // A press takes the keyboard's focus too, which the default action it prevents would give.
        el.addEventListener('pointerdown', function (e) {
          e.preventDefault();
          el.focus({ preventScroll: true });
          el.setPointerCapture(e.pointerId);
          deliver(e, 0);
        });
        el.addEventListener('pointerup', function (e) {
          deliver(e, 1);
        });
        // The arrows and Space are the picture's; with Ctrl, Alt or Meta they stay the browser's
        // as well.
        var arrows = {
          ArrowLeft: dom.keys.left,
          ArrowRight: dom.keys.right,
          ArrowUp: dom.keys.up,
          ArrowDown: dom.keys.down,
          ' ': dom.keys.space,
        };
        el.tabIndex = 0;
        el.addEventListener('keydown', function (e) {
          var key = arrows[e.key];
          if (key === undefined) return;
          if (!e.ctrlKey && !e.altKey && !e.metaKey) e.preventDefault();
          var shift = (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0);
          if (dom.takes(el)) _web_key_down(listener, key, shift);
        });
        return { el: el, field: el };
      },
    },
    // Puts the picture last presented on its canvas. The image is a view of the pixels in place;
    // it is made again only when they move.
    paint: function (el) {
      var p = el.picture;
      if (!p || p.width <= 0 || p.height <= 0) return;
      var shown = el.shown;
      if (!shown || shown.data.buffer !== HEAPU8.buffer || shown.at !== p.at ||
          shown.width !== p.width || shown.height !== p.height) {
        var bytes = new Uint8ClampedArray(HEAPU8.buffer, p.at, p.width * p.height * 4);
        shown = el.shown = new ImageData(bytes, p.width, p.height);
        shown.at = p.at;
      }
      if (el.width !== p.width || el.height !== p.height) {
        el.width = p.width;
        el.height = p.height;
      }
      if (!el.context) el.context = el.getContext('2d');
      el.context.putImageData(shown, 0, 0);
      el.dispatchEvent(new Event('presented'));
    },
    // The form's tab stops in the order Tab takes them: the tab order's (positive tab indexes),
    // then the others in the page's order, as the browser takes them.
    tabStops: function (form) {
      var stops = Array.prototype.slice.call(form.querySelectorAll('button, input, select, textarea, canvas'))
        .filter(function (el) {
          return el.tabIndex >= 0 && !el.disabled && el.getClientRects().length > 0 &&
            getComputedStyle(el).visibility !== 'hidden';
        });
      var positive = stops.filter(function (el) {
        return el.tabIndex > 0;
      }).sort(function (a, b) {
        return a.tabIndex - b.tabIndex;
      });
      return positive.concat(stops.filter(function (el) {
        return el.tabIndex === 0;
      }));
    },
    // Tab and Shift+Tab go round a window's tab order without leaving the window, as on a
    // desktop; a dialog keeps the keyboard inside it.
    tabRound: function (form, e) {
      var stops = dom.tabStops(form);
      if (stops.length === 0) return;
      e.preventDefault();
      var at = stops.indexOf(document.activeElement);
      var step = e.shiftKey ? stops.length - 1 : 1;
      var next = at < 0 ? (e.shiftKey ? stops.length - 1 : 0) : (at + step) % stops.length;
      stops[next].focus();
    },
    // The control (its C++ address) that holds the keyboard focus in the form, or 0.
    // A hidden window's focus is where the player left it, as it will be when shown again.
    focused: function (form) {
      var from = form.style.display === 'none' && form.kept ? form.kept : document.activeElement;
      for (var el = from; el && el !== form; el = el.parentNode) {
        if (el.control) return form.contains(el) ? el.control : 0;
      }
      return 0;
    },
    // Whether the control's text is the value of an input field.
    editable: function (el) {
      return el.field.tagName === 'INPUT' || el.field.tagName === 'TEXTAREA';
    },
    // A window's scale (--fit in the page's style): half as large again on a touch screen, for a
    // finger, and reduced uniformly where the window would not fit in the viewport otherwise.
    fit: function (form) {
      if (form.page || form.style.display === 'none') return;
      var margin = 8;
      var view = document.documentElement;
      var room = Math.min((view.clientWidth - 2 * margin) / form.offsetWidth,
                          (view.clientHeight - 2 * margin) / form.offsetHeight);
      var touch = matchMedia('(pointer: coarse)').matches ? 1.5 : 1;
      form.style.setProperty('--fit', String(Math.min(touch, room)));
    },
    fitAll: function () {
      dom.els.forEach(function (el) {
        if (el && el.classList.contains('form')) dom.fit(el);
      });
    },
    // The page's screen reader texts: a picture's description, and the polite live region that
    // reads out each new one. Out of sight, kept in the page's accessibility tree.
    speech: function () {
      if (!dom.live) {
        dom.live = dom.div('unseen', document.body);
        dom.live.setAttribute('aria-live', 'polite');
      }
      return dom.live;
    },
    // The menu bar takes the keyboard as a WAI-ARIA menubar: one tab stop (the command last
    // focused), the arrows, Home and End move between the commands, Enter or Space chooses one,
    // Esc and F10 go back to where the focus was before the bar. Choosing gives the focus back
    // there too, before the command runs and perhaps opens a window that takes it.
    menuItems: function (bar) {
      return Array.prototype.slice.call(bar.querySelectorAll('[role="menuitem"]'));
    },
    menuRove: function (bar, item) {
      dom.menuItems(bar).forEach(function (other) {
        other.tabIndex = other === item ? 0 : -1;
      });
    },
    menuEnter: function (bar) {
      var items = dom.menuItems(bar);
      var item = items.filter(function (i) {
        return i.tabIndex === 0;
      })[0] || items[0];
      if (item) item.focus();
    },
    menuLeave: function (bar) {
      var back = bar.cameFrom;
      bar.cameFrom = null;
      if (back && back.isConnected && !bar.contains(back)) back.focus();
      if (bar.contains(document.activeElement)) document.activeElement.blur();
    },
    menuKeys: function (bar) {
      bar.addEventListener('focusin', function (e) {
        if (e.target.getAttribute('role') === 'menuitem') dom.menuRove(bar, e.target);
        if (!bar.contains(e.relatedTarget)) bar.cameFrom = e.relatedTarget;
      });
      bar.addEventListener('keydown', function (e) {
        var items = dom.menuItems(bar);
        var at = items.indexOf(document.activeElement);
        if (at < 0 || e.altKey || e.ctrlKey || e.metaKey) return;
        var to = -1;
        if (e.key === 'ArrowRight') to = (at + 1) % items.length;
        else if (e.key === 'ArrowLeft') to = (at + items.length - 1) % items.length;
        else if (e.key === 'Home') to = 0;
        else if (e.key === 'End') to = items.length - 1;
        else if (e.key === 'Escape') {
          e.preventDefault();
          e.stopPropagation();
          dom.menuLeave(bar);
          return;
        } else return;
        e.preventDefault();
        items[to].focus();
      });
    },
  },

  dom_form_create: function (listener) {
    dom.holdFocus();
    var form = dom.div('form', document.body);
    form.style.display = 'none';
    var title = dom.div('title', form);
    form.caption = dom.div('caption', title);
    var close = document.createElement('button');
    close.className = 'close';
    close.textContent = '\u00d7';
    close.tabIndex = -1;
    dom.onPress(close, function () {
      _web_close(listener);
    });
    title.appendChild(close);
    form.client = dom.div('client', form);
    form.page = false;
    form.listener = listener;
    // A window over the page is a dialog, named by its caption.
    form.setAttribute('role', 'dialog');
    // Enter and Esc go to the window with the focused control, Enter on a button too, as on a
    // desktop: the window presses that button. The buttons that are no control of the window (a
    // menu command, the close box, a field's arrows) take Enter as their own click.
    form.addEventListener('keydown', function (e) {
      if (e.key === 'Tab' && !form.page && !e.altKey && !e.ctrlKey && !e.metaKey) {
        dom.tabRound(form, e);
        return;
      }
      var key = e.key === 'Escape' ? dom.keys.escape : e.key === 'Enter' ? dom.keys.enter : -1;
      if (key < 0 || (key === dom.keys.enter && e.target.tagName === 'BUTTON' && !e.target.control)) return;
      e.preventDefault();
      if (dom.takes(form)) _web_key(listener, key, dom.focused(form));
    });
    var h = dom.add(form);
    form.caption.id = 'caption' + h;
    form.setAttribute('aria-labelledby', form.caption.id);
    return h;
  },

  // The main window fills the browser's window and follows its size and pixel density.
  dom_form_make_page: function (h) {
    var form = dom.els[h];
    form.page = true;
    form.className = 'form page';
    form.removeAttribute('role');
    form.removeAttribute('aria-labelledby');
    form.client.style.width = form.client.style.height = '';
    form.style.display = '';
    form.client.querySelectorAll('canvas').forEach(function (el) {
      if (el.units) dom.fitCanvas(el);
    });
    var resized = function () {
      _web_resized(form.listener);
      dom.fitAll();
    };
    window.addEventListener('resize', resized);
    var query = null;
    var changed = function () {
      query.removeEventListener('change', changed);
      resized();
      watch();
    };
    var watch = function () {
      query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      query.addEventListener('change', changed);
    };
    watch();
    // Once the window is gone, its listener hears nothing more.
    form.unpage = function () {
      window.removeEventListener('resize', resized);
      query.removeEventListener('change', changed);
    };
    document.title = form.caption.textContent;
  },

  dom_form_set_caption: function (h, text) {
    var form = dom.els[h];
    form.caption.textContent = UTF8ToString(text);
    if (form.page) document.title = form.caption.textContent;
  },
  dom_form_set_client_size: function (h, w, hgt) {
    var form = dom.els[h];
    if (form.page) return;
    form.client.style.width = w + 'px';
    form.client.style.height = hgt + 'px';
    dom.fit(form);
  },
  dom_form_client_width: function (h) {
    var form = dom.els[h];
    if (!form.page) return parseInt(form.client.style.width, 10) || 0;
    return Math.round(form.client.getBoundingClientRect().width * dom.ratio(form));
  },
  dom_form_client_height: function (h) {
    var form = dom.els[h];
    if (!form.page) return parseInt(form.client.style.height, 10) || 0;
    return Math.round(form.client.getBoundingClientRect().height * dom.ratio(form));
  },
  dom_form_set_font: function (h, name, px) {
    var form = dom.els[h];
    form.style.fontFamily = '"' + UTF8ToString(name) + '", sans-serif';
    form.style.fontSize = px + 'px';
  },
  dom_form_show: function (h, modal) {
    var form = dom.els[h];
    if (modal && !form.modal) {
      form.modal = true;
      dom.modals++;
      document.body.classList.add('modal');
      form.classList.add('modal');
      form.setAttribute('aria-modal', 'true');
    }
    form.style.display = '';
    // Newest in front.
    if (!form.page) document.body.appendChild(form);
    dom.fit(form);
    if (form.kept && form.contains(form.kept)) form.kept.focus({ preventScroll: true });
    form.kept = null;
  },
  dom_form_hide: function (h) {
    var form = dom.els[h];
    if (form.page) return;
    var active = document.activeElement;
    var had_focus = form.contains(active);
    if (form.style.display !== 'none') form.kept = had_focus ? active : null;
    form.style.display = 'none';
    dom.unmodal(form);
    // The keyboard goes back to the main window's picture, as a desktop's does, from the window
    // and from nowhere.
    var picture = (had_focus || !active || active === document.body) && document.querySelector('.form.page canvas');
    if (picture) picture.focus({ preventScroll: true });
  },
  dom_form_visible: function (h) {
    return dom.els[h].style.display !== 'none' ? 1 : 0;
  },
  dom_form_focused: function (h) {
    return dom.focused(dom.els[h]);
  },
  dom_form_destroy: function (h) {
    var form = dom.els[h];
    dom.unmodal(form);
    if (form.unpage) form.unpage();
    form.remove();
    dom.els[h] = null;
  },

  dom_control_create: function (fh, kind, control, listener) {
    var form = dom.els[fh];
    var made = dom.control_kinds[UTF8ToString(kind)](listener);
    var el = made.el;
    el.classList.add('control');
    el.owner = form;
    el.field = made.field;
    el.control = control;
    form.client.appendChild(el);
    return dom.add(el);
  },
  dom_control_destroy: function (h) {
    dom.els[h].remove();
    dom.els[h] = null;
  },
  dom_control_set_bounds: function (h, l, t, w, hgt) {
    var el = dom.els[h];
    var r = dom.ratio(el.owner);
    if (el.tagName === 'CANVAS') {
      el.units = { width: w, height: hgt };
      dom.fitCanvas(el);
    }
    el.style.left = l / r + 'px';
    el.style.top = t / r + 'px';
    el.style.width = w / r + 'px';
    el.style.height = hgt / r + 'px';
  },
  dom_control_set_text: function (h, s) {
    var el = dom.els[h];
    var text = UTF8ToString(s);
    if (dom.editable(el)) el.field.value = text;
    else el.field.textContent = text;
  },
  dom_control_text: function (h) {
    var el = dom.els[h];
    return dom.str(dom.editable(el) ? el.field.value : el.field.textContent);
  },
  // The text's width in the field's font, with the field's padding and border on either side.
  dom_control_text_width: function (h, s) {
    var field = dom.els[h].field;
    var style = getComputedStyle(field);
    var context = dom.measure || (dom.measure = document.createElement('canvas').getContext('2d'));
    context.font = style.font || (style.fontSize + ' ' + style.fontFamily);
    var sides = ['paddingLeft', 'paddingRight', 'borderLeftWidth', 'borderRightWidth'];
    var frame = 0;
    for (var k = 0; k < sides.length; k++) frame += parseFloat(style[sides[k]]) || 0;
    return Math.ceil(context.measureText(UTF8ToString(s)).width + frame);
  },
  dom_control_scale: function (h) {
    var el = dom.els[h];
    return el.fitted || dom.scale(el.owner);
  },
  dom_control_set_visible: function (h, visible) {
    dom.els[h].style.visibility = visible ? '' : 'hidden';
  },
  dom_control_set_enabled: function (h, enabled) {
    dom.els[h].field.disabled = !enabled;
  },
  dom_control_set_font: function (h, px) {
    dom.els[h].style.fontSize = px + 'px';
  },
  dom_control_focus: function (h) {
    dom.els[h].field.focus();
  },
  dom_control_set_tab_index: function (h, k) {
    dom.els[h].field.tabIndex = k;
  },
  dom_button_set_default: function (h) {
    dom.els[h].classList.add('default');
  },
  // A list that has nothing selected keeps nothing selected: the browser would select its first
  // item.
  dom_select_add: function (h, s) {
    var el = dom.els[h];
    var none = el.selectedIndex < 0;
    el.add(new Option(UTF8ToString(s)));
    if (none) el.selectedIndex = -1;
  },
  dom_select_index: function (h) {
    return dom.els[h].selectedIndex;
  },
  dom_select_set_index: function (h, k) {
    dom.els[h].selectedIndex = k;
  },
  // A picture is an application of its own to a screen reader: its keys reach it as they are.
  dom_control_set_accessible_name: function (h, s) {
    var el = dom.els[h];
    if (el.tagName === 'CANVAS') el.setAttribute('role', 'application');
    el.field.setAttribute('aria-label', UTF8ToString(s));
  },
  dom_control_set_accessible_description: function (h, s) {
    var el = dom.els[h];
    var text = UTF8ToString(s);
    if (!el.description) {
      el.description = dom.div('unseen', el.owner);
      el.description.id = 'description' + h;
      el.field.setAttribute('aria-describedby', el.description.id);
    }
    if (el.description.textContent === text) return;
    el.description.textContent = text;
    if (el.tagName === 'CANVAS') dom.speech().textContent = text;
  },
  dom_memo_set_read_only: function (h, ro) {
    dom.els[h].readOnly = !!ro;
  },
  // Many drawing operations make one picture: the latest is shown once the event is handled. The
  // bytes are read from the program's memory then, wherever it has grown to.
  dom_canvas_present: function (h, rgba, w, hgt) {
    var el = dom.els[h];
    el.picture = { at: rgba, width: w, height: hgt };
    if (el.scheduled) return;
    el.scheduled = true;
    Promise.resolve().then(function () {
      el.scheduled = false;
      if (dom.els[h] === el) dom.paint(el);
    });
  },

  dom_menu_create: function (fh) {
    var form = dom.els[fh];
    var bar = dom.div('menu');
    bar.setAttribute('role', 'menubar');
    form.insertBefore(bar, form.client);
    bar.owner = form;
    dom.menuKeys(bar);
    // F10 takes the focus to the page's menu bar and back, while no modal window is shown. The
    // window becomes the page after its menu bar is made. F10 is caught on its way down, before an
    // element that acts on keys (the picture) can keep it.
    document.addEventListener('keydown', function (e) {
      if (e.key !== 'F10' || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
      if (!form.page || dom.modals > 0 || !bar.isConnected) return;
      e.preventDefault();
      if (bar.contains(document.activeElement)) dom.menuLeave(bar);
      else dom.menuEnter(bar);
    }, true);
    return dom.add(bar);
  },
  dom_menu_destroy: function (h) {
    dom.els[h].remove();
    dom.els[h] = null;
  },
  dom_menu_item_create: function (mh, listener) {
    var bar = dom.els[mh];
    var item = document.createElement('button');
    item.setAttribute('role', 'menuitem');
    item.tabIndex = dom.menuItems(bar).length === 0 ? 0 : -1;
    dom.onPress(item, function () {
      if (bar.contains(document.activeElement)) dom.menuLeave(bar);
      _web_command(listener);
    });
    bar.appendChild(item);
    return dom.add(item);
  },
  dom_menu_item_set_caption: function (h, s) {
    dom.els[h].textContent = UTF8ToString(s);
  },
  dom_menu_item_destroy: function (h) {
    var item = dom.els[h];
    var bar = item.parentNode;
    item.remove();
    // The bar keeps its one tab stop.
    if (bar && item.tabIndex === 0 && dom.menuItems(bar).length > 0) dom.menuRove(bar, dom.menuItems(bar)[0]);
    dom.els[h] = null;
  },

  dom_timer_start: function (listener, ms) {
    return setInterval(function () {
      _web_tick(listener);
    }, ms);
  },
  dom_timer_stop: function (id) {
    clearInterval(id);
  },

  dom_show_error: function (s) {
    var box = document.getElementById('error');
    box.querySelector('.message').textContent = UTF8ToString(s);
    box.hidden = false;
  },
  dom_preferred_languages: function () {
    var list = navigator.languages || [navigator.language || ''];
    return dom.str(list.join(','));
  },
  dom_set_language: function (code) {
    document.documentElement.lang = UTF8ToString(code);
  },
};

autoAddDeps(LibraryPage, '$dom');
mergeInto(LibraryManager.library, LibraryPage);
