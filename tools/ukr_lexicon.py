#!/usr/bin/env python3
"""The Ukrainian lexicon (data/ukr/lexicon.tsv): the verbs whose forms the rules
of src/ukr.cpp do not give, one row per infinitive.

    python tools/ukr_lexicon.py           writes the table, then checks it
    python tools/ukr_lexicon.py --check   checks the committed table

Rows come from two places:
1. KNOWN below, written by hand from the grammar of standard Ukrainian: the
   irregular verbs (бути, їсти, дати, іти, йти), the -ти verbs whose stem
   ends in a consonant (нести, вести, пекти, могти), the monosyllabic -ити
   verbs (пити, бити, жити) and other verbs of small classes, with their
   prefixed compounds (FAMILIES);
2. the UniMorph Ukrainian paradigms (../shared/sources/unimorph/ukr.tsv):
   the present row is the source's PRS cells, or its FUT cells for a
   perfective verb (never the compound future "буду ..."); ’ is written '.

A row keeps the cells where the wanted form differs from what the module's
rules give (the module run over an empty table); "-" leaves a cell to the
rules.  A verb
whose every cell the rules give gets no row, unless the module would take it
for a prefixed compound of a lexicon verb: then it gets a row of "-", which
keeps it on the rules.  The four telling rows are written verbatim.

The check prints three figures: source cells the built module reproduces,
the same by the rules alone (the module over an empty table), and the
cross-check: the module over a table built without the fixed held-out tenth
of the source lemmas (common.held_out; their hand rows left out too),
scored on that tenth.
"""

import argparse
import pathlib
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402
from common import Runner, held_out, unimorph  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "ukr" / "lexicon.tsv"
COLUMNS = ["pres1sg", "pres2sg", "pres3sg", "pres1pl", "pres2pl", "pres3pl",
           "imp2sg", "imp1pl", "imp2pl", "pastM", "pastF", "pastN", "pastPl"]

# ---- Spelling the hand rows' compounds and reflexives ------------------------

def opens_with_cluster(form):
    return form.startswith(("бр", "гн", "йд", "йш", "лл", "б'", "п'", "шл", "сл", "рв", "мн", "жн"))


def join(prefix, form):
    """A prefix glued to a form, with the і some prefixes take before a
    cluster (зібрати, розійтися)."""
    takes_i = prefix.endswith(("з", "роз", "від", "під", "об", "над", "перед"))
    return prefix + ("і" if takes_i and opens_with_cluster(form) else "") + form


def sia(form, third_singular=False):
    return form + ("ться" if third_singular and form[-1:] in ("е", "є") else "ся")


# ---- Rows from knowledge of the language -----------------------------------
# lemma | present | imperative | past
# present: 1sg 2sg 3pl (3sg, 1pl, 2pl follow the 2sg: -еш/-єш or -иш/-їш), or
# all six; imperative: the 2sg (1pl and 2pl follow: -и -> -імо, -іть, else
# + -мо, -те), or all three; past: masculine and feminine (neuter and plural
# follow the feminine), or "-".  A reflexive lemma is written with its base
# forms; -ся is added (-ться in the third singular in -е/-є).

