"""The Arabic residue table (data/ara/overrides.tsv): whole cells for the
roots the rules do not reach, written by `python tools/ara_lexicon.py
residue`.  The module's rules are run through common.Runner over the
lexicon as tools/ara_lexicon.py writes it and no residue; the table keeps
the source cells they miss, the cells of a hard root conjugated like a
sound-rooted verb of its pattern, the spellings of a few kinds of root the
rules do not write, and curated cells."""

import re

from ara_text import ALEF, DAMMA, FATHA, HAMZA_ALEF, KASRA, MAQSURA, SHADDA, SUKUN, WAW, YAA, units
from ara_source import IMP_ROW, ROW, canonical_tag
from ara_verbs import CURATED
from ara_lexicon import ATTRS, OVERRIDES, build_rows, compare, conjugated, is_hard, lexicon_text


# Form I imperatives that drop the initial hamza altogether.
SHORT_IMPERATIVES = {"أكل": "كُل", "أخذ": "خُذ", "أمر": "مُر"}
IMP_ENDINGS = [SUKUN, KASRA + YAA, FATHA + ALEF, DAMMA + WAW + ALEF, SUKUN + "\u0646" + FATHA]


def hamza_imperatives(key, table):
    """Imperatives of the roots with an initial hamza: كُلْ, خُذْ, مُرْ, and
    otherwise the hamza after the prothetic vowel sits on the seat of that
    vowel (اِئْذَنْ, اُؤْمُرْ, اِئْتَمَّ)."""
    out = {}
    for i, form in enumerate(table.imperative):
        tag = canonical_tag(*IMP_ROW[i], "IMP", False)
        if key in SHORT_IMPERATIVES:
            out[tag] = SHORT_IMPERATIVES[key] + IMP_ENDINGS[i]
        elif form and form.startswith(ALEF + KASRA + HAMZA_ALEF + SUKUN):
            out[tag] = ALEF + KASRA + "\u0626" + form[3:]
        elif form and form.startswith(ALEF + DAMMA + HAMZA_ALEF + SUKUN):
            out[tag] = ALEF + DAMMA + "\u0624" + form[3:]
        elif form and form[2:3] in ("\u0626", "\u0624") and form[:2] in (ALEF + KASRA, ALEF + DAMMA) \
                and key not in CURATED:
            out[tag] = form  # already in the table (a curated row's own come from the rules)
    return out


def doubled_kasra_cells(key, table):
    """A doubled Form I with a fatha imperfect (وَدَّ يَوَدُّ, ظَلَّ يَظَلُّ) has
    kasra between the split radicals of its perfect: وَدِدْتُ, not وَدَدْتُ."""
    out = {}
    c = key[-1]
    split = c + FATHA + c + SUKUN
    for i, cell in enumerate(ROW):
        form = table.perfect[i]
        if form and split in form:
            out[canonical_tag(*cell, "PRF", False)] = form.replace(split, c + KASRA + c + SUKUN)
        elif form and c + KASRA + c + SUKUN in form:
            out[canonical_tag(*cell, "PRF", False)] = form
    return out


def madda_cells(table):
    """Cells of a hamza-initial Form IV (آثَرَ يُؤْثِرُ) that the rules spell with
    two hamzas: the 1st singular أُؤْ is أُو (أُوثِرُ), the imperative اِئْ is
    آ (آثِرْ)."""
    out = {}
    for attr, mood, passive in (("imperfect", "IND", False), ("subjunctive", "SBJV", False),
                                ("jussive", "JUS", False), ("imperfect_passive", "IND", True),
                                ("subjunctive_passive", "SBJV", True), ("jussive_passive", "JUS", True)):
        form = getattr(table, attr)[0]
        if form and form.startswith(HAMZA_ALEF + DAMMA + "\u0624" + SUKUN):
            form = HAMZA_ALEF + DAMMA + WAW + form[4:]
        if form and form.startswith(HAMZA_ALEF + DAMMA + WAW):  # also when the table has it already
            out[canonical_tag(1, "SG", None, mood, passive)] = form
    for i, form in enumerate(table.imperative):
        # the rules seat the hamza after the prothetic kasra on ya (اِئْثِرْ)
        if form and form[:2] == ALEF + KASRA and form[2:3] in ("\u0624", "\u0626") and form[3:4] == SUKUN:
            form = "\u0622" + form[4:]
        if form and form.startswith("\u0622"):
            out[canonical_tag(*IMP_ROW[i], "IMP", False)] = form
    return out


