#!/usr/bin/env python3
"""The Russian lexicon of irregular bases: curated rows, exception rows from
UniMorph, the table writer and a cross-check.

    python tools/rus_lexicon.py           writes data/rus/lexicon.tsv
    python tools/rus_lexicon.py --check   compares the built module with the
                                          UniMorph Russian paradigms

The curated rows (CURATED and the families below) are written by hand from
the grammar of standard Russian.  The generator then runs a model of the
conjugator's rules (the same stem classes, suffix match and joining as
src/rus.cpp) over every UniMorph lemma and adds a row for a lemma only where
the source disagrees with rules plus curated rows, and only with the groups
(non-past, past, imperative) that disagree.  UniMorph spells ё as е in most
paradigms; comparisons fold ё into е, and the forms taken from it keep its
spelling unless a curated row says otherwise.

Row notation in CURATED (one row a line, fields separated by "|"):
    lemma | non-past | past | imperative [| x]
non-past: "-", or three forms 1sg 2sg 3pl (the rest follows from the 2sg:
-ешь/-ёшь first conjugation, -ишь second), or all six; past: "-", or
masculine and feminine (neuter and plural follow from the feminine), or all
four; imperative: "-", or the singular (plural = singular + те), or both;
a final "x" marks an exact row (it serves only its own lemma).
"""

import argparse
import collections
import pathlib
import sys
import unicodedata

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "rus" / "lexicon.tsv"
UNIMORPH = ROOT.parent / "shared" / "sources" / "unimorph" / "rus.tsv"
if not UNIMORPH.exists():
    UNIMORPH = pathlib.Path("/work/shared/sources/unimorph/rus.tsv")

