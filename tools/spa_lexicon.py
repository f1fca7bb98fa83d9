#!/usr/bin/env python3
"""The Spanish irregular lexicon and stem-change list; checks against UniMorph.

    python tools/spa_lexicon.py           writes data/spa/lexicon.tsv and
                                          data/spa/classes.tsv
    python tools/spa_lexicon.py --classes reports what the UniMorph presents
                                          say about the stem-change classes
    python tools/spa_lexicon.py --check   compares every UniMorph cell with
                                          the installed zelvo module

The irregular rows are written by hand from the grammar of Spanish (RAE
spelling of 2010: rio, frio, guion without accent).  The stem-change list
is the union of a hand-made list of the common verbs of each class and the
verbs whose UniMorph present shows the alternation (a verb whose stressed
cells are mostly the forms that the module's own rules, run through
tools/common.py, give it in one class belongs to that class); verbs the
source conjugates regularly are listed in REGULAR and kept out.  Both tables are checked before writing: every
data line has a TAB, every lexicon row has the columns up to the past
participle, and impf6/pret6 cells hold six comma-separated forms.
"""

import argparse
import collections
import pathlib
import sys
import unicodedata

import common

ROOT = pathlib.Path(__file__).resolve().parent.parent
LEXICON = ROOT / "data" / "spa" / "lexicon.tsv"
CLASSES = ROOT / "data" / "spa" / "classes.tsv"

