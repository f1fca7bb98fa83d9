"""Generates data/hye/lexicon.tsv and checks the Armenian rules against UniMorph.

    python tools/hye_lexicon.py            # write the table, then check
    python tools/hye_lexicon.py --check    # check only (needs the built module)

The table holds the verbs whose stems the rules get wrong: the infinitive,
then nine cells (ipfv perf aor aorset imp_sg imp_pl sub pass caus); "-"
leaves a cell to the rules.  Its rows come from two places:

1. HAND_ROWS, the irregular verbs of Eastern Armenian written from
   knowledge of the language (suppletive գալ, ուտել, լինել; the aorists in
   -ա of the inchoatives տեսնել, մտնել, կորչել; դնել, թողնել, բերել with
   3sg -եց; the lexical converbs գալիս, տալիս, լալիս ...);
2. every stem of ../shared/sources/unimorph/hye.tsv that a faithful model of
   the module's rules does not reproduce, read back from the source's cells;
3. INTRANSITIVE, common verbs without a passive ("0" in its cell: նստել),
   written from knowledge of the language.

The source writes the imperative with the stress mark (գրի՛ր); it is
dropped before comparing, since the module writes no stress marks.  Its
negative cells are compared with the module's affirmative table turned
negative by the same rules as the native `Verb::form` (negative auxiliary
before the converb, չ- before a synthetic form).

The check conjugates every source lemma with the built module and counts
the source cells it reproduces, the cells the rules alone reproduce, and the
cross-check: the table built without a fixed tenth of the source lemmas
(common.held_out), the module's cell accuracy on that tenth.
"""

import argparse
import collections
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "hye" / "lexicon.tsv"
COLUMNS = ["ipfv", "perf", "aor", "aorset", "imp_sg", "imp_pl", "sub", "pass", "caus"]
STRESS = "\u055b"  # ՛
NONE = "0"  # a cell of a form the verb lacks

# Irregular verbs, from knowledge of the language.  "-" leaves the cell to
# the rules, "0" says the verb lacks the form: the intransitives (գալ, գնալ,
# լինել, the inchoatives in -նել) have no passive, and most of these
# verbs no causative in -ցնել (for տալ, բերել, ասել Armenian says տալ
# after the infinitive: ասել տալ).  lemma: ipfv perf aor aorset imp_sg imp_pl sub pass caus
HAND_ROWS = """
գալ	գալիս	եկ	եկ	2	արի	եկեք	-	0	0
անել	-	ար	արեց	1	արա	արեք	-	արվել	0
բառնալ	բառնում	բարձ	բարձեց	1	բարձիր	բարձեք	բարձ	-	բարձնել
տալ	տալիս	տվ	տվեց	1	տուր	տվեք	-	տրվել	0
լալ	լալիս	-	-	-	լաց	-	-	0	լացացնել
լինել	լինում	եղ	եղ	2	եղիր	եղեք	-	0	0
ուտել	-	կեր	կեր	2	կեր	կերեք	-	-	կերցնել
դնել	-	դր	դր	3	դիր	դրեք	-	դրվել	0
տեսնել	-	տես	տես	2	տես	տեսեք	-	-	0
ասել	-	-	ասաց	1	ասա	-	-	-	0
բերել	-	-	բեր	3	բեր	-	-	-	0
տանել	-	տար	տար	2	տար	տարեք	-	տարվել	0
թողնել	-	թող	թող	3	թող	թողեք	-	-	0
ելնել	-	ել	ել	2	ելիր	ելեք	-	0	0
իջնել	-	իջ	իջ	2	իջիր	իջեք	-	0	իջեցնել
մտնել	-	մտ	մտ	2	մտիր	մտեք	-	0	մտցնել
հասնել	-	հաս	հաս	2	հասիր	հասեք	-	0	հասցնել
հագնել	-	հագ	հագ	2	հագիր	հագեք	-	-	հագցնել
առնել	-	առ	առ	2	առ	առեք	-	-	0
գտնել	-	գտ	գտ	2	գտիր	գտեք	-	-	0
ընկնել	-	ընկ	ընկ	2	ընկիր	ընկեք	-	0	0
հեծնել	-	հեծ	հեծ	2	հեծիր	հեծեք	-	0	0
պրծնել	-	պրծ	պրծ	2	պրծիր	պրծեք	-	0	0
մեռնել	-	մեռ	մեռ	2	մեռիր	մեռեք	-	0	մեռցնել
կորչել	-	կոր	կոր	2	կորիր	կորեք	-	0	կորցնել
դառնալ	-	դարձ	դարձ	2	դարձիր	դարձեք	-	0	դարձնել
վերադառնալ	-	վերադարձ	վերադարձ	2	վերադարձիր	վերադարձեք	-	0	վերադարձնել
կենալ	-	կաց	կաց	2	կաց	կացեք	-	0	0
բանալ	-	բաց	բաց	3	բաց	բացեք	-	բացվել	0
լվանալ	-	լվաց	լվաց	1	լվա	-	-	-	0
լցնել	-	լցր	լցր	3	լցրու	լցրեք	-	լցվել	0
գնալ	-	-	-	-	-	-	-	0	0
մնալ	-	-	-	-	-	-	-	0	0
ունենալ	-	-	-	-	-	-	-	-	0
սառչել	-	սառ	սառ	2	սառիր	սառեք	-	0	սառեցնել
""".strip("\n")


