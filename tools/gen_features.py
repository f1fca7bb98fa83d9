#!/usr/bin/env python3
"""Write data/<code>/features.tsv: the UniMorph features of every cell of
every language's result, as `attribute TAB index TAB features` (the index
empty for a single-cell attribute).  The module reads the table once per
class; `result.cells()` and `result.to_rows()` give each form with them.

Usage: tools/gen_features.py [CODE ...]      (default: every language)
       tools/gen_features.py --check [CODE ...]

The features are written by hand below, language by language, from what
each cell is (the attribute's meaning names the tense or mood and the
order of its persons).  Where a language has a public paradigm source,
the generator checks them against it: over the source lemmas the module
knows, every cell whose features the source also gives must hold the
source's form of those features for most lemmas (a label that says what
another cell is shows up at once); and where the source writes the same
features in another order, the source's own spelling is kept, so that a
row of to_rows() reads as the source's row does.

Conventions beyond the source:
- analytic tenses take the features UniMorph gives periphrastic forms:
  PRS;PRF (present perfect), PST;PRF (pluperfect, with IPFV/PFV where a
  language has two: plus-que-parfait / passé antérieur), FUT;PRF, COND;PRF,
  SBJV;PRS;PRF, SBJV;PST;PRF, PROG for progressives;
- the polite persons of an imperative are the 3rd-person forms they are
  (usted, Lei, vostè: IMP;3;SG), as the Romance sources write them;
  politeness by pronoun is FORM/INFM (Hindi, Urdu, Kazakh), POL/ELEV where
  it is a grammatical honorific (Gujarati, Tamil);
- a form that is the same cell as another (the citation form that is also
  the 1sg present or the 2sg imperative) carries the same features; a
  cell that is not a form of the verb (the auxiliary named beside the
  forms, an unvocalised citation spelling) has none and is not listed.
"""

import argparse
import collections
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402

# ---- person lists -----------------------------------------------------------

P6 = ["1;SG", "2;SG", "3;SG", "1;PL", "2;PL", "3;PL"]
P6I = P6 + ["AUTO"]  # Irish: the autonomous (impersonal) form after the six
DU9 = ["1;SG", "2;SG", "3;SG", "1;DU", "2;DU", "3;DU", "1;PL", "2;PL", "3;PL"]
ARA13 = ["1;SG", "2;SG;MASC", "2;SG;FEM", "3;SG;MASC", "3;SG;FEM", "2;DU", "3;DU;MASC",
         "3;DU;FEM", "1;PL", "2;PL;MASC", "2;PL;FEM", "3;PL;MASC", "3;PL;FEM"]
HEB10 = ["1;SG", "2;SG;MASC", "2;SG;FEM", "3;SG;MASC", "3;SG;FEM", "1;PL", "2;PL;MASC",
         "2;PL;FEM", "3;PL;MASC", "3;PL;FEM"]
AMH8 = ["1;SG", "2;SG;MASC", "2;SG;FEM", "3;SG;MASC", "3;SG;FEM", "1;PL", "2;PL", "3;PL"]
KAZ8 = ["1;SG", "2;SG;INFM", "2;SG;FORM", "3;SG", "1;PL", "2;PL;INFM", "2;PL;FORM", "3;PL"]
TAM10 = ["1;SG", "1;PL", "2;SG", "2;PL", "3;SG;MASC", "3;SG;FEM", "3;SG;ELEV", "3;SG;NEUT",
         "3;PL;HUM", "3;PL;NEUT"]
TEL8 = ["1;SG", "2;SG", "3;SG;MASC", "3;SG;FEM", "1;PL", "2;PL", "3;PL;MASC", "3;PL;FEM"]
KAN10 = ["1;SG", "2;SG", "3;SG;MASC", "3;SG;FEM", "3;SG;NEUT", "1;PL", "2;PL", "3;PL;MASC",
         "3;PL;FEM", "3;PL;NEUT"]
GUJ5 = ["1;SG", "2;SG", "3;SG+PL", "1;PL", "2;PL"]
# Bengali: persons by pronoun, not by number: ami, tui (intimate), tumi
# (familiar), se, apni (polite).
BEN5 = ["1", "2;LGSPEC1", "2;INFM", "3", "2;FORM"]
ZUL6 = ["1;SG", "2;SG", "BANTU1", "1;PL", "2;PL", "BANTU2"]
SWA6 = P6  # 3sg and 3pl are the class 1 and class 2 forms (the persons)
GRN7 = ["1;SG", "2;SG", "3;SG", "1;PL;INCL", "1;PL;EXCL", "2;PL", "3;PL"]
GLA7 = ["1;SG", "2;SG", "3;SG", "1;PL", "2;PL", "3;PL", "PASS"]
CYM7 = ["1;SG", "2;SG", "3;SG", "1;PL", "2;PL", "3;PL", "IMPRS"]
GEND4 = ["MASC;SG", "FEM;SG", "NEUT;SG", "PL"]
EPO9 = ["NOM;SG", "NOM;PL", "ACC;SG", "ACC;PL", "NOM;SG;LGSPEC1", "NOM;PL;LGSPEC1",
        "ACC;SG;LGSPEC1", "ACC;PL;LGSPEC1"]  # -a -aj -an -ajn, then the nominal -o -oj -on -ojn


def row(prefix, persons, suffix=""):
    return [";".join(p for p in (prefix, person, suffix) if p) for person in persons]


def epo_participle(voice, tense):
    return row(f"V.PTCP;{voice};{tense}", EPO9) + [f"V.CVB;{voice};{tense}"]


# ---- the features of every language ----------------------------------------
# {attribute: "features"} for a single cell, {attribute: [features, ...]}
# for a row; None for an attribute that holds no form of the verb.

ROMANCE_IMP5 = ["V;POS;IMP;2;SG", "V;POS;IMP;3;SG", "V;POS;IMP;1;PL", "V;POS;IMP;2;PL",
                "V;POS;IMP;3;PL"]