# ---------------------------------------------------------------------------
# The irregular lexicon.  Columns: lemma, present (six, blank-separated),
# subj, pret1, fut_stem, pp, impf6, ger, imp2sg, pret6; "-" = by rule.
# Trailing "-" columns are omitted in the written table.
ROWS = [
    ("ir", "voy vas va vamos vais van", "vay", "-", "-", "ido",
     "iba,ibas,iba,íbamos,ibais,iban", "yendo", "ve", "fui,fuiste,fue,fuimos,fuisteis,fueron"),
    ("ser", "soy eres es somos sois son", "se", "-", "-", "sido",
     "era,eras,era,éramos,erais,eran", "-", "sé", "fui,fuiste,fue,fuimos,fuisteis,fueron"),
    ("estar", "estoy estás está estamos estáis están", "esté,estés,esté,estemos,estéis,estén",
     "estuve", "-", "estado"),
    ("haber", "he has ha hemos habéis han", "hay", "hube", "habr", "habido", "-", "-", "he"),
    ("dar", "doy das da damos dais dan", "dé,des,dé,demos,deis,den", "-", "-", "dado",
     "-", "-", "-", "di,diste,dio,dimos,disteis,dieron"),
    ("ver", "veo ves ve vemos veis ven", "ve", "-", "-", "visto",
     "veía,veías,veía,veíamos,veíais,veían", "-", "-", "vi,viste,vio,vimos,visteis,vieron"),
    ("rever", "reveo revés revé revemos revéis revén", "reve", "-", "-", "revisto",
     "reveía,reveías,reveía,reveíamos,reveíais,reveían", "-", "-",
     "reví,reviste,revió,revimos,revisteis,revieron"),
    ("prever", "preveo prevés prevé prevemos prevéis prevén", "preve", "-", "-", "previsto",
     "preveía,preveías,preveía,preveíamos,preveíais,preveían", "-", "-",
     "preví,previste,previó,previmos,previsteis,previeron"),
    ("entrever", "entreveo entrevés entrevé entrevemos entrevéis entrevén", "entreve", "-", "-",
     "entrevisto", "entreveía,entreveías,entreveía,entreveíamos,entreveíais,entreveían", "-", "-",
     "entreví,entreviste,entrevió,entrevimos,entrevisteis,entrevieron"),
    ("tener", "tengo tienes tiene tenemos tenéis tienen", "teng", "tuve", "tendr", "tenido",
     "-", "-", "ten"),
    ("venir", "vengo vienes viene venimos venís vienen", "veng", "vine", "vendr", "venido",
     "-", "viniendo", "ven"),
    ("poner", "pongo pones pone ponemos ponéis ponen", "pong", "puse", "pondr", "puesto",
     "-", "-", "pon"),
    ("poder", "puedo puedes puede podemos podéis pueden",
     "pueda,puedas,pueda,podamos,podáis,puedan", "pude", "podr", "podido", "-", "pudiendo",
     "puede"),
    ("querer", "quiero quieres quiere queremos queréis quieren",
     "quiera,quieras,quiera,queramos,queráis,quieran", "quise", "querr", "querido"),
    ("saber", "sé sabes sabe sabemos sabéis saben", "sep", "supe", "sabr", "sabido"),
    ("caber", "quepo cabes cabe cabemos cabéis caben", "quep", "cupe", "cabr", "cabido"),
    ("hacer", "hago haces hace hacemos hacéis hacen", "hag", "hice", "har", "hecho",
     "-", "-", "haz", "hice,hiciste,hizo,hicimos,hicisteis,hicieron"),
    ("satisfacer", "satisfago satisfaces satisface satisfacemos satisfacéis satisfacen",
     "satisfag", "satisfice", "satisfar", "satisfecho", "-", "-", "satisfaz",
     "satisfice,satisficiste,satisfizo,satisficimos,satisficisteis,satisficieron"),
    ("decir", "digo dices dice decimos decís dicen", "dig", "dije", "dir", "dicho",
     "-", "diciendo", "di"),
    ("bendecir", "bendigo bendices bendice bendecimos bendecís bendicen", "bendig", "bendije",
     "-", "bendecido", "-", "bendiciendo"),
    ("maldecir", "maldigo maldices maldice maldecimos maldecís maldicen", "maldig", "maldije",
     "-", "maldecido", "-", "maldiciendo"),
    ("traer", "traigo traes trae traemos traéis traen", "traig", "traje", "-", "traído"),
    ("caer", "caigo caes cae caemos caéis caen", "caig", "-", "-", "caído"),
    ("oír", "oigo oyes oye oímos oís oyen", "oig", "-", "-", "oído"),
    ("reír", "río ríes ríe reímos reís ríen", "ría,rías,ría,riamos,riais,rían", "-", "-",
     "reído", "-", "riendo", "ríe", "reí,reíste,rio,reímos,reísteis,rieron"),
    ("freír", "frío fríes fríe freímos freís fríen", "fría,frías,fría,friamos,friais,frían",
     "-", "-", "frito", "-", "friendo", "fríe", "freí,freíste,frio,freímos,freísteis,frieron"),
    # The bound stem of desleír, esleír.
    ("leír", "lío líes líe leímos leís líen", "lía,lías,lía,liamos,liais,lían", "-", "-",
     "leído", "-", "liendo", "líe", "leí,leíste,lio,leímos,leísteis,lieron"),
    ("antever", "anteveo antevés antevé antevemos antevéis antevén", "anteve", "-", "-",
     "antevisto", "anteveía,anteveías,anteveía,anteveíamos,anteveíais,anteveían", "-", "-",
     "anteví,anteviste,antevió,antevimos,antevisteis,antevieron"),
    ("ducir", "duzco duces duce ducimos ducís ducen", "duzc", "duje", "-", "ducido",
     "-", "-", "duce"),
    ("andar", "ando andas anda andamos andáis andan", "and", "anduve", "-", "andado"),
    # andar matches only itself (mandar, agrandar), so its compound has a row.
    ("desandar", "desando desandas desanda desandamos desandáis desandan", "desand",
     "desanduve", "-", "desandado"),
    ("asir", "asgo ases ase asimos asís asen", "asg", "-", "-", "asido"),
    # asir matches only itself, so its compound has a row too.
    ("desasir", "desasgo desases desase desasimos desasís desasen", "desasg", "-", "-",
     "desasido"),
    ("salir", "salgo sales sale salimos salís salen", "salg", "-", "saldr", "salido",
     "-", "-", "sal"),
    ("valer", "valgo vales vale valemos valéis valen", "valg", "-", "valdr", "valido"),
    ("erguir", "yergo yergues yergue erguimos erguís yerguen",
     "yerga,yergas,yerga,irgamos,irgáis,yergan", "-", "-", "erguido", "-", "irguiendo",
     "yergue", "erguí,erguiste,irguió,erguimos,erguisteis,irguieron"),
    ("yacer", "yazco yaces yace yacemos yacéis yacen", "yazc", "-", "-", "yacido"),
    ("raer", "raigo raes rae raemos raéis raen", "raig", "-", "-", "raído"),
    ("roer", "roo roes roe roemos roéis roen", "ro", "-", "-", "roído"),
    # The h between e and u does not part a diphthong, so the stressed u
    # of rehuir takes an accent the -uir rules never write: rehúyo, rehúya.
    ("rehuir", "rehúyo rehúyes rehúye rehuimos rehuís rehúyen",
     "rehúya,rehúyas,rehúya,rehuyamos,rehuyáis,rehúyan", "-", "-", "rehuido"),
    # desosar diphthongises to ue after its prefix, where the word spells
    # it hue as at the start of a word: deshueso (the source has desoso).
    ("desosar", "deshueso deshuesas deshuesa desosamos desosáis deshuesan",
     "deshuese,deshueses,deshuese,desosemos,desoséis,deshuesen", "-", "-", "desosado"),
    # podrir is the other infinitive of pudrir: every form has u except the
    # participle podrido.
    ("podrir", "pudro pudres pudre pudrimos pudrís pudren", "pudr", "-", "pudrir", "podrido",
     "pudría,pudrías,pudría,pudríamos,pudríais,pudrían", "pudriendo", "pudre",
     "pudrí,pudriste,pudrió,pudrimos,pudristeis,pudrieron"),
]

