#include "ind.hpp"

#include "python/record.hpp"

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

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "IndonesianConjugation", "The conjugation table of one Indonesian verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ind
