#include "mar.hpp"

#include "python/record.hpp"

namespace zelvo::mar {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::completive>("completive"),
    attribute<&Table::purposive>("purposive"),
    attribute<&Table::prospective>("prospective"),
    attribute<&Table::present_masculine>("present_masculine"),
    attribute<&Table::present_feminine>("present_feminine"),
    attribute<&Table::perfective_masculine>("perfective_masculine"),
    attribute<&Table::perfective_feminine>("perfective_feminine"),
    attribute<&Table::subjunctive>("subjunctive"),
    attribute<&Table::future>("future"),
    attribute<&Table::imperative>("imperative"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "MarathiConjugation",
      "The conjugation of one Marathi verb (see `zelvo::mar`). Person rows\n"
      "are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the subjunctive row is [masc sg,\n"
      "fem sg, neut sg, masc pl, fem pl, neut pl]; the imperative is [2sg,\n"
      "2pl, 1, 3sg, 3pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::mar