CURATED = """
# ---- -ти -------------------------------------------------------------------
нести | несу несёшь несут | нёс несла | неси | x
вести | веду ведёшь ведут | вёл вела | веди
везти | везу везёшь везут | вёз везла | вези
ползти | ползу ползёшь ползут | полз ползла | ползи
расти | расту растёшь растут | рос росла | расти
грести | гребу гребёшь гребут | грёб гребла | греби
мести | мету метёшь метут | мёл мела | мети
плести | плету плетёшь плетут | плёл плела | плети
цвести | цвету цветёшь цветут | цвёл цвела | цвети
брести | бреду бредёшь бредут | брёл брела | бреди
обрести | обрету обретёшь обретут | обрёл обрела | обрети
трясти | трясу трясёшь трясут | тряс трясла | тряси
пасти | пасу пасёшь пасут | пас пасла | паси
скрести | скребу скребёшь скребут | скрёб скребла | скреби
блюсти | блюду блюдёшь блюдут | блюл блюла | блюди
гнести | гнету гнетёшь гнетут | гнёл гнела | гнети
идти | иду идёшь идут | шёл шла | иди
прийти | приду придёшь придут | пришёл пришла | приди
# ---- -сть, -зть --------------------------------------------------------------
есть | ем ешь ест едим едите едят | ел ела | ешь ешьте
сесть | сяду сядешь сядут | сел села | сядь
лезть | лезу лезешь лезут | лез лезла | лезь
грызть | грызу грызёшь грызут | грыз грызла | грызи
красть | краду крадёшь крадут | крал крала | кради
класть | кладу кладёшь кладут | клал клала | клади
пасть | паду падёшь падут | пал пала | пади
счесть | сочту сочтёшь сочтут | счёл сочла | сочти
прочесть | прочту прочтёшь прочтут | прочёл прочла | прочти
учесть | учту учтёшь учтут | учёл учла | учти
зачесть | зачту зачтёшь зачтут | зачёл зачла | зачти
вычесть | вычту вычтешь вычтут | вычел вычла | вычти
перечесть | перечту перечтёшь перечтут | перечёл перечла | перечти
почесть | почту почтёшь почтут | почёл почла | почти
предпочесть | предпочту предпочтёшь предпочтут | предпочёл предпочла | предпочти
прясть | пряду прядёшь прядут | прял пряла | пряди
клясть | кляну клянёшь клянут | клял кляла | кляни
# ---- -чь ---------------------------------------------------------------------
мочь | могу можешь может можем можете могут | мог могла | моги
печь | пеку печёшь пекут | пёк пекла | пеки
беречь | берегу бережёшь берегут | берёг берегла | береги
стеречь | стерегу стережёшь стерегут | стерёг стерегла | стереги
течь | теку течёшь текут | тёк текла | теки
лечь | лягу ляжешь лягут | лёг легла | ляг лягте
влечь | влеку влечёшь влекут | влёк влекла | влеки
облечь | облеку облечёшь облекут | облёк облекла | облеки
жечь | жгу жжёшь жгут | жёг жгла | жги
сжечь | сожгу сожжёшь сожгут | сжёг сожгла | сожги
поджечь | подожгу подожжёшь подожгут | поджёг подожгла | подожги
разжечь | разожгу разожжёшь разожгут | разжёг разожгла | разожги
обжечь | обожгу обожжёшь обожгут | обжёг обожгла | обожги
отжечь | отожгу отожжёшь отожгут | отжёг отожгла | отожги
стричь | стригу стрижёшь стригут | стриг стригла | стриги
сечь | секу сечёшь секут | сёк секла | секи
волочь | волоку волочёшь волокут | волок волокла | волоки
толочь | толку толчёшь толкут | толок толкла | толки
речь | реку речёшь рекут | рёк рекла | реки
прячь | прягу пряжёшь прягут | пряг прягла | пряги | x
достичь | достигну достигнешь достигнут | достиг достигла | достигни
постичь | постигну постигнешь постигнут | постиг постигла | постигни
настичь | настигну настигнешь настигнут | настиг настигла | настигни
# ---- -ереть ------------------------------------------------------------------
тереть | тру трёшь трут | тёр тёрла | три
стереть | сотру сотрёшь сотрут | стёр стёрла | сотри
растереть | разотру разотрёшь разотрут | растёр растёрла | разотри
обтереть | оботру оботрёшь оботрут | обтёр обтёрла | оботри
подтереть | подотру подотрёшь подотрут | подтёр подтёрла | подотри
истереть | изотру изотрёшь изотрут | истёр истёрла | изотри
простереть | простру прострёшь прострут | простёр простёрла | простри
переть | пру прёшь прут | пёр пёрла | при
запереть | запру запрёшь запрут | запер заперла | запри
отпереть | отопру отопрёшь отопрут | отпер отперла | отопри
подпереть | подопру подопрёшь подопрут | подпёр подпёрла | подопри
опереть | обопру обопрёшь обопрут | опёр опёрла | обопри
спереть | сопру сопрёшь сопрут | спёр спёрла | сопри
распереть | разопру разопрёшь разопрут | распёр распёрла | разопри
мереть | мру мрёшь мрут | мёр мёрла | мри
умереть | умру умрёшь умрут | умер умерла | умри
замереть | замру замрёшь замрут | замер замерла | замри
помереть | помру помрёшь помрут | помер померла | помри
обмереть | обомру обомрёшь обомрут | обмер обмерла | обомри
отмереть | отомру отомрёшь отомрут | отмер отмерла | отомри
вымереть | вымру вымрешь вымрут | вымер вымерла | вымри
# ---- monosyllabic -ыть, -ить, -уть and their kin ------------------------------
бить | бью бьёшь бьют | - | бей | x
пить | пью пьёшь пьют | - | пей | x
лить | лью льёшь льют | - | лей | x
вить | вью вьёшь вьют | - | вей | x
шить | шью шьёшь шьют | - | шей | x
жить | живу живёшь живут | - | живи | x
быть | буду будешь будут | - | будь
мыть | мою моешь моют | - | мой
крыть | крою кроешь кроют | - | крой
рыть | рою роешь роют | - | рой
ныть | ною ноешь ноют | - | ной
выть | вою воешь воют | - | вой
плыть | плыву плывёшь плывут | - | плыви
слыть | слыву слывёшь слывут | - | слыви
стыть | стыну стынешь стынут | - | стынь
стынуть | стыну стынешь стынут | стыл стыла | стынь
гнить | гнию гниёшь гниют | - | гнии
брить | брею бреешь бреют | - | брей | x
чтить | чту чтишь чтит чтим чтите чтут | - | чти
стелить | стелю стелешь стелют | - | стели
ошибить | ошибу ошибёшь ошибут | ошиб ошибла | ошиби
ушибить | ушибу ушибёшь ушибут | ушиб ушибла | ушиби
зашибить | зашибу зашибёшь зашибут | зашиб зашибла | зашиби
пришибить | пришибу пришибёшь пришибут | пришиб пришибла | пришиби
сшибить | сшибу сшибёшь сшибут | сшиб сшибла | сшиби
расшибить | расшибу расшибёшь расшибут | расшиб расшибла | расшиби
# ---- -оть --------------------------------------------------------------------
колоть | колю колешь колют | - | коли
полоть | полю полешь полют | - | поли
пороть | порю порешь порют | - | пори
бороть | борю борешь борют | - | бори
молоть | мелю мелешь мелют | - | мели
# ---- -ать, -ять, -еть of the first conjugation with a changed stem ------------
дать | дам дашь даст дадим дадите дадут | дал дала | дай | x
давать | даю даёшь дают | - | давай
взять | возьму возьмёшь возьмут | - | возьми
снять | сниму снимешь снимут | - | сними | x
заснять | засниму заснимешь заснимут | - | засними
переснять | пересниму переснимешь переснимут | - | пересними
отснять | отсниму отснимешь отснимут | - | отсними
поднять | подниму поднимешь поднимут | - | подними
нанять | найму наймёшь наймут | - | найми
занять | займу займёшь займут | - | займи
отнять | отниму отнимешь отнимут | - | отними
понять | пойму поймёшь поймут | - | пойми
принять | приму примешь примут | - | прими
обнять | обниму обнимешь обнимут | - | обними
унять | уйму уймёшь уймут | - | уйми
перенять | перейму переймёшь переймут | - | перейми
разнять | разниму разнимешь разнимут | - | разними
изъять | изыму изымешь изымут | - | изыми
объять | обойму обоймёшь обоймут | - | обойми
начать | начну начнёшь начнут | - | начни | x
зачать | зачну зачнёшь зачнут | - | зачни | x
почать | почну почнёшь почнут | - | почни | x
мять | мну мнёшь мнут | - | мни
смять | сомну сомнёшь сомнут | - | сомни
измять | изомну изомнёшь изомнут | - | изомни
размять | разомну разомнёшь разомнут | - | разомни
подмять | подомну подомнёшь подомнут | - | подомни
вмять | вомну вомнёшь вомнут | - | вомни
обмять | обомну обомнёшь обомнут | - | обомни
жать | жму жмёшь жмут | - | жми | x
ехать | еду едешь едут | - | езжай
стать | стану станешь станут | - | стань | x
деть | дену денешь денут | - | день | x
девать | деваю деваешь девают | - | девай
ждать | жду ждёшь ждут | - | жди | x
брать | беру берёшь берут | - | бери
отобрать | отберу отберёшь отберут | - | отбери
разобрать | разберу разберёшь разберут | - | разбери
подобрать | подберу подберёшь подберут | - | подбери
обобрать | оберу оберёшь оберут | - | обери
взобрать | взберу взберёшь взберут | - | взбери
вобрать | вберу вберёшь вберут | - | вбери
драть | деру дерёшь дерут | - | дери
ободрать | обдеру обдерёшь обдерут | - | обдери
отодрать | отдеру отдерёшь отдерут | - | отдери
разодрать | раздеру раздерёшь раздерут | - | раздери
содрать | сдеру сдерёшь сдерут | - | сдери
изодрать | издеру издерёшь издерут | - | издери
звать | зову зовёшь зовут | - | зови
отозвать | отзову отзовёшь отзовут | - | отзови
подозвать | подзову подзовёшь подзовут | - | подзови
обозвать | обзову обзовёшь обзовут | - | обзови
рвать | рву рвёшь рвут | - | рви
врать | вру врёшь врут | - | ври
жрать | жру жрёшь жрут | - | жри
ржать | ржу ржёшь ржут | - | ржи
орать | ору орёшь орут | - | ори | x
лгать | лгу лжёшь лгут | - | лги
ткать | тку ткёшь ткут | - | тки
стлать | стелю стелешь стелют | - | стели
разостлать | расстелю расстелешь расстелют | - | расстели
подостлать | подстелю подстелешь подстелют | - | подстели
слать | шлю шлёшь шлют | - | шли
сосать | сосу сосёшь сосут | - | соси
стонать | стону стонешь стонут | - | стони
казать | кажу кажешь кажут | - | кажи
писать | пишу пишешь пишут | - | пиши
чесать | чешу чешешь чешут | - | чеши
тесать | тешу тешешь тешут | - | теши
плясать | пляшу пляшешь пляшут | - | пляши
резать | режу режешь режут | - | режь
мазать | мажу мажешь мажут | - | мажь
вязать | вяжу вяжешь вяжут | - | вяжи
обязать | обяжу обяжешь обяжут | - | обяжи
лизать | лижу лижешь лижут | - | лижи
плакать | плачу плачешь плачут | - | плачь
скакать | скачу скачешь скачут | - | скачи
прятать | прячу прячешь прячут | - | прячь
шептать | шепчу шепчешь шепчут | - | шепчи
топтать | топчу топчешь топчут | - | топчи
хохотать | хохочу хохочешь хохочут | - | хохочи
щекотать | щекочу щекочешь щекочут | - | щекочи
клеветать | клевещу клевещешь клевещут | - | клевещи
лепетать | лепечу лепечешь лепечут | - | лепечи
роптать | ропщу ропщешь ропщут | - | ропщи
трепетать | трепещу трепещешь трепещут | - | трепещи
скрежетать | скрежещу скрежещешь скрежещут | - | скрежещи
метать | мечу мечешь мечут | - | мечи | x
пахать | пашу пашешь пашут | - | паши
махать | машу машешь машут | - | маши
колыхать | колышу колышешь колышут | - | колыши
искать | ищу ищешь ищут | - | ищи | x
отыскать | отыщу отыщешь отыщут | - | отыщи
разыскать | разыщу разыщешь разыщут | - | разыщи
сыскать | сыщу сыщешь сыщут | - | сыщи
подыскать | подыщу подыщешь подыщут | - | подыщи
обыскать | обыщу обыщешь обыщут | - | обыщи
изыскать | изыщу изыщешь изыщут | - | изыщи
взыскать | взыщу взыщешь взыщут | - | взыщи
глодать | гложу гложешь гложут | - | гложи
колебать | колеблю колеблешь колеблют | - | колебли
сыпать | сыплю сыплешь сыплют | - | сыпь | x
трепать | треплю треплешь треплют | - | трепли
щипать | щиплю щиплешь щиплют | - | щипли
дремать | дремлю дремлешь дремлют | - | дремли
хлестать | хлещу хлещешь хлещут | - | хлещи
полоскать | полощу полощешь полощут | - | полощи
жаждать | жажду жаждешь жаждут | - | жажди
петь | пою поёшь поют | - | пой | x
сеять | сею сеешь сеют | - | сей
веять | вею веешь веют | - | вей
реять | рею реешь реют | - | рей
блеять | блею блеешь блеют | - | блей
лелеять | лелею лелеешь лелеют | - | лелей
затеять | затею затеешь затеют | - | затей
надеять | надею надеешь надеют | - | надей
смеять | смею смеешь смеют | - | смей
лаять | лаю лаешь лают | - | лай
таять | таю таешь тают | - | тай
маять | маю маешь мают | - | май
каять | каю каешь кают | - | кай
чаять | чаю чаешь чают | - | чай
хаять | хаю хаешь хают | - | хай
чуять | чую чуешь чуют | - | чуй
# ---- -овать, -евать that are not the -ова- suffix ----------------------------
совать | сую суёшь суют | - | суй | x
ковать | кую куёшь куют | - | куй | x
жевать | жую жуёшь жуют | - | жуй | x
клевать | клюю клюёшь клюют | - | клюй
плевать | плюю плюёшь плюют | - | плюй
блевать | блюю блюёшь блюют | - | блюй
сновать | сную снуёшь снуют | - | снуй
горевать | горюю горюешь горюют | - | горюй
малевать | малюю малюешь малюют | - | малюй
здоровать | здороваю здороваешь здоровают | - | здоровай
# ---- second conjugation in -еть, -ать, -ять -----------------------------------
видеть | вижу видишь видят | - | видь
обидеть | обижу обидишь обидят | - | обидь
смотреть | смотрю смотришь смотрят | - | смотри
вертеть | верчу вертишь вертят | - | верти
терпеть | терплю терпишь терпят | - | терпи
висеть | вишу висишь висят | - | виси
сидеть | сижу сидишь сидят | - | сиди
лететь | лечу летишь летят | - | лети
глядеть | гляжу глядишь глядят | - | гляди
гудеть | гужу гудишь гудят | - | гуди
шуметь | шумлю шумишь шумят | - | шуми
греметь | гремлю гремишь гремят | - | греми
гореть | горю горишь горят | - | гори
блестеть | блещу блестишь блестят | - | блести
свистеть | свищу свистишь свистят | - | свисти
пыхтеть | пыхчу пыхтишь пыхтят | - | пыхти
кряхтеть | кряхчу кряхтишь кряхтят | - | кряхти
храпеть | храплю храпишь храпят | - | храпи
сопеть | соплю сопишь сопят | - | сопи
кипеть | киплю кипишь кипят | - | кипи
скрипеть | скриплю скрипишь скрипят | - | скрипи
хрипнуть | - | хрип хрипла | -
хрипеть | хриплю хрипишь хрипят | - | хрипи
шипеть | шиплю шипишь шипят | - | шипи
корпеть | корплю корпишь корпят | - | корпи
звенеть | звеню звенишь звенят | - | звени
велеть | велю велишь велят | - | вели
кишеть | кишу кишишь кишат | - | киши
хотеть | хочу хочешь хочет хотим хотите хотят | - | хоти
бежать | бегу бежишь бежит бежим бежите бегут | - | беги
спать | сплю спишь спят | - | спи
гнать | гоню гонишь гонят | - | гони
обогнать | обгоню обгонишь обгонят | - | обгони
разогнать | разгоню разгонишь разгонят | - | разгони
согнать | сгоню сгонишь сгонят | - | сгони
отогнать | отгоню отгонишь отгонят | - | отгони
подогнать | подгоню подгонишь подгонят | - | подгони
вогнать | вгоню вгонишь вгонят | - | вгони
держать | держу держишь держат | - | держи
дышать | дышу дышишь дышат | - | дыши
слышать | слышу слышишь слышат | - | слышь
лежать | лежу лежишь лежат | - | лежи
дрожать | дрожу дрожишь дрожат | - | дрожи
визжать | визжу визжишь визжат | - | визжи
жужжать | жужжу жужжишь жужжат | - | жужжи
брюзжать | брюзжу брюзжишь брюзжат | - | брюзжи
дребезжать | дребезжу дребезжишь дребезжат | - | дребезжи
молчать | молчу молчишь молчат | - | молчи
кричать | кричу кричишь кричат | - | кричи
стучать | стучу стучишь стучат | - | стучи
звучать | звучу звучишь звучат | - | звучи
мычать | мычу мычишь мычат | - | мычи
рычать | рычу рычишь рычат | - | рычи
ворчать | ворчу ворчишь ворчат | - | ворчи
урчать | урчу урчишь урчат | - | урчи
торчать | торчу торчишь торчат | - | торчи
бренчать | бренчу бренчишь бренчат | - | бренчи
мчать | мчу мчишь мчат | - | мчи
пищать | пищу пищишь пищат | - | пищи
трещать | трещу трещишь трещат | - | трещи
верещать | верещу верещишь верещат | - | верещи
стоять | стою стоишь стоят | - | стой
боять | бою боишь боят | - | бой
# ---- second conjugation -ить: vowel stems, ь imperatives, т → щ -------------
стоить | - | - | стой
строить | - | - | строй
клеить | - | - | клей
покоить | - | - | покой
удвоить | - | - | удвой
раздвоить | - | - | раздвой
утроить | - | - | утрой
освоить | - | - | освой
присвоить | - | - | присвой
усвоить | - | - | усвой
ответить | - | - | ответь
встретить | - | - | встреть
метить | - | - | меть
тратить | - | - | трать
ставить | - | - | ставь
править | - | - | правь
плавить | - | - | плавь
славить | - | - | славь
готовить | - | - | готовь
добавить | - | - | добавь
прибавить | - | - | прибавь
убавить | - | - | убавь
разбавить | - | - | разбавь
избавить | - | - | избавь
забавить | - | - | забавь
сбавить | - | - | сбавь
бросить | - | - | брось
красить | - | - | крась
квасить | - | - | квась
верить | - | - | верь
мерить | - | - | мерь
жарить | - | - | жарь
ударить | - | - | ударь
шарить | - | - | шарь
спорить | - | - | спорь
вторить | - | - | вторь
хмурить | - | - | хмурь
щурить | - | - | щурь
жмурить | - | - | жмурь
гладить | - | - | гладь
ладить | - | - | ладь
бредить | - | - | бредь
мучить | - | - | мучь
корчить | - | - | корчь
защитить | защищу защитишь защитят | - | -
посетить | посещу посетишь посетят | - | -
осветить | освещу осветишь осветят | - | -
просветить | просвещу просветишь просветят | - | -
обратить | обращу обратишь обратят | - | -
превратить | превращу превратишь превратят | - | -
возвратить | возвращу возвратишь возвратят | - | -
запретить | запрещу запретишь запретят | - | -
сократить | сокращу сократишь сократят | - | -
ощутить | ощущу ощутишь ощутят | - | -
укротить | укрощу укротишь укротят | - | -
совратить | совращу совратишь совратят | - | -
отвратить | отвращу отвратишь отвратят | - | -
извратить | извращу извратишь извратят | - | -
восхитить | восхищу восхитишь восхитят | - | -
похитить | похищу похитишь похитят | - | -
насытить | насыщу насытишь насытят | - | -
освятить | освящу освятишь освятят | - | -
посвятить | посвящу посвятишь посвятят | - | -
смутить | смущу смутишь смутят | - | -
возмутить | возмущу возмутишь возмутят | - | -
поглотить | поглощу поглотишь поглотят | - | -
воплотить | воплощу воплотишь воплотят | - | -
# ---- -нуть that lose -ну- in the past, and stressed -нуть --------------------
гнуть | гну гнёшь гнут | - | гни | x
дохнуть | дохну дохнешь дохнут | дох дохла | дохни | x
мокнуть | - | мок мокла | -
сохнуть | - | сох сохла | -
гаснуть | - | гас гасла | -
киснуть | - | кис кисла | -
глохнуть | - | глох глохла | -
слепнуть | - | слеп слепла | -
крепнуть | - | креп крепла | -
мёрзнуть | - | мёрз мёрзла | -
мерзнуть | - | мёрз мёрзла | -
виснуть | - | вис висла | -
гибнуть | - | гиб гибла | -
никнуть | - | ник никла | -
вянуть | - | вял вяла | вянь
тухнуть | - | тух тухла | -
блёкнуть | - | блёк блёкла | -
блекнуть | - | блёк блёкла | -
липнуть | - | лип липла | -
зябнуть | - | зяб зябла | -
чахнуть | - | чах чахла | -
пухнуть | - | пух пухла | -
вязнуть | - | вяз вязла | -
мякнуть | - | мяк мякла | -
молкнуть | - | молк молкла | -
тихнуть | - | тих тихла | -
меркнуть | - | мерк меркла | -
пахнуть | - | пах пахла | - | x
сякнуть | - | сяк сякла | -
исчезнуть | - | исчез исчезла | -
привыкнуть | - | привык привыкла | -
отвыкнуть | - | отвык отвыкла | -
свыкнуть | - | свык свыкла | -
достигнуть | - | достиг достигла | -
постигнуть | - | постиг постигла | -
воздвигнуть | - | воздвиг воздвигла | -
отвергнуть | - | отверг отвергла | -
свергнуть | - | сверг свергла | -
опровергнуть | - | опроверг опровергла | -
низвергнуть | - | низверг низвергла | -
ввергнуть | - | вверг ввергла | -
прибегнуть | - | прибег прибегла | -
избегнуть | - | избег избегла | -
вернуть | верну вернёшь вернут | - | -
махнуть | махну махнёшь махнут | - | -
кивнуть | кивну кивнёшь кивнут | - | -
шагнуть | шагну шагнёшь шагнут | - | -
рискнуть | рискну рискнёшь рискнут | - | -
блеснуть | блесну блеснёшь блеснут | - | -
толкнуть | толкну толкнёшь толкнут | - | -
уснуть | усну уснёшь уснут | - | -
заснуть | засну заснёшь заснут | - | -
проснуть | просну проснёшь проснут | - | -
качнуть | качну качнёшь качнут | - | -
моргнуть | моргну моргнёшь моргнут | - | -
мигнуть | мигну мигнёшь мигнут | - | -
зевнуть | зевну зевнёшь зевнут | - | -
чихнуть | чихну чихнёшь чихнут | - | -
вздохнуть | вздохну вздохнёшь вздохнут | вздохнул вздохнула | вздохни
отдохнуть | отдохну отдохнёшь отдохнут | отдохнул отдохнула | отдохни
передохнуть | передохну передохнёшь передохнут | передохнул передохнула | передохни
застегнуть | застегну застегнёшь застегнут | - | -
расстегнуть | расстегну расстегнёшь расстегнут | - | -
лягнуть | лягну лягнёшь лягнут | - | -
стегнуть | стегну стегнёшь стегнут | - | -
льнуть | льну льнёшь льнут | - | -
кинуть | - | - | кинь
двинуть | - | - | двинь
сунуть | - | - | сунь
глянуть | - | - | глянь | x
тронуть | - | - | тронь
плюнуть | - | - | плюнь
вынуть | - | - | вынь
ринуть | - | - | ринь
хлынуть | - | - | хлынь
сгинуть | - | - | сгинь
кануть | - | - | кань
прянуть | - | - | прянь
грянуть | - | - | грянь
застигнуть | - | застиг застигла | -
набухнуть | - | набух набухла | -
разбухнуть | - | разбух разбухла | -
"""

