// Modern Hebrew: the past and future in ten person/gender cells, the present
// and the imperative by gender and number, and the infinitive, unvocalised
// (letters only, in the full spelling without vowel points).
//
// A verb is given by its third person masculine singular past.  The lexicon
// gives its principal parts (past, future, present, infinitive); every cell
// is built from them by letter rules, after a residue table of whole cells.
// A verb the lexicon lacks has its parts guessed from the shape of the word
// (its binyan and weak radicals).
//
//   zelvo.conjugate("כתב", "heb").past[0] -> "כתבתי"
//   zelvo.conjugate("הגיע", "heb").future[0] -> "אגיע"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "lexicon.hpp"
#include "python/class_spec.hpp"

namespace zelvo::heb {

struct Error {
  std::string message() const { return "not a Hebrew verb we know"; }
};

// One lexicon row, as views into the embedded table.
struct Row {
  std::string_view past, future;
  std::optional<std::string_view> present, infinitive;
};

// Lemma -> principal parts (data/heb/lexicon.tsv).
const std::unordered_map<std::string_view, Row>& table();
// Lemma -> its whole cells by feature tag (data/heb/overrides.tsv).
const lexicon::ResidueIndex& overrides();

// A sequence of letters, one code point each.
using Letters = std::u32string;

// The principal parts of one verb.
struct Parts {
  Letters past;
  Letters future;  // with its prefix letter, יכתוב
  std::optional<Letters> present;
  std::optional<Letters> infinitive;
};

enum class Tense { Past, Present, Future, Imperative, Infinitive };
enum class Gender { None, Masculine, Feminine };

struct Cell {
  Tense tense = Tense::Past;
  int person = 0;  // 1, 2, 3, or 0 for none
  bool plural = false;
  Gender gender = Gender::None;
};

// Medialises the stem and attaches the suffix; a stem ending in tav or nun
// shares that letter with a suffix that begins with it (שבת + תי -> שבתי).
Letters join(Letters stem, std::u32string_view suffix);

struct Verb {
  Parts parts;
  std::string lemma;
  // Parts read from the word's shape, not from the lexicon.
  bool guessed = false;

  // A verb of the lexicon, or one whose written form the rules can read.
  static std::expected<Verb, Error> from_lemma(std::string_view lemma);

  // A hif'il: present מ...י+letter, past ה....
  bool is_hifil() const;

  // The rule-built cell (no residue), written into `out` (whose room is
  // reused from cell to cell); false for a part the verb lacks.
  bool rule_into(const Cell& cell, Letters& out) const;
  // The rule-built future of a cell.
  void future_into(const Cell& cell, Letters& out) const;
  // The future stem without the vav of its stem vowel, before a vowel.
  void reduce_holam_in_place(Letters& stem) const;
};

namespace detail {
// The principal parts the rules read from an unlisted past: its binyan and
// weak radicals guessed from its letters; nothing when it cannot be a past.
std::optional<Parts> guess(const Letters& past);
}  // namespace detail

// Past and future rows are [1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl m,
// 2pl f, 3pl m, 3pl f].
struct Table {
  std::string lemma;
  std::array<std::optional<std::string>, 10> past;
  // [m sg, f sg, m pl, f pl]
  std::array<std::optional<std::string>, 4> present;
  std::array<std::optional<std::string>, 10> future;
  // [m sg, f sg, m pl, f pl]
  std::array<std::optional<std::string>, 4> imperative;
  std::optional<std::string> infinitive;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = heb::Verb;
  using Table = heb::Table;
  using Error = heb::Error;
  static constexpr auto analyse = &Verb::from_lemma;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Hebrew verb is cited by its past, third person masculine singular, "
      "without vowel points, like כתב";
  static const python::ClassSpec& class_spec();
  // A verb of the lexicon (every lemma of the residue table has a row
  // there), or one the Hebrew source lists, is known; one whose parts were
  // guessed from its letters is not.
  static bool known(const Verb& verb);
};

}  // namespace zelvo::heb
