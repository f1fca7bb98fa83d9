"""Writes data/tam/lexicon.tsv: the six stems of common Tamil verbs.

There are no public Tamil paradigms to convert, so the rows are written
here from the grammar of modern written Tamil: each verb is listed under
its conjugation class (the shape of its past, present and future stems),
and the class makes the six stems from the root; the verbs no class covers
(வா, தா, போ, ஆகு, கேள், சொல் ...) are written out in full.

    python tools/tam_lexicon.py          # writes the table
    python tools/tam_lexicon.py --check  # checks every cell is well-formed and
                                         # the module reproduces every row; says
                                         # how many rows the defaults alone give
"""

import argparse
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "tam" / "lexicon.tsv"

VIRAMA = "\u0bcd"
U = "\u0bc1"

# ---- classes ----------------------------------------------------------------
# Each takes the root and gives (present, past, future, um, inf, imp_pl).


def weak_u(r):
    """Past in -இன், weak present and future: பேசு -> பேசின், பேசுகிற், பேசுவ்."""
    b = r[:-1]
    return r + "கிற்", b + "ின்", r + "வ்", r + "ம்", b, r + "ங்கள்"


def doubling(r):
    """Past by doubling the consonant before ு: விடு -> விட்ட், பெறு -> பெற்ற்."""
    b = r[:-1]
    return r + "கிற்", b + VIRAMA + b[-1] + VIRAMA, r + "வ்", r + "ம்", b, r + "ங்கள்"


def strong_u(r):
    """Strong verbs in ு: எடு -> எடுக்கிற், எடுத்த், எடுப்ப், எடுக்கும், எடுக்க."""
    return r + "க்கிற்", r + "த்த்", r + "ப்ப்", r + "க்கும்", r + "க்க", r + "ங்கள்"


def strong_vowel(r):
    """Strong verbs in ி, ை and other vowels: படி -> படிக்கிற், படித்த், படிப்ப்."""
    return r + "க்கிற்", r + "த்த்", r + "ப்ப்", r + "க்கும்", r + "க்க", r + "யுங்கள்"


def weak_nt_vowel(r):
    """Past in -ந்த், weak present: தெரி -> தெரிகிற், தெரிந்த், தெரிவ், தெரியும்."""
    return r + "கிற்", r + "ந்த்", r + "வ்", r + "யும்", r + "ய", r + "யுங்கள்"


def weak_nt_u(r):
    """Past in -ந்த் after ு: விழு -> விழுகிற், விழுந்த், விழுவ், விழும், விழ."""
    b = r[:-1]
    return r + "கிற்", r + "ந்த்", r + "வ்", r + "ம்", b, r + "ங்கள்"


def weak_t_u(r):
    """Past in -த் after ு: அழு -> அழுகிற், அழுத், அழுவ், அழும், அழ."""
    b = r[:-1]
    return r + "கிற்", r + "த்", r + "வ்", r + "ம்", b, r + "ங்கள்"


def middle_a(r):
    """Roots in a bare consonant: நட -> நடக்கிற், நடந்த், நடப்ப், நடக்கும், நடக்க."""
    return r + "க்கிற்", r + "ந்த்", r + "ப்ப்", r + "க்கும்", r + "க்க", r + "வுங்கள்"


def join(stem, suffix):
    """The module's join: a final virama takes the suffix's vowel as a sign."""
    signs = {"அ": "", "ஆ": "ா", "இ": "ி", "ஈ": "ீ", "உ": "ு", "ஊ": "ூ", "எ": "ெ",
             "ஏ": "ே", "ஐ": "ை", "ஒ": "ொ", "ஓ": "ோ", "ஔ": "ௌ"}
    if stem.endswith(VIRAMA) and suffix and suffix[0] in signs:
        return stem[:-1] + signs[suffix[0]] + suffix[1:]
    return stem + suffix


def closed_nt(r):
    """Roots in ர், ழ், ய் after a long vowel: வளர் -> வளர்கிற், வளர்ந்த், வளரும்."""
    return (r + "கிற்", r + "ந்த்", r + "வ்", join(r, "உம்"), r[:-1], join(r, "உங்கள்"))


