"""Generates data/bul/overrides.tsv and checks the Bulgarian conjugator.

    python tools/bul_overrides.py            # write the table, then check
    python tools/bul_overrides.py --check    # check only (needs the built module)

The table is the Bulgarian row override table: the 1sg present, then one
field per feature tag (39 columns, in the order of TAGS); "-" leaves the cell
to the rule.  The module has one rule, the present of the a-conjugation
(чакам, чакаш, чака, чакаме, чакате, чакат; the athematic дам and ям and
their compounds take -еш, -е: продадеш, изядеш), so a row holds every cell
of its verb except the present cells that rule gets right (the module run
over an empty table and an empty class guesser: its rule by itself).

Rows come from
1. every paradigm of ../shared/sources/unimorph/bul.tsv (definite forms,
   which the table does not read, are left out; a reflexive lemma whose bare
   verb the source lacks is keyed by the bare verb with its clitic се/си
   dropped from every form; one whose bare verb the source has is left out);
2. common verbs the source lacks, above all those outside -ам/-ям that only
   a key can reach (ида, искам, видя, дойда ...), written from knowledge of
   the language by principal parts (KNOWN below) and expanded by paradigm();
3. fixes to source cells (FIXES), each with a test case.

The check conjugates every source lemma with the built module and reports
the source cells it reproduces, the same by the rule alone (no table), and
the cross-check: the table written without a fixed tenth of the source
lemmas (common.held_out) and the module's cells for that tenth, run through
the real C++ rules (common.cross_check); there only the rule-made present of
the -ам/-ям verbs counts, the one thing the module makes for a verb it does
not know.
"""

import argparse
import collections
import pathlib
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402
from common import features, held_out, percent, unimorph  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "bul" / "overrides.tsv"

PERSONS = ["1;SG", "2;SG", "3;SG", "1;PL", "2;PL", "3;PL"]
GENDERS = ["MASC;SG", "FEM;SG", "NEUT;SG", "PL"]
TAGS = ([f"V;IND;PRS;{p}" for p in PERSONS] + [f"V;IND;PST;{p}" for p in PERSONS]
        + [f"V;IND;PROG;PST;{p}" for p in PERSONS] + ["V;IMP;2;SG", "V;IMP;2;PL", "V.CVB"]
        + [f"V.PTCP;ACT;PST;{g};INDF" for g in GENDERS]
        + [f"V.PTCP;ACT;PST;NFH;{g};INDF" for g in GENDERS]
        + [f"V.PTCP;ACT;PRS;{g};INDF" for g in GENDERS]
        + [f"V.PTCP;PASS;PST;{g};INDF" for g in GENDERS]
        + ["V.MSDR;NEUT;SG;INDF", "V.MSDR;PL;INDF"])
TAG_OF = {features(t): t for t in TAGS}
# The tags the result shows (the plural verbal noun is read but not shown).
SHOWN = [t for t in TAGS if t != "V.MSDR;PL;INDF"]

# ---- Verbs from knowledge of the language --------------------------------

VOWELS = set("аъоуеиюя")


def gendered(masc, alternate, renarrative=False):
    """The four indefinite forms (masc, fem, neut sg, pl) of a participle
    from its masculine: -ъл drops the ъ (могъл, могла), and a я that stands
    for the old ят in the stem's last syllable becomes е in the plural
    (видял, видели; влязъл, влезли; but стоял, стояли; рязал, рязали).  In
    the renarrative participle, made on the imperfect stem, the я after a
    vowel and the а after ж, ч, ш alternate too (стоял, стоели; лежал,
    лежели), as in the imperfect itself (стоях, стоеше; лежах, лежеше)."""
    base = masc[:-2] + masc[-1] if masc.endswith("ъл") else masc
    plural = base[:-1]
    if alternate:
        for i in range(len(plural) - 1, -1, -1):
            if plural[i] in VOWELS:
                before = plural[i - 1] if i > 0 else ""
                if ((plural[i] == "я" and (renarrative or before not in VOWELS))
                        or (renarrative and plural[i] == "а" and before in "жчш" and before)):
                    plural = plural[:i] + "е" + plural[i + 1:]
                break
    return [masc, base[:-1] + base[-1] + "а", base + "о", plural + base[-1] + "и"]


