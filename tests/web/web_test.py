#!/usr/bin/env python3
"""The browser build's tests: the page (build-web/site) in headless Chromium on 127.0.0.1.

  web_test.py timedemos SITE GAME_DIR   the five shipped demos as browser timedemos agree with
                                        dusksim --replay (clock, score, hp)
  web_test.py storage SITE              a setting changed on the title (L: the menu language) is
                                        in common.dat after a reload; a failed write is reported
  web_test.py first_start SITE          a first start takes the browser's language: English
                                        menus unless it prefers Japanese; ?lang= chooses
  web_test.py ranking SITE              a mission retired from the pause menu, the ranking entry
                                        written by shooting letters, the ranking kept on reload
  web_test.py hostile SITE              a hostile replay through the shelf's file picker gets its
                                        message, and the game goes on
  web_test.py picture SITE GAME_DIR     a mission frame drawn by WebGL matches dusksim's picture
                                        of the same frame
  web_test.py title SITE GAME_DIR       the title menu in the page matches the desktop game's
                                        (on Xvfb, its own screenshot), stars and flying ship aside
  web_test.py fullscreen SITE           Alt+Enter enters full screen again after the browser
                                        left it on its own (Escape)

Exit code 77 (skipped) when the site or Chromium is missing."""

import base64
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_driver  # noqa: E402

SKIP = 77
DEMOS = 5
# common.dat: the menu language's place (bytes 0x198..0x19B, little-endian; 1 English).
LANGUAGE_OFFSET = 0x198
RECORDS = "/duskrift/save/common.dat"
# Its bytes in the page, or null while there is none.
RECORDS_BYTES = ("(function(){try{return Array.from(FS.readFile('%s'));}catch(e){return null;}})()"
                 % RECORDS)
# common.dat's ranking: 20 places of (score, difficulty), then their six-letter names.
RANKING_OFFSET = 0x7C
RANKING_NAMES_OFFSET = 0x11C
RANKING_PLACES = 20
# Design pixels: the title's "start", the pause menu's "retire", the ranking entry's letters
# D, U, S, K (grid cell k of row r at (32 + 64 k, 240 + 64 r)) and its end key.
START_ENTRY = (512, 374)
RETIRE_ENTRY = (512, 332)
NAME_CELLS = [(288, 240), (352, 304), (224, 304), (736, 240)]
NAME_END_KEY = (512, 432)
AWAY_FROM_LETTERS = (8, 760)


def fail(text):
    print("FAIL: " + text)
    sys.exit(1)


def open_game(browser, site, query=""):
    browser.open(site.base + "index.html" + query)
    browser.wait_for("typeof Module !== 'undefined' && Module.calledRun === true", 60)
    browser.wait_for_title(page_driver.SKIP_SPOT)


def check_whole_frames(browser, where):
    """The browser shows the canvas whenever the game yields: a yield between drawing and
    presenting shows half a frame, then a black one with the rest (the pointer's icon)."""
    torn = browser.evaluate("Module.duskMidFrameYields || 0")
    if torn:
        fail("%s: the game yielded %d times in the middle of a frame" % (where, torn))


def read_records(browser):
    return browser.evaluate(RECORDS_BYTES)


def language(records):
    return struct.unpack_from("<i", bytes(records), LANGUAGE_OFFSET)[0]


def test_timedemos(site, game_dir):
    with tempfile.TemporaryDirectory() as work:
        with page_driver.Browser(height=900) as browser:
            for k in range(DEMOS):
                name = "demo%d.rpf" % k
                path = extract_demo(game_dir, name, work)
                sim = subprocess.run([os.path.join(game_dir, "dusksim"), "--replay", path],
                                     check=True, cwd=game_dir, capture_output=True, text=True)
                desktop = json.loads(sim.stdout.strip().splitlines()[-1])
                browser.open(site.base + "index.html?timedemo=" + name)
                line = browser.wait_for_console(r'^\{"timedemo"', 600)
                page = json.loads(line)
                title = browser.evaluate("document.title")
                if title != line:
                    fail("%s: the page title is %r, not the line" % (name, title))
                if not page.get("timedemo"):
                    fail("%s: the page could not play it: %s" % (name, line))
                got = {key: page[key] for key in ("clock", "score", "hp")}
                want = {key: desktop[key] for key in ("clock", "score", "hp")}
                print("%s: browser %s (%.1f fps), dusksim %s" % (name, got, page["fps"], want))
                if got != want:
                    fail("%s: the browser's timedemo ended %s, dusksim --replay %s" % (name, got, want))
                check_whole_frames(browser, name)


