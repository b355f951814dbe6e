#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's speed and size, each as a ratio to a yardstick measured in the same
headless Chromium run, from the same local server.

    /usr/bin/python3 bench/web/page_bench.py [--site build-web/site] [--runs 15]

- First state painted: the page opened (navigation start) until the frame after its first
  state, against an empty page that loads the same fonts (its frame after the fonts are
  ready). Medians over RUNS fresh loads each, alternating, the HTTP cache off.
- Arrow step: a pointer press on an arrow (the event's dispatch to the end of its handler,
  which computes the state and puts the changed parts of the plot on the canvas), against a
  putImageData of the visible plot area, 866 × 484 pixels, one after each press and as far
  apart (a put after a painted frame and a pause takes two to three times one right after
  another, which is given too). Medians over 580 steps and puts each, up and down the whole
  range by 100 K, in both scaling modes; and the slowest step against one 60 Hz frame. Three
  ways: with the presses one after another and nothing between them, so that every step runs
  its cycle; with a painted frame and 10 ms between presses and puts, less than a held arrow
  (every 150 ms) or a hand leaves them, in which the page works out the next step each way
  ahead; and as that, with every third press on the other arrow (600 steps, up twice, down
  once).
- The site is served cross-origin isolated, so that the page's clock counts in microseconds,
  not in steps of 0.1 ms (a prepared step takes a few tenths of a millisecond).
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
# The presses measured: each one's arrow (up: True), and whether a frame and 10 ms pass
# between them.
UP_AND_DOWN = [True] * 290 + [False] * 290
PRESSES = {
    "one after another": (UP_AND_DOWN, False),
    "a frame and 10 ms apart": (UP_AND_DOWN, True),
    "a frame and 10 ms apart, every third down": ([True, True, False] * 200, True),
}

STEP_SCRIPT = """
const [ways, spaced, done] = arguments;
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
const plot = document.getElementById('Image1');
const context = plot.getContext('2d');
const pixels = context.getImageData(0, 0, 866, 484);
const put = () => {
  const start = performance.now();
  context.putImageData(pixels, 0, 0);
  return performance.now() - start;
};
(async () => {
// The yardstick taken between the presses, as far apart as they are: a put after a painted
// frame and a pause finds the browser's caches as cold as a step does, and takes two to three
// times one in a row. (What it puts is the first state's picture: only its time counts.)
const steps = [];
const puts = [];
for (const way of ways) {
  steps.push(press(way ? up : down));
  if (spaced) await pause();
  puts.push(put());
  if (spaced) await pause();
}
const putsInARow = [];
for (let i = 0; i < 200; ++i) putsInARow.push(put());
return [steps, puts, putsInARow];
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
        server = serve(root, isolated=True)
        address = f"http://127.0.0.1:{server.server_address[1]}/"
        driver = browser()
        try:
            first_state_ms(driver, address + "empty.html")  # unrecorded: warm the browser
            first_state_ms(driver, address)
            if not driver.execute_script("return crossOriginIsolated"):
                sys.exit("the page is not cross-origin isolated: its clock would count in 0.1 ms")
            page, empty = [], []
            for _ in range(arguments.runs):
                page.append(first_state_ms(driver, address + "?lang=en"))
                empty.append(first_state_ms(driver, address + "empty.html"))
            driver.set_script_timeout(120)
            results = {}
            for presses, (ways, spaced) in PRESSES.items():
                for scaling in ("auto", "fixed"):
                    first_state_ms(driver, address + f"?temperature=1000&scaling={scaling}&lang=en")
                    steps, puts, in_a_row = driver.execute_async_script(STEP_SCRIPT, ways,
                                                                        spaced)
                    results[presses, scaling] = (statistics.median(steps), max(steps),
                                                 statistics.median(puts),
                                                 statistics.median(in_a_row))
        finally:
            driver.quit()
            server.shutdown()

    page_ms, empty_ms = statistics.median(page), statistics.median(empty)
    print(f"first state painted: {page_ms:.1f} ms, empty page with the fonts: {empty_ms:.1f} ms,"
          f" ratio {page_ms / empty_ms:.2f} (aim <= 2)")
    for (presses, scaling), (step, slowest, put, put_in_a_row) in results.items():
        print(f"arrow step ({scaling} scaling, presses {presses}): median {step:.3f} ms,"
              f" putImageData of the visible plot as far apart {put:.3f} ms,"
              f" ratio {step / put:.2f} (aim <= 5); to puts in a row ({put_in_a_row:.3f} ms)"
              f" {step / put_in_a_row:.2f}; slowest step {slowest:.2f} ms of a"
              f" {FRAME_MS:.1f} ms frame")
    size = compressed_bytes(arguments.site)
    print(f"first paint needs {size / 1000:.0f} KB compressed (aim <= 400 KB)")


if __name__ == "__main__":
    main()
