#!/usr/bin/env python3
"""The English exception lexicon, generated from the UniMorph English paradigms.

    python tools/eng_lexicon.py           writes data/eng/lexicon.tsv
    python tools/eng_lexicon.py --check   compares the installed module with
                                          every source cell (accuracy figure)

The spelling rules are the module's own, run without a table through
tools/common.py (`rule_*` below look them up).  For
every source lemma that the conjugator can accept (ASCII letters, hyphen,
apostrophe) the script picks one form per cell, runs the rules, and keeps a
lexicon cell only where the chosen form differs from what the rules (and the
cells already kept) give: the table holds exceptions only.

Where the source offers several forms for one cell, the American spelling
and the standard modern form are chosen: single l / t / s before an ending
in an unstressed syllable (traveled, benefited, focused), -ed rather than
the -t of learnt, spelt, dreamt, and the curated choices in PREFER.  Forms
with apostrophes, dropped g's, archaic -eth and other noise are never chosen.
"""

import argparse
import collections
import pathlib
import re
import sys

import common

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "eng" / "lexicon.tsv"

PST, PPT, PRP, S3 = "V;PST", "V;V.PTCP;PST", "V;V.PTCP;PRS", "V;3;SG;PRS"
TAGS = (PST, PPT, PRP, S3)
ACCEPTED = re.compile(r"^[A-Za-z'-]+$")
VOWELS = "aeiou"
NO_FORM = "\u2014"


# ---- the rules of the conjugator -------------------------------------------
# The module's own rules, run without a table (tools/common.py) on every verb
# the generator asks about: RULES[lemma] = (past, present participle, 3sg).

RULES = {}


def load_rules(lemmas):
    lemmas = sorted(set(lemmas) - set(RULES))
    if not lemmas:
        return
    data_dir = common.with_tables(common.empty_tables("eng"))
    try:
        results = common.Runner(data_dir).conjugate("eng", lemmas)
    finally:
        common.shutil.rmtree(data_dir, ignore_errors=True)
    for lemma, attributes in results.items():
        t = common.table(attributes)
        if t is not None:
            RULES[lemma] = (t.past, t.present_participle, t.third_singular)


def rule_past(s):
    return RULES[s][0]


def rule_present_participle(s):
    return RULES[s][1]


def rule_third_singular(s):
    return RULES[s][2]


def derived(lemma, row):
    """The four forms the conjugator gives for `lemma` with lexicon row `row`."""
    past = row.get(PST) or rule_past(lemma)
    return {
        PST: past,
        PPT: row.get(PPT) or past,
        PRP: row.get(PRP) or rule_present_participle(lemma),
        S3: row.get(S3) or rule_third_singular(lemma),
    }


# ---- curated rows and choices ----------------------------------------------

# Verbs the source lacks or gives only in part; these rows are written as is.
CURATED = {
    "be": {PST: "was", PPT: "been", PRP: "being", S3: "is"},
    # The modals have no -s, -ed or -ing forms; a cell without a form is a
    # dash, and so is every compound tense built on it.
    "may": {PST: "might", PPT: NO_FORM, PRP: NO_FORM, S3: "may"},
    "must": {PST: NO_FORM, PPT: NO_FORM, PRP: NO_FORM, S3: "must"},
    "ought": {PST: NO_FORM, PPT: NO_FORM, PRP: NO_FORM, S3: "ought"},
    "shall": {PST: "should", PPT: NO_FORM, PRP: NO_FORM, S3: "shall"},
}

# Where the source offers several forms (or a plainly wrong one): the form
# chosen, American and modern.  lemma -> {tag: form}.
PREFER = {}


def prefer(text):
    """Lines "lemma pst ppt prp s3" with "." for no preference."""
    for line in text.strip().splitlines():
        fields = line.split()
        choice = {t: f for t, f in zip(TAGS, fields[1:]) if f != "."}
        PREFER.setdefault(fields[0], {}).update(choice)


