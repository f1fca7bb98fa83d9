// French: seven simple and seven compound tenses (with être or avoir) in six
// persons, the two participles and the three-slot imperative.
//
// Three regular patterns (-er, -ir of the finir type, -dre of the rendre
// type) are built by rule; everything else comes from a small lexicon of
// principal parts (data/fra/lexicon.tsv) whose rows stand for whole
// families: a verb takes the row whose lemma is its longest suffix and
// keeps the rest as a prefix (revenir = re + venir).
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::fra {

enum class Person { First, Second, Third };
enum class Number { Singular, Plural };

// The simple tenses, in table order.
enum class Tense {
  Present,
  Imperfect,
  PastHistoric,
  Future,
  Conditional,
  SubjunctivePresent,
  SubjunctiveImperfect,
};

enum class Group { Er, Ir, Dre, Lexical };

// The em dash that marks a form that does not exist.
inline constexpr std::string_view kDash = "—";

// One row of the principal-part lexicon (the lemma is the lookup key and
// is not kept).  Views point into the embedded table text.
struct LexEntry {
  std::array<std::string_view, 6> present;
  std::string_view subj_sg;  // subjunctive stem of 1sg, 2sg, 3sg, 3pl
  std::string_view subj_pl;  // subjunctive stem of 1pl, 2pl
  std::string_view ps1;      // passé simple 1sg: selects the series
  std::string_view fut_stem;
  std::string_view pp;
  std::optional<std::string_view> impf_stem;
  std::optional<std::string_view> prsp;
  std::optional<std::array<std::string_view, 6>> subj6;
  std::optional<std::array<std::string_view, 3>> imp3;
};

// A row from its TAB-split fields; nothing for a malformed row (fewer than
// twelve fields, or a comma column that does not split into six / three).
std::optional<LexEntry> parse_entry(std::span<const std::string_view> fields);

struct Lexical {
  std::string prefix;
  std::span<const LexEntry> entries;  // never empty; the first one is used
};

// Longest-suffix lookup: the word minus the matched lemma, and every row
// with that lemma in file order (views into the lexicon, indexed once).
std::optional<Lexical> lexical(std::string_view word);

struct Error {
  enum class Kind { Unsupported, NotAVerb } kind;
  std::string message() const {
    return kind == Kind::Unsupported ? "not a supported French verb" : "not a French infinitive";
  }
};

struct Verb {
  std::string infinitive;  // normalised, without the reflexive pronoun
  std::string stem;        // Er, Ir, Dre: the infinitive minus two bytes
  std::string prefix;      // Lexical: what precedes the matched lemma
  Group group = Group::Er;
  bool pronominal = false;
  bool en = false;  // s'en aller: the pronoun en follows the reflexive one
  std::span<const LexEntry> entries;  // Lexical only; rows of the lexicon

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // One simple-tense cell, clitic included.
  std::string conjugate(Tense tense, Person person, Number number) const;
  // The -er stem with its vowel or consonant alternation (lève, appelle,
  // paie); `future` keeps é (céderai).
  std::string mute_stem(bool future) const;
  // Stem + ending, with e after g and ç for c before a, o, â.
  static std::string attach(std::string_view stem, std::string_view ending);
  // Whether me, te, se elide before `form`.
  bool elides(std::string_view form) const;
  // The reflexive pronoun before a form (none for a plain verb or "—"),
  // with en after it for s'en aller (m'en vais, nous en allons).
  std::string cliticize(std::string form, Person person, Number number) const;
  std::optional<std::string> imperative_bare(Person person, Number number) const;
  std::optional<std::string> imperative(Person person, Number number) const;
  std::string past_participle() const;
  std::string present_participle() const;
  // "être" or "avoir" for the compound tenses.
  bool takes_etre() const;
  // The infinitive with its pronouns: se laver, s'appeler, s'en aller.
  std::string full_infinitive() const;

 private:
  // Er only: mute_stem(false) and mute_stem(true), made once by
  // from_infinitive.
  std::string muted_;
  std::string muted_future_;

  std::string lexical_cell(Tense tense, int slot) const;
  std::string regular_cell(Tense tense, int slot) const;
  std::string imperfect_stem() const;
};

struct Table {
  std::string infinitive;
  std::string auxiliary;
  std::string present_participle;
  std::string past_participle;
  std::array<std::optional<std::string>, 3> imperative;
  std::array<std::string, 6> present;
  std::array<std::string, 6> imperfect;
  std::array<std::string, 6> past_historic;
  std::array<std::string, 6> future;
  std::array<std::string, 6> conditional;
  std::array<std::string, 6> subjunctive_present;
  std::array<std::string, 6> subjunctive_imperfect;
  std::array<std::string, 6> passe_compose;
  std::array<std::string, 6> plus_que_parfait;
  std::array<std::string, 6> passe_anterieur;
  std::array<std::string, 6> futur_anterieur;
  std::array<std::string, 6> conditionnel_passe;
  std::array<std::string, 6> subjonctif_passe;
  std::array<std::string, 6> subjonctif_plus_que_parfait;

  static Table build(const Verb& verb);
};

struct Language {
  static constexpr Case kCase = Case::Lower;
  using Verb = fra::Verb;
  using Table = fra::Table;
  using Error = fra::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{Error::Kind::NotAVerb}; }
  static constexpr std::string_view kShape = "a French infinitive ends in -er, -ir, -re or -oir";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::fra
