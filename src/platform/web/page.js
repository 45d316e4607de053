// The page around the game (index.html): its layout, the start (the files
// fetched, the WebGL 2 context made, every failure said in the page), the
// game's text twin for screen readers, the three controls beside the game,
// and the worker that keeps the game for playing offline. The layout's
// arithmetic is plain functions, which node loads from this same file for
// their tests (tests/web/page_layout_test.js).
(function () {
  'use strict';

  // ---- the layout's arithmetic ---------------------------------------

  // The size the game is shown at in a room of this many CSS pixels: the
  // largest whole number of device pixels to a game pixel that fits, or
  // below one, the largest size that fits (smoothed).
  function fitting(roomWidth, roomHeight, game, ratio) {
    var scale = Math.floor(Math.min(roomWidth * ratio / game.width, roomHeight * ratio / game.height));
    if (scale >= 1) return { width: game.width * scale / ratio, height: game.height * scale / ratio, sharp: true };
    var fraction = Math.max(0, Math.min(roomWidth / game.width, roomHeight / game.height));
    return { width: game.width * fraction, height: game.height * fraction, sharp: false };
  }

  // Whether a window this shape, held upright, shows the game much larger
  // turned sideways: then the page asks to turn it.
  function asksToTurn(windowWidth, windowHeight, game, ratio) {
    return windowHeight > windowWidth && fitting(windowHeight, windowWidth, game, ratio).width >
                                         1.2 * fitting(windowWidth, windowHeight, game, ratio).width;
  }

  // Where `size` starts in a room from `start` of `roomSize`, centred, on
  // the device pixel nearest that: the room itself may start between two
  // (the lines above it are of any height).
  function snapped(start, roomSize, size, ratio) {
    var at = Math.round((start + Math.max(0, (roomSize - size) / 2)) * ratio) / ratio - start;
    return at < 0 ? at + 1 / ratio : at;
  }

  // The controls side by side (below the game) or one above the other
  // (beside it): the room they take.
  function stacked(sizes, gap, along) {
    var across = along === 'width' ? 'height' : 'width';
    var extent = { width: 0, height: 0 };
    sizes.forEach(function (size, index) {
      extent[along] += size[along] + (index > 0 ? gap : 0);
      extent[across] = Math.max(extent[across], size[across]);
    });
    return extent;
  }

  // The page laid out, from what it measured:
  //   view.game      the game's size in its own pixels
  //   view.ratio     device pixels to a CSS pixel
  //   view.rooms     the room under the lines above, with the heading
  //                  shown and hidden: [{heading, left, top, width, height}]
  //   view.controls  each shown control's size in its full form (its name)
  //                  and its narrow one (an icon): {full: [...], narrow: [...]}
  //   view.gap       CSS pixels between the game and the controls
  //   view.under     the game right under the lines above (the page asks
  //                  to turn the phone), not centred
  // The game as large as it can be: the controls beside it, or below where
  // that leaves it larger; in their narrow form only where the full one
  // costs the game size; the heading only where it takes nothing from the
  // game. Returns {heading, form, beside, canvas: {left, top, width,
  // height, sharp}, controls: [{left, top}]}.
  function layOut(view) {
    var best = null;
    view.rooms.forEach(function (room) {
      ['full', 'narrow'].forEach(function (form) {
        var sizes = view.controls[form];
        [true, false].forEach(function (beside) {
          var taken = stacked(sizes, view.gap, beside ? 'height' : 'width');
          var fits = sizes.length === 0 || (beside ? taken.height <= room.height : taken.width <= room.width);
          var free = beside ? { width: room.width - (sizes.length ? taken.width + view.gap : 0), height: room.height }
                            : { width: room.width, height: room.height - (sizes.length ? taken.height + view.gap : 0) };
          var shown = fitting(free.width, free.height, view.game, view.ratio);
          if (best === null || (fits && (!best.fits || shown.width > best.shown.width))) {
            best = { room: room, form: form, beside: beside, taken: taken, sizes: sizes, shown: shown, fits: fits };
          }
        });
      });
    });
    var room = best.room, shown = best.shown, gap = view.gap, count = best.sizes.length;
    var besideWidth = best.beside && count ? best.taken.width + gap : 0;
    var belowHeight = !best.beside && count ? best.taken.height + gap : 0;
    var left = snapped(room.left, room.width - besideWidth, shown.width, view.ratio);
    var top = snapped(room.top, view.under ? shown.height : room.height - belowHeight, shown.height, view.ratio);
    var controls = [];
    var x = best.beside ? left + shown.width + gap : left + (shown.width - best.taken.width) / 2;
    var y = best.beside ? top : top + shown.height + gap;
    best.sizes.forEach(function (size) {
      controls.push({ left: x, top: y });
      if (best.beside) y += size.height + gap; else x += size.width + gap;
    });
    return {
      heading: room.heading, form: best.form, beside: best.beside, controls: controls,
      canvas: { left: left, top: top, width: shown.width, height: shown.height, sharp: shown.sharp }
    };
  }

  var layout = { fitting: fitting, asksToTurn: asksToTurn, snapped: snapped, layOut: layOut };
  if (typeof document === 'undefined') {
    module.exports = layout;
    return;
  }

  // ---- the page ------------------------------------------------------

  var script = document.currentScript;
  // The files the game needs: its program under names that carry the
  // build (a browser's own cache never pairs the script of one build with
  // the program of another), and its pictures, each fetched on its own so
  // that a missing one is named by the game itself, as on the desktop.
  var programFile = { name: 'veltrisa.js', url: script.dataset.program };
  var moduleFile = { name: 'veltrisa.wasm', url: script.dataset.module };
  var imageFiles = script.dataset.pictures.split(' ');
  // How long a file may keep the page waiting, before its answer begins or
  // between two pieces of it, before the page says so.
  var answerSeconds = 10;
  var canvas = document.getElementById('canvas');
  var stage = document.getElementById('stage');
  var heading = document.getElementById('heading');
  var turn = document.getElementById('turn');
  var progress = document.getElementById('progress');
  var messages = document.getElementById('messages');
  var lost = document.getElementById('lost');
  var newWorld = document.getElementById('new-world');
  var fullScreen = document.getElementById('full-screen');
  var showHelp = document.getElementById('show-help');
  var help = document.getElementById('help');
  var game = document.getElementById('game');
  var gap = 8;

  function shownControls() {
    return [newWorld, fullScreen, showHelp].filter(function (control) { return !control.hidden; });
  }

  function measuredRoom(headingShown) {
    heading.hidden = !headingShown;
    var box = stage.getBoundingClientRect();
    return { heading: headingShown, left: box.left, top: box.top,
             width: stage.clientWidth, height: stage.clientHeight };
  }

  function measuredControls() {
    var sizes = {};
    ['full', 'narrow'].forEach(function (form) {
      stage.classList.toggle('narrow', form === 'narrow');
      sizes[form] = shownControls().map(function (control) {
        return { width: control.offsetWidth, height: control.offsetHeight };
      });
    });
    return sizes;
  }

  // The page laid out again for the room it has now. The game's size is
  // the canvas's own, which the game sets as it opens its window.
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var game = { width: canvas.width, height: canvas.height };
    turn.hidden = !asksToTurn(window.innerWidth, window.innerHeight, game, ratio);
    var view = { game: game, ratio: ratio, gap: gap, under: !turn.hidden, controls: measuredControls(),
                 rooms: [measuredRoom(true), measuredRoom(false)] };
    var laid = layOut(view);
    heading.hidden = !laid.heading;
    stage.classList.toggle('narrow', laid.form === 'narrow');
    canvas.classList.toggle('smooth', !laid.canvas.sharp);
    canvas.style.width = laid.canvas.width + 'px';
    canvas.style.height = laid.canvas.height + 'px';
    canvas.style.left = laid.canvas.left + 'px';
    canvas.style.top = laid.canvas.top + 'px';
    shownControls().forEach(function (control, index) {
      control.style.left = laid.controls[index].left + 'px';
      control.style.top = laid.controls[index].top + 'px';
    });
  }
  window.addEventListener('resize', fit);
  // The page's zoom, or a move to a screen of another density, changes the
  // device pixels to a CSS pixel, not always with a resize: a media query
  // on the ratio the page has now says when it is no longer so.
  (function followRatio() {
    if (!window.matchMedia) return;
    var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', function changed() {
      query.removeEventListener('change', changed);
      fit();
      followRatio();
    });
  })();

  function say(line) {
    var paragraph = document.createElement('p');
    paragraph.textContent = line;
    messages.appendChild(paragraph);
    fit();
  }

  // F5 makes a new world in the game wherever the focus is in the page
  // (in the game, the game takes it itself); the page is never reloaded by
  // it, not even while the game is still loading.
  window.addEventListener('keydown', function (event) {
    if (event.key !== 'F5') return;
    event.preventDefault();
    if (shown && !game.contains(event.target)) Module._veltrisa_web_new_world();
  }, true);

  // ---- the game's text twin -------------------------------------------

  // What the game shows, as words, beside the canvas and out of sight: the
  // status line (a live region from the start, so that screen readers
  // hear it change), the board as a 12 by 12 grid whose focused cell is
  // the game's cursor tile, the panel's five buttons and the creature's
  // traits while it is open, and each action's sentence. The game hands
  // over what changed after each frame (PageTwin.cpp).
  var statusLine = document.getElementById('status-line');
  var board = document.getElementById('board');
  var panel = document.getElementById('panel');
  var panelButtons = panel.querySelectorAll('button');
  var traitsLine = document.getElementById('traits');
  // A sentence goes to one region and the next to the other, the first
  // emptied: the same sentence twice is then read twice, as a new one.
  var saidRegions = [document.getElementById('said-1'), document.getElementById('said-2')];
  var saidLast = 1;
  var cells = [];
  for (var row = 1; row <= 12; ++row) {
    var line = document.createElement('div');
    line.setAttribute('role', 'row');
    var rowCells = [];
    for (var column = 1; column <= 12; ++column) {
      var cell = document.createElement('div');
      cell.setAttribute('role', 'gridcell');
      cell.tabIndex = -1;
      cell.textContent = 'Row ' + row + ', column ' + column;
      line.appendChild(cell);
      rowCells.push(cell);
    }
    board.appendChild(line);
    cells.push(rowCells);
  }
  var place = { title: true, row: 1, column: 1, panel: false, focus: 0 };
  // The one element of the twin the Tab key reaches: the cursor's cell, or
  // the panel's focused button while it is open.
  function focusTarget() {
    return place.panel ? panelButtons[place.focus] : cells[place.row - 1][place.column - 1];
  }
  focusTarget().tabIndex = 0;
  function within(value, least, most) {
    return Math.max(least, Math.min(most, value | 0));
  }
  // The focus on the twin, where a key or Tab put it: seen around the
  // canvas. On the canvas itself (a click put it there) it is not shown.
  function showFocus(on) {
    game.classList.toggle('focused', Boolean(on) && game.contains(on) && on !== canvas);
  }
  game.addEventListener('focusin', function (event) { showFocus(event.target); });
  game.addEventListener('focusout', function (event) { showFocus(event.relatedTarget); });
  var twin = {
    status: function (text) { statusLine.textContent = text; },
    cell: function (row, column, name) {
      cells[row - 1][column - 1].textContent = name || 'Row ' + row + ', column ' + column;
    },
    button: function (index, name) { panelButtons[index].textContent = name; },
    traits: function (text) { traitsLine.textContent = text; },
    say: function (sentence) {
      saidRegions[saidLast].textContent = '';
      saidLast = 1 - saidLast;
      saidRegions[saidLast].textContent = sentence;
    },
    // The focus follows the game's cursor and panel while it is on the
    // twin: the panel is shown before the focus goes to it, and hidden
    // only once the focus has left it.
    place: function (title, row, column, panelShown, focus) {
      var active = document.activeElement;
      var onTwin = game.contains(active) && active !== canvas;
      var before = focusTarget();
      place = { title: title, row: within(row, 1, 12), column: within(column, 1, 12), panel: panelShown,
                focus: within(focus, 0, panelButtons.length - 1) };
      var target = focusTarget();
      before.tabIndex = -1;
      target.tabIndex = 0;
      if (panelShown) panel.hidden = false;
      if (onTwin && active !== target) target.focus({ preventScroll: true });
      if (!panelShown) panel.hidden = true;
      board.setAttribute('aria-label', title ? 'Title screen: Enter or Space starts the game' : 'Island');
    },
    // A key or a controller's button the game took while the focus was on
    // the canvas (a click put it there) or nowhere brings the focus to the
    // twin, where a screen reader follows it.
    follow: function () {
      var active = document.activeElement;
      if (active === canvas || active === null || active === document.body) focusTarget().focus({ preventScroll: true });
    }
  };
  game.addEventListener('keydown', function (event) {
    if (event.defaultPrevented) twin.follow();
  });
  // A panel button pressed by a screen reader (or a click): the game's
  // digit for it, as if typed.
  Array.prototype.forEach.call(panelButtons, function (button, index) {
    button.addEventListener('click', function () {
      if (shown) Module._veltrisa_web_panel_button(index);
    });
  });

  // Whatever stops the start is said in the page, in place of the progress
  // line, the canvas stays hidden and every file still coming is let go.
  var stopped = false, running = false, shown = false;
  function stop(line) {
    stopped = true;
    progress.hidden = false;
    progress.textContent = line;
    Object.keys(watched).forEach(function (name) { watched[name].abort.abort(); });
  }
  // The first reason found is the one said. A page opened from the disk
  // may fetch nothing at all, so it also says how to serve it.
  var fromDisk = window.location.protocol === 'file:';
  function failed(what) {
    if (!shown && !stopped) {
      stop('The game could not start: ' + what + (fromDisk ? ' Opened from the disk, the page cannot load the game:'
          + ' run python3 -m http.server in its folder, then open http://localhost:8000/.' : ''));
    }
  }
  function said(error) {
    failed(String((error && error.message) || error));
  }

  // Every file is asked for at once, and each gives up when it keeps the
  // page waiting longer than the time limit: for its answer to begin, or
  // for the next piece of its body. Only time the page itself could run
  // counts: a page held up by the browser has its answers waiting, not
  // missing.
  var watched = {};
  var lastLook = performance.now();
  var watch = setInterval(function () {
    var now = performance.now(), elapsed = Math.min(now - lastLook, 500);
    lastLook = now;
    Object.keys(watched).forEach(function (name) {
      var file = watched[name];
      file.waited += elapsed;
      if (file.waited >= answerSeconds * 1000) {
        file.late = true;
        file.abort.abort();
      }
    });
    if (stopped || (shown && Object.keys(watched).length === 0)) clearInterval(watch);
  }, 250);

  // The file's answer, its body passed on piece by piece as it comes (each
  // piece starts the time limit again), until `use` has taken all of it.
  function fetchWhole(file, use) {
    var entry = watched[file.name] = { abort: new AbortController(), waited: 0, late: false, begun: false };
    function late(error) {
      if (!entry.late) throw error;
      throw new Error(file.name + (entry.begun ? ' stopped coming: no more of it came within '
                                               : ' did not answer within ') + answerSeconds + ' seconds.');
    }
    return fetch(file.url, { signal: entry.abort.signal }).catch(function (error) {
      late(error);
      throw new Error(file.name + ' could not be loaded (' + (error.message || error) + ').');
    }).then(function (response) {
      entry.begun = true;
      entry.waited = 0;
      if (!response.ok) {
        throw new Error(file.name + ' could not be loaded (' + response.status + ' ' + response.statusText + ').');
      }
      if (!response.body || !window.ReadableStream) return use(response);
      var reader = response.body.getReader();
      var body = new ReadableStream({
        pull: function (into) {
          return reader.read().then(function (piece) {
            entry.waited = 0;
            if (piece.done) into.close(); else into.enqueue(piece.value);
          });
        },
        cancel: function (reason) { return reader.cancel(reason); }
      });
      return use(new Response(body, { status: response.status, statusText: response.statusText,
                                      headers: response.headers }));
    }).then(function (value) {
      delete watched[file.name];
      return value;
    }, function (error) {
      delete watched[file.name];
      late(error);
      throw error;
    });
  }

  // The game's own context, made first: without WebGL 2 nothing else is
  // fetched, and the page says why instead of showing the canvas. An
  // opaque picture with nothing else; the backend takes this same context.
  var context = canvas.getContext('webgl2', {
    alpha: false, depth: false, stencil: false, antialias: false,
    premultipliedAlpha: false, preserveDrawingBuffer: false
  });
  // The marks (performance.mark) say where the time to the first frame
  // goes; scripts/web-figures.sh prints them.
  performance.mark('veltrisa: WebGL context');
  if (!context) {
    stop('Veltrisa needs WebGL 2, which this browser does not offer or has turned off.');
    return;
  }
  // Before anything uses the context: the browser gives a lost context back
  // only to a page that says it waits for it, at any moment of the start.
  canvas.addEventListener('webglcontextlost', function (event) {
    event.preventDefault();
    lost.hidden = false;
  });
  canvas.addEventListener('webglcontextrestored', function () {
    lost.hidden = true;
  });

  // The game's script, run once the page has made everything it needs.
  var programScript = fetchWhole(programFile, function (response) { return response.text(); });
  programScript.catch(said);

  // The program is compiled while it downloads, when the server says what
  // it is; else once it is all here.
  var programModule = fetchWhole(moduleFile, function (response) {
    var kind = response.headers.get('Content-Type') || '';
    if (WebAssembly.compileStreaming && kind.split(';')[0].trim() === 'application/wasm') {
      return WebAssembly.compileStreaming(response);
    }
    return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
  });
  programModule.catch(said);
  var fetched = 0;
  var images = imageFiles.map(function (name) {
    return fetchWhole({ name: 'images/' + name, url: 'images/' + name }, function (response) {
      return response.arrayBuffer();
    }).catch(function (error) {
      // The game names the picture it did not get; a picture that kept the
      // page waiting is also said here.
      if (!stopped && /did not answer|stopped coming/.test(error.message)) say(error.message);
      return null;
    }).then(function (bytes) {
      fetched += 1;
      if (!stopped) progress.textContent = 'Loading the pictures (' + fetched + ' of ' + imageFiles.length + ')…';
      return { name: name, bytes: bytes };
    });
  });

  // ?seed=N starts the same worlds as VELTRISA_SEED=N on the desktop.
  var seed = new URLSearchParams(window.location.search).get('seed');

  function showGame() {
    shown = true;
    performance.mark('veltrisa: first frame');
    progress.hidden = true;
    canvas.hidden = false;
    newWorld.classList.remove('waiting');
    fullScreen.classList.remove('waiting');
    showHelp.classList.remove('waiting');
    fit();
    // The keys are the game's from the start, unless the player has put
    // the focus elsewhere meanwhile.
    if (document.activeElement === null || document.activeElement === document.body) {
      canvas.focus({ preventScroll: true });
    }
    keepForOffline();
  }

  // A control pressed gives the keyboard back to the game: Space or Enter
  // must never press it again and throw the player's island away. Pressed
  // by a key (a click's detail is 0), the focus goes back to where the
  // keys left the game; clicked, to the canvas, where it is not shown.
  function control(button, act) {
    button.addEventListener('click', function (event) {
      act();
      (event.detail === 0 ? focusTarget() : canvas).focus({ preventScroll: true });
    });
  }
  // What F5 does, for a finger or a browser that keeps F5 for itself.
  control(newWorld, function () {
    if (shown) Module._veltrisa_web_new_world();
  });

  // Full screen where the page can have it (not on an iPhone's browser,
  // nor in an app already started full screen); the game takes the larger
  // room at once, and the page's own layout comes back when the browser
  // leaves it (Esc, a back gesture).
  var fullScreenAlready = window.matchMedia && window.matchMedia('(display-mode: fullscreen)');
  function showFullScreenControl() {
    var inFullScreen = Boolean(document.fullscreenElement);
    fullScreen.hidden = !document.fullscreenEnabled ||
                        (!inFullScreen && Boolean(fullScreenAlready) && fullScreenAlready.matches);
    var name = inFullScreen ? 'Leave full screen' : 'Full screen';
    fullScreen.title = name;
    fullScreen.setAttribute('aria-label', name);
    fullScreen.querySelector('.label').textContent = name;
    fullScreen.classList.toggle('leave', inFullScreen);
    fit();
  }
  control(fullScreen, function () {
    var asked = document.fullscreenElement ? document.exitFullscreen()
                                           : document.documentElement.requestFullscreen({ navigationUI: 'hide' });
    if (asked) asked.catch(function () {});
  });
  document.addEventListener('fullscreenchange', showFullScreenControl);
  showFullScreenControl();

  // How to play (docs/playing.md's words), over the page until closed;
  // closed, the keyboard goes back to the game.
  showHelp.addEventListener('click', function () {
    if (help.showModal) help.showModal(); else help.setAttribute('open', '');
  });
  help.addEventListener('close', function () {
    focusTarget().focus({ preventScroll: true });
  });

  // After the first complete visit the game plays offline: a worker keeps
  // this build's files and answers for them (service-worker.js). Where the
  // page cannot have one (opened from a file, not a secure origin, a
  // browser's setting) it loads from the network as it always did.
  // At each start the worker's script is fetched as the server has it now,
  // and registered under a name carrying a hash of its bytes: a new build's
  // worker then always comes as a new script, which the browser installs in
  // the background. Left to itself, the browser asks the server only whether
  // the script changed since it last had it, and the files of two builds
  // can bear the same time (a zip's all carry its release day).
  // A server that says the script is gone has taken the game away, or
  // serves another site at this address now: the worker goes with its
  // files, and a page it gave is loaded again from the server. Any other
  // failure (offline, a server's error) leaves the worker as it is.
  function keepForOffline() {
    try {
      if (!('serviceWorker' in navigator) || !window.isSecureContext || !window.crypto || !crypto.subtle) return;
      fetch('service-worker.js', { cache: 'no-store' }).then(function (response) {
        if (response.status === 404 || response.status === 410) return leaveOffline();
        if (!response.ok) throw new Error('service-worker.js: ' + response.status + ' ' + response.statusText);
        return response.arrayBuffer().then(function (bytes) {
          return crypto.subtle.digest('SHA-256', bytes);
        }).then(function (digest) {
          var hash = Array.prototype.map.call(new Uint8Array(digest, 0, 6), function (byte) {
            return (byte + 256).toString(16).slice(1);
          }).join('');
          return navigator.serviceWorker.register('service-worker.js?' + hash, { updateViaCache: 'none' });
        });
      }).catch(warnNotKept);
    } catch (error) {
      warnNotKept(error);
    }
  }

  function warnNotKept(error) {
    console.warn('Veltrisa: the copy for playing offline was not updated: ' + (error.message || error));
  }

  // The worker of this folder, and its caches (service-worker.js names
  // each 'veltrisa ', its folder, a space and the build); a worker of a
  // folder above, another copy's, is left alone.
  function leaveOffline() {
    var folder = new URL('./', location.href).href;
    // Whether the worker gave this page, asked before it goes.
    var fromWorker = navigator.serviceWorker.controller !== null;
    return navigator.serviceWorker.getRegistration().then(function (registration) {
      return registration && registration.scope === folder ? registration.unregister() : false;
    }).then(function (unregistered) {
      return caches.keys().then(function (names) {
        return Promise.all(names.filter(function (name) {
          return name.indexOf('veltrisa ' + folder + ' ') === 0;
        }).map(function (name) { return caches.delete(name); }));
      }).then(function () {
        if (!unregistered || !fromWorker) return;
        // The server's page, fetched whole first: a server that answers by
        // the file's date (python3 -m http.server) could otherwise say the
        // game's page, which the browser may hold too, is still its own.
        var reload = function () { location.reload(); };
        return fetch(location.href, { cache: 'reload' }).then(reload, reload);
      });
    });
  }

  window.Module = {
    canvas: canvas,
    veltrisaTwin: twin,
    // The program fetched above, made ready as soon as it is here.
    instantiateWasm: function (imports, receive) {
      programModule.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          performance.mark('veltrisa: program ready');
          receive(instance, module);
        });
      }).catch(said);
      return {};
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); say(text); },
    preRun: [function () {
      if (seed !== null) Module.ENV.VELTRISA_SEED = seed;
      Module.addRunDependency('images');
      Promise.all(images).then(function (loaded) {
        Module.FS.mkdir('/images');
        loaded.forEach(function (image) {
          if (image.bytes !== null) Module.FS.writeFile('/images/' + image.name, new Uint8Array(image.bytes));
        });
        performance.mark('veltrisa: pictures in place');
        Module.removeRunDependency('images');
      }).catch(function (error) {
        failed('its pictures could not be put in place (' + (error.message || error) + ').');
      });
    }],
    // The game says when it runs its frames, and when the first is drawn.
    veltrisaFramesBegin: function () {
      running = true;
      performance.mark('veltrisa: main started the frames');
    },
    veltrisaFirstFrame: showGame,
    postRun: [function () {
      if (!running) failed('its program ended before the game began (the line below says why).');
    }],
    onAbort: function (what) {
      say('veltrisa: the game stopped: ' + what);
      failed('its program stopped.');
    }
  };

  programScript.then(function (text) {
    if (stopped) return;
    var program = document.createElement('script');
    program.text = text;
    document.body.appendChild(program);
  }, function () {
    // Said in the page above.
  });
})();
