"""Generates data/ell/overrides.tsv and checks the Greek rules against UniMorph.

    python tools/ell_overrides.py            # write the table, then check
    python tools/ell_overrides.py --check    # check only (needs the built module)

The table is the Greek row override table: the first person singular
present, then one field per feature tag (21 columns, in the order of TAGS);
"-" leaves the cell to the rules.  The module's rules build every cell of a
verb in -ω, -άω, -ώ or -μαι from its ending and the stems of the class
guesser (tools/ell_guess.py); the model of them below covers the present
and the gerund of a verb in -ω only (it must agree with src/ell/ there),
so a row keeps every other wanted cell, and its cells win over the rules.
A lemma gets a row for the cells where the model differs from:

1. the paradigms of common verbs written from knowledge of the language
   (KNOWN): the imperfect, the aorist and the imperative (and the present
   and gerund where the rule misses them), the forms built from a stem by
   the rules of the Greek past (stress on the third syllable from the end,
   the augment έ- where the form would otherwise have two syllables);
2. every cell of ../shared/sources/unimorph/ell.tsv that maps to one of the
   21 tags (tags compared by their sorted components; "V;PTCP" is the
   gerund), where it is not corrected by FIXES.

Kept out, and named in the table's header: the source lemmas that are
inflected forms of έχω and είμαι or word groups (έχεις, είχα, θα είναι,
...); cells with stray characters.  A cell "∅" (NO_FORM) says the verb has
no such form where the module's rules would build one (the aorist of έχω).

The model below covers the rule of the present and the gerund of a verb in
-ω only, which decides the rows' cells; the module's rules build the other
cells of a verb outside the table (the past, the other classes) with the
class guesser (tools/ell_guess.py), and a row's cell always wins over them.

The check reports the source cells the module reproduces, the same by the
rules alone (an empty table), and the cross-check: the table built without
a fixed tenth of the lemmas, and the module's accuracy on that tenth over
the cells the model's rule fills (the present and the gerund of a verb in
-ω).
"""

import argparse
import pathlib
import sys
import unicodedata

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import common  # noqa: E402
from common import Runner, features, unimorph  # noqa: E402

OUT = ROOT / "data" / "ell" / "overrides.tsv"
REL = "ell/overrides.tsv"

PERSONS = [("1", "SG"), ("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")]
TAGS = ([f"V;{p};{n};IPFV;PRS" for p, n in PERSONS] + [f"V;{p};{n};IPFV;PST" for p, n in PERSONS]
        + [f"V;{p};{n};PFV;PST" for p, n in PERSONS] + ["V;2;SG;IMP", "V;2;PL;IMP", "V;PTCP"])
assert len(TAGS) == 21
PRESENT, IMPERFECT, AORIST = TAGS[0:6], TAGS[6:12], TAGS[12:18]
BY_FEATURES = {features(t): t for t in TAGS}

# ---- A model of the module's rules (kept faithful to src/ell/) ---------

VOWELS = set("αεηιουωάέήίόύώϊϋΐΰ")
UNSTRESSED = str.maketrans("άέήίόύώ", "αεηιουω")
CONSONANT_ENDINGS = ["ω", "εις", "ει", "ουμε", "ετε", "ουν"]
VOWEL_ENDINGS = ["ω", "ς", "ει", "με", "τε", "νε"]
CONTRACT_ENDINGS = ["ώ", "άς", "ά", "ούμε", "άτε", "ούν"]


def syllables(word):
    groups, in_vowel = 0, False
    for c in word:
        v = c in VOWELS
        if v and not in_vowel:
            groups += 1
        in_vowel = v
    return groups


def stem_type(stem):
    if not stem:
        return None
    mono = syllables(stem) == 1
    last, prev = stem[-1], stem[-2] if len(stem) > 1 else ""
    stressed = last in "άέώ" or (last == "ί" and prev == "α") or (last == "ύ" and prev == "ο")
    if not stressed:
        return "consonant"
    if mono:
        return "vowel"
    if last == "ά":
        return "contract"
    if last == "ύ":
        return "vowel"
    return "consonant"


def rule(lemma, tag):
    if not lemma.endswith("ω") or not any("\u0386" <= c <= "\u03ce" for c in lemma[:-1]):
        return None
    stem = lemma[:-1]
    if syllables(stem) == 0:
        return None  # ζω, δρω: contracted, their type guessed by the module
    kind = stem_type(stem)
    gerund = tag == "V;PTCP"
    if not gerund and tag not in PRESENT:
        return None
    person = None if gerund else PRESENT.index(tag)
    if person == 0 and kind != "contract":
        return lemma
    mono = syllables(stem) == 1
    if kind == "consonant":
        return stem + ("οντας" if gerund else CONSONANT_ENDINGS[person])
    if kind == "contract":
        return stem[:-1] + ("ώντας" if gerund else CONTRACT_ENDINGS[person])
    if gerund:
        return stem + "γοντας"
    if person == 1 and mono:
        return stem.translate(UNSTRESSED) + "ς"
    if person == 5 and not mono:
        return stem + "ν"
    return stem + VOWEL_ENDINGS[person]


def form(lemma, tag, rows):
    """The module's cell as far as the model knows it: the row's (None for
    NO_FORM), else the rule's (None where the model has no rule)."""
    row = rows.get(lemma, {})
    if tag in row:
        return None if row[tag] == NO_FORM else row[tag]
    return rule(lemma, tag)


# A table cell that says the verb has no such form (the aorist of έχω, the
# imperative of μπορώ), where the module's rules would build one.
NO_FORM = "∅"
NONE_2 = f"{NO_FORM} {NO_FORM}"
NONE_6 = " ".join([NO_FORM] * 6)


# ---- The Greek past: stress and augment -------------------------------------

STRESS = {"α": "ά", "ε": "έ", "η": "ή", "ι": "ί", "ο": "ό", "υ": "ύ", "ω": "ώ"}
DIGRAPHS = {"αι", "ει", "οι", "ου", "υι"}
PLAIN_VOWELS = set("αεηιουω")


