#include "por.hpp"

#include "python/record.hpp"

namespace zelvo::por {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::gerund>("gerund"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::imperative>("imperative", "[tu, você, nós, vós, vocês]"),
    attribute<&Table::personal_infinitive>("personal_infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::preterite>("preterite"),
    attribute<&Table::pluperfect>("pluperfect"),
    attribute<&Table::future>("future"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::subjunctive_present>("subjunctive_present"),
    attribute<&Table::subjunctive_imperfect>("subjunctive_imperfect"),
    attribute<&Table::subjunctive_future>("subjunctive_future"),
    attribute<&Table::perfeito_composto>("perfeito_composto"),
    attribute<&Table::mais_que_perfeito_composto>("mais_que_perfeito_composto"),
    attribute<&Table::futuro_composto>("futuro_composto"),
    attribute<&Table::condicional_composto>("condicional_composto"),
    attribute<&Table::conjuntivo_perfeito>("conjuntivo_perfeito"),
    attribute<&Table::conjuntivo_mais_que_perfeito>("conjuntivo_mais_que_perfeito"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "PortugueseConjugation",
      "The full conjugation table of one Portuguese verb. Rows are\n"
      "[eu, tu, ele/ela, nós, vós, eles/elas].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::por