prefer("""
abide abided abided . .
alibi . . . alibis
alight alighted alighted . .
awake awoke awoken . .
awaken awakened awakened . .
bear bore borne . .
beat . beaten . .
become became become . .
beget begot begotten . .
belay belayed belayed . .
belie belied belied . .
bend bent bent . .
bereave bereaved bereaved . .
beseech besought besought . .
bet bet bet . .
bid bid bid . .
bide bided bided . .
bite . bitten . .
blend blended blended . .
burst burst burst . .
bus bused bused busing buses
air-drop air-dropped air-dropped air-dropping .
reinstil reinstilled reinstilled reinstilling .
relay relayed relayed . .
buy . bought . .
can canned canned . cans
chide chided chided . .
clap clapped clapped . .
cleave cleaved cleaved . .
clip clipped clipped . .
clothe clothed clothed . .
come . come . .
cost cost cost . .
creep crept crept . .
crescendo . . . crescendos
crow crowed crowed . .
curse cursed cursed . .
curtsey curtseyed curtseyed curtseying curtseys
dare . . . dares
defeature defeatured defeatured . .
dive dove dived . .
drag dragged dragged . .
drink drank drunk . .
drive drove . . .
dwell dwelt dwelt . .
eat ate . . .
equip equipped equipped . .
fall fell fallen . .
fight . fought . .
find found found . .
fit fit fit . .
fly flew flown . .
fret fretted fretted . .
forbid forbade forbidden . .
forget forgot forgotten . .
get got gotten . .
garrote garroted garroted garroting .
foresmell foresmelled foresmelled . .
gild gilded gilded . .
interblend interblended interblended . .
jig-jig . . . jig-jigs
gird girded girded . .
glide glided glided . .
grind ground ground . .
grit gritted gritted . .
hang hung hung . .
halloo . . . halloos
heave heaved heaved . .
hew hewed hewn . .
hide hid hidden . .
hoist hoisted hoisted . .
hold . held . .
input input input . .
kneel knelt knelt . .
knit knitted knitted . .
lead led led . .
leave left left . .
let let let . .
lie lay lain . .
light lit lit . .
list listed listed . .
may mayed mayed . mays
mean meant meant . .
melt melted melted . .
mis-hit mis-hit mis-hit mis-hitting .
midwife midwifed midwifed midwifing midwifes
mow mowed mown . .
offset offset offset . .
moo mooed mooed . moos
outqualify outqualified outqualified . outqualifies
output output output . .
unnecessitate unnecessitated unnecessitated . .
overlay overlaid overlaid . .
pay paid paid . .
plead pleaded pleaded . .
prepay prepaid prepaid . .
prove proved proven . .
quit quit quit . .
read . read . .
reecho . . . reechoes
re-dye re-dyed re-dyed re-dyeing .
relay relayed relayed . .
rid rid rid . .
ring rang rung . .
saw sawed sawn . .
say said said . .
set set set . .
sew sewed sewn . .
shave shaved shaved . .
shear sheared shorn . .
shine shone shone . .
shit shit shit . .
shoe shod shod . .
shoot . shot . .
show showed shown . .
shred shredded shredded . .
shrink shrank shrunk . .
sing . sung . .
sink . sunk . .
sit sat sat . .
sky skied skied . .
sling slung slung . .
smite smote smitten . .
slay slew slain . .
solo soloed soloed . solos
slide . slid . .
slink slunk slunk . .
slit . slit . .
snap snapped snapped . .
sneak sneaked sneaked . .
speak spoke spoken . .
spitshine spitshined spitshined . .
speed sped sped . .
spin spun spun . .
spit spit spit . .
spring sprang sprung . .
stave staved staved . .
step stepped stepped . .
stick stuck stuck . .
sting stung stung . .
stink stank stunk . .
stride strode stridden . .
strike struck struck . .
strew strewed strewn . .
strive strove striven . .
swear swore sworn . .
swell swelled swollen . .
swim swam swum . .
swing swung swung . .
sync synced synced syncing syncs
tango tangoed tangoed . tangos
tattoo tattooed tattooed . tattoos
tear tore torn . .
text texted texted . .
unty untied untied . unties
uplean upleaned upleaned . .
thrive thrived thrived . .
thrust thrust thrust . .
tread trod trodden . .
video videoed videoed . videos
wax waxed waxed . .
wear wore worn . .
weave wove woven . .
wed wed wed . .
weep wept wept . .
wend wended wended . .
wet wet wet . .
will willed willed . wills
wind wound wound . .
worrit worrited worrited . .
work worked worked . .
wrap wrapped wrapped . .
wreak wreaked wreaked . .
wring wrung wrung . .
write wrote written . .
""")

