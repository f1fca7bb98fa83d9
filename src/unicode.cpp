#include "unicode.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "unicode_tables.inc"

namespace zelvo::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

inline bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

Decoded decode(std::string_view text, std::size_t pos) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  const unsigned char b0 = s[pos];
  if (b0 < 0x80) return {b0, 1};
  const Decoded invalid{kReplacement, 1};

  // Lead byte: sequence length and the allowed range of the second byte.
  // The narrowed ranges after E0, ED, F0 and F4 reject overlong forms,
  // surrogates (U+D800..U+DFFF) and code points above U+10FFFF.
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 < 0xC2) {
    return invalid;  // stray continuation byte or overlong 2-byte lead
  } else if (b0 < 0xE0) {
    len = 2;
  } else if (b0 < 0xF0) {
    len = 3;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 < 0xF5) {
    len = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return invalid;
  }
  if (n - pos < len) return invalid;
  const unsigned char b1 = s[pos + 1];
  if (b1 < lo || b1 > hi) return invalid;
  char32_t cp = (b0 & (0x7F >> len)) << 6 | (b1 & 0x3F);
  for (std::size_t i = 2; i < len; ++i) {
    const unsigned char b = s[pos + i];
    if (!is_continuation(b)) return invalid;
    cp = cp << 6 | (b & 0x3F);
  }
  return {cp, len};
}

Decoded decode_before(std::string_view text, std::size_t end) {
  if (end == 0) return {U'\0', 0};  // nothing before the start
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  if (s[end - 1] < 0x80) return {s[end - 1], 1};
  // A character is a lead byte and up to 3 continuation bytes.  Every
  // byte that is not a continuation starts a character when decoding
  // forwards, so the character ending at `end` (if any) starts at the
  // nearest such byte; otherwise the last byte is invalid on its own.
  std::size_t start = end - 1;
  const std::size_t limit = end >= 4 ? end - 4 : 0;
  while (start > limit && is_continuation(s[start])) --start;
  const Decoded d = decode(text, start);
  if (start + d.length == end) return d;
  return {kReplacement, 1};
}

void append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
    return;
  }
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
  char buf[4];
  std::size_t len;
  if (c < 0x800) {
    buf[0] = static_cast<char>(0xC0 | (c >> 6));
    len = 2;
  } else if (c < 0x10000) {
    buf[0] = static_cast<char>(0xE0 | (c >> 12));
    len = 3;
  } else {
    buf[0] = static_cast<char>(0xF0 | (c >> 18));
    len = 4;
  }
  for (std::size_t i = 1; i < len; ++i) {
    buf[i] = static_cast<char>(0x80 | ((c >> (6 * (len - 1 - i))) & 0x3F));
  }
  out.append(buf, len);
}

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) {
    pos += static_cast<unsigned char>(text[pos]) < 0x80 ? 1 : decode(text, pos).length;
  }
  return count;
}

std::string_view first_chars(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (; count > 0 && pos < text.size(); --count) pos += decode(text, pos).length;
  return text.substr(0, pos);
}

std::string_view last_chars(std::string_view text, std::size_t count) {
  std::size_t pos = text.size();
  for (; count > 0 && pos > 0; --count) pos -= decode_before(text, pos).length;
  return text.substr(pos);
}

std::string_view drop_last_chars(std::string_view text, std::size_t count) {
  std::size_t pos = text.size();
  for (; count > 0 && pos > 0; --count) pos -= decode_before(text, pos).length;
  return text.substr(0, pos);
}

}  // namespace zelvo::utf8