def vowel_groups(word):
    """The positions of the letter that takes the accent in each syllable:
    the second letter of αι, ει, οι, ου, and of αυ, ευ (δουλεύαμε), whose
    υ is a consonant before a vowel (δού-λευ-α); the vowel after the glide ι
    (διά-, μοιά-)."""
    targets = []
    i = 0
    while i < len(word):
        c = word[i]
        if c not in PLAIN_VOWELS:
            i += 1
            continue
        if c in "αε" and i + 1 < len(word) and word[i + 1] == "υ":
            targets.append(i + 1)
            i += 2
            continue
        if word[i:i + 2] in DIGRAPHS:
            j = i + 1
            # ει, οι before α, ο is a glide: αδειά-, μοιά- (but χρησιμοποι-ή-σα)
            if word[i + 1] == "ι" and i + 2 < len(word) and word[i + 2] in "αο":
                j = i + 2
                i += 1
            targets.append(j)
            i = j + 1
            continue
        if c == "ι" and i + 1 < len(word) and word[i + 1] in PLAIN_VOWELS and i > 0 \
                and word[i - 1] not in PLAIN_VOWELS:
            i += 1  # διά-, πιά-: the ι is a glide
            continue
        targets.append(i)
        i += 1
    return targets


def stressed(word, from_end=3):
    """`word` (unaccented) with the accent on the `from_end`-th syllable from
    the end, or on the first where it has fewer."""
    targets = vowel_groups(word)
    if not targets:
        return word
    k = targets[max(0, len(targets) - from_end)]
    return word[:k] + STRESS[word[k]] + word[k + 1:]


def past(stem, endings=("α", "ες", "ε", "αμε", "ατε", "αν")):
    """The six forms of a past tense on an unaccented stem: the accent on the
    third syllable from the end, and the augment έ- before a consonant where
    the form has only two syllables (έγραψα, γράψαμε)."""
    out = []
    for e in endings:
        w = stem + e
        if len(vowel_groups(w)) < 3 and w[0] not in PLAIN_VOWELS:
            out.append("έ" + w)
        else:
            out.append(stressed(w))
    return " ".join(out)


def imperative(stem):
    """The perfective imperative on the aorist stem: γράψε, γράψτε;
    αγόρασε, αγοράστε; after a stem in another consonant than σ, ψ, ξ, λ
    the plural -ετε: μάρανε, μαράνετε (as src/ell/ builds it)."""
    if stem[-1] in "σψξλ":
        return f"{stressed(stem + 'ε')} {stressed(stem + 'τε', 2)}"
    return f"{stressed(stem + 'ε')} {stressed(stem + 'ετε')}"


def ousa(base):
    """The imperfect of the -άω and -ώ verbs: μιλούσα ... μιλούσαν."""
    return " ".join(base + e for e in ("ούσα", "ούσες", "ούσε", "ούσαμε", "ούσατε", "ούσαν"))


def contract_present(base):
    return " ".join(base + e for e in CONTRACT_ENDINGS)


def ei_present(base):
    """The present of the -ώ verbs in -είς: μπορώ, μπορείς, μπορεί."""
    return " ".join(base + e for e in ("ώ", "είς", "εί", "ούμε", "είτε", "ούν"))


PASSIVE_ENDINGS = ("ηκα", "ηκες", "ηκε", "ηκαμε", "ηκατε", "ηκαν")


def middle(lemma, aorist=None, imp=None):
    """A verb in -ομαι (έρχομαι, σκέφτομαι): its present and imperfect from
    the lemma; the passive aorist given by its stem (σκεφτ -> σκέφτηκα)."""
    stem = lemma[:-4]
    plain = stem.translate(UNSTRESSED)
    row = {
        "prs": f"{stem}ομαι {stem}εσαι {stem}εται {plain}όμαστε {stem}εστε {stem}ονται",
        "ipf": f"{plain}όμουν {plain}όσουν {plain}όταν {plain}όμασταν {plain}όσασταν {stem}ονταν",
    }
    if aorist:
        row["aor"] = past(aorist, ("ηκα", "ηκες", "ηκε", "ηκαμε", "ηκατε", "ηκαν")) \
            if " " not in aorist else aorist
    if imp:
        row["imp"] = imp
    return row


def amai(lemma, aorist, imp=None):
    """A verb in -άμαι (θυμάμαι, φοβάμαι, κοιμάμαι)."""
    base = lemma[:-4]
    row = {
        "prs": f"{base}άμαι {base}άσαι {base}άται {base}όμαστε {base}άστε {base}ούνται",
        "ipf": f"{base}όμουν {base}όσουν {base}όταν {base}όμασταν {base}όσασταν {base}ούνταν",
        "aor": past(aorist, ("ηκα", "ηκες", "ηκε", "ηκαμε", "ηκατε", "ηκαν")),
    }
    if imp:
        row["imp"] = imp
    return row


def active(ipf=None, aor=None, imp=None, prs=None, ger=None, auto_imp=True):
    """A verb in -ω: the imperfect and aorist as unaccented stems (γραφ, γραψ)
    or as six forms; the imperative from the aorist stem unless given."""
    row = {}
    if prs:
        row["prs"] = prs
    if ipf:
        row["ipf"] = ipf if " " in ipf else past(ipf)
    if aor:
        row["aor"] = aor if " " in aor else past(aor)
        if imp is None and auto_imp and " " not in aor:
            imp = imperative(aor)
    if imp is None and not auto_imp:
        imp = NONE_2  # no imperative in use (θέλω, μπορώ, νομίζω)
    if imp:
        row["imp"] = imp
    if ger:
        row["ger"] = ger
    return row


