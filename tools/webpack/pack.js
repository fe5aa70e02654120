// Makes the browser build's site: the game's assets made light and cut into packs, the program
// under names that carry its content's hash, compressed copies for the server, the page, its web
// app manifest and icons, and the service worker that keeps it all for offline play.
//   node tools/webpack/pack.js --program build-web --assets build/assets --sources Classes \
//        --sound-lengths build-web/sound-lengths.txt --icons build/icons --out build-web/site
//        [--cache build-web/asset-cache] [--jobs 4]
// The desktop keeps its assets as they are. Here every PNG is quantised to a palette (pngquant;
// an image that would lose visibly, under its quality floor, stays as it was), every JPEG is
// encoded again at the lowest quality that stays within 43 dB of its pixels (else it only gets
// optimised tables), every mono sound is encoded again at 56 kbps (lame, from its decoded samples),
// and the fonts keep the Latin glyphs only.
//
// Packs: "menus" (everything the main screen, the puppy choice, the level grid and the grown-ups'
// corner show) comes before the first frame; "shared" (the puppy, the popup, the bonus round,
// what several levels use) and then one pack per level follow in the background; "extras" holds
// the screens no road of the game reaches and is fetched only when one is asked for. Which file
// goes where is read from the game's source: the file names each screen's source mentions.
"use strict";
const fs = require("fs");
const path = require("path");
const crypto = require("crypto");
const zlib = require("zlib");
const { execFile } = require("child_process");

// The level screens in level order, as the game's level table lists them.
function levelScreens(sources) {
  const text = fs.readFileSync(path.join(sources, "core/Navigation.cpp"), "utf8");
  const m = /kLevelScenes\[\d+\]\s*=\s*\{([^}]*)\}/.exec(text);
  if (!m) throw new Error("no level table (kLevelScenes) in core/Navigation.cpp");
  return [...m[1].matchAll(/"([A-Za-z_0-9]+)"/g)].map((x) => x[1]);
}
const LEVELS = levelScreens(path.join(__dirname, "../../Classes"));
const MENUS = ["MainScreen", "Character_Selection", "LevelScreen", "ParentCorner"];
// A source file's place when it is not a level screen's own: its pack's name.
const PLACE_OF_SOURCE = {
  "core/GameApp": "menus", "core/DogFigure": "menus", "menus/Grownup_Gate": "menus",
  "menus/SplashScreen": "extras", "menus/LoadingScreen": "extras",
  "play/Dog_ConnectTheDot": "DreamView", "play/UserDrwing": "DrawingView", "play/DrawingBook": "DrawingView",
};
// What a screen needs beyond the menus (always there).
const SCREENS = {
  Collect_Object: ["shared"], SplashScreen: ["extras"], LoadingScreen: ["extras"],
  Dog_ConnectTheDot: ["shared", "DreamView"], UserDrwing: ["shared", "DrawingView"],
};
for (const s of LEVELS) SCREENS[s] = ["shared", s];
// Images the source names in no way the scan can read go with their art group's screens.
const MENU_GROUPS = new Set(["main", "select", "level", "kit", "dialog", "family"]);
const TITLE = "Main_Title.png";   // the loading picture shows it
const SKIP = new Set(["manifest.json"]);   // the generator's own list; the game never reads it
const FONT_GLYPHS = "U+0020-007E,U+00A0-00FF";
// pngquant's scale: under 85 an image is kept as it is; 95 and 100 look the same as the original.
const PNG_QUALITIES = ["85-100", "85-95", "85-90"];
// 43 dB and more: no difference a viewer can see on these drawn backgrounds.
const JPEG_QUALITIES = [70, 75, 80, 85, 90];
const JPEG_PSNR = 43;
// The sounds are drawn from tones and noise with next to nothing above 13 kHz; at 56 kbps lame
// keeps up to 15 kHz (at 32 kHz), as the desktop's 80 kbps files do.
const MP3_KBPS = 56;

