"""A model of the Portuguese conjugator in Python, rule for rule as
src/por.cpp makes the forms.  tools/por_lexicon.py runs it on every source
verb to find what the rules alone get wrong, and so which rows the tables
need.

A table is a dict: "infinitive", "gerund", "past_participle" (strings),
"imperative" (five forms), and the six-form rows "personal_infinitive",
"present", "imperfect", "preterite", "pluperfect", "future", "conditional",
"subjunctive_present", "subjunctive_imperfect", "subjunctive_future".
"""

SUFFIX_BASES = (
    "por", "roer", "moer", "doer", "fazer", "dizer", "duzir", "luzir", "valer", "pedir",
    "medir", "ouvir", "polir", "jazer", "trazer", "prazer", "querer", "arguir",
)
CLASSES = ("ei", "i", "u", "uo", "iw", "acc-i", "acc-u")
VOWELS = set("aeiouáéíóúâêôãõü")
# What a citation form may hold (the module refuses anything else).
LETTERS = set("abcdefghijklmnopqrstuvwxyzáàâãéêíóôõúüç-'")

PRESENT = {
    "ar": ("o", "as", "a", "amos", "ais", "am"),
    "er": ("o", "es", "e", "emos", "eis", "em"),
    "ir": ("o", "es", "e", "imos", "is", "em"),
}
IMPERFECT_AR = ("ava", "avas", "ava", "ávamos", "áveis", "avam")
IA = ("ia", "ias", "ia", "íamos", "íeis", "iam")
PRETERITE = {
    "ar": ("ei", "aste", "ou", "ámos", "astes", "aram"),
    "er": ("i", "este", "eu", "emos", "estes", "eram"),
    "ir": ("i", "iste", "iu", "imos", "istes", "iram"),
}
PLUPERFECT = {
    "ar": ("ara", "aras", "ara", "áramos", "áreis", "aram"),
    "er": ("era", "eras", "era", "êramos", "êreis", "eram"),
    "ir": ("ira", "iras", "ira", "íramos", "íreis", "iram"),
}
FUTURE = ("ei", "ás", "á", "emos", "eis", "ão")
SUBJ_PRESENT = {
    "ar": ("e", "es", "e", "emos", "eis", "em"),
    "er": ("a", "as", "a", "amos", "ais", "am"),
    "ir": ("a", "as", "a", "amos", "ais", "am"),
}
SUBJ_IMPERFECT = {
    "ar": ("asse", "asses", "asse", "ássemos", "ásseis", "assem"),
    "er": ("esse", "esses", "esse", "êssemos", "êsseis", "essem"),
    "ir": ("isse", "isses", "isse", "íssemos", "ísseis", "issem"),
}
SUBJ_FUTURE = {
    "ar": ("ar", "ares", "ar", "armos", "ardes", "arem"),
    "er": ("er", "eres", "er", "ermos", "erdes", "erem"),
    "ir": ("ir", "ires", "ir", "irmos", "irdes", "irem"),
}
PERSONAL = ("", "es", "", "mos", "des", "em")
IR_VOWEL_STEM = ("o", "is", "i", "ímos", "ís", "em")
HIATUS = {
    "i": "í", "is": "ís", "ia": "ía", "ias": "ías", "iam": "íam", "ido": "ído",
    "iste": "íste", "istes": "ístes", "imos": "ímos", "ira": "íra", "iras": "íras",
    "iram": "íram", "ires": "íres", "irem": "írem", "isse": "ísse", "isses": "ísses",
    "issem": "íssem",
}
STRESSED = (0, 1, 2, 5)

# The accent-shifting families of ter and vir: a verb made of one of these
# prefixes and the base conjugates like the base with the accent the
# longer word needs (obténs, obtém, convéns).
TER_PREFIXES = ("abs", "a", "con", "de", "entre", "man", "ob", "re", "sus", "sobre")
VIR_PREFIXES = ("ad", "con", "contra", "inter", "pro", "sobre", "re", "desa", "a")