# Exact roots whose prefixed verbs need rows of their own; "a/b" is a
# prefix that is "a" in the infinitive, past and imperative and "b" in the
# non-past (разбить, разобью).  Each family row copies the root's forms
# behind its prefix the way the conjugator would (ё → е after вы-).
FAMILIES = {
    "нести": "в вы до за на об от пере под по при про раз с у воз произ превоз прив",
    "бить": "в/во вы до за из/изо на о/обо от/ото пере по под/подо при про раз/разо с/со у вз/взо",
    "пить": "подвы вы до за на от/ото пере по про рас/разо с/со о у ис/изо",
    "лить": "в/во вы до за из/изо на об/обо от/ото пере под/подо по при про раз/разо с/со",
    "вить": "за раз/разо с/со об/обо на пере при у из/изо",
    "шить": "в/во вы до за на об/обо от/ото пере под/подо по при про рас/разо с/со у",
    "жить": "вы до за на о от пере по про с у об из при",
    "дать": "от про соз пере с из за вы по раз при пре под воз об над до недо препо воссоз перепро распро",
    "стать": "в до пере от у при на за вос о рас пред прив",
    "деть": "о на раз перео за прио разо",
    "жать": "по на вы за при пере до у с/со от/ото раз/разо об/обо в/во под/подо про",
    "гнуть": "со за на разо вы пере ото при подо про изо во",
    "ковать": "под с при за рас о пере вы от на",
    "дохнуть": "по из",
    "начать": "",
    "ждать": "подо до пере обо про вы за",
    "орать": "за на по про раз",
    "искать": "по вы при до",
    "брить": "по с вы о",
    "пахнуть": "про",
    "жевать": "пере раз про за на по до",
    "петь": "на с за про по вос от рас под пере до",
    "прячь": "на за в рас со вы перена",
}
# Family roots that are no infinitive themselves (напрячь, запрячь): only
# their prefixed rows are written.
TEMPLATES = {"прячь"}

