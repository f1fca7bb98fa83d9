#include "lat.hpp"

#include "python/record.hpp"

namespace zelvo::lat {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::citation>("citation"),
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::future>("future"),
    attribute<&Table::imperative>("imperative"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "LatinConjugation", "The conjugation table of one Latin verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::lat
