"""Finnish: principal-part lexicon, the model of unknown verbs, vowel harmony."""

import pathlib

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["olla", "puhua", "tulla", "mennä", "tehdä", "nähdä", "antaa", "lukea"]


def fi(verb):
    return zelvo.conjugate(verb, "fin")


KATSOA = {
    "infinitive": "katsoa",
    "present": ["katson", "katsot", "katsoo", "katsomme", "katsotte", "katsovat"],
    "past": ["katsoin", "katsoit", "katsoi", "katsoimme", "katsoitte", "katsoivat"],
    "conditional": ["katsoisin", "katsoisit", "katsoisi", "katsoisimme", "katsoisitte",
                    "katsoisivat"],
    "potential": ["katsonen", "katsonet", "katsonee", "katsonemme", "katsonette", "katsonevat"],
    "imperative": ["katso", "katsokoon", "katsokaamme", "katsokaa", "katsokoot"],
    "present_passive": "katsotaan",
    "past_passive": "katsottiin",
    "conditional_passive": "katsottaisiin",
    "potential_passive": "katsottaneen",
    "imperative_passive": "katsottakoon",
    "present_participle": "katsova",
    "past_participle": "katsonut",
    "present_passive_participle": "katsottava",
    "past_passive_participle": "katsottu",
    "perfekti": ["olen katsonut", "olet katsonut", "on katsonut", "olemme katsoneet",
                 "olette katsoneet", "ovat katsoneet"],
    "pluskvamperfekti": ["olin katsonut", "olit katsonut", "oli katsonut", "olimme katsoneet",
                         "olitte katsoneet", "olivat katsoneet"],
}

OLLA = {
    "present": ["olen", "olet", "on", "olemme", "olette", "ovat"],
    "past": ["olin", "olit", "oli", "olimme", "olitte", "olivat"],
    "conditional": ["olisin", "olisit", "olisi", "olisimme", "olisitte", "olisivat"],
    "potential": ["lienen", "lienet", "lienee", "lienemme", "lienette", "lienevät"],
    "imperative": ["ole", "olkoon", "olkaamme", "olkaa", "olkoot"],
    "present_passive": "ollaan",
    "past_passive": "oltiin",
    "conditional_passive": "oltaisiin",
    "potential_passive": "oltaneen",
    "imperative_passive": "oltakoon",
    "present_participle": "oleva",
    "past_participle": "ollut",
    "present_passive_participle": "oltava",
    "past_passive_participle": "oltu",
    "perfekti": ["olen ollut", "olet ollut", "on ollut", "olemme olleet", "olette olleet",
                 "ovat olleet"],
    "pluskvamperfekti": ["olin ollut", "olit ollut", "oli ollut", "olimme olleet",
                         "olitte olleet", "olivat olleet"],
}


@pytest.mark.parametrize("verb,table", [("katsoa", KATSOA), ("olla", OLLA)],
                         ids=["katsoa", "olla"])
def test_whole_tables(verb, table):
    r = fi(verb)
    for attribute, expected in table.items():
        assert getattr(r, attribute) == expected, attribute


@pytest.mark.parametrize(
    "verb,attribute,expected",
    [
        # tietää: weak grade from the row, strong grade and harmony by rule.
        ("tietää", "present", ["tiedän", "tiedät", "tietää", "tiedämme", "tiedätte", "tietävät"]),
        ("tietää", "past", ["tiesin", "tiesit", "tiesi", "tiesimme", "tiesitte", "tiesivät"]),
        ("tietää", "conditional", ["tietäisin", "tietäisit", "tietäisi", "tietäisimme",
                                   "tietäisitte", "tietäisivät"]),
        ("tietää", "potential", ["tiennen", "tiennet", "tiennee", "tiennemme", "tiennette",
                                 "tiennevät"]),
        ("tietää", "imperative", ["tiedä", "tietköön", "tietkäämme", "tietkää", "tietkööt"]),
        ("tietää", "present_passive", "tiedetään"),
        ("tietää", "conditional_passive", "tiedettäisiin"),
        ("tietää", "present_participle", "tietävä"),
        ("tietää", "past_participle", "tiennyt"),
        ("tietää", "past_passive_participle", "tiedetty"),
        # The conditional shortens a diphthong of the strong stem.
        ("viedä", "conditional", ["veisin", "veisit", "veisi", "veisimme", "veisitte", "veisivät"]),
        ("viedä", "imperative", ["vie", "vieköön", "viekäämme", "viekää", "viekööt"]),
        ("juoda", "conditional", ["joisin", "joisit", "joisi", "joisimme", "joisitte", "joisivat"]),
        ("syödä", "conditional", ["söisin", "söisit", "söisi", "söisimme", "söisitte", "söisivät"]),
        # ... and otherwise drops a final e / i or half a long vowel.
        ("tulla", "conditional", ["tulisin", "tulisit", "tulisi", "tulisimme", "tulisitte",
                                  "tulisivat"]),
        ("saada", "conditional", ["saisin", "saisit", "saisi", "saisimme", "saisitte", "saisivat"]),
        ("voida", "conditional", ["voisin", "voisit", "voisi", "voisimme", "voisitte", "voisivat"]),
        # Gradation and stem types through the lexicon.
        ("tehdä", "present", ["teen", "teet", "tekee", "teemme", "teette", "tekevät"]),
        ("tehdä", "imperative", ["tee", "tehköön", "tehkäämme", "tehkää", "tehkööt"]),
        ("tehdä", "past_passive_participle", "tehty"),
        ("nähdä", "past", ["näin", "näit", "näki", "näimme", "näitte", "näkivät"]),
        ("juosta", "imperative", ["juokse", "juoskoon", "juoskaamme", "juoskaa", "juoskoot"]),
        ("juosta", "potential", ["juossen", "juosset", "juossee", "juossemme", "juossette",
                                 "juossevat"]),
        ("mennä", "imperative", ["mene", "menköön", "menkäämme", "menkää", "menkööt"]),
        ("käydä", "past", ["kävin", "kävit", "kävi", "kävimme", "kävitte", "kävivät"]),
        ("haluta", "present", ["haluan", "haluat", "haluaa", "haluamme", "haluatte", "haluavat"]),
        ("tarvita", "perfekti", ["olen tarvinnut", "olet tarvinnut", "on tarvinnut",
                                 "olemme tarvinneet", "olette tarvinneet", "ovat tarvinneet"]),
        ("antaa", "present", ["annan", "annat", "antaa", "annamme", "annatte", "antavat"]),
        ("antaa", "past", ["annoin", "annoit", "antoi", "annoimme", "annoitte", "antoivat"]),
        # A listed third plural is the form itself, whatever the harmony.
        ("seistä", "present", ["seison", "seisot", "seisoo", "seisomme", "seisotte", "seisovat"]),
        # Two variants run together in the source past (hääsin) are cut.
        ("häätää", "past", ["häädin", "häädit", "hääti", "häädimme", "hääditte",
                            "häätivät"]),
    ],
)
def test_forms(verb, attribute, expected):
    assert getattr(fi(verb), attribute) == expected


