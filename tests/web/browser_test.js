// The browser build in headless Chromium against the desktop's headless run: the same script and
// seed must end on the same picture (within a small tolerance: fonts are rasterised by another
// library, and WebGL samples a little differently) and write the same event log.
//   node --test tests/web/browser_test.js      (after bash scripts/web.sh --build)
// Skips, saying why, when the browser build, Chromium or playwright-core is missing.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");

const { ROOT, NATIVE, SHOTS, missing, unpackSite, launch, withServer, withBrowser, savePng, canvasPng, pagePoint,
  running: runningOn } = require("./webutil.js");

const why = missing();
const TEETH = fs.readFileSync(path.join(ROOT, "scripts/examples/teeth.txt"), "utf8");
// The same runs on both sides: the teeth level to its popup, and the dots screen, whose numbers
// are labels (the browser rasterises them with another font library).
const RUNS = [
  { name: "teeth-end", opts: { start: "TeethClean", puppy: "1", seed: "7", screen: "640x1136" }, script: TEETH,
    popup: true },
  { name: "dots", opts: { start: "Dog_ConnectTheDot", puppy: "1", seed: "3", screen: "640x1136", seconds: "2" } },
];

// The pixels of two PNGs (data: URLs), compared in the page: how many differ by more than
// `tol` in any channel, and the largest difference.
async function comparePng(page, a, b, tol) {
  return page.evaluate(async ({ a, b, tol }) => {
    const load = (src) => new Promise((ok, bad) => { const i = new Image(); i.onload = () => ok(i); i.onerror = bad; i.src = src; });
    const [ia, ib] = await Promise.all([load(a), load(b)]);
    if (ia.width !== ib.width || ia.height !== ib.height)
      return { sizeA: [ia.width, ia.height], sizeB: [ib.width, ib.height] };
    const px = (img) => {
      const c = document.createElement("canvas");
      c.width = img.width; c.height = img.height;
      const g = c.getContext("2d");
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, c.width, c.height).data;
    };
    const da = px(ia), db = px(ib);
    let off = 0, worst = 0, sum = 0;
    for (let i = 0; i < da.length; i += 4) {
      let d = 0;
      for (let k = 0; k < 3; k++) d = Math.max(d, Math.abs(da[i + k] - db[i + k]));
      worst = Math.max(worst, d);
      sum += d;
      if (d > tol) off++;
    }
    return { pixels: da.length / 4, off, worst, mean: sum / (da.length / 4) };
  }, { a, b, tol });
}

function nativeRun(dir, run, assets) {
  const args = ["--headless"];
  if (assets) args.push("--assets", assets);
  for (const [k, v] of Object.entries(run.opts)) args.push("--" + k, v);
  if (run.script !== undefined) {
    fs.writeFileSync(path.join(dir, "script.txt"), run.script);
    args.push("--script", path.join(dir, "script.txt"));
  }
  args.push("--events", path.join(dir, "events.jsonl"), "--screenshot", path.join(dir, "end.png"));
  execFileSync(NATIVE, args, { stdio: ["ignore", "ignore", "inherit"] });
  return {
    png: "data:image/png;base64," + fs.readFileSync(path.join(dir, "end.png")).toString("base64"),
    events: fs.readFileSync(path.join(dir, "events.jsonl"), "utf8"),
  };
}

// Log lines name the backend that wrote them ("[sdl] ..." against "[web] ..."); the game's own
// events must agree.
function gameEvents(text) {
  return text.split("\n").filter((l) => l.trim()).map((l) => JSON.parse(l)).filter((e) => e.ev !== "log");
}

