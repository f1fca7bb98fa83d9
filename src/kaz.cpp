#include "kaz.hpp"

#include "python/record.hpp"

namespace zelvo::kaz {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::aorist>("aorist"),
    attribute<&Table::past>("past"),
    attribute<&Table::future>("future"),
    attribute<&Table::imperative>("imperative"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "KazakhConjugation", "The conjugation table of one Kazakh verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::kaz