# Verbs the source shows only in a cell or two, so that most of their
# principal parts come from the generator's model of the verb types:
# consonant gradation in type I and the stems of types II-VI.
SPARSE = {
    # Type I: weak grade in the closed syllables, -si past after nt.
    "päätyä": {"present": ["päädyn", "päädyt", "päätyy", "päädymme", "päädytte", "päätyvät"],
               "past": ["päädyin", "päädyit", "päätyi", "päädyimme", "päädyitte", "päätyivät"],
               "present_passive": "päädytään"},
    "roikkua": {"present": ["roikun", "roikut", "roikkuu", "roikumme", "roikutte", "roikkuvat"],
                "past_passive": "roikuttiin", "imperative": ["roiku", "roikkukoon",
                                                             "roikkukaamme", "roikkukaa",
                                                             "roikkukoot"]},
    "asentaa": {"present": ["asennan", "asennat", "asentaa", "asennamme", "asennatte",
                            "asentavat"],
                "past": ["asensin", "asensit", "asensi", "asensimme", "asensitte", "asensivat"],
                "present_passive": "asennetaan"},
    # Type II.
    "luoda": {"present": ["luon", "luot", "luo", "luomme", "luotte", "luovat"],
              "past": ["loin", "loit", "loi", "loimme", "loitte", "loivat"],
              "conditional": ["loisin", "loisit", "loisi", "loisimme", "loisitte", "loisivat"],
              "present_passive": "luodaan", "past_passive": "luotiin",
              "past_participle": "luonut"},
    "imuroida": {"present": ["imuroin", "imuroit", "imuroi", "imuroimme", "imuroitte",
                             "imuroivat"],
                 "past": ["imuroin", "imuroit", "imuroi", "imuroimme", "imuroitte",
                          "imuroivat"],
                 "present_passive": "imuroidaan", "past_passive": "imuroitiin",
                 "past_participle": "imuroinut", "present_participle": "imuroiva"},
    # Type III: the present adds e; -ella verbs have the strong grade there.
    "ommella": {"present": ["ompelen", "ompelet", "ompelee", "ompelemme", "ompelette",
                            "ompelevat"],
                "past": ["ompelin", "ompelit", "ompeli", "ompelimme", "ompelitte",
                         "ompelivat"],
                "imperative": ["ompele", "ommelkoon", "ommelkaamme", "ommelkaa", "ommelkoot"],
                "present_passive": "ommellaan", "past_passive": "ommeltiin",
                "past_participle": "ommellut"},
    "esitellä": {"present": ["esittelen", "esittelet", "esittelee", "esittelemme",
                             "esittelette", "esittelevät"],
                 "past_participle": "esitellyt", "present_passive": "esitellään"},
    "niellä": {"past": ["nielin", "nielit", "nieli", "nielimme", "nielitte", "nielivät"],
               "past_participle": "niellyt", "past_passive": "nieltiin"},
    "katkaista": {"present": ["katkaisen", "katkaiset", "katkaisee", "katkaisemme",
                              "katkaisette", "katkaisevat"],
                  "past": ["katkaisin", "katkaisit", "katkaisi", "katkaisimme", "katkaisitte",
                           "katkaisivat"],
                  "past_participle": "katkaissut", "present_passive": "katkaistaan",
                  "past_passive": "katkaistiin"},
    # Type IV: strong grade and a long vowel in the present, -si past.
    "kerätä": {"present": ["kerään", "keräät", "kerää", "keräämme", "keräätte", "keräävät"],
               "past": ["keräsin", "keräsit", "keräsi", "keräsimme", "keräsitte", "keräsivät"],
               "conditional": ["keräisin", "keräisit", "keräisi", "keräisimme", "keräisitte",
                               "keräisivät"],
               "potential": ["kerännen", "kerännet", "kerännee", "kerännemme",
                             "kerännette", "kerännevät"],
               "imperative": ["kerää", "kerätköön", "kerätkäämme", "kerätkää", "kerätkööt"],
               "present_passive": "kerätään", "past_passive": "kerättiin",
               "past_participle": "kerännyt", "present_participle": "keräävä"},
    "pakata": {"present": ["pakkaan", "pakkaat", "pakkaa", "pakkaamme", "pakkaatte",
                           "pakkaavat"],
               "past": ["pakkasin", "pakkasit", "pakkasi", "pakkasimme", "pakkasitte",
                        "pakkasivat"],
               "past_participle": "pakannut", "present_passive": "pakataan"},
    "ladata": {"present": ["lataan", "lataat", "lataa", "lataamme", "lataatte", "lataavat"],
               "past_participle": "ladannut", "past_passive": "ladattiin"},
    "hylätä": {"present": ["hylkään", "hylkäät", "hylkää", "hylkäämme", "hylkäätte",
                           "hylkäävät"],
               "past_participle": "hylännyt"},
    # Type V: the present and past add -tse-.
    "palkita": {"present": ["palkitsen", "palkitset", "palkitsee", "palkitsemme",
                            "palkitsette", "palkitsevat"],
                "past": ["palkitsin", "palkitsit", "palkitsi", "palkitsimme", "palkitsitte",
                         "palkitsivat"],
                "conditional": ["palkitsisin", "palkitsisit", "palkitsisi", "palkitsisimme",
                                "palkitsisitte", "palkitsisivat"],
                "imperative": ["palkitse", "palkitkoon", "palkitkaamme", "palkitkaa",
                               "palkitkoot"],
                "present_passive": "palkitaan", "past_participle": "palkinnut"},
    "suvaita": {"present": ["suvaitsen", "suvaitset", "suvaitsee", "suvaitsemme",
                            "suvaitsette", "suvaitsevat"],
                "past_participle": "suvainnut"},
    # Type VI: -ne- verbs of becoming, with the strong grade in the present...
    "kyetä": {"present": ["kykenen", "kykenet", "kykenee", "kykenemme", "kykenette",
                          "kykenevät"],
              "past": ["kykenin", "kykenit", "kykeni", "kykenimme", "kykenitte", "kykenivät"],
              "conditional": ["kykenisin", "kykenisit", "kykenisi", "kykenisimme",
                              "kykenisitte", "kykenisivät"],
              "present_passive": "kyetään", "past_participle": "kyennyt"},
    "vaieta": {"present": ["vaikenen", "vaikenet", "vaikenee", "vaikenemme", "vaikenette",
                           "vaikenevat"],
               "past_participle": "vaiennut"},
    "pehmetä": {"past": ["pehmenin", "pehmenit", "pehmeni", "pehmenimme", "pehmenitte",
                         "pehmenivät"],
                "past_participle": "pehmennyt"},
    # ... and the few -eta verbs that go like type IV.
    "hävetä": {"present": ["häpeän", "häpeät", "häpeää", "häpeämme", "häpeätte", "häpeävät"],
               "past": ["häpesin", "häpesit", "häpesi", "häpesimme", "häpesitte",
                        "häpesivät"],
               "conditional": ["häpeäisin", "häpeäisit", "häpeäisi", "häpeäisimme",
                               "häpeäisitte", "häpeäisivät"],
               "imperative": ["häpeä", "hävetköön", "hävetkäämme", "hävetkää", "hävetkööt"],
               "present_passive": "hävetään", "past_participle": "hävennyt"},
    "ruveta": {"present": ["rupean", "rupeat", "rupeaa", "rupeamme", "rupeatte", "rupeavat"],
               "past_participle": "ruvennut"},
}