test("scripted runs in the browser end as on the desktop, and its light pictures look as the desktop's",
  { skip: why || false, timeout: 240000 }, async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "pc-web-"));
  // The desktop game once with its own assets, once with the browser's (the packs' lighter
  // pictures): the renderers are compared on the same pictures, and the pictures on one renderer.
  const light = unpackSite(path.join(dir, "light-assets"));
  await withBrowser(async (page, base, logs) => {
    for (const run of RUNS) {
      const native = nativeRun(dir, run);
      const nativeLight = nativeRun(dir, run, light);
      const q = new URLSearchParams(run.script === undefined ? run.opts : { ...run.opts, script: run.script });
      await page.goto(base + "?" + q.toString());
      await page.waitForFunction(() => window.Module && Module.pcResult, null, { timeout: 200000 });
      const result = await page.evaluate(() => Module.pcResult);
      assert.strictEqual(result.rc, 0, `${run.name}: the scripted run failed: ${result.error}\n${logs.join("\n")}`);
      const shot = await canvasPng(page);
      savePng(`${run.name}-web.png`, shot);
      savePng(`${run.name}-native.png`, native.png);

      const web = gameEvents(result.events), desk = gameEvents(native.events);
      // The popup's fanfare: the level was played to its end.
      if (run.popup)
        assert.ok(desk.some((e) => e.ev === "effect" && /FullScreen\.mp3$/.test(e.file)), "the desktop run did not reach the popup");
      assert.deepStrictEqual(web, desk, `${run.name}: the event logs differ`);
      assert.deepStrictEqual(gameEvents(nativeLight.events), desk, `${run.name}: the light pictures change the play`);

      const diff = await comparePng(page, shot, nativeLight.png, 48);
      const pictures = await comparePng(page, nativeLight.png, native.png, 24);
      console.log(`${run.name}: ${desk.length} events agree; renderers differ by ${JSON.stringify(diff)}; ` +
        `the light pictures by ${JSON.stringify(pictures)}`);
      assert.ok(diff.pixels, `${run.name}: the pictures differ in size: ${JSON.stringify(diff)}`);
      // Label edges and sampling may differ; the scene itself must match.
      assert.ok(diff.off / diff.pixels < 0.02, `${run.name}: too many pixels differ: ${JSON.stringify(diff)}`);
      assert.ok(diff.mean < 3, `${run.name}: the pictures differ on average by ${diff.mean}`);
      // Quantised and re-encoded, the pictures differ by a grain of dither and a few edge pixels
      // of the softer outlines: nothing a child could see.
      assert.ok(pictures.off / pictures.pixels < 0.001 && pictures.mean < 2,
        `${run.name}: the light pictures differ visibly: ${JSON.stringify(pictures)}`);
    }
  });
  fs.rmSync(dir, { recursive: true, force: true });
});

// The page address is held to the desktop's limits: a day of seconds at most (1e308 used to
// freeze the tab for an hour), no sign on a seed, five digits a side.
test("address options past the desktop's limits are refused at once", { skip: why || false, timeout: 120000 }, async () => {
  await withBrowser(async (page, base) => {
    for (const [query, option] of [["seconds=1e308", "--seconds"], ["seed=-1", "--seed"], ["screen=99999999999x5", "--screen"]]) {
      await page.goto(base + "?" + query);
      await page.waitForFunction(() => window.Module && Module.pcResult, null, { timeout: 30000 });
      const result = await page.evaluate(() => Module.pcResult);
      assert.strictEqual(result.rc, 2, `${query}: ${JSON.stringify(result)}`);
      assert.ok(result.error.includes(option), `${query}: ${result.error}`);
    }
  });
});

async function waitForEvent(page, from, pred, what) {
  await page.waitForFunction(({ from, pred }) => (Module.pcEvents || []).slice(from).some(new Function("e", "return " + pred)),
    { from, pred }, { timeout: 20000 }).catch(() => { throw new Error("no event: " + what); });
}

// A node of a dump's tree showing an image, or null.
function findImage(node, image) {
  if (!node || typeof node !== "object") return null;
  if (node.image === image) return node;
  for (const c of node.children || []) {
    const f = findImage(c, image);
    if (f) return f;
  }
  return null;
}
const showsChild = (node, image) => !!node && (node.children || []).some((c) => c.image === image && c.visible);

