#include "tat.hpp"

#include "python/record.hpp"

namespace zelvo::tat {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::future>("future"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::imperative>("imperative"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "TatarConjugation", "The conjugation table of one Tatar verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::tat