# Some source paradigms are plainly wrong (соревноваетесь, свариемся, a
# misspelt вытволокут); no exception row is taken from them.
SOURCE_WRONG = {"соревноваться", "сориентироваться", "выволочь", "свариться", "пристать",
                "отмежеваться"}

# Verbs whose whole prefix is part of an -йти row: поиду would be wrong, so
# every -йти verb has its own row.
YTI = "на вы у за во взо обо ото подо про со разо до изо пере снизо превзо произо по"

# -ать, -ять, -евать verbs of the -аю type that the -овать/-евать class or a
# shorter row would get wrong.
AJU = """
успевать напевать распевать подпевать воспевать запевать поспевать отпевать
допевать перепевать согревать нагревать разогревать подогревать обогревать
отогревать прогревать пригревать перегревать созревать назревать дозревать
вызревать перезревать прозревать обозревать подозревать одолевать
преодолевать овладевать завладевать заболевать переболевать затевать
застревать сомневать намеревать обуревать затмевать развевать навевать
недоумевать подразумевать устаревать запечатлевать засевать высевать рассевать отсевать подсевать обсевать истлевать
"""

# -ставать, -знавать: встаю, встаёшь, вставай, like давать.
AVAT = """
вставать доставать отставать уставать оставать переставать приставать
наставать заставать восставать расставать недоставать
узнавать разузнавать признавать сознавать опознавать распознавать познавать осознавать
"""