def contract(base, aor, imp=None, present=None, auto_imp=True):
    """An -άω / -ώ verb: the imperfect in -ούσα; the aorist stem (μιλησ)."""
    row = active(ipf=ousa(base), aor=aor, imp=imp, auto_imp=auto_imp)
    if present:
        row["prs"] = present
    row.setdefault("ger", base + "ώντας")
    return row


# ---- Rows from knowledge of the language ------------------------------------

KNOWN = {
    "είμαι": {"prs": "είμαι είσαι είναι είμαστε είστε είναι",
              "ipf": "ήμουν ήσουν ήταν ήμαστε ήσαστε ήταν", "ger": "όντας",
              "aor": NONE_6, "imp": NONE_2},
    "έχω": active(ipf="είχα είχες είχε είχαμε είχατε είχαν", aor=NONE_6, imp="έχε έχετε"),
    "λέω": active(ipf="λεγ", aor="είπα είπες είπε είπαμε είπατε είπαν", imp="πες πείτε"),
    "τρώω": active(ipf="τρωγ", aor="φαγ", imp="φάε φάτε"),
    "πάω": active(ipf="πηγαιν", aor="πήγα πήγες πήγε πήγαμε πήγατε πήγαν",
                  imp="πήγαινε πηγαίνετε", ger="πηγαίνοντας"),
    # πηγαίνω shares πάω's past and its imperative.
    "πηγαίνω": active(ipf="πηγαιν", aor="πήγα πήγες πήγε πήγαμε πήγατε πήγαν",
                      imp="πήγαινε πηγαίνετε"),
    "βλέπω": active(ipf="βλεπ", aor="είδα είδες είδε είδαμε είδατε είδαν", imp="δες δείτε"),
    "κάνω": active(ipf="καν", aor="καν", imp="κάνε κάντε"),
    "έρχομαι": middle("έρχομαι", "ήρθα ήρθες ήρθε ήρθαμε ήρθατε ήρθαν", "έλα ελάτε"),
    "γίνομαι": middle("γίνομαι", "έγινα έγινες έγινε γίναμε γίνατε έγιναν", "γίνε γίνετε"),
    "σκέφτομαι": middle("σκέφτομαι", "σκεφτ", "σκέψου σκεφτείτε"),
    "κάθομαι": middle("κάθομαι", "κάθισα κάθισες κάθισε καθίσαμε καθίσατε κάθισαν",
                      "κάθισε καθίστε"),
    "αισθάνομαι": middle("αισθάνομαι", "αισθανθ", NONE_2),
    "εργάζομαι": middle("εργάζομαι", "εργαστ"),
    "χρειάζομαι": middle("χρειάζομαι", "χρειαστ"),
    "σηκώνομαι": middle("σηκώνομαι", "σηκωθ", "σήκω σηκωθείτε"),
    "θυμάμαι": amai("θυμάμαι", "θυμηθ", "θυμήσου θυμηθείτε"),
    "φοβάμαι": amai("φοβάμαι", "φοβηθ", "φοβήσου φοβηθείτε"),
    "κοιμάμαι": amai("κοιμάμαι", "κοιμηθ", "κοιμήσου κοιμηθείτε"),
    "θέλω": active(ipf="ήθελα ήθελες ήθελε θέλαμε θέλατε ήθελαν", aor="θελησ", auto_imp=False),
    "ξέρω": active(ipf="ήξερα ήξερες ήξερε ξέραμε ξέρατε ήξεραν", aor=NONE_6, imp=NONE_2),
    "μπορώ": contract("μπορ", "μπορεσ", present=ei_present("μπορ"), auto_imp=False),
    # The compounds of the learned αιρώ make their aorist in -εσα.
    "αφαιρώ": contract("αφαιρ", "αφαιρεσ", present=ei_present("αφαιρ")),
    "διαιρώ": contract("διαιρ", "διαιρεσ", present=ei_present("διαιρ")),
    "ζω": contract("ζ", "ζησ", present="ζω ζεις ζει ζούμε ζείτε ζουν"),
    "παίρνω": active(ipf="παιρν", aor="πήρα πήρες πήρε πήραμε πήρατε πήραν", imp="πάρε πάρτε"),
    "δίνω": active(ipf="διν", aor="δωσ", imp="δώσε δώστε"),
    "βάζω": active(ipf="βαζ", aor="βαλ", imp="βάλε βάλτε"),
    "βγαίνω": active(ipf="βγαιν", aor="βγήκα βγήκες βγήκε βγήκαμε βγήκατε βγήκαν",
                     imp="βγες βγείτε"),
    "μπαίνω": active(ipf="μπαιν", aor="μπήκα μπήκες μπήκε μπήκαμε μπήκατε μπήκαν",
                     imp="μπες μπείτε"),
    "ανεβαίνω": active(ipf="ανεβαιν", aor="ανεβηκ", imp="ανέβα ανεβείτε"),
    "κατεβαίνω": active(ipf="κατεβαιν", aor="κατεβηκ", imp="κατέβα κατεβείτε"),
    "φεύγω": active(ipf="φευγ", aor="φυγ", imp="φύγε φύγετε"),
    "τρέχω": active(ipf="τρεχ", aor="τρεξ"),
    "πίνω": active(ipf="πιν", aor="ήπια ήπιες ήπιε ήπιαμε ήπιατε ήπιαν", imp="πιες πιείτε"),
    "μένω": active(ipf="μεν", aor="μειν", imp="μείνε μείνετε"),
    "φέρνω": active(ipf="φερν", aor="φερ", imp="φέρε φέρτε"),
    "στέλνω": active(ipf="στελν", aor="στειλ", imp="στείλε στείλτε"),
    "ανοίγω": active(ipf="ανοιγ", aor="ανοιξ"),
    "αρχίζω": active(ipf="αρχιζ", aor="αρχισ"),
    "διαβάζω": active(ipf="διαβαζ", aor="διαβασ"),
    "αγοράζω": active(ipf="αγοραζ", aor="αγορασ"),
    "ακούω": active(ipf="ακουγ", aor="ακουσ"),
    "κλαίω": active(ipf="κλαιγ", aor="κλαψ"),
    "καίω": active(ipf="καιγ", aor="καψ"),
    "φταίω": active(ipf="φταιγ", aor="φταιξ", auto_imp=False),
    "μαθαίνω": active(ipf="μαθαιν", aor="μαθ", imp="μάθε μάθετε"),
    "καταλαβαίνω": active(ipf="καταλαβαιν", aor="καταλαβ", imp="κατάλαβε καταλάβετε"),
    "παθαίνω": active(ipf="παθαιν", aor="παθ", auto_imp=False),
    "πεθαίνω": active(ipf="πεθαιν", aor="πεθαν", imp="πέθανε πεθάνετε"),
    "αφήνω": active(ipf="αφην", aor="αφησ"),
    "βρίσκω": active(ipf="βρισκ", aor="βρήκα βρήκες βρήκε βρήκαμε βρήκατε βρήκαν",
                     imp="βρες βρείτε"),
    "κόβω": active(ipf="κοβ", aor="κοψ"),
    "γράφω": active(ipf="γραφ", aor="γραψ"),
    "δείχνω": active(ipf="δειχν", aor="δειξ"),
    "ρίχνω": active(ipf="ριχν", aor="ριξ"),
    "φτιάχνω": active(ipf="φτιαχν", aor="φτιαξ"),
    "παίζω": active(ipf="παιζ", aor="παιξ"),
    "αλλάζω": active(ipf="αλλαζ", aor="αλλαξ"),
    "κοιτάζω": active(ipf="κοιταζ", aor="κοιταξ"),
    "ετοιμάζω": active(ipf="ετοιμαζ", aor="ετοιμασ"),
    "μοιάζω": active(ipf="μοιαζ", aor="μοιασ", auto_imp=False),
    # πλη-σι-ά-ζω: its ι is a syllable of its own.
    "πλησιάζω": active(ipf="πλησίαζα πλησίαζες πλησίαζε πλησιάζαμε πλησιάζατε πλησίαζαν",
                       aor="πλησίασα πλησίασες πλησίασε πλησιάσαμε πλησιάσατε πλησίασαν",
                       imp="πλησίασε πλησιάστε"),
    "χάνω": active(ipf="χαν", aor="χασ"),
    "κλείνω": active(ipf="κλειν", aor="κλεισ"),
    # -άζω, -ίζω with the aorist in -ξα (the ending's majority is -σα).
    "πειράζω": active(ipf="πειραζ", aor="πειραξ"),
    "ταράζω": active(ipf="ταραζ", aor="ταραξ"),
    "χαράζω": active(ipf="χαραζ", aor="χαραξ"),
    "κράζω": active(ipf="κραζ", aor="κραξ"),
    "στάζω": active(ipf="σταζ", aor="σταξ"),
    "τινάζω": active(ipf="τιναζ", aor="τιναξ"),
    "νυστάζω": active(ipf="νυσταζ", aor="νυσταξ", auto_imp=False),
    "βουλιάζω": active(ipf="βουλιαζ", aor="βουλιαξ"),
    "αρπάζω": active(ipf="αρπαζ", aor="αρπαξ"),
    "τρομάζω": active(ipf="τρομαζ", aor="τρομαξ"),
    "σφάζω": active(ipf="σφαζ", aor="σφαξ"),
    "τρίζω": active(ipf="τριζ", aor="τριξ"),
    # -άω with the aorist in -ηξα.
    "βογκάω": contract("βογκ", "βογκηξ"),
    "ζουλάω": contract("ζουλ", "ζουληξ"),
    "πνίγω": active(ipf="πνιγ", aor="πνιξ"),
    "πλέκω": active(ipf="πλεκ", aor="πλεξ"),
    # οφείλω has no aorist in use.
    "οφείλω": active(ipf="οφειλ", aor=NONE_6, imp=NONE_2),
    "κρίνω": active(ipf="κριν", aor="κριν"),
    # The -αίνω verbs made from adjectives: -ανα or -υνα, as the ending
    # does not tell.
    "μαραίνω": active(ipf="μαραιν", aor="μαραν"),
    "ξεραίνω": active(ipf="ξεραιν", aor="ξεραν"),
    "πικραίνω": active(ipf="πικραιν", aor="πικραν"),
    "γλυκαίνω": active(ipf="γλυκαιν", aor="γλυκαν"),
    "θερμαίνω": active(ipf="θερμαιν", aor="θερμαν"),
    "ανασαίνω": active(ipf="ανασαιν", aor="ανασαν"),
    "ξεθυμαίνω": active(ipf="ξεθυμαιν", aor="ξεθυμαν"),
    "μικραίνω": active(ipf="μικραιν", aor="μικρυν"),
    "κονταίνω": active(ipf="κονταιν", aor="κοντυν"),
    "χοντραίνω": active(ipf="χοντραιν", aor="χοντρυν"),
    "ομορφαίνω": active(ipf="ομορφαιν", aor="ομορφυν"),
    "βαθαίνω": active(ipf="βαθαιν", aor="βαθυν"),
    "πλαταίνω": active(ipf="πλαταιν", aor="πλατυν"),
    "μακραίνω": active(ipf="μακραιν", aor="μακρυν"),
    "πιάνω": active(ipf="πιαν", aor="πιασ"),
    "φτάνω": active(ipf="φταν", aor="φτασ"),
    "λύνω": active(ipf="λυν", aor="λυσ"),
    "ντύνω": active(ipf="ντυν", aor="ντυσ"),
    "δένω": active(ipf="δεν", aor="δεσ"),
    "ψήνω": active(ipf="ψην", aor="ψησ"),
    "σβήνω": active(ipf="σβην", aor="σβησ"),
    "πλένω": active(ipf="πλεν", aor="πλυν", imp="πλύνε πλύνετε"),
    "τελειώνω": active(ipf="τελειων", aor="τελειωσ"),
    "πληρώνω": active(ipf="πληρων", aor="πληρωσ"),
    "σκοτώνω": active(ipf="σκοτων", aor="σκοτωσ"),
    "ενώνω": active(ipf="ενων", aor="ενωσ"),
    "απλώνω": active(ipf="απλων", aor="απλωσ"),
    "δουλεύω": active(ipf="δουλευ", aor="δουλεψ"),
    "χορεύω": active(ipf="χορευ", aor="χορεψ"),
    "ταξιδεύω": active(ipf="ταξιδευ", aor="ταξιδεψ"),
    "πιστεύω": active(ipf="πιστευ", aor="πιστεψ"),
    "μαζεύω": active(ipf="μαζευ", aor="μαζεψ"),
    "μαγειρεύω": active(ipf="μαγειρευ", aor="μαγειρεψ"),
    "ανάβω": active(ipf="αναβ", aor="αναψ"),
    "κλέβω": active(ipf="κλεβ", aor="κλεψ"),
    "κρύβω": active(ipf="κρυβ", aor="κρυψ"),
    "σπρώχνω": active(ipf="σπρωχν", aor="σπρωξ"),
    # περιμένω's aorist is its imperfect's forms.
    "περιμένω": active(ipf="περιμεν", aor="περίμενα περίμενες περίμενε περιμέναμε περιμένατε "
                       "περίμεναν", imp="περίμενε περιμένετε"),
    "νομίζω": active(ipf="νομιζ", aor="νομισ", auto_imp=False),
    "γυρίζω": active(ipf="γυριζ", aor="γυρισ"),
    "καθαρίζω": active(ipf="καθαριζ", aor="καθαρισ"),
    "γνωρίζω": active(ipf="γνωριζ", aor="γνωρισ"),
    "χαρίζω": active(ipf="χαριζ", aor="χαρισ"),
    "ελπίζω": active(ipf="ελπιζ", aor="ελπισ"),
    "σπάω": active(ipf="σπαγ", aor="σπασ", ger="σπάζοντας"),
    "μιλάω": contract("μιλ", "μιλησ"),
    "ρωτάω": contract("ρωτ", "ρωτησ"),
    "ζητάω": contract("ζητ", "ζητησ"),
    "αγαπάω": contract("αγαπ", "αγαπησ"),
    "αγαπώ": contract("αγαπ", "αγαπησ", present=contract_present("αγαπ")),
    "ξυπνάω": contract("ξυπν", "ξυπνησ"),
    "κρατάω": contract("κρατ", "κρατησ"),
    "βοηθάω": contract("βοηθ", "βοηθησ"),
    "απαντάω": contract("απαντ", "απαντησ"),
    "οδηγάω": contract("οδηγ", "οδηγησ"),
    "τηλεφωνάω": contract("τηλεφων", "τηλεφωνησ"),
    "σταματάω": contract("σταματ", "σταματησ"),
    "χτυπάω": contract("χτυπ", "χτυπησ"),
    "πουλάω": contract("πουλ", "πουλησ"),
    "νικάω": contract("νικ", "νικησ"),
    "ξεκινάω": contract("ξεκιν", "ξεκινησ"),
    "περπατάω": contract("περπατ", "περπατησ"),
    "περνάω": contract("περν", "περασ"),
    "ξεχνάω": contract("ξεχν", "ξεχασ"),
    "γελάω": contract("γελ", "γελασ"),
    "πεινάω": contract("πειν", "πεινασ"),
    "διψάω": contract("διψ", "διψασ"),
    "χαλάω": contract("χαλ", "χαλασ"),
    "πετάω": contract("πετ", "πεταξ"),
    "κοιτάω": contract("κοιτ", "κοιταξ"),
    "τραβάω": contract("τραβ", "τραβηξ"),
    "φοράω": contract("φορ", "φορεσ"),
    "πονάω": contract("πον", "πονεσ"),
    "θεωρώ": contract("θεωρ", "θεωρησ", present=ei_present("θεωρ")),
    "ευχαριστώ": contract("ευχαριστ", "ευχαριστησ", present=ei_present("ευχαριστ")),
    "προσπαθώ": contract("προσπαθ", "προσπαθησ", present=ei_present("προσπαθ")),
    # -ώ verbs of μπορώ's type (-είς) with no -άω beside them in the
    # written language: -φωνώ, -χωρώ, -οικώ.
    "συμφωνώ": contract("συμφων", "συμφωνησ", present=ei_present("συμφων")),
    "διαφωνώ": contract("διαφων", "διαφωνησ", present=ei_present("διαφων")),
    "επικοινωνώ": contract("επικοινων", "επικοινωνησ", present=ei_present("επικοινων")),
    "εκφωνώ": contract("εκφων", "εκφωνησ", present=ei_present("εκφων")),
    "προχωρώ": contract("προχωρ", "προχωρησ", present=ei_present("προχωρ")),
    "αποχωρώ": contract("αποχωρ", "αποχωρησ", present=ei_present("αποχωρ")),
    "συγχωρώ": contract("συγχωρ", "συγχωρεσ", present=ei_present("συγχωρ")),
    "κατοικώ": contract("κατοικ", "κατοικησ", present=ei_present("κατοικ")),
    "μισώ": contract("μισ", "μισησ", present=ei_present("μισ")),
    "πέφτω": active(ipf="πεφτ", aor="πεσ", imp="πέσε πέστε"),
    "ψάχνω": active(ipf="ψαχν", aor="ψαξ"),
    "φωνάζω": active(ipf="φωναζ", aor="φωναξ"),
    "σπουδάζω": active(ipf="σπουδαζ", aor="σπουδασ"),
    "συνεχίζω": active(ipf="συνεχιζ", aor="συνεχισ"),
    "κερδίζω": active(ipf="κερδιζ", aor="κερδισ"),
    "αποφασίζω": active(ipf="αποφασιζ", aor="αποφασισ"),
    "ζωγραφίζω": active(ipf="ζωγραφιζ", aor="ζωγραφισ"),
    "σκουπίζω": active(ipf="σκουπιζ", aor="σκουπισ"),
    "χτενίζω": active(ipf="χτενιζ", aor="χτενισ"),
    "ονομάζω": active(ipf="ονομαζ", aor="ονομασ"),
    "μοιράζω": active(ipf="μοιραζ", aor="μοιρασ"),
    "σώζω": active(ipf="σωζ", aor="σωσ"),
    "ποτίζω": active(ipf="ποτιζ", aor="ποτισ"),
    "αγγίζω": active(ipf="αγγιζ", aor="αγγιξ"),
    "διαλέγω": active(ipf="διαλεγ", aor="διαλεξ"),
    "επιστρέφω": active(
        ipf="επέστρεφα επέστρεφες επέστρεφε επιστρέφαμε επιστρέφατε επέστρεφαν",
        aor="επέστρεψα επέστρεψες επέστρεψε επιστρέψαμε επιστρέψατε επέστρεψαν",
        imp="επίστρεψε επιστρέψτε"),
    "προσέχω": active(ipf="προσεχ", aor="προσεξ"),
    "λείπω": active(ipf="λειπ", aor="λειψ", auto_imp=False),
    "μεγαλώνω": active(ipf="μεγαλων", aor="μεγαλωσ"),
    "ξαπλώνω": active(ipf="ξαπλων", aor="ξαπλωσ"),
    "κρυώνω": active(ipf="κρυων", aor="κρυωσ", auto_imp=False),
    "σηκώνω": active(ipf="σηκων", aor="σηκωσ"),
    "ξοδεύω": active(ipf="ξοδευ", aor="ξοδεψ"),
    "μπερδεύω": active(ipf="μπερδευ", aor="μπερδεψ"),
    "βάφω": active(ipf="βαφ", aor="βαψ"),
    "ζεσταίνω": active(ipf="ζεσταιν", aor="ζεσταν", imp="ζέστανε ζεστάνετε"),
    "αρρωσταίνω": active(ipf="αρρωσταιν", aor="αρρωστησ", auto_imp=False),
    "πετυχαίνω": active(ipf="πετυχαιν", aor="πετυχ", imp="πέτυχε πετύχετε"),
    "κατεβάζω": active(ipf="κατεβαζ", aor="κατεβασ"),
    "γυρνάω": contract("γυρν", "γυρισ"),
    "κολυμπάω": contract("κολυμπ", "κολυμπησ"),
    "συναντάω": contract("συναντ", "συναντησ"),
    "παρακαλώ": contract("παρακαλ", "παρακαλεσ", present=ei_present("παρακαλ")),
    "οδηγώ": contract("οδηγ", "οδηγησ", present=ei_present("οδηγ")),
    "χρησιμοποιώ": contract("χρησιμοποι", "χρησιμοποιησ", present=ei_present("χρησιμοποι")),
    "εξηγώ": contract("εξηγ", "εξηγησ", present=ei_present("εξηγ")),
    "ακολουθώ": contract("ακολουθ", "ακολουθησ", present=ei_present("ακολουθ")),
    "ανησυχώ": contract("ανησυχ", "ανησυχησ", present=ei_present("ανησυχ"), auto_imp=False),
    "καλώ": contract("καλ", "καλεσ", present=ei_present("καλ")),
    "δέχομαι": middle("δέχομαι", "δεχτ", "δέξου δεχτείτε"),
    "κουράζομαι": middle("κουράζομαι", "κουραστ"),
    "ξεκουράζομαι": middle("ξεκουράζομαι", "ξεκουραστ", "ξεκουράσου ξεκουραστείτε"),
    "φαίνομαι": middle("φαίνομαι", "φαν", NONE_2),
    "χαίρομαι": middle("χαίρομαι", "χαρ", NONE_2),
    "ντρέπομαι": middle("ντρέπομαι", "ντραπ", NONE_2),
    "στέκομαι": middle("στέκομαι", "σταθ", "στάσου σταθείτε"),
    "παντρεύομαι": middle("παντρεύομαι", "παντρευτ"),
    "ντύνομαι": middle("ντύνομαι", "ντυθ", "ντύσου ντυθείτε"),
    "πλένομαι": middle("πλένομαι", "πλυθ", "πλύσου πλυθείτε"),
    "γεννιέμαι": {"aor": past("γεννηθ", PASSIVE_ENDINGS), "imp": NONE_2},
    "αρνιέμαι": {"aor": past("αρνηθ", PASSIVE_ENDINGS), "imp": "αρνήσου αρνηθείτε"},
    "στενοχωριέμαι": {"aor": past("στενοχωρηθ", PASSIVE_ENDINGS), "imp": NONE_2},
    "στεναχωριέμαι": {"aor": past("στεναχωρηθ", PASSIVE_ENDINGS), "imp": NONE_2},
    # -ιέμαι with the aorist in -έθηκα (the rule's is -ήθηκα: αγαπήθηκα).
    "βαριέμαι": {"aor": past("βαρεθ", PASSIVE_ENDINGS), "imp": NONE_2},
    "παραπονιέμαι": {"aor": past("παραπονεθ", PASSIVE_ENDINGS), "imp": NONE_2},
}