# The irregular verbs of standard American English, written by hand: they
# take precedence over the source and fill the verbs or cells it lacks.
prefer("""
arise arose arisen . .
befall befell befallen . .
begin began begun . .
behold beheld beheld . .
beset beset beset . .
bleed bled bled . .
blow blew blown . .
break broke broken . .
breed bred bred . .
bring brought brought . .
broadcast broadcast broadcast . .
browbeat browbeat browbeaten . .
build built built . .
cast cast cast . .
catch caught caught . .
choose chose chosen . .
cling clung clung . .
cut cut cut . .
deal dealt dealt . .
dig dug dug . .
do did done . does
draw drew drawn . .
feed fed fed . .
feel felt felt . .
flee fled fled . .
fling flung flung . .
forbear forbore forborne . .
foresee foresaw foreseen . .
foretell foretold foretold . .
forgive forgave forgiven . .
forsake forsook forsaken . .
forthspeak forthspoke forthspoken . .
floodlight floodlit floodlit . .
forswear forswore forsworn . .
freeze froze frozen . .
ghostwrite ghostwrote ghostwritten . .
give gave given . .
go went gone . goes
grow grew grown . .
hamstring hamstrung hamstrung . .
have had had . has
hear heard heard . .
hit hit hit . .
hurt hurt hurt . .
inlay inlaid inlaid . .
keep kept kept . .
know knew known . .
lay laid laid . .
lend lent lent . .
lose lost lost . .
make made made . .
meet met met . .
mislay mislaid mislaid . .
mislead misled misled . .
mistake mistook mistaken . .
misunderstand misunderstood misunderstood . .
outdo outdid outdone . .
outgrow outgrew outgrown . .
outrun outran outrun . .
overcome overcame overcome . .
overdo overdid overdone . .
overeat overate overeaten . .
overhear overheard overheard . .
override overrode overridden . .
overrun overran overrun . .
oversee oversaw overseen . .
overtake overtook overtaken . .
overthrow overthrew overthrown . .
partake partook partaken . .
proofread proofread proofread . .
put put put . .
rebuild rebuilt rebuilt . .
redo redid redone . .
rend rent rent . .
repay repaid repaid . .
retell retold retold . .
rewrite rewrote rewritten . .
ride rode ridden . .
rise rose risen . .
run ran run . .
see saw seen . .
seek sought sought . .
sell sold sold . .
send sent sent . .
shake shook shaken . .
shed shed shed . .
shut shut shut . .
sleep slept slept . .
sow sowed sown . .
spellbind spellbound spellbound . .
spend spent spent . .
split split split . .
spread spread spread . .
stand stood stood . .
steal stole stolen . .
string strung strung . .
sweep swept swept . .
take took taken . .
teach taught taught . .
tell told told . .
troubleshoot troubleshot troubleshot . .
think thought thought . .
throw threw thrown . .
undercut undercut undercut . .
undergo underwent undergone . .
underlie underlay underlain . .
understand understood understood . .
undertake undertook undertaken . .
underwrite underwrote underwritten . .
undo undid undone . .
unwind unwound unwound . .
uphold upheld upheld . .
upset upset upset . .
wake woke woken . .
waylay waylaid waylaid . .
win won won . .
withdraw withdrew withdrawn . .
withhold withheld withheld . .
withstand withstood withstood . .
gainstrive gainstrove gainstriven . .
ghost-ride ghost-rode ghost-ridden . .
misbecome misbecame misbecome . .
outdrink outdrank outdrunk . .
outstride outstrode outstridden . .
overstride overstrode overstridden . .
oversing oversang oversung . .
reget regot regotten . .
respring resprang resprung . .
skin-dive skin-dove skin-dived . .
unget ungot ungotten . .
unring unrang unrung . .
untread untrod untrodden . .
infer inferred inferred inferring .
rub rubbed rubbed rubbing .
strip stripped stripped stripping .
""")


