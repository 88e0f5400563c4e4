// SPDX-License-Identifier: GPL-3.0-or-later
// Serves a site folder on a free port of 127.0.0.1 with node's standard library, as any static
// web server would (the types the page needs, Last-Modified for the browser's revalidation), so
// that a check or a benchmark can take the server away again:
//   const site = await serveSite(folder[, port])  a free port unless one is given
//   site.address                           "http://127.0.0.1:PORT/"
//   await site.stop()                      closes the port and every open connection
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve } from "node:path";

const types = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8", ".wasm": "application/wasm", ".wav": "audio/wav",
    ".png": "image/png", ".webmanifest": "application/manifest+json", ".json": "application/json",
};

export async function serveSite(folder, port = 0) {
    folder = resolve(folder);
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
        const file = join(folder, normalize(path.endsWith("/") ? path + "index.html" : path));
        try {
            if (!file.startsWith(folder))
                throw new Error("outside the site");
            const { mtime } = await stat(file);
            const modified = new Date(Math.floor(mtime.getTime() / 1000) * 1000);
            const since = Date.parse(request.headers["if-modified-since"] ?? "");
            if (since >= modified.getTime()) {
                response.writeHead(304).end();
                return;
            }
            const body = await readFile(file);
            response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream",
                "Content-Length": body.length, "Last-Modified": modified.toUTCString() });
            response.end(request.method === "HEAD" ? undefined : body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(port, "127.0.0.1", resolve));
    return {
        address: `http://127.0.0.1:${server.address().port}/`,
        stop() {
            const closed = new Promise((resolve) => server.close(resolve));
            server.closeAllConnections();
            return closed;
        },
    };
}
