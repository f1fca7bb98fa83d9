"""English: exception lexicon plus spelling rules."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["be", "have", "go", "walk", "take", "sing", "stop", "try"]


def eng(word):
    return zelvo.conjugate(word, "eng")


def parts(word):
    r = eng(word)
    return (r.infinitive, r.past, r.past_participle, r.present_participle, r.third_singular)


@pytest.mark.parametrize(
    "word,expected",
    [
        # irregular verbs
        ("go", ("go", "went", "gone", "going", "goes")),
        ("do", ("do", "did", "done", "doing", "does")),
        ("have", ("have", "had", "had", "having", "has")),
        ("take", ("take", "took", "taken", "taking", "takes")),
        ("write", ("write", "wrote", "written", "writing", "writes")),
        ("cut", ("cut", "cut", "cut", "cutting", "cuts")),
        ("run", ("run", "ran", "run", "running", "runs")),
        ("wake", ("wake", "woke", "woken", "waking", "wakes")),
        ("lie", ("lie", "lay", "lain", "lying", "lies")),
        ("understand", ("understand", "understood", "understood", "understanding", "understands")),
        ("withdraw", ("withdraw", "withdrew", "withdrawn", "withdrawing", "withdraws")),
        ("overcome", ("overcome", "overcame", "overcome", "overcoming", "overcomes")),
        ("forecast", ("forecast", "forecast", "forecast", "forecasting", "forecasts")),
        ("find", ("find", "found", "found", "finding", "finds")),
        ("sing", ("sing", "sang", "sung", "singing", "sings")),
        ("swim", ("swim", "swam", "swum", "swimming", "swims")),
        ("rehang", ("rehang", "rehung", "rehung", "rehanging", "rehangs")),
        # American choices where the source has several forms
        ("get", ("get", "got", "gotten", "getting", "gets")),
        ("dive", ("dive", "dove", "dived", "diving", "dives")),
        ("learn", ("learn", "learned", "learned", "learning", "learns")),
        ("travel", ("travel", "traveled", "traveled", "traveling", "travels")),
        ("cancel", ("cancel", "canceled", "canceled", "canceling", "cancels")),
        ("focus", ("focus", "focused", "focused", "focusing", "focuses")),
        ("benefit", ("benefit", "benefited", "benefited", "benefiting", "benefits")),
        # doubled consonants and -c verbs from the lexicon
        ("stop", ("stop", "stopped", "stopped", "stopping", "stops")),
        ("refer", ("refer", "referred", "referred", "referring", "refers")),
        ("infer", ("infer", "inferred", "inferred", "inferring", "infers")),
        ("control", ("control", "controlled", "controlled", "controlling", "controls")),
        ("panic", ("panic", "panicked", "panicked", "panicking", "panics")),
        ("picnic", ("picnic", "picnicked", "picnicked", "picnicking", "picnics")),
        # plain rules
        ("walk", ("walk", "walked", "walked", "walking", "walks")),
        ("try", ("try", "tried", "tried", "trying", "tries")),
        ("play", ("play", "played", "played", "playing", "plays")),
        ("watch", ("watch", "watched", "watched", "watching", "watches")),
        ("wish", ("wish", "wished", "wished", "wishing", "wishes")),
        ("fix", ("fix", "fixed", "fixed", "fixing", "fixes")),
        ("echo", ("echo", "echoed", "echoed", "echoing", "echoes")),
        ("die", ("die", "died", "died", "dying", "dies")),
        ("make", ("make", "made", "made", "making", "makes")),
        ("love", ("love", "loved", "loved", "loving", "loves")),
        ("agree", ("agree", "agreed", "agreed", "agreeing", "agrees")),
        ("hoe", ("hoe", "hoed", "hoed", "hoeing", "hoes")),
        ("dye", ("dye", "dyed", "dyed", "dyeing", "dyes")),
        ("ski", ("ski", "skied", "skied", "skiing", "skis")),
    ],
)
def test_principal_parts(word, expected):
    assert parts(word) == expected


@pytest.mark.parametrize(
    "word,participle",
    [
        ("see", "seeing"),
        ("singe", "singeing"),
        ("tinge", "tingeing"),
        ("binge", "bingeing"),
        ("swinge", "swingeing"),
        ("whinge", "whingeing"),
        ("besinge", "besingeing"),  # singe after a prefix
        ("change", "changing"),
        ("arrange", "arranging"),
        ("hinge", "hinging"),
        ("lunge", "lunging"),
        ("dinge", "dinging"),  # the source's "dingeing" does not hold
        ("winge", "winging"),
        ("twinge", "twinging"),
    ],
)
def test_present_participle(word, participle):
    assert eng(word).present_participle == participle


@pytest.mark.parametrize(
    "word,past,participle,third",
    [
        ("y", "yed", "ying", "ys"),  # one letter: the y rules need two
        ("e", "ed", "ing", "es"),
        ("x", "xed", "xing", "xes"),
        ("ie", "ied", "ying", "ies"),
        ("qe", "qed", "qing", "qes"),  # two letters ending in e
        ("Blorf", "Blorfed", "Blorfing", "Blorfs"),
        ("BLORFY", "BLORFYed", "BLORFYing", "BLORFYs"),  # only a lower-case y changes
    ],
)
def test_rules_on_short_and_capitalised_words(word, past, participle, third):
    r = eng(word)
    assert (r.past, r.present_participle, r.third_singular) == (past, participle, third)


def test_be():
    r = eng("be")
    assert parts("be") == ("be", "was", "been", "being", "is")
    assert r.present_row == ["am", "are", "is", "are", "are", "are"]
    assert r.past_row == ["was", "were", "was", "were", "were", "were"]
    assert r.present_perfect_row == ["have been"] * 2 + ["has been"] + ["have been"] * 3
    assert r.future_row == ["will be"] * 6


def test_rows():
    r = eng("go")
    assert r.present_row == ["go", "go", "goes", "go", "go", "go"]
    assert r.past_row == ["went"] * 6
    assert r.present_perfect_row == ["have gone", "have gone", "has gone",
                                     "have gone", "have gone", "have gone"]
    assert r.past_perfect_row == ["had gone"] * 6
    assert r.future_row == ["will go"] * 6
    assert r.future_perfect_row == ["will have gone"] * 6
    assert repr(r) == 'EnglishConjugation("go")'


def test_past_stands_in_for_a_missing_participle():
    # "have" has a lexicon past but no past participle of its own.
    r = eng("have")
    assert r.past_participle == "had"
    assert r.present_perfect_row[2] == "has had"
    assert r.future_perfect_row[0] == "will have had"


@pytest.mark.parametrize(
    "text,infinitive,past",
    [
        ("to go", "go", "went"),
        ("  to   go ", "go", "went"),
        ("\u00a0walk\u2029", "walk", "walked"),
        ("RUN", "run", "ran"),
        ("Go", "go", "went"),
        ("to Run", "run", "ran"),  # the case is chosen for the word after "to "
        ("to Blorf", "Blorf", "Blorfed"),
        ("Blorf", "Blorf", "Blorfed"),  # not a lemma in any case: capitals kept
        ("JIT", "JIT", "JITed"),  # a lemma as written
        ("jit", "jit", "jitted"),
        ("re-enter", "re-enter", "re-entered"),
        ("o'erleap", "o'erleap", "o'erleaped"),
        ("toss", "toss", "tossed"),
        ("to", "to", "toed"),
        ("To go", "go", "went"),
        ("TO BE", "be", "was"),
        ("give up", "give up", "gave up"),
        ("look  forward to", "look forward to", "looked forward to"),
    ],
)
def test_analysis(text, infinitive, past):
    r = eng(text)
    assert (r.infinitive, r.past) == (infinitive, past)


@pytest.mark.parametrize(
    "text",
    ["", "   ", "run2", "3rd", "café", "naïve", "run!", "run.", "go\0", "\0",
     "ran\u00a0away", "give up2", "ſ"],  # a non-ASCII letter (long s)
)
def test_rejected(text):
    with pytest.raises(ValueError) as info:
        eng(text)
    assert len(info.value.args) == 1
    assert info.value.args[0].startswith(f"not an English infinitive: {text!r} (")


# Forms the source gets wrong (or files under the wrong cell) and the
# generator now corrects: standard American forms.
@pytest.mark.parametrize(
    "word,expected",
    [
        ("prepay", ("prepay", "prepaid", "prepaid", "prepaying", "prepays")),
        ("ghostwrite", ("ghostwrite", "ghostwrote", "ghostwritten", "ghostwriting", "ghostwrites")),
        ("spellbind", ("spellbind", "spellbound", "spellbound", "spellbinding", "spellbinds")),
        ("troubleshoot", ("troubleshoot", "troubleshot", "troubleshot", "troubleshooting",
                          "troubleshoots")),
        ("floodlight", ("floodlight", "floodlit", "floodlit", "floodlighting", "floodlights")),
        ("fret", ("fret", "fretted", "fretted", "fretting", "frets")),
        ("tattoo", ("tattoo", "tattooed", "tattooed", "tattooing", "tattoos")),
        ("video", ("video", "videoed", "videoed", "videoing", "videos")),
        ("moo", ("moo", "mooed", "mooed", "mooing", "moos")),
        ("solo", ("solo", "soloed", "soloed", "soloing", "solos")),
        ("tango", ("tango", "tangoed", "tangoed", "tangoing", "tangos")),
        ("worrit", ("worrit", "worrited", "worrited", "worriting", "worrits")),
        ("mis-hit", ("mis-hit", "mis-hit", "mis-hit", "mis-hitting", "mis-hits")),
        ("spitshine", ("spitshine", "spitshined", "spitshined", "spitshining", "spitshines")),
        # source cells filed under the wrong form or starred
        ("replan", ("replan", "replanned", "replanned", "replanning", "replans")),
        ("underman", ("underman", "undermanned", "undermanned", "undermanning", "undermans")),
        ("coapply", ("coapply", "coapplied", "coapplied", "coapplying", "coapplies")),
        ("candy", ("candy", "candied", "candied", "candying", "candies")),
        ("lid", ("lid", "lidded", "lidded", "lidding", "lids")),
        ("awrath", ("awrath", "awrathed", "awrathed", "awrathing", "awraths")),
        ("KO", ("KO", "KO'd", "KO'd", "KO'ing", "KO's")),
        ("break-up", ("break-up", "broke-up", "broken-up", "breaking-up", "breaks-up")),
        ("awaken", ("awaken", "awakened", "awakened", "awakening", "awakens")),
        ("halloo", ("halloo", "hallooed", "hallooed", "hallooing", "halloos")),
        ("crescendo", ("crescendo", "crescendoed", "crescendoed", "crescendoing", "crescendos")),
        ("reecho", ("reecho", "reechoed", "reechoed", "reechoing", "reechoes")),
        ("forthspeak", ("forthspeak", "forthspoke", "forthspoken", "forthspeaking",
                        "forthspeaks")),
        # typos in the source: a regular ending on a misspelt stem
        ("strobilate", ("strobilate", "strobilated", "strobilated", "strobilating",
                        "strobilates")),
        ("defeature", ("defeature", "defeatured", "defeatured", "defeaturing", "defeatures")),
        ("ingrow", ("ingrow", "ingrew", "ingrown", "ingrowing", "ingrows")),
        ("out-gun", ("out-gun", "out-gunned", "out-gunned", "out-gunning", "out-guns")),
        # compounds follow their irregular base
        ("outdrink", ("outdrink", "outdrank", "outdrunk", "outdrinking", "outdrinks")),
        ("oversing", ("oversing", "oversang", "oversung", "oversinging", "oversings")),
        ("misbecome", ("misbecome", "misbecame", "misbecome", "misbecoming", "misbecomes")),
        ("outstride", ("outstride", "outstrode", "outstridden", "outstriding", "outstrides")),
        ("untread", ("untread", "untrod", "untrodden", "untreading", "untreads")),
        ("respring", ("respring", "resprang", "resprung", "respringing", "resprings")),
        ("ghost-ride", ("ghost-ride", "ghost-rode", "ghost-ridden", "ghost-riding",
                        "ghost-rides")),
        ("skin-dive", ("skin-dive", "skin-dove", "skin-dived", "skin-diving", "skin-dives")),
        # -es after a sibilant; ch said as k or as in loch takes -s
        ("hunch", ("hunch", "hunched", "hunched", "hunching", "hunches")),
        ("tongue-lash", ("tongue-lash", "tongue-lashed", "tongue-lashed", "tongue-lashing",
                         "tongue-lashes")),
        ("sucker-punch", ("sucker-punch", "sucker-punched", "sucker-punched",
                          "sucker-punching", "sucker-punches")),
        ("bekiss", ("bekiss", "bekissed", "bekissed", "bekissing", "bekisses")),
        ("synch", ("synch", "synched", "synched", "synching", "synchs")),
        ("gralloch", ("gralloch", "gralloched", "gralloched", "gralloching", "grallochs")),
        # slips in the source cells
        ("alibi", ("alibi", "alibied", "alibied", "alibiing", "alibis")),
        ("outqualify", ("outqualify", "outqualified", "outqualified", "outqualifying",
                        "outqualifies")),
        ("debigulate", ("debigulate", "debigulated", "debigulated", "debigulating",
                        "debigulates")),
        ("garrote", ("garrote", "garroted", "garroted", "garroting", "garrotes")),
        ("re-dye", ("re-dye", "re-dyed", "re-dyed", "re-dyeing", "re-dyes")),
        ("mendelize", ("mendelize", "mendelized", "mendelized", "mendelizing", "mendelizes")),
        ("reacidify", ("reacidify", "reacidified", "reacidified", "reacidifying", "reacidifies")),
        ("foresmell", ("foresmell", "foresmelled", "foresmelled", "foresmelling", "foresmells")),
        # one l after an unstressed syllable, as in traveled
        ("gravel", ("gravel", "graveled", "graveled", "graveling", "gravels")),
        ("tassel", ("tassel", "tasseled", "tasseled", "tasseling", "tassels")),
        ("metal", ("metal", "metaled", "metaled", "metaling", "metals")),
        ("dowel", ("dowel", "doweled", "doweled", "doweling", "dowels")),
        ("instal", ("instal", "installed", "installed", "installing", "instals")),
        ("corral", ("corral", "corralled", "corralled", "corralling", "corrals")),
    ],
)
def test_source_errors_corrected(word, expected):
    assert parts(word) == expected


# Verbs a careful reader checked: the modals, doubling outside the table,
# prefixed irregulars and phrasal verbs.
@pytest.mark.parametrize(
    "word,expected",
    [
        ("must", ("must", "—", "—", "—", "must")),
        ("may", ("may", "might", "—", "—", "may")),
        ("shall", ("shall", "should", "—", "—", "shall")),
        ("ought", ("ought", "—", "—", "—", "ought")),
        ("chum", ("chum", "chummed", "chummed", "chumming", "chums")),
        ("war", ("war", "warred", "warred", "warring", "wars")),
        ("hat", ("hat", "hatted", "hatted", "hatting", "hats")),
        ("disprefer", ("disprefer", "dispreferred", "dispreferred", "dispreferring",
                       "disprefers")),
        ("belly-flop", ("belly-flop", "belly-flopped", "belly-flopped", "belly-flopping",
                        "belly-flops")),
        ("retap", ("retap", "retapped", "retapped", "retapping", "retaps")),
        ("outspeak", ("outspeak", "outspoke", "outspoken", "outspeaking", "outspeaks")),
        ("undergrow", ("undergrow", "undergrew", "undergrown", "undergrowing", "undergrows")),
        ("unforgive", ("unforgive", "unforgave", "unforgiven", "unforgiving", "unforgives")),
        ("underbuy", ("underbuy", "underbought", "underbought", "underbuying", "underbuys")),
        ("hand-feed", ("hand-feed", "hand-fed", "hand-fed", "hand-feeding", "hand-feeds")),
        ("jerry-build", ("jerry-build", "jerry-built", "jerry-built", "jerry-building",
                         "jerry-builds")),
        ("sight-read", ("sight-read", "sight-read", "sight-read", "sight-reading",
                        "sight-reads")),
        ("rewear", ("rewear", "rewore", "reworn", "rewearing", "rewears")),
        ("predo", ("predo", "predid", "predone", "predoing", "predoes")),
        ("give up", ("give up", "gave up", "given up", "giving up", "gives up")),
    ],
)
def test_audited_verbs(word, expected):
    assert parts(word) == expected


def test_modal_has_no_compound_tenses():
    r = eng("must")
    assert r.present_row == ["must"] * 6
    assert r.past_row == r.present_perfect_row == r.future_row == ["—"] * 6
    assert eng("may").past_row == ["might"] * 6


def test_phrasal_verb_rows():
    r = eng("look forward to")
    assert r.present_row[2] == "looks forward to"
    assert r.present_perfect_row[2] == "has looked forward to"
    assert r.future_perfect_row[0] == "will have looked forward to"


@pytest.mark.parametrize("word, known", [
    ("go", True),            # a lexicon line
    ("walk", True),          # attested in the source, built by rule
    ("WALK", True),          # capitals typed for an attested verb
    ("outspeak", True),      # prefix over the line of "speak"
    ("sky-walk", True),      # a compound ending in an attested verb
    ("give up", True),       # phrasal verb on a lexicon verb
    ("to go", True),
    ("blorf", False),
    ("reblorf", False),
    ("gloxify up", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert eng(word).known is known


# Verbs in no table, one of each spelling class of the regular verb: their forms come from the
# spelling alone.
UNKNOWN_VERBS = [
    ('livestream', {  # plain: -s, -ed, -ing
        'third_singular': 'livestreams',
        'past': 'livestreamed',
        'past_participle': 'livestreamed',
        'present_participle': 'livestreaming',
        'present_row': ['livestream', 'livestream', 'livestreams', 'livestream', 'livestream', 'livestream'],
    }),
    ('bodyshame', {  # silent -e: dropped before -ed and -ing
        'third_singular': 'bodyshames',
        'past': 'bodyshamed',
        'past_participle': 'bodyshamed',
        'present_participle': 'bodyshaming',
        'present_row': ['bodyshame', 'bodyshame', 'bodyshames', 'bodyshame', 'bodyshame', 'bodyshame'],
    }),
    ('emojify', {  # consonant + y: -ies, -ied
        'third_singular': 'emojifies',
        'past': 'emojified',
        'past_participle': 'emojified',
        'present_participle': 'emojifying',
        'present_row': ['emojify', 'emojify', 'emojifies', 'emojify', 'emojify', 'emojify'],
    }),
    ('deglitch', {  # sibilant: -es
        'third_singular': 'deglitches',
        'past': 'deglitched',
        'past_participle': 'deglitched',
        'present_participle': 'deglitching',
        'present_row': ['deglitch', 'deglitch', 'deglitches', 'deglitch', 'deglitch', 'deglitch'],
    }),
    ('vax', {  # final x: -es, never doubled
        'third_singular': 'vaxes',
        'past': 'vaxed',
        'past_participle': 'vaxed',
        'present_participle': 'vaxing',
        'present_row': ['vax', 'vax', 'vaxes', 'vax', 'vax', 'vax'],
    }),
    ('stan', {  # one-syllable consonant-vowel-consonant: the consonant doubles
        'third_singular': 'stans',
        'past': 'stanned',
        'past_participle': 'stanned',
        'present_participle': 'stanning',
        'present_row': ['stan', 'stan', 'stans', 'stan', 'stan', 'stan'],
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = eng(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute
