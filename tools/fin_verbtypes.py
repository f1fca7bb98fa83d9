"""A model of Finnish verb inflection: the principal parts of a verb worked
out from its first infinitive alone.

The verb type follows from the shape of the infinitive (the Kotus
conjugation types 52-78, grouped as the six types of school grammar):

  I    vowel + a/ä     sanoa, lukea, antaa, oppia   (Kotus 52-61)
  II   vowel + da/dä   saada, juoda, voida, arvioida (62-65)
  III  lla/nna/rra/sta tulla, mennä, purra, pestä, ajatella (66-67)
  IV   a/o/u/y + ta    tavata, haluta, pudota, hypätä (73-74)
  V    ita/itä         valita, tarvita, merkitä (69), hävitä (75)
  VI   eta/etä         vanheta, lämmetä, parata (72), todeta, hävetä (74)

Consonant gradation alternates a strong and a weak grade of the consonant
that opens the stem's last syllable: kk/k, pp/p, tt/t, k/-, p/v, t/d,
nk/ng, mp/mm, lt/ll, nt/nn, rt/rr, ht/hd, lk/lj and rk/rj before e, lp/lv,
rp/rv.  In type I the infinitive shows the strong grade and the weak one
follows by rule (antaa -> annan).  In types III-VI the infinitive shows the
weak grade and the present the strong one (tavata -> tapaan); going from
weak to strong is not always decidable (v may be the weak grade of p or a
plain v: tavata -> tapaan but kuvata -> kuvaan; a lost k leaves no trace:
pelätä -> pelkään but kerätä -> kerään).  STRONG_POLICY says, per verb
class and weak onset, where the source's paradigms and the productive
patterns settle it; KNOWN_STRONG lists the old verbs that go against them.

`predict(lemma)` returns a `Prediction`: the verb type and the principal
parts the model is sure of, keyed by the lexicon's cell names.  A cell is
left out, with its reason in `unsure`, whenever the infinitive does not
decide it:
  - a strong grade that STRONG_POLICY leaves undecided;
  - the past of -taa/-tää after a vowel (huutaa -> huusi but noutaa ->
    nouti, löytää -> löysi but pitää -> piti);
  - the past of a two-syllable -aa verb with e or i in its first syllable
    (o-past or not);
  - the weak grade of hk in type I (nahkoa -> nahon but hehkua -> hehkun);
  - verbs of their own (olla, tehdä, nähdä, käydä, juosta, tuntea, ...),
    left to the hand-written rows.
-eta verbs are taken as type 72 (vanheta -> vanhenee), the productive one,
save the listed verbs of type 74 (todeta -> toteaa); -ita verbs as type 69
(valita -> valitsee) save the listed ones of type 75 (hävitä -> häviää).
"""

from dataclasses import dataclass, field

VOWELS = set("aeiouyäö")

CELLS = ["p1sg", "p3sg", "pst1sg", "pst3sg", "nut", "pass_prs", "pass_pst", "imp2sg",
         "p3pl", "imp2pl", "cond3sg", "pot3sg"]


@dataclass
class Prediction:
    kind: str = ""  # a short label of the verb type, for reports
    parts: dict = field(default_factory=dict)
    # Cells the model declines, with the reason (for reports).
    unsure: dict = field(default_factory=dict)


def _one_syllable(v1, v2):
    """Whether two adjacent vowels are one syllable: a long vowel or a
    diphthong (ai, au, ie, uo, yö, äy, ...)."""
    return v1 == v2 or v2 in "iuy" or v1 + v2 in ("ie", "uo", "yö")


def syllables(word):
    """The number of syllables: each vowel, long vowel or diphthong (taken
    greedily from the left: ai-e, i-o-a) is one."""
    n = i = 0
    while i < len(word):
        if word[i] in VOWELS:
            n += 1
            if i + 1 < len(word) and word[i + 1] in VOWELS and _one_syllable(word[i], word[i + 1]):
                i += 1
        i += 1
    return n