# -ти/-чь/-ть roots that must not be matched inside unrelated longer verbs.
FORBIDDEN_SUFFIX_OF = ["читать", "рисовать", "вырвать"]


# ---------------------------------------------------------------------------
# The notation

def expand_non_past(tokens):
    if tokens == ["-"]:
        return None
    if len(tokens) == 6:
        return tokens
    if len(tokens) != 3:
        raise ValueError(tokens)
    first, second, third_pl = tokens
    if second.endswith(("ешь", "ёшь")):
        stem, vowel = second[:-3], second[-3]
        return [first, second, stem + vowel + "т", stem + vowel + "м", stem + vowel + "те", third_pl]
    if second.endswith("ишь"):
        stem = second[:-3]
        return [first, second, stem + "ит", stem + "им", stem + "ите", third_pl]
    raise ValueError(tokens)


def expand_past(tokens):
    if tokens == ["-"]:
        return None
    if len(tokens) == 4:
        return tokens
    masc, fem = tokens
    assert fem.endswith("ла"), tokens
    return [masc, fem, fem[:-1] + "о", fem[:-1] + "и"]


def expand_imperative(tokens):
    if tokens == ["-"]:
        return None
    if len(tokens) == 2:
        return tokens
    return [tokens[0], tokens[0] + "те"]


