#!/usr/bin/env python3
"""The Romanian principal-parts lexicon and class list, from the UniMorph
paradigms and our own knowledge of Romanian.

    python tools/ron_lexicon.py           writes data/ron/lexicon.tsv and
                                          data/ron/classes.tsv
    python tools/ron_lexicon.py --check   conjugates every source lemma
                                          through the module and reports the
                                          cells it reproduces: with the
                                          tables, by the rules alone, and for
                                          the held-out tenth (cross-check)

Both tables keep exceptions only.  A verb gets a class row where its present
shows a class other than the one the rules would give it (the default of its
ending, or the class the module guesses from the word's shape); then a
`rows` cell exactly where a faithful model of the module's rules (MODEL
below, kept in step with src/ron.cpp) still differs from the source.  HAND
rows, written from Romanian grammar, are laid over the source's: the verbs
the source lacks, and the cells where it is wrong or where Romanian has two
forms and we keep the other one.
"""

import argparse
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402
from common import DATA, percent, unimorph, Runner  # noqa: E402

ROWS = DATA / "ron" / "lexicon.tsv"
CLASSES = DATA / "ron" / "classes.tsv"

FIELDS = ["prs1sg", "prs2sg", "prs3sg", "prs1pl", "prs2pl", "prs3pl", "sbjv3", "imp2sg",
          "ptcp", "ger", "ipfv1sg", "pfv3sg"]
LABELS = ["a-ez", "a-bare", "ea", "e", "i-esc", "i-bare", "ih-asc", "ih-bare"]
PERSONS = [("1", "SG"), ("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")]


def _tags(*features):
    return [frozenset(features + p) for p in PERSONS]


# The source cells we score, by the module's attribute and slot.
CELLS = {
    "present": _tags("V", "IND", "PRS"),
    "imperfect": _tags("V", "IND", "PST", "IPFV"),
    "simple_perfect": _tags("V", "IND", "PST", "PFV"),
    "pluperfect": _tags("V", "IND", "PST", "PRF"),
    "subjunctive": _tags("V", "SBJV", "PRS"),
    "imperative": [frozenset(("V", "POS", "IMP", "2", "SG")),
                   frozenset(("V", "POS", "IMP", "3", "PL"))],  # the voi form
    "participle": frozenset(("V.PTCP", "PST")),
    "gerund": frozenset(("V.CVB", "PRS")),
}

# ---------------------------------------------------------------------------
# Hand rows: lemma -> {field: form}, laid over what the source gives (a
# field set to None is left to the rules).  Written from Romanian grammar.
HAND = {
    # fi: e as the 3sg (este is its fuller form), and the short perfect fu,
    # fui (the source has the longer fuse, fusei).
    "fi": dict(prs1sg="sunt", prs2sg="ești", prs3sg="e", prs1pl="suntem", prs2pl="sunteți",
               prs3pl="sunt", sbjv3="fie", imp2sg="fii", ptcp="fost", ger="fiind",
               ipfv1sg="eram", pfv3sg="fu"),
    # trage: the present, subjunctive and imperative follow the rules of -e.
    "trage": dict(ptcp="tras", ger="trăgând", ipfv1sg="trăgeam", pfv3sg="trase"),
    "coborî": dict(prs1sg="cobor", prs2sg="cobori", prs3sg="coboară", prs1pl="coborâm",
                   prs2pl="coborâți", prs3pl="coboară", sbjv3="coboare", imp2sg="coboară",
                   ptcp="coborât", ger="coborând", ipfv1sg="coboram", pfv3sg="coborî"),
    "veghea": dict(prs1sg="veghez", prs2sg="veghezi", prs3sg="veghează", prs1pl="veghem",
                   prs2pl="vegheați", prs3pl="veghează", sbjv3="vegheze", imp2sg="veghează",
                   ptcp="vegheat", ger="veghind", ipfv1sg="vegheam", pfv3sg="veghe"),
}

# The rows kept exactly as written above, whatever the source says.
VERBATIM = {"fi", "trage", "coborî", "veghea"}

# Corrections to the source's paradigms, by row field: cells where it is
# wrong or where we keep the standard form of two.
FIXES = {
    "lăsa": dict(prs3pl="lasă"),       # the source has las
    "scoate": dict(pfv3sg="scoase"),   # the source mixes scoase with scoserăm
    "merge": dict(imp2sg="mergi"),     # intransitives take the 2sg: mergi, dormi,
    "dormi": dict(imp2sg="dormi"),     # auzi (the source has merge, doarme, aude)
    "auzi": dict(imp2sg="auzi"),
    # Slips in the source's presents.
    "pieri": dict(prs3pl="pier"),          # piere
    "turna": dict(prs3pl="toarnă"),        # torn
    "călca": dict(prs3pl="calcă"),         # calc
    "delăsa": dict(prs3pl="delasă"),       # delas
    "scăpăra": dict(prs3sg="scapără", imp2sg="scapără"),  # scapărtă
    "înnoda": dict(prs3sg="înnoadă", imp2sg="înnoadă"),   # înnoadǎ: a caron for the breve
    "recunoaște": dict(ipfv1sg="recunoșteam"),            # recunoașteam, unlike cunoșteam
    "cugeta": dict(prs2sg="cugeți"),                      # cugeti: t unpalatalised
    # lansa takes -ez (lansez, lansează); the source has lans, lansi, lansă
    "lansa": dict(prs1sg="lansez", prs2sg="lansezi", prs3sg="lansează", prs3pl="lansează",
                  sbjv3="lanseze", imp2sg="lansează"),
}

