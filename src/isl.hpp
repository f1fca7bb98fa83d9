// Icelandic: the synthetic active paradigm, i.e. the present and past of the
// indicative and the subjunctive in six persons, the supine, the present
// participle and the two imperatives.  Verbs outside the weak -a class come
// from a lexicon of base lemmas; a prefixed verb is matched by its base at
// the end of the word, the prefix put back before every form.
//
//   zelvo.conjugate("kalla", "isl").present[3] -> "köllum"
//   zelvo.conjugate("uppfinna", "isl").past[5] -> "uppfundu"
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::isl {

struct Error {
  std::string message() const { return "not an Icelandic infinitive"; }
};

// A lexicon line: the four six-form rows (present, past, present and past
// subjunctive) and the four single forms, each absent when the line gives
// none.
struct LexEntry {
  std::array<std::optional<std::array<std::string_view, 6>>, 4> rows;
  std::optional<std::string_view> supine, present_participle, imperative, imperative_plural;
};

// Six forms split at ",", or nothing for "-" or a wrong count.
std::optional<std::array<std::string_view, 6>> six(std::string_view field);
// A single form, or nothing for "-".
std::optional<std::string_view> opt(std::string_view field);

enum class Person { first, second, third };
enum class Number { singular, plural };

// The class of a verb without a lexicon row, told by the stem's shape: the
// weak -a class (kalla, kallaði), the weak -ði/-di/-ti class (heyra,
// heyrði), the velja class (velja, valdi, valið), the flýja class (knýja,
// knúði), and the strong series of grípa (greip, gripið) and fljúga
// (flaug, flogið).
enum class Kind : std::uint8_t { a, i, ja, flyja, s1, s2 };

struct Verb {
  std::string word;    // as given, case kept
  std::string stem;    // the word without a final "a"
  std::string prefix;  // the part before the matched lemma
  const LexEntry* entry = nullptr;
  // A middle-voice verb in -st (kallast, komast, sjást): the forms of its
  // active verb (the word without "st": kalla, koma, sjá), which the rest
  // of the Verb describes, turned middle voice (kallar -> kallast, kemur
  // -> kemst, kom -> komst), save where the middle verb's own lexicon line
  // (`own`, with `own_prefix` before its forms) gives a form.
  bool middle = false;
  const LexEntry* own = nullptr;
  std::string own_prefix;
  Kind kind = Kind::a;
  // The stems of a verb outside the -a class: the stem without a final j
  // (the imperative), the present singular stem and its three endings, the
  // past singular and plural stems, the past subjunctive stem and the
  // supine (velja: vel, vel + "", ur, ur, vald, völd, veld, valið).
  std::string root, present, past, past_plural, subjunctive, supine;
  std::array<std::string_view, 3> singular{};
  bool strong = false;      // bare past singular: flaug, flaugst, flaug
  bool keep_j = false;      // the j stays before i (veljið, velji)
  bool j_before_u = false;  // flygjum, flygju

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  static std::string regular_form(std::string_view stem, int row, int column);
  // The active verb's infinitive: the word, without "st" for a middle verb.
  std::string_view active_word() const;
  std::string conjugate(int row, Person person, Number number) const;
  // The form of a row (0 present, 1 past, 2, 3 subjunctive) and column
  // (the persons, singular then plural) that the active verb's line or the
  // rules give, turned middle voice for a middle verb.
  std::string active_form(int row, int column) const;

 private:
  std::string active(int row, int column) const;
  std::string class_form(int row, int column) const;
  void make_stems();
};

struct Table {
  std::string infinitive;
  std::string supine;
  std::string present_participle;
  std::array<std::optional<std::string>, 2> imperative;
  std::array<std::string, 6> present;
  std::array<std::string, 6> past;
  std::array<std::string, 6> subjunctive_present;
  std::array<std::string, 6> subjunctive_past;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = isl::Verb;
  using Table = isl::Table;
  using Error = isl::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "an Icelandic infinitive ends in a vowel or in -st, like tala, sjá or gerast";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::isl
