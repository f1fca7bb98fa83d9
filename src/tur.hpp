// Turkish: six affirmative tenses in six persons (ben, sen, o, biz, siz,
// onlar) and the imperative.
//
// Every tense is a third-singular base (gelir, geliyor, gelecek, geldi,
// gelmiş, gelmeli) plus personal endings.  The bases come from harmony
// rules on the stem, or from the small lexicon of verbs whose bases the
// rules get wrong; the endings always come from the rules.
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::tur {

struct Error {
  std::string message() const { return "not a Turkish infinitive"; }
};

// One lexicon line: the third-singular bases of the six tenses and the two
// finished imperative forms, each absent where the rule holds.
struct Row {
  std::optional<std::string_view> aorist, progressive, future, past, evidential, necessitative,
      imp_sg, imp_pl;
};

using Lexicon = std::unordered_map<std::string_view, Row>;

// The irregular bases, parsed from the embedded table on first use.
const Lexicon& lexicon();

struct Verb {
  std::string infinitive;  // as read: lower-cased, one blank between words
  std::string stem;        // the conjugated word without "mek"/"mak"; never empty
  // What stands before the conjugated verb in every form: the words of a
  // light verb ("yardım ") or the noun written together with etmek ("hazm").
  std::string prefix;
  // The lexicon row's irregular bases, as views into the embedded table.
  std::optional<std::string_view> aorist, progressive, future, past, evidential, necessitative,
      imp_sg, imp_pl;
  // The conjugated word (the verb itself, or etmek after a light verb's
  // words or a noun written onto it) has a row of the lexicon.
  bool in_table = false;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::string aorist_base() const;
  std::string progressive_base() const;
  std::string future_base() const;
  std::string evidential_base() const;

  // The six person slots of one tense: 0 aorist, 1 progressive, 2 future,
  // 3 past, 4 evidential, 5 necessitative.
  std::array<std::string, 6> row(int tense) const;

 private:
  std::array<std::string, 6> own_row(int tense) const;  // without the prefix
};

// The four-way harmony vowel (ı, i, u, ü) that follows the last vowel of
// `text`; "i" when it has none.
std::string_view four(std::string_view text);

// A vowel-initial ending on a base: "y" after a vowel, final k softened to ğ.
std::string add_vowel(std::string_view base, std::string_view vowel, std::string_view suffix);
// The same on a bare stem: "y" after a vowel, no softening.
std::string add_vowel_stem(std::string_view stem, std::string_view vowel, std::string_view suffix);

// The two sets of personal endings: set1 for the aorist, progressive,
// future, evidential and necessitative bases, set2 for the past.
std::array<std::string, 6> set1(std::string_view base);
std::array<std::string, 6> set2(std::string_view base);

struct Table {
  std::string infinitive;
  std::array<std::string, 6> aorist;
  std::array<std::string, 6> progressive;
  std::array<std::string, 6> future;
  std::array<std::string, 6> past;        // definite past
  std::array<std::string, 6> evidential;  // reported past
  std::array<std::string, 6> necessitative;
  std::array<std::string, 2> imperative;  // [2sg, 2pl]

  static Table build(const Verb& verb);
};

struct Language {
  // I and İ are lower-cased the Turkish way (KIRMAK is kırmak).
  static constexpr Case kCase = Case::LowerTurkic;
  using Verb = tur::Verb;
  using Table = tur::Table;
  using Error = tur::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Turkish infinitive ends in -mek or -mak after a stem";
  static const python::ClassSpec& class_spec();
  // A verb with a lexicon row, or one the Turkish source lists (the whole
  // infinitive or the conjugated word of a light verb), is known.
  static bool known(const Verb& verb);
};

}  // namespace zelvo::tur
