"""The page in a real headless Chromium: typing key by key into
EditPermutazione, the details, the drawing, the guide, the link in the URL
fragment, working offline, accessibility (axe-core) in light and dark, a
phone's width, and a differential of window.ciclomastro.analizza against
ciclomastro-cli --json on seeded random texts.

Run: page_test.py SITE_FOLDER CICLOMASTRO_CLI AXE_MIN_JS [unittest options]
"""

import json
import os
import random
import subprocess
import sys
import time
import unittest
import urllib.parse
import xml.dom.minidom

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser

SITE, CLI, AXE = sys.argv[1:4]
del sys.argv[1:4]

MAIN_FIELDS = ["EditStato", "EditPermutazioneCicliDisgiunti", "EditParita", "EditOrdine", "MemoPassaggi"]
DETAIL_FIELDS = ["forma_canonica", "inversa", "esponente", "potenza", "tipo_ciclico", "elementi_mossi",
                 "elementi_fissi", "trasposizioni", "numero_trasposizioni", "due_righe", "inversioni",
                 "da_sinistra_a_destra", "ordine_da_sinistra_a_destra"]
START_UP = {"EditStato": "Nessun errore", "EditPermutazioneCicliDisgiunti": "", "EditParita": "Pari",
            "EditOrdine": "1", "MemoPassaggi": ""}
EMPTY_DETAILS = {"forma_canonica": "()", "inversa": "()", "esponente": "2", "potenza": "()", "tipo_ciclico": "[]",
                 "elementi_mossi": "0", "elementi_fissi": "", "trasposizioni": "()", "numero_trasposizioni": "0",
                 "due_righe": "", "inversioni": "0", "da_sinistra_a_destra": "()", "ordine_da_sinistra_a_destra": "1"}


def shown(driver, ids):
    return driver.execute_script(
        "return Object.fromEntries(arguments[0].map((id) => [id, document.getElementById(id).value]));", ids)


def results(driver):
    """Every field but the status."""
    values = shown(driver, MAIN_FIELDS[1:] + DETAIL_FIELDS)
    return values