class Row:
    def __init__(self, lemma, non_past=None, past=None, imperative=None, exact=False, origin="curated"):
        self.lemma, self.non_past, self.past, self.imperative = lemma, non_past, past, imperative
        self.exact, self.origin = exact, origin

    def line(self):
        def col(forms):
            return ",".join(forms) if forms else "-"
        return "\t".join([self.lemma, col(self.non_past), col(self.past), col(self.imperative),
                          "1" if self.exact else "-"])


def parse_curated():
    rows = {}
    for raw in CURATED.splitlines():
        raw = raw.strip()
        if not raw or raw.startswith("#"):
            continue
        parts = [p.split() for p in raw.split("|")]
        lemma = parts[0][0]
        row = Row(lemma, expand_non_past(parts[1]), expand_past(parts[2]),
                  expand_imperative(parts[3]), len(parts) > 4 and parts[4] == ["x"])
        assert lemma not in rows, lemma
        rows[lemma] = row
    return rows


def vy_join(prefix, form, base):
    if prefix.endswith("вы") and not base.endswith("авать"):
        form = form.replace("ё", "е")
    return prefix + form


def family_rows(curated):
    rows = {}
    for root, prefixes in FAMILIES.items():
        r = curated[root]
        for p in prefixes.split():
            short, _, long = p.partition("/")
            long = long or short
            lemma = short + root
            rows[lemma] = Row(
                lemma,
                [vy_join(long, f, lemma) for f in r.non_past] if r.non_past else None,
                [vy_join(short, f, lemma) for f in r.past] if r.past else None,
                [vy_join(short, f, lemma) for f in r.imperative] if r.imperative else None,
                True, "family")
    idti = curated["идти"]
    for head in YTI.split():
        lemma = head + "йти"  # найти: на + йду, нашёл
        rows[lemma] = Row(
            lemma,
            [vy_join(head, "й" + f[1:], lemma) for f in idti.non_past],
            [vy_join(head, f, lemma) for f in idti.past],
            [vy_join(head, "й" + f[1:], lemma) for f in idti.imperative],
            False, "family")
    for lemma in AJU.split():
        stem = lemma[:-2]
        rows[lemma] = Row(lemma, [stem + e for e in ("ю", "ешь", "ет", "ем", "ете", "ют")], None,
                          [stem + "й", stem + "йте"], False, "family")
    for lemma in AVAT.split():
        stem = lemma[:-4]
        rows[lemma] = Row(lemma, [stem + e for e in ("ю", "ёшь", "ёт", "ём", "ёте", "ют")], None,
                          [lemma[:-2] + "й", lemma[:-2] + "йте"], False, "family")
    return rows


# ---------------------------------------------------------------------------
# A model of the conjugator (src/rus.cpp), used to find the exceptions

VOWELS = set("аеёиоуыэюя")
HUSHERS = set("жшчщ")
FIRST = ["ю", "ешь", "ет", "ем", "ете", "ют"]
NU = ["у", "ешь", "ет", "ем", "ете", "ут"]
MUTATION = {"б": "бл", "в": "вл", "м": "мл", "п": "пл", "ф": "фл", "г": "ж", "д": "ж", "з": "ж",
            "к": "ч", "т": "ч", "с": "ш", "х": "ш"}


def stem_class(base):
    n = len(base)
    if n > 6 and base.endswith(("овать", "евать")):
        return "Ova"
    if n > 4 and base.endswith("нуть"):
        return "Nu"
    if n > 4 and base.endswith("ить"):
        return "It"
    if base.endswith("ть"):
        return "T"
    return "Other"