def split_last_onset(stem):
    """stem = head + onset + vowels, where vowels is the last syllable's
    vowel (or long vowel or diphthong) and onset the consonants before it
    ("" where two syllables meet with nothing between them: kye-, pae-)."""
    i = len(stem)
    while i > 0 and stem[i - 1] in VOWELS:
        i -= 1
    run = len(stem) - i
    # ie, uo, yö are diphthongs only in a first syllable; a third vowel
    # always opens a syllable of its own (vai-e-, liu-e-).
    if run >= 3 or (run == 2 and (not _one_syllable(stem[-2], stem[-1]) or (
            stem[-2:] in ("ie", "uo", "yö") and VOWELS & set(stem[:i])))):
        return stem[:-1], "", stem[-1]
    vowels = stem[i:]
    j = i
    while j > 0 and stem[j - 1] not in VOWELS:
        j -= 1
    return stem[:j], stem[j:i], vowels


# Letters of loanwords: an onset with one of them does not alternate in a
# predictable way (digata -> diggaa, hengata -> hengaa, feidata -> feidaa).
FOREIGN = set("bcfgqwxzšž")


def weaken(stem):
    """The weak grade of a strong stem (ending in a vowel).  hk is left as
    it is: it alternates in some verbs only (nahkoa -> nahon, pyyhkiä ->
    pyyhin, but hehkua -> hehkun); see weak_grade_sure()."""
    head, onset, vowels = split_last_onset(stem)
    if not head or not vowels or FOREIGN & set(onset):
        return stem
    v = vowels[0]
    w = onset
    if onset.endswith(("kk", "pp", "tt")):
        w = onset[:-1]
    elif onset.endswith("nk"):
        w = onset[:-2] + "ng"
    elif onset.endswith("mp"):
        w = onset[:-2] + "mm"
    elif onset.endswith(("lt", "nt", "rt")):
        w = onset[:-1] + onset[-2]
    elif onset.endswith("ht"):
        w = onset[:-1] + "d"
    elif onset.endswith(("lk", "rk")):
        w = onset[:-1] + ("j" if v == "e" else "")
    elif onset.endswith(("lp", "rp")):
        w = onset[:-1] + "v"
    elif onset == "k":
        w = ""
        # A lost k leaves two like vowels in two syllables; after a long
        # vowel or a diphthong an apostrophe marks the break (liukua ->
        # liu'un, poikia -> poi'in; but jakaa -> jaan).
        if head[-1] == v and len(head) >= 2 and head[-2] in VOWELS:
            w = "'"
    elif onset == "p":
        w = "v"
    elif onset == "t":
        w = "d"
    return head + w + vowels


def weak_grade_sure(stem):
    return not split_last_onset(stem)[1].endswith("hk")


def strengthen(stem):
    """The strong grade of a weak stem (ending in a vowel): (stem, label).
    The label names the weak onset where it may or may not alternate: "v"
    (p or v), "k", "p", "t" (kk or k, ...), "Ck" (lkk or lk, ...), "mm",
    "ll", "nn", "rr" (mp or mm, ...), "ng" (nk or ng), "lj", "rj", "hj"
    (lk or lj, ...), "lv", "rv" (lp or lv), "l0", "r0", "h0", "0" (a lost k or none),
    "foreign" (a loanword's letter); it is None where the strong grade is
    certain (d, hd) or where nothing alternates."""
    head, onset, vowels = split_last_onset(stem)
    if not head or not vowels:
        return stem, None
    if FOREIGN & set(onset.replace("ng", "")):
        # Loans keep a cluster or a double letter (skimbata -> skimbaa,
        # bluffata -> bluffaa) but may double a single one (digata ->
        # diggaa, but joogata -> joogaa).
        return stem, "foreign" if len(onset) == 1 else None
    if onset == "d":
        return head + "t" + vowels, None
    if onset == "hd":
        return head + "ht" + vowels, None
    if onset == "ng":
        return head + "nk" + vowels, "ng"
    if onset in ("lj", "rj", "hj"):
        return head + onset[0] + "k" + vowels, onset
    if onset in ("lv", "rv"):
        return head + onset[0] + "p" + vowels, onset
    if onset in ("k", "p", "t"):
        return head + onset * 2 + vowels, onset
    if len(onset) == 2 and onset[0] in "lrnm" and onset[1] in "kpt":
        return head + onset + onset[1] + vowels, "Ck"
    if onset in ("mm", "ll", "nn", "rr"):
        return head + onset[0] + ("p" if onset == "mm" else "t") + vowels, onset
    if onset == "v":
        return head + "p" + vowels, "v"
    if onset in ("l", "r", "h"):
        return head + onset + "k" + vowels, onset + "0"
    if onset == "":
        # Two vowels in two syllables: a lost k (laota -> lakoaa, paeta ->
        # pakenee), except after i (niiata -> niiaa) and not always after a
        # long vowel or diphthong (huoata -> huokaa, buuata -> buuaa).
        if len(head) >= 2 and head[-1] == "i" and (head[-2] == "i" or head[-2] not in VOWELS):
            label = "i0"
        elif len(head) >= 2 and head[-2] in VOWELS:
            label = "0long"
        else:
            label = "0"
        return head + "k" + vowels, label
    return stem, None


