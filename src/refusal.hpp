// The messages of refused input.  Every language's ValueError reads the
// same way: its own message, the input as Python's repr shows it (cut), and
// why, in parentheses:
//
//   not a French infinitive: 'par1er' (holds U+0031 DIGIT ONE, which French does not write)
//   not a supported French verb: 'xyz' (a French infinitive ends in -er, -ir, -re or -oir)
//
// The frame tells the reasons it can see (empty, too long, a character the
// language does not write, a mark or hyphen out of place); for a word its
// analyser refuses, the language's `kShape` says what its citation forms
// look like.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "language.hpp"

namespace zelvo {

// At most this many characters of the input's repr are shown; a longer one
// is cut and ends in "…".
inline constexpr std::size_t kShownReprChars = 60;

// Why `text` was refused: the frame's reason, in words.
std::string refusal_reason(const Refusal& refusal, std::string_view language);

// The reason when the analyser refused `citation` (what the frame made of
// the input): "empty input" when nothing is left, else the language's shape.
std::string_view analysis_reason(std::string_view citation, std::string_view shape);

// "<head>: <shown> (<reason>)".
std::string refusal_message(std::string_view head, std::string_view shown, std::string_view reason);

}  // namespace zelvo
