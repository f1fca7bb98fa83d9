#include "bul.hpp"

#include "python/record.hpp"

namespace zelvo::bul {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::present>("present"),
    attribute<&Table::present_all>("present_all"),
    attribute<&Table::aorist>("aorist"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::passive_participle>("passive_participle"),
    attribute<&Table::verbal_adverb>("verbal_adverb"),
    attribute<&Table::verbal_noun>("verbal_noun"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "BulgarianConjugation",
      "The conjugation table of one Bulgarian verb, named by its 1sg present.\n"
      "Person rows (present_all, aorist, imperfect) are [1sg, 2sg, 3sg, 1pl,\n"
      "2pl, 3pl]; the imperative is [2sg, 2pl]; participle rows are\n"
      "[masc sg, fem sg, neut sg, pl] in the indefinite form.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::bul
