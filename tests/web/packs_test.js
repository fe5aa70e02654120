// Each screen finds every file it shows in the packs the page fetches for it: the desktop game
// plays each level's script, and idles on each screen with each puppy, from an asset folder
// that holds only the menus' pack and that screen's packs, and asks for no missing file.
//   node --test tests/web/packs_test.js      (after bash scripts/web.sh --build)
"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const { ROOT, WEB, NATIVE, siteTable } = require("./webutil.js");

const ASSETS = path.join(ROOT, "build/assets");
const SCRIPTS = path.join(ROOT, "tests/e2e/scripts");
const why = !fs.existsSync(path.join(WEB, "index.html")) ? `no browser build in ${WEB} (bash scripts/web.sh --build)`
  : !fs.existsSync(NATIVE) ? `no desktop build at ${NATIVE}` : false;

// The options in a level script's header ("#   build/puppycare --headless --start ... --script FILE").
function headerRun(file) {
  for (const line of fs.readFileSync(path.join(SCRIPTS, file), "utf8").split("\n")) {
    const m = /^#\s+build\/puppycare (.*)$/.exec(line);
    if (m) return m[1].trim().split(/\s+/).map((w) => (w.startsWith("tests/") ? path.join(ROOT, w) : w));
  }
  return null;
}

// An asset folder of the packs' files only (links to the desktop's own).
function folderOf(site, packs, dir) {
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  // The files the page fetches for itself (the loading picture's title) are always there.
  const names = [...packs.flatMap((p) => site.packs[p].files.map(([name]) => name)), ...Object.keys(site.loose || {})];
  for (const name of names)
    if (fs.existsSync(path.join(ASSETS, name))) fs.symlinkSync(path.join(ASSETS, name), path.join(dir, name));
  return dir;
}

function missingFiles(args, assets, work) {
  const events = path.join(work, "events.jsonl");
  execFileSync(NATIVE, [...args, "--assets", assets, "--data-dir", path.join(work, "data"), "--events", events],
    { stdio: ["ignore", "ignore", "pipe"], timeout: 300000 });
  return fs.readFileSync(events, "utf8").split("\n").filter(Boolean).map((l) => JSON.parse(l))
    .filter((e) => e.ev === "missing").map((e) => e.file);
}

test("every screen finds its files in the packs fetched for it", { skip: why, timeout: 900000 }, () => {
  const site = siteTable();
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "pc-packs-"));
  const runs = [];
  for (const screen of ["MainScreen", "Character_Selection", "LevelScreen", "ParentCorner"])
    for (const puppy of [1, 2, 3, 4])
      runs.push({ what: `${screen}, puppy ${puppy}`, packs: ["menus"],
        args: ["--headless", "--start", screen, "--puppy", String(puppy), "--seconds", "3"] });
  runs.push({ what: "the bonus round", packs: ["menus", ...site.screens.Collect_Object],
    args: ["--headless", "--start", "Collect_Object", "--seconds", "4"] });
  for (const file of fs.readdirSync(SCRIPTS).sort()) {
    const args = headerRun(file);
    assert.ok(args, `${file} has no command in its header`);
    const screen = args[args.indexOf("--start") + 1];
    assert.ok(site.screens[screen], `no packs for ${screen}`);
    runs.push({ what: file, packs: ["menus", ...site.screens[screen]], args });
    // The other puppies' own pictures, as each level's set shows them.
    const level = args.includes("--level") ? args[args.indexOf("--level") + 1] : "1";
    for (const puppy of [2, 3, 4])
      runs.push({ what: `${screen}, puppy ${puppy}`, packs: ["menus", ...site.screens[screen]],
        args: ["--headless", "--start", screen, "--level", level, "--puppy", String(puppy), "--seconds", "2"] });
  }
  try {
    const problems = [];
    for (const r of runs) {
      const dir = folderOf(site, r.packs, path.join(work, "assets"));
      const lost = [...new Set(missingFiles(r.args, dir, work))];
      if (lost.length) problems.push(`${r.what} (packs ${r.packs.join(", ")}) misses ${lost.join(", ")}`);
    }
    assert.deepStrictEqual(problems, []);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
});