# Source slips found in the audit: (lemma, tag) -> the right form, or None
# to drop the source's cell.
FIXES = {
    # The source gives the present φοβόμαστε for the imperfect.
    ("φοβάμαι", "V;1;PL;IPFV;PST"): "φοβόμασταν",
    # The 3sg of καρτερώ (καρτερείς, καρτερεί) under καρτεράω, whose 3sg
    # is καρτεράει or καρτερά.
    ("καρτεράω", "V;3;SG;IPFV;PRS"): None,
}

# Source lemmas that are not first persons of the present: inflected forms
# of έχω and είμαι, and word groups.
NOT_LEMMAS = {"έχει", "έχεις", "έχετε", "έχοντας", "έχουμε", "έχουν", "έχουνε", "ήμαστε",
              "ήμουν", "ήτανε", "είναι", "είσαστε", "είστε", "είχα", "είχαν", "είχανε", "είχε"}


def not_lemma(lemma):
    """A source lemma that is no Greek verb: an inflected form of έχω or
    είμαι, or a word group (θα έχω)."""
    return lemma in NOT_LEMMAS or any(c.isspace() for c in lemma)


def expand(written):
    cells = {}
    for key, tags in (("prs", PRESENT), ("ipf", IMPERFECT), ("aor", AORIST),
                      ("imp", TAGS[18:20])):
        if key in written:
            forms = written[key].split()
            assert len(forms) == len(tags), (key, written[key])
            cells.update(zip(tags, forms))
    if "ger" in written:
        cells["V;PTCP"] = written["ger"]
    return cells