def test_first_start(site):
    # (the browser's languages, the page's query, the menu language after one L on a first
    # start: 0 Japanese). ?lang= chooses the language whatever the browser prefers.
    cases = [("en-US,en", "", 0), ("ja-JP,ja,en-US", "", 1), ("ja", "", 1), ("de-DE,ja", "", 0),
             ("en-US,en", "?lang=ja", 1), ("ja", "?lang=EN", 0), ("ja", "?lang=de", 1)]
    for languages, query, after_l in cases:
        with page_driver.Browser(height=900, languages=languages) as browser:
            seen = browser.evaluate("navigator.languages.join(':')")
            open_game(browser, site, query)
            browser.press("KeyL", "l", "l")
            written = browser.wait_for(RECORDS_BYTES, 20)
            if language(written) != after_l:
                fail("%s%s (navigator.languages %s): after L the menu language is %d, not %d"
                     % (languages, query, seen, language(written), after_l))
            print("%s%s: first start %s" % (languages, query,
                                            "English" if after_l == 0 else "Japanese"))


def test_storage(site):
    profile = tempfile.mkdtemp(prefix="dusk-web-storage-")
    try:
        # A Japanese browser: the first start keeps the Japanese menus, and L makes them English.
        with page_driver.Browser(profile=profile, height=900, languages="ja-JP,ja") as browser:
            open_game(browser, site)
            browser.press("KeyL", "l", "l")
            written = browser.wait_for(RECORDS_BYTES, 20)
            if language(written) != 1:
                fail("L wrote menu language %d, not 1 (English)" % language(written))
            # The write-back to IndexedDB runs after the file is replaced.
            browser.wait_for("!Module.duskStorage.syncing", 20)
            browser.pump(1)
            open_game(browser, site)
            kept = read_records(browser)
            if kept is None:
                fail("after the reload the working folder has no common.dat")
            if kept != written:
                fail("after the reload common.dat differs (menu language %d)" % language(kept))
            print("common.dat kept over the reload (menu language English)")

            # A storage that refuses the write-back: the player is told.
            browser.evaluate("Module.duskStorageFault = 'QuotaExceededError: the test refuses'")
            browser.press("KeyL", "l", "l")
            text = browser.wait_for("(function(){var t=document.querySelector('.dusk-box-text');"
                                    "return t && t.textContent;})()", 20)
            if "QuotaExceededError" not in text:
                fail("the failed write was reported as %r" % text)
            print("a failed write-back is reported: %r" % text[:80])
    finally:
        subprocess.run(["rm", "-rf", profile])


def mission_shown(browser):
    """True when the mission's gauges are on the screen (hundreds of cyan pixels of the energy
    bar under the picture)."""
    band = browser.screen_area(200, 676, 600, 12)
    return sum(1 for row in band for (r, g, b) in row if r < 120 and g > 150 and b > 150) > 500


def ranking_entry_shown(browser):
    """True when the ranking entry's grid is on the screen: its third row, the digits 0 to 9,
    in orange at their ten cells."""
    band = browser.screen_area(0, 356, 672, 26)

    def orange(cell):
        return sum(1 for row in band for (r, g, b) in row[32 + 64 * cell - 10:32 + 64 * cell + 10]
                   if r > 180 and 100 < g < 220 and b < 120)
    return all(orange(cell) > 30 for cell in range(10))