# Source cells kept out of the table, each a slip of the source: the
# resultative and aorist of անզգայանալ have ց for զ (անցգայացած); ագահանալ
# and ագարականալ keep the -ան- that every -անալ verb drops before -աց-
# (մեծանալ: մեծացել, մեծացավ).
SOURCE_SLIPS = {("անզգայանալ", "perf"): "անցգայաց", ("անզգայանալ", "aor"): "անցգայաց",
                ("ագահանալ", "perf"): "ագահանաց", ("ագահանալ", "aor"): "ագահանաց",
                ("ագարականալ", "perf"): "ագարականաց"}


def split_row(line):
    lemma, *cells = line.split("\t")
    assert len(cells) == len(COLUMNS), line
    return lemma, {c: v for c, v in zip(COLUMNS, cells) if v != "-"}


def hand_rows():
    return dict(split_row(line) for line in HAND_ROWS.splitlines())


# Common intransitive verbs that the rules would give a passive in -վել
# (նստել: no նստվել), from knowledge of the language; their other cells
# stay as the source and the rules have them.
INTRANSITIVE = """
նստել վազել քնել ծիծաղել կանգնել պառկել լողալ ցատկել քայլել հոգնել զարթնել ապրել ժպտալ
լռել հազալ շնչել դողալ
""".split()


# ---- A model of the module's rules (kept faithful to src/hye.cpp) --------

def inchoative_in_chel(stem):
    if not stem.endswith("չ") or len(stem) < 3:
        return False
    before = stem[:-1]
    if before[-1] in "խպգ":
        return True
    return before[-1] == "ռ" and len(before) == 2


def passive_in_vel(stem):
    """A passive or middle in -վել: the -վ- follows a consonant."""
    return stem.endswith("վ") and len(stem) >= 2 and stem[-2] not in "աեէըիոօւ"