class PageTest(browser.OneBrowserTest):
    """One browser for the tests that do not need their own."""

    SITE = SITE

    def setUp(self):
        super().setUp()
        self.input = self.driver.find_element(By.ID, "EditPermutazione")

    def type(self, text):
        # One key at a time, each an input event of its own.
        for character in text:
            self.input.send_keys(character)

    def clear_input(self):
        self.input.send_keys(Keys.CONTROL, "a")
        self.input.send_keys(Keys.DELETE)

    def main(self):
        return shown(self.driver, MAIN_FIELDS)

    # The main window's scenarios.

    def test_starts_with_the_start_up_texts_and_the_focus_in_the_input(self):
        self.assertEqual(self.main(), START_UP)
        self.assertEqual(shown(self.driver, DETAIL_FIELDS), EMPTY_DETAILS)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "EditPermutazione")
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "it")

    def test_accepted_texts(self):
        cases = [
            ("(1 2)", "(1 2) ", "Dispari", "2", "1 2   >  1 2\n2 1   >  2 1"),
            ("(1 2)(2 3)", "(1 2 3) ", "Pari", "3", "1 1   1 2   >  1 2\n2 3   3 3   >  2 3\n3 2   2 1   >  3 1"),
            ("(a b)(b c)", "(a b c) ", "Pari", "3", "a a   a b   >  a b\nb c   c c   >  b c\nc b   b a   >  c a"),
            ("(1 2)(1 2)", "(1) (2) ", "Pari", "1", "1 2   2 1   >  1 1\n2 1   1 2   >  2 2"),
            ("(α β)", "(α β) ", "Dispari", "2", "α β   >  α β\nβ α   >  β α"),
            ("   ", "", "Pari", "1", ""),
        ]
        for typed, disjoint, parity, order, steps in cases:
            with self.subTest(typed=typed):
                self.clear_input()
                self.type(typed)
                self.assertEqual(self.input.get_property("value"), typed)
                self.assertEqual(self.main(), {"EditStato": "Nessun errore", "EditPermutazioneCicliDisgiunti": disjoint,
                                               "EditParita": parity, "EditOrdine": order, "MemoPassaggi": steps})

    def test_a_refused_text_changes_the_status_only(self):
        cases = [
            ("1 2)", "Manca una parentesi aperta"),
            ("(1 2", "Manca una parentesi chiusa"),
            ("((", "Esiste una parentesi nidificata"),
            ("(" + "x" * 31 + ")", "Gli elementi sono troppo lunghi"),
            ("(" + "α" * 16 + ")", "Gli elementi sono troppo lunghi"),
            ("(1 2 1)", "Una delle permutazioni e' scorretta"),
            ("(" + " ".join(str(n) for n in range(31)) + ")", "Una o piu' permutazioni contiene troppi elementi"),
        ]
        for typed, status in cases:
            with self.subTest(typed=typed):
                self.clear_input()
                self.type("(x y)")
                accepted = results(self.driver)
                self.type(" " + typed)
                self.assertEqual(self.driver.find_element(By.ID, "EditStato").get_property("value"), status)
                self.assertEqual(results(self.driver), accepted)

    def test_typing_follows_every_keystroke(self):
        for key in "(1 2":
            self.type(key)
            self.assertEqual(self.main(), {**START_UP, "EditStato": "Manca una parentesi chiusa"})
        self.type(")")
        self.assertEqual(self.main(), {"EditStato": "Nessun errore", "EditPermutazioneCicliDisgiunti": "(1 2) ",
                                       "EditParita": "Dispari", "EditOrdine": "2",
                                       "MemoPassaggi": "1 2   >  1 2\n2 1   >  2 1"})

    def test_deleting_shows_the_start_up_texts_again_and_a_backspace_keeps_the_results(self):
        self.type("(1 2)(2 3)")
        accepted = self.main()
        self.input.send_keys(Keys.BACKSPACE)
        self.assertEqual(self.main(), {**accepted, "EditStato": "Manca una parentesi chiusa"})
        self.type(")")
        self.assertEqual(self.main(), accepted)
        self.clear_input()
        self.assertEqual(self.main(), START_UP)
        self.assertEqual(shown(self.driver, DETAIL_FIELDS), EMPTY_DETAILS)

    def test_output_fields_are_read_only(self):
        self.type("(1 2)")
        before = results(self.driver)
        for field in MAIN_FIELDS + DETAIL_FIELDS:
            if field != "esponente":
                self.driver.find_element(By.ID, field).send_keys("9")
        self.assertEqual(results(self.driver), before)

    def test_every_field_has_a_visible_label_and_the_windows_accessible_name(self):
        names = self.driver.execute_script("""
            return Object.fromEntries(arguments[0].map((id) => {
                const field = document.getElementById(id);
                const label = document.querySelector(`label[for="${id}"]`);
                return [id, label && label.offsetWidth > 0 ? label.textContent : null];
            }));""", ["EditPermutazione"] + MAIN_FIELDS + DETAIL_FIELDS)
        self.assertEqual(names, {
            "EditPermutazione": "Permutazione sorgente", "EditStato": "Stato",
            "EditPermutazioneCicliDisgiunti": "Permutazione in cicli disgiunti", "EditParita": "Parità",
            "EditOrdine": "Ordine", "MemoPassaggi": "Passaggi", "forma_canonica": "Forma canonica",
            "inversa": "Inversa", "esponente": "Esponente", "potenza": "Potenza", "tipo_ciclico": "Tipo ciclico",
            "elementi_mossi": "Elementi mossi", "elementi_fissi": "Elementi fissi", "trasposizioni": "Trasposizioni",
            "numero_trasposizioni": "Numero di trasposizioni", "due_righe": "Notazione a due righe",
            "inversioni": "Inversioni", "da_sinistra_a_destra": "Da sinistra a destra",
            "ordine_da_sinistra_a_destra": "Ordine da sinistra a destra"})
        self.assertEqual(self.driver.find_element(By.ID, "annuncio-stato").get_attribute("aria-live"), "polite")
        self.type("(1")
        self.assertEqual(self.driver.find_element(By.ID, "annuncio-stato").get_attribute("textContent"),
                         "Manca una parentesi chiusa")

    def test_a_warning_shows_below_the_status_and_stays_through_a_refusal(self):
        warning = lambda: self.driver.find_element(By.ID, "avviso-principale").get_attribute("textContent")
        self.type("(1,3,5)(2,4)")
        self.assertEqual(warning(), "Avviso: «1,3,5» è un solo elemento: separa gli elementi con spazi; "
                                    "«2,4» è un solo elemento: separa gli elementi con spazi")
        self.assertTrue(self.driver.find_element(By.ID, "avviso-principale").is_displayed())
        self.type("(")
        self.assertIn("«1,3,5»", warning())
        self.clear_input()
        self.type("(1 2)")
        self.assertEqual(warning(), "")

    # The details window's scenarios.

    def test_the_details_follow_typing(self):
        cases = [
            ("(1 2)(2 3)", ["(1 2 3)", "(1 3 2)", "2", "(1 3 2)", "[3]", "3", "", "(1 3)(1 2)", "2",
                            "1 2 3\n2 3 1", "2", "(1 3 2)", "3"]),
            ("(a b c d)(x)", ["(a b c d)", "(a d c b)", "2", "(a c)(b d)", "[4, 1]", "4", "x",
                              "(a d)(a c)(a b)", "3", "a b c d x\nb c d a x", "3", "(a b c d)", "4"]),
            ("(1 01)(2 1)", ["(01 1 2)", "(01 2 1)", "2", "(01 2 1)", "[3]", "3", "", "(01 2)(01 1)", "2",
                             "01 1 2\n1  2 01", "2", "(01 2 1)", "3"]),
            ("(α β)(β γ)", ["(α β γ)", "(α γ β)", "2", "(α γ β)", "[3]", "3", "", "(α γ)(α β)", "2",
                            "α β γ\nβ γ α", "2", "(α γ β)", "3"]),
        ]
        for typed, details in cases:
            with self.subTest(typed=typed):
                self.clear_input()
                self.type(typed)
                self.assertEqual(shown(self.driver, DETAIL_FIELDS), dict(zip(DETAIL_FIELDS, details)))

    def test_the_details_keep_the_last_accepted_product_after_a_refusal(self):
        self.type("(1 2)(2 3)")
        accepted = shown(self.driver, DETAIL_FIELDS)
        self.type(" (")
        self.assertEqual(shown(self.driver, DETAIL_FIELDS), accepted)
        self.type("1 2 1)")
        self.assertEqual(self.driver.find_element(By.ID, "EditStato").get_property("value"),
                         "Una delle permutazioni e' scorretta")
        self.assertEqual(shown(self.driver, DETAIL_FIELDS), accepted)

    def set_exponent(self, text):
        field = self.driver.find_element(By.ID, "esponente")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(Keys.DELETE)
        field.send_keys(text)

    def test_the_exponent_changes_the_power_only(self):
        field = self.driver.find_element(By.ID, "esponente")
        self.assertEqual((field.get_attribute("min"), field.get_attribute("max")), ("-999999999", "999999999"))
        self.type("(1 2 3 4 5 6)(x)")
        self.assertEqual(shown(self.driver, ["potenza"])["potenza"], "(1 3 5)(2 4 6)")
        before = {**self.main(), **shown(self.driver, DETAIL_FIELDS)}
        cases = [("0", "()"), ("1", "(1 2 3 4 5 6)"), ("-1", "(1 6 5 4 3 2)"),
                 ("3", "(1 4)(2 5)(3 6)"), ("6", "()"),
                 ("999999999", "(1 4)(2 5)(3 6)"), ("-999999999", "(1 4)(2 5)(3 6)"),
                 ("-4", "(1 3 5)(2 4 6)")]
        for exponent, power in cases:
            with self.subTest(exponent=exponent):
                self.set_exponent(exponent)
                now = {**self.main(), **shown(self.driver, DETAIL_FIELDS)}
                self.assertEqual(now, {**before, "esponente": exponent, "potenza": power})
                self.assertEqual(self.driver.find_element(By.ID, "avviso-esponente").text, "")
        # The power follows the next product with the exponent chosen.
        self.clear_input()
        self.type("(1 2 3 4 5)")
        self.assertEqual(shown(self.driver, ["potenza"])["potenza"], "(1 2 3 4 5)")

    def test_an_exponent_out_of_range_gets_a_message_and_changes_nothing(self):
        self.type("(1 2 3 4 5 6)(x)")
        # The last keystroke makes the exponent wrong: the power stays as the
        # keystroke before left it.
        for valid, last_keys in [("100000000", "0"), ("-100000000", "0"), ("2", ".5"), ("3", Keys.BACKSPACE)]:
            with self.subTest(exponent=valid, last_keys=last_keys):
                self.set_exponent(valid)
                power = shown(self.driver, ["potenza"])["potenza"]
                self.driver.find_element(By.ID, "esponente").send_keys(last_keys)
                self.assertEqual(shown(self.driver, ["potenza"])["potenza"], power)
                self.assertEqual(self.driver.find_element(By.ID, "avviso-esponente").text,
                                 "L'esponente deve essere un numero intero da -999999999 a 999999999")
                self.assertEqual(self.driver.find_element(By.ID, "esponente").get_attribute("aria-invalid"), "true")
        with self.assertRaisesRegex(Exception, "L'esponente deve essere un numero intero"):
            self.driver.execute_script("return window.ciclomastro.analizza('(1 2)', 1e9)")

    # The drawing.

    def drawing(self):
        return self.driver.execute_script("""
            const svg = document.getElementById('diagramma');
            return {
                nodes: [...svg.querySelectorAll('circle')].map((c) => ({
                    fill: c.getAttribute('fill'), whole: c.parentNode.querySelector('title').textContent,
                    label: c.parentNode.querySelector('text').textContent,
                    labelColour: c.parentNode.querySelector('text').getAttribute('fill')})),
                arrows: svg.querySelectorAll('path').length,
                texts: [...svg.querySelectorAll('text')].map((t) => t.textContent).filter((t) => t !== ''),
                name: svg.getAttribute('aria-label'), role: svg.getAttribute('role'),
                background: svg.querySelector('rect').getAttribute('fill'),
            };""")

    def test_the_drawing_shows_every_element_with_its_arrows(self):
        self.assertEqual(self.drawing()["texts"], ["Nessun elemento"])
        long_element = "abcdefghijklmnopqrstuvwxyz0123"
        self.type(f"(1 2 3)(4 5)(6)(α {long_element})")
        drawing = self.drawing()
        self.assertEqual((drawing["name"], drawing["role"]), ("Diagramma dei cicli", "img"))
        self.assertEqual(sorted(node["whole"] for node in drawing["nodes"]),
                         sorted(["1", "2", "3", "4", "5", "6", "α", long_element]))
        self.assertEqual(drawing["arrows"], 4)  # one path per cycle
        cut = [node["label"] for node in drawing["nodes"] if node["whole"] == long_element][0]
        self.assertTrue(cut.endswith("…") and long_element.startswith(cut[:-1]), cut)
        # A refused text leaves the drawing as it was.
        self.type("(")
        self.assertEqual(self.drawing(), drawing)

    def test_downloads_of_the_drawing(self):
        for name in os.listdir(self.downloads):
            os.remove(os.path.join(self.downloads, name))
        self.type("(1 2 3)(α β)")
        self.driver.find_element(By.ID, "scarica-svg").click()
        self.driver.find_element(By.ID, "scarica-png").click()
        deadline = time.time() + 10
        while time.time() < deadline and sorted(os.listdir(self.downloads)) != ["cicli.png", "cicli.svg"]:
            time.sleep(0.05)
        with open(os.path.join(self.downloads, "cicli.svg"), encoding="utf-8") as file:
            document = xml.dom.minidom.parse(file)
        labels = sorted(node.firstChild.data for node in document.getElementsByTagName("text") if node.firstChild)
        self.assertEqual(labels, ["1", "2", "3", "α", "β"])
        with open(os.path.join(self.downloads, "cicli.png"), "rb") as file:
            self.assertEqual(file.read(8), b"\x89PNG\r\n\x1a\n")

    def download(self, button, name):
        for existing in os.listdir(self.downloads):
            os.remove(os.path.join(self.downloads, existing))
        self.driver.find_element(By.ID, button).click()
        deadline = time.time() + 10
        while time.time() < deadline and os.listdir(self.downloads) != [name]:
            time.sleep(0.05)
        with open(os.path.join(self.downloads, name), "rb") as file:
            return file.read()

    def test_labels_are_whole_where_there_is_room_and_downloads_keep_only_the_drawing(self):
        self.type("(Milano Roma)(Torino)")
        self.assertEqual(sorted(node["label"] for node in self.drawing()["nodes"]), ["Milano", "Roma", "Torino"])
        area = self.driver.execute_script(
            "const svg = document.getElementById('diagramma');"
            "return [Number(svg.getAttribute('width')), Number(svg.getAttribute('height')), window.devicePixelRatio];")
        document = xml.dom.minidom.parseString(self.download("scarica-svg", "cicli.svg")).documentElement
        labels = sorted(node.firstChild.data for node in document.getElementsByTagName("text") if node.firstChild)
        self.assertEqual(labels, ["Milano", "Roma", "Torino"])
        width, height = int(document.getAttribute("width")), int(document.getAttribute("height"))
        x, y = (float(value) for value in document.getAttribute("viewBox").split()[:2])
        self.assertEqual(document.getAttribute("viewBox").split()[2:], [str(width), str(height)])
        # Smaller than the drawing's area both ways, every node inside.
        self.assertLess(width, area[0])
        self.assertLess(height, area[1])
        for circle in document.getElementsByTagName("circle"):
            cx, cy, r = (float(circle.getAttribute(name)) for name in ("cx", "cy", "r"))
            self.assertTrue(x <= cx - r and cx + r <= x + width and y <= cy - r and cy + r <= y + height)
        png = self.download("scarica-png", "cicli.png")
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual((int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big")),
                         (round(width * area[2]), round(height * area[2])))

    def test_the_drawings_labels_read_in_light_and_dark(self):
        self.type("(" + " ".join(f"e{n}" for n in range(1, 16)) + ")(" + ")(".join(str(n) for n in range(16, 31)) + ")")
        for scheme in ("light", "dark"):
            with self.subTest(scheme=scheme):
                browser.set_colour_scheme(self.driver, scheme)
                self.driver.execute_script("return new Promise((done) => requestAnimationFrame(() => done()))")
                drawing = self.drawing()
                self.assertEqual(len(drawing["nodes"]), 30)
                background = drawing["background"]
                self.assertEqual(background, "#ffffff" if scheme == "light" else "#121417")
                for node in drawing["nodes"]:
                    self.assertGreaterEqual(contrast(node["labelColour"], node["fill"]), 4.5, node)
        browser.set_colour_scheme(self.driver, "light")

    # The guide.

    def test_the_guide_opens_on_its_button_and_on_f1(self):
        dialog = self.driver.find_element(By.ID, "guida")
        self.driver.find_element(By.ID, "apri-guida").click()
        self.wait_for(lambda: "Come si legge un prodotto" in dialog.text)
        self.assertIn("Una delle permutazioni e' scorretta", dialog.text)
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.wait_for(lambda: not dialog.is_displayed())
        self.input.send_keys(Keys.F1)
        self.wait_for(lambda: dialog.is_displayed())
        self.driver.find_element(By.ID, "chiudi-guida").click()
        self.wait_for(lambda: not dialog.is_displayed())

    def wait_for(self, condition, seconds=5):
        deadline = time.time() + seconds
        while not condition():
            if time.time() > deadline:
                self.fail("condition not met in time")
            time.sleep(0.02)

    # The link in the URL fragment.

    def test_the_fragment_reproduces_the_page(self):
        texts = ["(città αβγ)(😀 x y)", "  (a  b)  (b c) ", "(1 2", "(%41 #b &c =d +e)"]
        for text in texts:
            with self.subTest(text=text):
                self.clear_input()
                self.input.send_keys(text)
                self.set_exponent("-7")
                expected = {**self.main(), **shown(self.driver, DETAIL_FIELDS)}
                # The address of this text, not the last one's, which has the same exponent.
                self.wait_for(lambda: urllib.parse.urlsplit(self.driver.current_url).fragment ==
                              f"testo={urllib.parse.quote(text, safe='()*!~.' + chr(39))}&esponente=-7")
                link = self.driver.current_url
                fragment = urllib.parse.urlsplit(link).fragment
                self.assertNotIn(" ", fragment)
                self.driver.get("about:blank")
                self.driver.get(link)
                browser.wait_until_ready(self.driver)
                self.input = self.driver.find_element(By.ID, "EditPermutazione")
                self.assertEqual(self.input.get_property("value"), text)
                self.assertEqual({**self.main(), **shown(self.driver, DETAIL_FIELDS)}, expected)
                self.set_exponent("2")

    def test_a_broken_fragment_gets_a_message_and_changes_nothing(self):
        for fragment in ["#testo=%E0%A4%A", "#testo=(1%202)&esponente=9999999999"]:
            with self.subTest(fragment=fragment):
                self.driver.get(self.site.url + fragment)
                browser.wait_until_ready(self.driver)
                self.assertEqual(self.driver.find_element(By.ID, "EditPermutazione").get_property("value"), "")
                self.assertEqual(self.main(), START_UP)
                self.wait_for(lambda: self.driver.find_element(By.ID, "annuncio").get_attribute("textContent")
                              .startswith("Il collegamento non è valido"))

    def test_copy_link_puts_the_address_on_the_clipboard(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.site.url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.type("(a b)")
        self.driver.find_element(By.ID, "copia-collegamento").click()
        self.wait_for(lambda: self.driver.find_element(By.ID, "annuncio").get_attribute("textContent")
                      == "Collegamento copiato negli appunti")
        copied = self.driver.execute_script("return navigator.clipboard.readText()")
        self.assertEqual(copied, self.site.url + "#testo=(a%20b)")

    # Readable everywhere.

    def test_axe_finds_no_violation_in_light_and_dark(self):
        with open(AXE, encoding="utf-8") as file:
            axe = file.read()
        self.type("(1 2)(2 3)(α β)(x)")
        for scheme in ("light", "dark"):
            for guide in (False, True):
                with self.subTest(scheme=scheme, guide=guide):
                    browser.set_colour_scheme(self.driver, scheme)
                    if guide:
                        self.driver.find_element(By.ID, "apri-guida").click()
                        self.wait_for(lambda: "Limiti" in self.driver.find_element(By.ID, "guida").text)
                    self.driver.execute_script(axe)
                    violations = self.driver.execute_async_script("""
                        const done = arguments[arguments.length - 1];
                        axe.run(document, {resultTypes: ['violations']}).then((r) => done(r.violations.map(
                            (v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)));""")
                    self.assertEqual(violations, [])
                    if guide:
                        self.driver.find_element(By.ID, "chiudi-guida").click()
        browser.set_colour_scheme(self.driver, "light")


def contrast(a, b):
    def luminance(colour):
        channels = [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
        linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


class ScreenSizeTest(unittest.TestCase):
    def test_no_horizontal_scrolling_at_360_pixels(self):
        with browser.page_on_screen(SITE, 360, 740, mobile=True) as driver:
            # The details and the drawing start folded, the results right
            # below the input.
            self.assertEqual(driver.execute_script(
                "return ['piega-dettagli', 'piega-disegno'].map((id) => document.getElementById(id).open)"),
                [False, False])
            self.assertLess(driver.find_element(By.ID, "MemoPassaggi").rect["y"], 740)
            self.assertIn("Mono", driver.execute_script(
                "return getComputedStyle(document.getElementById('MemoPassaggi')).fontFamily"))
            field = driver.find_element(By.ID, "EditPermutazione")
            field.send_keys("(" + " ".join(f"elemento{n}" for n in range(1, 31)) + ")")
            driver.find_element(By.ID, "apri-guida").click()
            # The guide is written in once its text has come.
            white_space = None
            for _ in range(200):
                white_space = driver.execute_script(
                    "const pre = document.querySelector('#testo-guida pre');"
                    "return pre && getComputedStyle(pre).whiteSpace")
                if white_space:
                    break
                time.sleep(0.05)
            self.assertEqual(white_space, "pre-wrap")
            for guide_open in (True, False):
                with self.subTest(guide_open=guide_open):
                    widths = driver.execute_script(
                        "return [document.documentElement.scrollWidth, document.documentElement.clientWidth, "
                        "window.innerWidth]")
                    self.assertLessEqual(widths[0], widths[1], widths)
                    self.assertEqual(widths[1], 360)
                    driver.find_element(By.ID, "chiudi-guida").click() if guide_open else None

    def test_at_1280_pixels_long_cycles_show_whole(self):
        with browser.page_on_screen(SITE, 1280, 800, mobile=False) as driver:
            driver.find_element(By.ID, "EditPermutazione").send_keys(
                "(" + " ".join(str(n) for n in range(1, 31)) + ")")
            sizes = driver.execute_script(
                "const field = document.getElementById('forma_canonica');"
                "return [field.value.length, field.scrollWidth, field.clientWidth]")
            self.assertGreater(sizes[0], 80)
            self.assertLessEqual(sizes[1], sizes[2], sizes)


class OfflineTest(unittest.TestCase):
    def test_after_one_visit_the_page_works_without_the_server(self):
        site = browser.Site(SITE)
        driver = browser.chromium()
        try:
            driver.get(site.url)
            browser.wait_until_ready(driver)
            # The service worker controls the page once it has kept every file.
            driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                navigator.serviceWorker.ready.then(() => {
                    const check = () => navigator.serviceWorker.controller ? done(true) : setTimeout(check, 10);
                    check();
                });""")
            url = site.url
            site.stop()
            driver.get(url + "#testo=(a%20b)")
            browser.wait_until_ready(driver)
            self.assertEqual(shown(driver, ["EditPermutazioneCicliDisgiunti"]),
                             {"EditPermutazioneCicliDisgiunti": "(a b) "})
            field = driver.find_element(By.ID, "EditPermutazione")
            field.send_keys("(b c)")
            self.assertEqual(shown(driver, MAIN_FIELDS)["EditPermutazioneCicliDisgiunti"], "(a b c) ")
            driver.find_element(By.ID, "apri-guida").click()
            time.sleep(0.2)
            self.assertIn("Come si legge un prodotto", driver.find_element(By.ID, "guida").text)
        finally:
            driver.quit()


def random_texts(count, seed):
    """Texts accepted and refused: products of groups of elements from a pool
    with words, numbers, 01 beside 1, UTF-8 of two to four bytes, elements of
    30 and 31 bytes; now and then a fault (a missing or extra parenthesis, a
    repeated element, too many elements)."""
    generator = random.Random(seed)
    pool = ["1", "2", "3", "01", "10", "a", "b", "c", "x", "Z", "α", "β", "γ", "città", "€", "😀", "中文",
            "x" * 30, "y" * 31, "é" * 15, "é" * 16] + [f"e{n}" for n in range(40)]
    texts = []
    for _ in range(count):
        size = generator.choice([3, 8, 20, 35])
        elements = generator.sample(pool, size)
        groups = []
        for _ in range(generator.randint(0, 6)):
            length = generator.randint(0, 8)
            group = [generator.choice(elements) for _ in range(length)]
            groups.append("(" + generator.choice([" ", "  ", "\t"]).join(group) + ")")
        text = generator.choice(["", " "]).join(groups)
        fault = generator.random()
        if fault < 0.1 and text:
            position = generator.randrange(len(text))
            text = text[:position] + generator.choice("()") + text[position:]
        elif fault < 0.15:
            text = "(" + " ".join(str(n) for n in range(generator.choice([30, 31]))) + ")"
        elif fault < 0.18:
            text = "(1 2)" * generator.choice([30, 31])
        texts.append(text)
    return texts


class DifferentialTest(unittest.TestCase):
    def test_analizza_gives_what_the_command_line_gives(self):
        site = browser.Site(SITE)
        driver = browser.chromium()
        try:
            driver.get(site.url)
            browser.wait_until_ready(driver)
            exponents = [2, -1, 0, 7, 999999999, -999999999]
            texts = random_texts(1200, 18)
            accepted = 0
            for index, exponent in enumerate(exponents):
                batch = texts[index::len(exponents)]
                cli = subprocess.run([CLI, "--json", "--potenza", str(exponent)], input="\n".join(batch) + "\n",
                                     capture_output=True, text=True, encoding="utf-8")
                self.assertIn(cli.returncode, (0, 1), cli.stderr)
                expected = [json.loads(line) for line in cli.stdout.splitlines()]
                self.assertEqual(len(expected), len(batch))
                page = driver.execute_script(
                    "return arguments[0].map((text) => window.ciclomastro.analizza(text, arguments[1]))",
                    batch, exponent)
                for text, mine, theirs in zip(batch, page, expected):
                    self.assertEqual(mine, theirs, text)
                    accepted += "cicli_disgiunti" in theirs
            # Both kinds in good number.
            self.assertGreater(accepted, 300)
            self.assertGreater(len(texts) - accepted, 300)
        finally:
            driver.quit()
            site.stop()


if __name__ == "__main__":
    unittest.main(verbosity=2)