# The source cells that are plainly wrong (by FIXES above), by lemma and
# tag: the checked source leaves them out.
SOURCE_SLIPS = {
    "cugeta": ["V;IND;PRS;2;SG", "V;SBJV;PRS;2;SG"],
    "lansa": ["V;IND;PRS;1;SG", "V;IND;PRS;2;SG", "V;IND;PRS;3;SG", "V;IND;PRS;3;PL",
              "V;SBJV;PRS;1;SG", "V;SBJV;PRS;2;SG", "V;SBJV;PRS;3;SG", "V;SBJV;PRS;3;PL",
              "V;POS;IMP;2;SG"],
}

# Common verbs the source lacks, written from Romanian grammar: lemma, then
# the twelve fields in full ("-" where we leave the cell unchecked).  They
# are reduced to class and row cells like the source's paradigms.
EXTRA = """
avea am ai are avem aveți au aibă ai avut având aveam avu
da dau dai dă dăm dați dau dea dă dat dând dădeam dădu
vrea vreau vrei vrea vrem vreți vor vrea - vrut vrând voiam vru
ști știu știi știe știm știți știu știe știi știut știind știam știu
veni vin vii vine venim veniți vin vină vino venit venind veneam veni
vedea văd vezi vede vedem vedeți văd vadă vezi văzut văzând vedeam văzu
duce duc duci duce ducem duceți duc ducă du dus ducând duceam duse
pune pun pui pune punem puneți pun pună pune pus punând puneam puse
înțelege înțeleg înțelegi înțelege înțelegem înțelegeți înțeleg înțeleagă înțelege înțeles înțelegând înțelegeam înțelese
crede cred crezi crede credem credeți cred creadă crede crezut crezând credeam crezu
intra intru intri intră intrăm intrați intră intre intră intrat intrând intram intră
ajunge ajung ajungi ajunge ajungem ajungeți ajung ajungă ajunge ajuns ajungând ajungeam ajunse
cumpăra cumpăr cumperi cumpără cumpărăm cumpărați cumpără cumpere cumpără cumpărat cumpărând cumpăram cumpără
primi primesc primești primește primim primiți primesc primească primește primit primind primeam primi
aminti amintesc amintești amintește amintim amintiți amintesc amintească amintește amintit amintind aminteam aminti
privi privesc privești privește privim priviți privesc privească privește privit privind priveam privi
cădea cad cazi cade cădem cădeți cad cadă cazi căzut căzând cădeam căzu
fugi fug fugi fuge fugim fugiți fug fugă fugi fugit fugind fugeam fugi
coace coc coci coace coacem coaceți coc coacă coace copt coacând coceam coapse
tăia tai tai taie tăiem tăiați taie taie taie tăiat tăind tăiam tăie
coase cos coși coase coasem coaseți cos coasă coase cusut cosând coseam cusu
ninge ning ningi ninge ningem ningeți ning ningă ninge nins ningând ningeam ninse
durea dor dori doare durem dureți dor doară - durut durând duream duru
mirosi miros miroși miroase mirosim mirosiți miros miroasă miroase mirosit mirosind miroseam mirosi
desena desenez desenezi desenează desenăm desenați desenează deseneze desenează desenat desenând desenam desenă
afirma afirm afirmi afirmă afirmăm afirmați afirmă afirme afirmă afirmat afirmând afirmam afirmă
suferi sufăr suferi suferă suferim suferiți suferă sufere suferă suferit suferind suferam suferi
oferi ofer oferi oferă oferim oferiți oferă ofere oferă oferit oferind oferam oferi
atinge ating atingi atinge atingem atingeți ating atingă atinge atins atingând atingeam atinse
învinge înving învingi învinge învingem învingeți înving învingă învinge învins învingând învingeam învinse
suge sug sugi suge sugem sugeți sug sugă suge supt sugând sugeam supse
înghiți înghit înghiți înghite înghițim înghițiți înghit înghită înghite înghițit înghițind înghițeam înghiți
alege aleg alegi alege alegem alegeți aleg aleagă alege ales alegând alegeam alese
culege culeg culegi culege culegem culegeți culeg culeagă culege cules culegând culegeam culese
încuia încui încui încuie încuiem încuiați încuie încuie încuie încuiat încuind încuiam încuie
descuia descui descui descuie descuiem descuiați descuie descuie descuie descuiat descuind descuiam descuie
sui sui sui suie suim suiți suie suie suie suit suind suiam sui
continua continui continui continuă continuăm continuați continuă continue continuă continuat continuând continuam continuă
aduna adun aduni adună adunăm adunați adună adune adună adunat adunând adunam adună
preda predau predai predă predăm predați predau predea predă predat predând predam predă
repeta repet repeți repetă repetăm repetați repetă repete repetă repetat repetând repetam repetă
costa cost costi costă costăm costați costă coste costă costat costând costam costă
trebui - - trebuie - - trebuie trebuiască - trebuit trebuind trebuiam trebui
ploua plou ploui plouă plouăm plouați plouă plouă - plouat plouând plouam plouă
"""

