#!/usr/bin/env python3
"""The Belarusian row override table (data/bel/overrides.tsv) and its check.

    python tools/bel_overrides.py           writes the table, then checks it
    python tools/bel_overrides.py --check   checks the committed table

The table is the infinitive, then one cell per feature tag (TAGS, the order
of src/bel.hpp); "-" leaves a cell to the rules.  It keeps exceptions only:

1. rows written from knowledge of the language (KNOWN): несці and хадзіць as
   they stand, and a few verbs of the -ці class the rules miss;
2. every cell of the UniMorph Belarusian paradigms
   (../shared/sources/unimorph/bel.tsv) that a faithful model of the rules
   (rule() below, kept in step with src/bel/, and checked against the
   module in tests/test_tool_models.py) does not reproduce.  The
   source's stress marks (U+0301) are stripped, its apostrophes written ',
   and its compound futures ("буду чытаць") dropped;
3. a note of the verb's aspect where the source shows it (a present: imperfective;
   a simple future: perfective) and neither the row's cells nor the rule of
   the verb's shape give it; of a verb without an imperative, and of a row
   that is the verb's whole table (KNOWN_NOTES).

The check prints three figures: source cells the built module reproduces,
the same by the rules alone (the module over an empty table), and the
cross-check: the module over a table built without the fixed held-out tenth
of the source lemmas (common.held_out), scored on that tenth.
"""

import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402
from common import Runner, held_out, unimorph  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "bel" / "overrides.tsv"

PERSONS = ["1;SG", "2;SG", "3;SG", "1;PL", "2;PL", "3;PL"]
TAGS = ([f"V;PRS;{p}" for p in PERSONS] + [f"V;FUT;{p}" for p in PERSONS]
        + ["V;PST;SG;MASC", "V;PST;SG;FEM", "V;PST;SG;NEUT", "V;PST;PL", "V;IMP;2;SG", "V;IMP;2;PL"])

# ---- A model of the rules of src/bel/ -----------------------------------------

T1 = ["ю", "еш", "е", "ем", "еце", "юць"]
T2 = ["у", "ыш", "ыць", "ым", "ыце", "аць"]
T3 = ["ю", "іш", "іць", "ім", "іце", "яць"]
T4 = ["у", "еш", "е", "ем", "еце", "уць"]
T5 = ["у", "аш", "а", "ам", "аце", "уць"]
T6 = ["ю", "еш", "е", "ём", "яце", "юць"]
T_SCI = ["у", "еш", "е", "ём", "яце", "уць"]
T_CHY = ["у", "эш", "э", "ом", "аце", "уць"]
VOWELS = "аеёіоуыэюя"


def syllables(s):
    return sum(c in VOWELS for c in s)


def replace_last(s, a, b):
    i = s.rfind(a)
    return s if i < 0 else s[:i] + b + s[i + len(a):]


def trim(word, n, suffix):
    return suffix if len(word) < n else word[:len(word) - n] + suffix


def first_singular(stem):
    if stem.endswith("сц"):
        m = stem[:-2] + "шч"
    elif stem.endswith("дз"):
        m = stem[:-1] + "ж"
    elif stem.endswith(("з",)):
        m = stem[:-1] + "ж"
    elif stem.endswith("с"):
        m = stem[:-1] + "ш"
    elif stem.endswith("ц"):
        m = stem[:-1] + "ч"
    elif stem.endswith("в"):
        m = stem[:-1] + "ўл"
    elif stem[-1:] and stem[-1] in "бпмф":
        m = stem + "л"
    else:
        m = stem
    return m + ("у" if m[-1:] and m[-1] in "жшч" else "ю")


PREFIXES = ["вы", "да", "за", "на", "па", "пера", "пры", "пра", "ад", "аб", "пад", "над",
            "раз", "рас", "з", "с", "у", "ў", "уз", "ўз", "з'", "ад'", "раз'", "аб'"]


def is_prefix_chain(p):
    return p in PREFIXES or any(p[:i] in PREFIXES and p[i:] in PREFIXES
                                for i in range(2, len(p) - 1))


def nya_prefix(w):
    """A prefix before the bound root -няць (прыняць, зняць)."""
    return w.endswith("няць") and is_prefix_chain(w[:-4])


def nya_stem(prefix):
    if prefix == "пры":
        return prefix + "м"
    return prefix + ("йм" if prefix[-1] in VOWELS else "нім")