# How an ambiguous weak onset reads in the strong grade, per verb class:
# "grade" (it alternates: t -> tt), "plain" (it stays), absent (undecidable:
# the model leaves the strong-grade cells alone).  Settled on the source
# paradigms (validate() shows the evidence) and on what is productive:
#   III-e  the frequentatives in -ella/-ellä take the strong grade of their
#          base verb (ajatella -> ajattelee, kuunnella -> kuuntelee,
#          kierrellä -> kiertelee), except v (kävellä -> kävelee) and a
#          lost k, which do not come back;
#   III-l  other -lla/-llä verbs (-ailla, -eilla, -oilla, compounds of
#          tulla ...) do not alternate (hengailla -> hengailee, haaveilla
#          -> haaveilee);
#   III    nor do -sta/-stä, -nna/-nnä, -rra/-rrä verbs, except that v and
#          ng are undecided (käväistä -> käväisee but häväistä -> häpäisee,
#          vavista -> vapisee; rangaista -> rankaisee);
#   IV     k, p and Ck alternate, even in loans (tsekata -> tsekkaa, kopata
#          -> koppaa, hinkata -> hinkkaa), and so does a k lost between two
#          vowels (laota -> lakoaa, seota -> sekoaa); v and a k lost after
#          l, r, h stay (kuvata -> kuvaa, meilata -> meilaa, vihata ->
#          vihaa) except in the old verbs of KNOWN_STRONG; t, ng, mm, ll,
#          nn, rr, lv, rv go both ways (mitata -> mittaa but futata ->
#          futaa; hangata -> hankaa but hengata -> hengaa; sännätä ->
#          säntää but ynnätä -> ynnää) and are undecided;
#   VI     the -eta verbs of Kotus 72 restore k, p, t, Ck and a k lost
#          between vowels (heiketä -> heikkenee, supeta -> suppenee, kyetä
#          -> kykenee, vaieta -> vaikenee) but not one lost after l, r
#          (viiletä -> viilenee, nuoreta -> nuorenee); v and h go both ways
#          (kevetä -> kepenee but sievetä -> sievenee; lauheta -> lauhkenee
#          but oheta -> ohenee).
STRONG_POLICY = {
    **{("III-e", lab): "grade" for lab in ("k", "p", "t", "Ck", "mm", "ll", "nn", "rr")},
    **{("III-e", lab): "plain" for lab in ("v", "lv", "rv", "lj", "rj", "hj", "l0", "r0", "h0",
                                           "0", "i0", "0long")},
    **{("III-l", lab): "plain" for lab in ("k", "p", "t", "Ck", "mm", "ll", "nn", "rr", "v", "lv",
                                           "rv", "lj", "rj", "hj", "l0", "r0", "h0", "0", "i0",
                                           "0long", "foreign")},
    **{("III", lab): "plain" for lab in ("k", "p", "t", "Ck", "mm", "ll", "nn", "rr", "lv",
                                         "rv", "lj", "rj", "hj", "l0", "r0", "h0", "0", "i0",
                                         "0long", "foreign")},
    **{("IV", lab): "grade" for lab in ("k", "p", "Ck", "0")},
    **{("IV", lab): "plain" for lab in ("v", "l0", "r0", "h0", "i0")},
    **{("VI", lab): "grade" for lab in ("k", "p", "t", "Ck", "0", "0long")},
    **{("VI", lab): "plain" for lab in ("l0", "r0")},
}

