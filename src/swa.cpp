#include "swa.hpp"

#include "python/record.hpp"

namespace zelvo::swa {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::infinitive_negative>("infinitive_negative"),
    attribute<&Table::imperative>("imperative", "[singular, plural]"),
    attribute<&Table::habitual>("habitual"),
    attribute<&Table::present>("present"),
    attribute<&Table::present_negative>("present_negative"),
    attribute<&Table::past>("past"),
    attribute<&Table::future>("future"),
    attribute<&Table::perfect>("perfect"),
    attribute<&Table::subjunctive>("subjunctive"),
    attribute<&Table::gnomic>("gnomic"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "SwahiliConjugation",
      "The person-core conjugation of one Swahili verb. Person rows are\n"
      "[1sg, 2sg, 3sg (class 1), 1pl, 2pl, 3pl (class 2)]; the full noun-class\n"
      "matrix is reached through the native `swa::Verb::form` operation.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::swa
