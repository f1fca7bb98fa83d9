#include "aze.hpp"

namespace zelvo::aze {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::future>("future"),
    attribute<&Table::aorist>("aorist"),
    attribute<&Table::imperative>("imperative"),
};

}  // namespace

const python::ClassSpec& class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "AzerbaijaniConjugation",
      "The conjugation table of one Azerbaijani verb. Present, past, future\n"
      "and aorist rows are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the imperative\n"
      "is [2sg, 2pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::aze
