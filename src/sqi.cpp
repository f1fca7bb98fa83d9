#include "sqi.hpp"

#include "python/record.hpp"

namespace zelvo::sqi {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::present>("present"),
    attribute<&Table::present_all>("present_all"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::aorist>("aorist"),
    attribute<&Table::admirative>("admirative"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::participle>("participle"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "AlbanianConjugation",
      "The conjugation table of one Albanian verb. The present, imperfect,\n"
      "aorist and admirative rows are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the\n"
      "imperative is [2sg, 2pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::sqi
