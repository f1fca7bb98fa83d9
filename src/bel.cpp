#include "bel.hpp"

#include "python/record.hpp"

namespace zelvo::bel {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::future>("future"),
    attribute<&Table::past>("past"),
    attribute<&Table::imperative>("imperative"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "BelarusianConjugation", "The conjugation table of one Belarusian verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::bel
