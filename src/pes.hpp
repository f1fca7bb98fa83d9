// Persian: eleven affirmative six-person tenses built on the present and
// past stems, the imperative and the two participles, in normalized
// Perso-Arabic spelling.  The past stem is the infinitive without its ن;
// the present stem comes from the lexicon, else from the infinitive's
// shape (خریدن → خر, خواندن → خوان, ساختن → ساز; otherwise the past stem).
// Words before the verb (کار کردن, بر گشتن) stand before every form; a
// compound on کردن or شدن, and a verb after a verbal particle, take no ب
// in the subjunctive and imperative.  داشتن "have" (alone or after a noun of
// having: دوست داشتن) takes no می and has a perfect subjunctive; after a
// particle or another word it is a verb of action (برمیدارم, نگه میدارم).
// بودن, داشتن "have" and the modals توانستن and بایستن have no progressive
// (the rows are None).
//
//   zelvo.conjugate("رفتن", "pes").present[0] -> "میروم"
//   zelvo.conjugate("کار کردن", "pes").subjunctive[0] -> "کار کنم"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::pes {

struct Error {
  std::string message() const { return "not a Persian infinitive"; }
};

struct LexEntry {
  std::string_view present_stem;
  std::string_view imperative;  // empty: none, be_prefix gives it
};

// The lexicon, keyed by the infinitive (parsed on first use).
const std::unordered_map<std::string_view, LexEntry>& lexicon();

// The present stem with the subjunctive and imperative prefix ب: بیا
// before آ (آور → بیاور), بی before ا and a consonant (افت → بیفت), else
// ب (ایست → بایست, خر → بخر).
std::string be_prefix(std::string_view stem);

enum Tense : int {
  kAorist, kPresent, kSubjunctive, kPast, kImperfect, kPerfect, kPluperfect, kFuture,
  kPerfectSubjunctive, kPresentProgressive, kPastProgressive,
};

struct Verb {
  std::string text;          // the normalised input
  std::string prefix;        // the words before the verb, with their blank
  std::string past_stem;     // the infinitive without ن
  std::string present_stem;
  std::string imperative_override;  // empty: none
  bool light = false;        // a compound on کردن or شدن
  bool bare = false;         // no ب: light, or after a verbal particle
  // The verb (after a particle written onto it, or the words of a compound)
  // has a row of the lexicon.
  bool in_table = false;
  // The two verbs with forms of their own: داشتن (دارم, no می) and بودن
  // (subjunctive باشم, no ب); and the modals توانستن "can" and بایستن
  // "must", which have every form of a plain verb but the progressive.
  enum class Kind : unsigned char { plain, dashtan, budan, modal };
  Kind kind = Kind::plain;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // One cell; person 1..3.  The progressive tenses have no negative.
  std::string form(int tense, int person, bool plural, bool negative = false) const;
};

struct Table {
  std::string infinitive;
  std::array<std::string, 6> aorist;
  std::array<std::string, 6> present;
  std::array<std::string, 6> subjunctive;
  std::array<std::string, 6> past;
  std::array<std::string, 6> imperfect;
  std::array<std::string, 6> perfect;
  std::array<std::string, 6> pluperfect;
  std::array<std::string, 6> future;
  std::array<std::string, 6> perfect_subjunctive;
  // None for بودن and داشتن "have" (and its compounds دوست داشتن, ...)
  // and the modals توانستن and بایستن, which have no progressive.
  std::optional<std::array<std::string, 6>> present_progressive;
  std::optional<std::array<std::string, 6>> past_progressive;
  std::array<std::string, 2> imperative;  // [2sg, 2pl]
  std::string past_participle;
  std::string present_participle;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = pes::Verb;
  using Table = pes::Table;
  using Error = pes::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Persian infinitive ends in -تن, -دن or -یدن after a stem";
  static const python::ClassSpec& class_spec();
  // A verb with a lexicon row (its own or its base's: the verb of a
  // compound or after a particle), or one the Persian source lists (the
  // whole verb or its base), is known.
  static bool known(const Verb& verb);
};

}  // namespace zelvo::pes
