// Serves the web build's folder: the right types for .wasm and .data, gzip where the browser
// takes it (made once per file version), nothing outside the folder. Prints the address.
//   node app/web/serve.mjs DIR [HOST] [PORT]     (PORT 0: any free port)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const [dir, host = '127.0.0.1', port = '8080'] = process.argv.slice(2);
const root = path.resolve(dir);
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};
const gzipped = new Map();  // file -> {mtime, bytes}

function gzipOf(file, stat) {
  const hit = gzipped.get(file);
  if (hit && hit.mtime === stat.mtimeMs) return hit.bytes;
  const bytes = zlib.gzipSync(fs.readFileSync(file), {level: 9});
  gzipped.set(file, {mtime: stat.mtimeMs, bytes});
  return bytes;
}

const server = http.createServer((req, res) => {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.writeHead(405).end();
    return;
  }
  let name;
  try {
    name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  } catch {
    res.writeHead(400).end();
    return;
  }
  if (name === '/') name = '/noodlefarm.html';
  const file = path.join(root, path.normalize(name));
  const type = types[path.extname(file)];
  let stat;
  try {
    stat = fs.statSync(file);
  } catch {
    stat = null;
  }
  if (!file.startsWith(root + path.sep) || !type || !stat || !stat.isFile()) {
    res.writeHead(404).end();
    return;
  }
  const headers = {'Content-Type': type, 'Cache-Control': 'no-cache'};
  let body;
  if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
    body = gzipOf(file, stat);
    headers['Content-Encoding'] = 'gzip';
  } else {
    body = fs.readFileSync(file);
  }
  headers['Content-Length'] = body.length;
  res.writeHead(200, headers);
  res.end(req.method === 'HEAD' ? undefined : body);
});
server.listen(Number(port), host, () => {
  const a = server.address();
  console.log(`noodlefarm: http://${a.address}:${a.port}/`);
});
