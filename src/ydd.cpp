#include "ydd.hpp"

#include "python/record.hpp"

namespace zelvo::ydd {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::past_participle>("past_participle"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "YiddishConjugation", "The conjugation table of one Yiddish verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ydd