KNOWN = """
їсти | їм їси їсть їмо їсте їдять | їж | їв їла
дати | дам даси дасть дамо дасте дадуть | дай | дав дала
іти | іду ідеш ідуть | іди | ішов ішла
йти | йду йдеш йдуть | йди | йшов йшла
піти | піду підеш підуть | піди | пішов пішла
їхати | їду їдеш їдуть | їдь | їхав їхала
нести | несу несеш несуть | неси | ніс несла
вести | веду ведеш ведуть | веди | вів вела
везти | везу везеш везуть | вези | віз везла
плести | плету плетеш плетуть | плети | плів плела
мести | мету метеш метуть | мети | мів мела
цвісти | цвіту цвітеш цвітуть | цвіти | цвів цвіла
рости | росту ростеш ростуть | рости | ріс росла
трясти | трясу трясеш трясуть | тряси | тряс трясла
пасти | пасу пасеш пасуть | паси | пас пасла
гризти | гризу гризеш гризуть | гризи | гриз гризла
лізти | лізу лізеш лізуть | лізь | ліз лізла
повзти | повзу повзеш повзуть | повзи | повз повзла
класти | кладу кладеш кладуть | клади | клав клала
красти | краду крадеш крадуть | кради | крав крала
сісти | сяду сядеш сядуть | сядь | сів сіла
брести | бреду бредеш бредуть | бреди | брів брела
гребти | гребу гребеш гребуть | греби | гріб гребла
пекти | печу печеш печуть | печи | пік пекла
текти | течу течеш течуть | течи | тік текла
втекти | втечу втечеш втечуть | втечи | втік втекла
стерегти | стережу стережеш стережуть | стережи | стеріг стерегла
берегти | бережу бережеш бережуть | бережи | беріг берегла
тягти | тягну тягнеш тягнуть | тягни | тяг тягла
бігти | біжу біжиш біжать | біжи | біг бігла
лягти | ляжу ляжеш ляжуть | ляж | ліг лягла
стригти | стрижу стрижеш стрижуть | стрижи | стриг стригла
товкти | товчу товчеш товчуть | товчи | товк товкла
сікти | січу січеш січуть | січи | сік сікла
допомогти | допоможу допоможеш допоможуть | допоможи | допоміг допомогла
змогти | зможу зможеш зможуть | - | зміг змогла
терти | тру треш труть | три | тер терла
стерти | зітру зітреш зітруть | зітри | стер стерла
дерти | деру дереш деруть | дери | дер дерла
жерти | жеру жереш жеруть | жери | жер жерла
вмерти | вмру вмреш вмруть | вмри | вмер вмерла
умерти | умру умреш умруть | умри | умер умерла
померти | помру помреш помруть | помри | помер померла
почати | почну почнеш почнуть | почни | почав почала
розпочати | розпочну розпочнеш розпочнуть | розпочни | розпочав розпочала
взяти | візьму візьмеш візьмуть | візьми | взяв взяла
зняти | зніму знімеш знімуть | зніми | зняв зняла
підняти | підніму піднімеш піднімуть | підніми | підняв підняла
відняти | відніму віднімеш віднімуть | відніми | відняв відняла
прийняти | прийму приймеш приймуть | прийми | прийняв прийняла
сприйняти | сприйму сприймеш сприймуть | сприйми | сприйняв сприйняла
зайняти | займу займеш займуть | займи | зайняв зайняла
найняти | найму наймеш наймуть | найми | найняв найняла
обійняти | обійму обіймеш обіймуть | обійми | обійняв обійняла
жати | жну жнеш жнуть | жни | жав жала
м'яти | мну мнеш мнуть | мни | м'яв м'яла
брати | беру береш беруть | бери | брав брала
прати | перу переш перуть | пери | прав прала
звати | зву звеш звуть | зви | звав звала
гнати | жену женеш женуть | жени | гнав гнала
спати | сплю спиш сплять | спи | спав спала
стояти | стою стоїш стоять | стій | стояв стояла
боятися | бою боїш боять | бій | бояв бояла
сміятися | смію смієш сміють | смій | сміяв сміяла
пити | п'ю п'єш п'ють | пий | пив пила
бити | б'ю б'єш б'ють | бий | бив била
лити | ллю ллєш ллють | лий | лив лила
шити | шию шиєш шиють | ший | шив шила
вити | в'ю в'єш в'ють | вий | вив вила
жити | живу живеш живуть | живи | жив жила
гнити | гнию гниєш гниють | гний | гнив гнила
мити | мию миєш миють | мий | мив мила
рити | рию риєш риють | рий | рив рила
крити | крию криєш криють | крий | крив крила
забути | забуду забудеш забудуть | забудь | забув забула
прибути | прибуду прибудеш прибудуть | прибудь | прибув прибула
набути | набуду набудеш набудуть | набудь | набув набула
здобути | здобуду здобудеш здобудуть | здобудь | здобув здобула
відбути | відбуду відбудеш відбудуть | відбудь | відбув відбула
позбутися | позбуду позбудеш позбудуть | позбудь | позбув позбула
стати | стану станеш стануть | стань | став стала
дістати | дістану дістанеш дістануть | дістань | дістав дістала
писати | пишу пишеш пишуть | пиши | писав писала
казати | кажу кажеш кажуть | кажи | казав казала
різати | ріжу ріжеш ріжуть | ріж | різав різала
мазати | мажу мажеш мажуть | маж | мазав мазала
в'язати | в'яжу в'яжеш в'яжуть | в'яжи | в'язав в'язала
плакати | плачу плачеш плачуть | плач | плакав плакала
скакати | скачу скачеш скачуть | скачи | скакав скакала
чесати | чешу чешеш чешуть | чеши | чесав чесала
брехати | брешу брешеш брешуть | бреши | брехав брехала
сипати | сиплю сиплеш сиплють | сип | сипав сипала
слати | шлю шлеш шлють | шли | слав слала
клясти | кляну клянеш клянуть | кляни | кляв кляла
пливти | пливу пливеш пливуть | пливи | плив пливла
плисти | пливу пливеш пливуть | пливи | плив пливла
ревти | реву ревеш ревуть | реви | ревів ревла
колоти | колю колеш колють | коли | колов колола
полоти | полю полеш полють | поли | полов полола
молоти | мелю мелеш мелють | мели | молов молола
пороти | порю пореш порють | пори | поров порола
боротися | борю бореш борють | бори | боров борола
орати | орю ореш орють | ори | орав орала
стелити | стелю стелеш стелють | стели | стелив стелила
хотіти | хочу хочеш хочуть | хоти | хотів хотіла
хворіти | хворію хворієш хворіють | хворій | хворів хворіла
жовтіти | жовтію жовтієш жовтіють | жовтій | жовтів жовтіла
багатіти | багатію багатієш багатіють | багатій | багатів багатіла
старіти | старію старієш старіють | старій | старів старіла
лежати | лежу лежиш лежать | лежи | лежав лежала
кричати | кричу кричиш кричать | кричи | кричав кричала
мовчати | мовчу мовчиш мовчать | мовчи | мовчав мовчала
звучати | звучу звучиш звучать | звучи | звучав звучала
стукотіти | стукочу стукотиш стукотять | стукоти | стукотів стукотіла
держати | держу держиш держать | держи | держав держала
дихати | дихаю дихаєш дихають | дихай | дихав дихала
ставити | ставлю ставиш ставлять | став | ставив ставила
вірити | вірю віриш вірять | вір | вірив вірила
готовити | готовлю готовиш готовлять | готов | готовив готовила
водити | воджу водиш водять | води | водив водила
почувати | почуваю почуваєш почувають | почувай | почував почувала
почуватися | почуваю почуваєш почувають | почувай | почував почувала
відчувати | відчуваю відчуваєш відчувають | відчувай | відчував відчувала
відчуватися | відчуваю відчуваєш відчувають | відчувай | відчував відчувала
відпочити | відпочину відпочинеш відпочинуть | відпочинь | відпочив відпочила
кинути | кину кинеш кинуть | кинь | кинув кинула
прокинутися | прокину прокинеш прокинуть | прокинь | прокинув прокинула
повісити | повішу повісиш повісять | повісь | повісив повісила
обідати | обідаю обідаєш обідають | обідай | обідав обідала
зустріти | зустріну зустрінеш зустрінуть | зустрінь | зустрів зустріла
розповісти | розповім розповіси розповість розповімо розповісте розповідять | розповідж | розповів розповіла
відповісти | відповім відповіси відповість відповімо відповісте відповідять | відповідж | відповів відповіла
доповісти | доповім доповіси доповість доповімо доповісте доповідять | доповідж | доповів доповіла
впасти | впаду впадеш впадуть | впади | впав впала
упасти | упаду упадеш упадуть | упади | упав упала
напасти | нападу нападеш нападуть | напади | напав напала
пропасти | пропаду пропадеш пропадуть | пропади | пропав пропала
покласти | покладу покладеш покладуть | поклади | поклав поклала
вкрасти | вкраду вкрадеш вкрадуть | вкради | вкрав вкрала
присісти | присяду присядеш присядуть | присядь | присів присіла
"""