def test_ranking(site):
    """The whole way of a game that ends: a mission started from the title, the pause menu's
    "retire", the game over, the ranking entry written by shooting letters, and the ranking
    kept over a reload."""
    profile = tempfile.mkdtemp(prefix="dusk-web-ranking-")
    try:
        with page_driver.Browser(profile=profile, height=900) as browser:
            open_game(browser, site)
            # A ranking that any score enters (the default one needs 10,000 points).
            browser.press("KeyL", "l", "l")
            records = bytearray(browser.wait_for(RECORDS_BYTES, 20))
            for place in range(RANKING_PLACES):
                struct.pack_into("<i", records, RANKING_OFFSET + 8 * place, -1)
            browser.evaluate("FS.writeFile('%s', new Uint8Array(%s))" %
                             (RECORDS, json.dumps(list(records))))
            browser.wait_for("!Module.duskStorage.syncing", 20)
            open_game(browser, site)

            browser.click(*START_ENTRY)
            browser.wait_for_picture(lambda: mission_shown(browser), "the mission", 60)
            browser.pump(1)
            browser.press("Escape", "Escape")
            browser.pump(1.5)
            browser.click(*RETIRE_ENTRY)
            # The game over comes in and waits for a press; then the ranking entry. A click
            # at the lower left corner goes on, and on the entry shoots away from the letters.
            deadline = time.monotonic() + 60
            while not ranking_entry_shown(browser):
                if time.monotonic() > deadline:
                    fail("the ranking entry did not come up after the retire")
                browser.click(*AWAY_FROM_LETTERS)
                browser.pump(0.5)
            browser.pump(1)
            for cell in NAME_CELLS:
                browser.click(*cell)
                browser.pump(1.2)  # the letter flies into the name
            browser.click(*NAME_END_KEY)
            browser.pump(3)
            check_whole_frames(browser, "the game and the ranking entry")
            written = read_records(browser)
            name = bytes(written[RANKING_NAMES_OFFSET:RANKING_NAMES_OFFSET + 6])
            if name != b"dusk  ":
                fail("the ranking's first name is %r after the entry, not 'dusk'" % name)
            browser.wait_for("!Module.duskStorage.syncing", 20)
            browser.pump(1)
            open_game(browser, site)
            kept = read_records(browser)
            if kept != written:
                fail("after the reload the ranking differs: %r" %
                     bytes(kept[RANKING_NAMES_OFFSET:RANKING_NAMES_OFFSET + 12]))
            print("ranking entry 'dusk' written and kept over the reload")
    finally:
        subprocess.run(["rm", "-rf", profile])


def test_hostile(site):
    # A header that claims far more frames than the file holds, then noise.
    hostile = list(struct.pack("<8i", 0x7FFFFFFF, -5, 99999, -1, 0x7FFFFFFF, 3, 2, 1)) + \
        list(os.urandom(200))
    with page_driver.Browser(height=900) as browser:
        open_game(browser, site)
        # Headless Chromium cancels a file chooser at once; held back, the test answers it.
        browser.call("Page.setInterceptFileChooserDialog", {"enabled": True}, session=True)
        # R opens the replay shelf; its last row, "other file...", the file picker.
        browser.press("KeyR", "r", "r")
        browser.pump(1)
        browser.press("End", "End")
        browser.press("Enter", "Enter", "\r")
        browser.wait_for("Module.duskPicker.state === 1", 20)
        browser.evaluate("Module.duskPicker.choose('hostile.rpf', new Uint8Array(%s), "
                         "'/duskrift/picked')" % json.dumps(hostile))
        text = browser.wait_for("(function(){var t=document.querySelector('.dusk-box-text');"
                                "return t && t.textContent;})()", 20)
        print("the hostile replay's message: %r" % text)
        if "再生できません" not in text and "cannot be played" not in text:
            fail("the hostile replay got %r" % text)
        browser.press("Enter", "Enter", "\r")
        browser.pump(2)
        if browser.evaluate("!!document.querySelector('.dusk-box-text')"):
            fail("Return did not answer the message")
        ended = [line for line in browser.console if "the game has ended" in line or
                 "exception" in line or "Aborted" in line]
        if ended:
            fail("the game did not go on: %s" % ended)


def extract_demo(game_dir, name, folder):
    path = os.path.join(folder, name)
    subprocess.run([os.path.join(game_dir, "duskpack"), "extract",
                    os.path.join(game_dir, "data", "gamedat"), name, path],
                   check=True, cwd=game_dir, stdout=subprocess.DEVNULL)
    return path


def keep_pictures(name, page_png, desktop_png):
    """Both pictures into $DUSK_WEB_PICTURES (when set), for a look at what differs."""
    folder = os.environ.get("DUSK_WEB_PICTURES")
    if not folder:
        return
    os.makedirs(folder, exist_ok=True)
    for side, png in (("page", page_png), ("desktop", desktop_png)):
        with open(os.path.join(folder, "%s-%s.png" % (name, side)), "wb") as f:
            f.write(png)


