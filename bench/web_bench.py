"""The page's speed, measured in a headless Chromium (see bench/web).

Keystroke: the largest accepted input as the desktop's benchmarks take it
(30 groups, each a 30-cycle over the same 30 elements 1 to 30, each group
in its own shuffled order), its final ")" deleted and typed again,
alternating two such texts so that every result changes. A key goes in
through the DevTools protocol as a real key event; the time runs from the
keydown event to the end of the style and layout that follow the page's
own input handler (main fields, details and drawing written), forced right
there. Also the same with the next frame's paint waited for.

Transfer and first result: fresh profiles visit the page; a counting
server adds up the bytes it sends until the service worker has kept every
file, and the page's mark "ciclomastro-primo-risultato" gives the time of
the first result after navigation.
"""

import functools
import http.server
import os
import random
import statistics
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import browser  # noqa: E402

SITE, KEYSTROKES, VISITS = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])


def largest_text(seed):
    generator = random.Random(seed)
    elements = [str(n) for n in range(1, 31)]
    groups = []
    for _ in range(30):
        generator.shuffle(elements)
        groups.append("(" + " ".join(elements) + ")")
    return "".join(groups)


MEASURE = """
window.bench = {times: [], frames: []};
let start = 0;
window.addEventListener('keydown', (event) => { start = performance.now(); }, true);
document.getElementById('EditPermutazione').addEventListener('input', () => {
    // After the page's own handler: style and layout of what it wrote.
    document.getElementById('diagramma').getBoundingClientRect();
    document.documentElement.offsetHeight;
    const done = performance.now();
    window.bench.times.push(done - start);
    const begun = start;
    requestAnimationFrame(() => setTimeout(() => window.bench.frames.push(performance.now() - begun), 0));
});
"""


def key(driver, name, code, text=None):
    event = {"key": name, "code": code, "windowsVirtualKeyCode": 8 if name == "Backspace" else 48}
    if text:
        event["text"] = text
    driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyDown", **event})
    driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyUp", **event})


def keystrokes():
    site = browser.Site(SITE)
    driver = browser.chromium(width=1400, height=1000)
    try:
        driver.get(site.url)
        browser.wait_until_ready(driver)
        driver.execute_script(MEASURE)
        texts = [largest_text(1), largest_text(2)]
        field = driver.find_element("id", "EditPermutazione")
        field.click()
        for index in range(KEYSTROKES):
            text = texts[index % 2]
            driver.execute_script("""
                const field = document.getElementById('EditPermutazione');
                field.value = arguments[0];
                field.setSelectionRange(field.value.length, field.value.length);""", text[:-1])
            key(driver, ")", "Digit0", ")")
            assert driver.execute_script("return document.getElementById('EditStato').value") == "Nessun errore"
        driver.execute_script("return new Promise((done) => setTimeout(done, 100))")
        times = driver.execute_script("return window.bench.times")
        frames = driver.execute_script("return window.bench.frames")
        core = driver.execute_script("""
            const core = window.ciclomastro;
            const text = arguments[0];
            const runs = [];
            for (let i = 0; i < 200; ++i) {
                const start = performance.now();
                core.analizza(text, 2);
                runs.push(performance.now() - start);
            }
            runs.sort((a, b) => a - b);
            return runs[100];""", texts[0])
        return times, frames, core
    finally:
        driver.quit()
        site.stop()


class CountingHandler(http.server.SimpleHTTPRequestHandler):
    sent = 0
    lock = threading.Lock()
    extensions_map = browser._QuietHandler.extensions_map

    def log_message(self, *args):
        pass

    def copyfile(self, source, outputfile):
        data = source.read()
        with CountingHandler.lock:
            CountingHandler.sent += len(data)
        outputfile.write(data)


def visits():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(CountingHandler, directory=SITE))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    transfers, firsts = [], []
    try:
        for _ in range(VISITS):
            driver = browser.chromium()
            try:
                CountingHandler.sent = 0
                driver.get(url)
                browser.wait_until_ready(driver)
                firsts.append(driver.execute_script(
                    "return performance.getEntriesByName('ciclomastro-primo-risultato')[0].startTime"))
                driver.execute_async_script("""
                    const done = arguments[arguments.length - 1];
                    navigator.serviceWorker.ready.then(() => {
                        const check = () => navigator.serviceWorker.controller ? done(true) : setTimeout(check, 10);
                        check();
                    });""")
                transfers.append(CountingHandler.sent)
            finally:
                driver.quit()
    finally:
        server.shutdown()
    return transfers, firsts


def describe(values, unit="ms"):
    values = sorted(values)
    return (f"median {statistics.median(values):.2f} {unit}, p10 {values[len(values) // 10]:.2f}, "
            f"p90 {values[len(values) * 9 // 10]:.2f}, n={len(values)}")


print("load average before:", open("/proc/loadavg").read().split()[:3])
times, frames, core = keystrokes()
print("keystroke to updated page (keydown to style and layout done):", describe(times))
print("keystroke to the next frame:", describe(frames))
print(f"window.ciclomastro.analizza alone on the same text: median {core:.3f} ms")
transfers, firsts = visits()
print(f"first visit transfers: {statistics.median(transfers) / 1024:.1f} KiB (from {min(transfers)} to "
      f"{max(transfers)} bytes)")
files = {name: os.path.getsize(os.path.join(SITE, name)) for name in sorted(os.listdir(SITE))}
print(f"site: {sum(files.values()) / 1024:.1f} KiB in {len(files)} files; " +
      ", ".join(f"{name} {size / 1024:.1f}" for name, size in files.items()))
print("first result after navigation:", describe(firsts))
print("load average after:", open("/proc/loadavg").read().split()[:3])
