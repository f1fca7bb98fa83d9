#include "python/quote.hpp"

#include <cstdio>

#include "unicode.hpp"

namespace zelvo::python {

namespace {

bool needs_escape(char32_t c) {
  using unicode::Category;
  // Checked before the category, so a combining mark is escaped whatever its category is.
  if (unicode::is_grapheme_extend(c)) return true;
  switch (unicode::category(c)) {
    case Category::Cc:
    case Category::Cf:
    case Category::Cs:
    case Category::Co:
    case Category::Cn:
    case Category::Zl:
    case Category::Zp:
      return true;
    case Category::Zs:
      return c != U' ';
    default:
      return false;
  }
}

}  // namespace

// Combining marks are escaped because they would otherwise attach to the
// quotation mark or to the escape before them.

void append_quoted(std::string& out, std::string_view text) {
  out += '"';
  std::size_t pos = 0;
  while (pos < text.size()) {
    utf8::Decoded d = utf8::decode(text, pos);
    char32_t c = d.code_point;
    switch (c) {
      case U'\\': out += "\\\\"; break;
      case U'"': out += "\\\""; break;
      case U'\t': out += "\\t"; break;
      case U'\r': out += "\\r"; break;
      case U'\n': out += "\\n"; break;
      case U'\0': out += "\\0"; break;
      default:
        if (needs_escape(c)) {
          char buffer[16];
          std::snprintf(buffer, sizeof buffer, "\\u{%x}", static_cast<unsigned>(c));
          out += buffer;
        } else {
          // Copies the input's own bytes for this code point rather than encoding c again.
          out.append(text.substr(pos, d.length));
        }
    }
    pos += d.length;
  }
  out += '"';
}

}  // namespace zelvo::python
