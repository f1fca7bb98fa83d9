#include "ben.hpp"

#include "python/record.hpp"

namespace zelvo::ben {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::verbal_infinitive>("verbal_infinitive"),
    attribute<&Table::perfective>("perfective"),
    attribute<&Table::habitual_participle>("habitual_participle"),
    attribute<&Table::progressive_participle>("progressive_participle"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::future>("future"),
    attribute<&Table::habitual>("habitual"),
    attribute<&Table::present_progressive>("present_progressive"),
    attribute<&Table::past_progressive>("past_progressive"),
    attribute<&Table::present_perfect>("present_perfect"),
    attribute<&Table::past_perfect>("past_perfect"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "BengaliConjugation",
      "The conjugation of one Bengali verb (see `zelvo::ben`). Every\n"
      "person row is [আমি, তুই, তুমি, সে, আপনি] — first, second intimate,\n"
      "second familiar, third ordinary, honorific.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ben
