#include "ces.hpp"

#include "python/record.hpp"

namespace zelvo::ces {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperative>("imperative", "[2sg, 1pl, 2pl]"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::passive_participle>("passive_participle"),
    attribute<&Table::transgressive>(
        "transgressive", "[masc, fem/neut, plural]"),
    attribute<&Table::minuly_cas>("minuly_cas"),
    attribute<&Table::kondicional>("kondicional"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "CzechConjugation",
      "The full conjugation table of one Czech verb. Person rows are\n"
      "[já, ty, on/ona, my, vy, oni]; participle rows are\n"
      "[masc sg, fem sg, neut sg, masc-anim pl, fem pl, neut pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ces