# Cells every table keeps even where the rules would now make them: the
# participle of merge, the perfect of arde and the imperative of face, and
# the perfect 3sg of every verb in -ia (studie, copie, tăie), which the
# plain rule would make in -iă.
KEEP = {"merge": ("ptcp",), "arde": ("pfv3sg",), "face": ("imp2sg",)}


def kept_fields(lemma):
    return KEEP.get(lemma, ()) + (("pfv3sg",) if lemma.endswith("ia") else ())


# Class rows laid over what the source's presents show.
HAND_CLASSES = {
    "gusta": "a-bare",
    "dormi": "i-bare",
    # Only the third persons are in use (trebuie); the others, when made,
    # take -esc (trebuiesc), and the class says so where the third persons
    # alone would read as one without it.
    "trebui": "i-esc",
}

# Source lemmas left out: phrases (white space inside) and words in another
# script; and verbs that must stay in neither table.
SKIP = set()


# ---------------------------------------------------------------------------
# The model of the module's rules.

def ending_of(word):
    if len(word.encode()) >= 2 and word.endswith("ea"):
        return "Ea"
    if word.endswith("a"):
        return "A"
    if word.endswith("e"):
        return "E"
    if word.endswith("i"):
        return "I"
    if word.endswith("î"):
        return "Ih"
    return None


DEFAULT = {"A": "a-ez", "Ea": "ea", "E": "e", "I": "i-esc", "Ih": "ih-asc"}


def stem_of(word, ending):
    return word[:-2] if ending == "Ea" else word[:-1]


# Endings of -a verbs that mostly conjugate without -ez: aplica, pleca,
# nega, cânta, ajuta, agăța, admira, jura, schimba, afla, acuza, inunda,
# declara, șuiera, merita, înclina, combina, urca, mișca, așeza,
# dărâma.
BARE_A = ("ica", "eca", "ega", "ânta", "uta", "ăța", "ira", "ura", "mba", "fla", "uza", "unda",
          "ara", "iera", "ita", "lina", "bina", "urca", "șca", "eza", "âma")


def guess_a_class(word):
    """The module's class of an -a verb that no BARE_A ending names: by its
    syllables (groups of vowels) and the vowels of its last stem syllable."""
    stem = word[:-1]
    groups = re.findall(f"[{VOWELS}]+", stem)
    # the final -a joins a vowel before it (studia: stu-dia)
    syllables = len(groups) + (0 if stem[-1:] and stem[-1] in VOWELS else 1)
    last = groups[-1] if groups else ""
    if syllables >= 4:
        return "a-ez"
    if last in ("ă", "u"):
        return "a-bare"
    return "a-ez"


GUESS = DATA / "ron" / "guess.tsv"
_learned = []


def learned_rows():
    """The lines of the class guesser (data/ron/guess.tsv), as the module
    reads them."""
    if not _learned:
        lines = [line.split("\t") for line in GUESS.read_text(encoding="utf-8").splitlines()
                 if line and not line.startswith("#")]
        _learned.append([(f[0], f[1:]) for f in lines])
    return _learned[0]


def learned_class(word):
    """The class the guesser's present 1sg tells, or None where it has no
    opinion (as src/ron.cpp's learned_class)."""
    import guess
    edits = guess.classify(learned_rows(), word)
    if not edits or edits[0] == "-" or ":" not in edits[0]:
        return None
    edit = edits[0]
    suffix = edit.split(":", 1)[1]
    if word.endswith("a"):
        return "a-ez" if edit in ("1:ez", "1:hez") else "a-bare"
    if word.endswith("i"):
        return "i-esc" if suffix.endswith("esc") else "i-bare"
    return "ih-asc" if suffix.endswith("ăsc") else "ih-bare"


def guess_class(word):
    """The class the module gives a word without a class row: the class the
    learned guesser tells for -a, -i, -î, else the default of its ending, but
    a-bare for the endings in BARE_A and by guess_a_class for the other -a
    verbs."""
    if word.endswith(("chea", "ghea")):
        return "a-ez"
    if ending_of(word) in ("A", "I", "Ih") and (learned := learned_class(word)):
        return learned
    if word.endswith(BARE_A):
        return "a-bare"
    if word.endswith(("chea", "ghea")):
        return "a-ez"  # veghez, îngenunchez
    if ending_of(word) == "A":
        return guess_a_class(word)
    if word.endswith("âi") and [c for c in word[:-2] if c in VOWELS][-1:] == ["â"]:
        return "i-bare"  # bâzâi, țârâi: the sound-verbs in -âi after an â
    return DEFAULT[ending_of(word)]


# Verbal prefixes, longest first, and the bases whose compounds go their own
# way (presta, consta are not conjugated like sta).
PREFIXES = sorted(["contra", "supra", "trans", "inter", "între", "stră", "răs", "răz", "des",
                   "dez", "dis", "com", "con", "pre", "pro", "per", "sub", "sur", "ab", "ad",
                   "de", "ex", "în", "îm", "ne", "re", "a"], key=len, reverse=True)
NOT_INHERITED = {"sta"}


