#!/usr/bin/env python3
"""How well zelvo.analyze finds the verb of a form it has never seen.

    python tools/analysis_check.py [CODE ...]          the figures (default: every source)
    python tools/analysis_check.py --misses CODE       a sample of forms not found

The languages' tables are made without the fixed tenth of source lemmas that
the unknown-verb cross-check keeps out (tools/accuracy.py), the analysis
rules are learned again without it (tools/analysis_rules.py, with the
installed module), and every source form of that tenth is analysed.  A form counts as found when one of its readings is the held-out
lemma in the cell where the module's table of that lemma holds the source's
features (the cell map of the cross-check).  Forms the module itself
conjugates wrongly cannot be found: the figures are bounded by the
cross-check's.  Also printed: readings per form on average, and how many
readings contradict conjugate (there must be none).
"""

import sys

import accuracy
import analysis_rules
import common

_ANALYSE = r"""
def same_verb(a, b):
    if a == b:
        return True
    try:
        return zelvo.conjugate(a, code) == zelvo.conjugate(b, code)
    except ValueError:
        return False

for form, lemma in items:
    try:
        readings = zelvo.analyze(form, code)
    except ValueError as e:
        out[form + "\t" + lemma] = {"error": str(e)}
        continue
    rows = []
    for a in readings:
        cell = getattr(zelvo.conjugate(a.lemma, code), a.attribute)
        if a.index is not None:
            cell = cell[a.index]
        confirmed = cell == form or cell.lower() == form.lower() or zelvo._unmarked(cell) == form
        rows.append([same_verb(a.lemma, lemma), a.attribute, a.index, a.known, confirmed])
    out[form + "\t" + lemma] = rows
"""


def analyse(data_dir, code, pairs):
    return common.Runner(data_dir).run(_ANALYSE, code, sorted(pairs))


def check(code):
    source = common.checked_source(code)
    held = [lemma for lemma in source if common.held_out(lemma)]
    pairs = {(common.spelling(form), lemma) for lemma in held for form, _ in source[lemma]}
    captured = {}

    class Capturing(common.Runner):
        def conjugate(self, code_, lemmas):
            if self.data_dir != common.DATA:
                (self.data_dir / code_).mkdir(exist_ok=True)
                (self.data_dir / code_ / "analysis.tsv").write_text(
                    analysis_rules.table_text(code_, code_, hold_out=True), encoding="utf-8")
                captured.update(analyse(self.data_dir, code_, pairs))
            return super().conjugate(code_, lemmas)

    saved = common.Runner
    common.Runner = Capturing
    try:
        accuracy.figures(code, None)
    finally:
        common.Runner = saved
    mapping = common.cell_map(source, common.Runner().conjugate(code, list(source)))
    found = total = readings = wrong = 0
    misses = []
    for lemma in held:
        for feats, variants in common.source_cells(source[lemma]).items():
            position = mapping.get(feats)
            if position is None:
                continue
            for form in variants:
                result = captured.get(form + "\t" + lemma)
                if result is None or isinstance(result, dict):
                    total += 1
                    misses.append((lemma, form, position, result))
                    continue
                total += 1
                readings += len(result)
                wrong += sum(1 for r in result if not r[4])
                if any(r[0] and (r[1], r[2]) == tuple(position) for r in result):
                    found += 1
                else:
                    misses.append((lemma, form, position, result[:3]))
    return {"forms": total, "found": found, "readings": readings, "wrong": wrong, "misses": misses}


def main(argv):
    show = "--misses" in argv
    codes = [a for a in argv if not a.startswith("--")] or accuracy.codes()
    print(f"{'lang':4}  {'forms':>7}  {'found':>7}  {'readings/form':>13}  {'contradicted':>12}")
    for code in codes:
        f = check(code)
        print(f"{code:4}  {f['forms']:>7,}  {accuracy.percent(f['found'], f['forms']):>7}  "
              f"{f['readings'] / max(1, f['forms']):>13.2f}  {f['wrong']:>12}", flush=True)
        if show:
            for miss in f["misses"][:60]:
                print("   ", miss)


if __name__ == "__main__":
    main(sys.argv[1:])