def closed_nd(r):
    """Roots in ள்: உருள் -> உருள்கிற், உருண்ட், உருள்வ், உருளும், உருள."""
    return (r + "கிற்", r[:-2] + "ண்ட்", r + "வ்", join(r, "உம்"), r[:-1], join(r, "உங்கள்"))


def closed_nr(r):
    """Roots in ல்: சுழல் -> சுழல்கிற், சுழன்ற், சுழல்வ், சுழலும், சுழல."""
    return (r + "கிற்", r[:-2] + "ன்ற்", r + "வ்", join(r, "உம்"), r[:-1], join(r, "உங்கள்"))


def strong_closed(r):
    """Strong roots in a consonant: பார் -> பார்க்கிற், பார்த்த், பார்ப்ப், பாருங்கள்."""
    return (r + "க்கிற்", r + "த்த்", r + "ப்ப்", r + "க்கும்", r + "க்க",
            join(r, "உங்கள்"))


CLASSES = [
    (weak_u, """
        அகற்று பேசு ஓடு தேடு பாடு ஆடு கூடு மூடு நாடு வாடு சாடு
        வாங்கு தூங்கு தாங்கு நீங்கு ஒதுங்கு அடங்கு தொடங்கு இறங்கு விளங்கு வணங்கு
        பழகு உருகு இளகு மெழுகு ஒழுகு அழுகு முழுகு பருகு முனகு மூழ்கு
        நெருங்கு சுருங்கு மங்கு பொங்கு தங்கு முழங்கு உறங்கு வழங்கு இயங்கு கலங்கு
        மயங்கு ஏங்கு ஓங்கு வீங்கு பதுங்கு நடுங்கு தொங்கு விழுங்கு பிதுங்கு குலுங்கு
        சிணுங்கு இரங்கு தயங்கு
        செலுத்து நடத்து படுத்து நிறுத்து திருத்து அழுத்து பொருத்து உடுத்து
        திருப்பு அனுப்பு எழுப்பு நிரப்பு பரப்பு
        கட்டு வெட்டு ஓட்டு காட்டு தட்டு கொட்டு ஒட்டு சொட்டு முட்டு திட்டு நீட்டு
        கூட்டு பூட்டு மூட்டு தீட்டு ஈட்டு ஊட்டு மீட்டு வாட்டு சூட்டு ஆட்டு
        உருட்டு புரட்டு மிரட்டு விரட்டு அதட்டு
        மாற்று ஊற்று போற்று சுற்று தூற்று ஆற்று
        பண்ணு எண்ணு மின்னு பின்னு
        ஏறு மாறு கூறு தேறு ஊறு சீறு கீறு நாறு ஆறு மீறு
        அலறு கதறு பதறு சிதறு உதறு இடறு
        அஞ்சு கெஞ்சு மிஞ்சு கொஞ்சு விஞ்சு எஞ்சு
        பூசு வீசு கூசு ஏசு
        தூவு தாவு ஏவு கூவு பரவு தழுவு உலவு கழுவு உதவு
        ஊது ஓது மோது எழுது
        நம்பு விரும்பு திரும்பு கிளம்பு நிரம்பு தளும்பு
        அடக்கு முடக்கு இயக்கு விளக்கு நெருக்கு உருக்கு இறக்கு அடுக்கு கலக்கு
        குலுக்கு சுருக்கு நசுக்கு அமுக்கு பிதுக்கு துலக்கு விலக்கு உலுக்கு வழுக்கு
        ஒதுக்கு பதுக்கு செதுக்கு உருவாக்கு ஆக்கு போக்கு நீக்கு தாக்கு தூக்கு நோக்கு
        தூண்டு வேண்டு தாண்டு தோண்டு சீண்டு
        பயன்படுத்து ஞாபகப்படுத்து
        சுருட்டு திரட்டு கொளுத்து தேற்று ஏற்று நகர்த்து துரத்து உயர்த்து தாழ்த்து பெருக்கு
        வருந்து திருந்து பொருந்து முந்து சிந்து ஏந்து நீந்து
        கொண்டாடு பாராட்டு ஏமாற்று பரிமாறு விளையாடு போராடு உரையாடு தடவு நினைவூட்டு
        திணறு தவறு உளறு காப்பாற்று தெளிவுபடுத்து அறிமுகப்படுத்து ஏற்படுத்து
        உறுதிப்படுத்து கட்டுப்படுத்து பயமுறுத்து
        பிடுங்கு கசக்கு பொறுக்கு கிள்ளு தள்ளு அள்ளு துள்ளு நசுங்கு கசங்கு உறுமு இருமு தும்மு
        துப்பு நறுக்கு சீவு வாரு
    """),
    (doubling, """
        விடு படு இடு தொடு சுடு நடு கெடு பெறு போடு கூப்பிடு
        சாப்பிடு கும்பிடு ஒப்பிடு குறிப்பிடு வெளியிடு தலையிடு
        கவலைப்படு ஆசைப்படு வெட்கப்படு கோபப்படு பயப்படு கஷ்டப்படு ஈடுபடு
    """),
    (strong_u, "எடு கொடு தடு மறு பொறு வெறு இழு வறு"),
    (strong_vowel, """
        அகை படி குடி அடி கடி பிடி சிரி நடி துடி ஒடி குளி மன்னி வெடி கொதி பறி
        இடி மிதி குதி அவி அரி தவி கண்டுபிடி
        யோசி ரசி நேசி வசி சந்தி கவனி சம்பாதி தீர்மானி அனுபவி ஆரம்பி உபயோகி சகி
        கணி துதி விசாரி அறிவி சேமி அதிகரி தயாரி மதி வாசி பரிசோதி கற்பி காண்பி
        அழை சமை உழை நினை தை வை புதை விதை பிழை இளை முளை துவை சுவை உதை படை
        களி துளை இசை ஒலி நகை அனுமதி சமாளி சுவாசி பிரகாசி ஆசீர்வதி நிரூபி சம்மதி பிரார்த்தி
        துடை அரை பொரி உரி
    """),
    (weak_nt_vowel, "குனி பிசை அணி மொழி பிழி ஈ தெரி புரி அறி சரி அடை நுழை வரை நிறை வளை உறை விரை அலை"),
    (weak_nt_u, "விழு எழு புகு"),
    (weak_t_u, "அழு உழு தொழு"),
    (middle_a, "இழ சும கற இர நட பற கட பிற இற திற சிற கிட அள கல துற மற"),
    (closed_nt, """
        காய் பாய் மேய் சாய் ஓய் மாய் தோய் ஆராய் ஆய்
        நிமிர் தொடர் ஊர் வளர் தளர் உணர் மலர் அமர் கவர் உயர் சேர் தேர் படர் நகர் உலர் உட்கார்
        வாழ் வீழ் சூழ் தாழ் ஆழ் மகிழ் புகழ் இகழ் அவிழ் கவிழ் நெகிழ் தவழ்
    """),
    (closed_nd, "உருள் புரள் மருள் திரள் சுருள் மீள் நீள் ஆள்"),
    (closed_nr, "சுழல் உழல் அகல் முயல் பயில்"),
    (strong_closed, "பார் கோர் ஈர் எதிர்"),
]

