#!/usr/bin/env python3
"""Puts the translations of the desktop entry's and the metainfo's words into them.

The words are translated with the game's own texts, in translations/tobble_<lang>.ts (context
"Desktop"; <lang> is a language, "de", or a language and country, "pt_BR", as desktops name them). A desktop entry gets Key[<lang>]= lines after each translatable key; the metainfo
gets an element with xml:lang="<lang>" after each one-line element whose text is translated.
Usage: translate-desktop.py desktop|metainfo <input> <output> <ts file>...
"""
import html
from pathlib import Path
import re
import sys
import xml.etree.ElementTree as ET

DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
METAINFO_LINE = re.compile(r"^(\s*)<(name|summary|p|li|caption)>([^<]*)</\2>\s*$")


def translations(ts_files):
    """{lang: {English: translation}} for the "Desktop" context of each file."""
    found = {}
    for path in ts_files:
        root = ET.parse(path).getroot()
        # The file's name says the language as the desktop writes it: "de", "pt_BR", "zh_CN".
        lang = Path(path).stem.partition("_")[2]
        table = found.setdefault(lang, {})
        for context in root.iter("context"):
            if context.findtext("name") != "Desktop":
                continue
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                    continue
                if translation.text:
                    table[message.findtext("source")] = translation.text
    return {lang: table for lang, table in found.items() if lang and table}


def desktop(lines, found):
    out = []
    for line in lines:
        out.append(line)
        key, _, value = line.rstrip("\n").partition("=")
        if key in DESKTOP_KEYS:
            for lang in sorted(found):
                if value in found[lang]:
                    out.append(f"{key}[{lang}]={found[lang][value]}\n")
    return out


def metainfo(lines, found):
    out = []
    for line in lines:
        out.append(line)
        m = METAINFO_LINE.match(line)
        if not m:
            continue
        indent, tag, text = m.groups()
        for lang in sorted(found):
            english = html.unescape(text)
            if english in found[lang]:
                out.append(f'{indent}<{tag} xml:lang="{lang}">{html.escape(found[lang][english], quote=False)}</{tag}>\n')
    return out


def main():
    kind, source, target, *ts_files = sys.argv[1:]
    with open(source, encoding="utf-8") as f:
        lines = f.readlines()
    found = translations(ts_files)
    result = desktop(lines, found) if kind == "desktop" else metainfo(lines, found)
    with open(target, "w", encoding="utf-8") as f:
        f.writelines(result)


if __name__ == "__main__":
    main()
