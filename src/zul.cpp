#include "zul.hpp"

#include "python/record.hpp"

namespace zelvo::zul {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::present>("present"),
    attribute<&Table::present_long>("present_long"),
    attribute<&Table::future>("future"),
    attribute<&Table::recent_past>("recent_past"),
    attribute<&Table::remote_past>("remote_past"),
    attribute<&Table::subjunctive>("subjunctive"),
    attribute<&Table::participle>("participle"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "ZuluConjugation", "The conjugation table of one Zulu verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::zul