@pytest.mark.parametrize("verb", sorted(SPARSE))
def test_sparse_source_verbs(verb):
    r = fi(verb)
    for attribute, expected in SPARSE[verb].items():
        assert getattr(r, attribute) == expected, attribute


BACK = ("vat", "taan", "aisiin", "koon", "u")
FRONT = ("vät", "tään", "äisiin", "köön", "y")


@pytest.mark.parametrize(
    "verb,endings",
    [
        ("haluta", BACK),
        ("kysyä", FRONT),
        ("lukea", BACK),
        ("kiittää", FRONT),
    ],
)
def test_harmony(verb, endings):
    r = fi(verb)
    forms = (r.present[5], r.present_passive, r.conditional_passive, r.imperative[1],
             r.past_passive_participle)
    for form, ending in zip(forms, endings):
        assert form.endswith(ending), (form, ending)


# Each ending follows the vowels of the stem it joins, not the infinitive's.
@pytest.mark.parametrize("verb,attribute,slot,expected", [
    ("seistä", "past", 5, "seisoivat"),
    ("seistä", "conditional", 5, "seisoisivat"),
    ("seistä", "present_participle", None, "seisova"),
    ("seistä", "imperative", 3, "seiskää"),
    ("virkkaa", "present_passive", None, "virketään"),
    ("virkkaa", "conditional_passive", None, "virkettäisiin"),
    ("virkkaa", "present", 5, "virkkavat"),
    ("olla", "potential", 5, "lienevät"),
    ("aivopestä", "imperative", 3, "aivopeskää"),
])
def test_harmony_by_stem(verb, attribute, slot, expected):
    value = getattr(fi(verb), attribute)
    assert (value if slot is None else value[slot]) == expected


@pytest.mark.parametrize(
    "text,infinitive",
    [
        ("  Sanoa ", "sanoa"),
        ("SANOA", "sanoa"),
        ("\tÄÄNESTÄÄ\u3000", "äänestää"),
        ("keski-ikäistyä", "keski-ikäistyä"),
    ],
)
def test_accepted(text, infinitive):
    r = fi(text)
    assert r.infinitive == infinitive
    assert repr(r) == 'FinnishConjugation("%s")' % infinitive
    assert all(slot is not None for slot in r.imperative)
    assert len(r.present) == len(r.perfekti) == len(r.pluskvamperfekti) == 6


@pytest.mark.parametrize(
    "text", ["", "   ", "sano a", "sanoa1", "sanoa!", "sa\u00a0noa", "'sanoa'", "sanoa\n x",
             "sano_a", "\u0301",
             # No stem before the ending -a/-ä, or no such ending at all.
             "x", "a", "ä", "ta", "xyz", "pipi", "iie", "日a",
             # Not an infinitive: a finite form, a stray hyphen.
             "olen", "sanoo", "olla-", "-"])
def test_refused(text):
    with pytest.raises(ValueError) as exc:
        fi(text)
    assert str(exc.value).startswith("not a Finnish infinitive: ")


def listed_verbs():
    path = pathlib.Path(__file__).resolve().parent.parent / "data" / "fin" / "lexicon.tsv"
    with open(path, encoding="utf-8") as f:
        return {line.split("\t")[0] for line in f if not line.startswith("#")}


# Verbs without a lexicon row: the principal parts come from the shape of
# the infinitive (verb type, gradation, past): minä, hän, hän (past),
# passive, participle.
UNLISTED = [
    # Type I with each gradation pair, and the pasts of -aa/-ää.
    ("puhdistaa", "puhdistan", "puhdistaa", "puhdisti", "puhdistetaan", "puhdistanut"),
    ("karistaa", "karistan", "karistaa", "karisti", "karistetaan", "karistanut"),
    ("helpottaa", "helpotan", "helpottaa", "helpotti", "helpotetaan", "helpottanut"),
    ("nuokkua", "nuokun", "nuokkuu", "nuokkui", "nuokutaan", "nuokkunut"),
    ("tappaa", "tapan", "tappaa", "tappoi", "tapetaan", "tappanut"),
    ("polkea", "poljen", "polkee", "polki", "poljetaan", "polkenut"),
    ("pukea", "puen", "pukee", "puki", "puetaan", "pukenut"),
    ("kylpeä", "kylven", "kylpee", "kylpi", "kylvetään", "kylpenyt"),
    ("vaatia", "vaadin", "vaatii", "vaati", "vaaditaan", "vaatinut"),
    ("tinkiä", "tingin", "tinkii", "tinki", "tingitään", "tinkinyt"),
    ("ampua", "ammun", "ampuu", "ampui", "ammutaan", "ampunut"),
    ("kieltää", "kiellän", "kieltää", "kielsi", "kielletään", "kieltänyt"),
    ("rakentaa", "rakennan", "rakentaa", "rakensi", "rakennetaan", "rakentanut"),
    ("ymmärtää", "ymmärrän", "ymmärtää", "ymmärsi", "ymmärretään", "ymmärtänyt"),
    ("särkeä", "särjen", "särkee", "särki", "särjetään", "särkenyt"),
    ("tahtoa", "tahdon", "tahtoo", "tahtoi", "tahdotaan", "tahtonut"),
    ("laulaa", "laulan", "laulaa", "lauloi", "lauletaan", "laulanut"),
    ("ostaa", "ostan", "ostaa", "osti", "ostetaan", "ostanut"),
    # Type II.
    ("liikennöidä", "liikennöin", "liikennöi", "liikennöi", "liikennöidään", "liikennöinyt"),
    ("juoda", "juon", "juo", "joi", "juodaan", "juonut"),
    # Type III, the frequentatives in -ella with the strong grade.
    ("chattailla", "chattailen", "chattailee", "chattaili", "chattaillaan", "chattaillut"),
    ("purra", "puren", "puree", "puri", "purraan", "purrut"),
    ("pestä", "pesen", "pesee", "pesi", "pestään", "pessyt"),
    ("ajatella", "ajattelen", "ajattelee", "ajatteli", "ajatellaan", "ajatellut"),
    ("tapella", "tappelen", "tappelee", "tappeli", "tapellaan", "tapellut"),
    # Type IV: weak grade in the infinitive, strong in the present.
    ("taata", "takaan", "takaa", "takasi", "taataan", "taannut"),
    ("tviitata", "tviittaan", "tviittaa", "tviittasi", "tviitataan", "tviitannut"),
    ("hypätä", "hyppään", "hyppää", "hyppäsi", "hypätään", "hypännyt"),
    ("haluta", "haluan", "haluaa", "halusi", "halutaan", "halunnut"),
    ("pudota", "putoan", "putoaa", "putosi", "pudotaan", "pudonnut"),
    ("kuvata", "kuvaan", "kuvaa", "kuvasi", "kuvataan", "kuvannut"),
    # Type V and VI.
    ("valita", "valitsen", "valitsee", "valitsi", "valitaan", "valinnut"),
    ("vanheta", "vanhenen", "vanhenee", "vanheni", "vanhetaan", "vanhennut"),
    ("heiketä", "heikkenen", "heikkenee", "heikkeni", "heiketään", "heikennyt"),
    # A compound takes the forms of its last part.
    ("uudelleenrakentaa", "uudelleenrakennan", "uudelleenrakentaa", "uudelleenrakensi",
     "uudelleenrakennetaan", "uudelleenrakentanut"),
]


