#include "glg.hpp"

#include "python/record.hpp"

namespace zelvo::glg {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::gerund>("gerund"),
    attribute<&Table::participle>("participle"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::preterite>("preterite"),
    attribute<&Table::pluperfect>("pluperfect"),
    attribute<&Table::future>("future"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::present_subjunctive>("present_subjunctive"),
    attribute<&Table::imperfect_subjunctive>("imperfect_subjunctive"),
    attribute<&Table::future_subjunctive>("future_subjunctive"),
    attribute<&Table::personal_infinitive>("personal_infinitive"),
    attribute<&Table::imperative>("imperative"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "GalicianConjugation", "The conjugation table of one Galician verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::glg
