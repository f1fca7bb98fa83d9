#include "kor.hpp"

namespace zelvo::kor {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::intimate>("intimate"),
    attribute<&Table::connective_ni>("connective_ni"),
    attribute<&Table::adnominal_present>("adnominal_present"),
    attribute<&Table::formal_present>("formal_present"),
};

}  // namespace

const python::ClassSpec& class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "KoreanConjugation",
      "The four whole-word surface forms of one Korean verb (see\n"
      "`zelvo::kor`).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::kor
