#include "fra.hpp"

namespace zelvo::fra {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::auxiliary>("auxiliary"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::imperative>("imperative", "[tu, nous, vous]"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::past_historic>("past_historic"),
    attribute<&Table::future>("future"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::subjunctive_present>("subjunctive_present"),
    attribute<&Table::subjunctive_imperfect>("subjunctive_imperfect"),
    attribute<&Table::passe_compose>("passe_compose"),
    attribute<&Table::plus_que_parfait>("plus_que_parfait"),
    attribute<&Table::passe_anterieur>("passe_anterieur"),
    attribute<&Table::futur_anterieur>("futur_anterieur"),
    attribute<&Table::conditionnel_passe>("conditionnel_passe"),
    attribute<&Table::subjonctif_passe>("subjonctif_passe"),
    attribute<&Table::subjonctif_plus_que_parfait>("subjonctif_plus_que_parfait"),
};

}  // namespace

const python::ClassSpec& class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "FrenchConjugation",
      "The full conjugation table of one French verb. Rows are\n"
      "[je, tu, il/elle, nous, vous, ils/elles].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::fra