# Verbs whose strong stem the infinitive does not show (a v or a lost k
# that alternates, where most verbs of the same shape keep theirs), and the
# -eta verbs of Kotus 74 (todeta -> totean, not *todenen) and the -ita
# verbs of Kotus 75 (hävitä -> häviän, not *hävitsen): the strong stem
# before the present's a/ä.  Matched as the whole word or its last part
# (as in compounds).
KNOWN_STRONG = {
    # Kotus 73
    "tavata": "tapa", "luvata": "lupa", "kaivata": "kaipa", "levätä": "lepä", "evätä": "epä",
    "kavuta": "kapu", "kivuta": "kipu", "maata": "maka", "pelätä": "pelkä",
    "hylätä": "hylkä", "uhata": "uhka", "karata": "karka", "perata": "perka",
    # Kotus 74
    "todeta": "tote", "hävetä": "häpe", "kiivetä": "kiipe", "ruveta": "rupe",
    "langeta": "lanke", "poiketa": "poikke", "haljeta": "halke", "kerjetä": "kerke",
    "revetä": "repe", "katketa": "katke", "ratketa": "ratke", "ristetä": "riste",
    "aueta": "auke", "laueta": "lauke", "raueta": "rauke", "teljetä": "telke",
    "lohjeta": "lohke", "puhjeta": "puhke", "nimetä": "nime", "livetä": "lipe",
    "herjetä": "herke", "juljeta": "julke", "kammeta": "kampe",
    # Kotus 75
    "hävitä": "hävi", "selvitä": "selvi", "levitä": "levi",
    # Kotus 73 whose weak consonant leaves the strong grade open: with
    # gradation (vallata -> valtaa, kammata -> kampaa) ...
    "vallata": "valta", "kullata": "kulta", "sillata": "silta", "hangata": "hanka",
    "langata": "lanka", "kammata": "kampa", "temmata": "tempa", "kerrata": "kerta",
    "virrata": "virta", "rynnätä": "ryntä", "sännätä": "säntä", "kelvata": "kelpa",
    "salvata": "salpa", "kitata": "kitta", "kuitata": "kuitta", "nuotata": "nuotta",
    "sotata": "sotta", "sutata": "sutta", "rutata": "rutta", "laatata": "laatta",
    "lytätä": "lyttä", "peljätä": "pelkä", "blogata": "blogga", "lobata": "lobba",
    "dubata": "dubba", "haitata": "haitta", "chatata": "chatta", "plotata": "plotta",
    "skeitata": "skeitta", "skuutata": "skuutta",
    # ... and without (kirjata -> kirjaa, nollata -> nollaa), mostly loans.
    "kirjata": "kirja", "turvata": "turva", "palvata": "palva", "solvata": "solva",
    "holvata": "holva", "nollata": "nolla", "mollata": "molla", "mallata": "malla",
    "kollata": "kolla", "kellata": "kella", "aprillata": "aprilla", "fyllata": "fylla",
    "huushollata": "huusholla", "bongata": "bonga", "bungata": "bunga",
    "svengata": "svenga", "summata": "summa", "pummata": "pumma", "hommata": "homma",
    "jemmata": "jemma", "hummata": "humma", "rimmata": "rimma", "slammata": "slamma",
    "trimmata": "trimma", "narrata": "narra", "surrata": "surra", "tarrata": "tarra",
    "pinnata": "pinna", "skannata": "skanna", "spinnata": "spinna", "joogata": "jooga",
    "pohjata": "pohja", "vihjata": "vihja", "kerjätä": "kerjä", "höllätä": "höllä",
    "myllätä": "myllä", "rällätä": "rällä", "tällätä": "tällä", "kämmätä": "kämmä",
    "kärrätä": "kärrä", "pörrätä": "pörrä", "hyrrätä": "hyrrä", "jyrrätä": "jyrrä",
    "nyhjätä": "nyhjä", "rähjätä": "rähjä", "värvätä": "värvä", "harjata": "harja",
    "jammata": "jamma", "jurrata": "jurra", "karvata": "karva", "hellätä": "hellä",
    "splitata": "splitta", "putata": "putta", "buuata": "buua", "huoata": "huoka",
    # Kotus 74 in -ota/-uta/-ötä (irrota -> irtoaa, kummuta -> kumpuaa).
    "irrota": "irto", "hillota": "hillo", "kammota": "kammo", "lingota": "linko",
    "singota": "sinko", "aallota": "aalto", "vetota": "veto", "kummuta": "kumpu",
    "yrjötä": "yrjö", "öljytä": "öljy",
}