def base_of(word, rows, classes):
    """(prefix, base) of a word built with one or two prefixes on a verb of
    the tables, or None."""
    def listed(rest):
        return len(rest) >= 3 and rest not in NOT_INHERITED and (rest in rows or rest in classes)
    for p in PREFIXES:
        if word.startswith(p) and listed(word[len(p):]):
            return p, word[len(p):]
    for p in PREFIXES:
        if not word.startswith(p):
            continue
        rest = word[len(p):]
        for q in PREFIXES:
            if rest.startswith(q) and listed(rest[len(q):]):
                return p + q, rest[len(q):]
    return None


def effective(word, rows, classes):
    """(class, row) the module gives `word` with these tables."""
    if word in rows or word in classes:
        return classes.get(word) or guess_class(word), rows.get(word, {})
    b = base_of(word, rows, classes)
    if b:
        p, base = b
        return (classes.get(base) or guess_class(base),
                {f: p + v for f, v in rows.get(base, {}).items()})
    return guess_class(word), {}


def sc_to_st(x):
    """A stem in -sc, -șc before -i, -e: -șt (caști, caște), else None."""
    if x.endswith(("sc", "șc")):
        return x[:-2] + "șt"
    return None


def palatalize(x):
    if x.endswith("st"):
        return x[:-2] + "șt"
    if sc_to_st(x):
        return sc_to_st(x)
    if x and x[-1] in "sdt":
        return x[:-1] + {"s": "ș", "d": "z", "t": "ț"}[x[-1]]
    return x


def diphthongize(x, opening="eo"):
    for i in range(len(x) - 1, -1, -1):
        c = x[i]
        if c == "e" and i > 0 and x[i - 1] == "i":
            return x  # șuieră, cutreieră
        if c in opening:
            return x[:i + 1] + "a" + x[i + 1:]
        if c in "eo":
            return x
        if c in "aăâîiu":
            return x
    return x


VOWELS = "aăâeiîou"


def reduce(p):
    if not p.endswith("se"):
        return p
    c = p[:-2]
    end = len(c)
    while end > 0 and c[end - 1] not in VOWELS:
        end -= 1
    start = end
    while start > 0 and c[start - 1] in VOWELS:
        start -= 1
    if end == 0 or start == 0:
        return p
    group = c[start:end]
    new = {"oa": "o", "a": "ă"}.get(group)
    if new is None:
        return p
    return c[:start] + new + c[end:] + "se"


# The stems of -e whose participle is in -s: prinde prins, trage tras,
# duce dus, zice zis, pune pus, merge mers, întoarce întors, scrie scris.
SIGMATIC = ("nd", "ng", "rg", "lg", "rc", "ag", "ug", "uc", "ic", "id", "un", "ri")


def mono(s):
    """The stem with the oa of its last syllable closed to o (scoate:
    scoteam, cunoaște: cunosc)."""
    i = s.rfind("oa")
    if i >= 0 and all(c not in VOWELS for c in s[i + 2:]):
        return s[:i] + "o" + s[i + 2:]
    return s


def sigmatic(s):
    """The participle in -s of an -e stem of that shape, else None."""
    if not s.endswith(SIGMATIC):
        return None
    return mono(s if s.endswith("ri") else s[:-1]) + "s"


def open_a(s):
    """The stressed stem of an -a verb without -ez: a stem of one syllable
    (after în-, îm-) whose vowel is ă opens it to a (las, lasă, încarc);
    None for any other."""
    head = s[:2] if s.startswith(("în", "îm")) else ""
    groups = re.findall(f"[{VOWELS}]+", s[len(head):])
    if groups != ["ă"]:
        return None
    i = s.index("ă", len(head))
    return s[:i] + "a" + s[i + 1:]


def front_a(s):
    """The unstressed stem of an -a verb without -ez before -i and -e: a
    stem of two syllables or more whose last vowel is ă turns it e (număr:
    numeri, numere); None for any other."""
    groups = list(re.finditer(f"[{VOWELS}]+", s))
    if len(groups) < 2 or groups[-1].group() != "ă":
        return None
    i = groups[-1].start()
    return s[:i] + "e" + s[i + 1:]


def last_e_unstressed(s):
    """Whether the last vowel of an -a stem without -ez is an e of the last
    of two syllables or more (after în-, îm-), which stays e in the 3rd
    persons (fulgeră, judecă)."""
    s = s[2:] if s.startswith(("în", "îm")) else s
    groups = re.findall(f"[{VOWELS}]+", s)
    if len(groups) < 2 or groups[-1] != "e":
        return False
    # a prefix before a root of one syllable leaves the stress on the root:
    # retează, deșteaptă, aleargă
    return not any(s.startswith(p) and len(re.findall(f"[{VOWELS}]+", s[len(p):])) == 1
                   for p in PREFIXES)


