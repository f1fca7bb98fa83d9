// Dutch: the present in six persons, the past in singular and plural, the
// imperative, the two participles and the infinitive with te.  Weak verbs come from the stem rules
// (final -en dropped, double consonant reduced, open-syllable vowel doubled,
// final v/z devoiced) and the 't kofschip endings; strong, mixed and
// irregular verbs from an embedded lexicon whose lines give only the forms
// the rules get wrong.  A word without a line is built from a listed verb
// after a prefix (bekruipen, opstaan) or guessed from its shape.  A
// separable verb stands after its finite form in the main clause (ik bel
// op, belde op, bel op) and takes ge- and te between particle and verb
// (opgebeld, op te bellen).
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::nld {

// One lexicon line: every field may be absent.
struct LexEntry {
  std::optional<std::string_view> stem;
  std::optional<std::array<std::string_view, 6>> pres;
  std::optional<std::string_view> past_sg;
  std::optional<std::string_view> past_pl;
  std::optional<std::string_view> pp;
  std::optional<std::string_view> imp;
  std::optional<std::string_view> prespart;
};

// The lexicon, lemma -> LexEntry, parsed on first use.
const std::unordered_map<std::string_view, LexEntry>& lexicon();

struct Error {
  std::string message() const { return "not a Dutch infinitive"; }
};

// The table, field for field the attributes of DutchConjugation.
struct Verb;
struct Table {
  std::string infinitive;
  std::string te_infinitive;  // te lopen, op te bellen
  std::array<std::string, 6> present;
  std::array<std::string, 2> past;  // [singular, plural]
  std::string imperative;
  std::string present_participle;
  std::string past_participle;

  static Table build(const Verb& verb);
};

struct Verb {
  std::string infinitive;
  std::string stem;
  std::optional<LexEntry> entry;
  bool voiceless = false;  // past in -te and participle in -t
  // A strong verb recognised by its shape (a word without a line of its
  // own): past singular, past plural, participle.
  std::optional<std::array<std::string, 3>> strong;
  // A word without a line made of a prefix and a listed verb: the whole
  // table, built from the listed verb's.
  std::optional<Table> compound;
  // The lexicon has a line for the word or, after a prefix, for its base.
  bool in_table = false;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::string present(int person, bool plural) const;
  std::string past_singular() const;
  std::string past_plural() const;
  std::string past_participle() const;
};

struct Language {
  using Verb = nld::Verb;
  using Table = nld::Table;
  using Error = nld::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static constexpr Case kCase = Case::Lower;
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Dutch infinitive ends in -en or -n, like werken or gaan";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::nld
