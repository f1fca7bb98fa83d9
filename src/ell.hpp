// Modern Greek: the present, imperfect and aorist in six persons, the
// imperative and the gerund.  Every cell is named by its UniMorph feature
// tag: the verb's row of the override table supplies it when it has one,
// else the rules build it from the lemma (a verb in -ω, -άω, -ώ, -ομαι,
// -άμαι, -ιέμαι, -ούμαι or -ώμαι), with the aorist stem that the class
// guesser (data/ell/guess.tsv) reads off the lemma's ending.  A cell is
// absent only where the verb has no such form (the aorist of είμαι, the
// gerund of a verb in -μαι).
//
//   zelvo.conjugate("κλείνω", "ell").present_all[1] -> "κλείνεις"
//   zelvo.conjugate("γράφω", "ell").aorist[0] -> "έγραψα"
//   zelvo.conjugate("σιδερώνω", "ell").imperfect[0] -> "σιδέρωνα"
//   zelvo.conjugate("ξεμπερδεύομαι", "ell").aorist[3] -> "ξεμπερδευτήκαμε"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string_view>
#include <string>
#include <unordered_map>

#include "lexicon.hpp"
#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::ell {

struct Error {
  std::string message() const { return "not a Greek verb"; }
};

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 21> kTags = {
    "V;1;SG;IPFV;PRS", "V;2;SG;IPFV;PRS", "V;3;SG;IPFV;PRS", "V;1;PL;IPFV;PRS",
    "V;2;PL;IPFV;PRS", "V;3;PL;IPFV;PRS", "V;1;SG;IPFV;PST", "V;2;SG;IPFV;PST",
    "V;3;SG;IPFV;PST", "V;1;PL;IPFV;PST", "V;2;PL;IPFV;PST", "V;3;PL;IPFV;PST",
    "V;1;SG;PFV;PST", "V;2;SG;PFV;PST", "V;3;SG;PFV;PST", "V;1;PL;PFV;PST", "V;2;PL;PFV;PST",
    "V;3;PL;PFV;PST", "V;2;SG;IMP", "V;2;PL;IMP", "V;PTCP",
};

// The columns of each row of the table.
inline constexpr lexicon::TagRange kPresent{0, 6}, kImperfect{6, 6}, kAorist{12, 6},
    kImperative{18, 2}, kGerund{20, 1};

// The override table laid out by column: the override of each column of kTags,
// or nothing where the rule builds the cell (parsed on first use).
using Columns = std::array<std::optional<std::string_view>, kTags.size()>;
const std::unordered_map<std::string_view, Columns>& override_columns();

// How the rules build the cells of a verb outside the table, by its ending.
enum class Stem : unsigned char {
  kNone,       // no rule: the lemma has no verb ending, or is only the ending
  kConsonant,  // γράφω: γράφεις, γράφει, γράφουμε; έγραφα; γράφοντας
  kContract,   // μιλάω: μιλάς, μιλάει, μιλάμε; μιλούσα; μιλώντας
  kVowel,      // λέω, κλαίω, ακούω: λες, λέει, λέμε; έκλαιγα; λέγοντας
  kOxytone,    // αγαπώ (αγαπάς) or μπορώ (μπορείς): the guesser says which
  kMiddle,     // έρχομαι: έρχεσαι, ερχόμαστε; ερχόμουν
  kMiddleA,    // θυμάμαι: θυμάσαι, θυμόμαστε; θυμόμουν
  kMiddleIe,   // αγαπιέμαι: αγαπιέσαι, αγαπιόμαστε; αγαπιόμουν
  kMiddleOu,   // θεωρούμαι: θεωρείσαι, θεωρούμαστε; θεωριόμουν
  kMiddleW,    // απατώμαι: απατάσαι, απατώμαστε; απατώμουν
};

struct Verb {
  std::string lemma;
  // The lemma's row of the override table (nullptr when it has none or an
  // empty one); the table lives as long as the process.
  const Columns* row;
  // The lemma without its ending (-ω, -ώ, -ομαι, -άμαι, -ιέμαι, -ούμαι,
  // -ώμαι), and how the rules treat it.
  std::string stem;
  Stem kind = Stem::kNone;
  bool monosyllable = false;  // λέω, πάω, δρω: one-syllable forms lose the accent (λες)
  bool vowel_root = false;    // a compound of one (ξανατρώω: ξανατρώς, ξανατρώνε)
  bool a_type = false;        // a verb in -ώ conjugated like μιλάω (αγαπάς), not μπορείς
  // The row of the verb's other form, for the cells outside the present:
  // μιλάω's for μιλώ, αγαπώ's for αγαπάω (nullptr when it has none).
  const Columns* twin = nullptr;
  // The aorist stem without accents, as the class guesser reads it off the
  // lemma's ending: the active one (γραψ, αγορασ, μιλησ), or the passive
  // one of a verb in -μαι (κουραστ, αγαπηθ); empty when it has none.
  std::string aorist;
  // A learned compound of a one-syllable root (υποβάλλω, αναφέρω): its
  // prefix's length in characters and the prefix with the internal augment
  // that a past form stressed on the prefix takes (υπέβαλα, ανέφερα); 0 and
  // empty for any other verb.
  std::size_t prefix_chars = 0;
  std::string_view augmented_prefix;
  // The row of the verb after a prefix whose aorist keeps its own accent
  // (ξαναπαίρνω: πήρα, so ξαναπήρα), for the aorist and the imperative,
  // and that prefix.
  const Columns* again = nullptr;
  // The row of the verb after a prefix whose aorist stem the verb takes
  // (ξεβγάζω: βγάζω's), for its imperative where that row gives one
  // (ξανατρώω: φάε, so ξαναφάε).
  const Columns* base = nullptr;
  std::string_view again_prefix;
  // A compound of a verb with a row (ξεβγάζω on βγάζω), which takes that
  // verb's aorist.
  bool compound = false;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The cell of the column `column` of kTags: its override, else the
  // rule-built form.
  std::optional<std::string> cell(std::size_t column) const;

 private:
  bool middle() const { return kind >= Stem::kMiddle; }
  // Whether the rules build the cell of `column`: neither the row nor, past
  // the present, the twin's row gives it.
  bool ruled(std::size_t column) const;
  std::optional<std::string> rule(std::size_t column) const;
  std::optional<std::string> present(int person) const;
  std::optional<std::string> imperfect(int person) const;
  std::optional<std::string> internal_augment(std::optional<std::string> form) const;
  std::u32string imperfect_stem() const;
  std::optional<std::string> imperative(int number) const;
  std::optional<std::string> gerund() const;
};

struct Table {
  std::string present;  // the first person singular present (the lemma)
  std::array<std::optional<std::string>, 6> present_all;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> aorist;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> gerund;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = ell::Verb;
  using Table = ell::Table;
  using Error = ell::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Greek verb is cited by its 1sg present, ending in -ω or -ώ, or -μαι in the passive";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::ell
