// What the Danish, Norwegian Bokmål and Swedish conjugators share: the
// analysis of a citation form (case choice, the infinitive particle, the
// letters a word may hold), the reading of an unlisted compound (opp+ta,
// för+stå), and for Danish and Norwegian the stem rule.  Danish and
// Norwegian write their verbs alike: an infinitive in unstressed -e (or a
// stressed vowel: bo, gå), a stem without that e, and a deponent in -s.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelvo::scandinavian {

// a e i o u y æ ø å, lower case only.
bool is_vowel(char32_t c);

// The infinitive without its final e when a character other than a vowel
// precedes that e (huske -> husk, være -> vær, se -> s); otherwise the whole
// infinitive (bo -> bo, kue -> kue, and the word "e" itself).
std::string_view stem(std::string_view infinitive);

// infinitive + "nde" after a final e, else + "ende" (huskende, boende).
std::string present_participle(std::string_view infinitive);

// A verb whose infinitive ends in the byte "s" (lykkes, synes).
inline bool is_s_verb(std::string_view infinitive) {
  return !infinitive.empty() && infinitive.back() == 's';
}

// The letters both languages write: a-z, æ ø å and é, in either case, and
// the hyphen-minus of compounds.
bool is_word_char(char32_t c);

// The analysed infinitive of `input` (a citation as the frame hands it:
// trimmed, one blank between words, case kept), or nothing when it is not a
// word: the text as written when `is_lemma` knows it, else
// its lower-case form when that is a lemma, else as written (an unknown word
// keeps its capitals); a leading `particle` ("at ", "å ") dropped when more
// follows, and the case chosen again for the word that remains; the result
// must be non-empty and hold only characters that `is_letter` accepts.
std::optional<std::string> analyse(std::string_view input, std::string_view particle,
                                   bool (*is_lemma)(std::string_view),
                                   bool (*is_letter)(char32_t));

// A citation of a verb with the words that follow it: a particle verb (ta
// på, gå av) or a reflexive one (höra av sig, ta på seg).
struct Phrase {
  std::string verb;  // the first word, analysed as `analyse` does
  std::string tail;  // "" or the words after it, each after one blank: " på sig"
};

// The phrase of `input` (a citation as the frame hands it: trimmed, one
// blank between words): a leading infinitive marker `particle` ("att ", "å ",
// "at ", in any case) dropped when more follows, the first word analysed by
// `analyse`, the words after it kept (in lower case when the verb was typed
// with capitals that the lexicon does not have); nothing when the verb is
// not a word or a word after it is none of `particles` (the language's verb
// particles and its reflexive pronoun: på, av, sig), so that two words that
// are no particle verb ("spi se") stay refused.  Where `is_known` is given
// and knows the verb, up to three other words of letters may follow it too:
// an idiom with a noun (slå sig i slang, ha råd).
std::optional<Phrase> analyse_phrase(std::string_view input, std::string_view particle,
                                     bool (*is_lemma)(std::string_view),
                                     bool (*is_letter)(char32_t),
                                     std::span<const std::string_view> particles,
                                     bool (*is_known)(std::string_view) = nullptr);

// Whether the words of `tail` hold the reflexive pronoun `reflexive` (sig,
// seg) as a word of its own.
bool has_word(std::string_view tail, std::string_view reflexive);

// `tail` with each word `reflexive` replaced by `pronoun` (på sig -> på mig).
std::string replace_word(std::string_view tail, std::string_view reflexive,
                         std::string_view pronoun);

// The compound reading of a word that has no lexicon line: the byte length
// of its first part when the rest is a listed verb (`is_lemma`) and the first
// part is made of `prefixes` (opp+ta, gjen+inn+ta) or is a word of its own
// (at least three characters, before a base of at least four: kart+legge;
// a shorter base would read klatre as kla+tre).
// The longest base wins; nothing when no split fits.
std::optional<std::size_t> compound_head(std::string_view word,
                                         std::span<const std::string_view> prefixes,
                                         bool (*is_lemma)(std::string_view));

// Whether a verb without a line of the table is one of the language's
// source (`is_attested`): as written, or as a compound (compound_head) on a
// base that the source lists; a word typed with capitals also in lower
// case, as the source writes its verbs.
bool known_in_source(std::string_view word, std::span<const std::string_view> prefixes,
                     bool (*is_attested)(std::string_view));

}  // namespace zelvo::scandinavian
