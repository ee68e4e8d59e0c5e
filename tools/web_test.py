#!/usr/bin/env python3
"""Plays the demo round of the browser build in headless chromium, through real touch events.

    python3 tools/web_test.py --desktop build/dev/tavorin [--site build/web/site] [--work DIR]

1. The desktop game plays the demo round headless and keeps its screenshots.
2. The page (served on 127.0.0.1) plays the same script with the same options: the automation
   runner names each tap, hold and drag on the console, and this driver sends it to the page as
   a touch (DevTools protocol), so the game receives it as a phone would. The page's console
   ends with "TAVORIN EXIT <status>".
3. The tab is closed; a new one opens the game again and a script checks that coins, level and
   garden are still there.
4. Each browser screenshot is compared with the desktop's of the same name (the desktop plays
   the same two scripts).
5. Prints the download size (gzip -9) and the time from opening the page to the laboratory.

Exits 0 when all held, 1 otherwise, 77 when there is no browser build (the test is skipped).
Chromium comes from PATH, or from $TAVORIN_CHROMIUM.
"""
import argparse
import base64
import gzip
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SKIP = 77
# Both runs use the same options, so they play the same round.
OPTIONS = {"offline": "", "seed": "1", "now": "2026-12-29T10:00:00", "lang": "English"}
DEMO = "assets/Scripts/demo.script"
RELOAD = "tests/web/reload.script"
# A pixel differs when one of its channels is off by more than this; a screenshot matches when at
# most MAX_DIFFERING of its pixels differ.
CHANNEL_TOLERANCE = 48
MAX_DIFFERING = 0.03


def log(text):
    print(f"web_test: {text}", flush=True)


def ensure_packages():
    """Chromium and the two Python modules of this driver, from Debian."""
    wanted = ["chromium", "python3-websocket", "python3-pil"]
    subprocess.run(["bash", os.path.join(HERE, "install-deps.sh"), *wanted], check=True)


def find_chromium():
    for candidate in (os.environ.get("TAVORIN_CHROMIUM"), "chromium", "chromium-browser"):
        if candidate and shutil.which(candidate):
            return shutil.which(candidate)
    sys.exit("web_test: no chromium on PATH (install Debian's chromium, or set TAVORIN_CHROMIUM)")


class Browser:
    """Headless chromium on a new empty profile, driven through the DevTools protocol."""

    def __init__(self, chromium, profile):
        flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--user-data-dir=" + profile, "--remote-debugging-port=0", "about:blank"]
        if os.geteuid() == 0:
            flags.insert(0, "--no-sandbox")
        self.process = subprocess.Popen([chromium, *flags], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)
        deadline = time.time() + 30
        self.port = None
        while time.time() < deadline and self.port is None:
            line = self.process.stderr.readline()
            if not line and self.process.poll() is not None:
                break
            if line.startswith("DevTools listening on ws://"):
                self.port = int(urllib.parse.urlparse(line.split()[-1]).port)
        if self.port is None:
            self.close()
            sys.exit("web_test: chromium did not start")
        # Drain its log so that it never blocks on a full pipe.
        threading.Thread(target=lambda: [None for _ in self.process.stderr], daemon=True).start()

    def http(self, path, method="GET"):
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", method=method)
        with urllib.request.urlopen(request, timeout=10) as answer:
            text = answer.read()
        try:
            return json.loads(text)
        except ValueError:
            return text.decode(errors="replace")

    def new_tab(self):
        return Tab(self, self.http("/json/new?about:blank", method="PUT"))

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


class Tab:
    def __init__(self, browser, target):
        import websocket
        self.browser, self.id = browser, target["id"]
        self.ws = websocket.create_connection(target["webSocketDebuggerUrl"], suppress_origin=True, timeout=30)
        self.next_id = 0
        self.events = []

    def send(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def next_event(self, timeout):
        if self.events:
            return self.events.pop(0)
        import websocket
        self.ws.settimeout(timeout)
        try:
            message = json.loads(self.ws.recv())
        except websocket.WebSocketTimeoutException:
            return None
        finally:
            self.ws.settimeout(30)
        return message if "method" in message else None

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression[:60]}...: {result['exceptionDetails']}")
        return result["result"].get("value")

    def close(self):
        self.ws.close()
        self.browser.http(f"/json/close/{self.id}")


