#include "ara.hpp"

namespace zelvo::ara {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma"),
    attribute<&Table::perfect>("perfect"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::subjunctive>("subjunctive"),
    attribute<&Table::jussive>("jussive"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::perfect_passive>("perfect_passive"),
    attribute<&Table::imperfect_passive>("imperfect_passive"),
    attribute<&Table::subjunctive_passive>("subjunctive_passive"),
    attribute<&Table::jussive_passive>("jussive_passive"),
};

}  // namespace

const python::ClassSpec& class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "ArabicConjugation",
      "The conjugation table of one Modern Standard Arabic verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ara
