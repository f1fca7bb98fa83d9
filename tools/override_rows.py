"""The row-override generators of Kazakh, Turkmen and Uzbek: the table is the
hand-written rows, then every source cell that the module's own rules (run
without a table, through tools/common.py) or the hand row miss; the check
prints the module's figures with the committed table, with its rules alone,
and on the held-out tenth with a table made without it.

    GEN = Generator("kaz", TAGS, OUT, HEADER, is_slip=is_slip,
                    knowledge_rows=knowledge_rows, cells_of=lambda r: [...])
    GEN.main(read_source)

`knowledge_rows(rules)` gets the module's rules as a function
(lemma, tag) -> form (None where they give none) for the source lemmas and
the verbs of `knowledge_lemmas`, and returns {verb: [cells in tag order]}.
"""

import argparse
import collections
import shutil

import common
from common import ROOT, held_out


class Generator:
    def __init__(self, code, tags, out, header, *, is_slip, knowledge_rows, cells_of,
                 knowledge_lemmas=()):
        self.code = code
        self.tags = tags
        self.out = out
        self.header = header
        self.is_slip = is_slip        # (lemma, tag, form) -> a source slip kept out
        self.knowledge_rows = knowledge_rows  # (rules) -> {verb: [cells in tag order]}
        self.cells_of = cells_of      # a conjugation -> its cells in tag order
        self.knowledge_lemmas = list(knowledge_lemmas)  # verbs the hand rows ask the rules about

    def conjugate(self, lemmas, data_dir=None):
        """{lemma: {tag: cell}} as the module gives them over the tables of
        `data_dir` (default: the committed data/); {} for a refused lemma."""
        results = common.Runner(data_dir).conjugate(self.code, sorted(set(lemmas)))
        return {lemma: (dict(zip(self.tags, self.cells_of(t))) if (t := common.table(a)) else {})
                for lemma, a in results.items()}

    def rules_alone(self, lemmas):
        """The module's rules without a table, as a function (lemma, tag) ->
        form, over `lemmas` and the verbs the hand rows name."""
        data_dir = common.with_tables(common.empty_tables(self.code))
        try:
            cells = self.conjugate([*lemmas, *self.knowledge_lemmas], data_dir)
        finally:
            shutil.rmtree(data_dir, ignore_errors=True)
        return lambda lemma, tag: cells.get(lemma, {}).get(tag)

    def build_rows(self, paradigms, rules, skip=()):
        """The table's rows: the hand rows, then the source cells the rules
        (or the hand row) miss.  Lemmas in `skip` get no row at all."""
        rows = collections.OrderedDict(
            (v, list(c)) for v, c in self.knowledge_rows(rules).items() if v not in skip)
        for lemma in sorted(paradigms):
            if lemma in skip:
                continue
            cells = rows.get(lemma, ["-"] * len(self.tags))
            changed = False
            for tag, form in paradigms[lemma].items():
                if self.is_slip(lemma, tag, form):
                    continue
                i = self.tags.index(tag)
                expected = cells[i] if cells[i] != "-" else rules(lemma, tag)
                if form != expected:
                    cells[i] = form
                    changed = True
            if changed:
                rows[lemma] = cells
        return rows

    def text(self, rows):
        return (self.header + "# lemma\t" + "\t".join(self.tags) + "\n"
                + "".join("\t".join([lemma] + cells) + "\n" for lemma, cells in rows.items()))

    def generate(self, paradigms, rules):
        rows = self.build_rows(paradigms, rules)
        self.out.parent.mkdir(parents=True, exist_ok=True)
        self.out.write_text(self.text(rows), encoding="utf-8")
        print(f"{self.out.relative_to(ROOT)}: {len(rows)} rows")

    def score(self, paradigms, lemmas, built):
        total = hit = slips = 0
        misses = []
        for lemma in lemmas:
            for tag, form in paradigms[lemma].items():
                if self.is_slip(lemma, tag, form):
                    slips += 1
                    continue
                total += 1
                got = built(lemma, tag)
                if got == form:
                    hit += 1
                else:
                    misses.append(f"{lemma} {tag}: {got} != {form}")
        return hit, total, slips, misses

    def check(self, paradigms, rules):
        lemmas = sorted(paradigms)
        committed = self.conjugate(lemmas)
        held = [lemma for lemma in lemmas if held_out(lemma)]
        without = self.build_rows(paradigms, rules, skip=set(held))
        data_dir = common.with_tables({f"{self.code}/{self.out.name}": self.text(without)})
        try:
            cross = self.conjugate(held, data_dir)
        finally:
            shutil.rmtree(data_dir, ignore_errors=True)
        figures = [
            ("module", lemmas, lambda lemma, tag: committed[lemma].get(tag)),
            ("rules alone", lemmas, rules),
            ("cross-check", held, lambda lemma, tag: cross[lemma].get(tag)),
        ]
        for name, group, built in figures:
            hit, total, slips, misses = self.score(paradigms, group, built)
            print(f"{self.code} {name}: {hit}/{total} source cells "
                  f"({100 * hit / max(total, 1):.1f} %) over {len(group)} lemmas; "
                  f"{slips} source slips kept out")
            for m in misses[:8]:
                print("  " + m)

    def main(self, read_source):
        ap = argparse.ArgumentParser()
        ap.add_argument("--check", action="store_true", help="only check, do not write the table")
        args = ap.parse_args()
        paradigms = read_source()
        rules = self.rules_alone(paradigms)
        if not args.check:
            self.generate(paradigms, rules)
        self.check(paradigms, rules)
        return 0
