/*
 * Builds the German conjugation table of one verb and describes it to Python. Table::build asks
 * the Verb for its simple forms person by person. An AnalyticForms object supplies the past
 * participle and every compound row, built on the auxiliaries haben, sein and werden. kAttributes
 * and kDoc give each Table field its Python name and description, and class_spec assembles them
 * into the Conjugation class.
 */
#include "deu/table.hpp"

#include "deu/deu.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::deu::table {

namespace {

void fill_simple(Row& row, const Verb& verb, Tense tense, Mood mood) {
  // f runs over the six persons in Row order, from ich to sie.
  for (int f = 0; f < 6; ++f) row[f] = verb.form(tense, mood, f);
}

void fill_analytic(Row& row, const AnalyticForms& forms, Analytic kind, Mood mood) {
  for (int f = 0; f < 6; ++f) forms.assign(row[f], kind, mood, f);
}

// haben, sein and werden in the shipped lexicon, analysed on the first
// table: every analytic cell of every verb is built on them.
const Auxiliaries& shipped_auxiliaries() {
  // A static local, analysed once, on the first table built for a verb of the shipped lexicon, and
  // shared by every later one.
  static const Auxiliaries auxiliaries(lexicon::lexicon());
  return auxiliaries;
}

}  // namespace

Table Table::build(const Verb& verb) {
  // The prepared auxiliaries are passed only when the verb was built on the shipped lexicon,
  // compared by address; a verb with its own lexicon gets nullptr. Calling lexicon::lexicon() here
  // still parses the shipped lexicon on first use, and throws if that parse fails, even for such a
  // verb.
  const AnalyticForms analytic(
      verb, verb.lexicon == &lexicon::lexicon() ? &shipped_auxiliaries() : nullptr);
  Table t;
  t.infinitive = verb.infinitive;
  t.zu_infinitive = verb.zu_infinitive();
  // The participle comes from the analytic forms, not from the Verb.
  t.past_participle = analytic.participle();
  t.auxiliary = std::string(verb.auxiliary());
  // Needs the two fields set just above: gegangen + " " + sein gives "gegangen sein".
  t.perfect_infinitive = text::concat(t.past_participle, " ", t.auxiliary);
  t.present_participle = verb.present_participle();
  // Index 0 holds imperative(false) and index 1 imperative(true), matching the field's 2sg, 2pl
  // order.
  t.imperative = {verb.imperative(false), verb.imperative(true)};
  // Sie is passed as third person, whose verb form the polite Sie takes, and wir as first.
  t.imperative_extended = {verb.imperative_with_pronoun("wir", Person::First),
                           verb.imperative_with_pronoun("Sie", Person::Third)};
  fill_simple(t.present, verb, Tense::Present, Mood::Indicative);
  fill_simple(t.preterite, verb, Tense::Past, Mood::Indicative);
  fill_simple(t.konjunktiv1, verb, Tense::Present, Mood::Konjunktiv1);
  fill_simple(t.konjunktiv2, verb, Tense::Present, Mood::Konjunktiv2);
  fill_analytic(t.perfect, analytic, Analytic::Perfect, Mood::Indicative);
  fill_analytic(t.pluperfect, analytic, Analytic::Pluperfect, Mood::Indicative);
  fill_analytic(t.future1, analytic, Analytic::Future1, Mood::Indicative);
  fill_analytic(t.future2, analytic, Analytic::Future2, Mood::Indicative);
  fill_analytic(t.wuerde, analytic, Analytic::Future1, Mood::Konjunktiv2);
  fill_analytic(t.konj1_perfect, analytic, Analytic::Perfect, Mood::Konjunktiv1);
  fill_analytic(t.konj1_future, analytic, Analytic::Future1, Mood::Konjunktiv1);
  fill_analytic(t.konj2_pluperfect, analytic, Analytic::Pluperfect, Mood::Konjunktiv2);
  fill_analytic(t.konj2_future2, analytic, Analytic::Future2, Mood::Konjunktiv2);
  return t;
}

