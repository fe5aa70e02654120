// Which pack a file goes to, read from the game's source: the names a source mentions (printf
// patterns too), and the rules that put a file in the menus', a level's or the shared pack; and
// what the lighter sounds keep.
//   node --test tests/web/pack_test.js
"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const { mentions, placeOfSource, assign, lighterMp3, wavInfo } = require("../../tools/webpack/pack.js");

const matches = (source, file) => mentions(source).some((n) => (n.exact ? n.exact === file : n.re.test(file)));

test("a source names files by their literal names and by printf patterns", () => {
  for (const [source, file, named] of [
    ['setTexture("Teeth_BG.jpg")', "Teeth_BG.jpg", true],
    ['fmt("Dog%d_Face.png", d)', "Dog3_Face.png", true],
    ['fmt("Dog%d_Face.png", d)', "Dog_Face.png", false],
    ['fmt("Teeth_Dirt_%d_%d.png", a, b)', "Teeth_Dirt_6_4.png", true],
    ['fmt("Level_Text%02d.png", n)', "Level_Text07.png", true],
    ['fmt("%s_Thumb.png", name)', "Salon_Thumb.png", true],
    // Nothing but the extension fixed: says nothing, names nothing.
    ['fmt("%s%d.png", a, b)', "Teeth_BG1.png", false],
    ['playEffect("btn_tap.mp3")', "btn_tap.mp3", true],
    ['"Teeth.plist"', "Teeth_spry.plist", false],
    ['"a \\"quoted\\" Dog1_Face.png"', "Dog1_Face.png", false],
    // A stem numbered in the code.
    ['{"", "DressItem_Dress", "DressItem_Cap"}', "DressItem_Cap7.png", true],
    ['{"", "DressItem_Dress", "DressItem_Cap"}', "DressItem_Capital.png", false],
    ['"Short"', "Short1.png", false],
  ])
    assert.strictEqual(matches(source, file), named, `${source} names ${file}`);
});

test("each source has its place, and each file the pack of the places that name it", () => {
  for (const [rel, place] of [["care/TeethClean.cpp", "TeethClean"], ["play/DressUp.h", "DressUp"],
    ["menus/MainScreen.cpp", "menus"], ["menus/Grownup_Gate.cpp", "menus"], ["core/DogFigure.cpp", "menus"],
    ["play/Dog_ConnectTheDot.cpp", "DreamView"], ["play/UserDrwing.cpp", "DrawingView"],
    ["menus/Complete_Screen.cpp", "shared"], ["core/CareKit.cpp", "shared"], ["menus/SplashScreen.cpp", "extras"]])
    assert.strictEqual(placeOfSource(rel), place, rel);

  const sources = [
    { place: "menus", names: mentions('"Main_BG.jpg" "Shared_Button.png"') },
    { place: "TeethClean", names: mentions('"Teeth_BG.jpg" "Tith_Tool_%d.png" "Shared_Button.png" "Teeth_spry.plist"') },
    { place: "Dog_Salon", names: mentions('"Salon_BG.jpg" "Soap.png" "Bubbles.plist"') },
    { place: "DressUp", names: mentions('"Soap.png" "Bubbles.plist"') },
    { place: "shared", names: mentions('fmt("View_%d.mp3", LevelNo) "Pop_Rays.png"') },
  ];
  const files = ["Main_BG.jpg", "Shared_Button.png", "Teeth_BG.jpg", "Tith_Tool_3.png", "Salon_BG.jpg", "Soap.png",
    "View_1.mp3", "View_3_2.mp3", "View_13.mp3", "Pop_Rays.png", "Unnamed_Main.png", "Unnamed.png",
    "Teeth_spry.plist", "particle_Teeth_spry.png", "Bubbles.plist", "particle_bubble.png"];
  const groups = new Map([["Unnamed_Main.png", "main"], ["Unnamed.png", "teeth"]]);
  const textures = new Map([["Teeth_spry.plist", "particle_Teeth_spry.png"], ["Bubbles.plist", "particle_bubble.png"]]);
  const packOf = assign(files, sources, groups, textures);
  assert.deepStrictEqual(Object.fromEntries(files.map((f) => [f, packOf.get(f)])), {
    "Main_BG.jpg": "menus",
    "Shared_Button.png": "menus",          // a menu screen names it too: there before the first frame
    "Teeth_BG.jpg": "TeethClean",
    "Tith_Tool_3.png": "TeethClean",
    "Salon_BG.jpg": "Dog_Salon",
    "Soap.png": "shared",                 // two levels name it
    "View_1.mp3": "TeethClean",           // a level's spoken line goes with its level
    "View_3_2.mp3": "DreamView",
    "View_13.mp3": "shared",              // no level 13
    "Pop_Rays.png": "shared",
    "Unnamed_Main.png": "menus",          // named nowhere: its art group's screens
    "Unnamed.png": "shared",
    "Teeth_spry.plist": "TeethClean",
    "particle_Teeth_spry.png": "TeethClean",   // a particle's picture goes with its description
    "Bubbles.plist": "shared",
    "particle_bubble.png": "shared",
  });
  assert.strictEqual(packOf.get("sound-lengths.txt"), "menus");
});

