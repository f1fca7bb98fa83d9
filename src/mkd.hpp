// Macedonian has no infinitive: the lemma is the 3sg present (a leading
// particle да is dropped).  The table holds the present and imperfect in six
// persons, the imperfect l-participle, the imperative, the passive
// participle, the converb and the verbal noun.  Three classes, named after
// the lemma's last vowel (а, и, е), choose the endings; the variant override
// table supplies the forms the rules get wrong, the first variant shown.
// A reflexive verb is cited with its pronoun before it (се бори, си оди):
// the pronoun stands before the finite forms and the l-participle, after the
// imperative and the converb (бори се, борејќи се).  A perfective verb (даде,
// напише, бутне) has no converb and no verbal noun.
//
//   zelvo.conjugate("чита", "mkd").present[5] -> "читаат"
//   zelvo.conjugate("да пие", "mkd").present[0] -> "пијам"
//   zelvo.conjugate("се бори", "mkd").imperative[0] -> "бори се"
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>
#include <string>
#include <unordered_map>

#include "lexicon.hpp"
#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::mkd {

struct Error {
  std::string message() const { return "not a Macedonian verb"; }
};

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 21> kTags = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;PROG;PST;1;SG", "V;PROG;PST;2;SG", "V;PROG;PST;3;SG", "V;PROG;PST;1;PL",
    "V;PROG;PST;2;PL", "V;PROG;PST;3;PL", "V.PTCP;PROG;PST;MASC;SG", "V.PTCP;PROG;PST;FEM;SG",
    "V.PTCP;PROG;PST;NEUT;SG", "V.PTCP;PROG;PST;PL", "V;IMP;2;SG", "V;IMP;2;PL",
    "V.PTCP;PST;PASS", "V.CVB", "V.MSDR",
};

// The rows of the table, as runs of the tag list.
inline constexpr lexicon::TagRange kPresent{0, 6}, kImperfect{6, 6}, kParticiple{12, 4},
    kImperative{16, 2};
inline constexpr std::size_t kPassive = 18, kConverb = 19, kNoun = 20;

// The override table, keyed by the 3sg present (parsed on first use): the
// first variant of each override of a row, in the column order of kTags
// (nothing where the rules build the cell).
using Columns = std::array<std::optional<std::string_view>, kTags.size()>;
const lexicon::ColumnTable<kTags.size()>& overrides();

enum class VerbClass : std::uint8_t { A, I, E };

struct Verb {
  std::string lemma;
  std::string stem;  // the lemma without its last letter
  VerbClass verb_class;
  // The first variants of the verb's row of the override table (nullptr
  // when it has none); the table lives as long as the process.
  const Columns* row;
  // The reflexive pronoun the verb is cited with ("се", "си"), else empty.
  std::string_view pronoun;
  // A perfective verb: no converb, no verbal noun.
  bool perfective = false;
  // A stem in a vowel, read once per verb for the rules: ј before an ending
  // in а, in the imperative and the imperfect 3pl (пие: пијам, пиј, пиеја),
  // or only in the last two (живее: живеј, живееја).
  enum class VowelStem : std::uint8_t { kNone, kJ, kEe } vowel_stem = VowelStem::kNone;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The first variant of the verb's override for the tag at `index` of
  // kTags, else the rule, the reflexive pronoun in its place.
  std::optional<std::string> one_at(std::size_t index) const;
  // The form of the bare verb (without its pronoun) for the tag at `index`.
  std::optional<std::string> bare_at(std::size_t index) const;
  // The rule's form for the tag at `index` of kTags (None for the converb
  // and the verbal noun of a perfective verb).
  std::optional<std::string> rule(std::size_t index) const;
  // The lemma as cited: the pronoun, then the verb.
  std::string citation() const;
};

// Whether a verb (its 3sg present, without pronoun) is perfective, as its
// shape shows it: a few simplex perfectives (даде, рече, купи), the
// semelfactives in -не after a consonant (бутне, викне), a verb after a
// prefix (напише, направи, прочита) but the secondary imperfectives (-ува,
// -ва, -ира, отвора, напушта).
bool is_perfective(std::string_view verb);

struct Table {
  std::string lemma;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> imperfect;
  // [masc sg, fem sg, neut sg, pl]
  std::array<std::optional<std::string>, 4> imperfect_participle;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> passive_participle;
  std::optional<std::string> converb;
  std::optional<std::string> verbal_noun;

  static Table build(const Verb& verb);
};

struct Language {
  static constexpr Case kCase = Case::Lower;
  using Verb = mkd::Verb;
  using Table = mkd::Table;
  using Error = mkd::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Macedonian verb is cited by its 3sg present, ending in -а, -и or -е";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::mkd
