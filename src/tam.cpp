#include "tam.hpp"

#include "python/record.hpp"

namespace zelvo::tam {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::root>("root"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::future>("future"),
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::adverbial>("adverbial"),
    attribute<&Table::relative_past>("relative_past"),
    attribute<&Table::relative_present>("relative_present"),
    attribute<&Table::relative_future>("relative_future"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::imperative>("imperative"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "TamilConjugation",
      "The conjugation of one Tamil verb (see `zelvo::tam`). Finite rows\n"
      "are [1sg, 1pl, 2sg, 2pl, 3sg m, 3sg f, 3sg hon, 3sg neut, 3pl epicene,\n"
      "3pl neut]; the imperative is [singular, plural].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::tam
