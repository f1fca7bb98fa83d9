// Swedish: the principal parts, the four s-passive forms, the past subjunctive
// and six tense rows; verbs do not agree in person, so a row repeats one form
// six times (the compound rows are built with har, hade, ska and skulle),
// except that a reflexive verb's pronoun agrees (tar på mig, tar på dig ...).
// A particle or reflexive verb, or an idiom of a known verb with a noun (ha
// råd), keeps the words after its verb in every form.
//
//   zelvo.conjugate("ta på sig", "swe").past -> "tog på sig"
//   zelvo.conjugate("läsa", "swe").present_passive -> "läses"
//   zelvo.conjugate("hoppas", "swe").past -> "hoppades"
#pragma once

#include <array>
#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::swe {

// One lexicon line: the forms the class-1 rules would get wrong.
struct Parts {
  std::optional<std::string_view> present;
  std::optional<std::string_view> past;
  std::optional<std::string_view> supine;
  std::optional<std::string_view> imperative;
  std::optional<std::string_view> subjunctive_present;  // read, never shown
  std::optional<std::string_view> subjunctive_past;
};

// The lexicon's line for `lemma` (the first line that names it), or nullptr.
const Parts* parts(std::string_view lemma);

struct Error {
  std::string message() const { return "not a Swedish infinitive"; }
};

enum class PassiveForm { Infinitive = 0, Present = 1, Past = 2, Supine = 3 };

struct Verb {
  std::string infinitive;
  // A word without a line that is a compound of a listed verb (förstå, stå)
  // inflects as that verb behind its first `head` bytes.
  std::size_t head = 0;
  Parts parts;
  // The lexicon has a line for the word or, behind `head`, for its base.
  bool in_table = false;
  // For a verb in -a with no line and no listed base: the guesser's edits of
  // the infinitive (present, past, supine, imperative) for its ending.
  std::span<const std::string_view> guessed;
  // The words after the verb of a particle or reflexive verb (" på sig" of
  // "ta på sig"), each after a blank; "" for a verb of one word.
  std::string tail;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);
  // As from_infinitive, with the guesser consulted for an unknown verb in -a
  // only when `guess` is set.
  static std::expected<Verb, Error> analyse_word(std::string_view text, bool guess);

  bool is_deponent() const;
  // A reflexive verb (höra av sig): its tail holds "sig".
  bool is_reflexive() const;
  std::optional<std::string> present() const;
  std::optional<std::string> past() const;
  std::optional<std::string> supine() const;
  std::optional<std::string> imperative() const;
  std::optional<std::string> passive(PassiveForm form) const;
  // A form of the base verb with the compound's first part before it.
  std::string with_head(std::string_view form) const;

 private:
  std::string_view base() const { return std::string_view(infinitive).substr(head); }
  std::string own(std::optional<std::string_view> field, int column) const;
  std::optional<std::string> guessed_form(int column) const;
};

struct Table {
  std::string infinitive;
  std::optional<std::string> present;
  std::optional<std::string> past;
  std::optional<std::string> supine;
  std::optional<std::string> imperative;
  std::optional<std::string> infinitive_passive;
  std::optional<std::string> present_passive;
  std::optional<std::string> past_passive;
  std::optional<std::string> supine_passive;
  std::optional<std::string> subjunctive_past;
  std::optional<std::array<std::string, 6>> presens_row;
  std::optional<std::array<std::string, 6>> preteritum_row;
  std::optional<std::array<std::string, 6>> perfekt_row;
  std::optional<std::array<std::string, 6>> pluskvamperfekt_row;
  std::array<std::string, 6> futurum_row;
  std::array<std::string, 6> konditionalis_row;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = swe::Verb;
  using Table = swe::Table;
  using Error = swe::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Swedish infinitive is one word, with att before it or not";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::swe
