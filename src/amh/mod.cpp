// What the Amharic conjugator shows the frame: the table's attributes and
// the language descriptor.
#include "amh/syllables.hpp"

#include "python/record.hpp"

namespace zelvo::amh {

namespace {

using python::attribute;

// Each entry ties a member of Table to the name it is shown under and its description; the six
// entries, in this order, go into class_spec below.
constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma").means(
        "The 3sg masculine perfective, by which an Amharic verb is cited."),
    attribute<&Table::perfective>("perfective").means(
        "Perfective (simple past): [1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl, 3pl]; a cell is "
        "None where the verb's principal parts cannot give it."),
    attribute<&Table::perfect>("perfect").means(
        "Present perfect (gerundive + the auxiliary አለ): "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl, 3pl]; a cell is None where the verb's "
        "principal parts cannot give it."),
    attribute<&Table::imperfective>("imperfective").means(
        "Compound imperfective (present-future, with the auxiliary አለ): "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl, 3pl]; a cell is None where the verb's "
        "principal parts cannot give it."),
    attribute<&Table::imperfective_nfin>("imperfective_nfin").means(
        "Bare imperfective without the auxiliary, as used in subordinate and negative clauses: "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl, 3pl]; a cell is None where the verb's "
        "principal parts cannot give it."),
    attribute<&Table::jussive>("jussive").means(
        "Jussive, with the imperative in its second-person cells: "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl, 3pl]; a cell is None where the verb's "
        "principal parts cannot give it."),
};

}  // namespace

// Delegates to is_ethiopic_letter, so only code points from U+1200 to U+135A count, minus the
// holes in the labialised rows (U+1249 gives false).
bool Language::writes(char32_t c) { return detail::is_ethiopic_letter(c); }

bool Language::known(const Verb& verb) {
  // The in_table flag is checked first, so lexicon::attested is searched under "amh" only for a
  // verb the flag does not already mark.
  return verb.in_table || lexicon::attested("amh", verb.lemma);
}

const python::ClassSpec& Language::class_spec() {
  // Built at compile time as a static, so every call returns a reference to the same spec, naming
  // the class AmharicConjugation.
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "AmharicConjugation", "The conjugation table of one Amharic verb.", kAttributes);
  return spec;
}

}  // namespace zelvo::amh