# The few -ata/-ota/-uta verbs of Kotus 72 (parata -> paranee, like
# vanheta -> vanhenee): their strong stem before -ne-.
KNOWN_NE = {"parata": "para", "erata": "erka", "heikota": "heikko", "loitota": "loitto",
            "paksuta": "paksu", "hapata": "happa",
            # -eta verbs of becoming whose weak consonant leaves the strong
            # grade open (levetä -> levenee, halveta -> halpenee).
            "halveta": "halpe", "harveta": "harve", "hurjeta": "hurje", "huveta": "hupe",
            "hirvetä": "hirve", "hälvetä": "hälve", "kaveta": "kape", "kangeta": "kanke",
            "kivetä": "kive", "koveta": "kove", "kähetä": "kähe", "köyhetä": "köyhe",
            "levetä": "leve", "lievetä": "lieve", "loiveta": "loive", "löyhetä": "löyhe",
            "norjeta": "norje", "oheta": "ohe", "seljetä": "selke", "selvetä": "selve",
            "sievetä": "sieve", "sorjeta": "sorje", "syvetä": "syve", "tihetä": "tihe",
            "tyhjetä": "tyhje", "vähetä": "vähe", "väljetä": "välje", "kevetä": "keve",
            "lauheta": "lauhke", "tiuheta": "tiuhe"}


def last_harmonic(word):
    """1 when the last back or front vowel of `word` is back (a o u), 2 when
    it is front (y ä ö), 0 when it has none."""
    for c in reversed(word):
        if c in "aou":
            return 1
        if c in "yäö":
            return 2
    return 0


def back_stem(stem, infinitive):
    """Whether endings on `stem` take back vowels: by the vowels the stem
    adds to what it shares with the infinitive (seiso-vat from seistä), else
    front for a stem of neutral vowels alone (virke-tään from virkkaa,
    liene-vät from olla), else the infinitive's own harmony (ole-va,
    aivopes-kää: the last member of a compound decides)."""
    n = 0
    while n < len(stem) and n < len(infinitive) and stem[n] == infinitive[n]:
        n += 1
    tail = last_harmonic(stem[n:])
    if tail:
        return tail == 1
    if not last_harmonic(stem):
        return False
    return last_harmonic(infinitive) == 1


def harmony(word):
    return word[-1] if word[-1] in "aä" else None


class _Builder:
    """Collects the cells of a prediction.  A guessing builder (the
    conjugator's model of unknown verbs, mirrored by src/fin/model.cpp) keeps the
    cells it is unsure of, filled with the likelier form; a plain one drops
    them."""

    def __init__(self, kind, guess=False):
        self.p = Prediction(kind=kind)
        self.guess = guess

    def set(self, **cells):
        self.p.parts.update({k: v for k, v in cells.items()
                             if v is not None and (self.guess or k not in self.p.unsure)})

    def skip(self, reason, *cells):
        for c in cells:
            self.p.unsure.setdefault(c, reason)
            if not self.guess:
                self.p.parts.pop(c, None)


# The likelier reading of a weak onset that STRONG_POLICY leaves open, for
# a verb the conjugator has no row for: mostly none (futata -> futaa,
# arvata -> arvaa, hengata -> hengaa, ynnätä -> ynnää, sievetä -> sievenee,
# norjeta -> norjenee), but a t in -ata alternates (viitata -> viittaa,
# tviitata -> tviittaa), and so does every such onset in -ota, -uta, -ötä,
# -ytä (varrota -> vartoaa, innota -> intoaa, hervota -> herpoaa).
GUESS_POLICY = {("IV", "t"): "grade", ("IV-o", "t"): "grade"}
GUESS_GRADE_IV_O = {"ng", "mm", "ll", "nn", "rr", "lv", "rv", "0long", "lj", "rj", "hj"}


def _strong_stem(kind, weak_stem, b, cells):
    strong, label = strengthen(weak_stem)
    if label is None:
        return strong
    choice = STRONG_POLICY.get(("IV" if kind == "IV-o" else kind, label))
    if choice is None and b.guess:
        if label == "foreign" and kind in ("IV", "IV-o"):
            # A loan doubles its one consonant after a short vowel (digata
            # -> diggaa, aerobicata -> aerobickaa), not after a long one
            # (tsiigata -> tsiigaa).
            head, onset, vowels = split_last_onset(weak_stem)
            if head[-1] in VOWELS and (len(head) < 2 or head[-2] not in VOWELS):
                return head + onset + ("k" if onset == "c" else onset) + vowels
            return weak_stem
        graded = GUESS_POLICY.get((kind, label)) or (kind == "IV-o" and label in GUESS_GRADE_IV_O)
        choice = "grade" if graded else "plain"
    if choice == "grade":
        return strong
    if choice == "plain":
        return weak_stem
    b.skip(f"strong grade of weak onset '{label}'", *cells)
    return None


