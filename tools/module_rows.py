"""Row override tables made by asking the built module what it misses.

A row override table (data/<code>/overrides.tsv) gives a verb the cells the
module's rules get wrong.  A verb built on another by a prefix (interdire
on dire, manter on ter) takes the cells of that verb's row, so the rows are
made shortest word first: each length is conjugated over the rows of the
shorter words, and a verb keeps only the cells where the module still
misses.  A verb the module refuses without a row keeps all its cells.
"""

import collections
import shutil

from common import Runner, table, with_tables


def conjugate(code, lemmas, tables):
    """{lemma: the module's result as an object (None where it refuses the
    lemma)} over the committed tables with `tables` ({"<code>/<name>.tsv":
    text}) written over them."""
    data_dir = with_tables(tables)
    try:
        results = Runner(data_dir).conjugate(code, list(lemmas))
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    return {lemma: table(attributes) for lemma, attributes in results.items()}


def build_rows(code, cells, table_text, module_cell, shown=lambda tag: True):
    """{lemma: {tag: form}}: the cells of `cells` ({lemma: {tag: form}})
    that the module misses, over the table `table_text(rows)` of the rows of
    the shorter words.  `module_cell(result, tag)` reads a tag's cell off a
    result (None for a refused lemma); tags that `shown` turns away are not
    compared and not kept."""
    rows = {}
    by_length = collections.defaultdict(list)
    for lemma in cells:
        by_length[len(lemma)].append(lemma)
    for length in sorted(by_length):
        results = conjugate(code, by_length[length],
                            {f"{code}/overrides.tsv": table_text(rows)})
        for lemma in by_length[length]:
            r = results[lemma]
            row = {t: f for t, f in cells[lemma].items()
                   if shown(t) and (module_cell(r, t) if r else None) != f}
            if row:
                rows[lemma] = row
    return rows
