"""Runs the page in headless Chromium for the browser tests and drives it through the DevTools
protocol over a pipe: the site is served on 127.0.0.1, the page's console lines are gathered,
JavaScript is evaluated in it, keys are typed and the screen is captured."""

import base64
import struct
import zlib
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class Site:
    """The site folder served on 127.0.0.1 (a port of its own) while the object lives."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.base = "http://127.0.0.1:%d/" % self.server.server_address[1]

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class PageError(Exception):
    pass


def decode_png(png):
    """Rows of (r, g, b) of an 8-bit RGB or RGBA PNG, as Chromium's screenshots are."""
    at, data = 8, b""
    width = height = channels = 0
    while at < len(png):
        length = struct.unpack(">I", png[at:at + 4])[0]
        kind, body = png[at + 4:at + 8], png[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            data += body
        at += 12 + length
    raw = zlib.decompress(data)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for r in range(height):
        kind = raw[r * (stride + 1)]
        line = bytearray(raw[r * (stride + 1) + 1:(r + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 0xFF
        rows.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
        previous = line
    return rows


# The band of "DUSKRIFT" on the title: x, y, width, height in design pixels.
LOGO_BAND = (240, 110, 540, 60)


# A click here skips the opening and the title's intro and chooses nothing on the main page.
SKIP_SPOT = (512, 100)


def logo_shown(band):
    """True when `band` (rows of (r, g, b) over LOGO_BAND) shows the title's logo: hundreds of
    its orange pixels (the opening before it has only stars and its emblem there)."""
    orange = sum(1 for row in band for (r, g, b) in row if r > 200 and 60 < g < 200 and b < 140)
    return orange > 500


class Browser:
    """One headless Chromium with one page. `profile` keeps IndexedDB between two browsers;
    `languages` is the browser's preferred languages ("ja-JP,ja": navigator.languages)."""

    def __init__(self, profile=None, width=1024, height=768, languages="en-US,en"):
        chromium = find_chromium()
        if not chromium:
            raise PageError("chromium is not installed")
        self.own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix="dusk-web-profile-")
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()
        # The pipe's ends must be fds 3 and 4 in the browser. Every other descriptor of ours is
        # closed on exec (Python's default), so the browser inherits these two alone.
        def place_pipes():
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)
        self.process = subprocess.Popen(
            [chromium, "--headless=new", "--no-sandbox", "--use-gl=swiftshader",
             "--enable-unsafe-swiftshader", "--remote-debugging-pipe", "--no-first-run",
             "--autoplay-policy=no-user-gesture-required", "--mute-audio",
             "--user-data-dir=" + self.profile, "--window-size=%d,%d" % (width, height),
             "--force-device-scale-factor=1", "--accept-lang=" + languages, "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=place_pipes, close_fds=False, start_new_session=True)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.console = []
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget",
                                 {"targetId": target, "flatten": True})["sessionId"]
        self.call("Runtime.enable", session=True)
        self.call("Page.enable", session=True)
        # A headless page has no window focus of its own; the game pauses without it.
        self.call("Emulation.setFocusEmulationEnabled", {"enabled": True}, session=True)
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False,
                   "screenWidth": width, "screenHeight": height},
                  session=True)

    def close(self):
        try:
            self.call("Browser.close", timeout=5)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, 9)
            self.process.wait()
        os.close(self.to_browser)
        os.close(self.from_browser)
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *args):
        self.close()

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            if time.monotonic() > deadline:
                raise PageError("the browser did not answer in time")
            import select
            # Never past the deadline: pump() asks for short waits.
            wait = min(0.5, max(0.0, deadline - time.monotonic()))
            ready, _, _ = select.select([self.from_browser], [], [], wait)
            if ready:
                chunk = os.read(self.from_browser, 1 << 20)
                if not chunk:
                    raise PageError("the browser has ended")
                self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def _note(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            args = message["params"]["args"]
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append("exception: " + details.get("exception", {}).get(
                "description", details.get("text", "")))
        self.events.append(message)

    def call(self, method, params=None, session=False, timeout=60):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            answer = self._read_message(deadline)
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise PageError("%s: %s" % (method, answer["error"]))
                return answer.get("result", {})
            self._note(answer)

    def pump(self, seconds):
        """Gathers events for about `seconds`."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                self._note(self._read_message(deadline))
            except PageError:
                if time.monotonic() >= deadline:
                    return
                raise

    def open(self, url):
        self.console = []
        self.call("Page.navigate", {"url": url}, session=True)

    def evaluate(self, expression, timeout=60):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, session=True,
                           timeout=timeout)
        if "exceptionDetails" in result:
            raise PageError("%s: %s" % (expression, result["exceptionDetails"].get("text")))
        return result.get("result", {}).get("value")

    def wait_for(self, expression, timeout, step=0.25):
        """Evaluates `expression` until it gives a true value; returns that value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise PageError("waited %ds for %s; console: %s" % (
                    timeout, expression, " | ".join(self.console[-8:])))
            self.pump(step)

    def wait_for_console(self, pattern, timeout):
        deadline = time.monotonic() + timeout
        regex = re.compile(pattern)
        while True:
            for line in self.console:
                if regex.search(line):
                    return line
            if time.monotonic() > deadline:
                raise PageError("waited %ds for a console line /%s/; console: %s" % (
                    timeout, pattern, " | ".join(self.console[-8:])))
            self.pump(0.25)

    def press(self, code, key, text=None, hold=0.3):
        """Presses and releases one key (`code` as KeyboardEvent.code)."""
        base = {"code": code, "key": key}
        down = dict(base, type="keyDown" if text is None else "keyDown")
        if text is not None:
            down["text"] = text
        self.call("Input.dispatchKeyEvent", down, session=True)
        self.pump(hold)
        self.call("Input.dispatchKeyEvent", dict(base, type="keyUp"), session=True)
        self.pump(hold)

    def _canvas_place(self):
        return self.evaluate("(function(){var r=Module.canvas.getBoundingClientRect();"
                             "return [r.left,r.top,r.width/Module.canvas.width];})()")

    def click(self, x, y, pause=0.1):
        """A left click at design pixel (x, y) of the canvas."""
        place = self._canvas_place()
        at = {"x": place[0] + x * place[2], "y": place[1] + y * place[2]}
        self.call("Input.dispatchMouseEvent", dict(at, type="mouseMoved"), session=True)
        self.pump(pause)
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent",
                      dict(at, type=kind, button="left", clickCount=1), session=True)
            self.pump(pause)

    def screen_area(self, x, y, width, height):
        """The colours (r, g, b) shown over design pixels (x, y, width, height) of the canvas,
        row by row."""
        place = self._canvas_place()
        shot = self.call("Page.captureScreenshot", {"format": "png", "clip": {
            "x": place[0] + x * place[2], "y": place[1] + y * place[2], "width": width,
            "height": height, "scale": 1}}, session=True)
        return decode_png(base64.b64decode(shot["data"]))

    def title_shown(self):
        """True when the title's logo is on the screen (logo_shown)."""
        return logo_shown(self.screen_area(*LOGO_BAND))

    def wait_for_title(self, skip=None, timeout=120):
        """Waits until the title menu is up, clicking at `skip` (when given) to cut the opening
        and the title's intro short; a spot of the logo (SKIP_SPOT) is no menu entry."""
        deadline = time.monotonic() + timeout
        while not self.title_shown():
            if time.monotonic() > deadline:
                raise PageError("the title menu did not come up in %ds; console: %s" % (
                    timeout, " | ".join(self.console[-8:])))
            if skip:
                self.click(*skip)
            self.pump(0.2)
        self.pump(1)  # the menu's fade-in

    def wait_for_picture(self, shown, what, timeout):
        """Waits until `shown()` is true of the screen."""
        deadline = time.monotonic() + timeout
        while not shown():
            if time.monotonic() > deadline:
                raise PageError("%s did not come up in %ds; console: %s" % (
                    what, timeout, " | ".join(self.console[-8:])))
            self.pump(0.25)

    def canvas_png(self):
        """The canvas as shown (PNG bytes), from the screen at the canvas's place."""
        rect = self.evaluate("(function(){var r=Module.canvas.getBoundingClientRect();"
                             "return [r.left,r.top,r.width,r.height];})()")
        shot = self.call("Page.captureScreenshot", {
            "format": "png", "clip": {"x": rect[0], "y": rect[1], "width": rect[2],
                                      "height": rect[3], "scale": 1}}, session=True)
        return base64.b64decode(shot["data"])
