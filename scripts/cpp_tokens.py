"""Splits C++ text into code, comment and literal pieces, so a name check never reads a string literal."""
import re

_RAW = re.compile(r'(?:u8|u|U|L)?R"([^()\\ ]{0,16})\(')


def split(text):
    """Yield (kind, chunk) with kind 'code', 'comment' or 'literal' ("..." '...' R"x(...)x")."""
    i, n, start = 0, len(text), 0
    while i < n:
        c = text[i]
        if c == '/' and (text.startswith('//', i) or text.startswith('/*', i)):
            if text.startswith('//', i):
                j = text.find('\n', i)
                end = n if j < 0 else j
            else:
                j = text.find('*/', i + 2)
                end = n if j < 0 else j + 2
            if start < i:
                yield 'code', text[start:i]
            yield 'comment', text[i:end]
            i = start = end
            continue
        m = _RAW.match(text, i) if c in 'uULR' else None
        if m and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            end = text.find(')' + m.group(1) + '"', m.end())
            end = n if end < 0 else end + len(m.group(1)) + 2
            if start < i:
                yield 'code', text[start:i]
            yield 'literal', text[i:end]
            i = start = end
            continue
        if c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            # a quote after a digit is a digit separator (1'000), not a character literal
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            j = min(j + 1, n)
            if start < i:
                yield 'code', text[start:i]
            yield 'literal', text[i:j]
            i = start = j
            continue
        i += 1
    if start < n:
        yield 'code', text[start:n]


def segments(text):
    """Yield (renamable, chunk): code and comments are renamable, literals never."""
    for kind, chunk in split(text):
        yield kind != 'literal', chunk


IDENT = re.compile(r'\b[A-Za-z_][A-Za-z0-9_]*\b')


def code_identifiers(text, with_comments=False):
    for kind, chunk in split(text):
        if kind == 'code' or (with_comments and kind == 'comment'):
            yield from IDENT.findall(chunk)
