#!/usr/bin/env python3
"""The Czech form table (data/ces/lexicon.tsv) and class table
(data/ces/classes.tsv): exception rows from UniMorph and curated rows for
common verbs the source lacks.

    python tools/ces_lexicon.py           writes both tables
    python tools/ces_lexicon.py --check   checks the tables' shape and
                                          compares the built module with the
                                          UniMorph Czech paradigms

The generator runs a model of the conjugator's rules (the same classes,
stems, endings and spelling as src/ces.cpp) over every source lemma.  It
labels a lemma with a class only where another class than the infinitive's
ending reproduces more of the source's present, and keeps a cell only where
the source disagrees with rules plus label.  Source forms kept out: analytic
forms (with a space: "dělal jsem", "budu dělat"), the polite 2sg (FORM),
the past transgressives, verbal nouns and present active participles (not
table cells), and forms whose tags contradict their shape (a 2sg present
tagged PST).

Curated rows (CURATED below) come from the grammar of standard Czech:
    lemma label | present (6) | imperative (1 or 3) | lptcp passptcp cvb-m cvb-fn [lptcp-f]
"-" is a cell the rules build, "." no label.  Curated rows win over the
source's cells for their lemma only where the source has no form.
"""

import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402
from common import DATA, Runner, percent, unimorph  # noqa: E402

ROWS = DATA / "ces" / "lexicon.tsv"
CLASSES = DATA / "ces" / "classes.tsv"
LABELS = ["uje", "a", "i", "et-i", "et-eji", "ne"]
CELLS = ["p1sg", "p2sg", "p3sg", "p1pl", "p2pl", "p3pl", "imp2sg", "imp1pl", "imp2pl",
         "lptcp", "passptcp", "cvb-m", "cvb-fn", "lptcp-f"]
VOWELS = set("aeiouyáéíóúůý")
E_LETTERS = set("bpvmfdtn")
LONG = set("áéíóúůý")

PRESENT = [
    ["uji", "uješ", "uje", "ujeme", "ujete", "ují"],
    ["ám", "áš", "á", "áme", "áte", "ají"],
    ["ím", "íš", "í", "íme", "íte", "í"],
    ["ím", "íš", "í", "íme", "íte", "í"],
    ["ím", "íš", "í", "íme", "íte", "ějí"],
    ["nu", "neš", "ne", "neme", "nete", "nou"],
]

# ---- the model of the rules ------------------------------------------------


def e_after(before):
    return "ě" if before[-1:] in E_LETTERS else "e"


def soften(s):
    return s[:-1] + {"d": "ď", "n": "ň", "t": "ť"}[s[-1]] if s[-1:] in ("d", "n", "t") else s


def shorten_last_vowel(s):
    for i in range(len(s) - 1, -1, -1):
        c = s[i]
        if c in "áéíý":
            return s[:i] + {"á": "a", "é": "e", "í": "i", "ý": "y"}[c] + s[i + 1:]
        if c == "u":
            return s[:i - 1] + s[i:] if i > 0 and s[i - 1] == "o" else s
        if c in VOWELS:
            return s
    return s


def cluster(stem):
    """An obstruent before l, r, n or m, or zd, ends the stem: the bare
    imperative takes -i (kresli, mysli, jezdi); after a sonorant it does not
    (konč, mlč, krm)."""
    if len(stem) < 2 or stem[-1] in VOWELS or stem[-2] in VOWELS:
        return False
    return stem[-2:] == "zd" or (stem[-2] not in "lrnmj" and stem[-1] in "lrnm")


def class_by_ending(w):
    if w.endswith("ovat"):
        return 0
    if w.endswith("nout"):
        return 5
    if w.endswith("it"):
        return 2
    if w.endswith(("čet", "žet", "řet")) and w[-4:-3] not in LONG:
        return 3
    if w.endswith("et") or w.endswith("ět"):
        return 4
    if w.endswith("at") or w.endswith("át"):
        return 1
    return 2


def class_suffix(c, w):
    if c == 1 and w.endswith("át"):
        return "át"
    return ["ovat", "at", "it", None, None, "nout"][c] or ("ět" if w.endswith("ět") else "et")


# The passive of an -it verb alternates the stem's last consonant:
# platit → placen, hodit → hozen, prosit → prošen, mrazit → mražen,
# chránit → chráněn, pustit → puštěn, jezdit → ježděn.
PASSIVE_IT = [("st", "štěn"), ("zd", "žděn"), ("t", "cen"), ("d", "zen"),
              ("s", "šen"), ("z", "žen"), ("n", "něn")]


def passive_it(stem):
    for end, repl in PASSIVE_IT:
        if stem.endswith(end):
            return stem[:-len(end)] + repl
    return stem + "en"


# The passive of a -nout verb: -nut, but tisknout → tištěn, zamknout →
# zamčen, vytknout → vytčen, obléknout → oblečen, táhnout → tažen,
# navrhnout → navržen, zdvihnout → zdvižen.
PASSIVE_NOUT = [("sknout", "štěn"), ("mknout", "mčen"), ("tknout", "tčen"), ("éknout", "ečen"),
                ("áhnout", "ažen"), ("rhnout", "ržen"), ("ihnout", "ižen")]


PREFIXES = ["přede", "pode", "nade", "obe", "ode", "roze", "před", "pod", "nad", "roz", "pře",
            "při", "pro", "vze", "ob", "od", "do", "na", "po", "vy", "za", "se", "ve", "ze", "vz",
            "o", "s", "u", "v", "z"]


def one_consonant_root(w):
    """hnout, ohnout, přihnout, zapnout, usnout: a root of one consonant
    (h, p, t, s), bare or behind a prefix, keeps -nu- in the l-participle
    (ohnul; but sednout: sedl)."""
    rest = w[:-4]
    return bool(rest) and rest[-1] in "hpts" and (rest[:-1] == "" or rest[:-1] in PREFIXES)


