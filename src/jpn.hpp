// Japanese: the five conjugation bases (katsuyou-kei) and the plain past, as
// stems and whole words without auxiliaries.
//
// Every accepted verb is in the lexicon, which gives it one of eight
// inflection classes; the rules then work on the final kana of the
// dictionary form.  Positions count characters, never bytes.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::jpn {

// The lexicon's class names, in the order of their codes.
enum class VerbClass : std::uint8_t {
  ichidan,
  godan,
  godan_iku,  // 行く: past in った
  godan_u,    // 問う: past in うた
  rspecial,   // なさる: continuative in い
  suru,
  zuru,
  kuru,
};

std::optional<VerbClass> class_from_name(std::string_view name);

struct Error {
  enum class Kind : std::uint8_t { Unknown, NotAVerb };
  Kind kind;
  std::string message() const {
    return kind == Kind::Unknown ? "not a known Japanese verb" : "not a Japanese verb";
  }
};

// The lexicon, indexed once: dictionary form -> class cell of the first line
// that has it.  The class cell is kept as text so that a line with an
// unknown class still shadows later lines for the same verb.
using Lexicon = std::unordered_map<std::string_view, std::string_view>;
const Lexicon& lexicon();

// Everything but the last character, and the last character.
std::pair<std::string_view, std::string_view> split_last(std::string_view text);

struct Verb {
  std::string dictionary_form;  // the trimmed input
  VerbClass verb_class;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // 0 terminal, 1 continuative, 2 irrealis, 3 hypothetical, 4 imperative,
  // 5 past.
  std::string form(int index) const;
};

struct Table {
  std::string terminal;
  std::string continuative;
  std::string irrealis;
  std::string hypothetical;
  std::string imperative;
  std::string past;

  static Table build(const Verb& verb);
};

struct Language {
  static constexpr bool kBuilt = true;
  using Verb = jpn::Verb;
  using Table = jpn::Table;
  using Error = jpn::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  // Text broken by white space is no verb; other foreign text is no verb
  // the lexicon knows.
  static Error refuse(std::string_view text) {
    return Error{unicode::has_white_space(unicode::trim(text)) ? Error::Kind::NotAVerb
                                                                : Error::Kind::Unknown};
  }
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::jpn