# Compounds: prefix + each form of the simple verb.  "join" prefixes are
# bare (з, роз, від, під, об, над) and take і before a cluster (зберу but
# зібрав); "plain" prefixes are written as they stand in the infinitive.
FAMILIES = [
    ("йти", "plain", ["при", "ви", "за", "пере", "про", "до", "обі", "віді", "піді", "зі", "уві", "вві",
                      "зна"]),
    ("їхати", "plain", ["по", "при", "ви", "за", "пере", "про", "до", "від'", "під'", "з'", "в'", "об'"]),
    ("нести", "join", ["при", "за", "ви", "пере", "від", "під", "роз", "до", "з", "по", "в", "на"]),
    ("вести", "join", ["при", "за", "ви", "пере", "від", "під", "роз", "до", "з", "на", "про", "в"]),
    ("везти", "join", ["при", "за", "ви", "пере", "від", "під", "роз", "до", "по", "про"]),
    ("брати", "join", ["з", "ви", "за", "при", "пере", "роз", "до", "під", "від", "на", "по"]),
    ("гнати", "join", ["з", "ви", "за", "про", "до", "наздо", "пере", "від", "роз", "об", "по"]),
    ("бити", "join", ["ви", "до", "за", "при", "роз", "з", "по", "пере", "від", "під", "у", "в"]),
    ("пити", "join", ["ви", "до", "за", "по", "роз"]),
    ("лити", "join", ["на", "ви", "за", "про", "роз", "з", "по", "пере", "від", "під", "до"]),
    ("шити", "join", ["ви", "по", "з", "при", "пере", "за"]),
    ("жити", "join", ["по", "про", "о", "за", "ви", "до", "пере", "на"]),
    ("мити", "join", ["в", "у", "по", "ви", "з", "від", "пере", "про"]),
    ("крити", "join", ["від", "за", "по", "роз", "при", "на", "в", "у"]),
    ("дати", "join", ["ви", "пере", "про", "від", "на", "за", "по", "до", "з", "під", "роз"]),
    ("писати", "join", ["на", "за", "пере", "під", "ви", "о", "про", "до", "с", "в"]),
    ("казати", "join", ["с", "роз", "по", "пере", "на", "від", "в", "у", "під", "до"]),
    ("різати", "join", ["ви", "по", "роз", "з", "від", "на", "пере"]),
    ("в'язати", "join", ["з", "при", "роз", "по", "за", "від"]),
    ("стати", "join", ["в", "у", "по", "пере", "за", "при", "від"]),
    ("слати", "join", ["по", "ви", "над", "пере", "при", "від", "роз"]),
    ("рости", "join", ["ви", "з", "під", "до", "за", "пере"]),
    ("цвісти", "join", ["роз", "за", "від"]),
    ("плести", "join", ["с", "за", "ви", "пере", "роз"]),
    ("мести", "join", ["за", "ви", "під", "з"]),
    ("класти", "join", ["с", "ви", "за", "роз", "пере", "у", "на", "від"]),
    ("сісти", "join", ["пере", "за"]),
    ("пекти", "join", ["с", "ви"]),
    ("кинути", "join", ["ви", "за", "по", "пере", "с", "під", "від", "на", "роз"]),
    ("товкти", "join", ["пере", "роз", "на", "по"]),
    ("бігти", "join", ["по", "ви", "при", "за", "до", "з", "пере", "від", "під"]),
    ("тягти", "join", ["ви", "при", "за", "роз", "на", "по", "від", "під"]),
    ("їсти", "join", ["з'", "по", "пере", "до", "ви", "на"]),
]