function args(argv) {
  const o = { jobs: 4 };
  for (let i = 2; i < argv.length; i += 2) {
    const k = argv[i].replace(/^--/, "");
    if (argv[i + 1] === undefined) throw new Error(`${argv[i]} needs a value`);
    o[k.replace(/-(.)/g, (m, c) => c.toUpperCase())] = argv[i + 1];
  }
  for (const k of ["program", "assets", "sources", "out"])
    if (!o[k]) throw new Error(`--${k} is missing`);
  o.jobs = Math.max(1, Number(o.jobs) || 1);
  o.cache = o.cache || path.join(o.out, "..", "asset-cache");
  return o;
}

const sha = (buf) => crypto.createHash("sha256").update(buf).digest("hex");
const hashedName = (base, ext, buf) => `${base}.${sha(buf).slice(0, 12)}${ext}`;

// One thread each: several tools run at once, and libimagequant's OpenMP threads only spin.
const TOOL_ENV = { ...process.env, OMP_NUM_THREADS: "1" };

function run(cmd, argv, input) {
  return new Promise((resolve) => {
    const child = execFile(cmd, argv, { maxBuffer: 256 << 20, encoding: "buffer", env: TOOL_ENV }, (err, stdout, stderr) =>
      resolve({ code: err ? (typeof err.code === "number" ? err.code : -1) : 0, stdout, stderr: String(stderr || ""), err }));
    child.stdin.on("error", () => {});
    child.stdin.end(input);
  });
}

// The pixels of a binary PPM (djpeg's output): width, height and the RGB bytes.
function ppmPixels(buf) {
  const m = /^P6\s+(?:#.*\s+)*(\d+)\s+(\d+)\s+(\d+)\s/.exec(buf.toString("latin1", 0, 64));
  if (!m || m[3] !== "255") return null;
  return { w: Number(m[1]), h: Number(m[2]), rgb: buf.subarray(m[0].length) };
}

// Peak signal to noise of b against a, in dB (Infinity when equal); 0 when they cannot be compared.
function psnr(a, b) {
  if (!a || !b || a.w !== b.w || a.h !== b.h || a.rgb.length !== b.rgb.length) return 0;
  let se = 0;
  for (let i = 0; i < a.rgb.length; i++) {
    const d = a.rgb[i] - b.rgb[i];
    se += d * d;
  }
  return se === 0 ? Infinity : 10 * Math.log10((255 * 255 * a.rgb.length) / se);
}

// A photo-like background at a lower JPEG quality, from the desktop's pixels; the first quality
// that stays within JPEG_PSNR dB of them, else the original with optimised tables only.
async function lighterJpeg(file, data) {
  const fail = (r, what) => new Error(r.err && r.err.code === "ENOENT" ? `${what} is not installed (bash scripts/web-deps.sh)`
    : `${what} failed on ${file} (${r.code}): ${r.stderr.trim() || r.err}`);
  const orig = await run("djpeg", ["-ppm"], data);
  if (orig.code !== 0 && !(orig.err && orig.err.code === "ENOENT")) {
    console.warn(`pack.js: ${file} is no JPEG djpeg can read; it goes as it is`);
    return data;
  }
  if (orig.code !== 0) throw fail(orig, "djpeg");
  const pixels = ppmPixels(orig.stdout);
  for (const q of JPEG_QUALITIES) {
    const enc = await run("cjpeg", ["-quality", String(q), "-optimize"], orig.stdout);
    if (enc.code !== 0) throw fail(enc, "cjpeg");
    const back = await run("djpeg", ["-ppm"], enc.stdout);
    if (back.code === 0 && psnr(pixels, ppmPixels(back.stdout)) >= JPEG_PSNR) return enc.stdout;
  }
  const opt = await run("jpegtran", ["-optimize", "-copy", "none"], data);
  if (opt.code !== 0) throw fail(opt, "jpegtran");
  return opt.stdout;
}

// The channels, rate and sample count of a 16-bit PCM WAV (lame's decoded output).
function wavInfo(buf) {
  if (buf.length < 12 || buf.toString("latin1", 0, 4) !== "RIFF" || buf.toString("latin1", 8, 12) !== "WAVE") return null;
  let fmt = null;
  for (let at = 12; at + 8 <= buf.length;) {
    const id = buf.toString("latin1", at, at + 4), size = buf.readUInt32LE(at + 4);
    if (id === "fmt ") fmt = { channels: buf.readUInt16LE(at + 10), rate: buf.readUInt32LE(at + 12), bits: buf.readUInt16LE(at + 22) };
    if (id === "data" && fmt) return { ...fmt, samples: Math.min(size, buf.length - at - 8) / (fmt.channels * fmt.bits / 8) };
    at += 8 + size + (size & 1);
  }
  return null;
}

// A mono sound at MP3_KBPS when it is lighter so and as long as the original; else the original.
async function lighterMp3(file, data, tmp) {
  const [wav, out, back] = [tmp + ".wav", tmp + ".out.mp3", tmp + ".back.wav"];
  const lame = async (argv) => {
    const r = await run("lame", ["--quiet", ...argv]);
    if (r.err && r.err.code === "ENOENT") throw new Error("lame is not installed (bash scripts/web-deps.sh)");
    return r.code === 0;
  };
  fs.writeFileSync(tmp, data);
  try {
    if (!(await lame(["--decode", tmp, wav]))) {
      console.warn(`pack.js: ${file} is no MP3 lame can read; it goes as it is`);
      return data;
    }
    const orig = wavInfo(fs.readFileSync(wav));
    if (!orig || orig.channels !== 1 || !(await lame(["-b", String(MP3_KBPS), "-m", "m", wav, out]))) return data;
    const lighter = fs.readFileSync(out);
    if (lighter.length > data.length * 0.9 || !(await lame(["--decode", out, back]))) return data;
    // The same length in time, to a frame's worth (the game times its steps by its sounds).
    const again = wavInfo(fs.readFileSync(back));
    const ok = again && Math.abs(again.samples / again.rate - orig.samples / orig.rate) <= 1152 / again.rate;
    return ok ? lighter : data;
  } finally {
    for (const f of [tmp, wav, out, back]) fs.rmSync(f, { force: true });
  }
}

async function pool(items, jobs, fn) {
  let next = 0;
  const worker = async () => {
    while (next < items.length) {
      const i = next++;
      await fn(items[i], i);
    }
  };
  await Promise.all(Array.from({ length: Math.min(jobs, items.length) }, worker));
}

// --- which screens name which files -------------------------------------------------------

function walk(dir) {
  const out = [];
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) out.push(...walk(p));
    else if (/\.(cpp|h)$/.test(e.name)) out.push(p);
  }
  return out;
}