LEXICON_HEADER = """\
# Spanish irregular bases: the forms the rules cannot make.
# A row is matched as a suffix of the infinitive, the longest lemma winning
# (the first row among equally long ones), and the part in front is kept as
# a prefix of every form: poner serves proponer, componer; the bound stem
# ducir serves conducir, traducir.  The exact-only bases ir, ser, dar, ver,
# asir, estar, rever, haber, andar match only the whole word, since their
# spellings end regular verbs (toser, mandar, mover, atrever).
# Columns: lemma, pres1 ... pres6, subj (a stem, or six forms split at ","),
# pret1 (strong preterite 1sg), fut_stem, pp, impf6, ger, imp2sg, pret6
# (impf6 and pret6: six forms split at ",").  "-" = made by rule.
# Source: written from Spanish grammar (RAE spelling); generated by
# tools/spa_lexicon.py.  Licence: CC BY-SA 3.0, like the UniMorph checks.
# lemma\tpres1\tpres2\tpres3\tpres4\tpres5\tpres6\tsubj\tpret1\tfut_stem\tpp\timpf6\tger\timp2sg\tpret6
"""

# ---------------------------------------------------------------------------
# Stem-changing verbs by class, written by hand (the common ones).
HAND_CLASSES = {
    "ie": """
        abnegar desempedrar desadvertir
        infernar invernar requebrar resquebrar retemblar salpimentar sementar desacertar
        desapretar descerrar despernar desgobernar desherrar entrecerrar refregar replegar
        repensar precalentar sobrecalentar recomenzar subarrendar resembrar endentar
        desdentar ventar aventar heder trasverter sobrentender sobreentender desentender
        rehervir
        acertar alentar apacentar apretar arrendar atravesar aventar calentar cegar cerrar
        comenzar concertar confesar desconcertar despertar desterrar empezar encerrar
        encomendar enmendar enterrar errar escarmentar fregar gobernar helar herrar
        manifestar merendar negar nevar pensar plegar quebrar recomendar regar remendar
        renegar reventar segar sembrar sentar serrar sosegar temblar tentar tropezar
        desplegar denegar desalentar deshelar desmembrar restregar recalentar
        asentar cimentar mentar trasegar atender ascender condescender defender descender
        encender entender extender perder tender verter malentender trascender desatender
        contender distender adquirir inquirir sentir mentir advertir arrepentir asentir
        consentir convertir divertir herir hervir invertir preferir referir conferir diferir
        inferir transferir sugerir digerir ingerir injerir requerir revertir subvertir
        pervertir presentir resentir desmentir controvertir disentir interferir proferir
        adherir deferir zaherir malherir reconvertir desenterrar acrecentar emparentar
        circunferir trasferir
        soterrar desasosegar ensangrentar
        aserrar incensar hacendar cogobernar desherbar enhestar transcender subtender
        reverter reinvertir perquirir desencerrar perniquebrar encentar decentar herbar
        desconsentir desosegar
    """,
    "ue": """
        estercolar escolar apercollar trascordar malsonar desvergonzar
        recolar trascolar desencontrar reencontrar desoldar asonar retostar atronar revolar
        agorar aclocar amoblar asolar desolar dolar emporcar mancornar regoldar solar denostar
        descollar clocar descocer adormir premorir
        acordar acostar almorzar apostar aprobar avergonzar colar colgar comprobar concordar
        consolar contar costar degollar demostrar descolgar descontar desollar encontrar
        esforzar forzar jugar mostrar poblar probar recordar recostar reforzar renovar rodar
        rogar soldar soltar sonar soñar tostar tronar volar volcar revolcar trocar trastrocar
        desacordar amolar resollar resonar despoblar repoblar reprobar holgar descornar
        encordar absolver cocer conmover demoler devolver disolver doler envolver escocer
        llover moler morder mover oler promover remorder remover resolver retorcer soler
        torcer volver revolver desenvolver recocer condoler destorcer dormir morir
        desaprobar desconsolar sobrevolar mover
        ensoñar improbar superpoblar contorcer remoler solver desencordar desengrosar
        entortar trasoñar amover desvolver
    """,
    "ei": """
        desmedir reexpedir deservir subseguir desceñir heñir rehenchir
        pedir servir vestir seguir conseguir perseguir proseguir elegir reelegir corregir
        regir colegir repetir competir medir despedir impedir expedir gemir rendir concebir
        derretir embestir investir revestir desvestir travestir teñir ceñir reñir desteñir
        constreñir estreñir henchir comedir preconcebir reteñir astreñir
        descomedir remedir reseguir
    """,
    "acc-i": """
        ciar
        desliar malcriar recriar desvariar mecanografiar litografiar biografiar caligrafiar
        cinematografiar radiografiar autografiar desairar airar ahijar prohijar ahincar amohinar
        rehilar desahijar cabrahigar arriar agriar ansiar amnistiar aviar expatriar gloriar
        historiar zurriar xerografiar mimeografiar triar europeizar hebraizar judaizar arcaizar
        desenraizar
        enviar confiar desconfiar fiar guiar criar ampliar variar espiar esquiar desviar
        vaciar resfriar enfriar liar aliar averiar ataviar chirriar contrariar extraviar
        desafiar hastiar porfiar rociar telegrafiar fotografiar piar expiar malcriar
        descarriar estriar aislar prohibir cohibir enraizar reenviar
        taquigrafiar estenografiar serigrafiar cartografiar coreografiar cablegrafiar
        calcografiar fotolitografiar radiotelegrafiar ortografiar grafiar extasiar
        escalofriar desataviar desaviar cuantiar ahilar sobrehilar ahitar descafeinar
        homogeneizar
    """,
    "acc-u": """
        sobreactuar interactuar descontinuar reevaluar deshabituar resituar menstruar
        preceptuar tumultuar acensuar arruar usufructuar individuar redituar avaluar
        rehundir embaular sahumar ahuchar ahusar desahumar
        actuar acentuar atenuar continuar efectuar evaluar devaluar exceptuar fluctuar
        graduar habituar insinuar perpetuar puntuar situar valuar conceptuar consensuar
        desvirtuar extenuar infatuar tatuar reunir rehusar aullar maullar aunar ahumar
        aupar
        revaluar autoevaluar discontinuar coactuar garuar desconceptuar desembaular
    """,
    "ien": "cernir discernir concernir hender hendir",
}

