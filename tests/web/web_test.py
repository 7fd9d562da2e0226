#!/usr/bin/env python3
"""The browser build's tests: the page (build-web/site) in headless Chromium on 127.0.0.1.

  web_test.py timedemos SITE GAME_DIR   the five shipped demos as browser timedemos agree with
                                        dusksim --replay (clock, score, hp)
  web_test.py storage SITE              a setting changed on the title (L: the menu language) is
                                        in common.dat after a reload; a failed write is reported
  web_test.py hostile SITE              a hostile replay through the open dialog gets its
                                        message, and the game goes on

Exit code 77 (skipped) when the site or Chromium is missing."""

import json
import os
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_driver  # noqa: E402

SKIP = 77
DEMOS = 5
# common.dat: the menu language's place (bytes 0x198..0x19B, little-endian; 1 English).
LANGUAGE_OFFSET = 0x198
RECORDS = "/duskrift/save/common.dat"


def fail(text):
    print("FAIL: " + text)
    sys.exit(1)


def open_game(browser, site):
    browser.open(site.base + "index.html")
    browser.wait_for("typeof Module !== 'undefined' && Module.calledRun === true", 60)
    browser.wait_for_title()


def read_records(browser):
    return browser.evaluate("(function(){try{return Array.from(FS.readFile('%s'));}"
                            "catch(e){return null;}})()" % RECORDS)


def language(records):
    return struct.unpack_from("<i", bytes(records), LANGUAGE_OFFSET)[0]


def test_timedemos(site, game_dir):
    with tempfile.TemporaryDirectory() as work:
        with page_driver.Browser(height=900) as browser:
            for k in range(DEMOS):
                name = "demo%d.rpf" % k
                path = os.path.join(work, name)
                subprocess.run([os.path.join(game_dir, "duskpack"), "extract",
                                os.path.join(game_dir, "data", "gamedat"), name, path],
                               check=True, cwd=game_dir, stdout=subprocess.DEVNULL)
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


def test_storage(site):
    profile = tempfile.mkdtemp(prefix="dusk-web-storage-")
    try:
        with page_driver.Browser(profile=profile, height=900) as browser:
            open_game(browser, site)
            browser.press("KeyL", "l", "l")
            written = browser.wait_for("(function(){try{return Array.from(FS.readFile('%s'));}"
                                       "catch(e){return null;}})()" % RECORDS, 20)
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


def test_hostile(site):
    # A header that claims far more frames than the file holds, then noise.
    hostile = list(struct.pack("<8i", 0x7FFFFFFF, -5, 99999, -1, 0x7FFFFFFF, 3, 2, 1)) + \
        list(os.urandom(200))
    with page_driver.Browser(height=900) as browser:
        open_game(browser, site)
        # Headless Chromium cancels a file chooser at once; held back, the test answers it.
        browser.call("Page.setInterceptFileChooserDialog", {"enabled": True}, session=True)
        browser.press("KeyR", "r", "r")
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
        elif command == "hostile":
            test_hostile(site)
        else:
            print(__doc__)
            return 2
    finally:
        site.close()
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