FEATURES = {
    "deu": {
        "infinitive": "V;NFIN",
        "zu_infinitive": "V;NFIN;LGSPEC1",
        "perfect_infinitive": "V;NFIN;PRF",
        "auxiliary": None,
        "present_participle": "V.PTCP;PRS",
        "past_participle": "V.PTCP;PST",
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL"],
        "imperative_extended": ["V;IMP;1;PL", "V;IMP;2;FORM"],
        "present": row("V;IND;PRS", P6),
        "preterite": row("V;IND;PST", P6),
        "konjunktiv1": row("V;SBJV;PRS", P6),
        "konjunktiv2": row("V;SBJV;PST", P6),
        "perfect": row("V;IND;PRS;PRF", P6),
        "pluperfect": row("V;IND;PST;PRF", P6),
        "future1": row("V;IND;FUT", P6),
        "future2": row("V;IND;FUT;PRF", P6),
        "wuerde": row("V;COND", P6),
        "konj1_perfect": row("V;SBJV;PRS;PRF", P6),
        "konj1_future": row("V;SBJV;FUT", P6),
        "konj2_pluperfect": row("V;SBJV;PST;PRF", P6),
        "konj2_future2": row("V;COND;PRF", P6),
    },
    "cat": {
        "infinitive": "V;NFIN",
        "gerund": "V.PTCP;PRS",
        "past_participle": "V.PTCP;PST;SG;MASC",
        "imperative": ROMANCE_IMP5,
        "present": row("V;IND;PRS", P6),
        "imperfect": row("V;IND;PST", P6, "IPFV"),
        "preterite": row("V;IND;PST", P6, "PFV"),
        "future": row("V;IND;FUT", P6),
        "conditional": row("V;COND", P6),
        "subjunctive_present": row("V;SBJV;PRS", P6),
        "subjunctive_imperfect": row("V;SBJV;PST", P6),
    },
    "ces": {
        "infinitive": "V;NFIN",
        "present": row("V;IND;PRS", P6),
        "imperative": ["V;IMP;2;SG", "V;IMP;1;PL", "V;IMP;2;PL"],
        "past_participle": row("V.PTCP;ACT;PRF", ["MASC;SG", "FEM;SG", "NEUT;SG", "ANIM;MASC;PL",
                                                  "FEM;PL", "NEUT;PL"]),
        "passive_participle": row("V.PTCP;PASS", ["MASC;SG", "FEM;SG", "NEUT;SG",
                                                  "ANIM;MASC;PL", "FEM;PL", "NEUT;PL"]),
        # active present converb: masculine -e/-a, feminine and neuter -íc/-ouc,
        # plural -íce/-ouce (the source files the plural form as masculine
        # singular for most of its lemmas)
        "transgressive": ["V.CVB;ACT;PRS;MASC;SG", "V.CVB;ACT;PRS;FEM;SG", "V.CVB;ACT;PRS;PL"],
        "minuly_cas": row("V;IND;PST", P6, "MASC"),
        "kondicional": row("V;COND;PRS", P6, "MASC"),
    },
    "dan": {
        "infinitive": "V;ACT;NFIN",
        "present": "V;ACT;IND;PRS",
        "past": "V;ACT;IND;PST",
        "past_participle": "V.PTCP;PASS;PST",
        "imperative": "V;ACT;IMP",
        "present_participle": "V.PTCP;ACT;PRS",
        "infinitive_passive": "V;PASS;NFIN",
        "present_passive": "V;PASS;IND;PRS",
        "past_passive": "V;PASS;IND;PST",
    },
    "eng": {
        "infinitive": "V;NFIN",
        "past": "V;PST",
        "past_participle": "V;V.PTCP;PST",
        "present_participle": "V;V.PTCP;PRS",
        "third_singular": "V;3;SG;PRS",
        "present_row": row("V;PRS", P6),
        "past_row": row("V;PST", P6),
        "present_perfect_row": row("V;PRS;PRF", P6),
        "past_perfect_row": row("V;PST;PRF", P6),
        "future_row": row("V;FUT", P6),
        "future_perfect_row": row("V;FUT;PRF", P6),
    },
    "est": {
        "infinitive": "V;NFIN",
        "da_infinitive": "V;NFIN;LGSPEC1",
        "present": row("V;ACT;PRS;POS;IND", P6),
        "past": row("V;ACT;PST;POS;IND", P6),
        "conditional": row("V;ACT;PRS;POS;COND", P6),
        "imperative": row("V;ACT;PRS;POS;IMP", ["2;SG", "3;SG", "1;PL", "2;PL"]),
        "present_impersonal": "V;PASS;PRS;POS;IND",
        "past_impersonal": "V;PASS;PST;POS;IND",
        "quotative": "V;ACT;PRS;POS;QUOT",
        "present_participle": "V.PTCP;ACT;PRS",
        "nud_participle": "V.PTCP;ACT;PST",
        "tud_participle": "V.PTCP;PASS;PST",
        "perfect": row("V;ACT;PRS;PRF;POS;IND", P6),
        "pluperfect": row("V;ACT;PST;PRF;POS;IND", P6),
    },
    "fin": {
        "infinitive": "V;NFIN",
        "present": row("V;IND;POS;PRS;ACT", P6),
        "past": row("V;IND;POS;PST;ACT", P6),
        "conditional": row("V;COND;POS;PRS;ACT", P6),
        "potential": row("V;POT;POS;PRS;ACT", P6),
        "imperative": row("V;IMP;POS;PRS;ACT", ["2;SG", "3;SG", "1;PL", "2;PL", "3;PL"]),
        "present_passive": "V;IND;POS;PRS;PASS",
        "past_passive": "V;IND;POS;PST;PASS",
        "conditional_passive": "V;COND;POS;PRS;PASS",
        "potential_passive": "V;POT;POS;PRS;PASS",
        "imperative_passive": "V;IMP;POS;PRS;PASS",
        "present_participle": "V.PTCP;ACT;PRS",
        "past_participle": "V.PTCP;ACT;PST",
        "present_passive_participle": "V.PTCP;PASS;PRS",
        "past_passive_participle": "V.PTCP;PASS;PST",
        "perfekti": row("V;ACT;PRS;PRF;POS;IND", P6),
        "pluskvamperfekti": row("V;ACT;PST;PRF;POS;IND", P6),
    },
    "fra": {
        "infinitive": "V;NFIN",
        "auxiliary": None,
        "present_participle": "V.PTCP;PRS",
        "past_participle": "V.PTCP;PST",
        "imperative": ["V;POS;IMP;2;SG", "V;POS;IMP;1;PL", "V;POS;IMP;2;PL"],
        "present": row("V;IND;PRS", P6),
        "imperfect": row("V;IND;PST", P6, "IPFV"),
        "past_historic": row("V;IND;PST", P6, "PFV"),
        "future": row("V;IND;FUT", P6),
        "conditional": row("V;COND", P6),
        "subjunctive_present": row("V;SBJV;PRS", P6),
        "subjunctive_imperfect": row("V;SBJV;PST", P6),
        "passe_compose": row("V;IND;PRS;PRF", P6),
        "plus_que_parfait": row("V;IND;PST;PRF", P6, "IPFV"),
        "passe_anterieur": row("V;IND;PST;PRF", P6, "PFV"),
        "futur_anterieur": row("V;IND;FUT;PRF", P6),
        "conditionnel_passe": row("V;COND;PRF", P6),
        "subjonctif_passe": row("V;SBJV;PRS;PRF", P6),
        "subjonctif_plus_que_parfait": row("V;SBJV;PST;PRF", P6),
    },
    "slv": {
        "infinitive": "V;NFIN",
        "supine": "V;NFIN;PURP",
        "present": row("V;IND;PRS", DU9),
        "imperative": row("V;IMP", ["2;SG", "1;DU", "2;DU", "1;PL", "2;PL"]),
        "participle": row("V.PTCP;PST", ["MASC;SG", "MASC;DU", "MASC;PL", "FEM;SG", "FEM;DU",
                                         "FEM;PL", "NEUT;SG", "NEUT;DU", "NEUT;PL"]),
        "preteklik": row("V;IND;PST", DU9, "MASC"),
        "prihodnjik": row("V;IND;FUT", DU9, "MASC"),
        "pogojnik": row("V;COND;PRS", DU9, "MASC"),
    },
    "spa": {
        "infinitive": "V;NFIN",
        "gerund": "V.CVB;PRS",
        "past_participle": "V.PTCP;MASC;SG;PST",
        "imperative": ROMANCE_IMP5,
        "present": row("V;IND;PRS", P6),
        "imperfect": row("V;IPFV;IND;PST", P6),
        "preterite": row("V;PFV;IND;PST", P6),
        "future": row("V;IND;FUT", P6),
        "conditional": row("V;COND", P6),
        "subjunctive_present": row("V;SBJV;PRS", P6),
        "subjunctive_imperfect": row("V;SBJV;PST", P6, "LGSPEC1"),
        "subjunctive_future": row("V;SBJV;FUT", P6),
        "perfecto_compuesto": row("V;IND;PRS;PRF", P6),
        "pluscuamperfecto": row("V;IND;PST;PRF", P6, "IPFV"),
        "preterito_anterior": row("V;IND;PST;PRF", P6, "PFV"),
        "futuro_perfecto": row("V;IND;FUT;PRF", P6),
        "condicional_perfecto": row("V;COND;PRF", P6),
        "subjuntivo_perfecto": row("V;SBJV;PRS;PRF", P6),
        "subjuntivo_pluscuamperfecto": row("V;SBJV;PST;PRF", P6),
    },
    "por": {
        "infinitive": "V;NFIN",
        "gerund": "V.PTCP;PRS",
        "past_participle": "V.PTCP;MASC;SG;PST",
        "imperative": ROMANCE_IMP5,
        "personal_infinitive": row("V;NFIN", P6),
        "present": row("V;IND;PRS", P6),
        "imperfect": row("V;IPFV;IND;PST", P6),
        "preterite": row("V;PFV;IND;PST", P6),
        "pluperfect": row("V;PRF;IND;PST", P6),
        "future": row("V;IND;FUT", P6),
        "conditional": row("V;COND", P6),
        "subjunctive_present": row("V;SBJV;PRS", P6),
        "subjunctive_imperfect": row("V;IPFV;SBJV;PST", P6),
        "subjunctive_future": row("V;SBJV;FUT", P6),
        "perfeito_composto": row("V;IND;PRS;PRF", P6),
        # the compound pluperfect is the same tense as the simple one; the
        # analytic form is told apart as LGSPEC2
        "mais_que_perfeito_composto": row("V;IND;PST;PRF", P6, "LGSPEC2"),
        "futuro_composto": row("V;IND;FUT;PRF", P6),
        "condicional_composto": row("V;COND;PRF", P6),
        "conjuntivo_perfeito": row("V;SBJV;PRS;PRF", P6),
        "conjuntivo_mais_que_perfeito": row("V;SBJV;PST;PRF", P6),
    },
    "gle": {
        "lemma": "V;2;SG;IMP",
        "verbal_noun": "V;V.MSDR",
        "verbal_adjective": "V;V.PTCP;PST",
        "present": row("V;PRS;IND", P6I),
        "past": row("V;PST;IND", P6I),
        "past_habitual": row("V;PST;HAB;IND", P6I),
        "future": row("V;FUT;IND", P6I),
        "conditional": row("V;COND", P6I),
        "imperative": row("V;IMP", P6I),
        "subjunctive": row("V;SBJV;PRS", P6I),
    },
    "hye": {
        "infinitive": "V;NFIN",
        "present": row("V;PRS;IND", P6),
        "imperfect": row("V;IPFV;IND", P6),
        "aorist": row("V;PST;IND", P6),
        "perfect": row("V;PRS;PRF;IND", P6),
        "pluperfect": row("V;PST;PRF;IND", P6),
        "future": row("V;FUT;IND", P6),
        "future_in_past": row("V;FUT;PRF;IND", P6),
        "subjunctive_future": row("V;FUT;SBJV", P6),
        "subjunctive_past": row("V;FUT;PRF;SBJV", P6),
        "conditional": row("V;FUT;COND", P6),
        "conditional_past": row("V;FUT;PRF;COND", P6),
        "imperative": ["V;2;SG;IMP", "V;2;PL;IMP"],
        "converb_imperfective": "V.CVB;IPFV",
        "converb_perfective": "V.CVB;PFV",
        "converb_future": "V.CVB;FUT",
        "converb_simultaneous": "V.CVB;SIM",
        "connegative": "V.CVB;LGSPEC04",
        "participle_subject": "V;V.PTCP;SUB",
        "participle_resultative": "V;V.PTCP;RES",
        "passive": "V;NFIN;PASS",
        "causative": "V;NFIN;CAUS",
    },
    "isl": {
        "infinitive": "V;NFIN",
        "supine": "V.CVB",
        "present_participle": "V.PTCP;PRS",
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL"],
        "present": row("V;IND;PRS", P6),
        "past": row("V;IND;PST", P6),
        "subjunctive_present": row("V;SBJV;PRS", P6),
        "subjunctive_past": row("V;SBJV;PST", P6),
    },
    "ita": {
        "infinitive": "V;NFIN",
        "auxiliary": None,
        "gerund": "V.CVB;PRS",
        "present_participle": "V.PTCP;PRS",
        "past_participle": "V.PTCP;PST",
        "imperative": ROMANCE_IMP5,
        "present": row("V;IND;PRS", P6),
        "imperfect": row("V;IND;PST", P6, "IPFV"),
        "past_historic": row("V;IND;PST", P6, "PFV"),
        "future": row("V;IND;FUT", P6),
        "conditional": row("V;COND", P6),
        "subjunctive_present": row("V;SBJV;PRS", P6),
        "subjunctive_imperfect": row("V;SBJV;PST", P6),
        "passato_prossimo": row("V;IND;PRS;PRF", P6),
        "trapassato_prossimo": row("V;IND;PST;PRF", P6),
        "futuro_anteriore": row("V;IND;FUT;PRF", P6),
        "condizionale_passato": row("V;COND;PRF", P6),
        "congiuntivo_passato": row("V;SBJV;PRS;PRF", P6),
        "congiuntivo_trapassato": row("V;SBJV;PST;PRF", P6),
    },
    "kor": {
        "infinitive": "V;NFIN",
        "intimate": "V;FIN;DECL;INFM;PRS",
        "connective_ni": "V.CVB;CAUS",
        "adnominal_present": "V.PTCP;PRS",
        "formal_present": "V;FIN;DECL;FORM+POL;PRS",
    },
    "rus": {
        "infinitive": "V;NFIN",
        "non_past": row("V;PRS", P6),
        "past_singular": ["V;MASC;SG;PST", "V;FEM;SG;PST", "V;NEUT;SG;PST"],
        "past_plural": "V;PL;PST",
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL"],
    },
    "nld": {
        "infinitive": "V;NFIN",
        "te_infinitive": "V;NFIN;LGSPEC1",
        "present": row("V;IND;PRS", P6),
        "past": ["V;IND;PST;SG", "V;IND;PST;PL"],
        "imperative": "V;IMP",
        "present_participle": "V.PTCP;PRS",
        "past_participle": "V.PTCP;PST",
    },
    "nob": {
        "infinitive": "V;NFIN",
        "present": "V;IND;PRS",
        "past": "V;IND;PST",
        "past_participle": "V.PTCP;PST",
        "imperative": "V;IMP",
        "present_participle": "V.PTCP;PRS",
        "present_passive": "V;IND;PRS;PASS",
    },
    "ron": {
        "infinitive": "V;NFIN",
        "gerund": "V.CVB;PRS",
        "participle": "V.PTCP;PST",
        "imperative": ["V;POS;IMP;2;SG", "V;POS;IMP;2;PL"],
        "present": row("V;IND;PRS", P6),
        "imperfect": row("V;IND;PST", P6, "IPFV"),
        "simple_perfect": row("V;IND;PST", P6, "PFV"),
        "pluperfect": row("V;IND;PST", P6, "PRF"),
        "subjunctive": row("V;SBJV;PRS", P6),
        "perfect_compus": row("V;IND;PRS;PRF", P6),
        "viitor": row("V;IND;FUT", P6),
        "conditional_prezent": row("V;COND;PRS", P6),
        "subjunctive_perfect": row("V;SBJV;PRF", P6),
        "conditional_perfect": row("V;COND;PRF", P6),
        "viitor_anterior": row("V;IND;FUT;PRF", P6),
    },
    "swe": {
        "infinitive": "V;ACT;NFIN",
        "present": "V;ACT;IND;PRS",
        "past": "V;ACT;IND;PST",
        "supine": "V.CVB;ACT",
        "imperative": "V;IMP",
        "infinitive_passive": "V;PASS;NFIN",
        "present_passive": "V;PASS;IND;PRS",
        "past_passive": "V;PASS;IND;PST",
        "supine_passive": "V.CVB;PASS",
        "subjunctive_past": "V;ACT;SBJV;PST",
        "presens_row": row("V;ACT;IND;PRS", P6),
        "preteritum_row": row("V;ACT;IND;PST", P6),
        "perfekt_row": row("V;ACT;IND;PRS;PRF", P6),
        "pluskvamperfekt_row": row("V;ACT;IND;PST;PRF", P6),
        "futurum_row": row("V;ACT;IND;FUT", P6),
        "konditionalis_row": row("V;ACT;COND", P6),
    },
    "ukr": {
        "infinitive": "V;NFIN",
        "present": row("V;PRS", P6),
        "imperative": ["V;IMP;2;SG", "V;IMP;1;PL", "V;IMP;2;PL"],
        "past": ["V;PST;MASC;SG", "V;PST;FEM;SG", "V;PST;NEUT;SG", "V;PST;PL"],
    },
    "jpn": {
        "terminal": "V;PRS;IPFV",
        "continuative": "V.CVB",
        # the bases of the negative (ない) and of the conditional (ば), bound stems
        "irrealis": "V;IRR;LGSPEC1",
        "hypothetical": "V;COND;LGSPEC1",
        "imperative": "V;IMP;OBLIG",
        "past": "V;PST;PFV",
    },
    "tur": {
        "infinitive": "V;NFIN",
        "aorist": row("V;HAB;DECL;IND;POS;PRS", P6),
        "progressive": row("V;PROG;DECL;IND;POS;PRS", P6),
        "future": row("V;DECL;IND;POS;FUT", P6),
        "past": row("V;IND;PST;POS;DECL", P6),
        "evidential": row("V;IND;PST;NFH;POS;DECL", P6),
        "necessitative": row("V;DECL;OBLIG;POS;PRS", P6),
        "imperative": ["V;DECL;IMP;SG;2;POS", "V;DECL;IMP;PL;2;POS"],
    },
    "hin": {
        "infinitive": "V;NFIN;LGSPEC1",
        "oblique_infinitive": "V;NFIN;LGSPEC2",
        "imperative": ["V;2;SG;IMP;INFM", "V;2;SG;IMP;FORM", "V;2;PL;IMP;FORM"],
        "subjunctive": row("V;SBJV", P6),
        "future_masculine": row("V;FUT", P6, "MASC"),
        "future_feminine": row("V;FUT", P6, "FEM"),
        "imperfective": ["V;V.PTCP;MASC;SG;IPFV", "V;V.PTCP;MASC;PL;IPFV", "V;V.PTCP;FEM;IPFV"],
        "perfective": ["V;V.PTCP;MASC;SG;PFV", "V;V.PTCP;MASC;PL;PFV", "V;V.PTCP;FEM;PFV"],
    },
    "swa": {
        "infinitive": "V;NFIN",
        "infinitive_negative": "V;NFIN;NEG",
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL"],
        "habitual": "V;FIN;IND;HAB",
        "present": row("V;DEF;FIN;IND;PRS", SWA6),
        "present_negative": row("V;FIN;IND;PRS;NEG", SWA6),
        "past": row("V;FIN;IND;PST", SWA6),
        "future": row("V;FIN;IND;FUT", SWA6),
        "perfect": row("V;PRF;FIN;IND;PST", SWA6),
        "subjunctive": row("V;FIN;SBJV", SWA6),
        "gnomic": row("V;FIN;IND;INDF;PRS", SWA6),
    },
    "tam": {
        "root": "V;IMP;2;SG",
        "present": row("V;PRS", TAM10),
        "past": row("V;PST", TAM10),
        "future": row("V;FUT", TAM10),
        "infinitive": "V;NFIN",
        "adverbial": "V.CVB;PST",
        "relative_past": "V.PTCP;PST",
        "relative_present": "V.PTCP;PRS",
        "relative_future": "V.PTCP;FUT",
        "conditional": "V.CVB;COND",
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL"],
    },
    "tel": {
        "infinitive": "V;NFIN",
        "past": row("V;PST", TEL8),
        "present_durative": row("V;PRS;DUR", TEL8),
        "future": row("V;FUT", TEL8),
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL"],
    },
    "tgl": {
        "infinitive": "V;NFIN",
        "actor": ["V;PFV;AGFOC", "V;IPFV;AGFOC", "V;AGFOC;LGSPEC1"],
        "patient": ["V;PFV;PFOC", "V;IPFV;PFOC", "V;PFOC;LGSPEC1"],
    },
    "pes": {
        "infinitive": "V;NFIN",
        "aorist": row("V;PFV", P6),
        "present": row("V;PRS;IPFV", P6),
        "subjunctive": row("V;SBJV;PRS", P6),
        "past": row("V;PST", P6),
        "imperfect": row("V;PST;IPFV", P6),
        "perfect": row("V;PRS;PRF", P6),
        "pluperfect": row("V;PST;PRF", P6),
        "future": row("V;FUT", P6),
        "perfect_subjunctive": row("V;SBJV;PST", P6),
        "present_progressive": row("V;PRS;PROG", P6),
        "past_progressive": row("V;PST;PROG", P6),
        "imperative": ["V;2;SG;IMP", "V;2;PL;IMP"],
        "past_participle": "V;V.PTCP;PST",
        "present_participle": "V;V.PTCP;PRS",
    },
    "kan": {
        "infinitive": "V;2;SG;IMP",
        "past": row("V;PST", KAN10),
        "present": row("V;PRS", KAN10),
        "future": row("V;FUT", KAN10),
        "imperative": ["V;2;SG;IMP", "V;2;PL;IMP"],
    },
    "guj": {
        "infinitive": "V;NFIN",
        "verbal_noun": "V;V.MSDR",
        "conjunctive": "V.CVB;PFV",
        "consecutive": "V.CVB;PFV;LGSPEC2",
        "present": row("V;IND;PRS;POS", GUJ5),
        "future": row("V;IND;FUT;POS", GUJ5),
        "imperative": ["V;IMP;PRS;POS;2;SG", "V;IMP;PRS;POS;2;PL", "V;IMP;PRS;POS;POL;2;SG",
                       "V;IMP;PRS;POS;POL;2;PL"],
        "perfective": row("V.PTCP;PFV", ["MASC;SG", "MASC;PL", "FEM", "NEUT;SG", "NEUT;PL"]),
        "imperfective": row("V.PTCP;IPFV", ["MASC;SG", "MASC;PL", "FEM", "NEUT;SG", "NEUT;PL"]),
        "present_progressive": row("V;IND;PRS;PROG;POS", GUJ5),
    },
    "ben": {
        "infinitive": "V;V.MSDR",
        "verbal_infinitive": "V;NFIN",
        "perfective": "V;V.PTCP;PRF",
        "habitual_participle": "V;V.PTCP;HAB",
        "progressive_participle": "V;V.PTCP;PROG",
        "conditional": "V;V.PTCP;COND",
        "present": row("V;PRS", BEN5),
        "past": row("V;PST", BEN5),
        "future": row("V;FUT", BEN5),
        "habitual": row("V;PST;HAB", BEN5),
        "present_progressive": row("V;PRS;PROG", BEN5),
        "past_progressive": row("V;PST;PROG", BEN5),
        "present_perfect": row("V;PRS;PRF", BEN5),
        "past_perfect": row("V;PST;PRF", BEN5),
    },
    "mar": {
        "infinitive": "V;NFIN",
        "completive": "V.CVB;PFV",
        "purposive": "V;NFIN;PURP",
        "prospective": "V.PTCP;PROSP",
        "present_masculine": row("V;PRS", P6, "MASC"),
        "present_feminine": row("V;PRS", P6, "FEM"),
        "perfective_masculine": row("V;PST;PFV", P6, "MASC"),
        "perfective_feminine": row("V;PST;PFV", P6, "FEM"),
        "subjunctive": row("V;OBLIG", ["MASC;SG", "FEM;SG", "NEUT;SG", "MASC;PL", "FEM;PL",
                                       "NEUT;PL"]),
        "future": row("V;FUT", P6),
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL", "V;IMP;1", "V;IMP;3;SG", "V;IMP;3;PL"],
    },
    "mkd": {
        "lemma": "V;PRS;3;SG",
        "present": row("V;PRS", P6),
        "imperfect": row("V;PROG;PST", P6),
        "imperfect_participle": row("V.PTCP;PROG;PST", GEND4),
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL"],
        "passive_participle": "V.PTCP;PST;PASS",
        "converb": "V.CVB",
        "verbal_noun": "V.MSDR",
    },
    "afr": {
        "infinitive": "V;NFIN",
        "te_infinitive": "V;NFIN;LGSPEC1",
        "present": "V;PRS",
        "past": "V;PST",
        "perfect": "V;PRS;PRF",
        "past_participle": "V.PTCP;PST",
        "present_participle": "V.PTCP;PRS",
        "imperative": "V;IMP",
    },
    "bul": {
        "present": "V;IND;PRS;1;SG",
        "present_all": row("V;IND;PRS", P6),
        "aorist": row("V;IND;PST", P6),
        "imperfect": row("V;IND;PROG;PST", P6),
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL"],
        "past_participle": row("V.PTCP;ACT;PST", GEND4, "INDF"),
        "imperfect_participle": row("V.PTCP;ACT;PST;NFH", GEND4, "INDF"),
        "present_participle": row("V.PTCP;ACT;PRS", GEND4, "INDF"),
        "passive_participle": row("V.PTCP;PASS;PST", GEND4, "INDF"),
        "verbal_adverb": "V.CVB",
        "verbal_noun": "V.MSDR;NEUT;SG;INDF",
    },
    "ell": {
        "present": "V;1;SG;IPFV;PRS",
        "present_all": row("V;IPFV;PRS", P6),
        "imperfect": row("V;IPFV;PST", P6),
        "aorist": row("V;PFV;PST", P6),
        "imperative": ["V;2;SG;IMP", "V;2;PL;IMP"],
        "gerund": "V.CVB;PRS",
    },
    "sqi": {
        "present": "V;1;SG;IND;PRS",
        "present_all": row("V;IND;PRS", P6),
        "imperfect": row("V;IND;IPFV", P6),
        "aorist": row("V;IND;PST", P6),
        "admirative": row("V;ADM;PRS", P6),
        "imperative": ["V;2;SG;IMP", "V;2;PL;IMP"],
        "participle": "V.PTCP;PST",
    },
    "pol": {
        "infinitive": "V;NFIN",
        "present": row("V;PRS", P6),
        "future": row("V;FUT", P6),
        "past": ["V;PST;3;SG;MASC", "V;PST;3;SG;FEM", "V;PST;3;SG;NEUT", "V;PST;3;PL;MASC;HUM",
                 "V;PST;3;PL"],
        "imperative": ["V;IMP;2;SG", "V;IMP;1;PL", "V;IMP;2;PL"],
    },
    "aze": {
        "infinitive": "V;NFIN",
        "present": row("V;PRS;PROG", P6),
        "past": row("V;PST", P6),
        "future": row("V;FUT", P6),
        "aorist": row("V;PRS;HAB", P6),
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL"],
    },
    "uzb": {
        "infinitive": "V;NFIN",
        "present": ["V;SG;3;PRS", "V;PL;3;PRS"],
        "past": ["V;PFV;FH;SG;3", "V;PFV;FH;PL;3"],
        "future": ["V;FUT;3;SG", "V;FUT;3;PL"],
        "aorist": ["V;PRS;HAB;3;SG", "V;PRS;HAB;3;PL"],
        "imperative": ["V;SBJV;SG;3;PRS", "V;SBJV;PL;3;PRS"],
    },
    "tuk": {
        "infinitive": "V;NFIN",
        "present": row("V;PROG;PRS", P6),
        "past": row("V;PST", P6),
        "aorist": row("V;PRS;HAB", P6),
        "imperative": ["V;IMP;SG;2;INFM", "V;IMP;PL;2;INFM"],
    },
    "bel": {
        "infinitive": "V;NFIN",
        "present": row("V;PRS", P6),
        "future": row("V;FUT", P6),
        "past": ["V;PST;SG;MASC", "V;PST;SG;FEM", "V;PST;SG;NEUT", "V;PST;PL"],
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL"],
    },
    "cym": {
        "verbal_noun": "V;V.MSDR",
        "present": row("V;LIT;IND;PRS", CYM7),
        "imperfect": row("V;LIT;IND;IPFV", CYM7),
        "preterite": row("V;LIT;IND;PST", CYM7),
        "pluperfect": row("V;LIT;IND;PST;PRF", CYM7),
        "subjunctive": row("V;LIT;SBJV", CYM7),
        "imperative": row("V;LIT;IMP", ["2;SG", "3;SG", "1;PL", "2;PL", "3;PL", "IMPRS"]),
        "participle": "V.PTCP;PST",
    },
    "fao": {
        "infinitive": "V;NFIN",
        "present": ["V;IND;PRS;1;SG", "V;IND;PRS;2;SG", "V;IND;PRS;3;SG", "V;IND;PRS;PL"],
        "past": ["V;IND;PST;1;SG", "V;IND;PST;2;SG", "V;IND;PST;3;SG", "V;IND;PST;PL"],
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL"],
        "supine": "V.CVB",
        "present_participle": "V.PTCP;PRS",
        "past_participle": "V.PTCP;PST;MASC;NOM;SG",
    },
    "glg": {
        "infinitive": "V;NFIN",
        "gerund": "V.CVB;PRS",
        "participle": row("V.PTCP;PST", ["MASC;SG", "FEM;SG", "MASC;PL", "FEM;PL"]),
        "present": row("V;IND;PRS", P6),
        "imperfect": row("V;IPFV;IND;PST", P6),
        "preterite": row("V;PFV;IND;PST", P6),
        "pluperfect": row("V;PRF;IND;PST", P6),
        "future": row("V;IND;FUT", P6),
        "conditional": row("V;COND", P6),
        "present_subjunctive": row("V;SBJV;PRS", P6),
        "imperfect_subjunctive": row("V;IPFV;SBJV;PST", P6),
        "future_subjunctive": row("V;SBJV;FUT", P6),
        "personal_infinitive": row("V;NFIN", P6),
        "imperative": ["V;IMP;SG;2;POS", "V;IMP;PL;2;POS"],
    },
    "kaz": {
        "infinitive": "V;NFIN",
        "aorist": row("V;PRS", KAZ8),
        "past": row("V;PST", KAZ8),
        "future": row("V;FUT", KAZ8),
        "imperative": ["V;IMP;2;SG;INFM", "V;IMP;2;SG;FORM", "V;IMP;2;PL"],
    },
    "lat": {
        "citation": "V;IND;PRS;1;SG",
        "infinitive": "V;NFIN",
        "present": row("V;IND;PRS", P6),
        "imperfect": row("V;IND;PST", P6, "IPFV"),
        "future": row("V;IND;FUT", P6),
        "imperative": ["V;IMP;PRS;2;SG", "V;IMP;PRS;2;PL"],
    },
    "ltz": {
        "infinitive": "V;NFIN",
        "present": row("V;IND;PRS", P6),
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL"],
        "past_participle": "V.PTCP;PST",
    },
    "oci": {
        "infinitive": "V;NFIN",
        "present": row("V;IND;PRS", P6),
        "imperfect": row("V;IND;PST", P6, "IPFV"),
        "preterite": row("V;IND;PST", P6, "PFV"),
        "future": row("V;IND;FUT", P6),
        "conditional": row("V;COND", P6),
        "present_subjunctive": row("V;SBJV;PRS", P6),
        "imperfect_subjunctive": row("V;SBJV;PST;IPFV", P6),
        "imperative": ["V;2;SG;IMP", "V;1;PL;IMP", "V;2;PL;IMP"],
        "past_participle": "V.PTCP;PST",
        "gerund": "V.CVB;PRS",
    },
    "tat": {
        "infinitive": "V;NFIN",
        "present": row("V;PRS", P6),
        "past": row("V;PST", P6),
        "future": row("V;FUT", P6),
        "conditional": row("V;COND", P6),
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL"],
    },
    "ydd": {
        "infinitive": "V;NFIN",
        "present": row("V;IND;PRS", P6),
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL"],
        "present_participle": "V.PTCP;PRS",
        "past_participle": "V.PTCP;PST",
    },
    "ara": {
        "lemma": None,  # the unvocalised citation spelling of the 3sg masculine perfect
        "perfect": row("V;PFV;IND;ACT", ARA13),
        "imperfect": row("V;IPFV;IND;ACT", ARA13),
        "subjunctive": row("V;IPFV;SBJV;ACT", ARA13),
        "jussive": row("V;IPFV;JUS;ACT", ARA13),
        "imperative": row("V;IMP;ACT", ["2;SG;MASC", "2;SG;FEM", "2;DU", "2;PL;MASC",
                                        "2;PL;FEM"]),
        "perfect_passive": row("V;PFV;IND;PASS", ARA13),
        "imperfect_passive": row("V;IPFV;IND;PASS", ARA13),
        "subjunctive_passive": row("V;IPFV;SBJV;PASS", ARA13),
        "jussive_passive": row("V;IPFV;JUS;PASS", ARA13),
    },
    "heb": {
        "lemma": "V;3;SG;PST;MASC",
        "past": row("V;PST", HEB10),
        "present": ["V;SG;PRS;MASC", "V;SG;PRS;FEM", "V;PL;PRS;MASC", "V;PL;PRS;FEM"],
        "future": row("V;FUT", HEB10),
        "imperative": ["V;2;SG;IMP;MASC", "V;2;SG;IMP;FEM", "V;2;PL;IMP;MASC",
                       "V;2;PL;IMP;FEM"],
        "infinitive": "V;NFIN",
    },
    "amh": {
        "lemma": "V;PFV;3;SG;MASC",
        "perfective": row("V;PFV", AMH8),
        "perfect": row("V;PRF", AMH8),
        "imperfective": row("V;IPFV", AMH8),
        "imperfective_nfin": row("V;IPFV;NFIN", AMH8),
        "jussive": ["V;JUS;1;SG", "V;IMP;2;SG;MASC", "V;IMP;2;SG;FEM", "V;JUS;3;SG;MASC",
                    "V;JUS;3;SG;FEM", "V;JUS;1;PL", "V;IMP;2;PL", "V;JUS;3;PL"],
    },
    "ind": {
        "root": "V;NFIN",
        # -kan causative (the source also files it as applicative), -i the
        # locative applicative
        "active": ["V;ACT", "V;ACT;CAUS", "V;ACT;APPL;LOC"],
        "passive": ["V;PASS", "V;PASS;CAUS", "V;PASS;APPL;LOC"],
        "derived": ["V;PASS;LGSPEC1", "V;PASS;CAUS;LGSPEC1", "V;ACT;INTR"],
    },
    "zul": {
        "infinitive": "V;NFIN",
        "imperative": ["V;IMP;2;SG", "V;IMP;2;PL"],
        "present": row("V;PRS", ZUL6),
        "present_long": row("V;PRS;LGSPEC1", ZUL6),
        "future": row("V;FUT", ZUL6),
        "recent_past": row("V;RCT;PST", ZUL6),
        "remote_past": row("V;RMT;PST", ZUL6),
        "subjunctive": row("V;SBJV", ZUL6),
        "participle": row("V;V.PTCP", ZUL6),
    },
    "epo": {
        "infinitive": "V;NFIN",
        "present": "V;PRS",
        "past": "V;PST",
        "future": "V;FUT",
        "conditional": "V;COND",
        "volitive": "V;IMP",
        "active_present": epo_participle("ACT", "PRS"),
        "active_past": epo_participle("ACT", "PST"),
        "active_future": epo_participle("ACT", "FUT"),
        "passive_present": epo_participle("PASS", "PRS"),
        "passive_past": epo_participle("PASS", "PST"),
        "passive_future": epo_participle("PASS", "FUT"),
    },
    "gla": {
        "lemma": "V;IMP;2;SG",
        "verbal_noun": "V.MSDR",
        "verbal_adjective": "V.PTCP;PST",
        "past": row("V;PST", GLA7),
        "future": row("V;FUT", GLA7),
        "relative_future": row("V;FUT;REL", GLA7),
        "conditional": row("V;COND", GLA7),
        "imperative": row("V;IMP", GLA7),
    },
    "grn": {
        "indicative": row("V;IND", GRN7),
        "hortative": row("V;OPT", GRN7),
        "imperative": row("V;IMP", GRN7),
        "passive": row("V;IND;PASS", GRN7),
        "reciprocal": row("V;IND;RECP", GRN7),
        "coactive": row("V;IND;CAUS", GRN7),
        "objective": row("V;IND;CAUS;COM", GRN7),
        "stem": "V;NFIN",
    },
    "haw": {
        "stem": "V;NFIN",
        "causative": "V;NFIN;CAUS",
        "reduplicated": "V;NFIN;ITER",
        "passive": "V;NFIN;PASS",
    },
}

