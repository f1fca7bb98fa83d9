// What the Turkic conjugators share in reading a citation form: its case
// folded, its blanks made single, and a compound split before its last
// word.  Turkic languages make many verbs of a noun (or a converb) and a
// light verb: Uzbek javob bermoq, Turkmen alyp barmak, Kazakh ауа жұту,
// Azerbaijani kömək etmək.  Only the last word is conjugated; the words
// before it stand unchanged in front of every form (javob beradi).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::turkic {

// How a language lower-cases I: as i (Kazakh, Tatar, Turkmen, Uzbek), or
// the Turkish way, I as ı and İ as i (Azerbaijani).
enum class Capitals { Plain, DottedI };

// A citation form as read: trimmed, in lower case, one blank between its
// words.  `head` is where its last word (the verb that is conjugated)
// starts, 0 for a single word.
struct Phrase {
  std::string text;
  std::size_t head = 0;

  // The words before the verb with the blank after them ("javob "), empty
  // for a single word.
  std::string_view words() const { return std::string_view(text).substr(0, head); }
  // The verb: the last word.
  std::string_view verb() const { return std::string_view(text).substr(head); }
  // Finds the last word again after `text` was rewritten (a letter spelt
  // with more or fewer bytes moves it).
  void find_head() {
    const std::size_t last = text.rfind(' ');
    head = last == std::string::npos ? 0 : last + 1;
  }
};

// The phrase of a typed citation form, or nothing when it is empty or holds
// white space other than blanks (a tab, a line break).
std::optional<Phrase> read(std::string_view typed, Capitals capitals);

// The row of `table` (keyed by string_view) for a phrase: the whole
// compound's, else its verb's.  A row for the whole compound makes the
// whole its verb (head 0): that row's cells are its forms as they stand.
template <typename Map>
typename Map::const_iterator find_row(const Map& table, Phrase& phrase) {
  auto it = table.find(std::string_view(phrase.text));
  if (it != table.end() || phrase.head == 0) {
    phrase.head = 0;
    return it;
  }
  return table.find(phrase.verb());
}

// A compound is known when the whole is, or its verb: `listed` says whether
// one word or phrase is.
template <typename Listed>
bool known(std::string_view text, std::size_t head, Listed&& listed) {
  return listed(text) || (head != 0 && listed(text.substr(head)));
}

// The words put in front of a cell of the verb (nothing stays nothing).
inline void put_words(std::string_view words, std::optional<std::string>& cell) {
  if (cell && !words.empty()) cell->insert(0, words);
}

template <std::size_t N>
void put_words(std::string_view words, std::array<std::optional<std::string>, N>& cells) {
  if (words.empty()) return;
  for (auto& cell : cells) put_words(words, cell);
}

}  // namespace zelvo::turkic
