#include "gle.hpp"

#include "python/record.hpp"

namespace zelvo::gle {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma"),
    attribute<&Table::verbal_noun>("verbal_noun"),
    attribute<&Table::verbal_adjective>("verbal_adjective"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::past_habitual>("past_habitual"),
    attribute<&Table::future>("future"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::subjunctive>("subjunctive"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "IrishConjugation",
      "The full conjugation table of one Irish verb. Rows run [base,\n"
      "1sg, 2sg, 1pl, 2pl, 3pl, autonomous]; None marks analytic-only\n"
      "slots (filled with pronouns in running text).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::gle
