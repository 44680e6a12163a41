#!/usr/bin/env bash
# The page's translations (web/traductions.py): the window's catalog gives the window's and the
# game's texts, the terminal's catalog the ones it leaves untranslated and the refusals of a
# draw's values, each text found as the sources mark it, in one literal or several.
# Usage: tests/traductions-page.sh WEB-SOURCE-FOLDER
set -eu
web=$1
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

cat > "$dossier/torvanel_en.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TFormJeu</name>
    <message>
        <source>Traduit</source>
        <translation>Translated by the window</translation>
    </message>
    <message>
        <source>Pas encore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
TS
cat > "$dossier/en.po" <<'PO'
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "Traduit"
msgstr "Translated by the terminal"

msgid "Pas encore"
msgstr "Not yet in the window's"

msgid "En deux morceaux"
msgstr "In two pieces"

msgid "value %1 is refused"
msgstr "valeur %1 refusée"

msgid "Pas marqué"
msgstr "Not marked"
PO
cat > "$dossier/Source.cpp" <<'CPP'
constexpr const char* A = TORVANEL_TEXTE("TFormJeu", "Traduit");
constexpr const char* B = TORVANEL_TEXTE("TFormJeu", "Pas encore");
constexpr const char* C = TORVANEL_TEXTE(
    "TForm1", "En deux "
              "morceaux");
constexpr const char* D = TORVANEL_TEXTE("ValeurRefusee", "value %1 is refused");
CPP
python3 "$web/traductions.py" "$dossier/traductions.js" "$dossier/torvanel_en.ts" "$dossier/en.po" \
  "$dossier/Source.cpp"
obtenu=$(node -e '
  const fs = require("fs");
  eval(fs.readFileSync(process.argv[1], "utf8") + ";globalThis.T = TRADUCTIONS;");
  console.log(JSON.stringify(T));
' "$dossier/traductions.js")
attendu='{"en":{"En deux morceaux":"In two pieces","Pas encore":"Not yet in the window'"'"'s","Traduit":"Translated by the window","value %1 is refused":"valeur %1 refusée"}}'
if [ "$obtenu" != "$attendu" ]; then
  printf 'got:\n%s\nexpected:\n%s\n' "$obtenu" "$attendu"
  exit 1
fi
