#!/usr/bin/env python3
"""Checks the English catalogues against themselves and against the sources.

Each catalogue must be complete: no entry unfinished, obsolete or empty, none
twice, and each translation with the placeholders (%1 ... %9) of its source.
Every source text marked for the catalogue (QT_TRANSLATE_NOOP(context, text),
QT_TRANSLATE_NOOP3(context, text, comment): the table of message kinds) must be
an entry of its own, with that context and comment. Every other string literal
of the sources that holds a letter must be covered by its catalogue (the whole
literal is an entry, or a part of one), unless translations/untranslated.txt lists
it as a text that needs none: one the program never shows (a format's signature,
a file's name, an environment variable) or a name shown as it is. The layout tables of app/layout.cpp are left to the window's
own test, which looks up every caption the window shows and every name and
description it gives assistive technology.

Run as: check_catalogue.py <source folder>
"""
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# Which sources each catalogue serves.
CATALOGUES = {
    "quendrel_en.ts": ["app", "editor", "tileset", "mapfile", "toolkit", "imaging", "language", "cli"],
    "tutorial_en.ts": ["tutorial"],
}
# The layout tables: every caption and accessible text there is looked up by the window's test.
TABLES = re.compile(r"^constexpr std::array k(Controls|Menus|Dialogs) = \{$")
PLACEHOLDER = re.compile(r"%[1-9]")
LITERAL = r'"((?:[^"\\]|\\.)*)"'
# A source text marked for the catalogue: its context, its text (adjacent literals joined) and its comment.
MARKED = re.compile(r"QT_TRANSLATE_NOOP(3?)\(\s*" + LITERAL + r",\s*((?:" + r'"(?:[^"\\]|\\.)*"' + r"\s*)+)(?:,\s*" + LITERAL + r")?\s*\)")
# A control made with its key (Button resetBlockButton{"Command3"}, Label Label4{"Label4"}),
# or an object named for tests and style sheets: names, never shown.
NAMES = [re.compile(r'\b[A-Z]\w* \w+\{"\w+"(?=[,}])'), re.compile(r"setObjectName\(.*\)")]


def read_catalogue(path, problems, keys=None):
    sources = []
    seen = set() if keys is None else keys
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            comment = message.findtext("comment")
            translation = message.find("translation")
            where = f"{path.name}: {name}: {source!r}"
            if (name, source, comment) in seen:
                problems.append(f"{where} stands twice")
            seen.add((name, source, comment))
            kind = translation.get("type") if translation is not None else "missing"
            if kind is not None:
                problems.append(f"{where} is {kind}")
            elif not (translation.text or "").strip():
                problems.append(f"{where} has an empty translation")
            elif sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation.text)):
                problems.append(f"{where} and its translation hold different placeholders")
            sources.append(source)
    return sources


def unescape(body):
    """The bytes a C++ string literal's body stands for, as text; None for binary data."""
    out = bytearray()
    i = 0
    simple = {"n": 10, "t": 9, "r": 13, "0": 0, "\\": 92, '"': 34, "'": 39, "a": 7, "b": 8, "f": 12, "v": 11}
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            e = body[i + 1]
            if e == "x":
                m = re.match(r"[0-9A-Fa-f]+", body[i + 2 :])
                out.append(int(m.group(0), 16) & 0xFF)
                i += 2 + len(m.group(0))
                continue
            out.append(simple.get(e, ord(e)))
            i += 2
            continue
        out += c.encode("utf-8")
        i += 1
    try:
        text = out.decode("utf-8")
    except UnicodeDecodeError:
        return None
    return text if all(ch.isprintable() or ch in "\n\t" for ch in text) else None


def literals(source):
    """The string literals of a C++ file, adjacent ones joined, with their line numbers;
    comments, preprocessor lines and the layout tables are passed over."""
    found = []
    lines = source.split("\n")
    in_table = False
    kept = []
    for line in lines:
        if TABLES.match(line):
            in_table = True
        if in_table or line.lstrip().startswith("#"):
            kept.append("")
        elif any(name.search(line) for name in NAMES):
            kept.append(NAMES[0].sub("", NAMES[1].sub("", line)))
        else:
            kept.append(line)
        if in_table and line.startswith("};"):
            in_table = False
    text = "\n".join(kept)
    i = 0
    last_end = None
    while i < len(text):
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = len(text) if i < 0 else i
            continue
        if text.startswith("/*", i):
            i = text.find("*/", i) + 2
            continue
        raw = re.match(r'R"([^(\s]*)\(', text[i:]) if not (i and (text[i - 1].isalnum() or text[i - 1] == "_")) else None
        if raw:
            end = text.find(")" + raw.group(1) + '"', i + raw.end())
            body = text[i + raw.end() : end].replace("\\", "\\\\")
            stop = end + len(raw.group(1)) + 2
        elif text[i] == "'":
            i += 1
            while i < len(text) and text[i] != "'":
                i += 2 if text[i] == "\\" else 1
            i += 1
            continue
        elif text[i] == '"':
            j = i + 1
            while text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            body = text[i + 1 : j]
            stop = j + 1
        else:
            i += 1
            continue
        line = text.count("\n", 0, i) + 1
        if last_end is not None and text[last_end:i].strip() == "" and found:
            found[-1] = (found[-1][0], found[-1][1] + body)
        else:
            found.append((line, body))
        last_end = stop
        i = stop
    return found


def covered(value, sources):
    """Whether a literal is an entry, a piece of one, or an entry's pattern with its parts filled in."""
    for source in sources:
        if value in source:
            return True
        parts = PLACEHOLDER.split(source)
        if len(parts) > 1 and re.fullmatch(".*".join(re.escape(p) for p in parts), value, re.S):
            return True
    return False


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    folder = root / "translations"
    problems = []
    untranslated = set()
    for entry in (folder / "untranslated.txt").read_text(encoding="utf-8").split("\n"):
        if entry and not entry.startswith("# "):
            untranslated.add(entry)
    used = set()
    for name, dirs in CATALOGUES.items():
        keys = set()
        sources = read_catalogue(folder / name, problems, keys)
        for d in dirs:
            for path in sorted((root / d).rglob("*")):
                if path.suffix not in (".cpp", ".h") or "tests" in path.relative_to(root).parts:
                    continue
                text = path.read_text(encoding="utf-8")
                for mark in MARKED.finditer(text):
                    source = unescape("".join(re.findall(LITERAL, mark.group(3))))
                    if (mark.group(2), source, mark.group(4)) not in keys:
                        line = text.count("\n", 0, mark.start()) + 1
                        problems.append(
                            f"{path.relative_to(root)}:{line}: {source!r} (context {mark.group(2)!r}, comment "
                            f"{mark.group(4)!r}) is not an entry of {name}"
                        )
                for line, body in literals(text):
                    value = unescape(body)
                    if value is None or not any(ch.isalpha() for ch in value):
                        continue
                    if body in untranslated:
                        used.add(body)
                        continue
                    if not covered(value, sources):
                        problems.append(
                            f"{path.relative_to(root)}:{line}: \"{body}\" is in no entry of {name} "
                            "(translate it, or list it in translations/untranslated.txt if it needs no translation)"
                        )
    for entry in sorted(untranslated - used):
        problems.append(f"translations/untranslated.txt: \"{entry}\" is no longer in the sources")
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problems found in the catalogues")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
