// Scottish Gaelic: the verbal noun and adjective, and five tenses and moods,
// each with six persons and the impersonal.  Persons without a synthetic
// form are written analytically, base form + pronoun.
//
//   zelvo.conjugate("cuir", "gla").past[0] -> "chuir mi"
//   zelvo.conjugate("fàg", "gla").conditional[1] -> "dh'fhàgadh tu"
//
// The past and the conditional are lenited (chuir, dh'òl, dh'fhàg).  A
// lexicon of principal parts gives the past, future, verbal noun and
// adjective of the irregular and common verbs; a one-line override table
// gives thoir the base beir for its derived forms.  Everything else comes
// from the citation form, with broad or slender endings.
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::gla {

// One lexicon entry; every cell may be absent.
struct Row {
  std::optional<std::string_view> past;       // stored without lenition
  std::optional<std::string_view> future;     // independent future
  std::optional<std::string_view> vn;         // verbal noun
  std::optional<std::string_view> ptcp;       // verbal adjective
  std::optional<std::string_view> fut_dep;    // dependent future (not used by the table)
  std::optional<std::string_view> pst_dep;    // dependent past (not used by the table)
  std::optional<std::string_view> cond_stem;  // a replacement base for the derived forms
  // The irregular verbs' cells that stand on no base of theirs: the past and
  // future impersonal, the independent conditional (3sg, lenited as
  // written) and the conditional impersonal.
  std::optional<std::string_view> past_impersonal;
  std::optional<std::string_view> future_impersonal;
  std::optional<std::string_view> conditional;
  std::optional<std::string_view> conditional_impersonal;
  // The base of the imperative but its 2sg, when it is neither the lemma
  // nor the base of the derived forms (thoir: thugam, thugaibh).
  std::optional<std::string_view> imperative_base;
};

// The lexicon: the principal parts of the verbs the rules do not give, a
// missing, empty or "-" cell derived; a later line replaces an earlier one.
const std::unordered_map<std::string_view, Row>& lexicon();

struct Error {
  std::string message() const { return "not a Scottish Gaelic verb"; }
};

// Tenses and slots of Verb::form.
enum Tense { kPast, kFuture, kRelativeFuture, kConditional, kImperative };
enum Slot { kBase = 0, k1Sg = 2, k2Sg = 3, k1Pl = 4, k2Pl = 5, kAnalytic = 6, kImpersonal = 7 };

struct Verb;

// Every row is [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal].
struct Table {
  std::string lemma;
  std::string verbal_noun;
  std::string verbal_adjective;
  std::array<std::optional<std::string>, 7> past;
  std::array<std::optional<std::string>, 7> future;
  // Its impersonal slot is always None.
  std::array<std::optional<std::string>, 7> relative_future;
  std::array<std::optional<std::string>, 7> conditional;
  std::array<std::optional<std::string>, 7> imperative;

  static Table build(const Verb& verb);
  // Fills `out` with the row of a tense.
  static void row(const Verb& verb, int tense, std::array<std::optional<std::string>, 7>& out);
};

struct Verb {
  std::string lemma;
  std::string base;  // the cond_stem cell, else the lemma
  // The base before an ending that begins with a vowel: a verb whose listed
  // future drops the vowel of its last syllable (fosgail: fosglaidh) drops
  // it before every such ending (fosglas, dh'fhosglainn, fosglaibh).
  std::string vowel_base;
  Row row;
  bool broad = true;
  bool vowel_broad = true;
  bool listed = false;  // the principal parts or the overrides have the lemma

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The unlenited form of a tense and slot; absent where the slot has no
  // synthetic form.
  std::optional<std::string> form(int tense, int slot) const;
  // Gives a word initial lenition, in place; a word already lenited is kept.
  static void lenite(std::string& word);
};

struct Language {
  using Verb = gla::Verb;
  using Table = gla::Table;
  using Error = gla::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static constexpr Case kCase = Case::Lower;
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Scottish Gaelic verb is cited by its imperative singular, one word";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::gla
