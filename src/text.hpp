// Joining strings: one allocation for the whole result.  Every conjugator
// glues stems, endings, prefixes and auxiliaries this way.  And the split of
// a citation form of several words into the words that stay and the verb.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zelvo::text {

inline std::string concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view p : parts) size += p.size();
  std::string out;
  out.reserve(size);
  for (std::string_view p : parts) out += p;
  return out;
}

template <typename... Parts>
std::string concat(const Parts&... parts) {
  return concat({std::string_view(parts)...});
}

// A citation form of several words split at its last blank (U+0020): the
// words before the last, which stand unchanged in front of every form of a
// compound or light verb (काम करना, yardım etmek), and the last word, the
// verb that is conjugated.
struct Phrase {
  std::string_view prefix;  // up to and including the last blank, or empty
  std::string_view word;    // after it
};

inline Phrase split_phrase(std::string_view text) {
  std::size_t blank = text.rfind(' ');
  if (blank == std::string_view::npos) return {{}, text};
  return {text.substr(0, blank + 1), text.substr(blank + 1)};
}

}  // namespace zelvo::text
