// Bengali: six non-finite forms and eight finite rows over five pronoun
// grades (first, second intimate, second familiar, third ordinary, honorific).
// A verb is given by its verbal noun (করা, বলা, খাওয়া, the causative করানো),
// optionally after the other words of a compound verb (কাজ করা).  Every cell
// is a stem plus an ending; the stems default to the plain stem (the verbal
// noun without its final vowel), and a small lexicon gives the stems of the
// roots whose vowel rises (লেখা: লিখি) and of the vowel-final roots (খাওয়া).
//
//   zelvo.conjugate("করা", "ben").present[0] -> "করি"
//   zelvo.conjugate("খাওয়া", "ben").past[0] -> "খেলাম"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::ben {

struct Error {
  std::string message() const { return "not a Bengali verb"; }
};

// One row of the lexicon after its key; an absent field takes the default.
struct LexEntry {
  std::optional<std::string_view> base;       // present stem of তুমি, সে, আপনি
  std::optional<std::string_view> high;       // present stem of আমি, তুই; future
  std::optional<std::string_view> past_stem;  // simple past and conditional
  std::optional<std::string_view> hab_stem;   // past habitual
  std::optional<std::string_view> nfin_stem;  // the -তে forms
  std::optional<std::string_view> perfect;    // perfective participle
  std::optional<std::string_view> prog;       // progressive base
  std::optional<std::array<std::string_view, 5>> present;  // the five present forms
};

// The lexicon, keyed by the verbal noun (parsed on first use).
const std::unordered_map<std::string_view, LexEntry>& lexicon();

// s with its last "া" made "ে", or (when it has none) its last "আ" made "এ".
std::string front(std::string_view s);

struct Verb {
  std::string prefix;  // the words before the verbal noun, with their blank
  std::string word;    // the verbal noun
  std::string base, high, past_stem, hab_stem, nfin_stem;
  std::string participle;  // the perfective participle
  std::string perfect;     // the base of the perfect tenses
  std::string prog;        // the progressive base
  bool has_present = false;
  std::array<std::string, 5> present;
  bool doubled_l = false;  // the past stem ends in ল: বল্লাম
  // The verbal noun (or its -ওয়া spelling) has a row of the stem table; a
  // causative is built from its spelling alone and never reads one.
  bool in_table = false;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // Tense 0-7 (present, past, future, habitual, present and past
  // progressive, present and past perfect), pronoun 0-4.
  std::string finite(int tense, int pronoun) const;
};

struct Table {
  std::string infinitive;
  std::string verbal_infinitive;
  std::string perfective;
  std::string habitual_participle;
  std::string progressive_participle;
  std::string conditional;
  // Each row: [আমি, তুই, তুমি, সে, আপনি].
  std::array<std::string, 5> present;
  std::array<std::string, 5> past;
  std::array<std::string, 5> future;
  std::array<std::string, 5> habitual;
  std::array<std::string, 5> present_progressive;
  std::array<std::string, 5> past_progressive;
  std::array<std::string, 5> present_perfect;
  std::array<std::string, 5> past_perfect;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = ben::Verb;
  using Table = ben::Table;
  using Error = ben::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Bengali verb is cited by its verbal noun, ending in -া, -আ, -ওয়া or -ানো";
  static const python::ClassSpec& class_spec();
  // A verb with a row of the stem table (its own or, for a compound, its
  // verbal noun's), or one the Bengali source lists (the verbal noun or the
  // whole compound), is known.
  static bool known(const Verb& verb);
};

}  // namespace zelvo::ben
