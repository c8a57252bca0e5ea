#!/usr/bin/env python3
"""Writes the pseudo-language catalogue for the tests: every text of a catalogue that lupdate
made from the sources, wrapped in the markers ⟦ ⟧, its letters accented and padded with "~" to a
third longer than the source, its places (%1, %n ...) and line breaks kept as they stand. A text
on screen without the markers did not come from a catalogue.

usage: pseudo.py IN_TS OUT_TS
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans("aceinouyACEINOUY", "àçéîñöûýÀÇÉÎÑÖÛÝ")
PIECE = re.compile(r"(%(?:[1-9]|n|s)|\n)")


def pseudo(source):
    pieces = PIECE.split(source)
    body = "".join(p if PIECE.fullmatch(p) else p.translate(ACCENTED) for p in pieces)
    padding = max(0, math.ceil(len(source) * 4 / 3) - len(source) - 2)
    return "⟦" + body + "~" * padding + "⟧"


def main(source_path, out_path):
    tree = ET.parse(source_path)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        text = pseudo(message.findtext("source"))
        translation = message.find("translation")
        translation.attrib.clear()
        for form in list(translation):
            translation.remove(form)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):  # English plural rules: one and other
                ET.SubElement(translation, "numerusform").text = text
        else:
            translation.text = text
    tree.write(out_path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
