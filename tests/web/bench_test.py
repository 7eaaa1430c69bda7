"""The page's bench, Verifica and Esercitati in a real headless Chromium:
window.ciclomastro.banco, tipiCiclici and verifica against ciclomastro-cli
on seeded random input, the bench view typed key by key and read back by
id, bench files and links, accessibility and a phone's width.

Run: bench_test.py SITE_FOLDER CICLOMASTRO_CLI AXE_MIN_JS [unittest options]
"""

import base64
import json
import os
import random
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser

SITE, CLI, AXE = sys.argv[1:4]
del sys.argv[1:4]


def cli_bench(text):
    """What the page's banco() must give for text: the command line's object,
    or its standard-error line for a file it refuses."""
    run = subprocess.run([CLI, "--banco", "-", "--json"], input=text.encode("utf-8", "surrogatepass"),
                         capture_output=True)
    if run.returncode == 2:
        return {"errore": run.stderr.decode("utf-8").rstrip("\n")}
    assert run.returncode in (0, 1), run.stderr
    return json.loads(run.stdout)


def random_bench(generator):
    """A bench file: rows naming each other in every notation, wrong rows,
    expressions, pairs, both equations, a degree, generator ticks, both
    conventions, over up to 48 points."""
    points = generator.choice([4, 6, 9, 12, 30, 48])
    names = generator.sample(["a", "b", "c", "x", "y", "σ", "τ", "g1", "g_2", "αβ"], generator.randint(1, 6))

    def cycles():
        parts = []
        for _ in range(generator.randint(0, 3)):
            cycle = generator.sample(range(1, points + 1), generator.randint(1, min(points, 7)))
            separator = generator.choice([" ", ",", ", "])
            parts.append("(" + separator.join(map(str, cycle)) + ")")
        return "".join(parts) or generator.choice(["()", "id"])

    def expression(depth=0):
        choice = generator.random()
        if choice < 0.35 or depth > 1:
            return cycles()
        if choice < 0.55:
            return generator.choice(names)
        if choice < 0.65:
            return f"{generator.choice(names)}^{generator.randint(-5, 12)}"
        if choice < 0.75:
            return f"[{expression(depth + 1)}, {expression(depth + 1)}]"
        if choice < 0.85:
            return f"({expression(depth + 1)})^{generator.randint(-3, 4)}"
        if choice < 0.9:
            # One-line notation, or a fault: an unknown name, a bracket left open.
            line = list(range(1, min(points, 6) + 1))
            generator.shuffle(line)
            return "[" + " ".join(map(str, line)) + "]"
        return generator.choice(["zz", "(1 2", "a^", "[a, ", "(1 1)", "a b c", "ab"])

    rows = [{"nome": name, "definizione": expression()} for name in names]
    if generator.random() < 0.1:
        rows.append({"nome": "1x", "definizione": "(1 2)"})
    bench = {"versione": 1, "permutazioni": rows}
    if generator.random() < 0.5:
        bench["convenzione"] = generator.choice(["destra-sinistra", "sinistra-destra"])
    if generator.random() < 0.5:
        bench["espressioni"] = [expression() for _ in range(generator.randint(0, 3))]
    if generator.random() < 0.4:
        bench["coniugio"] = [{"x": expression(), "y": expression()} for _ in range(generator.randint(1, 2))]
    if generator.random() < 0.4:
        equations = []
        for _ in range(generator.randint(1, 3)):
            if generator.random() < 0.5:
                equations.append({"tipo": "pxr=q", "p": expression(), "r": generator.choice(["", expression()]),
                                  "q": expression()})
            else:
                equations.append({"tipo": "xk=q", "k": generator.randint(-4, 6), "q": cycles()})
        bench["equazioni"] = equations
    if generator.random() < 0.3:
        bench["grado"] = generator.choice([0, 3, 5, 8])
    if generator.random() < 0.4 and rows:
        bench["generatori"] = generator.sample([row["nome"] for row in rows], generator.randint(1, len(rows)))
    return json.dumps(bench, ensure_ascii=generator.random() < 0.5, indent=generator.choice([None, 2]))


