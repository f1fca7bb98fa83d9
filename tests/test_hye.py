"""Armenian: the two conjugations, the -անալ/-ենալ and -ցնել sub-classes,
the analytic tenses with the auxiliary, and the irregular verbs."""

import pytest

import zelvo

BENCH_VERBS = ["գրել", "կարդալ", "մոտենալ", "հասցնել", "գալ", "տալ", "ուտել", "խոսել"]

ROWS = ["present", "imperfect", "aorist", "perfect", "pluperfect", "future", "future_in_past",
        "subjunctive_future", "subjunctive_past", "conditional", "conditional_past"]


def hye(word):
    return zelvo.conjugate(word, "hye")


def test_grel_throughout():
    r = hye("գրել")
    assert r.infinitive == "գրել"
    assert r.present == ["գրում եմ", "գրում ես", "գրում է", "գրում ենք", "գրում եք", "գրում են"]
    assert r.imperfect == ["գրում էի", "գրում էիր", "գրում էր", "գրում էինք", "գրում էիք",
                           "գրում էին"]
    assert r.aorist == ["գրեցի", "գրեցիր", "գրեց", "գրեցինք", "գրեցիք", "գրեցին"]
    assert r.perfect[0] == "գրել եմ"
    assert r.pluperfect[2] == "գրել էր"
    assert r.future[0] == "գրելու եմ"
    assert r.future_in_past[5] == "գրելու էին"
    assert r.subjunctive_future == ["գրեմ", "գրես", "գրի", "գրենք", "գրեք", "գրեն"]
    assert r.subjunctive_past == ["գրեի", "գրեիր", "գրեր", "գրեինք", "գրեիք", "գրեին"]
    assert r.conditional[0] == "կգրեմ"
    assert r.conditional_past[2] == "կգրեր"
    assert r.imperative == ["գրիր", "գրեք"]
    assert (r.converb_imperfective, r.converb_perfective, r.converb_future,
            r.converb_simultaneous, r.connegative) == ("գրում", "գրել", "գրելու", "գրելիս", "գրի")
    assert (r.participle_subject, r.participle_resultative) == ("գրող", "գրած")
    assert (r.passive, r.causative) == ("գրվել", "գրեցնել")


@pytest.mark.parametrize("word,attribute,expected", [
    # a-conjugation
    ("կարդալ", "aorist", ["կարդացի", "կարդացիր", "կարդաց", "կարդացինք", "կարդացիք", "կարդացին"]),
    ("կարդալ", "perfect", ["կարդացել եմ", "կարդացել ես", "կարդացել է", "կարդացել ենք",
                          "կարդացել եք", "կարդացել են"]),
    ("կարդալ", "subjunctive_past", ["կարդայի", "կարդայիր", "կարդար", "կարդայինք", "կարդայիք",
                                   "կարդային"]),
    ("կարդալ", "conditional_past", ["կկարդայի", "կկարդայիր", "կկարդար", "կկարդայինք",
                                   "կկարդայիք", "կկարդային"]),
    ("կարդալ", "imperative", ["կարդա", "կարդացեք"]),
    # -ենալ / -անալ: aorist set 2 on a stem in -եց / -աց
    ("մոտենալ", "aorist", ["մոտեցա", "մոտեցար", "մոտեցավ", "մոտեցանք", "մոտեցաք", "մոտեցան"]),
    ("մոտենալ", "imperative", ["մոտեցիր", "մոտեցեք"]),
    ("հասկանալ", "aorist", ["հասկացա", "հասկացար", "հասկացավ", "հասկացանք", "հասկացաք",
                           "հասկացան"]),
    # -ցնել: aorist set 3 on a stem in -ցր
    ("հասցնել", "aorist", ["հասցրի", "հասցրիր", "հասցրեց", "հասցրինք", "հասցրիք", "հասցրին"]),
    ("հասցնել", "imperative", ["հասցրու", "հասցրեք"]),
    ("հասցնել", "perfect", ["հասցրել եմ", "հասցրել ես", "հասցրել է", "հասցրել ենք",
                           "հասցրել եք", "հասցրել են"]),
    # գալ: lexical converb, suppletive aorist with set 2, imperative արի
    ("գալ", "present", ["գալիս եմ", "գալիս ես", "գալիս է", "գալիս ենք", "գալիս եք", "գալիս են"]),
    ("գալ", "aorist", ["եկա", "եկար", "եկավ", "եկանք", "եկաք", "եկան"]),
    ("գալ", "imperative", ["արի", "եկեք"]),
])
def test_rows(word, attribute, expected):
    assert getattr(hye(word), attribute) == expected