def source_cells(paradigms):
    """{lemma: {tag: form}} of the source, with the lemmas and cells kept out
    listed in `dropped`."""
    out, dropped = {}, []
    for lemma, forms in paradigms.items():
        if not_lemma(lemma):
            dropped.append(lemma)
            continue
        cells = {}
        for f, feats in forms:
            tag = BY_FEATURES.get(feats)
            if tag is None:
                continue
            if not all(c in VOWELS or unicodedata.category(c) == "Ll" or c == "'" for c in f):
                continue  # a stray digit or sign
            cells.setdefault(tag, f)
        if cells:
            out[lemma] = cells
    return out, dropped


def target(paradigms, with_known=True):
    cells, _ = source_cells(paradigms)
    cells = {l: dict(c) for l, c in cells.items()}
    disagreements = []
    if with_known:
        for lemma, written in KNOWN.items():
            known = expand(written)
            have = cells.setdefault(lemma, {})
            # The source's imperative may be the imperfective one (δίνετε
            # against our δώστε): then the missing person is the
            # imperfective too (δίνε), else ours where the source agrees.
            imp = [have.get(t) for t in TAGS[18:20]]
            if any(imp):
                ours = [known.get(t) for t in TAGS[18:20]]
                if imp[0] == ours[0] or imp[1] == ours[1]:
                    pass
                elif imp[1] and lemma.endswith("ω") and imp[1] == lemma[:-1] + "ετε":
                    known[TAGS[18]] = lemma[:-1] + "ε"
                else:
                    known = {t: f for t, f in known.items() if t not in TAGS[18:20]}
            for tag, f in known.items():
                if tag in have and have[tag] != f:
                    disagreements.append(f"{lemma} {tag}: source {have[tag]}, ours {f}")
                have.setdefault(tag, f)
    for (lemma, tag), f in FIXES.items():
        if lemma in cells:
            if f is None:
                cells[lemma].pop(tag, None)
            else:
                cells[lemma][tag] = f
    attested_aorists(paradigms, cells)
    attested_presents(paradigms, cells)
    return cells, disagreements


