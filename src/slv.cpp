#include "slv.hpp"

#include "python/record.hpp"

namespace zelvo::slv {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::supine>("supine"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperative>("imperative", "[2sg, 1du, 2du, 1pl, 2pl]"),
    attribute<&Table::participle>("participle"),
    attribute<&Table::preteklik>("preteklik"),
    attribute<&Table::prihodnjik>("prihodnjik"),
    attribute<&Table::pogojnik>("pogojnik"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "SlovenianConjugation",
      "The full conjugation table of one Slovenian verb. Nine-slot rows\n"
      "run [sg1, sg2, sg3, du1, du2, du3, pl1, pl2, pl3]; participles\n"
      "run [m, f, n] × [sg, du, pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::slv