# Bench files by hand: each section, both conventions, a degree, and files
# the command line refuses.
HAND_BENCHES = [
    {"versione": 1, "permutazioni": [{"nome": "a", "definizione": "(1 2 3)"}, {"nome": "b", "definizione": "(1 2)"}],
     "espressioni": ["a b", "b a", "a^-1 b a", "[a, b]", "zz"], "coniugio": [{"x": "a", "y": "a^2"},
                                                                            {"x": "a", "y": "b"}],
     "equazioni": [{"tipo": "pxr=q", "p": "a", "r": "b", "q": "(1 3)"}, {"tipo": "xk=q", "k": 2, "q": "(1 2 3)"},
                   {"tipo": "xk=q", "k": 2, "q": "(1 2)"}]},
    {"versione": 1, "convenzione": "sinistra-destra", "grado": 5,
     "permutazioni": [{"nome": "r", "definizione": "(1 2 3 4)"}, {"nome": "s", "definizione": "(1 3)"}],
     "espressioni": ["r s", "s r"]},
    {"versione": 1, "permutazioni": [{"nome": "a", "definizione": "b"}, {"nome": "b", "definizione": "a"}]},
    {"versione": 1, "permutazioni": [{"nome": "c", "definizione": "(" + " ".join(map(str, range(1, 31))) + ")"},
                                     {"nome": "t", "definizione": "(1 2)"}]},
    {"versione": 2, "permutazioni": []},
    {"versione": 1, "permutazioni": [], "colore": "rosso"},
    {"versione": 1, "permutazioni": [{"nome": "a"}]},
    {"versione": 1, "permutazioni": [], "grado": 1000},
]
BROKEN_TEXTS = ["", "{", "[]", '{"versione": 1,\n "permutazioni": [\n  {"nome": 3, "definizione": ""}]}']


class BenchApiTest(unittest.TestCase):
    """window.ciclomastro's bench, cycle types and check against the command
    line, on one page."""

    @classmethod
    def setUpClass(cls):
        cls.site = browser.Site(SITE)
        cls.driver = browser.chromium()
        cls.driver.get(cls.site.url)
        browser.wait_until_ready(cls.driver)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.site.stop()

    def test_banco_gives_what_the_command_line_gives(self):
        generator = random.Random(22)
        texts = [json.dumps(bench, ensure_ascii=False) for bench in HAND_BENCHES] + BROKEN_TEXTS
        texts += [random_bench(generator) for _ in range(320)]
        page = self.driver.execute_script(
            "return arguments[0].map((text) => window.ciclomastro.banco(text))", texts)
        refused = grouped = 0
        for text, mine in zip(texts, page):
            theirs = cli_bench(text)
            self.assertEqual(mine, theirs, text)
            refused += "errore" in theirs
            grouped += "gruppo" in theirs
        # Enough of each kind to mean something.
        self.assertGreater(refused, 5)
        self.assertGreater(grouped, 250)

    def test_tipi_ciclici_gives_what_the_command_line_gives(self):
        for n, alternating in [(1, False), (4, False), (5, True), (12, False), (30, True)]:
            with self.subTest(n=n, alternating=alternating):
                arguments = [CLI, "--tipi-ciclici", str(n), "--json"] + (["--alterno"] if alternating else [])
                theirs = json.loads(subprocess.run(arguments, capture_output=True, check=True).stdout)
                mine = self.driver.execute_script("return window.ciclomastro.tipiCiclici(arguments[0], arguments[1])",
                                                  n, alternating)
                self.assertEqual(mine, theirs)
        for n in (0, 31, 2.5, "4"):
            with self.subTest(n=n):
                message = self.driver.execute_script(
                    "try { window.ciclomastro.tipiCiclici(arguments[0]); return null; }"
                    " catch (e) { return e.message; }", n)
                self.assertEqual(message, "n deve essere un intero da 1 a 30")

    def test_verifica_gives_what_the_command_line_gives(self):
        cases = [
            ("(1 2)(2 3)", "(1 2 3)", [], False),
            ("(1 2)(2 3)", "(1 3 2)", [], False),
            ("(1 2)(2 3)", "(1 3 2)", [], True),
            ("(1 2 3)(4 5)", "(3 1 2)(5 4)", [], False),
            ("(1 2 3 4)", "(1 4 3 2)", [], False),
            ("(1 2)(2 3)", "(1 2 3)", ["1 1 2", "2 3 3"], False),
            ("(1 2", "(1 2)", [], False),
            ("(1 2)", "(1 2", [], False),
            ("a b", "(1 2)", [], False),
        ]
        for task, answer, trace, left in cases:
            with self.subTest(task=task, answer=answer, trace=trace, left=left):
                arguments = [CLI, "--verifica", task, answer, "--json"]
                for line in trace:
                    arguments += ["--passaggi", line]
                if left:
                    arguments.append("--sinistra-destra")
                run = subprocess.run(arguments, capture_output=True)
                self.assertIn(run.returncode, (0, 1, 2), run.stderr)
                mine = self.driver.execute_script(
                    "return window.ciclomastro.verifica(arguments[0], arguments[1], arguments[2], arguments[3])",
                    task, answer, trace, left)
                self.assertEqual(mine, json.loads(run.stdout))


    def test_practice_gives_the_command_lines_exercises_and_takes_their_answers(self):
        # The page's practice is exercise i of a sheet of 1000, as the desktop's.
        kinds = ["prodotto", "inversa", "potenza", "ordine", "parita", "coniugato", "equazione", "commutatore",
                 "ordine_gruppo", "conta_ordine"]
        for seed, level, degree, left in [(7, 1, 4, False), (8, 3, 9, True)]:
            with self.subTest(seed=seed, level=level, degree=degree, left=left):
                arguments = [CLI, "--esercizi", "1000", "--seme", str(seed), "--livello", str(level), "--grado",
                             str(degree), "--tipi", ",".join(kinds), "--formato", "json"]
                sheet = json.loads(subprocess.run(arguments + (["--sinistra-destra"] if left else []),
                                                  capture_output=True, check=True).stdout)
                exercises = sheet["esercizi"][:30]
                options = json.dumps({"tipi": kinds, "livello": level, "grado": degree, "sinistraDestra": left,
                                      "seme": seed})
                page = self.driver.execute_async_script("""
                    const [options, answers, done] = arguments;
                    import('./ciclomastro.js').then((m) => done(answers.map((answer, i) => {
                        const made = JSON.parse(m.moduloBanco().esercizio(options, i + 1));
                        return [made.testo, JSON.parse(m.moduloBanco().controlla(answer)).giusta];
                    })));""", options, [str(exercise["risposta"]) for exercise in exercises])
                for exercise, (text, right) in zip(exercises, page):
                    self.assertEqual(text, exercise["testo"])
                    self.assertTrue(right, exercise)


