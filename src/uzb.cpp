#include "uzb.hpp"

#include "python/record.hpp"

namespace zelvo::uzb {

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

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "UzbekConjugation",
      "The conjugation table of one Uzbek verb. Each row (present, past,\n"
      "future, aorist, imperative) is [3sg, 3pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::uzb
