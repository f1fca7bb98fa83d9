#include "ukr.hpp"

#include "python/record.hpp"

namespace zelvo::ukr {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperative>("imperative", "[2sg, 1pl, 2pl]"),
    attribute<&Table::past>("past"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "UkrainianConjugation",
      "The conjugation table of one Ukrainian verb. The present row is\n"
      "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the l-past is [masc sg, fem sg,\n"
      "neut sg, plural].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ukr