# Polysyllabic verbs whose last syllable is stressed double the final
# consonant in American spelling as well (controlled, compelled).
STRESSED_ENDINGS = (
    "compel", "dispel", "expel", "impel", "propel", "repel", "excel", "rebel",
    "control", "patrol", "extol", "enrol", "annul", "distil", "instil", "fulfil",
    "appal", "enthral", "befall", "acquit", "admit", "commit", "emit", "omit",
    "permit", "remit", "submit", "transmit", "abet", "regret", "beset", "outwit",
    "refer", "prefer", "confer", "defer", "infer", "transfer", "deter", "inter",
    "occur", "recur", "incur", "concur", "begin", "embed", "debar", "disbar",
    "unpin", "upset", "forget", "outbid", "undercut",
)


def syllables(word):
    """Vowel groups, counting the hiatus of dial, fuel, duel as two."""
    word = word.lower().rstrip("e")
    groups = re.findall(r"[aeiouy]+", word)
    return len(groups) + sum(1 for g in groups if re.search(r"ia|io|ua|ue|uo|eo", g))


def fits(lemma, form, tag):
    """False for source noise in any case: starred forms and forms filed
    under the wrong cell (a past in -ing, a present participle in -ed, a
    third singular without its -s).  Phrasal compounds inflect their first
    part (breaking-up, caves-in)."""
    if "*" in form or re.search(r"[^A-Za-z'-]", form):
        return False
    head = form.split("-")[0] if "-" in lemma else form
    if head == lemma.split("-")[0]:
        head = form  # mis-hit inflects its last part

    def ends(suffix):
        return form.endswith(suffix) or head.endswith(suffix)

    if tag == PRP:
        return ends("ing")
    if tag == S3:
        # hunchs, bekisss, tongue-lashs: a sibilant takes -es
        return ends("s") and not re.search(r"(sss|shs|tchs|[^y]nchs)$", head)
    return not (ends("ing") and not lemma.endswith("ing")
                and not lemma.split("-")[0].endswith("ing"))


def plausible(lemma, form):
    """Drops source noise: elisions, dropped g's, archaic -eth, stray words."""
    if "'" in form and "'" not in lemma:
        return False
    if "*" in form or ("-" in form and "-" not in lemma):
        return False
    if form.endswith("eth") and not lemma.endswith("eth"):
        return False
    if form.endswith("in") and not lemma.endswith("in"):
        return False
    return form[:1].lower() == lemma[:1].lower()


def is_doubled(short, long_):
    """long_ is short with one consonant doubled (travelled / traveled)."""
    if len(long_) != len(short) + 1:
        return False
    for i, c in enumerate(short):
        if c not in "aeiouy" and long_ == short[: i + 1] + c + short[i + 1:]:
            return True
    return False


# Polysyllables that double anyway in American use (kidnapped, programmed).
DOUBLED_US = ("kidnap", "program", "diagram", "handicap", "humbug", "zigzag", "format",
              "hobnob", "sandbag", "outfit", "untar", "unrar")
PREFIXES = ("mis", "un", "re", "out", "over", "under", "up", "pre", "fore", "be")
SOURCE_LEMMAS = set()


def doubles(lemma):
    """Whether American spelling doubles the lemma's final consonant."""
    lower = lemma.lower().split("-")[-1]  # out-gun like gun
    if lower.endswith("e"):
        return False
    if lower.endswith(STRESSED_ENDINGS + DOUBLED_US):
        return True
    if lower == "bus" or lower.endswith(("focus", "bias")):
        return False
    for prefix in PREFIXES:  # misstep like step, uncoif like coif
        base = lower[len(prefix):]
        if lower.startswith(prefix) and base in SOURCE_LEMMAS and syllables(base) == 1:
            return True
    return syllables(lower) <= 1


# Verbs whose -t past is the standard form in American English as well
# (lit, bent, meant, crept); elsewhere an -ed form beats a -t variant
# (learned, spelled, dreamed, burned).
T_BASES = ("light", "lit", "bend", "mean", "creep", "weep", "sleep", "keep", "sweep",
           "leave", "dwell", "kneel", "deal", "feel", "send", "spend", "lend", "build",
           "seek", "teach", "catch", "buy", "bring", "think", "fight", "beseech", "wend")


