"""Tagalog: focus affixes, aspect by infix and reduplication, lexicon rows."""

import unicodedata

import pytest

import zelvo

CODE = "tgl"

BENCH_VERBS = ["sulat", "aral", "inom", "basa", "bigay", "takot", "kuha", "sagot"]


def conj(word):
    return zelvo.conjugate(word, "tgl")


@pytest.mark.parametrize(
    "root,actor,patient",
    [
        # um/an
        ("sulat", ["sumulat", "sumusulat", "susulat"], ["sinulatan", "sinusulatan", "susulatan"]),
        # mag/in, a vowel-initial root: the hyphen after mag-; the perfective
        # patient form is the -an form
        ("aral", ["nag-aral", "nag-aaral", "mag-aaral"], ["inaralan", "inaaral", "aaralin"]),
        # vowel-initial um/in: the affixes go in front; o turns u before -in
        ("inom", ["uminom", "umiinom", "iinom"], ["ininom", "iniinom", "iinumin"]),
        # h between a final vowel and -in
        ("basa", ["bumasa", "bumabasa", "babasa"], ["binasa", "binabasa", "babasahin"]),
        # kunin, contracted
        ("kuha", ["kumuha", "kumukuha", "kukuha"], ["kinuha", "kinukuha", "kukunin"]),
        # the causative forms are stored whole
        ("kita", ["nagpakita", "nagpapakita", "magpapakita"], ["pinakita", "pinapakita", "ipapakita"]),
        ("takot", ["natakot", "natatakot", "matatakot"], ["tinakot", "tinatakot", "tatakutin"]),
        ("bigay", ["nagbigay", "nagbibigay", "magbibigay"], ["ibinigay", "ibinibigay", "ibibigay"]),
        # ni- before l, no h before -in
        ("luto", ["nagluto", "nagluluto", "magluluto"], ["niluto", "niluluto", "lulutuin"]),
        # mang- keeps its ng before g
        ("galit", ["nanggalit", "nanggagalit", "manggagalit"], ["ginalit", "ginagalit", "gagalitin"]),
        # mang- replaces t, and the nasal syllable is what repeats; the copy
        # of an accented vowel loses the accent
        ("tákot", ["nanákot", "nananákot", "mananákot"], ["tinákot", "tinatákot", "tatakutin"]),
        # mang- before a vowel: ng and a hyphen
        ("akusa", ["nag-akusa", "nang-aakusa", "mang-aakusa"],
         ["inakusahan", "inaakusahan", "aakusahan"]),
        # mang- before d: n, no replacement; a final glottal stop is dropped
        # before -in
        ("daya'", ["nandaya'", "nandadaya'", "mandadaya'"], ["dinaya'", "dinadaya'", "dadayain"]),
        # not in the lexicon: um/in
        ("sagot", ["sumagot", "sumasagot", "sasagot"], ["sinagot", "sinasagot", "sasagutin"]),
        ("sabi", ["nagsabi", "nagsasabi", "magsasabi"], ["sinabi", "sinasabi", "sasabihin"]),
        # not in the lexicon: ni- before l, d turns r before a suffix
        ("lakad", ["lumakad", "lumalakad", "lalakad"], ["nilakad", "nilalakad", "lalakarin"]),
        # ng is one consonant
        ("ngiti", ["ngumiti", "ngumingiti", "ngingiti"], ["nginitian", "nginingitian", "ngingitian"]),
        # ma/an: the -an suffix takes o -> u in every aspect
        ("tulog", ["natulog", "natutulog", "matutulog"], ["tinulugan", "tinutulugan", "tutulugan"]),
        # d -> r before -an in every aspect
        ("bayad", ["nagbayad", "nagbabayad", "magbabayad"], ["binayaran", "binabayaran", "babayaran"]),
        # an o that is not in the last syllable stays
        ("kopya", ["kumopya", "kumokopya", "kokopya"], ["kinopya", "kinokopya", "kokopyahin"]),
        # an accented vowel starts the root: the infix goes in front
        ("ása", ["umása", "umaása", "aása"], ["inásahan", "inaásahan", "aásahan"]),
    ],
)
def test_tables(root, actor, patient):
    r = conj(root)
    assert r.infinitive == root
    assert r.actor == actor
    assert r.patient == patient