namespace zelvo::unicode {

namespace {

namespace t = tables;

inline std::uint16_t record(char32_t c) {
  if (c < 0x100) return t::kLatin1[c];
  if (c > 0x10FFFF) return static_cast<std::uint16_t>(Category::Cn);
  const unsigned b1 = t::kStage1[c >> (t::kShift2 + t::kShift3)];
  const unsigned b2 = t::kStage2[(b1 << t::kShift2) | ((c >> t::kShift3) & t::kMask2)];
  return t::kRecords[t::kStage3[(b2 << t::kShift3) | (c & t::kMask3)]];
}

inline bool has(char32_t c, std::uint16_t flag) { return (record(c) & flag) != 0; }

// Single-code-point lower case of a character whose record has
// kFlagLowerMaps and that is not in kLowerSpecial.
char32_t lower_single(char32_t c) {
  const auto* runs = t::kLowerRuns;
  const auto* end = runs + std::size(t::kLowerRuns);
  // Last run starting at or before c.
  const auto* it = std::upper_bound(runs, end, c, [](char32_t v, const t::LowerRun& r) { return v < r.first; });
  if (it == runs) return c;
  --it;
  const char32_t offset = c - it->first;
  if (offset > it->span || offset % it->step != 0) return c;
  return static_cast<char32_t>(static_cast<std::int32_t>(c) + it->delta);
}

// Appends the full lower-case mapping of c (not handling capital sigma).
void append_lower(std::string& out, char32_t c, std::uint16_t rec) {
  if ((rec & t::kFlagLowerMaps) == 0) {
    utf8::append(out, c);
    return;
  }
  for (const auto& special : t::kLowerSpecial) {
    if (special.code_point == c) {
      for (char32_t l : special.lower) {
        if (l != 0) utf8::append(out, l);
      }
      return;
    }
  }
  utf8::append(out, lower_single(c));
}

constexpr char32_t kCapitalSigma = 0x03A3;

// Final_Sigma, as str.lower() tests it: the sigma follows a cased letter
// and no cased letter follows it, case-ignorable characters (which may be
// cased themselves, like U+0345) being skipped on both sides.
bool is_final_sigma(std::string_view text, std::size_t pos, std::size_t len) {
  std::size_t i = pos;
  bool before = false;
  while (i > 0) {
    const auto d = utf8::decode_before(text, i);
    i -= d.length;
    const std::uint16_t rec = record(d.code_point);
    if ((rec & t::kFlagCaseIgnorable) == 0) {
      before = (rec & t::kFlagCased) != 0;
      break;
    }
  }
  if (!before) return false;
  for (i = pos + len; i < text.size();) {
    const auto d = utf8::decode(text, i);
    i += d.length;
    const std::uint16_t rec = record(d.code_point);
    if ((rec & t::kFlagCaseIgnorable) == 0) return (rec & t::kFlagCased) == 0;
  }
  return true;
}

}  // namespace

Category category(char32_t c) { return static_cast<Category>(record(c) & t::kCategoryMask); }
bool is_white_space(char32_t c) { return has(c, t::kFlagWhiteSpace); }
bool is_alphabetic(char32_t c) { return has(c, t::kFlagAlphabetic); }
bool is_uppercase(char32_t c) { return has(c, t::kFlagUppercase); }
bool is_lowercase(char32_t c) { return has(c, t::kFlagLowercase); }
bool is_grapheme_extend(char32_t c) { return has(c, t::kFlagGraphemeExtend); }
bool is_cased(char32_t c) { return has(c, t::kFlagCased); }
bool is_case_ignorable(char32_t c) { return has(c, t::kFlagCaseIgnorable); }

std::string to_lower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const auto b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b));
      ++pos;
      continue;
    }
    const auto d = utf8::decode(text, pos);
    if (d.code_point == kCapitalSigma) {
      utf8::append(out, is_final_sigma(text, pos, d.length) ? 0x03C2 : 0x03C3);
    } else {
      append_lower(out, d.code_point, record(d.code_point));
    }
    pos += d.length;
  }
  return out;
}

std::string to_lower_turkic(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t done = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto d = utf8::decode(text, pos);
    // I and İ (and I + a combining dot above) are the two letters ı and i.
    if (d.code_point == U'I' || d.code_point == 0x0130) {
      out += to_lower(text.substr(done, pos - done));
      std::size_t next = pos + d.length;
      if (d.code_point == U'I' && text.substr(next).starts_with("\u0307")) {
        out += "i";
        next += 2;
      } else {
        out += d.code_point == U'I' ? "\u0131" : "i";
      }
      pos = done = next;
      continue;
    }
    pos += d.length;
  }
  out += to_lower(text.substr(done));
  return out;
}

std::string_view trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto d = utf8::decode(text, begin);
    if (!is_white_space(d.code_point)) break;
    begin += d.length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    const auto d = utf8::decode_before(text, end);
    if (!is_white_space(d.code_point)) break;
    end -= d.length;
  }
  return text.substr(begin, end - begin);
}

bool has_white_space(std::string_view text) {
  for (char32_t c : utf8::code_points(text)) {
    if (is_white_space(c)) return true;
  }
  return false;
}

}  // namespace zelvo::unicode
