// Tamil: present, past and future in ten person–number–gender cells, the
// infinitive, the adverbial and relative participles, the conditional and
// the imperative.  Tamil verb classes are lexical, so a verb is six stems
// (present in -கிற், past, future in -வ் or -ப், the -உம் form, the
// infinitive and the plural imperative) taken from an embedded lexicon, or
// guessed from the root's last letter; the rules only attach endings to them
// with one join at the virama.
//
//   zelvo.conjugate("கேள்", "tam").present[0] -> "கேட்கிறேன்"
//   zelvo.conjugate("பேசு", "tam").past[0] -> "பேசினேன்"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::tam {

struct Error {
  std::string message() const { return "not a Tamil verb root"; }
};

// One lexicon line: the six stems, each absent when "-" or empty.
struct LexEntry {
  std::optional<std::string_view> present, past, future, um, infinitive, imperative_plural;
};

// The lexicon, root -> LexEntry, parsed on first use.
const std::unordered_map<std::string_view, LexEntry>& lexicon();

// A stem and a suffix joined: a final virama and an initial independent
// vowel merge into the consonant's vowel sign (அகன்ற் + அது -> அகன்றது).
std::string join(std::string_view stem, std::string_view suffix);

enum class Tense { present, past, future };

// The ten cells of a finite row: 1sg, 1pl, 2sg, 2pl, 3sg m, 3sg f, 3sg hon,
// 3sg neut, 3pl epicene, 3pl neut.
enum class Png { sg1, pl1, sg2, pl2, sg3m, sg3f, sg3hon, sg3n, pl3, pl3n };

struct Verb {
  std::string root;
  std::string present, past, future, um, infinitive, imperative_plural;
  // Whether the lexicon lists the root, or the verb that ends it as a
  // compound (எடுத்துக்கொள் on கொள்): its stems are then the lexicon's.
  bool in_table = false;

  static std::expected<Verb, Error> from_root(std::string_view text);

  std::string finite(Tense tense, Png png) const;
};

struct Table {
  std::string root;
  // [1sg, 1pl, 2sg, 2pl, 3sg m, 3sg f, 3sg hon, 3sg neut, 3pl epicene, 3pl neut]
  std::array<std::string, 10> present;
  std::array<std::string, 10> past;
  std::array<std::string, 10> future;
  std::string infinitive;
  std::string adverbial;
  std::string relative_past;
  std::string relative_present;
  std::string relative_future;
  std::string conditional;
  std::array<std::string, 2> imperative;  // [singular, plural]

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = tam::Verb;
  using Table = tam::Table;
  using Error = tam::Error;
  static constexpr auto analyse = &Verb::from_root;
  static bool writes(char32_t c);  // the letters and signs of the Tamil block
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Tamil verb root is one word of Tamil letters rightly joined";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::tam