# Rows mended or added on reading common roots: one case each.
@pytest.mark.parametrize(
    "root,actor,patient",
    [
        # no patient voice
        ("ligo", ["naligo", "naliligo", "maliligo"], ["", "", ""]),
        # i- before a vowel-initial root: iniuwi, not iinuwi
        ("uwi", ["umuwi", "umuuwi", "uuwi"], ["iniuwi", "iniuuwi", "iuuwi"]),
        ("gawa", ["gumawa", "gumagawa", "gagawa"], ["ginawa", "ginagawa", "gagawin"]),
        # an unwritten final glottal stop: no h
        ("hiwa", ["humiwa", "humihiwa", "hihiwa"], ["hiniwa", "hinihiwa", "hihiwain"]),
        ("upo", ["umupo", "umuupo", "uupo"], ["inupuan", "inuupuan", "uupuan"]),
        ("benta", ["nagbenta", "nagbebenta", "magbebenta"], ["ibinenta", "ibinebenta", "ibebenta"]),
        ("laba", ["naglaba", "naglalaba", "maglalaba"], ["nilabhan", "nilalabhan", "lalabhan"]),
        ("rinig", ["narinig", "naririnig", "maririnig"], ["narinig", "naririnig", "maririnig"]),
        ("tahi", ["nanahi", "nananahi", "mananahi"], ["tinahi", "tinatahi", "tatahiin"]),
        # mang- before l: n
        ("loko", ["nanloko", "nanloloko", "manloloko"], ["niloko", "niloloko", "lolokohin"]),
        # mag-, though short and native: nagligpit "tidied up"
        ("ligpit", ["nagligpit", "nagliligpit", "magliligpit"],
         ["niligpit", "nililigpit", "liligpitin"]),
        # naglinis "cleaned", the common reading
        ("linis", ["naglinis", "naglilinis", "maglilinis"], ["nilinis", "nililinis", "lilinisin"]),
        # a loan of three syllables: mag-
        ("sipilyo", ["nagsipilyo", "nagsisipilyo", "magsisipilyo"],
         ["sinipilyo", "sinisipilyo", "sisipilyuhin"]),
        # slips of the source mended
        ("bisita", ["bumisita", "bumibisita", "bibisita"], ["binisita", "binibisita", "bibisitahin"]),
        ("tanggi", ["tumanggi", "tumatanggi", "tatanggi"],
         ["tinanggihan", "tinatanggihan", "tatanggihan"]),
        ("isip", ["nag-isip", "nag-iisip", "mag-iisip"], ["inisip", "iniisip", "iisipin"]),
        ("laró'", ["naglaró'", "naglalaró'", "maglalaró'"], ["nilaró'", "nilalaró'", "lalarúin"]),
        ("imbento", ["nag-imbento", "nag-iimbento", "mag-iimbento"],
         ["inimbento", "iniimbento", "iimbentuhin"]),
        # a prefix the source cut off ("ipinag- yabang") joined again
        ("yabang", ["nagyabang", "nagyayabang", "magyayabang"],
         ["ipinagyabang", "ipinapagyabang", "ipagyayabang"]),
    ],
)
def test_audited_rows(root, actor, patient):
    r = conj(root)
    assert r.infinitive == root
    assert r.actor == actor
    assert r.patient == patient


@pytest.mark.parametrize(
    "text,root",
    [
        ("SULAT ", "sulat"),
        ("\tSulat\n", "sulat"),
        ("TÁKOT", "tákot"),
        (unicodedata.normalize("NFD", "tákot"), "tákot"),
        ("daya\u2019", "daya'"),
    ],
)
def test_input_is_trimmed_and_lowercased(text, root):
    r = conj(text)
    assert r.infinitive == root
    assert r.actor == conj(root).actor
    assert repr(r) == f'TagalogConjugation("{root}")'


