"""Japanese: the conjugation bases and the plain past, by inflection class."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["書く", "食べる", "する", "来る", "行く", "話す", "勉強する", "やってくる"]

FIELDS = ["terminal", "continuative", "irrealis", "hypothetical", "imperative", "past"]


def forms(word):
    r = zelvo.conjugate(word, "jpn")
    return [getattr(r, f) for f in FIELDS]


@pytest.mark.parametrize(
    "word,expected",
    [
        # ichidan
        ("食べる", ["食べる", "食べ", "食べ", "食べれ", "食べろ", "食べた"]),
        ("見る", ["見る", "見", "見", "見れ", "見ろ", "見た"]),
        ("居る", ["居る", "居", "居", "居れ", "居ろ", "居た"]),
        ("いる", ["いる", "い", "い", "いれ", "いろ", "いた"]),  # "to be", not 要る
        ("起きる", ["起きる", "起き", "起き", "起きれ", "起きろ", "起きた"]),
        # godan, one row per final kana
        ("会う", ["会う", "会い", "会わ", "会え", "会え", "会った"]),
        ("言う", ["言う", "言い", "言わ", "言え", "言え", "言った"]),
        ("書く", ["書く", "書き", "書か", "書け", "書け", "書いた"]),
        ("泳ぐ", ["泳ぐ", "泳ぎ", "泳が", "泳げ", "泳げ", "泳いだ"]),
        ("話す", ["話す", "話し", "話さ", "話せ", "話せ", "話した"]),
        ("待つ", ["待つ", "待ち", "待た", "待て", "待て", "待った"]),
        ("死ぬ", ["死ぬ", "死に", "死な", "死ね", "死ね", "死んだ"]),
        ("飛ぶ", ["飛ぶ", "飛び", "飛ば", "飛べ", "飛べ", "飛んだ"]),
        ("読む", ["読む", "読み", "読ま", "読め", "読め", "読んだ"]),
        ("作る", ["作る", "作り", "作ら", "作れ", "作れ", "作った"]),
        # godan in -iru / -eru
        ("帰る", ["帰る", "帰り", "帰ら", "帰れ", "帰れ", "帰った"]),
        ("入る", ["入る", "入り", "入ら", "入れ", "入れ", "入った"]),
        ("知る", ["知る", "知り", "知ら", "知れ", "知れ", "知った"]),
        # godan verbs that merely end in する
        ("揺する", ["揺する", "揺すり", "揺すら", "揺すれ", "揺すれ", "揺すった"]),
        ("こする", ["こする", "こすり", "こすら", "こすれ", "こすれ", "こすった"]),
        ("しゃべる", ["しゃべる", "しゃべり", "しゃべら", "しゃべれ", "しゃべれ", "しゃべった"]),
        # godan_iku, godan_u, rspecial
        ("行く", ["行く", "行き", "行か", "行け", "行け", "行った"]),
        ("いく", ["いく", "いき", "いか", "いけ", "いけ", "いった"]),
        ("問う", ["問う", "問い", "問わ", "問え", "問え", "問うた"]),
        ("請う", ["請う", "請い", "請わ", "請え", "請え", "請うた"]),
        ("下さる", ["下さる", "下さい", "下さら", "下され", "下さい", "下さった"]),
        ("なさる", ["なさる", "なさい", "なさら", "なされ", "なさい", "なさった"]),
        ("いらっしゃる", ["いらっしゃる", "いらっしゃい", "いらっしゃら", "いらっしゃれ", "いらっしゃい",
                        "いらっしゃった"]),
        # suru and zuru
        ("する", ["する", "し", "し", "すれ", "しろ", "した"]),
        ("愛する", ["愛する", "愛し", "愛し", "愛すれ", "愛しろ", "愛した"]),
        ("勉強する", ["勉強する", "勉強し", "勉強し", "勉強すれ", "勉強しろ", "勉強した"]),
        ("信ずる", ["信ずる", "信じ", "信じ", "信ずれ", "信じろ", "信じた"]),
        ("重んずる", ["重んずる", "重んじ", "重んじ", "重んずれ", "重んじろ", "重んじた"]),
        # kuru: the kana changes, the kanji stays
        ("来る", ["来る", "来", "来", "来れ", "来い", "来た"]),
        ("くる", ["くる", "き", "こ", "くれ", "こい", "きた"]),
        ("やってくる", ["やってくる", "やってき", "やってこ", "やってくれ", "やってこい", "やってきた"]),
        ("やって来る", ["やって来る", "やって来", "やって来", "やって来れ", "やって来い", "やって来た"]),
    ],
)
def test_classes(word, expected):
    assert forms(word) == expected


# くれる and the honorific verbs command in their own way.
@pytest.mark.parametrize(
    "word,imperative",
    [("くれる", "くれ"), ("なさる", "なさい"), ("くださる", "ください"), ("下さる", "下さい"),
     ("いらっしゃる", "いらっしゃい"), ("おっしゃる", "おっしゃい"), ("仰る", "仰い"),
     ("食べる", "食べろ")],
)
def test_imperatives(word, imperative):
    assert zelvo.conjugate(word, "jpn").imperative == imperative


# Kana spellings conjugate as their kanji entry; a spelling that several
# verbs share belongs to the commonest (かえる is 帰る, godan).
@pytest.mark.parametrize(
    "word,continuative,past",
    [("たべる", "たべ", "たべた"), ("のむ", "のみ", "のんだ"), ("かう", "かい", "かった"),
     ("ねる", "ね", "ねた"), ("おきる", "おき", "おきた"), ("よむ", "よみ", "よんだ"),
     ("はなす", "はなし", "はなした"), ("きく", "きき", "きいた"), ("まつ", "まち", "まった"),
     ("しぬ", "しに", "しんだ"), ("あそぶ", "あそび", "あそんだ"), ("おもう", "おもい", "おもった"),
     ("しる", "しり", "しった"), ("つくる", "つくり", "つくった"), ("もつ", "もち", "もった"),
     ("かく", "かき", "かいた"), ("かえる", "かえり", "かえった")],
)
def test_kana_spellings(word, continuative, past):
    r = zelvo.conjugate(word, "jpn")
    assert (r.continuative, r.past) == (continuative, past)


@pytest.mark.parametrize(
    "word,expected",
    [
        # ichidan: a Sino-Japanese -じる verb and a compound whose last member is 出る
        ("存じる", ["存じる", "存じ", "存じ", "存じれ", "存じろ", "存じた"]),
        ("申し出る", ["申し出る", "申し出", "申し出", "申し出れ", "申し出ろ", "申し出た"]),
        # ~入れる is ichidan, ~入る godan
        ("差し入れる", ["差し入れる", "差し入れ", "差し入れ", "差し入れれ", "差し入れろ", "差し入れた"]),
        ("恐れ入る", ["恐れ入る", "恐れ入り", "恐れ入ら", "恐れ入れ", "恐れ入れ", "恐れ入った"]),
        # godan compounds
        ("召し上がる", ["召し上がる", "召し上がり", "召し上がら", "召し上がれ", "召し上がれ", "召し上がった"]),
        ("見つけ出す", ["見つけ出す", "見つけ出し", "見つけ出さ", "見つけ出せ", "見つけ出せ", "見つけ出した"]),
        # godan in -iru / -eru
        ("千切る", ["千切る", "千切り", "千切ら", "千切れ", "千切れ", "千切った"]),
        ("火照る", ["火照る", "火照り", "火照ら", "火照れ", "火照れ", "火照った"]),
        ("炒る", ["炒る", "炒り", "炒ら", "炒れ", "炒れ", "炒った"]),
        ("値切る", ["値切る", "値切り", "値切ら", "値切れ", "値切れ", "値切った"]),
        # a godan verb that merely ends in する
        ("すする", ["すする", "すすり", "すすら", "すすれ", "すすれ", "すすった"]),
        # suru: a compound with a native noun, a single-kanji verb; zuru
        ("値上げする", ["値上げする", "値上げし", "値上げし", "値上げすれ", "値上げしろ", "値上げした"]),
        ("辞する", ["辞する", "辞し", "辞し", "辞すれ", "辞しろ", "辞した"]),
        ("存ずる", ["存ずる", "存じ", "存じ", "存ずれ", "存じろ", "存じた"]),
    ],
)
def test_more_lexicon_rows(word, expected):
    assert forms(word) == expected


def test_trimmed_and_repr():
    r = zelvo.conjugate("  書く ", "jpn")
    assert r.terminal == "書く"
    assert r.past == "書いた"
    assert repr(r) == 'JapaneseConjugation("書く")'
    assert zelvo.conjugate("\u3000来る\n", "ja").imperative == "来い"


@pytest.mark.parametrize(
    "text",
    [
        "", "   ", "\u3000",
        "書 く", "書\u3000く", "勉強 する",
        # not in Japanese letters
        "taberu", "書く\0",
        # not ending in a u-row hiragana: a kanji, a past, a stem, katakana
        "書", "書いた", "食べ", "ググル",
        # too short, or kana no word has where it stands
        "る", "んる", "ーる", "書っく", "書んる",
    ],
)
def test_rejected(text):
    with pytest.raises(ValueError) as info:
        zelvo.conjugate(text, "jpn")
    assert str(info.value).startswith("not a Japanese verb: ")




def test_class_docs():
    cls = zelvo.JapaneseConjugation
    assert cls.__doc__ == ("The conjugation of one Japanese verb: the katsuyou-kei (活用形) plus\n"
                           "the plain past た-form.")
    assert cls.past.__doc__ == "Plain past — た/だ-form."
    assert cls.continuative.__doc__ == "連用形 — continuative / masu-stem."


def test_every_lexicon_row_conjugates():
    """Each shipped row is accepted and keeps its terminal form; no base is empty."""
    import pathlib

    table = pathlib.Path(__file__).resolve().parent.parent / "data" / "jpn" / "lexicon.tsv"
    if not table.exists():
        pytest.skip("source tree not available")
    for line in table.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        word = line.split("\t")[0]
        r = zelvo.conjugate(word, "jpn")
        assert r.terminal == word
        assert all(getattr(r, f) for f in FIELDS[1:])


# known: a verb with a lexicon row or a verb of the source; any other verb's
# class was read from its spelling.
@pytest.mark.parametrize(
    "verb,known",
    [
        ("帰る", True),        # a lexicon row: godan, though it ends in -eru
        ("食べる", True),      # a verb of the source too
        ("勉強する", True),    # a suru compound with its own row
        ("猛勉強する", False), # a compound of it that has none
        ("持ってくる", False), # くる after a te-form
        ("ほげる", False),     # made up, shaped like an ichidan verb
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(verb, known):
    assert zelvo.conjugate(verb, "jpn").known is known


# Verbs without a lexicon row take the class their spelling tells: that of
# the listed verb they end in (a kanji-led ending, a kana verb after a stem
# or a te-form), else -iru/-eru with the kana written ichidan, the rest godan.
@pytest.mark.parametrize(
    "word,expected",
    [
        # godan: the kanji alone before る, and one of each other final
        ("頬張る", ["頬張る", "頬張り", "頬張ら", "頬張れ", "頬張れ", "頬張った"]),
        ("託つ", ["託つ", "託ち", "託た", "託て", "託て", "託った"]),
        ("漕ぎ出す", ["漕ぎ出す", "漕ぎ出し", "漕ぎ出さ", "漕ぎ出せ", "漕ぎ出せ", "漕ぎ出した"]),
        ("粘り勝つ", ["粘り勝つ", "粘り勝ち", "粘り勝た", "粘り勝て", "粘り勝て", "粘り勝った"]),
        ("駆け巡る", ["駆け巡る", "駆け巡り", "駆け巡ら", "駆け巡れ", "駆け巡れ", "駆け巡った"]),
        ("書いておく", ["書いておく", "書いておき", "書いておか", "書いておけ", "書いておけ", "書いておいた"]),
        ("書いてしまう", ["書いてしまう", "書いてしまい", "書いてしまわ", "書いてしまえ", "書いてしまえ",
                       "書いてしまった"]),
        # a loanword in katakana with る
        ("ググる", ["ググる", "ググり", "ググら", "ググれ", "ググれ", "ググった"]),
        # godan in -iru / -eru: after a stem, a listed godan verb in kana
        ("褒めちぎる", ["褒めちぎる", "褒めちぎり", "褒めちぎら", "褒めちぎれ", "褒めちぎれ", "褒めちぎった"]),
        ("言いきる", ["言いきる", "言いきり", "言いきら", "言いきれ", "言いきれ", "言いきった"]),
        # ichidan: the e- or i-row kana written
        ("寂れる", ["寂れる", "寂れ", "寂れ", "寂れれ", "寂れろ", "寂れた"]),
        ("ひかえる", ["ひかえる", "ひかえ", "ひかえ", "ひかえれ", "ひかえろ", "ひかえた"]),
        ("食べすぎる", ["食べすぎる", "食べすぎ", "食べすぎ", "食べすぎれ", "食べすぎろ", "食べすぎた"]),
        ("食べてみる", ["食べてみる", "食べてみ", "食べてみ", "食べてみれ", "食べてみろ", "食べてみた"]),
        ("来てくれる", ["来てくれる", "来てくれ", "来てくれ", "来てくれれ", "来てくれ", "来てくれた"]),
        # suru and zuru: 動揺する-like nouns are not compounds of 揺する
        ("猛勉強する", ["猛勉強する", "猛勉強し", "猛勉強し", "猛勉強すれ", "猛勉強しろ", "猛勉強した"]),
        ("驚嘆する", ["驚嘆する", "驚嘆し", "驚嘆し", "驚嘆すれ", "驚嘆しろ", "驚嘆した"]),
        ("陳ずる", ["陳ずる", "陳じ", "陳じ", "陳ずれ", "陳じろ", "陳じた"]),
        # kuru and iku after a te-form
        ("持ってくる", ["持ってくる", "持ってき", "持ってこ", "持ってくれ", "持ってこい", "持ってきた"]),
        ("帰って来る", ["帰って来る", "帰って来", "帰って来", "帰って来れ", "帰って来い", "帰って来た"]),
        ("持っていく", ["持っていく", "持っていき", "持っていか", "持っていけ", "持っていけ", "持っていった"]),
        ("連れて行く", ["連れて行く", "連れて行き", "連れて行か", "連れて行け", "連れて行け", "連れて行った"]),
        # honorific verbs after a te-form or a noun
        ("読んでくださる", ["読んでくださる", "読んでください", "読んでくださら", "読んでくだされ",
                         "読んでください", "読んでくださった"]),
        ("お休みなさる", ["お休みなさる", "お休みなさい", "お休みなさら", "お休みなされ", "お休みなさい",
                       "お休みなさった"]),
    ],
)
def test_unlisted_verbs(word, expected):
    r = zelvo.conjugate(word, "jpn")
    assert [getattr(r, f) for f in FIELDS] == expected
    assert r.known is False


# A verb in -iru/-eru written in kana alone takes the class of the listed
# kana verbs sharing its ending: -giru, -jiru, -shiru mostly godan (にぎる,
# いじる, はしる), -eru mostly ichidan; the Sino-Japanese -jiru after ん or
# a long vowel is ichidan (感じる, 応じる).
@pytest.mark.parametrize(
    "word,continuative,past",
    [
        ("よぎる", "よぎり", "よぎった"),
        ("こじる", "こじり", "こじった"),
        ("かんじる", "かんじ", "かんじた"),
        ("おうじる", "おうじ", "おうじた"),
        ("かまける", "かまけ", "かまけた"),
        ("ぬめる", "ぬめ", "ぬめた"),
    ],
)
def test_unlisted_kana_verbs_in_iru_eru(word, continuative, past):
    r = zelvo.conjugate(word, "jpn")
    assert (r.continuative, r.past, r.known) == (continuative, past, False)


# Kanji spellings whose reading hides the class: 冠る (かぶる) and 走る are
# godan, as is さす.
@pytest.mark.parametrize(
    "word,expected",
    [
        ("冠る", ["冠る", "冠り", "冠ら", "冠れ", "冠れ", "冠った"]),
        ("かぶる", ["かぶる", "かぶり", "かぶら", "かぶれ", "かぶれ", "かぶった"]),
        ("さす", ["さす", "さし", "ささ", "させ", "させ", "さした"]),
        ("走る", ["走る", "走り", "走ら", "走れ", "走れ", "走った"]),
        ("切る", ["切る", "切り", "切ら", "切れ", "切れ", "切った"]),
    ],
)
def test_hidden_godan(word, expected):
    r = zelvo.conjugate(word, "jpn")
    assert [getattr(r, f) for f in FIELDS] == expected
