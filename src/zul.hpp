// Zulu: the infinitive, the imperative and seven six-slot tense rows built
// from the subject concords of the persons and of noun classes 1 and 2;
// `Verb::form` reaches every noun class.  Vowels meeting at a concord's end
// and the root's start coalesce (ngi + azi = ngazi, u + azi = wazi).
//
//   zelvo.conjugate("ukuhamba", "zul").present_long[0]   -> "ngiyahamba"
//   zelvo.conjugate("ukwazi", "zul").present[1]          -> "wazi"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::zul {

enum class Flag { unset, yes, no };

// One lexicon row after its key: the root of a verb cited with an i-
// augment (iza -> za), and flags the rules would guess otherwise.
struct Row {
  std::optional<std::string_view> root;
  Flag mono = Flag::unset;
  Flag vowel_initial = Flag::unset;
};

// The lexicon, keyed by the citation stem (parsed on first use).
const Row* parts(std::string_view stem);

// Who a concord agrees with: a person, or a noun class by its number.
struct Subject {
  enum class Kind { first, second, noun_class } kind = Kind::first;
  bool plural = false;  // persons only
  int noun_class = 1;   // noun classes only

  static constexpr Subject person(int person, bool plural) {
    return {person == 1 ? Kind::first : Kind::second, plural, 0};
  }
  static constexpr Subject of_class(int n) { return {Kind::noun_class, false, n}; }
};

// The six slots of a Python row: 1sg, 2sg, class 1, 1pl, 2pl, class 2.
inline constexpr std::array<Subject, 6> kPersonRow = {
    Subject::person(1, false), Subject::person(2, false), Subject::of_class(1),
    Subject::person(1, true),  Subject::person(2, true),  Subject::of_class(2)};

enum Tense {
  kPresent, kFuture, kRecentPast, kRecentPastContinuous, kRemotePast,
  kRemotePastContinuous, kSubjunctive, kParticipial,
};

// The subject concord in one of its four forms: 0 indicative, 1
// subjunctive, 2 participial, 3 remote past.  A class without a concord
// has the empty one.
std::string_view concord(Subject subject, int variant);

// A prefix joined to a stem; before a vowel the prefix's last vowel goes
// (ba + azi = bazi, ngi + azi = ngazi, "i" alone becomes y) or turns into w
// (ku + azi = kwazi).
std::string glue(std::string_view prefix, std::string_view stem);

struct Error {
  std::string message() const { return "not a Zulu verb"; }
};

struct Verb {
  std::string stem;
  std::string root;
  bool mono = false;
  bool vowel_initial = false;
  bool i_augment = false;  // cited with an i- before the root (iza: za)
  bool in_table = false;   // whether the stem has a row of the lexicon

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::string form(int tense, Subject subject) const;

  // The stems that some tenses build on, worked out once for a whole
  // table: the future's (with ku where the root needs it), the recent
  // past's, the subjunctive's and the long present's (ya + root).
  struct Stems {
    std::string future, recent_past, subjunctive, present_long;
  };
  Stems stems() const;
  std::string form(int tense, Subject subject, const Stems& stems) const;
  std::string present_long(Subject subject) const;

 private:
  std::string join(std::string_view prefix, std::string_view rest) const;
  std::string recent_past_stem() const;
};

struct Table {
  std::string infinitive;
  std::array<std::string, 2> imperative;  // [singular, plural]
  // Each row: [1sg, 2sg, class 1, 1pl, 2pl, class 2].
  std::array<std::string, 6> present;
  std::array<std::string, 6> present_long;
  std::array<std::string, 6> future;
  std::array<std::string, 6> recent_past;
  std::array<std::string, 6> remote_past;
  std::array<std::string, 6> subjunctive;
  std::array<std::string, 6> participle;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = zul::Verb;
  using Table = zul::Table;
  using Error = zul::Error;
  static constexpr Case kCase = Case::Lower;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Zulu verb is one word, its stem or its uku- infinitive, like hamba or ukuhamba";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::zul
