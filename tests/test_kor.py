"""Korean: Hangul syllable rules, vowel contraction and the irregular classes."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["하다", "먹다", "가다", "듣다", "돕다", "모르다", "살다", "공부하다"]

FIELDS = ["infinitive", "intimate", "connective_ni", "adnominal_present", "formal_present"]


def forms(word):
    r = zelvo.conjugate(word, "kor")
    return [getattr(r, f) for f in FIELDS]


@pytest.mark.parametrize(
    "word,expected",
    [
        # 하다 verbs
        ("하다", ["하다", "해", "하니", "하는", "합니다"]),
        ("공부하다", ["공부하다", "공부해", "공부하니", "공부하는", "공부합니다"]),
        # consonant-final regular stems, by harmony
        ("먹다", ["먹다", "먹어", "먹으니", "먹는", "먹습니다"]),
        ("앉다", ["앉다", "앉아", "앉으니", "앉는", "앉습니다"]),
        ("좋다", ["좋다", "좋아", "좋으니", "좋은", "좋습니다"]),
        # ㄹ-final stems drop ㄹ before ㄴ and take ㅂ니다
        ("살다", ["살다", "살아", "사니", "사는", "삽니다"]),
        ("만들다", ["만들다", "만들어", "만드니", "만드는", "만듭니다"]),
        # vowel-final regular stems: contraction
        ("가다", ["가다", "가", "가니", "가는", "갑니다"]),
        ("서다", ["서다", "서", "서니", "서는", "섭니다"]),
        ("내다", ["내다", "내", "내니", "내는", "냅니다"]),
        ("세다", ["세다", "세", "세니", "세는", "셉니다"]),
        ("켜다", ["켜다", "켜", "켜니", "켜는", "켭니다"]),
        ("마시다", ["마시다", "마셔", "마시니", "마시는", "마십니다"]),
        ("오다", ["오다", "와", "오니", "오는", "옵니다"]),
        ("보다", ["보다", "봐", "보니", "보는", "봅니다"]),
        ("되다", ["되다", "돼", "되니", "되는", "됩니다"]),
        ("주다", ["주다", "줘", "주니", "주는", "줍니다"]),
        ("쉬다", ["쉬다", "쉬어", "쉬니", "쉬는", "쉽니다"]),
        # ㅡ-deletion
        ("쓰다", ["쓰다", "써", "쓰니", "쓰는", "씁니다"]),
        ("바쁘다", ["바쁘다", "바빠", "바쁘니", "바쁜", "바쁩니다"]),
        ("예쁘다", ["예쁘다", "예뻐", "예쁘니", "예쁜", "예쁩니다"]),
        ("따르다", ["따르다", "따라", "따르니", "따르는", "따릅니다"]),
        # ㄷ-irregular
        ("듣다", ["듣다", "들어", "들으니", "듣는", "듣습니다"]),
        ("깨닫다", ["깨닫다", "깨달아", "깨달으니", "깨닫는", "깨닫습니다"]),
        # ㅂ-irregular
        ("돕다", ["돕다", "도와", "도우니", "돕는", "돕습니다"]),
        ("곱다", ["곱다", "고와", "고우니", "고운", "곱습니다"]),
        ("눕다", ["눕다", "누워", "누우니", "눕는", "눕습니다"]),
        ("줍다", ["줍다", "주워", "주우니", "줍는", "줍습니다"]),
        # ㅅ-irregular
        ("짓다", ["짓다", "지어", "지으니", "짓는", "짓습니다"]),
        ("낫다", ["낫다", "나아", "나으니", "나은", "낫습니다"]),
        # 르-irregular
        ("모르다", ["모르다", "몰라", "모르니", "모르는", "모릅니다"]),
        ("부르다", ["부르다", "불러", "부르니", "부르는", "부릅니다"]),
        ("흐르다", ["흐르다", "흘러", "흐르니", "흐르는", "흐릅니다"]),
        # 러-irregular
        ("이르다", ["이르다", "이르러", "이르니", "이르는", "이릅니다"]),
        ("푸르다", ["푸르다", "푸르러", "푸르니", "푸른", "푸릅니다"]),
        # 우-irregular
        ("푸다", ["푸다", "퍼", "푸니", "푸는", "풉니다"]),
        # ㅎ-irregular
        ("까맣다", ["까맣다", "까매", "까마니", "까만", "까맣습니다"]),
        ("하얗다", ["하얗다", "하얘", "하야니", "하얀", "하얗습니다"]),
        ("누렇다", ["누렇다", "누레", "누러니", "누런", "누렇습니다"]),
        ("그렇다", ["그렇다", "그래", "그러니", "그런", "그렇습니다"]),
        ("어떻다", ["어떻다", "어때", "어떠니", "어떤", "어떻습니다"]),
        # 그러다 type
        ("그러다", ["그러다", "그래", "그러니", "그러는", "그럽니다"]),
        ("어쩌다", ["어쩌다", "어째", "어쩌니", "어쩌는", "어쩝니다"]),
    ],
)
def test_classes(word, expected):
    assert forms(word) == expected



# Errors found in an audit of common verbs, one case each.
@pytest.mark.parametrize(
    "word,intimate",
    [
        ("얇다", "얇아"),  # ㅑ is bright like ㅏ
    ],
)
def test_audit_fixes(word, intimate):
    assert zelvo.conjugate(word, "kor").intimate == intimate


def test_trimmed_and_repr():
    r = zelvo.conjugate(" 가다 ", "kor")
    assert r.infinitive == "가다"
    assert r.intimate == "가"
    assert repr(r) == 'KoreanConjugation("가다")'
    assert zelvo.conjugate("\u3000먹다\n", "ko").formal_present == "먹습니다"
    # only the final 다 is the ending: the stem of 가다다 is 가다
    assert zelvo.conjugate("가다다", "kor").intimate == "가다"


@pytest.mark.parametrize(
    "text",
    ["", "   ", "다", " 다 ", "가", "가 다", "가\u3000다", "go다", "ㄱ다", "가ㅏ다", "1다",
     "먹다요", "가\0다", "\0다"],
)
def test_rejected(text):
    with pytest.raises(ValueError) as info:
        zelvo.conjugate(text, "kor")
    assert str(info.value).startswith("not a Korean verb (must be a 하다-style 다-final stem): ")


def test_class_doc():
    assert zelvo.KoreanConjugation.__doc__ == (
        "The four whole-word surface forms of one Korean verb (reference\npage: docs/languages/kor.md).")
    assert zelvo.KoreanConjugation.intimate.__doc__ in (None, "")


def test_every_syllable_is_safe():
    """Every precomposed syllable as a one-syllable stem conjugates to Hangul only."""
    for code in range(0xAC00, 0xD7A4, 7):
        r = zelvo.conjugate(chr(code) + "다", "kor")
        for f in FIELDS:
            assert all(0xAC00 <= ord(c) <= 0xD7A3 for c in getattr(r, f))


# Descriptive verbs take the adnominal -(으)ㄴ, action verbs -는; 있다 and
# 없다 and their compounds stay with -는.
@pytest.mark.parametrize(
    "word,adnominal",
    [("좋다", "좋은"), ("바쁘다", "바쁜"), ("예쁘다", "예쁜"), ("춥다", "추운"), ("곱다", "고운"),
     ("좁다", "좁은"), ("빠르다", "빠른"), ("푸르다", "푸른"), ("그렇다", "그런"), ("빨갛다", "빨간"),
     ("하얗다", "하얀"), ("어떻다", "어떤"), ("길다", "긴"), ("멀다", "먼"), ("둥글다", "둥근"),
     ("힘들다", "힘든"), ("희다", "흰"), ("아니다", "아닌"), ("낫다", "나은"),
     ("있다", "있는"), ("없다", "없는"), ("재미있다", "재미있는"), ("먹다", "먹는"), ("살다", "사는"),
     ("돕다", "돕는")],
)
def test_adnominal_of_descriptive_verbs(word, adnominal):
    assert zelvo.conjugate(word, "kor").adnominal_present == adnominal


# Productive shapes outside the table: -스럽다, -답다, -롭다 adjectives are
# ㅂ-irregular, a stem in 르 is 르-irregular unless listed as dropping ㅡ.
@pytest.mark.parametrize(
    "word,intimate,adnominal",
    [("짜증스럽다", "짜증스러워", "짜증스러운"), ("인간답다", "인간다워", "인간다운"),
     ("자유롭다", "자유로워", "자유로운"), ("엎지르다", "엎질러", "엎지르는"),
     ("따르다", "따라", "따르는"), ("치르다", "치러", "치르는"), ("들르다", "들러", "들르는")],
)
def test_productive_classes(word, intimate, adnominal):
    r = zelvo.conjugate(word, "kor")
    assert (r.intimate, r.adnominal_present) == (intimate, adnominal)


@pytest.mark.parametrize(
    "verb,known",
    [
        ("걷다", True),        # a lexicon row (ㄷ-irregular)
        ("먹다", True),        # a regular verb of the source
        ("공부하다", True),    # a -하다 verb of the source
        ("짜증스럽다", False),  # unlisted: ㅂ-irregular only by its ending
        ("달리다", False),     # a real verb listed nowhere
        ("뿌뿌하다", False),    # made up, in -하다
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(verb, known):
    assert zelvo.conjugate(verb, "kor").known is known


# Verbs that no table lists, one per stem shape: the Hangul rules alone must
# give every form, and known must say so. (An unlisted descriptive verb that
# no ending marks as one, such as 낡다, takes the action verbs' -는.)
@pytest.mark.parametrize(
    "word,expected",
    [
        # -하다
        ("출근하다", ["출근하다", "출근해", "출근하니", "출근하는", "출근합니다"]),
        ("설거지하다", ["설거지하다", "설거지해", "설거지하니", "설거지하는", "설거지합니다"]),
        # consonant-final stems, dark and bright vowels
        ("넘다", ["넘다", "넘어", "넘으니", "넘는", "넘습니다"]),
        ("볶다", ["볶다", "볶아", "볶으니", "볶는", "볶습니다"]),
        # vowel-final stems: ㅣ + 어 → ㅕ, ㅜ + 어 → ㅝ
        ("달리다", ["달리다", "달려", "달리니", "달리는", "달립니다"]),
        ("꾸다", ["꾸다", "꿔", "꾸니", "꾸는", "꿉니다"]),
        ("춤추다", ["춤추다", "춤춰", "춤추니", "춤추는", "춤춥니다"]),
        ("싸우다", ["싸우다", "싸워", "싸우니", "싸우는", "싸웁니다"]),
        # ㄹ-final stems
        ("걸다", ["걸다", "걸어", "거니", "거는", "겁니다"]),
        ("놀다", ["놀다", "놀아", "노니", "노는", "놉니다"]),
        # ㅡ-deletion, by the vowel before it
        ("잠그다", ["잠그다", "잠가", "잠그니", "잠그는", "잠급니다"]),
        ("뜨다", ["뜨다", "떠", "뜨니", "뜨는", "뜹니다"]),
        # -스럽다, -답다: ㅂ-irregular adjectives
        ("짜증스럽다", ["짜증스럽다", "짜증스러워", "짜증스러우니", "짜증스러운", "짜증스럽습니다"]),
        ("인간답다", ["인간답다", "인간다워", "인간다우니", "인간다운", "인간답습니다"]),
    ],
)
def test_unknown_verbs_get_whole_tables(word, expected):
    assert zelvo.conjugate(word, "kor").known is False
    assert forms(word) == expected


# ㅂ-final adjectives that no table lists are ㅂ-irregular by their ending
# (-럽다, -롭다, -답다, -겁다, -갑다, -깝다, -껍다, -엽다, -겹다, -렵다 …)
# and descriptive: their adnominal is -운, never -는.
@pytest.mark.parametrize(
    "word,expected",
    [
        ("메스껍다", ["메스껍다", "메스꺼워", "메스꺼우니", "메스꺼운", "메스껍습니다"]),
        ("정겹다", ["정겹다", "정겨워", "정겨우니", "정겨운", "정겹습니다"]),
        ("힘겹다", ["힘겹다", "힘겨워", "힘겨우니", "힘겨운", "힘겹습니다"]),
        ("안타깝다", ["안타깝다", "안타까워", "안타까우니", "안타까운", "안타깝습니다"]),
        ("싱그럽다", ["싱그럽다", "싱그러워", "싱그러우니", "싱그러운", "싱그럽습니다"]),
        ("손쉽다", ["손쉽다", "손쉬워", "손쉬우니", "손쉬운", "손쉽습니다"]),
        ("마렵다", ["마렵다", "마려워", "마려우니", "마려운", "마렵습니다"]),
        # stems in 프 and 쁘 are adjectives: adnominal -ㄴ
        ("서글프다", ["서글프다", "서글퍼", "서글프니", "서글픈", "서글픕니다"]),
        ("애달프다", ["애달프다", "애달파", "애달프니", "애달픈", "애달픕니다"]),
        # action verbs in ㅂ stay regular
        ("붙잡다", ["붙잡다", "붙잡아", "붙잡으니", "붙잡는", "붙잡습니다"]),
        ("꼬집다", ["꼬집다", "꼬집어", "꼬집으니", "꼬집는", "꼬집습니다"]),
    ],
)
def test_bieup_adjectives_by_ending(word, expected):
    assert forms(word) == expected


# A compound whose last member is a listed irregular verb conjugates as it;
# one on a regular verb (도와주다 on 주다) stays regular.
@pytest.mark.parametrize(
    "word,expected",
    [
        ("귀담아듣다", ["귀담아듣다", "귀담아들어", "귀담아들으니", "귀담아듣는", "귀담아듣습니다"]),
        ("도와주다", ["도와주다", "도와줘", "도와주니", "도와주는", "도와줍니다"]),
        ("파묻다", ["파묻다", "파묻어", "파묻으니", "파묻는", "파묻습니다"]),  # "bury": regular
    ],
)
def test_compounds(word, expected):
    assert forms(word) == expected


def test_compound_on_a_listed_verb_is_known():
    assert zelvo.conjugate("귀담아듣다", "kor").known is True   # 듣다 is listed
    assert zelvo.conjugate("파묻다", "kor").known is False     # not 묻다 "ask"


# A phrase: the words before the verb stay, the last word conjugates.
@pytest.mark.parametrize(
    "phrase,expected,known",
    [
        ("마음에 들다", ["마음에 들다", "마음에 들어", "마음에 드니", "마음에 드는", "마음에 듭니다"],
         True),
        ("기가 막히다", ["기가 막히다", "기가 막혀", "기가 막히니", "기가 막히는", "기가 막힙니다"],
         True),
        ("길을 묻다", ["길을 묻다", "길을 물어", "길을 물으니", "길을 묻는", "길을 묻습니다"], True),
        ("날씨가 춥다", ["날씨가 춥다", "날씨가 추워", "날씨가 추우니", "날씨가 추운", "날씨가 춥습니다"],
         True),
        ("일을 돕다", ["일을 돕다", "일을 도와", "일을 도우니", "일을 돕는", "일을 돕습니다"], True),
    ],
)
def test_phrases(phrase, expected, known):
    r = zelvo.conjugate(phrase, "kor")
    assert forms(phrase) == expected
    assert r.known is known
