#!/usr/bin/env python3
"""Writes conversion/HtmlReferenceTable.cpp: HTML's named character references
whose character is not a letter.

The list is HTML's own, closed for good, as Python's html.entities carries it.
A reference that stands for a letter ends the rates reader's look just as an
unknown name does (a browser shows an unknown one as written, "&" and
letters), so only the others are kept. Running the script again gives the same
file.
"""
import html.entities
import os
import sys
import unicodedata


def is_letter(ch):
    return unicodedata.category(ch).startswith("L")


def main():
    names = {}
    for key, text in html.entities.html5.items():
        if is_letter(text[0]):
            continue
        if len(text) > 2:
            sys.exit("a reference of more than two characters: " + key)
        name = key.rstrip(";")
        row = names.setdefault(name, [text, False])
        if row[0] != text:
            sys.exit("two texts for " + name)
        if not key.endswith(";"):
            row[1] = True
    missing_semicolon = [n for n, (_, bare) in names.items() if bare and n + ";" not in html.entities.html5]
    if missing_semicolon:
        sys.exit("a bare name without its semicolon form: " + ", ".join(missing_semicolon))

    cells = []
    for name in sorted(names, key=lambda n: n.encode("ascii")):
        text, bare = names[name]
        second = "0x%04X" % ord(text[1]) if len(text) > 1 else "0"
        cells.append('{"%s", 0x%04X, %s, %s}' % (name, ord(text[0]), second, "true" if bare else "false"))

    lines = []
    line = "   "
    for cell in cells:
        if len(line) + 1 + len(cell) + 1 > 116:
            lines.append(line)
            line = "   "
        line += " " + cell + ","
    lines.append(line)

    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "conversion", "HtmlReferenceTable.cpp")
    with open(out, "w", encoding="ascii", newline="\n") as f:
        f.write("// Written by tools/make_html_references.py; run it again rather than editing.\n")
        f.write('#include "conversion/HtmlReferenceTable.h"\n\n')
        f.write("namespace HtmlReferenceTable {\n\n")
        f.write("namespace {\n")
        f.write("constexpr Name names[] = {\n")
        f.write("\n".join(lines) + "\n")
        f.write("};\n")
        f.write("}\n\n")
        f.write("std::span<const Name> Names()\n{\n    return names;\n}\n\n}\n")
    print("%d names (Unicode %s)" % (len(cells), unicodedata.unidata_version))


if __name__ == "__main__":
    main()