def type_1(w, a, b):
    """Vowel stems: the infinitive is the strong stem + a/ä."""
    u = "u" if a == "a" else "y"
    stem = w[:-1]
    v = stem[-1]
    weak = weaken(stem)
    pstem = weak[:-1] + "e" if v in "aä" else weak  # annetaan, sanotaan
    # The passive's harmony follows its own stem: virkkaa -> virketään.
    pa = "aa" if back_stem(pstem, w) else "ää"
    b.set(p1sg=weak + "n", imp2sg=weak, p3sg=stem + v, p3pl=stem + "v" + a + "t",
          nut=stem + "n" + u + "t", pass_prs=pstem + "t" + pa + "n",
          pass_pst=pstem + "ttiin", imp2pl=stem + "k" + a + a, pot3sg=stem + "nee",
          cond3sg=(stem[:-1] if v in "ei" else stem) + "isi")
    if not weak_grade_sure(stem):
        b.skip("weak grade of hk", "p1sg", "imp2sg", "pass_prs", "pass_pst", "pst1sg")
    # The past: -i after o u y ö; e drops before it; i stays.
    head, onset, _ = split_last_onset(stem)
    if v in "ouyö":
        b.set(pst3sg=stem + "i", pst1sg=weak + "in")
        return b
    if v == "i":
        b.set(pst3sg=stem, pst1sg=weak + "n")
        return b
    if v == "e":
        if onset == "nt":  # tuntea -> tunsi, but lähteä -> lähti
            b.skip("past of -ntea", "pst1sg", "pst3sg")
        b.set(pst3sg=stem[:-1] + "i", pst1sg=weak[:-1] + "in")
        return b
    # a and ä: a t after l, n, r turns into s before the past -i
    # (ymmärtää -> ymmärsi, rakentaa -> rakensi, vaeltaa -> vaelsi; antaa
    # and kantaa keep theirs), and after a vowel it may or may not (huutaa
    # -> huusi but soutaa -> souti, löytää -> löysi but pitää -> piti).
    two = syllables(stem) == 2
    if onset in ("lt", "nt", "rt") and w not in ("antaa", "kantaa"):
        b.set(pst3sg=stem[:-2] + "si", pst1sg=stem[:-2] + "sin")
        return b
    if onset == "t" and head and head[-1] in VOWELS:
        # The guess is -i, the commoner (häätää -> häädin, soutaa -> soudin).
        b.skip("past of -taa/-tää after a vowel (-si or -i)", "pst1sg", "pst3sg")
        if not b.guess:
            return b
    # ä always drops, and a drops in longer verbs (rakastaa -> rakasti); in a
    # two-syllable verb it turns into o after a first-syllable a (antaa ->
    # antoi, laulaa -> lauloi) and drops after o or u (ostaa -> osti).
    first = next(c for c in stem if c in VOWELS)
    if v == "ä" or not two or first in "ou":
        b.set(pst3sg=stem[:-1] + "i", pst1sg=weak[:-1] + "in")
    elif first == "a":
        b.set(pst3sg=stem[:-1] + "oi", pst1sg=weak[:-1] + "oin")
    else:
        b.skip("past of a two-syllable -aa verb with e or i", "pst1sg", "pst3sg")
        b.set(pst3sg=stem[:-1] + "i", pst1sg=weak[:-1] + "in")
    return b