def classify(w):
    """The analysis Verb::from_infinitive makes of `w` (a dict: kind,
    stem, endings, imperative singular; first, last and plural stems and
    the past of the -сці and -чы verbs); kind None when the rules know
    nothing."""
    one, root_prefix, root = False, "", ""
    if w.endswith(("іць", "ыць")):
        stem = w[:-3]
        start = max([i + 1 for i, c in enumerate(stem) if c in VOWELS], default=0)
        for pos in range(start, len(stem)):
            if pos > 0 and stem[:pos] not in PREFIXES:
                continue
            if w.endswith("іць") and not (len(stem) - pos == 1 and stem[pos] in "бвлп"):
                continue
            one, root_prefix, root = True, stem[:pos], stem[pos:]
            break
    hushing = False
    for e in ("жаць", "чаць", "шчаць"):
        if not w.endswith(e) or w.endswith("джаць"):
            continue
        head, before = w[:-3], w[:-len(e)]
        hushing = (syllables(head) == 1 and before != "" and not is_prefix_chain(before)
                   and not is_prefix_chain(head))

    def c(kind, stem, table, imperative, **more):
        return dict(kind=kind, stem=stem, endings=table, imperative=imperative, **more)

    if w.endswith(("даваць", "ставаць", "знаваць")):
        return c("a", trim(w, 4, ""), T1, trim(w, 2, "й"))
    if w.endswith("дзяваць"):
        return c("a", trim(w, 2, ""), T1, trim(w, 2, "й"))
    if w.endswith("аваць"):
        return c("ava", trim(w, 5, "у"), T6 if syllables(w[:-5]) == 0 else T1, trim(w, 5, "уй"))
    if w.endswith("яваць"):
        return c("yava", trim(w, 5, "ю"), T6 if syllables(w[:-5]) == 0 else T1, trim(w, 5, "юй"))
    if w.endswith("нуць"):
        return c("nu", trim(w, 3, ""), T4, trim(w, 3, "і"))
    if w.endswith("заць") and len(w) > 4:
        return c("a", trim(w, 4, "ж"), T5, trim(w, 4, "жы"))
    if hushing:
        return c("y", trim(w, 3, ""), T2, trim(w, 3, "ы"))
    if nya_prefix(w):
        prefix = w[:-4]
        stem = nya_stem(prefix)
        present = (replace_last(stem, "а", "о") if syllables(prefix) == 1 and prefix.endswith("а")
                   else stem)
        return c("i", present, T4, stem + "і", first=stem + "у", neuter_o=True)
    if w.endswith("яць") and w[-4:-3] and w[-4] in "аеэя":
        return c("a", trim(w, 3, ""), T1, trim(w, 3, "й"))
    if w.endswith(("аць", "яць")):
        return c("a", trim(w, 2, ""), T1, trim(w, 2, "й"))
    neuter_o = one and not root_prefix.endswith("вы") and root in ("л", "п", "в", "ж", "пл")
    if w.endswith("іць") and one:
        a = root_prefix.endswith(("ад", "аб", "раз")) and len(root) == 1 and root in "бпв"
        mark = "'" if root[-1] in "бпвмфр" else "ь"
        return c("a", root_prefix + ("а" if a else "") + root + mark, T6, trim(w, 3, "і"),
                 neuter_o=neuter_o)
    if w.endswith("іць"):
        stem = w[:-3]
        imperative = trim(w, 3, "і")
        if len(stem) >= 3 and stem[-1] in "злнсц" and stem[-2] in "оёэ":
            imperative = stem + "ь"
        present = stem
        vowels = [i for i, ch in enumerate(stem) if ch in VOWELS]
        if vowels and vowels[-1] > 0 and stem[vowels[-1]] == "я" and \
                stem[vowels[-1] - 1] not in VOWELS + "'":
            present = stem[:vowels[-1]] + "е" + stem[vowels[-1] + 1:]
        return c("i", present, T3, imperative, first=first_singular(stem))
    if w.endswith("ыць") and one:
        return c("a", trim(w, 2, ""), T1, trim(w, 2, "й"), neuter_o=neuter_o)
    if w.endswith("ыць"):
        return c("y", trim(w, 3, ""), T2, trim(w, 3, "ы"))
    if w.endswith(("дзець", "цець", "сець")) and len(w) > 5:
        stem = w[:-3]
        return c("i", stem, T3, trim(w, 3, "і"), first=first_singular(stem))
    if w.endswith("ець"):
        return c("e", trim(w, 3, "е"), T1, trim(w, 3, "ей"))
    if w.endswith("уць") and len(w) > 3:
        return c("a", trim(w, 2, ""), T1, trim(w, 2, "й"))
    if w.endswith("оць") and len(w) > 3:
        root = w[:-3]
        hard = root.endswith("р")
        return c("i", replace_last(root, "а", "о"), T5 if hard else T1, root + ("ы" if hard else "і"),
                 first=root + ("у" if hard else "ю"))
    if w.endswith(("сці", "зці")) and syllables(w[:-2]) >= 1:
        unstressed = w[:-2]
        stem = replace_last(unstressed, "э", "а")
        soft = replace_last(stem, "е", "я")
        return c("sci", soft, T_SCI, soft + "і", plural=stem,
                 past=(replace_last(replace_last(unstressed, "э", "о"), "е", "ё"), unstressed, False))
    if w.endswith("ерці") and len(w) > 4:
        head = w[:-4]
        hard = (head[:-1] + "т" if head.endswith("ц") else
                head[:-2] + "д" if head.endswith("дз") else head)
        return c("chy", hard + "р", T_CHY, hard + "ры", first=hard + "ру", last=hard + "руць",
                 plural=hard + "р", past=(head + "ёр", head + "ер", False))
    if w.endswith("чы") and syllables(w[:-2]) >= 1:
        head = w[:-2]
        hard = head if head.endswith("г") else head + "к"
        soft = hard[:-1] + ("ж" if head.endswith("г") else "ч")
        masculine = replace_last(hard, "я", "ё")
        if masculine == hard and "а" in hard:
            o = hard.rfind("а")
            before = hard[:o]
            vowels = [i for i, ch in enumerate(before) if ch in VOWELS]
            if vowels and before[vowels[-1]] == "е":
                before = before[:vowels[-1]] + "я" + before[vowels[-1] + 1:]
            masculine = before + "о" + hard[o + 1:]
        return c("chy", soft, T_CHY, soft + "ы", first=hard + "у", last=hard + "уць",
                 plural=replace_last(soft, "я", "е"), past=(masculine, hard, True))
    return c(None, "", T1, "")