# Verbs no class covers, all six stems: lemma, present, past, future, um,
# inf, imp_pl.
IRREGULAR = """
வா வருகிற் வந்த் வருவ் வரும் வர வாருங்கள்
தா தருகிற் தந்த் தருவ் தரும் தர தாருங்கள்
போ போகிற் போன் போவ் போகும் போக போங்கள்
ஆகு ஆகிற் ஆன் ஆவ் ஆகும் ஆக ஆகுங்கள்
வேகு வேகிற் வெந்த் வேவ் வேகும் வேக வேகுங்கள்
சா சாகிற் செத்த் சாவ் சாகும் சாக சாகுங்கள்
நோ நோகிற் நொந்த் நோவ் நோகும் நோக நோகுங்கள்
இரு இருக்கிற் இருந்த் இருப்ப் இருக்கும் இருக்க இருங்கள்
கேள் கேட்கிற் கேட்ட் கேட்ப் கேட்கும் கேட்க கேளுங்கள்
செய் செய்கிற் செய்த் செய்வ் செய்யும் செய்ய செய்யுங்கள்
பெய் பெய்கிற் பெய்த் பெய்வ் பெய்யும் பெய்ய பெய்யுங்கள்
நெய் நெய்கிற் நெய்த் நெய்வ் நெய்யும் நெய்ய நெய்யுங்கள்
கொய் கொய்கிற் கொய்த் கொய்வ் கொய்யும் கொய்ய கொய்யுங்கள்
கொள் கொள்கிற் கொண்ட் கொள்வ் கொள்ளும் கொள்ள கொள்ளுங்கள்
கொல் கொல்கிற் கொன்ற் கொல்வ் கொல்லும் கொல்ல கொல்லுங்கள்
வெல் வெல்கிற் வென்ற் வெல்வ் வெல்லும் வெல்ல வெல்லுங்கள்
செல் செல்கிற் சென்ற் செல்வ் செல்லும் செல்ல செல்லுங்கள்
சொல் சொல்கிற் சொன்ன் சொல்வ் சொல்லும் சொல்ல சொல்லுங்கள்
நில் நிற்கிற் நின்ற் நிற்ப் நிற்கும் நிற்க நில்லுங்கள்
கல் கற்கிற் கற்ற் கற்ப் கற்கும் கற்க கல்லுங்கள்
வில் விற்கிற் விற்ற் விற்ப் விற்கும் விற்க வில்லுங்கள்
உண் உண்கிற் உண்ட் உண்ப் உண்ணும் உண்ண உண்ணுங்கள்
காண் காண்கிற் கண்ட் காண்ப் காணும் காண காணுங்கள்
தின் தின்கிற் தின்ற் தின்ப் தின்னும் தின்ன தின்னுங்கள்
கற்றுக்கொள் கற்றுக்கொள்கிற் கற்றுக்கொண்ட் கற்றுக்கொள்வ் கற்றுக்கொள்ளும் கற்றுக்கொள்ள கற்றுக்கொள்ளுங்கள்
எடுத்துக்கொள் எடுத்துக்கொள்கிற் எடுத்துக்கொண்ட் எடுத்துக்கொள்வ் எடுத்துக்கொள்ளும் எடுத்துக்கொள்ள எடுத்துக்கொள்ளுங்கள்
வைத்துக்கொள் வைத்துக்கொள்கிற் வைத்துக்கொண்ட் வைத்துக்கொள்வ் வைத்துக்கொள்ளும் வைத்துக்கொள்ள வைத்துக்கொள்ளுங்கள்
புரிந்துகொள் புரிந்துகொள்கிற் புரிந்துகொண்ட் புரிந்துகொள்வ் புரிந்துகொள்ளும் புரிந்துகொள்ள புரிந்துகொள்ளுங்கள்
தெரிந்துகொள் தெரிந்துகொள்கிற் தெரிந்துகொண்ட் தெரிந்துகொள்வ் தெரிந்துகொள்ளும் தெரிந்துகொள்ள தெரிந்துகொள்ளுங்கள்
பார்த்துக்கொள் பார்த்துக்கொள்கிற் பார்த்துக்கொண்ட் பார்த்துக்கொள்வ் பார்த்துக்கொள்ளும் பார்த்துக்கொள்ள பார்த்துக்கொள்ளுங்கள்
சொல்லிக்கொடு சொல்லிக்கொடுக்கிற் சொல்லிக்கொடுத்த் சொல்லிக்கொடுப்ப் சொல்லிக்கொடுக்கும் சொல்லிக்கொடுக்க சொல்லிக்கொடுங்கள்
கற்றுக்கொடு கற்றுக்கொடுக்கிற் கற்றுக்கொடுத்த் கற்றுக்கொடுப்ப் கற்றுக்கொடுக்கும் கற்றுக்கொடுக்க கற்றுக்கொடுங்கள்
"""

