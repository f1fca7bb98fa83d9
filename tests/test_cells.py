"""Every cell of every language holds only characters the language writes:
its letters and marks, a blank between words, and the two signs forms are
written with (the hyphen of ha-, -ing compounds, the apostrophe of s'en,
ñe'ẽ, in both spellings), and the slash between two words that share a
slot (sé/sí, essere/avere); a cell that is a dash alone stands for a form
the verb lacks in the tables that write one (the French defective verbs).
Each cell is NFC, no word in it starts with a combining mark, and it holds
no stray accent: no combining diacritic (U+0300-U+036F) that the verb
itself does not carry.  Checked over every verb of the language's
tables and over unknown verbs made from them (their first letter taken from
another verb), which go through the guessers.  Whether a language writes a
character is asked of the module itself: a citation holding one it does
not write is refused with the character named."""

import pathlib
import random
import unicodedata

import pytest

import zelvo
from languages import bench_verbs, built_languages

ROOT = pathlib.Path(__file__).resolve().parent.parent
BUILT = built_languages()
SIGNS = set(" -'\u2019/")


def known_verbs(code):
    path = ROOT / "data" / code / "verbs.tsv"
    if not path.exists():
        return []
    lines = path.read_text(encoding="utf-8").splitlines()
    return [line.split("\t")[0] for line in lines if line and not line.startswith("#")]


def unknown_verbs(verbs, count=300):
    rng = random.Random(7)
    heads = [v[0] for v in verbs if v and v[0].isalpha()]
    made = []
    for verb in rng.sample(verbs, min(count, len(verbs))):
        if len(verb) > 3 and heads:
            made.append(rng.choice(heads) + verb[1:])
    return made


def _cells(value):
    if isinstance(value, list):
        for item in value:
            yield from _cells(item)
    elif isinstance(value, str):
        yield value


class Writes:
    """Whether the language writes a character, as its refusals tell."""

    def __init__(self, code):
        self.code = code
        self.probe = bench_verbs(code)[0]
        self.known = {}

    def __call__(self, c):
        if c not in self.known:
            text = self.probe[:1] + c + self.probe[1:]
            try:
                zelvo.conjugate(text, self.code)
                self.known[c] = True
            except ValueError as e:
                self.known[c] = f"holds U+{ord(c):04X} " not in str(e)
        return self.known[c]


@pytest.mark.parametrize("code", BUILT)
def test_every_cell_holds_only_what_the_language_writes(code):
    writes = Writes(code)
    verbs = known_verbs(code) or list(bench_verbs(code))
    faults = {}
    for verb in verbs + unknown_verbs(verbs):
        try:
            result = zelvo.conjugate(verb, code)
        except ValueError:
            continue
        for name in type(result)._fields:
            for cell in _cells(getattr(result, name)):
                if cell == "\u2014":
                    continue
                for c in set(cell) - SIGNS:
                    if not writes(c):
                        faults.setdefault(f"U+{ord(c):04X}", []).append((verb, name, cell))
                    elif 0x300 <= ord(c) <= 0x36F and c not in verb:
                        faults.setdefault("stray accent", []).append((verb, name, cell))
                if unicodedata.normalize("NFC", cell) != cell:
                    faults.setdefault("not NFC", []).append((verb, name, cell))
                for word in cell.replace("-", " ").split(" "):
                    if word and unicodedata.combining(word[0]):
                        faults.setdefault("a word starts with a mark", []).append((verb, name, cell))
    assert not faults, {k: v[:3] for k, v in faults.items()}
