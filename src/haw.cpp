#include "haw.hpp"

#include "python/record.hpp"

namespace zelvo::haw {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::stem>("stem"),
    attribute<&Table::causative>("causative"),
    attribute<&Table::reduplicated>("reduplicated"),
    attribute<&Table::passive>("passive"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "HawaiianConjugation",
      "The conjugation table of one Hawaiian verb (derivational: causative,\n"
      "reduplicated and passive stems).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::haw