def weak_form_iv_imperatives(pa, table):
    """Form IV of a root with initial waw or yaa (أَوْقَفَ يُوقِفُ, أَيْقَظَ
    يُوقِظُ): the imperative takes the prefix and the first radical of the
    perfect, with its sukun, where the rules copy the long ū of the
    imperfect (أَوْقِفْ, أَيْقِظْ, not أَوقِفْ)."""
    out = {}
    head = pa[:4]  # hamza, fatha, first radical, sukun
    for i, form in enumerate(table.imperative):
        if form and form.startswith(HAMZA_ALEF + FATHA + WAW) and form[3:4] != SUKUN:
            form = head + form[3:]
        if form and form.startswith(head):  # also when the table has it already
            out[canonical_tag(*IMP_ROW[i], "IMP", False)] = form
    return out


HEADER_OVERRIDES = """\
# lemma\tfeatures\tform
# Arabic residue: whole cells of the roots the rules do not reach (hamza-initial, hamza-hollow, doubly weak), by tools/ara_lexicon.py:
# UniMorph Arabic cells (CC BY-SA 3.0) the rules miss, doubly weak roots conjugated like a sound-rooted verb of their pattern, curated cells.
"""


# Letters a proxy's root may not have where it differs from the target's:
# they also occur as affixes, long vowels or hamza seats.
AFFIX_LETTERS = set("\u062a\u0646\u064a\u0648\u0627\u0645\u0649\u0623\u0622\u0626\u0624\u0621\u0633\u0625")


def all_cells(table):
    """canonical tag -> form (or None) of a whole table."""
    out = {}
    for (mood, passive), attr in ATTRS.items():
        for i, cell in enumerate(ROW):
            out[canonical_tag(*cell, mood, passive)] = getattr(table, attr)[i]
    for i, cell in enumerate(IMP_ROW):
        out[canonical_tag(*cell, "IMP", False)] = table.imperative[i]
    return out


def find_proxy(key, parts, rows):
    """A verb the rules do reach whose principal parts, with its root letters
    replaced by those of `key`, are exactly the parts of `key`: حوى is
    conjugated as بكى (ḥawā yaḥwī like bakā yabkī).  Returns (proxy key,
    letter map) or None."""
    for other, oparts in sorted(rows.items()):
        if other == key or is_hard(other) or len(other) != len(key):
            continue
        mapping = {}
        ok = True
        for a, b in zip(other, key):
            if a == b:
                continue
            if a in AFFIX_LETTERS or b in "\u0621\u0623\u0624\u0626\u0622\u0625" or mapping.get(a, b) != b:
                ok = False
                break
            mapping[a] = b
        if not ok or not mapping or set(mapping.values()) & set(mapping):
            continue
        table = str.maketrans(mapping)
        mapped = [p.translate(table) if p else None for p in oparts]
        if mapped[:2] != list(parts[:2]):
            continue
        if parts[2] is not None and mapped[2:] != list(parts[2:]):
            continue
        return other, table
    return None


HAMZA_SEATS = str.maketrans({c: "\u0621" for c in "\u0623\u0624\u0625\u0626"})


def same_but_seat(a, b):
    """Whether two spellings differ only in the seats of their hamzas."""
    return a.translate(HAMZA_SEATS) == b.translate(HAMZA_SEATS)


# Whole cells written by the developers where neither the source nor the
# rules have them right: the doubly weak أَوَى (as رَمَى) and آوَى (as أَعْطَى),
# and the imperative of أَبَى.
CURATED_CELLS = {
    ("آوى", "V;1;ACT;IND;IPFV;SG"): "أُووِي",
    ("آوى", "V;2;ACT;IMP;MASC;SG"): "آوِ",
    ("آوى", "V;2;ACT;FEM;IMP;SG"): "آوِي",
    ("آوى", "V;2;ACT;DU;IMP"): "آوِيَا",
    ("آوى", "V;2;ACT;IMP;MASC;PL"): "آوُوا",
    ("آوى", "V;2;ACT;FEM;IMP;PL"): "آوِينَ",
    ("أوى", "V;2;ACT;IMP;MASC;SG"): "اِئْوِ",
    ("أوى", "V;2;ACT;FEM;IMP;SG"): "اِئْوِي",
    ("أوى", "V;2;ACT;DU;IMP"): "اِئْوِيَا",
    ("أوى", "V;2;ACT;IMP;MASC;PL"): "اِئْوُوا",
    ("أوى", "V;2;ACT;FEM;IMP;PL"): "اِئْوِينَ",
    # the hamza after the prothetic kasra sits on ya, as in اِئْذَنْ, اِئْتِ
    ("أبى", "V;2;ACT;IMP;MASC;SG"): "اِئْبَ",
    ("أبى", "V;2;ACT;FEM;IMP;SG"): "اِئْبَيْ",
    ("أبى", "V;2;ACT;DU;IMP"): "اِئْبَيَا",
    ("أبى", "V;2;ACT;IMP;MASC;PL"): "اِئْبَوْا",
    ("أبى", "V;2;ACT;FEM;IMP;PL"): "اِئْبَيْنَ",
}