@pytest.mark.parametrize("verb,p1sg,p3sg,pst3sg,passive,nut", UNLISTED)
def test_unlisted_verbs(verb, p1sg, p3sg, pst3sg, passive, nut):
    assert verb not in listed_verbs()
    r = fi(verb)
    assert (r.present[0], r.present[2], r.past[2], r.present_passive, r.past_participle) == (
        p1sg, p3sg, pst3sg, passive, nut)


# Recent loans: a consonant doubles in the present where Finnish grades
# (tsekkaan, klikkaan, printtaan, tykkään) and a foreign one after a short
# vowel (vloggaan); a cluster or a long vowel keeps it (googlaan, tsiigaan).
@pytest.mark.parametrize("verb,p1sg,pst3sg,nut", [
    ("googlata", "googlaan", "googlasi", "googlannut"),
    ("skannata", "skannaan", "skannasi", "skannannut"),
    ("printata", "printtaan", "printtasi", "printannut"),
    ("tsekata", "tsekkaan", "tsekkasi", "tsekannut"),
    ("klikata", "klikkaan", "klikkasi", "klikannut"),
    ("surffata", "surffaan", "surffasi", "surffannut"),
    ("tykätä", "tykkään", "tykkäsi", "tykännyt"),
    ("chattailla", "chattailen", "chattaili", "chattaillut"),
    ("shoppailla", "shoppailen", "shoppaili", "shoppaillut"),
    ("jumpata", "jumppaan", "jumppasi", "jumpannut"),
    ("buukata", "buukkaan", "buukkasi", "buukannut"),
    ("vlogata", "vloggaan", "vloggasi", "vlogannut"),
    ("tsiigata", "tsiigaan", "tsiigasi", "tsiigannut"),
])
def test_loans(verb, p1sg, pst3sg, nut):
    r = fi(verb)
    assert (r.present[0], r.past[2], r.past_participle) == (p1sg, pst3sg, nut)


# Mended by the audit: weak onsets of -ota/-uta verbs take the strong grade
# in the present; hk keeps its grade save in the verbs listed (vihkiä).
@pytest.mark.parametrize("verb,attribute,slot,expected", [
    ("varrota", "present", 2, "vartoaa"),
    ("innota", "present", 0, "intoan"),
    ("vihkiä", "present", 0, "vihin"),
    ("vihkiä", "past_passive", None, "vihittiin"),
    ("hehkua", "present", 0, "hehkun"),
])
def test_audit_guesses(verb, attribute, slot, expected):
    value = getattr(fi(verb), attribute)
    assert (value if slot is None else value[slot]) == expected


# Forms that used to come out as non-words (taatn, puhdistain, polkei,
# chattailln, liikennöidnyt, karistaivat).
@pytest.mark.parametrize("verb,attribute,slot,expected", [
    ("taata", "present_passive", None, "taataan"),
    ("puhdistaa", "past", 0, "puhdistin"),
    ("polkea", "past", 2, "polki"),
    ("chattailla", "present", 0, "chattailen"),
    ("liikennöidä", "past_participle", None, "liikennöinyt"),
    ("karistaa", "past", 5, "karistivat"),
    ("tviitata", "imperative", 3, "tviitatkaa"),
])
def test_former_non_words(verb, attribute, slot, expected):
    value = getattr(fi(verb), attribute)
    assert (value if slot is None else value[slot]) == expected


def test_class_surface():
    cls = zelvo.FinnishConjugation
    assert cls.__doc__ == ("The full conjugation table of one Finnish verb. Six-slot rows run\n"
                           "[minä, sinä, hän, me, te, he].")
    assert cls.imperative.__doc__ == "[2sg, 3sg, 1pl, 2pl, 3pl]"
    r = fi("olla")
    r.present.append("x")
    assert r.present == OLLA["present"]
    for lang in ("fi", "FIN", "Finnish"):
        assert zelvo.conjugate("olla", lang).present == OLLA["present"]


