#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's speed and size, each as a ratio to a yardstick measured in the same
headless Chromium run, from the same local server.

    /usr/bin/python3 bench/web/page_bench.py [--site build-web/site] [--runs 15]

- First state painted: the page opened (navigation start) until the frame after its first
  state, against an empty page that loads the same fonts (its frame after the fonts are
  ready). Medians over RUNS fresh loads each, alternating, the HTTP cache off.
- Arrow step: a pointer press on the up arrow (the event's dispatch to the end of its handler,
  which computes the state and puts the changed parts of the plot on the canvas), against a
  putImageData of the visible plot area, 866 × 484 pixels (timed over batches of 20: the
  browser's clock is coarse). Medians over 580 steps each, up and down the whole range by
  100 K, in both scaling modes; and the slowest step against one 60 Hz frame. Twice: with the
  presses one after another and nothing between them, so that every step runs its cycle; and
  with a painted frame and 10 ms between presses, less than a held arrow (every 150 ms)
  or a hand leaves them, in which the page works out the next step ahead.
- Bytes: every file the first paint needs (the page, its styles, script, layout, module,
  fonts and the language's pictures), gzip-compressed as a server would send them (the fonts
  are WOFF2, compressed already).
"""

import argparse
import gzip
import shutil
import statistics
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "test_support"))
from headless_chromium import serve, set_viewport, start_browser  # noqa: E402

EMPTY_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><link rel="stylesheet" href="fonts.css">
<script src="empty.js" defer></script></head>
<body><p style="font-family:'Liberation Sans'">Sun 5800 K</p>
<p style="font-family:'Liberation Sans';font-weight:bold">Sun 5800 K</p>
<p style="font-family:'DejaVu Sans'">1.00000</p></body></html>
"""
EMPTY_SCRIPT = """document.fonts.ready.then(() =>
  requestAnimationFrame(() => performance.mark('vareldo-first-state')));
"""
FIRST_PAINT_FILES = ("index.html", "page.css", "fonts.css", "layout.js", "curve_module.js",
                     "page.js", "pictures_en.js")
FRAME_MS = 1000 / 60

STEP_SCRIPT = """
const [spaced, done] = arguments;
const up = document.querySelector('#UpDown1 .up');
const down = document.querySelector('#UpDown1 .down');
const box = up.getBoundingClientRect();
const press = (target) => {
  const start = performance.now();
  for (const type of ['pointerdown', 'pointerup']) {
    target.dispatchEvent(new PointerEvent(type, {bubbles: true, button: 0, pointerId: 1,
        clientX: box.left + 2, clientY: box.top + 2}));
  }
  return performance.now() - start;
};
const pause = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 10)));
(async () => {
const steps = [];
for (const arrow of [up, down]) {
  for (let i = 0; i < 290; ++i) {
    steps.push(press(arrow));
    if (spaced) await pause();
  }
}
const plot = document.getElementById('Image1');
const context = plot.getContext('2d');
const pixels = context.getImageData(0, 0, 866, 484);
// The browser's clock is coarse (0.1 ms): the yardstick is timed over batches.
const puts = [];
for (let batch = 0; batch < 20; ++batch) {
  const start = performance.now();
  for (let i = 0; i < 20; ++i) context.putImageData(pixels, 0, 0);
  puts.push((performance.now() - start) / 20);
}
return [steps, puts];
})().then(done);
"""


def browser():
    driver = start_browser()
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    set_viewport(driver, 1049, 713)
    return driver


def first_state_ms(driver, address):
    driver.get(address)
    return driver.execute_async_script("""
        const done = arguments[0];
        const wait = () => {
          const mark = performance.getEntriesByName('vareldo-first-state')[0];
          if (mark) { done(mark.startTime); } else { setTimeout(wait, 5); }
        };
        wait();""")


def compressed_bytes(site):
    total = 0
    for name in FIRST_PAINT_FILES:
        total += len(gzip.compress((site / name).read_bytes(), 9))
    for font in (site / "fonts").glob("*.woff2"):
        total += font.stat().st_size
    return total


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", type=Path, default=Path("build-web/site"))
    parser.add_argument("--runs", type=int, default=15)
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder) / "site"
        shutil.copytree(arguments.site, root)
        (root / "empty.html").write_text(EMPTY_PAGE, encoding="utf-8")
        (root / "empty.js").write_text(EMPTY_SCRIPT, encoding="utf-8")
        server = serve(root)
        address = f"http://127.0.0.1:{server.server_address[1]}/"
        driver = browser()
        try:
            first_state_ms(driver, address + "empty.html")  # unrecorded: warm the browser
            first_state_ms(driver, address)
            page, empty = [], []
            for _ in range(arguments.runs):
                page.append(first_state_ms(driver, address + "?lang=en"))
                empty.append(first_state_ms(driver, address + "empty.html"))
            driver.set_script_timeout(120)
            results = {}
            for spaced in (False, True):
                for scaling in ("auto", "fixed"):
                    first_state_ms(driver, address + f"?temperature=1000&scaling={scaling}&lang=en")
                    steps, puts = driver.execute_async_script(STEP_SCRIPT, spaced)
                    results[spaced, scaling] = (statistics.median(steps), max(steps),
                                                statistics.median(puts))
        finally:
            driver.quit()
            server.shutdown()

    page_ms, empty_ms = statistics.median(page), statistics.median(empty)
    print(f"first state painted: {page_ms:.1f} ms, empty page with the fonts: {empty_ms:.1f} ms,"
          f" ratio {page_ms / empty_ms:.2f} (aim <= 2)")
    for (spaced, scaling), (step, slowest, put) in results.items():
        presses = "a frame and 10 ms apart" if spaced else "one after another"
        print(f"arrow step ({scaling} scaling, presses {presses}): median {step:.2f} ms,"
              f" putImageData of the visible plot {put:.2f} ms, ratio {step / put:.2f} (aim <= 5);"
              f" slowest step {slowest:.2f} ms of a {FRAME_MS:.1f} ms frame")
    size = compressed_bytes(arguments.site)
    print(f"first paint needs {size / 1000:.0f} KB compressed (aim <= 400 KB)")


if __name__ == "__main__":
    main()
