// Portuguese: nine simple tenses, the personal infinitive and six compound
// tenses with ter in six persons, the gerund, the past participle and the
// five-slot imperative.
//
//   zelvo.conjugate("falar", "por").present[0] -> "falo"
//   zelvo.conjugate("compor", "por").preterite[2] -> "compôs"
//
// A reflexive verb is cited with its pronoun (lavar-se, queixar-se) and
// conjugated in European order: the pronoun after the verb with a hyphen
// (lavo-me, lavamo-nos), inside the future and the conditional
// (lavar-me-ei, lavar-se-ia), and before the subjunctive (que eu me lave).
//
// Regular verbs are made by rule.  Two embedded lists carry what the rules
// cannot know: the stem-changing verbs (sinto, durmo, sobes, agrido, odeio,
// proíbo, reúno), matched on the exact infinitive, and a lexicon of
// irregular verbs matched on the whole infinitive, or as the end of a
// longer word for a short list of bases that carry whole families
// (compor, desfazer, conduzir, contradizer).  Both lists are indexed once,
// on the first Portuguese call.
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::por {

enum class Person { First, Second, Third };
enum class Number { Singular, Plural };

// The simple tenses, in table order.
enum class Tense {
  Present,
  Imperfect,
  Preterite,
  Pluperfect,
  Future,
  Conditional,
  SubjunctivePresent,
  SubjunctiveImperfect,
  SubjunctiveFuture,
};

enum class Conj { Ar, Er, Ir };  // an infinitive in -or/-ôr is Er

// Labels in the stem-change list: "ei", "i", "u", "uo", "iw", "acc-i", "acc-u".
enum class StemClass { Ei, I, U, Uo, Iw, AccI, AccU };

struct Error {
  enum class Kind { Unsupported, NotAVerb };
  Kind kind;
  std::string message() const {
    return kind == Kind::Unsupported ? "not a supported Portuguese verb"
                                     : "not a Portuguese infinitive";
  }
};

using Six = std::array<std::string_view, 6>;

// One lexicon row, as views into the embedded text.  Optional fields are
// absent where the row says "-" (made by rule).
struct LexEntry {
  std::string_view lemma;
  Six pres;   // present indicative
  Six subj6;  // present subjunctive
  Six pret6;  // preterite
  std::optional<std::string_view> fut_stem;  // far, dir, trar, por
  std::optional<std::string_view> pp;
  std::optional<Six> impf6;
  std::optional<std::string_view> ger;
  std::optional<std::string_view> imp2sg;
  std::optional<std::string_view> inf_base;  // por for pôr
};

struct Verb {
  std::string infinitive;  // normalised
  std::string stem;        // infinitive minus -ar/-er/-ir; empty for -or/-ôr
  std::string prefix;      // lexicon verbs: the part before the matched lemma
  const LexEntry* entry = nullptr;
  Conj conj = Conj::Ar;
  std::optional<StemClass> stem_class;  // only for verbs without a row
  // A compound of ter or vir that no row names (detenho, convenho): the
  // base's row behind the prefix, with the accent of the longer word.
  bool shifted = false;
  // Cited with the reflexive pronoun (lavar-se): the table carries the
  // pronoun of each person, European placement.
  bool reflexive = false;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // A finite cell; slot = person + 3 * number.
  std::string form(Tense tense, int slot) const;
  // The stem of a present slot, with the verb's stem class applied.
  std::string present_stem(int slot, bool subjunctive) const;
  std::string gerund() const;
  std::string past_participle() const;
  std::string personal_infinitive(Person person, Number number) const;
  // [tu, você, nós, vós, vocês]
  std::array<std::string, 5> imperative() const;

 private:
  std::string rule_form(Tense tense, int slot) const;
  std::string lexicon_form(Tense tense, int slot) const;
};

// Joins a stem and an ending with the spelling rules at the boundary.
std::string attach(Conj conj, std::string_view stem, std::string_view ending);

// Replaces the last occurrence of `letter` in `stem` by `replacement`;
// unchanged when the letter is absent.
std::string replace_last(std::string_view stem, std::string_view letter,
                         std::string_view replacement);

struct Table {
  std::string infinitive;
  std::string gerund;
  std::string past_participle;
  std::array<std::optional<std::string>, 5> imperative;
  std::array<std::string, 6> personal_infinitive;
  std::array<std::string, 6> present;
  std::array<std::string, 6> imperfect;
  std::array<std::string, 6> preterite;
  std::array<std::string, 6> pluperfect;
  std::array<std::string, 6> future;
  std::array<std::string, 6> conditional;
  std::array<std::string, 6> subjunctive_present;
  std::array<std::string, 6> subjunctive_imperfect;
  std::array<std::string, 6> subjunctive_future;
  std::array<std::string, 6> perfeito_composto;
  std::array<std::string, 6> mais_que_perfeito_composto;
  std::array<std::string, 6> futuro_composto;
  std::array<std::string, 6> condicional_composto;
  std::array<std::string, 6> conjuntivo_perfeito;
  std::array<std::string, 6> conjuntivo_mais_que_perfeito;

  static Table build(const Verb& verb);
};

// The embedded lists, read-only for the life of the process.
std::string_view lexicon();  // irregular verbs
std::string_view classes();  // stem-changing verbs

struct Language {
  using Verb = por::Verb;
  using Table = por::Table;
  using Error = por::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static constexpr Case kCase = Case::Lower;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{Error::Kind::NotAVerb}; }
  static constexpr std::string_view kShape =
      "a Portuguese infinitive ends in -ar, -er, -ir or -or, with -se for a reflexive verb";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::por