def paradigm(p1, p3=None, a1=None, imp=None, *, a3=None, i1=None, i3=None, l=None, nfh=None,
             prs=None, pas=None, cvb=None, n=None, pf=False, trans=True, present=None,
             alternate_l=None):
    """Every cell of one verb from its principal parts.  For the
    a-conjugation (p3 None) everything follows from the 1sg; otherwise p3
    (3sg present), a1 (aorist 1sg) and imp (imperative 2sg) are given and
    the rest defaults to the regular shapes (i1 -ех, l from the aorist, the
    renarrative participle from the imperfect)."""
    if p3 is None:
        s = p1[:-1]
        pres = [p1, s + "ш", s, s + "ме", s + "те", s + "т"]
        a1 = a1 or s + "х"
        i1 = i1 or s + "х"
        i3 = i3 or i1[:-1] + "ше"
        imp = imp or s + "й"
        prs_default, cvb_default, n_default = s + "щ", s + "йки", s + "не"
        alternate = False
    else:
        # The athematic дам, ям and their compounds: 3pl from the e-stem.
        third = p3[:-1] + "ат" if p1.endswith("м") else p1 + "т"
        pres = [p1, p3 + "ш", p3, p3 + "м", p3 + "те", third]
        i1 = i1 or p3[:-1] + "ех"
        i3 = i3 or p3[:-1] + "еше"
        prs_default, cvb_default, n_default = p3[:-1] + "ещ", p3[:-1] + "ейки", None
        alternate = True
    pres = present or pres
    a3 = a3 or a1[:-1]
    imp_pl = imp[:-1] + "ете" if imp.endswith("и") else imp + "те"
    cells = dict(zip(TAGS[0:6], pres))
    cells.update(zip(TAGS[6:12], [a1, a3, a3, a1 + "ме", a1 + "те", a1 + "а"]))
    cells.update(zip(TAGS[12:18], [i1, i3, i3, i1 + "ме", i1 + "те", i1 + "а"]))
    cells["V;IMP;2;SG"], cells["V;IMP;2;PL"] = imp, imp_pl
    cells.update(zip(TAGS[21:25], gendered(l or a1[:-1] + "л",
                                           alternate if alternate_l is None else alternate_l)))
    cells.update(zip(TAGS[25:29], gendered(nfh or i1[:-1] + "л", alternate, renarrative=True)))
    if not pf:
        cells.update(zip(TAGS[29:33], gendered(prs or prs_default, False)))
        cells["V.CVB"] = cvb or cvb_default
        noun = n or n_default
        if noun:
            cells["V.MSDR;NEUT;SG;INDF"] = noun
            cells["V.MSDR;PL;INDF"] = noun[:-1] + "ия"
    if trans and pas:
        cells.update(zip(TAGS[33:37], gendered(pas, alternate)))
    return cells


def a_verb(p1, *, pf=False, trans=True, **kw):
    """An a-conjugation verb: its passive participle in -н when transitive."""
    return paradigm(p1, pf=pf, trans=trans, pas=kw.pop("pas", p1[:-1] + "н"), **kw)


def i_verb(p1, pas=None, *, pf=True, i1=None, n=None, prs=None):
    """An и-conjugation verb (правя, прави, правих, прави); the imperfect in
    -ях/-ах given where the ending is stressed (реша́: решах)."""
    p3 = p1[:-1] + "и"
    return paradigm(p1, p3, p1[:-1] + "их", p3, pf=pf, i1=i1, n=n, prs=prs, pas=pas,
                    trans=pas is not None)


def na_verb(p1, pas=None):
    """A perfective verb in -на (вдигна, вдигне, вдигнах, вдигни)."""
    s = p1[:-1]
    return paradigm(p1, s + "е", s + "ах", s + "и", pf=True, pas=pas, trans=pas is not None)