def stems(lemma, row):
    """The Verb's stems and forms for `lemma` with lexicon cells `row`
    (a dict of the columns present), or None for a refused word."""
    e = row or {}
    a = lemma.endswith("ալ")
    if not (a or lemma.endswith("ել")) or len(lemma) < 3:
        return None
    stem = lemma[:-2]
    n = len(stem)
    anal = a and n >= 4 and stem[-2:] in ("ան", "են")
    cnel = not a and n >= 4 and stem.endswith("ցն")
    chel = not a and not row and inchoative_in_chel(stem)
    if anal:
        perf = stem[:-2] + ("աց" if stem.endswith("ան") else "եց")
        aor, aset = perf, 2
    elif a:
        perf = aor = stem + "աց"
        aset = 1
    elif cnel:
        perf = aor = stem[:-2] + "ցր"
        aset = 3
    elif chel:
        perf = aor = stem[:-1]
        aset = 2
    else:
        perf, aor, aset = stem, stem + "եց", 1
    perf = e.get("perf", perf)
    aor = e.get("aor", aor)
    aset = int(e.get("aorset", aset))
    sub = e.get("sub", perf if a else stem)
    if "imp_sg" in e:
        imp_sg = e["imp_sg"]
    elif cnel:
        imp_sg = perf + "ու"
    elif anal or chel:
        imp_sg = perf + "իր"
    elif a:
        imp_sg = stem + "ա"
    else:
        imp_sg = stem + "իր"
    imp_pl = e.get("imp_pl", perf + "եք")
    ipfv = e.get("ipfv", stem + "ում")
    vel = not a and passive_in_vel(stem)
    if "pass" in e:
        passive = None if e["pass"] == NONE else e["pass"]
    elif vel or anal or chel:
        passive = None
    elif cnel:
        passive = stem[:-1] + "վել"
    else:
        passive = (perf if a else stem) + "վել"
    if "caus" in e:
        caus = None if e["caus"] == NONE else e["caus"]
    elif vel or cnel:
        caus = None
    elif anal:
        caus = perf + "նել"
    elif a:
        caus = stem + "ացնել"
    elif chel:
        caus = perf + "ցնել"
    else:
        caus = stem + "եցնել"
    return {"lemma": lemma, "stem": stem, "a": a, "ipfv": ipfv, "perf": perf, "aor": aor,
            "aorset": str(aset), "imp_sg": imp_sg, "imp_pl": imp_pl, "sub": sub,
            "pass": passive, "caus": caus}


# ---- Reading the source's stems back -------------------------------------

PERSONS = [("1", "SG"), ("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")]
AORIST = [["ի", "իր", "", "ինք", "իք", "ին"], ["ա", "ար", "ավ", "անք", "աք", "ան"],
          ["ի", "իր", "եց", "ինք", "իք", "ին"]]
PRESENT_AUX = ["եմ", "ես", "է", "ենք", "եք", "են"]
PAST_AUX = ["էի", "էիր", "էր", "էինք", "էիք", "էին"]
NEG_PRESENT_AUX = ["չեմ", "չես", "չի", "չենք", "չեք", "չեն"]
NEG_PAST_AUX = ["չէի", "չէիր", "չէր", "չէինք", "չէիք", "չէին"]


def clean(form):
    return form.replace(STRESS, "")


def cells_of(paradigm):
    """{features: form} of one source lemma, stress marks dropped; the first
    of several forms for the same cell wins."""
    out = {}
    for form, feats in paradigm:
        out.setdefault(feats, clean(form))
    return out


def f(*labels):
    return frozenset(labels)