def rule(w, tag):
    """The rules' cell (Verb::rule), whatever the verb's aspect."""
    an = classify(w)
    kind = an["kind"]
    if tag.startswith("V;PST"):
        i = ["V;PST;SG;MASC", "V;PST;SG;FEM", "V;PST;SG;NEUT", "V;PST;PL"].index(tag)
        if "past" in an:
            masculine, stem, neuter_o = an["past"]
            if i == 0:
                return masculine
            return stem + ("ло" if i == 2 and neuter_o else ["", "ла", "ла", "лі"][i])
        if not w.endswith("ць"):
            return None
        if i == 2 and an.get("neuter_o"):
            return trim(w, 2, "ло")
        return trim(w, 2, ["ў", "ла", "ла", "лі"][i])
    if kind is None:
        return None
    if tag.startswith("V;IMP"):
        return an["imperative"] + ("це" if tag.endswith("PL") else "")
    if not tag.startswith(("V;PRS", "V;FUT")):
        return None
    key = tag.split(";", 2)[2] if tag.count(";") >= 2 else None
    if key not in PERSONS:
        return None
    i = PERSONS.index(key)
    if i == 0 and "first" in an:
        return an["first"]
    if i == 5 and "last" in an:
        return an["last"]
    if i == 4 and "plural" in an:
        return an["plural"] + an["endings"][i]
    return an["stem"] + an["endings"][i]


def is_compound(prefix, root):
    if not is_prefix_chain(prefix) or not root:
        return False
    return not (root[0] in "еёіюя" and prefix[-1] not in "аеёіоуыэюя'")


_SIMPLE = {}


def attach(table, word):
    """(root key, prefix, strip): the verb `word` is a compound of (and the
    prefix), or a compound of `word` (and the prefix to take off); None
    when there is none."""
    for pos in range(1, len(word)):
        if word[pos:] in table and is_compound(word[:pos], word[pos:]):
            return word[pos:], word[:pos], ""
    key = id(table)
    if key not in _SIMPLE or _SIMPLE[key][0] is not table or _SIMPLE[key][2] != len(table):
        _SIMPLE[key] = (table, simple_verbs_keys(table), len(table))
    simple = _SIMPLE[key][1]
    if word in simple:
        compound, strip = simple[word]
        return compound, "", strip
    return None


