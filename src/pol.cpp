#include "pol.hpp"

#include "python/record.hpp"

namespace zelvo::pol {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::future>("future"),
    attribute<&Table::past>("past"),
    attribute<&Table::imperative>("imperative"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "PolishConjugation",
      "The conjugation table of one Polish verb. Present and future rows are\n"
      "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the past is [masc, fem, neut] in the\n"
      "3sg, then [virile, non-virile] in the 3pl; the imperative is\n"
      "[2sg, 1pl, 2pl]. None marks a form the verb lacks.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::pol