def model(word, klass=None, row=None):
    """{attribute: value} as the module builds it for `word`, with class
    label `klass` (None: as the module chooses) and row cells `row`."""
    row = row or {}
    ending = ending_of(word)
    klass = klass or guess_class(word)
    s = stem_of(word, ending)
    # -chea, -ghea: veghea, îngenunchea.
    palatal_ea = ending == "Ea" and s.endswith(("ch", "gh"))
    t = s + "h" if s.endswith(("c", "g")) else s
    pal, dip = palatalize(s), diphthongize(s)
    # Before an ending in -e only o opens (doarme, poarte; plece, alerge).
    dip_e = dip if diphthongize(s, "o") != s else s
    first_pl_a = s + ("em" if s and s[-1] in "aeiou" else "ăm")
    a1 = open_a(s)  # las, lași, lasă, lase; but număr, numără
    third_a = (a1 or (s if last_e_unstressed(s) else dip)) + "ă"
    # -ia without -ez: sperii, sperie; mângâi, mângâie.
    ia = ending == "A" and s.endswith("i")
    ia1 = s if len(s) >= 2 and s[-2] in VOWELS else s + "i"
    eaza = s + "ază" if s.endswith("i") else t + "ează"
    after_vowel = bool(s) and s[-1] in "aăâeou"
    esc = s + "i" if after_vowel else s
    # -e verbs: pune pui, rămâne rămâi; scrie scriu; cunoaște cunosc.
    e1, e2, e_sub = s, pal + "i", dip + "ă"
    if len(s) >= 2 and s[-1] == "n" and s[-2] in VOWELS:
        e2 = s[:-1] + "i"
    if s and s[-1] in VOWELS:
        e1, e_sub = s + "u", s + "e"
    if s.endswith("șt"):
        e2 = mono(s) + "i"
        e1 = mono(s[:-2]) + "sc"
        e_sub = s[:-2] + "scă"
    table = {
        "a-ez": [t + "ez", t + "ezi", eaza, first_pl_a, s + "ați", eaza] if ending != "Ea"
                else [t + "ez", t + "ezi", eaza, s + "em", s + "eați", eaza],
        "a-bare": [a1 or s, palatalize(a1 or front_a(s) or s) + "i", third_a, first_pl_a,
                   s + "ați", third_a] if not ia
                  else [ia1, ia1, s + "e", first_pl_a, s + "ați", s + "e"],
        "ea": [e1, e2, s + "e", s + "em", s + "eți", e1],
        "e": [e1, e2, s + "e", s + "em", s + "eți", e1],
        "i-esc": [esc + "esc", esc + "ești", esc + "ește", s + "im", s + "iți", esc + "esc"],
        "i-bare": [s, pal + "i", dip_e + "e", s + "im", s + "iți", s] if not after_vowel
                  else [s + "i", s + "i", s + "ie", s + "im", s + "iți", s + "ie"],
        "ih-asc": [s + "ăsc", s + "ăști", s + "ăște", s + "âm", s + "âți", s + "ăsc"],
        "ih-bare": [s, pal + "i", dip + "ă", s + "âm", s + "âți", dip + "ă"],
    }[klass]
    present = [row.get(f) or table[i] for i, f in enumerate(FIELDS[:6])]
    # Participle, gerund.
    if row.get("ptcp"):
        pp = row["ptcp"]
    elif ending in ("A", "I"):
        pp = word + "t"
    elif ending == "E" and s.endswith("șt"):
        pp = mono(s[:-2]) + "scut"
    elif ending == "E" and sigmatic(s):
        pp = sigmatic(s)
    elif ending == "Ea" and palatal_ea:
        pp = s + "eat"  # vegheat
    elif ending in ("Ea", "E"):
        pp = s + "ut"
    else:
        pp = s + "ât"
    if row.get("ger"):
        ger = row["ger"]
    elif ending == "I":
        ger = word + "nd"
    elif ending == "Ea" and palatal_ea:
        ger = s + "ind"  # veghind
    elif s.endswith("i"):
        ger = s + ("nd" if len(s) >= 2 and s[-2] in VOWELS else "ind")
    elif ending == "E" and s.endswith("d"):
        ger = s[:-1] + "zând"
    elif ending == "E" and s.endswith("șt"):
        ger = mono(s[:-2]) + "scând"
    else:
        ger = (mono(s) if ending == "E" else s) + "ând"
    # Imperfect.
    if row.get("ipfv1sg"):
        b = row["ipfv1sg"]
        b = b[:-1] if b.endswith("m") else b
    elif ending in ("A", "Ea"):
        b = word.rstrip("a") + "a"
    elif ending in ("E", "I"):
        if not s or s[-1] not in "aeiouăâî":
            b = (mono(s) if ending == "E" else s) + "ea"
        else:
            b = word.rstrip("e")
            if b.endswith("ii"):
                b = b[:-1]
            b += "a"
    else:
        b = s + "a"
    imperfect = [b + "m", b + "i", b, b + "m", b + "ți", b + "u"]
    # Perfect base.
    if row.get("pfv3sg"):
        x = row["pfv3sg"]
    elif not pp.endswith("t"):
        x = pp + "e"
        if ending == "E" and mono(s) != s and "o" in pp:
            i = pp.rfind("o")
            x = pp[:i + 1] + "a" + pp[i + 1:] + "e"  # scos: scoase, întors: întoarse
    elif ending == "A":
        x = pp[:-2] + "ă"
    else:
        x = pp[:-1]
    if x.endswith("ă"):
        p = x[:-1] + "a"
    elif x.endswith("se"):
        p = x
    elif len(x.encode()) >= 3 and x.endswith(("che", "ghe")):
        p = x + "a"
    elif ending in ("A", "Ea") and x.endswith("e"):
        p = x[:-1] + "a"
    elif x.endswith("î"):
        p = x[:-1] + "â"
    else:
        p = x
    r = reduce(p)
    if row.get("pfv3sg"):
        third = row["pfv3sg"]
    elif ending == "Ih":
        third = word
    elif ending == "A":
        third = p[:-1] + ("e" if p.endswith("ia") else "ă")
    elif palatal_ea:
        third = s + "e"  # veghe
    else:
        third = p
    perfect = [r + "i", r + "și", third, p + "răm", p + "răți", p + "ră"]
    q = "fusese" if word == "fi" else r + "se"
    pluperfect = [q + "m", q + "și", q, q + "răm", q + "răți", q + "ră"]
    # Subjunctive, imperative.
    if row.get("sbjv3"):
        third = row["sbjv3"]
    else:
        bare = a1 or (front_a(s) if dip_e == s else None) or dip_e
        third = {"a-ez": t + "eze", "a-bare": s + "e" if ia else (sc_to_st(bare) or bare) + "e",
                 "i-esc": s + ("iască" if after_vowel else "ească"), "ih-asc": s + "ască",
                 "i-bare": s + "ie" if after_vowel else dip + "ă",
                 "ea": e_sub, "e": e_sub}.get(klass, dip + "ă")
    if word == "fi":
        subjunctive = ["fiu", "fii", "fie", "fim", "fiți", "fie"]
        imperative = ["fii", "fiți"]
    else:
        subjunctive = present[:2] + [third] + present[3:5] + [third]
        imperative = [row.get("imp2sg") or present[2], present[4]]
    return {"infinitive": word, "gerund": ger, "participle": pp, "imperative": imperative,
            "present": present, "imperfect": imperfect, "simple_perfect": perfect,
            "pluperfect": pluperfect, "subjunctive": subjunctive}