// Each source file's place: a level screen's pack, "menus", "shared" or "extras".
function placeOfSource(rel) {
  const key = rel.replace(/\.(cpp|h)$/, "");
  if (PLACE_OF_SOURCE[key]) return PLACE_OF_SOURCE[key];
  const [folder, name] = key.split("/");
  if (LEVELS.includes(name)) return name;
  if (folder === "menus" && MENUS.includes(name)) return "menus";
  return "shared";
}

// The file names a source mentions: literals, printf patterns ("Dog%d_Face.png") and numbered
// stems as patterns. A pattern with nothing but the extension fixed ("%s%d.png") says nothing and
// is left out.
function mentions(text) {
  const out = [];
  const re = /"((?:[^"\\\n]|\\.)*?\.(?:png|jpg|mp3|plist|ttf|txt))"/g;
  for (let m; (m = re.exec(text));) {
    const lit = m[1];
    if (!lit.includes("%")) {
      out.push({ exact: lit });
      continue;
    }
    const fixed = lit.replace(/%[-+ #0]*\d*(?:\.\d+)?[dis]/g, "");
    if (fixed.replace(/\.[a-z]+$/, "").length < 3) continue;
    const src = lit.split(/%[-+ #0]*\d*(?:\.\d+)?([dis])/).map((part, i) =>
      i % 2 ? (part === "s" ? ".*" : "\\d+") : part.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")).join("");
    out.push({ re: new RegExp(`^${src}$`) });
  }
  // A stem the source numbers itself ("DressItem_Dress" + n + ".png"): the files that it begins
  // and a number ends.
  for (const m of text.matchAll(/"([A-Za-z][A-Za-z0-9]*_[A-Za-z0-9_]{3,})"/g))
    out.push({ re: new RegExp(`^${m[1]}_?\\d+\\.(?:png|jpg|mp3|plist)$`) });
  return out;
}

function scanSources(dir) {
  const bySource = [];
  for (const file of walk(dir)) {
    const rel = path.relative(dir, file).split(path.sep).join("/");
    bySource.push({ place: placeOfSource(rel), names: mentions(fs.readFileSync(file, "utf8")) });
  }
  return bySource;
}

// The pack of each asset: the menus' when a menu screen names it, a level's when that level alone
// does, the extras' when only unreachable screens do, else the shared pack.
function assign(files, sources, groups, plistTextures) {
  const places = new Map(files.map((f) => [f, new Set()]));
  for (const s of sources)
    for (const n of s.names)
      for (const f of files)
        if (n.exact ? n.exact === f : n.re.test(f)) places.get(f).add(s.place);
  const packOf = new Map();
  const decide = (f) => {
    const p = places.get(f);
    if (p.has("menus")) return "menus";
    if (p.size === 1) return [...p][0];
    if (p.size === 0 && MENU_GROUPS.has(groups.get(f))) return "menus";
    return "shared";
  };
  for (const f of files) packOf.set(f, decide(f));
  // A particle's picture goes with its description; one used by several packs with the earliest.
  const rank = (p) => (p === "menus" ? 0 : p === "shared" ? 1 : 2);
  for (const [plist, tex] of plistTextures) {
    if (!packOf.has(tex) || places.get(tex).size) continue;
    const users = [...plistTextures].filter(([, t]) => t === tex).map(([p]) => packOf.get(p));
    users.sort((a, b) => rank(a) - rank(b));
    packOf.set(tex, new Set(users).size === 1 ? users[0] : rank(users[0]) === 0 ? "menus" : "shared");
  }
  // A level's spoken line ("View_%d.mp3", named by the shared screen frame) goes with its level.
  for (const f of files) {
    const m = /^View_(\d+)(?:_\d+)?\.mp3$/.exec(f);
    if (m && LEVELS[Number(m[1]) - 1] && packOf.get(f) === "shared") packOf.set(f, LEVELS[Number(m[1]) - 1]);
  }
  packOf.set("sound-lengths.txt", "menus");
  return packOf;
}

// --- making the files light ---------------------------------------------------------------

const cacheUsed = new Set();   // what this run read or wrote; the rest of the cache is stale

async function cached(cacheDir, key, ext, make) {
  const file = path.join(cacheDir, key + ext);
  cacheUsed.add(key + ext);
  if (fs.existsSync(file)) return fs.readFileSync(file);
  const data = await make();
  fs.writeFileSync(file + ".tmp", data);
  fs.renameSync(file + ".tmp", file);
  return data;
}

// The lighter form of one asset; the original where a tool declines or the result is no lighter.
async function lighten(file, data, o) {
  const ext = path.extname(file).toLowerCase();
  const tmp = path.join(o.cache, `tmp-${process.pid}-${Math.random().toString(36).slice(2)}${ext}`);
  const tool = async (name, key, makeArgs) => cached(o.cache, `${name}-${key}-${sha(data)}`, ext, async () => {
    fs.writeFileSync(tmp, data);
    try {
      const r = await run(...makeArgs(tmp));
      if (r.code === 0 && r.stdout.length) return r.stdout;
      if (r.code === 0 && fs.existsSync(tmp + ".out")) return fs.readFileSync(tmp + ".out");
      // pngquant: 98 no lighter, 99 under the quality floor. Either keeps the original.
      if (name === "pngquant" && (r.code === 98 || r.code === 99)) return data;
      if (r.err && r.err.code === "ENOENT") throw new Error(`${name} is not installed (bash scripts/web-deps.sh)`);
      // A file the tool cannot read goes as it is: the game shows its placeholder, as on the desktop.
      console.warn(`pack.js: ${name} cannot make ${file} lighter (${r.code}): ${r.stderr.trim().split("\n")[0]}; it goes as it is`);
      return data;
    } finally {
      for (const f of [tmp, tmp + ".out"]) fs.rmSync(f, { force: true });
    }
  });
  let out = data;
  if (ext === ".png") {
    // Fewer colours make a small picture smaller, and a large gradient larger (more dithering):
    // the smallest of the ceilings.
    for (const q of PNG_QUALITIES) {
      const p = await tool("pngquant", q, (t) => ["pngquant", ["--quality", q, "--speed", "4", "--strip",
        "--skip-if-larger", "--force", "--output", t + ".out", "--", t]]);
      if (p.length < out.length) out = p;
    }
  } else if (ext === ".jpg") {
    out = await cached(o.cache, `jpeg-${JPEG_QUALITIES.join("-")}-${JPEG_PSNR}-${sha(data)}`, ext, () => lighterJpeg(file, data));
  } else if (ext === ".mp3") {
    out = await cached(o.cache, `mp3-${MP3_KBPS}-${sha(data)}`, ext, () => lighterMp3(file, data, tmp));
  } else if (ext === ".ttf") {
    out = await tool("pyftsubset", FONT_GLYPHS, (t) => ["pyftsubset", [t, `--unicodes=${FONT_GLYPHS}`,
      `--output-file=${t}.out`]]);
  }
  return out.length < data.length ? out : data;
}

// --- writing the site ---------------------------------------------------------------------

// Compressed copies beside a file, kept when they save at least 3 %: brotli at its best, with a
// window of 16 MB (a pack is one stream), and gzip for browsers without brotli. Kept in the cache
// by content, as they take a while.
async function precompress(file, data, text, cacheDir) {
  const params = { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_LGWIN]: 24,
    [zlib.constants.BROTLI_PARAM_MODE]: text ? zlib.constants.BROTLI_MODE_TEXT : zlib.constants.BROTLI_MODE_GENERIC,
    [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length };
  const sizes = { raw: data.length };
  // The settings are part of the key: other settings, other bytes.
  const key = `z-q11w24${text ? "t" : "g"}-${sha(data)}`;
  for (const [ext, make] of [[".br", () => zlib.brotliCompressSync(data, { params })],
    [".gz", () => zlib.gzipSync(data, { level: 9 })]]) {
    const z = await cached(cacheDir, key, ext, async () => make());
    if (z.length < data.length * 0.97) {
      fs.writeFileSync(file + ext, z);
      sizes[ext.slice(1)] = z.length;
    }
  }
  return sizes;
}

function iconFiles(dir) {
  // The desktop's icons: an icon theme folder (hicolor/NxN/apps/*.png) or one PNG.
  if (!dir || !fs.existsSync(dir)) return [];
  if (fs.statSync(dir).isFile()) return [{ size: null, file: dir }];
  const out = [];
  const theme = fs.existsSync(path.join(dir, "hicolor")) ? path.join(dir, "hicolor") : dir;
  for (const d of fs.readdirSync(theme)) {
    const m = /^(\d+)x\1$/.exec(d);
    if (!m) continue;
    const apps = path.join(theme, d, "apps");
    for (const f of fs.existsSync(apps) ? fs.readdirSync(apps) : [])
      if (f.endsWith(".png")) out.push({ size: Number(m[1]), file: path.join(apps, f) });
  }
  return out.sort((a, b) => a.size - b.size);
}

// The width and height in a PNG's header.
function pngSize(buf) {
  if (buf.length < 24 || buf.toString("latin1", 12, 16) !== "IHDR") return null;
  return [buf.readUInt32BE(16), buf.readUInt32BE(20)];
}

async function main() {
  const o = args(process.argv);
  const started = Date.now();
  fs.mkdirSync(o.out, { recursive: true });
  fs.mkdirSync(o.cache, { recursive: true });

  // The assets, their art groups and the particles' pictures.
  const manifest = JSON.parse(fs.readFileSync(path.join(o.assets, "manifest.json"), "utf8"));
  const groups = new Map();
  for (const list of Object.values(manifest))
    for (const e of Array.isArray(list) ? list : []) if (e && e.name) groups.set(e.name, e.group);
  const all = fs.readdirSync(o.assets).filter((f) => !f.startsWith(".") && !SKIP.has(f) &&
    fs.statSync(path.join(o.assets, f)).isFile());
  const licences = all.filter((f) => /LICEN[CS]E/i.test(f));
  const files = all.filter((f) => !licences.includes(f));
  const plistTextures = new Map();
  for (const f of files.filter((f) => f.endsWith(".plist"))) {
    const m = /<key>textureFileName<\/key>\s*<string>([^<]+)<\/string>/.exec(fs.readFileSync(path.join(o.assets, f), "utf8"));
    if (m) plistTextures.set(f, m[1]);
  }
  const packOf = assign(files, scanSources(o.sources), groups, plistTextures);

  // Lighter files, several at a time (each tool is one process).
  const contents = new Map();
  let before = 0;
  await pool(files, o.jobs, async (f) => {
    const data = fs.readFileSync(path.join(o.assets, f));
    before += data.length;
    contents.set(f, await lighten(f, data, o));
  });
  if (o.soundLengths) {
    files.push("sound-lengths.txt");
    contents.set("sound-lengths.txt", fs.readFileSync(o.soundLengths));
  }

  // The loading picture's title: the game's own, as light as in its pack. The page shows it first
  // and hands the same bytes to the game, so it is in no pack.
  const written = new Set();
  const title = contents.get(TITLE) || fs.readFileSync(path.join(o.assets, TITLE));
  const titleUrl = hashedName("title", ".png", title);
  fs.writeFileSync(path.join(o.out, titleUrl), title);
  written.add(titleUrl);
  const titleSize = pngSize(title) || [560, 260];

  // The packs: the files end to end, in name order, and an index of where each one lies.
  const site = { packs: {}, order: [], screens: SCREENS, files: {}, loose: { [TITLE]: titleUrl } };
  const names = ["menus", "shared", ...LEVELS, "extras"];
  const summary = [];
  for (const name of names) {
    const members = files.filter((f) => packOf.get(f) === name && f !== TITLE).sort();
    if (!members.length) continue;
    const parts = [], index = [];
    let at = 0;
    for (const f of members) {
      const d = contents.get(f);
      index.push([f, at, d.length]);
      parts.push(d);
      at += d.length;
    }
    const data = Buffer.concat(parts);
    const url = hashedName(name, ".pack", data);
    fs.writeFileSync(path.join(o.out, url), data);
    const sizes = await precompress(path.join(o.out, url), data, false, o.cache);
    written.add(url).add(url + ".br").add(url + ".gz");
    site.packs[name] = { url, size: data.length, files: index };
    if (name !== "menus" && name !== "extras") site.order.push(name);
    summary.push(`${name} ${members.length} files ${(Math.min(...Object.values(sizes)) / 1024).toFixed(0)} kB`);
  }

  // The program under hashed names; the page finds the wasm through the site's table.
  const program = {}, programSizes = {};
  for (const f of ["index.js", "index.wasm"]) {
    const data = fs.readFileSync(path.join(o.program, f));
    const url = hashedName(path.basename(f, path.extname(f)), path.extname(f), data);
    fs.writeFileSync(path.join(o.out, url), data);
    await precompress(path.join(o.out, url), data, f.endsWith(".js"), o.cache);
    written.add(url).add(url + ".br").add(url + ".gz");
    program[f] = url;
    programSizes[f] = data.length;
  }
  site.files = program;
  site.sizes = programSizes;

  // Icons for the tab, the home screen and the install prompt.
  const icons = [];
  for (const ic of iconFiles(o.icons)) {
    const data = fs.readFileSync(ic.file);
    const size = ic.size || (pngSize(data) || [0])[0];
    if (size < 32) continue;
    const url = hashedName(`icon-${size}`, ".png", data);
    fs.writeFileSync(path.join(o.out, url), data);
    written.add(url);
    icons.push({ src: url, sizes: `${size}x${size}`, type: "image/png" });
  }
  if (!icons.some((i) => Number(i.sizes.split("x")[0]) >= 192))
    console.warn("pack.js: no icon of 192 px or more: the page cannot be installed");
  const theme = "#8fd3ff";
  const webManifest = {
    name: "Puppy Care", short_name: "Puppy Care", description: "Look after a puppy: twelve games for small children.",
    start_url: "./", scope: "./", id: "./", display: "fullscreen", display_override: ["fullscreen", "standalone"],
    orientation: "portrait", theme_color: theme, background_color: theme, lang: "en", icons,
  };
  fs.writeFileSync(path.join(o.out, "manifest.webmanifest"), JSON.stringify(webManifest, null, 1) + "\n");
  written.add("manifest.webmanifest");
  for (const l of licences) {
    fs.copyFileSync(path.join(o.assets, l), path.join(o.out, l));
    written.add(l);
  }

  // The page: the emscripten page with the site's table, the hashed names, the manifest and icons.
  // No preloads: the loading picture's title comes first, then the program and the menus (pre.js).
  const version = sha(JSON.stringify([site, titleUrl, icons])).slice(0, 16);
  site.version = version;
  const tab = icons.find((i) => i.sizes === "32x32") || icons.find((i) => i.sizes === "48x48") || icons[0];
  const touch = [...icons].reverse().find((i) => Number(i.sizes.split("x")[0]) <= 192) || icons[icons.length - 1];
  let html = fs.readFileSync(path.join(o.program, "index.html"), "utf8");
  const head = [
    `<link rel="manifest" href="manifest.webmanifest">`,
    `<meta name="theme-color" content="${theme}">`,
    tab ? `<link rel="icon" type="image/png" sizes="${tab.sizes}" href="${tab.src}">` : "",
    touch ? `<link rel="apple-touch-icon" href="${touch.src}">` : "",
  ].filter(Boolean).join("\n");
  const replace = (from, to) => {
    if (!html.includes(from)) throw new Error(`the page has no ${from}`);
    html = html.split(from).join(to);
  };
  replace("<!--PC_HEAD-->", head);
  replace("%PC_TITLE%", titleUrl);
  replace("%PC_TITLE_W%", String(titleSize[0]));
  replace("%PC_TITLE_H%", String(titleSize[1]));
  replace("/*PC_SITE*/null", JSON.stringify(site));
  replace('src="index.js"', `src="${program["index.js"]}"`);
  fs.writeFileSync(path.join(o.out, "index.html"), html);
  await precompress(path.join(o.out, "index.html"), Buffer.from(html), true, o.cache);
  written.add("index.html").add("index.html.br").add("index.html.gz");

  // The service worker: this build's files by name, so a new build is a new worker.
  const shell = ["./", program["index.js"], program["index.wasm"], site.packs.menus.url, titleUrl,
    "manifest.webmanifest", ...icons.map((i) => i.src)];
  const sw = fs.readFileSync(path.join(__dirname, "sw.js"), "utf8")
    .replace("/*PC_VERSION*/\"\"", JSON.stringify(version))
    .replace("/*PC_SHELL*/[]", JSON.stringify(shell));
  fs.writeFileSync(path.join(o.out, "sw.js"), sw);
  written.add("sw.js");

  // What an earlier build left: gone, so that the folder holds one build, and the cache what it used.
  for (const f of fs.readdirSync(o.cache))
    if (!cacheUsed.has(f)) fs.rmSync(path.join(o.cache, f), { force: true });
  for (const f of fs.readdirSync(o.out))
    if (!written.has(f) && !f.startsWith(".")) fs.rmSync(path.join(o.out, f), { recursive: true, force: true });

  const after = [...contents.values()].reduce((a, d) => a + d.length, 0);
  console.log(`pack.js: assets ${(before / 1048576).toFixed(1)} MB -> ${(after / 1048576).toFixed(1)} MB; ` +
    `${summary.join(", ")}; ${((Date.now() - started) / 1000).toFixed(0)} s`);
}

module.exports = { mentions, placeOfSource, assign, lighterMp3, wavInfo, LEVELS, SCREENS };

if (require.main === module)
  main().catch((e) => {
    console.error(`pack.js: ${e.message}`);
    process.exit(1);
  });