# Everyday verbs that the bare stem = infinitive minus its last vowel gets
# wrong and whose source paradigm is missing or thin: each case is a form
# that once came out wrong (*leikatn*, *rikkon*, *kaatai*).
EVERYDAY = [
    ("hiihtää", "present", 0, "hiihdän"),
    ("luistella", "present", 0, "luistelen"),
    ("noutaa", "past", 2, "nouti"),
    ("suojella", "present", 0, "suojelen"),
    ("rikkoa", "present", 0, "rikon"),
    ("särkeä", "present", 0, "särjen"),
    ("kokeilla", "present", 0, "kokeilen"),
    ("leipoa", "present", 0, "leivon"),
    ("haistaa", "past", 0, "haistoin"),
    ("koskea", "past", 0, "koskin"),
    ("kuiskata", "present", 0, "kuiskaan"),
    ("omistaa", "past", 0, "omistin"),
    ("puuttua", "present", 0, "puutun"),
    ("tervehtyä", "present", 0, "tervehdyn"),
    ("tiskata", "present", 0, "tiskaan"),
    ("pyyhkiä", "present", 0, "pyyhin"),
    ("leikata", "present", 0, "leikkaan"),
    ("maalata", "present", 0, "maalaan"),
    ("verrata", "present", 0, "vertaan"),
    ("erota", "present", 0, "eroan"),
    ("erottaa", "present", 0, "erotan"),
    ("sitoa", "present", 0, "sidon"),
    ("aukaista", "present", 0, "aukaisen"),
    ("painaa", "past", 0, "painoin"),
    ("kiertää", "present", 0, "kierrän"),
    ("kiivetä", "present", 0, "kiipeän"),
    ("laskeutua", "present", 0, "laskeudun"),
    ("vajota", "present", 0, "vajoan"),
    ("upota", "present", 0, "uppoan"),
    ("kalastaa", "past", 0, "kalastin"),
    ("kylvää", "past", 0, "kylvin"),
    ("polttaa", "present", 0, "poltan"),
    ("sytyttää", "present", 0, "sytytän"),
    ("palaa", "past", 0, "paloin"),
    ("jäähtyä", "present", 0, "jäähdyn"),
    ("sulaa", "past", 0, "sulin"),
    ("sataa", "past", 2, "satoi"),
    ("valjeta", "past", 2, "valkeni"),
    ("kylmetä", "present", 0, "kylmenen"),
    ("tummeta", "present", 0, "tummenen"),
    ("kohdata", "present", 0, "kohtaan"),
    ("harjoitella", "present", 0, "harjoittelen"),
    ("valmentaa", "present", 0, "valmennan"),
    ("tukea", "present", 0, "tuen"),
    ("kieltäytyä", "present", 0, "kieltäydyn"),
    ("väitellä", "present", 0, "väittelen"),
    ("suositella", "present", 0, "suosittelen"),
    ("varoittaa", "present", 0, "varoitan"),
    ("pelottaa", "present", 0, "pelotan"),
    ("rauhoittaa", "present", 0, "rauhoitan"),
    ("lohduttaa", "present", 0, "lohdutan"),
    ("ilahduttaa", "present", 0, "ilahdutan"),
    ("suuttua", "present", 0, "suutun"),
    ("pettyä", "present", 0, "petyn"),
    ("yllättyä", "present", 0, "yllätyn"),
    ("rohjeta", "present", 0, "rohkenen"),
    ("jaksaa", "past", 0, "jaksoin"),
    ("tarjeta", "present", 0, "tarkenen"),
    ("katua", "present", 0, "kadun"),
    ("haista", "present", 0, "haisen"),
    ("tarkata", "present", 0, "tarkkaan"),
    ("kohota", "present", 0, "kohoan"),
    ("kilistä", "present", 0, "kilisen"),
    ("pahentaa", "present", 0, "pahennan"),
    ("kaataa", "past", 2, "kaatoi"),
]


@pytest.mark.parametrize("verb,attribute,slot,expected", EVERYDAY)
def test_everyday_verbs(verb, attribute, slot, expected):
    assert getattr(fi(verb), attribute)[slot] == expected


