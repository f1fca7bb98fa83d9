// The Python class of Armenian, kept apart from the rules so that the
// native tests can link the rules without the interpreter.
#include "hye.hpp"
#include "python/record.hpp"

namespace zelvo::hye {

namespace {

using python::attribute;

// Maps each Table field to its Python attribute name, in the order the Table declares them. No
// entry carries a description of its own.
constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::aorist>("aorist"),
    attribute<&Table::perfect>("perfect"),
    attribute<&Table::pluperfect>("pluperfect"),
    attribute<&Table::future>("future"),
    attribute<&Table::future_in_past>("future_in_past"),
    attribute<&Table::subjunctive_future>("subjunctive_future"),
    attribute<&Table::subjunctive_past>("subjunctive_past"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::conditional_past>("conditional_past"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::converb_imperfective>("converb_imperfective"),
    attribute<&Table::converb_perfective>("converb_perfective"),
    attribute<&Table::converb_future>("converb_future"),
    attribute<&Table::converb_simultaneous>("converb_simultaneous"),
    attribute<&Table::connegative>("connegative"),
    attribute<&Table::participle_subject>("participle_subject"),
    attribute<&Table::participle_resultative>("participle_resultative"),
    attribute<&Table::passive>("passive"),
    attribute<&Table::causative>("causative"),
};

}  // namespace

// The spec is built once as a function-local constexpr static, so every call returns the same
// object.
const python::ClassSpec& Language::class_spec() {
  // The class docstring carries the person order and the imperative's two cells. The attribute
  // list gives no further per-field text.
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "ArmenianConjugation",
      "The conjugation of one Eastern Armenian verb (see `zelvo::hye`).\n"
      "Person rows are [ես, դու, նա, մենք, դուք, նրանք]; the analytic\n"
      "tenses are spelled out (`գրում եմ`), the imperative is\n"
      "[singular, plural].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::hye
