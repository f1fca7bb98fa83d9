// Esperanto: fully regular, so pure rules and no lexicon.  The infinitive
// ends in -i; finite forms and the six participles hang fixed endings on
// the stem.
#pragma once

#include <array>
#include <expected>
#include <string>
#include <string_view>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::epo {

struct Error {
  std::string message() const { return "not an Esperanto infinitive"; }
};

// A participle in its nine forms: adjective sg, pl, acc sg, acc pl; noun
// sg, pl, acc sg, acc pl; adverb.
using Participle = std::array<std::string, 9>;

struct Verb {
  std::string infinitive;  // lower-cased (by the frame)
  std::string stem;        // the infinitive without its final "i"

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // voice: 0 active, 1 passive; tense: 0 present, 1 past, 2 future.
  Participle participles(int voice, int tense) const;
};

struct Table {
  std::string infinitive;
  std::string present;
  std::string past;
  std::string future;
  std::string conditional;
  std::string volitive;
  Participle active_present;
  Participle active_past;
  Participle active_future;
  Participle passive_present;
  Participle passive_past;
  Participle passive_future;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = epo::Verb;
  using Table = epo::Table;
  using Error = epo::Error;
  static constexpr Case kCase = Case::Lower;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "an Esperanto infinitive ends in -i";
  static const python::ClassSpec& class_spec();
  // Esperanto has no exceptions: every verb's table is certain, so every
  // verb is known.
  static bool known(const Verb&) { return true; }
};

}  // namespace zelvo::epo
