"""Bengali: stems with defaults, the raising and vowel-final rows, the
causative in -ানো, the doubled l of the past."""

import unicodedata

import pytest

import zelvo

BENCH_VERBS = ["করা", "বলা", "লেখা", "খাওয়া", "যাওয়া", "দেখা", "করানো", "কাজ করা"]

ROWS = ["present", "past", "future", "habitual", "present_progressive", "past_progressive",
        "present_perfect", "past_perfect"]
SINGLE = ["infinitive", "verbal_infinitive", "perfective", "habitual_participle",
          "progressive_participle", "conditional"]


def conj(word):
    return zelvo.conjugate(word, "ben")


def test_worked_example():
    r = conj("করা")
    assert [getattr(r, a) for a in SINGLE] == ["করা", "করতে", "করে", "করে", "করতে", "করলে"]
    assert r.present == ["করি", "করিস", "করো", "করে", "করেন"]
    assert r.past == ["করলাম", "করলি", "করলে", "করলো", "করলেন"]
    assert r.future == ["করবো", "করবি", "করবে", "করবে", "করবেন"]
    assert r.habitual == ["করতাম", "করতিস", "করতে", "করতো", "করতেন"]
    assert r.present_progressive == ["করছি", "করছিস", "করছো", "করছে", "করছেন"]
    assert r.past_progressive == ["করছিলাম", "করছিলি", "করছিলে", "করছিলো", "করছিলেন"]
    assert r.present_perfect == ["করেছি", "করেছিস", "করেছো", "করেছে", "করেছেন"]
    assert r.past_perfect == ["করেছিলাম", "করেছিলি", "করেছিলে", "করেছিলো", "করেছিলেন"]


