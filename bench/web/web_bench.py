#!/usr/bin/env python3
"""Browser benchmark (not a test): the timedemo of demo0 in headless Chromium (SwiftShader)
beside the desktop's timedemo of the same file on this machine, the site's download size and
the time from opening the page to the title menu.

  bench/web/web_bench.py [SITE] [GAME_DIR]     defaults: build-web/site build/game"""

import json
import os
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "web"))
import page_driver  # noqa: E402


def site_bytes(site):
    return sum(os.path.getsize(os.path.join(root, name))
               for root, _, names in os.walk(site) for name in names)


def desktop_timedemo(game_dir, replay):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    run = subprocess.run([os.path.join(game_dir, "duskrift"), "--timedemo", replay],
                         cwd=game_dir, env=env, capture_output=True, text=True, timeout=900)
    lines = [l for l in run.stdout.splitlines() if l.startswith('{"timedemo"')]
    return json.loads(lines[-1]) if lines else None


def page_to_title(browser, site):
    """Seconds from navigating to the title's logo on the screen, the intro skipped by quick
    clicks (a fine poll: the figure should not carry the driver's own pauses)."""
    start = time.monotonic()
    browser.open(site.base + "index.html")
    browser.wait_for("typeof Module !== 'undefined' && Module.calledRun === true", 60, step=0.05)
    while not browser.title_shown():
        if time.monotonic() - start > 60:
            return None
        browser.click(*page_driver.SKIP_SPOT, pause=0.02)
        browser.pump(0.05)
    return time.monotonic() - start


def main():
    root = os.path.abspath(os.path.join(here, "..", ".."))
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build-web", "site")
    game_dir = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "build", "game")
    print("site %s: %.1f MB (goal: under 25 MB)" % (site, site_bytes(site) / 1e6))
    served = page_driver.Site(site)
    try:
        with page_driver.Browser(height=900) as browser:
            seconds = page_to_title(browser, served)
            print("page to title menu: %s (goal: under 5 s)" %
                  ("%.2f s" % seconds if seconds else "not reached in 60 s"))
            browser.open(served.base + "index.html?timedemo=demo0.rpf")
            page = json.loads(browser.wait_for_console(r'^\{"timedemo"', 900))
        with tempfile.TemporaryDirectory() as work:
            replay = os.path.join(work, "demo0.rpf")
            subprocess.run([os.path.join(game_dir, "duskpack"), "extract",
                            os.path.join(game_dir, "data", "gamedat"), "demo0.rpf", replay],
                           check=True, cwd=game_dir, stdout=subprocess.DEVNULL)
            desktop = desktop_timedemo(game_dir, replay)
        print("timedemo demo0, 1024 x 768: browser %.1f fps (%d frames drawn in %.1f s), "
              "desktop %s" % (page["fps"], page["drawn"], page["seconds"],
                              "%.1f fps" % desktop["fps"] if desktop else "did not run"))
    finally:
        served.close()


if __name__ == "__main__":
    main()
