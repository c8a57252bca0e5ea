#!/usr/bin/env python3
"""Checks the catalogues in this folder, as Qt 6.4 has no lcheck of its own.

For every .ts file: each text of the sources is there (the catalogue is up to date with the
code) and carries its translator's note, none is unfinished, obsolete or vanished, every
translation and every plural form is filled in, each keeps the places of its source (%1 ...
%9, %n, %s: every one of them, and no other; a place may stand twice), none uses a word its
language's glossary forbids (the tables under "Glossary" in README.md beside this file), and
lrelease compiles it without an unfinished or untranslated text. The English catalogue holds
the plural forms only. A region's catalogue beside its language's (tallimo_es_MX.ts beside
tallimo_es.ts) holds only the texts its country words otherwise, each worded otherwise than its
language's; its glossary holds for every text the region is given, its own and those it takes
from its language. Prints each fault and exits 1 when there is any.

usage: check.py LUPDATE LRELEASE SOURCE_DIR LUPDATE_OPTION... -- TS_FILE...
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACE = re.compile(r"%(?:[1-9]|n|s)")
FAULTY_TYPES = {"unfinished", "obsolete", "vanished"}
GLOSSARY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "README.md")


# A forbidden word as a glossary writes it: whole words only (letters or digits, an apostrophe or a
# hyphen inside one), apart by spaces, each with a `*` at its end or not. Punctuation is never part of it,
# so that no text escapes by writing the word without it ("Wynik" in "Wynik 2 z 3", said for
# "Wynik: 2 z 3").
WORD = re.compile(r"^[^\W_]+(?:['’-][^\W_]+)*\*?(?: [^\W_]+(?:['’-][^\W_]+)*\*?)*$")


def forbidden_pattern(word):
    """The pattern of one forbidden word of a glossary, as the guide writes it.

    A word matches whole, never inside a longer word; a `*` at its end stands for any ending
    ("negativ*": negativ, negative, negativen). A phrase's words stand apart by any spacing
    ("dobr* wynik*": dobry wynik, dobrego wyniku). A word written with a capital matches only so
    written (a German noun, a label's first word); one in small letters matches in any case.
    """
    parts = []
    for piece in word.split():
        stem = piece.endswith("*")
        parts.append(re.escape(piece.rstrip("*")) + (r"\w*" if stem else ""))
    flags = 0 if any(c.isupper() for c in word) else re.IGNORECASE
    return re.compile(r"(?<!\w)" + r"\s+".join(parts) + r"(?!\w)", flags)


def glossaries(path=GLOSSARY):
    """Language code -> [(forbidden word, pattern)] from the guide's "Glossary" section: one
    "### <code>" table a language, whose last column lists in backticks the words not to use."""
    found = {}
    language = None
    in_glossary = False
    with open(path, encoding="utf-8") as guide:
        for line in guide:
            if line.startswith("## "):
                in_glossary = line.strip() == "## Glossary"
                language = None
            elif in_glossary and line.startswith("### "):
                language = line[4:].split()[0]
                found.setdefault(language, [])
            elif in_glossary and language and line.startswith("|"):
                cells = line.strip().strip("|").split("|")
                for word in re.findall(r"`([^`]+)`", cells[-1]):
                    if not WORD.match(word):
                        raise ValueError(f"{path}: the {language} glossary forbids {word!r}, which is not whole "
                                         "words: write the word without its punctuation")
                    found[language].append((word, forbidden_pattern(word)))
    return found


def language_of(path):
    """The language code of a catalogue's name: tallimo_pt_BR.ts -> pt_BR."""
    return os.path.basename(path)[len("tallimo_"):-len(".ts")]


def language_catalogue(path):
    """The catalogue a region's catalogue lies over (tallimo_es.ts for tallimo_es_MX.ts), or None
    for a catalogue of its own."""
    code = language_of(path)
    if "_" not in code:
        return None
    language = os.path.join(os.path.dirname(path), f"tallimo_{code.split('_')[0]}.ts")
    return language if os.path.exists(language) else None


def forms_of(message):
    """The texts of a message's translation: its plural forms, or its one text."""
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        return [f.text for f in translation.iter("numerusform")]
    return [translation.text]


def forbidden_words(text, glossary):
    """The glossary's words that the text uses, in the glossary's order."""
    return [word for word, pattern in glossary if pattern.search(text or "")]


def messages(path):
    """(context, source) -> message element, in file order."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message
    return found


def places(text):
    return set(PLACE.findall(text or ""))


def places_differ(source, form):
    """Does a translation leave out a place of its source, or bring one the source lacks? A
    place said twice is no fault ("j'ajoute 10 au %1"): a language may name a digit again, and
    every copy is filled in."""
    return places(form) != places(source)


def fresh_catalogue(lupdate, sources, options, plural_only):
    """The texts lupdate finds in the sources now: (context, source) -> the translator's note
    lupdate read for it (empty when it found none)."""
    with tempfile.TemporaryDirectory() as work:
        ts = os.path.join(work, "fresh.ts")
        command = [lupdate, *options, *(["-pluralonly"] if plural_only else []), sources, "-ts", ts]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not os.path.exists(ts):
            return {}
        return {key: (message.findtext("extracomment") or "").strip() for key, message in messages(ts).items()}


def check(path, lupdate, lrelease, sources, options, glossary=()):
    faults = []
    english = os.path.basename(path) == "tallimo_en.ts"
    found = messages(path)
    wanted = fresh_catalogue(lupdate, sources, options, english)
    language = language_catalogue(path)
    for context, source in sorted(set(wanted) - set(found)):
        if not language:
            faults.append(f"{context}: {source!r} is missing (run the update_translations target)")
    for context, source in sorted(set(found) - set(wanted)):
        faults.append(f"{context}: {source!r} is no longer in the sources")
    for (context, source), note in sorted(wanted.items()):
        if not note:
            faults.append(f"{context}: {source!r} has no translator's note in the sources (a //: comment "
                          "just before the call: lupdate loses one inside a conditional or after a brace of its statement)")
    for (context, source), message in found.items():
        where = f"{context}: {source!r}"
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        if kind in FAULTY_TYPES or translation is None:
            faults.append(f"{where} is {kind}")
            continue
        forms = forms_of(message)
        for form in forms:
            if not form:
                faults.append(f"{where} has an empty translation")
            elif places_differ(source, form):
                faults.append(f"{where}: the places of {form!r} differ from the source's")
            for word in forbidden_words(form, glossary):
                faults.append(f"{where}: {form!r} uses {word!r}, which the glossary forbids")
    if language:
        faults += region_faults(found, messages(language), os.path.basename(language), glossary)
    with tempfile.TemporaryDirectory() as work:
        result = subprocess.run([lrelease, path, "-qm", os.path.join(work, "out.qm")],
                                capture_output=True, text=True)
        report = result.stdout + result.stderr
        if result.returncode != 0:
            faults.append(f"lrelease failed: {report.strip()}")
        for count in re.findall(r"(\d+) unfinished", report) + re.findall(r"Ignored (\d+) untranslated", report):
            if int(count):
                faults.append(f"lrelease reports: {report.strip()}")
    return faults


def region_faults(found, language, language_name, glossary):
    """What a region's catalogue `found` lacks or holds in vain over its language's: a text the
    region takes from its language but whose words its glossary forbids (the region must word it
    its own way), and a text worded just as its language words it (it adds nothing)."""
    faults = []
    for (context, source), message in language.items():
        where = f"{context}: {source!r}"
        own = found.get((context, source))
        if own is not None:
            if forms_of(own) == forms_of(message):
                faults.append(f"{where} says what {language_name} says: leave it out")
            continue
        for form in forms_of(message):
            for word in forbidden_words(form, glossary):
                faults.append(f"{where}: {form!r}, taken from {language_name}, uses {word!r}, which the "
                              "region's glossary forbids: word it in this catalogue")
    return faults


def main(argv):
    if "--" not in argv or len(argv) < 5:
        print(__doc__, file=sys.stderr)
        return 2
    split = argv.index("--")
    lupdate, lrelease, sources, *options = argv[1:split]
    total = 0
    words = glossaries()
    for path in argv[split + 1:]:
        for fault in check(path, lupdate, lrelease, sources, options, words.get(language_of(path), ())):
            print(f"{os.path.basename(path)}: {fault}")
            total += 1
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
