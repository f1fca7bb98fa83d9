/*
 * Normalises Perso-Arabic text by decoding UTF-8 one code point at a time and then dropping it,
 * writing a folded replacement, or copying its bytes. is_normalized scans for the same code
 * points, so it can answer without building a string. split_normalized runs normalize on each
 * piece between separators. The writes_ predicates test Persian and Urdu characters on top of a
 * shared Arabic set.
 */
#include "perso_arabic.hpp"

#include "language.hpp"
#include "unicode.hpp"

namespace zelvo::perso_arabic {

namespace {

// What `normalize` drops or folds.
bool changes(char32_t c) {
  // This must hold exactly what normalize drops or folds with every flag on, or is_normalized and
  // normalize will disagree.
  switch (c) {
    case 0x200E: case 0x200F: case 0x061C:                 // directional marks
    case 0x200C: case 0x200D:                              // joiners
    case 0x0640: case 0x0658: case 0x0670:                 // tatweel, noon ghunna, superscript alef
    case 0x0623: case 0x0625: case 0x0671: case 0x0629:    // letters folded
    case 0x0643: case 0x0649: case 0x064A:
      return true;
    default:
      return c >= 0x064B && c <= 0x0652;                   // harakat
  }
}

}  // namespace

bool is_normalized(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    utf8::Decoded d = utf8::decode(text, pos);
    if (changes(d.code_point)) return false;
    pos += d.length;
  }
  return true;
}

std::string normalize_with(std::string_view text, Flags flags) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    utf8::Decoded d = utf8::decode(text, pos);
    char32_t c = d.code_point;
    // An unchanged character is copied as its original bytes, not re-encoded.
    std::string_view raw = text.substr(pos, d.length);
    pos += d.length;
    if (flags.directional && (c == 0x200E || c == 0x200F || c == 0x061C)) continue;
    if (flags.joiners && (c == 0x200C || c == 0x200D)) continue;
    if (flags.diacritics &&
        ((c >= 0x064B && c <= 0x0652) || c == 0x0640 || c == 0x0658 || c == 0x0670)) {
      continue;
    }
    if (flags.letters) {
      switch (c) {
        // Each folded letter writes its replacement and skips the raw copy through continue.
        case 0x0623: case 0x0625: case 0x0671: out += "\u0627"; continue;  // → ا
        case 0x0629: out += "\u0647"; continue;                            // ة → ه
        case 0x0643: out += "\u06A9"; continue;                            // ك → ک
        case 0x0649: case 0x064A: out += "\u06CC"; continue;               // ى ي → ی
        default: break;
      }
    }
    out += raw;
  }
  return out;
}

std::string normalize(std::string_view text) { return normalize_with(text, Flags{}); }

std::vector<std::string> split_normalized(std::string_view cell, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t end = cell.find(separator, start);
    // When no separator is left, npos takes the rest of the cell. An empty cell still gives one
    // empty piece, and "a," gives "a" and "".
    pieces.push_back(normalize(cell.substr(start, end == std::string_view::npos ? cell.npos
                                                                                  : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return pieces;
}

namespace {

// What both write: the Arabic letters, tatweel, the short-vowel marks and
// hamza above, superscript alef and alef wasla, joiners and direction marks.
bool writes_arabic(char32_t c) {
  // 0x0640..0x0652 covers tatweel, the letters from feh to yeh and the harakat together.
  // 0x200C..0x200F covers both joiners and both directional marks.
  return (c >= 0x0621 && c <= 0x063A) || (c >= 0x0640 && c <= 0x0652) || c == 0x0654 ||
         c == 0x0670 || c == 0x0671 || (c >= 0x200C && c <= 0x200F) || c == 0x061C;
}

}  // namespace

bool writes_persian(char32_t c) { return writes_arabic(c) || script::one_of(c, U"پچژکگۀی"); }

bool writes_urdu(char32_t c) {
  // Noon ghunna U+0658 is accepted only for Urdu.
  return writes_arabic(c) || c == 0x0658 || script::one_of(c, U"ٹپچڈڑژکگںھہۂۃیےۓ");
}

}  // namespace zelvo::perso_arabic