HEADER = """\
# Tamil verb lexicon: the six stems of common verbs.  The present stem ends
# in கிற், the future stem in வ் or ப்; the um form is the future 3sg neuter
# and future relative participle; inf is the infinitive; imp_pl the plural
# imperative.  The rules add the person endings to the stems.
# Written by tools/tam_lexicon.py from the grammar of modern written Tamil
# (no public Tamil paradigms exist): each verb listed under its conjugation
# class, the irregular verbs written out in full.
# Source: rows curated by the zelvo developers, no external data; shared
# under the project's licence (MIT).
# Every cell is filled; a root not listed gets stems guessed from its shape.
"""
COLUMNS = "# lemma\tpresent\tpast\tfuture\tum\tinf\timp_pl\n"


def rows():
    out = {}
    for make, words in CLASSES:
        for r in words.split():
            assert r not in out, r
            out[r] = make(r)
    for line in IRREGULAR.strip().splitlines():
        f = line.split()
        assert len(f) == 7 and f[0] not in out, line
        out[f[0]] = tuple(f[1:])
    return out


# ---- well-formedness ----------------------------------------------------------

def is_consonant(c):
    return "\u0b95" <= c <= "\u0bb9"


def is_sign(c):
    return "\u0bbe" <= c <= "\u0bcd"


