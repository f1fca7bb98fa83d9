#include "isl.hpp"

#include "python/record.hpp"

namespace zelvo::isl {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::supine>("supine"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::imperative>("imperative", "[þú, þið]"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::subjunctive_present>("subjunctive_present"),
    attribute<&Table::subjunctive_past>("subjunctive_past"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "IcelandicConjugation",
      "The synthetic active paradigm of one Icelandic verb. Person rows are\n"
      "[ég, þú, hann/hún, við, þið, þeir].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::isl
