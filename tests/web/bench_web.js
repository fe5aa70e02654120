// The main screen's frame time in headless Chromium (WebGL 2 on its software rasteriser) next to
// the desktop's software renderer drawing the same screen, in one run:
//   node tests/web/bench_web.js     (after bash scripts/web-test.sh, or web.sh --build and a
//                                    desktop build with -DPC_BENCH=ON)
"use strict";
const path = require("path");
const { execFileSync } = require("child_process");
const { ROOT, launch, withServer } = require("./webutil.js");

(async () => {
  const browser = await launch();
  await withServer(async (base) => {
    const page = await browser.newPage();
    // One second on the main screen, then the timed frames.
    await page.goto(`${base}?seconds=1&seed=1&screen=640x1136`);
    await page.waitForFunction(() => window.Module && Module.pcResult, null, { timeout: 120000 });
    const ms = await page.evaluate(() => { Module._pc_bench_frames(30); return Module._pc_bench_frames(300); });
    console.log(`browser (WebGL 2, SwiftShader): main screen ${ms.toFixed(2)} ms a frame`);
  });
  await browser.close();
  const bench = path.join(ROOT, "build/bench/bench_launch");
  try {
    const out = execFileSync(bench, ["--benchmark_filter=MainScreenFrameSoftware"], { encoding: "utf8" });
    const line = out.split("\n").find((l) => l.startsWith("BM_MainScreenFrameSoftware"));
    console.log(`desktop (SDL software renderer): ${line ? line.trim() : out}`);
  } catch (e) {
    console.log(`desktop benchmark not run: ${bench} (${e.message})`);
  }
})().catch((e) => { console.error(e); process.exit(1); });
