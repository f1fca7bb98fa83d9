#include "gla.hpp"

#include "python/record.hpp"

namespace zelvo::gla {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma"),
    attribute<&Table::verbal_noun>("verbal_noun"),
    attribute<&Table::verbal_adjective>("verbal_adjective"),
    attribute<&Table::past>("past"),
    attribute<&Table::future>("future"),
    attribute<&Table::relative_future>("relative_future"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::imperative>("imperative"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "ScottishGaelicConjugation",
      "The full conjugation table of one Scottish Gaelic verb. Rows run\n"
      "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]; None marks slots that\n"
      "do not exist (the persons filled analytically with pronouns).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::gla