@pytest.mark.parametrize("word,attribute,index,expected", [
    ("կարդալ", "participle_subject", None, "կարդացող"),
    ("կարդալ", "passive", None, "կարդացվել"),
    ("կարդալ", "causative", None, "կարդացնել"),
    ("մոտենալ", "causative", None, "մոտեցնել"),
    ("մոտենալ", "present", 0, "մոտենում եմ"),
    ("հասցնել", "passive", None, "հասցվել"),
    ("գալ", "perfect", 0, "եկել եմ"),
    ("գալ", "participle_subject", None, "եկող"),
    ("գալ", "subjunctive_future", 0, "գամ"),
    # the irregular verbs of the lexicon
    ("անել", "aorist", 2, "արեց"),
    ("անել", "perfect", 0, "արել եմ"),
    ("անել", "imperative", 0, "արա"),
    ("տալ", "present", 0, "տալիս եմ"),
    ("տալ", "aorist", 0, "տվեցի"),
    ("տալ", "imperative", 0, "տուր"),
    ("տալ", "passive", None, "տրվել"),
    ("լինել", "aorist", 2, "եղավ"),
    ("լինել", "present", 0, "լինում եմ"),
    ("ուտել", "aorist", 0, "կերա"),
    ("ուտել", "participle_subject", None, "ուտող"),
    ("ուտել", "participle_resultative", None, "կերած"),
    ("դնել", "aorist", 0, "դրի"),
    ("դնել", "aorist", 2, "դրեց"),
    ("դնել", "imperative", 0, "դիր"),
    ("տեսնել", "aorist", 0, "տեսա"),
    ("տեսնել", "perfect", 0, "տեսել եմ"),
    ("ասել", "aorist", 0, "ասացի"),
    ("ասել", "aorist", 2, "ասաց"),
    ("ասել", "imperative", 0, "ասա"),
    ("բառնալ", "aorist", 2, "բարձեց"),
    ("բառնալ", "causative", None, "բարձնել"),
    ("դառնալ", "aorist", 0, "դարձա"),
    ("բանալ", "aorist", 2, "բացեց"),
    ("բերել", "aorist", 0, "բերի"),
    ("բերել", "imperative", 0, "բեր"),
    # found reading the common verbs: the -չ-less and -ն-less aorists
    ("կենալ", "aorist", 0, "կացա"),
    ("անել", "passive", None, "արվել"),
    ("մեռնել", "causative", None, "մեռցնել"),
    ("կենալ", "imperative", 0, "կաց"),
    ("վերադառնալ", "aorist", 2, "վերադարձավ"),
    ("վերադառնալ", "perfect", 0, "վերադարձել եմ"),
    ("մտնել", "aorist", 0, "մտա"),
    ("հեծնել", "aorist", 2, "հեծավ"),
    ("պրծնել", "aorist", 0, "պրծա"),
    ("թողնել", "aorist", 2, "թողեց"),
    ("լցնել", "aorist", 2, "լցրեց"),
    ("հագնել", "causative", None, "հագցնել"),
    # -ցնել verbs with a longer stem need no row
    ("հարցնել", "aorist", 2, "հարցրեց"),
    ("վերցնել", "imperative", 0, "վերցրու"),
    # an inchoative in -չել not in the lexicon: its -չ- stays in the present
    ("ուռչել", "present", 0, "ուռչում եմ"),
    ("փախչել", "aorist", 2, "փախավ"),
    ("կպչել", "imperative", 0, "կպիր"),
    ("թռչել", "causative", None, "թռցնել"),
    ("հանգչել", "perfect", 0, "հանգել եմ"),
    # կանչել keeps its -չ- (a -չ- after ն is part of the root)
    ("կանչել", "aorist", 2, "կանչեց"),
])
def test_cells(word, attribute, index, expected):
    value = getattr(hye(word), attribute)
    assert (value if index is None else value[index]) == expected


def test_capitals_folded():
    upper, lower = hye("Գրել"), hye("գրել")
    assert upper.infinitive == "գրել"
    assert all(getattr(upper, a) == getattr(lower, a) for a in ROWS + ["imperative", "causative"])
    assert hye("  ԿԱՐԴԱԼ ").aorist[0] == "կարդացի"


