/*
 * UTF-8 decoding, encoding and character-wise slicing, per-code-point Unicode properties read from
 * staged tables, lower-casing (plain and Turkic), trimming, joining ASCII letters with Latin
 * accents, and Normalization Form C. Everything reads text through decode and decode_before, which
 * turn each ill-formed byte into one U+FFFD of length 1, so every loop advances and none reads
 * past the end. record() packs a code point's general category and property flags into one 16-bit
 * value; the property tests, lower-casing and the NFC fast check all read it. to_nfc first checks
 * whether the text is already stable and otherwise decomposes, reorders marks by combining class
 * and recomposes.
 */
#include "unicode.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "unicode_tables.inc"

namespace zelvo::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Continuation bytes have the form 10xxxxxx (0x80-0xBF); any other byte begins a character or is
// invalid on its own.
inline bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

// Decodes the character starting at pos, which must be below text.size(). Any ill-formed sequence
// yields U+FFFD with length 1, so a caller advancing by the length steps past exactly one bad byte
// and resynchronises on the next.
Decoded detail::decode_multibyte(std::string_view text, std::size_t pos) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  const unsigned char b0 = s[pos];
  if (b0 < 0x80) return {b0, 1};
  const Decoded invalid{kReplacement, 1};

  // Lead byte: sequence length and the allowed range of the second byte.
  // The narrowed ranges after E0, ED, F0 and F4 reject overlong forms,
  // surrogates (U+D800..U+DFFF) and code points above U+10FFFF.
  std::size_t len;
  // The default range is that of any continuation byte; only the four lead bytes tested below
  // narrow it.
  unsigned char lo = 0x80, hi = 0xBF;
  // Leads 0x80-0xBF are continuation bytes, and C0 or C1 could only encode a code point below 0x80
  // in two bytes, which is overlong.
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
  // A sequence cut off by the end of the text: for example, a text ending in E2 82 has two bytes
  // left where three are needed.
  if (n - pos < len) return invalid;
  const unsigned char b1 = s[pos + 1];
  if (b1 < lo || b1 > hi) return invalid;
  // 0x7F >> len keeps the lead's payload bits: 5 for two bytes, 4 for three, 3 for four. For Д (D0
  // 94): (0xD0 & 0x1F) << 6 | 0x14 = 0x414.
  char32_t cp = (b0 & (0x7F >> len)) << 6 | (b1 & 0x3F);
  // The second byte was already checked against its narrowed range, so only the third and fourth
  // need the plain continuation test.
  for (std::size_t i = 2; i < len; ++i) {
    const unsigned char b = s[pos + i];
    if (!is_continuation(b)) return invalid;
    cp = cp << 6 | (b & 0x3F);
  }
  return {cp, len};
}

// Decodes the character that ends just before byte `end`, so loops can walk a text backwards. For
// "ж" (D0 B6) with end 2, start moves from 1 to 0, decode reads two bytes, and 0 + 2 == end
// returns U+0436.
Decoded decode_before(std::string_view text, std::size_t end) {
  if (end == 0) return {U'\0', 0};  // nothing before the start
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  if (s[end - 1] < 0x80) return {s[end - 1], 1};
  // A character is a lead byte and up to 3 continuation bytes.  Every
  // byte that is not a continuation starts a character when decoding
  // forwards, so the character ending at `end` (if any) starts at the
  // nearest such byte; otherwise the last byte is invalid on its own.
  std::size_t start = end - 1;
  // No character spans more than four bytes, so the backward search stops at end - 4.
  const std::size_t limit = end >= 4 ? end - 4 : 0;
  while (start > limit && is_continuation(s[start])) --start;
  const Decoded d = decode(text, start);
  // If the character found does not end exactly at `end` (a stray continuation byte after ASCII,
  // or a lead the forward decoder rejects), only the last byte is consumed, as U+FFFD.
  if (start + d.length == end) return d;
  return {kReplacement, 1};
}