# Stem classes guessed from the infinitive's ending for verbs that neither
# list names: (ending, class), the longest ending first.
GUESSED_CLASSES = (
    ("gredir", "iw"), ("cobrir", "u"), ("dormir", "u"), ("tossir", "u"),
    ("engolir", "u"), ("fugir", "uo"), ("sacudir", "uo"), ("cuspir", "uo"), ("acudir", "uo"),
    ("subir", "uo"), ("bulir", "uo"),
    ("aderir", "i"), ("ferir", "i"), ("gerir", "i"), ("seguir", "i"), ("vestir", "i"), ("sentir", "i"),
    ("mentir", "i"), ("petir", "i"), ("vertir", "i"), ("servir", "i"), ("pelir", "i"),
    ("letir", "i"), ("vergir", "i"), ("despir", "i"), ("serir", "i"), ("cernir", "i"),
    ("oibir", "acc-i"), ("raizar", "acc-i"), ("juizar", "acc-i"),
)


def is_vowel_stem_end(s):
    return s[-1:] in ("a", "e", "o", "u") and not (s.endswith("gu") or s.endswith("qu"))


def replace_last(stem, letter, replacement):
    at = stem.rfind(letter)
    return stem if at < 0 else stem[:at] + replacement + stem[at + 1:]


def attach(conj, s, e):
    e0 = e[:1]
    if conj == "ar":
        if e0 in ("e", "é", "ê") and s:
            if s.endswith("g"):
                s = s + "u"
            elif s.endswith("c"):
                s = s[:-1] + "qu"
            elif s.endswith("ç"):
                s = s[:-1] + "c"
        return s + e
    if e0 in ("a", "o", "á", "â"):
        if s.endswith("gu"):
            s = s[:-2] + "g"
        elif s.endswith("qu"):
            s = s[:-2] + "c"
        elif s.endswith("g"):
            s = s[:-1] + "j"
        elif s.endswith("c"):
            s = s[:-1] + "ç"
    if is_vowel_stem_end(s):
        e = HIATUS.get(e, e)
    return s + e


class Row:
    """One lexicon row, as the module reads it."""

    def __init__(self, fields):
        self.lemma = fields[0]
        self.pres = fields[1:7]
        self.subj6 = fields[7].split(",")
        self.pret6 = fields[8].split(",")

        def opt(i):
            return fields[i] if i < len(fields) and fields[i] not in ("", "-") else None

        self.fut_stem, self.pp = opt(9), opt(10)
        self.impf6 = opt(11).split(",") if opt(11) else None
        self.ger, self.imp2sg, self.inf_base = opt(12), opt(13), opt(14)


class Tables:
    """The two lists as the module indexes them."""

    def __init__(self, rows, classes):
        self.rows = {}
        for fields in rows:
            self.rows.setdefault(fields[0], Row(fields))
        self.classes = {}
        for lemma, label in classes:
            self.classes.setdefault(lemma, label)

    def find(self, word):
        best = None
        if word in self.rows:
            best = self.rows[word]
        for base in SUFFIX_BASES:
            if base in self.rows and word.endswith(base) and len(base) < len(word):
                if best is None or len(base) > len(best.lemma):
                    best = self.rows[base]
        return best


def shifted(form):
    """The stressed last syllable of a compound of ter or vir: tens -> téns,
    tem -> tém, vens -> véns, vem -> vém."""
    for plain, acc in (("tens", "téns"), ("tem", "tém"), ("vens", "véns"), ("vem", "vém")):
        if form == plain:
            return acc
    return form


class NotAVerb(ValueError):
    pass


class Unsupported(ValueError):
    pass


