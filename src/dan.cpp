#include "dan.hpp"

#include "python/record.hpp"

namespace zelvo::dan {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::infinitive_passive>("infinitive_passive"),
    attribute<&Table::present_passive>("present_passive"),
    attribute<&Table::past_passive>("past_passive"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "DanishConjugation",
      "The full conjugation table of one Danish verb (single forms — no\n"
      "person/number agreement).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::dan