def passive_nout(w):
    if one_consonant_root(w):
        return w[:-4] + "nut"
    for end, repl in PASSIVE_NOUT:
        if w.endswith(end) and len(w) > len(end):
            return w[:-len(end)] + repl
    return w[:-4] + "nut"


def inflect(base, slot):
    """slot: 0 masc sg, 1 fem sg, 2 neut sg, 3 masc-anim pl, 4 fem pl, 5 neut pl."""
    return base + ["", "a", "o", "i", "y", "a"][slot]


def model(w, row, cls):
    """The table the module builds for `w` with form-table row `row` (a dict
    of cells) and class label `cls` (index or None): {cell: form or None}."""
    for clitic in (" se", " si"):
        # a reflexive citation with a row of its own (stát se): the pronoun
        # follows each finite form and the transgressive; no passive
        if w.endswith(clitic):
            out = model(w[:-len(clitic)], row, cls)
            for key in CELLS[:9] + ["cvb-m", "cvb-fn", "cvb-pl"]:
                if out.get(key):
                    out[key] += clitic
            out.update({f"pp{s}": None for s in range(6)})
            return out
    row = row or {}
    c = class_by_ending(w) if cls is None else cls
    suffix = class_suffix(c, w)
    shortened = w.endswith(suffix) and w[:-len(suffix)].strip("-") != ""
    stem = w[:-len(suffix)] if shortened else w
    out = {}
    for i in range(6):
        key = CELLS[i]
        if row.get(key):
            out[key] = row[key]
        elif c == 4 and i == 5:
            out[key] = stem + e_after(stem) + "jí"
        else:
            out[key] = stem + PRESENT[c][i]
    base = row.get("imp2sg")
    if not base and shortened:
        base = [lambda: stem + "uj", lambda: stem + "ej",
                lambda: stem + "i" if cluster(stem) else soften(shorten_last_vowel(stem)),
                lambda: stem + "i" if cluster(stem) else soften(stem),
                lambda: stem + e_after(stem) + "j" if w.endswith("ět") else stem + "ej",
                lambda: stem + ("ň" if stem[-1:] in VOWELS else "ni")][c]()
    out["imp2sg"] = base
    for key, ending in (("imp1pl", "me"), ("imp2pl", "te")):
        if row.get(key):
            out[key] = row[key]
        elif base is None:
            out[key] = None
        elif len(base) > 1 and base.endswith("i") and base[-2] not in VOWELS:
            out[key] = base[:-1] + e_after(base[:-1]) + ending
        else:
            out[key] = base + ending
    if row.get("lptcp"):
        m = row["lptcp"]
    elif c == 1 and shortened and w.endswith("át"):
        m = stem + "al"
    elif w.endswith("nout"):
        rest = w[:-4]
        m = rest + ("nul" if not rest or rest[-1] in VOWELS or rest[-1] == "r"
                    or one_consonant_root(w) else "l")
    else:
        m = w[:-1] + "l"
    f = row.get("lptcp-f")
    for s in range(6):
        out[f"lp{s}"] = inflect(f[:-1] if f.endswith("a") else f, s) if f and s else inflect(m, s)
    p = row.get("passptcp")
    if not p and shortened:
        if w.endswith("ovat"):
            p = w[:-4] + "ován"
        elif w.endswith("nout"):
            p = passive_nout(w)
        elif w.endswith("at"):
            p = w[:-2] + "án"
        elif c == 1 and w.endswith("át"):
            p = stem + "án"
        elif c == 2 and w.endswith("it"):
            p = passive_it(stem)
        elif c in (3, 4) and w.endswith("ět"):
            p = stem + e_after(stem) + "n"
        else:
            p = stem + "en"
    for s in range(6):
        out[f"pp{s}"] = inflect(p, s) if p else None
    defaults = [("uje", "ujíc"), ("aje", "ajíc"), (None, "íc"), (None, "íc"), (None, None), ("na", "nouc")][c]
    if c in (2, 3):
        defaults = (e_after(stem), "íc")
    elif c == 4:
        defaults = (e_after(stem) + "je", e_after(stem) + "jíc")
    for i, key in enumerate(("cvb-m", "cvb-fn")):
        out[key] = row.get(key) or (stem + defaults[i] if shortened else None)
    out["cvb-pl"] = out["cvb-fn"] + "e" if out["cvb-fn"] else None
    return out


# ---- the source ------------------------------------------------------------

GENDERS = [({"MASC", "SG"}, 0), ({"FEM", "SG"}, 1), ({"NEUT", "SG"}, 2),
           ({"ANIM", "MASC", "PL"}, 3), ({"FEM", "PL"}, 4), ({"INAN", "MASC", "PL"}, 4),
           ({"NEUT", "PL"}, 5)]


def cell_of(tag):
    """The table cell a UniMorph tag names, or None."""
    t = set(tag)
    if "V" in t and "IND" in t and ("PRS" in t or "FUT" in t) and len(t) == 5:
        person = next((p for p in "123" if p in t), None)
        number = "SG" if "SG" in t else "PL" if "PL" in t else None
        if person and number:
            return CELLS[int(person) - 1 + (3 if number == "PL" else 0)]
    if t == {"V", "IMP", "SG", "2"}:
        return "imp2sg"
    if t == {"V", "IMP", "PL", "1"}:
        return "imp1pl"
    if t == {"V", "IMP", "PL", "2"}:
        return "imp2pl"
    if "V.PTCP" in t and ("PASS" in t or {"ACT", "PRF"} <= t):
        rest = t - {"V.PTCP", "PASS", "ACT", "PRF"}
        for g, s in GENDERS:
            if rest == g:
                return ("pp" if "PASS" in t else "lp") + str(s)
    if "V.CVB" in t and "PRS" in t:
        rest = t - {"V.CVB", "PRS"}
        if rest == {"MASC", "SG"}:
            return "cvb-m"
        if rest == {"FEM", "SG"}:
            return "cvb-fn"
        if rest == {"PL"}:
            return "cvb-pl"
    return None


