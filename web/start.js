// The page's start, run before the program's script (both deferred, in this order), from the
// folder of the build's files, which it finds the module in.
'use strict';
(function () {
  var wasm = new URL('zorvan_cube.wasm', document.currentScript.src).href;

  function showError(text) {
    var box = document.getElementById('error');
    box.querySelector('.message').textContent = text;
    box.hidden = false;
  }
  document.querySelector('#error button').addEventListener('click', function () {
    document.getElementById('error').hidden = true;
  });

  // The module is compiled as it streams in, while the program's script is still coming; the
  // program then only makes its instance. A server that does not send it as application/wasm
  // gets it compiled once it is all in.
  // The address's ?symbols is the desktop's --symbols; any other parameter is left alone, as a
  // browser leaves what a page does not know.
  var symbols = new URLSearchParams(location.search).has('symbols');

  window.Module = {
    arguments: symbols ? ['--symbols'] : [],
    compiled: WebAssembly.compileStreaming(fetch(wasm)).catch(function () {
      return fetch(wasm).then(function (response) {
        if (!response.ok) throw new Error('zorvan_cube.wasm: ' + response.status);
        return response.arrayBuffer();
      }).then(WebAssembly.compile);
    }),
    instantiateWasm: function (imports, receive) {
      Module.compiled.then(function (module) {
        return WebAssembly.instantiate(module, imports);
      }).then(receive, function (e) {
        showError(String(e));
      });
      return {};
    },
  };

  // Until the module is compiled the page has nothing to do. Meanwhile it readies what the
  // program's first steps would otherwise wait for: the fonts of the page's Cyrillic text, found
  // by laying out a menu command out of sight, and the browser's 2D canvas drawing.
  var bar = document.createElement('div');
  bar.className = 'menu';
  bar.style.position = 'absolute';
  bar.style.visibility = 'hidden';
  bar.appendChild(document.createElement('button')).textContent = document.title;
  document.body.appendChild(bar);
  void bar.offsetWidth;
  bar.remove();
  var canvas = document.createElement('canvas');
  canvas.width = canvas.height = 1;
  var context = canvas.getContext('2d');
  context.putImageData(context.createImageData(1, 1), 0, 0);

  // Once the first picture is shown, the game's files are kept for playing offline: the service
  // worker's downloads do not compete with the start.
  if ('serviceWorker' in navigator) {
    document.addEventListener('presented', function () {
      navigator.serviceWorker.register('service_worker.js');
    }, {capture: true, once: true});
  }
})();
