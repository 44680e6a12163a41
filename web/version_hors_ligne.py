#!/usr/bin/env python3
"""The page's service worker with its version: a digest of the files it keeps, so that any change
to one of them makes a new worker, which the browser installs at the next visit.

    version_hors_ligne.py MODELE SORTIE DOSSIER FICHIER...

MODELE is web/sw.js, whose "@VERSION@" becomes the digest and "@FICHIERS@" the list of the
files kept (each FICHIER, a name within DOSSIER, and "./" for the page's own address); SORTIE is
the worker written.
"""
import hashlib
import json
import os
import sys


def main(modele, sortie, dossier, fichiers):
    empreinte = hashlib.sha256()
    for fichier in sorted(fichiers):
        with open(os.path.join(dossier, fichier), "rb") as contenu:
            octets = contenu.read()
        empreinte.update(f"{fichier}\0{len(octets)}\0".encode())
        empreinte.update(octets)
    with open(modele, encoding="utf-8") as source:
        texte = source.read()
    if "@VERSION@" not in texte or "@FICHIERS@" not in texte:
        sys.exit(f"{modele}: no @VERSION@ or @FICHIERS@ to fill in")
    texte = texte.replace("@VERSION@", empreinte.hexdigest()[:16])
    texte = texte.replace("@FICHIERS@", json.dumps(["./"] + list(fichiers)))
    with open(sortie, "w", encoding="utf-8") as fichier:
        fichier.write(texte)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit("usage: version_hors_ligne.py MODELE SORTIE DOSSIER FICHIER...")
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