def picture_difference(drawn, picture):
    """How far `drawn` is from `picture` (rows of (r, g, b)): the mean of each pixel's smallest
    channel difference to the pixel or a neighbour of it in the other picture (two rasterisers
    round sprite edges at fractional positions differently), and the share of pixels off by
    more than 48."""
    height, width = len(picture), len(picture[0])

    def off(a, b):
        return max(abs(a[0] - b[0]), abs(a[1] - b[1]), abs(a[2] - b[2]))

    total, far = 0, 0
    for y in range(height):
        for x in range(width):
            a = drawn[y][x]
            nearest = off(a, picture[y][x])
            if nearest > 2:
                for dy in (-1, 0, 1):
                    for dx in (-1, 0, 1):
                        py, px = min(max(y + dy, 0), height - 1), min(max(x + dx, 0), width - 1)
                        nearest = min(nearest, off(a, picture[py][px]))
            total += nearest
            far += nearest > 48
    return total / (width * height), far / (width * height)


def test_picture(site, game_dir):
    records = 400
    with page_driver.Browser(height=900) as browser:
        browser.open(site.base + "index.html?timedemo=demo0.rpf&frames=%d" % records)
        line = json.loads(browser.wait_for_console(r'^\{"timedemo"', 600))
        if line.get("clock") != records:
            fail("the page stopped at clock %s, not %d: %s" % (line.get("clock"), records, line))
        picture = browser.wait_for("Module.duskLastPicture", 20)
        page_png = base64.b64decode(picture.split(",", 1)[1])
    # The mission's steps (its start banner's too): dusksim numbers them from 0.
    frames = line["frames"]
    with tempfile.TemporaryDirectory() as work:
        replay = extract_demo(game_dir, "demo0.rpf", work)
        png = os.path.join(work, "desktop.png")
        subprocess.run([os.path.join(game_dir, "dusksim"), "--replay", replay, "--picture",
                        str(frames - 1), png], check=True, cwd=game_dir, stdout=subprocess.DEVNULL)
        with open(png, "rb") as f:
            desktop_png = f.read()
    keep_pictures("mission", page_png, desktop_png)
    drawn, desktop = page_driver.decode_png(page_png), page_driver.decode_png(desktop_png)
    if (len(drawn), len(drawn[0])) != (768, 1024):
        fail("the canvas was captured at %d x %d" % (len(drawn[0]), len(drawn)))
    lit = sum(1 for row in desktop for p in row if p != (0, 0, 0))
    if lit < 1024 * 768 // 4:
        fail("dusksim's picture is mostly black")
    mean, far = picture_difference(drawn, desktop)
    print("frame %d of demo0: mean difference %.2f, %.2f %% of pixels far off" %
          (frames, mean, 100 * far))
    if mean >= 2.0 or far >= 0.01:
        fail("the browser's picture differs from the desktop's (mean %.2f, far off %.2f %%)" %
             (mean, 100 * far))


def title_shown(rows):
    """The title's logo is up in a whole picture (rows of (r, g, b))."""
    x, y, width, height = page_driver.LOGO_BAND
    return page_driver.logo_shown([row[x:x + width] for row in rows[y:y + height]])