# Common verbs the source lacks.  Perfective verbs have no present
# participle, verbal adverb or verbal noun; intransitive ones no passive.
KNOWN = {
    # съм: the one verb with a present of its own; its aorist and
    # imperfect coincide (бях, беше).
    "съм": paradigm("съм", "е", "бях", "бъди", a3="беше", i1="бях", i3="беше", l="бил",
                    nfh="бил", cvb="бидейки", present=["съм", "си", "е", "сме", "сте", "са"],
                    trans=False) | {t: None for t in TAGS[29:33]},
    "ида": paradigm("ида", "иде", "идох", "иди", a3="иде", l=None, trans=False,
                    prs="идещ") | {t: None for t in TAGS[21:25]},
    "дойда": paradigm("дойда", "дойде", "дойдох", "ела", a3="дойде", l="дошъл", pf=True,
                      trans=False),
    "отида": paradigm("отида", "отиде", "отидох", "отиди", a3="отиде", l="отишъл", pf=True,
                      trans=False),
    "видя": paradigm("видя", "види", "видях", "виж", l="видял", nfh="видел", pas="видян",
                     pf=True),
    "спя": paradigm("спя", "спи", "спах", "спи", i1="спях", nfh="спял", prs="спящ", n="спане",
                    trans=False),
    "стоя": paradigm("стоя", "стои", "стоях", "стой", i1="стоях", prs="стоящ", n="стоене",
                     trans=False),
    "лежа": paradigm("лежа", "лежи", "лежах", "лежи", i1="лежах", prs="лежащ", n="лежане",
                     trans=False),
    "седя": paradigm("седя", "седи", "седях", "седи", i1="седях", prs="седящ", n="седене",
                     trans=False),
    "летя": paradigm("летя", "лети", "летях", "лети", i1="летях", prs="летящ", n="летене",
                     trans=False),
    "вървя": paradigm("вървя", "върви", "вървях", "върви", i1="вървях", prs="вървящ",
                      n="вървене", trans=False),
    "мълча": paradigm("мълча", "мълчи", "мълчах", "мълчи", i1="мълчах", prs="мълчащ",
                      n="мълчане", trans=False),
    "държа": paradigm("държа", "държи", "държах", "дръж", i1="държах", prs="държащ",
                      n="държане", pas="държан"),
    "легна": paradigm("легна", "легне", "легнах", "легни", pf=True, trans=False),
    "седна": paradigm("седна", "седне", "седнах", "седни", pf=True, trans=False),
    "мисля": paradigm("мисля", "мисли", "мислих", "мисли", n="мислене", pas="мислен"),
    "помисля": paradigm("помисля", "помисли", "помислих", "помисли", pf=True, pas="помислен"),
    "направя": paradigm("направя", "направи", "направих", "направи", pf=True, pas="направен"),
    "взема": paradigm("взема", "вземе", "взех", "вземи", a3="взе", l="взел", pf=True,
                      pas="взет"),
    "напиша": paradigm("напиша", "напише", "написах", "напиши", pf=True, pas="написан"),
    "отговоря": paradigm("отговоря", "отговори", "отговорих", "отговори", pf=True,
                         trans=False),
    "науча": paradigm("науча", "научи", "научих", "научи", pf=True, pas="научен"),
    "помогна": paradigm("помогна", "помогне", "помогнах", "помогни", pf=True, trans=False),
    "свърша": paradigm("свърша", "свърши", "свърших", "свърши", pf=True, pas="свършен"),
    "върна": paradigm("върна", "върне", "върнах", "върни", pf=True, pas="върнат"),
    "нося": paradigm("нося", "носи", "носих", "носи", n="носене", pas="носен"),
    "водя": paradigm("водя", "води", "водих", "води", n="водене", pas="воден"),
    "сложа": paradigm("сложа", "сложи", "сложих", "сложи", pf=True, pas="сложен"),
    "оставя": paradigm("оставя", "остави", "оставих", "остави", pf=True, pas="оставен"),
    "остана": paradigm("остана", "остане", "останах", "остани", pf=True, trans=False),
    "намеря": paradigm("намеря", "намери", "намерих", "намери", pf=True, pas="намерен"),
    "помня": paradigm("помня", "помни", "помних", "помни", n="помнене", pas="помнен"),
    "запомня": paradigm("запомня", "запомни", "запомних", "запомни", pf=True, pas="запомнен"),
    "затворя": paradigm("затворя", "затвори", "затворих", "затвори", pf=True, pas="затворен"),
    "мия": paradigm("мия", "мие", "мих", "мий", n="миене", pas="мит"),
    "измия": paradigm("измия", "измие", "измих", "измий", pf=True, pas="измит"),
    "готвя": paradigm("готвя", "готви", "готвих", "готви", n="готвене", pas="готвен"),
    "родя": paradigm("родя", "роди", "родих", "роди", pf=True, pas="роден"),
    "играя": paradigm("играя", "играе", "играх", "играй", n="игране", pas="игран"),
    "свиря": paradigm("свиря", "свири", "свирих", "свири", n="свирене", pas="свирен"),
    "броя": paradigm("броя", "брои", "броих", "брой", i1="броях", prs="броящ", n="броене",
                     pas="броен"),
    "почна": paradigm("почна", "почне", "почнах", "почни", pf=True, pas="почнат"),
    "сменя": paradigm("сменя", "смени", "смених", "смени", pf=True, pas="сменен"),
    "тръгна": paradigm("тръгна", "тръгне", "тръгнах", "тръгни", pf=True, trans=False),
    "падна": paradigm("падна", "падне", "паднах", "падни", pf=True, trans=False),
    "хвана": paradigm("хвана", "хване", "хванах", "хвани", pf=True, pas="хванат"),
    "пусна": paradigm("пусна", "пусне", "пуснах", "пусни", pf=True, pas="пуснат"),
    "разкажа": paradigm("разкажа", "разкаже", "разказах", "разкажи", pf=True, pas="разказан"),
    "покажа": paradigm("покажа", "покаже", "показах", "покажи", pf=True, pas="показан"),
    "смея": paradigm("смея", "смее", "смях", "смей", l="смял", n="смеене", trans=False),
    "зная": paradigm("зная", "знае", "знах", "знай", n="знаене", trans=False),
    "обадя": i_verb("обадя"),
    "позвъня": i_verb("позвъня", i1="позвънях"),
    "поканя": i_verb("поканя", "поканен"),
    "получа": i_verb("получа", "получен"),
    "представя": i_verb("представя", "представен"),
    "приготвя": i_verb("приготвя", "приготвен"),
    "сготвя": i_verb("сготвя", "сготвен"),
    "усетя": i_verb("усетя", "усетен"),
    "извадя": i_verb("извадя", "изваден"),
    "изпратя": i_verb("изпратя", "изпратен"),
    "изпълня": i_verb("изпълня", "изпълнен", i1="изпълнях"),
    "изуча": i_verb("изуча", "изучен"),
    "завърша": i_verb("завърша", "завършен"),
    "защитя": i_verb("защитя", "защитен", i1="защитях"),
    "намаля": i_verb("намаля", "намален", i1="намалях"),
    "наруша": i_verb("наруша", "нарушен", i1="нарушах"),
    "обиколя": i_verb("обиколя", "обиколен", i1="обиколях"),
    "обидя": i_verb("обидя", "обиден"),
    "оправя": i_verb("оправя", "оправен"),
    "помоля": i_verb("помоля", "помолен"),
    "предложа": i_verb("предложа", "предложен"),
    "скоча": i_verb("скоча"),
    "сторя": i_verb("сторя", "сторен", i1="сторях"),
    "стопля": i_verb("стопля", "стоплен"),
    "ударя": i_verb("ударя", "ударен"),
    "уловя": i_verb("уловя", "уловен", i1="уловях"),
    "хвърля": i_verb("хвърля", "хвърлен"),
    "почистя": i_verb("почистя", "почистен"),
    "потърся": i_verb("потърся", "потърсен"),
    "подготвя": i_verb("подготвя", "подготвен"),
    "върша": i_verb("върша", "вършен", pf=False, n="вършене"),
    "гоня": i_verb("гоня", "гонен", pf=False, n="гонене"),
    "пазя": i_verb("пазя", "пазен", pf=False, n="пазене"),
    "преча": i_verb("преча", pf=False, n="пречене"),
    "тегля": i_verb("тегля", "теглен", pf=False, n="теглене"),
    "чистя": i_verb("чистя", "чистен", pf=False, n="чистене"),
    "следя": i_verb("следя", "следен", pf=False, i1="следях", n="следене", prs="следящ"),
    "твърдя": i_verb("твърдя", "твърден", pf=False, i1="твърдях", n="твърдене",
                     prs="твърдящ"),
    "успокоя": paradigm("успокоя", "успокои", "успокоих", "успокой", i1="успокоях", pf=True,
                        pas="успокоен"),
    "мина": na_verb("мина"),
    "премина": na_verb("премина"),
    "замина": na_verb("замина"),
    "загина": na_verb("загина"),
    "стигна": na_verb("стигна"),
    "отвърна": na_verb("отвърна"),
    "срещна": na_verb("срещна", "срещнат"),
    "вдигна": na_verb("вдигна", "вдигнат"),
    "натисна": na_verb("натисна", "натиснат"),
    "обърна": na_verb("обърна", "обърнат"),
    "целуна": na_verb("целуна", "целунат"),
    "пипна": na_verb("пипна", "пипнат"),
    "спра": paradigm("спра", "спре", "спрях", "спри", i1="спрях", l="спрял", nfh="спрял",
                     pf=True, pas="спрян"),
    "успея": paradigm("успея", "успее", "успях", "успей", l="успял", pf=True, trans=False),
    "заспя": paradigm("заспя", "заспи", "заспах", "заспи", i1="заспях", pf=True, trans=False),
    "запиша": paradigm("запиша", "запише", "записах", "запиши", pf=True, pas="записан"),
    "откажа": paradigm("откажа", "откаже", "отказах", "откажи", pf=True, pas="отказан"),
    "открия": paradigm("открия", "открие", "открих", "открий", pf=True, pas="открит"),
    "покрия": paradigm("покрия", "покрие", "покрих", "покрий", pf=True, pas="покрит"),
    "скрия": paradigm("скрия", "скрие", "скрих", "скрий", pf=True, pas="скрит"),
    "умия": paradigm("умия", "умие", "умих", "умий", pf=True, pas="умит"),
    "шия": paradigm("шия", "шие", "ших", "ший", n="шиене", pas="шит"),
    "трия": paradigm("трия", "трие", "трих", "трий", n="триене", pas="трит"),
    "позная": paradigm("позная", "познае", "познах", "познай", pf=True, pas="познат"),
    "лъжа": paradigm("лъжа", "лъже", "лъгах", "лъжи", n="лъгане", pas="лъган"),
    "отрежа": paradigm("отрежа", "отреже", "отрязах", "отрежи", pf=True, pas="отрязан"),
    "свържа": paradigm("свържа", "свърже", "свързах", "свържи", pf=True, pas="свързан"),
    "чеша": paradigm("чеша", "чеше", "чесах", "чеши", n="чесане", pas="чесан"),
    "погреба": paradigm("погреба", "погребе", "погребах", "погреби", pf=True, pas="погребан"),
    "сипя": paradigm("сипя", "сипе", "сипах", "сипи", pf=True, pas="сипан"),
    "привлека": paradigm("привлека", "привлече", "привлякох", "привлечи", a3="привлече",
                         i1="привлечах", l="привлякъл", pf=True, pas="привлечен"),
    "отрека": paradigm("отрека", "отрече", "отрекох", "отречи", a3="отрече", i1="отречах",
                       l="отрекъл", pf=True, pas="отречен"),
    "рева": paradigm("рева", "реве", "ревах", "реви", i1="ревях", prs="ревящ", n="ревене",
                     trans=False),
    "трая": paradigm("трая", "трае", "траях", "трай", n="траене", trans=False),
    "умея": paradigm("умея", "умее", "умях", "умей", l="умял", n="умеене", trans=False),
    "плюя": paradigm("плюя", "плюе", "плюх", "плюй", n="плюене", pas="плют"),
    "излея": paradigm("излея", "излее", "излях", "излей", l="излял", pf=True, pas="излят"),
    "облея": paradigm("облея", "облее", "облях", "облей", l="облял", pf=True, pas="облят"),
    "увия": paradigm("увия", "увие", "увих", "увий", pf=True, pas="увит"),
    "отпия": paradigm("отпия", "отпие", "отпих", "отпий", pf=True, pas="отпит"),
    "осъзная": paradigm("осъзная", "осъзнае", "осъзнах", "осъзнай", pf=True, pas="осъзнат"),
    "черпя": i_verb("черпя", "черпен", pf=False, n="черпене"),
    "ровя": i_verb("ровя", "ровен", pf=False, n="ровене"),
    "ръся": i_verb("ръся", "ръсен", pf=False, n="ръсене"),
    "проуча": i_verb("проуча", "проучен"),
    "угася": i_verb("угася", "угасен"),
    "удавя": i_verb("удавя", "удавен"),
    "употребя": i_verb("употребя", "употребен", i1="употребях"),
    "уморя": i_verb("уморя", "уморен", i1="уморях"),
    "ограбя": i_verb("ограбя", "ограбен"),
    "опазя": i_verb("опазя", "опазен"),
    "помълча": i_verb("помълча", i1="помълчах"),
    "попреча": i_verb("попреча"),
    "сгреша": i_verb("сгреша", i1="сгрешах"),
    "стъпя": i_verb("стъпя"),
    "превърна": na_verb("превърна", "превърнат"),
    "пъхна": na_verb("пъхна", "пъхнат"),
    "трогна": na_verb("трогна", "трогнат"),
    "тръсна": na_verb("тръсна", "тръснат"),
    "кихна": na_verb("кихна"),
    "цъфна": na_verb("цъфна"),
    "хрумна": na_verb("хрумна"),
    "привикна": na_verb("привикна"),
    "трепна": na_verb("трепна"),
    # a-conjugation verbs: the present by the rule, the rest from the stem.
    "участвам": a_verb("участвам", trans=False),
    "реагирам": a_verb("реагирам", trans=False),
    "образувам": a_verb("образувам"),
    "пробвам": a_verb("пробвам"),
    "смятам": a_verb("смятам"),
    "трупам": a_verb("трупам"),
    "търкам": a_verb("търкам"),
    "цапам": a_verb("цапам"),
    "опитвам": a_verb("опитвам"),
    "опитам": a_verb("опитам", pf=True),
    "почувствам": a_verb("почувствам", pf=True),
    "извикам": a_verb("извикам", pf=True),
    "запитам": a_verb("запитам", pf=True),
    "огледам": a_verb("огледам", pf=True),
    "избягам": a_verb("избягам", pf=True, trans=False),
    "помахам": a_verb("помахам", pf=True, trans=False),
    "почукам": a_verb("почукам", pf=True, trans=False),
    "изпращам": a_verb("изпращам"),
    "показвам": a_verb("показвам"),
    "разказвам": a_verb("разказвам"),
    "завършвам": a_verb("завършвам"),
    "продължавам": a_verb("продължавам"),
    "събирам": a_verb("събирам"),
    "изучавам": a_verb("изучавам"),
    "подготвям": a_verb("подготвям"),
    "приготвям": a_verb("приготвям"),
    "представям": a_verb("представям"),
    "предлагам": a_verb("предлагам"),
    "приемам": a_verb("приемам"),
    "посрещам": a_verb("посрещам"),
    "изпълнявам": a_verb("изпълнявам"),
    "проверявам": a_verb("проверявам"),
    "заключвам": a_verb("заключвам"),
    "поставям": a_verb("поставям"),
    "хвърлям": a_verb("хвърлям"),
    "откривам": a_verb("откривам"),
    "покривам": a_verb("покривам"),
    "скривам": a_verb("скривам"),
    "измервам": a_verb("измервам"),
    "поръчвам": a_verb("поръчвам"),
    "заминавам": a_verb("заминавам", trans=False),
    "почивам": a_verb("почивам", trans=False),
    "скачам": a_verb("скачам", trans=False),
    "закъснявам": a_verb("закъснявам", trans=False),
    "бързам": a_verb("бързам", trans=False),
    "присъствам": a_verb("присъствам", trans=False),
    "призная": paradigm("призная", "признае", "признах", "признай", pf=True, pas="признат"),
    "искам": a_verb("искам"),
    "имам": a_verb("имам", trans=False),
    "нямам": a_verb("нямам", trans=False),
    # знам is the short 1sg of зная: the rest of its present is зная's.
    "знам": a_verb("знам", a1="знах", i1="знаех", imp="знай", prs="знаещ", cvb="знаейки",
                   n="знаене", trans=False,
                   present=["знам", "знаеш", "знае", "знаем", "знаете", "знаят"]),
    "давам": a_verb("давам"),
    "гледам": a_verb("гледам"),
    "питам": a_verb("питам"),
    "идвам": a_verb("идвам", trans=False),
    "отивам": a_verb("отивам", trans=False),
    "харесвам": a_verb("харесвам"),
    "пускам": a_verb("пускам"),
    "хващам": a_verb("хващам"),
    "слагам": a_verb("слагам"),
    "оставям": a_verb("оставям"),
    "оставам": a_verb("оставам", trans=False),
    "намирам": a_verb("намирам"),
    "затварям": a_verb("затварям"),
    "отговарям": a_verb("отговарям", trans=False),
    "почакам": a_verb("почакам", pf=True),
    "купувам": a_verb("купувам"),
    "рисувам": a_verb("рисувам"),
    "плувам": a_verb("плувам", trans=False),
    "дишам": a_verb("дишам"),
    "сядам": a_verb("сядам", trans=False),
    "връщам": a_verb("връщам"),
    "раждам": a_verb("раждам"),
    "свършвам": a_verb("свършвам"),
    "сменям": a_verb("сменям"),
    "позволявам": a_verb("позволявам"),
    "карам": a_verb("карам"),
    # дам's compounds: the present of дам, the rest regular from it.
    "продам": paradigm("продам", "продаде", "продадох", "продай", a3="продаде", i1="продадях",
                       l="продал", nfh="продадял", pf=True, pas="продаден"),
    "предам": paradigm("предам", "предаде", "предадох", "предай", a3="предаде", i1="предадях",
                       l="предал", nfh="предадял", pf=True, pas="предаден"),
    "издам": paradigm("издам", "издаде", "издадох", "издай", a3="издаде", i1="издадях",
                      l="издал", nfh="издадял", pf=True, pas="издаден"),
    "изям": paradigm("изям", "изяде", "изядох", "изяж", a3="изяде", i1="изядях", l="изял",
                     nfh="изядял", pf=True, pas="изяден", alternate_l=False),
}

