// The quoted form of a string, as the result classes show it in repr.
#pragma once

#include <string>
#include <string_view>

namespace zelvo::python {

// Appends `text` in double quotation marks: backslash, quotation mark, tab,
// CR, LF and NUL as \\, \", \t, \r, \n, \0; invisible characters (control,
// format, surrogate, private-use, unassigned, line and paragraph separators,
// spaces other than U+0020) and combining marks (Grapheme_Extend) as
// \u{hex}; everything else unchanged.
void append_quoted(std::string& out, std::string_view text);

}  // namespace zelvo::python
