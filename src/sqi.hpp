// Albanian: the present, imperfect, aorist and admirative in six persons,
// the imperative and the participle.  Every cell is named by its UniMorph
// feature tag: the verb's row of the override table supplies it when it has
// one, else the rule of the -oj verbs (punoj) builds it.  A verb in none of
// the tables is conjugated from its 1sg present: the rules of the classes
// that its ending shows (-ej kthej, -yej thyej, -uaj shkruaj, -aj laj, -ij
// fshij, the consonant stems hap, the mediopassive in -em on its active
// verb), and where the spelling does not show the aorist or the participle
// (-as/-es flas, pres; a stem with e that may turn to i or o: heq, hiqni,
// hoqa) the class guesser (data/sqi/guess.tsv).
//
//   zelvo.conjugate("punoj", "sqi").aorist[2] -> "punoi"
//   zelvo.conjugate("flas", "sqi").present_all[2] -> "flet"
//   zelvo.conjugate("pëlqej", "sqi").participle -> "pëlqyer"
#pragma once

#include <array>
#include <expected>
#include <memory>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <unordered_map>

#include "lexicon.hpp"
#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::sqi {

struct Error {
  std::string message() const { return "not an Albanian verb"; }
};

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 33> kTags = {
    "V;1;SG;IND;PRS", "V;2;SG;IND;PRS", "V;3;SG;IND;PRS", "V;1;PL;IND;PRS", "V;2;PL;IND;PRS",
    "V;3;PL;IND;PRS", "V;1;SG;IND;IPFV", "V;2;SG;IND;IPFV", "V;3;SG;IND;IPFV",
    "V;1;PL;IND;IPFV", "V;2;PL;IND;IPFV", "V;3;PL;IND;IPFV", "V;1;SG;IND;PST",
    "V;2;SG;IND;PST", "V;3;SG;IND;PST", "V;1;PL;IND;PST", "V;2;PL;IND;PST", "V;3;PL;IND;PST",
    "V;1;SG;ADM;PRS", "V;2;SG;ADM;PRS", "V;3;SG;ADM;PRS", "V;1;PL;ADM;PRS", "V;2;PL;ADM;PRS",
    "V;3;PL;ADM;PRS", "V;1;SG;ADM;IPFV", "V;2;SG;ADM;IPFV", "V;3;SG;ADM;IPFV",
    "V;1;PL;ADM;IPFV", "V;2;PL;ADM;IPFV", "V;3;PL;ADM;IPFV", "V;2;SG;IMP", "V;2;PL;IMP",
    "V;V.PTCP",
};

// The columns of each row of the table.  The admirative imperfect, columns
// 24-29, is kept in the table's rows but shown by no field of the table.
inline constexpr lexicon::TagRange kPresent{0, 6}, kImperfect{6, 6}, kAorist{12, 6},
    kAdmirative{18, 6}, kImperative{30, 2}, kParticiple{32, 1};

// The override table laid out by column: the override of each column of kTags,
// or nothing where the rule builds the cell (parsed on first use).
using Columns = std::array<std::optional<std::string_view>, kTags.size()>;
const std::unordered_map<std::string_view, Columns>& override_columns();

// The class of a verb without a row, as its ending shows it (the -oj verbs
// have their own rule).
enum class Class : std::uint8_t {
  None,       // a verb with a row, or an -oj verb
  Ej,         // kthej: ktheva, kthyem, kthyer; imperative kthe
  Yej,        // thyej: theva, thyem, thyer
  Uaj,        // shkruaj: shkrova, shkruam, shkruar (of one syllable: luaj, luajta)
  Aj,         // laj: lava, lamë, larë
  Ij,         // fshij: fshiva, fshimë, fshirë; imperative fshi
  VowelJ,     // another vowel before -j (ndiej, hyj): present and imperfect only
  Consonant,  // hap: hapa, hapëm, hapur
  Sibilant,   // -as/-es (flas, pres): the 1sg, 1pl and 3pl present only
  EStem,      // e in the last syllable (heq, hiqni): the present but the 2pl only
  Middle,     // the mediopassive in -em, on its active verb (lahem: laj)
};

struct Verb {
  std::string lemma;
  // The lemma's row of the override table (nullptr when it has none or an
  // empty one); the table lives as long as the process.
  const Columns* row;
  // The lemma without -oj when it is a verb of that class, else empty.
  std::string stem;
  // For a verb without a row that is no -oj verb: its class, and the edits of
  // the 1sg present that the verbs with its ending take, one per column of
  // kTags (the guesser's table lives as long as the process).
  Class kind = Class::None;
  std::span<const std::string_view> guessed;
  // The active verb of a mediopassive one (lahem: laj), else null; analysed
  // once, shared by the copies of the verb.
  std::shared_ptr<const Verb> active;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The cell of the column `column` of kTags: its override, else the
  // rule-built form.
  std::optional<std::string> cell(std::size_t column) const;

 private:
  std::optional<std::string> rule(std::size_t column) const;
  // The class rule's cell of a verb without a row, else the guess.
  std::optional<std::string> unlisted(std::size_t column) const;
  std::optional<std::string> class_rule(std::size_t column) const;
  std::optional<std::string> middle(std::size_t column) const;
};

struct Table {
  std::string present;  // the first person singular present (the lemma)
  std::array<std::optional<std::string>, 6> present_all;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> aorist;
  std::array<std::optional<std::string>, 6> admirative;  // present admirative
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> participle;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = sqi::Verb;
  using Table = sqi::Table;
  using Error = sqi::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "an Albanian verb is cited by its 1sg present, like punoj, hap, fshij or lahem";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::sqi