# Source cells that are wrong, with the form that stands instead (None: the
# verb has no such form).
FIXES = {
    # ставам (get up, become) is intransitive: no passive participle ставан.
    "ставам": {f"V.PTCP;PASS;PST;{g};INDF": None for g in GENDERS},
    # благодаря (thank, with на) has no passive participle: благодарен is
    # the adjective "grateful".
    "благодаря": {f"V.PTCP;PASS;PST;{g};INDF": None for g in GENDERS},
    # The imperative of режа is режи (as пиша, пиши), not the 3sg реже.
    "режа": {"V;IMP;2;SG": "режи"},
}

# ---- The source ----------------------------------------------------------

CLITICS = (" се", " си")


def read_source(source=None):
    """{1sg: {tag: form}} from the UniMorph paradigms (`source`, as
    common.unimorph gives it; by default all of them), definite forms left
    out; a reflexive lemma keyed by its bare verb when the source lacks that
    verb (its forms without the clitic), else left out."""
    source = source if source is not None else unimorph("bul")
    bare = {lemma for lemma in source if " " not in lemma}
    paradigms = {}
    for lemma, forms in source.items():
        key, clitic = lemma, None
        if " " in lemma:
            key, _, rest = lemma.partition(" ")
            clitic = " " + rest
            if key in bare or clitic not in CLITICS:
                continue
        cells = {}
        for form, feats in forms:
            tag = TAG_OF.get(feats)
            if tag is None:
                continue
            if clitic:
                if not form.endswith(clitic):
                    continue
                form = form[:-len(clitic)]
            cells[tag] = form
        paradigms[key] = cells
    return paradigms


