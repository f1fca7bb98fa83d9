#include "lang.hpp"

#include <array>
#include <cstring>

namespace zelvo {

namespace {

struct Form {
  std::string_view text;  // as it looks after ASCII folding
  Lang::Value lang;
};

// Every accepted code and name, grouped by language in enumeration order.
// Each string belongs to exactly one language.
#define ZELVO_FORM(code, text) Form{text, Lang::code},
constexpr Form kForms[] = {ZELVO_ACCEPTED_FORMS(ZELVO_FORM)};
#undef ZELVO_FORM

constexpr std::size_t kLongestForm = [] {
  std::size_t longest = 0;
  for (const Form& f : kForms) longest = f.text.size() > longest ? f.text.size() : longest;
  return longest;
}();

struct Names {
  std::string_view code;
  std::string_view name;
};

#define ZELVO_NAMES(code, name) Names{#code, name},
constexpr Names kNames[Lang::kCount] = {ZELVO_LANGUAGE_NAMES(ZELVO_NAMES)};
#undef ZELVO_NAMES

}  // namespace

std::vector<std::string_view> Lang::accepted() const {
  std::vector<std::string_view> out;
  for (const Form& f : kForms) {
    if (f.lang == value) out.push_back(f.text);
  }
  return out;
}

std::optional<Lang> Lang::from_code(std::string_view code) {
  if (code.empty() || code.size() > kLongestForm) return std::nullopt;
  // Only ASCII capitals fold: "Català" matches, an all-capitals "CATALÀ"
  // does not.
  char folded[kLongestForm];
  for (std::size_t i = 0; i < code.size(); ++i) {
    char c = code[i];
    folded[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c | 0x20) : c;
  }
  std::string_view key(folded, code.size());
  for (const Form& f : kForms) {
    if (f.text.size() == key.size() && std::memcmp(f.text.data(), key.data(), key.size()) == 0) {
      return Lang{f.lang};
    }
  }
  return std::nullopt;
}

std::string_view Lang::code() const { return kNames[value].code; }

std::string_view Lang::name() const { return kNames[value].name; }

}  // namespace zelvo
