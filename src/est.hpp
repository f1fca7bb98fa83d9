// Estonian: the present, past and conditional in six persons, the
// imperative, the present and past impersonal, the quotative, three
// participles and the perfect and pluperfect (olema + nud-participle).
//
// Everything irregular (gradation, the da-infinitive, the past, the
// impersonal) comes from twelve principal parts: a lexicon row's, else
// guessed from the shape of the ma-infinitive (conjugation type, strong or
// weak grade, gradation).  The rules only add the endings; Estonian has no
// vowel harmony, so each ending has one form.
//
//   zelvo.conjugate("elama", "est").present[0] -> "elan"
//   zelvo.conjugate("andma", "est").imperative[1] -> "andku"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "principal_parts.hpp"
#include "python/class_spec.hpp"

namespace zelvo::est {

// The twelve principal parts of a lexicon row and of Verb::cells, in
// column order: present 1sg (annan), present 3sg (annab), da-infinitive
// (anda), past 1sg (andsin), nud-participle (andnud), tud-participle
// (antud), imperative 2sg (anna), jussive (andku), present impersonal
// (antakse), past 3sg (andis), present participle (andev), present 3pl
// (on: olema).
enum Cell : int { kP1sg, kP3sg, kDa, kPst1sg, kNud, kTud, kImp2sg, kGu, kTakse, kPst3sg,
                  kVPtcp, kP3pl };

// One lexicon row: a form in each cell it lists.
using Row = principal_parts::Cells<12>;

// The lexicon: ma-infinitive -> row, parsed once on first use.
const std::unordered_map<std::string_view, Row>& lexicon();

struct Error {
  std::string message() const { return "not an Estonian ma-infinitive"; }
};

// What Verb::nonfinite can build.
enum class Form : unsigned char {
  ma,          // the ma-infinitive itself: elama
  mas,         // inessive: elamas
  mast,        // elative: elamast
  maks,        // translative: elamaks
  mata,        // abessive: elamata
  da,          // da-infinitive: elada
  nud,         // nud-participle: elanud
  tud,         // tud-participle: elatud
  v,           // present participle: elav
  tav,         // present impersonal participle: elatav
  tama,        // impersonal ma-infinitive: elatama
};

struct Verb {
  std::string infinitive;  // lower-cased and trimmed
  // The principal parts in the order of Row: the lexicon row's cells, or,
  // for a verb without a row, the guesses from the infinitive's shape.
  std::array<std::optional<std::string>, 12> cells;
  bool listed = false;  // the lexicon has a row for the infinitive

  std::optional<std::string_view> cell(int index) const {
    if (!cells[index]) return std::nullopt;
    return std::string_view(*cells[index]);
  }

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::string_view stem() const;  // the infinitive without "ma"
  std::string weak() const;       // present stem: anna-
  std::string tud() const;        // antud
  std::string t_base() const;     // tud without "ud": ant-

  // The third persons of the present, which a row may list whole (on,
  // ongi: olema), and the past 3sg on the past stem (elas from elasi-);
  // the other persons are the stems with their endings.
  std::string present_third(bool plural) const;
  std::string past_3sg(std::string_view past_stem) const;
  // The 2sg imperative, absent where the verb has no bare stem; the other
  // slots stand on the jussive.
  std::optional<std::string> imperative_2sg() const;
  std::string nonfinite(Form form) const;
  std::string jussive() const;
};

struct Table {
  std::string infinitive;
  std::string da_infinitive;
  std::array<std::string, 6> present;
  std::array<std::string, 6> past;
  std::array<std::string, 6> conditional;
  std::array<std::optional<std::string>, 4> imperative;  // [2sg, 3sg, 1pl, 2pl]
  std::string present_impersonal;
  std::string past_impersonal;
  std::string quotative;
  std::string present_participle;
  std::string nud_participle;
  std::string tud_participle;
  std::array<std::string, 6> perfect;
  std::array<std::string, 6> pluperfect;

  static Table build(const Verb& verb);
};

namespace detail {
// The twelve principal parts guessed from a ma-infinitive's stem S (the
// infinitive without "ma"), in the order of Row; all empty when S is too
// short to say anything.
std::array<std::string, 12> guess(std::string_view stem);
}  // namespace detail

struct Language {
  static constexpr Case kCase = Case::Lower;
  using Verb = est::Verb;
  using Table = est::Table;
  using Error = est::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "an Estonian ma-infinitive ends in -ma";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::est
