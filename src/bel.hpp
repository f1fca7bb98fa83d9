// Belarusian: the present and the simple future in six persons, the past by
// gender and number, and the imperative.  Every cell is named by its
// UniMorph feature tag: the verb's row of the override table supplies it
// when it has one, else suffix rules keyed on the infinitive's ending
// (-аваць, -нуць, -аць/-яць, -іць, -ыць, -ець, -уць, -оць, -сці, -ерці,
// -чы) build it; the
// present and the future share those rules, and the verb's aspect keeps one
// of them: an imperfective verb has the present and the analytic future
// (буду + the infinitive), a perfective verb the simple future.  A
// reflexive verb (-цца, -ціся, -чыся) without a row of its own takes the
// cells of the verb it is made of with -ся.
//
//   zelvo.conjugate("чытаць", "bel").present[0] -> "чытаю"
//   zelvo.conjugate("крыкнуць", "bel").imperative[0] -> "крыкні"
#pragma once

#include <array>
#include <cstddef>
#include <expected>
#include <optional>
#include <string_view>
#include <string>
#include <unordered_map>

#include "language.hpp"
#include "lexicon.hpp"
#include "python/class_spec.hpp"

namespace zelvo::bel {

struct Error {
  std::string message() const { return "not a Belarusian verb"; }
};

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 18> kTags = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;FUT;1;SG", "V;FUT;2;SG", "V;FUT;3;SG", "V;FUT;1;PL", "V;FUT;2;PL", "V;FUT;3;PL",
    "V;PST;SG;MASC", "V;PST;SG;FEM", "V;PST;SG;NEUT", "V;PST;PL", "V;IMP;2;SG", "V;IMP;2;PL",
};

// The columns of each row of the table.
inline constexpr lexicon::TagRange kPresent{0, 6}, kFuture{6, 6}, kPast{12, 4}, kImperative{16, 2};

// The override table laid out by column: the override of each column of kTags,
// or nothing where the rules build the cell (parsed on first use).
using Columns = std::array<std::optional<std::string_view>, kTags.size()>;
const std::unordered_map<std::string_view, Columns>& override_columns();

// `word` without its last n characters (empty when it has fewer), then
// `suffix`.
std::string trim(std::string_view word, std::size_t n, std::string_view suffix);

// The person endings of the four present classes: T1 (-аць, -яць, -ець,
// -аваць, -яваць), T2 (-ыць), T3 (-іць), T4 (-нуць); and more for stems
// the infinitive's shape reveals: a consonant stem of the first
// conjugation (кажу, кажаш), a one-syllable verb's stressed endings (б'ю,
// б'еш, б'ём, б'яце), the -сці verbs' (нясу, нясеш, нясём, несяце) and the
// -чы verbs' (пяку, пячэш, пячом, печаце).
enum class Endings { T1, T2, T3, T4, Consonant, Stressed, Sci, Chy };

// The ending of `table` for a person key ("1;SG" ... "3;PL"), or nothing.
std::optional<std::string_view> ending(std::string_view key, Endings table);

// The infinitive endings the rules know, tested in this order.
enum class Class { Ava, Yava, Nu, A, I, Y, E, Sci, Chy, None };

struct Verb {
  std::string infinitive;
  // A reflexive verb without a row of its own: the verb it is made of
  // (змяняцца: змяняць, несціся: несці), whose cells then take -ся (-цца
  // after -ць and in the third singular: змяняецца, змяняюцца).
  std::string base;
  bool reflexive = false;
  // The verb the rules read: `base` for a reflexive verb, else the
  // infinitive.
  std::string_view rule_base() const { return reflexive ? base : infinitive; }
  // Perfective: no present, the simple future.  Imperfective: the present,
  // the analytic future (буду + the infinitive).  A row's cells
  // are kept whatever the aspect.
  bool perfective = false;
  // No imperative (магчы), as the table says of the verb or its base.
  bool no_imperative = false;
  // The verb's row holds every form it has (быць): no rule adds to it.
  bool whole = false;
  // The row of the override table (nullptr when the verb has none); the
  // table lives as long as the process.
  const Columns* row = nullptr;
  Class kind = Class::None;
  bool past_rule = false;  // the infinitive ends in -ць
  // What the rules build on, computed once: the past stem, the present stem
  // and its ending table, the first singular of an -іць verb, the
  // imperative singular.
  std::string past_stem, stem, first, imperative_stem;
  // The -сці and -чы verbs: the masculine past (нёс, пёк), the stem of the
  // second plural (нес-яце, печ-аце) and, -чы, of the third plural (пяк-уць).
  std::string past_masculine, plural_stem, last;
  bool neuter_o = false;  // пякло, магло (the -чы verbs), ліло, прыняло
  Endings endings = Endings::T1;
  // A verb without a row that is a compound of a verb of the table (or the
  // other spelling of one, у/ў): that verb's row, the prefix its cells take,
  // and the first letter respelled.
  const Columns* root = nullptr;
  std::string_view root_key;  // that verb
  std::string prefix;
  std::string_view respell_from, respell_to;
  // A compound of ісці written with й or ы for its і (прыйсці, падысці).
  std::string_view joint;
  // A verb without a row whose compound has one: the compound's prefix,
  // taken off its cells.
  std::string_view strip;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The cell of a column of kTags: the verb's row, else the row of the verb
  // it is a compound of, else the rules.
  std::optional<std::string> form(std::size_t column) const;

 private:
  // Finds the row `word` takes its cells from: its own, or that of the verb
  // it is a compound of; false when there is none.
  bool attach(std::string_view word);
  std::optional<std::string> rule(std::size_t column) const;
  std::optional<std::string> plain(std::size_t column) const;
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> future;
  // [masc sg, fem sg, neut sg, plural]
  std::array<std::optional<std::string>, 4> past;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]

  static Table build(const Verb& verb);
};

struct Language {
  static constexpr Case kCase = Case::Lower;
  using Verb = bel::Verb;
  using Table = bel::Table;
  using Error = bel::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Belarusian verb is cited by its infinitive, ending in -ць, -ці or -чы";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::bel
