/*
 * Copies a citation form into a Phrase and marks where its conjugated last word starts.
 */
#include "turkic.hpp"

namespace zelvo::turkic {

Phrase read(std::string_view text) {
  Phrase phrase{std::string(text)};
  // Runs on the copy, so head indexes phrase.text itself.
  phrase.find_head();
  return phrase;
}

}  // namespace zelvo::turkic
