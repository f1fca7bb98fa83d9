"""Persian: present and past stems, eleven tenses, light verbs and verbal
particles, every form in normalised spelling."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["رفتن", "کردن", "آمدن", "گفتن", "خریدن", "دیدن", "کار کردن", "بر گشتن"]

ROWS = ["aorist", "present", "subjunctive", "past", "imperfect", "perfect", "pluperfect", "future",
        "perfect_subjunctive", "present_progressive", "past_progressive"]


def test_raftan_whole_table():
    r = zelvo.conjugate("رفتن", "pes")
    assert r.infinitive == "رفتن"
    assert {row: getattr(r, row) for row in ROWS} == {
        "aorist": ["روم", "روی", "رود", "رویم", "روید", "روند"],
        "present": ["می‌روم", "می‌روی", "می‌رود", "می‌رویم", "می‌روید", "می‌روند"],
        "subjunctive": ["بروم", "بروی", "برود", "برویم", "بروید", "بروند"],
        "past": ["رفتم", "رفتی", "رفت", "رفتیم", "رفتید", "رفتند"],
        "imperfect": ["می‌رفتم", "می‌رفتی", "می‌رفت", "می‌رفتیم", "می‌رفتید", "می‌رفتند"],
        "perfect": ["رفته‌ام", "رفته‌ای", "رفته است", "رفته‌ایم", "رفته‌اید", "رفته‌اند"],
        "pluperfect": ["رفته بودم", "رفته بودی", "رفته بود", "رفته بودیم", "رفته بودید",
                       "رفته بودند"],
        "future": ["خواهم رفت", "خواهی رفت", "خواهد رفت", "خواهیم رفت", "خواهید رفت",
                   "خواهند رفت"],
        "perfect_subjunctive": ["رفته باشم", "رفته باشی", "رفته باشد", "رفته باشیم",
                                "رفته باشید", "رفته باشند"],
        "present_progressive": ["دارم می‌روم", "داری می‌روی", "دارد می‌رود", "داریم می‌رویم",
                                "دارید می‌روید", "دارند می‌روند"],
        "past_progressive": ["داشتم می‌رفتم", "داشتی می‌رفتی", "داشت می‌رفت", "داشتیم می‌رفتیم",
                             "داشتید می‌رفتید", "داشتند می‌رفتند"],
    }
    assert r.imperative == ["برو", "بروید"]
    assert (r.past_participle, r.present_participle) == ("رفته", "رونده")


@pytest.mark.parametrize("verb,attr,index,form", [
    # a light verb: no ب, the words before it on every form, and the
    # progressive auxiliary before the whole compound
    ("کار کردن", "subjunctive", 0, "کار کنم"),
    ("کار کردن", "subjunctive", 4, "کار کنید"),
    ("کار کردن", "imperative", 0, "کار کن"),
    ("کار کردن", "imperative", 1, "کار کنید"),
    ("کار کردن", "present", 0, "کار می‌کنم"),
    ("کار کردن", "future", 0, "کار خواهم کرد"),
    ("کار کردن", "present_progressive", 0, "دارم کار می‌کنم"),
    ("کار کردن", "past_progressive", 0, "داشتم کار می‌کردم"),
    ("آشنا شدن", "subjunctive", 0, "آشنا شوم"),
    ("آشنا شدن", "imperative", 1, "آشنا شوید"),
    # کردن alone, and a compound on another verb, take ب
    ("کردن", "subjunctive", 0, "بکنم"),
    ("پس دادن", "subjunctive", 0, "پس بدهم"),
    # a verbal particle as a word of its own keeps its blank, takes no ب
    ("بر گشتن", "subjunctive", 0, "بر گردم"),
    ("بر گشتن", "imperative", 0, "بر گرد"),
    ("بر گشتن", "present_progressive", 0, "دارم بر می‌گردم"),
    # written onto its verb: می after the particle
    ("برگشتن", "present", 0, "برمی‌گردم"),
    ("برگشتن", "subjunctive", 0, "برگردم"),
    ("برگشتن", "imperative", 0, "برگرد"),
    ("برداشتن", "future", 0, "برخواهم داشت"),
    # the -یدن rule
    ("خریدن", "present", 0, "می‌خرم"),
    ("خریدن", "subjunctive", 0, "بخرم"),
    ("خریدن", "imperative", 0, "بخر"),
    # present stems of the lexicon
    ("رفتن", "perfect", 0, "رفته‌ام"),
    ("رفتن", "perfect", 2, "رفته است"),
    ("رفتن", "pluperfect", 0, "رفته بودم"),
    ("رفتن", "future", 0, "خواهم رفت"),
    ("رفتن", "present_participle", None, "رونده"),
    ("دیدن", "present", 0, "می‌بینم"),
    ("شنیدن", "imperative", 0, "بشنو"),
    ("نوشتن", "subjunctive", 2, "بنویسد"),
    # imperative overrides: a vowel-final one takes یید in the plural
    ("آمدن", "imperative", 0, "بیا"),
    ("آمدن", "imperative", 1, "بیایید"),
    ("آمدن", "subjunctive", 0, "بیایم"),
    ("گفتن", "imperative", 1, "بگویید"),
    ("بودن", "imperative", 1, "باشید"),
    # be_prefix before ا
    ("افتادن", "imperative", 0, "بیفت"),
    ("افتادن", "subjunctive", 0, "بیفتم"),
    ("آوردن", "subjunctive", 0, "بیاورم"),
    # but ا before ی is written on: بایستم, not بییستم
    ("ایستادن", "subjunctive", 0, "بایستم"),
    ("ایستادن", "imperative", 1, "بایستید"),
    # a verb without a row, by the shape of its infinitive
    ("نواختن", "present", 0, "می‌نوازم"),
    ("دوختن", "subjunctive", 0, "بدوزم"),
    ("گذاشتن", "present", 0, "می‌گذارم"),
    ("خواندن", "present", 0, "می‌خوانم"),
    ("پیمودن", "present", 0, "می‌پیمایم"),
    ("کوشیدن", "present", 0, "می‌کوشم"),
    # audit: داشتن has no می and a perfect subjunctive; بودن no ب
    ("داشتن", "present", 0, "دارم"),
    ("داشتن", "imperfect", 0, "داشتم"),
    ("داشتن", "subjunctive", 0, "داشته باشم"),
    ("داشتن", "imperative", 0, "داشته باش"),
    ("دوست داشتن", "present", 2, "دوست دارد"),
    ("بودن", "subjunctive", 0, "باشم"),
])
def test_cells(verb, attr, index, form):
    value = getattr(zelvo.conjugate(verb, "pes"), attr)
    assert (value if index is None else value[index]) == form


@pytest.mark.parametrize("text,infinitive", [
    ("كردن", "کردن"),                 # Arabic kaf
    ("  رفتن  ", "رفتن"),
    ("کَردن", "کردن"),
    ("\u200f کردن", "کردن"),           # no blank left in front: not light
    ("کردن \u200e", "کردن"),
    ("کار\u200cکردن", "کارکردن"),     # a ZWNJ is dropped, not a blank
])
def test_normalised_input(text, infinitive):
    r = zelvo.conjugate(text, "pes")
    assert r.infinitive == infinitive
    assert r.subjunctive[0] == ("بکنم" if infinitive == "کردن" else r.subjunctive[0])


# Persian spelling sets off می and the perfect's endings with a zero-width
# non-joiner (rows above); a non-joiner typed inside a word of a compound
# stays there, one typed into the verb itself changes nothing.
@pytest.mark.parametrize("text,infinitive,present", [
    ("به\u200cکار بردن", "به\u200cکار بردن", "به\u200cکار می\u200cبرم"),
    ("بهکار بردن", "بهکار بردن", "بهکار می\u200cبرم"),
    ("به\u200cکار \u200cبردن\u200c", "به\u200cکار بردن", "به\u200cکار می\u200cبرم"),
    ("\u200cکار کردن", "کار کردن", "کار می\u200cکنم"),
])
def test_non_joiners(text, infinitive, present):
    r = zelvo.conjugate(text, "pes")
    assert (r.infinitive, r.present[0]) == (infinitive, present)
    assert r.perfect[0].endswith("ه\u200cام")


def test_repr():
    assert repr(zelvo.conjugate("كار كردن", "pes")) == 'PersianConjugation("کار کردن")'


@pytest.mark.parametrize("text", [
    "", " ", "رفت", "ن", "دن", "یدن", "کار یدن", "\u200f", "رفتن1", "رفتن۱", "رفتن؟",
    "raftan", "रफ़्तन", "رفتن\u200b", "رف\u4e00تن",
])
def test_refused(text):
    with pytest.raises(ValueError) as info:
        zelvo.conjugate(text, "pes")
    assert str(info.value).startswith("not a Persian infinitive: ")


@pytest.mark.parametrize(
    "text, known",
    [
        ("رفتن", True),         # a row of the lexicon
        ("برگشتن", True),       # a particle written onto گشتن's row
        ("کار کردن", True),     # a light verb on کردن's row
        ("رقصیدن", True),       # by rule, listed by the source
        ("تند رقصیدن", True),   # a compound on that verb
        ("چرخیدن", False),      # real, but in no table
        ("تند چرخیدن", False),  # a compound on that verb
        ("فرچیدن", False),      # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert zelvo.conjugate(text, "pes").known is known


@pytest.mark.parametrize("verb,expected", [
    # -یدن: the present stem is the infinitive without یدن
    ("چکیدن", {
        "present": ["می‌چکم", "می‌چکی", "می‌چکد", "می‌چکیم", "می‌چکید", "می‌چکند"],
        "subjunctive": ["بچکم", "بچکی", "بچکد", "بچکیم", "بچکید", "بچکند"],
        "past": ["چکیدم", "چکیدی", "چکید", "چکیدیم", "چکیدید", "چکیدند"],
        "perfect": ["چکیده‌ام", "چکیده‌ای", "چکیده است", "چکیده‌ایم", "چکیده‌اید", "چکیده‌اند"],
        "future": ["خواهم چکید", "خواهی چکید", "خواهد چکید", "خواهیم چکید", "خواهید چکید",
                   "خواهند چکید"],
        "imperative": ["بچک", "بچکید"], "past_participle": "چکیده",
        "present_participle": "چکنده"}),
    ("درخشیدن", {
        "present": ["می‌درخشم", "می‌درخشی", "می‌درخشد", "می‌درخشیم", "می‌درخشید", "می‌درخشند"],
        "subjunctive": ["بدرخشم", "بدرخشی", "بدرخشد", "بدرخشیم", "بدرخشید", "بدرخشند"],
        "past": ["درخشیدم", "درخشیدی", "درخشید", "درخشیدیم", "درخشیدید", "درخشیدند"],
        "imperative": ["بدرخش", "بدرخشید"], "present_participle": "درخشنده"}),
    # a stem in ا takes بی, one in آ بیا
    ("ارزیدن", {
        "present": ["می‌ارزم", "می‌ارزی", "می‌ارزد", "می‌ارزیم", "می‌ارزید", "می‌ارزند"],
        "subjunctive": ["بیرزم", "بیرزی", "بیرزد", "بیرزیم", "بیرزید", "بیرزند"],
        "past": ["ارزیدم", "ارزیدی", "ارزید", "ارزیدیم", "ارزیدید", "ارزیدند"],
        "imperative": ["بیرز", "بیرزید"], "present_participle": "ارزنده"}),
    ("آشامیدن", {
        "subjunctive": ["بیاشامم", "بیاشامی", "بیاشامد", "بیاشامیم", "بیاشامید", "بیاشامند"],
        "past": ["آشامیدم", "آشامیدی", "آشامید", "آشامیدیم", "آشامیدید", "آشامیدند"],
        "imperative": ["بیاشام", "بیاشامید"], "present_participle": "آشامنده"}),
    # the causative in -اندن: present stem in -ان
    ("رقصاندن", {
        "present": ["می‌رقصانم", "می‌رقصانی", "می‌رقصاند", "می‌رقصانیم", "می‌رقصانید", "می‌رقصانند"],
        "subjunctive": ["برقصانم", "برقصانی", "برقصاند", "برقصانیم", "برقصانید", "برقصانند"],
        "past": ["رقصاندم", "رقصاندی", "رقصاند", "رقصاندیم", "رقصاندید", "رقصاندند"],
        "perfect": ["رقصانده‌ام", "رقصانده‌ای", "رقصانده است", "رقصانده‌ایم", "رقصانده‌اید",
                    "رقصانده‌اند"],
        "imperative": ["برقصان", "برقصانید"], "past_participle": "رقصانده",
        "present_participle": "رقصاننده"}),
    ("لرزاندن", {
        "subjunctive": ["بلرزانم", "بلرزانی", "بلرزاند", "بلرزانیم", "بلرزانید", "بلرزانند"],
        "past": ["لرزاندم", "لرزاندی", "لرزاند", "لرزاندیم", "لرزاندید", "لرزاندند"],
        "imperative": ["بلرزان", "بلرزانید"], "present_participle": "لرزاننده"}),
    # -ودن: present stem in -ای
    ("فرسودن", {
        "present": ["می‌فرسایم", "می‌فرسایی", "می‌فرساید", "می‌فرساییم", "می‌فرسایید", "می‌فرسایند"],
        "subjunctive": ["بفرسایم", "بفرسایی", "بفرساید", "بفرساییم", "بفرسایید", "بفرسایند"],
        "past": ["فرسودم", "فرسودی", "فرسود", "فرسودیم", "فرسودید", "فرسودند"],
        "imperative": ["بفرسای", "بفرسایید"], "past_participle": "فرسوده",
        "present_participle": "فرساینده"}),
    # -ردن after a vowel-less stem: present stem in -ر
    ("پروردن", {
        "present": ["می‌پرورم", "می‌پروری", "می‌پرورد", "می‌پروریم", "می‌پرورید", "می‌پرورند"],
        "subjunctive": ["بپرورم", "بپروری", "بپرورد", "بپروریم", "بپرورید", "بپرورند"],
        "past": ["پروردم", "پروردی", "پرورد", "پروردیم", "پروردید", "پروردند"],
        "imperative": ["بپرور", "بپرورید"], "past_participle": "پرورده",
        "present_participle": "پرورنده"}),
])
def test_unknown_verbs_get_whole_tables(verb, expected):
    r = zelvo.conjugate(verb, "pes")
    assert r.known is False
    assert r.infinitive == verb
    assert {name: getattr(r, name) for name in expected} == expected


@pytest.mark.parametrize("verb,attr,index,form", [
    # a verb on داشتن with a particle or a word before it is a verb of
    # action: می in the present, the bare stem in the subjunctive
    ("برداشتن", "present", 0, "برمی‌دارم"),
    ("برداشتن", "subjunctive", 0, "بردارم"),
    ("برداشتن", "imperative", 0, "بردار"),
    ("برداشتن", "imperfect", 2, "برمی‌داشت"),
    ("برداشتن", "present_progressive", 0, "دارم برمی‌دارم"),
    ("نگه داشتن", "present", 0, "نگه می‌دارم"),
    ("نگه داشتن", "subjunctive", 2, "نگه دارد"),
    ("نگه داشتن", "imperative", 1, "نگه دارید"),
    ("بازداشتن", "present", 2, "بازمی‌دارد"),
    # داشتن "have", alone or with a noun of having, keeps its own forms
    ("دوست داشتن", "subjunctive", 0, "دوست داشته باشم"),
    ("وجود داشتن", "present", 2, "وجود دارد"),
    ("نیاز داشتن", "imperfect", 0, "نیاز داشتم"),
    # past stems in -فت whose present stem is not the past stem
    ("شکفتن", "present", 2, "می‌شکفد"),
    ("شکفتن", "subjunctive", 0, "بشکفم"),
    ("شکفتن", "imperative", 0, "بشکف"),
    ("روفتن", "present", 0, "می‌روبم"),
    ("روفتن", "imperative", 1, "بروبید"),
    ("کوفتن", "present", 0, "می‌کوبم"),
])
def test_dashtan_compounds_and_fetan_stems(verb, attr, index, form):
    value = getattr(zelvo.conjugate(verb, "pes"), attr)
    assert (value if index is None else value[index]) == form


@pytest.mark.parametrize("verb", ["بودن", "داشتن", "دوست داشتن", "آماده بودن", "وجود داشتن",
                                  "توانستن", "بایستن"])
def test_states_have_no_progressive(verb):
    r = zelvo.conjugate(verb, "pes")
    assert r.present_progressive is None and r.past_progressive is None
    assert r.to_dict()["present_progressive"] is None
    # every other row is whole
    assert all(cell for row in ROWS[:9] for cell in getattr(r, row))


def test_modals_keep_their_other_rows():
    r = zelvo.conjugate("توانستن", "pes")
    assert (r.present[0], r.subjunctive[2], r.past[0]) == ("می‌توانم", "بتواند", "توانستم")
