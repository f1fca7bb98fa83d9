#include "kan.hpp"

#include "python/record.hpp"

namespace zelvo::kan {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::past>("past"),
    attribute<&Table::present>("present"),
    attribute<&Table::future>("future"),
    attribute<&Table::imperative>("imperative", "[2sg, 2pl]."),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "KannadaConjugation",
      "The finite conjugation of one Kannada verb (see `zelvo::kan`).\n"
      "Every row is [1sg, 2sg, 3sg-masc, 3sg-fem, 3sg-neut, 1pl, 2pl,\n"
      "3pl-masc, 3pl-fem, 3pl-neut].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::kan