def t_variant(lemma, rule, form):
    """learnt for learned, spelt for spelled, blest for blessed."""
    return (rule.endswith("ed") and form.endswith("t") and not form.endswith("ght")
            and not lemma.lower().endswith(T_BASES))


def doubled_participle(lemma):
    """running, cutting: a final consonant after one stressed short vowel doubles."""
    if re.search(r"(^|[^aeiou])[aeiou][bdgklmnprt]$", lemma) and doubles(lemma):
        return lemma + lemma[-1] + "ing"
    return rule_present_participle(lemma)


# Verbs in -l stressed on the last syllable double the l in American
# spelling as well (cabal, corral); the rest are covered by STRESSED_ENDINGS.
STRESSED_L = ("cabal", "corral", "marcel", "refel", "debel", "interpel", "surveil",
              "forestal", "comptrol", "controul", "precel", "enthral", "inthral", "enrol",
              "instal")


def american_single_l(lemma, form):
    """graveled for the source's gravelled: American spelling keeps one l
    after an unstressed last syllable (traveled, metaled, tasseled)."""
    if not re.search(r"[aeiou]l$", lemma) or syllables(lemma) < 2:
        return form
    if lemma.endswith(STRESSED_ENDINGS + STRESSED_L):
        return form
    for suffix in ("ed", "ing"):
        if form == lemma + "l" + suffix:
            return lemma + suffix
    return form


def choose(lemma, tag, forms, rule, past, base_form, participles=()):
    """The form chosen for a source cell, American in its l's."""
    choice = PREFER.get(lemma, {}).get(tag)
    if choice:
        return choice
    form = choose_form(lemma, tag, forms, rule, past, base_form, participles)
    # A regular ending on a stem that is not the lemma's is a typo in the
    # source (affactuated for affatuated, stobilated for strobilated).
    for ending in ("ed", "ing", "s"):
        if (form.endswith(ending) and rule.endswith(ending) and "-" not in lemma
                and len(form) >= len(lemma) and not form.startswith(lemma[:-1])):
            return rule
    # mendelizeed, cryoconcentrateing keep an e that is silent; reacidifing
    # and orthorectifiing drop the y of -ify: both slips of the source.
    silent_e = lemma.endswith(("ate", "ize", "ise", "ene", "nce"))
    if tag in (PST, PPT) and silent_e and form == lemma + "ed":
        return rule
    if tag == PRP and form != rule and ((silent_e and form == lemma + "ing")
            or (lemma.endswith("y") and form in (lemma[:-1] + "ing", lemma[:-1] + "iing"))):
        return rule
    return american_single_l(lemma, form)


def choose_form(lemma, tag, forms, rule, past, base_form, participles=()):
    """One form for a source cell; `base_form(base, tag)` gives the form
    chosen for a shorter source lemma (so that rehang follows hang)."""
    choice = PREFER.get(lemma, {}).get(tag)
    if choice:
        return choice
    forms = [f for f in forms if fits(lemma, f, tag)]
    if not forms:  # nothing but noise (*awrathed, foreswear under 3sg)
        if tag in (PST, PPT) and doubled_participle(lemma) != rule_present_participle(lemma):
            return lemma + lemma[-1] + "ed"  # replanned, undermanned
        return doubled_participle(lemma) if tag == PRP else rule
    cands = [f for f in forms if plausible(lemma, f)] or forms
    if len(cands) == 1:
        return cands[0]
    # A compound follows the irregular form of its base: rehang like hang,
    # backlight like light.
    for i in range(1, len(lemma) - 1):
        base = lemma[i:]
        found = base_form(base, tag)
        if found and not found.startswith(base) and lemma[:i] + found in cands:
            return lemma[:i] + found
    if len(cands) == 2:
        a, b = sorted(cands, key=len)
        if is_doubled(a, b):
            return b if doubles(lemma) else a
        # -c verbs: after a vowel the c becomes ck before e and i
        # (panicked, tarmacked); after a consonant it stays (arced, zinced).
        i = a.rfind("c")
        if i >= 0 and b == a[: i + 1] + "k" + a[i + 1:]:
            if tag == S3:
                return a
            return b if i > 0 and a[i - 1] in VOWELS else a
    if tag in (PRP, S3):
        return rule if rule in cands else min(cands, key=lambda f: (len(f), f))
    if lemma in cands and lemma.endswith(("t", "d")):
        return lemma  # cast, thrust, bet, rid
    doubled = lemma + lemma[-1] + "ed"
    if doubled in cands and doubles(lemma):
        return doubled
    cands = [f for f in cands if not (rule in cands and t_variant(lemma, rule, f))] or cands
    if rule in cands:
        return rule
    if tag == PPT and past in cands:
        return past
    shared = [f for f in cands if f in participles]
    if tag == PST and shared:
        return shared[0]  # found (founden), slung (slang)
    return min(cands, key=lambda f: (len(f), f))