def expand(present, imperative, past):
    p = present.split()
    if len(p) == 3:
        first, second, third_pl = p
        if second.endswith(("еш", "єш")):
            s = second[:-1]
            p = [first, second, s, s + "мо", s + "те", third_pl]
        else:
            s = second[:-1]
            p = [first, second, s + "ть", s + "мо", s + "те", third_pl]
    i = imperative.split()
    if i == ["-"]:
        i = ["-"] * 3
    elif len(i) == 1:
        x = i[0]
        i = [x, x[:-1] + "імо", x[:-1] + "іть"] if x.endswith("и") else [x, x + "мо", x + "те"]
    q = past.split()
    if q == ["-"]:
        q = ["-"] * 4
    elif len(q) == 2:
        m, f = q
        q = [m, f, f[:-1] + "о", f[:-1] + "и"]
    assert len(p) == 6 and len(i) == 3 and len(q) == 4, (present, imperative, past)
    return p + i + q


def reflexivize(cells):
    out = []
    for k, f in enumerate(cells):
        if f == "-" or f.endswith(("ся", "сь")):
            out.append(f)
        else:
            out.append(sia(f, k == 2))
    return out


def known_rows():
    rows = {}
    for line in KNOWN.strip().splitlines():
        lemma, present, imperative, past = (x.strip() for x in line.split("|"))
        cells = expand(present, imperative, past)
        if lemma.endswith("ся"):
            cells = reflexivize(cells)
        rows[lemma] = cells
    for root, mode, prefixes in FAMILIES:
        cells = rows[root]
        for p in prefixes:
            if mode == "plain":
                lemma = p + root
                new = [c if c == "-" else p + c for c in cells]
            else:
                lemma = join(p, root)
                new = [c if c == "-" else join(p, c) for c in cells]
            rows.setdefault(lemma, new)
    return rows


