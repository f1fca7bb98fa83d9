// Finnish: the indicative present and past, the conditional and the potential
// in six persons, the imperative, the passive of each mood, four participles,
// and the perfect and pluperfect (olla + past participle).
//
// Consonant gradation and every other irregularity come from twelve
// principal parts: a lexicon row's, else guessed from the infinitive's
// shape (verb type, gradation, past).  The rules only pick stems out of
// those cells, add the endings and choose back or front endings by the
// vowel harmony of each stem.
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "principal_parts.hpp"
#include "python/class_spec.hpp"

namespace zelvo::fin {

// The twelve principal parts of a lexicon row and of Verb::cells, in
// column order: present 1sg (olen), present 3sg (on), past 1sg (olin),
// past 3sg (oli), past active participle (ollut), present passive (ollaan),
// past passive (oltiin), imperative 2sg (ole), present 3pl (ovat),
// imperative 2pl (olkaa), conditional 3sg (olisi), potential 3sg (lienee).
enum CellIndex { kP1sg, kP3sg, kPst1sg, kPst3sg, kNut, kPassPrs, kPassPst, kImp2sg, kP3pl,
                 kImp2pl, kCond3sg, kPot3sg };

// One lexicon row: a form in each cell it lists.
using Row = principal_parts::Cells<12>;

// The lexicon: infinitive -> row, parsed once on first use.
const std::unordered_map<std::string_view, Row>& rows();

struct Error {
  std::string message() const { return "not a Finnish infinitive"; }
};

struct Verb {
  std::string infinitive;  // lower-cased and trimmed
  // The twelve principal parts in the order of Row: the lexicon row's
  // cells, and the model's guesses where the row leaves one open (or the
  // verb is not listed); absent where neither says anything.
  std::array<std::optional<std::string>, 12> cells;

  std::optional<std::string_view> cell(int index) const {
    if (!cells[index]) return std::nullopt;
    return std::string_view(*cells[index]);
  }

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // Weak-grade stem (minä sano-n), strong-grade stem (he sano-vat).
  std::string weak() const;
  std::string strong() const;
  std::string nut() const;        // past active participle
  std::string pass_pst() const;   // past passive
  std::string pass_base() const;  // past passive without -iin: sanott-
  // Back- or front-vowel variant of an ending, by the harmony of the stem
  // it joins.
  std::string_view h(std::string_view stem, std::string_view back,
                     std::string_view front) const;

  // The six persons of a tense: 0 present, 1 past, 2 conditional,
  // 3 potential.
  void active(int tense, std::array<std::string, 6>& out) const;
  std::string passive(int tense) const;
  std::string participle(bool past, bool passive) const;
  // [2sg, 3sg, 1pl, 2pl, 3pl]; the first singular has no imperative.
  std::array<std::optional<std::string>, 5> imperative() const;

  std::string present_3sg() const;

  // The stems that many cells share, worked out once by from_infinitive
  // (weak(), strong(), nut(), pass_base()), and whether endings on the
  // passive stem take back vowels.
  struct Stems {
    std::string weak, strong, nut, pass_base;
    bool pass_base_back = true;
  };
  Stems stems;
  bool listed = false;  // the lexicon has a row for the infinitive
};

// Six analytic forms, written into `out`: auxiliary word, blank, the
// participle (singular in the first three slots, plural -eet in the last
// three).
void perfect_row(const std::array<std::string_view, 6>& auxiliaries, std::string_view participle,
                 std::array<std::string, 6>& out);

struct Table {
  std::string infinitive;
  std::array<std::string, 6> present;
  std::array<std::string, 6> past;
  std::array<std::string, 6> conditional;
  std::array<std::string, 6> potential;
  // [2sg, 3sg, 1pl, 2pl, 3pl]
  std::array<std::optional<std::string>, 5> imperative;
  std::string present_passive;
  std::string past_passive;
  std::string conditional_passive;
  std::string potential_passive;
  std::string imperative_passive;
  std::string present_participle;
  std::string past_participle;
  std::string present_passive_participle;
  std::string past_passive_participle;
  std::array<std::string, 6> perfekti;
  std::array<std::string, 6> pluskvamperfekti;

  static Table build(const Verb& verb);
};

struct Language {
  static constexpr Case kCase = Case::Lower;
  using Verb = fin::Verb;
  using Table = fin::Table;
  using Error = fin::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Finnish infinitive ends in -a or -ä, like puhua, tehdä or tulla";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::fin