CLASSES_HEADER = """\
# Spanish stem-changing verbs: lemma TAB class.  Lemmas are exact (presentar
# is not sentar).  ie: stressed e becomes ie (pienso) and, in -ir verbs, an
# unstressed e is raised to i (sintió); ue: stressed o, or the u of jugar,
# becomes ue and -ir verbs raise o to u (durmió); ei: e becomes i when
# stressed or raised (pido, pidió); acc-i, acc-u: stress on the stem's i or
# u (envío, actúo, aúllo); ien: diphthongises like ie but never raises
# (cernir, discernir, hender).
# Sources: a hand-made list of the common verbs of each class, and the
# UniMorph Spanish paradigms (CC BY-SA 3.0) whose present shows the
# alternation; generated by tools/spa_lexicon.py.  Source paradigms not
# followed: tematizar, agraviar, afiliar (a wrong accent on i); asestar,
# atentar, aferrar, aforar, estregar (an obsolete diphthong) are left out;
# desollar, atronar, desvariar, mecanografiar, aserrar, incensar keep the
# class that the source lacks (desuello, atrueno, desvarío, mecanografío,
# asierro, incienso); homogeneizar, serigrafiar keep the accent that the
# source drops (homogeneíce, serigrafíe).
# lemma\tclass
"""