def type_2(w, a, b):
    """-da/-dä after a vowel: saa-da, juo-da, voi-da, arvioi-da."""
    u = "u" if a == "a" else "y"
    s = w[:-2]
    if s.endswith(("uo", "yö", "ie")) and (len(s) == 2 or s[-3] not in VOWELS):
        past = s[:-2] + s[-1] + "i"  # juo -> joi, vie -> vei, ylensyö -> ylensöi
    elif s[-1] == "i":
        past = s  # voi -> voi
    elif len(s) >= 2 and s[-1] == s[-2]:
        past = s[:-1] + "i"  # saa -> sai
    else:
        b.skip("past of an unusual type-II stem", "pst1sg", "pst3sg", "cond3sg")
        past = None
    b.set(p1sg=s + "n", p3sg=s, p3pl=s + "v" + a + "t", imp2sg=s, nut=s + "n" + u + "t",
          pass_prs=w + a + "n", pass_pst=s + "tiin", imp2pl=s + "k" + a + a,
          pst3sg=past, pst1sg=past and past + "n", cond3sg=past and past[:-1] + "isi",
          pot3sg=s + "nee")
    return b


def type_3(w, a, b):
    """Consonant stems: tul-la, men-nä, pur-ra, pes-tä; the present adds e
    (tule-, mene-, pure-, pese-), and the frequentatives in -ella/-ellä
    have the strong grade there (ajatella -> ajattele-)."""
    u = "u" if a == "a" else "y"
    if w.endswith(("sta", "stä")):
        c, base = "s", w[:-3]
        nut = base + "ss" + u + "t"
        pass_pst = w[:-1] + "iin"
    else:
        c, base = w[-2], w[:-3]
        nut = w[:-1] + u + "t"
        pass_pst = w[:-2] + "tiin"
    b.set(nut=nut, pass_prs=w + a + "n", pass_pst=pass_pst, imp2pl=base + c + "k" + a + a,
          pot3sg=nut[:-2] + "ee")
    strong_cells = ("p1sg", "p3sg", "p3pl", "pst1sg", "pst3sg", "imp2sg", "cond3sg")
    if not base or base[-1] not in VOWELS:
        b.skip("type III without a vowel stem", *strong_cells)
        return b
    frequentative = c == "l" and split_last_onset(base)[2] == "e" and syllables(base) >= 2
    kind = "III-e" if frequentative else "III-l" if c == "l" else "III"
    sbase = _strong_stem(kind, base, b, strong_cells)
    if sbase is None:
        return b
    s = sbase + c + "e"
    b.set(p1sg=s + "n", p3sg=s + "e", p3pl=s + "v" + a + "t", imp2sg=s,
          pst1sg=s[:-1] + "in", pst3sg=s[:-1] + "i", cond3sg=s[:-1] + "isi")
    return b


def _infinitive_ta(w, a, b):
    """The cells that every -Vta verb builds on the infinitive's weak stem:
    tavannut, tavataan, tavattiin, tavatkaa, tavannee."""
    u = "u" if a == "a" else "y"
    base = w[:-2]
    b.set(nut=base + "nn" + u + "t", pass_prs=w + a + "n", pass_pst=w[:-1] + "tiin",
          imp2pl=w[:-1] + "k" + a + a, pot3sg=base + "nnee")


STRONG_CELLS = ("p1sg", "p3sg", "p3pl", "pst1sg", "pst3sg", "imp2sg", "cond3sg")


def _present_a(sb, a, b):
    """Kotus 73-75: the present is the strong stem + a/ä (tapaa-, halua-,
    totea-, häviä-), the past the strong stem + si."""
    s = sb + a
    b.set(p1sg=s + "n", p3sg=s if sb[-1] == a else s + a, p3pl=s + "v" + a + "t", imp2sg=s,
          pst3sg=sb + "si", pst1sg=sb + "sin", cond3sg=(sb if sb[-1] == a else s) + "isi")


def type_4(w, a, b, known=None):
    """-ata, -ota, -uta, -ätä, -ytä, -ötä: tavata -> tapaa-, haluta ->
    halua-, past tapasi, halusi."""
    _infinitive_ta(w, a, b)
    base = w[:-2]
    if known:
        sb = known
    elif len(split_last_onset(base)[2]) > 1:
        b.skip("type IV with a long stem vowel", *STRONG_CELLS)
        if not b.guess:
            return b
        # A long vowel most often hides a lost k (taata -> takaa).
        head, onset, vowels = split_last_onset(base)
        sb = head + onset + vowels[0] + "k" + vowels[1] if vowels[0] == vowels[1] else base
    else:
        sb = _strong_stem("IV-o" if w[-3] in "ouyö" else "IV", base, b, STRONG_CELLS)
    if sb is not None:
        _present_a(sb, a, b)
    return b


