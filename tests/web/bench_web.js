// The browser's frames next to the desktop's, on the same screens (the main screen, and three
// levels one second after they start), in one run:
//   node tests/web/bench_web.js     (after bash scripts/web-test.sh, or web.sh --build and a
//                                    desktop build with -DPC_BENCH=ON)
// Printed for the browser (headless Chromium, WebGL 2 on SwiftShader): the whole frame, the GPU
// finished, and the page's own work split into the update, the draw list and the WebGL calls,
// and the draw calls and texture switches of its busiest frame. For the desktop (bench_split,
// software renderer headless): the update and the draw list. The ratio compares the page's own
// work (update, draw list, WebGL calls) with the desktop's update and draw list: the rasteriser's
// share is the headless browser's software GL, which a real device does on its graphics card.
"use strict";
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const { ROOT, launch, withServer } = require("./webutil.js");

const SCREENS = [
  ["MainScreen", ""],
  ["TeethClean", "&start=TeethClean&level=1"],
  ["Garden_View", "&start=Garden_View&level=7"],
  ["Dog_Rescue", "&start=Dog_Rescue&level=8"],
];

function desktopSplit() {
  // bench/run.sh's Release build, else a build with -DPC_BENCH=ON.
  const bench = ["build-release", "build"].map((b) => path.join(ROOT, b, "bench/bench_split"))
    .find((p) => fs.existsSync(p)) || path.join(ROOT, "build/bench/bench_split");
  const out = execFileSync(bench, [], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
  const rows = {};
  for (const line of out.split("\n")) {
    const m = line.trim().split(/\s+/);
    if (m.length >= 5 && SCREENS.some(([s]) => s === m[0])) rows[m[0]] = { update: +m[1], list: +m[2], render: +m[3] };
  }
  return rows;
}

(async () => {
  const browser = await launch();
  const web = {};
  await withServer(async (base) => {
    for (const [screen, query] of SCREENS) {
      const page = await browser.newPage();
      // One second on the screen, then the timed frames.
      await page.goto(`${base}?seconds=1&seed=1&screen=640x1136${query}`);
      await page.waitForFunction(() => window.Module && Module.pcResult, null, { timeout: 120000 });
      web[screen] = await page.evaluate(() => {
        Module._pc_bench_frames(30);
        const whole = Module._pc_bench_frames(300);
        return { whole, update: Module._pc_bench_split(0), list: Module._pc_bench_split(1),
                 webgl: Module._pc_bench_split(2), drawn: Module._pc_bench_split(3),
                 calls: Module._pc_bench_split(4), switches: Module._pc_bench_split(5) };
      });
      await page.close();
    }
  });
  await browser.close();
  let desk = {};
  try {
    desk = desktopSplit();
  } catch (e) {
    console.log(`desktop benchmark not run: bench_split (${e.message})`);
  }
  const f = (v) => (v === undefined ? "   -  " : v.toFixed(3).padStart(6));
  console.log("ms a frame    browser: whole  update  list   WebGL  drawn | desktop: update  list | own work ratio" +
              " | busiest frame: calls switches");
  for (const [screen] of SCREENS) {
    const w = web[screen], d = desk[screen];
    const own = w.update + w.list + w.webgl;
    const base = d ? d.update + d.list : undefined;
    const ratio = base ? `${(own / base).toFixed(2)}x` : "-";
    console.log(`${screen.padEnd(13)} ${f(w.whole)} ${f(w.update)} ${f(w.list)} ${f(w.webgl)} ${(w.drawn * 100).toFixed(0).padStart(4)}% |` +
                `          ${f(d && d.update)} ${f(d && d.list)} | ${ratio.padStart(14)}` +
                ` | ${String(w.calls ?? "-").padStart(19)} ${String(w.switches ?? "-").padStart(8)}`);
  }
})().catch((e) => { console.error(e); process.exit(1); });
