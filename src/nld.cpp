#include "nld.hpp"

#include "python/record.hpp"

namespace zelvo::nld {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::past_participle>("past_participle"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "DutchConjugation",
      "The full conjugation table of one Dutch verb. The present row is\n"
      "[ik, jij, hij, wij, jullie, zij]; the past is [singular, plural].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::nld
