"""The messages of refused input, in every language: the language's own
message first (callers match on it), then the input as Python's repr shows
it, cut at 60 characters, then why, in parentheses: empty input, longer
than 256 characters, a character the language does not write (by its code
point and Unicode name), a mark or hyphen out of place, or, for a word the
language's analyser refuses, what the language's citation forms look like."""

import re

import pytest

import zelvo
from languages import BY_CODE, bench_verbs, built_languages

BUILT = built_languages()
NAMES = {lang.code: lang.name for lang in zelvo.languages()}


def _refusal(code, text):
    with pytest.raises(ValueError) as info:
        zelvo.conjugate(text, code)
    message = str(info.value)
    heads = [m for m in BY_CODE[code][2] if message.startswith(m + ": ")]
    assert heads, message  # the old message still opens it
    rest = message[len(heads[0]) + 2:]
    shown = repr(text) if len(repr(text)) <= 60 else repr(text)[:59] + "…"
    assert rest.startswith(shown + " ("), message
    assert rest.endswith(")"), message
    return rest[len(shown) + 2:-1]


@pytest.mark.parametrize("code", BUILT)
@pytest.mark.parametrize("text", ["", "   ", "\t\n"])
def test_empty_input(code, text):
    assert _refusal(code, text) == "empty input"