def simple_verbs_keys(table):
    out = {}
    for key in sorted(table, key=lambda k: k.encode("utf-8")):
        for pos in range(1, len(key)):
            verb = key[pos:]
            if verb in table or pos < 2 or not is_compound(key[:pos], verb):
                continue
            out.setdefault(verb, (key, key[:pos]))
    return out


# ---- Aspect ---------------------------------------------------------------------------

def infinitive_ending(w):
    return next((e for e in ("ць", "ці", "чы") if w.endswith(e)), "")


def prefixed(w, table=(), known=()):
    """(has a prefix, a verb of the table or the source follows one)."""
    e = infinitive_ending(w)
    if not e:
        return False, False
    body = w[:-len(e)]
    found = False
    for pos in range(1, len(body)):
        if not is_compound(body[:pos], w[pos:]) or syllables(body[pos:]) < 1:
            continue
        if body[pos - 1] not in VOWELS + "'" and body[pos] in VOWELS:
            continue
        listed = w[pos:] in table or w[pos:] in known
        if pos < 2 and not listed:
            continue
        found = True
        if listed:
            return True, True
    return found, False


def secondary_imperfective(w):
    if w.endswith(("ываць", "іваць", "даваць", "ставаць", "знаваць", "дзяваць")):
        return True
    return (w.endswith("ваць") and len(w) > 4 and w[-5] not in VOWELS + "'"
            and syllables(w[:-4]) >= 2)


MOTION = ("ходзіць", "возіць", "носіць", "водзіць", "лазіць", "ездзіць")


def has_imperfective_partner(w, table=(), known=()):
    if not w.endswith(("іць", "ыць")):
        return False
    stem = w[:-3]
    if syllables(stem) == 0:
        return False
    akanne = replace_last(stem, "о", "а")
    for s in ([akanne, stem] if akanne != stem else [stem]):
        for suffix in ("яць", "аць", "ляць"):
            if suffix == "ляць" and stem[-1] not in "бпмф":
                continue
            partner = s + suffix
            if partner in table or partner in known:
                return True
            if partner[:-1] + "ца" in table or partner[:-1] + "ца" in known:
                return True
    return False


def perfective_by_shape(w, table=(), known=()):
    if secondary_imperfective(w):
        return False
    if has_imperfective_partner(w, table, known) or nya_prefix(w):
        return True
    is_prefixed, simple = prefixed(w, table, known)
    if is_prefixed:
        if w.endswith(("аваць", "яваць")):
            return prefixed(w[:-5] + "ць")[0]
        if w.endswith(("саць", "заць", "таць", "хаць")):
            return True
        if w.endswith("яць") and w[-4:-3] and w[-4] in "аеэя":
            return True
        if w.endswith(("аць", "яць")):
            return simple
        for motion in MOTION:
            if w.endswith(motion):
                p = w[:-len(motion)]
                return p == "па"
        return True
    return w.endswith("нуць") and syllables(w[:-4]) > 0


def row_aspect(row):
    """True (perfective) or False from a row's cells or its note; None."""
    present = any(row[t] != "-" for t in TAGS[:6])
    future = any(row[t] != "-" for t in TAGS[6:12])
    if present != future:
        return future
    return {"pf": True, "impf": False}.get(row.get("notes", "-"))


def analyse(table, w, known=()):
    """What Verb::from_infinitive finds for `w` (lower case) over `table`."""
    an = dict(base=w, reflexive=False, row=None, root=None, prefix="", strip="",
              respell=None, joint="")
    if w not in table:
        if w.endswith("цца"):
            an.update(base=w[:-2] + "ь", reflexive=True)
        elif w.endswith(("ціся", "чыся")):
            an.update(base=w[:-2], reflexive=True)
    base = an["base"]
    if base in table:
        an["row"] = base
    else:
        respell = None
        if base.startswith("ў"):
            respell = ("у", "ў")
        elif base.startswith("у") and base[1:2] and base[1] in "бвгджзйклмнпрстфхцчшў":
            respell = ("ў", "у")
        other = respell[0] + base[1:] if respell else None
        found = None
        if other in table:
            found = (other, "", "")
        else:
            found = attach(table, base)
            if found:
                respell = None
            elif other:
                found = attach(table, other)
            if not found:
                respell = None
        if found:
            an.update(root=found[0], prefix=found[1], strip=found[2], respell=respell)
        elif "ісці" in table:
            for joint in ("йсці", "ысці"):
                if not base.endswith(joint) or base == joint:
                    continue
                p = base[:-len(joint)]
                vowel = p[-1] in VOWELS
                if (not vowel) if joint[0] == "й" else (vowel or not is_prefix_chain(p)):
                    continue
                an.update(root="ісці", prefix=p, joint=joint[0])
    perfective = None
    key = an["row"] or an["root"]
    if an["row"]:
        perfective = row_aspect(table[an["row"]])
    elif an["root"]:
        if an["prefix"]:
            perfective = not secondary_imperfective(base)
        elif not an["strip"]:
            perfective = row_aspect(table[an["root"]])
    an["perfective"] = perfective if perfective is not None else perfective_by_shape(base, table, known)
    an["whole"] = bool(an["row"]) and "whole" in table[an["row"]].get("notes", "-").split(",")
    an["no_imperative"] = (bool(key) and not an["prefix"] and not an["strip"]
                           and "noimp" in table[key].get("notes", "-").split(","))
    return an


