// Russian: the non-past (present of imperfective verbs, simple future of
// perfective ones) in six persons, the past by gender and number, and the
// imperative.
//
// Regular verbs follow one of five stem classes chosen by the infinitive's
// ending; irregular bases come from a lexicon matched by suffix, so that one
// row (мочь) serves its prefixed derivatives (помочь) with the prefix glued
// back onto each form.  The reflexive -ся/-сь is taken off before analysis
// and put back on every form.
#pragma once

#include <array>
#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::rus {

struct Error {
  std::string message() const { return "not a Russian infinitive"; }
};

// The rule class of a base, decided from its ending.
enum class StemClass {
  Ova,    // рисовать: рисую, рисуешь
  Nu,     // крикнуть: крикну, крикнешь
  It,     // говорить: говорю, говоришь (second conjugation)
  T,      // читать, уметь: читаю, читаешь
  Other,  // -ти, -чь: always served by the lexicon in practice
};

// One lexicon row's forms; each group is present only when its column held
// the right number of forms.  The views point into the embedded table.
struct LexEntry {
  std::optional<std::array<std::string_view, 6>> non_past;    // 1sg .. 3pl
  std::optional<std::array<std::string_view, 4>> past;        // m, f, n, pl
  std::optional<std::array<std::string_view, 2>> imperative;  // sg, pl
};

struct Verb {
  std::string infinitive;  // as cited (lower-cased by the frame), with -ся/-сь
  std::string base;        // without the reflexive suffix
  std::string prefix;      // the part of `base` before the matched lemma
  std::optional<LexEntry> lex;
  bool reflexive = false;
  StemClass stem_class = StemClass::T;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // person 0-2; the plural flag selects the plural row.
  std::string non_past(int person, bool plural) const;
  // gender 0 masculine, 1 feminine, 2 neuter; plural ignores the gender.
  std::string past(int gender, bool plural) const;
  // 0 singular, 1 plural.
  std::string imperative(int number) const;

  // prefix + a lexicon form; after the stressed prefix вы- every ё of the
  // form becomes е (вырвешь), except in -авать verbs (выдаёшь).
  std::string combine(std::string_view form) const;
  // Puts the reflexive suffix back: -сь after a vowel, -ся otherwise.
  std::string reflexivize(std::string form) const;
  // The present stem of an -овать/-евать verb: рису-, танцу-, вою-.
  std::string ova_stem() const;
};

struct Table {
  std::string infinitive;
  std::array<std::string, 6> non_past;
  std::array<std::string, 3> past_singular;  // [masc, fem, neut]
  std::string past_plural;
  std::array<std::string, 2> imperative;  // [2sg, 2pl]

  static Table build(const Verb& verb);
};

// `text` without its last `n` characters (empty when it has n or fewer).
std::string_view drop_last(std::string_view text, std::size_t n);
// The last character is ж, ш, ч or щ.
bool ends_with_husher(std::string_view text);

struct Language {
  static constexpr Case kCase = Case::Lower;
  using Verb = rus::Verb;
  using Table = rus::Table;
  using Error = rus::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Russian infinitive ends in -ть, -ти or -чь, with -ся or -сь for a reflexive verb";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::rus
