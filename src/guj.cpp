#include "guj.hpp"

#include "python/record.hpp"

namespace zelvo::guj {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::verbal_noun>("verbal_noun"),
    attribute<&Table::conjunctive>("conjunctive"),
    attribute<&Table::consecutive>("consecutive"),
    attribute<&Table::present>("present"),
    attribute<&Table::future>("future"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::perfective>("perfective"),
    attribute<&Table::imperfective>("imperfective"),
    attribute<&Table::present_progressive>("present_progressive"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "GujaratiConjugation",
      "The conjugation of one Gujarati verb (see `zelvo::guj`). Person\n"
      "rows are [1sg, 2sg, 3, 1pl, 2pl] (the third person does not split\n"
      "singular from plural); participle rows are [masc sg, masc pl, fem,\n"
      "neut sg, neut pl]; the imperative is [2sg, 2pl, polite sg, polite pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::guj