# ---- source ----------------------------------------------------------------

def read_source():
    paradigms = collections.defaultdict(lambda: collections.defaultdict(list))
    tags = {common.features(t): t for t in TAGS}
    for lemma, cells in common.unimorph("eng").items():
        paradigm = paradigms[lemma]  # every lemma, also one without the four cells
        for form, features in cells:
            tag = tags.get(features)
            if tag and form not in paradigm[tag]:
                paradigm[tag].append(form)
    SOURCE_LEMMAS.update(paradigms)
    return paradigms


def build_rows(paradigms):
    load_rules(l for l in set(paradigms) | set(PREFER) if ACCEPTED.match(l))
    rows = {}
    chosen = {}

    def base_form(base, tag):
        """The irregular form chosen for a shorter lemma, if any."""
        if base in PREFER and tag in PREFER[base]:
            return PREFER[base][tag]
        if base in chosen:
            return chosen[base].get(tag)
        forms = paradigms[base].get(tag) if base in paradigms else None
        if forms and len(forms) == 1 and forms[0] != derived(base, {})[tag]:
            return forms[0]
        return None

    for lemma in sorted(set(paradigms) | set(PREFER), key=lambda l: (len(l), l)):
        # The source's lemma "-" (would, willing, will) is no verb.
        if not ACCEPTED.match(lemma) or not re.search("[A-Za-z]", lemma):
            continue
        cells = dict(paradigms.get(lemma, {}))
        for tag in PREFER.get(lemma, {}):
            cells.setdefault(tag, [])
        if lemma in PREFER and PRP not in cells:
            cells[PRP] = [doubled_participle(lemma)]
        row = {}
        chosen_past = None
        for tag in TAGS:
            forms = cells.get(tag)
            if forms is None:
                continue
            rule = derived(lemma, row)[tag]
            if tag == PPT:
                rule = rule_past(lemma)
            form = choose(lemma, tag, forms, rule, chosen_past, base_form, cells.get(PPT, []))
            if form != rule:
                chosen.setdefault(lemma, {})[tag] = form
            if tag == PST:
                chosen_past = form
            if tag == PRP and lemma.endswith("nge"):
                continue  # the -nge rule decides, whatever the source says
            if form != derived(lemma, row)[tag]:
                row[tag] = form
        if row:
            rows[lemma] = row
    for lemma, row in CURATED.items():
        rows[lemma] = dict(row)
    # A verb without a line of its own takes the line of the verb it ends
    # in (outspeak like speak); where that misreads a source verb (relay is
    # not re + lay), an empty line keeps it to the rules.
    for lemma, tagged in paradigms.items():
        if lemma in rows or not ACCEPTED.match(lemma):
            continue
        wrong = inherited_forms(lemma, rows)
        if wrong and any(tag in wrong and wrong[tag] not in forms and derived(lemma, {})[tag] in forms
                         for tag, forms in tagged.items()):
            rows[lemma] = {}
    for lemma, choice in PREFER.items():
        wrong = lemma not in rows and inherited_forms(lemma, rows)
        if wrong and any(wrong[tag] != form for tag, form in choice.items()):
            rows[lemma] = {}
    # The conjugator falls back to the lower-case lemma only when the word as
    # written has no line: JIT needs its own (possibly empty) line so that
    # it is not conjugated like jit.
    for lemma in paradigms:
        if ACCEPTED.match(lemma) and lemma != lemma.lower() and lemma.lower() in rows:
            rows.setdefault(lemma, {})
    return rows