@pytest.mark.parametrize("code", BUILT)
def test_too_long(code):
    verb = bench_verbs(code)[0]
    text = verb * (300 // len(verb) + 1)
    assert _refusal(code, text) == "longer than 256 characters"


@pytest.mark.parametrize("code", BUILT)
@pytest.mark.parametrize("bad, described", [
    ("4", "U+0034 DIGIT FOUR"),
    ("\u200b", "U+200B ZERO WIDTH SPACE"),
    ("\U0001F600", "U+1F600 GRINNING FACE"),
    ("\x1b", "U+001B <control>"),
    ("\ue000", "U+E000 <private-use>"),
    ("\u0378", "U+0378 <reserved>"),
    ("\ufdd0", "U+FDD0 <noncharacter>"),
    ("\ud800", "U+D800 <surrogate>"),
    ("\u4e00", "U+4E00 CJK UNIFIED IDEOGRAPH-4E00"),
    ("\uf900", "U+F900 CJK COMPATIBILITY IDEOGRAPH-F900"),
    ("\u16a0", "U+16A0 RUNIC LETTER FEHU FEOH FE F"),
])
def test_a_character_the_language_does_not_write(code, bad, described):
    if code in ("jpn",) and bad in ("\u4e00", "\uf900"):
        bad, described = "\u0e01", "U+0E01 THAI CHARACTER KO KAI"
    verb = bench_verbs(code)[0]
    text = verb[:1] + bad + verb[1:]
    assert _refusal(code, text) == f"holds {described}, which {NAMES[code]} does not write"


# Hangul syllables are named by rule, from their jamo.
@pytest.mark.parametrize("code", [c for c in BUILT if c != "kor"])
def test_a_hangul_syllable_is_named(code):
    assert _refusal(code, "각") == f"holds U+AC01 HANGUL SYLLABLE GAG, which {NAMES[code]} does not write"


@pytest.mark.parametrize("code", BUILT)
def test_a_mark_twice_on_one_letter(code):
    verb = bench_verbs(code)[0]
    try:
        zelvo.conjugate(verb[:1] + "\u0301" + verb[1:], code)
    except ValueError:
        pytest.skip("the language does not write U+0301")
    reason = _refusal(code, verb[:1] + "\u0301\u0301" + verb[1:])
    assert reason == "U+0301 COMBINING ACUTE ACCENT twice on one letter"


# A word of the language's letters that is not shaped like its citation
# forms: the reason is the language's sentence about them.
NOT_VERB_SHAPED = {
    "deu": "haus", "cat": "casa", "ces": "dům", "dan": "at være at", "est": "maja",
    "fin": "talo", "fra": "maison", "slv": "hiša", "spa": "casa", "por": "casa",
    "gle": "aigh", "hye": "տուն", "isl": "hús", "ita": "casa", "kor": "가", "rus": "дом",
    "nld": "huis", "nob": "å være å", "ron": "casă", "swe": "ab cd", "ukr": "дім",
    "jpn": "やま", "tur": "ev", "hin": "घर", "swa": "kusoma kusoma", "tam": "பேசு பேசு",
    "tel": "చ", "tgl": "sulat sulat", "pes": "خانه", "kan": "ಮ", "guj": "ઘર",
    "urd": "گھر", "ben": "বাড়ি", "mar": "घर", "mkd": "ч", "afr": "werk werk",
    "bul": "ч", "ell": "σπίτι", "sqi": "shtëpi", "pol": "dom", "aze": "ev", "uzb": "uy",
    "tuk": "öý", "bel": "дом", "cym": "tŷ bach", "fao": "hús", "glg": "casa",
    "kaz": "үй", "lat": "domus", "ltz": "haus", "oci": "ostal", "tat": "өй",
    "ydd": "הויז", "ara": "ك", "heb": "ב", "amh": "ሰበረ ሰበረ", "ind": "tulis tulis",
    "zul": "ukuhamba ukuhamba", "epo": "domo", "gla": "taigh mòr", "grn": "óga guasu",
    "haw": "hale nui",
}


# English takes any word or phrase of its letters for a verb (give up,
# google): its analyser refuses nothing the frame lets through.
ACCEPTS_EVERY_WORD = {"eng"}


def test_every_language_has_a_case_of_its_shape():
    assert sorted(NOT_VERB_SHAPED) == sorted(set(BUILT) - ACCEPTS_EVERY_WORD)


@pytest.mark.parametrize("code", sorted(NOT_VERB_SHAPED))
def test_a_word_not_shaped_like_a_verb(code):
    reason = _refusal(code, NOT_VERB_SHAPED[code])
    # one sentence about the language's citation forms, in its own words
    assert re.match(r"an? \w", reason), reason
    assert reason.split()[1] == NAMES[code].split()[0], reason
    assert "(" not in reason and not reason.endswith("."), reason


@pytest.mark.parametrize("code", BUILT)
@pytest.mark.parametrize("text, reason", [
    ("-", "a word that starts or ends with a hyphen"),
])
def test_a_word_without_a_stem(code, text, reason):
    got = _refusal(code, text)
    assert got in (reason, f"holds U+002D HYPHEN-MINUS, which {NAMES[code]} does not write")


def test_the_reason_of_a_mark_on_no_letter():
    assert _refusal("spa", "\u0301hablar") == "U+0301 COMBINING ACUTE ACCENT on no letter"
    assert _refusal("spa", "hablar \u0301x") == "U+0301 COMBINING ACUTE ACCENT on no letter"


def test_a_long_repr_is_cut():
    text = "parl" + "\n" * 100 + "er"
    with pytest.raises(ValueError) as info:
        zelvo.conjugate(text, "fra")
    message = str(info.value)
    assert message.startswith("not a French infinitive: 'parl\\n\\n")
    shown = message[len("not a French infinitive: "):message.index(" (")]
    assert len(shown) == 60 and shown.endswith("…")


def test_names_agree_with_pythons_unicode_database():
    # The module's name table against unicodedata, on a spread of code
    # points of every plane that has names (those Python's database knows).
    import unicodedata

    checked = 0
    for cp in [*range(0x21, 0x40000, 17), *range(0xE0000, 0xE01F0, 3)]:
        c = chr(cp)
        if 0xD800 <= cp <= 0xDFFF or c.isspace():
            continue
        try:
            zelvo.conjugate("geh" + c + "en", "deu")
            continue  # a letter German writes
        except ValueError as e:
            message = str(e)
        name = unicodedata.name(c, None)
        if name is None:
            continue
        assert f"(holds U+{cp:04X} {name}, which German does not write)" in message, message
        checked += 1
    assert checked > 8000


# Czech, Slovenian and Ukrainian took any word for an unknown verb (dům:
# důmím, hiša: hišaim, дім: дімю); an infinitive ends as the language's do.
@pytest.mark.parametrize("code, text", [
    ("ces", "stůl"), ("ces", "dům se"), ("ces", "kniha"), ("slv", "miza"), ("slv", "hiša se"),
    ("slv", "delat"), ("slv", "i"), ("ces", "xyz"), ("ces", "a-b"), ("ukr", "стіл"), ("ukr", "домся"), ("ukr", "книга"),
])
def test_words_that_are_no_infinitive_are_refused(code, text):
    reason = _refusal(code, text)
    assert reason.startswith(f"a {NAMES[code]} infinitive ends in -"), reason


@pytest.mark.parametrize("code, text", [
    ("ces", "dělat"), ("ces", "moct"), ("ces", "moci"), ("ces", "říci"), ("ces", "dělati"),
    ("ces", "smát se"), ("ces", "zdrnknout"), ("slv", "delati"), ("slv", "reči"),
    ("slv", "umiti se"), ("slv", "zdrnkati"), ("ukr", "читати"), ("ukr", "читать"),
    ("ukr", "битися"), ("ukr", "йти"), ("ukr", "сміятись"), ("ukr", "здрнкати"),
])
def test_infinitives_are_still_conjugated(code, text):
    assert zelvo.conjugate(text, code).infinitive


@pytest.mark.parametrize("code, text, reason", [
    ("fra", "'", "a word without a letter"),
    ("fra", "parler '", "a word without a letter"),
    ("hin", "\u093e", "U+093E DEVANAGARI VOWEL SIGN AA on no letter"),
    ("hin", "क\u093e\u093f\u0940\u0941\u0942\u0943\u0947\u0948\u094bना",
     "more combining marks on one letter than any script writes"),
])
def test_the_frames_other_reasons(code, text, reason):
    assert _refusal(code, text) == reason