def read_back(lemma, cells):
    """The lexicon cells the source gives for `lemma` (only what it shows)."""
    got = {}
    votes = collections.defaultdict(collections.Counter)
    model = stems(lemma, None)
    aorist = {}
    for i, (p, n) in enumerate(PERSONS):
        # the negative aorist is չ + the affirmative one
        negative = cells.get(f("V", "IND", "PST", "NEG", p, n), "")
        form = cells.get(f("V", "IND", "PST", p, n)) or negative[1:]
        if form:
            aorist[i] = form
    if all(form == model["aor"] + AORIST[int(model["aorset"]) - 1][i]
           for i, form in aorist.items()):
        aorist = {}
    for i, form in aorist.items():
        (p, n) = PERSONS[i]
        for s, endings in enumerate(AORIST, start=1):
            end = endings[i]
            if form.endswith(end) and len(form) > len(end):
                votes["aor" + str(s)][form[:len(form) - len(end)] if end else form] += 1
    # the aorist set and stem that explain most of the source's cells; set 1
    # and 3 differ only in the 3sg, so a lemma without it keeps the rule's
    best = None
    for key, counter in votes.items():
        stem, count = counter.most_common(1)[0]
        if best is None or count > best[2]:
            best = (key[3], stem, count)
    if best:
        got["aorset"], got["aor"], _ = best
        if f("V", "IND", "PST", "3", "SG") not in cells and best[0] in "13":
            got["aorset"] = None
    for tags, col, strip in [
        ([f("V", "V.CONV", "PFV"), f("V.CVB", "PFV")], "perf", "ել"),
        ([f("V", "V.PTCP", "RES"), f("V", "V.PTCP", "LGSPEC01")], "perf", "ած"),
        ([f("V", "V.CONV", "IPFV"), f("V.CVB", "IPFV")], "ipfv", ""),
        ([f("V", "V.PTCP", "SUB")], "sub", "ող"),
        ([f("V", "IMP", "2", "SG")], "imp_sg", ""),
        ([f("V", "IMP", "2", "PL")], "imp_pl", ""),
        ([f("V", "PASS")], "pass", ""),
        ([f("V", "CAUSE"), f("V", "CAUS")], "caus", ""),
    ]:
        for t in tags:
            form = cells.get(t)
            if form and col not in got and form.endswith(strip) and len(form) > len(strip):
                got[col] = form[:len(form) - len(strip)] if strip else form
    # else the converbs inside the analytic tenses, in any person
    for i, (p, n) in enumerate(PERSONS):
        for tense, aux, col, strip in [(("PRS", "PRF"), PRESENT_AUX, "perf", "ել"),
                                       (("PST", "PRF"), PAST_AUX, "perf", "ել"),
                                       (("PRS",), PRESENT_AUX, "ipfv", ""),
                                       (("IPFV",), PAST_AUX, "ipfv", "")]:
            form = cells.get(f("V", "IND", *tense, p, n))
            tail = " " + aux[i]
            if col in got or not form or not form.endswith(strip + tail):
                continue
            converb = form[:-len(tail)]
            got[col] = converb[:len(converb) - len(strip)] if strip else converb
    return {k: v for k, v in got.items() if v is not None}


ORDER = [["perf", "aor", "aorset"], ["ipfv", "imp_sg", "imp_pl", "sub", "pass", "caus"]]


def exceptions(lemma, wanted):
    """The cells a lexicon row needs so that the model gives `wanted`."""
    row = {}
    for group in ORDER:
        model = stems(lemma, row)
        for col in group:
            if col in wanted and wanted[col] != model[col]:
                row[col] = wanted[col]
    return row


def build_rows(source):
    rows = {}
    for lemma in sorted(source):
        if stems(lemma, None) is None:
            continue
        wanted = read_back(lemma, cells_of(source[lemma]))
        wanted = {c: v for c, v in wanted.items() if SOURCE_SLIPS.get((lemma, c)) != v}
        row = exceptions(lemma, wanted)
        if row:
            rows[lemma] = row
    for lemma, row in hand_rows().items():
        rows[lemma] = row
    for lemma in INTRANSITIVE:
        rows.setdefault(lemma, {})["pass"] = NONE
    return rows


HEADER = """\
# Eastern Armenian verbs whose stems the rules get wrong.
# Columns: the infinitive, then the imperfective converb, the perfective stem
# (perfect converb, resultative participle, imperative plural), the aorist
# stem, the aorist ending set, the imperative singular and plural, the stem of
# the subject participle, the passive and the causative infinitive; "-" leaves
# a cell to the rules, "0" marks a form the verb lacks (գալ has no passive).
# Aorist ending sets: 1 = -ի -իր (bare) -ինք -իք -ին (գրեցի, գրեց);
# 2 = -ա -ար -ավ -անք -աք -ան (եկա, եկավ); 3 = -ի -իր -եց -ինք -իք -ին (դրի, դրեց).
# Source: the irregular verbs written from knowledge of the language, and the
# cells of UniMorph hye (github.com/unimorph, SIGMORPHON shared tasks) that
# differ from the rules, read back into stems by tools/hye_lexicon.py.
# Kept out as slips of the source: անցգայաց- for անզգայաց- (անզգայանալ), and
# ագահանաց-, ագարականաց- for ագահաց-, ագարակաց- (ագահանալ, ագարականալ).
# Licence: CC BY-SA 3.0 (https://creativecommons.org/licenses/by-sa/3.0/).
# lemma\tipfv\tperf\taor\taorset\timp_sg\timp_pl\tsub\tpass\tcaus
"""


