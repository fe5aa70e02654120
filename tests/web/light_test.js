// The browser game as a phone on a home connection gets it, measured with Chromium's own network
// log: the bytes before the first frame, the bytes of the whole game (every pack), the time to the
// first frame at 10 Mbit/s with 40 ms of delay; a level asked for before its pack waits under the
// paw bar; the page is installable, and a reload with the network off plays.
//   node --test tests/web/light_test.js      (after bash scripts/web.sh --build)
"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { WEB, CHROMIUM, CHROMIUM_ARGS, SHOTS, missing, siteTable, launch, withServer, pagePoint, running } =
  require("./webutil.js");

const why = missing();
const MB = 1e6;
const mb = (n) => `${(n / MB).toFixed(2)} MB (${(n / 1048576).toFixed(2)} MiB)`;
const HOME = { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 };
// The service worker's own fetches stay out of the page's log and its throttling: it is kept off
// here, and has a test of its own.
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  serviceWorkers: "block" };

// Every request of a page as Chromium's network log tells it: when it left, its bytes on the wire
// (headers too) and how the answer was encoded.
async function networkLog(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  const requests = new Map();
  cdp.on("Network.requestWillBeSent", (e) => requests.set(e.requestId, { url: e.request.url, sent: e.wallTime * 1000, bytes: 0 }));
  cdp.on("Network.responseReceived", (e) => {
    const r = requests.get(e.requestId);
    if (!r) return;
    r.status = e.response.status;
    const h = Object.fromEntries(Object.entries(e.response.headers).map(([k, v]) => [k.toLowerCase(), v]));
    r.encoding = h["content-encoding"] || "";
    r.fromCache = e.response.fromDiskCache || e.response.fromServiceWorker;
  });
  cdp.on("Network.loadingFinished", (e) => { const r = requests.get(e.requestId); if (r) { r.bytes = e.encodedDataLength; r.done = true; } });
  return { cdp, requests };
}

const sum = (list) => list.reduce((a, r) => a + r.bytes, 0);
const packsIn = (names) => names.every((n) => Module.pcPacks.state[n] === "in");

test("the first frame comes after the menus alone, the rest while the child plays", { skip: why || false, timeout: 240000 }, async () => {
  const site = siteTable();
  const browser = await launch();
  try {
    await withServer(async (base) => {
      const context = await browser.newContext(PHONE);
      const page = await context.newPage();
      const logs = [];
      page.on("console", (m) => { if (!/blocked by Playwright/.test(m.text())) logs.push(`${m.type()}: ${m.text()}`); });
      page.on("pageerror", (e) => logs.push("page error: " + e.message));
      const { cdp, requests } = await networkLog(context, page);
      await cdp.send("Network.emulateNetworkConditions", HOME);
      await page.goto(base);
      await page.waitForFunction(() => window.Module && Module.pcFirstFrameAt, null, { timeout: 60000 });
      const first = await page.evaluate(() => ({ at: Module.pcFirstFrameAt, title: Module.pcPacks.titleAt, epoch: performance.timeOrigin + Module.pcFirstFrameAt,
        loading: document.getElementById("loading").className }));
      // Nothing leaves before the first frame that the first frame does not need: the background
      // packs start after it, so what was asked for before it is what it cost.
      await page.waitForFunction(packsIn, site.order, { timeout: 120000 });
      await page.waitForTimeout(500);
      const all = [...requests.values()];
      const before = all.filter((r) => r.sent <= first.epoch);
      const bytesBefore = sum(before), bytesAll = sum(all);
      if (process.env.PC_NET_LOG) for (const r of all) console.log(r.url, r.bytes, r.encoding, r.status, r.done);
      const program = all.filter((r) => /\/index\.[0-9a-f]+\.(js|wasm)$/.test(r.url));
      console.log(`first frame after ${mb(bytesBefore)} in ${before.length} requests, ` +
        `${(first.at / 1000).toFixed(2)} s at 10 Mbit/s with 40 ms delay (the title on screen at ${(first.title / 1000).toFixed(2)} s); the whole game ${mb(bytesAll)} ` +
        `in ${all.length} requests; program ${program.map((r) => `${path.basename(r.url)} ${(r.bytes / 1024).toFixed(0)} kB ${r.encoding || "plain"}`).join(", ")}`);
      assert.ok(bytesBefore <= 2.5 * MB, `${bytesBefore} bytes before the first frame: ${before.map((r) => r.url).join(" ")}`);
      assert.ok(bytesAll <= 6 * MB, `the whole game is ${mb(bytesAll)}`);
      assert.strictEqual(first.loading, "hidden", "the loading picture stays over the first frame");
      for (const r of program) assert.match(r.encoding, /^(br|gzip)$/, `${r.url} comes uncompressed`);
      // Every pack once, none twice.
      for (const name of site.order) {
        const got = all.filter((r) => r.url.endsWith("/" + site.packs[name].url));
        assert.strictEqual(got.length, 1, `the ${name} pack was fetched ${got.length} times`);
      }
      assert.ok(all.every((r) => r.status === 200), all.filter((r) => r.status !== 200).map((r) => `${r.url} ${r.status}`).join(", "));
      // The debug lines stay out of the console; the address's ?debug brings them back. A first
      // screen named in the address comes with its packs.
      assert.deepStrictEqual(logs, [], "the console is not quiet");
      await page.goto(base + "?debug&start=TeethClean");
      await page.waitForFunction(() => window.Module && Module.pcFirstFrameAt, null, { timeout: 60000 });
      assert.ok(logs.some((l) => /SCREEN_SIZE/.test(l)), "?debug shows no debug lines: " + logs.slice(0, 5).join(" | "));
      assert.deepStrictEqual(await page.evaluate(() => [Module.pcDump().running, Module.pcEvents.filter((e) => e.ev === "missing")]),
        ["TeethClean", []]);
      await context.close();
    });
  } finally {
    await browser.close();
  }
});

