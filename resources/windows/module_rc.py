#!/usr/bin/env python3
"""Writes the resource script of one Windows language module.

The module holds what the Linux .rcc module holds, as Windows resources:
  STRINGTABLE            the texts by number (strings.txt)
  RCDATA 1               the captions table, as it stands (captions.txt)
  ICON n, CURSOR n       the pictures, rendered beforehand from the drawings
  BITMAP 194             the splash picture
  23 (RT_HTML) NAME      the help pages, their style sheet and pictures by
                         their path in the Linux module ("HELP/INDEX.HTML",
                         "HELP/IMG/1.SVG"; names are kept in capitals)

Usage: module_rc.py CODE RESOURCES PICTURES OUTPUT.rc
"""
import os
import re
import sys

# The language each module declares its resources in.
LANGUAGES = {"de": "0x07, 0x01", "en": "0x09, 0x01", "fr": "0x0C, 0x01", "es": "0x0A, 0x03"}
ENTRY = re.compile(r'^(\d+)\s+"((?:[^"\\]|\\.)*)"\s*$')
ESCAPES = {'"': '""', "\\": "\\\\", "n": "\\n", "t": "\\t"}


def rc_string(text):
    """The table's escaped text as a resource script string."""
    out = []
    i = 0
    while i < len(text):
        if text[i] == "\\":
            out.append(ESCAPES[text[i + 1]])
            i += 2
        else:
            out.append(text[i])
            i += 1
    return '"' + "".join(out) + '"'


def string_table(path):
    lines = []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            entry = ENTRY.match(line)
            if entry is None:
                sys.exit(f"{path}:{number}: not a text entry")
            lines.append(f"  {entry.group(1)} {rc_string(entry.group(2))}")
    return "STRINGTABLE\nBEGIN\n" + "\n".join(lines) + "\nEND\n"


def quoted(path):
    return '"' + path.replace("\\", "/") + '"'


def pictures(folder):
    lines = []
    for name in sorted(os.listdir(folder)):
        stem, extension = os.path.splitext(name)
        kind = {".ico": "ICON", ".cur": "CURSOR", ".bmp": "BITMAP"}.get(extension)
        if kind:
            lines.append(f"{stem} {kind} {quoted(os.path.join(folder, name))}")
    return "\n".join(lines) + "\n"


def help_files(resources, code):
    files = [(name, os.path.join(resources, code, "help", name))
             for name in sorted(os.listdir(os.path.join(resources, code, "help")))]
    files.append(("style.css", os.path.join(resources, "help", "style.css")))
    # The help pages show the same pictures as the window.
    icons = os.path.join(resources, "icons")
    files += [("img/" + name, os.path.join(icons, name)) for name in sorted(os.listdir(icons))]
    # Unquoted: the resource compiler joins a quoted name to the quoted file
    # name before it. A letter first keeps the name from reading as a number.
    return "\n".join(f"HELP/{name.upper()} 23 {quoted(path)}" for name, path in files) + "\n"


def main():
    code, resources, picture_folder, output = sys.argv[1:5]
    script = "\n".join([
        "#pragma code_page(65001)",
        f"LANGUAGE {LANGUAGES[code]}",
        string_table(os.path.join(resources, code, "strings.txt")),
        f"1 RCDATA {quoted(os.path.join(resources, code, 'captions.txt'))}",
        pictures(picture_folder),
        help_files(resources, code),
    ])
    with open(output + ".new", "w", encoding="utf-8") as rc:
        rc.write(script)
    os.replace(output + ".new", output)


main()
