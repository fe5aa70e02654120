// The page's server: the compressed copy a browser accepts, cache headers by file name, answers
// of 304 for what the browser already has, and no way out of the site's folder.
//   node --test tests/web/serve_test.js
"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const fs = require("fs");
const os = require("os");
const path = require("path");
const http = require("http");
const zlib = require("zlib");
const { serve } = require("../../tools/webserve/serve.js");

function get(port, file, headers = {}, method = "GET") {
  return new Promise((ok, bad) => {
    const req = http.request({ host: "127.0.0.1", port, path: file, method, headers }, (res) => {
      const parts = [];
      res.on("data", (d) => parts.push(d));
      res.on("end", () => ok({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    });
    req.on("error", bad);
    req.end();
  });
}

test("the server sends what the browser can take, and lets it keep hashed files", async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "pc-serve-"));
  const program = Buffer.from("var x = 1;\n".repeat(200));
  fs.writeFileSync(path.join(dir, "index.0123456789ab.js"), program);
  fs.writeFileSync(path.join(dir, "index.0123456789ab.js.br"), zlib.brotliCompressSync(program));
  fs.writeFileSync(path.join(dir, "index.0123456789ab.js.gz"), zlib.gzipSync(program));
  fs.writeFileSync(path.join(dir, "index.html"), "<!doctype html>");
  fs.writeFileSync(path.join(dir, "manifest.webmanifest"), "{}");
  fs.writeFileSync(path.join(os.tmpdir(), "pc-serve-secret.txt"), "SECRET-42");
  let server;
  const port = await new Promise((ok) => { server = serve(dir, 0, ok); });
  try {
    const js = "/index.0123456789ab.js";
    // The encoding: br first, then gzip, none when neither is accepted (or refused with q=0).
    for (const [accept, enc] of [["gzip, deflate, br", "br"], ["gzip", "gzip"], ["br;q=0, gzip", "gzip"],
      ["identity", undefined], ["*", "br"], [undefined, undefined]]) {
      const r = await get(port, js, accept === undefined ? {} : { "Accept-Encoding": accept });
      assert.strictEqual(r.status, 200);
      assert.strictEqual(r.headers["content-encoding"], enc, `Accept-Encoding: ${accept}`);
      const body = enc === "br" ? zlib.brotliDecompressSync(r.body) : enc === "gzip" ? zlib.gunzipSync(r.body) : r.body;
      assert.ok(body.equals(program), `the body for Accept-Encoding: ${accept}`);
      assert.strictEqual(r.headers.vary, "Accept-Encoding");
      assert.strictEqual(r.headers["content-type"], "text/javascript; charset=utf-8");
    }
    const hashed = await get(port, js);
    assert.match(hashed.headers["cache-control"], /max-age=31536000.*immutable/);
    // Unhashed files are asked again each time, and a 304 says they did not change.
    const page = await get(port, "/");
    assert.strictEqual(page.headers["cache-control"], "no-cache");
    assert.ok(page.headers.etag && page.headers["last-modified"]);
    assert.strictEqual((await get(port, "/", { "If-None-Match": page.headers.etag })).status, 304);
    assert.strictEqual((await get(port, "/", { "If-None-Match": '"other"' })).status, 200);
    assert.strictEqual((await get(port, "/", { "If-Modified-Since": page.headers["last-modified"] })).status, 304);
    assert.strictEqual((await get(port, "/", { "If-Modified-Since": "Thu, 01 Jan 1970 00:00:00 GMT" })).status, 200);
    // The encoded copy has its own tag: a cache never mixes the two.
    const br = await get(port, js, { "Accept-Encoding": "br" });
    assert.notStrictEqual(br.headers.etag, hashed.headers.etag);
    assert.strictEqual((await get(port, "/manifest.webmanifest")).headers["content-type"], "application/manifest+json");
    const head = await get(port, "/", {}, "HEAD");
    assert.strictEqual(head.status, 200);
    assert.strictEqual(head.body.length, 0);
    // Nothing outside the folder, nothing that is not there, nothing but reading.
    for (const p of ["/../pc-serve-secret.txt", "/%2e%2e/pc-serve-secret.txt", "/..%2fpc-serve-secret.txt"]) {
      const r = await get(port, p);
      assert.ok(r.status >= 400 && !r.body.toString().includes("SECRET-42"), `${p}: ${r.status} ${r.body}`);
    }
    for (const [p, status] of [["/missing.js", 404], ["/%E0%A4%A", 400]])
      assert.strictEqual((await get(port, p)).status, status, p);
    assert.strictEqual((await get(port, "/", {}, "POST")).status, 405);
  } finally {
    server.close();
    fs.rmSync(dir, { recursive: true, force: true });
    fs.rmSync(path.join(os.tmpdir(), "pc-serve-secret.txt"), { force: true });
  }
});
