// Bulgarian has no infinitive: a verb is named by its 1sg present.  The table
// holds the present, aorist and imperfect in six persons, the imperative,
// four participles (the aorist and the imperfect l-participles, the present
// active and the past passive), the verbal adverb and the verbal noun.  Every cell is
// named by its UniMorph feature tag and comes from the verb's row of the
// override table; the one productive rule is the present of the
// a-conjugation (1sg in -ам/-ям), which also serves verbs the table lacks.
// A verb without a row (any Bulgarian word in -а/-я/-ам/-ям) takes every
// other cell from the class guesser: the forms that the source verbs with
// its ending make of their 1sg present, and so also which cells it lacks
// (a perfective verb's present participle and verbal adverb).
//
//   zelvo.conjugate("чакам", "bul").aorist[0] -> "чаках"
//   zelvo.conjugate("пиша", "bul").present_all[1] -> "пишеш"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <unordered_map>

#include "lexicon.hpp"
#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::bul {

struct Error {
  std::string message() const { return "not a Bulgarian verb"; }
};

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 39> kTags = {
    "V;IND;PRS;1;SG", "V;IND;PRS;2;SG", "V;IND;PRS;3;SG", "V;IND;PRS;1;PL", "V;IND;PRS;2;PL",
    "V;IND;PRS;3;PL", "V;IND;PST;1;SG", "V;IND;PST;2;SG", "V;IND;PST;3;SG", "V;IND;PST;1;PL",
    "V;IND;PST;2;PL", "V;IND;PST;3;PL", "V;IND;PROG;PST;1;SG", "V;IND;PROG;PST;2;SG",
    "V;IND;PROG;PST;3;SG", "V;IND;PROG;PST;1;PL", "V;IND;PROG;PST;2;PL", "V;IND;PROG;PST;3;PL",
    "V;IMP;2;SG", "V;IMP;2;PL", "V.CVB", "V.PTCP;ACT;PST;MASC;SG;INDF",
    "V.PTCP;ACT;PST;FEM;SG;INDF", "V.PTCP;ACT;PST;NEUT;SG;INDF", "V.PTCP;ACT;PST;PL;INDF",
    "V.PTCP;ACT;PST;NFH;MASC;SG;INDF", "V.PTCP;ACT;PST;NFH;FEM;SG;INDF",
    "V.PTCP;ACT;PST;NFH;NEUT;SG;INDF", "V.PTCP;ACT;PST;NFH;PL;INDF",
    "V.PTCP;ACT;PRS;MASC;SG;INDF", "V.PTCP;ACT;PRS;FEM;SG;INDF", "V.PTCP;ACT;PRS;NEUT;SG;INDF",
    "V.PTCP;ACT;PRS;PL;INDF", "V.PTCP;PASS;PST;MASC;SG;INDF", "V.PTCP;PASS;PST;FEM;SG;INDF",
    "V.PTCP;PASS;PST;NEUT;SG;INDF", "V.PTCP;PASS;PST;PL;INDF", "V.MSDR;NEUT;SG;INDF",
    "V.MSDR;PL;INDF",
};

// The rows of the table, as runs of the tag list (the plural verbal noun
// is read but not shown).
inline constexpr lexicon::TagRange kPresent{0, 6}, kAorist{6, 6}, kImperfect{12, 6},
    kImperative{18, 2}, kAdverb{20, 1}, kPastParticiple{21, 4}, kImperfectParticiple{25, 4},
    kPresentParticiple{29, 4}, kPassiveParticiple{33, 4}, kNoun{37, 1};

// The override table, keyed by the 1sg present (indexed on first use).  It
// maps each key to the rest of its line, the cells still joined by TABs:
// the table is large (39 columns) and only the one row a verb needs is
// split, into the verb's own cells, so first use stays cheap.  A later line
// with the same key replaces the earlier one.
using RowIndex = std::unordered_map<std::string_view, std::string_view>;
const RowIndex& overrides();

// The cells of one row, in the order of kTags; an empty view where the row
// has "-", an empty field or no field at all.
using Cells = std::array<std::string_view, kTags.size()>;
Cells split_row(std::string_view rest);

struct Verb {
  // The citation form (1sg present) as the table or the caller writes it.
  std::string present;
  // The verb's override cells (all empty when the table has no row for
  // it), views into the table, which lives as long as the process.
  Cells cells{};
  // The present stem the rule builds on ("чака" for чакам, "дад" for
  // продам), empty when the citation form is not one the rule reads.
  std::string stem;
  // The stem takes the e-conjugation's endings (-еш, -е, ...): the athematic
  // дам and ям under prefixes (продам, изям).
  bool e_stem = false;
  // The override table has a row for the verb.
  bool in_table = false;
  // For a verb without a row: the edits of the 1sg present that the source
  // verbs with its ending take, one per column of kTags (the guesser's
  // table lives as long as the process).  Empty for a verb with a row.
  std::span<const std::string_view> guessed;
  // For a compound of дам or ям without a row (раздам, преям): the cells
  // are those of дам's row (of изям's, with its из- dropped: the compounds
  // of ям are perfective, as изям, unlike ям), each written after the
  // verb's own prefix.  Empty and 0 for any other verb.
  std::string prefix;
  std::size_t base_drop = 0;  // bytes dropped from the start of each cell
  // A verb without a row in -а/-я with no verbal prefix (хапя, сека): a
  // simple verb, imperfective but for a few (кажа, купя) and the -на verbs
  // (легна, викна), so it has the present participle, the verbal adverb
  // and the verbal noun wherever the guesser leaves them open.
  bool simplex = false;
  // The reflexive clitic of a verb cited with it (" се" of смея се, " си"
  // of легна си), written after every form that takes it; empty for any
  // other verb.
  std::string_view clitic;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The cell for the tag at `index` of kTags: the override, else the rule,
  // else (a verb without a row) the guess.
  std::optional<std::string> form_at(std::size_t index) const;

 private:
  // The cell of the bare verb (without the clitic).
  std::optional<std::string> bare_form_at(std::size_t index) const;
  // A simple verb's present participle, verbal adverb or verbal noun, made
  // of its 3sg present and its aorist.
  std::optional<std::string> imperfective_form(std::size_t index) const;
  // The a-conjugation's present (the e-stems' for дам and ям) at `index`.
  std::optional<std::string> rule(std::size_t index) const;
};

struct Table {
  std::string present;  // the citation form (1sg present)
  std::array<std::optional<std::string>, 6> present_all;
  std::array<std::optional<std::string>, 6> aorist;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  // [masc sg, fem sg, neut sg, pl], indefinite
  std::array<std::optional<std::string>, 4> past_participle;
  // the imperfect participle of the renarrative mood (четял, пишел), same order
  std::array<std::optional<std::string>, 4> imperfect_participle;
  std::array<std::optional<std::string>, 4> present_participle;  // same order
  std::array<std::optional<std::string>, 4> passive_participle;  // same order
  std::optional<std::string> verbal_adverb;
  std::optional<std::string> verbal_noun;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = bul::Verb;
  using Table = bul::Table;
  using Error = bul::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Bulgarian verb is cited by its 1sg present, ending in -а, -я or -м";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::bul
