// The model of unknown verbs (fin/model.cpp): what the analyser and the
// table take from it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zelvo::fin::model {

// The guessed principal parts of an infinitive, in the order of Row
// (CellIndex); an empty cell has no guess.
using Guess = std::array<std::u32string, 12>;
Guess guess(std::string_view lemma);

// Whether endings on `stem` take back vowels, `infinitive` being its verb.
bool back_stem(std::string_view stem, std::string_view infinitive);

// The verb of its own that a compound ends in (esitehdä: tehdä), or empty.
std::string_view own_verb_ending(std::string_view infinitive);

}  // namespace zelvo::fin::model