def render(rows):
    lines = [HEADER]
    for lemma in sorted(rows):
        r = rows[lemma]
        lines.append("\t".join([lemma] + [r.get(c, "-") for c in COLUMNS]) + "\n")
    return "".join(lines)


# ---- Scoring the module against the source -------------------------------

TENSES = {
    f("IND", "PRS"): "present", f("IND", "IPFV"): "imperfect", f("IND", "PST"): "aorist",
    f("IND", "PRS", "PRF"): "perfect", f("IND", "PST", "PRF"): "pluperfect",
    f("IND", "FUT"): "future", f("IND", "FUT", "PRF"): "future_in_past",
    f("SBJV", "FUT"): "subjunctive_future", f("SBJV", "FUT", "PRF"): "subjunctive_past",
    f("COND", "FUT"): "conditional", f("COND", "FUT", "PRF"): "conditional_past",
}
ANALYTIC = {"present": ("converb_imperfective", False), "imperfect": ("converb_imperfective", True),
            "perfect": ("converb_perfective", False), "pluperfect": ("converb_perfective", True),
            "future": ("converb_future", False), "future_in_past": ("converb_future", True)}
SINGLE = {
    f("V", "NFIN"): "infinitive",
    f("V", "V.CONV", "IPFV"): "converb_imperfective", f("V.CVB", "IPFV"): "converb_imperfective",
    f("V", "V.CONV", "PFV"): "converb_perfective", f("V.CVB", "PFV"): "converb_perfective",
    f("V", "V.CONV", "FUT1"): "converb_future", f("V.CVB", "FUT", "LGSPEC02"): "converb_future",
    f("V", "V.CONV", "SIM"): "converb_simultaneous", f("V.CVB", "SIM"): "converb_simultaneous",
    f("V", "V.CONV", "CONN"): "connegative",
    f("V", "V.PTCP", "SUB"): "participle_subject",
    f("V", "V.PTCP", "RES"): "participle_resultative",
    f("V", "V.PTCP", "LGSPEC01"): "participle_resultative",
    f("V", "PASS"): "passive", f("V", "CAUSE"): "causative", f("V", "CAUS"): "causative",
}
NEG_SINGLE = {f("V", "NFIN", "NEG"): "infinitive", f("V", "V.CONV", "CONN", "NEG"): "connegative",
              f("V", "V.PTCP", "SUB", "NEG"): "participle_subject",
              f("V", "V.PTCP", "RES", "NEG"): "participle_resultative",
              f("V.PTCP", "NEG", "LGSPEC01"): "participle_resultative"}


def expected(t, feats):
    """The module's form for a source cell, or None for a cell it has no
    counterpart for (the negative imperative, the -ելիք converb ...)."""
    if feats in SINGLE:
        return getattr(t, SINGLE[feats])
    if feats in NEG_SINGLE:
        return "չ" + getattr(t, NEG_SINGLE[feats])
    if feats == f("V", "IMP", "2", "SG"):
        return t.imperative[0]
    if feats == f("V", "IMP", "2", "PL"):
        return t.imperative[1]
    persons = [(p, n) for p, n in PERSONS if p in feats and n in feats]
    if len(persons) != 1 or "V" not in feats:
        return None
    i = PERSONS.index(persons[0])
    neg = "NEG" in feats
    tense = TENSES.get(feats - {"V", "NEG", persons[0][0], persons[0][1]})
    if tense is None:
        return None
    if not neg:
        return getattr(t, tense)[i]
    if tense in ANALYTIC:
        converb, past = ANALYTIC[tense]
        return (NEG_PAST_AUX if past else NEG_PRESENT_AUX)[i] + " " + getattr(t, converb)
    if tense == "conditional":
        return NEG_PRESENT_AUX[i] + " " + t.connegative
    if tense == "conditional_past":
        return NEG_PAST_AUX[i] + " " + t.connegative
    return "չ" + getattr(t, tense)[i]