# The person endings a present form must show, so that a form tagged with
# another person (bydlím under 2sg) is known as mis-tagged.
def fits_person(cell, form):
    i = CELLS.index(cell)
    if i == 0:
        return form.endswith(("m", "u", "i"))
    if i == 1:
        return form.endswith("š")
    if i == 3:
        return form.endswith("me")
    if i == 4:
        return form.endswith("te")
    return not form.endswith(("š", "me", "te", "m"))


def belongs(lemma, form):
    """False for the forms of another verb or stray words that some source
    paradigms hold (důvěřuji under diktovat, "present" under minout): a form
    begins like its lemma, an -ovat verb's with the whole stem."""
    if lemma.endswith("ovat"):
        return form.startswith(lemma[:-4])
    return form[:2] == lemma[:2] or lemma in SUPPLETIVE


# Verbs whose forms begin otherwise than their infinitive.
SUPPLETIVE = {"jít", "být", "hnát", "lhát", "jíst", "moci", "vzít"}


def source_cells(paradigm, lemma=""):
    """{cell: [forms]} of one source paradigm, first form first.  The
    present comes from PRS tags, or from FUT ones for a perfective verb that
    has none (udělám); forms whose shape contradicts their tag are left
    out."""
    has_present = any("PRS" in tag and "IND" in tag for _, tag in paradigm)
    cells = {}
    for form, tag in paradigm:
        if " " in form or (has_present and "FUT" in tag):
            continue
        cell = cell_of(tag)
        if not cell:
            continue
        if cell in CELLS[:6] and not fits_person(cell, form):
            continue
        if cell == "cvb-m" and form.endswith("ce"):
            continue
        if not belongs(lemma, form):
            continue
        if form not in cells.setdefault(cell, []):
            cells[cell].append(form)
    return {k: v for k, v in cells.items() if v}


# ---- curated rows ----------------------------------------------------------