# ---------------------------------------------------------------------------
# From the source to the tables.

def cells_of(paradigm):
    """{features: form} with "a " and "să " dropped (the first form of a cell)."""
    out = {}
    for form, feats in paradigm:
        if "NEG" in feats:
            continue
        if form.startswith("să "):
            form = form[3:]
        if form.startswith("a ") and "NFIN" in feats:
            form = form[2:]
        out.setdefault(feats, form)
    return out


def source_table(paradigm):
    """The source's cells as {attribute: value} (None where it has none)."""
    cells = cells_of(paradigm)
    out = {}
    for attr, tags in CELLS.items():
        out[attr] = [cells.get(t) for t in tags] if isinstance(tags, list) else cells.get(tags)
    return out


def want_from_parts(cells):
    """A source-like table from the twelve fields of an EXTRA line."""
    f = dict(zip(FIELDS, [None if c == "-" else c for c in cells]))
    present = [f[x] for x in FIELDS[:6]]
    return {
        "present": present,
        "imperfect": [f["ipfv1sg"], None, None, None, None, None],
        "simple_perfect": [None, None, f["pfv3sg"], None, None, None],
        "pluperfect": [None] * 6,
        "subjunctive": [None, None, f["sbjv3"], None, None, None],
        "imperative": [f["imp2sg"], None],
        "participle": f["ptcp"],
        "gerund": f["ger"],
    }


def fix_want(want, fixes):
    """The source table with our corrections laid over it."""
    want = {k: list(v) if isinstance(v, list) else v for k, v in want.items()}
    for field, value in fixes.items():
        if field.startswith("prs"):
            i = FIELDS.index(field)
            want["present"][i] = value
            if i in (0, 1, 3, 4):
                want["subjunctive"][i] = value
        elif field == "sbjv3":
            want["subjunctive"][2] = want["subjunctive"][5] = value
        elif field == "imp2sg":
            want["imperative"][0] = value
        elif field == "pfv3sg":
            want["simple_perfect"] = [None, None, value, None, None, None]
            want["pluperfect"] = [None] * 6
        elif field == "ipfv1sg":
            want["imperfect"] = [value] + [None] * 5
        else:
            want[{"ptcp": "participle", "ger": "gerund"}[field]] = value
    return want


def want_cell(want, field):
    """The source's form for a row field."""
    if field.startswith("prs"):
        return want["present"][FIELDS.index(field)]
    return {"sbjv3": want["subjunctive"][2], "imp2sg": want["imperative"][0],
            "ptcp": want["participle"], "ger": want["gerund"], "ipfv1sg": want["imperfect"][0],
            "pfv3sg": want["simple_perfect"][2]}[field]


def differs(got, want):
    return any(w is not None and g != w for g, w in zip(got, want))


def usable(lemma):
    return (lemma and " " not in lemma and ending_of(lemma) is not None
            and all(c.isalpha() or c == "-" for c in lemma)
            and all(c < "\u0370" or c in "ășțâîĂȘȚÂÎ" for c in lemma))


def score(got, want):
    """(agree, total) over the source's cells."""
    agree = total = 0
    for attr, value in want.items():
        values = value if isinstance(value, list) else [value]
        mine = got.get(attr)
        mine = mine if isinstance(mine, list) else [mine]
        for i, w in enumerate(values):
            if w is None:
                continue
            total += 1
            agree += mine[i] == w
    return agree, total


def present_score(word, klass, want):
    got = model(word, klass)
    agree = sum(g == w for g, w in zip(got["present"], want["present"]) if w)
    sub = want["subjunctive"]
    agree += sub[2] is not None and got["subjunctive"][2] == sub[2]
    return agree


