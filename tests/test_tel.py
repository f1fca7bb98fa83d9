"""Telugu: three tense stems by class, replaced by the lexicon where listed."""

import pytest

import zelvo

BENCH_VERBS = ["చేయు", "ఆడు", "తిను", "ఉండు", "చదువు", "పంపించు", "ఇచ్చు", "వచ్చు"]


def conj(word):
    return zelvo.conjugate(word, "tel")


@pytest.mark.parametrize(
    "root,past,durative,future,imperative",
    [
        ("చేయు",
         ["చేశాను", "చేశావు", "చేశాడు", "చేసింది", "చేశాము", "చేశారు", "చేశారు", "చేశారు"],
         ["చేస్తున్నాను", "చేస్తున్నావు", "చేస్తున్నాడు", "చేస్తున్నది", "చేస్తున్నాము",
          "చేస్తున్నారు", "చేస్తున్నారు", "చేస్తున్నారు"],
         ["చేస్తాను", "చేస్తావు", "చేస్తాడు", "చేస్తుంది", "చేస్తాము", "చేస్తారు",
          "చేస్తారు", "చేస్తారు"],
         ["చెయ్యి", "చేయండి"]),
        ("కను",
         ["కన్నాను", "కన్నావు", "కన్నాడు", "కన్నది", "కన్నాము", "కన్నారు", "కన్నారు", "కన్నారు"],
         ["కంటున్నాను", "కంటున్నావు", "కంటున్నాడు", "కంటున్నది", "కంటున్నాము",
          "కంటున్నారు", "కంటున్నారు", "కంటున్నారు"],
         ["కంటాను", "కంటావు", "కంటాడు", "కంటుంది", "కంటాము", "కంటారు", "కంటారు", "కంటారు"],
         ["కను", "కనండి"]),
    ],
)
def test_whole_tables(root, past, durative, future, imperative):
    r = conj(root)
    assert (r.infinitive, r.past, r.present_durative, r.future, r.imperative) == (
        root, past, durative, future, imperative)