@pytest.mark.parametrize("word", ["գր", "ել", "ալ", "գրել գրել", "", "   ", "grel", "գրել1",
                                  "писать", "գրեմ"])
def test_refused(word):
    with pytest.raises(ValueError, match="^not an Armenian infinitive: "):
        hye(word)


def test_repr():
    assert repr(hye("գրել")) == 'ArmenianConjugation("գրել")'


# known: a verb with a lexicon line or a verb of the source; the stems the
# rules read from an infinitive's ending leave a verb unknown.
@pytest.mark.parametrize(
    "word,known",
    [
        ("գալ", True),        # a lexicon line (the source lacks it)
        ("ագահել", True),     # regular, a verb of the source
        ("Ագահել", True),     # folded to lower case first
        ("գրել", False),      # regular and not listed
        ("գլորպել", False),   # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "hye").known is known


# Verbs that no table lists, one per conjugation and sub-class: the rules
# alone must give the whole table, and known must say so.
@pytest.mark.parametrize("word,cells", [
    # e-conjugation
    ("նկարել", {
        "present": ["նկարում եմ", "նկարում ես", "նկարում է", "նկարում ենք", "նկարում եք", "նկարում են"],
        "aorist": ["նկարեցի", "նկարեցիր", "նկարեց", "նկարեցինք", "նկարեցիք", "նկարեցին"],
        "perfect": ["նկարել եմ", "նկարել ես", "նկարել է", "նկարել ենք", "նկարել եք", "նկարել են"],
        "future": ["նկարելու եմ", "նկարելու ես", "նկարելու է", "նկարելու ենք", "նկարելու եք", "նկարելու են"],
        "subjunctive_future": ["նկարեմ", "նկարես", "նկարի", "նկարենք", "նկարեք", "նկարեն"],
        "subjunctive_past": ["նկարեի", "նկարեիր", "նկարեր", "նկարեինք", "նկարեիք", "նկարեին"],
        "conditional": ["կնկարեմ", "կնկարես", "կնկարի", "կնկարենք", "կնկարեք", "կնկարեն"],
        "imperative": ["նկարիր", "նկարեք"],
        "converb_perfective": "նկարել",
        "converb_simultaneous": "նկարելիս",
        "connegative": "նկարի",
        "participle_subject": "նկարող",
        "participle_resultative": "նկարած",
        "passive": "նկարվել",
    }),
    # a-conjugation: the perfective stem in -աց
    ("խաղալ", {
        "present": ["խաղում եմ", "խաղում ես", "խաղում է", "խաղում ենք", "խաղում եք", "խաղում են"],
        "aorist": ["խաղացի", "խաղացիր", "խաղաց", "խաղացինք", "խաղացիք", "խաղացին"],
        "perfect": ["խաղացել եմ", "խաղացել ես", "խաղացել է", "խաղացել ենք", "խաղացել եք", "խաղացել են"],
        "future": ["խաղալու եմ", "խաղալու ես", "խաղալու է", "խաղալու ենք", "խաղալու եք", "խաղալու են"],
        "subjunctive_future": ["խաղամ", "խաղաս", "խաղա", "խաղանք", "խաղաք", "խաղան"],
        "subjunctive_past": ["խաղայի", "խաղայիր", "խաղար", "խաղայինք", "խաղայիք", "խաղային"],
        "conditional": ["կխաղամ", "կխաղաս", "կխաղա", "կխաղանք", "կխաղաք", "կխաղան"],
        "imperative": ["խաղա", "խաղացեք"],
        "converb_perfective": "խաղացել",
        "converb_simultaneous": "խաղալիս",
        "connegative": "խաղա",
        "participle_subject": "խաղացող",
        "participle_resultative": "խաղացած",
        "causative": "խաղացնել",
    }),
    # -ենալ, -անալ: aorist in -ա on a stem in -եց, -աց
    ("մոտենալ", {
        "present": ["մոտենում եմ", "մոտենում ես", "մոտենում է", "մոտենում ենք", "մոտենում եք", "մոտենում են"],
        "aorist": ["մոտեցա", "մոտեցար", "մոտեցավ", "մոտեցանք", "մոտեցաք", "մոտեցան"],
        "perfect": ["մոտեցել եմ", "մոտեցել ես", "մոտեցել է", "մոտեցել ենք", "մոտեցել եք", "մոտեցել են"],
        "future": ["մոտենալու եմ", "մոտենալու ես", "մոտենալու է", "մոտենալու ենք", "մոտենալու եք", "մոտենալու են"],
        "subjunctive_future": ["մոտենամ", "մոտենաս", "մոտենա", "մոտենանք", "մոտենաք", "մոտենան"],
        "subjunctive_past": ["մոտենայի", "մոտենայիր", "մոտենար", "մոտենայինք", "մոտենայիք", "մոտենային"],
        "conditional": ["կմոտենամ", "կմոտենաս", "կմոտենա", "կմոտենանք", "կմոտենաք", "կմոտենան"],
        "imperative": ["մոտեցիր", "մոտեցեք"],
        "converb_perfective": "մոտեցել",
        "converb_simultaneous": "մոտենալիս",
        "connegative": "մոտենա",
        "participle_subject": "մոտեցող",
        "participle_resultative": "մոտեցած",
    }),
    ("ուրախանալ", {
        "present": ["ուրախանում եմ", "ուրախանում ես", "ուրախանում է", "ուրախանում ենք", "ուրախանում եք", "ուրախանում են"],
        "aorist": ["ուրախացա", "ուրախացար", "ուրախացավ", "ուրախացանք", "ուրախացաք", "ուրախացան"],
        "perfect": ["ուրախացել եմ", "ուրախացել ես", "ուրախացել է", "ուրախացել ենք", "ուրախացել եք", "ուրախացել են"],
        "future": ["ուրախանալու եմ", "ուրախանալու ես", "ուրախանալու է", "ուրախանալու ենք", "ուրախանալու եք", "ուրախանալու են"],
        "subjunctive_future": ["ուրախանամ", "ուրախանաս", "ուրախանա", "ուրախանանք", "ուրախանաք", "ուրախանան"],
        "subjunctive_past": ["ուրախանայի", "ուրախանայիր", "ուրախանար", "ուրախանայինք", "ուրախանայիք", "ուրախանային"],
        "conditional": ["կուրախանամ", "կուրախանաս", "կուրախանա", "կուրախանանք", "կուրախանաք", "կուրախանան"],
        "imperative": ["ուրախացիր", "ուրախացեք"],
        "converb_perfective": "ուրախացել",
        "converb_simultaneous": "ուրախանալիս",
        "connegative": "ուրախանա",
        "participle_subject": "ուրախացող",
        "participle_resultative": "ուրախացած",
        "causative": "ուրախացնել",
    }),
    # -ցնել: aorist and perfective stem in -ցր
    ("վախեցնել", {
        "present": ["վախեցնում եմ", "վախեցնում ես", "վախեցնում է", "վախեցնում ենք", "վախեցնում եք", "վախեցնում են"],
        "aorist": ["վախեցրի", "վախեցրիր", "վախեցրեց", "վախեցրինք", "վախեցրիք", "վախեցրին"],
        "perfect": ["վախեցրել եմ", "վախեցրել ես", "վախեցրել է", "վախեցրել ենք", "վախեցրել եք", "վախեցրել են"],
        "future": ["վախեցնելու եմ", "վախեցնելու ես", "վախեցնելու է", "վախեցնելու ենք", "վախեցնելու եք", "վախեցնելու են"],
        "subjunctive_future": ["վախեցնեմ", "վախեցնես", "վախեցնի", "վախեցնենք", "վախեցնեք", "վախեցնեն"],
        "subjunctive_past": ["վախեցնեի", "վախեցնեիր", "վախեցներ", "վախեցնեինք", "վախեցնեիք", "վախեցնեին"],
        "conditional": ["կվախեցնեմ", "կվախեցնես", "կվախեցնի", "կվախեցնենք", "կվախեցնեք", "կվախեցնեն"],
        "imperative": ["վախեցրու", "վախեցրեք"],
        "converb_perfective": "վախեցրել",
        "converb_simultaneous": "վախեցնելիս",
        "connegative": "վախեցնի",
        "participle_subject": "վախեցնող",
        "participle_resultative": "վախեցրած",
        "passive": "վախեցվել",
        "causative": None,
    }),
    # inchoative -չել: the -չ- belongs to the present stem only
    ("թռչել", {
        "present": ["թռչում եմ", "թռչում ես", "թռչում է", "թռչում ենք", "թռչում եք", "թռչում են"],
        "aorist": ["թռա", "թռար", "թռավ", "թռանք", "թռաք", "թռան"],
        "perfect": ["թռել եմ", "թռել ես", "թռել է", "թռել ենք", "թռել եք", "թռել են"],
        "future": ["թռչելու եմ", "թռչելու ես", "թռչելու է", "թռչելու ենք", "թռչելու եք", "թռչելու են"],
        "subjunctive_future": ["թռչեմ", "թռչես", "թռչի", "թռչենք", "թռչեք", "թռչեն"],
        "subjunctive_past": ["թռչեի", "թռչեիր", "թռչեր", "թռչեինք", "թռչեիք", "թռչեին"],
        "conditional": ["կթռչեմ", "կթռչես", "կթռչի", "կթռչենք", "կթռչեք", "կթռչեն"],
        "imperative": ["թռիր", "թռեք"],
        "converb_perfective": "թռել",
        "converb_simultaneous": "թռչելիս",
        "connegative": "թռչի",
        "participle_subject": "թռչող",
        "participle_resultative": "թռած",
        "causative": "թռցնել",
    }),
    # a passive in -վել has no passive or causative of its own
    ("գրվել", {
        "present": ["գրվում եմ", "գրվում ես", "գրվում է", "գրվում ենք", "գրվում եք", "գրվում են"],
        "aorist": ["գրվեցի", "գրվեցիր", "գրվեց", "գրվեցինք", "գրվեցիք", "գրվեցին"],
        "perfect": ["գրվել եմ", "գրվել ես", "գրվել է", "գրվել ենք", "գրվել եք", "գրվել են"],
        "future": ["գրվելու եմ", "գրվելու ես", "գրվելու է", "գրվելու ենք", "գրվելու եք", "գրվելու են"],
        "subjunctive_future": ["գրվեմ", "գրվես", "գրվի", "գրվենք", "գրվեք", "գրվեն"],
        "subjunctive_past": ["գրվեի", "գրվեիր", "գրվեր", "գրվեինք", "գրվեիք", "գրվեին"],
        "conditional": ["կգրվեմ", "կգրվես", "կգրվի", "կգրվենք", "կգրվեք", "կգրվեն"],
        "imperative": ["գրվիր", "գրվեք"],
        "converb_perfective": "գրվել",
        "converb_simultaneous": "գրվելիս",
        "connegative": "գրվի",
        "participle_subject": "գրվող",
        "participle_resultative": "գրված",
        "passive": None,
        "causative": None,
    }),
])
def test_unknown_verbs_get_whole_tables(word, cells):
    r = hye(word)
    assert r.known is False
    assert {name: getattr(r, name) for name in cells} == cells


# A form the verb does not have is None: intransitives and the inchoatives
# have no passive, most irregular verbs no causative in -ցնել.
@pytest.mark.parametrize(
    "word,passive,causative",
    [
        ("լինել", None, None),
        ("գալ", None, None),
        ("գնալ", None, None),
        ("մնալ", None, None),
        ("տալ", "տրվել", None),
        ("անել", "արվել", None),
        ("դնել", "դրվել", None),
        ("մեռնել", None, "մեռցնել"),
        ("հասնել", None, "հասցնել"),
        ("դառնալ", None, "դարձնել"),
        ("ուտել", "ուտվել", "կերցնել"),
        # the inchoatives in -անալ/-ենալ and -չել are intransitive
        ("մեծանալ", None, "մեծացնել"),
        ("մոտենալ", None, "մոտեցնել"),
        ("փախչել", None, "փախցնել"),
        ("ունենալ", None, None),
        # common intransitives: no passive, a causative in -եցնել
        ("նստել", None, "նստեցնել"),
        ("վազել", None, "վազեցնել"),
        ("քնել", None, "քնեցնել"),
        # սառչել: the -չ- of the present only, the causative in -եցնել
        ("սառչել", None, "սառեցնել"),
        # a transitive verb keeps both
        ("կարդալ", "կարդացվել", "կարդացնել"),
        ("գրել", "գրվել", "գրեցնել"),
    ],
)
def test_passive_and_causative_only_where_the_verb_has_them(word, passive, causative):
    r = hye(word)
    assert (r.passive, r.causative) == (passive, causative)


def test_sarchel_aorist():
    r = hye("սառչել")
    assert r.aorist == ["սառա", "սառար", "սառավ", "սառանք", "սառաք", "սառան"]
    assert r.participle_resultative == "սառած"
