// English: the five principal forms and six tense rows in six persons;
// apart from the third person singular (and the verb "be"), each row
// repeats one form.  Irregular and orthographically exceptional verbs come
// from an embedded lexicon of exceptions; everything else is rule-built.
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::eng {

// One lexicon line: the forms that the rules would get wrong (absent where
// the rules are right).
struct Row {
  std::optional<std::string_view> past;
  std::optional<std::string_view> past_participle;
  std::optional<std::string_view> present_participle;
  std::optional<std::string_view> third_singular;
};

// The exception lexicon, lemma -> Row, parsed on first use.
const std::unordered_map<std::string_view, Row>& rows();

struct Error {
  std::string message() const { return "not an English infinitive"; }
};

enum class FormKind { PastParticiple, PresentParticiple, ThirdSingular };

struct Verb {
  std::string infinitive;
  Row row;  // empty when the lemma has no lexicon line
  // Set when `row` is the line of the verb this one ends in (outspeak:
  // "out" over the line of "speak"); its forms take this in front.
  std::string row_prefix;
  // The words after the verb in a phrasal verb, with a leading blank
  // (" up" in "give up"); they follow every form.
  std::string particle;
  // The lexicon has a line for the verb or for the verb it ends in.
  bool in_table = false;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::string regular_past() const;
  std::string past() const;
  std::string form(FormKind kind) const;

 private:
  std::string from_row(std::string_view form) const;
};

struct Table {
  std::string infinitive;
  std::string past;
  std::string past_participle;
  std::string present_participle;
  std::string third_singular;
  std::array<std::string, 6> present_row;
  std::array<std::string, 6> past_row;
  std::array<std::string, 6> present_perfect_row;
  std::array<std::string, 6> past_perfect_row;
  std::array<std::string, 6> future_row;
  std::array<std::string, 6> future_perfect_row;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = eng::Verb;
  using Table = eng::Table;
  using Error = eng::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "an English infinitive is one word, with to before it or not";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::eng
