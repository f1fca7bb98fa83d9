// Faroese: the present and past in the three singular persons and the one
// plural form, the two imperatives, the supine and both participles.  Every
// cell is named by its UniMorph feature tag: the verb's row of the override
// table supplies it when it has one, else the rules build it from the stem
// of an infinitive in -a, by a class guessed from the stem's shape (kalla,
// kallaði, kallað; døma, dømdi, dømt; bíta, beit, bitið).
// A form the verb lacks is absent.
//
//   zelvo.conjugate("kalla", "fao").past[0] -> "kallaði"
//   zelvo.conjugate("telja", "fao").past[0] -> "taldi"
#pragma once

#include <array>
#include <cstddef>
#include <expected>
#include <optional>
#include <string_view>
#include <string>
#include <unordered_map>

#include "lexicon.hpp"
#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::fao {

struct Error {
  std::string message() const { return "not a Faroese infinitive"; }
};

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 14> kTags = {
    "V;NFIN", "V;IND;PRS;1;SG", "V;IND;PRS;2;SG", "V;IND;PRS;3;SG", "V;IND;PRS;3",
    "V;IND;PST;1;SG", "V;IND;PST;2;SG", "V;IND;PST;3;SG", "V;IND;PST;3", "V;IMP;2;SG",
    "V;IMP;2;PL", "V.CVB", "V.PTCP.PRS", "V.PTCP.PST",
};

// The columns of each row of the table.
inline constexpr lexicon::TagRange kPresent{1, 4}, kPast{5, 4}, kImperative{9, 2};

// The override table laid out by column: the override of each column of kTags,
// or nothing where the rules build the cell (parsed on first use).
using Columns = std::array<std::optional<std::string_view>, kTags.size()>;
const std::unordered_map<std::string_view, Columns>& override_columns();

// The class the rules build a verb without a row by: weak -aði (kalla,
// kallaði, kallað) or -di/-ti (døma, dømdi, dømt; keypa, keypti, keypt), or
// strong with the vowel series í-ei-i (bíta, beit, bitu, bitið),
// jó-ey-u-o (bjóða, beyð, buðu, boðið) or i-a-u-u before nn, ng
// (spinna, spann, spunnu, spunnið; stinga, stakk, stungu, stungið).
// The -gv/-ggj verbs after a long vowel (búgva, býr, búði, búð; spýggja,
// spýr, spýði) are a class of their own.
enum class Class { adi, di, strong, gv };

// The weak class guessed from the shape of a stem: a front or rounded root
// vowel (ø, æ, ý, oy), ei before one consonant, i before pp, ft, st, tt,
// í before one l, r or n, a single p or lp (skapa, keypa, hjálpa) after
// another vowel than i, or a stem in -kj takes -di/-ti, everything else
// -aði.
Class guess_weak(std::string_view stem);

struct Verb {
  std::string infinitive;
  // The row of the override table for the infinitive (nullptr when it has
  // none); the table lives as long as the process.
  const Columns* row;
  // S: the infinitive without its final "a" (empty for a row-only lemma).
  std::string stem;
  // R: S without a "j" after a consonant (telj -> tel, byggj -> bygg).
  std::string root;
  // The -di/-ti class: the past stem (dømd, keypt, bend) and the supine.
  // A strong verb: the present 2sg/3sg stem (býð), the past singular (beyð),
  // the past plural (buð) and the supine and participle stem (boð).
  std::string present;
  std::string past;
  std::string plural;
  std::string supine;
  Class verb_class = Class::adi;
  // The -di/-ti class: the present 2sg/3sg (dømir, velur, berjir) and the
  // singular imperative (døm, vel, berj); a strong verb: its singular
  // imperative (bít; fljúgva: fljúg).  The -gv class: the present stem
  // (bý) and the past stem (búð) in `present` and `past`.
  std::string di_present;
  std::string imperative;
  // A compound conjugated on the row of its last part (við + taka): the
  // part before it, put back before every row form.
  std::string prefix;
  // A middle-voice verb in -ast without a row (minnast, kallast): the
  // forms of its active verb (minna) with a final r, ð or t dropped and
  // "st" added, and no past participle.
  bool middle = false;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The cell of the column `column` of kTags: its override, else the
  // rule-built form.
  std::optional<std::string> form_at(std::size_t column) const;

 private:
  // The rule-built forms of the column `column` of kTags: the verb's, and
  // those of the active verb a middle-voice verb is built on.
  std::optional<std::string> rule(std::size_t column) const;
  std::optional<std::string> active_rule(std::size_t column) const;
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 4> present;  // [1sg, 2sg, 3sg, plural]
  std::array<std::optional<std::string>, 4> past;  // [1sg, 2sg, 3sg, plural]
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> supine;
  std::optional<std::string> present_participle;
  std::optional<std::string> past_participle;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = fao::Verb;
  using Table = fao::Table;
  using Error = fao::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "a Faroese infinitive ends in -a";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::fao