def choose_class(word, want):
    """The class whose rules best fit the source's present and subjunctive;
    the module's own choice wins a tie."""
    guess = guess_class(word)
    best, best_score = guess, present_score(word, guess, want)
    for label in LABELS:
        sc = present_score(word, label, want)
        if sc > best_score:
            best, best_score = label, sc
    return best


def derive(word, want, klass):
    """The row cells that make the model reproduce `want`."""
    row = {}
    got = model(word, klass)
    for i, f in enumerate(FIELDS[:6]):
        if want["present"][i] and got["present"][i] != want["present"][i]:
            row[f] = want["present"][i]
    got = model(word, klass, row)
    sub = want["subjunctive"][2]
    if sub and got["subjunctive"][2] != sub:
        row["sbjv3"] = sub
    imp = want["imperative"][0]
    if imp and got["imperative"][0] != imp:
        row["imp2sg"] = imp
    for attr, field in (("participle", "ptcp"), ("gerund", "ger")):
        if want[attr] and got[attr] != want[attr]:
            row[field] = want[attr]
    got = model(word, klass, row)
    if want["imperfect"][0] and differs(got["imperfect"], want["imperfect"]):
        row["ipfv1sg"] = want["imperfect"][0]
    got = model(word, klass, row)
    perfect = want["simple_perfect"] + want["pluperfect"]
    if want["simple_perfect"][2] and differs(got["simple_perfect"] + got["pluperfect"], perfect):
        trial = dict(row, pfv3sg=want["simple_perfect"][2])
        if score(model(word, klass, trial), want)[0] > score(got, want)[0]:
            row = trial
    return row


def build(source):
    """(rows, classes): {lemma: {field: form}} and {lemma: label}.  Shorter
    lemmas first, so that a compound sees the entries of its base."""
    rows, classes = {}, {}
    wants = {lemma: source_table(p) for lemma, p in source.items()
             if usable(lemma) and lemma not in SKIP}
    for line in EXTRA.strip().splitlines():
        fields = line.split()
        wants.setdefault(fields[0], want_from_parts(fields[1:]))
    for lemma in sorted(wants, key=lambda w: (len(w), w)):
        want = fix_want(wants[lemma], FIXES.get(lemma, {}))
        if lemma in VERBATIM:
            rows[lemma] = dict(HAND[lemma])
            continue
        klass = HAND_CLASSES.get(lemma) or choose_class(lemma, want)
        row = derive(lemma, want, klass)
        if lemma in HAND:
            row = {k: v for k, v in {**row, **HAND[lemma]}.items() if v}
        forced = kept_fields(lemma)
        for field in forced:
            value = want_cell(want, field)
            if value:
                row[field] = value
        inherited = base_of(lemma, rows, classes)
        if inherited and lemma not in HAND and lemma not in HAND_CLASSES and not forced:
            mine = score(model(lemma, klass, row), want)[0]
            theirs = score(model(lemma, *effective(lemma, rows, classes)), want)[0]
            if theirs >= mine:
                continue
        if row:
            rows[lemma] = row
        if klass != guess_class(lemma) or (inherited and not row):
            classes[lemma] = klass
    return rows, classes


ROWS_HEADER = """\
# Romanian principal parts: the cells the rules would get wrong, one verb a
# line, keyed by the infinitive without "a ".  "-" (or an empty or missing
# field) means the cell is derived by rule.  prs1sg ... prs3pl: the present;
# sbjv3: the subjunctive 3rd person (singular and plural); imp2sg: the
# imperative 2sg; ptcp: the past participle; ger: the gerund; ipfv1sg: the
# imperfect 1sg; pfv3sg: the simple perfect 3sg (its base also makes the
# other persons and the pluperfect).
# Source: the UniMorph Romanian paradigms (CC BY-SA 3.0), reduced by
# tools/ron_lexicon.py to the cells the rules miss, with rows written from
# Romanian grammar for common verbs the source lacks (avea, da, vrea, ști,
# veni, vedea, duce, pune, tăia, ...).  Source forms not followed: fi este,
# fuse, fusei (we keep e, fu, fui); lăsa 3pl las (lasă); scoate and roade
# scoserăm, roserăm (scoaserăm, roaserăm); the 3rd persons pieri piere,
# turna torn, călca calc, delăsa delas, scăpăra scapărtă, înnoda înnoadǎ
# (pier, toarnă, calcă, delasă, scapără, înnoadă); the imperfect
# recunoașteam (recunoșteam); cugeta 2sg cugeti (cugeți); lansa without -ez
# (lansez, lansează); the imperatives merge, doarme, aude (mergi,
# dormi, auzi); the perfect and pluperfect 1sg, 2sg of trage,
# atrage, retrage, extrage, sparge, scoace, răscoace without the raised
# vowel (we write trăsei, spărsei, scopsei).  Source lemmas left out: the
# phrases (ajunge la majorat, da jos, ...) and one word in Cyrillic letters.
# Verbs in -ia keep their perfect 3sg in -ie (studie, tăie) even where the
# rules would make it.
# lemma\tprs1sg\tprs2sg\tprs3sg\tprs1pl\tprs2pl\tprs3pl\tsbjv3\timp2sg\tptcp\tger\tipfv1sg\tpfv3sg
"""

