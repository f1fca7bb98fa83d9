#include "ita.hpp"

#include "python/record.hpp"

namespace zelvo::ita {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::auxiliary>("auxiliary"),
    attribute<&Table::gerund>("gerund"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::imperative>("imperative", "[tu, Lei, noi, voi, Loro]"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::past_historic>("past_historic"),
    attribute<&Table::future>("future"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::subjunctive_present>("subjunctive_present"),
    attribute<&Table::subjunctive_imperfect>("subjunctive_imperfect"),
    attribute<&Table::passato_prossimo>("passato_prossimo"),
    attribute<&Table::trapassato_prossimo>("trapassato_prossimo"),
    attribute<&Table::futuro_anteriore>("futuro_anteriore"),
    attribute<&Table::condizionale_passato>("condizionale_passato"),
    attribute<&Table::congiuntivo_passato>("congiuntivo_passato"),
    attribute<&Table::congiuntivo_trapassato>("congiuntivo_trapassato"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "ItalianConjugation",
      "The full conjugation table of one Italian verb. Rows are\n"
      "[io, tu, lui/lei, noi, voi, loro].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ita
