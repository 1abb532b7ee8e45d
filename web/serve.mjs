// A small static server for the web build (node, nothing to install).
//
//   node web/serve.mjs build/web/site [port] [host]     # prints the addresses to open
//   import { serve } from './serve.mjs';  const s = await serve(root, 0);  s.url ... s.close()
//
// Files are sent gzip'd when the browser takes it (the wasm and the data pack shrink by
// half or more). A reload asks again for every file and gets a short "not modified" for
// those unchanged (ETag), so a rebuilt game is what a reload loads and nothing else is sent
// twice.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { networkInterfaces } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.wav': 'audio/wav', '.ogg': 'audio/ogg', '.txt': 'text/plain; charset=utf-8',
};

export async function serve(root, port = 8080, host = '127.0.0.1') {
  root = resolve(root);
  const zipped = new Map();  // path -> {mtime, bytes}
  const server = createServer(async (req, res) => {
    try {
      const url = new URL(req.url, 'http://localhost');
      let path = normalize(join(root, decodeURIComponent(url.pathname)));
      if (path !== root && !path.startsWith(root + sep)) throw Object.assign(new Error('outside'), { code: 'ENOENT' });
      let st = await stat(path);
      if (st.isDirectory()) {
        path = join(path, 'index.html');
        st = await stat(path);
      }
      const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
      const tag = `"${st.size.toString(36)}-${Math.round(st.mtimeMs).toString(36)}${gzip ? '-gz' : ''}"`;
      const headers = {
        'Content-Type': TYPES[extname(path)] || 'application/octet-stream', 'Cache-Control': 'no-cache',
        'ETag': tag, 'Vary': 'Accept-Encoding',
      };
      if ((req.headers['if-none-match'] || '').split(/\s*,\s*/).includes(tag)) {
        res.writeHead(304, headers);
        res.end();
        return;
      }
      let body = await readFile(path);
      if (gzip) {
        let z = zipped.get(path);
        if (!z || z.mtime !== st.mtimeMs) {
          z = { mtime: st.mtimeMs, bytes: gzipSync(body, { level: 6 }) };
          zipped.set(path, z);
        }
        body = z.bytes;
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch (e) {
      res.writeHead(e.code === 'ENOENT' || e.code === 'ENOTDIR' ? 404 : 500, { 'Content-Type': 'text/plain' });
      res.end(e.code === 'ENOENT' ? 'not found' : 'error');
    }
  });
  await new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, host, ok);
  });
  const address = server.address();
  return {
    url: `http://${host === '0.0.0.0' ? '127.0.0.1' : host}:${address.port}/`,
    port: address.port,
    close: () => new Promise((ok) => server.close(ok)),
  };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [root = 'build/web/site', port = '8080', host = '0.0.0.0'] = process.argv.slice(2);
  const s = await serve(root, Number(port), host);
  console.log(`Zaridid is served at ${s.url}`);
  if (host === '0.0.0.0') {
    for (const list of Object.values(networkInterfaces()))
      for (const a of list || [])
        if (a.family === 'IPv4' && !a.internal) console.log(`  from a phone on the same network: http://${a.address}:${s.port}/`);
  }
  console.log('Press Ctrl+C to stop.');
}