# The future of an imperfective verb: буду + the infinitive.
BUDU = ["буду", "будзеш", "будзе", "будзем", "будзеце", "будуць"]


def reflexive_form(form, third_singular):
    if form.endswith("ць"):
        return form[:-1] + "ца"
    if third_singular and form[-1:] in VOWELS:
        return form + "цца"
    return form + "ся"


def plain_cell(table, an, tag):
    """Verb::plain: the root's cell, else the rules."""
    w = an["base"]
    if an["root"]:
        row, prefix, strip = table[an["root"]], an["prefix"], an["strip"]
        cell = row[tag]
        i = TAGS.index(tag)
        if cell == "-" and (prefix or strip) and i < 12:
            cell = row[TAGS[i + 6 if i < 6 else i - 6]]
        if cell != "-" and strip:
            if cell.startswith(strip):
                return cell[len(strip):]
        elif cell != "-" and an["joint"]:
            if not cell.startswith("і"):
                return rule(w, tag)
            rest = cell[1:]
            person = i < 12 and i not in (0, 6)
            if an["joint"] == "й" and person:
                p = replace_last(prefix, "а", "о") if syllables(prefix) == 1 else prefix
                if rest.endswith("ём"):
                    return p + "й" + rest[:-2] + "ем"
                if rest.endswith("яце"):
                    return p + "й" + rest[:-3] + "еце"
                return p + "й" + rest
            return prefix + an["joint"] + rest
        elif cell != "-":
            a = prefix.endswith(("ад", "аб", "раз")) and cell.startswith(("б'", "п'", "в'"))
            out = prefix + ("а" if a else "") + cell
            respell = an["respell"]
            if respell and out.startswith(respell[0]):
                out = respell[1] + out[1:]
            return out
    return rule(w, tag)


def model_cell(table, w, tag, known=()):
    """The module's cell (Verb::form): the row, the aspect, the root's
    cell or the rules, -ся for a reflexive verb."""
    an = analyse(table, w, known)
    i = TAGS.index(tag)
    third = i in (2, 8)
    if an["row"] and table[an["row"]][tag] != "-":
        c = table[an["row"]][tag]
        return reflexive_form(c, third) if an["reflexive"] else c
    if i < 6 and an["perfective"]:
        return None
    if i >= 16 and an["no_imperative"]:
        return None
    if an["whole"]:
        return None
    if 6 <= i < 12 and not an["perfective"]:
        return BUDU[i - 6] + " " + w
    c = plain_cell(table, an, tag)
    if c is None or not an["reflexive"]:
        return c
    return reflexive_form(c, third)


# ---- Rows from knowledge of the language --------------------------------------
# lemma | present (six or "-") | future (six or "-") | past (four or "-") |
# imperative (two or "-")

