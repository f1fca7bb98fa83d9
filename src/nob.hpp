// Norwegian Bokmål: single forms (no person or number agreement) and the
// s-passive present; a verb in -s has only the forms its lexicon line gives
// besides its present and passive.
//
//   zelvo.conjugate("vite", "nob").present -> "veit"
//   zelvo.conjugate("oppta", "nob").past -> "opptok"
#pragma once

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::nob {

// One lexicon line: for each field the first of its "|"-separated variants
// (the usual form), absent where the rules are right.
struct Parts {
  std::optional<std::string_view> present;
  std::optional<std::string_view> past;
  std::optional<std::string_view> past_participle;
  std::optional<std::string_view> imperative;
  std::optional<std::string_view> present_participle;
  std::optional<std::string_view> present_passive;
};

// The lexicon, lemma -> Parts, parsed on first use.
const std::unordered_map<std::string_view, Parts>& parts();

struct Error {
  std::string message() const { return "not a Norwegian infinitive"; }
};

enum class Form { Present, Past, Imperative, PresentParticiple, PastParticiple };

struct Verb {
  std::string infinitive;
  // A word without a line that is a compound of a listed verb (oppta, ta)
  // inflects as that verb behind its first part: `head` bytes of the
  // infinitive, the rest being the base whose line `parts` holds.
  std::size_t head = 0;
  Parts parts;
  // The lexicon has a line for the word or, behind `head`, for its base.
  bool in_table = false;
  // For a verb in -e with no line and no listed base: the guesser's edit of
  // the infinitive for the past, learned from the verbs with its ending.
  std::span<const std::string_view> guessed;
  // The words after the verb of a particle or reflexive verb (" på seg" of
  // "ta på seg"), each after a blank; "" for a verb of one word.
  std::string tail;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  bool is_s_verb() const;
  std::optional<std::string> active(Form form) const;
  std::optional<std::string> passive() const;

 private:
  std::string_view base() const { return std::string_view(infinitive).substr(head); }
  std::string with_head(std::string_view form) const;
  // The past (or with `participle` the past participle) of a deponent
  // without a line, from the verb without its s.
  std::optional<std::string> deponent_past(bool participle) const;
};

struct Table {
  std::string infinitive;
  std::optional<std::string> present;
  std::optional<std::string> past;
  std::optional<std::string> past_participle;
  std::optional<std::string> imperative;
  std::optional<std::string> present_participle;
  std::optional<std::string> present_passive;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = nob::Verb;
  using Table = nob::Table;
  using Error = nob::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Norwegian infinitive is one word, with å before it or not";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::nob
