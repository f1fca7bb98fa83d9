// Japanese: the five conjugation bases (katsuyou-kei) and the plain past, as
// stems and whole words without auxiliaries.
//
// A verb of the lexicon has its inflection class there (one of eight); any
// other verb-shaped dictionary form takes the class that its spelling tells
// (guessed_class in jpn.cpp).  The rules then work on the final kana of the
// dictionary form.  Positions count characters, never bytes.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::jpn {

// The lexicon's class names, in the order of their codes.
enum class VerbClass : std::uint8_t {
  ichidan,
  godan,
  godan_iku,  // 行く: past in った
  godan_u,    // 問う: past in うた
  rspecial,   // なさる: continuative in い
  suru,
  zuru,
  kuru,
};

std::optional<VerbClass> class_from_name(std::string_view name);

struct Error {
  std::string message() const { return "not a Japanese verb"; }
};

// The lexicon, indexed once: dictionary form -> class cell of the first line
// that has it.  The class cell is kept as text so that a line with an
// unknown class still shadows later lines for the same verb.
using Lexicon = std::unordered_map<std::string_view, std::string_view>;
const Lexicon& lexicon();

// Everything but the last character, and the last character.
std::pair<std::string_view, std::string_view> split_last(std::string_view text);

// The class of a verb-shaped dictionary form that the lexicon lacks: that of
// the lexicon's verbs ending in the same kanji-led verb (見切る as 切る), of a
// listed verb in kana after a te-form or a stem (持ってくる as くる, 褒めちぎる
// as ちぎる), else what the final kana and the kana before it say (-iru/-eru
// ichidan, the rest godan; する and ずる sahen).  nullopt for text that is
// not shaped like a verb.
std::optional<VerbClass> guessed_class(std::string_view dictionary_form);

struct Verb {
  std::string dictionary_form;  // the citation as the frame cleans it
  VerbClass verb_class;
  bool listed = false;  // a lexicon row gave the class

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // 0 terminal, 1 continuative, 2 irrealis, 3 hypothetical, 4 imperative,
  // 5 past.
  std::string form(int index) const;
};

struct Table {
  std::string terminal;
  std::string continuative;
  std::string irrealis;
  std::string hypothetical;
  std::string imperative;
  std::string past;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = jpn::Verb;
  using Table = jpn::Table;
  using Error = jpn::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Japanese verb is cited by its dictionary form, one word ending in -u, like 書く, 食べる or する";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::jpn