KNOWN = """
несці | нясу нясеш нясе нясём несяце нясуць | - | нёс несла несла неслі | нясі нясіце
хадзіць | хаджу ходзіш ходзіць ходзім ходзіце ходзяць | - | - | -
ісці | іду ідзеш ідзе ідзём ідзяце ідуць | - | ішоў ішла ішло ішлі | ідзі ідзіце
везці | вязу вязеш вязе вязём везяце вязуць | - | вёз везла везла везлі | вязі вязіце
ехаць | еду едзеш едзе едзем едзеце едуць | - | - | едзь едзьце
пісаць | пішу пішаш піша пішам пішаце пішуць | - | - | пішы пішыце
адпачыць | - | адпачну адпачнеш адпачне адпачнём адпачняце адпачнуць | - | адпачні адпачніце
прасіць | прашу просіш просіць просім просіце просяць | - | - | -
сесці | - | сяду сядзеш сядзе сядзем сядзеце сядуць | сеў села села селі | сядзь сядзьце
легчы | - | лягу ляжаш ляжа ляжам ляжаце лягуць | лёг легла легла леглі | ляж ляжце
бегчы | бягу бяжыш бяжыць бяжым бежыце бягуць | - | бег бегла бегла беглі | бяжы бяжыце
расці | расту расцеш расце расцём расцяце растуць | - | рос расла расло раслі | расці расціце
скакаць | скачу скачаш скача скачам скачаце скачуць | - | - | скачы скачыце
зваць | заву завеш заве завём завяце завуць | - | - | заві завіце
зняць | - | зніму знімеш зніме знімем знімеце знімуць | зняў зняла зняло знялі | знімі зніміце
сустрэць | - | сустрэну сустрэнеш сустрэне сустрэнем сустрэнеце сустрэнуць | сустрэў сустрэла сустрэла сустрэлі | сустрэнь сустрэньце
быць | - - ёсць - - - | буду будзеш будзе будзем будзеце будуць | быў была было былі | будзь будзьце
класці | кладу кладзеш кладзе кладзём кладзяце кладуць | - | клаў клала клала клалі | кладзі кладзіце
весці | вяду вядзеш вядзе вядзём вядзяце вядуць | - | вёў вяла вяло вялі | вядзі вядзіце
выкапаць | - | выкапаю выкапаеш выкапае выкапаем выкапаеце выкапаюць | - | -
цвісці | цвіту цвіцеш цвіце цвіцём цвіцяце цвітуць | - | цвіў цвіла цвіло цвілі | цвіці цвіціце
"""

# Single source cells that are slips, and the form that stands for them.
SOURCE_CELL_FIXES = {
    ("прыйсці", "V;FUT;3;SG"): "прыйдзе",
    # the feminine (прыняла) given for the neuter, which is прыняло as
    # падняло, зняло
    ("прыняць", "V;PST;SG;NEUT"): "прыняло",
    # the 2sg's -ш left before the other persons' endings (падорышць)
    ("падарыць", "V;FUT;3;SG"): "падорыць",
    ("падарыць", "V;FUT;1;PL"): "падорым",
    ("падарыць", "V;FUT;2;PL"): "падорыце",
}

# Source paradigms that belong to another verb, kept out: прасіць holds the
# forms of папрасіць, змяняць those of змяніць, выкапаць those of капаць,
# and крыжмаваць the imperative of забываць.
SOURCE_SLIPS = {"прасіць", "змяняць", "выкапаць", "крыжмаваць"}

# Verbs that keep no row: the rules give them whole (or, for чытацца, the
# table is what fills an -цца verb, and this one stays empty).
NO_ROW = {"чытаць", "дараваць", "крыкнуць", "чытацца"}


def known_rows():
    rows = {}
    for line in KNOWN.strip().splitlines():
        lemma, *groups = (x.strip() for x in line.split("|"))
        cells = []
        for g, size in zip(groups, (6, 6, 4, 2)):
            forms = g.split()
            cells += ["-"] * size if forms == ["-"] else forms
            assert forms == ["-"] or len(forms) == size, line
        rows[lemma] = dict(zip(TAGS, cells))
    return rows


# ---- The source --------------------------------------------------------------------

def clean(text):
    # Besides the stress marks (U+0301) the source writes a few stressed
    # vowels with a Latin letter or a spacing accent (былó, былі´, крыжмýю).
    return (text.replace("\u0301", "").replace("\u00b4", "").replace("\u00f3", "о")
            .replace("\u00fd", "у").replace("\u00e1", "а").replace("\u00e9", "е")
            .replace("\u2019", "'").replace("\u02bc", "'"))


def tag_of(features):
    for tag in TAGS:
        if features == frozenset(tag.split(";")):
            return tag
    return None


def belarusian(form):
    """Whether `form` is written in Belarusian letters only (and the
    apostrophe, the hyphen): a cell with a letter of another script or an
    accent sign left after clean() is a slip, never written to the table."""
    return all("\u0400" <= c <= "\u04ff" or c in "'-" for c in form)


def unswapped(cells):
    """The source's cells with the past masculine and the imperative
    singular put back where a paradigm has them swapped (павазіць: past
    павазі, imperative павазіў): a masculine past ends in -ў or a
    consonant, never in the imperative's vowel, and no imperative ends in
    -ў."""
    past, imp = cells.get("V;PST;SG;MASC"), cells.get("V;IMP;2;SG")
    if past and imp and all(f.endswith("ў") for f in imp) and not any(f.endswith("ў") for f in past):
        cells["V;PST;SG;MASC"], cells["V;IMP;2;SG"] = imp, past
    return cells