// Encodes one code point as UTF-8. Surrogates and values above U+10FFFF are written as U+FFFD, so
// the output is always well-formed.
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
    // With c at most 0x10FFFF, c >> 18 is at most 4, so the lead byte stays within F0-F4.
    buf[0] = static_cast<char>(0xF0 | (c >> 18));
    len = 4;
  }
  for (std::size_t i = 1; i < len; ++i) {
    // Each continuation byte takes the next 6 bits from the top. For ж (U+0436): the lead is C0 |
    // 0x10 = D0 and the continuation is 0x80 | 0x36 = B6.
    buf[i] = static_cast<char>(0x80 | ((c >> (6 * (len - 1 - i))) & 0x3F));
  }
  out.append(buf, len);
}

// Each ill-formed byte becomes its own U+FFFD. The byte count bounds the code-point count, so the
// reservation is never too small.
std::u32string to_u32(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    Decoded d = decode(text, pos);
    out.push_back(d.code_point);
    pos += d.length;
  }
  return out;
}

std::string to_utf8(std::u32string_view letters) {
  std::string out;
  out.reserve(letters.size() + 8);
  for (char32_t c : letters) append(out, c);
  return out;
}

// Counts code points, with ASCII bytes skipping the decoder. Each invalid byte counts as one
// character.
std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) {
    pos += static_cast<unsigned char>(text[pos]) < 0x80 ? 1 : decode(text, pos).length;
  }
  return count;
}

// The prefix holding at most `count` characters. A shorter text is returned whole, and a count of
// zero gives an empty view.
std::string_view first_chars(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (; count > 0 && pos < text.size(); --count) pos += decode(text, pos).length;
  return text.substr(0, pos);
}

// The suffix holding at most `count` characters, found by walking backwards with decode_before.
std::string_view last_chars(std::string_view text, std::size_t count) {
  std::size_t pos = text.size();
  for (; count > 0 && pos > 0; --count) pos -= decode_before(text, pos).length;
  return text.substr(pos);
}

// Everything but the last `count` characters. Removing more characters than the text holds leaves
// an empty view.
std::string_view drop_last_chars(std::string_view text, std::size_t count) {
  std::size_t pos = text.size();
  for (; count > 0 && pos > 0; --count) pos -= decode_before(text, pos).length;
  return text.substr(0, pos);
}

}  // namespace zelvo::utf8