@pytest.mark.parametrize("text", ["sulat ko", "", "   ", "-", "'", "sulat1", "日本", "сулат", "sulat!",
                                  "sulaþ", "ṣulat", "sulät"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Tagalog verb root: "):
        conj(text)


def test_result_is_read_only():
    r = conj("sulat")
    with pytest.raises(AttributeError):
        r.actor = []


@pytest.mark.parametrize(
    "root,known",
    [
        ("gawa", True),       # a lexicon row (not in the source)
        ("abot", True),       # a regular root of the source, by rule
        ("Abot", True),       # looked up as folded to lower case
        ("alaga’", True),     # the typographic apostrophe read as the glottal stop
        ("lakad", False),     # a real root listed nowhere: um by default
        ("gublat", False),    # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(root, known):
    assert conj(root).known is known


# Roots in no table take the um/in pair: actor -um- (perfective, with the
# first syllable repeated in the imperfective, only the repeat in the
# contemplated), patient -in- and -in.
@pytest.mark.parametrize(
    "root,actor,patient",
    [
        ("buhat", ["bumuhat", "bumubuhat", "bubuhat"], ["binuhat", "binubuhat", "bubuhatin"]),
        ("tadyak", ["tumadyak", "tumatadyak", "tatadyak"],
         ["tinadyak", "tinatadyak", "tatadyakin"]),
        # o in the last syllable turns u before -in
        ("putol", ["pumutol", "pumuputol", "puputol"], ["pinutol", "pinuputol", "puputulin"]),
        ("hugot", ["humugot", "humuhugot", "huhugot"], ["hinugot", "hinuhugot", "huhugutin"]),
        ("kuskos", ["kumuskos", "kumukuskos", "kukuskos"],
         ["kinuskos", "kinukuskos", "kukuskusin"]),
        # l takes ni- in front, not -in- inside
        ("lasap", ["lumasap", "lumalasap", "lalasap"], ["nilasap", "nilalasap", "lalasapin"]),
        ("langoy", ["lumangoy", "lumalangoy", "lalangoy"],
         ["nilangoy", "nilalangoy", "lalanguyin"]),
        # a vowel-initial root: the affixes go in front
        ("ukit", ["umukit", "umuukit", "uukit"], ["inukit", "inuukit", "uukitin"]),
        # a final vowel: h before -in
        ("gaya", ["gumaya", "gumagaya", "gagaya"], ["ginaya", "ginagaya", "gagayahin"]),
        # a final d turns r before -in
        ("tupad", ["tumupad", "tumutupad", "tutupad"], ["tinupad", "tinutupad", "tutuparin"]),
        ("kudkod", ["kumudkod", "kumukudkod", "kukudkod"],
         ["kinudkod", "kinukudkod", "kukudkurin"]),
    ],
)
def test_unknown_verbs_get_whole_tables(root, actor, patient):
    r = conj(root)
    assert r.known is False
    assert (r.infinitive, r.actor, r.patient) == (root, actor, patient)


# Loans, roots in m and w, and roots of three syllables or more in no
# table take mag-: a consonant cluster before the first vowel, a letter
# Tagalog spelling lacks, or a third vowel.
@pytest.mark.parametrize("root,actor", [
    ("prito", ["nagprito", "nagpiprito", "magpiprito"]),
    ("dribol", ["nagdribol", "nagdidribol", "magdidribol"]),
    ("kolekta", ["nagkolekta", "nagkokolekta", "magkokolekta"]),
    ("salita", ["nagsalita", "nagsasalita", "magsasalita"]),
    ("sipsip", ["sumipsip", "sumisipsip", "sisipsip"]),  # short and native: -um- stays
    ("ngatngat", ["ngumatngat", "ngumangatngat", "ngangatngat"]),  # ng is one consonant
    ("fax", ["nagfax", "nagfafax", "magfafax"]),
    # -um- does not go into a root in m or w
    ("mura", ["nagmura", "nagmumura", "magmumura"]),
    ("wisik", ["nagwisik", "nagwiwisik", "magwiwisik"]),
])
def test_unknown_loans_and_long_roots_take_mag(root, actor):
    r = conj(root)
    assert (r.known, r.actor) == (False, actor)