# Prefixes that leave an irregular verb irregular, as the conjugator reads
# them: outspeak like speak, undergrow like grow, hand-feed like feed.
VERB_PREFIXES = ("under", "over", "fore", "with", "out", "mis", "pre", "un", "re", "up")


def inherited_forms(lemma, rows):
    """The forms the conjugator gives a verb without a line of its own from
    the line of the verb it ends in, or None."""
    def found(cut):
        base = lemma[cut:]
        if len(base) < 2 or base == "be" or base not in rows:
            return None
        prefix, row = lemma[:cut], rows[base]

        def take(tag):
            form = row.get(tag)
            return form if form in (None, NO_FORM) else prefix + form
        past = take(PST) or rule_past(lemma)
        return {PST: past, PPT: take(PPT) or past,
                PRP: take(PRP) or rule_present_participle(lemma),
                S3: take(S3) or rule_third_singular(lemma)}
    if "-" in lemma:
        return found(lemma.rindex("-") + 1)
    for prefix in VERB_PREFIXES:
        if lemma.startswith(prefix):
            forms = found(len(prefix))
            if forms:
                return forms
    return None


HEADER = """\
# English exception lexicon: the forms that the spelling rules get wrong.
# Irregular verbs, doubled consonants (running, referred), -c verbs
# (panicked), y and e verbs that the rules misread, and every other cell
# where the source paradigm differs from the rule-built form.  A "-" cell
# is derived by rule; a missing past participle falls back to the past.  A
# line of "-" only keeps a capitalised verb (JIT) apart from the lower-case
# one (jit), which has a line of its own.
#
# Generated by tools/eng_lexicon.py from the English verb paradigms of
# UniMorph / SIGMORPHON (CC BY-SA 3.0,
# https://creativecommons.org/licenses/by-sa/3.0/): for each source lemma the
# rules are run and only the cells that differ are kept.  Where the source
# offers several forms the American spelling is chosen (traveled, focused,
# learned, gotten, dove) and archaic or non-standard variants are dropped.
# Where the source's only form is plainly not the standard American one,
# the standard one is written instead: one l after an unstressed syllable
# (graveled, not gravelled), prepaid, ghostwrote, tattooed, fretted,
# awakened, videos, solos; cells filed under the wrong form (a past in
# -ing), starred forms and misspelt stems (stobilated) are replaced by the
# rule-built form.
# The irregular verbs of standard American English are written by hand in
# the generator; they take precedence over the source and fill what it lacks
# (it has no "cut", "infer", "rub", "strip", no past of "wake", and for
# "be" only "been").
"""
COLUMNS = '# lemma\tpast\tpast-participle\tpresent-participle\tthird-singular ("-" = derive)\n'


def table_text(rows):
    return HEADER + COLUMNS + "".join(
        "\t".join([lemma] + [rows[lemma].get(t, "-") for t in TAGS]) + "\n" for lemma in sorted(rows))


def write(rows):
    with TABLE.open("w", encoding="utf-8", newline="\n") as out:
        out.write(table_text(rows))


def tables(kept):
    """The table from the kept source lemmas, without the hand choices and
    curated rows of held-out verbs."""
    global PREFER, CURATED
    saved = PREFER, CURATED, set(SOURCE_LEMMAS)
    PREFER = {l: c for l, c in PREFER.items() if not common.held_out(l)}
    CURATED = {l: r for l, r in CURATED.items() if not common.held_out(l)}
    SOURCE_LEMMAS.clear()
    SOURCE_LEMMAS.update(kept)
    try:
        return {"eng/lexicon.tsv": table_text(build_rows(kept))}
    finally:
        PREFER, CURATED = saved[0], saved[1]
        SOURCE_LEMMAS.clear()
        SOURCE_LEMMAS.update(saved[2])


ATTRIBUTES = {PST: "past", PPT: "past_participle", PRP: "present_participle", S3: "third_singular"}


def score(lemma, table, tagged):
    wanted = [(tag, forms) for tag, forms in tagged.items() if tag in ATTRIBUTES]
    if table is None:
        return 0, len(wanted)
    return sum(getattr(table, ATTRIBUTES[tag]) in forms for tag, forms in wanted), len(wanted)