def source():
    """{lemma: {tag: [forms]}}, one-word forms only."""
    out = {}
    for lemma, paradigm in unimorph("bel").items():
        if clean(lemma) in SOURCE_SLIPS:
            continue
        cells = out.setdefault(clean(lemma), {})
        for form, feats in paradigm:
            form = clean(form)
            tag = tag_of(feats)
            if tag and " " not in form and belarusian(form):
                form = SOURCE_CELL_FIXES.get((clean(lemma), tag), form)
                cells.setdefault(tag, []).append(form)
    return {lemma: unswapped(cells) for lemma, cells in out.items()}


# ---- Building the table ------------------------------------------------------------

def source_aspect(cells):
    """True (perfective: a simple future, no present), False
    (imperfective: a present, no simple future) or None (both, or
    neither), as the source shows a verb."""
    present = any(t.startswith("V;PRS") for t in cells)
    future = any(t.startswith("V;FUT") for t in cells)
    return None if present == future else future


# Notes written from knowledge of the language: verbs without an imperative,
# and быць, whose row is its whole table (of the present only ёсць).
KNOWN_NOTES = {"магчы": "noimp", "быць": "whole"}


def known_verbs(skip=lambda lemma: False):
    """The verbs of data/bel/verbs.tsv (what the module's known() and its
    aspect rule look up), less those `skip` holds out."""
    path = ROOT / "data" / "bel" / "verbs.tsv"
    return {line for line in path.read_text(encoding="utf-8").splitlines()
            if line and not line.startswith("#") and not skip(line)}


def build(src, skip=lambda lemma: False):
    table = {}
    known = known_verbs(skip)
    for lemma, cells in known_rows().items():
        if not skip(lemma):
            table[lemma] = dict(cells)

    def fill(lemma, row):
        for tag, forms in src[lemma].items():
            have = row[tag] if row[tag] != "-" else rule(lemma, tag)
            if have not in forms:
                row[tag] = forms[0]

    for lemma in sorted(src):
        if skip(lemma) or lemma in NO_ROW:
            continue
        row = table.get(lemma, {t: "-" for t in TAGS})
        fill(lemma, row)
        if any(c != "-" for c in row.values()):
            table[lemma] = row

    # The aspect: a verb that the module would take for the other one gets
    # a note (and a row, its cells those the rules miss, when it has none).
    def note_aspect(lemma):
        want = source_aspect(src[lemma])
        if want is None or analyse(table, lemma, known)["perfective"] == want:
            return
        if lemma not in table:
            row = {t: "-" for t in TAGS}
            fill(lemma, row)
            table[lemma] = row
        if analyse(table, lemma, known)["perfective"] != want:
            table[lemma]["notes"] = "pf" if want else "impf"

    for lemma in sorted(src):
        if not skip(lemma) and lemma not in NO_ROW:
            note_aspect(lemma)
    # A verb whose every cell the rules give keeps a row of "-" when the
    # module would otherwise take it for a compound of another row.
    for lemma in sorted(src):
        if skip(lemma) or lemma in table or lemma in NO_ROW:
            continue
        if any(model_cell(table, lemma, t, known) not in forms for t, forms in src[lemma].items()):
            table[lemma] = {t: "-" for t in TAGS}
            note_aspect(lemma)
    for lemma, note in KNOWN_NOTES.items():
        if lemma in table and not skip(lemma):
            notes = [n for n in table[lemma].get("notes", "-").split(",") if n != "-"]
            table[lemma]["notes"] = ",".join(notes + [note])
    return table


HEADER = """\
# Belarusian row override table: one line per infinitive, then one cell per feature tag in the column order below (present and future in the persons 1sg 2sg 3sg 1pl 2pl 3pl; past masc sg, fem sg, neut sg, plural; imperative 2sg, 2pl).
# A cell wins over the rule-built form.  The last column notes the verb's aspect ("pf", "impf") where neither its cells nor the rule of its shape tell it, "noimp" for a verb without an imperative and "whole" for a row that holds every form the verb has.  Rows: несці, хадзіць, ісці, везці, весці, сесці, класці, легчы, бегчы, расці, скакаць, зваць, зняць, сустрэць, быць, the present of прасіць, ехаць and пісаць, the future of адпачыць and выкапаць written from knowledge of the language; then every cell of the UniMorph Belarusian paradigms that the rules do not reproduce, with the source's stress marks (U+0301) stripped, its apostrophes written ' and its compound futures ("буду чытаць") left out.  Kept out of the source: the paradigms of прасіць, змяняць, выкапаць and крыжмаваць, which hold the forms of папрасіць, змяніць, капаць and забываць; прыйдзець (written прыйдзе); the past masculine and imperative singular that a paradigm has swapped (павазіць) are put back, and a cell with a letter of another script is left out.
# Generated by tools/bel_overrides.py.  Source: UniMorph Belarusian (bel), CC BY-SA 3.0; the derived table is shared under the same licence.
"""