CURATED = """
být . | jsem jsi je jsme jste jsou | buď buďme buďte | byl - jsa jsouc
mít . | mám máš má máme máte mají | měj mějme mějte | měl - maje majíc
jíst . | jím jíš jí jíme jíte jedí | jez jezme jezte | jedl jeden jeda jedouc
vědět . | vím víš ví víme víte vědí | věz vězme vězte | věděl věděn věda vědouc
chtít . | chci chceš chce chceme chcete chtějí | chtěj chtějme chtějte | chtěl chtěn chtě chtíc
moci i | mohu můžeš může můžeme můžete mohou | - | mohl - moha mohouc
moct i | mohu můžeš může můžeme můžete mohou | - | mohl - moha mohouc
pomoci i | pomohu pomůžeš pomůže pomůžeme pomůžete pomohou | pomoz pomozme pomozte | pomohl - - -
číst . | čtu čteš čte čteme čtete čtou | čti | četl čten čta čtouc
psát . | píšu píšeš píše píšeme píšete píšou | piš pišme pište | psal psán píše píšíc
brát . | beru bereš bere bereme berete berou | ber berme berte | bral brán bera berouc
prát . | peru pereš pere pereme perete perou | per perme perte | pral prán pera perouc
jít . | jdu jdeš jde jdeme jdete jdou | jdi jděme jděte | šel - jda jdouc šla
dojít . | dojdu dojdeš dojde dojdeme dojdete dojdou | dojdi - - | došel - - - došla
jet . | jedu jedeš jede jedeme jedete jedou | jeď jeďme jeďte | jel - jeda jedouc
stát . | stojím stojíš stojí stojíme stojíte stojí | stůj stůjme stůjte | stál - stoje stojíc
spát . | spím spíš spí spíme spíte spí | spi | spal - spě spíc
pít . | piju piješ pije pijeme pijete pijí | pij pijme pijte | pil pit pije pijíc
žít . | žiju žiješ žije žijeme žijete žijí | žij žijme žijte | žil žit žije žijíc
bít . | biju biješ bije bijeme bijete bijí | bij bijme bijte | bil bit bije bijíc
šít . | šiju šiješ šije šijeme šijete šijí | šij šijme šijte | šil šit šije šijíc
mýt . | myju myješ myje myjeme myjete myjí | myj myjme myjte | myl myt myje myjíc
zavřít . | zavřu zavřeš zavře zavřeme zavřete zavřou | zavři | zavřel zavřen - -
otevřít . | otevřu otevřeš otevře otevřeme otevřete otevřou | otevři | otevřel otevřen - -
vézt . | vezu vezeš veze vezeme vezete vezou | vez vezme vezte | vezl vezen veza vezouc
péct . | peču pečeš peče pečeme pečete pečou | peč pečme pečte | pekl pečen peka pekouc
téct . | teču tečeš teče tečeme tečete tečou | teč tečme tečte | tekl - teka tekouc
říct . | řeknu řekneš řekne řekneme řeknete řeknou | řekni | řekl řečen - -
říci . | řeknu řekneš řekne řekneme řeknete řeknou | řekni | řekl řečen - -
hrát . | hraju hraješ hraje hrajeme hrajete hrají | hraj hrajme hrajte | hrál hrán hraje hrajíc
přát . | přeju přeješ přeje přejeme přejete přejí | přej přejme přejte | přál přán přeje přejíc
poslat . | pošlu pošleš pošle pošleme pošlete pošlou | pošli | poslal poslán pošla pošlouc
chápat . | chápu chápeš chápe chápeme chápete chápou | chápej | - - - -
plakat . | pláču pláčeš pláče pláčeme pláčete pláčou | plač plačme plačte | - - pláče pláčíc
řezat . | řežu řežeš řeže řežeme řežete řežou | řež řežme řežte | - - řeže řežíc
česat . | češu češeš češe češeme češete češou | češ češme češte | - - češe češíc
znít . | zním zníš zní zníme zníte zní | zni | zněl - zně zníc
usnout . | usnu usneš usne usneme usnete usnou | usni | usnul - - -
vidět et-i | - - - - - - | viz vizme vizte | - viděn vida vidouc
sedět et-i | - - - - - - | - | - - - -
myslet et-i | - - - - - - | mysli | - myšlen - -
myslit . | - - - - - - | mysli | - myšlen - -
jezdit . | - - - - - - | jezdi | - - - -
muset et-i | - - - - - - | - | - - - -
slyšet et-i | - - - - - - | - | - - - -
ležet et-i | - - - - - - | - | - - - -
křičet et-i | - - - - - - | - | - - - -
mlčet et-i | - - - - - - | - | - - - -
letět et-i | - - - - - - | - | - - - -
běžet et-i | - - - - - - | - | - - - -
držet et-i | - - - - - - | - | - - - -
hořet et-i | - - - - - - | - | - - - -
bydlet et-i | - - - - - - | bydli | - - - -
večeřet et-i | - - - - - - | - | - - - -
trpět et-i | - - - - - - | - | - trpěn - -
mrzet et-i | - - - - - - | - | - - - -
hledět et-i | - - - - - - | - | - - - -
bolet et-i | - - - - - - | - | - - - -
viset et-i | - - - - - - | - | - - - -
vonět et-i | - - - - - - | - | - - - -
klečet et-i | - - - - - - | - | - - - -
vzít . | vezmu vezmeš vezme vezmeme vezmete vezmou | vezmi | vzal vzat vezma vezmouc
začít . | začnu začneš začne začneme začnete začnou | začni | začal začat začna začnouc
dostat . | dostanu dostaneš dostane dostaneme dostanete dostanou | dostaň dostaňme dostaňte | dostal dostán dostana dostanouc
umřít . | umřu umřeš umře umřeme umřete umřou | umři | umřel - umřa umřouc
lhát . | lžu lžeš lže lžeme lžete lžou | lži | lhal - lže lžouc
smát . | směji směješ směje smějeme smějete smějí | směj smějme smějte | smál - směje smějíc
nést . | nesu neseš nese neseme nesete nesou | nes nesme neste | nesl nesen nesa nesouc
vést . | vedu vedeš vede vedeme vedete vedou | veď veďme veďte | vedl veden veda vedouc
krást . | kradu kradeš krade krademe kradete kradou | kraď kraďme kraďte | kradl kraden krada kradouc
hnát . | ženu ženeš žene ženeme ženete ženou | žeň žeňme žeňte | hnal hnán žena ženouc
znát . | znám znáš zná známe znáte znají | znej znejme znejte | znal znán znaje znajíc
dát . | dám dáš dá dáme dáte dají | dej dejme dejte | dal dán - -
krýt . | kryji kryješ kryje kryjeme kryjete kryjí | kryj kryjme kryjte | kryl kryt kryje kryjíc
ptát . | ptám ptáš ptá ptáme ptáte ptají | ptej ptejme ptejte | ptal - ptaje ptajíc
chválit . | chválím chválíš chválí chválíme chválíte chválí | chval | - - - -
zemřít . | zemřu zemřeš zemře zemřeme zemřete zemřou | zemři | zemřel - - -
bát . | bojím bojíš bojí bojíme bojíte bojí | boj bojme bojte | bál - boje bojíc
stát se . | stanu staneš stane staneme stanete stanou | staň staňme staňte | stal - stana stanouc
vstát . | vstanu vstaneš vstane vstaneme vstanete vstanou | vstaň vstaňme vstaňte | vstal - - -
pomoct i | pomohu pomůžeš pomůže pomůžeme pomůžete pomohou | pomoz pomozme pomozte | pomohl - - -
sníst . | sním sníš sní sníme sníte snědí | sněz snězme snězte | snědl sněden - -
kázat . | kážu kážeš káže kážeme kážete kážou | kaž kažme kažte | - kázán káže kážíc
mazat . | mažu mažeš maže mažeme mažete mažou | maž mažme mažte | - mazán maže mažíc
lézt . | lezu lezeš leze lezeme lezete lezou | lez lezme lezte | lezl - leza lezouc
třást . | třesu třeseš třese třeseme třesete třesou | třes třesme třeste | třásl třesen třesa třesouc
obléct . | obléknu oblékneš oblékne oblékneme obléknete obléknou | oblékni | oblékl oblečen - -
obléci . | obléknu oblékneš oblékne oblékneme obléknete obléknou | oblékni | oblékl oblečen - -
cítit . | - - - - - - | - | - cítěn - -
kreslit . | - - - - - - | kresli | - - - -
pohnout . | - - - - - - | - | pohnul - - -
chovat a | - - - - - - | - | - - - -
schovat a | - - - - - - | - | - - - -
zachovat a | - - - - - - | - | - - - -
vychovat a | - - - - - - | - | - - - -
závidět et-i | - - - - - - | - | - - - -
vydržet et-i | - - - - - - | - | - - - -
udržet et-i | - - - - - - | - | - - - -
zadržet et-i | - - - - - - | - | - - - -
uslyšet et-i | - - - - - - | - | - - - -
zvát . | zvu zveš zve zveme zvete zvou | zvi | zval zván zva zvouc
vázat . | vážu vážeš váže vážeme vážete vážou | važ važme važte | - vázán váže vážíc
kašlat . | kašlu kašleš kašle kašleme kašlete kašlou | kašli | - - kašle kašlíc
zapnout . | - - - - - - | - | zapnul - - -
třít . | třu třeš tře třeme třete třou | tři | třel třen - -
dřít . | dřu dřeš dře dřeme dřete dřou | dři | dřel dřen - -
přít . | přu přeš pře přeme přete přou | při | přel přen - -
kvést . | kvetu kveteš kvete kveteme kvetete kvetou | kveť kveťme kveťte | kvetl - kveta kvetouc
růst . | rostu rosteš roste rosteme rostete rostou | rosti | rostl - rosta rostouc
plést . | pletu pleteš plete pleteme pletete pletou | pleť pleťme pleťte | pletl pleten pleta pletouc
mést . | metu meteš mete meteme metete metou | meť meťme meťte | metl meten meta metouc
obout . | obuju obuješ obuje obujeme obujete obujou | obuj obujme obujte | obul obut - -
zout . | zuju zuješ zuje zujeme zujete zujou | zuj zujme zujte | zul zut - -
kout . | kuju kuješ kuje kujeme kujete kujou | kuj kujme kujte | kul kut kuje kujíc
plout . | pluju pluješ pluje plujeme plujete plujou | pluj plujme plujte | plul - pluje plujíc
klít . | kleju kleješ kleje klejeme klejete klejou | klej klejme klejte | klel klet kleje klejíc
hnít . | hniju hniješ hnije hnijeme hnijete hnijí | hnij hnijme hnijte | hnil - hnije hnijíc
lít . | leju leješ leje lejeme lejete lejou | lij lijme lijte | lil lit leje lejíc
prosit i | - - - - - - | - | - prošen prose -
sázet et-i | - - - - - - | sázej | - - - -
"""

