// Romanian: five simple and six analytic rows in six persons, the gerund, the
// past participle and the two-slot imperative; every cell is filled.
//
// The infinitive (with or without the particle "a ") is read by its ending
// (-a, -ea, -e, -i, -î) and a conjugation class: the default of its ending,
// or the class the class list names for it (gusta a-bare, dormi i-bare).
// The rules then build every form from the stem; the principal-parts
// lexicon supplies, cell by cell, what they would get wrong (the present of
// fi, the participle tras, the perfect trase).  A verb in neither table, or
// a cell its row leaves empty, is made by rule, with the class guessed from
// the word's shape where the list has none; a verb in neither table built
// with prefixes on a listed one (propune, adormi) conjugates like it.
//
// A reflexive verb is cited with its pronoun, accusative (a se spăla, se
// spăla) or dative (a-și aminti, își aminti): the pronoun of each person
// stands before the verb (mă spăl, îmi amintesc), in its short form joined
// by a hyphen before the auxiliaries am, aș (m-am spălat, mi-aș aminti),
// and after the imperative and the gerund (spală-te, amintindu-și).
//
//   zelvo.conjugate("lucra", "ron").present[0] -> "lucrez"
//   zelvo.conjugate("a merge", "ron").pluperfect[0] -> "mersesem"
#pragma once

#include <array>
#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::ron {

// The end of the infinitive: -a (not after e), -ea, -e, -i, -î.
enum class Ending { A, Ea, E, I, Ih };

// The conjugation classes, named in the class list by the labels "a-ez",
// "a-bare", "ea", "e", "i-esc", "i-bare", "ih-asc", "ih-bare".
enum class Class { AEz, ABare, Ea, E, IEsc, IBare, IhAsc, IhBare };

enum class Person { First, Second, Third };
enum class Number { Singular, Plural };
enum class Tense { Imperfect, SimplePerfect, Pluperfect };

struct Error {
  std::string message() const { return "not a Romanian infinitive"; }
};

// One line of the principal-parts lexicon: twelve cells, each empty where
// the rule makes the form.  The views point into the embedded table, which
// lives as long as the process.
struct Row {
  enum Field : std::size_t {
    Prs1sg, Prs2sg, Prs3sg, Prs1pl, Prs2pl, Prs3pl,
    Sbjv3, Imp2sg, Ptcp, Ger, Ipfv1sg, Pfv3sg,
  };
  static constexpr std::size_t kFields = 12;
  std::array<std::string_view, kFields> cells{};

  std::optional<std::string_view> get(Field f) const {
    if (cells[f].empty()) return std::nullopt;
    return cells[f];
  }
};

// The two embedded tables, keyed by the infinitive without "a " (parsed on
// first use, read-only afterwards).
const std::unordered_map<std::string_view, Row>& rows();
const std::unordered_map<std::string_view, Class>& classes();

// The class a label of the class list names, or none.
std::optional<Class> class_of_label(std::string_view label);

// The class of a word without a class row: for -a, -i, -î, the class of
// the verbs of the source that share its last four letters or more, where
// the learned guesser (data/ron/guess.tsv) has them; else the default of
// its ending (ea, e, i-esc, ih-asc); for -a, a-bare for the endings that
// mostly go without -ez (aplica, cânta, jura), a-ez for -chea, -ghea
// (veghez), else by its syllables and stem vowel (spăla, înceta: a-bare;
// lucra, delimita: a-ez).
Class guess_class(std::string_view word);

// The stem before a 2sg -i: a final st, sc, șc, s, d, t turns into șt, șt,
// șt, ș, z, ț (gust -> gușt, casc -> cașt, cad -> caz).
std::string palatalize(std::string_view stem);
// A stem in -sc, -șc before -i, -e: -șt (casc: caști, caște); none for any
// other stem.
std::optional<std::string> sc_to_st(std::string_view stem);
// The stressed stem of the 3rd persons: the last e or o, when no a, ă, â, î,
// i or u comes after it, opens to ea or oa (dorm -> doarm, merg -> mearg).
std::string diphthongize(std::string_view stem);
// The stressed stem of an -a verb without -ez (present singular and 3pl,
// subjunctive 3rd): a stem of one syllable (after în-, îm-) whose vowel is
// ă opens it to a (lăsa: las, lași, lasă, lase; încărca: încarc); none for
// any other stem.  Some keep ă, e before -i, -e (spăl, speli, spală, spele).
std::optional<std::string> open_a(std::string_view stem);
// The unstressed stem of an -a verb without -ez before -i and -e (present
// 2sg, subjunctive 3rd): a stem of two syllables or more whose last vowel
// is ă turns it e (număr: numeri, numere; învăț: înveți); none for any other.
std::optional<std::string> front_a(std::string_view stem);
// Whether the last vowel of an -a stem without -ez is an e of the last of
// two syllables or more (after în-, îm-), which the stress does not reach
// and which stays e in the 3rd persons (fulger: fulgeră; judec: judecă).
bool last_e_unstressed(std::string_view stem);

// The reflexive pronoun a verb is cited with: none, accusative (se spăla)
// or dative (își aminti).
enum class Reflexive { None, Accusative, Dative };

struct Verb {
  std::string infinitive;  // normalised, without "a " and the pronoun
  Reflexive reflexive = Reflexive::None;
  Row row;                 // the lexicon line, or all cells empty
  Ending ending = Ending::A;
  Class klass = Class::AEz;
  bool listed_class = false;  // the class list names the class
  // A word in neither table built on a listed verb (propune on pune): the
  // bytes of its prefixes; the row and class are the base's, and each row
  // cell takes the prefix.
  std::size_t prefix_size = 0;
  // The row or class tables name the verb or the verb it is built on.
  bool in_table = false;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The stem: the infinitive without its ending.
  std::string_view stem() const;
  // A verb in -chea, -ghea (veghea): vegheat, veghind, perfect veghe.
  bool palatal_ea() const;
  // A cell of the row, with the prefix of a compound; none when empty.
  std::optional<std::string> cell(Row::Field field) const;
  std::string present(Person person, Number number) const;
  std::string indicative(Tense tense, Person person, Number number) const;
  std::string participle() const;
  std::string gerund() const;
  // The base of the simple perfect and the pluperfect (lucra, trase, fu).
  std::string perfect_base() const;
  // The perfect base before -i, -și and the pluperfect's -se: the last
  // vowel of a base in -se is raised (trase -> trăse, scoase -> scose).
  static std::string reduce(std::string_view base);
};

struct Table {
  std::string infinitive;
  std::string gerund;
  std::string participle;
  std::array<std::string, 2> imperative;
  std::array<std::string, 6> present;
  std::array<std::string, 6> imperfect;
  std::array<std::string, 6> simple_perfect;
  std::array<std::string, 6> pluperfect;
  std::array<std::string, 6> subjunctive;
  std::array<std::string, 6> perfect_compus;
  std::array<std::string, 6> viitor;
  std::array<std::string, 6> conditional_prezent;
  std::array<std::string, 6> subjunctive_perfect;
  std::array<std::string, 6> conditional_perfect;
  std::array<std::string, 6> viitor_anterior;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = ron::Verb;
  using Table = ron::Table;
  using Error = ron::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static constexpr Case kCase = Case::Lower;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Romanian infinitive ends in -a, -ea, -e, -i or -î, with a before it or not";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::ron
