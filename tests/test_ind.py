"""Indonesian: meN- with its nasal, di-, ter-, ber-, -kan and -i."""

import pytest

import zelvo

CODE = "ind"

BENCH_VERBS = ["tulis", "baca", "kirim", "pakai", "sapu", "cari", "ajar", "lihat"]


def conj(word):
    return zelvo.conjugate(word, "ind")


@pytest.mark.parametrize(
    "root,men",
    [
        ("ambil", "mengambil"),  # a vowel
        ("gali", "menggali"),
        ("hapus", "menghapus"),
        ("kirim", "mengirim"),  # k before a vowel gives way
        ("klik", "mengklik"),  # ... not before a consonant
        ("lihat", "melihat"),
        ("masuk", "memasuk"),
        ("nyanyi", "menyanyi"),
        ("rasa", "merasa"),
        ("wujud", "mewujud"),
        ("yakin", "meyakin"),
        ("pakai", "memakai"),  # p before a vowel gives way
        ("produksi", "memproduksi"),
        ("baca", "membaca"),
        ("fitnah", "memfitnah"),
        ("vonis", "memvonis"),
        ("sapu", "menyapu"),  # s before a vowel becomes ny
        ("stop", "menstop"),
        ("cari", "mencari"),
        ("dengar", "mendengar"),
        ("jual", "menjual"),
        ("zalim", "menzalim"),
        ("tulis", "menulis"),  # t before a vowel gives way
        ("tradisi", "mentradisi"),
        # roots of one syllable take menge-
        ("cat", "mengecat"),
        ("tes", "mengetes"),
        ("periksa", "memeriksa"),
        ("pergok", "memergok"),
        # hyphenated roots are taken whole
        ("jalan-jalan", "menjalan-jalan"),
    ],
)
def test_men_form(root, men):
    # the meN- verb as its -kan verb shows it: the active verb itself is
    # the ber- verb of a root that makes one (nyanyi: bernyanyi)
    assert conj(root).active[1] == men + "kan"


# Roots in no table: the active verb is the meN- or the ber- verb as the
# source's roots with the same ending make it; the other cells are the
# rules'.
@pytest.mark.parametrize("root,active,passive,derived", [
    ("kompetisi", ["berkompetisi", "mengompetisikan", "mengompetisi"],
     ["dikompetisi", "dikompetisikan", "dikompetisi"],
     ["terkompetisi", "terkompetisikan", "berkompetisi"]),
    ("gotong", ["menggotong", "menggotongkan", "menggotongi"],
     ["digotong", "digotongkan", "digotongi"], ["tergotong", "tergotongkan", "bergotong"]),
])
def test_unknown_roots_take_the_guessed_active_verb(root, active, passive, derived):
    r = conj(root)
    assert r.known is False
    assert (r.active, r.passive, r.derived) == (active, passive, derived)


@pytest.mark.parametrize(
    "root,active,passive,derived",
    [
        ("tulis", ["menulis", "menuliskan", "menulisi"], ["ditulis", "dituliskan", "ditulisi"],
         ["tertulis", "tertuliskan", "bertulis"]),
        # a root in i does not double it
        ("cari", ["mencari", "mencarikan", "mencari"], ["dicari", "dicarikan", "dicari"],
         ["tercari", "tercarikan", "bercari"]),
        # the override table gives the active verb; the other cells follow the rules
        ("galak", ["berpenggalak", "menggalakkan", "menggalaki"], ["digalak", "digalakkan", "digalaki"],
         ["tergalak", "tergalakkan", "bergalak"]),
        ("sakit", ["berpenyakit", "menyakitkan", "menyakiti"], ["disakit", "disakitkan", "disakiti"],
         ["tersakit", "tersakitkan", "bersakit"]),
        # belajar
        ("ajar", ["mengajar", "mengajarkan", "mengajari"], ["diajar", "diajarkan", "diajari"],
         ["terajar", "terajarkan", "belajar"]),
        # ter- and ber- lose their r before a root in r
        ("rasa", ["merasa", "merasakan", "merasai"], ["dirasa", "dirasakan", "dirasai"],
         ["terasa", "terasakan", "berasa"]),
        # plain joins: k + kan
        ("masuk", ["memasuk", "memasukkan", "memasuki"], ["dimasuk", "dimasukkan", "dimasuki"],
         ["termasuk", "termasukkan", "bermasuk"]),
        ("jalan-jalan", ["menjalan-jalan", "menjalan-jalankan", "menjalan-jalani"],
         ["dijalan-jalan", "dijalan-jalankan", "dijalan-jalani"],
         ["terjalan-jalan", "terjalan-jalankan", "berjalan-jalan"]),
    ],
)
def test_tables(root, active, passive, derived):
    r = conj(root)
    assert (r.root, r.active, r.passive, r.derived) == (root, active, passive, derived)