# More of the same, each the form that used to come out wrong (*mainostain*,
# *kuvailln*, *vuotai*).
EVERYDAY_MORE = [
    ("anella", "present", 0, "anelen"),
    ("arvostaa", "past", 0, "arvostin"),
    ("aikaansaada", "present", 0, "aikaansaan"),
    ("filmata", "present", 0, "filmaan"),
    ("halata", "present", 0, "halaan"),
    ("havaita", "present", 0, "havaitsen"),
    ("huolehtia", "present", 0, "huolehdin"),
    ("jakautua", "present", 0, "jakaudun"),
    ("jarruttaa", "present", 0, "jarrutan"),
    ("kopioida", "present", 0, "kopioin"),
    ("korjaantua", "present", 0, "korjaannun"),
    ("kuoria", "past", 0, "kuorin"),
    ("kuvailla", "present", 0, "kuvailen"),
    ("laihtua", "present", 0, "laihdun"),
    ("lainata", "present", 0, "lainaan"),
    ("mainostaa", "past", 0, "mainostin"),
    ("majoittua", "present", 0, "majoitun"),
    ("murtautua", "present", 0, "murtaudun"),
    ("näyttäytyä", "present", 0, "näyttäydyn"),
    ("oksentaa", "present", 0, "oksennan"),
    ("onnitella", "present", 0, "onnittelen"),
    ("piiloutua", "present", 0, "piiloudun"),
    ("postittaa", "present", 0, "postitan"),
    ("purkaa", "present", 0, "puran"),
    ("pyöräillä", "present", 0, "pyöräilen"),
    ("pysäyttää", "present", 0, "pysäytän"),
    ("päättyä", "present", 0, "päätyn"),
    ("ripustaa", "past", 0, "ripustin"),
    ("satuttaa", "present", 0, "satutan"),
    ("sattua", "present", 0, "satun"),
    ("selvittää", "present", 0, "selvitän"),
    ("selvitä", "present", 0, "selviän"),
    ("suunnitella", "present", 0, "suunnittelen"),
    ("sylkeä", "present", 0, "syljen"),
    ("tapella", "present", 0, "tappelen"),
    ("todistaa", "past", 0, "todistin"),
    ("toivottaa", "present", 0, "toivotan"),
    ("tyhjentää", "present", 0, "tyhjennän"),
    ("unelmoida", "present", 0, "unelmoin"),
    ("varastaa", "past", 0, "varastin"),
    ("viettää", "present", 0, "vietän"),
    ("vilkaista", "present", 0, "vilkaisen"),
    ("mitata", "present", 0, "mittaan"),
    ("ohjata", "present", 0, "ohjaan"),
    ("vuotaa", "past", 0, "vuodin"),
    ("käsittää", "present", 0, "käsitän"),
    ("luulla", "present", 0, "luulen"),
    ("arvella", "present", 0, "arvelen"),
    ("korostaa", "past", 0, "korostin"),
    ("arvostella", "present", 0, "arvostelen"),
    ("tarkastella", "present", 0, "tarkastelen"),
    ("tilata", "present", 0, "tilaan"),
    ("peruuttaa", "present", 0, "peruutan"),
    ("sijoittaa", "present", 0, "sijoitan"),
    ("asuttaa", "present", 0, "asutan"),
    ("siirtää", "present", 0, "siirrän"),
    ("parkkeerata", "present", 0, "parkkeeraan"),
    ("huoltaa", "present", 0, "huollan"),
    ("remontoida", "present", 0, "remontoin"),
    ("sisustaa", "past", 0, "sisustin"),
    ("virkata", "present", 0, "virkkaan"),
    ("laskettella", "present", 0, "laskettelen"),
    ("voimistella", "present", 0, "voimistelen"),
    ("jumpata", "present", 0, "jumppaan"),
    ("urheilla", "present", 0, "urheilen"),
    ("haukotella", "present", 0, "haukottelen"),
    ("ruokkia", "present", 0, "ruokin"),
    ("syöttää", "present", 0, "syötän"),
    ("kylvettää", "present", 0, "kylvetän"),
    ("kiukutella", "present", 0, "kiukuttelen"),
    ("totella", "present", 0, "tottelen"),
    ("kaipailla", "present", 0, "kaipailen"),
    ("etsiskellä", "present", 0, "etsiskelen"),
    ("rangaista", "present", 0, "rankaisen"),
    ("johtua", "present", 0, "johdun"),
    ("lisääntyä", "present", 0, "lisäännyn"),
    ("vahvistaa", "past", 0, "vahvistin"),
    ("huonontaa", "present", 0, "huononnan"),
    ("rajoittaa", "present", 0, "rajoitan"),
    ("kiinnittää", "present", 0, "kiinnitän"),
    ("tuomita", "present", 0, "tuomitsen"),
    ("pidättää", "present", 0, "pidätän"),
    ("iskeä", "past", 0, "iskin"),
    ("potkia", "past", 0, "potkin"),
    ("nipistää", "past", 0, "nipistin"),
    ("raapia", "present", 0, "raavin"),
    ("hihittää", "present", 0, "hihitän"),
    ("mököttää", "present", 0, "mökötän"),
    ("rauhoittua", "present", 0, "rauhoitun"),
    ("lepyttää", "present", 0, "lepytän"),
    ("nurista", "present", 0, "nurisen"),
    ("marista", "present", 0, "marisen"),
    ("rekisteröityä", "present", 0, "rekisteröidyn"),
    ("kirjoittautua", "present", 0, "kirjoittaudun"),
    ("suoda", "present", 0, "suon"),
    ("omia", "past", 0, "omin"),
    ("avustaa", "past", 0, "avustin"),
    ("palvella", "present", 0, "palvelen"),
    ("kattaa", "present", 0, "katan"),
    ("savustaa", "past", 0, "savustin"),
    ("maistella", "present", 0, "maistelen"),
    ("mutustaa", "past", 0, "mutustin"),
    ("siemailla", "present", 0, "siemailen"),
    ("aivastella", "present", 0, "aivastelen"),
    ("tulehtua", "present", 0, "tulehdun"),
    ("toipua", "present", 0, "toivun"),
    ("röntgenkuvata", "present", 0, "röntgenkuvaan"),
    ("korvata", "present", 0, "korvaan"),
    ("grillata", "present", 0, "grillaan"),
    ("kännätä", "present", 0, "kännään"),
    ("nuuhkia", "past", 0, "nuuhkin"),
    ("voihkia", "past", 0, "voihkin"),
    ("huhkia", "past", 0, "huhkin"),
    ("kuhkia", "past", 0, "kuhkin"),
    ("leuhkia", "past", 0, "leuhkin"),
    ("ähkiä", "past", 0, "ähkin"),
    ("rehkiä", "past", 0, "rehkin"),
    ("röhkiä", "past", 0, "röhkin"),
    ("piestä", "present", 0, "pieksen"),
    ("virkkaa", "past", 2, "virkkoi"),
    ("rohkaista", "present", 0, "rohkaisen"),
    ("ilmaista", "present", 0, "ilmaisen"),
    ("yllättää", "present", 0, "yllätän"),
    ("harjoittaa", "present", 0, "harjoitan"),
    ("oivaltaa", "past", 0, "oivalsin"),
]


@pytest.mark.parametrize("verb,attribute,slot,expected", EVERYDAY_MORE)
def test_more_everyday_verbs(verb, attribute, slot, expected):
    assert getattr(fi(verb), attribute)[slot] == expected


# Source verbs attested only by a participle or a passive, whose weak
# consonant leaves the strong grade open (vallata -> valtaa but kirjata ->
# kirjaa, levetä -> levenee): the present once came out as *vallatn*.
STRONG_GRADE = [
    ("vallata", "present", 0, "valtaan"),
    ("hangata", "present", 0, "hankaan"),
    ("kammata", "present", 0, "kampaan"),
    ("temmata", "present", 0, "tempaan"),
    ("kerrata", "present", 0, "kertaan"),
    ("virrata", "present", 0, "virtaan"),
    ("rynnätä", "present", 0, "ryntään"),
    ("kelvata", "present", 0, "kelpaan"),
    ("salvata", "present", 0, "salpaan"),
    ("kuitata", "present", 0, "kuittaan"),
    ("peljätä", "present", 0, "pelkään"),
    ("blogata", "present", 0, "bloggaan"),
    ("kirjata", "present", 0, "kirjaan"),
    ("alaskirjata", "present", 0, "alaskirjaan"),
    ("turvata", "present", 0, "turvaan"),
    ("nollata", "present", 0, "nollaan"),
    ("skannata", "present", 0, "skannaan"),
    ("joogata", "present", 0, "joogaan"),
    ("irrota", "present", 0, "irtoan"),
    ("hillota", "present", 0, "hilloan"),
    ("lingota", "present", 0, "linkoan"),
    ("kummuta", "present", 0, "kumpuan"),
    ("levetä", "present", 0, "levenen"),
    ("halveta", "present", 0, "halpenen"),
    ("huveta", "present", 0, "hupenen"),
    ("seljetä", "present", 0, "selkenen"),
    ("syvetä", "present", 0, "syvenen"),
    ("vähetä", "present", 0, "vähenen"),
    ("syöstä", "present", 0, "syöksen"),
    ("läpikäydä", "present", 0, "läpikäyn"),
    ("harjata", "present", 2, "harjaa"),
    ("jammata", "present", 2, "jammaa"),
    ("splitata", "present", 2, "splittaa"),
    ("huoata", "present", 0, "huokaan"),
    ("öljytä", "present", 0, "öljyän"),
    ("kevetä", "present", 0, "kevenen"),
    ("lauheta", "present", 0, "lauhkenen"),
    ("tiuheta", "present", 0, "tiuhenen"),
    ("ylläpitää", "past", 0, "ylläpidin"),
    ("liitää", "past", 0, "liidin"),
    ("hyytää", "past", 0, "hyydin"),
    ("syytää", "past", 0, "syydin"),
    ("raataa", "past", 0, "raadoin"),
    ("käväistä", "present", 0, "käväisen"),
    ("reväistä", "present", 0, "reväisen"),
    ("vavista", "present", 0, "vapisen"),
    ("havista", "present", 0, "havisen"),
    ("bongailla", "present", 0, "bongailen"),
]


