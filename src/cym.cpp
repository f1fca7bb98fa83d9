#include "cym.hpp"

#include "python/record.hpp"

namespace zelvo::cym {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::verbal_noun>("verbal_noun"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::preterite>("preterite"),
    attribute<&Table::pluperfect>("pluperfect"),
    attribute<&Table::subjunctive>("subjunctive"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::participle>("participle"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "WelshConjugation", "The conjugation table of one Welsh verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::cym
