"""Yiddish: weak rules by feature tag in Hebrew script, an override table."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["זײַן", "האָבן", "גיין", "לעבן", "לייענען", "טאַנצן", "אויסלערנען", "עפֿענען"]


def yi(verb):
    return zelvo.conjugate(verb, "ydd")


def cells(r):
    return [r.present, r.imperative, r.present_participle, r.past_participle]


@pytest.mark.parametrize(
    "verb,expected",
    [
        ("לעבן", [["לעב", "לעבסט", "לעבט", "לעבן", "לעבט", "לעבן"], ["לעב", "לעבט"],
                  "לעבנדיק", "געלעבט"]),
        # The stem keeps נ before -ען; final nun at the end of a word.
        ("לייענען", [["לייען", "לייענסט", "לייענט", "לייענען", "לייענט", "לייענען"],
                     ["לייען", "לייענט"], "לייענענדיק", "געלייענט"]),
        ("טאַנצן", [["טאַנץ", "טאַנצסט", "טאַנצט", "טאַנצן", "טאַנצט", "טאַנצן"],
                    ["טאַנץ", "טאַנצט"], "טאַנצנדיק", "געטאַנצט"]),
        # The row gives 1pl and 3pl זײַנען; the imperative is the rules'.
        ("זײַן", [["בין", "ביסט", "איז", "זײַנען", "זײַט", "זײַנען"], ["זײַ", "זײַט"],
                  "זײַענדיק", "געווען"]),
        # A stem in ט takes no second ט; its row gives the participle.
        ("וואַרטן", [["וואַרט", "וואַרטסט", "וואַרט", "וואַרטן", "וואַרט", "וואַרטן"],
                     ["וואַרט", "וואַרט"], "וואַרטנדיק", "געוואַרט"]),
    ],
)
def test_tables(verb, expected):
    assert cells(yi(verb)) == expected


@pytest.mark.parametrize(
    "verb,participle",
    [
        ("אויסלערנען", "אויסגעלערנט"),     # separable: גע inside
        ("פֿאַרלעבן", "פֿאַרלעבט"),          # inseparable: no גע
        ("דערלעבן", "דערלעבט"),
        ("אַרײַנלייגן", "אַרײַנגעלייגט"),    # medial spelling of אַרײַן
        ("אַרומקוקן", "אַרומגעקוקט"),        # ... of אַרום
        ("פֿאָרשן", "געפֿאָרשט"),            # no prefix: nothing left for a root
        ("אָנטון", "אָנגעטון"),
        ("אַבאָנירן", "אַבאָנירט"),          # -ירן loans: no גע
        ("שפּאַצירן", "שפּאַצירט"),
        ("פֿירן", "געפֿירט"),                # a short native -ירן verb takes it
        ("אַרבעטן", "געאַרבעט"),             # no second ט
        ("רעדן", "גערעדט"),                 # ט after ד
        ("עפֿענען", "געעפֿנט"),               # -ענען after a consonant
        ("אָנקומען", "אָנגעקומען"),          # strong compounds from the table
        ("שטיין", "געשטאַנען"),
        ("ווערן", "געוואָרן"),
        ("האָבן", "געהאַט"),
    ],
)
def test_past_participles(verb, participle):
    assert yi(verb).past_participle == participle


@pytest.mark.parametrize(
    "verb,attribute,expected",
    [
        ("אַרבעטן", "present", ["אַרבעט", "אַרבעטסט", "אַרבעט", "אַרבעטן", "אַרבעט",
                                "אַרבעטן"]),
        ("רעדן", "present", ["רעד", "רעדסט", "רעדט", "רעדן", "רעדט", "רעדן"]),
        ("האָבן", "present", ["האָב", "האָסט", "האָט", "האָבן", "האָט", "האָבן"]),
        ("געבן", "present", ["גיב", "גיסט", "גיט", "גיבן", "גיט", "גיבן"]),
        ("וועלן", "present", ["וויל", "ווילסט", "וויל", "וועלן", "ווילט", "וועלן"]),
        ("קענען", "present", ["קען", "קענסט", "קען", "קענען", "קענט", "קענען"]),
        # Stems in a vowel: -ען is the ending.
        ("זען", "present_participle", "זעענדיק"),
        ("גיין", "present_participle", "גייענדיק"),
        ("בויען", "present", ["בוי", "בויסט", "בויט", "בויען", "בויט", "בויען"]),
        ("ציִען", "imperative", ["צי", "ציט"]),
        ("בענקען", "present", ["בענק", "בענקסט", "בענקט", "בענקען", "בענקט", "בענקען"]),
        ("עפֿענען", "present", ["עפֿן", "עפֿנסט", "עפֿנט", "עפֿענען", "עפֿנט", "עפֿענען"]),
        ("שרײַען", "present", ["שרײַ", "שרײַסט", "שרײַט", "שרײַען", "שרײַט", "שרײַען"]),
        ("האָפֿן", "imperative", ["האָף", "האָפֿט"]),        # פֿ takes final ף
    ],
)
def test_forms(verb, attribute, expected):
    assert getattr(yi(verb), attribute) == expected


# The audit of common verbs: each a cell the rules got wrong.
@pytest.mark.parametrize(
    "verb,attribute,expected",
    [
        ("טאָן", "present", ["טו", "טוסט", "טוט", "טוען", "טוט", "טוען"]),
        ("וויסן", "imperative", ["ווייס", "ווייסט"]),
        ("וויסן", "present", ["ווייס", "ווייסט", "ווייס", "ווייסן", "ווייסט", "ווייסן"]),
        ("וויסן", "past_participle", "געוווּסט"),
        ("באַקן", "past_participle", "געבאַקן"),        # באַ- of the root, no prefix
        ("אָנהייבן", "past_participle", "אָנגעהויבן"),
        ("שלאָגן", "past_participle", "געשלאָגן"),
        ("שנײַדן", "past_participle", "געשניטן"),
        ("פֿאַרגעסן", "past_participle", "פֿאַרגעסן"),
        ("הענגען", "past_participle", "געהאָנגען"),
        ("הרגענען", "present", ["הרגע", "הרגעסט", "הרגעט", "הרגענען", "הרגעט", "הרגענען"]),
        ("צוריקקומען", "past_participle", "צוריקגעקומען"),
        ("מיטנעמען", "past_participle", "מיטגענומען"),
        ("אָנפֿאַנגען", "past_participle", "אָנגעפֿאַנגען"),
        ("פֿליִען", "past_participle", "געפֿלויגן"),
        ("פֿאַרבעטן", "past_participle", "פֿאַרבעטן"),
        ("באַגעגענען", "present", ["באַגעגן", "באַגעגנסט", "באַגעגנט", "באַגעגענען",
                                  "באַגעגנט", "באַגעגענען"]),
    ],
)
def test_audit_fixes(verb, attribute, expected):
    assert getattr(yi(verb), attribute) == expected


def test_key_without_final_nun():
    assert yi("וועל").present[:3] == ["וועל", "וועסט", "וועט"]


@pytest.mark.parametrize("text", ["", "לעב", "ן", "\u05b8ן", "לעבן 1", "lebn", "לעבן\u200b",
                                  "中ן", "לעב-ן",
                                  # points of Hebrew vocalisation Yiddish does not write:
                                  # holam, meteg, sheva
                                  "לעב\u05b9ן", "לע\u05bdבן", "ל\u05b0עבן"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Yiddish infinitive: "):
        yi(text)


@pytest.mark.parametrize("verb, known", [
    ("זײַן", True),            # a row of the override table
    ("לערנען", True),          # attested in the source, built by rule
    ("אויסלערנען", True),      # separable prefix on an attested verb
    ("מיטאַרבעטן", True),
    ("צוקומען", False),        # prefix on a row verb: its participle is guessed
    ("בלאָרפּן", False),
    ("אויסבלאָרפּן", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(verb, known):
    assert yi(verb).known is known


# Verbs in no table, one of each weak shape and prefix: their forms come from the spelling alone.
UNKNOWN_VERBS = [
    ('זוכן', {  # -ן after a consonant
        'present': ['זוך', 'זוכסט', 'זוכט', 'זוכן', 'זוכט', 'זוכן'],
        'imperative': ['זוך', 'זוכט'],
        'present_participle': 'זוכנדיק',
        'past_participle': 'געזוכט',
    }),
    ('פֿרעגן', {
        'present': ['פֿרעג', 'פֿרעגסט', 'פֿרעגט', 'פֿרעגן', 'פֿרעגט', 'פֿרעגן'],
        'imperative': ['פֿרעג', 'פֿרעגט'],
        'present_participle': 'פֿרעגנדיק',
        'past_participle': 'געפֿרעגט',
    }),
    ('ראַמען', {  # -ען after מ
        'present': ['ראַם', 'ראַמסט', 'ראַמט', 'ראַמען', 'ראַמט', 'ראַמען'],
        'imperative': ['ראַם', 'ראַמט'],
        'present_participle': 'ראַמענדיק',
        'past_participle': 'געראַמט',
    }),
    ('טרייסלען', {  # -ען after a syllabic ל
        'present': ['טרייסל', 'טרייסלסט', 'טרייסלט', 'טרייסלען', 'טרייסלט', 'טרייסלען'],
        'imperative': ['טרייסל', 'טרייסלט'],
        'present_participle': 'טרייסלענדיק',
        'past_participle': 'געטרייסלט',
    }),
    ('רייניקן', {  # -יק stem
        'present': ['רייניק', 'רייניקסט', 'רייניקט', 'רייניקן', 'רייניקט', 'רייניקן'],
        'imperative': ['רייניק', 'רייניקט'],
        'present_participle': 'רייניקנדיק',
        'past_participle': 'גערייניקט',
    }),
    ('שטודירן', {  # -ירן: no גע-
        'present': ['שטודיר', 'שטודירסט', 'שטודירט', 'שטודירן', 'שטודירט', 'שטודירן'],
        'imperative': ['שטודיר', 'שטודירט'],
        'present_participle': 'שטודירנדיק',
        'past_participle': 'שטודירט',
    }),
    ('אויפֿראַמען', {  # separable prefix: גע- after it
        'present': ['אויפֿראַם', 'אויפֿראַמסט', 'אויפֿראַמט', 'אויפֿראַמען', 'אויפֿראַמט', 'אויפֿראַמען'],
        'imperative': ['אויפֿראַם', 'אויפֿראַמט'],
        'present_participle': 'אויפֿראַמענדיק',
        'past_participle': 'אויפֿגעראַמט',
    }),
    ('אָפּצאָלן', {  # separable prefix
        'present': ['אָפּצאָל', 'אָפּצאָלסט', 'אָפּצאָלט', 'אָפּצאָלן', 'אָפּצאָלט', 'אָפּצאָלן'],
        'imperative': ['אָפּצאָל', 'אָפּצאָלט'],
        'present_participle': 'אָפּצאָלנדיק',
        'past_participle': 'אָפּגעצאָלט',
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = yi(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute
