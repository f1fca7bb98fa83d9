// Afrikaans: verbs do not agree in person or number, so the table is eight
// single forms; only a closed set of verbs has a simple past, and the
// modals have neither imperative nor present participle.  Everything is
// derived from the infinitive ("ge" for the participle, "het " for the
// perfect, "ende" for the present participle, "te" before it) unless the
// lexicon gives the form.  A separable verb stands after its finite form
// (ek hou op, hou op!) and takes ge- and te after its particle (opgehou,
// op te hou).
#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::afr {

// One lexicon line: the forms that differ from the defaults.
struct Parts {
  std::optional<std::string_view> present;
  std::optional<std::string_view> past;
  std::optional<std::string_view> past_participle;
  std::optional<std::string_view> present_participle;
  std::optional<std::string_view> imperative;
};

// Exact, case-sensitive lookup in the lexicon (parsed on first use).
std::optional<Parts> parts(std::string_view lemma);

struct Error {
  std::string message() const { return "not an Afrikaans infinitive"; }
};

struct Verb {
  std::string infinitive;
  Parts parts;  // all absent when the lemma is not listed
  bool in_table = false;  // the lexicon has a line for the lemma

  static std::expected<Verb, Error> from_infinitive(std::string_view text);
};

struct Table {
  std::string infinitive;
  std::string te_infinitive;  // te werk, op te hou
  std::optional<std::string> present;
  std::optional<std::string> past;
  std::optional<std::string> perfect;
  std::optional<std::string> past_participle;
  std::optional<std::string> present_participle;
  std::optional<std::string> imperative;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = afr::Verb;
  using Table = afr::Table;
  using Error = afr::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "an Afrikaans infinitive is one word, with te or om te before it or not";
  static const python::ClassSpec& class_spec();
  // Afrikaans has no source list of verbs: a verb is known when the
  // lexicon has its line (a verb without one takes the productive forms).
  static bool known(const Verb& verb) { return verb.in_table; }
};

}  // namespace zelvo::afr
