/*
 * Rewrites U+2019 and U+02BC as the ASCII apostrophe; a byte search first lets text without them
 * be copied without decoding.
 */
#include "slavic.hpp"

namespace zelvo::slavic {

std::string plain_apostrophe(std::string_view text) {
  if (text.find("\u2019") == std::string_view::npos && text.find("\u02BC") == std::string_view::npos) {
    return std::string(text);
  }
  std::string out;
  out.reserve(text.size());
  for (char32_t c : utf8::code_points(text)) utf8::append(out, c == U'\u2019' || c == U'\u02BC' ? U'\'' : c);
  return out;
}

}  // namespace zelvo::slavic
