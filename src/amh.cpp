#include "amh.hpp"

#include "python/record.hpp"

namespace zelvo::amh {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma"),
    attribute<&Table::perfective>("perfective"),
    attribute<&Table::perfect>("perfect"),
    attribute<&Table::imperfective>("imperfective"),
    attribute<&Table::imperfective_nfin>("imperfective_nfin"),
    attribute<&Table::jussive>("jussive"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "AmharicConjugation", "The conjugation table of one Amharic verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::amh