@pytest.mark.parametrize("verb,attribute,slot,expected", STRONG_GRADE)
def test_listed_strong_grade(verb, attribute, slot, expected):
    assert getattr(fi(verb), attribute)[slot] == expected


# known: a verb with a lexicon row or a verb of the source; principal parts
# guessed from the infinitive's shape leave a verb unknown.  A compound on a
# verb of its own (tehdä) takes that verb's row and is known with it; any
# other hyphenated compound is guessed on its last part, never given a row:
# it is known when that part is a verb of the source without a row.
@pytest.mark.parametrize(
    "word,known",
    [
        ("olla", True),               # a row (the source lacks it)
        ("laulaa", True),             # a verb of the source
        ("Aakkostaa", True),          # folded to lower case first
        ("uudelleen-laulaa", True),   # guessed on laulaa, as the source has it
        ("uudelleen-tehdä", True),    # on tehdä's row: uudelleen-teen
        ("uudelleen-puhua", False),
        ("puhua", False),             # regular and not listed
        ("glorpata", False),          # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "fin").known is known


# Verbs that no table lists (the lexicon and the source alike), one per verb
# type and the main gradation pairs: the model of unknown verbs must give the
# whole table, and known must say so.
@pytest.mark.parametrize("verb,cells", [
    # type I: no gradation, past -i
    ("puhdistaa", {
        "present": ["puhdistan", "puhdistat", "puhdistaa", "puhdistamme", "puhdistatte", "puhdistavat"],
        "past": ["puhdistin", "puhdistit", "puhdisti", "puhdistimme", "puhdistitte", "puhdistivat"],
        "conditional": ["puhdistaisin", "puhdistaisit", "puhdistaisi", "puhdistaisimme", "puhdistaisitte", "puhdistaisivat"],
        "potential": ["puhdistanen", "puhdistanet", "puhdistanee", "puhdistanemme", "puhdistanette", "puhdistanevat"],
        "imperative": ["puhdista", "puhdistakoon", "puhdistakaamme", "puhdistakaa", "puhdistakoot"],
        "present_passive": "puhdistetaan",
        "past_passive": "puhdistettiin",
        "conditional_passive": "puhdistettaisiin",
        "imperative_passive": "puhdistettakoon",
        "present_participle": "puhdistava",
        "past_participle": "puhdistanut",
        "present_passive_participle": "puhdistettava",
        "past_passive_participle": "puhdistettu",
    }),
    # type I: pp : p, past -oi after a
    ("tappaa", {
        "present": ["tapan", "tapat", "tappaa", "tapamme", "tapatte", "tappavat"],
        "past": ["tapoin", "tapoit", "tappoi", "tapoimme", "tapoitte", "tappoivat"],
        "conditional": ["tappaisin", "tappaisit", "tappaisi", "tappaisimme", "tappaisitte", "tappaisivat"],
        "potential": ["tappanen", "tappanet", "tappanee", "tappanemme", "tappanette", "tappanevat"],
        "imperative": ["tapa", "tappakoon", "tappakaamme", "tappakaa", "tappakoot"],
        "present_passive": "tapetaan",
        "past_passive": "tapettiin",
        "conditional_passive": "tapettaisiin",
        "imperative_passive": "tapettakoon",
        "present_participle": "tappava",
        "past_participle": "tappanut",
        "present_passive_participle": "tapettava",
        "past_passive_participle": "tapettu",
    }),
    # type I: nt : nn, past -si
    ("rakentaa", {
        "present": ["rakennan", "rakennat", "rakentaa", "rakennamme", "rakennatte", "rakentavat"],
        "past": ["rakensin", "rakensit", "rakensi", "rakensimme", "rakensitte", "rakensivat"],
        "conditional": ["rakentaisin", "rakentaisit", "rakentaisi", "rakentaisimme", "rakentaisitte", "rakentaisivat"],
        "potential": ["rakentanen", "rakentanet", "rakentanee", "rakentanemme", "rakentanette", "rakentanevat"],
        "imperative": ["rakenna", "rakentakoon", "rakentakaamme", "rakentakaa", "rakentakoot"],
        "present_passive": "rakennetaan",
        "past_passive": "rakennettiin",
        "conditional_passive": "rakennettaisiin",
        "imperative_passive": "rakennettakoon",
        "present_participle": "rakentava",
        "past_participle": "rakentanut",
        "present_passive_participle": "rakennettava",
        "past_passive_participle": "rakennettu",
    }),
    # type I in -ea: lk : lj
    ("polkea", {
        "present": ["poljen", "poljet", "polkee", "poljemme", "poljette", "polkevat"],
        "past": ["poljin", "poljit", "polki", "poljimme", "poljitte", "polkivat"],
        "conditional": ["polkisin", "polkisit", "polkisi", "polkisimme", "polkisitte", "polkisivat"],
        "potential": ["polkenen", "polkenet", "polkenee", "polkenemme", "polkenette", "polkenevat"],
        "imperative": ["polje", "polkekoon", "polkekaamme", "polkekaa", "polkekoot"],
        "present_passive": "poljetaan",
        "past_passive": "poljettiin",
        "conditional_passive": "poljettaisiin",
        "imperative_passive": "poljettakoon",
        "present_participle": "polkeva",
        "past_participle": "polkenut",
        "present_passive_participle": "poljettava",
        "past_passive_participle": "poljettu",
    }),
    # type II: the diphthong shortens in the past and conditional
    ("juoda", {
        "present": ["juon", "juot", "juo", "juomme", "juotte", "juovat"],
        "past": ["join", "joit", "joi", "joimme", "joitte", "joivat"],
        "conditional": ["joisin", "joisit", "joisi", "joisimme", "joisitte", "joisivat"],
        "potential": ["juonen", "juonet", "juonee", "juonemme", "juonette", "juonevat"],
        "imperative": ["juo", "juokoon", "juokaamme", "juokaa", "juokoot"],
        "present_passive": "juodaan",
        "past_passive": "juotiin",
        "conditional_passive": "juotaisiin",
        "imperative_passive": "juotakoon",
        "present_participle": "juova",
        "past_participle": "juonut",
        "present_passive_participle": "juotava",
        "past_passive_participle": "juotu",
    }),
    # type III: the strong grade tt in the vowel stem
    ("ajatella", {
        "present": ["ajattelen", "ajattelet", "ajattelee", "ajattelemme", "ajattelette", "ajattelevat"],
        "past": ["ajattelin", "ajattelit", "ajatteli", "ajattelimme", "ajattelitte", "ajattelivat"],
        "conditional": ["ajattelisin", "ajattelisit", "ajattelisi", "ajattelisimme", "ajattelisitte", "ajattelisivat"],
        "potential": ["ajatellen", "ajatellet", "ajatellee", "ajatellemme", "ajatellette", "ajatellevat"],
        "imperative": ["ajattele", "ajatelkoon", "ajatelkaamme", "ajatelkaa", "ajatelkoot"],
        "present_passive": "ajatellaan",
        "past_passive": "ajateltiin",
        "conditional_passive": "ajateltaisiin",
        "imperative_passive": "ajateltakoon",
        "present_participle": "ajatteleva",
        "past_participle": "ajatellut",
        "present_passive_participle": "ajateltava",
        "past_passive_participle": "ajateltu",
    }),
    # type IV: weak d in the infinitive, strong t in the vowel stem
    ("pudota", {
        "present": ["putoan", "putoat", "putoaa", "putoamme", "putoatte", "putoavat"],
        "past": ["putosin", "putosit", "putosi", "putosimme", "putositte", "putosivat"],
        "conditional": ["putoaisin", "putoaisit", "putoaisi", "putoaisimme", "putoaisitte", "putoaisivat"],
        "potential": ["pudonnen", "pudonnet", "pudonnee", "pudonnemme", "pudonnette", "pudonnevat"],
        "imperative": ["putoa", "pudotkoon", "pudotkaamme", "pudotkaa", "pudotkoot"],
        "present_passive": "pudotaan",
        "past_passive": "pudottiin",
        "conditional_passive": "pudottaisiin",
        "imperative_passive": "pudottakoon",
        "present_participle": "putoava",
        "past_participle": "pudonnut",
        "present_passive_participle": "pudottava",
        "past_passive_participle": "pudottu",
    }),
    ("hävitä", {
        "present": ["häviän", "häviät", "häviää", "häviämme", "häviätte", "häviävät"],
        "past": ["hävisin", "hävisit", "hävisi", "hävisimme", "hävisitte", "hävisivät"],
        "conditional": ["häviäisin", "häviäisit", "häviäisi", "häviäisimme", "häviäisitte", "häviäisivät"],
        "potential": ["hävinnen", "hävinnet", "hävinnee", "hävinnemme", "hävinnette", "hävinnevät"],
        "imperative": ["häviä", "hävitköön", "hävitkäämme", "hävitkää", "hävitkööt"],
        "present_passive": "hävitään",
        "past_passive": "hävittiin",
        "conditional_passive": "hävittäisiin",
        "imperative_passive": "hävittäköön",
        "present_participle": "häviävä",
        "past_participle": "hävinnyt",
        "present_passive_participle": "hävittävä",
        "past_passive_participle": "hävitty",
    }),
    # type V: -itse-
    ("valita", {
        "present": ["valitsen", "valitset", "valitsee", "valitsemme", "valitsette", "valitsevat"],
        "past": ["valitsin", "valitsit", "valitsi", "valitsimme", "valitsitte", "valitsivat"],
        "conditional": ["valitsisin", "valitsisit", "valitsisi", "valitsisimme", "valitsisitte", "valitsisivat"],
        "potential": ["valinnen", "valinnet", "valinnee", "valinnemme", "valinnette", "valinnevat"],
        "imperative": ["valitse", "valitkoon", "valitkaamme", "valitkaa", "valitkoot"],
        "present_passive": "valitaan",
        "past_passive": "valittiin",
        "conditional_passive": "valittaisiin",
        "imperative_passive": "valittakoon",
        "present_participle": "valitseva",
        "past_participle": "valinnut",
        "present_passive_participle": "valittava",
        "past_passive_participle": "valittu",
    }),
    # type VI: -ene-
    ("kylmetä", {
        "present": ["kylmenen", "kylmenet", "kylmenee", "kylmenemme", "kylmenette", "kylmenevät"],
        "past": ["kylmenin", "kylmenit", "kylmeni", "kylmenimme", "kylmenitte", "kylmenivät"],
        "conditional": ["kylmenisin", "kylmenisit", "kylmenisi", "kylmenisimme", "kylmenisitte", "kylmenisivät"],
        "potential": ["kylmennen", "kylmennet", "kylmennee", "kylmennemme", "kylmennette", "kylmennevät"],
        "imperative": ["kylmene", "kylmetköön", "kylmetkäämme", "kylmetkää", "kylmetkööt"],
        "present_passive": "kylmetään",
        "past_passive": "kylmettiin",
        "conditional_passive": "kylmettäisiin",
        "imperative_passive": "kylmettäköön",
        "present_participle": "kylmenevä",
        "past_participle": "kylmennyt",
        "present_passive_participle": "kylmettävä",
        "past_passive_participle": "kylmetty",
    }),
])
def test_unknown_verbs_get_whole_tables(verb, cells):
    r = fi(verb)
    assert r.known is False
    assert {name: getattr(r, name) for name in cells} == cells


# A compound on a verb the model leaves to its row (tehdä, juosta, käydä,
# keritä, lämmitä) takes the forms of that row behind its head.
@pytest.mark.parametrize("verb,p1sg,p3sg,pst3sg,nut,imp2sg,passive", [
    ("esitehdä", "esiteen", "esitekee", "esiteki", "esitehnyt", "esitee", "esitehdään"),
    ("uudelleen-tehdä", "uudelleen-teen", "uudelleen-tekee", "uudelleen-teki",
     "uudelleen-tehnyt", "uudelleen-tee", "uudelleen-tehdään"),
    ("läpijuosta", "läpijuoksen", "läpijuoksee", "läpijuoksi", "läpijuossut", "läpijuokse",
     "läpijuostaan"),
    ("läpikäydä", "läpikäyn", "läpikäy", "läpikävi", "läpikäynyt", "läpikäy", "läpikäydään"),
    ("esilämmitä", "esilämpiän", "esilämpiää", "esilämpisi", "esilämminnyt", "esilämpiä",
     "esilämmitään"),
    ("keritä", "kerkiän", "kerkiää", "kerkisi", "kerinnyt", "kerkiä", "keritään"),
])
def test_compounds_on_verbs_of_their_own(verb, p1sg, p3sg, pst3sg, nut, imp2sg, passive):
    r = fi(verb)
    assert (r.present[0], r.present[2], r.past[2], r.past_participle, r.imperative[0],
            r.present_passive) == (p1sg, p3sg, pst3sg, nut, imp2sg, passive)
