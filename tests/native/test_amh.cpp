// Amharic cells that only the native Verb::form reaches: present tags, and
// the syllable helpers.
#include <optional>
#include <string>

#include "amh.hpp"
#include "check.hpp"

using namespace zelvo::amh;

namespace {

Verb verb(std::string_view text) {
  auto v = Verb::from_lemma(text);
  CHECK(v.has_value());
  return v ? *v : Verb{};
}

}  // namespace

TEST_CASE("amh: a present tag names a cell only through the residue") {
  CHECK(!verb("ሰበረ").form("V;1;PRS;SG").has_value());
  CHECK(verb("ነው").form("V;1;PRS;SG") == std::optional<std::string>("ነኝ"));
  CHECK(verb("ነው").form("V;3;FEM;LGSPEC1;PRS;SG") == std::optional<std::string>("ናት"));
  // a tag without a tense names no cell
  CHECK(!verb("ሰበረ").form("V;1;SG").has_value());
}

TEST_CASE("amh: syllable helpers") {
  CHECK(slot_of(U'ሰ') == 0 && slot_of(U'ስ') == 5);
  CHECK(with_slot(U'ሰ', 3) == U'ሳ');
  CHECK(with_slot(U'a', 3) == U'a');
  // a labialised row without the vowel takes the plain consonant's
  CHECK(with_slot(U'ቈ', 1) == U'ቁ');
  CHECK(revowel_last(U"ሰበር") == U"ሰበራ");
  CHECK(revowel_last_i(U"ሄድ", false) == U"ሄጂ");
  CHECK(revowel_last_i(U"", true).empty());
  CHECK(push(U"ሰበር", U"ኩ") == U"ሰበርኩ");
}
