// What the browser tests share: where the builds are, Chromium with software WebGL, the site
// served on a free port, and the reason to skip when something is missing.
"use strict";
const fs = require("fs");
const path = require("path");
const { serve } = require("../../tools/webserve/serve.js");

const ROOT = path.resolve(__dirname, "../..");
const WEB = process.env.PC_WEB_DIR || path.join(ROOT, "build-web/site");
const NATIVE = process.env.PC_NATIVE || path.join(ROOT, "build/puppycare");
const CHROMIUM = process.env.PC_CHROMIUM || "/usr/bin/chromium";
const SHOTS = process.env.PC_SHOTS || path.join(ROOT, "build-web/shots");
// Software WebGL: CI has no GPU.
const CHROMIUM_ARGS = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", "--no-sandbox"];

function missing() {
  if (!fs.existsSync(path.join(WEB, "index.html"))) return `no browser build in ${WEB} (bash scripts/web.sh --build)`;
  if (!fs.existsSync(NATIVE)) return `no desktop build at ${NATIVE}`;
  if (!fs.existsSync(CHROMIUM)) return `no Chromium at ${CHROMIUM} (bash scripts/web-deps.sh)`;
  try {
    require.resolve("playwright-core");
  } catch (e) {
    return "playwright-core is not installed (bash scripts/web-deps.sh --test)";
  }
  return null;
}

// The site's table of packs, as the page reads it.
function siteTable() {
  const html = fs.readFileSync(path.join(WEB, "index.html"), "utf8");
  const m = /var PC_SITE = (\{.*?\});\n/.exec(html);
  if (!m) throw new Error("the page has no table of packs");
  return JSON.parse(m[1]);
}

// Every pack's files and the page's own as the page writes them, into dir (the browser's assets,
// for the desktop).
function unpackSite(dir) {
  const site = siteTable();
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  for (const pack of Object.values(site.packs)) {
    const data = fs.readFileSync(path.join(WEB, pack.url));
    for (const [name, at, size] of pack.files) fs.writeFileSync(path.join(dir, name), data.subarray(at, at + size));
  }
  for (const [name, url] of Object.entries(site.loose || {})) fs.copyFileSync(path.join(WEB, url), path.join(dir, name));
  return dir;
}

async function launch() {
  const { chromium } = require("playwright-core");
  return chromium.launch({ executablePath: CHROMIUM, args: CHROMIUM_ARGS });
}

// The site (or another folder) on a free port for the length of fn(base).
async function withServer(fn, dir = WEB) {
  let server;
  const port = await new Promise((resolve) => { server = serve(dir, 0, resolve); });
  try {
    return await fn(`http://127.0.0.1:${port}/`);
  } finally {
    server.close();
  }
}

// A page of 540 x 960 in a fresh Chromium, its console and errors kept in logs.
async function withBrowser(fn) {
  const browser = await launch();
  try {
    await withServer(async (base) => {
      const page = await browser.newPage({ viewport: { width: 540, height: 960 } });
      const logs = [];
      page.on("console", (m) => logs.push(m.text()));
      page.on("pageerror", (e) => logs.push("page error: " + e.message));
      await fn(page, base, logs);
    });
  } finally {
    await browser.close();
  }
}

function savePng(name, dataUrl) {
  fs.mkdirSync(SHOTS, { recursive: true });
  fs.writeFileSync(path.join(SHOTS, name), Buffer.from(dataUrl.split(",")[1], "base64"));
}

async function canvasPng(page) {
  return page.evaluate(() => document.getElementById("canvas").toDataURL("image/png"));
}

// Canvas units (640 x 1136, y up) to page pixels: the canvas fills the page, and the game's
// canvas is fitted whole into it, centred, at one scale.
async function pagePoint(page, x, y) {
  const b = await page.locator("#canvas").boundingBox();
  const s = Math.min(b.width / 640, b.height / 1136);
  return { x: b.x + b.width / 2 + (x - 320) * s, y: b.y + b.height / 2 - (y - 568) * s };
}

// Waits until the running screen is `name` with no transition, then a little for its entrance.
async function running(page, name, timeout = 20000) {
  await page.waitForFunction((n) => Module.pcDump().running === n && !Module.pcDump().transition, name, { timeout })
    .catch(() => { throw new Error("never reached " + name); });
  await page.waitForTimeout(300);
}

module.exports = { ROOT, WEB, NATIVE, CHROMIUM, CHROMIUM_ARGS, SHOTS, missing, siteTable, unpackSite, launch, withServer,
  withBrowser, savePng, canvasPng, pagePoint, running };
