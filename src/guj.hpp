// Gujarati: non-finite forms, person rows of five cells (the third person
// does not distinguish number) and participle rows over three genders.  A
// verb is given by its infinitive in -વું (કરવું), optionally after the other
// words of a compound verb; the stem is the infinitive without -વું, its
// endings depend on whether it ends in a vowel (કરું, ખાઉં), and a small
// lexicon replaces whole groups of cells of the irregular verbs (જવું: ગયો).
//
//   zelvo.conjugate("કરવું", "guj").present[0] -> "કરું"
//   zelvo.conjugate("જવું", "guj").perfective[0] -> "ગયો"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::guj {

struct Error {
  std::string message() const { return "not a Gujarati infinitive"; }
};

// One row of the lexicon after its key: whole groups of cells.
struct LexEntry {
  std::optional<std::array<std::string_view, 5>> present;     // [1sg, 2sg, 3, 1pl, 2pl]
  std::optional<std::array<std::string_view, 5>> future;      // same order
  std::optional<std::array<std::string_view, 5>> perfective;  // [m sg, m pl, f, n sg, n pl]
  std::optional<std::array<std::string_view, 4>> imperative;  // [2sg, 2pl, polite sg, polite pl]
  std::optional<std::string_view> conjunctive;
};

// The lexicon, keyed by the infinitive (parsed on first use).
const std::unordered_map<std::string_view, LexEntry>& lexicon();

enum class Person : unsigned char { first, second, third };
enum class Gender : unsigned char { masculine, feminine, neuter };

struct Verb {
  std::string prefix;  // the words before the infinitive, with their blank
  std::string word;    // the infinitive
  std::string stem;    // the infinitive without -વું
  // The stem the person endings join: the stem, except that a stem in -હે
  // drops its vowel there (કહેવું: કહું, કહીશ, કહ્યો, but કહેશે, કહેતો).
  std::string short_stem;
  // A stem in ો with ુ for it: the stem of જુએ, જુઓ (else empty).
  std::string raised_o_stem;
  const LexEntry* entry = nullptr;
  bool vowel_final = false;  // the short stem ends in a vowel

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::string present(Person person, bool plural) const;
  std::string future(Person person, bool plural) const;
  std::string imperative(int index) const;  // 2sg, 2pl, polite sg, polite pl
  std::string perfective(Gender gender, bool plural) const;
  std::string imperfective(Gender gender, bool plural) const;
  std::string conjunctive() const;
  std::string_view raised_o() const;

  // A present form and the auxiliary of its person (કરું છું); the other
  // branch joins the imperfective to the conditional હોત or to the past
  // auxiliary of its gender and number (કરતો હતો).
  enum class Aux : unsigned char { present, past, conditional };
  std::string analytic(Aux aux, Person person, Gender gender, bool plural) const;
};

struct Table {
  std::string infinitive;
  std::string verbal_noun;
  std::string conjunctive;
  std::string consecutive;
  std::array<std::string, 5> present;  // [1sg, 2sg, 3, 1pl, 2pl]
  std::array<std::string, 5> future;  // same order
  std::array<std::string, 4> imperative;  // [2sg, 2pl, polite sg, polite pl]
  // Participles: [masc sg, masc pl, fem, neut sg, neut pl].
  std::array<std::string, 5> perfective;
  std::array<std::string, 5> imperfective;
  std::array<std::string, 5> present_progressive;  // [1sg, 2sg, 3, 1pl, 2pl]

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = guj::Verb;
  using Table = guj::Table;
  using Error = guj::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "a Gujarati infinitive ends in -વું after a stem";
  static const python::ClassSpec& class_spec();
  // A verb with a lexicon row (its own or, for a compound, its last word's),
  // or one the Gujarati source lists (the verb or the whole compound), is
  // known.
  static bool known(const Verb& verb);
};

}  // namespace zelvo::guj
