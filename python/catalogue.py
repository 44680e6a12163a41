#!/usr/bin/env python3
"""Writes the terminal's English catalog (po/en.po) as a C++ table for the module.

The module speaks English, and its texts are the terminal's: the game's texts are written in
French and translated in po/en.po, so the build turns that file into a table rather than keeping
a second copy of the English. Usage: catalogue.py po/en.po OUTPUT.cpp
"""

import ast
import sys


def entries(path):
    """The (msgid, msgstr) pairs of a .po file with a translation, the header left out."""
    pairs, field, parts = [], None, {"msgid": [], "msgstr": []}
    # A plural entry's msgstr[n] leave its msgstr empty: none of the module's texts is one.

    def finish():
        msgid, msgstr = "".join(parts["msgid"]), "".join(parts["msgstr"])
        if msgid and msgstr:
            pairs.append((msgid, msgstr))
        parts["msgid"].clear()
        parts["msgstr"].clear()

    with open(path, encoding="utf-8") as po:
        for line in po:
            line = line.strip()
            if line.startswith("#") or not line:
                continue
            keyword, _, rest = line.partition(" ")
            if keyword in parts:
                if keyword == "msgid":
                    finish()
                field = keyword
                line = rest
            elif not line.startswith('"'):
                field = None  # msgctxt, msgid_plural, msgstr[n]: not used by the game's texts
                continue
            if field:
                parts[field].append(ast.literal_eval(line))
    finish()
    return pairs


def cxx(text):
    return '"' + "".join(
        "\\" + c if c in '"\\' else "\\n" if c == "\n" else c for c in text
    ) + '"'


def main(source, output):
    lines = [
        "// Written by python/catalogue.py from po/en.po: do not edit.",
        '#include "python/UAnglais.h"',
        "",
        "#include <string_view>",
        "#include <unordered_map>",
        "",
        "namespace torvanel {",
        "",
        "std::string EnAnglais(const char* texte) {",
        "  static const std::unordered_map<std::string_view, std::string_view> catalogue = {",
    ]
    lines += [f"      {{{cxx(msgid)}, {cxx(msgstr)}}}," for msgid, msgstr in entries(source)]
    lines += [
        "  };",
        "  const auto trouve = catalogue.find(texte);",
        "  return std::string(trouve == catalogue.end() ? std::string_view(texte) : trouve->second);",
        "}",
        "",
        "}  // namespace torvanel",
        "",
    ]
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main(*sys.argv[1:])
