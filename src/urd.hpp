// Urdu: the Hindi layout in Perso-Arabic script — the infinitive and its
// oblique form, a three-level imperative, the subjunctive and the future
// (written as two words) in six persons, and the two participles.  Input,
// lexicon and every form pass through the Perso-Arabic normaliser, so a
// verb typed with Arabic letter forms or short-vowel marks (كرنا, کَرنا) is
// the verb کرنا.  The analysis and the lexicon reader are Hindi's.
//
//   zelvo.conjugate("کرنا", "urd").perfective[0] -> "کیا"
//   zelvo.conjugate("کھانا", "urd").future_masculine[0] -> "کھاؤں گا"
#pragma once

#include <array>
#include <expected>
#include <string>
#include <string_view>

#include "hin.hpp"
#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::urd {

struct Error {
  std::string message() const { return "not an Urdu infinitive"; }
};

// The Urdu lexicon, keyed by the normalised infinitive (parsed on first use).
const hin::Lexicon& lexicon();

struct Verb {
  std::string prefix;      // the words before the verb, with their blank
  std::string infinitive;  // the last word, ending in نا
  std::string stem;        // the infinitive without نا
  const hin::LexEntry* entry = nullptr;
  bool vowel_final = false;  // the stem ends in آ, ا or و

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // prefix + form, normalised: every cell leaves through it.
  std::string out(std::string_view form) const;

  std::string imperative(hin::Level level) const;
  std::string subjunctive(int person, bool plural) const;  // person 1..3
  std::string future(int person, bool plural, bool feminine) const;
  std::string perfective(bool feminine, bool plural) const;
};

struct Table {
  std::string infinitive;
  std::string oblique_infinitive;
  std::array<std::string, 3> imperative;  // [intimate, familiar, polite]
  std::array<std::string, 6> subjunctive;
  std::array<std::string, 6> future_masculine;
  std::array<std::string, 6> future_feminine;
  std::array<std::string, 3> imperfective;  // [masc sg, masc pl, fem]
  std::array<std::string, 3> perfective;  // [masc sg, masc pl, fem]

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = urd::Verb;
  using Table = urd::Table;
  using Error = urd::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "an Urdu infinitive ends in -نا after a stem";
  static const python::ClassSpec& class_spec();
  // A verb with a lexicon row (its own or, for a compound, its last word's),
  // or one the Urdu source lists (the verb or the whole compound), is known.
  static bool known(const Verb& verb);
};

}  // namespace zelvo::urd
