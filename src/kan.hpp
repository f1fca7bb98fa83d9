// Kannada: past, present and future in ten person–number–gender cells, and
// the imperative; the infinitive is the root itself.  Every finite form is
// a tense stem and a person ending; the stems come from the root in two
// classes (roots in ು, roots in another vowel sign), with the past of
// compounds of a few irregular verbs (-ಕೊಡು, -ಕೊಳ್ಳು, -ಹೋಗು ...) and of short
// roots in ಡು (ಇಡು -> ಇಟ್ಟ) guessed from the shape; an embedded lexicon
// replaces the stems a verb takes lexically.
//
//   zelvo.conjugate("ಮಾಡು", "kan").past[0] -> "ಮಾಡಿದೆನು"
//   zelvo.conjugate("ಹೋಗು", "kan").past[4] -> "ಹೋಯಿತು"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::kan {

struct Error {
  std::string message() const { return "not a Kannada verb root"; }
};

// One lexicon line after the root; each cell absent when "-" or empty.
struct LexEntry {
  std::optional<std::string_view> past_stem, past_3sg_neut, prs_stem, fut_stem;
};

// The lexicon, root -> LexEntry, parsed on first use.
const std::unordered_map<std::string_view, LexEntry>& lexicon();

enum class Tense { past, present, future };
enum class Person { first, second, third };
enum class Number { singular, plural };
enum class Gender { masculine, feminine, neuter };

struct Verb {
  std::string root;
  std::string past_stem, past_3sg_neut, prs_stem, fut_stem, polite_imperative;
  std::string imperative;  // the 2sg: the root, but ಬಾ for ಬರು
  // Whether the lexicon has a row for the root, or for the verb that ends it
  // as a compound (ಎರವಲುಕೊಡು on ಕೊಡು, ಹೊರಹೋಗು on ಹೋಗು).
  bool in_table = false;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::string form(Tense tense, Person person, Number number, Gender gender) const;
};

struct Table {
  std::string infinitive;
  // [1sg, 2sg, 3sg-masc, 3sg-fem, 3sg-neut, 1pl, 2pl, 3pl-masc, 3pl-fem, 3pl-neut]
  std::array<std::string, 10> past;
  std::array<std::string, 10> present;
  std::array<std::string, 10> future;
  std::array<std::string, 2> imperative;  // [2sg, 2pl]

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = kan::Verb;
  using Table = kan::Table;
  using Error = kan::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);  // the letters and signs of the Kannada block
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Kannada verb root is one word ending in a vowel sign on a consonant";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::kan