# past 1sg, past 3sg-nonmasc, durative 1sg, durative 3sg-nonmasc, future 1sg,
# future 3sg-nonmasc, imperative
@pytest.mark.parametrize(
    "root,row",
    [
        ("పంపించు", ["పంపించాను", "పంపించింది", "పంపిస్తున్నాను", "పంపిస్తున్నది", "పంపిస్తాను",
                    "పంపిస్తుంది", ["పంపించు", "పంపించండి"]]),
        ("ఆడు", ["ఆడాను", "ఆడింది", "ఆడుతున్నాను", "ఆడుతున్నది", "ఆడతాను", "ఆడతాది",
                ["ఆడు", "ఆడండి"]]),
        ("ఉండు", ["ఉన్నాను", "ఉన్నది", "ఉంటున్నాను", "ఉంటున్నది", "ఉంటాను", "ఉంటుంది",
                 ["ఉండు", "ఉండండి"]]),
        ("తిను", ["తిన్నాను", "తిన్నది", "తింటున్నాను", "తింటున్నది", "తింటాను", "తింటుంది",
                 ["తిను", "తినండి"]]),
        ("కడుగు", ["కడిగాను", "కడిగింది", "కడుగుతున్నాను", "కడుగుతున్నది", "కడుగుతాను",
                  "కడుగుతుంది", ["కడుగు", "కడగండి"]]),
        # a stored past stem makes its 3sg-nonmasc; a stored future stem too
        ("అరుచు", ["అరిచాను", "అరిచింది", "అరుస్తున్నాను", "అరుస్తున్నది", "అరుస్తాను",
                  "అరుస్తుంది", ["అరుచు", "అరవండి"]]),
        ("ఇచ్చు", ["ఇచ్చాను", "ఇచ్చింది", "ఇస్తున్నాను", "ఇస్తున్నది", "ఇస్తాను", "ఇస్తుంది",
                  ["ఇవ్వు", "ఇవ్వండి"]]),
        ("పోవు", ["పోయాను", "పోయింది", "పోతున్నాను", "పోతున్నది", "పోతాను", "పోతుంది",
                 ["పో", "పోండి"]]),
        ("అవు", ["అయ్యాను", "అయింది", "అవుతున్నాను", "అవుతున్నది", "అవుతాను", "అవుతుంది",
                ["అవు", "అవండి"]]),
        # యు roots: the 2sg imperative with య్యి, a long vowel shortened; యి after ా
        ("వేయు", ["వేశాను", "వేసింది", "వేస్తున్నాను", "వేస్తున్నది", "వేస్తాను", "వేస్తుంది",
                 ["వెయ్యి", "వేయండి"]]),
        ("తీయు", ["తీశాను", "తీసింది", "తీస్తున్నాను", "తీస్తున్నది", "తీస్తాను", "తీస్తుంది",
                 ["తియ్యి", "తీయండి"]]),
        ("రాయు", ["రాశాను", "రాసింది", "రాస్తున్నాను", "రాస్తున్నది", "రాస్తాను", "రాస్తుంది",
                 ["రాయి", "రాయండి"]]),
        # unlisted: the past harmonises ు to ి before its last consonant, the
        # plural imperative drops it to అ (చదవండి)
        ("చదువు", ["చదివాను", "చదివింది", "చదువుతున్నాను", "చదువుతున్నది", "చదువుతాను",
                  "చదువుతుంది", ["చదువు", "చదవండి"]]),
        ("జరుగు", ["జరిగాను", "జరిగింది", "జరుగుతున్నాను", "జరుగుతున్నది", "జరుగుతాను",
                  "జరుగుతుంది", ["జరుగు", "జరగండి"]]),
        # roots in చు (not ంచు) and చ్చు make their present with స్త
        ("వచ్చు", ["వచ్చాను", "వచ్చింది", "వస్తున్నాను", "వస్తున్నది", "వస్తాను", "వస్తుంది",
                  ["రా", "రండి"]]),
        ("దాచు", ["దాచాను", "దాచింది", "దాస్తున్నాను", "దాస్తున్నది", "దాస్తాను", "దాస్తుంది",
                 ["దాచు", "దాచండి"]]),
        ("పంచు", ["పంచాను", "పంచింది", "పంచుతున్నాను", "పంచుతున్నది", "పంచుతాను", "పంచుతుంది",
                 ["పంచు", "పంచండి"]]),
        # the bare అ inside the word harmonises too; చు after it takes ుస్త,
        # and వ in the plural imperative (తెరవండి, అరవండి)
        ("తెరచు", ["తెరిచాను", "తెరిచింది", "తెరుస్తున్నాను", "తెరుస్తున్నది", "తెరుస్తాను",
                  "తెరుస్తుంది", ["తెరచు", "తెరవండి"]]),
        ("వదలు", ["వదిలాను", "వదిలింది", "వదలుతున్నాను", "వదలుతున్నది", "వదలుతాను",
                 "వదలుతుంది", ["వదలు", "వదలండి"]]),
        # audit rows
        ("పడు", ["పడ్డాను", "పడింది", "పడుతున్నాను", "పడుతున్నది", "పడుతాను", "పడుతుంది",
                ["పడు", "పడండి"]]),
        ("చెప్పు", ["చెప్పాను", "చెప్పింది", "చెప్తున్నాను", "చెప్తున్నది", "చెప్తాను",
                   "చెప్తుంది", ["చెప్పు", "చెప్పండి"]]),
        ("పెట్టు", ["పెట్టాను", "పెట్టింది", "పెడుతున్నాను", "పెడుతున్నది", "పెడతాను",
                   "పెడుతుంది", ["పెట్టు", "పెట్టండి"]]),
        ("మోసపోవు", ["మోసపోయాను", "మోసపోయింది", "మోసపోతున్నాను", "మోసపోతున్నది",
                    "మోసపోతాను", "మోసపోతుంది", ["మోసపో", "మోసపోండి"]]),
    ],
)
def test_first_persons(root, row):
    r = conj(root)
    assert [r.past[0], r.past[3], r.present_durative[0], r.present_durative[3], r.future[0],
            r.future[3], r.imperative] == row


def test_plural_cells_agree():
    r = conj("ఆడు")
    for row in (r.past, r.present_durative, r.future):
        assert row[5] == row[6] == row[7]


@pytest.mark.parametrize("text", [" ఆడు ", "ఆడు\n"])
def test_trimmed(text):
    assert conj(text).infinitive == "ఆడు"