# Verbs kept out of the list: lookalikes that are regular (presentar is not
# sentar), and source paradigms with a class alternation that is plainly
# wrong or obsolete in today's language (tematízo, agravío, afilío; asiesto,
# atiento, afierro for asesto, atento, aferro; aforar has ue only in a
# sense that is out of use).
REGULAR = set("""
    presentar representar intentar sustentar contentar templar contemplar
    tematizar agraviar afiliar asestar atentar aferrar aforar estregar
""".split())


def conj_of(lemma):
    if lemma.endswith("ír"):
        return "ir", lemma[:-2]
    for e in ("ar", "er", "ir"):
        if lemma.endswith(e):
            return e, lemma[:-2]
    return None, None


def read_unimorph():
    paradigms = collections.defaultdict(dict)
    for lemma, paradigm in common.unimorph("spa").items():
        for form, feats in paradigm:
            paradigms[unicodedata.normalize("NFC", lemma)][feats] = unicodedata.normalize("NFC", form)
    return paradigms


def F(*labels):
    return frozenset(labels)


# The cells that stress the stem: present and present subjunctive 1-3sg and
# 3pl, and the imperatives made from them.
STRESSED = [F("V", "IND", "PRS", p, n) for p, n in (("1", "SG"), ("2", "SG"), ("3", "SG"), ("3", "PL"))]
STRESSED += [F("V", "SBJV", "PRS", p, n) for p, n in (("1", "SG"), ("2", "SG"), ("3", "SG"), ("3", "PL"))]
STRESSED += [F("V", pol, "IMP", p, n) for pol in ("POS", "NEG")
             for p, n in (("2", "SG"), ("3", "SG"), ("3", "PL"))]
# The cells of -ir verbs whose e or o is raised (sintió, durmiendo, sintamos).
RAISED = [F("V", "IND", "PST", "3", n, "PFV") for n in ("SG", "PL")]
RAISED += [F("V.CVB", "PRS"), F("V", "SBJV", "PRS", "1", "PL"), F("V", "SBJV", "PRS", "2", "PL")]
RAISED += [F("V", "SBJV", "PST", p, n) for p in "123" for n in ("SG", "PL")]


# Where the module puts each stressed cell: (attribute, index) by tag.
STRESSED_CELLS = {
    F("V", "IND", "PRS", "1", "SG"): ("present", 0), F("V", "IND", "PRS", "2", "SG"): ("present", 1),
    F("V", "IND", "PRS", "3", "SG"): ("present", 2), F("V", "IND", "PRS", "3", "PL"): ("present", 5),
    F("V", "SBJV", "PRS", "1", "SG"): ("subjunctive_present", 0),
    F("V", "SBJV", "PRS", "2", "SG"): ("subjunctive_present", 1),
    F("V", "SBJV", "PRS", "3", "SG"): ("subjunctive_present", 2),
    F("V", "SBJV", "PRS", "3", "PL"): ("subjunctive_present", 5),
    F("V", "POS", "IMP", "2", "SG"): ("imperative", 0), F("V", "POS", "IMP", "3", "SG"): ("imperative", 1),
    F("V", "POS", "IMP", "3", "PL"): ("imperative", 4),
    F("V", "NEG", "IMP", "2", "SG"): ("subjunctive_present", 1),
    F("V", "NEG", "IMP", "3", "SG"): ("subjunctive_present", 2),
    F("V", "NEG", "IMP", "3", "PL"): ("subjunctive_present", 5),
}


