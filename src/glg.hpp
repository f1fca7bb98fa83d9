// Galician: nine finite rows and the personal infinitive in six persons, the
// gerund, the four participle forms and the two-slot imperative.  Every cell
// is named by its UniMorph feature tag: the verb's row of the override table
// supplies it when it has one, else stem + ending by the infinitive's
// ending builds it.  A form the verb lacks is absent.
//
//   zelvo.conjugate("falar", "glg").present[0] -> "falo"
//   zelvo.conjugate("facer", "glg").preterite[0] -> "fixen"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <unordered_map>
#include <string_view>

#include "lexicon.hpp"
#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::glg {

struct Error {
  std::string message() const { return "not a Galician infinitive"; }
};

// The columns of the override table.  The persons run 1sg 1pl 2sg 2pl 3sg
// 3pl within each tense, as the table has always been written.
inline constexpr std::array<std::string_view, 68> kTags = {
    "V;NFIN", "V;GER", "V;PTCP;MASC;SG", "V;PTCP;FEM;SG", "V;PTCP;MASC;PL", "V;PTCP;FEM;PL",
    "V;IND;PRS;1;SG", "V;IND;PRS;1;PL", "V;IND;PRS;2;SG", "V;IND;PRS;2;PL", "V;IND;PRS;3;SG",
    "V;IND;PRS;3;PL", "V;IND;IPFV;1;SG", "V;IND;IPFV;1;PL", "V;IND;IPFV;2;SG", "V;IND;IPFV;2;PL",
    "V;IND;IPFV;3;SG", "V;IND;IPFV;3;PL", "V;IND;PRET;1;SG", "V;IND;PRET;1;PL", "V;IND;PRET;2;SG",
    "V;IND;PRET;2;PL", "V;IND;PRET;3;SG", "V;IND;PRET;3;PL", "V;IND;PLUP;1;SG", "V;IND;PLUP;1;PL",
    "V;IND;PLUP;2;SG", "V;IND;PLUP;2;PL", "V;IND;PLUP;3;SG", "V;IND;PLUP;3;PL", "V;IND;FUT;1;SG",
    "V;IND;FUT;1;PL", "V;IND;FUT;2;SG", "V;IND;FUT;2;PL", "V;IND;FUT;3;SG", "V;IND;FUT;3;PL",
    "V;COND;1;SG", "V;COND;1;PL", "V;COND;2;SG", "V;COND;2;PL", "V;COND;3;SG", "V;COND;3;PL",
    "V;SBJV;PRS;1;SG", "V;SBJV;PRS;1;PL", "V;SBJV;PRS;2;SG", "V;SBJV;PRS;2;PL", "V;SBJV;PRS;3;SG",
    "V;SBJV;PRS;3;PL", "V;SBJV;PST;1;SG", "V;SBJV;PST;1;PL", "V;SBJV;PST;2;SG", "V;SBJV;PST;2;PL",
    "V;SBJV;PST;3;SG", "V;SBJV;PST;3;PL", "V;SBJV;FUT;1;SG", "V;SBJV;FUT;1;PL", "V;SBJV;FUT;2;SG",
    "V;SBJV;FUT;2;PL", "V;SBJV;FUT;3;SG", "V;SBJV;FUT;3;PL", "V;INF;1;SG", "V;INF;1;PL",
    "V;INF;2;SG", "V;INF;2;PL", "V;INF;3;SG", "V;INF;3;PL", "V;IMP;2;SG", "V;IMP;2;PL",
};

// The override table laid out by column: the override of each column of kTags,
// or nothing where the rules build the cell (parsed on first use).
using Columns = std::array<std::optional<std::string_view>, kTags.size()>;
const std::unordered_map<std::string_view, Columns>& override_columns();

namespace detail {
// How the rules read a word: its conjugation and the length of its stem in
// bytes (none for a word the endings do not fit).
enum class Kind : unsigned char { none, ar, er, ir, vowel_ir };
struct Stem {
  Kind kind = Kind::none;
  std::size_t size = 0;
  // The byte of an i or u that the stem stresses in hiatus after a vowel
  // (sa-ú-do, pro-hí-bo), written with its accent where the stress falls
  // on the stem; 0 for none.
  std::size_t hiatus = 0;
};
}  // namespace detail

struct Verb {
  // A verb built on a verb with a row (manter on ter, compoñer on poñer):
  // the prefix, the word after it (a key of the table), its row and its
  // stem.  The base may be built on a further base, and so on.
  struct Base {
    std::string_view prefix;
    std::string_view word;
    const Columns* row;
    detail::Stem stem;
  };
  static constexpr std::size_t kMaxBases = 4;

  std::string infinitive;
  // The row of the override table for the infinitive (nullptr when it has
  // none); the table lives as long as the process.
  const Columns* row;
  detail::Stem stem;
  std::array<Base, kMaxBases> bases{};
  std::size_t base_count = 0;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The cell of the word at `depth` (0: the verb, k: bases[k - 1]) for the
  // column `column` of kTags: its override, else its base's form after the
  // prefix, else the regular form (stem + ending for an infinitive in -ar,
  // -er, -ir, or -ír after a vowel: saír, construír).
  std::optional<std::string> form_at(std::size_t depth, std::size_t column) const;
};

struct Table {
  std::string infinitive;
  std::optional<std::string> gerund;
  // [masc sg, fem sg, masc pl, fem pl]
  std::array<std::optional<std::string>, 4> participle;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> preterite;
  std::array<std::optional<std::string>, 6> pluperfect;
  std::array<std::optional<std::string>, 6> future;
  std::array<std::optional<std::string>, 6> conditional;
  std::array<std::optional<std::string>, 6> present_subjunctive;
  std::array<std::optional<std::string>, 6> imperfect_subjunctive;
  std::array<std::optional<std::string>, 6> future_subjunctive;
  std::array<std::optional<std::string>, 6> personal_infinitive;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = glg::Verb;
  using Table = glg::Table;
  using Error = glg::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Galician infinitive ends in -ar, -er, -ir or -or, with -se for a reflexive verb";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::glg
