#include "urd.hpp"

#include "python/record.hpp"

namespace zelvo::urd {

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
      "UrduConjugation",
      "The conjugation of one Urdu verb (see `zelvo::urd`). Urdu is\n"
      "Hindustani in the Perso-Arabic script, so the layout matches\n"
      "[`HindiConjugation`]: person rows are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl];\n"
      "participle triples are [masc sg, masc pl, fem]; the imperative is\n"
      "[intimate (تو), familiar (تم), polite (آپ)]; the synthetic future is\n"
      "written apart (اتروں گا).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::urd