# word, present, past[0], future[0], perfective, present progressive[0],
# present perfect[0], verbal infinitive, conditional
@pytest.mark.parametrize(
    "word,present,past,future,perfective,prog,perfect,nfin,cond",
    [
        # The past stem in ল doubles its l with a hasanta: বল্লাম, বল্লে.
        ("বলা", ["বলি", "বলিস", "বলো", "বলে", "বলেন"], "বল্লাম", "বলবো", "বলে", "বলছি",
         "বলেছি", "বলতে", "বল্লে"),
        # Raising roots: the high stem for আমি/তুই, the future and all built on it.
        ("লেখা", ["লিখি", "লিখিস", "লেখো", "লেখে", "লেখেন"], "লিখলাম", "লিখবো", "লিখে",
         "লিখছি", "লিখেছি", "লিখতে", "লিখলে"),
        ("শোনা", ["শুনি", "শুনিস", "শোনো", "শোনে", "শোনেন"], "শুনলাম", "শুনবো", "শুনে",
         "শুনছি", "শুনেছি", "শুনতে", "শুনলে"),
        ("খোলা", ["খুলি", "খুলিস", "খোলো", "খোলে", "খোলেন"], "খুল্লাম", "খুলবো", "খুলে",
         "খুলছি", "খুলেছি", "খুলতে", "খুল্লে"),
        # A one-syllable root in ও rises by rule, with no row (audit: ওড়া, গোনা).
        ("ওড়া", ["উড়ি", "উড়িস", "ওড়ো", "ওড়ে", "ওড়েন"], "উড়লাম", "উড়বো", "উড়ে",
         "উড়ছি", "উড়েছি", "উড়তে", "উড়লে"),
        ("গোনা", ["গুনি", "গুনিস", "গোনো", "গোনে", "গোনেন"], "গুনলাম", "গুনবো", "গুনে",
         "গুনছি", "গুনেছি", "গুনতে", "গুনলে"),
        # Roots in এ rise by their rows only (audit: জেতা).
        ("জেতা", ["জিতি", "জিতিস", "জেতো", "জেতে", "জেতেন"], "জিতলাম", "জিতবো", "জিতে",
         "জিতছি", "জিতেছি", "জিততে", "জিতলে"),
        # দেখা does not raise; আসা fronts its আ in the perfective.
        ("দেখা", ["দেখি", "দেখিস", "দেখো", "দেখে", "দেখেন"], "দেখলাম", "দেখবো", "দেখে",
         "দেখছি", "দেখেছি", "দেখতে", "দেখলে"),
        ("আসা", ["আসি", "আসিস", "আসো", "আসে", "আসেন"], "আসলাম", "আসবো", "এসে", "আসছি",
         "এসেছি", "আসতে", "আসলে"),
        ("বাঁধা", ["বাঁধি", "বাঁধিস", "বাঁধো", "বাঁধে", "বাঁধেন"], "বাঁধলাম", "বাঁধবো", "বেঁধে",
         "বাঁধছি", "বেঁধেছি", "বাঁধতে", "বাঁধলে"),
        # Vowel-final roots take every stem from their rows.
        ("খাওয়া", ["খাই", "খাস", "খাও", "খায়", "খান"], "খেলাম", "খাবো", "খেয়ে", "খাচ্ছি",
         "খেয়েছি", "খেতে", "খেলে"),
        ("যাওয়া", ["যাই", "যাস", "যাও", "যায়", "যান"], "গেলাম", "যাবো", "গিয়ে", "যাচ্ছি",
         "গিয়েছি", "যেতে", "গেলে"),
        ("দেওয়া", ["দিই", "দিস", "দাও", "দেয়", "দেন"], "দিলাম", "দেবো", "দিয়ে", "দিচ্ছি",
         "দিয়েছি", "দিতে", "দিলে"),
        ("নেওয়া", ["নিই", "নিস", "নাও", "নেয়", "নেন"], "নিলাম", "নেবো", "নিয়ে", "নিচ্ছি",
         "নিয়েছি", "নিতে", "নিলে"),
        ("হওয়া", ["হই", "হস", "হও", "হয়", "হন"], "হলাম", "হবো", "হয়ে", "হচ্ছি", "হয়েছি",
         "হতে", "হলে"),
        ("চাওয়া", ["চাই", "চাস", "চাও", "চায়", "চান"], "চাইলাম", "চাইবো", "চেয়ে", "চাইছি",
         "চেয়েছি", "চাইতে", "চাইলে"),
        # A vowel stem without a row follows খাওয়া: never ধাি, ধেে or ধাছ.
        ("ধাওয়া", ["ধাই", "ধাস", "ধাও", "ধায়", "ধান"], "ধেলাম", "ধাবো", "ধেয়ে", "ধাচ্ছি",
         "ধেয়েছি", "ধেতে", "ধেলে"),
        # -য়া after a vowel sign is the other spelling of -ওয়া and finds its row.
        ("ধোয়া", ["ধুই", "ধুস", "ধোও", "ধোয়", "ধোন"], "ধুলাম", "ধোবো", "ধুয়ে", "ধুচ্ছি",
         "ধুয়েছি", "ধুতে", "ধুলে"),
        ("দেয়া", ["দিই", "দিস", "দাও", "দেয়", "দেন"], "দিলাম", "দেবো", "দিয়ে", "দিচ্ছি",
         "দিয়েছি", "দিতে", "দিলে"),
        # The causative: one stem, its perfect with ি for the last া.
        ("করানো", ["করাই", "করাস", "করাও", "করায়", "করান"], "করালাম", "করাবো", "করিয়ে",
         "করাচ্ছি", "করিয়েছি", "করাতে", "করালে"),
        ("দেখানো", ["দেখাই", "দেখাস", "দেখাও", "দেখায়", "দেখান"], "দেখালাম", "দেখাবো",
         "দেখিয়ে", "দেখাচ্ছি", "দেখিয়েছি", "দেখাতে", "দেখালে"),
        # The causative's root rises in the perfect as its plain verb does
        # (audit: শেখানো, বোঝানো).
        ("শেখানো", ["শেখাই", "শেখাস", "শেখাও", "শেখায়", "শেখান"], "শেখালাম", "শেখাবো",
         "শিখিয়ে", "শেখাচ্ছি", "শিখিয়েছি", "শেখাতে", "শেখালে"),
        ("বোঝানো", ["বোঝাই", "বোঝাস", "বোঝাও", "বোঝায়", "বোঝান"], "বোঝালাম", "বোঝাবো",
         "বুঝিয়ে", "বোঝাচ্ছি", "বুঝিয়েছি", "বোঝাতে", "বোঝালে"),
        # -োনো, the colloquial spelling of -ানো (audit: বেরোনো was refused).
        ("বেরোনো", ["বেরোই", "বেরোস", "বেরোও", "বেরোয়", "বেরোন"], "বেরোলাম", "বেরোবো",
         "বেরিয়ে", "বেরোচ্ছি", "বেরিয়েছি", "বেরোতে", "বেরোলে"),
        ("ছোঁয়া", ["ছুঁই", "ছুঁস", "ছোঁও", "ছোঁয়", "ছোঁন"], "ছুঁলাম", "ছোঁবো", "ছুঁয়ে",
         "ছুঁচ্ছি", "ছুঁয়েছি", "ছুঁতে", "ছুঁলে"),
    ],
)
def test_stems(word, present, past, future, perfective, prog, perfect, nfin, cond):
    r = conj(word)
    assert r.present == present
    assert (r.past[0], r.future[0], r.perfective, r.habitual_participle) == (
        past, future, perfective, perfective)
    assert (r.present_progressive[0], r.present_perfect[0]) == (prog, perfect)
    assert (r.verbal_infinitive, r.progressive_participle, r.conditional) == (nfin, nfin, cond)


