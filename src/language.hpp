// What a language exports to the frame: one descriptor, `<code>::Language`.
//
//   struct Language {
//     using Verb = ...; using Table = ...; using Error = ...;
//     // Analyses a citation form (Verb::from_infinitive, from_lemma, ...).
//     static std::expected<Verb, Error> analyse(std::string_view text);
//     // The characters a citation form may hold, besides a plain blank.
//     static bool writes(char32_t c);
//     // The error for input the frame turns away before analysis.
//     static Error refuse(std::string_view text);
//     // What the language's citation forms look like, one sentence, for
//     // the message of a word its analyser refuses: "a French infinitive
//     // ends in -er, -ir, -re or -oir".
//     static constexpr std::string_view kShape = "...";
//     static const python::ClassSpec& class_spec();
//     // Whether the verb (or the base of a prefixed, reflexive or compound
//     // verb) is in the language's tables; false when its forms are inferred
//     // from its spelling alone.  The result's `known` attribute.
//     static bool known(const Verb& verb);
//   };
//
// The dispatcher (module.cpp) treats every language alike through
// `run<Language>`; nothing there changes when a language is added.
#pragma once

#include <concepts>
#include <cstddef>
#include <expected>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "python/class_spec.hpp"
#include "unicode.hpp"

namespace zelvo {

template <typename L>
concept BuiltLanguage = requires(std::string_view text, char32_t c,
                                              const typename L::Verb& verb) {
  { L::analyse(text) } -> std::same_as<std::expected<typename L::Verb, typename L::Error>>;
  { L::Table::build(verb) } -> std::same_as<typename L::Table>;
  { L::writes(c) } -> std::same_as<bool>;
  { L::refuse(text) } -> std::same_as<typename L::Error>;
  { std::declval<const typename L::Error&>().message() } -> std::convertible_to<std::string>;
  { L::class_spec() } -> std::same_as<const python::ClassSpec&>;
  { L::known(verb) } -> std::same_as<bool>;
  { L::kShape } -> std::convertible_to<std::string_view>;
};

// No citation form of any language comes near this many characters; longer
// input is refused without being read further.
inline constexpr std::size_t kMaxInputChars = 256;

// How a language's citation forms are folded before its analyser reads them:
// kept as typed (the script has no case, or the analyser reads capitals
// itself), lower-cased, or lower-cased the Turkic way (I is ı, İ is i).
enum class Case : std::uint8_t { Kept, Lower, LowerTurkic };

// A language's folding: its `kCase`, or Kept when it names none.
template <typename L>
constexpr Case case_of() {
  if constexpr (requires { L::kCase; }) {
    return L::kCase;
  } else {
    return Case::Kept;
  }
}

// Why the frame turned a text away before its analyser saw it.
struct Refusal {
  enum class Reason : std::uint8_t {
    TooLong,            // more than kMaxInputChars characters
    Character,          // `character` is not one the language writes
    MarkWithoutLetter,  // `character`, a combining mark, starts a word
    MarkTwice,          // `character`, a combining mark, twice on one letter
    TooManyMarks,       // more marks on one letter than any script stacks
    NoLetter,           // a word without a letter
    HyphenAtEdge,       // a word that starts or ends with a hyphen
  };
  Reason reason;
  char32_t character = 0;
};

// What clean_citation does, with the reason when the text is turned away.
std::expected<std::string_view, Refusal> admit_citation(std::string_view text,
                                                        bool (*writes)(char32_t), Case folding,
                                                        std::string& storage);

// The citation form an analyser reads, or nullopt when `text` may not reach
// it.  It may when, white space around it aside, it has at most
// kMaxInputChars characters, each a plain blank or one the language writes,
// no word that starts with a combining mark and no letter that carries the
// same mark twice, and each word has a letter and no hyphen at either end
// (a stem, not a bare hyphen or a cut-off prefix); a zero-width joiner or
// non-joiner after a virama is dropped (it only chooses how a conjunct is
// drawn); anything else (controls,
// format characters, other scripts, digits, symbols, line breaks inside the
// word) is refused with the language's own message.  What the analyser
// gets is trimmed, has one blank between its words and is folded as
// `folding` says; it is a slice of `text` unless it had to be rewritten,
// and then it is held in `storage`.  (The text is composed before: the
// dispatcher makes it NFC.)
std::optional<std::string_view> clean_citation(std::string_view text, bool (*writes)(char32_t),
                                               Case folding, std::string& storage);

// Character classes that several languages' `writes` are made of.
namespace script {
bool is_basic_latin_letter(char32_t c);  // A-Z, a-z
bool is_latin_letter(char32_t c);        // A-Z, a-z and the accented Latin letters
bool is_cyrillic(char32_t c);            // the Cyrillic block and its supplement
bool is_combining_mark(char32_t c);      // general category Mn, Mc or Me
// The virama of the Indic scripts (Devanagari to Malayalam).
bool is_virama(char32_t c);
// Whether every zero-width joiner and non-joiner in `text` stands straight
// after `virama`.  The Indic scripts write one there (क्‍ष, a half form;
// क्‌ष, the virama shown) and the frame drops it, so that a joiner still in
// the citation of such a language stands where no script writes it.
bool joiners_follow(std::string_view text, char32_t virama);
constexpr bool one_of(char32_t c, std::u32string_view set) {
  return set.find(c) != std::u32string_view::npos;
}
// The same for a literal set (U"aeiou"), whose length is known when the
// language is compiled: no scan for its end on every call.
template <std::size_t N>
constexpr bool one_of(char32_t c, const char32_t (&set)[N]) {
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if (set[i] == c) return true;
  }
  return false;
}
}  // namespace script

}  // namespace zelvo
