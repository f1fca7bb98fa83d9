// Eastern Armenian: eleven six-person tenses (the analytic ones are a converb
// followed by the auxiliary), the imperative, five converbs, two participles
// and the passive and causative infinitives.  Ten stems come from the
// infinitive by its conjugation (-ել or -ալ) and the -անալ/-ենալ and -ցնել
// sub-classes; a lexicon of irregular verbs replaces any of them.
//
//   zelvo.conjugate("գրել", "hye").aorist[0]   -> "գրեցի"
//   zelvo.conjugate("գալ", "hye").present[0]   -> "գալիս եմ"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::hye {

enum class Person { first, second, third };
enum class Number { singular, plural };
enum class Tense {
  present,
  imperfect,
  aorist,
  perfect,
  pluperfect,
  future,
  future_in_past,
  subjunctive_future,
  subjunctive_past,
  conditional,
  conditional_past,
};
enum class Polarity { affirmative, negative };
enum class Converb { imperfective, perfective, future, simultaneous, connegative };

// One lexicon line: every cell may be absent ("-" or empty).
struct LexEntry {
  std::optional<std::string_view> ipfv;
  std::optional<std::string_view> perf;
  std::optional<std::string_view> aor;
  std::optional<int> aorset;  // 1, 2 or 3
  std::optional<std::string_view> imp_sg;
  std::optional<std::string_view> imp_pl;
  std::optional<std::string_view> sub;
  std::optional<std::string_view> pass;
  std::optional<std::string_view> caus;
};

// The irregular verbs, infinitive -> LexEntry, parsed on first use.
const std::unordered_map<std::string_view, LexEntry>& lexicon();

struct Error {
  std::string message() const { return "not an Armenian infinitive"; }
};

struct Verb;

struct Table {
  std::string infinitive;
  std::array<std::string, 6> present;
  std::array<std::string, 6> imperfect;
  std::array<std::string, 6> aorist;
  std::array<std::string, 6> perfect;
  std::array<std::string, 6> pluperfect;
  std::array<std::string, 6> future;
  std::array<std::string, 6> future_in_past;
  std::array<std::string, 6> subjunctive_future;
  std::array<std::string, 6> subjunctive_past;
  std::array<std::string, 6> conditional;
  std::array<std::string, 6> conditional_past;
  std::array<std::string, 2> imperative;  // [singular, plural]
  std::string converb_imperfective;
  std::string converb_perfective;
  std::string converb_future;
  std::string converb_simultaneous;
  std::string connegative;
  std::string participle_subject;
  std::string participle_resultative;
  std::optional<std::string> passive;
  std::optional<std::string> causative;

  static Table build(const Verb& verb);
};

struct Verb {
  std::string infinitive;
  std::string stem;             // the infinitive without -ել/-ալ
  std::string perfective_stem;  // perfective converb, resultative participle, imperative plural
  std::string aorist_stem;
  std::string subject_stem;     // subject participle
  std::string imperative_singular;
  std::string imperative_plural;
  std::string imperfective_converb;
  std::optional<std::string> passive;    // none for a verb in -վել, passive itself
  std::optional<std::string> causative;  // none for a verb in -ցնել or -վել
  bool a_conjugation = false;
  int aorist_set = 1;  // 1, 2 or 3
  bool listed = false;  // the lexicon has a line for the infinitive

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::string form(Tense tense, Person person, Number number,
                   Polarity polarity = Polarity::affirmative) const;
  std::string converb(Converb kind) const;
  std::string participle(bool resultative) const;
};

struct Language {
  using Verb = hye::Verb;
  using Table = hye::Table;
  using Error = hye::Error;
  static constexpr Case kCase = Case::Lower;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "an Armenian infinitive ends in -ել or -ալ after a stem";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::hye
