#include "tel.hpp"

#include "python/record.hpp"

namespace zelvo::tel {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::past>("past"),
    attribute<&Table::present_durative>("present_durative"),
    attribute<&Table::future>("future"),
    attribute<&Table::imperative>("imperative", "[2sg, 2pl]."),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "TeluguConjugation",
      "The finite conjugation of one Telugu verb (see `zelvo::tel`).\n"
      "Every row is [1sg, 2sg, 3sg-masc, 3sg-nonmasc, 1pl, 2pl, 3pl-masc,\n"
      "3pl-nonmasc].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::tel