def open_phone(tab, files):
    """A portrait phone (375 x 667 points, two pixels a point) with touch; FILES are put into the
    page's file system before the game starts."""
    tab.send("Runtime.enable")
    tab.send("Page.enable")
    tab.send("Emulation.setDeviceMetricsOverride", width=375, height=667, deviceScaleFactor=2, mobile=True)
    tab.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
    tab.send("Page.addScriptToEvaluateOnNewDocument", source=f"window.tavorinFiles = {json.dumps(files)};")


def play(tab, url, console_log, timeout):
    """Opens URL and plays until the game's exit line. Returns (status, seconds from opening the
    page to the game's "tavorin-ready:" log line, printed when its first screen shows)."""
    opened = time.time()
    ready = None
    status = None
    tab.send("Page.navigate", url=url)
    deadline = opened + timeout
    with open(console_log, "a") as out:
        while status is None and time.time() < deadline:
            event = tab.next_event(timeout=max(0.1, deadline - time.time()))
            if event is None:
                continue
            if event["method"] == "Runtime.exceptionThrown":
                out.write(f"exception: {event['params']['exceptionDetails']}\n")
                continue
            if event["method"] != "Runtime.consoleAPICalled":
                continue
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in event["params"]["args"])
            out.write(text + "\n")
            words = text.split()
            if "tavorin-ready:" in words and ready is None:
                ready = time.time() - opened
            elif words[:1] == ["tavorin-touch"] and len(words) == 4:
                phase, x, y = words[1], float(words[2]), float(words[3])
                kind = {"start": "touchStart", "move": "touchMove", "end": "touchEnd"}[phase]
                points = [] if phase == "end" else [{"x": x, "y": y, "id": 1}]
                tab.send("Input.dispatchTouchEvent", type=kind, touchPoints=points)
            elif words[:2] == ["TAVORIN", "EXIT"] and len(words) == 3:
                status = int(words[2])
    return status, ready


def read_folder(tab, folder, into):
    """Copies the PNG files of a folder of the page's file system out."""
    os.makedirs(into, exist_ok=True)
    try:
        names = tab.evaluate(f"FS.analyzePath({json.dumps(folder)}).exists ? FS.readdir({json.dumps(folder)}) : []")
    except RuntimeError as error:  # the page never got as far as its file system
        log(f"no screenshots from the page: {error}")
        return []
    for name in names:
        if not name.endswith(".png"):
            continue
        data = tab.evaluate(
            "(() => { const b = FS.readFile(%s); let s = '';"
            " for (let i = 0; i < b.length; i += 32768) s += String.fromCharCode.apply(null, b.subarray(i, i + 32768));"
            " return btoa(s); })()" % json.dumps(folder + "/" + name))
        with open(os.path.join(into, name), "wb") as f:
            f.write(base64.b64decode(data))
    return sorted(n for n in names if n.endswith(".png"))


def difference(a_path, b_path):
    """Share of pixels that differ by more than the tolerance, or None when the sizes differ."""
    from PIL import Image, ImageChops
    a = Image.open(a_path).convert("RGB")
    b = Image.open(b_path).convert("RGB")
    if a.size != b.size:
        return None
    r, g, bl = ImageChops.difference(a, b).split()
    worst = ImageChops.lighter(ImageChops.lighter(r, g), bl)
    histogram = worst.histogram()
    return sum(histogram[CHANNEL_TOLERANCE + 1:]) / (a.size[0] * a.size[1])


