#include "rus.hpp"

namespace zelvo::rus {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::non_past>(
        "non_past", "Present (imperfective) or simple future (perfective)."),
    attribute<&Table::past_singular>(
        "past_singular", "[masc, fem, neut] singular past."),
    attribute<&Table::past_plural>("past_plural"),
    attribute<&Table::imperative>("imperative", "[2sg, 2pl]."),
};

}  // namespace

const python::ClassSpec& class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "RussianConjugation",
      "The finite conjugation of one Russian verb. Person rows are\n"
      "[я, ты, он/она/оно, мы, вы, они].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::rus
