#!/usr/bin/env python3
"""Tests of the glossary check of check.py: how a forbidden word matches, what the guide's tables
hold, and that the whole check fails on a catalogue that uses a forbidden word.

usage: check_test.py LUPDATE LRELEASE SOURCE_DIR LUPDATE_OPTION...
(the arguments check.py takes before its "--")
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check  # noqa: E402

CHECK_ARGS = sys.argv[1:]
# Every learner's language of this folder: each needs its glossary (English has no catalogue of words).
LANGUAGES = sorted(check.language_of(path) for path in glob.glob(os.path.join(HERE, "tallimo_*.ts"))
                   if check.language_of(path) != "en")


class ForbiddenWord(unittest.TestCase):
    CASES = [
        # name, forbidden word, text, matches
        # a stem holds every ending
        ("stem, bare", "negativ*", "Das Ergebnis ist negativ.", True),
        ("stem, inflected", "negativ*", "eine negative Zahl", True),
        ("stem, Cyrillic inflected", "отрицательн*", "ответ будет отрицательным", True),
        ("stem, irregular form listed apart", "pożyczce", "Czy pamiętasz o pożyczce?", True),
        # small letters match in any case; a capital only so written
        ("small word, sentence start", "negativ*", "Negativ ist es nicht.", True),
        ("small word, Cyrillic capital", "отрицательн*", "Отрицательный ответ", True),
        ("capital word, capital", "Wynik", "Wynik: 2 z 3 [ 66% ]", True),
        ("capital word, small", "Wynik", "twój wynik: 25", False),
        # a word is caught whatever follows it: a colon, a number, nothing
        ("capital word, spoken without its colon", "Wynik", "Wynik %1 z %2, %3", True),
        ("word, at the end", "note", "Tu as une note", True),
        # whole words only, never inside a longer one
        ("word, whole", "rang", "commence un rang plus à gauche", True),
        ("word, start of a longer word", "rang", "en deux rangées de cinq", False),
        ("word, end of a longer word", "rang", "une orange", False),
        ("stem, inside a longer word", "negativ*", "keine Nichtnegativität", False),
        ("word, after an apostrophe", "emprunt", "l'emprunt de 1", True),
        # a phrase's words, each with its endings, apart by any spacing
        ("phrase, inflected", "dobr* wynik*", "nie ma dobrego wyniku", True),
        ("phrase, no-break space", "calcul mental", "le calcul\u00a0mental", True),
        ("phrase, words apart", "dobr* wynik*", "Twój wynik ma dobre cyfry", False),
        ("phrase, one word only", "calcul mental", "Entraînement au calcul", False),
    ]

    def test_matches(self):
        for name, word, text, matches in self.CASES:
            with self.subTest(name):
                glossary = [(word, check.forbidden_pattern(word))]
                self.assertEqual(check.forbidden_words(text, glossary), [word] if matches else [])


class Places(unittest.TestCase):
    CASES = [
        # name, source, translation, differ
        ("the same", "%1 - %2 = %3. Write %3.", "%1 - %2 = %3. Escribo %3.", False),
        ("reordered", "%1 goes into %2 about %3 times", "Dans %2, combien de fois %1 ? Environ %3 fois", False),
        ("one said again", "%1 is less than %2, so add 10 to it: %3 - %2",
         "%1 est plus petit que %2, alors j'ajoute 10 au %1 : %3 - %2", False),
        ("a repeat said once", "but %1 is left over: write %1 as the remainder", "te falta el resto: escribe %1 como resto",
         False),
        ("one left out", "%1 x %2 = %3", "%1 × %2", True),
        ("one the source lacks", "small %1", "%1 et %2", True),
        ("the count of a plural form left out", "%n other sum(s)", "une autre opération", True),
    ]

    def test_places(self):
        for name, source, form, differ in self.CASES:
            with self.subTest(name):
                self.assertEqual(check.places_differ(source, form), differ)


class Guide(unittest.TestCase):
    def test_every_language_has_its_glossary(self):
        glossaries = check.glossaries()
        self.assertEqual(sorted(glossaries), LANGUAGES)
        for language, words in glossaries.items():
            with self.subTest(language):
                self.assertTrue(words, "no word is forbidden")

    def test_only_the_glossary_section_counts(self):
        with tempfile.TemporaryDirectory() as work:
            guide = os.path.join(work, "README.md")
            with open(guide, "w", encoding="utf-8") as out:
                out.write("## Words\n\n### de\n\n| a | b | `Früher` |\n\n"
                          "## Glossary\n\n### de\n\n| term | word | not to use |\n|---|---|---|\n"
                          "| below zero | kleiner als null | `negativ*`, `Minus` (advice) |\n"
                          "| score | Punkte | |\n\n## After\n\n| x | y | `Später` |\n")
            self.assertEqual([word for word, _ in check.glossaries(guide)["de"]], ["negativ*", "Minus"])

    def test_a_word_with_its_punctuation_is_refused(self):
        # "Wynik:" would let "Wynik 2 z 3" through, as the spoken score once was.
        for word in ["Wynik:", "(nota)", "3 Rest.", "„Hol“"]:
            with self.subTest(word), tempfile.TemporaryDirectory() as work:
                guide = os.path.join(work, "README.md")
                with open(guide, "w", encoding="utf-8") as out:
                    out.write(f"## Glossary\n\n### pl\n\n| score | Punkty | `{word}` |\n")
                with self.assertRaises(ValueError):
                    check.glossaries(guide)


@unittest.skipUnless(CHECK_ARGS, "needs lupdate, lrelease and the sources")
class WholeCheck(unittest.TestCase):
    """check.py on a copy of a real catalogue, as ctest runs it."""

    def run_check(self, catalogue):
        lupdate, lrelease, sources, *options = CHECK_ARGS
        return subprocess.run([sys.executable, os.path.join(HERE, "check.py"), lupdate, lrelease, sources,
                               *options, "--", catalogue], capture_output=True, text=True)

    def copy(self, work, language, old=None, new=None):
        path = os.path.join(work, f"tallimo_{language}.ts")
        shutil.copy(os.path.join(HERE, f"tallimo_{language}.ts"), path)
        if old is not None:
            with open(path, encoding="utf-8") as f:
                text = f.read()
            self.assertEqual(text.count(old), 1, f"{old!r} stands once in the catalogue")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text.replace(old, new))
        return path

    def test_a_planted_forbidden_word_fails(self):
        plants = [
            ("de", "<translation>Schreibe ein Minuszeichen davor: Das Ergebnis ist kleiner als null.</translation>",
             "<translation>Schreibe ein Minuszeichen davor: Das Ergebnis ist negativ.</translation>", "negativ*"),
            ("pl", "<translation>Czy pamiętasz o pożyczaniu?", "<translation>Czy pamiętasz o pożyczce?", "pożyczce"),
            ("ru", "<translation>Пример %1: %2</translation>", "<translation>Пример %1, отметка: %2</translation>",
             "отметк*"),
            # a spoken pattern, its word without the colon of the screen's
            ("pl", "<translation>Punkty %1 z %2, %3</translation>", "<translation>Wynik %1 z %2, %3</translation>",
             "Wynik"),
        ]
        with tempfile.TemporaryDirectory() as work:
            for language, old, new, word in plants:
                with self.subTest(language):
                    result = self.run_check(self.copy(work, language, old, new))
                    self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                    faults = result.stdout.splitlines()
                    self.assertEqual(len(faults), 1, result.stdout)
                    self.assertIn(f"uses {word!r}, which the glossary forbids", faults[0])

    def test_a_text_without_its_note_fails(self):
        # lupdate keeps a note before a call, and loses one inside a conditional after a
        # qualified name, as the working's words once lost theirs.
        source = (
            'void f(const TMark *mark) {\n'
            '    //: a note that reaches the catalogue\n'
            '    g(QCoreApplication::translate("Test", "kept"));\n'
            '    g(mark->kind == TMark::Kind::Dot\n'
            '      //: a note inside the conditional, which lupdate loses\n'
            '      ? QCoreApplication::translate("Test", "lost")\n'
            '      : QString());\n'
            '}\n')
        catalogue = (
            '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de">\n'
            '<context>\n    <name>Test</name>\n'
            '    <message>\n        <source>kept</source>\n        <translation>gefunden</translation>\n    </message>\n'
            '    <message>\n        <source>lost</source>\n        <translation>verloren</translation>\n    </message>\n'
            '</context>\n</TS>\n')
        lupdate, lrelease, _, *options = CHECK_ARGS
        with tempfile.TemporaryDirectory() as work:
            os.mkdir(os.path.join(work, "src"))
            with open(os.path.join(work, "src", "f.cpp"), "w", encoding="utf-8") as out:
                out.write(source)
            ts = os.path.join(work, "tallimo_de.ts")
            with open(ts, "w", encoding="utf-8") as out:
                out.write(catalogue)
            result = subprocess.run([sys.executable, os.path.join(HERE, "check.py"), lupdate, lrelease,
                                     os.path.join(work, "src"), *options, "--", ts], capture_output=True, text=True)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        faults = result.stdout.splitlines()
        self.assertEqual(len(faults), 1, result.stdout)
        self.assertIn("'lost' has no translator's note", faults[0])

    def test_a_region_words_what_its_glossary_forbids_in_its_language(self):
        # Mexico's catalogue lies over Spain's: a Spanish text it leaves to Spain must not use a
        # word Mexico's glossary forbids, and a text of its own must say something else.
        remainder = ("    <message>\n        <source>Remainder</source>\n"
                     "        <extracomment>Heading above the remainder fields of division (bold, 70 pixels)</extracomment>\n"
                     "        <translation>Residuo</translation>\n    </message>\n")
        cases = [
            ("a Spanish word left in", remainder, "", "'Resto', taken from tallimo_es.ts, uses 'resto'"),
            ("a text as Spain words it", "<translation>%1 y los 10 que le prestaron hacen %2.",
             "<translation>%1 y los 10 que recibe hacen %2.", "says what tallimo_es.ts says"),
        ]
        for name, old, new, fault in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as work:
                self.copy(work, "es")
                result = self.run_check(self.copy(work, "es_MX", old, new))
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                faults = result.stdout.splitlines()
                self.assertEqual(len(faults), 1, result.stdout)
                self.assertIn(fault, faults[0])

    def test_the_catalogue_as_it_stands_passes(self):
        with tempfile.TemporaryDirectory() as work:
            result = self.run_check(self.copy(work, "de"))
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