# Verbs of going: jít with a prefix (prefix, imperative 2sg, passive).
JIT = [("při", "přijď", "-"), ("ode", "odejdi", "-"), ("ve", "vejdi", "-"), ("vy", "vyjdi", "-"),
       ("za", "zajdi", "-"), ("pro", "projdi", "-"), ("na", "najdi", "nalezen"),
       ("pře", "přejdi", "-"), ("obe", "obejdi", "obejit"), ("se", "sejdi", "-"),
       ("u", "ujdi", "-"), ("vze", "vzejdi", "-"), ("pode", "podejdi", "-")]
# jet with a prefix (prefix, passive).
JET = [("při", "-"), ("od", "-"), ("do", "-"), ("vy", "-"), ("za", "-"), ("pro", "projet"),
       ("pře", "přejet"), ("ob", "objet"), ("roz", "-")]

# Prefixed verbs that conjugate like their base: (base, the base's
# infinitive as it follows the prefix, prefixes, cells not carried over).
FAMILIES = [
    ("psát", "psat", ["na", "pode", "za", "pře", "po", "o", "vy", "se"], ()),
    ("číst", "číst", ["pře", "ode", "se", "vy"], ()),
    ("mýt", "mýt", ["u", "o", "vy"], ()),
    ("pít", "pít", ["vy", "do"], ()),
    ("žít", "žít", ["pro", "u", "za", "pře"], ()),
    ("bít", "bít", ["za", "u", "roz"], ()),
    ("šít", "šít", ["u", "za", "při"], ()),
    ("krýt", "krýt", ["za", "od", "po", "pře", "s"], ()),
    ("jíst", "jíst", ["na", "do", "pře"], ()),
    ("vést", "vést", ["při", "od", "vy", "u", "pře", "za", "roz", "pro", "s", "do"], ()),
    ("nést", "nést", ["při", "od", "vy", "do", "u", "pře", "s", "za", "v"], ()),
    ("vézt", "vézt", ["při", "od", "do", "vy", "za"], ()),
    ("vzít", "vzít", ["pře"], ()),
    ("brát", "brat", ["vy", "se", "za", "pro", "pře", "u", "na", "po", "do", "při"], ()),
    ("hrát", "hrát", ["vy", "pro", "za", "roz", "pře"], ()),
    ("smát", "smát", ["u", "vy", "za"], ()),
    ("kázat", "kázat", ["u", "do", "při", "roz", "na", "vy"], ()),
    ("téct", "téct", ["u", "vy", "při", "od"], ()),
    ("vidět", "vidět", ["u"], ()),
    ("letět", "letět", ["při", "od", "u", "vy", "do", "pře", "za", "roz"], ()),
    ("myslet", "myslet", ["vy", "pro", "za", "po"], ()),
    ("sedět", "sedět", ["po", "vy", "pro"], ()),
    ("ležet", "ležet", ["po", "pro"], ()),
    ("držet", "držet", ["vy", "u", "za", "po", "z"], ()),
    ("křičet", "křičet", ["vy", "za", "po"], ()),
    ("běžet", "běžet", ["po", "u"], ()),
    ("slyšet", "slyšet", ["u", "vy"], ()),
    ("říct", "říct", ["od", "vy", "pře", "za", "na", "do", "u"], ()),
    ("říci", "říci", ["od", "vy", "pře", "za", "na", "do", "u"], ()),
    ("péct", "péct", ["u", "za", "vy", "o", "pře"], ()),
    ("spát", "spat", ["vy", "za", "pro", "do"], ("cvb-m", "cvb-fn")),
    ("poslat", "slat", ["ode", "za", "vy", "při"], ()),
    ("zvát", "zvat", ["po", "vy", "při", "za", "ode"], ()),
    ("plakat", "plakat", ["roz", "za", "vy"], ()),
    ("mazat", "mazat", ["na", "za", "vy", "s", "po", "roz"], ()),
    ("řezat", "řezat", ["u", "na", "od", "vy", "roz"], ()),
    ("česat", "česat", ["u", "vy", "s"], ()),
    ("vázat", "vázat", ["za", "při", "u", "s", "roz", "na", "od"], ()),
    ("hnát", "hnat", ["vy", "za", "od", "pro", "po"], ()),
    ("zapnout", "pnout", ["vy", "roze", "ode", "při", "s"], ()),
    ("třít", "třít", ["u", "vy", "se", "roz", "o", "pře"], ()),
    ("dřít", "dřít", ["o", "se", "u", "vy", "z"], ()),
    ("přít", "přít", ["za", "po", "o"], ()),
    ("kvést", "kvést", ["roz", "od", "vy"], ()),
    ("růst", "růst", ["vy", "do", "pře", "za", "od", "pro", "vz", "při"], ()),
    ("plést", "plést", ["za", "u", "s", "roz", "po"], ()),
    ("mést", "mést", ["za", "vy", "s", "o", "u"], ()),
    ("kout", "kout", ["u", "za", "vy", "s", "pro"], ()),
    ("plout", "plout", ["při", "od", "vy", "u", "pro"], ()),
    ("klít", "klít", ["pro", "za"], ()),
    ("lít", "lít", ["na", "vy", "za", "u", "po", "roz", "pře", "s", "do", "při"], ()),
    ("zavřít", "zavřít", ["u"], ()),
    ("vědět", "vědět", ["odpo", "po", "do"], ("passptcp",)),
    ("dostat", "stat", ["zů", "pře", "na", "u"], ("passptcp",)),
]
DERIVED = set()  # lemmas whose rows come from a family, filled in by curated()
JMOUT = ["při", "na", "za", "po", "do", "vy"]
POMENOUT = ["za", "vz", "při", "u"]