# The four rows the table shows as they stand.
TELLING = {
    "бути": "є є є є є суть будь будьмо будьте був була було були",
    "їздити": "їжджу їздиш їздить їздим їздите їздять їздь їздьмо їздьте їздив їздила їздило їздили",
    "навчатися": "навчаюсь навчаєшся навчається навчаємось навчаєтесь навчаються навчайсь "
                 "навчаймось навчайтесь навчавсь навчалась навчалось навчались",
    "могти": "можу можеш може можем можете можуть - - - міг могла могло могли",
}

# A row spelled with the apostrophe: з'їсти (from the їсти family).

# ---- The source -------------------------------------------------------------

# Source paradigms that are not standard Ukrainian, kept out: бути's archaic
# present (єсьмо, єси, суть) gives way to the telling row.
SOURCE_KEPT_OUT = {"бути"}
# Single source cells that are slips: бачеш for бачиш, робили as the past
# plural of писати, шукай as the first plural imperative of шукати.
SOURCE_SLIPS = {"бачити": {"pres2sg"}, "писати": {"pastPl"}, "шукати": {"imp1pl"}}


def source_cells(paradigm):
    """The thirteen cells of a source paradigm (None where it has none)."""
    by = {}
    for form, feats in paradigm:
        form = form.replace("\u2019", "'")
        by.setdefault(feats, []).append(form)

    def get(*tags):
        forms = by.get(frozenset(tags))
        return forms[0] if forms else None

    has_prs = any("PRS" in f and "V" in f and ("1" in f or "2" in f or "3" in f) for f in by)
    tense = "PRS" if has_prs else "FUT"
    cells = []
    for p, n in (("1", "SG"), ("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")):
        f = get("V", tense, p, n)
        cells.append(f if f and " " not in f else None)
    cells += [get("V", "IMP", "2", "SG"), get("V", "IMP", "1", "PL"), get("V", "IMP", "2", "PL")]
    cells += [get("V", "PST", "MASC", "SG"), get("V", "PST", "FEM", "SG"),
              get("V", "PST", "NEUT", "SG"), get("V", "PST", "PL")]
    return cells


def source():
    out = {}
    for lemma, paradigm in unimorph("ukr").items():
        lemma = lemma.replace("\u2019", "'")
        cells = source_cells(paradigm)
        for column in SOURCE_SLIPS.get(lemma, ()):
            cells[COLUMNS.index(column)] = None
        out[lemma] = cells
    return out


# ---- Building the table ---------------------------------------------------------

def wanted(src, skip=lambda lemma: False):
    """{lemma: 13 cells (None = no opinion)}: hand rows, then the source."""
    rows = {lemma: list(c) for lemma, c in known_rows().items() if not skip(lemma)}
    for lemma, cells in src.items():
        if skip(lemma) or lemma in SOURCE_KEPT_OUT:
            continue
        mine = rows.get(lemma)
        rows[lemma] = [s if s is not None else (mine[i] if mine else None) for i, s in enumerate(cells)]
    return rows


