// Korean: the dictionary form and four whole-word forms — the intimate
// -아/-어 form, the -(으)니 connective, the -는 adnominal and the formal
// polite -(스)ㅂ니다 present.
//
// The rules work on Hangul syllables decomposed into initial, vowel and
// final (standard Unicode arithmetic) and recomposed after the change.
// Regular stems, ㄹ-final stems, ㅡ-deletion and 하다 verbs are rules; the
// irregular classes come from a small lexicon; an unlisted verb takes the
// class of the listed verb it ends in (귀담아듣다 as 듣다) or of its ending
// (-스럽다, -롭다, -겁다 … adjectives are ㅂ-irregular and descriptive; a
// stem in 르 is 르-irregular).  A phrase (마음에 들다) conjugates its last
// word and keeps the words before it.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::kor {

// The lexicon's class codes: b (ㅂ), d (ㄷ), s (ㅅ), reu (르), reo (러),
// u (우, 푸다), h (ㅎ), eae (그러다 type); regular verbs are never listed.
enum class IrregularClass : std::uint8_t { regular, b, d, s, reu, reo, u, h, eae };

IrregularClass class_from_code(std::string_view code);

// The lexicon, indexed once: dictionary form -> class of the first line that
// has it.
// One lexicon line: the class, and whether the verb is descriptive (an
// adjective: 좋다, 바쁘다), which takes the adnominal -(으)ㄴ, not -는.
struct Entry {
  IrregularClass verb_class = IrregularClass::regular;
  bool descriptive = false;
};
using Lexicon = std::unordered_map<std::string_view, Entry>;
const Lexicon& lexicon();

// The last character of a text, decomposed, when it is a precomposed Hangul
// syllable; head is the text before it.
struct Syllable {
  std::string_view head;
  int initial;
  int vowel;
  int final;
};
std::optional<Syllable> last_syllable(std::string_view text);

struct Error {
  std::string message() const { return "not a Korean verb (must be a 하다-style 다-final stem)"; }
};

struct Verb {
  std::string infinitive;  // the trimmed input
  std::string stem;        // the infinitive without its final 다
  IrregularClass verb_class;
  bool descriptive = false;  // an adjective: 좋은, 바쁜, not 좋는
  bool in_table = false;     // whether the lexicon lists the verb
  bool base_listed = false;  // a compound whose last member it lists (귀담아듣다)
  // Where the verb's own word begins in a phrase (마음에 들다: after the
  // blank); 0 for a single word.
  std::size_t word_start = 0;

  // Fails (with an error that carries nothing) for anything that is not a
  // string of Hangul syllables ending in 다.
  static std::expected<Verb, Error> from_infinitive(std::string_view text);
};

struct Table {
  std::string infinitive;
  std::string intimate;
  std::string connective_ni;
  std::string adnominal_present;
  std::string formal_present;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = kor::Verb;
  using Table = kor::Table;
  using Error = kor::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Korean verb is cited in Hangul syllables ending in 다, like 하다 or 먹다";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::kor
