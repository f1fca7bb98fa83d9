// Modern Standard Arabic: the perfect and the imperfect in its three moods
// (indicative, subjunctive, jussive), active and passive, over thirteen
// person/number/gender cells, and the active imperative.
//
// A verb is found by its unvocalised perfect (typed vowels, where given,
// choose between two verbs of one spelling) and the lexicon gives its four
// vocalised principal parts (perfect and imperfect, active and passive, third
// person masculine singular).  Every cell is built from those parts by rule,
// after a residue table of whole cells for the roots the rules do not reach
// (doubly weak, hamza-hollow).  A verb outside the lexicon gets its parts
// from its spelling: a Form I verb (its imperfect vowel from its letters and
// the class guesser, data/ara/guess.tsv), a Form VII, VIII or X by its
// letters, a Form II to VI, IX or quadriliteral typed with the vowels that
// tell it from an inflected form, and the hollow and defective verbs of
// those patterns.
#pragma once

#include <array>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexicon.hpp"
#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::ara {

struct Error {
  std::string message() const { return "not an Arabic verb we know"; }
};

// One lexicon row: vocalised third person masculine singular forms, as
// views into the embedded lexicon.  A verb without a passive has neither
// passive part.
struct Parts {
  std::string_view pa;                 // perfect active, كَتَبَ
  std::string_view ia;                 // imperfect active indicative, يَكْتُبُ
  std::optional<std::string_view> pp;  // perfect passive, كُتِبَ
  std::optional<std::string_view> ip;  // imperfect passive, يُكْتَبُ
};

// A row as views into the embedded text.
struct Row {
  std::string_view pa, ia;
  std::optional<std::string_view> pp, ip;
};

using Lexicon = std::unordered_map<std::string_view, Row>;

// Unvocalised perfect -> principal parts (data/ara/lexicon.tsv).
const Lexicon& table();
// Lemma -> its whole cells by feature tag (data/ara/overrides.tsv).
const lexicon::ResidueIndex& overrides();

// One base character with the marks (vowels, shadda, sukun, tanwin) that
// follow it.
struct Unit {
  char32_t base;
  std::u32string marks;
};
using Units = std::vector<Unit>;

Units units(std::u32string_view text);

enum class Number { SG, DU, PL };
enum class Mood { Perfect, Indicative, Subjunctive, Jussive, Imperative };
enum class RootClass { Sound, Hollow, Defective, Doubled };

struct Cell {
  int person = 3;
  Number number = Number::SG;
  bool feminine = false;
  Mood mood = Mood::Indicative;
  bool passive = false;
};

struct Verb {
  Parts parts;
  std::string lemma;
  // A second verb of the lemma's spelling, chosen by typed vowels: the
  // residue cells of the lemma are not its own.
  bool alternate = false;
  // The principal parts of a verb guessed from its spelling (Form I or a
  // derived stem), which `parts` views (shared, so that a copy views the
  // same text).
  std::shared_ptr<const std::array<std::string, 4>> guessed;
  // The verb was typed with vowels but with its long ā as a bare alif, no
  // fatha before it (رَاقَصَ written راقَص, as the alif tells the vowel): its
  // cells are written the same way.
  bool bare_alif = false;

  static std::expected<Verb, Error> from_lemma(std::string_view lemma);

};

// Thirteen-cell rows are [1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f,
// 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; None where the verb has no such form
// (e.g. the passive of a verb without one).
struct Table {
  std::string lemma;
  std::array<std::optional<std::string>, 13> perfect;
  std::array<std::optional<std::string>, 13> imperfect;  // indicative
  std::array<std::optional<std::string>, 13> subjunctive;
  std::array<std::optional<std::string>, 13> jussive;
  // [2sg m, 2sg f, 2du, 2pl m, 2pl f]
  std::array<std::optional<std::string>, 5> imperative;
  std::array<std::optional<std::string>, 13> perfect_passive;
  std::array<std::optional<std::string>, 13> imperfect_passive;
  std::array<std::optional<std::string>, 13> subjunctive_passive;
  std::array<std::optional<std::string>, 13> jussive_passive;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = ara::Verb;
  using Table = ara::Table;
  using Error = ara::Error;
  static constexpr auto analyse = &Verb::from_lemma;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "an Arabic verb is cited by its perfect, third person masculine singular, like كتب";
  static const python::ClassSpec& class_spec();
  // A verb of the lexicon (or its second verb of the same spelling), or one
  // the Arabic source lists, is known; a verb whose parts were guessed from
  // its spelling is not.
  static bool known(const Verb& verb);
};

}  // namespace zelvo::ara
