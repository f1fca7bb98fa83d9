#include "swe.hpp"

#include "python/record.hpp"

namespace zelvo::swe {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::supine>("supine"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::infinitive_passive>("infinitive_passive"),
    attribute<&Table::present_passive>("present_passive"),
    attribute<&Table::past_passive>("past_passive"),
    attribute<&Table::supine_passive>("supine_passive"),
    attribute<&Table::subjunctive_past>("subjunctive_past"),
    attribute<&Table::presens_row>("presens_row"),
    attribute<&Table::preteritum_row>("preteritum_row"),
    attribute<&Table::perfekt_row>("perfekt_row"),
    attribute<&Table::pluskvamperfekt_row>("pluskvamperfekt_row"),
    attribute<&Table::futurum_row>("futurum_row"),
    attribute<&Table::konditionalis_row>("konditionalis_row"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "SwedishConjugation", "The principal parts of one Swedish verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::swe
