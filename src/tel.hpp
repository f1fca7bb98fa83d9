// Telugu: past, present durative and future in eight person–number–gender
// cells, and the imperative; the infinitive is the root itself.  Every
// finite form is a tense stem and a person ending; the stems come from the
// root by class (roots in ను, యు, ించు and చు, the vowel of a past stem
// harmonised: అరుచు -> అరిచ), and an embedded lexicon replaces the stems a
// verb takes lexically.
//
//   zelvo.conjugate("చేయు", "tel").past[0] -> "చేశాను"
//   zelvo.conjugate("తిను", "tel").future[0] -> "తింటాను"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::tel {

struct Error {
  std::string message() const { return "not a Telugu verb root"; }
};

// One lexicon line after the root; each cell absent when "-" or empty.
struct LexEntry {
  std::optional<std::string_view> past_stem, past_3sg_nonmasc, prs_stem, fut_stem,
      fut_3sg_nonmasc;
  // whole imperatives where they rest on another stem (రా, రండి for వచ్చు)
  std::optional<std::string_view> imperative_sg, imperative_pl;
};

// The lexicon, root -> LexEntry, parsed on first use.
const std::unordered_map<std::string_view, LexEntry>& lexicon();

enum class Tense { past, present_durative, future };
enum class Person { first, second, third };
enum class Number { singular, plural };
enum class Gender { masculine, nonmasculine };

struct Verb {
  std::string root;
  std::string past_stem, past_3sg_nonmasc, prs_stem, fut_stem, fut_3sg_nonmasc;
  std::string polite_imperative;
  std::string imperative;  // the 2sg: the root, or చెయ్యి for చేయు, రా for వచ్చు
  // Whether the lexicon has a row for the root, or for పోవు that a compound
  // in -పోవు (మోసపోవు, వెళ్ళిపోవు) is conjugated on.
  bool in_table = false;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::string form(Tense tense, Person person, Number number, Gender gender) const;
};

struct Table {
  std::string infinitive;
  // [1sg, 2sg, 3sg-masc, 3sg-nonmasc, 1pl, 2pl, 3pl-masc, 3pl-nonmasc]
  std::array<std::string, 8> past;
  std::array<std::string, 8> present_durative;
  std::array<std::string, 8> future;
  std::array<std::string, 2> imperative;  // [2sg, 2pl]

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = tel::Verb;
  using Table = tel::Table;
  using Error = tel::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);  // the letters and signs of the Telugu block
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Telugu verb root is one word ending in ు on a consonant";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::tel