def malformed(tag, form):
    """Source slips no verb has: a mark on alif maqsura (أُووَىُ), or a
    jussive or imperative whose ending is only its mood (1sg, 2sg masc, 3sg,
    1pl) ending in a long vowel (آوِيْ for آوِ, اِئْوِي for اِئْوِ)."""
    if re.search(MAQSURA + "[\u064b-\u0652]", form):
        return True
    feats = set(tag.split(";"))
    bare = ("SG" in feats and not {"2", "FEM"} <= feats) or {"1", "PL"} <= feats
    if feats & {"JUS", "IMP"} and bare:
        return bool(re.search("[" + KASRA + DAMMA + "][" + YAA + WAW + MAQSURA + "]" + SUKUN + "?$", form))
    return False


def residue():
    lexicon_rows, sources, _ = build_rows()
    # The rules alone, over the lexicon as written now and no residue.
    tables = conjugated(set(lexicon_rows) | set(sources),
                        {"ara/lexicon.tsv": lexicon_text(lexicon_rows), "ara/overrides.tsv": HEADER_OVERRIDES})
    _, _, wrong = compare(sources, tables)
    rows = {}
    proxies = 0
    # Hard roots conjugated like a verb of the same pattern with a sound root.
    for key, parts in lexicon_rows.items():
        if not is_hard(key):
            continue
        found = find_proxy(key, parts, lexicon_rows)
        if not found:
            continue
        proxies += 1
        other, table = found
        current = all_cells(tables[key])
        for tag, form in all_cells(tables[other]).items():
            if form is None or (tag.endswith("PASS") or ";PASS;" in tag) and parts[2] is None:
                continue
            form = form.translate(table)
            if current[tag] != form:
                rows[(key, tag)] = form
    # A source cell that differs from the module's only in the seat of its
    # hamza (تُضِيءَا for تُضِيئَا) is the other spelling convention, and a
    # curated row replaces its source paradigm (أَمَلَ يَأْمُلُ, not يَأْمَلُ).
    for key, tag, form, got in wrong:
        if is_hard(key) and key not in CURATED and not (got and same_but_seat(form, got)) \
                and not malformed(tag, form):
            rows[(key, tag)] = form
    for key, (pa, ia, _, _) in lexicon_rows.items():
        if ia.startswith(YAA + FATHA + HAMZA_ALEF + SUKUN):
            for tag, form in hamza_imperatives(key, tables[key]).items():
                if not malformed(tag, form):
                    rows.setdefault((key, tag), form)
        if pa.startswith("\u0622") and ia.startswith(YAA + DAMMA + "\u0624" + SUKUN):
            for tag, form in madda_cells(tables[key]).items():
                if not malformed(tag, form):
                    rows.setdefault((key, tag), form)
        if re.match(HAMZA_ALEF + FATHA + "[" + WAW + YAA + "]" + SUKUN, pa) and ia.startswith(YAA + DAMMA + WAW):
            for tag, form in weak_form_iv_imperatives(pa, tables[key]).items():
                if not malformed(tag, form):
                    rows.setdefault((key, tag), form)
        if len(key) == 2 and pa.endswith(SHADDA) and units(ia)[1][1] == [FATHA]:
            for tag, form in doubled_kasra_cells(key, tables[key]).items():
                if not malformed(tag, form):
                    rows.setdefault((key, tag), form)
    rows.update(CURATED_CELLS)
    lines = [HEADER_OVERRIDES] + [f"{k}\t{t}\t{f}\n" for (k, t), f in sorted(rows.items())]
    OVERRIDES.write_text("".join(lines), encoding="utf-8")
    print(f"{len(rows)} residue cells for {len({k for k, _ in rows})} lemmas ({proxies} conjugated by analogy)")
