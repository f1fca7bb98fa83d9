#include "oci.hpp"

#include "python/record.hpp"

namespace zelvo::oci {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::preterite>("preterite"),
    attribute<&Table::future>("future"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::present_subjunctive>("present_subjunctive"),
    attribute<&Table::imperfect_subjunctive>("imperfect_subjunctive"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::gerund>("gerund"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "OccitanConjugation", "The conjugation table of one Occitan verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::oci
