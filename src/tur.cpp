#include "tur.hpp"

namespace zelvo::tur {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::aorist>("aorist"),
    attribute<&Table::progressive>("progressive"),
    attribute<&Table::future>("future"),
    attribute<&Table::past>("past"),
    attribute<&Table::evidential>("evidential"),
    attribute<&Table::necessitative>("necessitative"),
    attribute<&Table::imperative>("imperative"),
};

}  // namespace

const python::ClassSpec& class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "TurkishConjugation",
      "The conjugation of one Turkish verb (see `zelvo::tur`). Person rows\n"
      "are [ben, sen, o, biz, siz, onlar]; the imperative is\n"
      "[2sg, 2pl]. Rows are affirmative.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::tur
