#!/usr/bin/env python3
"""The Marathi lexicon of irregular verbs: curated rows, the writer and a
format check.

    python tools/mar_lexicon.py           writes data/mar/lexicon.tsv
    python tools/mar_lexicon.py --check   checks the rows' format and prints
                                          what the module gives the common
                                          verbs listed below

There are no public Marathi paradigms in the UniMorph data, so every row
is written by hand from the grammar of standard Marathi, and only the
cells that the rules get wrong are filled.  The rules (stem + त, ल, ाव
bases with agreement endings; future and imperative endings on the stem)
cover every consonant-final stem whose perfective is in -ला (बसणे,
बोलणे, चालणे, लिहिणे's present ...); the rows cover

- perfective bases that are not stem + ल: केल, गेल, आल, झाल, दिल, घेतल,
  म्हटल, मिळाल, निघाल, सांगितल, मागितल, बघितल, पाहिल, राहिल, मेल, धुतल,
  प्याल, गायल, खाल्ल (खाल्ला, not the rule's खाला);
- the monosyllabic vowel stems दे, घे, ने, ये, हो, पि, जा, whose 2pl, subjunctive
  and purposive take य/व (द्या, द्यावा, द्यायला; व्हा, व्हावा);
- धुणे, whose ु takes व before ा (धुवा, धुवायला);
- लिहिणे, whose ि drops before ा and turns ी at the end (लिहा, लिहावा,
  लिहीन, लिही).
"""

import argparse
import pathlib
import sys
import unicodedata

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "mar" / "lexicon.tsv"

COLUMNS = ["present", "perfective", "subjunctive", "future", "imperative", "completive",
           "purposive", "prospective", "agreement"]

# lemma, present base, perfective base, subjunctive base, future (6),
# imperative (2sg, 2pl, 1, 3sg, 3pl), completive, purposive, prospective.
ROWS = """
करणे	-	केल	-	-	-	-	-	-
देणे	-	दिल	द्याव	देईन,देशील,देईल,देऊ,द्याल,देतील	दे,द्या,देऊ,देवो,देवोत	-	द्यायला	-
घेणे	-	घेतल	घ्याव	घेईन,घेशील,घेईल,घेऊ,घ्याल,घेतील	घे,घ्या,घेऊ,घेवो,घेवोत	-	घ्यायला	-
जाणे	-	गेल	जाव	जाईन,जाशील,जाईल,जाऊ,जाल,जातील	जा,जा,जाऊ,जावो,जावोत	जाऊन	जायला	-
येणे	-	आल	याव	येईन,येशील,येईल,येऊ,याल,येतील	ये,या,येऊ,येवो,येवोत	-	यायला	-
होणे	-	झाल	व्हाव	होईन,होशील,होईल,होऊ,व्हाल,होतील	हो,व्हा,होऊ,होवो,होवोत	-	व्हायला	-
म्हणणे	-	म्हटल	-	-	-	-	-	-
मिळणे	-	मिळाल	-	-	-	-	-	-
सांगणे	-	सांगितल	-	-	-	-	-	-
नेणे	-	नेल	न्याव	नेईन,नेशील,नेईल,नेऊ,न्याल,नेतील	ने,न्या,नेऊ,नेवो,नेवोत	-	न्यायला	-
पिणे	-	प्याल	प्याव	पिईन,पिशील,पिईल,पिऊ,प्याल,पितील	पी,प्या,पिऊ,पिवो,पिवोत	-	प्यायला	-
मागणे	-	मागितल	-	-	-	-	-	-
पाहणे	-	पाहिल	-	-	-	-	-	-
राहणे	-	राहिल	-	-	-	-	-	-
मरणे	-	मेल	-	-	-	-	-	-
धुणे	-	धुतल	धुवाव	धुईन,धुशील,धुईल,धुऊ,धुवाल,धुतील	धू,धुवा,धुऊ,धुवो,धुवोत	-	धुवायला	-
निघणे	-	निघाल	-	-	-	-	-	-
गाणे	-	गायल	-	-	-	-	-	-
खाणे	-	खाल्ल	-	-	-	-	-	-
बघणे	-	बघितल	-	-	-	-	-	-
लिहिणे	-	लिहिल	लिहाव	लिहीन,लिहिशील,लिहील,लिहू,लिहाल,लिहितील	लिही,लिहा,लिहू,लिहो,लिहोत	लिहून	लिहायला	-
"""