def type_5(w, a, b, known=None):
    """-ita/-itä (Kotus 69): valita -> valitse-, past valitsi; the few of
    Kotus 75 (hävitä -> häviä-) are listed."""
    _infinitive_ta(w, a, b)
    if known:
        _present_a(known, a, b)
        return b
    s = w[:-1] + "se"
    b.set(p1sg=s + "n", p3sg=s + "e", p3pl=s + "v" + a + "t", imp2sg=s,
          pst1sg=s[:-1] + "in", pst3sg=s[:-1] + "i", cond3sg=s[:-1] + "isi")
    return b


def type_6(w, a, b, known=None, ne=None):
    """-eta/-etä: Kotus 72 (vanheta -> vanhene-, heiketä -> heikkene-), the
    productive type of verbs of becoming; the -eta verbs of Kotus 74
    (todeta -> totea-) and the -Vta verbs of Kotus 72 (parata -> parane-)
    are listed."""
    _infinitive_ta(w, a, b)
    if known:
        _present_a(known, a, b)
        return b
    sb = ne or _strong_stem("VI", w[:-2], b, STRONG_CELLS)
    if sb is None:
        return b
    s = sb + "ne"
    b.set(p1sg=s + "n", p3sg=s + "e", p3pl=s + "v" + a + "t", imp2sg=s,
          pst1sg=s[:-1] + "in", pst3sg=s[:-1] + "i", cond3sg=s[:-1] + "isi")
    return b


# Verbs the model leaves to the hand-written rows: the Kotus types with one
# to three members (olla, tehdä/nähdä, käydä, juosta/syöstä/piestä ->
# juoksee/syöksee/pieksee, tuntea, lähteä, taitaa/tietää, seistä), verbs
# with two presents (keritä: keriää or kerkiää) and type-75 verbs whose
# forms the model is unsure of (lämmitä, hellitä).  The -oida verbs that
# also have an -oitse- present (tupakoida) are given their commoner -oi-.
OWN = ("olla", "tehdä", "nähdä", "käydä", "juosta", "syöstä", "piestä", "tuntea",
       "lähteä", "taitaa", "tietää", "seistä", "keritä", "lämmitä", "hellitä")


def _known(w):
    """The listed strong stem of w, or of the verb that ends w when w is a
    compound (the part before it at least three letters with a vowel)."""
    if w in KNOWN_STRONG:
        return KNOWN_STRONG[w]
    for k in sorted(KNOWN_STRONG, key=len, reverse=True):
        rest = w[: len(w) - len(k)]
        if w.endswith(k) and len(rest) >= 3 and VOWELS & set(rest):
            return rest + KNOWN_STRONG[k]
    return None


def guess(lemma):
    """The principal parts of `lemma` as the conjugator guesses them for a
    verb it has no row for: predict()'s, and the likelier form of those the
    infinitive leaves open."""
    return predict(lemma, guess=True).parts


def predict(lemma, guess=False):
    """The principal parts of `lemma` that its infinitive decides."""
    prefix, _, w = lemma.rpartition("-")
    prefix = prefix + "-" if prefix else ""
    a = harmony(w) if w else None
    if a is None or len(w) < 3 or syllables(w) < 2:
        return Prediction(kind="?")
    if any(w == own or (w.endswith(own) and len(w) >= len(own) + 3) for own in OWN):
        return Prediction(kind="own")
    x, y = w[-3], w[-2]
    known = _known(w)
    if y in VOWELS:
        b = type_1(w, a, _Builder("I", guess))
    elif y == "d" and x in VOWELS:
        b = type_2(w, a, _Builder("II", guess))
    elif (y in "lnr" and x == y) or (y == "t" and x == "s"):
        b = type_3(w, a, _Builder("III", guess))
    elif y == "t" and x in "aouäöy" and w in KNOWN_NE:
        b = type_6(w, a, _Builder("VI", guess), ne=KNOWN_NE[w])
    elif y == "t" and x in "aouäöy":
        b = type_4(w, a, _Builder("IV", guess), known)
    elif y == "t" and x == "i":
        b = type_5(w, a, _Builder("V", guess), known)
    elif y == "t" and x == "e":
        b = type_6(w, a, _Builder("VI", guess), known, ne=KNOWN_NE.get(w))
    else:
        return Prediction(kind="?")
    p = b.p
    if prefix:
        p.parts = {k: prefix + v for k, v in p.parts.items()}
    return p
