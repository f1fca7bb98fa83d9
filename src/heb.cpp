#include "heb.hpp"

#include "python/record.hpp"

namespace zelvo::heb {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma"),
    attribute<&Table::past>("past"),
    attribute<&Table::present>("present"),
    attribute<&Table::future>("future"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::infinitive>("infinitive"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "HebrewConjugation", "The conjugation table of one Modern Hebrew verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::heb
