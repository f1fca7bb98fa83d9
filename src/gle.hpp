// Irish: the verbal noun and adjective, and seven tenses and moods, each with
// six persons and the autonomous (impersonal) form.  Persons without a
// synthetic form are written analytically, base form + pronoun.
//
//   zelvo.conjugate("glan", "gle").past[3] -> "ghlanamar"
//   zelvo.conjugate("faigh", "gle").conditional[0] -> "gheobhainn"
//
// A verb is worked from its present base, which gives the stem and one of
// five classes (first conjugation broad or slender, second conjugation broad
// or slender, long-vowel stems).  The past, past habitual and conditional
// are lenited (ghlan, d'ól, d'fhág).  An embedded lexicon gives the
// principal parts the rules get wrong; a verb without a line has its class
// and stem guessed from its shape (oscail -> osclaíonn, campáil ->
// campálann).
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::gle {

// One lexicon line: the principal parts, each absent when the rules give it.
struct Row {
  std::optional<std::string_view> prs_base;  // present analytic form
  std::optional<std::string_view> pst_base;  // past analytic form, unlenited
  std::optional<std::string_view> fut_base;  // future analytic form
  std::optional<std::string_view> vn;        // verbal noun
  std::optional<std::string_view> ptcp;      // verbal adjective
  std::optional<std::string_view> imp2sg;    // imperative 2sg
  std::optional<std::string_view> imp2pl;    // imperative 2pl
  std::optional<std::string_view> prs_auto;  // present autonomous
};

// The lexicon, lemma -> Row, parsed on first use.
const std::unordered_map<std::string_view, Row>& lexicon();

// Whether the last vowel of a word is broad (a, o, u, á, ó, ú); a word
// without vowels counts as broad.
bool broad_final(std::string_view word);

struct Error {
  std::string message() const { return "not an Irish verb"; }
};

// Tenses and slots of Verb::form.
enum Tense { kPresent, kPast, kPastHabitual, kFuture, kConditional, kImperative, kSubjunctive };
enum Slot { kBase, k1Sg, k2Sg, k1Pl, k2Pl, k3Pl, kAutonomous };

struct Verb;

// Every row is stored [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, autonomous].
struct Table {
  std::string lemma;
  std::string verbal_noun;
  std::string verbal_adjective;
  std::array<std::optional<std::string>, 7> present;
  std::array<std::optional<std::string>, 7> past;
  std::array<std::optional<std::string>, 7> past_habitual;
  std::array<std::optional<std::string>, 7> future;
  std::array<std::optional<std::string>, 7> conditional;
  std::array<std::optional<std::string>, 7> imperative;
  std::array<std::optional<std::string>, 7> subjunctive;

  static Table build(const Verb& verb);
  // Fills `out` with the row of a tense.
  static void row(const Verb& verb, int tense, std::array<std::optional<std::string>, 7>& out);
};

struct Verb {
  std::string lemma;
  std::string stem;
  // The lexicon's cells for the lemma (for a verb without a line, the parts
  // guessed from its shape); absent cells come from the rules.
  std::optional<std::string> prs_base, pst_base, fut_base, vn, ptcp, imp2sg, imp2pl, prs_auto;
  int cls = 0;
  bool listed = false;  // the lexicon has a line for the lemma
  // The bases that many cells are built on, worked out once by
  // from_infinitive: the present autonomous (glantar) and the future base
  // (glanfaidh).
  std::string autonomous, future;
  // The endings of the conditional's persons, chosen once by the ending of
  // the future base (an index into the conditional's ending sets; -1 where
  // the future base has none of their shapes).
  int conditional = -1;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The synthetic form of a tense and slot; absent where the slot is only
  // analytic.
  std::optional<std::string> form(int tense, int slot) const;
  // Gives a word initial lenition, in place; already lenited words are kept.
  static void lenite(std::string& word);
};

struct Language {
  using Verb = gle::Verb;
  using Table = gle::Table;
  using Error = gle::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static constexpr Case kCase = Case::Lower;
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "an Irish verb is cited by its imperative singular, one word, like mol or ceannaigh";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::gle
