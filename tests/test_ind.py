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
        ("praktik", "mempraktik"),
        ("baca", "membaca"),
        ("fitnah", "memfitnah"),
        ("vonis", "memvonis"),
        ("sapu", "menyapu"),  # s before a vowel becomes ny
        ("stop", "menstop"),
        ("cari", "mencari"),
        ("dengar", "mendengar"),
        ("jual", "menjual"),
        ("zina", "menzina"),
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
    assert conj(root).active[0] == men


@pytest.mark.parametrize(
    "root,active,passive,derived",
    [
        ("tulis", ["menulis", "tuliskan", "menulisi"], ["ditulis", "dituliskan", "ditulisi"],
         ["tertulis", "tertuliskan", "bertulis"]),
        # a root in i does not double it
        ("cari", ["mencari", "carikan", "mencari"], ["dicari", "dicarikan", "dicari"],
         ["tercari", "tercarikan", "bercari"]),
        # the override table gives the active verb; the other cells follow the rules
        ("galak", ["berpenggalak", "galakkan", "menggalaki"], ["digalak", "digalakkan", "digalaki"],
         ["tergalak", "tergalakkan", "bergalak"]),
        ("sakit", ["berpenyakit", "sakitkan", "menyakiti"], ["disakit", "disakitkan", "disakiti"],
         ["tersakit", "tersakitkan", "bersakit"]),
        # belajar
        ("ajar", ["mengajar", "ajarkan", "mengajari"], ["diajar", "diajarkan", "diajari"],
         ["terajar", "terajarkan", "belajar"]),
        # ter- and ber- lose their r before a root in r
        ("rasa", ["merasa", "rasakan", "merasai"], ["dirasa", "dirasakan", "dirasai"],
         ["terasa", "terasakan", "berasa"]),
        # plain joins: k + kan
        ("masuk", ["memasuk", "masukkan", "memasuki"], ["dimasuk", "dimasukkan", "dimasuki"],
         ["termasuk", "termasukkan", "bermasuk"]),
        ("jalan-jalan", ["menjalan-jalan", "jalan-jalankan", "menjalan-jalani"],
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


@pytest.mark.parametrize("text", ["tulis buku", "tulis1", "", "  ", "-", "--", "tulis!", "日本", "тулис"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not an Indonesian verb root$"):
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
