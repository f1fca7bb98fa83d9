"""Turkish: harmony rules, buffer consonants, k/ğ softening, the lexicon of
irregular bases."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["yapmak", "gelmek", "gitmek", "okumak", "görmek", "etmek", "almak", "demek"]

TENSES = ["aorist", "progressive", "future", "past", "evidential", "necessitative"]


def conj(word):
    return zelvo.conjugate(word, "tur")


def test_gelmek_whole_table():
    r = conj("gelmek")
    assert r.infinitive == "gelmek"
    assert r.aorist == ["gelirim", "gelirsin", "gelir", "geliriz", "gelirsiniz", "gelirler"]
    assert r.progressive == ["geliyorum", "geliyorsun", "geliyor", "geliyoruz", "geliyorsunuz",
                             "geliyorlar"]
    assert r.future == ["geleceğim", "geleceksin", "gelecek", "geleceğiz", "geleceksiniz",
                        "gelecekler"]
    assert r.past == ["geldim", "geldin", "geldi", "geldik", "geldiniz", "geldiler"]
    assert r.evidential == ["gelmişim", "gelmişsin", "gelmiş", "gelmişiz", "gelmişsiniz",
                            "gelmişler"]
    assert r.necessitative == ["gelmeliyim", "gelmelisin", "gelmeli", "gelmeliyiz",
                               "gelmelisiniz", "gelmeliler"]
    assert r.imperative == ["gel", "gelin"]


def test_okumak_by_rule_alone():
    r = conj("okumak")
    assert r.aorist == ["okurum", "okursun", "okur", "okuruz", "okursunuz", "okurlar"]
    assert r.progressive == ["okuyorum", "okuyorsun", "okuyor", "okuyoruz", "okuyorsunuz",
                             "okuyorlar"]
    assert r.future == ["okuyacağım", "okuyacaksın", "okuyacak", "okuyacağız", "okuyacaksınız",
                        "okuyacaklar"]
    assert r.past == ["okudum", "okudun", "okudu", "okuduk", "okudunuz", "okudular"]
    assert r.evidential[2] == "okumuş"
    assert r.necessitative[:3] == ["okumalıyım", "okumalısın", "okumalı"]
    assert r.imperative == ["oku", "okuyun"]


# Third-singular bases: (infinitive, aorist, progressive, future, past,
# evidential, necessitative, imperative).
@pytest.mark.parametrize(
    "word,bases,imperative",
    [
        # One vowel: -Ar; the past devoices after a voiceless consonant.
        ("yapmak", ["yapar", "yapıyor", "yapacak", "yaptı", "yapmış", "yapmalı"], ["yap", "yapın"]),
        ("sevmek", ["sever", "seviyor", "sevecek", "sevdi", "sevmiş", "sevmeli"], ["sev", "sevin"]),
        ("öpmek", ["öper", "öpüyor", "öpecek", "öptü", "öpmüş", "öpmeli"], ["öp", "öpün"]),
        # More than one vowel: -Ir by four-way harmony.
        ("çalışmak", ["çalışır", "çalışıyor", "çalışacak", "çalıştı", "çalışmış", "çalışmalı"],
         ["çalış", "çalışın"]),
        ("düşünmek", ["düşünür", "düşünüyor", "düşünecek", "düşündü", "düşünmüş", "düşünmeli"],
         ["düşün", "düşünün"]),
        ("unutmak", ["unutur", "unutuyor", "unutacak", "unuttu", "unutmuş", "unutmalı"],
         ["unut", "unutun"]),
        # A stem-final vowel: -r, dropped before -Iyor, buffer y elsewhere.
        ("beklemek", ["bekler", "bekliyor", "bekleyecek", "bekledi", "beklemiş", "beklemeli"],
         ["bekle", "bekleyin"]),
        ("yürümek", ["yürür", "yürüyor", "yürüyecek", "yürüdü", "yürümüş", "yürümeli"],
         ["yürü", "yürüyün"]),
        # Lexicon: the -Ir monosyllables, t/d, raised vowels, etmek compounds.
        ("görmek", ["görür", "görüyor", "görecek", "gördü", "görmüş", "görmeli"], ["gör", "görün"]),
        ("olmak", ["olur", "oluyor", "olacak", "oldu", "olmuş", "olmalı"], ["ol", "olun"]),
        ("yemek", ["yer", "yiyor", "yiyecek", "yedi", "yemiş", "yemeli"], ["ye", "yiyin"]),
        ("demek", ["der", "diyor", "diyecek", "dedi", "demiş", "demeli"], ["de", "deyin"]),
        ("gitmek", ["gider", "gidiyor", "gidecek", "gitti", "gitmiş", "gitmeli"], ["git", "gidin"]),
        ("tatmak", ["tadar", "tadıyor", "tadacak", "tattı", "tatmış", "tatmalı"], ["tat", "tadın"]),
        ("kaybetmek", ["kaybeder", "kaybediyor", "kaybedecek", "kaybetti", "kaybetmiş",
                       "kaybetmeli"], ["kaybet", "kaybedin"]),
    ],
)
def test_bases(word, bases, imperative):
    r = conj(word)
    assert [getattr(r, t)[2] for t in TENSES] == bases
    assert r.imperative == imperative


@pytest.mark.parametrize(
    "word,past",
    [("kaçmak", "kaçtı"), ("koşmak", "koştu"), ("kesmek", "kesti"), ("atmak", "attı"),
     ("çekmek", "çekti"), ("öksürmek", "öksürdü"), ("sürmek", "sürdü"), ("affetmek", "affetti")],
)
def test_past_devoicing(word, past):
    assert conj(word).past[2] == past


def test_almak_lexicon_dash_falls_through_to_rule():
    r = conj("almak")
    assert r.aorist[2] == "alır"
    assert r.necessitative == ["almalıyım", "almalısın", "almalı", "almalıyız", "almalısınız",
                               "almalılar"]


@pytest.mark.parametrize(
    "word,first,plural",
    [
        # k softens to ğ before a vowel-initial ending, only on the future.
        ("çekmek", "çekeceğim", "çekeceğiz"),
        ("yemek", "yiyeceğim", "yiyeceğiz"),
    ],
)
def test_future_softening(word, first, plural):
    r = conj(word)
    assert (r.future[0], r.future[3]) == (first, plural)
    assert r.future[2].endswith("k")


@pytest.mark.parametrize(
    "text,infinitive",
    [("  GELMEK ", "gelmek"), ("KIRMAK", "kırmak"), ("\tOkumak\n", "okumak"), ("xmak", "xmak"),
     ("GİTMEK", "gitmek"), ("GI\u0307TMEK", "gitmek"), ("Yardım  Etmek", "yardım etmek")],
)
def test_normalised(text, infinitive):
    assert conj(text).infinitive == infinitive


# Errors found in an audit of common verbs, one case each: the 3sg aorist,
# the 3sg progressive and the 2pl imperative.
@pytest.mark.parametrize(
    "word,aorist,progressive,imp_pl",
    [
        ("vazgeçmek", "vazgeçer", "vazgeçiyor", "vazgeçin"),  # compound of geç-
        ("varsaymak", "varsayar", "varsayıyor", "varsayın"),  # compound of say-
        ("alıkoymak", "alıkoyar", "alıkoyuyor", "alıkoyun"),  # compound of koy-
        ("fethetmek", "fetheder", "fethediyor", "fethedin"),  # t/d of etmek
        ("defetmek", "defeder", "defediyor", "defedin"),      # t/d of etmek
    ],
)
def test_audit_fixes(word, aorist, progressive, imp_pl):
    r = conj(word)
    assert (r.aorist[2], r.progressive[2], r.imperative[1]) == (aorist, progressive, imp_pl)


@pytest.mark.parametrize(
    "text", ["", "   ", "mek", "mak", "MEK", "gel", "gel mek", "gelmek gel", "ge\u00a0lmek",
             "me", "gelmeк", "gelmekk"],
)
def test_refused(text):
    with pytest.raises(ValueError) as e:
        conj(text)
    assert str(e.value).startswith("not a Turkish infinitive: ")


# Capitals fold the Turkish way: I is ı, İ is i.
@pytest.mark.parametrize(
    "word,aorist,past",
    [("KIRMAK", "kırarım", "kırdım"), ("GİTMEK", "giderim", "gittim"), ("ÇIKMAK", "çıkarım", "çıktım")],
)
def test_turkish_capitals(word, aorist, past):
    r = conj(word)
    assert (r.aorist[0], r.past[0]) == (aorist, past)


# A noun written together with etmek softens like etmek; verbs that only end
# in -etmek (causatives of -le verbs, native stems) do not.
@pytest.mark.parametrize(
    "word,aorist,progressive,future,imperative",
    [
        ("hazmetmek", "hazmeder", "hazmediyor", "hazmedecek", ["hazmet", "hazmedin"]),
        ("cezbetmek", "cezbeder", "cezbediyor", "cezbedecek", ["cezbet", "cezbedin"]),
        ("katletmek", "katleder", "katlediyor", "katledecek", ["katlet", "katledin"]),
        ("menetmek", "meneder", "menediyor", "menedecek", ["menet", "menedin"]),
        ("azletmek", "azleder", "azlediyor", "azledecek", ["azlet", "azledin"]),
        ("defnetmek", "defneder", "defnediyor", "defnedecek", ["defnet", "defnedin"]),
        ("bekletmek", "bekletir", "bekletiyor", "bekletecek", ["beklet", "bekletin"]),
        ("kirletmek", "kirletir", "kirletiyor", "kirletecek", ["kirlet", "kirletin"]),
        ("öğretmek", "öğretir", "öğretiyor", "öğretecek", ["öğret", "öğretin"]),
        ("yönetmek", "yönetir", "yönetiyor", "yönetecek", ["yönet", "yönetin"]),
        ("yetmek", "yeter", "yetiyor", "yetecek", ["yet", "yetin"]),
    ],
)
def test_compounds_of_etmek(word, aorist, progressive, future, imperative):
    r = conj(word)
    assert (r.aorist[2], r.progressive[2], r.future[2], r.imperative) == (
        aorist, progressive, future, imperative)


# The thirteen monosyllables with an -Ir aorist, by rule (no table row), also
# at the end of a light verb; the other monosyllables take -Ar.
@pytest.mark.parametrize(
    "word,aorist1pl,aorist3",
    [
        ("almak", "alırız", "alır"), ("bilmek", "biliriz", "bilir"),
        ("bulmak", "buluruz", "bulur"), ("durmak", "dururuz", "durur"),
        ("gelmek", "geliriz", "gelir"), ("görmek", "görürüz", "görür"),
        ("kalmak", "kalırız", "kalır"), ("olmak", "oluruz", "olur"),
        ("ölmek", "ölürüz", "ölür"), ("sanmak", "sanırız", "sanır"),
        ("varmak", "varırız", "varır"), ("vermek", "veririz", "verir"),
        ("vurmak", "vururuz", "vurur"), ("cevap vermek", "cevap veririz", "cevap verir"),
        ("yapmak", "yaparız", "yapar"), ("sormak", "sorarız", "sorar"),
        ("kesmek", "keseriz", "keser"),
    ],
)
def test_ir_aorist_monosyllables(word, aorist1pl, aorist3):
    r = conj(word)
    assert (r.aorist[3], r.aorist[2]) == (aorist1pl, aorist3)


# The raised vowel of de- and ye- and the voiced t of et-, git-, güt-, tat-
# and of a noun written onto etmek, by rule.
@pytest.mark.parametrize(
    "word,progressive1,future1,imperative",
    [
        ("demek", "diyorum", "diyeceğim", ["de", "deyin"]),
        ("yemek", "yiyorum", "yiyeceğim", ["ye", "yiyin"]),
        ("etmek", "ediyorum", "edeceğim", ["et", "edin"]),
        ("gitmek", "gidiyorum", "gideceğim", ["git", "gidin"]),
        ("seyretmek", "seyrediyorum", "seyredeceğim", ["seyret", "seyredin"]),
        ("kaybetmek", "kaybediyorum", "kaybedeceğim", ["kaybet", "kaybedin"]),
        ("tutmak", "tutuyorum", "tutacağım", ["tut", "tutun"]),
    ],
)
def test_raised_and_voiced_stems(word, progressive1, future1, imperative):
    r = conj(word)
    assert (r.progressive[0], r.future[0], r.imperative) == (progressive1, future1, imperative)


def _tools():
    import pathlib
    import sys
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tools"))
    import tur_lexicon
    return tur_lexicon


# The source's slips of one right form, set right in the scored source.
@pytest.mark.parametrize(
    "lemma,form,right",
    [
        ("heyecanlandırmak", "heyecanlandırmeliyiz", "heyecanlandırmalıyız"),
        ("sattırmak", "sattırmelisiniz", "sattırmalısınız"),
        ("sattırmak", "satırtacaksın", "sattıracaksın"),
        ("seyretmek", "seyreteceğim", "seyredeceğim"),
        ("seyretmek", "seyretiyorum", "seyrediyorum"),
        ("seyretmek", "seyretti", "seyretti"),
        ("dokumak", "dokadılar", "dokudular"),
        ("gelmek", "gelmeliyiz", "gelmeliyiz"),
    ],
)
def test_source_slips_corrected(lemma, form, right):
    assert _tools().corrected_form(lemma, form) == right
    r = conj(lemma)
    assert right in [cell for tense in TENSES for cell in getattr(r, tense)]


# Light verbs: the last word is conjugated, the words before stand in front.
@pytest.mark.parametrize(
    "text,progressive,past,imperative",
    [
        ("yardım etmek", "yardım ediyorum", "yardım ettim", ["yardım et", "yardım edin"]),
        ("karar vermek", "karar veriyorum", "karar verdim", ["karar ver", "karar verin"]),
        ("nefes almak", "nefes alıyorum", "nefes aldım", ["nefes al", "nefes alın"]),
        ("terk etmek", "terk ediyorum", "terk ettim", ["terk et", "terk edin"]),
        ("telefon etmek", "telefon ediyorum", "telefon ettim", ["telefon et", "telefon edin"]),
    ],
)
def test_light_verbs(text, progressive, past, imperative):
    r = conj(text)
    assert (r.infinitive, r.progressive[0], r.past[0], r.imperative) == (
        text, progressive, past, imperative)


def test_stem_without_vowel_and_non_turkish_letters():
    # No vowel: four-way "i", two-way "e"; â counts as a consonant.
    r = conj("xmak")
    assert (r.aorist[2], r.progressive[2], r.future[2]) == ("xer", "xiyor", "xecek")
    assert conj("hâlmek").aorist[2] == "hâler"


def test_class_conventions():
    r = conj("gelmek")
    assert repr(r) == 'TurkishConjugation("gelmek")'
    assert type(r).__doc__ == (
        "The conjugation of one Turkish verb (reference page: docs/languages/tur.md). Person rows\n"
        "are [ben, sen, o, biz, siz, onlar]; the imperative is\n"
        "[2sg, 2pl]. Rows are affirmative.")
    assert list(type(r)._fields) == [
        "infinitive", *TENSES, "imperative"]


@pytest.mark.parametrize(
    "text, known",
    [
        ("gelmek", True),             # a row of the lexicon
        ("hissetmek", True),          # a row of the lexicon, noun and etmek in one word
        ("okumak", True),             # by rule, listed by the source
        ("Türkçeleştirmek", True),    # the source's capital, lower-cased by the analysis
        ("yardım etmek", True),       # light verb on etmek's row
        ("ödev yapmak", True),        # light verb on yapmak, listed by the source
        ("hazmetmek", True),          # hazm written onto etmek
        ("fotoğraflamak", False),     # real, but in no table
        ("fışfışlamak", False),       # made up
        ("ödev fışfışlamak", False),  # light verb on a made-up verb
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert conj(text).known is known


# Verbs that no table lists, one per stem shape and harmony: the rules alone
# must give the whole table, and known must say so.
@pytest.mark.parametrize("word,cells", [
    # one-syllable consonant stems: aorist -ar/-er, the four harmonies
    ("yazmak", {
        "aorist": ["yazarım", "yazarsın", "yazar", "yazarız", "yazarsınız", "yazarlar"],
        "progressive": ["yazıyorum", "yazıyorsun", "yazıyor", "yazıyoruz", "yazıyorsunuz", "yazıyorlar"],
        "future": ["yazacağım", "yazacaksın", "yazacak", "yazacağız", "yazacaksınız", "yazacaklar"],
        "past": ["yazdım", "yazdın", "yazdı", "yazdık", "yazdınız", "yazdılar"],
        "evidential": ["yazmışım", "yazmışsın", "yazmış", "yazmışız", "yazmışsınız", "yazmışlar"],
        "necessitative": ["yazmalıyım", "yazmalısın", "yazmalı", "yazmalıyız", "yazmalısınız", "yazmalılar"],
        "imperative": ["yaz", "yazın"],
    }),
    ("koşmak", {
        "aorist": ["koşarım", "koşarsın", "koşar", "koşarız", "koşarsınız", "koşarlar"],
        "progressive": ["koşuyorum", "koşuyorsun", "koşuyor", "koşuyoruz", "koşuyorsunuz", "koşuyorlar"],
        "future": ["koşacağım", "koşacaksın", "koşacak", "koşacağız", "koşacaksınız", "koşacaklar"],
        "past": ["koştum", "koştun", "koştu", "koştuk", "koştunuz", "koştular"],
        "evidential": ["koşmuşum", "koşmuşsun", "koşmuş", "koşmuşuz", "koşmuşsunuz", "koşmuşlar"],
        "necessitative": ["koşmalıyım", "koşmalısın", "koşmalı", "koşmalıyız", "koşmalısınız", "koşmalılar"],
        "imperative": ["koş", "koşun"],
    }),
    ("yüzmek", {
        "aorist": ["yüzerim", "yüzersin", "yüzer", "yüzeriz", "yüzersiniz", "yüzerler"],
        "progressive": ["yüzüyorum", "yüzüyorsun", "yüzüyor", "yüzüyoruz", "yüzüyorsunuz", "yüzüyorlar"],
        "future": ["yüzeceğim", "yüzeceksin", "yüzecek", "yüzeceğiz", "yüzeceksiniz", "yüzecekler"],
        "past": ["yüzdüm", "yüzdün", "yüzdü", "yüzdük", "yüzdünüz", "yüzdüler"],
        "evidential": ["yüzmüşüm", "yüzmüşsün", "yüzmüş", "yüzmüşüz", "yüzmüşsünüz", "yüzmüşler"],
        "necessitative": ["yüzmeliyim", "yüzmelisin", "yüzmeli", "yüzmeliyiz", "yüzmelisiniz", "yüzmeliler"],
        "imperative": ["yüz", "yüzün"],
    }),
    ("sürmek", {
        "aorist": ["sürerim", "sürersin", "sürer", "süreriz", "sürersiniz", "sürerler"],
        "progressive": ["sürüyorum", "sürüyorsun", "sürüyor", "sürüyoruz", "sürüyorsunuz", "sürüyorlar"],
        "future": ["süreceğim", "süreceksin", "sürecek", "süreceğiz", "süreceksiniz", "sürecekler"],
        "past": ["sürdüm", "sürdün", "sürdü", "sürdük", "sürdünüz", "sürdüler"],
        "evidential": ["sürmüşüm", "sürmüşsün", "sürmüş", "sürmüşüz", "sürmüşsünüz", "sürmüşler"],
        "necessitative": ["sürmeliyim", "sürmelisin", "sürmeli", "sürmeliyiz", "sürmelisiniz", "sürmeliler"],
        "imperative": ["sür", "sürün"],
    }),
    # longer consonant stems: aorist -ır/-ir/-ur/-ür
    ("anlatmak", {
        "aorist": ["anlatırım", "anlatırsın", "anlatır", "anlatırız", "anlatırsınız", "anlatırlar"],
        "progressive": ["anlatıyorum", "anlatıyorsun", "anlatıyor", "anlatıyoruz", "anlatıyorsunuz", "anlatıyorlar"],
        "future": ["anlatacağım", "anlatacaksın", "anlatacak", "anlatacağız", "anlatacaksınız", "anlatacaklar"],
        "past": ["anlattım", "anlattın", "anlattı", "anlattık", "anlattınız", "anlattılar"],
        "evidential": ["anlatmışım", "anlatmışsın", "anlatmış", "anlatmışız", "anlatmışsınız", "anlatmışlar"],
        "necessitative": ["anlatmalıyım", "anlatmalısın", "anlatmalı", "anlatmalıyız", "anlatmalısınız", "anlatmalılar"],
        "imperative": ["anlat", "anlatın"],
    }),
    ("konuşmak", {
        "aorist": ["konuşurum", "konuşursun", "konuşur", "konuşuruz", "konuşursunuz", "konuşurlar"],
        "progressive": ["konuşuyorum", "konuşuyorsun", "konuşuyor", "konuşuyoruz", "konuşuyorsunuz", "konuşuyorlar"],
        "future": ["konuşacağım", "konuşacaksın", "konuşacak", "konuşacağız", "konuşacaksınız", "konuşacaklar"],
        "past": ["konuştum", "konuştun", "konuştu", "konuştuk", "konuştunuz", "konuştular"],
        "evidential": ["konuşmuşum", "konuşmuşsun", "konuşmuş", "konuşmuşuz", "konuşmuşsunuz", "konuşmuşlar"],
        "necessitative": ["konuşmalıyım", "konuşmalısın", "konuşmalı", "konuşmalıyız", "konuşmalısınız", "konuşmalılar"],
        "imperative": ["konuş", "konuşun"],
    }),
    # a verb stem in k keeps it before a vowel (bırakır, bırakacak)
    ("bırakmak", {
        "aorist": ["bırakırım", "bırakırsın", "bırakır", "bırakırız", "bırakırsınız", "bırakırlar"],
        "progressive": ["bırakıyorum", "bırakıyorsun", "bırakıyor", "bırakıyoruz", "bırakıyorsunuz", "bırakıyorlar"],
        "future": ["bırakacağım", "bırakacaksın", "bırakacak", "bırakacağız", "bırakacaksınız", "bırakacaklar"],
        "past": ["bıraktım", "bıraktın", "bıraktı", "bıraktık", "bıraktınız", "bıraktılar"],
        "evidential": ["bırakmışım", "bırakmışsın", "bırakmış", "bırakmışız", "bırakmışsınız", "bırakmışlar"],
        "necessitative": ["bırakmalıyım", "bırakmalısın", "bırakmalı", "bırakmalıyız", "bırakmalısınız", "bırakmalılar"],
        "imperative": ["bırak", "bırakın"],
    }),
    # vowel stems: the stem vowel narrows before -iyor (istiyor, söylüyor)
    ("istemek", {
        "aorist": ["isterim", "istersin", "ister", "isteriz", "istersiniz", "isterler"],
        "progressive": ["istiyorum", "istiyorsun", "istiyor", "istiyoruz", "istiyorsunuz", "istiyorlar"],
        "future": ["isteyeceğim", "isteyeceksin", "isteyecek", "isteyeceğiz", "isteyeceksiniz", "isteyecekler"],
        "past": ["istedim", "istedin", "istedi", "istedik", "istediniz", "istediler"],
        "evidential": ["istemişim", "istemişsin", "istemiş", "istemişiz", "istemişsiniz", "istemişler"],
        "necessitative": ["istemeliyim", "istemelisin", "istemeli", "istemeliyiz", "istemelisiniz", "istemeliler"],
        "imperative": ["iste", "isteyin"],
    }),
    ("söylemek", {
        "aorist": ["söylerim", "söylersin", "söyler", "söyleriz", "söylersiniz", "söylerler"],
        "progressive": ["söylüyorum", "söylüyorsun", "söylüyor", "söylüyoruz", "söylüyorsunuz", "söylüyorlar"],
        "future": ["söyleyeceğim", "söyleyeceksin", "söyleyecek", "söyleyeceğiz", "söyleyeceksiniz", "söyleyecekler"],
        "past": ["söyledim", "söyledin", "söyledi", "söyledik", "söylediniz", "söylediler"],
        "evidential": ["söylemişim", "söylemişsin", "söylemiş", "söylemişiz", "söylemişsiniz", "söylemişler"],
        "necessitative": ["söylemeliyim", "söylemelisin", "söylemeli", "söylemeliyiz", "söylemelisiniz", "söylemeliler"],
        "imperative": ["söyle", "söyleyin"],
    }),
    ("uyumak", {
        "aorist": ["uyurum", "uyursun", "uyur", "uyuruz", "uyursunuz", "uyurlar"],
        "progressive": ["uyuyorum", "uyuyorsun", "uyuyor", "uyuyoruz", "uyuyorsunuz", "uyuyorlar"],
        "future": ["uyuyacağım", "uyuyacaksın", "uyuyacak", "uyuyacağız", "uyuyacaksınız", "uyuyacaklar"],
        "past": ["uyudum", "uyudun", "uyudu", "uyuduk", "uyudunuz", "uyudular"],
        "evidential": ["uyumuşum", "uyumuşsun", "uyumuş", "uyumuşuz", "uyumuşsunuz", "uyumuşlar"],
        "necessitative": ["uyumalıyım", "uyumalısın", "uyumalı", "uyumalıyız", "uyumalısınız", "uyumalılar"],
        "imperative": ["uyu", "uyuyun"],
    }),
])
def test_unknown_verbs_get_whole_tables(word, cells):
    r = conj(word)
    assert r.known is False
    assert {name: getattr(r, name) for name in cells} == cells
