#include "fao.hpp"

#include "python/record.hpp"

namespace zelvo::fao {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::supine>("supine"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::past_participle>("past_participle"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "FaroeseConjugation", "The conjugation table of one Faroese verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::fao