def score(lemma, t, paradigm):
    agree = total = 0
    for feats, form in cells_of(paradigm).items():
        want = expected(t if t is not None else common.Anything(), feats)
        if want is None:
            continue
        total += 1
        agree += t is not None and want == form
    return agree, total


def source():
    return {lemma: p for lemma, p in common.unimorph("hye").items() if stems(lemma, None)}


def write_tables(kept):
    return {"hye/lexicon.tsv": render(build_rows(kept))}


def misses(limit=40):
    """Source cells the committed module gets wrong, for reading."""
    src = source()
    results = common.Runner().conjugate("hye", list(src))
    shown = 0
    for lemma, p in src.items():
        t = common.table(results[lemma])
        for feats, form in cells_of(p).items():
            want = expected(t, feats) if t else None
            if t is not None and want is not None and want != form and shown < limit:
                print(lemma, common.tag_text(feats), form, "module:", want)
                shown += 1


def committed_rows():
    """The rows of the committed table: {lemma: {column: cell}}."""
    rows = {}
    for line in OUT.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            lemma, *cells = line.split("\t")
            rows[lemma] = {c: v for c, v in zip(COLUMNS, cells) if v != "-"}
    return rows


def model_table(model):
    """The module's fields as the model's stems give them."""
    endings = AORIST[int(model["aorset"]) - 1]
    return {
        "converb_imperfective": model["ipfv"], "converb_perfective": model["perf"] + "ել",
        "participle_resultative": model["perf"] + "ած",
        "aorist": [model["aor"] + e for e in endings],
        "imperative": [model["imp_sg"], model["imp_pl"]],
        "participle_subject": model["sub"] + "ող",
        "passive": model["pass"], "causative": model["caus"],
    }


def model_differs(conjugate):
    """The fields where the model of the rules and the module disagree, over
    the committed rows and the source lemmas: "lemma field: model != module".
    `conjugate(lemma)` is the module's result (None when it refuses)."""
    rows = committed_rows()
    out = []
    for lemma in sorted(set(rows) | set(source())):
        model, t = stems(lemma, rows.get(lemma)), conjugate(lemma)
        if model is None or t is None:
            if (model is None) != (t is None):
                out.append(f"{lemma}: refused by {'the model' if model is None else 'the module'}")
            continue
        for field, want in model_table(model).items():
            have = getattr(t, field)
            if isinstance(want, list):
                have = list(have)
            if have != want:
                out.append(f"{lemma} {field}: {want} != {have}")
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check only")
    parser.add_argument("--misses", action="store_true", help="list cells the module misses")
    args = parser.parse_args()
    src = source()
    if args.misses:
        misses()
        return
    if not args.check:
        rows = build_rows(src)
        OUT.parent.mkdir(parents=True, exist_ok=True)
        OUT.write_text(render(rows), encoding="utf-8")
        print(f"{OUT.relative_to(ROOT)}: {len(rows)} rows")
    common.report("hye", common.figures("hye", src, write_tables, score))
    results = common.Runner().conjugate("hye", sorted(set(committed_rows()) | set(src)))
    differ = model_differs(lambda lemma: common.table(results[lemma]))
    print(f"hye: model and module disagree on {len(differ)} fields")
    for line in differ[:10]:
        print("  " + line)


if __name__ == "__main__":
    main()
