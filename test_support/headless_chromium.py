# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the browser edition's tests and benchmark share: a quiet local server for the site and
Debian's Chromium, headless, driven through Debian's ChromeDriver (run with Debian's Python,
which has Debian's Selenium)."""

import functools
import http.server
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


class IsolatingHandler(QuietHandler):
    """Sends every file cross-origin isolated, which gives the page's clock (performance.now())
    microseconds where it otherwise counts in steps of 0.1 ms."""

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()


def serve(folder, isolated=False):
    """Serves `folder` on a free port of 127.0.0.1 until shutdown(); returns the server.
    `isolated`: cross-origin isolated, for a finer clock."""
    handler = functools.partial(IsolatingHandler if isolated else QuietHandler,
                                directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_browser():
    """Headless Chromium in American English, its console kept, pages from disk allowed."""
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--lang=en-US",
                     "--disable-dev-shm-usage", "--allow-file-access-from-files"):
        options.add_argument(argument)
    options.binary_location = "/usr/bin/chromium"
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def set_viewport(driver, width, height):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1,
                            "mobile": False})