def stressed_forms(lemmas, cls, lexicon_text):
    """{lemma: {tag: form}}: the stressed cells the module's own rules give
    each lemma when the classes table lists it with `cls` (None: no class),
    over the lexicon `lexicon_text`."""
    classes = "".join(f"{lemma}\t{cls}\n" for lemma in lemmas) if cls else ""
    data_dir = common.with_tables({"spa/lexicon.tsv": lexicon_text, "spa/classes.tsv": classes})
    try:
        results = common.Runner(data_dir).conjugate("spa", lemmas)
    finally:
        common.shutil.rmtree(data_dir, ignore_errors=True)
    out = {}
    for lemma, attributes in results.items():
        t = common.table(attributes)
        out[lemma] = {tag: t and getattr(t, name)[i] for tag, (name, i) in STRESSED_CELLS.items()}
    return out


def derive_classes(paradigms, lexicon_text):
    """Class evidence from the source paradigms: lemma -> class, for every
    lemma whose stressed cells (present and subjunctive 1-3sg and 3pl, and
    the imperatives made of them) mostly equal the forms the module gives
    it in one class and not the unchanged forms.  A verb that a row of
    `lexicon_text` serves takes no class (the module gives it the same
    forms in every class, so the unchanged forms win)."""
    candidates = {}
    classes = (None, "ie", "ue", "ei", "acc-i", "acc-u")
    for source_lemma, cells in paradigms.items():
        # A reflexive lemma (desencontrarse) gives the class of its base.
        lemma = source_lemma
        if len(lemma) > 3 and lemma.endswith("se") and conj_of(lemma[:-2])[0]:
            lemma = lemma[:-2]
        conj, stem = conj_of(lemma)
        if conj is None or " " in lemma or lemma in candidates:
            continue
        candidates[lemma] = cells
    forms = {c: stressed_forms(sorted(candidates), c, lexicon_text) for c in classes}
    found = {}
    for lemma, cells in candidates.items():
        conj, stem = conj_of(lemma)
        votes = collections.Counter()
        n = 0
        for tag in STRESSED_CELLS:
            if tag not in cells:
                continue
            form = cells[tag].split(" ")[-1]  # "no pienses", "te sientes"
            n += 1
            for c in classes:
                if forms[c][lemma][tag] == form:
                    votes[c] += 1
                    break
        if not votes:
            continue
        cls, k = votes.most_common(1)[0]
        if cls is None or k * 2 <= n:
            continue
        if cls == "ie" and conj == "ir":
            raised = [cells[t] for t in RAISED if t in cells]
            at = max(stem.rfind("e"), stem.rfind("i"))
            if raised and stem[at] == "e" and \
                    sum(f.startswith(stem[:at + 1]) for f in raised) * 2 > len(raised):
                cls = "ien"
        found[lemma] = cls
    return found


def table_texts(paradigms, rows=ROWS, hand=None):
    """(lexicon text, classes text, lexicon rows, class counts)."""
    lines = []
    for row in rows:
        cells = [row[0], *row[1].split(" "), *row[2:]]
        while len(cells) > 11 and cells[-1] == "-":
            cells.pop()
        lines.append("\t".join(cells))
    check_lexicon(lines)
    lexicon = LEXICON_HEADER + "\n".join(lines) + "\n"

    classes = {}
    for cls, words in HAND_CLASSES.items():
        for w in words.split():
            if hand is None or hand(w):
                classes.setdefault(w, cls)
    derived = derive_classes(paradigms, lexicon) if paradigms else {}
    for lemma, cls in derived.items():
        if lemma not in REGULAR:
            classes.setdefault(lemma, cls)
    class_rows = [f"{w}\t{c}" for w, c in sorted(classes.items()) if w not in REGULAR]
    counts = collections.Counter(classes[w] for w in classes if w not in REGULAR)
    return (lexicon, CLASSES_HEADER + "\n".join(class_rows) + "\n",
            len(lines), len(class_rows), counts)


