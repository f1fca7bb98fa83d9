#include "ron.hpp"

#include "python/record.hpp"

namespace zelvo::ron {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::gerund>("gerund"),
    attribute<&Table::participle>("participle"),
    attribute<&Table::imperative>("imperative", "[tu, voi]"),
    attribute<&Table::present>("present"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::simple_perfect>("simple_perfect"),
    attribute<&Table::pluperfect>("pluperfect"),
    attribute<&Table::subjunctive>("subjunctive"),
    attribute<&Table::perfect_compus>("perfect_compus"),
    attribute<&Table::viitor>("viitor"),
    attribute<&Table::conditional_prezent>("conditional_prezent"),
    attribute<&Table::subjunctive_perfect>("subjunctive_perfect"),
    attribute<&Table::conditional_perfect>("conditional_perfect"),
    attribute<&Table::viitor_anterior>("viitor_anterior"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "RomanianConjugation",
      "The full conjugation table of one Romanian verb. Rows are\n"
      "[eu, tu, el/ea, noi, voi, ei/ele].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ron