def target(paradigms):
    """The cells the table must give: the source with FIXES applied."""
    out = {lemma: dict(cells) for lemma, cells in paradigms.items()}
    for lemma, fixes in FIXES.items():
        cells = out.setdefault(lemma, {})
        for tag, form in fixes.items():
            if form is None:
                cells.pop(tag, None)
            else:
                cells[tag] = form
    return out


HEADER = """\
# Bulgarian row override table: one line per verb, keyed by its 1sg present,
# then one cell per feature tag in the column order below (present, aorist
# and imperfect in six persons; imperative 2sg, 2pl; verbal adverb; the
# indefinite past active participle, renarrative past participle, present
# active participle and past passive participle, each masc sg, fem sg, neut
# sg, pl; verbal noun sg and pl).  "-" leaves the cell to the rule, which
# makes only the present of verbs in -ам/-ям (чакам, чакаш, ...; дам, ям and
# their compounds: продадеш, изядеш); a present cell "-" of any other verb,
# and every other "-" cell, is a form the verb lacks.
# Rows: every verb of the UniMorph Bulgarian paradigms (definite participle
# and noun forms left out; the reflexive lemmas whose bare verb the source
# lacks, such as "надявам се", keyed by the bare verb with се/си dropped from
# each form; those whose bare verb it has, such as "уча се", left out).
# Kept out of the source: the passive participles ставан of the intransitive
# ставам and благодарен (an adjective) of благодаря; corrected: the
# imperative реже of режа (режи).  Then common verbs the source lacks (съм, ида, дойда, видя, искам,
# продам, изям ...), written from knowledge of the language, and the cells
# the source lacks for имам (the verbal noun имане).
# Generated by tools/bul_overrides.py.  Source: UniMorph Bulgarian (bul),
# CC BY-SA 3.0; the derived table is shared under the same licence.
"""


