// A small static server for the browser build: 127.0.0.1 unless told otherwise.
//   node tools/webserve/serve.js DIR [PORT] [HOST]      (PORT 0 picks a free one)
// Prints "serving http://HOST:PORT/" once it listens.
// Files whose names carry their content's hash (index.1a2b3c4d5e.wasm) never change, so a browser
// may keep them for good; every other file is checked again on each visit (ETag and
// Last-Modified, a 304 when it is unchanged). A file with a .br or .gz copy beside it is sent
// compressed to a browser that accepts that encoding.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".pack": "application/octet-stream", ".png": "image/png", ".jpg": "image/jpeg", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml", ".txt": "text/plain; charset=utf-8",
};
const HASHED = /\.[0-9a-f]{10,}\.[a-z0-9]+$/;
const ENCODINGS = [["br", ".br"], ["gzip", ".gz"]];

// The encoding to send: the first of ours the browser accepts (q=0 refuses), with a copy on disk.
function pickEncoding(file, accept) {
  const wanted = new Map();
  for (const part of String(accept || "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    wanted.set(name, q ? Number(q.slice(2)) : 1);
  }
  for (const [enc, ext] of ENCODINGS) {
    const q = wanted.has(enc) ? wanted.get(enc) : wanted.get("*");
    if (q > 0 && fs.existsSync(file + ext)) return { enc, file: file + ext };
  }
  return { enc: null, file };
}

function serve(dir, port, host, onListening) {
  if (typeof host === "function") [host, onListening] = ["127.0.0.1", host];
  const root = path.resolve(dir);
  const server = http.createServer((req, res) => {
    if (req.method !== "GET" && req.method !== "HEAD") {
      res.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, "http://x").pathname);
    } catch (e) {
      res.writeHead(400).end();
      return;
    }
    if (rel.endsWith("/")) rel += "index.html";
    const file = path.join(root, path.normalize(rel));
    if (!file.startsWith(root + path.sep) || rel.includes("\0")) {
      res.writeHead(403).end();
      return;
    }
    const picked = pickEncoding(file, req.headers["accept-encoding"]);
    fs.stat(picked.file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
        return;
      }
      const etag = `"${st.size.toString(16)}-${Math.floor(st.mtimeMs).toString(16)}${picked.enc ? "-" + picked.enc : ""}"`;
      const headers = {
        "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
        "Cache-Control": HASHED.test(file) ? "public, max-age=31536000, immutable" : "no-cache",
        "ETag": etag,
        "Last-Modified": st.mtime.toUTCString(),
        "Vary": "Accept-Encoding",
        "X-Content-Type-Options": "nosniff",
        // The site loads only its own files: isolated, it gets the browser's finer clock (5 us
        // rather than 100 us), which the frame benchmark's splits need.
        "Cross-Origin-Opener-Policy": "same-origin",
        "Cross-Origin-Embedder-Policy": "require-corp",
      };
      if (picked.enc) headers["Content-Encoding"] = picked.enc;
      const inm = req.headers["if-none-match"];
      const ims = Date.parse(req.headers["if-modified-since"] || "");
      const fresh = inm !== undefined
        ? inm.split(",").map((t) => t.trim().replace(/^W\//, "")).includes(etag) || inm.trim() === "*"
        : !Number.isNaN(ims) && Math.floor(st.mtimeMs / 1000) <= Math.floor(ims / 1000);
      if (fresh) {
        res.writeHead(304, headers).end();
        return;
      }
      headers["Content-Length"] = st.size;
      res.writeHead(200, headers);
      if (req.method === "HEAD") {
        res.end();
        return;
      }
      fs.createReadStream(picked.file).on("error", () => res.destroy()).pipe(res);
    });
  });
  server.listen(port, host, () => onListening(server.address().port));
  return server;
}

// The addresses a tablet on the same network can open, for an address that listens on all of them.
function reachableAddresses(host) {
  if (host !== "0.0.0.0" && host !== "::") return [host];
  const out = [];
  for (const list of Object.values(require("os").networkInterfaces()))
    for (const a of list || [])
      if (!a.internal && (a.family === "IPv4" || a.family === 4)) out.push(a.address);
  return out.length ? out : [host];
}

module.exports = { serve, pickEncoding, reachableAddresses };

if (require.main === module) {
  const dir = process.argv[2] || "build-web/site";
  const port = Number(process.argv[3] || 8080);
  const host = process.argv[4] || "127.0.0.1";
  const server = serve(dir, port, host, (p) => {
    const urls = reachableAddresses(host).map((a) => `http://${a.includes(":") ? `[${a}]` : a}:${p}/`);
    const local = /^(127\.|localhost$|::1$)/.test(host);
    console.log(`serving ${urls.join(" ")} ` + (local ? "to this computer only (Ctrl+C stops it)"
      : "to the devices of this network; there the game plays but is not kept offline nor installed, " +
        "which needs 127.0.0.1 or HTTPS (Ctrl+C stops it)"));
  });
  server.on("error", (e) => {
    console.error(`serve.js: cannot listen on ${host}:${port}: ${e.code === "EADDRNOTAVAIL" ? "no such address on this machine" : e.message}`);
    process.exit(1);
  });
}