# Common verbs and their real forms, written by hand: perfective masculine
# 3sg (a transitive verb's with a masculine object; the check compares the
# neuter singular that such a verb takes without one), future 1sg,
# imperative 2pl (the check reports the share the module
# gets right).
COMMON = """
करणे केला करेन करा | जाणे गेला जाईन जा | येणे आला येईन या | होणे झाला होईन व्हा
देणे दिला देईन द्या | घेणे घेतला घेईन घ्या | खाणे खाल्ला खाईन खा | पिणे प्याला पिईन प्या
बसणे बसला बसेन बसा | बोलणे बोलला बोलेन बोला | सांगणे सांगितला सांगेन सांगा
म्हणणे म्हटला म्हणेन म्हणा | मिळणे मिळाला मिळेन मिळा | पाहणे पाहिला पाहीन पाहा
राहणे राहिला राहीन राहा | लिहिणे लिहिला लिहीन लिहा | वाचणे वाचला वाचेन वाचा
चालणे चालला चालेन चाला | धावणे धावला धावेन धावा | शिकणे शिकला शिकेन शिका
ऐकणे ऐकला ऐकेन ऐका | उठणे उठला उठेन उठा | झोपणे झोपला झोपेन झोपा | पडणे पडला पडेन पडा
मारणे मारला मारेन मारा | धरणे धरला धरेन धरा | सोडणे सोडला सोडेन सोडा | ठेवणे ठेवला ठेवेन ठेवा
आणणे आणला आणेन आणा | नेणे नेला नेईन न्या | मागणे मागितला मागेन मागा | मरणे मेला मरेन मरा
रडणे रडला रडेन रडा | हसणे हसला हसेन हसा | लागणे लागला लागेन लागा | निघणे निघाला निघेन निघा
धुणे धुतला धुईन धुवा | भेटणे भेटला भेटेन भेटा | बघणे बघितला बघेन बघा | विसरणे विसरला विसरेन विसरा
खेळणे खेळला खेळेन खेळा | पळणे पळला पळेन पळा | लागणे लागला लागेन लागा | वाटणे वाटला वाटेन वाटा
आवडणे आवडला आवडेन आवडा | समजणे समजला समजेन समजा | कळणे कळला कळेन कळा | विचारणे विचारला विचारेन विचारा
पाठवणे पाठवला पाठवेन पाठवा | विकणे विकला विकेन विका | जगणे जगला जगेन जगा | गाणे गायला गाईन गा
नाचणे नाचला नाचेन नाचा | चढणे चढला चढेन चढा | उतरणे उतरला उतरेन उतरा | शोधणे शोधला शोधेन शोधा
सापडणे सापडला सापडेन सापडा | आठवणे आठवला आठवेन आठवा | पुसणे पुसला पुसेन पुसा | फेकणे फेकला फेकेन फेका
उघडणे उघडला उघडेन उघडा | तोडणे तोडला तोडेन तोडा | फोडणे फोडला फोडेन फोडा | बनवणे बनवला बनवेन बनवा
शिजवणे शिजवला शिजवेन शिजवा | वापरणे वापरला वापरेन वापरा | थांबणे थांबला थांबेन थांबा | फिरणे फिरला फिरेन फिरा
ओढणे ओढला ओढेन ओढा | ढकलणे ढकलला ढकलेन ढकला | भरणे भरला भरेन भरा | लपणे लपला लपेन लपा
दिसणे दिसला दिसेन दिसा | शिकवणे शिकवला शिकवेन शिकवा | पोहोचणे पोहोचला पोहोचेन पोहोचा | जेवणे जेवला जेवेन जेवा
"""


# The transitive verbs: in the perfective the subject stands in the
# ergative and the verb agrees with the object, or takes the neuter
# singular without one (मी केले, तू केलेस, आम्ही खाल्ले), never with the
# subject.  Verbs that take a nominative subject though they have an
# object (बोलणे, शिकणे, विसरणे, पिणे, समजणे, भेटणे, जेवणे) are not here.
# Without a row, the module takes a causative in -वणे after a consonant
# (शिकवणे, बसवणे) as transitive.
TRANSITIVE = """
करणे देणे घेणे म्हणणे सांगणे नेणे मागणे पाहणे धुणे गाणे खाणे बघणे लिहिणे वाचणे ऐकणे
मारणे धरणे सोडणे ठेवणे आणणे विचारणे विकणे शोधणे पुसणे फेकणे तोडणे फोडणे
 वापरणे ओढणे ढकलणे भरणे टाकणे लावणे काढणे कापणे बांधणे घालणे
पकडणे मोजणे ओळखणे शिवणे चोरणे पाळणे उचलणे झाडणे निवडणे जाळणे 
 विणणे चावणे चाखणे गिळणे बोलावणे खणणे कुटणे
शिंपडणे कुरतडणे पेरणे ढवळणे घासणे चिरणे कातरणे भाजणे तळणे मळणे चोळणे रगडणे पिळणे
झाकणे फाडणे जोडणे मोडणे पाडणे सांडणे ओतणे गुंडाळणे सोलणे कोरणे खोदणे
"""