def figures(paradigms=None):
    paradigms = paradigms or read_source()
    return common.figures("eng", {l: paradigms[l] for l in sorted(paradigms) if ACCEPTED.match(l)},
                          tables, score)


# ---- accuracy ----------------------------------------------------------------

def check(paradigms):
    import zelvo

    load_rules(l for l in paradigms if ACCEPTED.match(l))

    attrs = {PST: "past", PPT: "past_participle", PRP: "present_participle",
             S3: "third_singular"}
    verbs = cells = hits = chosen_hits = 0
    misses = []
    for lemma, tagged in sorted(paradigms.items()):
        if not ACCEPTED.match(lemma):
            continue
        table = zelvo.conjugate(lemma, "eng")
        verbs += 1
        for tag, forms in tagged.items():
            if tag not in attrs:
                continue
            cells += 1
            got = getattr(table, attrs[tag])
            if got in forms:
                hits += 1
                if len(forms) == 1:
                    chosen_hits += 1
            else:
                misses.append((lemma, tag, forms, got))
    skipped = sum(1 for l in paradigms if not ACCEPTED.match(l))
    print(f"source lemmas: {len(paradigms)} ({skipped} not acceptable input: digits, "
          f"non-ASCII letters, blanks)")
    print(f"verbs checked: {verbs}, source cells (past, past participle, present "
          f"participle, 3sg): {cells}")
    print(f"cells reproduced by the module: {hits} ({100 * hits / cells:.3f}%)")
    rules = sum(1 for lemma, tagged in paradigms.items() if ACCEPTED.match(lemma)
                for tag, forms in tagged.items()
                if tag in attrs and derived(lemma, {})[tag] in forms)
    print(f"cells the rules alone reproduce (no lexicon): {rules} ({100 * rules / cells:.2f}%)")
    reasons = collections.Counter()
    unexplained = []
    for lemma, tag, forms, got in misses:
        if not re.search("[A-Za-z]", lemma):
            reasons["lemma without a letter"] += 1
        elif tag in PREFER.get(lemma, {}) or lemma in CURATED:
            reasons["standard form written by hand"] += 1
        elif not any(fits(lemma, f, tag) for f in forms):
            reasons["source cell starred or filed under the wrong form"] += 1
        elif any(american_single_l(lemma, f) == got for f in forms):
            reasons["American single l"] += 1
        elif tag == PRP and lemma.endswith("nge"):
            reasons["-nge rule"] += 1
        elif got == derived(lemma, {})[tag]:
            # misspelt stems (stobilated), a silent e kept (mendelizeing),
            # -s after a sibilant (hunchs)
            reasons["slip in the source, rule-built form kept"] += 1
            if "-v" in sys.argv:
                print("  slip:", lemma, tag, "/".join(forms), got)
        else:
            unexplained.append(f"{lemma}\t{tag}\t{'/'.join(forms)}\t{got}")
    for reason, n in reasons.most_common():
        print(f"  not reproduced on purpose ({reason}): {n}")
    print(f"  not reproduced, unexplained: {len(unexplained)}")
    for m in unexplained[:50]:
        print("  miss:", m)
    common.report("eng", figures(paradigms))
    return not unexplained


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("-v", action="store_true", help="with --check: list the source slips")
    args = parser.parse_args()
    paradigms = read_source()
    if args.check:
        sys.exit(0 if check(paradigms) else 1)
    rows = build_rows(paradigms)
    write(rows)
    verbs = sum(1 for l in paradigms if ACCEPTED.match(l))
    added = sorted(l for l in set(PREFER) | set(CURATED) if l not in paradigms)
    multi = sum(1 for l in paradigms if ACCEPTED.match(l)
                for t in TAGS if len(paradigms[l].get(t, ())) > 1)
    print(f"source verbs run through the rules: {verbs} ({multi} cells with several "
          f"source forms, one chosen)")
    print(f"verbs added by hand (not in the source): {len(added)}: {' '.join(added)}")
    print(f"rows kept: {len(rows)}; cells kept: {sum(len(r) for r in rows.values())}")


if __name__ == "__main__":
    main()