test("played by hand: sound after the first touch, progress and drawings kept across a reload, the end page", { skip: why || false, timeout: 240000 }, async () => {
  await withBrowser(async (page, base, logs) => {
    const ready = () => page.waitForFunction(() => window.Module && Module.calledRun && Module.pcEvents, null, { timeout: 60000 });
    const dump = () => page.evaluate(() => Module.pcDump());
    const click = async (x, y) => { const p = await pagePoint(page, x, y); await page.mouse.click(p.x, p.y); };
    const running = (name) => runningOn(page, name);
    // What was saved has reached the browser's storage: a copy after the last save is done.
    const kept = async () => {
      const n = await page.evaluate(() => Module.pcPersisted || 0);
      await page.waitForFunction((n) => (Module.pcPersisted || 0) > n && !Module.pcPersisting, n, { timeout: 20000 });
    };
    await page.goto(base);
    await ready();
    await page.waitForTimeout(2500);
    savePng("main-web.png", await canvasPng(page));
    const box = await page.locator("#canvas").boundingBox();
    assert.ok(Math.abs(box.width - 540) < 1 && Math.abs(box.height - 960) < 1, "the canvas does not fill the window");
    assert.strictEqual(await page.evaluate(() => Module.pcAudio.unlocked), false, "sound started before any touch");
    let d = await dump();
    assert.ok(!findImage(d.tree, "More_Apps.png") || !findImage(d.tree, "More_Apps.png").visible, "a more-apps button without a store page");

    // The sound button: the first touch starts the browser's sound, and switches it off.
    let n = await page.evaluate(() => Module.pcEvents.length);
    await click(48, 1084);
    await waitForEvent(page, n, "e.ev === 'effects_volume' || e.ev === 'music_volume' || e.ev === 'effect'", "a sound-button event");
    assert.strictEqual(await page.evaluate(() => Module.pcAudio.unlocked), true, "the touch did not start the sound");
    assert.strictEqual((await dump()).globals.isSoundOnOff, true);

    // Puppy 3, the colouring card, a stroke and "done".
    await page.waitForTimeout(800);
    await click(170.78, 170.4);
    await running("Character_Selection");
    await page.waitForTimeout(1200);
    savePng("characters-web.png", await canvasPng(page));
    await click(150, 338);
    await running("LevelScreen");
    await page.waitForTimeout(1200);
    await click(120, 134);
    await running("DrawingView");
    await page.waitForTimeout(1600);
    const a = await pagePoint(page, 150, 700), b = await pagePoint(page, 450, 700);
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    await page.mouse.move(b.x, b.y, { steps: 25 });
    await page.mouse.up();
    await page.waitForTimeout(600);
    await click(560, 1066);
    await page.waitForFunction(() => !!JSON.stringify(Module.pcDump().tree).match(/Right-Button\.png/), null, { timeout: 10000 });
    await kept();

    // A reload: the puppy, the mute, the stamp and the drawing are all there.
    await page.reload();
    await ready();
    await page.waitForTimeout(1500);
    d = await dump();
    assert.strictEqual(d.globals.Selected_Charater, 3, "the puppy was forgotten");
    assert.strictEqual(d.globals.isSoundOnOff, true, "the mute was forgotten");
    assert.ok(findImage(d.tree, "Sound_Off.png"), "the sound button does not show the mute");
    const files = await page.evaluate(() => FS.readdir("/data"));
    assert.ok(files.includes("Drawing_1.json"), "the finished page is not in the gallery: " + files.join(", "));
    await click(170.78, 170.4);
    await running("Character_Selection");
    d = await dump();
    for (let k = 1; k <= 4; k++)
      assert.strictEqual(showsChild(findImage(d.tree, `Char_Thumb_${k}.png`), "Char_Thumb_Glow.png"), k === 3, `the glow on puppy ${k}`);
    await page.waitForTimeout(1200);
    await click(640 - 75, 1136 - 80);   // the next button
    await running("LevelScreen");
    await page.waitForTimeout(1200);   // every card has popped in
    d = await dump();
    assert.ok(showsChild(findImage(d.tree, "Level_Thumb12.png"), "Level_Done.png"), "the colouring card is not stamped");
    assert.ok(!showsChild(findImage(d.tree, "Level_Thumb1.png"), "Level_Done.png"), "a card stamped that was not played");
    savePng("levels-web.png", await canvasPng(page));

    // Escape is the back key: to the puppies, to the main screen, then the grown-ups' gate.
    for (const to of ["Character_Selection", "MainScreen"]) {
      await page.waitForTimeout(1200);
      await page.keyboard.press("Escape");
      await running(to);
    }
    await page.waitForTimeout(1000);
    await page.keyboard.press("Escape");
    await page.keyboard.press("Enter");   // no key says yes
    await page.waitForTimeout(500);
    assert.strictEqual((await dump()).running, "MainScreen");
    // A grown-up holds the padlock, then quits from the parent corner: the end page.
    const lock = await pagePoint(page, 320, 509);
    await page.mouse.move(lock.x, lock.y);
    await page.mouse.down();
    await page.waitForTimeout(3400);
    await page.mouse.up();
    await running("ParentCorner");
    await click(460, 420);   // quit
    await page.waitForTimeout(600);
    await click(425.8, 471.4);   // the tick
    await page.waitForFunction(() => getComputedStyle(document.getElementById("goodbye")).display !== "none", null, { timeout: 10000 });
    await page.waitForTimeout(800);
    const endPage = await page.evaluate(() => {
      const g = document.getElementById("goodbye"), b = document.getElementById("play-again").getBoundingClientRect();
      return { text: g.innerText.trim(), picture: getComputedStyle(g).backgroundImage, w: b.width, h: b.height, src: document.getElementById("play-again").src };
    });
    fs.mkdirSync(SHOTS, { recursive: true });
    await page.screenshot({ path: path.join(SHOTS, "end-page-web.png") });
    assert.strictEqual(endPage.text, "", "the end page has words a child cannot read");
    assert.ok(/^url\(/.test(endPage.picture), "the end page shows no picture");
    assert.ok(/^blob:/.test(endPage.src), "the play button is not the game's own");
    assert.ok(endPage.w >= 150 && endPage.h >= 150, "the play button is small: " + JSON.stringify(endPage));
    // Its play button starts the game again.
    const again = await page.locator("#play-again").boundingBox();
    await page.mouse.click(again.x + again.width / 2, again.y + again.height / 2);
    await page.waitForLoadState("load");
    await ready();
    assert.strictEqual(await page.evaluate(() => getComputedStyle(document.getElementById("goodbye")).display), "none");

    const errors = logs.filter((l) => /page error|Aborted|exception/i.test(l));
    assert.deepStrictEqual(errors, [], logs.join("\n"));
  });
});

// The page's border rows and columns: how many pixels are black (nothing drawn there).
async function blackBorder(page) {
  return page.evaluate(() => {
    const c = document.getElementById("canvas");
    const g = document.createElement("canvas");
    g.width = c.width; g.height = c.height;
    const x = g.getContext("2d");
    x.drawImage(c, 0, 0);
    const d = x.getImageData(0, 0, g.width, g.height).data;
    let black = 0, all = 0;
    const look = (i, j) => { const k = (j * g.width + i) * 4; black += d[k] < 8 && d[k + 1] < 8 && d[k + 2] < 8; all++; };
    for (let i = 0; i < g.width; i++) { look(i, 0); look(i, g.height - 1); }
    for (let j = 0; j < g.height; j++) { look(0, j); look(g.width - 1, j); }
    return black / all;
  });
}

test("the page follows the window: a resize fits the game again, a phone held sideways is asked to turn",
  { skip: why || false, timeout: 180000 }, async () => {
  await withBrowser(async (page, base, logs) => {
    await page.goto(base);
    await page.waitForFunction(() => window.Module && Module.calledRun && Module.pcEvents, null, { timeout: 60000 });
    await page.waitForTimeout(1500);
    for (const [w, h] of [[1136, 640], [1000, 1000], [600, 1334]]) {
      const n = await page.evaluate(() => Module.pcEvents.length);
      await page.setViewportSize({ width: w, height: h });
      await waitForEvent(page, n, `e.ev === 'log' && /The window is now ${w} x ${h}/.test(e.text)`, `the fit for ${w}x${h}`);
      await page.waitForTimeout(500);
      const size = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
      assert.deepStrictEqual(size, [w, h], "the drawing buffer does not follow the window");
      savePng(`main-${w}x${h}-web.png`, await canvasPng(page));
      assert.ok(await blackBorder(page) < 0.01, `${w}x${h}: the picture does not reach the window's edges`);
    }
    // A tap lands where the play button now stands.
    const n = await page.evaluate(() => Module.pcEvents.length);
    const play = await pagePoint(page, 170.78, 170.4);
    await page.mouse.click(play.x, play.y);
    await waitForEvent(page, n, "e.ev === 'scene' && e.name === 'Character_Selection'", "the character screen");
  });

  // A phone on its side: a picture asks to turn it, and the game waits under it.
  const browser = await launch();
  try {
    await withServer(async (base) => {
      const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true,
        deviceScaleFactor: 2 });
      const page = await phone.newPage();
      await page.goto(base);
      await page.waitForFunction(() => window.Module && Module.calledRun && Module.pcEvents, null, { timeout: 60000 });
      await page.waitForTimeout(1000);
      assert.strictEqual(await page.locator("#turn").isVisible(), false, "upright, the game shows");
      const n = await page.evaluate(() => Module.pcEvents.length);
      await page.setViewportSize({ width: 844, height: 390 });
      await page.waitForTimeout(500);
      assert.strictEqual(await page.locator("#turn").isVisible(), true, "sideways, no picture asks to turn the phone");
      await waitForEvent(page, n, "e.ev === 'music_pause'", "the game waiting while the phone is sideways");
      fs.mkdirSync(SHOTS, { recursive: true });
      await page.screenshot({ path: path.join(SHOTS, "turn-the-phone.png") });
      const m = await page.evaluate(() => Module.pcEvents.length);
      await page.setViewportSize({ width: 390, height: 844 });
      await page.waitForTimeout(500);
      assert.strictEqual(await page.locator("#turn").isVisible(), false, "upright again, the picture stays");
      await waitForEvent(page, m, "e.ev === 'music_resume'", "the game going on once the phone is upright");
    });
  } finally {
    await browser.close();
  }
});