class Model:
    def __init__(self, rows):
        self.rows = sorted(rows, key=lambda r: r.lemma)
        self.by_lemma = collections.defaultdict(list)
        for r in self.rows:
            self.by_lemma[r.lemma].append(r)

    def match(self, base):
        for i in range(len(base) + 1):
            for r in self.by_lemma.get(base[i:], ()):
                if i == 0 or not r.exact:
                    return r
        return None

    def conjugate(self, word):
        """(non_past[6], past[4], imperative[2]) or None when refused."""
        word = word.strip().lower()
        reflexive = word.endswith(("ся", "сь"))
        base = word[:-2] if reflexive else word
        if not base.endswith(("ть", "ти", "чь")) or not any(c.isalpha() for c in base[:-2]):
            return None
        cls = stem_class(base)
        row = self.match(base)
        prefix = base[: len(base) - len(row.lemma)] if row else ""

        def refl(f):
            if not reflexive:
                return f
            return f + ("сь" if f and f[-1] in VOWELS else "ся")

        def combine(f):
            return vy_join(prefix, f, base)

        def ova_stem():
            s = base[:-5]
            return s + ("ю" if base.endswith("евать") and s and s[-1] in VOWELS else "у")

        if row and row.non_past:
            np = [combine(f) for f in row.non_past]
        elif cls == "Ova":
            np = [ova_stem() + e for e in FIRST]
        elif cls == "Nu":
            np = [base[:-3] + e for e in NU]
        elif cls == "It":
            s = base[:-3]
            if s.endswith("ст"):
                m, lab = s[:-2] + "щ", False
            elif s.endswith("зд"):
                m, lab = s[:-2] + "зж", False
            elif s and s[-1] in MUTATION:
                m, lab = s[:-1] + MUTATION[s[-1]], MUTATION[s[-1]].endswith("л")
            else:
                m, lab = s, False
            first = m + ("у" if not lab and m[-1:] in HUSHERS else "ю")
            np = [first, s + "ишь", s + "ит", s + "им", s + "ите", s + ("ат" if s[-1:] in HUSHERS else "ят")]
        else:
            np = [base[:-2] + e for e in FIRST]
        if row and row.past:
            past = [combine(f) for f in row.past]
        else:
            past = [base[:-2] + e for e in ("л", "ла", "ло", "ли")]
        if row and row.imperative:
            imp = [combine(f) for f in row.imperative]
        else:
            if cls == "Ova":
                sg = ova_stem() + "й"
            elif cls in ("Nu", "It"):
                sg = base[:-3] + "и"
            else:
                s = base[:-2]
                sg = s + ("й" if s[-1:] in VOWELS else "и")
            imp = [sg, sg + "те"]
        return [refl(f) for f in np], [refl(f) for f in past], [refl(f) for f in imp]


# ---------------------------------------------------------------------------
# UniMorph

def fold(s):
    return s.replace("ё", "е")


def load_source():
    """lemma -> {group: {index: set of forms}} for the finite cells."""
    paradigms = collections.defaultdict(lambda: collections.defaultdict(lambda: collections.defaultdict(set)))
    for line in UNIMORPH.read_text(encoding="utf-8").splitlines():
        parts = line.split("\t")
        if len(parts) < 3:
            continue
        lemma, form, feats = (unicodedata.normalize("NFC", p.strip()) for p in parts[:3])
        lemma, form = lemma.lower(), form.lower()
        f = set(feats.split(";"))
        if " " in form or "V" not in f:
            continue
        if f & {"PRS", "FUT"} and not f & {"IMP", "PST"}:
            person = next((int(p) for p in "123" if p in f), None)
            if person is None or not f & {"SG", "PL"}:
                continue
            paradigms[lemma]["np"][person - 1 + (3 if "PL" in f else 0)].add(form)
        elif "PST" in f and "IMP" not in f:
            if "PL" in f:
                paradigms[lemma]["past"][3].add(form)
            else:
                for i, g in enumerate(("MASC", "FEM", "NEUT")):
                    if g in f:
                        paradigms[lemma]["past"][i].add(form)
        elif "IMP" in f and "2" in f:
            paradigms[lemma]["imp"][1 if "PL" in f else 0].add(form)
    return paradigms


GROUPS = (("np", 6), ("past", 4), ("imp", 2))


def compare(model, paradigms):
    """Per lemma: (cells, correct cells, set of groups that disagree)."""
    out = {}
    for lemma, groups in paradigms.items():
        result = model.conjugate(lemma)
        if result is None:
            out[lemma] = (sum(len(g) for g in groups.values()), 0, {"np", "past", "imp"}, None)
            continue
        ours = dict(zip(("np", "past", "imp"), result))
        cells = good = 0
        bad = set()
        for g, _ in GROUPS:
            for i, forms in groups.get(g, {}).items():
                cells += 1
                if fold(ours[g][i]) in {fold(f) for f in forms}:
                    good += 1
                else:
                    bad.add(g)
        out[lemma] = (cells, good, bad, result)
    return out


def unreflexive(form):
    return form[:-2] if form.endswith(("ся", "сь")) else form


def source_group(groups, g, size, reflexive):
    """The source's forms for a whole group (first variant), completed from
    the 2sg where the sample lacks a cell; None when it cannot be."""
    cells = groups.get(g, {})
    forms = {i: sorted(v)[0] for i, v in cells.items()}
    if reflexive:
        forms = {i: unreflexive(f) for i, f in forms.items()}
    if len(forms) == size:
        return [forms[i] for i in range(size)]
    if g == "np" and 0 in forms and 5 in forms:
        for i in (1, 2, 3, 4):
            if i in forms:
                stem_end = {1: "шь", 2: "т", 3: "м", 4: "те"}[i]
                core = forms[i][: -len(stem_end)]
                stem, vowel = core[:-1], core[-1]
                if vowel not in "еёи":
                    return None
                return [forms[0]] + [stem + vowel + e for e in ("шь", "т", "м", "те")] + [forms[5]]
        return None
    if g == "past" and 1 in forms and 0 in forms and forms[1].endswith("ла"):
        s = forms[1][:-1]
        return [forms[0], forms[1], s + "о", s + "и"]
    if g == "imp" and 0 in forms:
        return [forms[0], forms[0] + "те"]
    if g == "imp" and 1 in forms and forms[1].endswith("те"):
        return [forms[1][:-2], forms[1]]
    return None


