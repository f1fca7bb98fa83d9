// Italian: seven simple and six compound tenses (with essere or avere) in six
// persons, the gerund, both participles and the five-slot imperative.
//
//   zelvo.conjugate("parlare", "ita").present[0] -> "parlo"
//   zelvo.conjugate("andare", "ita").passato_prossimo[3] -> "siamo andati"
//
// Regular verbs in -are, -ere, -ire are made by rule.  Three embedded lists
// carry what the rules cannot know: the irregular lexicon (rows matched on
// the whole infinitive, or, for a lemma marked "+", as its tail, the part in
// front carried onto every form: porre+ serves comporre), the strong verbs'
// lexicon (their passato remoto and participle, matched as the longest
// tail: scrivere serves descrivere), and the class list (-ire verbs without
// -isc-, -iare verbs that keep their stressed i, -ere verbs with a remoto
// in -etti, and the verbs that take essere or either auxiliary).  Each is
// indexed once by lemma.
//
// A pronominal verb is cited with its clitics after the infinitive's r
// (lavarsi, porsi, andarsene, farcela, smetterla) and conjugated as the
// verb it is built on with the clitics placed as Italian places them: before
// a finite form (mi lavo, se ne va, ce l'ho fatta), after the gerund and the
// tu, noi and voi imperatives (lavandosi, lavati, laviamoci, vattene).  An
// -ire verb in no table takes -isc- unless it ends in a root of the closed
// set without it (dormire, seguire, ricucire).
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::ita {

// The simple tenses, in table order.
enum class Tense {
  Present,
  Imperfect,
  Remoto,
  Future,
  Conditional,
  SubjunctivePresent,
  SubjunctiveImperfect,
};

enum class Conj { Are, Ere, Ire };  // a lexicon verb in -rre is Ere

// Labels of the class list: "plain" (-ire without -isc-: dormo), "ii"
// (-iare with a stressed i: invii, inviino), "etti" (remoto in -etti).
enum class VerbClass { Plain, Ii, Etti };

// The clitics a pronominal verb is cited with after its infinitive's r:
// lavarsi (si), andarsene (si + ne), cavarsela (si + la), farcela (ci +
// la), entrarci (ci), smetterla (la).  The reflexive pronoun follows the
// person (mi lavo, ti lavi, ci laviamo); the others are the same in every
// person.  Before ne, la, le, lo, li the first pronoun takes its e-form
// (me ne vado, ce la faccio).
struct Clitics {
  bool reflexive = false;
  std::string_view locative;  // "ci", "vi" or empty (not with a reflexive)
  std::string_view object;    // "ne", "la", "le", "lo", "li" or empty
  bool any() const { return reflexive || !locative.empty() || !object.empty(); }
  // The clitics before a finite form `next` of person `slot` (0-5), ending in
  // a blank or, elided, an apostrophe: "mi ", "se ne ", "ce l'" (ce l'ho).
  std::string before(int slot, std::string_view next) const;
  // The clitics joined to the end of a form (lavati, andiamocene, facendocela).
  std::string after(int slot) const;
};

struct Error {
  enum class Kind { Unsupported, NotAVerb };
  Kind kind;
  std::string message() const {
    return kind == Kind::Unsupported ? "not a supported Italian verb"
                                     : "not an Italian infinitive";
  }
};

using Six = std::array<std::string_view, 6>;

// One row of the irregular lexicon, as views into the embedded text.
// Optional cells are absent where the row says "-" (made by rule).
struct LexEntry {
  Six pres;   // pres1 ... pres6
  Six subj6;  // subjunctive present
  Six pr6;    // passato remoto
  std::optional<std::string_view> fut_stem;  // far, sar, avr, porr
  std::optional<std::string_view> pp;
  std::optional<Six> impf6;
  std::optional<std::string_view> ger;
  std::optional<std::string_view> imp2;  // the tu imperative: di', va'
};

struct Verb {
  std::string infinitive;  // lower-cased and trimmed
  std::string stem;        // infinitive minus -are/-ere/-ire; empty for -rre
  std::string prefix;      // lexicon verbs: the part before the matched lemma
  std::optional<std::string> strong_remoto;  // prefixed: descrissi
  std::optional<std::string> strong_pp;      // prefixed: descritto
  const LexEntry* entry = nullptr;           // into the lexicon index
  Conj conj = Conj::Are;
  std::optional<VerbClass> verb_class;
  // A row of the lexicon, strong or class list names the verb or the verb
  // it ends in (descrivere: scrivere), not a bound stem.
  bool in_table = false;
  // A pronominal verb: its clitics, and the infinitive as cited (lavarsi;
  // `infinitive` is then the verb it is built on, lavare).  Empty for a
  // plain verb.
  Clitics clitics;
  std::string cited;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);
  // The verb of a lower-cased, composed word without clitics.
  static std::expected<Verb, Error> from_word(std::string word);

  // A simple-tense cell; slot = person + 3 * number.
  std::string form(Tense tense, int slot) const;
  // Joins a stem and an ending with the spelling rules at the boundary.
  static std::string attach(Conj conj, std::optional<VerbClass> verb_class, std::string_view stem,
                            std::string_view ending);
  std::string future_stem() const;
  std::string past_participle() const;
  std::string gerund() const;
  std::string present_participle() const;
  // [tu, Lei, noi, voi, Loro] by index 0-4; a pronominal verb's with its
  // clitics (lavati, si lavi, laviamoci, lavatevi, si lavino).
  std::string imperative(int index) const;
  // "avere", "essere" or "essere/avere".
  std::string_view auxiliary() const;

 private:
  std::string bare_imperative(int index) const;
  std::string rule_form(Tense tense, int slot) const;
  std::string lexicon_form(Tense tense, int slot) const;
};

// A row of the class list: the verb's class and its auxiliary ("essere"
// or "essere/avere"; avere when the list names none).
struct ClassRow {
  std::optional<VerbClass> verb_class;
  std::optional<std::string_view> auxiliary;
};
const std::unordered_map<std::string_view, ClassRow>& classes();

struct Table {
  std::string infinitive;
  std::string auxiliary;
  std::string gerund;
  std::string present_participle;
  std::string past_participle;
  std::array<std::optional<std::string>, 5> imperative;
  std::array<std::string, 6> present;
  std::array<std::string, 6> imperfect;
  std::array<std::string, 6> past_historic;
  std::array<std::string, 6> future;
  std::array<std::string, 6> conditional;
  std::array<std::string, 6> subjunctive_present;
  std::array<std::string, 6> subjunctive_imperfect;
  std::array<std::string, 6> passato_prossimo;
  std::array<std::string, 6> trapassato_prossimo;
  std::array<std::string, 6> futuro_anteriore;
  std::array<std::string, 6> condizionale_passato;
  std::array<std::string, 6> congiuntivo_passato;
  std::array<std::string, 6> congiuntivo_trapassato;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = ita::Verb;
  using Table = ita::Table;
  using Error = ita::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static constexpr Case kCase = Case::Lower;
  // Latin letters with the accented vowels of Italian spelling, either
  // precomposed or as a grave or acute combining mark, and the apostrophe
  // (which the analysis turns away as no infinitive: di').
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{Error::Kind::NotAVerb}; }
  static constexpr std::string_view kShape =
      "an Italian infinitive ends in -are, -ere, -ire or -rre, with -si for a reflexive verb";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::ita
