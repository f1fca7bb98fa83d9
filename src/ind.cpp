#include "ind.hpp"

namespace zelvo::ind {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::root>("root"),
    attribute<&Table::active>("active"),
    attribute<&Table::passive>("passive"),
    attribute<&Table::derived>("derived"),
};

}  // namespace

const python::ClassSpec& class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "IndonesianConjugation", "The conjugation table of one Indonesian verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ind