def build_rows(paradigms, hand=lambda verb: True):
    """{1sg: [39 cells]}: the source verbs (fixed), then the known ones (of
    the verbs `hand` admits: the cross-check leaves out the held-out tenth)."""
    cells_of = dict(target(paradigms))
    for verb, cells in KNOWN.items():
        if not hand(verb):
            continue
        # The source's cells win; a hand row fills the ones it lacks (the
        # verbal noun имане, which the source's reflexive имам се has not).
        cells_of[verb] = {**{t: c for t, c in cells.items() if c}, **cells_of.get(verb, {})}
    order = ["чакам"] + sorted(v for v in cells_of if v != "чакам")
    rules = rules_cells(order)
    rows = collections.OrderedDict()
    for verb in order:
        cells = cells_of[verb]
        rows[verb] = [cells[t] if cells.get(t) and cells[t] != rules[verb].get(t) else "-"
                      for t in TAGS]
    return rows


def rules_cells(verbs):
    """{verb: {tag: form or None}}: the cells the module's rule gives each of
    `verbs` by itself (the override table and the class guesser empty): the
    present of the a-conjugation; {} for a verb it refuses."""
    data_dir = common.with_tables({"bul/overrides.tsv": "", "bul/guess.tsv": ""})
    try:
        results = common.Runner(data_dir).conjugate("bul", list(verbs))
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    return {verb: {} if "error" in r else shown_cells(r) for verb, r in results.items()}


