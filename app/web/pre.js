// Runs before the game starts: the page address becomes the game's options, the settings folder
// is read back from the browser's storage, and the canvas is fitted to the window.
(function () {
  var params = new URLSearchParams(window.location.search);
  var args = [];
  ["seed", "start", "level", "puppy", "dream", "seconds", "screen"].forEach(function (k) {
    if (params.has(k)) args.push("--" + k, params.get(k));
  });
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
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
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
    g.style.display = "flex";
  };
})();
