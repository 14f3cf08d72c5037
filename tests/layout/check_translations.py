#!/usr/bin/env python3
"""Every language the game speaks is complete and says the same things as the English.

For each translations/tobble_<language>.ts: every text of the game is there and translated, and
each translation keeps its text's placeholders (%1...), its line breaks and the spaces at its
ends (the game joins texts to others and lines up its read-outs with them). A text with a count
(%n) has the plural forms its language has in Qt, each keeping the count and the placeholders.
Each language has its glossary, translations/glossary/<language>.csv, headed term,translation,note.
English, the source language, has a file of its own plural forms only (tobble_en.ts): every
text with a count, in its two forms.
Usage: check_translations.py <translations folder>
"""
import csv
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%\d")
COUNT = "%n"
# How many plural forms Qt gives a language (as lupdate writes them): one where a noun does not
# change with the count, three for the Slavic languages, two for the others.
ONE_FORM = ("ja", "zh", "th", "tr", "ko", "vi")
THREE_FORMS = ("pl", "ru", "uk", "cs", "sk", "hr", "sr")


def plural_forms(language):
    base = language.split("_")[0]
    return 1 if base in ONE_FORM else 3 if base in THREE_FORMS else 2


def messages(path):
    """{(context, source): translation element}"""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message.find("translation")
    return found


def ends(text):
    return len(text) - len(text.lstrip(" ")), len(text) - len(text.rstrip(" "))


def numerus_problems(where, source, translation, language):
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return [f"not translated {where}"]
    forms = [form.text or "" for form in translation.findall("numerusform")]
    problems = []
    if len(forms) != plural_forms(language):
        problems.append(f"{len(forms)} plural forms, not {plural_forms(language)}, {where}")
    for form in forms:
        if not form:
            problems.append(f"an empty plural form {where}")
        elif COUNT not in form or sorted(PLACEHOLDER.findall(form)) != sorted(PLACEHOLDER.findall(source)):
            problems.append(f"placeholders differ {where}: {form!r}")
    return problems


def problems_of(path, every_text, language):
    problems = []
    found = messages(path)
    english = language == "en"
    wanted = {key for key in every_text if COUNT in key[1]} if english else every_text
    for key in sorted(wanted - found.keys()):
        problems.append(f"missing {key[0]}: {key[1]!r}")
    for (context, source), translation in sorted(found.items()):
        where = f"{context}: {source!r}"
        if COUNT in source:
            problems += numerus_problems(where, source, translation, language)
            continue
        if english:
            # the source itself is the English of a text without a count
            if translation is not None and translation.text and translation.get("type") != "unfinished":
                problems.append(f"English of a text without a count {where}")
            continue
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete") or not translation.text:
            problems.append(f"not translated {where}")
            continue
        text = translation.text
        if translation.findall("numerusform"):
            problems.append(f"plural forms for a text without a count {where}")
            continue
        if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
            problems.append(f"placeholders differ {where}: {text!r}")
        if text.count("\n") < source.count("\n") or text.startswith("\n") != source.startswith("\n"):
            problems.append(f"line breaks differ {where}: {text!r}")
        lead, trail = ends(source)
        if (lead > 0) != (ends(text)[0] > 0) or (trail > 0) != (ends(text)[1] > 0):
            problems.append(f"spaces at the ends differ {where}: {text!r}")
    return problems


def glossary_problems(folder, language):
    path = folder / "glossary" / f"{language}.csv"
    if not path.exists():
        return [f"no glossary {path}"]
    with path.open(encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    if not rows or rows[0] != ["term", "translation", "note"]:
        return [f"{path}: the first line is not term,translation,note"]
    bad = [i + 1 for i, row in enumerate(rows) if len(row) != 3 or not row[0] or not row[1]]
    return [f"{path}: line {i} is not a term and its translation" for i in bad]


def main():
    folder = pathlib.Path(sys.argv[1])
    files = sorted(folder.glob("tobble_*.ts"))
    every_text = set()
    for path in files:
        every_text |= messages(path).keys()
    failed = False
    for path in files:
        language = path.stem[len("tobble_"):]
        problems = problems_of(path, every_text, language)
        if language != "en":
            problems += glossary_problems(folder, language)
        print(f"{language}: {len(every_text)} texts, {len(problems)} problems")
        for problem in problems:
            print(f"  {problem}")
        failed = failed or bool(problems)
    return 1 if failed or not files else 0


if __name__ == "__main__":
    sys.exit(main())
