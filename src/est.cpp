#include "est.hpp"

#include "python/record.hpp"

namespace zelvo::est {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::da_infinitive>("da_infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::imperative>("imperative", "[2sg, 3sg, 1pl, 2pl]"),
    attribute<&Table::present_impersonal>("present_impersonal"),
    attribute<&Table::past_impersonal>("past_impersonal"),
    attribute<&Table::quotative>("quotative"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::nud_participle>("nud_participle"),
    attribute<&Table::tud_participle>("tud_participle"),
    attribute<&Table::perfect>("perfect"),
    attribute<&Table::pluperfect>("pluperfect"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "EstonianConjugation",
      "The full conjugation table of one Estonian verb. Six-slot rows\n"
      "run [ma, sa, ta, me, te, nad].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::est
