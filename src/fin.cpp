#include "fin.hpp"

namespace zelvo::fin {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::potential>("potential"),
    attribute<&Table::imperative>("imperative", "[2sg, 3sg, 1pl, 2pl, 3pl]"),
    attribute<&Table::present_passive>("present_passive"),
    attribute<&Table::past_passive>("past_passive"),
    attribute<&Table::conditional_passive>("conditional_passive"),
    attribute<&Table::potential_passive>("potential_passive"),
    attribute<&Table::imperative_passive>("imperative_passive"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::present_passive_participle>("present_passive_participle"),
    attribute<&Table::past_passive_participle>("past_passive_participle"),
    attribute<&Table::perfekti>("perfekti"),
    attribute<&Table::pluskvamperfekti>("pluskvamperfekti"),
};

}  // namespace

const python::ClassSpec& class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "FinnishConjugation",
      "The full conjugation table of one Finnish verb. Six-slot rows run\n"
      "[minä, sinä, hän, me, te, he].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::fin
