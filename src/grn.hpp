// Guaraní: seven rows of seven persons — indicative, hortative and imperative
// of the plain verb, and the indicative of four derived voices.  A cell that
// does not exist (the reciprocal singular, the imperative outside the second
// person) is None, as everywhere else in the module.  The person prefix follows the verb's
// oral or nasal harmony (jaguata, ñañe'ẽ); aireal verbs put "i" after it
// (aike), and the h verbs take "h" before some prefixes (ha'u).
//
//   zelvo.conjugate("guata", "grn").indicative[0]   -> "aguata"
//   zelvo.conjugate("ñe'ẽ", "grn").indicative[3]    -> "ñañe'ẽ"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::grn {

enum class Family { areal, aireal, h };
enum class Voice { plain, passive, reciprocal, coactive, objective };
enum class Mood { indicative, hortative, imperative };
enum class Person { first, first_exclusive, second, third };

// "h" -> (h, oral); otherwise "<family>-<harmony>": aireal when the first
// piece is "aireal", nasal when the second is "nasal".
std::pair<Family, bool> parse_class(std::string_view text);

// The irregular verbs' person forms (ha: reho, oho; ju: ou; 'e: ere, he'i):
// the indicative and the hortative by person, then the imperative's 2sg and
// 2pl; a cell without a value is the rules' form.
inline constexpr std::array<std::string_view, 16> kTags = {
    "V;IND;1;SG",  "V;IND;2;SG",  "V;IND;3;SG",  "V;IND;1;PL;INCL",  "V;IND;1;PL;EXCL",
    "V;IND;2;PL",  "V;IND;3;PL",  "V;HORT;1;SG", "V;HORT;2;SG",      "V;HORT;3;SG",
    "V;HORT;1;PL;INCL", "V;HORT;1;PL;EXCL", "V;HORT;2;PL", "V;HORT;3;PL", "V;IMP;2;SG",
    "V;IMP;2;PL"};
using Columns = std::array<std::optional<std::string_view>, kTags.size()>;

// The class table, lemma -> (family, nasal), parsed on first use.
const std::unordered_map<std::string_view, std::pair<Family, bool>>& classes();

struct Error {
  std::string message() const { return "not a Guaraní verb"; }
};

struct Verb;

struct Table {
  // Each row: [1sg, 2sg, 3sg, 1pl inclusive, 1pl exclusive, 2pl, 3pl].
  std::array<std::optional<std::string>, 7> indicative;
  std::array<std::optional<std::string>, 7> hortative;
  std::array<std::optional<std::string>, 7> imperative;
  std::array<std::optional<std::string>, 7> passive;
  std::array<std::optional<std::string>, 7> reciprocal;
  std::array<std::optional<std::string>, 7> coactive;
  std::array<std::optional<std::string>, 7> objective;
  std::string stem;  // the verb as cited, the bare stem

  static Table build(const Verb& verb);
};

struct Verb {
  std::string lemma;
  bool nasal = false;
  Family family = Family::areal;
  bool in_table = false;  // whether the class table lists the lemma
  const Columns* row = nullptr;  // the lemma's irregular forms, or nullptr

  static std::expected<Verb, Error> from_lemma(std::string_view text);

  // The cell, or nothing where the form does not exist (the reciprocal
  // singular, the imperative outside the second person).
  std::optional<std::string> form(Voice voice, Mood mood, Person person, bool plural) const;
};

struct Language {
  using Verb = grn::Verb;
  using Table = grn::Table;
  using Error = grn::Error;
  static constexpr Case kCase = Case::Lower;
  static constexpr auto analyse = &Verb::from_lemma;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "a Guaraní verb is one word, like guata or ñe'ẽ";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::grn
