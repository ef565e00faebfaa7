#!/usr/bin/python3
"""Writes every character the game can show: printable ASCII (digits, prices, names) and each
character of the string literals in the given sources (the string table; a folder stands for
every source in it). The web build keeps only these glyphs of the font."""
import pathlib
import re
import sys

LITERAL = re.compile(r'(?:u8)?"((?:[^"\\\n]|\\.)*)"')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)


def main():
    out, *sources = sys.argv[1:]
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for source in map(pathlib.Path, sources):
        for path in sorted(source.rglob('*')) if source.is_dir() else [source]:
            if path.suffix not in ('.cpp', '.h'):
                continue
            code = COMMENT.sub('', path.read_text(encoding='utf-8'))
            for text in LITERAL.findall(code):
                chars.update(c for c in text if ord(c) > 0x7F)
    text = ''.join(sorted(chars))
    old = pathlib.Path(out).read_text(encoding='utf-8') if pathlib.Path(out).exists() else None
    if old != text:  # an unchanged list keeps the font from being made again
        pathlib.Path(out).write_text(text, encoding='utf-8')


if __name__ == '__main__':
    main()
