"""The row-override generators of languages whose rules have a Python model
in their generator (Kazakh, Turkmen, Uzbek): the table is the hand-written
rows, then every source cell the model's rules (or the hand row) miss; the
check compares the module, the rules alone and the cross-check on the
held-out tenth, and proves that the model agrees with the module.

    GEN = Generator("kaz", TAGS, OUT, HEADER, rule=rule, is_slip=is_slip,
                    knowledge_rows=knowledge_rows, cells_of=lambda r: [...])
    GEN.main(read_source)
"""

import argparse
import collections

from common import ROOT, held_out


class Generator:
    def __init__(self, code, tags, out, header, *, rule, is_slip, knowledge_rows, cells_of):
        self.code = code
        self.tags = tags
        self.out = out
        self.header = header
        self.rule = rule              # (lemma, tag) -> the rules' form
        self.is_slip = is_slip        # (lemma, tag, form) -> a source slip kept out
        self.knowledge_rows = knowledge_rows  # () -> {verb: [cells in tag order]}
        self.cells_of = cells_of      # a conjugation -> its cells in tag order

    def build_rows(self, paradigms, skip=()):
        """The table's rows: the hand rows, then the source cells the rules
        (or the hand row) miss.  Lemmas in `skip` get no row at all."""
        rows = collections.OrderedDict(
            (v, list(c)) for v, c in self.knowledge_rows().items() if v not in skip)
        for lemma in sorted(paradigms):
            if lemma in skip:
                continue
            cells = rows.get(lemma, ["-"] * len(self.tags))
            changed = False
            for tag, form in paradigms[lemma].items():
                if self.is_slip(lemma, tag, form):
                    continue
                i = self.tags.index(tag)
                expected = cells[i] if cells[i] != "-" else self.rule(lemma, tag)
                if form != expected:
                    cells[i] = form
                    changed = True
            if changed:
                rows[lemma] = cells
        return rows

    def generate(self, paradigms):
        rows = self.build_rows(paradigms)
        self.out.parent.mkdir(parents=True, exist_ok=True)
        with self.out.open("w", encoding="utf-8") as out:
            out.write(self.header)
            out.write("# lemma\t" + "\t".join(self.tags) + "\n")
            for lemma, cells in rows.items():
                out.write("\t".join([lemma] + cells) + "\n")
        print(f"{self.out.relative_to(ROOT)}: {len(rows)} rows")

    def model(self, rows, lemma, tag):
        cells = rows.get(lemma)
        if cells and cells[self.tags.index(tag)] != "-":
            return cells[self.tags.index(tag)]
        return self.rule(lemma, tag)

    def module_cells(self, zelvo, lemma):
        return dict(zip(self.tags, self.cells_of(zelvo.conjugate(lemma, self.code))))

    def score(self, paradigms, lemmas, cell):
        total = hit = slips = 0
        misses = []
        for lemma in lemmas:
            for tag, form in paradigms[lemma].items():
                if self.is_slip(lemma, tag, form):
                    slips += 1
                    continue
                total += 1
                got = cell(lemma, tag)
                if got == form:
                    hit += 1
                else:
                    misses.append(f"{lemma} {tag}: {got} != {form}")
        return hit, total, slips, misses

    def check(self, paradigms):
        try:
            import zelvo
        except ImportError:
            print("zelvo is not installed: no check")
            return
        code = self.code
        lemmas = sorted(paradigms)
        built = {lemma: self.module_cells(zelvo, lemma) for lemma in lemmas}
        rows = self.build_rows(paradigms)
        held = [lemma for lemma in lemmas if held_out(lemma)]
        without = self.build_rows(paradigms, skip=set(held))
        figures = [
            ("module", lemmas, lambda lemma, tag: built[lemma][tag]),
            ("rules alone", lemmas, lambda lemma, tag: self.rule(lemma, tag)),
            ("cross-check", held, lambda lemma, tag: self.model(without, lemma, tag)),
        ]
        for name, group, cell in figures:
            hit, total, slips, misses = self.score(paradigms, group, cell)
            print(f"{code} {name}: {hit}/{total} source cells ({100 * hit / max(total, 1):.1f} %) "
                  f"over {len(group)} lemmas; {slips} source slips kept out")
            for m in misses[:8]:
                print("  " + m)
        # The model must agree with the module on every source and hand-row verb.
        disagree = [f"{lemma} {tag}: {built[lemma][tag]} != {self.model(rows, lemma, tag)}"
                    for lemma in lemmas for tag in self.tags
                    if built[lemma][tag] != self.model(rows, lemma, tag)]
        for verb in self.knowledge_rows():
            got = self.module_cells(zelvo, verb)
            disagree += [f"{verb} {tag}" for tag in self.tags
                         if got[tag] != self.model(rows, verb, tag)]
        print(f"{code}: model and module disagree on {len(disagree)} cells")
        for d in disagree[:8]:
            print("  " + d)

    def main(self, read_source):
        ap = argparse.ArgumentParser()
        ap.add_argument("--check", action="store_true", help="only check, do not write the table")
        args = ap.parse_args()
        paradigms = read_source()
        if not args.check:
            self.generate(paradigms)
        self.check(paradigms)
        return 0

