// Joining strings: one allocation for the whole result.  Every conjugator
// glues stems, endings, prefixes and auxiliaries this way.  And the split of
// a citation form of several words into the words that stay and the verb.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::text {

// `out` becomes the parts joined, written in one allocation of the exact
// size (a cell overwritten in its place in a table being built); no part may
// be a view into `out` itself.  The callback returns the size it wrote, not
// its second argument: libstdc++ 12 passes the new capacity there, not the
// size asked for.
inline void assign_concat(std::string& out, std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view p : parts) size += p.size();
  out.resize_and_overwrite(size, [parts, size](char* data, std::size_t) {
    for (std::string_view p : parts) {
      if (!p.empty()) std::memcpy(data, p.data(), p.size());
      data += p.size();
    }
    return size;
  });
}

template <typename... Parts>
void assign_concat(std::string& out, const Parts&... parts) {
  assign_concat(out, {std::string_view(parts)...});
}

inline std::string concat(std::initializer_list<std::string_view> parts) {
  std::string out;
  assign_concat(out, parts);
  return out;
}

template <typename... Parts>
std::string concat(const Parts&... parts) {
  return concat({std::string_view(parts)...});
}

// The parts joined as a present optional cell, written in place (no string
// is moved into the optional).
template <typename... Parts>
std::optional<std::string> optional_concat(const Parts&... parts) {
  std::optional<std::string> out(std::in_place);
  assign_concat(*out, parts...);
  return out;
}

// Appends the parts to `out` with at most one allocation: a cell written in
// its place in a table being built, with no temporary moved in (no part may
// be a view into `out` itself).
inline void concat_into(std::string& out, std::initializer_list<std::string_view> parts) {
  std::size_t size = out.size();
  for (std::string_view p : parts) size += p.size();
  out.reserve(size);
  for (std::string_view p : parts) out += p;
}

// N copies of one form: a row whose cells are all the same word (an
// invariable past, an analytic tense with one auxiliary for every person).
template <std::size_t N>
std::array<std::string, N> repeated(const std::string& form) {
  std::array<std::string, N> out;
  out.fill(form);
  return out;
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
