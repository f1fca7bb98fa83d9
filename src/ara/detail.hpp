// What the parts of the Arabic conjugator share: the letters and marks by
// name, the stack buffers a form is built in (Text) and a principal part is
// taken apart in (Flat), and the steps that one part hands to another.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "ara/ara.hpp"
#include "unicode.hpp"

namespace zelvo::ara::detail {

constexpr char32_t kFatha = U'\u064E';
constexpr char32_t kDamma = U'\u064F';
constexpr char32_t kKasra = U'\u0650';
constexpr char32_t kShadda = U'\u0651';
constexpr char32_t kSukun = U'\u0652';
constexpr char32_t kAlef = U'\u0627';
constexpr char32_t kAlefMaqsura = U'\u0649';
constexpr char32_t kWaw = U'\u0648';
constexpr char32_t kYaa = U'\u064A';
constexpr char32_t kTaa = U'\u062A';
constexpr char32_t kNun = U'\u0646';
constexpr char32_t kMeem = U'\u0645';
constexpr char32_t kHamzaAlef = U'\u0623';
constexpr char32_t kHamzaWaw = U'\u0624';
constexpr char32_t kHamzaYaa = U'\u0626';
constexpr char32_t kAlefMadda = U'\u0622';

inline bool is_mark(char32_t c) { return (c >= U'\u064B' && c <= U'\u0652') || c == U'\u0670'; }
inline bool is_short_vowel(char32_t c) { return c == kFatha || c == kDamma || c == kKasra; }
inline bool is_weak(char32_t c) { return c == kAlef || c == kWaw || c == kAlefMaqsura || c == kYaa; }

// The code points of a UTF-8 text.
std::u32string decode(std::string_view text);
// A text as UTF-8.
std::string encode(std::u32string_view text);

// The longest principal part the rules take, in code points (the longest
// listed one has 13 letters with their marks); a cell adds a few letters
// to its part, so a form always fits a Text.
constexpr std::size_t kMaxPart = 64;

// A form being built: code points in a buffer on the stack, with the few
// string operations the rules use.
class Text {
 public:
  static constexpr std::size_t kCapacity = 2 * kMaxPart + 32;
  // The buffer is left uninitialised: only [0, size) is ever read.
  Text() {}
  void clear() { n_ = 0; }
  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  char32_t& operator[](std::size_t i) { return d_[i]; }
  char32_t operator[](std::size_t i) const { return d_[i]; }
  char32_t& front() { return d_[0]; }
  char32_t back() const { return d_[n_ - 1]; }
  void push_back(char32_t c) { d_[n_++] = c; }
  void pop_back() { --n_; }
  // Pieces are a few characters long: copied one by one, not through a
  // call to memmove.
  Text& operator+=(std::u32string_view s) {
    char32_t* out = d_ + n_;
    for (std::size_t i = 0, k = s.size(); i < k; ++i) out[i] = s[i];
    n_ += s.size();
    return *this;
  }
  // Shrinks to `n` characters.
  void resize(std::size_t n) { n_ = n; }
  // The first position at or after `from` holding `c`, or npos.
  std::size_t find(char32_t c, std::size_t from = 0) const {
    for (std::size_t i = from; i < n_; ++i)
      if (d_[i] == c) return i;
    return std::u32string::npos;
  }
  // Writes `head` in place of the first `count` characters.
  void replace_head(std::size_t count, std::u32string_view head) {
    // The rest moves either way, so the ranges may overlap.
    if (head.size() != count)
      std::memmove(d_ + head.size(), d_ + count, (n_ - count) * sizeof(char32_t));
    std::copy(head.begin(), head.end(), d_);
    n_ = n_ - count + head.size();
  }
  std::u32string_view view() const { return {d_, n_}; }
  // Replaces the text by the code points of UTF-8 `bytes`; false (and the
  // text unchanged) when they do not fit.
  bool assign_utf8(std::string_view bytes) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < bytes.size();) {
      if (n == kCapacity) return false;
      auto lead = static_cast<unsigned char>(bytes[i]);
      if (lead >= 0xC2 && lead < 0xE0 && i + 1 < bytes.size() &&
          (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80) {
        d_[n++] = static_cast<char32_t>(((lead & 0x1F) << 6) | (bytes[i + 1] & 0x3F));
        i += 2;
      } else {
        utf8::Decoded d = utf8::decode(bytes, i);
        d_[n++] = d.code_point;
        i += d.length;
      }
    }
    n_ = n;
    return true;
  }

 private:
  char32_t d_[kCapacity];
  std::size_t n_ = 0;
};

inline bool has_shadda(std::u32string_view marks) {
  return marks.find(kShadda) != std::u32string_view::npos;
}

// One unit of a Flat: a letter and the marks that follow it.
struct UnitView {
  char32_t base;
  std::u32string_view marks;
};

// The first short vowel among a unit's marks, or `fallback`.
inline char32_t first_vowel(const UnitView& unit, char32_t fallback) {
  for (char32_t m : unit.marks)
    if (is_short_vowel(m)) return m;
  return fallback;
}

inline bool has_vowel(const UnitView& unit) { return first_vowel(unit, 0) != 0; }

// A text split into units (marks before the first letter dropped), kept
// flattened, so that a run of leading units is one piece of it: units
// [0, k) flatten to text[0, start[k]).  At most kMaxPart characters.
class Flat {
 public:
  Flat() { start_[0] = 0; }
  // False when the text is longer than a principal part may be.
  bool assign(std::u32string_view text) {
    if (text.size() > kMaxPart) return false;
    len_ = 0;
    count_ = 0;
    for (char32_t c : text) {
      if (is_mark(c)) {
        if (count_ == 0) continue;
      } else {
        start_[count_++] = static_cast<std::uint8_t>(len_);
      }
      text_[len_++] = c;
    }
    start_[count_] = static_cast<std::uint8_t>(len_);
    return true;
  }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  UnitView operator[](std::size_t i) const {
    return UnitView{text_[start_[i]],
                    std::u32string_view(text_ + start_[i] + 1, start_[i + 1] - start_[i] - 1u)};
  }
  UnitView front() const { return (*this)[0]; }
  UnitView back() const { return (*this)[count_ - 1]; }
  // The first `count` units, flattened.
  std::u32string_view prefix(std::size_t count) const {
    return std::u32string_view(text_, start_[std::min(count, count_)]);
  }

 private:
  char32_t text_[kMaxPart];
  std::uint8_t start_[kMaxPart + 1];
  std::size_t len_ = 0, count_ = 0;
};

// Writes a built form's hamzas on the seats its vowels call for, in place.
void seat_hamza(Text& s);
// Doubles a consonant written twice across a sukun, in place.
void geminate(Text& s);

// The key a typed verb is looked up by: the letters without vowel marks,
// tatweel or blanks, alef wasla as alef.
std::u32string bare_key(std::string_view text);
// Whether the vowels typed in `typed` (if any) are those of `perfect`.
bool agrees(std::string_view typed, std::string_view perfect);

// The principal parts of a verb not in the lexicon whose spelling shows a
// derived stem of a sound root (Form VII, VIII or X), or nothing.
std::optional<std::array<std::string, 4>> guess_stem(const std::u32string& key);
// A verb whose principal parts were guessed from its spelling.
Verb guessed_verb(std::array<std::string, 4> parts, std::string lemma);
// An unlisted Form I verb or a derived stem typed with the vowels of its
// pattern, named by its bare perfect, or the refusal.
std::expected<Verb, Error> spelled_verb(std::string_view lemma);

}  // namespace zelvo::ara::detail
