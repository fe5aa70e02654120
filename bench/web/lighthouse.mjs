// Lighthouse (mobile: a mid-range phone on a slow 4G line, as it simulates) on the browser build,
// in Debian's Chromium: prints the performance, accessibility and best-practices scores.
//   bash bench/lighthouse.sh      (builds the site, installs Lighthouse from npm, runs this)
import { createRequire } from "module";
import path from "path";
import { fileURLToPath } from "url";
import lighthouse from "lighthouse";
import * as chromeLauncher from "chrome-launcher";

const require = createRequire(import.meta.url);
const here = path.dirname(fileURLToPath(import.meta.url));
const { serve } = require(path.join(here, "../../tools/webserve/serve.js"));
const version = require("lighthouse/package.json").version;
const site = process.env.PC_WEB_DIR || path.join(here, "../../build-web/site");

let server;
const port = await new Promise((ok) => { server = serve(site, 0, ok); });
const chrome = await chromeLauncher.launch({
  chromePath: process.env.PC_CHROMIUM || "/usr/bin/chromium",
  // Software WebGL: no GPU here.
  chromeFlags: ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--ignore-gpu-blocklist"],
});
try {
  const runs = Number(process.env.RUNS || 1);
  const scores = [];
  for (let i = 0; i < runs; i++) {
    const r = await lighthouse(`http://127.0.0.1:${port}/`, { port: chrome.port, output: "json", logLevel: "error",
      onlyCategories: ["performance", "accessibility", "best-practices"] });
    const c = r.lhr.categories, a = r.lhr.audits;
    scores.push(c);
    if (r.lhr.runtimeError) console.log("lighthouse: " + r.lhr.runtimeError.message);
    for (const id of ["largest-contentful-paint", "total-blocking-time"]) if (a[id].errorMessage) console.log(`  ${id}: ${a[id].errorMessage}`);
    console.log(`lighthouse ${version}, mobile: performance ${Math.round(c.performance.score * 100)}, ` +
      `accessibility ${Math.round(c.accessibility.score * 100)}, best practices ${Math.round(c["best-practices"].score * 100)} ` +
      `(FCP ${a["first-contentful-paint"].displayValue}, LCP ${a["largest-contentful-paint"].displayValue}, ` +
      `TBT ${a["total-blocking-time"].displayValue}, CLS ${a["cumulative-layout-shift"].displayValue}, ` +
      `SI ${a["speed-index"].displayValue})`);
    if (process.env.PC_LH_TASKS)
      for (const t of (a["long-tasks"].details || { items: [] }).items)
        console.log(`  long task at ${Math.round(t.startTime)} ms: ${Math.round(t.duration)} ms ${t.url || ""}`);
    for (const cat of Object.values(c))
      for (const ref of cat.auditRefs)
        if (ref.weight > 0 && a[ref.id].score !== null && a[ref.id].score < 0.9)
          console.log(`  ${cat.title}: ${a[ref.id].title} (${a[ref.id].displayValue || a[ref.id].score})`);
  }
} finally {
  await chrome.kill();
  server.close();
}