def attested_presents(paradigms, cells):
    """The present of a verb in -ώ that the source shows only in its
    imperfective future or subjunctive (θα κυβερνάτε, να κυβερνάτε, the
    forms of the present after θα, να): its 2sg, 3sg or 2pl is added from
    them, so that the module takes the verb's own present type (κυβερνάς,
    of μιλάω's type) rather than the one its ending suggests."""
    telling = (PRESENT[1], PRESENT[2], PRESENT[4])
    for lemma, paradigm in paradigms.items():
        if not_lemma(lemma) or not lemma.endswith("ώ") or lemma != lemma.lower():
            continue
        have = cells.get(lemma, {})
        if any(t in have for t in telling):
            continue
        for form, feats in sorted(paradigm, key=lambda fs: (fs[0], sorted(fs[1]))):
            head, _, word = form.rpartition(" ")
            if head not in ("θα", "να") or "IPFV" not in feats:
                continue
            tag = BY_FEATURES.get((feats - {"FUT", "SBJV"}) | {"PRS"})
            if tag in telling:
                have.setdefault(tag, word)
        if have:
            cells[lemma] = have


def attested_aorists(paradigms, cells):
    """The aorist that the source shows only by its stem, in the future,
    the subjunctive or the perfect (θα βουτήξουμε, έχω βουτήξει,
    να κουραστούν): its 1pl and 2pl, which have no augment, are added from
    that stem (βουτήξαμε, βουτήξατε; κουραστήκαμε), so that the module
    builds the other persons and the imperative on the verb's own stem, not
    on the one its ending suggests."""
    import ell_guess  # it reads this module's KNOWN rows
    for lemma, paradigm in paradigms.items():
        if not_lemma(lemma) or lemma != lemma.lower():
            continue
        have = cells.get(lemma, {})
        if any(t in have for t in AORIST):
            continue
        middle = lemma.endswith("μαι")
        counter = ell_guess.readings(lemma, paradigm).get(
            ell_guess.PASSIVE if middle else ell_guess.AORIST)
        if not counter:
            continue
        stem = max(counter.items(), key=lambda item: (item[1], item[0]))[0]
        endings = PASSIVE_ENDINGS if middle else ("α", "ες", "ε", "αμε", "ατε", "αν")
        for tag, ending in zip(AORIST[3:5], endings[3:5]):
            have.setdefault(tag, stressed(stem + ending))
        cells[lemma] = have


