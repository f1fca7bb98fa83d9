// Catalan: seven simple tenses in six persons, the gerund, the past
// participle and the five-slot imperative; there are no compound tenses.
//
//   zelvo.conjugate("parlar", "cat").present[0] -> "parlo"
//   zelvo.conjugate("aparèixer", "cat").present[0] -> "aparec"
//
// Regular verbs are made by rule from the stem (the infinitive minus its
// last two letters) and the class: -ar, -er/-re, the "pure" -ir verbs
// (dormo) and the inchoative rest (serveixo).  An embedded lexicon carries
// the irregular verbs: a row matches its lemma, or the end of a longer word
// unless it is marked exact, the part in front being carried as a prefix
// onto every form the row gives (aparèixer from parèixer).  The lexicon is
// indexed once, on the first Catalan call.  A reflexive verb (rentar-se,
// batre's) puts its proclitic pronoun in front of every finite form.
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::cat {

// The simple tenses, in table order.
enum class Tense {
  Present,
  Imperfect,
  Preterite,
  Future,
  Conditional,
  SubjunctivePresent,
  SubjunctiveImperfect,
};

// ErRe: -er and -re; PureIr: -ir without -eix- (dormo); Inchoative: -ir
// with -eix- (serveixo).
enum class Conj { Ar, ErRe, PureIr, Inchoative };

struct Error {
  enum class Kind { Unsupported, NotAVerb };
  Kind kind;
  std::string message() const {
    return kind == Kind::Unsupported ? "not a supported Catalan verb"
                                     : "not a Catalan infinitive";
  }
};

using Six = std::array<std::string_view, 6>;

// One lexicon row, as views into the embedded text.  A field is absent
// where the row says "-" (made by rule); a six-form field that does not
// hold exactly six forms is absent too.
struct LexEntry {
  std::string_view lemma;
  std::optional<Six> pres, impf, pret, subjpres, subjimpf;
  std::optional<std::string_view> fut_stem;  // tindr, far, pareixer
  std::optional<std::string_view> pp;
  std::optional<std::string_view> ger;
  std::optional<std::string_view> imp2;
  bool exact = false;  // matches only the whole word
  std::optional<std::string_view> ppf;  // the feminine participle; no cell uses it
  std::optional<std::string_view> imp2pl;
};

struct Verb {
  std::string infinitive;  // normalised, without the reflexive pronoun
  std::string stem;        // the infinitive minus its last two letters
  std::string prefix;      // the part in front of the matched lexicon lemma
  const LexEntry* entry = nullptr;
  bool reflexive = false;
  Conj conj = Conj::Ar;
  // A verb in -ndre or -ldre, conjugated with the velar -gu- of its family
  // (romanc, romangui) where its row gives no form.
  bool velar = false;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // Joins a stem and an ending with the spelling rules at the boundary.
  std::string attach(std::string_view s, std::string_view ending) const;
  // The rule-made cell; slot = person + 3 * number.
  std::string regular_form(Tense tense, int slot) const;
  // The stem of the future and the conditional.
  std::string future_stem() const;
  std::string gerund() const;
  std::string past_participle() const;

 private:
  // A finite cell without pronoun, slot = person + 3 * number: the row's
  // form behind the prefix, else the rule's; `future` is future_stem(),
  // made once for the future and conditional rows.
  std::string plain_slot(Tense tense, int slot, std::string_view future) const;
  std::string short_present(int slot) const;
  std::string with_pronoun(int slot, std::string form) const;
  friend struct Table;
};

struct Table {
  std::string infinitive;
  std::string gerund;
  std::string past_participle;
  std::array<std::optional<std::string>, 5> imperative;
  std::array<std::string, 6> present;
  std::array<std::string, 6> imperfect;
  std::array<std::string, 6> preterite;
  std::array<std::string, 6> future;
  std::array<std::string, 6> conditional;
  std::array<std::string, 6> subjunctive_present;
  std::array<std::string, 6> subjunctive_imperfect;

  static Table build(const Verb& verb);
};

// The embedded lexicon text, read-only for the life of the process.
std::string_view lexicon();

struct Language {
  static constexpr Case kCase = Case::Lower;
  using Verb = cat::Verb;
  using Table = cat::Table;
  using Error = cat::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{Error::Kind::NotAVerb}; }
  static constexpr std::string_view kShape = "a Catalan infinitive ends in -ar, -er, -re or -ir";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::cat
