// Danish: single forms (no person or number agreement) of the active voice
// and the s-passive; a deponent in -s has no active imperative.
//
//   zelvo.conjugate("spise", "dan").past -> "spiste"
//   zelvo.conjugate("tage", "dan").past_passive -> "toges"
#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::dan {

// One lexicon line: the forms the rules would get wrong (absent where the
// rules are right).
struct Parts {
  std::optional<std::string_view> present;
  std::optional<std::string_view> past;
  std::optional<std::string_view> past_participle;
  std::optional<std::string_view> imperative;
  std::optional<std::string_view> present_participle;
  std::optional<std::string_view> passive_past;
};

// The lexicon, lemma -> Parts, parsed on first use.
const std::unordered_map<std::string_view, Parts>& parts();

struct Error {
  std::string message() const { return "not a Danish infinitive"; }
};

enum class Form { Present, Past, Imperative, PresentParticiple, PastParticiple };

struct Verb {
  std::string infinitive;
  Parts parts;  // all absent when the lemma has no lexicon line
  bool in_table = false;  // the lemma has a lexicon line
  // The words after the verb of a particle or reflexive verb (" på sig" of
  // "tage på sig"), each after a blank; "" for a verb of one word.
  std::string tail;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  bool is_s_verb() const;
  std::optional<std::string> active(Form form) const;
  std::optional<std::string> passive(Form form) const;
};

struct Table {
  std::string infinitive;
  std::optional<std::string> present;
  std::optional<std::string> past;
  std::optional<std::string> past_participle;
  std::optional<std::string> imperative;
  std::optional<std::string> present_participle;
  std::optional<std::string> infinitive_passive;
  std::optional<std::string> present_passive;
  std::optional<std::string> past_passive;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = dan::Verb;
  using Table = dan::Table;
  using Error = dan::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Danish infinitive is one word, with at before it or not";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::dan
