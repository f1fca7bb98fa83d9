#include "jpn.hpp"

namespace zelvo::jpn {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::terminal>("terminal", "終止形 — dictionary form."),
    attribute<&Table::continuative>("continuative", "連用形 — continuative / masu-stem."),
    attribute<&Table::irrealis>("irrealis", "未然形 — irrealis."),
    attribute<&Table::hypothetical>("hypothetical", "仮定形 — hypothetical."),
    attribute<&Table::imperative>("imperative", "命令形 — imperative."),
    attribute<&Table::past>("past", "Plain past — た/だ-form."),
};

}  // namespace

const python::ClassSpec& class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "JapaneseConjugation",
      "The conjugation of one Japanese verb: the katsuyou-kei (活用形) plus\n"
      "the plain past た-form.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::jpn
