#!/usr/bin/env python3
"""The engine's texts in each language of the page, for the web page: the window's and the
game's translations (contexts TForm1 and TFormJeu) read from its Qt catalogs, and the refusals
of a draw's values (common/UValeurRefusee.cpp, written in English) read from torvanel-cli's; a
window's or game's text the Qt catalog does not translate (yet) is taken from torvanel-cli's
catalog where it has it, so that the page says what the terminal says.

    traductions.py SORTIE FICHIER...

Each FICHIER is a Qt catalog torvanel_LANGUE.ts, a terminal catalog po/LANGUE.po, or a source
whose texts marked TORVANEL_TEXTE("ValeurRefusee", "...") (or "TForm1", "TFormJeu") are looked
up in the terminal catalogs. SORTIE is a script setting TRADUCTIONS: for each language, each
text as written to its translation.
"""
import ast
import json
import re
import sys
import xml.etree.ElementTree as ET

CONTEXTES = ("TForm1", "TFormJeu")
# A marked text may be written as several literals, which C++ joins.
MARQUE = re.compile(
    r'TORVANEL_TEXTE\(\s*"(ValeurRefusee|TForm1|TFormJeu)",\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)'
)
LITTERAL = re.compile(r'"(?:[^"\\]|\\.)*"')


def traductions_qt(catalogue):
    textes = {}
    for contexte in ET.parse(catalogue).getroot().iter("context"):
        if contexte.findtext("name") not in CONTEXTES:
            continue
        for message in contexte.iter("message"):
            traduction = message.find("translation")
            # A dropped or empty translation keeps the French, as the window's build does.
            if traduction.get("type") not in ("obsolete", "vanished") and traduction.text:
                textes[message.findtext("source")] = traduction.text
    return textes


def traductions_po(catalogue):
    """Each msgid to its msgstr, as msgfmt reads them; the header, plural forms, obsolete and
    empty translations left out."""
    textes = {}
    with open(catalogue, encoding="utf-8") as fichier:
        entrees = fichier.read().split("\n\n")
    for entree in entrees:
        champs = {}
        champ = None
        for ligne in entree.splitlines():
            if ligne.startswith('"'):
                champs[champ] += ast.literal_eval(ligne)
            elif ligne and not ligne.startswith("#"):
                champ, valeur = ligne.split(" ", 1)
                champs[champ] = ast.literal_eval(valeur)
        if champs.get("msgid") and champs.get("msgstr") and "msgid_plural" not in champs:
            textes[champs["msgid"]] = champs["msgstr"]
    return textes


def main(sortie, fichiers):
    langues = {}
    terminal = {}
    marques = set()
    for fichier in fichiers:
        if langue := re.search(r"_([a-z]+)\.ts$", fichier):
            langues.setdefault(langue.group(1), {}).update(traductions_qt(fichier))
        elif langue := re.search(r"(?:^|/)([a-z]+)\.po$", fichier):
            terminal[langue.group(1)] = traductions_po(fichier)
        elif fichier.endswith((".cpp", ".h")):
            with open(fichier, encoding="utf-8") as source:
                for contexte, litteraux in MARQUE.findall(source.read()):
                    texte = "".join(ast.literal_eval(l) for l in LITTERAL.findall(litteraux))
                    marques.add((contexte, texte))
        else:
            sys.exit(f"{fichier}: neither torvanel_LANGUE.ts, LANGUE.po nor a source")
    if not any(contexte == "ValeurRefusee" for contexte, _ in marques) and terminal:
        sys.exit("no text marked TORVANEL_TEXTE(\"ValeurRefusee\", ...) in the sources")
    # The refusals are the terminal's; the window's and the game's texts are the Qt catalog's,
    # the terminal's where it has none.
    for langue, textes in terminal.items():
        traduites = langues.setdefault(langue, {})
        for contexte, texte in sorted(marques):
            if texte in textes and (contexte == "ValeurRefusee" or texte not in traduites):
                traduites[texte] = textes[texte]
    # The engine takes them one a line, the text and its translation apart by a tab.
    for langue in langues.values():
        for texte, traduction in langue.items():
            if any(c in texte + traduction for c in "\t\n"):
                sys.exit(f"{texte!r}: a tab or a line break in a text the engine takes")
    with open(sortie, "w", encoding="utf-8") as fichier:
        fichier.write("// Made by web/traductions.py from the window's and the terminal's catalogs.\n")
        fichier.write("\"use strict\";\n")
        fichier.write("const TRADUCTIONS = ")
        json.dump(langues, fichier, ensure_ascii=False, indent=1, sort_keys=True)
        fichier.write(";\n")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: traductions.py SORTIE FICHIER...")
    main(sys.argv[1], sys.argv[2:])
