#include "grn.hpp"

#include "python/record.hpp"

namespace zelvo::grn {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::indicative>("indicative"),
    attribute<&Table::hortative>("hortative"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::passive>("passive"),
    attribute<&Table::reciprocal>("reciprocal"),
    attribute<&Table::coactive>("coactive"),
    attribute<&Table::objective>("objective"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "GuaraniConjugation", "The conjugation table of one Guaraní verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::grn