# Cells written even where the rules give the same form: the imperative of
# stems in a consonant group is the table's to say.
KEEP = {("myslit", "imp2sg"), ("jezdit", "imp2sg"), ("myslet", "imp2sg"), ("bydlet", "imp2sg")}

# Rows kept exactly as written, whatever the rules would give.
VERBATIM = {"jít", "dojít", "prosit"}


def curated():
    """{lemma: (label or None, {cell: form})}."""
    out = {}
    lines = [l for l in CURATED.strip().splitlines() if l and not l.startswith("#")]
    for p, imp, passive in JIT:
        if p == "do":
            continue
        lines.append(f"{p}jít . | {' '.join(p + f for f in ['jdu', 'jdeš', 'jde', 'jdeme', 'jdete', 'jdou'])}"
                     f" | {imp} | {p}šel {passive} - - {p}šla")
    for p, passive in JET:
        present = " ".join(p + f for f in ["jedu", "jedeš", "jede", "jedeme", "jedete", "jedou"])
        lines.append(f"{p}jet . | {present} | {p}jeď | {p}jel {passive} {p}jeda {p}jedouc")
    for line in lines:
        head, present, imp, rest = [part.split() for part in line.split("|")]
        lemma, label = " ".join(head[:-1]), head[-1]
        cells = dict(zip(CELLS[:6], present))
        cells.update(zip(CELLS[6:9], imp))
        cells.update(zip(CELLS[9:], rest))
        cells = {k: v for k, v in cells.items() if v != "-"}
        out[lemma] = (None if label == "." else LABELS.index(label), cells)
    for base, tail, prefixes, dropped in FAMILIES:
        label, cells = out[base]
        own = base[:len(base) - len(tail)]  # the base's own prefix (do- of dostat)
        for p in prefixes:
            if p + tail not in out:
                DERIVED.add(p + tail)
                out[p + tail] = (label, {k: p + v[len(own):] for k, v in cells.items()
                                         if k not in dropped})
    for p in JMOUT:
        out.setdefault(p + "jmout", (None, {
            **dict(zip(CELLS[:6], (p + e for e in ["jmu", "jmeš", "jme", "jmeme", "jmete", "jmou"]))),
            "imp2sg": p + "jmi", "lptcp": p + "jal", "passptcp": p + "jat"}))
    for p in POMENOUT:
        out.setdefault(p + "pomenout", (None, {"lptcp": p + "pomněl"}))
    return out


# ---- building the tables ---------------------------------------------------

ROW_CELLS = CELLS[:13]


def fit(lemma, cells, known=None):
    """(label, row) for a source lemma: the class that reproduces most of its
    present, and the cells where the source disagrees with the rules."""
    present = [k for k in CELLS[:6] if k in cells]

    def score(c):
        m = model(lemma, {}, c)
        return sum(m[k] in cells[k] for k in present)

    default = class_by_ending(lemma)
    best = max(range(6), key=lambda c: (score(c), c == default))
    label = None if best == default or score(best) == score(default) else best
    if known is not None:
        label = None if known == default else known
    row = {}
    m = model(lemma, row, label)
    for key in CELLS[:6] + ["imp2sg", "imp1pl", "imp2pl"]:
        if key in cells and m[key] not in cells[key]:
            row[key] = cells[key][0]
            m = model(lemma, row, label)
    if "lp0" in cells and m["lp0"] not in cells["lp0"]:
        row["lptcp"] = cells["lp0"][0]
        m = model(lemma, row, label)
    if any(f"lp{s}" in cells and m[f"lp{s}"] not in cells[f"lp{s}"] for s in range(1, 6)) and "lp1" in cells:
        row["lptcp-f"] = cells["lp1"][0]
        m = model(lemma, row, label)
    if "pp0" in cells and m["pp0"] not in cells["pp0"]:
        row["passptcp"] = cells["pp0"][0]
        m = model(lemma, row, label)
    for key in ("cvb-m", "cvb-fn"):
        if key in cells and m[key] not in cells[key]:
            row[key] = cells[key][0]
    return label, row