namespace zelvo::unicode {

namespace {

namespace t = tables;

// Three-stage lookup: the top bits of c index kStage1, which names a block of kStage2, which names
// a block of kStage3, whose entry indexes the shared kRecords. Latin-1 has a direct table, and
// code points past U+10FFFF read as category Cn.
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
  // c lies past the end of the run or between its strided members, so it has no single mapping
  // here.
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
    // The first character after the sigma that is not case-ignorable decides: a cased one means
    // the sigma is inside a word.
    if ((rec & t::kFlagCaseIgnorable) == 0) return (rec & t::kFlagCased) == 0;
  }
  // The text ended after the sigma, with only case-ignorable characters or nothing following it.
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

// Full lower case: ASCII is mapped inline, capital sigma by its context, and every other character
// by append_lower. The reservation is only a hint, because special mappings can produce more code
// points than they replace.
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
        // U+0307 is two bytes in UTF-8 (CC 87), so the dot above is consumed together with the I.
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

namespace {

// Every pair of an ASCII letter and a combining mark of the common Latin
// accents (grave, acute, circumflex, tilde, macron, breve, dot above,
// diaeresis, ring, double acute, caron, dot below, comma below, cedilla,
// ogonek) that canonical composition joins into one letter, ordered by mark
// and then letter.
struct LatinPair {
  // A pair is looked up by (base, mark). `letter` is the precomposed result.
  char32_t base, mark, letter;
};
// latin_letter's binary search depends on this order, by mark and then by base letter, so a new
// pair must be inserted in sorted position.
constexpr LatinPair kLatinPairs[] = {
    {U'A', 0x300, U'À'}, {U'E', 0x300, U'È'}, {U'I', 0x300, U'Ì'}, {U'N', 0x300, U'Ǹ'},
    {U'O', 0x300, U'Ò'}, {U'U', 0x300, U'Ù'}, {U'W', 0x300, U'Ẁ'}, {U'Y', 0x300, U'Ỳ'},
    {U'a', 0x300, U'à'}, {U'e', 0x300, U'è'}, {U'i', 0x300, U'ì'}, {U'n', 0x300, U'ǹ'},
    {U'o', 0x300, U'ò'}, {U'u', 0x300, U'ù'}, {U'w', 0x300, U'ẁ'}, {U'y', 0x300, U'ỳ'},
    {U'A', 0x301, U'Á'}, {U'C', 0x301, U'Ć'}, {U'E', 0x301, U'É'}, {U'G', 0x301, U'Ǵ'},
    {U'I', 0x301, U'Í'}, {U'K', 0x301, U'Ḱ'}, {U'L', 0x301, U'Ĺ'}, {U'M', 0x301, U'Ḿ'},
    {U'N', 0x301, U'Ń'}, {U'O', 0x301, U'Ó'}, {U'P', 0x301, U'Ṕ'}, {U'R', 0x301, U'Ŕ'},
    {U'S', 0x301, U'Ś'}, {U'U', 0x301, U'Ú'}, {U'W', 0x301, U'Ẃ'}, {U'Y', 0x301, U'Ý'},
    {U'Z', 0x301, U'Ź'}, {U'a', 0x301, U'á'}, {U'c', 0x301, U'ć'}, {U'e', 0x301, U'é'},
    {U'g', 0x301, U'ǵ'}, {U'i', 0x301, U'í'}, {U'k', 0x301, U'ḱ'}, {U'l', 0x301, U'ĺ'},
    {U'm', 0x301, U'ḿ'}, {U'n', 0x301, U'ń'}, {U'o', 0x301, U'ó'}, {U'p', 0x301, U'ṕ'},
    {U'r', 0x301, U'ŕ'}, {U's', 0x301, U'ś'}, {U'u', 0x301, U'ú'}, {U'w', 0x301, U'ẃ'},
    {U'y', 0x301, U'ý'}, {U'z', 0x301, U'ź'}, {U'A', 0x302, U'Â'}, {U'C', 0x302, U'Ĉ'},
    {U'E', 0x302, U'Ê'}, {U'G', 0x302, U'Ĝ'}, {U'H', 0x302, U'Ĥ'}, {U'I', 0x302, U'Î'},
    {U'J', 0x302, U'Ĵ'}, {U'O', 0x302, U'Ô'}, {U'S', 0x302, U'Ŝ'}, {U'U', 0x302, U'Û'},
    {U'W', 0x302, U'Ŵ'}, {U'Y', 0x302, U'Ŷ'}, {U'Z', 0x302, U'Ẑ'}, {U'a', 0x302, U'â'},
    {U'c', 0x302, U'ĉ'}, {U'e', 0x302, U'ê'}, {U'g', 0x302, U'ĝ'}, {U'h', 0x302, U'ĥ'},
    {U'i', 0x302, U'î'}, {U'j', 0x302, U'ĵ'}, {U'o', 0x302, U'ô'}, {U's', 0x302, U'ŝ'},
    {U'u', 0x302, U'û'}, {U'w', 0x302, U'ŵ'}, {U'y', 0x302, U'ŷ'}, {U'z', 0x302, U'ẑ'},
    {U'A', 0x303, U'Ã'}, {U'E', 0x303, U'Ẽ'}, {U'I', 0x303, U'Ĩ'}, {U'N', 0x303, U'Ñ'},
    {U'O', 0x303, U'Õ'}, {U'U', 0x303, U'Ũ'}, {U'V', 0x303, U'Ṽ'}, {U'Y', 0x303, U'Ỹ'},
    {U'a', 0x303, U'ã'}, {U'e', 0x303, U'ẽ'}, {U'i', 0x303, U'ĩ'}, {U'n', 0x303, U'ñ'},
    {U'o', 0x303, U'õ'}, {U'u', 0x303, U'ũ'}, {U'v', 0x303, U'ṽ'}, {U'y', 0x303, U'ỹ'},
    {U'A', 0x304, U'Ā'}, {U'E', 0x304, U'Ē'}, {U'G', 0x304, U'Ḡ'}, {U'I', 0x304, U'Ī'},
    {U'O', 0x304, U'Ō'}, {U'U', 0x304, U'Ū'}, {U'Y', 0x304, U'Ȳ'}, {U'a', 0x304, U'ā'},
    {U'e', 0x304, U'ē'}, {U'g', 0x304, U'ḡ'}, {U'i', 0x304, U'ī'}, {U'o', 0x304, U'ō'},
    {U'u', 0x304, U'ū'}, {U'y', 0x304, U'ȳ'}, {U'A', 0x306, U'Ă'}, {U'E', 0x306, U'Ĕ'},
    {U'G', 0x306, U'Ğ'}, {U'I', 0x306, U'Ĭ'}, {U'O', 0x306, U'Ŏ'}, {U'U', 0x306, U'Ŭ'},
    {U'a', 0x306, U'ă'}, {U'e', 0x306, U'ĕ'}, {U'g', 0x306, U'ğ'}, {U'i', 0x306, U'ĭ'},
    {U'o', 0x306, U'ŏ'}, {U'u', 0x306, U'ŭ'}, {U'A', 0x307, U'Ȧ'}, {U'B', 0x307, U'Ḃ'},
    {U'C', 0x307, U'Ċ'}, {U'D', 0x307, U'Ḋ'}, {U'E', 0x307, U'Ė'}, {U'F', 0x307, U'Ḟ'},
    {U'G', 0x307, U'Ġ'}, {U'H', 0x307, U'Ḣ'}, {U'I', 0x307, U'İ'}, {U'M', 0x307, U'Ṁ'},
    {U'N', 0x307, U'Ṅ'}, {U'O', 0x307, U'Ȯ'}, {U'P', 0x307, U'Ṗ'}, {U'R', 0x307, U'Ṙ'},
    {U'S', 0x307, U'Ṡ'}, {U'T', 0x307, U'Ṫ'}, {U'W', 0x307, U'Ẇ'}, {U'X', 0x307, U'Ẋ'},
    {U'Y', 0x307, U'Ẏ'}, {U'Z', 0x307, U'Ż'}, {U'a', 0x307, U'ȧ'}, {U'b', 0x307, U'ḃ'},
    {U'c', 0x307, U'ċ'}, {U'd', 0x307, U'ḋ'}, {U'e', 0x307, U'ė'}, {U'f', 0x307, U'ḟ'},
    {U'g', 0x307, U'ġ'}, {U'h', 0x307, U'ḣ'}, {U'm', 0x307, U'ṁ'}, {U'n', 0x307, U'ṅ'},
    {U'o', 0x307, U'ȯ'}, {U'p', 0x307, U'ṗ'}, {U'r', 0x307, U'ṙ'}, {U's', 0x307, U'ṡ'},
    {U't', 0x307, U'ṫ'}, {U'w', 0x307, U'ẇ'}, {U'x', 0x307, U'ẋ'}, {U'y', 0x307, U'ẏ'},
    {U'z', 0x307, U'ż'}, {U'A', 0x308, U'Ä'}, {U'E', 0x308, U'Ë'}, {U'H', 0x308, U'Ḧ'},
    {U'I', 0x308, U'Ï'}, {U'O', 0x308, U'Ö'}, {U'U', 0x308, U'Ü'}, {U'W', 0x308, U'Ẅ'},
    {U'X', 0x308, U'Ẍ'}, {U'Y', 0x308, U'Ÿ'}, {U'a', 0x308, U'ä'}, {U'e', 0x308, U'ë'},
    {U'h', 0x308, U'ḧ'}, {U'i', 0x308, U'ï'}, {U'o', 0x308, U'ö'}, {U't', 0x308, U'ẗ'},
    {U'u', 0x308, U'ü'}, {U'w', 0x308, U'ẅ'}, {U'x', 0x308, U'ẍ'}, {U'y', 0x308, U'ÿ'},
    {U'A', 0x30A, U'Å'}, {U'U', 0x30A, U'Ů'}, {U'a', 0x30A, U'å'}, {U'u', 0x30A, U'ů'},
    {U'w', 0x30A, U'ẘ'}, {U'y', 0x30A, U'ẙ'}, {U'O', 0x30B, U'Ő'}, {U'U', 0x30B, U'Ű'},
    {U'o', 0x30B, U'ő'}, {U'u', 0x30B, U'ű'}, {U'A', 0x30C, U'Ǎ'}, {U'C', 0x30C, U'Č'},
    {U'D', 0x30C, U'Ď'}, {U'E', 0x30C, U'Ě'}, {U'G', 0x30C, U'Ǧ'}, {U'H', 0x30C, U'Ȟ'},
    {U'I', 0x30C, U'Ǐ'}, {U'K', 0x30C, U'Ǩ'}, {U'L', 0x30C, U'Ľ'}, {U'N', 0x30C, U'Ň'},
    {U'O', 0x30C, U'Ǒ'}, {U'R', 0x30C, U'Ř'}, {U'S', 0x30C, U'Š'}, {U'T', 0x30C, U'Ť'},
    {U'U', 0x30C, U'Ǔ'}, {U'Z', 0x30C, U'Ž'}, {U'a', 0x30C, U'ǎ'}, {U'c', 0x30C, U'č'},
    {U'd', 0x30C, U'ď'}, {U'e', 0x30C, U'ě'}, {U'g', 0x30C, U'ǧ'}, {U'h', 0x30C, U'ȟ'},
    {U'i', 0x30C, U'ǐ'}, {U'j', 0x30C, U'ǰ'}, {U'k', 0x30C, U'ǩ'}, {U'l', 0x30C, U'ľ'},
    {U'n', 0x30C, U'ň'}, {U'o', 0x30C, U'ǒ'}, {U'r', 0x30C, U'ř'}, {U's', 0x30C, U'š'},
    {U't', 0x30C, U'ť'}, {U'u', 0x30C, U'ǔ'}, {U'z', 0x30C, U'ž'}, {U'A', 0x323, U'Ạ'},
    {U'B', 0x323, U'Ḅ'}, {U'D', 0x323, U'Ḍ'}, {U'E', 0x323, U'Ẹ'}, {U'H', 0x323, U'Ḥ'},
    {U'I', 0x323, U'Ị'}, {U'K', 0x323, U'Ḳ'}, {U'L', 0x323, U'Ḷ'}, {U'M', 0x323, U'Ṃ'},
    {U'N', 0x323, U'Ṇ'}, {U'O', 0x323, U'Ọ'}, {U'R', 0x323, U'Ṛ'}, {U'S', 0x323, U'Ṣ'},
    {U'T', 0x323, U'Ṭ'}, {U'U', 0x323, U'Ụ'}, {U'V', 0x323, U'Ṿ'}, {U'W', 0x323, U'Ẉ'},
    {U'Y', 0x323, U'Ỵ'}, {U'Z', 0x323, U'Ẓ'}, {U'a', 0x323, U'ạ'}, {U'b', 0x323, U'ḅ'},
    {U'd', 0x323, U'ḍ'}, {U'e', 0x323, U'ẹ'}, {U'h', 0x323, U'ḥ'}, {U'i', 0x323, U'ị'},
    {U'k', 0x323, U'ḳ'}, {U'l', 0x323, U'ḷ'}, {U'm', 0x323, U'ṃ'}, {U'n', 0x323, U'ṇ'},
    {U'o', 0x323, U'ọ'}, {U'r', 0x323, U'ṛ'}, {U's', 0x323, U'ṣ'}, {U't', 0x323, U'ṭ'},
    {U'u', 0x323, U'ụ'}, {U'v', 0x323, U'ṿ'}, {U'w', 0x323, U'ẉ'}, {U'y', 0x323, U'ỵ'},
    {U'z', 0x323, U'ẓ'}, {U'S', 0x326, U'Ș'}, {U'T', 0x326, U'Ț'}, {U's', 0x326, U'ș'},
    {U't', 0x326, U'ț'}, {U'C', 0x327, U'Ç'}, {U'D', 0x327, U'Ḑ'}, {U'E', 0x327, U'Ȩ'},
    {U'G', 0x327, U'Ģ'}, {U'H', 0x327, U'Ḩ'}, {U'K', 0x327, U'Ķ'}, {U'L', 0x327, U'Ļ'},
    {U'N', 0x327, U'Ņ'}, {U'R', 0x327, U'Ŗ'}, {U'S', 0x327, U'Ş'}, {U'T', 0x327, U'Ţ'},
    {U'c', 0x327, U'ç'}, {U'd', 0x327, U'ḑ'}, {U'e', 0x327, U'ȩ'}, {U'g', 0x327, U'ģ'},
    {U'h', 0x327, U'ḩ'}, {U'k', 0x327, U'ķ'}, {U'l', 0x327, U'ļ'}, {U'n', 0x327, U'ņ'},
    {U'r', 0x327, U'ŗ'}, {U's', 0x327, U'ş'}, {U't', 0x327, U'ţ'}, {U'A', 0x328, U'Ą'},
    {U'E', 0x328, U'Ę'}, {U'I', 0x328, U'Į'}, {U'O', 0x328, U'Ǫ'}, {U'U', 0x328, U'Ų'},
    {U'a', 0x328, U'ą'}, {U'e', 0x328, U'ę'}, {U'i', 0x328, U'į'}, {U'o', 0x328, U'ǫ'},
    {U'u', 0x328, U'ų'},
};

// Binary search on (mark, base). Returns 0 when the pair does not compose.
char32_t latin_letter(char32_t base, char32_t mark) {
  const LatinPair* end = std::end(kLatinPairs);
  const LatinPair* it = std::lower_bound(
      std::begin(kLatinPairs), end, LatinPair{base, mark, 0}, [](const LatinPair& a, const LatinPair& b) {
        return a.mark != b.mark ? a.mark < b.mark : a.base < b.base;
      });
  return it != end && it->mark == mark && it->base == base ? it->letter : 0;
}

}  // namespace

// Replaces an ASCII letter followed by a combining mark with its precomposed letter, but only when
// `writes` accepts that letter. For "e" + U+0301, "e" is written at last_at, then cut off by
// resize and replaced by é.
std::string compose_latin(std::string_view text, bool (*writes)(char32_t)) {
  // Combining marks U+0300-U+036F are encoded with a lead byte CC or CD.
  if (text.find_first_of("\xCC\xCD") == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  char32_t last = 0;
  std::size_t last_at = 0;
  for (char32_t c : utf8::code_points(text)) {
    // `last` is nonzero only right after an ASCII character, so only ASCII bases compose, and only
    // with the first mark after them.
    if (c >= 0x300 && c <= 0x36F && last != 0) {
      if (const char32_t letter = latin_letter(last, c); letter != 0 && writes(letter)) {
        out.resize(last_at);
        utf8::append(out, letter);
        last = 0;  // a second mark stays as it is
        continue;
      }
    }
    last_at = out.size();
    utf8::append(out, c);
    // Non-ASCII characters reset `last`, so a mark after, say, é is copied unchanged.
    last = c < 0x80 ? c : 0;
  }
  return out;
}

// Strips Unicode white space from both ends and returns a view into `text`. A text that is all
// white space gives an empty view.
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

bool has_uppercase(std::string_view text) {
  for (char32_t c : utf8::code_points(text)) {
    if (is_uppercase(c)) return true;
  }
  return false;
}

// ---- Normalization Form C ------------------------------------------------

namespace {

// Hangul syllables are jamo sequences by arithmetic (L V, or LV T).
constexpr char32_t kSBase = 0xAC00, kLBase = 0x1100, kVBase = 0x1161, kTBase = 0x11A7;
// kNCount = 21 * 28 = 588 syllables per leading consonant, and kSCount = 19 * 588 = 11172
// syllables in all.
constexpr char32_t kLCount = 19, kVCount = 21, kTCount = 28;
constexpr char32_t kNCount = kVCount * kTCount, kSCount = kLCount * kNCount;

// kCombiningClass holds sorted runs first..last with one class each. Code points below U+0300, and
// those in no run, have class 0.
std::uint8_t combining_class(char32_t c) {
  if (c < 0x300) return 0;
  const auto* end = std::end(t::kCombiningClass);
  const auto* it = std::upper_bound(std::begin(t::kCombiningClass), end, c,
                                    [](char32_t v, const t::CombiningRun& r) { return v < r.first; });
  if (it == std::begin(t::kCombiningClass)) return 0;
  --it;
  return c <= it->last ? it->ccc : 0;
}

// Appends the full canonical decomposition of c.
void decompose(std::u32string& out, char32_t c) {
  if (c >= kSBase && c < kSBase + kSCount) {
    const char32_t s = c - kSBase;
    out.push_back(kLBase + s / kNCount);
    out.push_back(kVBase + (s % kNCount) / kTCount);
    if (s % kTCount) out.push_back(kTBase + s % kTCount);
    return;
  }
  const auto* end = std::end(t::kDecompositions);
  const auto* it = std::lower_bound(std::begin(t::kDecompositions), end, c,
                                    [](const t::Decomposition& d, char32_t v) { return d.code_point < v; });
  if (it == end || it->code_point != c) {
    out.push_back(c);
    return;
  }
  decompose(out, it->first);
  if (it->second) decompose(out, it->second);
}

// The primary composite of a starter and the character after it, or 0.
char32_t compose_pair(char32_t a, char32_t b) {
  // Leading consonant + vowel: the syllable index is (L * 21 + V) * 28, with no trailing
  // consonant.
  if (a >= kLBase && a < kLBase + kLCount && b >= kVBase && b < kVBase + kVCount) {
    return kSBase + ((a - kLBase) * kVCount + (b - kVBase)) * kTCount;
  }
  // An LV syllable (index a multiple of 28) takes a trailing consonant above kTBase. kTBase itself
  // stands for "no trailing consonant" and is excluded.
  if (a >= kSBase && a < kSBase + kSCount && (a - kSBase) % kTCount == 0 && b > kTBase &&
      b < kTBase + kTCount) {
    return a + (b - kTBase);
  }
  const auto* end = std::end(t::kCompositions);
  // kCompositions is sorted by (first, second), which this lexicographic comparison mirrors.
  const auto* it = std::lower_bound(
      std::begin(t::kCompositions), end, std::pair{a, b},
      [](const t::Composition& x, std::pair<char32_t, char32_t> v) {
        return x.first < v.first || (x.first == v.first && x.second < v.second);
      });
  return it != end && it->first == a && it->second == b ? it->composite : 0;
}

}  // namespace

bool is_below_combining_marks(std::string_view text) {
  // Every character below U+0300 is one byte, or two with a lead byte below
  // 0xCC (continuation bytes are 0x80-0xBF).
  for (unsigned char byte : text) {
    // An empty text also returns true.
    if (byte >= 0xCC) return false;
  }
  return true;
}

// True when to_nfc would return the text unchanged. A character without the unstable flag resets
// the order check. A flagged one must also carry the plain-mark flag, and such marks must not
// decrease in class: marks of class 220 then 230 pass, 230 then 220 fail.
bool is_stable_under_nfc(std::string_view text) {
  if (is_below_combining_marks(text)) return true;
  // The class of the mark before, 0 after any other character: marks that
  // compose with nothing may follow one another in order of their class
  // (vowel points typed after their letter), never against it.
  std::uint8_t last_class = 0;
  for (char32_t c : utf8::code_points(text)) {
    // Characters below U+0300 are starters that end any run of marks.
    if (c < 0x300) {
      last_class = 0;
      continue;
    }
    // (an invalid byte decodes as U+FFFD, which to_nfc writes in its place)
    if (c == 0xFFFD) return false;
    const std::uint16_t rec = record(c);
    if ((rec & t::kFlagNfcUnstable) == 0) {
      last_class = 0;
      continue;
    }
    if ((rec & t::kFlagNfcPlainMark) == 0) return false;
    const std::uint8_t cls = combining_class(c);
    if (cls < last_class) return false;
    last_class = cls;
  }
  return true;
}

std::string to_nfc(std::string_view text) {
  // Stable text skips decomposing and re-encoding entirely.
  if (is_stable_under_nfc(text)) return std::string(text);

  std::u32string chars;
  chars.reserve(text.size());
  // Full canonical decomposition first, so composition starts from the fully decomposed form.
  for (char32_t c : utf8::code_points(text)) decompose(chars, c);

  // Canonical order: each run of non-starters sorted by class, stably.
  for (std::size_t i = 0; i < chars.size();) {
    if (combining_class(chars[i]) == 0) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < chars.size() && combining_class(chars[j]) != 0) ++j;
    // A stable sort keeps marks of equal class in their typed order, which decides which of them
    // can still compose.
    std::stable_sort(chars.begin() + static_cast<std::ptrdiff_t>(i),
                     chars.begin() + static_cast<std::ptrdiff_t>(j),
                     [](char32_t a, char32_t b) { return combining_class(a) < combining_class(b); });
    i = j;
  }

  // Composition: each character joins the last starter unless a character
  // between them has a class as high as its own (or is a starter).
  std::u32string out;
  out.reserve(chars.size());
  // npos until the first starter. Marks before it are copied unchanged.
  std::size_t starter = std::u32string::npos;
  int last_class = -1;
  for (char32_t c : chars) {
    const int cls = combining_class(c);
    if (starter != std::u32string::npos) {
      // Composition is blocked when a character left in `out` sits between the starter and c and
      // its class is at least c's. A mark that was absorbed into the starter leaves nothing
      // between them and does not block.
      const bool blocked = !out.empty() && out.size() - 1 != starter &&
                           (last_class == 0 || last_class >= cls);
      if (!blocked) {
        // Starters also compose with an adjacent starter: Hangul L then V forms an LV syllable,
        // and a following T extends it.
        if (char32_t composite = compose_pair(out[starter], c)) {
          out[starter] = composite;
          continue;
        }
      }
    }
    // A starter that did not compose becomes the new target, and the class of whatever comes after
    // it is reset.
    if (cls == 0) {
      starter = out.size();
      last_class = -1;
    } else {
      last_class = cls;
    }
    out.push_back(c);
  }

  std::string result;
  result.reserve(text.size());
  // Code points are re-encoded through append, so any U+FFFD that came from an invalid byte is
  // written as U+FFFD.
  for (char32_t c : out) utf8::append(result, c);
  return result;
}

}  // namespace zelvo::unicode
