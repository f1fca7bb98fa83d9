#include "afr.hpp"

#include "python/record.hpp"

namespace zelvo::afr {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::perfect>("perfect"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::imperative>("imperative"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "AfrikaansConjugation",
      "The conjugation table of one Afrikaans verb (single forms — no\n"
      "person/number agreement). The past is periphrastic, except for a\n"
      "closed set of verbs that keep a simple past.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::afr