def desktop_title(game_dir, work):
    """The desktop game's title menu on an Xvfb of its own, saved by its Print Screen."""
    folder = os.path.join(work, "game")
    shutil.copytree(game_dir, folder, symlinks=True,
                    ignore=shutil.ignore_patterns("common.dat", "replay", "screenshots", "*.lock"))
    display = next(n for n in range(140, 200) if not os.path.exists("/tmp/.X11-unix/X%d" % n))
    server = subprocess.Popen(["Xvfb", ":%d" % display, "-screen", "0", "1280x1024x24"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=":%d" % display, SDL_AUDIODRIVER="dummy", LANG="C.UTF-8")
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(variable, None)
    game = None
    try:
        for _ in range(50):
            if os.path.exists("/tmp/.X11-unix/X%d" % display):
                break
            time.sleep(0.1)
        game = subprocess.Popen(["./duskrift"], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        shots = os.path.join(folder, "screenshots")
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline:
            time.sleep(1)
            window = subprocess.run(["xdotool", "search", "--pid", str(game.pid), "--onlyvisible"],
                                    env=env, capture_output=True, text=True).stdout.split()
            if not window:
                continue
            subprocess.run(["xdotool", "windowfocus", window[0], "key", "Print"], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(0.5)
            names = sorted(os.listdir(shots)) if os.path.isdir(shots) else []
            if not names:
                continue
            with open(os.path.join(shots, names[-1]), "rb") as f:
                rows = page_driver.decode_png(f.read())
            if title_shown(rows):
                # One more after the menu's fade-in.
                time.sleep(1.5)
                subprocess.run(["xdotool", "key", "Print"], env=env)
                time.sleep(1)
                names = sorted(os.listdir(shots))
                with open(os.path.join(shots, names[-1]), "rb") as f:
                    return f.read()
        fail("the desktop game's title did not come up on Xvfb in 120 s")
    finally:
        if game:
            game.terminate()
            game.wait(timeout=30)
        server.terminate()
        server.wait()


def test_title(site, game_dir):
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("SKIP: Xvfb or xdotool is missing (scripts/install-deps.sh --web)")
        sys.exit(SKIP)
    with tempfile.TemporaryDirectory() as work:
        desktop_png = desktop_title(game_dir, work)
    with page_driver.Browser(height=900) as browser:
        browser.open(site.base + "index.html")
        browser.wait_for("typeof Module !== 'undefined' && Module.calledRun === true", 60)
        browser.wait_for_title()
        browser.pump(1)
        page_png = browser.canvas_png()
        check_whole_frames(browser, "opening and title")
    keep_pictures("title", page_png, desktop_png)
    pictures = [page_driver.decode_png(png) for png in (page_png, desktop_png)]
    # The menu's entries follow the menu language and the pointer: left out of both.
    for rows in pictures:
        for y in range(320, 600):
            rows[y][340:700] = [(0, 0, 0)] * 360
    if not title_shown(pictures[0]):
        fail("the page's title shows no logo")
    mean, far = picture_difference(*pictures)
    print("title menu: mean difference %.2f, %.2f %% of pixels far off" % (mean, 100 * far))
    # The stars lie at random places in each picture (about 0.4 % of the pixels each).
    if mean >= 2.0 or far >= 0.02:
        fail("the browser's title differs from the desktop's (mean %.2f, far off %.2f %%)" %
             (mean, 100 * far))


def test_fullscreen(site):
    # A screen larger than 1024 x 768: the game switches to full screen only there.
    with page_driver.Browser(width=1280, height=1024) as browser:
        open_game(browser, site)
        shown = "!!document.fullscreenElement"

        def alt_enter():
            for kind in ("rawKeyDown", "keyUp"):
                for code, key, modifiers in (("AltLeft", "Alt", 1), ("Enter", "Enter", 1)):
                    browser.call("Input.dispatchKeyEvent", {
                        "type": kind, "code": code, "key": key, "modifiers": modifiers,
                        "windowsVirtualKeyCode": 18 if key == "Alt" else 13}, session=True)
                    browser.pump(0.15)

        alt_enter()
        browser.wait_for(shown, 10)
        # What the browser does on Escape: full screen ends without the game asking.
        browser.evaluate("document.exitFullscreen()")
        browser.wait_for("!document.fullscreenElement", 10)
        browser.pump(1)
        alt_enter()
        browser.wait_for(shown, 10)
        print("Alt+Enter entered full screen again after the browser left it")


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    command, site_folder = sys.argv[1], sys.argv[2]
    if not os.path.exists(os.path.join(site_folder, "index.html")):
        print("SKIP: no site in %s (make web builds it)" % site_folder)
        return SKIP
    if not page_driver.find_chromium():
        print("SKIP: chromium is not installed (scripts/install-deps.sh --web)")
        return SKIP
    site = page_driver.Site(site_folder)
    try:
        if command == "timedemos":
            test_timedemos(site, sys.argv[3])
        elif command == "storage":
            test_storage(site)
        elif command == "first_start":
            test_first_start(site)
        elif command == "ranking":
            test_ranking(site)
        elif command == "hostile":
            test_hostile(site)
        elif command == "picture":
            test_picture(site, sys.argv[3])
        elif command == "title":
            test_title(site, sys.argv[3])
        elif command == "fullscreen":
            test_fullscreen(site)
        else:
            print(__doc__)
            return 2
    finally:
        site.close()
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