def nfc(s):
    return unicodedata.normalize("NFC", s)


def rows():
    out = {}
    for line in nfc(ROWS).strip().splitlines():
        f = line.split("\t")
        out[f[0]] = f[1:] + ["-"]
    for verb in nfc(TRANSITIVE).split():
        out.setdefault(verb, ["-"] * (len(COLUMNS) - 1) + ["-"])[-1] = "erg"
    return out


def is_devanagari(text):
    return all("\u0900" <= c <= "\u097f" for c in text)


def format_errors(entries):
    errors = []
    for key, fields in entries.items():
        if not key.endswith("णे") or len(key) <= 2 or not is_devanagari(key):
            errors.append(f"{key}: not an infinitive in -णे")
        if len(fields) != len(COLUMNS):
            errors.append(f"{key}: {len(fields)} fields, not {len(COLUMNS)}")
            continue
        for column, cell in zip(COLUMNS, fields):
            if cell == "-" or (column == "agreement" and cell == "erg"):
                continue
            pieces = cell.split(",")
            want = {"future": 6, "imperative": 5}.get(column, 1)
            if len(pieces) != want:
                errors.append(f"{key}: {column} has {len(pieces)} forms, not {want}")
            if not all(p and is_devanagari(p) for p in pieces):
                errors.append(f"{key}: {column} is not Devanagari: {cell}")
    return errors


def table_text(entries):
    lines = [
        "# Marathi irregular verbs, written by hand by the zelvo developers from the",
        "# grammar of standard Marathi (tools/mar_lexicon.py; no public paradigms).",
        "# An absent cell (\"-\") takes the rule: present base stem + त, perfective base",
        "# stem + ल, subjunctive base stem + ाव, future and imperative endings on the",
        "# stem, completive stem + ून, purposive stem + ायला, prospective stem + णार.",
        "# The future has six comma-separated forms [1sg, 2sg, 3sg, 1pl, 2pl, 3pl],",
        "# the imperative five [2sg, 2pl, 1, 3sg, 3pl]. Agreement \"erg\": a transitive",
        "# verb, whose perfective agrees with its object, not its subject.",
        "# lemma\tpresent\tperfective\tsubjunctive\tfuture\timperative\tcompletive\tpurposive\tprospective\tagreement",
    ]
    lines += ["\t".join([k] + f) for k, f in entries.items()]
    return "\n".join(lines) + "\n"


def build():
    entries = rows()
    errors = format_errors(entries)
    if errors:
        sys.exit("\n".join(errors))
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text(table_text(entries), encoding="utf-8")
    print(f"{TABLE.relative_to(ROOT)}: {len(entries)} rows")


def common_verbs():
    out = {}
    for group in nfc(COMMON).replace("\n", "|").split("|"):
        if group.strip():
            verb, *forms = group.split()
            out[verb] = forms
    return out


def check():
    import zelvo

    errors = format_errors(rows())
    print(f"format: {len(rows())} rows, {len(errors)} errors")
    for e in errors:
        print(f"    {e}")
    verbs = common_verbs()
    right = 0
    transitive = set(nfc(TRANSITIVE).split())
    for verb, (perf, fut, imp) in verbs.items():
        r = zelvo.conjugate(verb, "mar")
        # transitive by the list, or by the module's shape rule (a causative
        # in -वणे): the rows of the two genders are then one
        erg = verb in transitive or r.perfective_masculine == r.perfective_feminine
        if erg and perf.endswith("ा"):
            perf = perf[:-1] + "े"  # the neuter singular: केले
        got = (r.perfective_masculine[2], r.future[0], r.imperative[1])
        if got == (perf, fut, imp):
            right += 1
        else:
            print(f"    {verb}: {perf} {fut} {imp} (module {' '.join(got)})")
    print(f"common verbs right in the three telling cells: {right}/{len(verbs)}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    check() if args.check else build()


if __name__ == "__main__":
    main()
