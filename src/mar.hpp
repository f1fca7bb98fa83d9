// Marathi: non-finite forms, the present and perfective by gender in six
// persons, the subjunctive by gender and number, the future and the
// imperative.  A verb is given by its infinitive in -णे (बसणे), optionally
// after the other words of a compound verb; the present, perfective and
// subjunctive are a base (stem + त, ल, ाव) and an agreement ending, the
// future and imperative take their endings on the stem, and a small lexicon
// gives the bases and rows of the irregular verbs (करणे: केल-, जाणे: गेला).
// A transitive verb (marked in the lexicon, or a causative in -वणे) has an
// ergative subject in the perfective: the verb agrees with its object, and
// without one takes the neuter singular (मी केले, तू केलेस).
//
//   zelvo.conjugate("बसणे", "mar").present_masculine[0] -> "बसतो"
//   zelvo.conjugate("जाणे", "mar").future[0] -> "जाईन"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::mar {

struct Error {
  std::string message() const { return "not a Marathi infinitive"; }
};

// One row of the lexicon after its key; an absent field takes the rule.
struct LexEntry {
  std::optional<std::string_view> present;      // base (stem + त)
  std::optional<std::string_view> perfective;   // base (stem + ल)
  std::optional<std::string_view> subjunctive;  // base (stem + ाव)
  std::optional<std::array<std::string_view, 6>> future;
  std::optional<std::array<std::string_view, 5>> imperative;  // [2sg, 2pl, 1, 3sg, 3pl]
  std::optional<std::string_view> completive;
  std::optional<std::string_view> purposive;
  std::optional<std::string_view> prospective;
  // A transitive verb, whose perfective does not agree with its subject.
  bool ergative = false;
};

// The lexicon, keyed by the infinitive (parsed on first use).
const std::unordered_map<std::string_view, LexEntry>& lexicon();

// stem + suffix.  Where the stem ends in ा and the suffix begins with ा the
// two merge (खा + ायला: खायला); any other vowel sign that begins the suffix
// after a stem's vowel sign is written as its independent vowel (खा + ून:
// खाऊन, खा + ेन: खाईन).
std::string join(std::string_view stem, std::string_view suffix);

enum class Person : unsigned char { first, second, third };
enum class Gender : unsigned char { masculine, feminine, neuter };

struct Verb {
  std::string prefix;  // the words before the infinitive, with their blank
  std::string word;    // the infinitive
  std::string stem;    // the infinitive without -णे
  const LexEntry* entry = nullptr;
  // The three bases, computed once.
  std::string present_base, perfective_base, subjunctive_base;
  // A transitive verb: its subject stands in the ergative in the perfective
  // and the verb agrees with the object, else takes the neuter singular
  // (मी केले, तू केलेस, आम्ही केले), whatever the subject's gender.
  bool ergative = false;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::string present(Person person, Gender gender, bool plural) const;
  // A transitive verb's perfective takes the neuter singular with no object
  // to agree with, and only the second persons mark their subject (केलेस,
  // केलेत); the gender is then not read.
  std::string perfective(Person person, Gender gender, bool plural) const;
  std::string subjunctive(Gender gender, bool plural) const;
  std::string future(Person person, bool plural) const;
  // The first person has one form for both numbers (बसू).
  std::string imperative(Person person, bool plural) const;
};

struct Table {
  std::string infinitive;
  std::string completive;
  std::string purposive;
  std::string prospective;
  std::array<std::string, 6> present_masculine;
  std::array<std::string, 6> present_feminine;
  std::array<std::string, 6> perfective_masculine;
  std::array<std::string, 6> perfective_feminine;
  // [masc sg, fem sg, neut sg, masc pl, fem pl, neut pl]
  std::array<std::string, 6> subjunctive;
  std::array<std::string, 6> future;
  std::array<std::string, 5> imperative;  // [2sg, 2pl, 1, 3sg, 3pl]

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = mar::Verb;
  using Table = mar::Table;
  using Error = mar::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "a Marathi infinitive ends in -णे after a stem";
  static const python::ClassSpec& class_spec();
  // A verb with a row of the hand-written lexicon (its own or, for a
  // compound, its last word's) is known; Marathi has no public paradigms to
  // list more.
  static bool known(const Verb& verb);
};

}  // namespace zelvo::mar