// A second of a rising tone with a hiss, as the game's sounds are drawn, in 16-bit PCM.
function toneWav(channels) {
  const rate = 44100, n = rate, data = Buffer.alloc(n * channels * 2);
  for (let i = 0, seed = 1; i < n; i++)
    for (let c = 0; c < channels; c++) {
      seed = (seed * 1103515245 + 12345) & 0x7fffffff;
      const v = 0.5 * Math.sin(2 * Math.PI * (300 + 200 * i / n) * i / rate) + 0.05 * (seed / 0x7fffffff - 0.5);
      data.writeInt16LE(Math.round(v * 32767), (i * channels + c) * 2);
    }
  const h = Buffer.alloc(44);
  h.write("RIFF", 0); h.writeUInt32LE(36 + data.length, 4); h.write("WAVEfmt ", 8); h.writeUInt32LE(16, 16);
  h.writeUInt16LE(1, 20); h.writeUInt16LE(channels, 22); h.writeUInt32LE(rate, 24);
  h.writeUInt32LE(rate * channels * 2, 28); h.writeUInt16LE(channels * 2, 32); h.writeUInt16LE(16, 34);
  h.write("data", 36); h.writeUInt32LE(data.length, 40);
  return Buffer.concat([h, data]);
}

const noLame = (() => { try { execFileSync("lame", ["--version"]); return false; } catch (e) { return "lame is not installed"; } })();

test("a mono sound gets lighter and keeps its length; a stereo or broken one stays as it is", { skip: noLame }, async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "pc-mp3-"));
  try {
    const mp3 = (channels) => {
      fs.writeFileSync(path.join(dir, "in.wav"), toneWav(channels));
      execFileSync("lame", ["--quiet", "-b", channels === 1 ? "80" : "128", path.join(dir, "in.wav"), path.join(dir, "in.mp3")]);
      return fs.readFileSync(path.join(dir, "in.mp3"));
    };
    const mono = mp3(1), stereo = mp3(2), broken = Buffer.from("ID3 not a sound at all");
    const light = await lighterMp3("mono.mp3", mono, path.join(dir, "t.mp3"));
    assert.ok(light.length < mono.length * 0.9, `${mono.length} -> ${light.length} bytes`);
    fs.writeFileSync(path.join(dir, "light.mp3"), light);
    execFileSync("lame", ["--quiet", "--decode", path.join(dir, "light.mp3"), path.join(dir, "light.wav")]);
    const back = wavInfo(fs.readFileSync(path.join(dir, "light.wav")));
    assert.strictEqual(back.channels, 1);
    assert.ok(Math.abs(back.samples / back.rate - 1) < 0.03, `${back.samples / back.rate} s`);
    assert.strictEqual(await lighterMp3("stereo.mp3", stereo, path.join(dir, "t.mp3")), stereo);
    assert.strictEqual(await lighterMp3("broken.mp3", broken, path.join(dir, "t.mp3")), broken);
    assert.deepStrictEqual(fs.readdirSync(dir).filter((f) => f.startsWith("t.")), [], "temporary files are left");
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