def desktop_round(binary, work):
    """The demo round and then the reload check on the desktop, for their screenshots."""
    data = os.path.join(work, "desktop", "data")
    shots = os.path.join(work, "desktop", "shots")
    os.makedirs(data)
    with open(os.path.join(work, "desktop", "log.txt"), "w") as out:
        for script in (DEMO, RELOAD):
            args = [binary, "--headless", "--data-dir", data, "--script", os.path.join(ROOT, script), "--screenshots", shots]
            for key, value in OPTIONS.items():
                args += ["--" + key] + ([value] if value else [])
            subprocess.run(args, check=True, stdout=out, stderr=subprocess.STDOUT)
    return shots


def page_url(server, script, **extra):
    query = {**OPTIONS, "script": script, **extra}
    return f"http://127.0.0.1:{server.server_port}/index.html?" + "&".join(
        k if v == "" else f"{k}={urllib.parse.quote(v)}" for k, v in query.items())


def download_size(site):
    total = 0
    for name in ("index.html", "index.js", "index.wasm", "index.data"):
        with open(os.path.join(site, name), "rb") as f:
            total += len(gzip.compress(f.read(), 9))
    return total


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--site", default=os.path.join(ROOT, "build", "web", "site"))
    parser.add_argument("--desktop", required=True, help="the desktop game, for the reference screenshots")
    parser.add_argument("--work", default=os.path.join(ROOT, "build", "web-test"))
    parser.add_argument("--timeout", type=float, default=240, help="seconds for one page run")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        log(f"no browser build in {args.site} (cmake --preset web && cmake --build --preset web): skipped")
        return SKIP
    ensure_packages()
    try:
        import PIL, websocket  # noqa: F401
    except ImportError:
        # Debian's modules are the system Python's; another python3 may come first on PATH.
        if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
            os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
        raise
    sys.path.insert(0, HERE)
    import web_server

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    desktop_shots = desktop_round(args.desktop, args.work)
    server = web_server.start(args.site)
    profile = tempfile.mkdtemp(prefix="tavorin-chromium-")
    browser = Browser(find_chromium(), profile)
    console = os.path.join(args.work, "console.log")
    failures = []
    try:
        tab = browser.new_tab()
        open_phone(tab, {})
        status, to_lab = play(tab, page_url(server, "/" + DEMO, screenshots="/shots"), console, args.timeout)
        if status != 0:
            failures.append(f"the demo round in the page ended with {status} (see {console})")
        browser_shots = os.path.join(args.work, "browser", "shots")
        read_folder(tab, "/shots", browser_shots)
        # Saves are in durable storage within a second of their commit.
        time.sleep(1.0)
        tab.close()

        tab = browser.new_tab()
        with open(os.path.join(ROOT, RELOAD)) as f:
            open_phone(tab, {"/tmp/reload.script": f.read()})
        status, _ = play(tab, page_url(server, "/tmp/reload.script", screenshots="/shots"), console, args.timeout)
        if status != 0:
            failures.append(f"after closing the tab, {RELOAD} ended with {status} (see {console})")
        read_folder(tab, "/shots", browser_shots)
        tab.close()
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)

    for name in sorted(os.listdir(desktop_shots)):
        if not os.path.exists(os.path.join(browser_shots, name)):
            failures.append(f"{name}: no browser screenshot")
            continue
        share = difference(os.path.join(desktop_shots, name), os.path.join(browser_shots, name))
        verdict = "size differs" if share is None else f"{100 * share:.2f}% of pixels differ"
        log(f"{name}: {verdict}")
        if share is None or share > MAX_DIFFERING:
            failures.append(f"{name}: {verdict} from the desktop's")

    log(f"download (gzip -9 of the page, index.js, index.wasm, index.data): {download_size(args.site) / 1e6:.2f} MB")
    if to_lab is not None:
        log(f"from opening the page to the laboratory: {to_lab:.2f} s")
    for failure in failures:
        log("FAILED " + failure)
    log("passed" if not failures else f"{len(failures)} failed")
    return 0 if not failures else 1


if __name__ == "__main__":
    sys.exit(main())
