#include "cat.hpp"

#include "python/record.hpp"

namespace zelvo::cat {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::gerund>("gerund"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::imperative>("imperative",
                                  "[tu, vostè, nosaltres, vosaltres, vostès]"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::preterite>("preterite"),
    attribute<&Table::future>("future"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::subjunctive_present>("subjunctive_present"),
    attribute<&Table::subjunctive_imperfect>("subjunctive_imperfect"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "CatalanConjugation",
      "The full conjugation table of one Catalan verb. Rows are\n"
      "[jo, tu, ell/ella, nosaltres, vosaltres, ells/elles].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::cat