def build_rows(cells):
    # Every key is its own lower-case form, so that capitals reach every row.
    assert all(lemma == lemma.lower() for lemma in cells), [l for l in cells if l != l.lower()]
    rows = {}
    for lemma in sorted(cells):
        row = {t: f for t, f in cells[lemma].items() if rule(lemma, t) != f}
        if row:
            rows[lemma] = row
    return rows


HEADER = """\
# Greek row override table: one line per verb (its first person singular
# present), then one cell per feature tag in the column order below: the
# present, imperfect and aorist in the persons 1sg 2sg 3sg 1pl 2pl 3pl, the
# imperative 2sg and 2pl, the gerund (V;PTCP).  A cell "-" (or empty) is
# left to the rules (the present and the gerund of a verb in -ω); any other
# cell wins over the rule-built form.
# Rows: the imperfect, aorist and imperative of common verbs, written from
# knowledge of the language (imperatives perfective: γράψε, γράψτε); then
# every cell of the UniMorph Greek paradigms that the rules do not
# reproduce, and the aorist 1pl and 2pl of a source verb whose aorist stem
# the source shows only in its future, subjunctive or perfect (θα
# βουτήξουμε: βουτήξαμε), and the present 2sg, 3sg or 2pl of a verb in -ώ
# that the source shows only after θα or να (θα κυβερνάτε: κυβερνάτε).  A
# cell "∅": the verb has no such form.  Kept out of the
# source: the lemmas that are inflected forms of έχω and είμαι or word groups ({dropped}); cells
# with stray characters.
# Generated by tools/ell_overrides.py.  Source: UniMorph Greek (ell), CC BY-SA
# 3.0; the derived table is shared under the same licence.
"""


