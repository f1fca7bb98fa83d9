#include "ltz.hpp"

#include "python/record.hpp"

namespace zelvo::ltz {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::past_participle>("past_participle"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "LuxembourgishConjugation",
      "The conjugation table of one Luxembourgish verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ltz