test("a level asked for before its pack waits under the paw bar; full screen on the main screen", { skip: why || false, timeout: 240000 }, async () => {
  const site = siteTable();
  const browser = await launch();
  try {
    await withServer(async (base) => {
      const context = await browser.newContext({ viewport: { width: 540, height: 960 }, serviceWorkers: "block" });
      const page = await context.newPage();
      const { cdp } = await networkLog(context, page);
      const click = async (x, y) => { const p = await pagePoint(page, x, y); await page.mouse.click(p.x, p.y); };
      await page.goto(base);
      await page.waitForFunction(() => window.Module && Module.pcFirstFrameAt, null, { timeout: 60000 });
      // A slow line from here on: the colouring pack, fetched last, cannot be in when it is asked for.
      await cdp.send("Network.emulateNetworkConditions", { ...HOME, downloadThroughput: 100e3 / 8 });
      await page.waitForTimeout(800);
      const full = () => page.evaluate(() => document.getElementById("full").className);
      assert.strictEqual(await full(), "can", "no full-screen button on the main screen");
      await click(170.78, 170.4);
      await running(page, "Character_Selection");
      assert.strictEqual(await full(), "", "the full-screen button stays over the game's own corners");
      await page.waitForTimeout(1200);
      await click(150, 338);
      await running(page, "LevelScreen");
      await page.waitForTimeout(1200);
      assert.strictEqual(await page.evaluate(() => Module.pcPacks.state.DrawingView), "out");
      const state = () => page.evaluate(() => ({ bar: document.getElementById("loading").className,
        running: Module.pcDump().running, wants: Module.pcPacks.waiting }));
      await click(120, 134);   // the colouring card
      await page.waitForFunction(() => document.getElementById("loading").className === "waiting", null, { timeout: 5000 });
      assert.deepStrictEqual(await state(), { bar: "waiting", running: "LevelScreen", wants: "DrawingView" });
      fs.mkdirSync(SHOTS, { recursive: true });
      await page.screenshot({ path: path.join(SHOTS, "level-waits.png") });
      // Touches go through the bar: another card is the new wish (once the first tap's pulse is
      // over); the back key gives up waiting.
      await page.waitForTimeout(1400);
      await click(520, 391);   // the puzzle card, fetched last but one
      await page.waitForFunction(() => Module.pcPacks.waiting === "Dog_Puzzel", null, { timeout: 5000 });
      await page.keyboard.press("Escape");
      await running(page, "Character_Selection");
      assert.deepStrictEqual(await state(), { bar: "hidden", running: "Character_Selection", wants: null });
      await cdp.send("Network.emulateNetworkConditions", HOME);
      await page.waitForFunction(packsIn, ["shared", "Dog_Puzzel"], { timeout: 60000 });
      await page.waitForTimeout(500);
      assert.strictEqual((await state()).running, "Character_Selection", "a wish given up still opened its level");
      // Asked for again once its pack is in, the level opens at once.
      await page.waitForTimeout(700);
      await click(150, 338);
      await running(page, "LevelScreen");
      await page.waitForTimeout(1200);
      await click(520, 391);
      await running(page, "Dog_Puzzel");
      assert.strictEqual((await state()).bar, "hidden");
      assert.ok(site.screens.Dog_Puzzel.every((n) => n === "shared" || n === "Dog_Puzzel"));
      await context.close();
    });
  } finally {
    await browser.close();
  }
});

