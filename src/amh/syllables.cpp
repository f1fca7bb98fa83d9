// Ethiopic syllables: which characters are letters, the rows a consonant
// changes to (plain, palatal, labialised), a syllable's vowel slot, and the
// text as code points and back.
#include "amh/syllables.hpp"

#include "unicode.hpp"

namespace zelvo::amh {

namespace detail {

// The assigned letters of the Ethiopic block; the labialised rows have
// holes where their vowel does not occur.
bool is_ethiopic_letter(char32_t c) {
  if (c < 0x1200 || c > 0x135A) return false;
  switch (c) {
    case 0x1249: case 0x124E: case 0x124F: case 0x1257: case 0x1259: case 0x125E:
    case 0x125F: case 0x1289: case 0x128E: case 0x128F: case 0x12B1: case 0x12B6:
    case 0x12B7: case 0x12BF: case 0x12C1: case 0x12C6: case 0x12C7: case 0x12D7:
    case 0x1311: case 0x1316: case 0x1317:
      return false;
    default:
      return true;
  }
}

// The plain row of a labialised one (ቈ -> ቀ), or 0.
char32_t plain_row(char32_t row) {
  switch (row) {
    case 0x1248: return 0x1240;  // ቈ -> ቀ
    case 0x1258: return 0x1250;  // ቘ -> ቐ
    case 0x1288: return 0x1280;  // ኈ -> ኀ
    case 0x12B0: return 0x12A8;  // ኰ -> ከ
    case 0x12C0: return 0x12B8;  // ዀ -> ኸ
    case 0x1310: return 0x1308;  // ጐ -> ገ
    default: return 0;
  }
}

// The palatal counterpart of a row, or 0.
char32_t palatal_of(char32_t row) {
  switch (row) {
    case 0x1208: return 0x12E8;  // ለ -> የ
    case 0x1220: return 0x1238;  // ሠ -> ሸ
    case 0x1230: return 0x1238;  // ሰ -> ሸ
    case 0x1270: return 0x1278;  // ተ -> ቸ
    case 0x1290: return 0x1298;  // ነ -> ኘ
    case 0x12D8: return 0x12E0;  // ዘ -> ዠ
    case 0x12F0: return 0x1300;  // ደ -> ጀ
    case 0x1320: return 0x1328;  // ጠ -> ጨ
    case 0x1338: return 0x1328;  // ጸ -> ጨ
    case 0x1340: return 0x1328;  // ፀ -> ጨ
    default: return 0;
  }
}

bool is_palatal_row(char32_t row) {
  switch (row) {
    case 0x1238: case 0x1278: case 0x1298: case 0x12E0: case 0x12E8: case 0x1300: case 0x1328:
      return true;
    default:
      return false;
  }
}

bool is_velar_or_palatal_row(char32_t row) {
  switch (row) {
    case 0x1238: case 0x1240: case 0x1250: case 0x1278: case 0x1298: case 0x12A8: case 0x12B8:
    case 0x12E0: case 0x12E8: case 0x1300: case 0x1308: case 0x1318: case 0x1328:
      return true;
    default:
      return false;
  }
}

// The code points of a text.  An Ethiopic letter is three bytes with the
// lead byte E1; any lead byte from E1 to EC followed by two continuation
// bytes is a well-formed character (no overlong form or surrogate starts
// so) and is read here, anything else by the general decoder.
Chars decode(std::string_view text) {
  Chars out;
  out.reserve(text.size() / 3);
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continuation = [](unsigned char b) { return (b & 0xC0) == 0x80; };
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (pos + 2 < text.size() && byte(pos) >= 0xE1 && byte(pos) <= 0xEC && continuation(byte(pos + 1)) &&
        continuation(byte(pos + 2))) {
      out.push_back((char32_t{byte(pos)} & 0x0F) << 12 | (char32_t{byte(pos + 1)} & 0x3F) << 6 |
                    (char32_t{byte(pos + 2)} & 0x3F));
      pos += 3;
      continue;
    }
    const utf8::Decoded d = utf8::decode(text, pos);
    out.push_back(d.code_point);
    pos += d.length;
  }
  return out;
}

// UTF-8 of a sequence.  A cell is Ethiopic throughout, three bytes a
// character, and is written straight into a buffer of its exact size; any
// other character goes through the general encoder.
std::string encode(const Chars& s) {
  std::string out;
  bool three_bytes = true;
  out.resize_and_overwrite(s.size() * 3, [&](char* p, std::size_t) -> std::size_t {
    for (char32_t c : s) {
      if (c < 0x800 || c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        three_bytes = false;
        return 0;
      }
      *p++ = static_cast<char>(0xE0 | (c >> 12));
      *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return s.size() * 3;
  });
  if (three_bytes) return out;
  for (char32_t c : s) utf8::append(out, c);
  return out;
}

void set_last(Chars& s, int slot) {
  if (!s.empty()) s.back() = with_slot(s.back(), slot);
}

Chars cat(std::u32string_view a, std::u32string_view b) {
  Chars out;
  out.reserve(a.size() + b.size());
  out += a;
  out += b;
  return out;
}

}  // namespace detail

using namespace detail;

int slot_of(char32_t c) { return static_cast<int>(c & 7); }

char32_t with_slot(char32_t c, int slot) {
  if (!is_syllable(c)) return c;
  char32_t out = row_of(c) + static_cast<char32_t>(slot);
  if (is_ethiopic_letter(out)) return out;
  // A labialised row lacks some vowels: the plain consonant takes them
  // (ቈ in slot 1 is ቁ); a hole anywhere else leaves the syllable as it is.
  if (char32_t plain = plain_row(row_of(c))) return plain + static_cast<char32_t>(slot);
  return c;
}

Chars revowel_last(Chars s) {
  set_last(s, 3);
  return s;
}

// The 2sg feminine: the last consonant takes i, a palatalising one turning
// palatal (ስበር -> ስበሪ, ሂድ -> ሂጂ, ዝለል -> ዝለዪ).  In the imperative a
// vowelless consonant before a bare last ል takes i too (ቀጥል -> ቀጢዪ), but
// not before ላ, the last syllable of a verb in -a (ብላ -> ብዪ, ፍላ -> ፍዪ).
Chars revowel_last_i(Chars s, bool jussive) {
  if (s.empty() || !is_syllable(s.back())) return s;
  char32_t row = row_of(s.back());
  const bool bare_last = slot_of(s.back()) == 5;
  char32_t palatal = palatal_of(row);
  s.back() = palatal ? palatal + 2 : with_slot(s.back(), 2);
  if (row == kLaRow && bare_last && jussive && s.size() > 1 && is_syllable(s[s.size() - 2]) &&
      slot_of(s[s.size() - 2]) == 5)
    s[s.size() - 2] = with_slot(s[s.size() - 2], 2);
  return s;
}

Chars push(Chars stem, std::u32string_view suffix) {
  stem += suffix;
  return stem;
}

}  // namespace zelvo::amh