def link_of(url, bench):
    text = json.dumps(bench, ensure_ascii=False).encode("utf-8")
    return url + "#banco=1:" + base64.urlsafe_b64encode(text).decode("ascii").rstrip("=")


class BenchViewTest(browser.OneBrowserTest):
    """The bench view, one browser for all."""

    SITE = SITE

    def element(self, id):
        return self.driver.find_element(By.ID, id)

    def value(self, id):
        return self.driver.execute_script(
            "const e = document.getElementById(arguments[0]); return e ? (e.value ?? e.textContent) : null;", id)

    def values(self, ids):
        return {id: self.value(id) for id in ids}

    def type_into(self, id, text):
        field = self.element(id)
        for character in text:
            field.send_keys(character)

    def wait_for(self, condition):
        # Up to about 10 s, in steps of 5 ms.
        for _ in range(2000):
            if condition():
                return
            self.driver.execute_async_script("setTimeout(arguments[arguments.length - 1], 5)")
        self.fail("never came")

    def open_bench(self):
        self.element("apri-banco").click()
        self.wait_for(lambda: self.driver.execute_script(
            "return document.documentElement.dataset.banco === 'si'"))

    def test_the_bench_opens_in_one_click_and_on_ctrl_b_and_closes_back(self):
        self.open_bench()
        self.assertTrue(self.element("banco").is_displayed())
        self.assertFalse(self.element("EditPermutazione").is_displayed())
        self.assertIn("#banco=1:", self.driver.current_url)
        self.element("chiudi-banco").click()
        self.assertTrue(self.element("EditPermutazione").is_displayed())
        # The address is the main view's again.
        self.assertIn("#testo=", self.driver.current_url)
        self.element("EditPermutazione").send_keys(Keys.CONTROL, "b")
        self.wait_for(lambda: self.element("banco").is_displayed())
        # And from the guide's section on the bench.
        self.element("chiudi-banco").click()
        self.element("apri-guida").click()
        self.wait_for(lambda: self.driver.execute_script("return !!document.getElementById('guida-apri-banco')"))
        self.element("guida-apri-banco").click()
        self.assertTrue(self.element("banco").is_displayed())
        self.assertFalse(self.element("guida").is_displayed())

    def test_the_bench_typed_key_by_key(self):
        self.open_bench()
        # Two rows, one of them wrong and then put right.
        self.element("banco-aggiungi").click()
        self.type_into("riga-0-definizione", "(1 2 3)")
        self.element("banco-aggiungi").click()
        self.type_into("riga-1-definizione", "(1 2")
        self.assertEqual(self.value("riga-1-errore"),
                         "Manca la parentesi tonda che chiude il ciclo (definizione, carattere 1)")
        self.type_into("riga-1-definizione", ")")
        self.assertEqual(self.values(["riga-0-nome", "riga-0-forma_canonica", "riga-0-ordine", "riga-0-parita",
                                      "riga-0-tipo_ciclico", "riga-1-nome", "riga-1-forma_canonica"]),
                         {"riga-0-nome": "a", "riga-0-forma_canonica": "(1 2 3)", "riga-0-ordine": "3",
                          "riga-0-parita": "Pari", "riga-0-tipo_ciclico": "[3]", "riga-1-nome": "b",
                          "riga-1-forma_canonica": "(1 2)"})
        # An expression, a pair and both equations.
        self.type_into("espressione-0", "a b")
        self.assertEqual(self.values(["espressione-0-stato", "espressione-0-forma_canonica"]),
                         {"espressione-0-stato": "Nessun errore", "espressione-0-forma_canonica": "(1 3)"})
        self.type_into("coppia-0-x", "a")
        self.type_into("coppia-0-y", "a^-1")
        self.assertEqual(self.value("coppia-0-coniugate"), "Sì: stesso tipo ciclico [3]")
        # Captioned by the group the answer is in, as on the desktop.
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('label[for=\"coppia-0-classe\"]').textContent"), "Classe in S₃")
        self.type_into("prodotto-0-p", "a")
        self.type_into("prodotto-0-q", "(1 3)")
        self.assertEqual(self.value("prodotto-0-soluzione"), "(1 2)")
        self.type_into("radice-0-q", "(1 2 3)")
        self.assertEqual(self.value("radice-0-soluzione"), "(1 3 2)")
        self.type_into("radice-0-q", "(4 5 6)")
        self.assertEqual(self.value("radice-0-numero_soluzioni"), "4")
        self.assertEqual(self.value("radice-0-soluzioni").split("\n")[0], "(1 3 2)(4 6 5)")
        # The convention and the degree.
        self.element("banco-sinistra_destra").click()
        self.assertEqual(self.value("espressione-0-forma_canonica"), "(2 3)")
        self.assertIn("da sinistra a destra", self.value("banco-lettura"))
        degree = self.element("banco-grado")
        degree.send_keys(Keys.CONTROL, "a")
        degree.send_keys("4")
        self.assertEqual(self.value("riga-0-tipo_ciclico"), "[3, 1]")
        # The group and the cycle types.
        self.element("sezione-gruppo").click()
        self.wait_for(lambda: self.value("gruppo-ordine_gruppo") == "6")
        self.assertEqual(self.value("gruppo-nome"), "S₃, simmetrico su {1, 2, 3}")
        self.assertIn("3 elementi, ordine 2", self.value("gruppo-classi"))
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('#tavola-cayley tbody tr').length"), 6)
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.site.url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.element("gruppo-copia_csv").click()
        self.wait_for(lambda: self.value("tavola-regola") in self.driver.execute_script(
            "return navigator.clipboard.readText()"))
        self.assertIn("\r\n,e,", self.driver.execute_script("return navigator.clipboard.readText()"))
        self.element("sezione-tipi").click()
        n = self.element("tipi-n")
        n.send_keys(Keys.CONTROL, "a")
        n.send_keys("5")
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('#tipi-righe tbody tr').length"), 7)
        self.element("tipi-alterno").click()
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('#tipi-righe tbody tr').length"), 4)

    def test_rows_are_added_removed_and_taken_from_the_main_view(self):
        self.element("EditPermutazione").send_keys("(1 2)(2 3)")
        self.open_bench()
        self.element("banco-dalla_principale").click()
        self.assertEqual(self.values(["riga-0-nome", "riga-0-definizione"]),
                         {"riga-0-nome": "a", "riga-0-definizione": "(1 2 3)"})
        self.element("banco-aggiungi").click()
        self.assertEqual(self.value("riga-1-nome"), "b")
        self.element("riga-0-rimuovi").click()
        self.assertEqual(self.value("riga-0-nome"), "b")
        self.assertIsNone(self.value("riga-1-nome"))
        # An expression's value, and its expansion, back into the main view.
        self.type_into("riga-0-definizione", "(4 5)")
        self.type_into("espressione-0", "b^-1")
        self.element("espressione-0-copia").click()
        self.assertEqual(self.value("EditPermutazione"), "(4 5)")
        self.assertEqual(self.value("EditPermutazioneCicliDisgiunti"), "(4 5) ")
        self.open_bench()
        self.element("espressione-0-espandi").click()
        self.assertTrue(self.element("EditPermutazione").is_displayed())
        self.assertEqual(self.value("EditPermutazione"), "(5 4)")

    def test_the_link_and_the_file_give_the_bench_back(self):
        bench = {"versione": 1, "convenzione": "sinistra-destra",
                 "permutazioni": [{"nome": "σ", "definizione": "(1 2 3)"}, {"nome": "τ", "definizione": "(1 2)"}],
                 "espressioni": ["σ τ"], "coniugio": [{"x": "σ", "y": "σ^2"}],
                 "equazioni": [{"tipo": "pxr=q", "p": "σ", "r": "", "q": "τ"}, {"tipo": "xk=q", "k": 2, "q": "σ"}],
                 "grado": 4, "generatori": ["σ"]}
        self.driver.get(link_of(self.site.url, bench))
        browser.wait_until_ready(self.driver)
        self.wait_for(lambda: self.value("riga-1-forma_canonica") == "(1 2)")
        self.assertEqual(self.values(["riga-0-nome", "espressione-0", "espressione-0-forma_canonica",
                                      "coppia-0-y", "radice-0-k", "banco-grado"]),
                         {"riga-0-nome": "σ", "espressione-0": "σ τ", "espressione-0-forma_canonica": "(2 3)",
                          "coppia-0-y": "σ^2", "radice-0-k": "2", "banco-grado": "4"})
        self.assertFalse(self.element("riga-1-generatore").is_selected())
        # The link the page writes is the same bench.
        self.element("banco-copia-collegamento").click()
        self.wait_for(lambda: "#banco=1:" in self.driver.current_url)
        written = self.driver.current_url.split("#banco=1:")[1]
        read = json.loads(base64.urlsafe_b64decode(written + "=" * (-len(written) % 4)))
        self.assertEqual(read, bench)
        # Salva banco... writes the file the desktop writes, which Apri banco... reads back.
        self.element("banco-salva").click()
        path = os.path.join(self.downloads, "banco.json")
        self.wait_for(lambda: os.path.exists(path))
        with open(path, encoding="utf-8") as file:
            saved = file.read()
        self.assertEqual(json.loads(saved), bench)
        os.remove(path)
        self.driver.get(self.site.url)
        browser.wait_until_ready(self.driver)
        self.open_bench()
        self.element("banco-file").send_keys(self.write_file(saved))
        self.wait_for(lambda: self.value("riga-0-nome") == "σ")
        self.assertEqual(self.value("coppia-0-x"), "σ")

    def write_file(self, text):
        handle, path = tempfile.mkstemp(suffix=".json")
        with os.fdopen(handle, "w", encoding="utf-8") as file:
            file.write(text)
        return path

    def test_a_broken_file_or_link_says_why_and_changes_nothing(self):
        self.open_bench()
        self.element("banco-aggiungi").click()
        self.type_into("riga-0-definizione", "(1 2)")
        self.element("banco-file").send_keys(self.write_file('{"versione": 1,\n "permutazioni": 3}'))
        self.wait_for(lambda: self.value("banco-avviso") != "")
        self.assertEqual(self.value("banco-avviso"),
                         "Il file non è un banco: riga 2, campo \"permutazioni\": deve essere un elenco [ ... ]")
        self.assertEqual(self.value("riga-0-definizione"), "(1 2)")
        for fragment in ["#banco=1:%%%", "#banco=9:e30", "#banco=1:" + base64.urlsafe_b64encode(b"{}").decode()]:
            with self.subTest(fragment=fragment):
                self.driver.get("about:blank")
                self.driver.get(self.site.url + fragment)
                browser.wait_until_ready(self.driver)
                self.wait_for(lambda: self.value("banco-avviso") != "")
                self.assertTrue(self.value("banco-avviso").startswith("Il collegamento non contiene un banco"))
                self.assertEqual(self.driver.execute_script(
                    "return document.querySelectorAll('#righe tbody tr').length"), 0)

    def test_axe_finds_no_violation_on_the_bench_in_light_and_dark(self):
        with open(AXE, encoding="utf-8") as file:
            axe = file.read()
        bench = {"versione": 1, "permutazioni": [{"nome": "a", "definizione": "(1 2 3)"},
                                                 {"nome": "b", "definizione": "(1 2"}],
                 "espressioni": ["a b"], "coniugio": [{"x": "a", "y": "a^2"}],
                 "equazioni": [{"tipo": "xk=q", "k": 2, "q": "(1 2)"}]}
        self.driver.get(link_of(self.site.url, bench))
        browser.wait_until_ready(self.driver)
        self.wait_for(lambda: self.value("riga-0-forma_canonica") == "(1 2 3)")
        for section in ["sezione-espressioni", "sezione-coniugio", "sezione-equazioni", "sezione-gruppo",
                        "sezione-tipi", "apri-verifica", "apri-esercitati"]:
            self.element(section).click()
            for scheme in ("light", "dark"):
                with self.subTest(section=section, scheme=scheme):
                    browser.set_colour_scheme(self.driver, scheme)
                    self.driver.execute_script(axe)
                    violations = self.driver.execute_async_script("""
                        const done = arguments[arguments.length - 1];
                        axe.run(document, {resultTypes: ['violations']}).then((r) => done(r.violations.map(
                            (v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)));""")
                    self.assertEqual(violations, [])
        browser.set_colour_scheme(self.driver, "light")

    def test_verifica_in_the_page(self):
        self.open_bench()
        self.element("apri-verifica").click()
        self.type_into("verifica-compito", "(1 2)(2 3)")
        self.type_into("verifica-risposta", "(1 3 2)")
        self.assertEqual(self.value("verifica-diagnosi"), "convenzione")
        self.element("verifica-sinistra_destra").click()
        self.assertTrue(self.value("verifica-esito").startswith("Risposta corretta"), self.value("verifica-esito"))
        self.element("verifica-sinistra_destra").click()
        self.type_into("verifica-passaggi", "1 1 3")
        self.assertIn("passo 2", self.value("verifica-passi"))

    def test_esercitati_in_the_page(self):
        self.open_bench()
        self.element("apri-esercitati").click()
        self.element("esercitati-tipo-ordine").click()
        self.element("esercitati-nuovo").click()
        self.assertIn("Calcola l'ordine di π = ", self.value("esercitati-esercizio"))
        # A wrong answer with its diagnosis, counted once.
        self.type_into("esercitati-risposta", "1000")
        for _ in range(2):
            self.element("esercitati-verifica").click()
        self.assertTrue(self.value("esercitati-esito").startswith("Risposta sbagliata"))
        self.assertEqual(self.value("esercitati-diagnosi"), "ordine")
        self.assertEqual(self.value("esercitati-punteggio"), "0 su 1")
        # The next one answered from its own working.
        self.element("esercitati-nuovo").click()
        self.assertEqual(self.value("esercitati-svolgimento_testo"), "")
        self.element("esercitati-svolgimento").click()
        working = self.value("esercitati-svolgimento_testo")
        self.assertTrue(working.startswith("Risposta: "), working)
        self.type_into("esercitati-risposta", working.split("\n")[0].removeprefix("Risposta: ") + Keys.ENTER)
        self.assertTrue(self.value("esercitati-esito").startswith("Risposta corretta"), self.value("esercitati-esito"))
        self.assertEqual(self.value("esercitati-punteggio"), "1 su 2")


class BenchPhoneTest(unittest.TestCase):
    def test_no_horizontal_scrolling_of_the_bench_at_360_pixels(self):
        bench = {"versione": 1, "permutazioni": [
            {"nome": "lungo", "definizione": "(" + " ".join(f"punto{n}" for n in range(1, 25)) + ")"},
            {"nome": "b", "definizione": "(1 2 3 4 5)"}, {"nome": "c", "definizione": "(1 2)"}],
            "espressioni": ["lungo b"], "coniugio": [{"x": "b", "y": "b^2"}]}
        with browser.page_on_screen(SITE, 360, 740, mobile=True, fragment=link_of("", bench)) as driver:
            for section in ["sezione-espressioni", "sezione-coniugio", "sezione-equazioni", "sezione-gruppo",
                            "sezione-tipi", "apri-verifica", "apri-esercitati"]:
                driver.find_element(By.ID, section).click()
                with self.subTest(section=section):
                    widths = driver.execute_script(
                        "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
                    self.assertLessEqual(widths[0], widths[1], widths)


if __name__ == "__main__":
    unittest.main(verbosity=2)