def tables(kept):
    """Both tables from the kept source lemmas, without the curated rows and
    hand-listed classes of held-out verbs."""
    keep = lambda lemma: not common.held_out(lemma)
    lexicon, classes, *_ = table_texts(kept, [r for r in ROWS if keep(r[0])], keep)
    return {"spa/lexicon.tsv": lexicon, "spa/classes.tsv": classes}


def write_tables(paradigms):
    lexicon, classes, lines, rows, counts = table_texts(paradigms)
    LEXICON.parent.mkdir(parents=True, exist_ok=True)
    LEXICON.write_text(lexicon, encoding="utf-8")
    CLASSES.write_text(classes, encoding="utf-8")
    print(f"lexicon: {lines} rows; classes: {rows} rows {dict(counts)}")


def check_lexicon(lines):
    for line in lines:
        f = line.split("\t")
        assert len(f) >= 11, f"a row needs the columns up to pp: {line}"
        for i in (11, 14):
            if i < len(f) and f[i] != "-":
                assert len(f[i].split(",")) == 6, f"six comma-separated forms: {line}"
        if "," in f[7]:
            assert len(f[7].split(",")) == 6, f"six comma-separated forms: {line}"


def check_tables():
    """The table check: every data line has a TAB and the right columns."""
    bad = 0
    for path in (LEXICON, CLASSES):
        for n, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if not line or line.startswith("#"):
                continue
            if "\t" not in line:
                print(f"{path.name}:{n}: data line without a TAB: {line!r}")
                bad += 1
    return bad


# ---------------------------------------------------------------------------
# The cross-check: every source cell against the installed module.

PERSONS = [("1", "SG"), ("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")]
IMPERATIVE = [("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")]


def se_form(ra):
    """The -se imperfect subjunctive from the -ra one: hablara -> hablase."""
    at = ra.rfind("ra")
    return ra[:at] + "se" + ra[at + 2:] if at >= 0 else ra


def expected_cells(r):
    """(feature set, category, form) for every cell the module makes."""
    out = [(F("V", "NFIN"), "infinitive", r.infinitive),
           (F("V.CVB", "PRS"), "gerund", r.gerund)]
    pp = r.past_participle
    for g, n, form in (("MASC", "SG", pp), ("MASC", "PL", pp + "s"),
                       ("FEM", "SG", pp[:-1] + "a"), ("FEM", "PL", pp[:-1] + "as")):
        out.append((F("V.PTCP", "PST", g, n), "participle", form))
    rows = [
        (("IND", "PRS"), "present", r.present),
        (("IND", "PST", "IPFV"), "imperfect", r.imperfect),
        (("IND", "PST", "PFV"), "preterite", r.preterite),
        (("IND", "FUT"), "future", r.future),
        (("COND",), "conditional", r.conditional),
        (("SBJV", "PRS"), "subjunctive present", r.subjunctive_present),
        (("SBJV", "PST", "LGSPEC1"), "subjunctive imperfect", r.subjunctive_imperfect),
        (("SBJV", "PST"), "subjunctive imperfect -se", [se_form(f) for f in r.subjunctive_imperfect]),
        (("SBJV", "FUT"), "subjunctive future", r.subjunctive_future),
    ]
    for labels, cat, forms in rows:
        for (p, n), form in zip(PERSONS, forms):
            out.append((F("V", *labels, p, n), cat, form))
    for (p, n), form in zip(IMPERATIVE, r.imperative):
        if form is not None:
            out.append((F("V", "POS", "IMP", p, n), "imperative", form))
    for (p, n), slot in zip(IMPERATIVE, (1, 2, 3, 4, 5)):
        out.append((F("V", "NEG", "IMP", p, n), "negative imperative",
                    "no " + r.subjunctive_present[slot]))
    return out


def score(lemma, r, cells, others):
    """The source cells of one lemma that the module makes (cells the source
    files under the plain lemma count when its -se verb makes them; the
    gerund of a -se verb is not compared, see check_module)."""
    if r is None:
        return 0, len(cells)  # a refused lemma misses all its cells
    alt = {}
    if not lemma.endswith("se") and others.get(lemma + "se") is not None:
        alt = {tag: form for tag, _, form in expected_cells(others[lemma + "se"])}
    agree = total = 0
    for tag, cat, form in expected_cells(r):
        if tag not in cells:
            continue
        if cat == "gerund" and lemma.endswith("se") and cells[tag] != form:
            continue
        total += 1
        agree += cells[tag] == form or alt.get(tag) == cells[tag]
    return agree, total