class Verb:
    def __init__(self, text, tables):
        w = text.strip().lower()
        if not w:
            raise NotAVerb(text)
        if any(c.isspace() for c in w) or "'" in w:
            raise NotAVerb(text)
        if any(c not in LETTERS for c in w):
            raise NotAVerb(text)
        if len(w.encode()) == 1:
            raise Unsupported(text)
        if w.endswith(("ar", "er", "ir")):
            self.conj, self.stem = w[-2:], w[:-2]
        elif w.endswith(("or", "ôr")):
            self.conj, self.stem = "er", ""
        else:
            raise Unsupported(text)
        self.infinitive = w
        self.prefix = ""
        self.entry = tables.find(w)
        self.shift = False
        self.stem_class = None
        if self.entry is None:
            family = self.family(w, tables)
            if family:
                self.entry, self.prefix = family, w[: len(w) - len(family.lemma)]
                self.shift = True
        elif self.entry.lemma != w:
            self.prefix = w[: len(w) - len(self.entry.lemma)]
        if self.entry is None:
            if not any(c in VOWELS for c in self.stem) or w.startswith("-") or "--" in w \
                    or self.stem.endswith("-"):
                raise NotAVerb(text)
            self.stem_class = tables.classes.get(w)
            if self.stem_class is None:
                self.stem_class = guessed_class(w)
            if self.stem_class not in CLASSES:
                self.stem_class = None

    @staticmethod
    def family(w, tables):
        for base, prefixes in (("ter", TER_PREFIXES), ("vir", VIR_PREFIXES)):
            if w.endswith(base) and w[: -len(base)] in prefixes and base in tables.rows:
                return tables.rows[base]
        return None

    # -- rule forms --------------------------------------------------------
    def present_stem(self, slot, subj):
        s, c = self.stem, self.stem_class
        stressed = slot in STRESSED
        if self.conj == "ar" and s.endswith("e") and stressed:
            return s + "i"
        if c == "ei":
            if stressed and s.endswith("i"):
                return s[:-1] + "ei"
        elif c == "i":
            if subj or slot == 0:
                return replace_last(s, "e", "i")
        elif c == "u":
            if subj or slot == 0:
                return replace_last(s, "o", "u")
        elif c == "uo":
            if not subj and slot in (1, 2, 5):
                return replace_last(s, "u", "o")
        elif c == "iw":
            if subj or slot not in (3, 4):
                return replace_last(s, "e", "i")
        elif c == "acc-i":
            if stressed:
                return replace_last(s, "i", "í")
        elif c == "acc-u":
            if stressed:
                return replace_last(s, "u", "ú")
        return s

    def rule(self, tense, slot):
        conj, stem = self.conj, self.stem
        if tense == "present":
            s = self.present_stem(slot, False)
            if conj == "ir" and s[-1:] in ("a", "u") and is_vowel_stem_end(s):
                e = IR_VOWEL_STEM[slot]
                if slot == 0 and s.endswith("a"):
                    e = "io"
                return s + e
            return attach(conj, s, PRESENT[conj][slot])
        if tense == "imperfect":
            return attach(conj, stem, IMPERFECT_AR[slot] if conj == "ar" else IA[slot])
        if tense == "preterite":
            return attach(conj, stem, PRETERITE[conj][slot])
        if tense == "pluperfect":
            return attach(conj, stem, PLUPERFECT[conj][slot])
        if tense == "subjunctive_imperfect":
            return attach(conj, stem, SUBJ_IMPERFECT[conj][slot])
        if tense == "subjunctive_future":
            return attach(conj, stem, SUBJ_FUTURE[conj][slot])
        if tense == "future":
            return self.infinitive + FUTURE[slot]
        if tense == "conditional":
            return self.infinitive + IA[slot]
        if tense == "subjunctive_present":
            s = self.present_stem(slot, True)
            e = SUBJ_PRESENT[conj][slot]
            if conj == "ir" and s.endswith("a"):
                return s + "i" + e
            return attach(conj, s, e)
        raise KeyError(tense)

    # -- row forms ---------------------------------------------------------
    def row_form(self, tense, slot):
        e, p = self.entry, self.prefix
        if tense == "present":
            f = e.pres[slot]
            return p + (shifted(f) if self.shift else f)
        if tense == "preterite":
            return p + e.pret6[slot]
        if tense == "subjunctive_present":
            return p + e.subj6[slot]
        if tense == "imperfect":
            return p + e.impf6[slot] if e.impf6 else self.rule(tense, slot)
        if tense in ("future", "conditional"):
            ends = FUTURE if tense == "future" else IA
            if e.fut_stem:
                base = p + e.fut_stem
            elif e.inf_base:
                base = p + e.inf_base
            else:
                base = self.infinitive
            return base + ends[slot]
        base = p + e.pret6[5]
        if base.endswith("am"):
            base = base[:-2]
        letter = "ê" if self.conj == "er" and e.pret6[0].endswith(("i", "í")) else "é"
        if tense == "pluperfect":
            if slot in (3, 4):
                return accented(base, letter) + ("amos", "eis")[slot - 3]
            return base + ("a", "as", "a", "", "", "am")[slot]
        if tense == "subjunctive_imperfect":
            b2 = base[:-1] if base.endswith("r") else base
            if slot in (3, 4):
                return accented(b2, letter) + ("ssemos", "sseis")[slot - 3]
            return b2 + ("sse", "sses", "sse", "", "", "ssem")[slot]
        if tense == "subjunctive_future":
            return base + PERSONAL[slot]
        raise KeyError(tense)

    def form(self, tense, slot):
        return self.row_form(tense, slot) if self.entry else self.rule(tense, slot)

    def gerund(self):
        if self.entry and self.entry.ger:
            return self.prefix + self.entry.ger
        return self.stem + {"ar": "ando", "er": "endo", "ir": "indo"}[self.conj]

    def past_participle(self):
        if self.entry and self.entry.pp:
            return self.prefix + self.entry.pp
        inf, conj = self.infinitive, self.conj
        reg = "ado" if conj == "ar" else "ido"
        n = len(inf.encode())
        if n < 5:
            return attach(conj, self.stem, reg)
        if inf.endswith("abrir"):
            return inf[:-5] + "aberto"
        if n == 5:
            return attach(conj, self.stem, reg)
        if inf.endswith("cobrir"):
            return inf[:-6] + "coberto"
        if inf.endswith("crever"):
            return inf[:-6] + "crito"
        return attach(conj, self.stem, reg)

    def personal_infinitive(self, slot):
        if slot in (0, 2):
            return self.infinitive
        base = self.infinitive
        if self.entry and self.entry.inf_base:
            base = self.prefix + self.entry.inf_base
        if slot in (1, 5) and len(base.encode()) > 2 and base.endswith(("air", "uir")) \
                and not base.endswith(("guir", "quir")):
            return base[:-2] + ("íres" if slot == 1 else "írem")
        return base + PERSONAL[slot]

    def imperative(self):
        if self.entry and self.entry.imp2sg:
            f = self.entry.imp2sg
            tu = self.prefix + (shifted(f) if self.shift else f)
        else:
            tu = self.form("present", 2)
        if self.entry is None:
            vos = attach(self.conj, self.stem, {"ar": "ai", "er": "ei", "ir": "i"}[self.conj])
        elif self.entry.lemma == "ser" and not self.prefix:
            vos = "sede"
        else:
            p5 = self.entry.pres[4]
            vos = self.prefix + (p5[:-1] if p5.endswith("s") else p5)
        subj = [self.form("subjunctive_present", s) for s in (2, 3, 5)]
        return [tu, subj[0], subj[1], vos, subj[2]]

    def table(self):
        t = {
            "infinitive": self.infinitive,
            "gerund": self.gerund(),
            "past_participle": self.past_participle(),
            "imperative": self.imperative(),
            "personal_infinitive": [self.personal_infinitive(s) for s in range(6)],
        }
        for tense in TENSES:
            t[tense] = [self.form(tense, s) for s in range(6)]
        return t


TENSES = ("present", "imperfect", "preterite", "pluperfect", "future", "conditional",
          "subjunctive_present", "subjunctive_imperfect", "subjunctive_future")

ACCENT = {"a": "á", "i": "í", "o": "ô", "u": "ú"}


def accented(x, letter):
    """Puts the accent on the last vowel of x (a -> á, e -> `letter`, i -> í,
    o -> ô, u -> u); a last vowel that already carries one is kept."""
    for i in range(len(x) - 1, -1, -1):
        c = x[i]
        if c in "aeiou":
            return x[:i] + (letter if c == "e" else ACCENT[c]) + x[i + 1:]
        if c in VOWELS:
            return x
    return x


def guessed_class(word):
    for ending, cls in GUESSED_CLASSES:
        if word.endswith(ending):
            return cls
    return None


def conjugate(word, tables):
    return Verb(word, tables).table()