@pytest.mark.parametrize(
    "text", ["", "  ", "ఆడ", "ు", "ఆడు ఆడు", "aadu", "ఆడు1", "౧", "ఆాు", "ఆు", "క్ు",
             "ಮಾಡು", "ఆడు\u200d"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Telugu verb root: "):
        conj(text)


def test_repr():
    assert repr(conj("ఆడు")).startswith("TeluguConjugation(")


@pytest.mark.parametrize(
    "root,known",
    [
        ("చూడు", True),        # a lexicon row (not in the source)
        ("అందించు", True),     # a regular verb of the source, by rule
        ("వెళ్ళిపోవు", True),   # a compound on the row of పోవు
        ("నడుచు", False),      # a real verb listed nowhere: by its ending
        ("తొడబించు", False),    # made up, of the ించు class
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(root, known):
    assert conj(root).known is known


def _rows(past, present):
    """The past, durative and future rows from the past stem (before ా) and
    the present stem (before ున్న / ా): the endings are the same for every verb."""
    p, s = past, present
    return (
        [p + "ాను", p + "ావు", p + "ాడు", None, p + "ాము", p + "ారు", p + "ారు", p + "ారు"],
        [s + e for e in ("ున్నాను", "ున్నావు", "ున్నాడు", "ున్నది", "ున్నాము", "ున్నారు",
                         "ున్నారు", "ున్నారు")],
        [s + e for e in ("ాను", "ావు", "ాడు", "ుంది", "ాము", "ారు", "ారు", "ారు")],
    )


# root, past stem, present stem, past 3sg-nonmasc, imperative (None: not asserted)
@pytest.mark.parametrize(
    "root,past,present,past_3n,imperative",
    [
        # -ించు: past in ించ, present and future in ిస్త
        ("ఊహించు", "ఊహించ", "ఊహిస్త", "ఊహించింది", ["ఊహించు", "ఊహించండి"]),
        ("గమనించు", "గమనించ", "గమనిస్త", "గమనించింది", ["గమనించు", "గమనించండి"]),
        ("వివరించు", "వివరించ", "వివరిస్త", "వివరించింది", ["వివరించు", "వివరించండి"]),
        # a consonant root after a long vowel: past on the root, present in ుత
        ("దూకు", "దూక", "దూకుత", "దూకింది", ["దూకు", "దూకండి"]),
        # ు before the last consonant harmonises to ి in the past and is అ in
        # the plural imperative
        ("కలుపు", "కలిప", "కలుపుత", "కలిపింది", ["కలుపు", "కలపండి"]),
        ("ఉతుకు", "ఉతిక", "ఉతుకుత", "ఉతికింది", ["ఉతుకు", "ఉతకండి"]),
        ("నడుపు", "నడిప", "నడుపుత", "నడిపింది", ["నడుపు", "నడపండి"]),
        # ుచు: past in ిచ, present and future in ుస్త
        ("విరుచు", "విరిచ", "విరుస్త", "విరిచింది", None),
        ("తుడుచు", "తుడిచ", "తుడుస్త", "తుడిచింది", None),
        # యు: past in శ (సింది), present in స్త; the 2sg imperative య్యి on a
        # shortened vowel
        ("మోయు", "మోశ", "మోస్త", "మోసింది", ["మొయ్యి", "మోయండి"]),
        ("మూయు", "మూశ", "మూస్త", "మూసింది", ["ముయ్యి", "మూయండి"]),
        ("నేయు", "నేశ", "నేస్త", "నేసింది", ["నెయ్యి", "నేయండి"]),
        ("పోయు", "పోశ", "పోస్త", "పోసింది", ["పొయ్యి", "పోయండి"]),
    ],
)
def test_unknown_verbs_get_whole_tables(root, past, present, past_3n, imperative):
    r = conj(root)
    assert r.known is False
    want_past, want_durative, want_future = _rows(past, present)
    want_past[3] = past_3n
    assert (r.infinitive, r.past, r.present_durative, r.future) == (
        root, want_past, want_durative, want_future)
    if imperative is not None:
        assert r.imperative == imperative
    else:
        assert r.imperative[0] == root


@pytest.mark.parametrize(
    "root,imperative",
    [
        # the imperatives of వచ్చు and ఇచ్చు rest on other stems: రా, రండి
        # (not వచ్చు, వచ్చండి), ఇవ్వు, ఇవ్వండి
        ("వచ్చు", ["రా", "రండి"]),
        ("ఇచ్చు", ["ఇవ్వు", "ఇవ్వండి"]),
        # and so do those of the compounds on వచ్చు
        ("తీసుకువచ్చు", ["తీసుకురా", "తీసుకురండి"]),
        ("తిరిగివచ్చు", ["తిరిగిరా", "తిరిగిరండి"]),
    ],
)
def test_imperatives_on_another_stem(root, imperative):
    assert conj(root).imperative == imperative


@pytest.mark.parametrize(
    "root,durative1sg,future1sg,future3n",
    [
        # a consonant joined to చు takes ు before స (not ఏడ్చుతాను)
        ("ఏడ్చు", "ఏడుస్తున్నాను", "ఏడుస్తాను", "ఏడుస్తుంది"),
        ("మార్చు", "మారుస్తున్నాను", "మారుస్తాను", "మారుస్తుంది"),
        ("కాల్చు", "కాలుస్తున్నాను", "కాలుస్తాను", "కాలుస్తుంది"),
        # the doubled చ్చు keeps its own rule
        ("తెచ్చు", "తెస్తున్నాను", "తెస్తాను", "తెస్తుంది"),
        # వెళ్ళు: the 3sg non-masculine future on వెళు-
        ("వెళ్ళు", "వెళుతున్నాను", "వెళతాను", "వెళుతుంది"),
    ],
)
def test_future_stems(root, durative1sg, future1sg, future3n):
    r = conj(root)
    assert (r.present_durative[0], r.future[0], r.future[3]) == (durative1sg, future1sg, future3n)
