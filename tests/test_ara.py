"""Arabic: the four root classes, the moods, the imperative, the passive,
the gemination and hamza passes, the residue table and the closed lexicon."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["كتب", "قال", "مد", "رمى", "دعا", "أحب", "استقبل", "آثر"]


def conj(lemma):
    return zelvo.conjugate(lemma, "ara")


def test_sound_verb_perfect_row():
    assert conj("كتب").perfect == [
        "كَتَبْتُ", "كَتَبْتَ", "كَتَبْتِ", "كَتَبَ", "كَتَبَتْ", "كَتَبْتُمَا", "كَتَبَا",
        "كَتَبَتَا", "كَتَبْنَا", "كَتَبْتُمْ", "كَتَبْتُنَّ", "كَتَبُوا", "كَتَبْنَ",
    ]


def test_sound_verb_imperative_row():
    assert conj("كتب").imperative == ["اُكْتُبْ", "اُكْتُبِي", "اُكْتُبَا", "اُكْتُبُوا", "اُكْتُبْنَ"]


def test_row_lengths_and_lemma():
    t = conj("كتب")
    assert t.lemma == "كتب"
    for name in ("perfect", "imperfect", "subjunctive", "jussive", "perfect_passive",
                 "imperfect_passive", "subjunctive_passive", "jussive_passive"):
        assert len(getattr(t, name)) == 13
    assert len(t.imperative) == 5
    assert repr(t) == 'ArabicConjugation("كتب")'


# (lemma, attribute, index, form); row indices: 0 1sg, 1 2sg m, 2 2sg f,
# 3 3sg m, 4 3sg f, 5 2du, 6 3du m, 7 3du f, 8 1pl, 9 2pl m, 10 2pl f,
# 11 3pl m, 12 3pl f; imperative: 0 2sg m, 1 2sg f, 2 2du, 3 2pl m, 4 2pl f.
CELLS = [
    # sound
    ("كتب", "imperfect", 0, "أَكْتُبُ"),
    ("كتب", "imperfect", 1, "تَكْتُبُ"),
    ("كتب", "imperfect", 2, "تَكْتُبِينَ"),
    ("كتب", "subjunctive", 11, "يَكْتُبُوا"),
    ("كتب", "jussive", 3, "يَكْتُبْ"),
    ("كتب", "perfect_passive", 0, "كُتِبْتُ"),
    ("كتب", "imperfect_passive", 3, "يُكْتَبُ"),
    # hollow
    ("قال", "perfect", 0, "قُلْتُ"),
    ("قال", "perfect", 3, "قَالَ"),
    ("قال", "perfect", 11, "قَالُوا"),
    ("قال", "perfect_passive", 0, "قِلْتُ"),
    ("قال", "imperfect", 12, "يَقُلْنَ"),
    ("قال", "imperfect", 2, "تَقُولِينَ"),
    ("قال", "jussive", 3, "يَقُلْ"),
    ("قال", "imperative", 0, "قُلْ"),
    ("قال", "imperative", 1, "قُولِي"),
    ("باع", "perfect", 0, "بِعْتُ"),
    ("باع", "jussive", 3, "يَبِعْ"),
    ("خاف", "perfect", 0, "خِفْتُ"),
    ("خاف", "jussive", 3, "يَخَفْ"),
    ("أقام", "perfect", 0, "أَقَمْتُ"),
    ("استقام", "perfect", 0, "اِسْتَقَمْتُ"),
    ("استقام", "imperative", 0, "اِسْتَقِمْ"),
    # doubled
    ("مد", "perfect", 0, "مَدَدْتُ"),
    ("مد", "perfect", 3, "مَدَّ"),
    ("مد", "perfect", 4, "مَدَّتْ"),
    ("مد", "perfect", 11, "مَدُّوا"),
    ("مد", "perfect_passive", 0, "مُدِدْتُ"),
    ("مد", "imperfect", 3, "يَمُدُّ"),
    ("مد", "imperfect", 2, "تَمُدِّينَ"),
    ("مد", "imperfect", 6, "يَمُدَّانِ"),
    ("مد", "imperfect", 12, "يَمْدُدْنَ"),
    ("مد", "imperfect_passive", 12, "يُمْدَدْنَ"),
    ("مد", "jussive", 3, "يَمُدَّ"),
    ("مد", "imperative", 0, "مُدَّ"),
    ("مد", "imperative", 4, "اُمْدُدْنَ"),
    ("أحب", "perfect", 0, "أَحْبَبْتُ"),
    ("أحب", "imperfect", 12, "يُحْبِبْنَ"),
    ("استمد", "imperfect", 12, "يَسْتَمْدِدْنَ"),
    # defective
    ("رمى", "perfect", 11, "رَمَوْا"),
    ("رمى", "perfect", 4, "رَمَتْ"),
    ("رمى", "perfect", 0, "رَمَيْتُ"),
    ("رمى", "perfect", 6, "رَمَيَا"),
    ("رمى", "perfect", 7, "رَمَتَا"),
    ("رمى", "perfect", 12, "رَمَيْنَ"),
    ("رمى", "imperfect", 3, "يَرْمِي"),
    ("رمى", "imperfect", 11, "يَرْمُونَ"),
    ("رمى", "imperfect", 12, "يَرْمِينَ"),
    ("رمى", "jussive", 3, "يَرْمِ"),
    ("رمى", "imperative", 0, "اِرْمِ"),
    ("رمى", "perfect_passive", 11, "رُمُوا"),
    ("دعا", "perfect", 0, "دَعَوْتُ"),
    ("دعا", "perfect", 6, "دَعَوَا"),
    ("دعا", "imperfect", 12, "يَدْعُونَ"),
    ("دعا", "imperfect", 11, "يَدْعُونَ"),
    ("دعا", "imperfect", 6, "يَدْعُوَانِ"),
    ("دعا", "imperative", 0, "اُدْعُ"),
    ("بقي", "perfect", 0, "بَقِيتُ"),
    ("بقي", "perfect", 4, "بَقِيَتْ"),
    ("بقي", "perfect", 7, "بَقِيَتَا"),
    ("بقي", "perfect", 11, "بَقُوا"),
    ("بقي", "perfect", 12, "بَقِينَ"),
    ("بقي", "jussive", 2, "تَبْقَيْ"),
    ("رضي", "imperfect", 11, "يَرْضَوْنَ"),
    ("سمى", "perfect", 0, "سَمَّيْتُ"),
    ("سمى", "imperative", 0, "سَمِّ"),
    ("أعطى", "imperative", 0, "أَعْطِ"),
    # assimilated: the imperative without prothetic alef
    ("وعد", "imperative", 0, "عِدْ"),
    # gemination of a consonant written twice across a sukun
    ("سكن", "perfect", 8, "سَكَنَّا"),
    ("سكن", "perfect", 12, "سَكَنَّ"),
    # hamza seats: hamza before kasra on yaa, hamza + alef as madda
    ("قرأ", "imperfect", 2, "تَقْرَئِينَ"),
    ("قرأ", "imperfect", 6, "يَقْرَآنِ"),
    ("أكد", "imperfect", 0, "أُؤَكِّدُ"),
    # Form IV keeps its hamza in the imperative; Form II (doubled middle) does not
    ("أكرم", "imperative", 0, "أَكْرِمْ"),
    ("أكد", "imperative", 0, "أَكِّدْ"),
    # a doubled Form IV: the shadda on the last radical does not block Form IV
    ("أحب", "imperative", 0, "أَحِبَّ"),
    ("أحب", "imperative", 4, "أَحْبِبْنَ"),
    # residue cells
    ("آض", "perfect", 0, "إِضْتُ"),
    ("آثر", "imperative", 0, "آثِرْ"),
    ("آثر", "imperfect", 0, "أُوثِرُ"),
    ("آثر", "imperfect_passive", 0, "أُوثَرُ"),
    # doubly weak roots come whole from the residue table
    ("حوى", "perfect", 0, "حَوَيْتُ"),
    ("حوى", "perfect", 11, "حَوَوْا"),
    ("حوى", "imperfect", 11, "يَحْوُونَ"),
    ("حوى", "jussive", 3, "يَحْوِ"),
    # Form I roots with an initial hamza: irregular imperatives
    ("أكل", "imperative", 0, "كُلْ"),
    ("أخذ", "imperative", 3, "خُذُوا"),
    ("أذن", "imperative", 0, "اِئْذَنْ"),
    ("ود", "perfect", 0, "وَدِدْتُ"),
    ("ود", "perfect", 3, "وَدَّ"),
    # Form IV of a root with initial waw or yaa: the imperative keeps the
    # radical with its sukun; the imperfect has the long ū
    ("أوقف", "imperative", 0, "أَوْقِفْ"),
    ("أيقظ", "imperfect", 3, "يُوقِظُ"),
    ("أيقظ", "perfect_passive", 3, "أُوقِظَ"),
    ("أيقظ", "imperative", 3, "أَيْقِظُوا"),
    # curated common verbs: the Form I imperfect vowel, derived stems
    ("نفد", "imperfect", 3, "يَنْفَدُ"),
    ("خان", "perfect", 0, "خُنْتُ"),
    ("خان", "perfect_passive", 3, "خِينَ"),
    ("هم", "imperfect", 12, "يَهْمُمْنَ"),
    ("جزى", "imperfect_passive", 3, "يُجْزَى"),
    ("وعظ", "imperfect_passive", 3, "يُوعَظُ"),
    ("داوى", "imperfect_passive", 3, "يُدَاوَى"),
    ("داوى", "imperative", 3, "دَاوُوا"),
    ("اغتال", "perfect_passive", 3, "اُغْتِيلَ"),
    # Form VIII of a root with initial nun has a passive (Form VII has none)
    ("انتهز", "perfect_passive", 3, "اُنْتُهِزَ"),
]


# Further curated verbs: Form I with its imperfect vowel, the derived stems
# and quadriliterals, and verbs without passive.
CURATED_CELLS = [
    ("خاط", "perfect", 0, "خِطْتُ"),
    ("خاط", "imperfect", 3, "يَخِيطُ"),
    ("خاط", "perfect_passive", 3, "خِيطَ"),
    ("جاز", "perfect", 0, "جُزْتُ"),
    ("طها", "imperfect", 11, "يَطْهُونَ"),
    ("طها", "perfect_passive", 3, "طُهِيَ"),
    ("بغى", "imperative", 0, "اِبْغِ"),
    ("عز", "perfect", 0, "عَزَزْتُ"),
    ("عز", "imperfect", 3, "يَعِزُّ"),
    ("ذر", "imperfect", 12, "يَذْرُرْنَ"),
    ("قبح", "imperfect", 3, "يَقْبُحُ"),
    ("زأر", "imperfect", 3, "يَزْئِرُ"),
    ("صدئ", "perfect", 0, "صَدِئْتُ"),
    ("صدئ", "jussive", 3, "يَصْدَأْ"),
    ("ألح", "perfect", 0, "أَلْحَحْتُ"),
    ("ألح", "imperative", 0, "أَلِحَّ"),
    ("أمسى", "perfect", 11, "أَمْسَوْا"),
    ("أمسى", "imperative", 0, "أَمْسِ"),
    ("أمم", "imperfect", 0, "أُؤَمِّمُ"),
    ("أمم", "imperative", 0, "أَمِّمْ"),
    ("حاور", "perfect_passive", 3, "حُووِرَ"),
    ("تفاءل", "perfect_passive", 3, "تُفُوئِلَ"),
    ("تساءل", "perfect_passive", 0, "تُسُوئِلْتُ"),
    ("استدان", "imperfect", 3, "يَسْتَدِينُ"),
    ("استدان", "imperative", 4, "اِسْتَدِنَّ"),
    ("استوطن", "perfect_passive", 3, "اُسْتُوطِنَ"),
    ("اسود", "perfect", 0, "اِسْوَدَدْتُ"),
    ("اسود", "imperfect", 12, "يَسْوَدِدْنَ"),
    ("قهقه", "perfect", 0, "قَهْقَهْتُ"),
    ("وسوس", "imperfect", 3, "يُوَسْوِسُ"),
    ("تدهور", "imperative", 0, "تَدَهْوَرْ"),
    ("تدهور", "perfect_passive", 3, "تُدُهْوِرَ"),
    # doubly weak and hamza-initial roots, through the residue table
    ("نوى", "perfect", 11, "نَوَوْا"),
    ("نوى", "imperfect", 11, "يَنْوُونَ"),
    ("نوى", "imperative", 0, "اِنْوِ"),
    ("انطوى", "imperfect", 3, "يَنْطَوِي"),
    ("أسف", "imperfect", 0, "آسَفُ"),
    ("أفل", "imperative", 0, "اُؤْفُلْ"),
    # Form IV of a defective root with initial waw
    ("أوصى", "imperfect", 3, "يُوصِي"),
    ("أوصى", "imperative", 0, "أَوْصِ"),
    ("أوصى", "perfect_passive", 3, "أُوصِيَ"),
    ("وكل", "imperative", 0, "كِلْ"),
    ("وكل", "imperfect_passive", 3, "يُوكَلُ"),
    ("اكتأب", "imperfect", 3, "يَكْتَئِبُ"),
    ("ترأس", "perfect_passive", 3, "تُرُئِّسَ"),
    ("طأطأ", "imperfect", 3, "يُطَأْطِئُ"),
    ("طأطأ", "perfect_passive", 3, "طُؤْطِئَ"),
    ("تهاوى", "imperfect", 11, "يَتَهَاوَوْنَ"),
    ("استرق", "perfect", 0, "اِسْتَرْقَقْتُ"),
    # a hamza after kasra sits on yaa (one source paradigm has it on the line)
    ("هيأ", "imperfect", 2, "تُهَيِّئِينَ"),
    ("هيأ", "imperfect_passive", 3, "يُهَيَّأُ"),
    # a hamza after long ā: on yaa before kasra, on the line before fatha
    ("لاءم", "imperfect", 3, "يُلَائِمُ"),
    ("لاءم", "perfect_passive", 3, "لُوئِمَ"),
    ("لاءم", "imperfect_passive", 3, "يُلَاءَمُ"),
    ("أومأ", "imperative", 0, "أَوْمِئْ"),
    ("وشم", "imperfect", 3, "يَشِمُ"),
    ("وشم", "imperfect_passive", 3, "يُوشَمُ"),
    ("ناط", "perfect_passive", 3, "نِيطَ"),
    ("فقأ", "perfect_passive", 3, "فُقِئَ"),
    ("غشي", "imperfect", 3, "يَغْشَى"),
]


# Hamza seats, doubly weak roots and the rows behind them.
SEATED_CELLS = [
    # hamza with sukun on the letter of the vowel before it
    ("جاء", "perfect", 1, "جِئْتَ"),
    ("شاء", "perfect", 0, "شِئْتُ"),
    ("شاء", "jussive", 3, "يَشَأْ"),
    ("ساء", "perfect", 0, "سُؤْتُ"),
    ("أضاء", "perfect", 0, "أَضَأْتُ"),
    ("أضاء", "jussive", 0, "أُضِئْ"),
    ("اطمأن", "imperfect", 10, "تَطْمَأْنِنَّ"),
    # after ي and before kasra on ي
    ("جاء", "imperfect", 9, "تَجِيئُونَ"),
    ("ساء", "imperfect", 2, "تَسُوئِينَ"),
    # a silent hamza after hamza with damma lengthens it: ʾuʾ -> أُو
    ("أخذ", "imperfect_passive", 0, "أُوخَذُ"),
    ("أكل", "imperfect_passive", 0, "أُوكَلُ"),
    # waw with sukun after the imperative's kasra is ya
    ("ود", "imperative", 4, "اِيدَدْنَ"),
    # the imperative's initial hamza with kasra is under alef
    ("أن", "imperative", 0, "إِنَّ"),
    ("آض", "imperative", 0, "إِضْ"),
    # a hollow root with initial hamza keeps it in the closed perfect
    ("آل", "perfect", 0, "أُلْتُ"),
    # rows spelt with a misplaced hamza or the wrong stem vowel
    ("ملأ", "imperfect", 3, "يَمْلَأُ"),
    ("برئ", "imperfect", 3, "يَبْرَأُ"),
    ("نأى", "imperfect", 3, "يَنْأَى"),
    # the jussive keeps the seat of the full form after a consonant
    ("نأى", "jussive", 3, "يَنْأَ"),
    ("نأى", "imperative", 0, "اِنْأَ"),
    # assimilated roots: one keeps its waw (يَوْجَلُ, اِيجَلْ), one has a hamza
    ("وجل", "imperfect", 3, "يَوْجَلُ"),
    ("وجل", "imperative", 0, "اِيجَلْ"),
    ("وأد", "imperfect", 0, "أَئِدُ"),
    ("وأد", "imperative", 0, "إِدْ"),
    ("وأد", "imperfect_passive", 3, "يُوءَدُ"),
    # Form VI of a root with an initial hamza: the madda stays
    ("تآمر", "imperfect", 3, "يَتَآمَرُ"),
    ("تآمر", "imperative", 0, "تَآمَرْ"),
    ("تآكل", "perfect", 0, "تَآكَلْتُ"),
    ("أمل", "imperfect", 3, "يَأْمُلُ"),
    ("أمل", "imperative", 0, "اُؤْمُلْ"),
    ("أمل", "imperative", 3, "اُؤْمُلُوا"),
    ("استاء", "imperfect", 3, "يَسْتَاءُ"),
    # alif maqsura after ya is alef
    ("أحيا", "perfect", 3, "أَحْيَا"),
    ("أحيا", "imperfect_passive", 3, "يُحْيَا"),
    ("أعيا", "imperfect_passive", 3, "يُعْيَا"),
    # doubly weak roots inflect as defective ones
    ("حيا", "perfect", 0, "حَيَّيْتُ"),
    ("حيا", "imperfect", 3, "يُحَيِّي"),
    ("حيا", "imperfect", 11, "يُحَيُّونَ"),
    ("حيا", "imperative", 0, "حَيِّ"),
    ("حيا", "imperfect_passive", 3, "يُحَيَّا"),
    ("حيا", "subjunctive_passive", 1, "تُحَيَّا"),
    ("أوى", "perfect", 0, "أَوَيْتُ"),
    ("أوى", "imperfect", 3, "يَأْوِي"),
    ("أوى", "imperative", 0, "اِئْوِ"),
    ("أوى", "imperative", 1, "اِئْوِي"),
    ("أوى", "imperative", 3, "اِئْوُوا"),
    ("آوى", "imperfect", 0, "أُووِي"),
    ("آوى", "jussive", 0, "أُووِ"),
    ("آوى", "imperative", 0, "آوِ"),
    ("آوى", "imperative", 3, "آوُوا"),
    ("آوى", "imperfect_passive", 0, "أُووَى"),
    # a silent ya after kasra, or waw after damma, is a long vowel: no sukun
    ("يئس", "imperative", 0, "اِيئَسْ"),
    ("يبس", "imperative", 1, "اِيبَسِي"),
    ("ود", "imperfect_passive", 12, "يُودَدْنَ"),
    ("سيطر", "perfect_passive", 3, "سُيْطِرَ"),
    # hamza after the prothetic kasra on ya; after long ū on the line
    ("أبى", "imperative", 0, "اِئْبَ"),
    ("أبى", "imperative", 3, "اِئْبَوْا"),
    ("ضاء", "imperfect", 11, "يَضُوءُونَ"),
    ("ساء", "subjunctive", 9, "تَسُوءُوا"),
    ("استحيا", "perfect", 0, "اِسْتَحْيَيْتُ"),
    ("قوي", "imperfect", 11, "يَقْوَوْنَ"),
    ("قوي", "imperative", 1, "اِقْوَيْ"),
    ("حيي", "imperfect", 3, "يَحْيَا"),
    # common verbs added
    ("أساء", "imperfect", 3, "يُسِيءُ"),
    ("أرى", "imperfect_passive", 3, "يُرَى"),
    ("وفى", "imperative", 0, "فِ"),
    ("وفى", "imperfect_passive", 3, "يُوفَى"),
    ("غني", "imperfect", 3, "يَغْنَى"),
    ("ولي", "imperfect", 11, "يَلُونَ"),
    ("وعى", "imperfect", 3, "يَعِي"),
    ("وعى", "imperative", 3, "عُوا"),
    ("بر", "perfect", 0, "بَرِرْتُ"),
    ("سوى", "imperfect", 11, "يُسَوُّونَ"),
    ("ائتمن", "imperfect", 0, "آتَمِنُ"),
    ("ائتمن", "imperative", 0, "اِئْتَمِنْ"),
    ("أوشك", "imperative", 0, "أَوْشِكْ"),
    ("طرأ", "imperfect", 3, "يَطْرَأُ"),
    ("آخذ", "imperfect", 0, "أُؤَاخِذُ"),
    ("آخذ", "imperative", 0, "آخِذْ"),
    ("آخذ", "perfect_passive", 3, "أُوخِذَ"),
]


@pytest.mark.parametrize("lemma,attr,index,form", CELLS + CURATED_CELLS + SEATED_CELLS)
def test_cell(lemma, attr, index, form):
    assert getattr(conj(lemma), attr)[index] == form


def test_residue_only_for_its_cells():
    # آض has residue rows for some cells and the rules for the others.
    t = conj("آض")
    assert t.perfect[0] == "إِضْتُ"
    assert t.perfect[3] == "آضَ"


@pytest.mark.parametrize("lemma", ["آنث", "انقسم", "نفد", "اسود", "قبح", "جاز", "انكب", "عوى", "أسف",
                                   "أوشك", "حدث", "استيقظ"])
def test_verb_without_passive(lemma):
    t = conj(lemma)
    assert t.perfect[3]
    for name in ("perfect_passive", "imperfect_passive", "subjunctive_passive", "jussive_passive"):
        assert getattr(t, name) == [None] * 13


def test_active_rows_have_no_gaps():
    t = conj("كتب")
    for name in ("perfect", "imperfect", "subjunctive", "jussive", "imperative"):
        assert all(isinstance(f, str) and f for f in getattr(t, name))


@pytest.mark.parametrize("text", [
    "",
    "ktb",
    "كتبت",           # an inflected form
    "كُتِبَ",          # a passive, not a citation form
    "كَتْبَ",          # a sukun no perfect has
    "كَتَبُ",          # a perfect ends in fatha
    "كَتَّبَّ",         # two shaddas
    "ك تب",          # a blank inside the word: no spelling of كتب
    "كتب كتب",
])
def test_unknown_lemma(text):
    with pytest.raises(ValueError, match="^not an Arabic verb we know: "):
        conj(text)


@pytest.mark.parametrize("lang", ["ara", "ar", "arabic"])
def test_language_codes(lang):
    assert zelvo.conjugate("كتب", lang).perfect[3] == "كَتَبَ"


# What a user types: blanks, tatweel, vowels, alef wasla, a missing hamza,
# the other final ya; typed vowels choose between two verbs of one spelling.
@pytest.mark.parametrize("text,lemma,perfect,imperfect", [
    (" كتب ", "كتب", "كَتَبَ", "يَكْتُبُ"),
    ("كـتـب", "كتب", "كَتَبَ", "يَكْتُبُ"),
    ("كَتَبَ", "كتب", "كَتَبَ", "يَكْتُبُ"),
    ("كَتَب", "كتب", "كَتَبَ", "يَكْتُبُ"),
    ("ٱنْتَظَرَ", "انتظر", "اِنْتَظَرَ", "يَنْتَظِرُ"),
    ("اخذ", "أخذ", "أَخَذَ", "يَأْخُذُ"),       # أخذ before آخذ
    ("اتى", "أتى", "أَتَى", "يَأْتِي"),         # أتى before آتى
    ("آخَذَ", "آخذ", "آخَذَ", "يُؤَاخِذُ"),
    ("اكرم", "أكرم", "أَكْرَمَ", "يُكْرِمُ"),
    ("قرا", "قرأ", "قَرَأَ", "يَقْرَأُ"),
    ("رمي", "رمى", "رَمَى", "يَرْمِي"),
    ("بقى", "بقي", "بَقِيَ", "يَبْقَى"),
    ("أحيا", "أحيى", "أَحْيَا", "يُحْيِي"),
    ("وَثِقَ", "وثق", "وَثِقَ", "يَثِقُ"),
    ("وَثَّقَ", "وثق", "وَثَّقَ", "يُوَثِّقُ"),
    ("رَوَى", "روى", "رَوَى", "يَرْوِي"),
    ("رَوَّى", "روى", "رَوَّى", "يُرَوِّي"),
    ("عَلَّمَ", "علم", "عَلَّمَ", "يُعَلِّمُ"),
    ("عَلِمَ", "علم", "عَلِمَ", "يَعْلَمُ"),
    ("دَرَّسَ", "درس", "دَرَّسَ", "يُدَرِّسُ"),
    ("دَرَسَ", "درس", "دَرَسَ", "يَدْرُسُ"),
    ("وَلِيَ", "ولي", "وَلِيَ", "يَلِي"),
    # a bare spelling serves the Form I verb, the Form II one is typed
    ("حمل", "حمل", "حَمَلَ", "يَحْمِلُ"),
    ("حَمَّلَ", "حمل", "حَمَّلَ", "يُحَمِّلُ"),
    ("ركب", "ركب", "رَكِبَ", "يَرْكَبُ"),
    ("حدث", "حدث", "حَدَثَ", "يَحْدُثُ"),
    ("حَدَّثَ", "حدث", "حَدَّثَ", "يُحَدِّثُ"),
    ("قَدَّمَ", "قدم", "قَدَّمَ", "يُقَدِّمُ"),
    ("صَدَقَ", "صدق", "صَدَقَ", "يَصْدُقُ"),
    ("سَلِمَ", "سلم", "سَلِمَ", "يَسْلَمُ"),
    # the commoner verb of a spelling serves it bare
    ("عبد", "عبد", "عَبَدَ", "يَعْبُدُ"),
    ("عَبَّدَ", "عبد", "عَبَّدَ", "يُعَبِّدُ"),
    ("مثل", "مثل", "مَثَّلَ", "يُمَثِّلُ"),
    ("مَثُلَ", "مثل", "مَثُلَ", "يَمْثُلُ"),
    ("نظم", "نظم", "نَظَّمَ", "يُنَظِّمُ"),
    ("نَظَمَ", "نظم", "نَظَمَ", "يَنْظِمُ"),
    ("عجز", "عجز", "عَجَزَ", "يَعْجِزُ"),
    # second verbs of common spellings
    ("عَجِزَ", "عجز", "عَجِزَ", "يَعْجَزُ"),
    ("قَدَّرَ", "قدر", "قَدَّرَ", "يُقَدِّرُ"),
    ("هَرَّبَ", "هرب", "هَرَّبَ", "يُهَرِّبُ"),
    ("حَرَمَ", "حرم", "حَرَمَ", "يَحْرِمُ"),
    ("سَخِرَ", "سخر", "سَخِرَ", "يَسْخَرُ"),
    ("نَعِمَ", "نعم", "نَعِمَ", "يَنْعَمُ"),
    ("خَلَفَ", "خلف", "خَلَفَ", "يَخْلُفُ"),
    ("أَسَرَّ", "أسر", "أَسَرَّ", "يُسِرُّ"),
    ("أَلِفَ", "ألف", "أَلِفَ", "يَأْلَفُ"),
    ("عَلِقَ", "علق", "عَلِقَ", "يَعْلَقُ"),
])
def test_typed_input(text, lemma, perfect, imperfect):
    t = conj(text)
    assert (t.lemma, t.perfect[3], t.imperfect[3]) == (lemma, perfect, imperfect)


def test_second_verb_of_a_spelling_has_no_residue_of_the_first():
    # روى's residue belongs to رَوَّى; رَوَى is built by the rules alone.
    assert conj("رَوَى").perfect[0] == "رَوَيْتُ"
    assert conj("رَوَّى").perfect[0] == "رَوَّيْتُ"


# Derived stems of a sound root not in the lexicon, by the shape of their
# spelling: Form X, Form VIII (a first radical that keeps the ta), Form VII
# (no passive); typed with the vowels that set them apart from an inflected
# form, Forms II to VI, IX (no passive) and the quadriliteral.
@pytest.mark.parametrize("text,perfect,imperfect,imperative,passive", [
    ("استكتب", "اِسْتَكْتَبَ", "يَسْتَكْتِبُ", "اِسْتَكْتِبْ", "اُسْتُكْتِبَ"),
    ("اسْتَكْتَبَ", "اِسْتَكْتَبَ", "يَسْتَكْتِبُ", "اِسْتَكْتِبْ", "اُسْتُكْتِبَ"),
    ("اختبز", "اِخْتَبَزَ", "يَخْتَبِزُ", "اِخْتَبِزْ", "اُخْتُبِزَ"),
    ("انشمر", "اِنْشَمَرَ", "يَنْشَمِرُ", "اِنْشَمِرْ", None),
    ("استبرأ", "اِسْتَبْرَأَ", "يَسْتَبْرِئُ", "اِسْتَبْرِئْ", "اُسْتُبْرِئَ"),  # a hamza seated by its vowels
    ("بَرَّقَ", "بَرَّقَ", "يُبَرِّقُ", "بَرِّقْ", "بُرِّقَ"),
    ("سَاكَنَ", "سَاكَنَ", "يُسَاكِنُ", "سَاكِنْ", "سُوكِنَ"),
    ("أَسْكَتَ", "أَسْكَتَ", "يُسْكِتُ", "أَسْكِتْ", "أُسْكِتَ"),
    ("تَشَمَّسَ", "تَشَمَّسَ", "يَتَشَمَّسُ", "تَشَمَّسْ", "تُشُمِّسَ"),
    ("تَشَاكَسَ", "تَشَاكَسَ", "يَتَشَاكَسُ", "تَشَاكَسْ", "تُشُوكِسَ"),
    ("اِسْمَرَّ", "اِسْمَرَّ", "يَسْمَرُّ", "اِسْمَرَّ", None),
    ("قَلْقَلَ", "قَلْقَلَ", "يُقَلْقِلُ", "قَلْقِلْ", "قُلْقِلَ"),
    # a waw or ya that is a consonant, a hamza seated by its vowels
    ("نَاوَشَ", "نَاوَشَ", "يُنَاوِشُ", "نَاوِشْ", "نُووِشَ"),
    ("دَيَّنَ", "دَيَّنَ", "يُدَيِّنُ", "دَيِّنْ", "دُيِّنَ"),
    ("تَلَكَّأَ", "تَلَكَّأَ", "يَتَلَكَّأُ", "تَلَكَّأْ", "تُلُكِّئَ"),
    # a weak last radical: the defective endings of the stem
    ("اجتبى", "اِجْتَبَى", "يَجْتَبِي", "اِجْتَبِ", "اُجْتُبِيَ"),
    ("تَشَفَّى", "تَشَفَّى", "يَتَشَفَّى", "تَشَفَّ", "تُشُفِّيَ"),
    # a hollow root: Forms IV and X by their letters
    ("أجاع", "أَجَاعَ", "يُجِيعُ", "أَجِعْ", "أُجِيعَ"),
    ("استماح", "اِسْتَمَاحَ", "يَسْتَمِيحُ", "اِسْتَمِحْ", "اُسْتُمِيحَ"),
])
def test_derived_stem_by_shape(text, perfect, imperfect, imperative, passive):
    t = conj(text)
    assert (t.perfect[3], t.imperfect[3], t.imperative[0], t.perfect_passive[3]) == (
        perfect, imperfect, imperative, passive)


@pytest.mark.parametrize("text", [
    "استزيد",   # a weak radical: the pattern does not show the stem
    "استشدد",   # a doubled root
    "ادتحم",    # a first radical the ta of Form VIII assimilates to
    "اسْتُكْتُبَ",  # vowels that are not the stem's
    "سَاكِن",       # the participle of Form I, not Form III
    "تُشَاكِسُ",     # an imperfect of Form III, not Form VI
])
def test_derived_shape_refused(text):
    with pytest.raises(ValueError, match="^not an Arabic verb we know: "):
        conj(text)


@pytest.mark.parametrize(
    "text, known",
    [
        ("كتب", True),        # a row of the lexicon
        ("كَتَبَ", True),      # the same, typed with its vowels
        ("وَثِقَ", True),      # the second verb of the spelling وثق
        ("قرا", True),        # typed without its hamza: قرأ's row
        ("ٱِبْتَسَم", True),   # the source's spelling, alef wasla and all
        ("اكتتب", False),     # real, a Form VIII read from its spelling alone
        ("استمغل", False),    # made up, a Form X read from its spelling
        ("كبس", False),       # real, a Form I read from its spelling
        ("كَتُبَ", False),     # vowels no listed verb of that spelling has: a Form I fa3ula
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert conj(text).known is known


# Verbs that no table lists, one per derived stem that its spelling shows
# (test_derived_stem_by_shape reads one cell of each): every row, and known
# False.
@pytest.mark.parametrize("text,cells", [
    # Form X; a third radical ta takes the ta of the ending into a shadda
    ("استنبت", {
        "perfect": ["اِسْتَنْبَتُّ", "اِسْتَنْبَتَّ", "اِسْتَنْبَتِّ", "اِسْتَنْبَتَ", "اِسْتَنْبَتَتْ", "اِسْتَنْبَتُّمَا", "اِسْتَنْبَتَا", "اِسْتَنْبَتَتَا", "اِسْتَنْبَتْنَا", "اِسْتَنْبَتُّمْ", "اِسْتَنْبَتُّنَّ", "اِسْتَنْبَتُوا", "اِسْتَنْبَتْنَ"],
        "imperfect": ["أَسْتَنْبِتُ", "تَسْتَنْبِتُ", "تَسْتَنْبِتِينَ", "يَسْتَنْبِتُ", "تَسْتَنْبِتُ", "تَسْتَنْبِتَانِ", "يَسْتَنْبِتَانِ", "تَسْتَنْبِتَانِ", "نَسْتَنْبِتُ", "تَسْتَنْبِتُونَ", "تَسْتَنْبِتْنَ", "يَسْتَنْبِتُونَ", "يَسْتَنْبِتْنَ"],
        "subjunctive": ["أَسْتَنْبِتَ", "تَسْتَنْبِتَ", "تَسْتَنْبِتِي", "يَسْتَنْبِتَ", "تَسْتَنْبِتَ", "تَسْتَنْبِتَا", "يَسْتَنْبِتَا", "تَسْتَنْبِتَا", "نَسْتَنْبِتَ", "تَسْتَنْبِتُوا", "تَسْتَنْبِتْنَ", "يَسْتَنْبِتُوا", "يَسْتَنْبِتْنَ"],
        "jussive": ["أَسْتَنْبِتْ", "تَسْتَنْبِتْ", "تَسْتَنْبِتِي", "يَسْتَنْبِتْ", "تَسْتَنْبِتْ", "تَسْتَنْبِتَا", "يَسْتَنْبِتَا", "تَسْتَنْبِتَا", "نَسْتَنْبِتْ", "تَسْتَنْبِتُوا", "تَسْتَنْبِتْنَ", "يَسْتَنْبِتُوا", "يَسْتَنْبِتْنَ"],
        "imperative": ["اِسْتَنْبِتْ", "اِسْتَنْبِتِي", "اِسْتَنْبِتَا", "اِسْتَنْبِتُوا", "اِسْتَنْبِتْنَ"],
        "perfect_passive": ["اُسْتُنْبِتُّ", "اُسْتُنْبِتَّ", "اُسْتُنْبِتِّ", "اُسْتُنْبِتَ", "اُسْتُنْبِتَتْ", "اُسْتُنْبِتُّمَا", "اُسْتُنْبِتَا", "اُسْتُنْبِتَتَا", "اُسْتُنْبِتْنَا", "اُسْتُنْبِتُّمْ", "اُسْتُنْبِتُّنَّ", "اُسْتُنْبِتُوا", "اُسْتُنْبِتْنَ"],
        "imperfect_passive": ["أُسْتَنْبَتُ", "تُسْتَنْبَتُ", "تُسْتَنْبَتِينَ", "يُسْتَنْبَتُ", "تُسْتَنْبَتُ", "تُسْتَنْبَتَانِ", "يُسْتَنْبَتَانِ", "تُسْتَنْبَتَانِ", "نُسْتَنْبَتُ", "تُسْتَنْبَتُونَ", "تُسْتَنْبَتْنَ", "يُسْتَنْبَتُونَ", "يُسْتَنْبَتْنَ"],
        "subjunctive_passive": ["أُسْتَنْبَتَ", "تُسْتَنْبَتَ", "تُسْتَنْبَتِي", "يُسْتَنْبَتَ", "تُسْتَنْبَتَ", "تُسْتَنْبَتَا", "يُسْتَنْبَتَا", "تُسْتَنْبَتَا", "نُسْتَنْبَتَ", "تُسْتَنْبَتُوا", "تُسْتَنْبَتْنَ", "يُسْتَنْبَتُوا", "يُسْتَنْبَتْنَ"],
        "jussive_passive": ["أُسْتَنْبَتْ", "تُسْتَنْبَتْ", "تُسْتَنْبَتِي", "يُسْتَنْبَتْ", "تُسْتَنْبَتْ", "تُسْتَنْبَتَا", "يُسْتَنْبَتَا", "تُسْتَنْبَتَا", "نُسْتَنْبَتْ", "تُسْتَنْبَتُوا", "تُسْتَنْبَتْنَ", "يُسْتَنْبَتُوا", "يُسْتَنْبَتْنَ"],
    }),
    # Form VIII
    ("ارتشف", {
        "perfect": ["اِرْتَشَفْتُ", "اِرْتَشَفْتَ", "اِرْتَشَفْتِ", "اِرْتَشَفَ", "اِرْتَشَفَتْ", "اِرْتَشَفْتُمَا", "اِرْتَشَفَا", "اِرْتَشَفَتَا", "اِرْتَشَفْنَا", "اِرْتَشَفْتُمْ", "اِرْتَشَفْتُنَّ", "اِرْتَشَفُوا", "اِرْتَشَفْنَ"],
        "imperfect": ["أَرْتَشِفُ", "تَرْتَشِفُ", "تَرْتَشِفِينَ", "يَرْتَشِفُ", "تَرْتَشِفُ", "تَرْتَشِفَانِ", "يَرْتَشِفَانِ", "تَرْتَشِفَانِ", "نَرْتَشِفُ", "تَرْتَشِفُونَ", "تَرْتَشِفْنَ", "يَرْتَشِفُونَ", "يَرْتَشِفْنَ"],
        "subjunctive": ["أَرْتَشِفَ", "تَرْتَشِفَ", "تَرْتَشِفِي", "يَرْتَشِفَ", "تَرْتَشِفَ", "تَرْتَشِفَا", "يَرْتَشِفَا", "تَرْتَشِفَا", "نَرْتَشِفَ", "تَرْتَشِفُوا", "تَرْتَشِفْنَ", "يَرْتَشِفُوا", "يَرْتَشِفْنَ"],
        "jussive": ["أَرْتَشِفْ", "تَرْتَشِفْ", "تَرْتَشِفِي", "يَرْتَشِفْ", "تَرْتَشِفْ", "تَرْتَشِفَا", "يَرْتَشِفَا", "تَرْتَشِفَا", "نَرْتَشِفْ", "تَرْتَشِفُوا", "تَرْتَشِفْنَ", "يَرْتَشِفُوا", "يَرْتَشِفْنَ"],
        "imperative": ["اِرْتَشِفْ", "اِرْتَشِفِي", "اِرْتَشِفَا", "اِرْتَشِفُوا", "اِرْتَشِفْنَ"],
        "perfect_passive": ["اُرْتُشِفْتُ", "اُرْتُشِفْتَ", "اُرْتُشِفْتِ", "اُرْتُشِفَ", "اُرْتُشِفَتْ", "اُرْتُشِفْتُمَا", "اُرْتُشِفَا", "اُرْتُشِفَتَا", "اُرْتُشِفْنَا", "اُرْتُشِفْتُمْ", "اُرْتُشِفْتُنَّ", "اُرْتُشِفُوا", "اُرْتُشِفْنَ"],
        "imperfect_passive": ["أُرْتَشَفُ", "تُرْتَشَفُ", "تُرْتَشَفِينَ", "يُرْتَشَفُ", "تُرْتَشَفُ", "تُرْتَشَفَانِ", "يُرْتَشَفَانِ", "تُرْتَشَفَانِ", "نُرْتَشَفُ", "تُرْتَشَفُونَ", "تُرْتَشَفْنَ", "يُرْتَشَفُونَ", "يُرْتَشَفْنَ"],
        "subjunctive_passive": ["أُرْتَشَفَ", "تُرْتَشَفَ", "تُرْتَشَفِي", "يُرْتَشَفَ", "تُرْتَشَفَ", "تُرْتَشَفَا", "يُرْتَشَفَا", "تُرْتَشَفَا", "نُرْتَشَفَ", "تُرْتَشَفُوا", "تُرْتَشَفْنَ", "يُرْتَشَفُوا", "يُرْتَشَفْنَ"],
        "jussive_passive": ["أُرْتَشَفْ", "تُرْتَشَفْ", "تُرْتَشَفِي", "يُرْتَشَفْ", "تُرْتَشَفْ", "تُرْتَشَفَا", "يُرْتَشَفَا", "تُرْتَشَفَا", "نُرْتَشَفْ", "تُرْتَشَفُوا", "تُرْتَشَفْنَ", "يُرْتَشَفُوا", "يُرْتَشَفْنَ"],
    }),
    # Form VII: no passive
    ("انكدر", {
        "perfect": ["اِنْكَدَرْتُ", "اِنْكَدَرْتَ", "اِنْكَدَرْتِ", "اِنْكَدَرَ", "اِنْكَدَرَتْ", "اِنْكَدَرْتُمَا", "اِنْكَدَرَا", "اِنْكَدَرَتَا", "اِنْكَدَرْنَا", "اِنْكَدَرْتُمْ", "اِنْكَدَرْتُنَّ", "اِنْكَدَرُوا", "اِنْكَدَرْنَ"],
        "imperfect": ["أَنْكَدِرُ", "تَنْكَدِرُ", "تَنْكَدِرِينَ", "يَنْكَدِرُ", "تَنْكَدِرُ", "تَنْكَدِرَانِ", "يَنْكَدِرَانِ", "تَنْكَدِرَانِ", "نَنْكَدِرُ", "تَنْكَدِرُونَ", "تَنْكَدِرْنَ", "يَنْكَدِرُونَ", "يَنْكَدِرْنَ"],
        "subjunctive": ["أَنْكَدِرَ", "تَنْكَدِرَ", "تَنْكَدِرِي", "يَنْكَدِرَ", "تَنْكَدِرَ", "تَنْكَدِرَا", "يَنْكَدِرَا", "تَنْكَدِرَا", "نَنْكَدِرَ", "تَنْكَدِرُوا", "تَنْكَدِرْنَ", "يَنْكَدِرُوا", "يَنْكَدِرْنَ"],
        "jussive": ["أَنْكَدِرْ", "تَنْكَدِرْ", "تَنْكَدِرِي", "يَنْكَدِرْ", "تَنْكَدِرْ", "تَنْكَدِرَا", "يَنْكَدِرَا", "تَنْكَدِرَا", "نَنْكَدِرْ", "تَنْكَدِرُوا", "تَنْكَدِرْنَ", "يَنْكَدِرُوا", "يَنْكَدِرْنَ"],
        "imperative": ["اِنْكَدِرْ", "اِنْكَدِرِي", "اِنْكَدِرَا", "اِنْكَدِرُوا", "اِنْكَدِرْنَ"],
        "perfect_passive": [None] * 13,
        "imperfect_passive": [None] * 13,
        "subjunctive_passive": [None] * 13,
        "jussive_passive": [None] * 13,
    }),
])
def test_unknown_verbs_get_whole_tables(text, cells):
    t = conj(text)
    assert t.known is False
    assert {name: getattr(t, name) for name in cells} == cells


# Form I verbs that no table lists: the perfect's vowel as typed (else a),
# the imperfect's from the letters (u after fa3ula, a after a throat letter,
# else the source's Form I verbs of the same shape); every main row, known
# False.
@pytest.mark.parametrize("text,cells", [
    # sound, u in the imperfect (the commonest vowel of the source's fa3ala verbs)
    ("رَكَزَ", {
        "perfect": ["رَكَزْتُ", "رَكَزْتَ", "رَكَزْتِ", "رَكَزَ", "رَكَزَتْ", "رَكَزْتُمَا", "رَكَزَا", "رَكَزَتَا", "رَكَزْنَا", "رَكَزْتُمْ", "رَكَزْتُنَّ", "رَكَزُوا", "رَكَزْنَ"],
        "imperfect": ["أَرْكُزُ", "تَرْكُزُ", "تَرْكُزِينَ", "يَرْكُزُ", "تَرْكُزُ", "تَرْكُزَانِ", "يَرْكُزَانِ", "تَرْكُزَانِ", "نَرْكُزُ", "تَرْكُزُونَ", "تَرْكُزْنَ", "يَرْكُزُونَ", "يَرْكُزْنَ"],
        "jussive": ["أَرْكُزْ", "تَرْكُزْ", "تَرْكُزِي", "يَرْكُزْ", "تَرْكُزْ", "تَرْكُزَا", "يَرْكُزَا", "تَرْكُزَا", "نَرْكُزْ", "تَرْكُزُوا", "تَرْكُزْنَ", "يَرْكُزُوا", "يَرْكُزْنَ"],
        "imperative": ["اُرْكُزْ", "اُرْكُزِي", "اُرْكُزَا", "اُرْكُزُوا", "اُرْكُزْنَ"],
        "passive": ("رُكِزَ", "يُرْكَزُ"),
    }),
    # sound, i in the imperfect (that of most of the source's fa3ala verbs in -س)
    ("كبس", {
        "perfect": ["كَبَسْتُ", "كَبَسْتَ", "كَبَسْتِ", "كَبَسَ", "كَبَسَتْ", "كَبَسْتُمَا", "كَبَسَا", "كَبَسَتَا", "كَبَسْنَا", "كَبَسْتُمْ", "كَبَسْتُنَّ", "كَبَسُوا", "كَبَسْنَ"],
        "imperfect": ["أَكْبِسُ", "تَكْبِسُ", "تَكْبِسِينَ", "يَكْبِسُ", "تَكْبِسُ", "تَكْبِسَانِ", "يَكْبِسَانِ", "تَكْبِسَانِ", "نَكْبِسُ", "تَكْبِسُونَ", "تَكْبِسْنَ", "يَكْبِسُونَ", "يَكْبِسْنَ"],
        "jussive": ["أَكْبِسْ", "تَكْبِسْ", "تَكْبِسِي", "يَكْبِسْ", "تَكْبِسْ", "تَكْبِسَا", "يَكْبِسَا", "تَكْبِسَا", "نَكْبِسْ", "تَكْبِسُوا", "تَكْبِسْنَ", "يَكْبِسُوا", "يَكْبِسْنَ"],
        "imperative": ["اِكْبِسْ", "اِكْبِسِي", "اِكْبِسَا", "اِكْبِسُوا", "اِكْبِسْنَ"],
        "passive": ("كُبِسَ", "يُكْبَسُ"),
    }),
    # a throat letter in second or third place: a
    ("مخض", {
        "perfect": ["مَخَضْتُ", "مَخَضْتَ", "مَخَضْتِ", "مَخَضَ", "مَخَضَتْ", "مَخَضْتُمَا", "مَخَضَا", "مَخَضَتَا", "مَخَضْنَا", "مَخَضْتُمْ", "مَخَضْتُنَّ", "مَخَضُوا", "مَخَضْنَ"],
        "imperfect": ["أَمْخَضُ", "تَمْخَضُ", "تَمْخَضِينَ", "يَمْخَضُ", "تَمْخَضُ", "تَمْخَضَانِ", "يَمْخَضَانِ", "تَمْخَضَانِ", "نَمْخَضُ", "تَمْخَضُونَ", "تَمْخَضْنَ", "يَمْخَضُونَ", "يَمْخَضْنَ"],
        "jussive": ["أَمْخَضْ", "تَمْخَضْ", "تَمْخَضِي", "يَمْخَضْ", "تَمْخَضْ", "تَمْخَضَا", "يَمْخَضَا", "تَمْخَضَا", "نَمْخَضْ", "تَمْخَضُوا", "تَمْخَضْنَ", "يَمْخَضُوا", "يَمْخَضْنَ"],
        "imperative": ["اِمْخَضْ", "اِمْخَضِي", "اِمْخَضَا", "اِمْخَضُوا", "اِمْخَضْنَ"],
        "passive": ("مُخِضَ", "يُمْخَضُ"),
    }),
    # fa3ila: a
    ("بَطِرَ", {
        "perfect": ["بَطِرْتُ", "بَطِرْتَ", "بَطِرْتِ", "بَطِرَ", "بَطِرَتْ", "بَطِرْتُمَا", "بَطِرَا", "بَطِرَتَا", "بَطِرْنَا", "بَطِرْتُمْ", "بَطِرْتُنَّ", "بَطِرُوا", "بَطِرْنَ"],
        "imperfect": ["أَبْطَرُ", "تَبْطَرُ", "تَبْطَرِينَ", "يَبْطَرُ", "تَبْطَرُ", "تَبْطَرَانِ", "يَبْطَرَانِ", "تَبْطَرَانِ", "نَبْطَرُ", "تَبْطَرُونَ", "تَبْطَرْنَ", "يَبْطَرُونَ", "يَبْطَرْنَ"],
        "jussive": ["أَبْطَرْ", "تَبْطَرْ", "تَبْطَرِي", "يَبْطَرْ", "تَبْطَرْ", "تَبْطَرَا", "يَبْطَرَا", "تَبْطَرَا", "نَبْطَرْ", "تَبْطَرُوا", "تَبْطَرْنَ", "يَبْطَرُوا", "يَبْطَرْنَ"],
        "imperative": ["اِبْطَرْ", "اِبْطَرِي", "اِبْطَرَا", "اِبْطَرُوا", "اِبْطَرْنَ"],
        "passive": ("بُطِرَ", "يُبْطَرُ"),
    }),
    # fa3ula: u, and no passive
    ("نَحُفَ", {
        "perfect": ["نَحُفْتُ", "نَحُفْتَ", "نَحُفْتِ", "نَحُفَ", "نَحُفَتْ", "نَحُفْتُمَا", "نَحُفَا", "نَحُفَتَا", "نَحُفْنَا", "نَحُفْتُمْ", "نَحُفْتُنَّ", "نَحُفُوا", "نَحُفْنَ"],
        "imperfect": ["أَنْحُفُ", "تَنْحُفُ", "تَنْحُفِينَ", "يَنْحُفُ", "تَنْحُفُ", "تَنْحُفَانِ", "يَنْحُفَانِ", "تَنْحُفَانِ", "نَنْحُفُ", "تَنْحُفُونَ", "تَنْحُفْنَ", "يَنْحُفُونَ", "يَنْحُفْنَ"],
        "jussive": ["أَنْحُفْ", "تَنْحُفْ", "تَنْحُفِي", "يَنْحُفْ", "تَنْحُفْ", "تَنْحُفَا", "يَنْحُفَا", "تَنْحُفَا", "نَنْحُفْ", "تَنْحُفُوا", "تَنْحُفْنَ", "يَنْحُفُوا", "يَنْحُفْنَ"],
        "imperative": ["اُنْحُفْ", "اُنْحُفِي", "اُنْحُفَا", "اُنْحُفُوا", "اُنْحُفْنَ"],
        "passive": (None, None),
    }),
    # initial waw, dropped in the imperfect and the imperative
    ("وكز", {
        "perfect": ["وَكَزْتُ", "وَكَزْتَ", "وَكَزْتِ", "وَكَزَ", "وَكَزَتْ", "وَكَزْتُمَا", "وَكَزَا", "وَكَزَتَا", "وَكَزْنَا", "وَكَزْتُمْ", "وَكَزْتُنَّ", "وَكَزُوا", "وَكَزْنَ"],
        "imperfect": ["أَكِزُ", "تَكِزُ", "تَكِزِينَ", "يَكِزُ", "تَكِزُ", "تَكِزَانِ", "يَكِزَانِ", "تَكِزَانِ", "نَكِزُ", "تَكِزُونَ", "تَكِزْنَ", "يَكِزُونَ", "يَكِزْنَ"],
        "jussive": ["أَكِزْ", "تَكِزْ", "تَكِزِي", "يَكِزْ", "تَكِزْ", "تَكِزَا", "يَكِزَا", "تَكِزَا", "نَكِزْ", "تَكِزُوا", "تَكِزْنَ", "يَكِزُوا", "يَكِزْنَ"],
        "imperative": ["كِزْ", "كِزِي", "كِزَا", "كِزُوا", "كِزْنَ"],
        "passive": ("وُكِزَ", "يُوكَزُ"),
    }),
    # hollow: ū
    ("باخ", {
        "perfect": ["بُخْتُ", "بُخْتَ", "بُخْتِ", "بَاخَ", "بَاخَتْ", "بُخْتُمَا", "بَاخَا", "بَاخَتَا", "بُخْنَا", "بُخْتُمْ", "بُخْتُنَّ", "بَاخُوا", "بُخْنَ"],
        "imperfect": ["أَبُوخُ", "تَبُوخُ", "تَبُوخِينَ", "يَبُوخُ", "تَبُوخُ", "تَبُوخَانِ", "يَبُوخَانِ", "تَبُوخَانِ", "نَبُوخُ", "تَبُوخُونَ", "تَبُخْنَ", "يَبُوخُونَ", "يَبُخْنَ"],
        "jussive": ["أَبُخْ", "تَبُخْ", "تَبُوخِي", "يَبُخْ", "تَبُخْ", "تَبُوخَا", "يَبُوخَا", "تَبُوخَا", "نَبُخْ", "تَبُوخُوا", "تَبُخْنَ", "يَبُوخُوا", "يَبُخْنَ"],
        "imperative": ["بُخْ", "بُوخِي", "بُوخَا", "بُوخُوا", "بُخْنَ"],
        "passive": ("بِيخَ", "يُبَاخُ"),
    }),
    # defective in ى: ī
    ("فرى", {
        "perfect": ["فَرَيْتُ", "فَرَيْتَ", "فَرَيْتِ", "فَرَى", "فَرَتْ", "فَرَيْتُمَا", "فَرَيَا", "فَرَتَا", "فَرَيْنَا", "فَرَيْتُمْ", "فَرَيْتُنَّ", "فَرَوْا", "فَرَيْنَ"],
        "imperfect": ["أَفْرِي", "تَفْرِي", "تَفْرِينَ", "يَفْرِي", "تَفْرِي", "تَفْرِيَانِ", "يَفْرِيَانِ", "تَفْرِيَانِ", "نَفْرِي", "تَفْرُونَ", "تَفْرِينَ", "يَفْرُونَ", "يَفْرِينَ"],
        "jussive": ["أَفْرِ", "تَفْرِ", "تَفْرِي", "يَفْرِ", "تَفْرِ", "تَفْرِيَا", "يَفْرِيَا", "تَفْرِيَا", "نَفْرِ", "تَفْرُوا", "تَفْرِينَ", "يَفْرُوا", "يَفْرِينَ"],
        "imperative": ["اِفْرِ", "اِفْرِي", "اِفْرِيَا", "اِفْرُوا", "اِفْرِينَ"],
        "passive": ("فُرِيَ", "يُفْرَى"),
    }),
    # defective in ا: ū
    ("هفا", {
        "perfect": ["هَفَوْتُ", "هَفَوْتَ", "هَفَوْتِ", "هَفَا", "هَفَتْ", "هَفَوْتُمَا", "هَفَوَا", "هَفَتَا", "هَفَوْنَا", "هَفَوْتُمْ", "هَفَوْتُنَّ", "هَفَوْا", "هَفَوْنَ"],
        "imperfect": ["أَهْفُو", "تَهْفُو", "تَهْفِينَ", "يَهْفُو", "تَهْفُو", "تَهْفُوَانِ", "يَهْفُوَانِ", "تَهْفُوَانِ", "نَهْفُو", "تَهْفُونَ", "تَهْفُونَ", "يَهْفُونَ", "يَهْفُونَ"],
        "jussive": ["أَهْفُ", "تَهْفُ", "تَهْفِي", "يَهْفُ", "تَهْفُ", "تَهْفُوَا", "يَهْفُوَا", "تَهْفُوَا", "نَهْفُ", "تَهْفُوا", "تَهْفُونَ", "يَهْفُوا", "يَهْفُونَ"],
        "imperative": ["اُهْفُ", "اُهْفِي", "اُهْفُوَا", "اُهْفُوا", "اُهْفُونَ"],
        "passive": ("هُفِيَ", "يُهْفَى"),
    }),
    # doubled
    ("عس", {
        "perfect": ["عَسَسْتُ", "عَسَسْتَ", "عَسَسْتِ", "عَسَّ", "عَسَّتْ", "عَسَسْتُمَا", "عَسَّا", "عَسَّتَا", "عَسَسْنَا", "عَسَسْتُمْ", "عَسَسْتُنَّ", "عَسُّوا", "عَسَسْنَ"],
        "imperfect": ["أَعُسُّ", "تَعُسُّ", "تَعُسِّينَ", "يَعُسُّ", "تَعُسُّ", "تَعُسَّانِ", "يَعُسَّانِ", "تَعُسَّانِ", "نَعُسُّ", "تَعُسُّونَ", "تَعْسُسْنَ", "يَعُسُّونَ", "يَعْسُسْنَ"],
        "jussive": ["أَعُسَّ", "تَعُسَّ", "تَعُسِّي", "يَعُسَّ", "تَعُسَّ", "تَعُسَّا", "يَعُسَّا", "تَعُسَّا", "نَعُسَّ", "تَعُسُّوا", "تَعْسُسْنَ", "يَعُسُّوا", "يَعْسُسْنَ"],
        "imperative": ["عُسَّ", "عُسِّي", "عُسَّا", "عُسُّوا", "اُعْسُسْنَ"],
        "passive": ("عُسَّ", "يُعَسُّ"),
    }),
])
def test_unknown_form_i_verbs(text, cells):
    t = conj(text)
    assert t.known is False
    got = {name: getattr(t, name) for name in cells if name != "passive"}
    got["passive"] = (t.perfect_passive[3], t.imperfect_passive[3])
    assert got == cells


# Shapes that no table lists and that were refused or built wrong: a root
# with initial waw and a weak last letter (وَنَى يَنِي), a waw second before
# a weak last letter (ثَوَى يَثْوِي), Form VIII whose ta merged with the first
# radical (اِتَّضَعَ) or became ط or د (اِصْطَخَبَ, اِزْدَلَفَ), Form X of a
# hamza-initial root (اِسْتَأْسَدَ), the quadriliterals تَفَعْلَلَ and
# اِفْعَلَلَّ, Form IV and VIII of a root with a waw second and a weak last
# letter (أَلْوَى, اِزْدَهَى), and a defective verb typed with a tall alif,
# which is a waw root's (حَكَا يَحْكُو beside the listed حَكَى يَحْكِي).
UNLISTED_SHAPES = [
    ("وَنَى", "perfect", 3, "وَنَى"),
    ("وَنَى", "perfect", 11, "وَنَوْا"),
    ("وَنَى", "imperfect", 3, "يَنِي"),
    ("وَنَى", "imperfect", 11, "يَنُونَ"),
    ("وَنَى", "jussive", 3, "يَنِ"),
    ("وَنَى", "imperative", 0, "نِ"),
    ("وَنَى", "imperative", 3, "نُوا"),
    ("وَنَى", "perfect_passive", 3, "وُنِيَ"),
    ("وَنَى", "imperfect_passive", 3, "يُونَى"),
    ("وَهَى", "imperfect", 0, "أَهِي"),
    ("ثَوَى", "imperfect", 3, "يَثْوِي"),
    ("ثَوَى", "imperative", 0, "اِثْوِ"),
    ("ثَوَى", "perfect", 11, "ثَوَوْا"),
    ("ثَوَى", "imperfect_passive", 3, "يُثْوَى"),
    ("اِتَّضَعَ", "perfect", 0, "اِتَّضَعْتُ"),
    ("اِتَّضَعَ", "imperfect", 3, "يَتَّضِعُ"),
    ("اِتَّضَعَ", "imperative", 0, "اِتَّضِعْ"),
    ("اِتَّضَعَ", "perfect_passive", 3, "اُتُّضِعَ"),
    ("اِتَّضَعَ", "imperfect_passive", 3, "يُتَّضَعُ"),
    ("اِصْطَخَبَ", "imperfect", 3, "يَصْطَخِبُ"),
    ("اِصْطَخَبَ", "imperative", 3, "اِصْطَخِبُوا"),
    ("اِزْدَلَفَ", "imperfect", 3, "يَزْدَلِفُ"),
    ("اِزْدَلَفَ", "perfect_passive", 3, "اُزْدُلِفَ"),
    ("اِسْتَأْسَدَ", "imperfect", 3, "يَسْتَأْسِدُ"),
    ("اِسْتَأْسَدَ", "perfect_passive", 3, "اُسْتُؤْسِدَ"),
    ("تَعَنْتَرَ", "perfect", 0, "تَعَنْتَرْتُ"),
    ("تَعَنْتَرَ", "imperfect", 3, "يَتَعَنْتَرُ"),
    ("تَعَنْتَرَ", "imperative", 0, "تَعَنْتَرْ"),
    ("تَعَنْتَرَ", "perfect_passive", 3, "تُعُنْتِرَ"),
    ("اِقْمَطَرَّ", "perfect", 0, "اِقْمَطْرَرْتُ"),
    ("اِقْمَطَرَّ", "perfect", 3, "اِقْمَطَرَّ"),
    ("اِقْمَطَرَّ", "imperfect", 3, "يَقْمَطِرُّ"),
    ("اِقْمَطَرَّ", "imperfect", 12, "يَقْمَطْرِرْنَ"),
    ("اِقْمَطَرَّ", "jussive", 3, "يَقْمَطِرَّ"),
    ("اِقْمَطَرَّ", "imperative", 4, "اِقْمَطْرِرْنَ"),
    ("اِقْمَطَرَّ", "perfect_passive", 3, None),
    ("أَلْوَى", "imperfect", 3, "يُلْوِي"),
    ("أَلْوَى", "imperative", 0, "أَلْوِ"),
    ("أَلْوَى", "imperfect_passive", 3, "يُلْوَى"),
    ("اِزْدَهَى", "imperfect", 3, "يَزْدَهِي"),
    ("اِزْدَهَى", "perfect_passive", 3, "اُزْدُهِيَ"),
]


@pytest.mark.parametrize("text,attr,index,form", UNLISTED_SHAPES)
def test_unlisted_shapes(text, attr, index, form):
    t = conj(text)
    assert t.known is False
    assert getattr(t, attr)[index] == form


@pytest.mark.parametrize("text,attr,index,form", [
    ("حَكَا", "imperfect", 3, "يَحْكُو"),
    ("حَكَا", "perfect", 0, "حَكَوْتُ"),
    ("حَكَا", "imperative", 0, "اُحْكُ"),
    ("حَكَى", "imperfect", 3, "يَحْكِي"),
    # an alef after ya is how ى is written: أحيا is the listed أحيى
    ("أَحْيَا", "imperfect", 3, "يُحْيِي"),
    ("أحيا", "imperfect", 3, "يُحْيِي"),
])
def test_tall_alif_of_a_waw_root(text, attr, index, form):
    assert getattr(conj(text), attr)[index] == form


# A verb typed with vowels but its long ā as a bare alif (راقَص for
# رَاقَصَ) gets its cells written the same way; typed with the fatha, or
# without any vowels, they keep it.
@pytest.mark.parametrize("text,attr,index,form", [
    ("راقَص", "perfect", 3, "راقَصَ"),
    ("راقَص", "imperfect", 3, "يُراقِصُ"),
    ("راقَص", "imperfect", 6, "يُراقِصانِ"),
    ("راقَص", "imperfect_passive", 3, "يُراقَصُ"),
    ("تَضايَق", "imperfect", 3, "يَتَضايَقُ"),
    ("أَخاف", "imperfect_passive", 3, "يُخافُ"),
    ("رَاقَصَ", "imperfect", 3, "يُرَاقِصُ"),
    ("راقص", "imperfect", 3, "يُرَاقِصُ"),
])
def test_bare_alif_as_typed(text, attr, index, form):
    assert getattr(conj(text), attr)[index] == form
