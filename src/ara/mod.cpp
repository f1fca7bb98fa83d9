// What the Arabic conjugator shows the frame: the table's attributes and
// the language descriptor.
#include "ara/ara.hpp"

#include "lexicon.hpp"
#include "python/record.hpp"

namespace zelvo::ara {

namespace {

using python::attribute;

// Each entry binds a Table member to the Python attribute name and docstring that class_spec hands
// the frame; the docstrings state each list's cell order: thirteen persons for every finite tense
// and five for the imperative.
constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma").means(
        "The unvocalised 3sg masculine perfect, by which an Arabic verb is cited."),
    attribute<&Table::perfect>("perfect").means(
        "Active perfect (past): "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; a "
        "cell is None where the verb has no such form."),
    attribute<&Table::imperfect>("imperfect").means(
        "Active imperfect indicative (present): "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; a "
        "cell is None where the verb has no such form."),
    attribute<&Table::subjunctive>("subjunctive").means(
        "Active imperfect subjunctive (after أن, لن): "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; a "
        "cell is None where the verb has no such form."),
    attribute<&Table::jussive>("jussive").means(
        "Active imperfect jussive (after لم, لا of prohibition): "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; a "
        "cell is None where the verb has no such form."),
    attribute<&Table::imperative>("imperative").means(
        "Active imperative: [2sg m, 2sg f, 2du, 2pl m, 2pl f]; a cell is None where the verb has "
        "no such form."),
    attribute<&Table::perfect_passive>("perfect_passive").means(
        "Passive perfect: "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; "
        "None where the verb has no passive."),
    attribute<&Table::imperfect_passive>("imperfect_passive").means(
        "Passive imperfect indicative: "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; "
        "None where the verb has no passive."),
    attribute<&Table::subjunctive_passive>("subjunctive_passive").means(
        "Passive imperfect subjunctive: "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; "
        "None where the verb has no passive."),
    attribute<&Table::jussive_passive>("jussive_passive").means(
        "Passive imperfect jussive: "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; "
        "None where the verb has no passive."),
};

}  // namespace

// Tatweel (U+0640) lies inside the first range and so counts as written, though the lexicon drops
// it from every key; an Arabic-Indic digit such as U+0660 lies past U+0652 and returns false.
bool Language::writes(char32_t c) {
  // The Arabic letters, hamza seats and the vowel marks (harakat, shadda,
  // sukun, dagger alif); not the Arabic digits or punctuation.
  return (c >= 0x0621 && c <= 0x064A) || (c >= 0x064B && c <= 0x0652) || c == 0x0670 ||
         c == 0x0671;
}

// A verb read from the lexicon is known outright; one whose parts were guessed from its spelling
// is known only when the attestation list for "ara" has its lemma or its vocalised perfect.
bool Language::known(const Verb& verb) {
  if (!verb.guessed) return true;
  // Both keys are tried because a guessed lemma is the bare spelling, sometimes with a leading
  // alef rewritten as hamza alef, while the perfect carries the vowels of the guessed pattern.
  return lexicon::attested("ara", verb.lemma) || lexicon::attested("ara", verb.parts.pa);
}

const python::ClassSpec& Language::class_spec() {
  // Built once, as a constant, from the member-bound attributes above, so every call returns the
  // same object by reference and callers may keep it for the life of the program.
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "ArabicConjugation",
      "The conjugation table of one Modern Standard Arabic verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ara
