// The spelling of Greek verb forms that the analysis and the table's rules
// share: vowels, accents and syllables, the accent of the past, and the
// endings of the present and past.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zelvo::ell {

inline constexpr std::string_view kNoForm = "∅";  // a table cell: the verb has no such form

inline constexpr std::array<std::string_view, 6> kPastEndings = {"α", "ες", "ε", "αμε", "ατε", "αν"};

inline constexpr std::array<std::string_view, 6> kPassivePast = {"ηκα",   "ηκες",  "ηκε",
                                                                 "ηκαμε", "ηκατε", "ηκαν"};

inline constexpr std::array<std::string_view, 6> kConsonantEndings = {"ω", "εις", "ει", "ουμε", "ετε", "ουν"};

// After the stressed vowel of a one-syllable stem or -ού-: (λέ)ς, ει, με, τε, νε.
inline constexpr std::array<std::string_view, 6> kVowelEndings = {"ω", "ς", "ει", "με", "τε", "νε"};

// After the stem of an -άω verb without its ά, and of an -ώ verb like it.
inline constexpr std::array<std::string_view, 6> kContractEndings = {"ώ", "άς", "ά", "ούμε", "άτε", "ούν"};

// After the stem of an -ώ verb like μπορώ.
inline constexpr std::array<std::string_view, 6> kEiEndings = {"ώ", "είς", "εί", "ούμε", "είτε", "ούν"};

inline constexpr std::array<std::string_view, 6> kContractPast = {"ούσα",   "ούσες",   "ούσε",
                                                           "ούσαμε", "ούσατε", "ούσαν"};

// The present and imperfect endings of the verbs in -μαι after their stem
// (the stem keeps its accent in the present singular and 2pl, 3pl).
inline constexpr std::array<std::string_view, 6> kMiddlePresent = {"ομαι", "εσαι", "εται",
                                                            "όμαστε", "εστε", "ονται"};

inline constexpr std::array<std::string_view, 6> kMiddlePast = {"όμουν", "όσουν", "όταν",
                                                         "όμασταν", "όσασταν", "ονταν"};

inline constexpr std::array<std::string_view, 6> kMiddleAPresent = {"άμαι", "άσαι", "άται",
                                                             "όμαστε", "άστε", "ούνται"};

inline constexpr std::array<std::string_view, 6> kMiddleAPast = {"όμουν", "όσουν", "όταν",
                                                          "όμασταν", "όσασταν", "ούνταν"};

inline constexpr std::array<std::string_view, 6> kMiddleIePresent = {"ιέμαι", "ιέσαι", "ιέται",
                                                              "ιόμαστε", "ιέστε", "ιούνται"};

inline constexpr std::array<std::string_view, 6> kMiddleOuPresent = {"ούμαι", "είσαι", "είται",
                                                              "ούμαστε", "είστε", "ούνται"};

// The imperfect of -ιέμαι and of -ούμαι alike: αγαπιόμουν, θεωριόμουν.
inline constexpr std::array<std::string_view, 6> kMiddleIePast = {"ιόμουν", "ιόσουν", "ιόταν",
                                                           "ιόμασταν", "ιόσασταν", "ιόνταν"};

inline constexpr std::array<std::string_view, 6> kMiddleWPresent = {"ώμαι", "άσαι", "άται",
                                                             "ώμαστε", "άστε", "ώνται"};

inline constexpr std::array<std::string_view, 6> kMiddleWPast = {"ώμουν", "ώσουν", "ώταν",
                                                          "ώμασταν", "ώσασταν", "ώνταν"};

// Letters and accents; spelling.cpp says how each reads a word.
bool has_letter(std::string_view text);      // a Greek letter anywhere
char32_t unstressed(char32_t c);             // the vowel without its accent
std::u32string plain(std::string_view word);  // the word with no accent at all
std::string plain_utf8(std::string_view word);
std::size_t syllables(std::string_view word);
bool plain_vowel(char32_t c);  // αεηιουω, unaccented
// The unaccented word with the accent on the `from_end`-th syllable from its end.
std::string stress(std::u32string word, std::size_t from_end);
std::u32string joined(std::string_view stem, std::string_view ending);
// A past form: stem and ending, augmented and accented as the past is.
std::string past(std::string_view stem, std::string_view ending);
std::u32string sigmatic(std::u32string passive);
std::string unaccented(std::string_view word);  // a one-syllable form without its accent

}  // namespace zelvo::ell
