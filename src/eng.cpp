#include "eng.hpp"

namespace zelvo::eng {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::past>("past"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::third_singular>("third_singular"),
    attribute<&Table::present_row>("present_row"),
    attribute<&Table::past_row>("past_row"),
    attribute<&Table::present_perfect_row>("present_perfect_row"),
    attribute<&Table::past_perfect_row>("past_perfect_row"),
    attribute<&Table::future_row>("future_row"),
    attribute<&Table::future_perfect_row>("future_perfect_row"),
};

}  // namespace

const python::ClassSpec& class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "EnglishConjugation", "The full conjugation table of one English verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::eng
