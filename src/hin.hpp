// Hindi (Devanagari): the infinitive and its oblique form, the imperative at
// three levels of politeness, the subjunctive and synthetic future in six
// persons, and the imperfective and perfective participles.  The forms are
// the stem (the infinitive without -ना) plus an ending that has one spelling
// after a consonant and one after a vowel; a small lexicon gives the
// irregular perfective, subjunctive or imperative of a handful of verbs.
// Words before the infinitive (काम करना) are kept in front of every form.
//
//   zelvo.conjugate("करना", "hin").perfective[0] -> "किया"
//   zelvo.conjugate("खाना", "hin").subjunctive[0] -> "खाऊं"
#pragma once

#include <array>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::hin {

struct Error {
  std::string message() const { return "not a Hindi infinitive"; }
};

// One lexicon row after its key: the irregular groups of a verb.
struct LexEntry {
  std::optional<std::array<std::string, 3>> perfective;   // m.sg, m.pl, f
  std::optional<std::array<std::string, 6>> subjunctive;  // 1sg .. 3pl
  std::optional<std::array<std::string, 3>> imperative;   // intimate, familiar, polite
};

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept {
    return std::hash<std::string_view>{}(s);
  }
};
using Lexicon = std::unordered_map<std::string, LexEntry, TextHash, std::equal_to<>>;

// Reads a lexicon of the Hindustani layout: key, perfective, subjunctive,
// imperative; each group a comma-separated cell kept only with exactly its
// count of pieces, "-" or a missing cell leaving it absent; later lines win.
// `clean` is applied to the key, and `split` cuts a cell into its pieces
// (Urdu normalises the key and each piece).
using Clean = std::string (*)(std::string_view);
using Split = std::vector<std::string> (*)(std::string_view cell, char separator);
Lexicon parse_lexicon(std::string_view text, Clean clean, Split split);

// A cell cut at `separator`, the pieces as written (empty ones kept).
std::vector<std::string> split_as_is(std::string_view cell, char separator);

// The Hindi lexicon, keyed by the infinitive (parsed on first use).
const Lexicon& lexicon();

enum class Level : unsigned char { intimate, familiar, polite };

struct Verb {
  std::string prefix;      // the words before the verb, with their blank
  std::string infinitive;  // the last word, ending in ना
  std::string stem;        // the infinitive without ना
  // The stem before an ending that begins with a vowel: a final ू is
  // shortened there (चू-ना, चुआ, चुओ, चुए), else the stem itself.
  std::string vowel_stem;
  const LexEntry* entry = nullptr;
  bool vowel_final = false;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::string imperative(Level level) const;
  std::string subjunctive(int person, bool plural) const;  // person 1..3
  std::string future(int person, bool plural, bool feminine) const;
  std::string imperfective(bool feminine, bool plural) const;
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
  using Verb = hin::Verb;
  using Table = hin::Table;
  using Error = hin::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "a Hindi infinitive ends in -ना after a stem";
  static const python::ClassSpec& class_spec();
  // A verb with a lexicon row (its own or, for a compound, its last word's),
  // or one the Hindi source lists (the verb or the whole compound), is known.
  static bool known(const Verb& verb);
};

}  // namespace zelvo::hin
