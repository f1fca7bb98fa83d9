// Amharic: five rows of eight person cells in Ethiopic script (perfective,
// perfect, imperfective with its auxiliary, bare non-finite imperfective and
// jussive–imperative).  A cell the verb's principal parts cannot give is absent.
//
// A verb is given by its third person masculine singular perfective.  The
// lexicon gives its principal parts; every cell is built from them by
// changing the vowel order of Ethiopic syllables (a syllable is a consonant
// row and a vowel slot), palatalising a final consonant and attaching
// prefixes, suffixes and auxiliaries, after a residue table of whole cells.
//
//   zelvo.conjugate("ሰበረ", "amh").perfective[0] -> "ሰበርኩ"
//   zelvo.conjugate("አመጣ", "amh").imperfective[0] -> "አመጣለሁ"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "language.hpp"
#include "lexicon.hpp"
#include "python/class_spec.hpp"

namespace zelvo::amh {

struct Error {
  std::string message() const { return "not an Amharic verb we know"; }
};

// One lexicon row, as views into the embedded table.
struct Row {
  std::string_view pfv;
  std::optional<std::string_view> ipfv, prf, prs, ipfvn, imp;
};

// Lemma -> principal parts (data/amh/lexicon.tsv).
const std::unordered_map<std::string_view, Row>& table();
// Lemma -> its whole cells by feature tag (data/amh/overrides.tsv).
const lexicon::ResidueIndex& overrides();

// A sequence of characters, one code point each.
using Chars = std::u32string;

struct Parts {
  Chars pfv;                   // ሰበረ
  std::optional<Chars> ipfv;   // ይሰብራል
  std::optional<Chars> prf;    // ሰብሯል
  std::optional<Chars> prs;    // kept, no cell comes from it
  std::optional<Chars> ipfvn;  // ይሰብር
  std::optional<Chars> imp;    // ስበር
};

enum class Tense { Perfective, Perfect, Imperfective, Imperative };
enum class Gender { None, Masculine, Feminine };

struct Cell {
  Tense tense = Tense::Perfective;
  int person = 0;  // 1, 2, 3, or 0 for none
  bool plural = false;
  Gender gender = Gender::None;
  bool nonfinite = false;
};

// Syllable arithmetic: the vowel slot (0..7) of an Ethiopic syllable, and
// the same consonant in another slot (other characters are left alone).
int slot_of(char32_t c);
char32_t with_slot(char32_t c, int slot);
// The last character in slot 3 (a).
Chars revowel_last(Chars s);
// The last syllable with its i-ending (palatalised where the row has a
// palatal counterpart); `jussive` also gives a ለ-final stem's consonant
// before it an i (ብላ -> ብዪ is not asked; ለ after a bare consonant).
Chars revowel_last_i(Chars s, bool jussive);
Chars push(Chars stem, std::u32string_view suffix);

struct Verb {
  Parts parts;
  std::string lemma;
  // An unlisted verb whose last consonant is long (ዘለለ, perfect ዘሏል): the
  // perfect's first person writes it twice (ዘልያለሁ).
  bool doubled = false;
  // A lemma of the lexicon or of the residue table, not read from its shape.
  bool in_table = false;

  static std::expected<Verb, Error> from_lemma(std::string_view lemma);

  Chars subject_prefix(const Cell& cell, int slot) const;
  // The non-finite imperfective without its prefix, and whether that
  // prefix was in slot 3 (ያመጣ: an a-prefix verb).
  std::optional<std::pair<Chars, bool>> imperfective_stem() const;
  std::optional<Chars> imperative_stem() const;

  // What the cells of a row share, worked out once for all the cells of a
  // table: the perfective's stem before a consonant ending (its last
  // consonant bare unless palatal) and whether that consonant takes the h
  // endings; the perfect's stem (the perfect without -al, its last
  // consonant in the plain row); the imperfective and imperative stems;
  // the jussive's stem without its prefix and the slot of that prefix.
  struct Stems {
    Chars perfective;
    bool perfective_h = false;
    std::optional<Chars> perfect;
    std::optional<std::pair<Chars, bool>> imperfective;
    std::optional<Chars> imperative;
    std::optional<Chars> jussive;
    int jussive_slot = 5;
  };
  Stems stems() const;

  // The rule-built cell (no residue) into `out` (its old content
  // replaced); false for no cell.
  bool rule(const Cell& cell, const Stems& stems, Chars& out) const;
};

namespace detail {
// The principal parts read from an unlisted perfective; nothing when its
// shape is not one the rules know.
std::optional<Parts> guess(const Chars& pfv);
}  // namespace detail

struct Table {
  std::string lemma;
  // Each row: [1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl, 3pl].
  std::array<std::optional<std::string>, 8> perfective;
  std::array<std::optional<std::string>, 8> perfect;
  std::array<std::optional<std::string>, 8> imperfective;
  std::array<std::optional<std::string>, 8> imperfective_nfin;
  // The jussive, with the imperative in its second-person cells.
  std::array<std::optional<std::string>, 8> jussive;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = amh::Verb;
  using Table = amh::Table;
  using Error = amh::Error;
  static constexpr auto analyse = &Verb::from_lemma;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "an Amharic verb is cited by its perfective, third person masculine singular, like ሰበረ";
  static const python::ClassSpec& class_spec();
  // A verb of the lexicon or the residue table, or one the Amharic source
  // lists, is known; one whose parts were guessed from its shape is not.
  static bool known(const Verb& verb);
};

}  // namespace zelvo::amh