def table_text(rows):
    lines = [HEADER, "# lemma\t" + "\t".join(TAGS) + "\n"]
    lines += ["\t".join([verb] + cells) + "\n" for verb, cells in rows.items()]
    return "".join(lines)


def as_cells(rows):
    return {v: {t: c for t, c in zip(TAGS, cells) if c != "-"} for v, cells in rows.items()}


# ---- The check -----------------------------------------------------------

ROWS = [("present_all", 0, 6), ("aorist", 6, 12), ("imperfect", 12, 18),
        ("imperative", 18, 20), ("past_participle", 21, 25), ("imperfect_participle", 25, 29),
        ("present_participle", 29, 33), ("passive_participle", 33, 37)]


def shown_cells(result):
    """{tag: form} of a result as Runner or zelvo gives it."""
    get = result.get if isinstance(result, dict) else lambda n: getattr(result, n)
    out = {}
    for name, a, b in ROWS:
        out.update(zip(TAGS[a:b], get(name)))
    out["V.CVB"] = get("verbal_adverb")
    out["V.MSDR;NEUT;SG;INDF"] = get("verbal_noun")
    return out


def score(want, cell):
    """(agree, total, misses) over the shown tags the source fills."""
    agree = total = 0
    misses = []
    for lemma, cells in want.items():
        for tag in SHOWN:
            if tag not in cells:
                continue
            total += 1
            got = cell(lemma, tag)
            if got == cells[tag]:
                agree += 1
            else:
                misses.append(f"{lemma} {tag}: {got} != {cells[tag]}")
    return agree, total, misses