@pytest.mark.parametrize("text", ["Tulis", " tulis ", "TULIS\t"])
def test_input_is_trimmed_and_lowercased(text):
    r = conj(text)
    assert r.root == "tulis"
    assert r.active[0] == "menulis"
    assert repr(r) == 'IndonesianConjugation("tulis")'


@pytest.mark.parametrize("text", ["tulis buku", "tulis1", "", "  ", "-", "--", "tulis!", "日本", "тулис",
                                  "tulış", "tulıs", "tülis"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not an Indonesian verb root: "):
        conj(text)


@pytest.mark.parametrize(
    "root,known",
    [
        ("galak", True),          # a row of the override table
        ("tulis", True),          # a regular root of the source
        ("Tulis", True),          # looked up lower-cased
        ("lihat-lihat", True),    # fully reduplicated on a root of the source
        ("jalan-lihat", False),   # two roots of the source, but no reduplication
        ("kerjap", False),        # a real root listed nowhere
        ("bopang-bopang", False),  # made up, reduplicated
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(root, known):
    assert conj(root).known is known



def _regular(root, men):
    return [men, men + "kan", men + "i"], ["di" + root, "di" + root + "kan", "di" + root + "i"]


@pytest.mark.parametrize("root,attribute,index,form", [
    # ber- loses its r before the first syllable -er of kerja, ternak, serta, pergi
    ("kerja", "derived", 2, "bekerja"),
    ("ternak", "derived", 2, "beternak"),
    ("serta", "derived", 2, "beserta"),
    ("pergi", "derived", 2, "bepergi"),  # bepergian
    ("cermin", "derived", 2, "bercermin"),
    ("perang", "derived", 2, "berperang"),
    # other roots with a first syllable in -er keep the r
    ("derma", "derived", 2, "berderma"),
    ("perkara", "derived", 2, "berperkara"),
    ("sertifikat", "derived", 2, "bersertifikat"),
    # punya keeps its p under meN-
    ("punya", "active", 2, "mempunyai"),
    # its verb is the one in -i: no mempunya
    ("punya", "active", 0, "mempunyai"),
    ("punya", "passive", 0, "dipunyai"),
    # a root that makes a ber- verb and no meN- verb
    ("keluarga", "active", 0, "berkeluarga"),
    ("kerja", "active", 0, "bekerja"),
    # common roots the source lacks, whose ending leans the other way
    ("bawa", "active", 0, "membawa"),
    ("lari", "active", 0, "berlari"),
    ("ikat", "active", 0, "mengikat"),
    # a passive in ter-; one that the source shows with di- elsewhere stays
    ("benam", "passive", 0, "terbenam"),
    ("pakai", "passive", 0, "dipakai"),
    ("pukul", "active", 0, "memukul"),
])
def test_prefix_spelling(root, attribute, index, form):
    assert getattr(conj(root), attribute)[index] == form


# Roots in no table, one for each shape of meN-: the active and passive
# rows and the ter- form.  (ter-…-kan and ber- are formed mechanically and
# are real words only for some roots: not asserted here.)
@pytest.mark.parametrize(
    "root,rows,ter",
    [
        ("usap", _regular("usap", "mengusap"), "terusap"),  # a vowel
        ("kucek", _regular("kucek", "mengucek"), "terkucek"),  # k gives way
        ("garuk", _regular("garuk", "menggaruk"), "tergaruk"),
        ("pilin", _regular("pilin", "memilin"), "terpilin"),  # p gives way
        ("pijit", _regular("pijit", "memijit"), "terpijit"),
        ("betot", _regular("betot", "membetot"), "terbetot"),
        ("sentil", _regular("sentil", "menyentil"), "tersentil"),  # s becomes ny
        ("tebas", _regular("tebas", "menebas"), "tertebas"),  # t gives way
        ("cukil", _regular("cukil", "mencukil"), "tercukil"),
        ("jitak", _regular("jitak", "menjitak"), "terjitak"),
        ("lilit", _regular("lilit", "melilit"), "terlilit"),
        ("remas", _regular("remas", "meremas"), "teremas"),  # ter- loses its r before r
        ("bor", _regular("bor", "mengebor"), "terbor"),  # one syllable: menge-
        # a root in i does not double it before -i
        ("belai", (["membelai", "membelaikan", "membelai"], ["dibelai", "dibelaikan", "dibelai"]),
         "terbelai"),
    ],
)
def test_unknown_verbs_get_whole_tables(root, rows, ter):
    r = conj(root)
    assert r.known is False
    assert r.root == root
    assert (r.active, r.passive) == rows
    assert r.derived[0] == ter
