// The Python class of the Persian conjugator, apart from the rules so that
// the native tests link the rules without Python.
#include "pes.hpp"
#include "python/record.hpp"

namespace zelvo::pes {

namespace {

using python::attribute;

// Every field of Table appears here once, under the same name; unlike the Polish attributes these
// carry no means() text, so the class docstring gives the row order for all of them.
constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::aorist>("aorist"),
    attribute<&Table::present>("present"),
    attribute<&Table::subjunctive>("subjunctive"),
    attribute<&Table::past>("past"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::perfect>("perfect"),
    attribute<&Table::pluperfect>("pluperfect"),
    attribute<&Table::future>("future"),
    attribute<&Table::perfect_subjunctive>("perfect_subjunctive"),
    attribute<&Table::present_progressive>("present_progressive"),
    attribute<&Table::past_progressive>("past_progressive"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::present_participle>("present_participle"),
};

}  // namespace

// The spec is a function-local static constexpr, so the returned reference stays valid for the
// whole run and nothing is built at call time.
const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "PersianConjugation",
      "The conjugation of one Persian verb (see `zelvo::pes`). Person rows\n"
      "are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl] and affirmative; the imperative is\n"
      "[2sg, 2pl]. Forms are in normalized Perso-Arabic orthography.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::pes