def build(source, all_source=()):
    """({lemma: row}, {lemma: label}) from the source paradigms and the
    curated rows (curated lemmas outside the source, or filling cells the
    source lacks)."""
    rows, labels = {}, {}
    cur = curated()
    for lemma, paradigm in source.items():
        cells = source_cells(paradigm, lemma)
        if lemma in cur:
            label, extra = cur[lemma]
            if lemma in VERBATIM:
                rows[lemma] = dict(extra)
                if label is not None:
                    labels[lemma] = label
                continue
            # the curated cells are checked forms: they win over the source's
            for k, v in extra.items():
                src_key = {"lptcp": "lp0", "passptcp": "pp0", "lptcp-f": "lp1"}.get(k, k)
                if lemma in DERIVED:
                    cells.setdefault(src_key, [v])
                else:
                    cells[src_key] = [v]
        label, row = fit(lemma, cells, cur[lemma][0] if lemma in cur else None)
        if row:
            rows[lemma] = row
        if label is not None:
            labels[lemma] = label
    for lemma, (label, extra) in cur.items():
        # a source lemma left out of `source` (the cross-check's held-out
        # tenth) gets no row from here either
        if lemma in source or lemma in all_source:
            continue
        if lemma in VERBATIM:
            rows[lemma] = dict(extra)
        else:
            m = model(lemma, {}, label)
            row = {}
            for k in CELLS:
                if k in extra:
                    row[k] = extra[k]
            # keep only what the rules do not already give
            m = model(lemma, row, label)
            for k in list(row):
                trial = {kk: vv for kk, vv in row.items() if kk != k}
                mk = model(lemma, trial, label)
                key = {"lptcp": "lp0", "passptcp": "pp0", "lptcp-f": "lp1"}.get(k, k)
                if mk == m and mk.get(key) == extra[k] and (lemma, k) not in KEEP:
                    row = trial
            if row:
                rows[lemma] = row
        if label is not None and label != class_by_ending(lemma):
            labels[lemma] = label
        elif label is not None and lemma in ("prosit", "moci", "moct", "pomoci"):
            labels[lemma] = label
    return rows, labels


HEADER_ROWS = (
    "# Czech form table: cells of verbs whose forms the rules do not build.\n"
    "# lemma\tp1sg\tp2sg\tp3sg\tp1pl\tp2pl\tp3pl\timp2sg\timp1pl\timp2pl\tlptcp\tpassptcp\tcvb-m\tcvb-fn"
    "\t(- means derive; a 15th column is the feminine l-participle where its stem differs)\n"
    "# Source: UniMorph Czech (ces.tsv; CC BY-SA 3.0), cells kept only where it disagrees with the\n"
    "# rules; analytic forms, polite 2sg, past transgressives and mis-tagged forms left out.\n"
    "# Rows for verbs the source lacks: written from the grammar of standard Czech.\n")
HEADER_CLASSES = (
    "# Czech class table: present class of verbs whose infinitive ending does not tell it.\n"
    "# lemma\tclass (uje a i et-i et-eji ne)\n"
    "# Source: UniMorph Czech (ces.tsv; CC BY-SA 3.0) and the grammar of standard Czech.\n")


def render(rows, labels):
    lines = [HEADER_ROWS]
    for lemma in sorted(rows):
        row = rows[lemma]
        fields = [lemma] + [row.get(k, "-") for k in ROW_CELLS]
        if row.get("lptcp-f"):
            fields.append(row["lptcp-f"])
        lines.append("\t".join(fields) + "\n")
    cls = [HEADER_CLASSES] + [f"{lemma}\t{LABELS[labels[lemma]]}\n" for lemma in sorted(labels)]
    return {"ces/lexicon.tsv": "".join(lines), "ces/classes.tsv": "".join(cls)}


# ---- check -----------------------------------------------------------------


def module_cells(r):
    out = {}
    for i, k in enumerate(CELLS[:6]):
        out[k] = r.present[i]
    for i, k in enumerate(["imp2sg", "imp1pl", "imp2pl"]):
        out[k] = r.imperative[i]
    for s in range(6):
        out[f"lp{s}"] = r.past_participle[s]
        out[f"pp{s}"] = r.passive_participle[s] if r.passive_participle else None
    for i, k in enumerate(["cvb-m", "cvb-fn", "cvb-pl"]):
        out[k] = r.transgressive[i]
    return out


def score(lemma, table, paradigm):
    """The source cells of one lemma that the module's table reproduces."""
    cells = source_cells(paradigm, lemma)
    if table is None:
        return 0, len(cells)
    got = module_cells(table)
    return sum(got.get(k) in forms for k, forms in cells.items()), len(cells)


def figures(source=None):
    source = source or unimorph("ces")
    source = {lemma: source[lemma] for lemma in sorted(source)}
    return common.figures("ces", source, lambda kept: render(*build(kept, source)), score)


def misses(source, limit=60):
    results = Runner().conjugate("ces", source)
    shown = 0
    for lemma in source:
        table = common.table(results[lemma])
        got = module_cells(table) if table else {}
        for k, forms in source_cells(source[lemma], lemma).items():
            if got.get(k) not in forms and shown < limit:
                print(f"  {lemma}\t{k}\t{got.get(k)}\t{'/'.join(forms)}")
                shown += 1


def check_shape():
    bad = 0
    for line in ROWS.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#") and len(line.split("\t")) not in (14, 15):
            print("bad row:", line)
            bad += 1
    for line in CLASSES.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#") and (len(line.split("\t")) != 2 or line.split("\t")[1] not in LABELS):
            print("bad class line:", line)
            bad += 1
    return bad


def run_check(source, verbose):
    bad = check_shape()
    print(f"table shape: {'ok' if not bad else f'{bad} bad lines'}")
    if verbose:
        misses(source)
    common.report("ces", figures(source))
    return bad == 0


