"""The page in a headless Chromium (Debian's, through chromedriver), served
from its build directory by a small static server that a test can stop."""

import contextlib
import functools
import http.server
import os
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = os.environ.get("CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("CHROMEDRIVER", "/usr/bin/chromedriver")


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json", ".md": "text/markdown; charset=utf-8",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class Site:
    """The site's folder served on 127.0.0.1 at a free port until stop()."""

    def __init__(self, folder, port=0):
        handler = functools.partial(_QuietHandler, directory=folder)
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.port = self._server.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def stop(self):
        self._server.shutdown()
        self._server.server_close()
        self._thread.join()


def chromium(width=1400, height=1000, downloads=None):
    """A fresh headless Chromium: its own profile, no network but localhost."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-dev-shm-usage", "--lang=it", f"--window-size={width},{height}",
                     f"--user-data-dir={tempfile.mkdtemp(prefix='ciclomastro-chromium-')}"):
        options.add_argument(argument)
    if downloads:
        options.add_experimental_option("prefs", {"download.default_directory": downloads,
                                                  "download.prompt_for_download": False})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.set_script_timeout(30)
    if downloads:
        driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
    return driver


def wait_until_ready(driver):
    """Waits for window.ciclomastro.pronto and for the page's first result."""
    driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const wait = () => window.ciclomastro && document.documentElement.dataset.pronto === 'si'
            ? window.ciclomastro.pronto.then(() => done(true)) : setTimeout(wait, 5);
        wait();""")


def set_colour_scheme(driver, scheme):
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                           {"features": [{"name": "prefers-color-scheme", "value": scheme}]})


class OneBrowserTest(unittest.TestCase):
    """Tests that share one browser, the page loaded afresh for each; SITE
    is the site's folder, downloads go to a folder of their own."""

    SITE = None

    @classmethod
    def setUpClass(cls):
        cls.site = Site(cls.SITE)
        cls.downloads = tempfile.mkdtemp(prefix="ciclomastro-scaricati-")
        cls.driver = chromium(downloads=cls.downloads)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.site.stop()

    def setUp(self):
        self.driver.get(self.site.url)
        wait_until_ready(self.driver)


@contextlib.contextmanager
def page_on_screen(folder, width, height, mobile, fragment=""):
    """A browser of its own showing the page, the address ending in
    fragment, on a screen of that size."""
    site = Site(folder)
    driver = chromium()
    try:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 2 if mobile else 1,
                                "mobile": mobile})
        driver.get(site.url + fragment)
        wait_until_ready(driver)
        yield driver
    finally:
        driver.quit()
        site.stop()
