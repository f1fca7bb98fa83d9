// Character names, for messages that point at one character of the input.
#pragma once

#include <string>

namespace zelvo::unicode {

// The character's Unicode name ("DIGIT FOUR", "HANGUL SYLLABLE GAG"), or an
// empty string for one that has none (controls, private use, unassigned).
std::string name(char32_t c);

// The character as a message shows it: "U+0034 DIGIT FOUR"; one without a
// name by its label, "U+0009 <control>", "U+E000 <private-use>".
std::string describe(char32_t c);

}  // namespace zelvo::unicode