def model_cross_check(source):
    """The cross-check by the model of the rules (fast, no build)."""
    from common import held_out
    kept = {l: p for l, p in source.items() if not held_out(l)}
    rows, labels = build(kept, source)
    agree = total = 0
    for lemma, paradigm in source.items():
        if lemma in kept:
            continue
        m = model(lemma, rows.get(lemma), labels.get(lemma))
        for k, forms in source_cells(paradigm, lemma).items():
            total += 1
            if m.get(k) in forms:
                agree += 1
            else:
                print(f"  {lemma}\t{k}\t{m.get(k)}\t{'/'.join(forms)}")
    print("model cross-check:", percent(agree, total))
    agree = total = 0
    for lemma, paradigm in source.items():
        m = model(lemma, {}, None)
        for k, forms in source_cells(paradigm, lemma).items():
            total += 1
            agree += m.get(k) in forms
    print("model rules alone:", percent(agree, total))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("-v", "--verbose", action="store_true")
    parser.add_argument("--model", action="store_true", help="cross-check by the model of the rules")
    args = parser.parse_args()
    source = unimorph("ces")
    if args.model:
        return model_cross_check(source)
    if args.check:
        sys.exit(0 if run_check(source, args.verbose) else 1)
    tables = render(*build(source, source))
    for rel, text in tables.items():
        (DATA / rel).write_text(text, encoding="utf-8")
    rows, labels = build(source, source)
    print(f"{len(rows)} rows, {len(labels)} class labels")


# ---- the checked source ----------------------------------------------------
#
# What tools/accuracy.py scores: the source without the cells that are
# plainly wrong, each by its own shape, not by what the module gives:
# - forms of another verb (diktovat's paradigm holds důvěřovat's forms);
# - an infinitive other than the lemma (napsát under napsat, dbat under dbát);
# - a present form with another person's ending (měnit: měním tagged 2sg),
#   the same slip as source_cells() drops for the tables;
# - a past or conditional whose auxiliary is another person's or is missing
#   (skryl tagged 1sg, měnil jsi tagged 3sg), and a past, conditional or
#   participle whose ending is another gender's or number's (skryl tagged
#   feminine: skryla);
# - a masculine singular present transgressive in -ce, the plural
#   (diktujíce tagged masculine singular: diktuje).

PAST_AUX = {("1", "SG"): "jsem", ("2", "SG"): "jsi", ("1", "PL"): "jsme", ("2", "PL"): "jste"}
COND_AUX = {("1", "SG"): "bych", ("2", "SG"): "bys", ("3", "SG"): "by",
            ("1", "PL"): "bychom", ("2", "PL"): "byste", ("3", "PL"): "by"}
AUXILIARIES = set(PAST_AUX.values()) | set(COND_AUX.values()) | {"se", "si", "ses", "sis"}


def gender_ending(feats):
    """The ending a participle of these features has after its l or n/t."""
    if "SG" in feats:
        return "a" if "FEM" in feats else "o" if "NEUT" in feats else ""
    if "PL" in feats:
        return "i" if "ANIM" in feats else "a" if "NEUT" in feats else "y" if (
            "FEM" in feats or "INAN" in feats) else None
    return None


def fits_gender(word, feats, consonants):
    """Whether a participle shows the ending of its gender and number."""
    ending = gender_ending(feats)
    if ending is None:
        return True
    if ending == "":
        return word[-1:] in consonants
    return word.endswith(ending) and word[-2:-1] in consonants


SHORT = str.maketrans("áéěíóúůý", "aeeiouuy")


def same_verb(lemma, word):
    """Whether a word can be a form of the lemma: an -ovat verb's form
    begins with its whole stem (not diktovat's důvěřuji, nor
    improvizovat's improviyuji), another verb's with its first letter, the
    vowel's length aside (dát: dal, nést: nesu, číst: čtu)."""
    if lemma in SUPPLETIVE:
        return True
    if lemma.endswith("ovat"):
        return word.startswith(lemma[:-4])
    return word[:1].translate(SHORT) == lemma[:1].translate(SHORT)


def plausible(lemma, form, feats):
    """Whether a source cell has the shape its features name."""
    words = form.split()
    verb_words = [w for w in words if w not in AUXILIARIES] or words
    if "FUT" not in feats and not all(same_verb(lemma, w) for w in verb_words
                                      if not w.startswith(("byl", "bud"))):
        return False
    if feats == frozenset({"V", "NFIN"}):
        return form == lemma
    person = next((p for p in "123" if p in feats), None)
    number = "SG" if "SG" in feats else "PL" if "PL" in feats else None
    polite = "FORM" in feats
    if "IND" in feats and ("PRS" in feats or "FUT" in feats) and len(words) == 1 and not polite:
        cell = cell_of(feats)
        return cell is None or fits_person(cell, form)
    if ("IND" in feats and "PST" in feats or "COND" in feats) and person and number and not polite:
        aux = [w for w in words if w in AUXILIARIES and not w.startswith("s")]
        want = (COND_AUX if "COND" in feats else PAST_AUX).get((person, number))
        if "COND" in feats and "PST" in feats:
            return True  # byl bych dělal: not a table cell
        if aux != ([want] if want else []):
            return False
        participle = next((w for w in words if w not in AUXILIARIES), "")
        return fits_gender(participle, feats, "l")
    if "V.PTCP" in feats and "ACT" in feats and len(words) == 1:
        return fits_gender(form, feats, "l")
    if "V.PTCP" in feats and "PASS" in feats and len(words) == 1:
        return fits_gender(form, feats, "nt")
    if feats == frozenset({"V.CVB", "PRS", "MASC", "SG"}):
        return not form.endswith("ce")
    return True


def checked_source():
    """The source without its plainly wrong cells (above), for
    tools/accuracy.py: {lemma: [(form, features)]}."""
    out = {}
    for lemma, paradigm in unimorph("ces").items():
        cells = [(form, feats) for form, feats in paradigm if plausible(lemma, form, feats)]
        if not cells:
            continue
        # a verb only used with its pronoun, cited without it (bát: bojím
        # se) is cited as the module takes it (bát se)
        finite = [form for form, feats in cells if "IND" in feats and "PRS" in feats]
        if finite and all(form.endswith(" se") for form in finite):
            lemma += " se"
            cells = [(lemma, feats) if feats == frozenset({"V", "NFIN"}) else (form, feats)
                     for form, feats in cells]
        out[lemma] = cells
    return out


if __name__ == "__main__":
    main()
