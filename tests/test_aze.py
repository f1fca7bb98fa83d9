"""Azerbaijani: cells by feature tag, from the override table or by rule."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["almaq", "gəlmək", "oxumaq", "getmək", "etmək", "aldatmaq", "gülmək", "içmək"]


def conj(word):
    return zelvo.conjugate(word, "aze")


@pytest.mark.parametrize(
    "word,present,past,future,aorist,imperative",
    [
        ("almaq",
         ["alıram", "alırsan", "alır", "alırıq", "alırsınız", "alırlar"],
         ["aldım", "aldın", "aldı", "aldıq", "aldınız", "aldılar"],
         ["alacağam", "alacaqsan", "alacaq", "alacağıq", "alacaqsınız", "alacaqlar"],
         ["alaram", "alarsan", "alar", "alarıq", "alarsınız", "alarlar"],
         ["al", "alın"]),
        ("gəlmək",
         ["gəlirəm", "gəlirsən", "gəlir", "gəlirik", "gəlirsiniz", "gəlirlər"],
         ["gəldim", "gəldin", "gəldi", "gəldik", "gəldiniz", "gəldilər"],
         ["gələcəyəm", "gələcəksən", "gələcək", "gələcəyik", "gələcəksiniz", "gələcəklər"],
         ["gələrəm", "gələrsən", "gələr", "gələrik", "gələrsiniz", "gələrlər"],
         ["gəl", "gəlin"]),
        ("oxumaq",
         ["oxuyuram", "oxuyursan", "oxuyur", "oxuyuruq", "oxuyursunuz", "oxuyurlar"],
         ["oxudum", "oxudun", "oxudu", "oxuduq", "oxudunuz", "oxudular"],
         ["oxuyacağam", "oxuyacaqsan", "oxuyacaq", "oxuyacağıq", "oxuyacaqsınız", "oxuyacaqlar"],
         ["oxuyaram", "oxuyarsan", "oxuyar", "oxuyarıq", "oxuyarsınız", "oxuyarlar"],
         ["oxu", "oxuyun"]),
        # Front rounded: the endings after the future and aorist suffixes stay
        # unrounded, after the present and the past they follow the stem.
        ("gülmək",
         ["gülürəm", "gülürsən", "gülür", "gülürük", "gülürsünüz", "gülürlər"],
         ["güldüm", "güldün", "güldü", "güldük", "güldünüz", "güldülər"],
         ["güləcəyəm", "güləcəksən", "güləcək", "güləcəyik", "güləcəksiniz", "güləcəklər"],
         ["gülərəm", "gülərsən", "gülər", "gülərik", "gülərsiniz", "gülərlər"],
         ["gül", "gülün"]),
        # Override rows: the voiced stem where a vowel follows, the past by rule.
        ("aldatmaq",
         ["aldadıram", "aldadırsan", "aldadır", "aldadırıq", "aldadırsınız", "aldadırlar"],
         ["aldatdım", "aldatdın", "aldatdı", "aldatdıq", "aldatdınız", "aldatdılar"],
         ["aldadacağam", "aldadacaqsan", "aldadacaq", "aldadacağıq", "aldadacaqsınız",
          "aldadacaqlar"],
         ["aldadaram", "aldadarsan", "aldadar", "aldadarıq", "aldadarsınız", "aldadarlar"],
         ["aldat", "aldadın"]),
        ("getmək",
         ["gedirəm", "gedirsən", "gedir", "gedirik", "gedirsiniz", "gedirlər"],
         ["getdim", "getdin", "getdi", "getdik", "getdiniz", "getdilər"],
         ["gedəcəyəm", "gedəcəksən", "gedəcək", "gedəcəyik", "gedəcəksiniz", "gedəcəklər"],
         ["gedərəm", "gedərsən", "gedər", "gedərik", "gedərsiniz", "gedərlər"],
         ["get", "gedin"]),
    ],
)
def test_whole_tables(word, present, past, future, aorist, imperative):
    r = conj(word)
    assert r.infinitive == word
    assert (r.present, r.past, r.future, r.aorist, r.imperative) == (
        present, past, future, aorist, imperative)


@pytest.mark.parametrize(
    "word,present1sg,future1pl,imp_pl",
    [("içmək", "içirəm", "içəcəyik", "için"), ("oturmaq", "otururam", "oturacağıq", "oturun"),
     ("ağlamaq", "ağlayıram", "ağlayacağıq", "ağlayın"),
     ("rəngləmək", "rəngləyirəm", "rəngləyəcəyik", "rəngləyin"),
     ("sönmək", "sönürəm", "sönəcəyik", "sönün"), ("yemək", "yeyirəm", "yeyəcəyik", "yeyin")],
)
def test_harmony(word, present1sg, future1pl, imp_pl):
    r = conj(word)
    assert (r.present[0], r.future[3], r.imperative[1]) == (present1sg, future1pl, imp_pl)


# Errors found in an audit of common verbs, one case each: stem-final t
# voices to d before a vowel, the past keeps it.
@pytest.mark.parametrize(
    "word,present1sg,past1sg,future1sg,aorist3sg",
    [
        ("eşitmək", "eşidirəm", "eşitdim", "eşidəcəyəm", "eşidər"),
        ("gizlətmək", "gizlədirəm", "gizlətdim", "gizlədəcəyəm", "gizlədər"),
        ("oyatmaq", "oyadıram", "oyatdım", "oyadacağam", "oyadar"),
        ("qayıtmaq", "qayıdıram", "qayıtdım", "qayıdacağam", "qayıdar"),
        ("unutmaq", "unuduram", "unutdum", "unudacağam", "unudar"),
    ],
)
def test_audit_fixes(word, present1sg, past1sg, future1sg, aorist3sg):
    r = conj(word)
    assert (r.present[0], r.past[0], r.future[0], r.aorist[2]) == (
        present1sg, past1sg, future1sg, aorist3sg)


@pytest.mark.parametrize(
    "text,infinitive",
    [("  almaq ", "almaq"), ("ALDATMAQ", "aldatmaq"), ("GetMƏK", "getmək"), ("xmək", "xmək"),
     ("Almaq", "almaq"), ("ALMAQ", "almaq"), ("İÇMƏK", "içmək"), ("QIRMAQ", "qırmaq")],
)
def test_accepted(text, infinitive):
    # Capitals are lowered the Azerbaijani way: I is ı, İ is i.
    assert conj(text).infinitive == infinitive


def test_capitals_conjugate_like_lower_case():
    r = conj("Almaq")
    assert (r.present[0], r.future[0], r.aorist[0], r.imperative[1]) == (
        "alıram", "alacağam", "alaram", "alın")


# Stems of more than one syllable in vowel + t, lt or rt voice t to d before
# a vowel; the past keeps it; monosyllables keep it everywhere.
@pytest.mark.parametrize(
    "word,present,future,aorist,imp_pl,past",
    [
        ("islatmaq", "isladıram", "isladacağam", "isladaram", "isladın", "islatdım"),
        ("qısaltmaq", "qısaldıram", "qısaldacağam", "qısaldaram", "qısaldın", "qısaltdım"),
        ("saxlatmaq", "saxladıram", "saxladacağam", "saxladaram", "saxladın", "saxlatdım"),
        ("titrətmək", "titrədirəm", "titrədəcəyəm", "titrədərəm", "titrədin", "titrətdim"),
        ("ürkütmək", "ürküdürəm", "ürküdəcəyəm", "ürküdərəm", "ürküdün", "ürkütdüm"),
        ("genişlətmək", "genişlədirəm", "genişlədəcəyəm", "genişlədərəm", "genişlədin",
         "genişlətdim"),
        ("atmaq", "atıram", "atacağam", "ataram", "atın", "atdım"),
        ("satmaq", "satıram", "satacağam", "sataram", "satın", "satdım"),
        ("getmək", "gedirəm", "gedəcəyəm", "gedərəm", "gedin", "getdim"),
    ],
)
def test_final_t_voices(word, present, future, aorist, imp_pl, past):
    r = conj(word)
    assert (r.present[0], r.future[0], r.aorist[0], r.imperative[1], r.past[0]) == (
        present, future, aorist, imp_pl, past)


def test_stem_without_vowel():
    r = conj("xmək")
    assert (r.present[0], r.future[0], r.imperative) == ("xirəm", "xəcəyəm", ["x", "xin"])


# A noun and a light verb: the verb is conjugated, the words before it stay.
@pytest.mark.parametrize(
    "text,present,past,future,aorist,imperative",
    [
        ("kömək etmək",
         ["kömək edirəm", "kömək edirsən", "kömək edir", "kömək edirik", "kömək edirsiniz",
          "kömək edirlər"],
         ["kömək etdim", "kömək etdin", "kömək etdi", "kömək etdik", "kömək etdiniz",
          "kömək etdilər"],
         ["kömək edəcəyəm", "kömək edəcəksən", "kömək edəcək", "kömək edəcəyik",
          "kömək edəcəksiniz", "kömək edəcəklər"],
         ["kömək edərəm", "kömək edərsən", "kömək edər", "kömək edərik", "kömək edərsiniz",
          "kömək edərlər"],
         ["kömək et", "kömək edin"]),
        ("QƏRAR  VERMƏK",
         ["qərar verirəm", "qərar verirsən", "qərar verir", "qərar veririk", "qərar verirsiniz",
          "qərar verirlər"],
         ["qərar verdim", "qərar verdin", "qərar verdi", "qərar verdik", "qərar verdiniz",
          "qərar verdilər"],
         ["qərar verəcəyəm", "qərar verəcəksən", "qərar verəcək", "qərar verəcəyik",
          "qərar verəcəksiniz", "qərar verəcəklər"],
         ["qərar verərəm", "qərar verərsən", "qərar verər", "qərar verərik", "qərar verərsiniz",
          "qərar verərlər"],
         ["qərar ver", "qərar verin"]),
    ],
)
def test_compounds(text, present, past, future, aorist, imperative):
    r = conj(text)
    assert (r.infinitive, r.present, r.past, r.future, r.aorist, r.imperative) == (
        " ".join(text.lower().split()), present, past, future, aorist, imperative)


@pytest.mark.parametrize(
    "text", ["", "  ", "al", "al maq", "kömək mək", "maq", "mək", "MAQ", "almaq\u2003x",
             "almak", "ma", "gəlmaк"],
)
def test_refused(text):
    with pytest.raises(ValueError) as e:
        conj(text)
    assert str(e.value).startswith("not an Azerbaijani infinitive: ")


def test_no_cell_is_empty_or_missing_for_an_infinitive():
    for word in ["almaq", "aldatmaq", "xmək", "ağmaq"]:
        r = conj(word)
        for row in (r.present, r.past, r.future, r.aorist, r.imperative):
            assert all(isinstance(c, str) and c for c in row)


def test_class_conventions():
    r = conj("almaq")
    assert repr(r) == 'AzerbaijaniConjugation("almaq")'
    assert "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl]" in type(r).__doc__
    assert "[2sg, 2pl]" in type(r).__doc__
    assert list(type(r)._fields) == [
        "infinitive", "present", "past", "future", "aorist", "imperative"]


@pytest.mark.parametrize(
    "text, known",
    [
        ("etmək", True),    # a row of the override table
        ("ağlamaq", True),  # by rule, listed by the source
        ("İÇMƏK", True),    # listed, once lower-cased the Azerbaijani way
        ("gəlmək", False),  # real, but in no table
        ("xımbılamaq", False),  # made up
        ("kömək etmək", True),  # its verb has a row
        ("çay içmək", True),  # its verb is listed
        ("evə gəlmək", False),
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert conj(text).known is known