def exception_rows(model_rows, paradigms):
    """Rows for source lemmas that rules plus curated rows get wrong."""
    model = Model(model_rows)
    report = compare(model, paradigms)
    added = {}
    for lemma, (cells, good, bad, result) in sorted(report.items()):
        if not bad or result is None or lemma in SOURCE_WRONG:
            continue
        reflexive = lemma.endswith(("ся", "сь"))
        base = lemma[:-2] if reflexive else lemma
        groups = paradigms[lemma]
        new = {}
        for g, size in GROUPS:
            if g in bad:
                forms = source_group(groups, g, size, reflexive)
                if forms:
                    new[g] = forms
        if not new:
            continue
        row = added.get(base) or Row(base, origin="unimorph")
        row.non_past = new.get("np", row.non_past)
        row.past = new.get("past", row.past)
        row.imperative = new.get("imp", row.imperative)
        added[base] = row
    return added


def build_rows():
    curated = parse_curated()
    rows = dict(family_rows(curated))
    rows.update(curated)
    for root in TEMPLATES:
        del rows[root]
    paradigms = load_source()
    # A source row never replaces a curated one; it fills groups the
    # matched row leaves to rules that fail.
    extra = exception_rows(list(rows.values()), paradigms)
    for lemma, row in extra.items():
        if lemma in rows:
            old = rows[lemma]
            for attr in ("non_past", "past", "imperative"):
                if getattr(old, attr) is None and getattr(row, attr) is not None:
                    setattr(old, attr, getattr(row, attr))
            continue
        rows[lemma] = row
    # A source row that spoils longer source lemmas becomes exact.
    model = Model(list(rows.values()))
    report = compare(model, paradigms)
    for lemma, (cells, good, bad, result) in report.items():
        if not bad or result is None:
            continue
        base = lemma[:-2] if lemma.endswith(("ся", "сь")) else lemma
        r = model.match(base)
        if r is not None and r.origin == "unimorph" and r.lemma != base:
            r.exact = True
    return rows, paradigms


HEADER = """\
# Russian lexicon: the base verbs whose forms the rules do not give.  Lemmas are non-reflexive base lemmas.
# A reflexive verb and a prefixed derivative match a row by suffix (the prefix is glued back onto every form) unless the row is exact.
# Sources: rows written by hand from the grammar of standard Russian, plus exception rows for UniMorph Russian paradigms (CC BY-SA 3.0, https://creativecommons.org/licenses/by-sa/3.0/) that the rules get wrong; UniMorph spells ё as е, and so do the rows taken from it.  Generated by tools/rus_lexicon.py.
# Columns: non-past 1sg,2sg,3sg,1pl,2pl,3pl; past masc,fem,neut,pl; imperative sg,pl; "-" leaves the group to the rules; exact "1" serves only the identical base.
# lemma\tnonpast(6)\tpast(4:masc,fem,neut,pl)\timp(2:sg,pl)\texact
"""


def write():
    rows, paradigms = build_rows()
    ordered = sorted(rows.values(), key=lambda r: r.lemma)
    # читать and рисовать go to the rules, вырвать to рвать; an exact row
    # (совать) never serves a longer verb.
    for word in FORBIDDEN_SUFFIX_OF:
        for r in ordered:
            assert r.exact or not word.endswith(r.lemma) or r.lemma == "рвать", (word, r.lemma)
    assert "помочь" not in rows
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text(HEADER + "".join(r.line() + "\n" for r in ordered), encoding="utf-8")
    origins = collections.Counter(r.origin for r in ordered)
    print(f"{TABLE.relative_to(ROOT)}: {len(ordered)} rows ({sum(r.exact for r in ordered)} exact); "
          + ", ".join(f"{k} {v}" for k, v in sorted(origins.items())))


def check():
    import zelvo
    paradigms = load_source()
    rows, _ = build_rows()
    curated = parse_curated()
    base_rows = dict(family_rows(curated))
    base_rows.update(curated)
    for root in TEMPLATES:
        del base_rows[root]

    def score(report):
        cells = sum(c for c, *_ in report.values())
        good = sum(g for _, g, *_ in report.values())
        lemmas = sum(1 for c, g, *_ in report.values() if c == g)
        return cells, good, lemmas

    for title, model in (("rules only", Model([])),
                         ("rules + curated rows", Model(list(base_rows.values()))),
                         ("rules + whole table", Model(list(rows.values())))):
        cells, good, lemmas = score(compare(model, paradigms))
        print(f"{title:24} {good}/{cells} cells ({100 * good / cells:.1f}%), "
              f"{lemmas}/{len(paradigms)} lemmas whole")
    # The built module must agree with the model on every source lemma.
    model = Model(list(rows.values()))
    module = {}
    disagree = 0
    for lemma in paradigms:
        try:
            r = zelvo.conjugate(lemma, "rus")
            module[lemma] = (r.non_past, r.past_singular + [r.past_plural], r.imperative)
        except ValueError:
            module[lemma] = None
        expect = model.conjugate(lemma)
        if module[lemma] != (tuple(expect) if expect else None):
            disagree += 1
            if disagree <= 10:
                print("module and model differ:", lemma, module[lemma], expect)
    report = compare(model, paradigms)
    cells = sum(c for c, *_ in report.values())
    good = 0
    for lemma, groups in paradigms.items():
        res = module[lemma]
        if res is None:
            continue
        ours = dict(zip(("np", "past", "imp"), res))
        for g, _ in GROUPS:
            for i, forms in groups.get(g, {}).items():
                good += fold(ours[g][i]) in {fold(f) for f in forms}
    print(f"built module             {good}/{cells} cells ({100 * good / cells:.1f}%); "
          f"module/model disagreements: {disagree}")
    bad = [(l, r) for l, r in compare(Model(list(base_rows.values())), paradigms).items() if r[2]]
    print(f"lemmas the curated rows and rules miss: {len(bad)} (first 40 below)")
    for lemma, (cells, good, groups, result) in bad[:40]:
        print("  ", lemma, sorted(groups))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    check() if args.check else write()