def table_text(table):
    lines = ["# lemma\t" + "\t".join(TAGS) + '\tnotes\t("-" is the productive default)\n']
    for lemma in sorted(table):
        lines.append("\t".join([lemma] + [table[lemma][t] for t in TAGS]
                               + [table[lemma].get("notes", "-")]) + "\n")
    return HEADER + "".join(lines)


# ---- The check ------------------------------------------------------------------------

def module_cells(result):
    if "error" in result:
        return None
    values = result["present"] + result["future"] + result["past"] + result["imperative"]
    return dict(zip(TAGS, values))


def score(lemma, table, cells):
    """(agree, total) over the source cells of one lemma."""
    if table is None:
        return 0, len(cells)
    got = dict(zip(TAGS, list(table.present) + list(table.future) + list(table.past)
                   + list(table.imperative)))
    return sum(got[tag] in forms for tag, forms in cells.items()), len(cells)


def tables(kept):
    """The table generated from the source lemmas in `kept` (hand rows of
    the lemmas held out left out too)."""
    return {"bel/overrides.tsv": table_text(build(kept, skip=held_out))}


def figures(src=None):
    return common.figures("bel", dict(sorted((src or source()).items())), tables, score)


def model_disagreements(conjugate, src=None):
    """The cells ("verb tag") where the model (model_cell, which decides the
    rows, cells and notes to keep) and the module differ, over every row of
    the generated table and every source lemma.  `conjugate(code, words)`
    runs the module, as Runner.conjugate does."""
    src = src or source()
    table = build(src)
    known = known_verbs()
    words = sorted(set(table) | set(src))
    full = conjugate("bel", words)
    differ = []
    for w in words:
        cells = module_cells(full[w])
        for t in TAGS:
            if cells is None or cells[t] != model_cell(table, w, t, known):
                differ.append(f"{w} {t}")
    return differ


def check():
    src = source()
    common.report("bel", figures(src))
    # The model must agree with the module on every row and source lemma.
    differ = model_disagreements(Runner().conjugate, src)
    print(f"bel: model and module differ on {len(differ)} cells {differ[:8]}")
    return 1 if differ else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    if not args.check:
        table = build(source())
        for lemma in NO_ROW:
            assert lemma not in table, lemma
        TABLE.parent.mkdir(parents=True, exist_ok=True)
        TABLE.write_text(table_text(table), encoding="utf-8")
        print(f"{TABLE.relative_to(ROOT)}: {len(table)} rows")
    return check()


def checked_source():
    """The source as the module writes it (no stress marks, the plain
    apostrophe), for tools/accuracy.py: {lemma: [(form, features)]}.  As
    for the table, the paradigms that hold another verb's forms
    (SOURCE_SLIPS) are left out and swapped cells put back; the single
    cells that are slips (SOURCE_CELL_FIXES) are left out."""
    past_tag, imp_tag = frozenset(TAGS[12].split(";")), frozenset(TAGS[16].split(";"))
    swap = {past_tag: imp_tag, imp_tag: past_tag}
    fixed = source()
    out = {}
    for lemma, paradigm in unimorph("bel").items():
        lemma = clean(lemma)
        if lemma in SOURCE_SLIPS:
            continue
        cells = [(clean(f), fs) for f, fs in paradigm if belarusian(clean(f).replace(" ", ""))
                 and (lemma, tag_of(fs)) not in SOURCE_CELL_FIXES]
        past = [f for f, fs in cells if fs == past_tag]
        imp = [f for f, fs in cells if fs == imp_tag]
        if imp and imp != past and fixed.get(lemma, {}).get(TAGS[12]) == imp:
            cells = [(f, swap.get(fs, fs)) for f, fs in cells]
        out.setdefault(lemma, []).extend(cells)
    return out

if __name__ == "__main__":
    sys.exit(main())