def full_score(lemma, result, cells):
    """(agree, total) over the shown cells of one verb the source fills;
    `result` as common.table() gives it (None: refused)."""
    tags = [t for t in SHOWN if t in cells]
    if result is None:
        return 0, len(tags)
    got = shown_cells(result)
    return sum(got[t] == cells[t] for t in tags), len(tags)


def write_tables(kept):
    """The table written from the source verbs in `kept` and the hand rows
    of the verbs outside the held-out tenth."""
    return {"bul/overrides.tsv": table_text(build_rows(kept, hand=lambda v: not held_out(v)))}


def figures(paradigms=None):
    """The three figures, through the module's own rules (common.figures):
    committed tables and rules alone over every shown source cell, and the
    unknown-verb check of the held-out tenth."""
    want = dict(sorted(target(paradigms or read_source()).items()))
    return common.figures("bul", want, write_tables, full_score)


def check(paradigms):
    want = target(paradigms)
    common.report("bul", figures(paradigms))
    try:
        import zelvo
    except ImportError:
        print("zelvo is not installed: no check of the installed module")
        return
    results = {v: shown_cells(zelvo.conjugate(v, "bul")) for v in want}
    agree, total, misses = score(want, lambda v, t: results[v][t])
    print(f"bul installed module: {percent(agree, total)} source cells over {len(want)} verbs")
    for m in misses[:10]:
        print("  " + m)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the table")
    args = ap.parse_args()
    paradigms = read_source()
    if not args.check:
        rows = build_rows(paradigms)
        OUT.parent.mkdir(parents=True, exist_ok=True)
        OUT.write_text(table_text(rows), encoding="utf-8")
        print(f"{OUT.relative_to(ROOT)}: {len(rows)} rows")
    check(paradigms)


if __name__ == "__main__":
    sys.exit(main())
