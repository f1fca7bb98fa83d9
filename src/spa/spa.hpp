// Spanish: eight simple tenses (the future subjunctive included) and seven
// compound tenses with haber in six persons, the gerund, the past participle
// and the five-slot imperative.
//
// Regular verbs are made by rule.  Two embedded lists carry what the rules
// cannot know: the stem-changing verbs (pienso, duermo, pido, envío, actúo),
// matched on the exact infinitive, and a small lexicon of irregular bases
// matched as suffixes, so that one row serves a whole family (poner ->
// proponer; the bound stem ducir -> conducir).  Both are indexed once, on
// the first Spanish request, with views into the embedded text.
#pragma once

#include <array>
#include <cstddef>
#include <expected>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::spa {

enum class Person { First, Second, Third };
enum class Number { Singular, Plural };

// The simple tenses, in table order.
enum class Tense {
  Present,
  Imperfect,
  Preterite,
  Future,
  Conditional,
  SubjunctivePresent,
  SubjunctiveImperfect,
  SubjunctiveFuture,
};

enum class Conj { Ar, Er, Ir };  // an infinitive in -ír is Ir

// Labels in the stem-change list: "ie", "ue", "ei", "acc-i", "acc-u", "ien".
enum class StemClass { Ie, Ue, Ei, AccI, AccU, Ien };

struct Error {
  enum class Kind { Unsupported, NotAVerb };
  Kind kind;
  std::string message() const {
    return kind == Kind::Unsupported ? "not a supported Spanish verb"
                                     : "not a Spanish infinitive";
  }
};

// One row of the irregular lexicon, as views into the embedded text.
// Optional fields are absent where the row says "-" (derived by rule).
struct LexEntry {
  std::array<std::string_view, 6> pres;  // pres1 ... pres6
  std::string_view subj;                 // a stem (teng) or six forms "a,b,..."
  std::string_view pp;
  std::optional<std::string_view> pret1;     // strong preterite (puse, tuve)
  std::optional<std::string_view> fut_stem;  // pondr, habr
  std::optional<std::array<std::string_view, 6>> impf6;
  std::optional<std::string_view> ger;
  std::optional<std::string_view> imp2sg;  // pon, ten, sal, haz, di, ve
  std::optional<std::array<std::string_view, 6>> pret6;
};

struct Verb {
  std::string infinitive;  // normalised, without "se"
  std::string stem;        // infinitive minus -ar/-er/-ir/-ír (prefix included)
  std::string prefix;      // lexicon verbs: the part before the matched lemma
  std::optional<LexEntry> entry;
  bool reflexive = false;
  Conj conj = Conj::Ar;
  std::optional<StemClass> stem_class;  // only for verbs without a row

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // A finite cell with its proclitic pronoun for a reflexive verb.
  std::string conjugate(Tense tense, Person person, Number number) const;
  // The same cell without pronoun; slot = person + 3 * number.
  std::string plain(Tense tense, int slot) const;
  // The rule-made cell, for verbs without a row and the cells a row leaves
  // to derivation.
  std::string regular_form(Tense tense, int slot) const;
  // The stem a present, preterite or subjunctive slot takes, joined to `ending`.
  std::string attach_slot(Tense tense, int slot, std::string_view ending) const;
  // Joins a stem and an ending with the spelling rules at the boundary.
  std::string attach_stem(std::string_view s, std::string_view ending) const;
  std::string attach(std::string_view ending) const { return attach_stem(stem, ending); }
  // The stem of -ir verbs with the unstressed vowel raised (sint-, durm-, pid-).
  const std::string& raised_stem() const { return raised_; }
  std::string gerund() const;
  std::string past_participle() const;
  // Imperative slots: (Second, Singular) tú, (Third, Singular) usted,
  // (First, Plural) nosotros, (Second, Plural) vosotros, (Third, Plural) ustedes.
  std::optional<std::string> imperative(Person person, Number number) const;

 private:
  // The two stems that differ from `stem` by a vowel, made once by
  // from_infinitive.
  std::string raised_;
  std::string stressed_;

  std::string make_raised_stem() const;
  std::string make_stressed_stem() const;
  std::string prefixed(std::string_view form) const;
  const std::string& stressed_stem() const { return stressed_; }
  std::string lexicon_form(Tense tense, int slot) const;
  std::optional<std::string> preterite_third_plural() const;
  std::string bare_imperative(Person person, Number number) const;
};

// Replaces the last occurrence of any of `letters` (one or two letters) in
// `text` by `replacement`; unchanged when none occurs.
std::string replace_last(std::string_view text, std::initializer_list<std::string_view> letters,
                         std::string_view replacement);

// The syllable nuclei of a word, as character positions: in each maximal run
// of vowels every strong nucleus (a e o á é ó í ú) counts on its own, and a
// run without one counts once, at its last vowel.
std::vector<std::size_t> nuclei(std::u32string_view word);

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
  std::array<std::string, 6> subjunctive_future;
  std::array<std::string, 6> perfecto_compuesto;
  std::array<std::string, 6> pluscuamperfecto;
  std::array<std::string, 6> preterito_anterior;
  std::array<std::string, 6> futuro_perfecto;
  std::array<std::string, 6> condicional_perfecto;
  std::array<std::string, 6> subjuntivo_perfecto;
  std::array<std::string, 6> subjuntivo_pluscuamperfecto;

  static Table build(const Verb& verb);
};

// The embedded lists, read-only for the life of the process.
std::string_view lexicon();  // irregular bases
std::string_view classes();  // stem-changing verbs

struct Language {
  static constexpr Case kCase = Case::Lower;
  using Verb = spa::Verb;
  using Table = spa::Table;
  using Error = spa::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{Error::Kind::NotAVerb}; }
  static constexpr std::string_view kShape =
      "a Spanish infinitive ends in -ar, -er or -ir, with -se for a reflexive verb";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::spa