test("the page installs, a reload with the network off plays, and a new build replaces the old",
  { skip: why || false, timeout: 240000 }, async () => {
  const site = siteTable();
  // A copy of the site, which then becomes a new build.
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), "pc-site-"));
  fs.cpSync(WEB, copy, { recursive: true });
  const { chromium } = require("playwright-core");
  // A profile of its own: Chromium installs nothing from an incognito-like context.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "pc-profile-"));
  const context = await chromium.launchPersistentContext(profile, { executablePath: CHROMIUM, args: CHROMIUM_ARGS,
    viewport: { width: 540, height: 960 } });
  try {
    await withServer(async (base) => {
      const page = context.pages()[0] || await context.newPage();
      const errors = [];
      page.on("pageerror", (e) => errors.push(e.message));
      const { cdp } = await networkLog(context, page);
      await page.goto(base);
      await page.waitForFunction(packsIn, site.order, { timeout: 120000 });
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 20000 });

      const manifest = await cdp.send("Page.getAppManifest");
      assert.deepStrictEqual(manifest.errors, [], "the manifest has errors");
      const m = JSON.parse(manifest.data);
      assert.strictEqual(m.display, "fullscreen");
      assert.strictEqual(m.orientation, "portrait");
      assert.match(m.theme_color, /^#[0-9a-f]{6}$/);
      const sizes = m.icons.map((i) => Number(i.sizes.split("x")[0]));
      assert.ok(sizes.includes(192) && sizes.includes(512), "icons: " + sizes.join(", "));
      for (const i of m.icons) assert.ok(fs.existsSync(path.join(WEB, i.src)), i.src);
      const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
      assert.deepStrictEqual(installabilityErrors, [], "Chromium would not install the page");

      // The network off: the page, the program and every pack come from the service worker.
      await context.setOffline(true);
      await cdp.send("Network.emulateNetworkConditions", { ...HOME, offline: true });
      await page.reload();
      await page.waitForFunction(() => window.Module && Module.pcFirstFrameAt, null, { timeout: 60000 });
      await running(page, "MainScreen");
      const p = await pagePoint(page, 170.78, 170.4);
      await page.mouse.click(p.x, p.y);
      await running(page, "Character_Selection");
      const offline = await page.evaluate(() => ({ online: navigator.onLine, missing: Module.pcEvents.filter((e) => e.ev === "missing") }));
      assert.deepStrictEqual(offline, { online: false, missing: [] });

      // Online again with a new build: its worker takes over and the old build's cache goes.
      const old = await page.evaluate(() => caches.keys());
      assert.deepStrictEqual(old, ["puppycare-" + site.version]);
      fs.writeFileSync(path.join(copy, "sw.js"), fs.readFileSync(path.join(copy, "sw.js"), "utf8")
        .replace(`"${site.version}"`, '"next-build"'));
      const html = fs.readFileSync(path.join(copy, "index.html"), "utf8").replace("<title>", '<meta name="pc-build" content="next"><title>');
      fs.writeFileSync(path.join(copy, "index.html"), html);
      for (const z of [".br", ".gz"]) fs.rmSync(path.join(copy, "index.html" + z), { force: true });
      await cdp.send("Network.emulateNetworkConditions", HOME);
      await context.setOffline(false);
      await page.reload();
      let keys = [];
      for (let i = 0; i < 60 && keys.join() !== "puppycare-next-build"; i++) {
        await page.waitForTimeout(500);
        keys = await page.evaluate(() => caches.keys());
      }
      assert.deepStrictEqual(keys, ["puppycare-next-build"], "the old build's cache stays");
      assert.ok(await page.evaluate(() => !!document.querySelector('meta[name="pc-build"]')), "the old page came back");
      assert.deepStrictEqual(errors, []);
    }, copy);
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(copy, { recursive: true, force: true });
  }
});
