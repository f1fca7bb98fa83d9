// Ukrainian: the present (the simple future of a perfective verb, which has
// the same endings) in six persons, the imperative (2sg, 1pl, 2pl) and the
// l-past, which agrees in gender in the singular.
//
// A lexicon row supplies every form the rules would get wrong; each other
// cell is built by two patterns: the first (vowel stem, -ю/-єш) and the
// second for -ити/-іти/-їти, whose first singular mutates the stem's last
// consonant (ходити -> ходжу, любити -> люблю); an -іти verb whose root is
// a consonant before р or л, the inchoatives and вміти take the first
// (гріти -> грію), діти and its compounds the -ну present (надіти ->
// надіну), тягти and its kin that of -нути (одягти -> одягну).  A verb
// without a row that is a prefixed compound of a lexicon verb (перенести,
// зійти) takes that verb's forms behind its prefix.  Reflexive verbs (-ся,
// -сь) are conjugated on their base, and every rule form takes -ся.
//
//   zelvo.conjugate("ходити", "ukr").present[0] -> "ходжу"
//   zelvo.conjugate("вчитися", "ukr").past[0] -> "вчився"
#pragma once

#include <array>
#include <expected>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::ukr {

struct Error {
  std::string message() const { return "not a Ukrainian infinitive"; }
};

// The thirteen form columns of a lexicon row, in column order.
inline constexpr std::array<std::string_view, 13> kColumns = {
    "pres1sg", "pres2sg", "pres3sg", "pres1pl", "pres2pl", "pres3pl", "imp2sg",
    "imp1pl",  "imp2pl",  "pastM",   "pastF",   "pastN",   "pastPl",
};

// A lexicon row: one view per column into the embedded table; an empty
// view is a cell the row leaves to the rules.
using Row = std::array<std::string_view, 13>;
using Rows = std::unordered_map<std::string_view, Row>;

// The lexicon, keyed by the infinitive as the analysis spells it (reflexive
// suffix included); parsed on first use.
const Rows& rows();

// How the rules build the present and the imperative of a base.
enum class Pattern {
  First,      // читати: чита-ю, чита-єш; малювати: малю-ю
  Second,     // ходити: ходжу, ходиш, ходять
  Nu,         // крикнути: крикну, крикнеш, крикнуть
  Ava,        // давати: даю, даєш, but давай
  Consonant,  // нести: несу, несеш, несуть; past ніс, несла
  GNu,        // одягти: одягну, одягнеш; одягни; past одяг, одягла
  Dinu,       // надіти: надіну, надінеш; надінь; past надів, наділа
};

struct Verb {
  std::string infinitive;  // as cited (lower-cased by the frame), ’ written '
  std::string base;        // without the reflexive suffix
  std::string stem;        // the stem of the present and imperative endings
  const Row* row = nullptr;  // the verb's lexicon row, or nullptr
  bool reflexive = false;
  bool second_conjugation = false;
  Pattern pattern = Pattern::First;
  // A verb without a row that is a prefix plus a lexicon verb: the row of
  // that verb, the prefix, and whether its forms still need -ся.  A bare
  // verb whose compound has a row: that row, and the prefix to strip.
  const Row* root = nullptr;
  std::string prefix;
  std::string_view strip;
  bool root_needs_sia = false;
  // Stored forms of the other spelling (йти for іти) start with
  // `respell_from`, written `respell_to` here.
  std::string_view respell_from, respell_to;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // person 0-2, plural selects the plural row.
  std::string present(int person, bool plural) const;
  // 0 2sg, 1 1pl, 2 2pl.
  std::string imperative(int index) const;
  // gender 0 masculine, 1 feminine, 2 neuter; the plural ignores it.
  std::string past(int gender, bool plural) const;

 private:
  // Finds the row of `word` (base `word_base`): its own, a lexicon verb it
  // is a compound of, or a compound of it; false when there is none.
  bool attach(std::string_view word, std::string_view word_base);
  // The row cell of column i (prefixed for a compound), or nothing.
  bool stored(std::size_t i, std::string& out) const;
  std::string rule_present(std::size_t i) const;
  std::string rule_imperative(std::size_t i) const;
  std::string rule_past(std::size_t i) const;
  // The reflexive suffix on a rule form.
  std::string with_sia(std::string form, bool third_singular = false) const;
};

struct Table {
  std::string infinitive;
  std::array<std::string, 6> present;
  std::array<std::string, 3> imperative;  // [2sg, 1pl, 2pl]
  std::array<std::string, 4> past;        // [masc sg, fem sg, neut sg, plural]

  static Table build(const Verb& verb);
};

// The first singular of the second pattern: the stem's last consonant
// mutated (ст -> щ, зд -> ждж, labial + л, д -> дж, з -> ж, с -> ш, т -> ч)
// and -у after a hushing consonant, else -ю.
std::string first_singular(std::string_view stem);

struct Language {
  static constexpr Case kCase = Case::Lower;
  using Verb = ukr::Verb;
  using Table = ukr::Table;
  using Error = ukr::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Ukrainian infinitive ends in -ти or -ть, with -ся or -сь for a reflexive verb";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::ukr
