#include "hin.hpp"

#include "python/record.hpp"

namespace zelvo::hin {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::oblique_infinitive>("oblique_infinitive"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::subjunctive>("subjunctive"),
    attribute<&Table::future_masculine>("future_masculine"),
    attribute<&Table::future_feminine>("future_feminine"),
    attribute<&Table::imperfective>("imperfective"),
    attribute<&Table::perfective>("perfective"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "HindiConjugation",
      "The conjugation of one Hindi verb (see `zelvo::hin`). Person rows\n"
      "are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; participle triples are\n"
      "[masc sg, masc pl, fem]; the imperative is\n"
      "[intimate (तू), familiar (तुम), polite (आप)].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::hin