def table_text(rows, dropped):
    lines = [HEADER.format(dropped=", ".join(sorted(dropped))),
             "# lemma\t" + "\t".join(TAGS) + "\n"]
    for lemma in sorted(rows):
        lines.append("\t".join([lemma] + [rows[lemma].get(t, "-") for t in TAGS]) + "\n")
    return "".join(lines)


def wrap_header(text):
    out = []
    for line in text.splitlines(keepends=True):
        if line.startswith("# ") and len(line) > 80 and "\t" not in line:
            words, cur = line[2:].split(), "#"
            for w in words:
                if len(cur) + 1 + len(w) > 78:
                    out.append(cur + "\n")
                    cur = "#"
                cur += " " + w
            out.append(cur + "\n")
        else:
            out.append(line)
    return "".join(out)


def write(paradigms):
    cells, disagreements = target(paradigms)
    rows = build_rows(cells)
    _, dropped = source_cells(paradigms)
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(wrap_header(table_text(rows, dropped)), encoding="utf-8")
    print(f"{OUT.relative_to(ROOT)}: {len(rows)} rows, {sum(len(r) for r in rows.values())} cells")
    for d in disagreements:
        print("  source and knowledge differ: " + d)


# ---- The check -------------------------------------------------------------

def module_cell(table, tag):
    """The module's cell for `tag` in a result (common.table), None when the
    module refused the lemma."""
    if table is None:
        return None
    i = TAGS.index(tag)
    if i < 6:
        return table.present_all[i]
    if i < 12:
        return table.imperfect[i - 6]
    if i < 18:
        return table.aorist[i - 12]
    if i < 20:
        return table.imperative[i - 18]
    return table.gerund


def _score(lemma, table, paradigm, only_rule):
    cells = source_cells({lemma: paradigm})[0].get(lemma, {})
    tags = [t for t in cells if not only_rule or rule(lemma, t) is not None]
    return sum(module_cell(table, t) == cells[t] for t in tags), len(tags)


def score(lemma, table, paradigm):
    """Every source cell of the lemma."""
    return _score(lemma, table, paradigm, False)


def tables(kept):
    return {REL: table_text(build_rows(target(kept)[0]), [])}


def source(paradigms=None):
    paradigms = paradigms or unimorph("ell")
    src, _ = source_cells(paradigms)
    return {lemma: paradigms[lemma] for lemma in sorted(src)}


def checked_source():
    """The source as the module is checked against (tools/accuracy.py):
    {lemma: [(form, features)]} without the lemmas that are no verbs of
    their own (inflected forms of έχω and είμαι, word groups), which the
    table keeps out too, and with the slips of FIXES corrected or
    dropped."""
    out = {}
    for lemma, paradigm in unimorph("ell").items():
        if not_lemma(lemma):
            continue
        cells = []
        for f, feats in paradigm:
            tag = BY_FEATURES.get(feats)
            if tag is not None and (lemma, tag) in FIXES:
                if FIXES[(lemma, tag)] is None:
                    continue
                f = FIXES[(lemma, tag)]
            cells.append((f, feats))
        out[lemma] = cells
    return out


def figures(paradigms=None):
    """The three figures: committed tables and rules alone over every source
    cell, and the unknown-verb check of the held-out tenth."""
    return common.figures("ell", source(paradigms), tables, score)


def model_differs(paradigms, conjugate):
    """The cells where the model and the module disagree, over the rows and
    the source lemmas: "lemma tag: model != module".  `conjugate(lemma)` is
    the module's result (None when it refuses the lemma)."""
    rows = build_rows(target(paradigms)[0])
    out = []
    for lemma in sorted(set(rows) | set(source(paradigms))):
        table = conjugate(lemma)
        if table is None:
            continue
        for tag in TAGS:
            want = form(lemma, tag, rows)
            if want is not None and module_cell(table, tag) != want:
                out.append(f"{lemma} {tag}: {want} != {module_cell(table, tag)}")
    return out


def check(paradigms):
    figs = figures(paradigms)
    common.report("ell", figs)
    src = source(paradigms)
    runner = Runner()
    rows = build_rows(target(paradigms)[0])
    names = sorted(set(rows) | set(src))
    results = runner.conjugate("ell", names)
    misses = [f"{l} {t}: {module_cell(common.table(results[l]), t)} != {f}"
              for l in src for t, f in source_cells({l: src[l]})[0].get(l, {}).items()
              if module_cell(common.table(results[l]), t) != f]
    for m in misses[:10]:
        print("  differs from the source on purpose: " + m)
    disagree = model_differs(paradigms, lambda lemma: common.table(results[lemma]))
    print(f"ell: model and module disagree on {len(disagree)} cells")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the table")
    args = ap.parse_args()
    paradigms = unimorph("ell")
    if not args.check:
        write(paradigms)
    check(paradigms)


if __name__ == "__main__":
    sys.exit(main())
