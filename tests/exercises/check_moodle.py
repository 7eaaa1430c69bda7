#!/usr/bin/env python3
"""Parses generated Moodle XML question banks and checks them against the
JSON sheet of the same options: one question per exercise, of the type its
kind asks for, its answer among those graded 100%."""

import json
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

TYPES = {
    "ordine": "numerical",
    "ordine_gruppo": "numerical",
    "conta_ordine": "numerical",
    "parita": "multichoice",
    "appartenenza": "truefalse",
}
PERMUTATIONS = {"prodotto", "inversa", "potenza", "coniugato", "coniugante", "equazione", "radice", "commutatore"}


def sheet(tool, form, arguments):
    return subprocess.run([tool, form] + arguments, check=True, capture_output=True, text=True).stdout


def check(tool, arguments):
    count = int(arguments[0])
    root = ElementTree.fromstring(sheet(tool, "moodle", arguments).encode("utf-8"))
    exercises = json.loads(sheet(tool, "json", arguments))["esercizi"]
    questions = root.findall("question")
    assert root.tag == "quiz", root.tag
    assert len(questions) == count == len(exercises), (len(questions), count)
    for question, exercise in zip(questions, exercises):
        kind = exercise["tipo"]
        where = f"{arguments} esercizio {exercise['numero']} ({kind})"
        assert question.get("type") == TYPES.get(kind, "shortanswer"), where
        assert question.findtext("name/text") == f"Esercizio {exercise['numero']} ({kind})", where
        text = question.findtext("questiontext/text")
        assert exercise["testo"].replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;") in text, where
        full = [a.findtext("text") for a in question.findall("answer") if a.get("fraction") == "100"]
        answer = exercise["risposta"]
        if kind == "radice":
            assert "forma canonica" in text, where
            assert full == (answer or ["nessuna", "nessuna soluzione"]), (where, full)
        elif kind in PERMUTATIONS:
            assert "forma canonica" in text, where
            assert answer in full, (where, full)
        elif kind == "appartenenza":
            assert full == ["true" if answer else "false"], (where, full)
        elif kind == "tipo_ciclico":
            written = "[" + ", ".join(str(length) for length in answer) + "]"
            assert full == [written, written.replace(" ", "")], (where, full)
        else:
            assert full == [str(answer)], (where, full)
        assert question.findtext("generalfeedback/text"), where
    print(f"{arguments}: {len(questions)} domande")


def main():
    tool = sys.argv[1]
    check(tool, ["42", "3", "3", "12", "destra-sinistra"])
    check(tool, ["28", "8", "1", "4", "sinistra-destra"])
    check(tool, ["30", "21", "2", "6", "destra-sinistra", "radice,coniugante,parita"])


if __name__ == "__main__":
    main()
