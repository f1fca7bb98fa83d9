// Swahili: the person core of the conjugation — the infinitives, the
// imperative, the habitual and seven six-slot tense rows.  Every form is a
// subject prefix, a tense marker and a stem; `Verb::form` reaches every noun
// class and both polarities.
//
//   zelvo.conjugate("kusoma", "swa").present[0]          -> "ninasoma"
//   zelvo.conjugate("kwenda", "swa").imperative          -> ["nenda", "nendeni"]
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::swa {

// Whether a monosyllabic verb keeps its infinitive ku after the tense
// markers (ninakunywa): a row may say so either way, else the stem's vowel
// count decides.
enum class Mono { unset, retain, drop };

// One lexicon row after its key: what the rules cannot derive.
struct Row {
  Mono mono = Mono::unset;
  std::optional<std::string_view> inf;
  std::optional<std::string_view> long_stem;   // after na, li, ta, me, nge, ngali
  std::optional<std::string_view> short_stem;  // a-tense, hu, ka, ki, negative present
  std::optional<std::string_view> subj_stem;
  std::optional<std::string_view> imp_sg;
  std::optional<std::string_view> imp_pl;
};

// The lexicon, keyed by the stem without ku (parsed on first use).
const Row* rows(std::string_view stem);

// Who a prefix agrees with: a person, or a noun class by its number.
struct Subject {
  enum class Kind { first, second, noun_class } kind = Kind::first;
  bool plural = false;       // persons only
  int noun_class = 1;        // noun classes only; an unknown number is class 1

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
  kPresent, kPast, kFuture, kPerfect, kGnomic, kSubjunctive, kHabitual,
  kConsecutive, kSituative, kConditional, kPastConditional,
};

// A prefix joined to a stem: the second-person-plural "m" (and the "m" that
// ends its negative "ham") becomes "mw" before a vowel, "mu" before u
// (mwende, muuza, msome, hamwendi).
std::string concord(std::string_view prefix, std::string_view stem);

struct Error {
  std::string message() const { return "not a Swahili verb"; }
};

struct Verb {
  std::string stem;
  Row row;  // all unset when the stem has no lexicon row
  bool in_table = false;  // whether the stem has a lexicon row

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  bool retains_ku() const;
  std::string long_stem() const;
  std::string_view short_stem() const;
  std::string subjunctive_stem() const;
  std::string form(int tense, Subject subject, bool negative) const;

  // The stems the forms are built on, worked out once for a whole table.
  struct Stems {
    std::string long_stem;
    std::string_view short_stem;
    std::string subjunctive_stem;
  };
  Stems stems() const;
  std::string form(int tense, Subject subject, bool negative, const Stems& stems) const;
  std::string imperative(bool plural) const;
};

struct Table {
  std::string infinitive;
  std::string infinitive_negative;
  std::array<std::string, 2> imperative;  // [singular, plural]
  std::string habitual;
  // Each row: [1sg, 2sg, class 1, 1pl, 2pl, class 2].
  std::array<std::string, 6> present;
  std::array<std::string, 6> present_negative;
  std::array<std::string, 6> past;
  std::array<std::string, 6> future;
  std::array<std::string, 6> perfect;
  std::array<std::string, 6> subjunctive;
  std::array<std::string, 6> gnomic;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = swa::Verb;
  using Table = swa::Table;
  using Error = swa::Error;
  static constexpr Case kCase = Case::Lower;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Swahili verb is one word, its stem or its ku- infinitive, like soma or kusoma";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::swa
