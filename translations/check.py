#!/usr/bin/env python3
"""Checks the catalogues in this folder, as Qt 6.4 has no lcheck of its own.

For every .ts file: each text of the sources is there (the catalogue is up to date with the
code), none is unfinished, obsolete or vanished, every translation and every plural form is
filled in, each keeps the places of its source (%1 ... %9, %n, %s, as many of each), and
lrelease compiles it without an unfinished or untranslated text. The English catalogue holds
the plural forms only. Prints each fault and exits 1 when there is any.

usage: check.py LUPDATE LRELEASE SOURCE_DIR LUPDATE_OPTION... -- TS_FILE...
"""
import collections
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACE = re.compile(r"%(?:[1-9]|n|s)")
FAULTY_TYPES = {"unfinished", "obsolete", "vanished"}


def messages(path):
    """(context, source) -> message element, in file order."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message
    return found


def places(text):
    return collections.Counter(PLACE.findall(text or ""))


def fresh_catalogue(lupdate, sources, options, plural_only):
    """The texts lupdate finds in the sources now."""
    with tempfile.TemporaryDirectory() as work:
        ts = os.path.join(work, "fresh.ts")
        command = [lupdate, *options, *(["-pluralonly"] if plural_only else []), sources, "-ts", ts]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return set(messages(ts)) if os.path.exists(ts) else set()


def check(path, lupdate, lrelease, sources, options):
    faults = []
    english = os.path.basename(path) == "tallimo_en.ts"
    found = messages(path)
    wanted = fresh_catalogue(lupdate, sources, options, english)
    for context, source in sorted(wanted - set(found)):
        faults.append(f"{context}: {source!r} is missing (run the update_translations target)")
    for context, source in sorted(set(found) - wanted):
        faults.append(f"{context}: {source!r} is no longer in the sources")
    for (context, source), message in found.items():
        where = f"{context}: {source!r}"
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        if kind in FAULTY_TYPES or translation is None:
            faults.append(f"{where} is {kind}")
            continue
        forms = [f.text for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
            else [translation.text]
        for form in forms:
            if not form:
                faults.append(f"{where} has an empty translation")
            elif places(form) != places(source):
                faults.append(f"{where}: the places of {form!r} differ from the source's")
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


def main(argv):
    if "--" not in argv or len(argv) < 5:
        print(__doc__, file=sys.stderr)
        return 2
    split = argv.index("--")
    lupdate, lrelease, sources, *options = argv[1:split]
    total = 0
    for path in argv[split + 1:]:
        for fault in check(path, lupdate, lrelease, sources, options):
            print(f"{os.path.basename(path)}: {fault}")
            total += 1
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
