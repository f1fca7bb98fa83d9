/*
 * Turns a frame's Refusal into words and builds the ValueError text. refusal_reason picks a phrase
 * for each reason, naming the character through unicode::describe. analysis_reason chooses between
 * "empty input" and the language's shape. refusal_message joins head, shown input and reason.
 */
#include "refusal.hpp"

#include "unicode_names.hpp"

namespace zelvo {

std::string refusal_reason(const Refusal& refusal, std::string_view language) {
  using Reason = Refusal::Reason;
  switch (refusal.reason) {
    case Reason::TooLong:
      return "longer than " + std::to_string(kMaxInputChars) + " characters";
    case Reason::Character: {
      // Only this reason names the language: "holds <character>, which French does not write".
      std::string out = "holds " + unicode::describe(refusal.character) + ", which ";
      out += language;
      out += " does not write";
      return out;
    }
    case Reason::MarkWithoutLetter:
      return unicode::describe(refusal.character) + " on no letter";
    case Reason::MarkTwice:
      return unicode::describe(refusal.character) + " twice on one letter";
    case Reason::TooManyMarks:
      return "more combining marks on one letter than any script writes";
    case Reason::NoLetter:
      return "a word without a letter";
    case Reason::HyphenAtEdge:
      return "a word that starts or ends with a hyphen";
  }
  // A reason value outside the listed cases yields an empty reason.
  return {};
}

std::string_view analysis_reason(std::string_view citation, std::string_view shape) {
  return citation.empty() ? std::string_view("empty input") : shape;
}

std::string refusal_message(std::string_view head, std::string_view shown, std::string_view reason) {
  std::string out;
  // The 5 covers ": ", " (" and ")", so the string is built with one allocation: "not a French
  // infinitive: 'xyz' (…)".
  out.reserve(head.size() + shown.size() + reason.size() + 5);
  out += head;
  out += ": ";
  out += shown;
  out += " (";
  out += reason;
  out += ')';
  return out;
}

}  // namespace zelvo