# Urdu is Hindustani in the Perso-Arabic script: the same cells as Hindi.
FEATURES["urd"] = FEATURES["hin"]


# ---- the check against the sources ------------------------------------------

def describe(code):
    import zelvo
    for language in zelvo.languages():
        if language.code == code:
            return zelvo._describe(language.result_class)
    raise SystemExit(f"unknown language {code}")


def cells_of_table(table):
    """{(attribute, index or None): features}."""
    out = {}
    for name, value in table.items():
        if value is None:
            continue
        if isinstance(value, str):
            out[(name, None)] = value
        else:
            for i, features in enumerate(value):
                out[(name, i)] = features
    return out


def source_spellings(code):
    """{frozenset(features): the source's most frequent spelling of them}."""
    counts = collections.Counter()
    with open(common.source_path(code), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 3:
                counts[fields[2]] += 1
    spelled = {}
    for tag, _ in counts.most_common():
        spelled.setdefault(frozenset(tag.split(";")), tag)
    return spelled


def has_source(code):
    return code not in common.UNUSABLE_SOURCES and (common.sources_dir() / f"{code}.tsv").exists()


def check_against_source(code, lemmas=300):
    """The cells whose features say what another cell is: [((attribute,
    index), features, agree, against)].  Over the first `lemmas` source
    lemmas that the module conjugates, a cell whose features the source
    also gives agrees when it holds the source's form of them, and counts
    against when the source's form is in another cell of the result and not
    in this one (a form in no cell is a spelling the source writes
    otherwise -- a particle, a pronoun, a length mark -- and says nothing
    about the features).  A cell is listed when it agrees for fewer than
    half of the lemmas that count."""
    import zelvo
    source = common.checked_source(code)
    agree = collections.Counter()
    against = collections.Counter()
    named = {}
    for lemma in list(source)[:lemmas]:
        try:
            result = zelvo.conjugate(lemma, code)
        except ValueError:
            continue
        wanted_of = common.source_cells(source[lemma])
        cells = [(attribute, index, features, common.spelling(form))
                 for attribute, index, features, form in result.cells()]
        held = {form for *_, form in cells}
        for attribute, index, features, form in cells:
            wanted = wanted_of.get(frozenset(features.split(";")))
            if wanted is None:
                continue
            key = (attribute, index)
            named[key] = features
            if form in wanted:
                agree[key] += 1
            elif wanted & held:
                against[key] += 1
    return [(key, named[key], agree[key], against[key]) for key in named
            if against[key] and agree[key] < against[key]]


def table_text(code, cells):
    lines = ["# The UniMorph features of every cell of the result (tools/gen_features.py).\n"]
    for (name, index), features in cells.items():
        lines.append(f"{name}\t{'' if index is None else index}\t{features}\n")
    return "".join(lines)


def build(code):
    table = FEATURES[code]
    names = [name for name, _, _ in describe(code)]
    missing = [n for n in names if n not in table]
    extra = [n for n in table if n not in names]
    if missing or extra:
        print(f"{code}: attributes without features {missing}, unknown {extra}")
        return None
    cells = {}
    spelled = source_spellings(code) if has_source(code) else {}
    for name in names:  # the class's order
        for key, features in cells_of_table({name: table[name]}).items():
            cells[key] = spelled.get(frozenset(features.split(";")), features)
    return cells


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("codes", nargs="*")
    parser.add_argument("--check", action="store_true",
                        help="also check the installed module's cells against the sources")
    args = parser.parse_args()
    codes = args.codes or sorted(FEATURES)
    failed = False
    for code in codes:
        cells = build(code)
        if cells is None:
            failed = True
            continue
        path = common.DATA / code / "features.tsv"
        text = table_text(code, cells)
        path.parent.mkdir(exist_ok=True)
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8")
            print(f"wrote {path.relative_to(common.ROOT)} ({len(cells)} cells)")
        if args.check and has_source(code):
            for key, features, agree, against in check_against_source(code):
                print(f"{code}: {key} {features}: holds the source's form for {agree} lemmas, "
                      f"another cell holds it for {against}")
    if failed:
        sys.exit(1)


if __name__ == "__main__":
    main()