namespace {

using python::attribute;

// There is one entry per Table field, binding the member pointer to its Python attribute name and
// docstring. The two imperative entries carry an extra string, "[2sg, 2pl]" and "[wir, Sie]",
// beside the name.
constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive, as the verb is cited (with \"sich\" for a reflexive verb)."),
    attribute<&Table::zu_infinitive>("zu_infinitive").means(
        "The infinitive with \"zu\" (written inside a separable prefix: \"aufzustehen\")."),
    attribute<&Table::perfect_infinitive>("perfect_infinitive").means(
        "Perfect infinitive (past participle + the auxiliary's infinitive): \"gegangen sein\"."),
    attribute<&Table::auxiliary>("auxiliary").means(
        "The perfect auxiliary, \"haben\" or \"sein\"."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present participle (Partizip I)."),
    attribute<&Table::past_participle>("past_participle").means("Past participle (Partizip II)."),
    attribute<&Table::imperative>("imperative", "[2sg, 2pl]").means(
        "Imperative: [2sg, 2pl] (du, ihr); both None for a verb without an imperative (the modals)."),
    attribute<&Table::imperative_extended>("imperative_extended", "[wir, Sie]").means(
        "Imperative forms of the 1pl and the polite 2nd person, built with the present: [wir, Sie]."),
    attribute<&Table::present>("present").means(
        "Present indicative (Präsens): [ich, du, er/sie/es, wir, ihr, sie]."),
    attribute<&Table::preterite>("preterite").means(
        "Preterite (Präteritum, simple past): [ich, du, er/sie/es, wir, ihr, sie]."),
    attribute<&Table::konjunktiv1>("konjunktiv1").means(
        "Konjunktiv I (present subjunctive, for reported speech): [ich, du, er/sie/es, wir, ihr, sie]."),
    attribute<&Table::konjunktiv2>("konjunktiv2").means(
        "Konjunktiv II (past subjunctive, for the unreal and the polite): [ich, du, er/sie/es, wir, ihr, sie]."),
    attribute<&Table::perfect>("perfect").means(
        "Perfect (Perfekt: present of haben/sein + past participle): [ich, du, er/sie/es, wir, ihr, sie]."),
    attribute<&Table::pluperfect>("pluperfect").means(
        "Pluperfect (Plusquamperfekt: preterite of haben/sein + past participle): [ich, du, er/sie/es, wir, ihr, sie]."),
    attribute<&Table::future1>("future1").means(
        "Future I (Futur I: present of werden + infinitive): [ich, du, er/sie/es, wir, ihr, sie]."),
    attribute<&Table::future2>("future2").means(
        "Future II (Futur II: present of werden + perfect infinitive): [ich, du, er/sie/es, wir, ihr, sie]."),
    attribute<&Table::wuerde>("wuerde").means(
        "Würde-form (Konjunktiv II of werden + infinitive, the everyday conditional): [ich, du, er/sie/es, wir, ihr, sie]."),
    attribute<&Table::konj1_perfect>("konj1_perfect").means(
        "Konjunktiv I perfect (Konjunktiv I of haben/sein + past participle): [ich, du, er/sie/es, wir, ihr, sie]."),
    attribute<&Table::konj1_future>("konj1_future").means(
        "Konjunktiv I future (Konjunktiv I of werden + infinitive): [ich, du, er/sie/es, wir, ihr, sie]."),
    attribute<&Table::konj2_pluperfect>("konj2_pluperfect").means(
        "Konjunktiv II pluperfect (Konjunktiv II of haben/sein + past participle): [ich, du, er/sie/es, wir, ihr, sie]."),
    attribute<&Table::konj2_future2>("konj2_future2").means(
        "Konjunktiv II future perfect (würde + perfect infinitive): [ich, du, er/sie/es, wir, ihr, sie]."),
};

constexpr const char kDoc[] =
    "The full conjugation table of one verb. Rows are\n"
    "[ich, du, er/sie/es, wir, ihr, sie]; imperative entries are None for\n"
    "verbs without one (the modals).";

}  // namespace

const python::ClassSpec& class_spec() {
  // The spec is constexpr, built at compile time from kAttributes and kDoc, which is why both are
  // constexpr; "Conjugation" is the Python class name.
  static constexpr auto spec =
      python::ClassSpec::of<Table>("Conjugation", kDoc, kAttributes, "auxiliary");
  return spec;
}

}  // namespace zelvo::deu::table

namespace zelvo::deu {

// The frame quotes the input and says why; the error names the language.
Error Language::refuse(std::string_view) { return Error{}; }

}  // namespace zelvo::deu
