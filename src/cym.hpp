// Welsh verbs are cited by their verbal noun.  The table holds five literary
// tenses and moods in six persons plus the impersonal, the imperative and
// the participle.  Every cell is named by its UniMorph feature tag: the
// verb's row of the override table gives it when it has one, else the stem
// (the verbal noun without a final vowel) takes the ending of the tag.
//
//   zelvo.conjugate("dysgu", "cym").present[0] -> "dysgaf"
//   zelvo.conjugate("canu", "cym").present[1] -> "ceni"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "lexicon.hpp"
#include "python/class_spec.hpp"

namespace zelvo::cym {

// Seven-slot rows are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal].
// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 43> kTags = {
    "V;LIT;1;SG;IND;PRS", "V;LIT;2;SG;IND;PRS", "V;LIT;3;SG;IND;PRS", "V;LIT;1;PL;IND;PRS",
    "V;LIT;2;PL;IND;PRS", "V;LIT;3;PL;IND;PRS", "V;LIT;4;IND;PRS", "V;LIT;1;SG;IND;IPFV",
    "V;LIT;2;SG;IND;IPFV", "V;LIT;3;SG;IND;IPFV", "V;LIT;1;PL;IND;IPFV", "V;LIT;2;PL;IND;IPFV",
    "V;LIT;3;PL;IND;IPFV", "V;LIT;4;IND;IPFV", "V;LIT;1;SG;IND;PST", "V;LIT;2;SG;IND;PST",
    "V;LIT;3;SG;IND;PST", "V;LIT;1;PL;IND;PST", "V;LIT;2;PL;IND;PST", "V;LIT;3;PL;IND;PST",
    "V;LIT;4;IND;PST", "V;LIT;1;SG;IND;PST;PFV", "V;LIT;2;SG;IND;PST;PFV",
    "V;LIT;3;SG;IND;PST;PFV", "V;LIT;1;PL;IND;PST;PFV", "V;LIT;2;PL;IND;PST;PFV",
    "V;LIT;3;PL;IND;PST;PFV", "V;LIT;4;IND;PST;PFV", "V;LIT;1;SG;SBJV", "V;LIT;2;SG;SBJV",
    "V;LIT;3;SG;SBJV", "V;LIT;1;PL;SBJV", "V;LIT;2;PL;SBJV", "V;LIT;3;PL;SBJV", "V;LIT;4;SBJV",
    "V;LIT;2;SG;IMP", "V;LIT;3;SG;IMP", "V;LIT;1;PL;IMP", "V;LIT;2;PL;IMP", "V;LIT;3;PL;IMP",
    "V;LIT;4;IMP", "V;V.MSDR", "V;V.PTCP",
};

inline constexpr lexicon::TagRange kPresent{0, 7}, kImperfect{7, 7}, kPreterite{14, 7},
    kPluperfect{21, 7}, kSubjunctive{28, 7}, kImperative{35, 6}, kParticiple{42, 1};

struct Error {
  std::string message() const { return "not a Welsh verb"; }
};

// The override table, verbal noun -> tag -> form, parsed on first use.
const lexicon::RowTable& overrides();

// A verb's row of the override table by column of kTags: the overriding
// form, or an empty view where the rule gives the cell.
using Overrides = std::array<std::string_view, kTags.size()>;

// The verbal noun without its last character when that is a vowel
// (dysgu -> dysg, cofio -> cofi); else the word itself (darllen).
std::string_view stem(std::string_view word);

struct Verb {
  std::string verbal_noun;
  // The row of the override table (all empty when the verb has none); the
  // table lives as long as the process.
  const Overrides* cells;
  // The stem, and the stem with the vowel of its last syllable affected
  // (a -> e: can -> cen) for the endings in i, y and wch.
  std::string stem;
  std::string affected;
  // The form of the endless cells (3sg present, 2sg imperative) when it is
  // not the stem: annog, stem anog-; cyffwrdd, stem cyffyrdd-.
  std::string bare;
  // The literary 3sg present when its vowels are affected (agor: egyr).
  std::string third;
  // The stem where an ending of two syllables takes the stress past it
  // (-as-, the participle's -edig), when the other endings bring back an h
  // before its stressed last syllable (amau: amheuaf, but ameuasom,
  // ameuedig); else empty.
  std::string unstressed;
  // The shape of the verbal noun that the endings follow: an ordinary stem,
  // a stem in stressed a (mwynhau, casáu: mwynhaf, mwynhei, casâf), a stem
  // in eu (dechrau: dechreuaf, 3sg dechrau), a stem in a vowel and w
  // (addaw-, clyw-: addawsom, clywsom) or a stem in o (clo-: clodd,
  // cloesom, clôm), or a compound of bod (cyfarfydd-: cyfarfûm).
  enum class Shape { kPlain, kStressedA, kEu, kAw, kO, kBod } shape = Shape::kPlain;
  bool circumflex = false;  // casáu: casâf, casânt

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The cell of column `column` of kTags.
  std::optional<std::string> form(std::size_t column) const;

 private:
  std::optional<std::string> rule(std::size_t column) const;
  std::string stressed_a(std::string_view ending) const;
  std::string o_stem(std::string_view ending) const;
};

// Sets the verb's stem (and its shape) from the verbal noun.
void guess_stem(Verb& verb);

struct Table {
  std::string verbal_noun;
  std::array<std::optional<std::string>, 7> present;
  std::array<std::optional<std::string>, 7> imperfect;
  std::array<std::optional<std::string>, 7> preterite;
  std::array<std::optional<std::string>, 7> pluperfect;
  std::array<std::optional<std::string>, 7> subjunctive;
  // [2sg, 3sg, 1pl, 2pl, 3pl, impersonal]
  std::array<std::optional<std::string>, 6> imperative;
  std::optional<std::string> participle;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = cym::Verb;
  using Table = cym::Table;
  using Error = cym::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static constexpr Case kCase = Case::Lower;
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "a Welsh verb is cited by its verbnoun, one word";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::cym