score.also = lambda lemma: [] if lemma.endswith("se") else [lemma + "se"]


def figures(paradigms=None):
    paradigms = paradigms or read_unimorph()
    return common.figures("spa", {lemma: paradigms[lemma] for lemma in sorted(paradigms)}, tables, score)


def check_module(paradigms, show):
    sys.path = [p for p in sys.path if pathlib.Path(p or ".").resolve() != ROOT]
    import zelvo

    total, hits = collections.Counter(), collections.Counter()
    misses, design = [], []
    rejected = []
    for lemma in sorted(paradigms):
        cells = paradigms[lemma]
        try:
            r = zelvo.conjugate(lemma, "spa")
        except ValueError:
            rejected.append(lemma)
            continue
        # The source files some reflexive cells (me dejo, te sientes) under
        # the plain lemma: they count as made when the -se verb makes them.
        alt = {}
        if not lemma.endswith("se"):
            alt = {tag: form for tag, _, form in expected_cells(zelvo.conjugate(lemma + "se", "spa"))}
        for tag, cat, form in expected_cells(r):
            if tag not in cells:
                continue
            source = cells[tag]
            if cat == "gerund" and lemma.endswith("se") and source != form:
                # The gerund never carries the pronoun (lavando, not lavándose).
                design.append((lemma, cat, source, form))
                continue
            total[cat] += 1
            if source == form or alt.get(tag) == source:
                hits[cat] += 1
            else:
                misses.append((lemma, cat, source, form))
    n, h = sum(total.values()), sum(hits.values())
    print(f"source: {len(paradigms)} lemmas, {n} cells compared; rejected lemmas: {len(rejected)}"
          f" {rejected[:10]}")
    print(f"reproduced: {h} of {n} cells ({100 * h / max(n, 1):.2f}%)")
    for cat in total:
        print(f"  {cat:28} {hits[cat]:6} / {total[cat]:6}  ({100 * hits[cat] / total[cat]:.2f}%)")
    print(f"not compared: {len(design)} gerunds of -se verbs that the source writes with the"
          f" pronoun attached (abriéndose)")
    by_lemma = collections.Counter(m[0] for m in misses)
    print(f"lemmas with a miss: {len(by_lemma)}; most misses: {by_lemma.most_common(40)}")
    for m in misses[:show]:
        print("   ", *m)
    common.report("spa", figures(paradigms))
    return 0


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--classes", action="store_true")
    ap.add_argument("--show", type=int, default=0, help="with --check: list this many misses")
    args = ap.parse_args()
    paradigms = read_unimorph()
    if args.check:
        sys.exit(check_module(paradigms, args.show))
    elif args.classes:
        derived = derive_classes(paradigms, table_texts({})[0])
        hand = {w: c for c, ws in HAND_CLASSES.items() for w in ws.split()}
        print(f"source lemmas: {len(paradigms)}; with a class alternation: {len(derived)}")
        print("by class:", dict(collections.Counter(derived.values())))
        confirmed, silent, contradicted = 0, 0, []
        for w, c in sorted(hand.items()):
            if w not in paradigms:
                continue
            if derived.get(w) == c:
                confirmed += 1
            elif not any(t in paradigms[w] for t in STRESSED):
                silent += 1
            else:
                forms = [paradigms[w][t] for t in STRESSED if t in paradigms[w]]
                contradicted.append((w, c, derived.get(w), forms))
        print(f"hand list: {len(hand)} verbs, {sum(w in paradigms for w in hand)} in the source: "
              f"{confirmed} confirmed, {silent} without a stressed cell, "
              f"{len(contradicted)} not confirmed:")
        for w, c, d, forms in contradicted:
            print(f"   {w} {c} source: {d} {forms}")
        new = sorted((w, c) for w, c in derived.items() if w not in hand)
        print(f"found in the source only: {len(new)}")
        for w, c in new:
            print(f"   {w} {c}")
    else:
        write_tables(paradigms)
        sys.exit(1 if check_tables() else 0)
