#include "tuk.hpp"

#include "python/record.hpp"

namespace zelvo::tuk {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::aorist>("aorist"),
    attribute<&Table::imperative>("imperative"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "TurkmenConjugation",
      "The conjugation table of one Turkmen verb. Present, past and aorist\n"
      "rows are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the imperative is\n"
      "[2sg, 2pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::tuk
