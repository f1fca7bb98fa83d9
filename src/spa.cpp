/*
 * Describes how a Spanish conjugation Table appears in Python: each listed attribute ties a Table
 * field to a Python name, and class_spec wraps that list with a class name and docstring into one
 * spec.
 */
#include "spa.hpp"

namespace zelvo::spa {

namespace {

using python::attribute;

// Only the imperative carries its own slot order, since it has five slots (no yo) where the
// docstring's person rows have six.
constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::gerund>("gerund"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::imperative>("imperative",
                                  "[tú, usted, nosotros, vosotros, ustedes]"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::preterite>("preterite"),
    attribute<&Table::future>("future"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::subjunctive_present>("subjunctive_present"),
    attribute<&Table::subjunctive_imperfect>("subjunctive_imperfect"),
    attribute<&Table::subjunctive_future>("subjunctive_future"),
    attribute<&Table::perfecto_compuesto>("perfecto_compuesto"),
    attribute<&Table::pluscuamperfecto>("pluscuamperfecto"),
    attribute<&Table::preterito_anterior>("preterito_anterior"),
    attribute<&Table::futuro_perfecto>("futuro_perfecto"),
    attribute<&Table::condicional_perfecto>("condicional_perfecto"),
    attribute<&Table::subjuntivo_perfecto>("subjuntivo_perfecto"),
    attribute<&Table::subjuntivo_pluscuamperfecto>("subjuntivo_pluscuamperfecto"),
};

}  // namespace

const python::ClassSpec& class_spec() {
  // Static constexpr, so the spec is built at compile time and the returned reference stays valid
  // for the whole program.
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "SpanishConjugation",
      "The full conjugation table of one Spanish verb. Rows are\n"
      "[yo, tú, él/ella, nosotros, vosotros, ellos/ellas].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::spa