def module_cells(table, lemmas, data_dir):
    """{lemma: 13 cells (None where the module gives none)}: the module's
    cells for `lemmas` over the lexicon `table` ({lemma: 13 cells}), written
    into `data_dir` (a copy of data/ made by common.with_tables); all None
    for a lemma it refuses."""
    (data_dir / "ukr" / "lexicon.tsv").write_text(table_text(table), encoding="utf-8")
    results = Runner(data_dir).conjugate("ukr", sorted(lemmas))
    return {lemma: cells_of(r) or [None] * len(COLUMNS) for lemma, r in results.items()}


def build(src, skip=lambda lemma: False):
    data_dir = common.with_tables({})
    try:
        return build_in(src, skip, data_dir)
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)


def build_in(src, skip, data_dir):
    want = wanted(src, skip)
    rules = module_cells({}, want, data_dir)  # the module's rules alone
    table = {}
    for lemma, cells in want.items():
        table[lemma] = ["-" if c is None or c == "-" or c == rules[lemma][i] else c
                        for i, c in enumerate(cells)]
    for lemma, line in TELLING.items():
        if not skip(lemma):
            table[lemma] = line.split()
    # Rows the rules fully give are dropped, unless the module would then
    # take the verb for a compound of another row.
    for lemma in sorted(table):
        if lemma in TELLING or any(c != "-" for c in table[lemma]):
            continue
        rest = {k: v for k, v in table.items() if k != lemma}
        if module_cells(rest, [lemma], data_dir)[lemma] == rules[lemma]:
            del table[lemma]
    return table


HEADER = """\
# Ukrainian lexicon: one row per infinitive (reflexive suffix included), with the forms the rules do not give; "-" leaves a cell to the rules.
# Sources: rows written by hand from the grammar of standard Ukrainian (irregular verbs, -ти verbs with a consonant stem, monosyllabic -ити verbs, small classes and their prefixed compounds), and the UniMorph Ukrainian paradigms (CC BY-SA 3.0, https://creativecommons.org/licenses/by-sa/3.0/): the present is the source's PRS cells, or its FUT cells for a perfective verb, never the compound "буду ..."; ’ is written '. Kept out of the source: бути's archaic present (єсьмо, єсьми, єси) and three slips (бачеш for бачиш, робили as the past of писати, шукай as the 1pl imperative of шукати).
# Generated by tools/ukr_lexicon.py; the table is shared under CC BY-SA 3.0.
"""


def table_text(table):
    lines = ["# lemma\t" + "\t".join(COLUMNS) + "\n"]
    for lemma in sorted(table):
        lines.append("\t".join([lemma] + table[lemma]) + "\n")
    return HEADER + "".join(lines)


def read_table():
    rows = {}
    for line in TABLE.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        f = line.split("\t")
        rows[f[0]] = (f[1:] + ["-"] * 13)[:13]
    return rows


# ---- The check ------------------------------------------------------------------

def cells_of(result):
    if "error" in result:
        return None
    return result["present"] + result["imperative"] + result["past"]


def score(lemma, table, cells):
    """(agree, total) over the source cells of one lemma."""
    wanted = [(i, c) for i, c in enumerate(cells) if c is not None]
    if table is None:
        return 0, len(wanted)
    got = list(table.present) + list(table.imperative) + list(table.past)
    return sum(got[i] == c for i, c in wanted), len(wanted)


def tables(kept):
    """The table generated from the source lemmas in `kept` (hand rows of
    the lemmas held out left out too)."""
    return {"ukr/lexicon.tsv": table_text(build(kept, skip=held_out))}


def figures(src=None):
    src = src or {k: v for k, v in source().items() if k not in SOURCE_KEPT_OUT}
    return common.figures("ukr", dict(sorted(src.items())), tables, score)


def check():
    common.report("ukr", figures())
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    if not args.check:
        table = build(source())
        TABLE.parent.mkdir(parents=True, exist_ok=True)
        TABLE.write_text(table_text(table), encoding="utf-8")
        print(f"{TABLE.relative_to(ROOT)}: {len(table)} rows")
    return check()


if __name__ == "__main__":
    sys.exit(main())
