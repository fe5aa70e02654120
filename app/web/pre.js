// Runs before the game starts: the page address becomes the game's options, the settings folder
// is read back from the browser's storage, the program and the menus' pack are fetched with the
// paw bar showing how far they are, and the other packs follow once the game is on screen.
(function () {
  var params = new URLSearchParams(window.location.search);
  var args = [];
  ["seed", "start", "level", "puppy", "dream", "seconds", "screen"].forEach(function (k) {
    if (params.has(k)) args.push("--" + k, params.get(k));
  });
  // ?debug: the game's progress lines too, and every line in the console (shell.html).
  if (params.has("debug")) args.push("--verbose");
  var script = params.get("script");
  var scripted = script !== null || params.has("seconds");
  if (script !== null) args.push("--script", "/tmp/script.txt");
  // A scripted run starts from fresh settings, as a headless desktop run does.
  if (scripted) args.push("--events", "/tmp/events.jsonl", "--data-dir", "/tmp/data/");
  if (!params.has("screen")) {
    // The whole window, whatever its shape, in device pixels; the game fits itself to it and
    // follows it when it changes.
    var dpr = Math.min(window.devicePixelRatio || 1, 2);
    var w = Math.max(16, Math.min(4096, Math.round(window.innerWidth * dpr)));
    var h = Math.max(16, Math.min(4096, Math.round(window.innerHeight * dpr)));
    args.push("--screen", w + "x" + h, "--fill-window");
    Module.pcFillWindow = !scripted;
  }
  Module.arguments = args;
  Module.pcScripted = scripted;
  Module.pcEvents = [];

  // --- the packs ------------------------------------------------------------------------
  // Each pack is its files end to end; the page's table (PC_SITE) says where each one lies.
  // Fetched packs go into /assets as they arrive; a screen whose packs are not all in waits
  // (WebPacks.cpp asks ready(), then want()).
  var site = window.PC_SITE || { packs: {}, order: [], screens: {}, files: {} };
  var progressOf = window.pcProgress || function () {};
  var P = Module.pcPacks = { state: {}, got: {}, data: {}, waiting: null, started: {} };
  Object.keys(site.packs).forEach(function (n) { P.state[n] = "out"; P.got[n] = 0; });
  Module.locateFile = function (path, prefix) { return prefix + (site.files[path] || path); };

  var fsReady = false;
  function install(name) {
    var bytes = P.data[name];
    if (!bytes || !fsReady || P.state[name] === "in") return;
    try { FS.mkdir("/assets"); } catch (e) {}
    site.packs[name].files.forEach(function (f) {
      // The pack's own memory: no copy.
      FS.writeFile("/assets/" + f[0], bytes.subarray(f[1], f[1] + f[2]), { canOwn: true });
    });
    P.state[name] = "in";
    delete P.data[name];
    if (P.waiting) P.check();
  }
  // One pack over the network (or the service worker's cache), counting the bytes as they come.
  function fetchPack(name, tries) {
    var pack = site.packs[name];
    P.state[name] = "coming";
    return fetch(pack.url).then(function (res) {
      if (!res.ok) throw new Error("HTTP " + res.status);
      if (!res.body || !res.body.getReader) return res.arrayBuffer().then(function (b) { return new Uint8Array(b); });
      var reader = res.body.getReader(), buf = new Uint8Array(pack.size), at = 0;
      return (function pump() {
        return reader.read().then(function (r) {
          if (r.done) return at === pack.size ? buf : buf.slice(0, at);
          if (at + r.value.length > buf.length) {
            var bigger = new Uint8Array(Math.max(buf.length * 2, at + r.value.length));
            bigger.set(buf.subarray(0, at));
            buf = bigger;
          }
          buf.set(r.value, at);
          at += r.value.length;
          P.got[name] = at;
          P.show();
          return pump();
        });
      })();
    }).then(function (bytes) {
      if (bytes.length !== pack.size) throw new Error("got " + bytes.length + " of " + pack.size + " bytes");
      P.got[name] = pack.size;
      P.data[name] = bytes;
      P.state[name] = "here";
      install(name);
    }).catch(function (e) {
      // Offline or a failed answer: the pack is tried again, more slowly each time.
      P.state[name] = "out";
      P.got[name] = 0;
      var wait = Math.min(30000, 1000 * Math.pow(2, tries || 0));
      if (pcDebug) console.warn("[web] the pack " + name + " did not come (" + e.message + "); again in " + wait / 1000 + " s");
      return new Promise(function (ok) { setTimeout(ok, wait); }).then(function () { return fetchPack(name, (tries || 0) + 1); });
    });
  }
  P.load = function (name) {
    if (!site.packs[name]) return Promise.resolve();
    if (!P.started[name]) P.started[name] = fetchPack(name);
    return P.started[name];
  };
  P.needs = function (screen) { return (site.screens[screen] || []).filter(function (n) { return site.packs[n]; }); };
  // Asked before every change of screen, so the page also knows where the game is going.
  P.ready = function (screen) {
    P.screen = screen;
    if (window.pcFullButton) pcFullButton();
    return P.needs(screen).every(function (n) { return P.state[n] === "in"; });
  };
  // A screen asked for before its packs are in: they come first, under the paw bar.
  P.want = function (screen) {
    P.waiting = screen;
    P.needs(screen).forEach(P.load);
    P.show();
    P.check();
  };
  P.unwanted = function () { P.waiting = null; P.show(); };
  P.check = function () {
    if (!P.waiting || !P.ready(P.waiting)) return;
    P.waiting = null;
    P.show();
    if (Module._pc_packs_arrived) Module._pc_packs_arrived();
  };
  // The paw bar: before the first frame the program and the menus, later the packs waited for.
  P.show = function () {
    if (!P.shown) {
      var want = (site.packs.menus ? site.packs.menus.size : 0) + P.wasmSize, got = (P.got.menus || 0) + P.wasmGot;
      progressOf(0.05 + 0.9 * (want ? got / want : 0), false);
      return;
    }
    if (!P.waiting) { progressOf(1, null); return; }
    var total = 0, have = 0;
    P.needs(P.waiting).forEach(function (n) { total += site.packs[n].size; have += P.state[n] === "in" ? site.packs[n].size : P.got[n]; });
    progressOf(total ? have / total : 1, true);
  };
  // After the first frame: the shared pack, then each level's, one at a time so that a level
  // asked for comes next.
  P.background = function () {
    var i = 0;
    (function next() {
      if (i >= site.order.length) return;
      var name = site.order[i++];
      Promise.resolve(P.state[name] === "in" ? null : P.load(name)).then(next);
    })();
  };
  P.looseData = {};
  P.wasmSize = (site.sizes || {})["index.wasm"] || 0;
  P.wasmGot = 0;
  Module.pcFirstFrame = function () {
    P.shown = true;
    P.show();
    if (window.pcFullButton) pcFullButton();
    if (window.performance && performance.mark) performance.mark("pc-first-frame");
    Module.pcFirstFrameAt = performance.now();
    P.background();
    if ("serviceWorker" in navigator && window.isSecureContext)
      navigator.serviceWorker.register("sw.js").catch(function (e) {
        if (pcDebug) console.warn("[web] no offline copy: " + e.message);
      });
  };

  // The loading picture's title is on screen before the big downloads start: a child sees the
  // game at once, and the program and the menus still take the whole line right after.
  var titleShown = new Promise(function (done) {
    var ok = function () { if (!P.titleAt) P.titleAt = performance.now(); done(); };
    // The browser says when the title was painted (its largest paint so far); a browser that
    // cannot say, or a page drawn behind another tab, waits no more than a moment.
    setTimeout(ok, scripted ? 0 : 400);
    try {
      new PerformanceObserver(function (list) {
        if (list.getEntries().length) ok();
      }).observe({ type: "largest-contentful-paint", buffered: true });
    } catch (e) {
      ok();
    }
  });

  // The program, fetched here so that the paw bar moves with it; compiled as it streams.
  Module.instantiateWasm = function (imports, receive) {
    var url = Module.locateFile("index.wasm", "");
    titleShown.then(function () { return fetch(url, { credentials: "same-origin" }); }).then(function (res) {
      if (!res.ok) throw new Error("HTTP " + res.status);
      var counted = res;
      if (res.body && window.ReadableStream && window.Response) {
        var reader = res.body.getReader();
        counted = new Response(new ReadableStream({
          pull: function (c) {
            return reader.read().then(function (r) {
              if (r.done) { c.close(); return; }
              P.wasmGot += r.value.length;
              P.show();
              c.enqueue(r.value);
            });
          }
        }), { headers: { "Content-Type": "application/wasm" } });
      }
      return WebAssembly.instantiateStreaming ? WebAssembly.instantiateStreaming(counted, imports)
        : counted.arrayBuffer().then(function (b) { return WebAssembly.instantiate(b, imports); });
    }).then(function (r) { P.wasmGot = P.wasmSize; receive(r.instance, r.module); }, function (e) {
      console.error("puppycare: cannot load the program: " + e);
    });
    return {};
  };

  // The menus (every pack for a scripted run, which must play as the desktop does; with the first
  // screen's own when the address names one) come beside the program; the game starts when they
  // are in.
  var boot = scripted ? Object.keys(site.packs) : ["menus"].concat(P.needs(params.get("start") || "MainScreen"));
  // Files the page fetched for itself (the title of the loading picture): from the browser's
  // cache, once the page has them.
  var fetchLoose = function () { return Object.keys(site.loose || {}).map(function (name) {
    return fetch(site.loose[name]).then(function (res) {
      if (!res.ok) throw new Error("HTTP " + res.status);
      return res.arrayBuffer();
    }).then(function (b) { P.looseData[name] = new Uint8Array(b); }, function (e) {
      console.warn("[web] cannot fetch " + site.loose[name] + ": " + e.message);
    });
  }); };
  var booting = titleShown.then(function () { return Promise.all(boot.map(P.load).concat(fetchLoose())); });
  P.show();

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    fsReady = true;
    Object.keys(P.data).forEach(install);
    addRunDependency("pc-packs");
    booting.then(function () {
      try { FS.mkdir("/assets"); } catch (e) {}
      Object.keys(P.looseData).forEach(function (name) { FS.writeFile("/assets/" + name, P.looseData[name]); });
      removeRunDependency("pc-packs");
    });
    if (script !== null) FS.writeFile("/tmp/script.txt", script);
    if (scripted) {
      FS.mkdir("/tmp/data");
      return;
    }
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    addRunDependency("pc-settings");
    FS.syncfs(true, function (err) {
      if (err) console.warn("[web] cannot read the kept settings: " + err);
      removeRunDependency("pc-settings");
    });
  });
  Module.pcFinished = function (rc, error) {
    var events = "";
    try { events = FS.readFile("/tmp/events.jsonl", { encoding: "utf8" }); } catch (e) {}
    Module.pcResult = { rc: rc, error: error, events: events };
    P.shown = true;
    P.show();
  };
  // The running game as the desktop's --dump writes it.
  Module.pcDump = function () {
    return JSON.parse(UTF8ToString(Module._pc_dump()));
  };
  // The end page after a grown-up quits: the game's own garden and its big play button, which
  // starts the game again. No words, for a child who cannot read.
  Module.pcGoodbye = function () {
    var g = document.getElementById("goodbye");
    if (!g) return;
    var picture = function (name, type) {
      try {
        return URL.createObjectURL(new Blob([FS.readFile("/assets/" + name)], { type: type }));
      } catch (e) {
        return "";
      }
    };
    var garden = picture("Main_BG.jpg", "image/jpeg"), play = picture("Main_Button.png", "image/png");
    if (garden) g.style.backgroundImage = "url(" + garden + ")";
    if (play) document.getElementById("play-again").src = play;
    document.getElementById("full").className = "";
    g.style.display = "flex";
  };
})();
