#!/usr/bin/env python3
"""Serves the browser build (build/web/site) over HTTP.

    python3 tools/web_server.py [--port 8080] [--bind 127.0.0.1] [SITE]

Open http://127.0.0.1:8080/ (a phone on the same network reaches it with --bind 0.0.0.0).
Nothing is cached, so a rebuild shows at the next reload.
"""
import argparse
import functools
import http.server
import os
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_SITE = os.path.join(HERE, "..", "build", "web", "site")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        if getattr(self.server, "verbose", True):
            super().log_message(format, *args)


def make_server(site, bind, port, verbose):
    server = http.server.ThreadingHTTPServer((bind, port), functools.partial(Handler, directory=site))
    server.verbose = verbose
    return server


def start(site, bind="127.0.0.1", port=0, verbose=False):
    """Serves SITE on a thread; returns the server (its port in server.server_port)."""
    server = make_server(site, bind, port, verbose)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    parser = argparse.ArgumentParser(description="Serve the browser build.")
    parser.add_argument("site", nargs="?", default=DEFAULT_SITE)
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="127.0.0.1")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"web_server.py: no browser build in {args.site}: build it with cmake --build --preset web")
    server = make_server(args.site, args.bind, args.port, verbose=True)
    print(f"Serving {os.path.realpath(args.site)} at http://{args.bind}:{server.server_port}/ (Ctrl+C stops)")
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