def well_formed(word):
    """Tamil letters only, every sign after a consonant, no sign after a sign."""
    for i, c in enumerate(word):
        if not ("\u0b82" <= c <= "\u0bcd"):
            return False
        if is_sign(c) and (i == 0 or not is_consonant(word[i - 1])):
            return False
    return True


def check_cells(table):
    bad = []
    for lemma, stems in table.items():
        present, past, future, um, inf, imp = stems
        ok = (all(well_formed(x) for x in (lemma,) + stems)
              and present.endswith("கிற்") and future[-2:] in ("வ்", "ப்")
              and past.endswith(VIRAMA) and um.endswith("ம்") and imp.endswith("ங்கள்"))
        if not ok:
            bad.append(lemma)
    return bad


def write(table):
    lines = ["\t".join((lemma,) + table[lemma]) for lemma in sorted(table)]
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    with TABLE.open("w", encoding="utf-8", newline="\n") as out:
        out.write(HEADER)
        out.write(COLUMNS)
        out.write("\n".join(lines) + "\n")


def check(table):
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
    from common import Runner, rules_alone

    bad = check_cells(table)
    print(f"rows: {len(table)}; rows with an ill-formed cell: {len(bad)} {bad[:10]}")

    def expected(lemma, stems):
        # what the module must give from the row: the cells fed by each stem
        present, past, future, um, inf, imp = stems
        return {"present0": join(present, "ஏன்"), "past0": join(past, "ஏன்"),
                "future0": join(future, "ஏன்"), "relative_future": um,
                "infinitive": inf, "imperative": [lemma, imp]}

    def got(res):
        return {"present0": res["present"][0], "past0": res["past"][0],
                "future0": res["future"][0], "relative_future": res["relative_future"],
                "infinitive": res["infinitive"], "imperative": res["imperative"]}

    committed = Runner().conjugate("tam", list(table))
    wrong = [w for w in table if got(committed[w]) != expected(w, table[w])]
    print(f"rows the module reproduces: {len(table) - len(wrong)}/{len(table)} {wrong[:10]}")
    alone = rules_alone("tam", table)
    same = [w for w in table if got(alone[w]) == expected(w, table[w])]
    print(f"rows the defaults alone give (all six stems): {len(same)}/{len(table)} "
          f"({100 * len(same) / len(table):.1f} %)")
    cells = sum(sum(got(alone[w])[k] == v for k, v in expected(w, table[w]).items())
                for w in table)
    print(f"stems the defaults alone give: {cells}/{6 * len(table)} "
          f"({100 * cells / (6 * len(table)):.1f} %)")
    return not bad and not wrong


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    table = rows()
    if args.check:
        sys.exit(0 if check(table) else 1)
    bad = check_cells(table)
    if bad:
        sys.exit(f"ill-formed rows: {bad}")
    write(table)
    print(f"rows written: {len(table)}")


if __name__ == "__main__":
    main()
