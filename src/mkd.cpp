#include "mkd.hpp"

#include "python/record.hpp"

namespace zelvo::mkd {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::imperfect_participle>("imperfect_participle"),
    attribute<&Table::imperative>("imperative", "[2sg, 2pl]"),
    attribute<&Table::passive_participle>("passive_participle"),
    attribute<&Table::converb>("converb"),
    attribute<&Table::verbal_noun>("verbal_noun"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "MacedonianConjugation",
      "The full conjugation table of one Macedonian verb. No infinitive\n"
      "(Macedonian has none); the lemma is the 3sg present. Present and\n"
      "imperfect rows are [1sg…3pl]; the imperfect l-participle is\n"
      "[masc sg, fem sg, neut sg, pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::mkd
