// The page's side of the browser front end: builds the elements the widgets stand for and hands
// the player's input to the exported functions of the program.
mergeInto(LibraryManager.library, {
  $dom__deps: ['malloc'],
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
    // Device pixels per unit of a control's bounds: the page is laid out in device pixels,
    // windows in CSS pixels.
    ratio: function (form) {
      return form.page ? window.devicePixelRatio || 1 : 1;
    },
    modals: 0,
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
  },

  dom_form_create__deps: ['$dom'],
  dom_form_create: function (ptr) {
    var form = dom.div('form', document.body);
    form.style.display = 'none';
    var title = dom.div('title', form);
    form.caption = dom.div('caption', title);
    var close = document.createElement('button');
    close.className = 'close';
    close.textContent = '\u00d7';
    close.tabIndex = -1;
    close.onclick = function () {
      _web_form_close(ptr);
    };
    title.appendChild(close);
    form.client = dom.div('client', form);
    form.page = false;
    form.ptr = ptr;
    form.addEventListener('keydown', function (e) {
      if (e.key === 'Escape') {
        e.preventDefault();
        _web_form_cancel_key(ptr);
      } else if (e.key === 'Enter' && e.target.tagName !== 'BUTTON') {
        var ok = form.querySelector('button.default');
        if (ok) {
          e.preventDefault();
          ok.click();
        }
      }
    });
    return dom.add(form);
  },

  // The main window fills the browser's window and follows its size and pixel density.
  dom_form_make_page__deps: ['$dom'],
  dom_form_make_page: function (h) {
    var form = dom.els[h];
    form.page = true;
    form.className = 'form page';
    form.client.style.width = form.client.style.height = '';
    form.style.display = '';
    var resized = function () {
      _web_form_resized(form.ptr);
      dom.fitAll();
    };
    window.addEventListener('resize', resized);
    var watch = function () {
      var query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      query.addEventListener('change', function once() {
        query.removeEventListener('change', once);
        resized();
        watch();
      });
    };
    watch();
    document.title = form.caption.textContent;
  },

  dom_form_set_caption__deps: ['$dom'],
  dom_form_set_caption: function (h, text) {
    var form = dom.els[h];
    form.caption.textContent = UTF8ToString(text);
    if (form.page) document.title = form.caption.textContent;
  },
  dom_form_set_client_size__deps: ['$dom'],
  dom_form_set_client_size: function (h, w, hgt) {
    var form = dom.els[h];
    if (form.page) return;
    form.client.style.width = w + 'px';
    form.client.style.height = hgt + 'px';
    dom.fit(form);
  },
  dom_form_client_width__deps: ['$dom'],
  dom_form_client_width: function (h) {
    var form = dom.els[h];
    if (!form.page) return parseInt(form.client.style.width, 10) || 0;
    return Math.round(form.client.getBoundingClientRect().width * dom.ratio(form));
  },
  dom_form_client_height__deps: ['$dom'],
  dom_form_client_height: function (h) {
    var form = dom.els[h];
    if (!form.page) return parseInt(form.client.style.height, 10) || 0;
    return Math.round(form.client.getBoundingClientRect().height * dom.ratio(form));
  },
  dom_form_set_font__deps: ['$dom'],
  dom_form_set_font: function (h, name, px) {
    var form = dom.els[h];
    form.style.fontFamily = '"' + UTF8ToString(name) + '", sans-serif';
    form.style.fontSize = px + 'px';
  },
  dom_form_show__deps: ['$dom'],
  dom_form_show: function (h, modal) {
    var form = dom.els[h];
    if (modal && !form.modal) {
      form.modal = true;
      dom.modals++;
      document.body.classList.add('modal');
      form.classList.add('modal');
    }
    form.style.display = '';
    // Newest in front.
    if (!form.page) document.body.appendChild(form);
    dom.fit(form);
  },
  dom_form_hide__deps: ['$dom'],
  dom_form_hide: function (h) {
    var form = dom.els[h];
    if (form.page) return;
    form.style.display = 'none';
    if (form.modal) {
      form.modal = false;
      form.classList.remove('modal');
      if (--dom.modals === 0) document.body.classList.remove('modal');
    }
  },
  dom_form_visible__deps: ['$dom'],
  dom_form_visible: function (h) {
    return dom.els[h].style.display !== 'none' ? 1 : 0;
  },
  dom_form_has_focus__deps: ['$dom'],
  dom_form_has_focus: function (h) {
    return dom.els[h].contains(document.activeElement) ? 1 : 0;
  },
  dom_form_destroy__deps: ['$dom'],
  dom_form_destroy: function (h) {
    var form = dom.els[h];
    if (form.modal) document.body.classList.remove('modal');
    form.remove();
    dom.els[h] = null;
  },

  dom_control_create__deps: ['$dom'],
  dom_control_create: function (fh, kind, ptr) {
    var form = dom.els[fh];
    var el, text;
    if (kind === 0) {
      el = text = dom.div('label');
    } else if (kind === 1) {
      el = text = document.createElement('button');
      el.onclick = function () {
        _web_button_click(ptr);
      };
    } else if (kind === 2) {
      el = dom.div('spin');
      text = document.createElement('input');
      text.type = 'text';
      text.setAttribute('inputmode', 'numeric');
      el.appendChild(text);
      var arrows = dom.div('arrows', el);
      [1, -1].forEach(function (dir) {
        var b = document.createElement('button');
        b.tabIndex = -1;
        b.textContent = dir > 0 ? '\u25b4' : '\u25be';
        b.onclick = function () {
          _web_spin_step(ptr, dir);
        };
        arrows.appendChild(b);
      });
      text.addEventListener('keydown', function (e) {
        if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
          e.preventDefault();
          _web_spin_step(ptr, e.key === 'ArrowUp' ? 1 : -1);
        }
      });
      text.addEventListener('blur', function () {
        _web_spin_leave(ptr);
      });
    } else if (kind === 3) {
      el = text = document.createElement('select');
    } else if (kind === 4) {
      el = text = document.createElement('textarea');
      el.className = 'memo';
    } else {
      el = text = document.createElement('canvas');
      el.addEventListener('contextmenu', function (e) {
        e.preventDefault();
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
        _web_image_mouse(ptr, up, button, shift, x, y);
      };
      el.addEventListener('pointerdown', function (e) {
        e.preventDefault();
        el.setPointerCapture(e.pointerId);
        deliver(e, 0);
      });
      el.addEventListener('pointerup', function (e) {
        deliver(e, 1);
      });
    }
    el.classList.add('control');
    el.owner = form;
    el.field = text;
    el.ptr = ptr;
    form.client.appendChild(el);
    return dom.add(el);
  },
  dom_control_destroy__deps: ['$dom'],
  dom_control_destroy: function (h) {
    dom.els[h].remove();
    dom.els[h] = null;
  },
  dom_control_set_bounds__deps: ['$dom'],
  dom_control_set_bounds: function (h, l, t, w, hgt) {
    var el = dom.els[h];
    var r = dom.ratio(el.owner);
    if (el.tagName === 'CANVAS') {
      el.width = w;
      el.height = hgt;
    }
    el.style.left = l / r + 'px';
    el.style.top = t / r + 'px';
    el.style.width = w / r + 'px';
    el.style.height = hgt / r + 'px';
  },
  dom_control_set_text__deps: ['$dom'],
  dom_control_set_text: function (h, s) {
    var el = dom.els[h];
    var text = UTF8ToString(s);
    if (dom.editable(el)) el.field.value = text;
    else el.field.textContent = text;
  },
  dom_control_text__deps: ['$dom'],
  dom_control_text: function (h) {
    var el = dom.els[h];
    return dom.str(dom.editable(el) ? el.field.value : el.field.textContent);
  },
  dom_control_set_font__deps: ['$dom'],
  dom_control_set_font: function (h, px) {
    dom.els[h].style.fontSize = px + 'px';
  },
  dom_control_focus__deps: ['$dom'],
  dom_control_focus: function (h) {
    dom.els[h].field.focus();
  },
  dom_control_click__deps: ['$dom'],
  dom_control_click: function (h) {
    dom.els[h].click();
  },
  dom_control_set_tab_index__deps: ['$dom'],
  dom_control_set_tab_index: function (h, k) {
    dom.els[h].field.tabIndex = k;
  },
  dom_button_set_default__deps: ['$dom'],
  dom_button_set_default: function (h) {
    dom.els[h].classList.add('default');
  },
  dom_select_add__deps: ['$dom'],
  dom_select_add: function (h, s) {
    var el = dom.els[h];
    var selected = el.options.length === 0 ? -1 : el.selectedIndex;
    el.add(new Option(UTF8ToString(s)));
    el.selectedIndex = selected;
  },
  dom_select_count__deps: ['$dom'],
  dom_select_count: function (h) {
    return dom.els[h].options.length;
  },
  dom_select_item__deps: ['$dom'],
  dom_select_item: function (h, k) {
    var option = dom.els[h].options[k];
    return dom.str(option ? option.text : '');
  },
  dom_select_index__deps: ['$dom'],
  dom_select_index: function (h) {
    return dom.els[h].selectedIndex;
  },
  dom_select_set_index__deps: ['$dom'],
  dom_select_set_index: function (h, k) {
    dom.els[h].selectedIndex = k;
  },
  dom_memo_set_read_only__deps: ['$dom'],
  dom_memo_set_read_only: function (h, ro) {
    dom.els[h].readOnly = !!ro;
  },
  dom_memo_read_only__deps: ['$dom'],
  dom_memo_read_only: function (h) {
    return dom.els[h].readOnly ? 1 : 0;
  },
  dom_canvas_put__deps: ['$dom'],
  dom_canvas_put: function (h, rgba, w, hgt) {
    var el = dom.els[h];
    if (w <= 0 || hgt <= 0) return;
    var data = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, w * hgt * 4), w, hgt);
    el.getContext('2d').putImageData(data, 0, 0);
    el.dispatchEvent(new Event('presented'));
  },
  dom_canvas_schedule__deps: ['$dom'],
  dom_canvas_schedule: function (h) {
    var el = dom.els[h];
    if (el.scheduled) return;
    el.scheduled = true;
    Promise.resolve().then(function () {
      el.scheduled = false;
      if (dom.els[h] === el) _web_image_present(el.ptr);
    });
  },

  dom_menu_create__deps: ['$dom'],
  dom_menu_create: function (fh) {
    var form = dom.els[fh];
    var bar = dom.div('menu');
    bar.setAttribute('role', 'menubar');
    form.insertBefore(bar, form.client);
    bar.owner = form;
    return dom.add(bar);
  },
  dom_menu_destroy__deps: ['$dom'],
  dom_menu_destroy: function (h) {
    dom.els[h].remove();
    dom.els[h] = null;
  },
  dom_menu_item_create__deps: ['$dom'],
  dom_menu_item_create: function (mh, ptr) {
    var item = document.createElement('button');
    item.setAttribute('role', 'menuitem');
    item.onclick = function () {
      _web_menu_click(ptr);
    };
    dom.els[mh].appendChild(item);
    return dom.add(item);
  },
  dom_menu_item_set_caption__deps: ['$dom'],
  dom_menu_item_set_caption: function (h, s) {
    dom.els[h].textContent = UTF8ToString(s);
  },
  dom_menu_item_destroy__deps: ['$dom'],
  dom_menu_item_destroy: function (h) {
    dom.els[h].remove();
    dom.els[h] = null;
  },

  dom_timer_start: function (ptr, ms) {
    return setInterval(function () {
      _web_timer_tick(ptr);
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
});
