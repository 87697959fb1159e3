"""Reads a Debian copyright file as a machine would (python-debian, strictly) and checks that every
licence it names has its text and every file pattern still matches a file of the source tree.
Usage: copyrightCheck.py <copyright file> <source folder>"""
import fnmatch
import os
import sys

from debian import copyright


def sourceFiles(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d not in (".git", "build")]
        for name in files:
            yield os.path.relpath(os.path.join(folder, name), root)


def main(path, root):
    try:
        with open(path, encoding="utf-8") as f:
            parsed = copyright.Copyright(f, strict=True)
    except (OSError, copyright.Error, ValueError) as error:
        print(f"FEHLER: copyright ist nicht maschinenlesbar: {error}", file=sys.stderr)
        return 1
    problems = []
    texts = {p.license.synopsis for p in parsed.all_license_paragraphs() if p.license.text}
    files = list(sourceFiles(root))
    for paragraph in parsed.all_files_paragraphs():
        licence = paragraph.license
        if not licence.text and licence.synopsis not in texts:
            problems.append(f"Lizenz ohne Text: {licence.synopsis}")
        if not paragraph.copyright:
            problems.append(f"ohne Copyright: {paragraph.files}")
        for pattern in paragraph.files:
            if not any(fnmatch.fnmatchcase(name, pattern) for name in files):
                problems.append(f"Muster ohne Datei: {pattern}")
    for problem in problems:
        print(f"FEHLER: copyright: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