def test_precomposed_letters_are_read_decomposed_and_split_vowels_joined():
    composed = "খা\u0993\u09df\u09be"  # খাওয়া with the precomposed য়
    r = conj(composed)
    assert r.infinitive == unicodedata.normalize("NFC", composed)
    assert r.past[0] == "খেলাম"
    assert conj("পড়া").present[0] == conj("প\u09dc\u09be").present[0] == "পড়ি"
    # ে + া typed for ো: the root still rises
    assert conj("খ\u09c7\u09beলা").present[0] == "খুলি"


@pytest.mark.parametrize("word", ["কাজ করা", "মনে রাখা", "ফিরে আসা", "দেখা  করানো"])
def test_prefix_on_every_cell(word):
    # a run of blanks between the words is one blank in every form
    *words, verb = word.split()
    prefix = " ".join(words) + " "
    r, alone = conj(word), conj(verb)
    for attr in SINGLE:
        assert getattr(r, attr) == prefix + getattr(alone, attr)
    for attr in ROWS:
        assert getattr(r, attr) == [prefix + c for c in getattr(alone, attr)]


@pytest.mark.parametrize("text", ["", "  ", "কর", "ানো", "োনো", "নো", "ওয়া", "করি", "কাজ কর", "karা",
                                  "কর১", "করা\u200c", "کرنا", "करना"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Bengali verb: "):
        conj(text)


VOWEL_SIGNS = {chr(c) for c in range(0x09BE, 0x09CD) if unicodedata.category(chr(c)) in ("Mn", "Mc")}


@pytest.mark.parametrize("word", BENCH_VERBS + ["ধাওয়া", "দেয়া", "শোওয়া", "হাসানো", "গাওয়া",
                                                "আঁকা", "ওঠা", "চাওয়া", "পাওয়া"])
def test_no_two_vowel_signs_in_a_row(word):
    r = conj(word)
    cells = [getattr(r, a) for a in SINGLE] + [c for a in ROWS for c in getattr(r, a)]
    for cell in cells:
        assert not any(a in VOWEL_SIGNS and b in VOWEL_SIGNS for a, b in zip(cell, cell[1:])), cell


@pytest.mark.parametrize(
    "word,habitual,past_progressive,past_perfect",
    [
        ("খাওয়া", "খেতাম", "খাচ্ছিলাম", "খেয়েছিলাম"),
        ("যাওয়া", "যেতাম", "যাচ্ছিলাম", "গিয়েছিলাম"),
        ("দেওয়া", "দিতাম", "দিচ্ছিলাম", "দিয়েছিলাম"),
        ("করানো", "করাতাম", "করাচ্ছিলাম", "করিয়েছিলাম"),
    ],
)
def test_remaining_rows_from_the_stems(word, habitual, past_progressive, past_perfect):
    r = conj(word)
    assert (r.habitual[0], r.past_progressive[0], r.past_perfect[0]) == (
        habitual, past_progressive, past_perfect)


@pytest.mark.parametrize(
    "text, known",
    [
        ("খাওয়া", True),     # a row of the stem table
        ("দেয়া", True),      # the -য়া spelling of দেওয়া, read from its row
        ("ভাত খাওয়া", True),  # a compound on খাওয়া's row
        ("আসা", True),        # by rule, listed by the source
        ("ঘুমানো", True),     # a causative the source lists
        ("শেখানো", False),    # the causative of a verb with a row: built by rule, unlisted
        ("নামা", False),      # real, but in no table
        ("ফুসফুসা", False),   # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert zelvo.conjugate(text, "ben").known is known


def _five(stem, endings):
    return [stem + e for e in endings.split()]


# verb -> (present, past, future, habitual, present progressive, present perfect,
#          perfective, verbal infinitive, conditional)
UNKNOWN = {
    # short a, no vowel change
    "ঝরা": (["ঝরি", "ঝরিস", "ঝরো", "ঝরে", "ঝরেন"], _five("ঝর", "লাম লি লে লো লেন"),
             _five("ঝর", "বো বি বে বে বেন"), _five("ঝর", "তাম তিস তে তো তেন"),
             _five("ঝর", "ছি ছিস ছো ছে ছেন"), _five("ঝর", "েছি েছিস েছো েছে েছেন"),
             "ঝরে", "ঝরতে", "ঝরলে"),
    # long ā: e in the perfective and the perfect tenses (মেপে, মেপেছি)
    "মাপা": (["মাপি", "মাপিস", "মাপো", "মাপে", "মাপেন"], _five("মাপ", "লাম লি লে লো লেন"),
              _five("মাপ", "বো বি বে বে বেন"), _five("মাপ", "তাম তিস তে তো তেন"),
              _five("মাপ", "ছি ছিস ছো ছে ছেন"), _five("মেপ", "েছি েছিস েছো েছে েছেন"),
              "মেপে", "মাপতে", "মাপলে"),
    "নাড়া": (["নাড়ি", "নাড়িস", "নাড়ো", "নাড়ে", "নাড়েন"], _five("নাড়", "লাম লি লে লো লেন"),
              _five("নাড়", "বো বি বে বে বেন"), _five("নাড়", "তাম তিস তে তো তেন"),
              _five("নাড়", "ছি ছিস ছো ছে ছেন"), _five("নেড়", "েছি েছিস েছো েছে েছেন"),
              "নেড়ে", "নাড়তে", "নাড়লে"),
    # e read as open æ: its raising to e is not written (বেচি, বেচে)
    "বেচা": (["বেচি", "বেচিস", "বেচো", "বেচে", "বেচেন"], _five("বেচ", "লাম লি লে লো লেন"),
              _five("বেচ", "বো বি বে বে বেন"), _five("বেচ", "তাম তিস তে তো তেন"),
              _five("বেচ", "ছি ছিস ছো ছে ছেন"), _five("বেচ", "েছি েছিস েছো েছে েছেন"),
              "বেচে", "বেচতে", "বেচলে"),
    # o raised to u wherever the ending begins with i or a consonant
    "ঘোরা": (["ঘুরি", "ঘুরিস", "ঘোরো", "ঘোরে", "ঘোরেন"], _five("ঘুর", "লাম লি লে লো লেন"),
              _five("ঘুর", "বো বি বে বে বেন"), _five("ঘুর", "তাম তিস তে তো তেন"),
              _five("ঘুর", "ছি ছিস ছো ছে ছেন"), _five("ঘুর", "েছি েছিস েছো েছে েছেন"),
              "ঘুরে", "ঘুরতে", "ঘুরলে"),
    "ফোটা": (["ফুটি", "ফুটিস", "ফোটো", "ফোটে", "ফোটেন"], _five("ফুট", "লাম লি লে লো লেন"),
              _five("ফুট", "বো বি বে বে বেন"), _five("ফুট", "তাম তিস তে তো তেন"),
              _five("ফুট", "ছি ছিস ছো ছে ছেন"), _five("ফুট", "েছি েছিস েছো েছে েছেন"),
              "ফুটে", "ফুটতে", "ফুটলে"),
    "গোনা": (["গুনি", "গুনিস", "গোনো", "গোনে", "গোনেন"], _five("গুন", "লাম লি লে লো লেন"),
              _five("গুন", "বো বি বে বে বেন"), _five("গুন", "তাম তিস তে তো তেন"),
              _five("গুন", "ছি ছিস ছো ছে ছেন"), _five("গুন", "েছি েছিস েছো েছে েছেন"),
              "গুনে", "গুনতে", "গুনলে"),
    # the causative in -ানো: a vowel stem, -িয়ে on the raised root
    "ঘোরানো": (["ঘোরাই", "ঘোরাস", "ঘোরাও", "ঘোরায়", "ঘোরান"], _five("ঘোরা", "লাম লি লে লো লেন"),
                _five("ঘোরা", "বো বি বে বে বেন"), _five("ঘোরা", "তাম তিস তে তো তেন"),
                _five("ঘোরা", "চ্ছি চ্ছিস চ্ছো চ্ছে চ্ছেন"),
                _five("ঘুরিয়", "েছি েছিস েছো েছে েছেন"), "ঘুরিয়ে", "ঘোরাতে", "ঘোরালে"),
    "ফাটানো": (["ফাটাই", "ফাটাস", "ফাটাও", "ফাটায়", "ফাটান"], _five("ফাটা", "লাম লি লে লো লেন"),
                _five("ফাটা", "বো বি বে বে বেন"), _five("ফাটা", "তাম তিস তে তো তেন"),
                _five("ফাটা", "চ্ছি চ্ছিস চ্ছো চ্ছে চ্ছেন"),
                _five("ফাটিয়", "েছি েছিস েছো েছে েছেন"), "ফাটিয়ে", "ফাটাতে", "ফাটালে"),
}


@pytest.mark.parametrize("verb", sorted(UNKNOWN))
def test_unknown_verbs_get_whole_tables(verb):
    r = conj(verb)
    assert r.known is False
    *rows, perfective, nfin, cond = UNKNOWN[verb]
    got = [r.present, r.past, r.future, r.habitual, r.present_progressive, r.present_perfect]
    assert got == rows
    assert (r.perfective, r.verbal_infinitive, r.conditional) == (perfective, nfin, cond)
    assert r.habitual_participle == perfective
