#include "ell.hpp"

#include "python/record.hpp"

namespace zelvo::ell {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::present>("present"),
    attribute<&Table::present_all>("present_all"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::aorist>("aorist"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::gerund>("gerund"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "GreekConjugation",
      "The conjugation table of one Greek verb. The present, imperfect and\n"
      "aorist rows are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the imperative is\n"
      "[2sg, 2pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ell