CLASSES_HEADER = """\
# Romanian conjugation classes: the infinitive and its class, for the verbs
# whose class is not the one the rules would give them: the default of the
# ending (a-ez for -a, ea for -ea, e for -e, i-esc for -i, ih-asc for -î),
# a-bare for the -a endings that mostly go without -ez (-ica, -eca, -ura,
# ...), a-ez for -chea, -ghea, or for a compound, the class of the listed
# verb it is built on.
# Source: the presents of the UniMorph Romanian paradigms (CC BY-SA 3.0),
# classified by tools/ron_lexicon.py, with hand rows from Romanian grammar.
# lemma\tclass (a-ez a-bare ea e i-esc i-bare ih-asc ih-bare)
"""


LETTERS = set("abcdefghijklmnopqrstuvwxyzăâîșț-")


def render(rows, classes):
    for lemma, row in rows.items():
        for form in [lemma, *row.values()]:
            if not set(form) <= LETTERS:
                sys.exit(f"not Romanian letters in the row of {lemma}: {form}")
    row_lines = []
    for lemma in sorted(rows):
        cells = [rows[lemma].get(f, "-") for f in FIELDS]
        while cells and cells[-1] == "-":
            cells.pop()
        row_lines.append("\t".join([lemma] + cells))
    class_lines = [f"{lemma}\t{classes[lemma]}" for lemma in sorted(classes)]
    return (ROWS_HEADER + "\n".join(row_lines) + "\n",
            CLASSES_HEADER + "\n".join(class_lines) + "\n")


def write_tables(source):
    # the class guesser as tools/guess.py learns it from this source (the
    # module reads that table beside these)
    import guess
    import ron_guess
    _learned[:] = [guess.learn_for(ron_guess, ron_guess.columns(source))]
    rows, classes = build(source)
    rows_text, classes_text = render(rows, classes)
    return {"ron/lexicon.tsv": rows_text, "ron/classes.tsv": classes_text}


def module_score(lemma, table, paradigm):
    """(agree, total) of the module's result (None: refused) on one source
    paradigm."""
    want = source_table(paradigm)
    if table is None:
        return 0, score({}, want)[1]
    return score({attr: getattr(table, attr) for attr in CELLS}, want)


def usable_source(source=None):
    source = source if source is not None else unimorph("ron")
    return {lemma: source[lemma] for lemma in sorted(source) if usable(lemma)}


def checked_source():
    """The source without the cells that are plainly wrong (SOURCE_SLIPS:
    cugeta's 2sg cugeti for cugeți, lansa's presents without -ez), for
    tools/accuracy.py."""
    out = {}
    for lemma, paradigm in unimorph("ron").items():
        slips = {frozenset(t.split(";")) for t in SOURCE_SLIPS.get(lemma, ())}
        out[lemma] = [(f, fs) for f, fs in paradigm if fs not in slips]
    return out


def figures(source=None):
    """The three figures of --check (tools/accuracy.py reads them)."""
    return common.figures("ron", usable_source(source), write_tables, module_score)


def read_tables():
    """(rows, classes) of the committed tables, as build() makes them."""
    def lines(path):
        for line in path.read_text(encoding="utf-8").splitlines():
            if line and not line.startswith("#"):
                yield line.split("\t")
    rows = {f[0]: {k: v for k, v in zip(FIELDS, f[1:]) if v not in ("", "-")}
            for f in lines(ROWS)}
    classes = {f[0]: f[1] for f in lines(CLASSES)}
    return rows, classes


def model_disagreements(lemmas, conjugate):
    """The (lemma, cell) where the model of the rules, over the committed
    tables, and the module (`conjugate(lemma)`, which raises ValueError
    where it refuses the lemma) differ."""
    rows, classes = read_tables()
    out = []
    for lemma in lemmas:
        want = model(lemma, *effective(lemma, rows, classes))
        try:
            r = conjugate(lemma)
        except ValueError:
            out.append((lemma, "refused"))
            continue
        out += [(lemma, attr) for attr in CELLS if getattr(r, attr) != want[attr]]
    return out


def check(source):
    lemmas = usable_source(source)
    results = Runner().conjugate("ron", lemmas)
    misses = [lemma for lemma, p in lemmas.items()
              if (lambda a, t: a < t)(*module_score(lemma, common.table(results[lemma]), p))]
    common.report("ron", figures(source))
    print(f"  lemmas not wholly reproduced: {len(misses)}:", " ".join(misses))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--model", action="store_true",
                        help="score the Python model of the rules over the written tables")
    args = parser.parse_args()
    source = unimorph("ron")
    if args.check:
        check(source)
        return
    tables = write_tables(source)
    ROWS.parent.mkdir(parents=True, exist_ok=True)
    ROWS.write_text(tables["ron/lexicon.tsv"], encoding="utf-8")
    CLASSES.write_text(tables["ron/classes.tsv"], encoding="utf-8")
    rows, classes = build(source)
    print(f"{ROWS.relative_to(DATA.parent)}: {len(rows)} rows; "
          f"{CLASSES.relative_to(DATA.parent)}: {len(classes)} rows")
    if args.model:
        a = t = 0
        for lemma, paradigm in source.items():
            if not usable(lemma):
                continue
            row = rows.get(lemma, {})
            got = model(lemma, classes.get(lemma), row)
            x, y = score(got, source_table(paradigm))
            a += x
            t += y
        print("model with the tables:", percent(a, t))


if __name__ == "__main__":
    main()
