"""Russian: five stem classes, a suffix-matched lexicon of irregular bases,
reflexives in -ся/-сь."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["делать", "сказать", "идти", "писать", "мочь", "любить", "жить", "дать"]


def conj(word):
    return zelvo.conjugate(word, "rus")


def whole(word):
    r = conj(word)
    return r.non_past, r.past_singular + [r.past_plural], r.imperative


def test_chitat_whole_table():
    r = conj("читать")
    assert r.infinitive == "читать"
    assert r.non_past == ["читаю", "читаешь", "читает", "читаем", "читаете", "читают"]
    assert r.past_singular == ["читал", "читала", "читало"]
    assert r.past_plural == "читали"
    assert r.imperative == ["читай", "читайте"]
    assert repr(r) == 'RussianConjugation("читать")'


@pytest.mark.parametrize(
    "word,non_past,past,imperative",
    [
        # вы- takes the stress: ё of the рвать row becomes е; the past is
        # left to the rule, the imperative comes from the row.
        ("вырвать", ["вырву", "вырвешь", "вырвет", "вырвем", "вырвете", "вырвут"],
         ["вырвал", "вырвала", "вырвало", "вырвали"], ["вырви", "вырвите"]),
        ("помочь", ["помогу", "поможешь", "поможет", "поможем", "поможете", "помогут"],
         ["помог", "помогла", "помогло", "помогли"], ["помоги", "помогите"]),
        ("мыться", ["моюсь", "моешься", "моется", "моемся", "моетесь", "моются"],
         ["мылся", "мылась", "мылось", "мылись"], ["мойся", "мойтесь"]),
        ("нести", ["несу", "несёшь", "несёт", "несём", "несёте", "несут"],
         ["нёс", "несла", "несло", "несли"], ["неси", "несите"]),
        ("бить", ["бью", "бьёшь", "бьёт", "бьём", "бьёте", "бьют"],
         ["бил", "била", "било", "били"], ["бей", "бейте"]),
        ("мочь", ["могу", "можешь", "может", "можем", "можете", "могут"],
         ["мог", "могла", "могло", "могли"], ["моги", "могите"]),
        # A prefixed derivative of the exact нести row has a row of its own.
        ("принести", ["принесу", "принесёшь", "принесёт", "принесём", "принесёте", "принесут"],
         ["принёс", "принесла", "принесло", "принесли"], ["принеси", "принесите"]),
        ("вынести", ["вынесу", "вынесешь", "вынесет", "вынесем", "вынесете", "вынесут"],
         ["вынес", "вынесла", "вынесло", "вынесли"], ["вынеси", "вынесите"]),
        # -авать keeps ё after вы-.
        ("выдавать", ["выдаю", "выдаёшь", "выдаёт", "выдаём", "выдаёте", "выдают"],
         ["выдавал", "выдавала", "выдавало", "выдавали"], ["выдавай", "выдавайте"]),
        ("выпить", ["выпью", "выпьешь", "выпьет", "выпьем", "выпьете", "выпьют"],
         ["выпил", "выпила", "выпило", "выпили"], ["выпей", "выпейте"]),
        ("разбить", ["разобью", "разобьёшь", "разобьёт", "разобьём", "разобьёте", "разобьют"],
         ["разбил", "разбила", "разбило", "разбили"], ["разбей", "разбейте"]),
        ("найти", ["найду", "найдёшь", "найдёт", "найдём", "найдёте", "найдут"],
         ["нашёл", "нашла", "нашло", "нашли"], ["найди", "найдите"]),
        ("выйти", ["выйду", "выйдешь", "выйдет", "выйдем", "выйдете", "выйдут"],
         ["вышел", "вышла", "вышло", "вышли"], ["выйди", "выйдите"]),
        ("дать", ["дам", "дашь", "даст", "дадим", "дадите", "дадут"],
         ["дал", "дала", "дало", "дали"], ["дай", "дайте"]),
        ("есть", ["ем", "ешь", "ест", "едим", "едите", "едят"],
         ["ел", "ела", "ело", "ели"], ["ешь", "ешьте"]),
        ("хотеть", ["хочу", "хочешь", "хочет", "хотим", "хотите", "хотят"],
         ["хотел", "хотела", "хотело", "хотели"], ["хоти", "хотите"]),
        ("бежать", ["бегу", "бежишь", "бежит", "бежим", "бежите", "бегут"],
         ["бежал", "бежала", "бежало", "бежали"], ["беги", "бегите"]),
        ("жить", ["живу", "живёшь", "живёт", "живём", "живёте", "живут"],
         ["жил", "жила", "жило", "жили"], ["живи", "живите"]),
        ("умереть", ["умру", "умрёшь", "умрёт", "умрём", "умрёте", "умрут"],
         ["умер", "умерла", "умерло", "умерли"], ["умри", "умрите"]),
        ("исчезнуть", ["исчезну", "исчезнешь", "исчезнет", "исчезнем", "исчезнете", "исчезнут"],
         ["исчез", "исчезла", "исчезло", "исчезли"], ["исчезни", "исчезните"]),
        ("давать", ["даю", "даёшь", "даёт", "даём", "даёте", "дают"],
         ["давал", "давала", "давало", "давали"], ["давай", "давайте"]),
        ("бояться", ["боюсь", "боишься", "боится", "боимся", "боитесь", "боятся"],
         ["боялся", "боялась", "боялось", "боялись"], ["бойся", "бойтесь"]),
        ("лечь", ["лягу", "ляжешь", "ляжет", "ляжем", "ляжете", "лягут"],
         ["лёг", "легла", "легло", "легли"], ["ляг", "лягте"]),
        ("привлечь", ["привлеку", "привлечёшь", "привлечёт", "привлечём", "привлечёте", "привлекут"],
         ["привлёк", "привлекла", "привлекло", "привлекли"], ["привлеки", "привлеките"]),
    ],
)
def test_lexicon_verbs(word, non_past, past, imperative):
    assert whole(word) == (non_past, past, imperative)


@pytest.mark.parametrize(
    "word,non_past,imperative",
    [
        # -овать/-евать with more than six letters.
        ("рисовать", ["рисую", "рисуешь", "рисует", "рисуем", "рисуете", "рисуют"], ["рисуй", "рисуйте"]),
        ("танцевать", ["танцую", "танцуешь", "танцует", "танцуем", "танцуете", "танцуют"], ["танцуй", "танцуйте"]),
        ("воевать", ["воюю", "воюешь", "воюет", "воюем", "воюете", "воюют"], ["воюй", "воюйте"]),
        ("крикнуть", ["крикну", "крикнешь", "крикнет", "крикнем", "крикнете", "крикнут"], ["крикни", "крикните"]),
        ("говорить", ["говорю", "говоришь", "говорит", "говорим", "говорите", "говорят"], ["говори", "говорите"]),
        ("учить", ["учу", "учишь", "учит", "учим", "учите", "учат"], ["учи", "учите"]),
        ("уметь", ["умею", "умеешь", "умеет", "умеем", "умеете", "умеют"], ["умей", "умейте"]),
        ("гулять", ["гуляю", "гуляешь", "гуляет", "гуляем", "гуляете", "гуляют"], ["гуляй", "гуляйте"]),
    ],
)
def test_rule_classes(word, non_past, imperative):
    r = conj(word)
    assert r.non_past == non_past
    assert r.imperative == imperative


@pytest.mark.parametrize(
    "word,first",
    [
        ("любить", "люблю"), ("готовить", "готовлю"), ("кормить", "кормлю"), ("купить", "куплю"),
        ("графить", "графлю"), ("ходить", "хожу"), ("возить", "вожу"), ("платить", "плачу"),
        ("просить", "прошу"), ("чистить", "чищу"), ("ездить", "езжу"), ("говорить", "говорю"),
        ("учить", "учу"), ("сушить", "сушу"), ("тащить", "тащу"), ("мстить", "мщу"),
        ("защитить", "защищу"), ("обратить", "обращу"),
    ],
)
def test_first_singular_mutation(word, first):
    assert conj(word).non_past[0] == first


@pytest.mark.parametrize(
    "word,third_plural",
    [("учить", "учат"), ("слышать", "слышат"), ("любить", "любят"), ("чистить", "чистят")],
)
def test_third_plural_after_hushing(word, third_plural):
    assert conj(word).non_past[5] == third_plural


def test_reflexive_suffix_after_vowel_and_consonant():
    r = conj("учиться")
    assert r.non_past == ["учусь", "учишься", "учится", "учимся", "учитесь", "учатся"]
    assert r.past_singular == ["учился", "училась", "училось"]
    assert r.past_plural == "учились"
    assert r.imperative == ["учись", "учитесь"]
    assert conj("пастись").non_past[0] == "пасусь"
    assert conj("беречься").past_singular == ["берёгся", "береглась", "береглось"]


@pytest.mark.parametrize(
    "word,non_past_first,imperative",
    [
        # Exact rows serve only their own lemma: these end in an exact
        # lemma (бить, пить, жить, дать, жать, стать, ждать, совать) and
        # fall to the rules of their class.
        ("любить", "люблю", "люби"),
        ("рубить", "рублю", "руби"),
        ("купить", "куплю", "купи"),
        ("служить", "служу", "служи"),
        ("страдать", "страдаю", "страдай"),
        ("уважать", "уважаю", "уважай"),
        ("листать", "листаю", "листай"),
        ("побуждать", "побуждаю", "побуждай"),
        ("означать", "означаю", "означай"),
        ("охладить", "охлажу", "охлади"),
        ("хлебать", "хлебаю", "хлебай"),
        ("капнуть", "капну", "капни"),
        ("повторить", "повторю", "повтори"),
        ("сохранить", "сохраню", "сохрани"),
        ("испарить", "испарю", "испари"),
        ("побрести", "побреду", "побреди"),
    ],
)
def test_exact_rows_do_not_serve_longer_verbs(word, non_past_first, imperative):
    r = conj(word)
    assert r.non_past[0] == non_past_first
    assert r.imperative[0] == imperative


def test_six_letter_ovat_is_not_the_ova_class():
    # Six letters: class T unless the lexicon covers the verb; the exact
    # row of совать gives its forms and serves no longer verb.
    assert conj("совать").non_past[:2] == ["сую", "суёшь"]
    assert conj("рисовать").non_past[0] == "рисую"
    assert conj("ковать").non_past[0] == "кую"
    assert conj("рисковать").non_past[:2] == ["рискую", "рискуешь"]
    # A made-up six-letter -овать verb: the T rules, not the -овать class.
    assert conj("зовать").non_past[0] == "зоваю"


@pytest.mark.parametrize(
    "word,imperative",
    [
        # Stems ending in a consonant never take й.
        ("абвгти", "абвги"),
        ("тарть", "тари"),
    ],
)
def test_rule_imperative_after_consonant(word, imperative):
    assert conj(word).imperative == [imperative, imperative + "те"]


@pytest.mark.parametrize(
    "word,imperative",
    [
        # An -ить verb with one final consonant and the shape of a loan (ф,
        # э, initial а, -йт/-йд, a doubled consonant inside the root) is
        # stressed on the stem: ь, behind a prefix and with -ся too.
        ("фолловить", "фолловь"),
        ("зафолловить", "зафолловь"),
        ("апрувить", "апрувь"),
        ("аппрувить", "аппрувь"),
        ("бэкапить", "бэкапь"),
        ("апдейтить", "апдейть"),
        ("апгрейдить", "апгрейдь"),
        ("троллить", "тролль"),
        ("закоммитить", "закоммить"),
        ("офферить", "офферь"),
        ("фотошопиться", "фотошопься"),
        # No mark: the native default и (stress on the ending).
        ("звонить", "звони"),
        ("рассудить", "рассуди"),  # сс where рас- meets the root
        ("оттенить", "оттени"),
        ("клеймить", "клейми"),  # й before м is no mark
        # A mark, but a cluster before -ить: и.
        ("рофлить", "рофли"),
        # Rows still win: loans without a mark, and loans stressed on the
        # ending whatever their letters.
        ("заспамить", "заспамь"),
        ("задебажить", "задебажь"),
        ("зафлудить", "зафлуди"),
        ("фонить", "фони"),
    ],
)
def test_loan_imperative(word, imperative):
    plural = imperative[:-2] + "тесь" if imperative.endswith("ся") else imperative + "те"
    assert conj(word).imperative == [imperative, plural]


@pytest.mark.parametrize(
    "text,infinitive",
    [("  Читать ", "читать"), ("ЧИТАТЬ", "читать"), ("\u3000мыться\n", "мыться"), ("ЁЖИТЬСЯ", "ёжиться")],
)
def test_normalised(text, infinitive):
    r = conj(text)
    assert r.infinitive == infinitive
    assert repr(r) == f'RussianConjugation("{infinitive}")'


@pytest.mark.parametrize(
    "text",
    ["", "   ", "ся", "сь", "ть", "ти", "чь", "ться", "тись", "чься", "читат", "read", "чи тать",
     "чи\u00a0тать", "1ть", "-ть", "\0ть", "\u0301ть", "читаться\0", "стол", "читатьс"],
)
def test_refused(text):
    with pytest.raises(ValueError) as info:
        conj(text)
    assert str(info.value) == "not a Russian infinitive"


def test_attributes_and_docs():
    cls = zelvo.RussianConjugation
    assert cls.__doc__ == ("The finite conjugation of one Russian verb. Person rows are\n"
                           "[я, ты, он/она/оно, мы, вы, они].")
    assert cls.non_past.__doc__ == "Present (imperfective) or simple future (perfective)."
    assert cls.past_singular.__doc__ == "[masc, fem, neut] singular past."
    assert cls.imperative.__doc__ == "[2sg, 2pl]."
    names = list(cls._fields)
    assert names == ["infinitive", "non_past", "past_singular", "past_plural", "imperative"]


TABLE = __import__("pathlib").Path(__file__).resolve().parent.parent / "data" / "rus" / "lexicon.tsv"


def test_lexicon_table_shape_and_telling_rows():
    lines = TABLE.read_text(encoding="utf-8").split("\n")
    assert lines[-1] == ""
    comments = [l for l in lines if l.startswith("#")]
    assert len(comments) == 5 and lines[:5] == comments
    assert comments[-1] == "# lemma\tnonpast(6)\tpast(4:masc,fem,neut,pl)\timp(2:sg,pl)\texact"
    rows = [l.split("\t") for l in lines[5:-1]]
    assert all(len(r) == 5 for r in rows)
    lemmas = [r[0] for r in rows]
    assert lemmas == sorted(lemmas) and len(set(lemmas)) == len(lemmas)
    by_lemma = {r[0]: r[1:] for r in rows}
    assert by_lemma["нести"] == ["несу,несёшь,несёт,несём,несёте,несут", "нёс,несла,несло,несли",
                                 "неси,несите", "1"]
    assert by_lemma["бить"] == ["бью,бьёшь,бьёт,бьём,бьёте,бьют", "-", "бей,бейте", "1"]
    assert by_lemma["мочь"] == ["могу,можешь,может,можем,можете,могут", "мог,могла,могло,могли",
                                "моги,могите", "-"]
    assert by_lemma["авралить"] == ["-", "-", "авраль,авральте", "-"]
    assert by_lemma["рвать"][3] == "-" and by_lemma["мыть"][3] == "-"
    assert "помочь" not in by_lemma
    # Nothing but рвать serves читать, рисовать or вырвать.
    for word in ("читать", "рисовать", "вырвать"):
        serving = [l for l, r in by_lemma.items() if word.endswith(l) and r[3] != "1"]
        assert serving == (["рвать"] if word == "вырвать" else [])


def test_long_input_is_refused():
    with pytest.raises(ValueError, match="^not a Russian infinitive$"):
        conj("ы" * 20000 + "ть")


# Common verbs that once came out wrong: each case names the group that was
# wrong (None: not checked here).
@pytest.mark.parametrize(
    "word,non_past,past,imperative",
    [
        # реветь is реву, ревёшь (not *ревею).
        ("реветь", ["реву", "ревёшь", "ревёт", "ревём", "ревёте", "ревут"], None, ["реви", "ревите"]),
        # гнить: imperative of a j-stem is гний (not *гнии).
        ("гнить", None, None, ["гний", "гнийте"]),
        # пренебречь keeps г/ж (not *пренебреку from речь).
        ("пренебречь", ["пренебрегу", "пренебрежёшь", "пренебрежёт", "пренебрежём", "пренебрежёте",
                        "пренебрегут"],
         ["пренебрёг", "пренебрегла", "пренебрегло", "пренебрегли"], ["пренебреги", "пренебрегите"]),
        # Prefixed зевать is not the -ова- suffix (not *прозую).
        ("прозевать", ["прозеваю", "прозеваешь", "прозевает", "прозеваем", "прозеваете", "прозевают"],
         None, ["прозевай", "прозевайте"]),
        ("ослабевать", ["ослабеваю", "ослабеваешь", "ослабевает", "ослабеваем", "ослабеваете",
                        "ослабевают"], None, ["ослабевай", "ослабевайте"]),
        # вдеть like деть (not *вдею).
        ("вдеть", ["вдену", "вденешь", "вденет", "вденем", "вденете", "вденут"], None, ["вдень", "вденьте"]),
        # Stressed -нуть: обернёшься, замкнёт, запнёшься, погнёт.
        ("обернуться", ["обернусь", "обернёшься", "обернётся", "обернёмся", "обернётесь", "обернутся"],
         None, None),
        ("замкнуть", ["замкну", "замкнёшь", "замкнёт", "замкнём", "замкнёте", "замкнут"], None, None),
        ("запнуться", ["запнусь", "запнёшься", "запнётся", "запнёмся", "запнётесь", "запнутся"], None, None),
        ("погнуть", ["погну", "погнёшь", "погнёт", "погнём", "погнёте", "погнут"], None, None),
        ("задохнуться", ["задохнусь", "задохнёшься", "задохнётся", "задохнёмся", "задохнётесь",
                         "задохнутся"], None, None),
        # -нуть that lose -ну- in the past.
        ("сдохнуть", None, ["сдох", "сдохла", "сдохло", "сдохли"], None),
        ("расторгнуть", None, ["расторг", "расторгла", "расторгло", "расторгли"], None),
        ("воскреснуть", None, ["воскрес", "воскресла", "воскресло", "воскресли"], None),
        ("осипнуть", None, ["осип", "осипла", "осипло", "осипли"], None),
        ("ослабнуть", None, ["ослаб", "ослабла", "ослабло", "ослабли"], None),
        ("отпрячь", ["отпрягу", "отпряжёшь", "отпряжёт", "отпряжём", "отпряжёте", "отпрягут"],
         ["отпряг", "отпрягла", "отпрягло", "отпрягли"], None),
        # Perfective насыпать: the non-past agrees with the imperative насыпь.
        ("насыпать", ["насыплю", "насыплешь", "насыплет", "насыплем", "насыплете", "насыплют"],
         None, ["насыпь", "насыпьте"]),
        # The plural imperative is the singular + те.
        ("осведомить", None, None, ["осведоми", "осведомите"]),
        ("уведомить", None, None, ["уведоми", "уведомите"]),
        # Stem-stressed -ить: ь in the imperative (лазь, not *лази).
        ("лазить", None, None, ["лазь", "лазьте"]),
        ("заморозить", None, None, ["заморозь", "заморозьте"]),
        ("сглазить", None, None, ["сглазь", "сглазьте"]),
        ("ужалить", None, None, ["ужаль", "ужальте"]),
        ("прицелиться", None, None, ["прицелься", "прицельтесь"]),
        ("исцелить", None, None, ["исцели", "исцелите"]),
        ("пылесосить", None, None, ["пылесось", "пылесосьте"]),
        ("обезвредить", None, None, ["обезвредь", "обезвредьте"]),
        # т → щ in Church Slavonic stems (not *порабочу).
        ("поработить", ["порабощу", "поработишь", "поработит", "поработим", "поработите", "поработят"],
         None, None),
        ("отяготить", ["отягощу", "отяготишь", "отяготит", "отяготим", "отяготите", "отяготят"], None, None),
        # уготовать is у-готов-а-ть, not the -ова- suffix (not *уготую).
        ("уготовать", ["уготоваю", "уготоваешь", "уготовает", "уготоваем", "уготоваете", "уготовают"],
         None, ["уготовай", "уготовайте"]),
        ("шелестеть", ["шелещу", "шелестишь", "шелестит", "шелестим", "шелестите", "шелестят"],
         None, ["шелести", "шелестите"]),
        # No first singular (not *побежу, *убежусь, *очучусь); the gap takes
        # neither prefix nor reflexive ending.
        ("победить", ["—", "победишь", "победит", "победим", "победите", "победят"], None, None),
        ("убедиться", ["—", "убедишься", "убедится", "убедимся", "убедитесь", "убедятся"], None, None),
        ("переубедить", ["—", "переубедишь", "переубедит", "переубедим", "переубедите", "переубедят"],
         None, None),
        ("очутиться", ["—", "очутишься", "очутится", "очутимся", "очутитесь", "очутятся"], None, None),
        ("затмить", ["—", "затмишь", "затмит", "затмим", "затмите", "затмят"], None, None),
        ("дерзить", ["—", "дерзишь", "дерзит", "дерзим", "дерзите", "дерзят"], None, None),
        ("галдеть", ["—", "галдишь", "галдит", "галдим", "галдите", "галдят"], None, ["галди", "галдите"]),
        ("дудеть", ["—", "дудишь", "дудит", "дудим", "дудите", "дудят"], None, ["дуди", "дудите"]),
        # A row matched by suffix needs real prefixes in front: фоткать is no
        # фо + ткать (not *фотку, *фотки).
        ("фоткать", ["фоткаю", "фоткаешь", "фоткает", "фоткаем", "фоткаете", "фоткают"], None,
         ["фоткай", "фоткайте"]),
        # Loans stressed on the stem take ь, behind a prefix too.
        ("забанить", None, None, ["забань", "забаньте"]),
        # Impersonal reflexives have their third singular only.
        ("хотеться", ["—", "—", "хочется", "—", "—", "—"], ["—", "—", "хотелось", "—"], ["—", "—"]),
    ],
)
def test_common_verbs_fixed(word, non_past, past, imperative):
    got_non_past, got_past, got_imperative = whole(word)
    for expected, got in ((non_past, got_non_past), (past, got_past), (imperative, got_imperative)):
        if expected is not None:
            assert got == expected


# -нуть verbs stressed on the ending take ё (швырнёшь), unlike the rule's
# stem-stressed крикнешь, which they must not disturb.
@pytest.mark.parametrize(
    "word,second_singular",
    [
        ("швырнуть", "швырнёшь"), ("ужаснуться", "ужаснёшься"), ("вздремнуть", "вздремнёшь"),
        ("всплакнуть", "всплакнёшь"), ("взгрустнуть", "взгрустнёшь"), ("пырнуть", "пырнёшь"),
        ("прикорнуть", "прикорнёшь"), ("вспорхнуть", "вспорхнёшь"), ("продохнуть", "продохнёшь"),
        ("сомкнуть", "сомкнёшь"), ("примкнуть", "примкнёшь"), ("разомкнуть", "разомкнёшь"),
        ("отомкнуть", "отомкнёшь"), ("ущипнуть", "ущипнёшь"), ("боднуть", "боднёшь"),
        ("куснуть", "куснёшь"), ("стрельнуть", "стрельнёшь"),
        ("вдохнуть", "вдохнёшь"), ("распахнуть", "распахнёшь"), ("обогнуть", "обогнёшь"),
        ("крикнуть", "крикнешь"), ("пикнуть", "пикнешь"), ("кликнуть", "кликнешь"),
        ("выдохнуть", "выдохнешь"),
    ],
)
def test_end_stressed_nut(word, second_singular):
    assert conj(word).non_past[1] == second_singular


# Prefixed verbs of roots whose rows serve only themselves need rows of their
# own; the rules would give *подбрю, *сжуешь, *вжусь, *подмокнул.
@pytest.mark.parametrize(
    "word,first,second,masculine_past",
    [
        ("подбрить", "подбрею", "подбреешь", "подбрил"),
        ("сжевать", "сжую", "сжуёшь", "сжевал"),
        ("вжиться", "вживусь", "вживёшься", "вжился"),
        ("разжиться", "разживусь", "разживёшься", "разжился"),
        ("подмокнуть", "подмокну", "подмокнешь", "подмок"),
        ("измокнуть", "измокну", "измокнешь", "измок"),
        ("рассовать", "рассую", "рассуёшь", "рассовал"),
        ("насовать", "насую", "насуёшь", "насовал"),
    ],
)
def test_prefixed_derivatives_of_exact_rows(word, first, second, masculine_past):
    r = conj(word)
    assert (r.non_past[0], r.non_past[1], r.past_singular[0]) == (first, second, masculine_past)


# known: a verb with a lexicon row (its own or its base's), a verb of the
# source as it spells it, a reflexive through its bare base; a regular verb
# the source lacks is conjugated from its spelling alone.
@pytest.mark.parametrize(
    "word,known",
    [
        ("мочь", True),            # a lexicon row
        ("помочь", True),          # prefixed on the мочь row
        ("беречься", True),        # reflexive on the беречь row
        ("делать", True),          # regular, a verb of the source
        ("щёлкать", True),         # the source keeps ё here
        ("агитироваться", True),   # only агитировать is listed
        ("Делать", True),          # folded to lower case first
        ("читать", False),         # regular and not in the source
        ("глорпать", False),       # made up
        ("глорпаться", False),
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert conj(word).known is known
