#include "nob.hpp"

#include "python/record.hpp"

namespace zelvo::nob {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::present_passive>("present_passive"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "NorwegianConjugation",
      "The full conjugation table of one Norwegian Bokmål verb (single\n"
      "forms — no person/number agreement).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::nob
