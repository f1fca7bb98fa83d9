// libFuzzer target: every language's admission, analyser and table
// builder, called directly.  Built only when asked, with clang:
//
//   CC=clang CXX=clang++ cmake -S . -B build/fuzz -DZELVO_FUZZ=ON
//   cmake --build build/fuzz --target fuzz_languages
//   ZELVO_FUZZ_LANG=deu build/fuzz/fuzz_languages -max_total_time=10 corpus/
//
// With ZELVO_FUZZ_LANG unset, the first input byte picks the language.  An
// input that is not valid UTF-8 is skipped (Python never passes one).  Of an
// accepted input, every cell must be non-empty UTF-8 without a word that
// starts with a combining mark, and hold only characters the language
// writes, a blank, the few signs tables are built with (— - ' ’ / ·), or
// characters the input itself carried.  Any other cell aborts the run.  At
// exit the target prints how many inputs it saw and how each one ended.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis.hpp"
#include "lang.hpp"
#include "language.hpp"
#include "languages.hpp"
#include "unicode.hpp"

namespace zelvo {
namespace {

struct Counts {
  std::size_t inputs = 0, invalid_utf8 = 0, refused = 0, too_long = 0, not_analysed = 0,
              accepted = 0, cells = 0, analysed = 0, readings = 0;
  ~Counts() {
    std::fprintf(stderr,
                 "zelvo fuzz: %zu inputs: %zu not UTF-8, %zu refused by the frame (%zu too "
                 "long), %zu refused by the analyser, %zu accepted (%zu cells checked); "
                 "%zu analysed as forms (%zu readings)\n",
                 inputs, invalid_utf8, refused, too_long, not_analysed, accepted, cells, analysed,
                 readings);
  }
};
Counts counts;

bool valid_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
      auto t = static_cast<unsigned char>(text[i + k]);
      if ((t >> 6) != 2) return false;
      c = (c << 6) | (t & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((n == 2 && c < 0x80) || (n == 3 && c < 0x800) || (n == 4 && c < 0x10000) ||
        (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
      return false;
    }
    i += n;
  }
  return true;
}

struct CellCheck {
  std::string_view input;
  bool (*writes)(char32_t);
  const char* code;
  const char* attribute;
};

[[noreturn]] void fail(const CellCheck& check, std::string_view cell, const char* why) {
  std::fprintf(stderr, "%s.%s: %s in cell \"%.*s\" for input \"%.*s\"\n", check.code,
               check.attribute, why, static_cast<int>(cell.size()), cell.data(),
               static_cast<int>(check.input.size()), check.input.data());
  std::abort();
}

bool in_input(std::string_view input, char32_t c) {
  for (char32_t d : utf8::code_points(input)) {
    if (d == c) return true;
  }
  return false;
}

// The one row that writes a voice the verb lacks as empty strings rather
// than None: the Tagalog patient voice of a root that takes none (ligo).
bool may_be_empty(const CellCheck& check) {
  return std::string_view(check.code) == "tgl" && std::string_view(check.attribute) == "patient";
}

void check_cell(void* context, std::string_view cell, bool present) {
  const CellCheck& check = *static_cast<const CellCheck*>(context);
  if (!present) return;
  ++counts.cells;
  if (cell.empty() && !may_be_empty(check)) fail(check, cell, "empty form");
  if (!valid_utf8(cell)) fail(check, cell, "invalid UTF-8");
  bool word_start = true;
  for (char32_t c : utf8::code_points(cell)) {
    if (c == U' ') {
      word_start = true;
      continue;
    }
    if (word_start && script::is_combining_mark(c)) fail(check, cell, "word starts with a mark");
    word_start = false;
    if (check.writes(c) || script::one_of(c, U"—-'’/·") || in_input(check.input, c)) continue;
    fail(check, cell, "a character the language does not write");
  }
}

// Every 32nd input is also read as a form (zelvo.analyze): each reading
// names a verb and a cell, and the verb's table holds the form there.
template <typename L>
void analyse_one(const char* code, std::string_view text) {
  const auto readings = analysis::analyse<L>(code, text);
  ++counts.analysed;
  if (!readings) return;
  for (const analysis::Reading& r : *readings) {
    ++counts.readings;
    if (r.lemma.empty() || !r.attribute) std::abort();
  }
}

template <typename L>
void fuzz_one(const char* code, std::string_view text) {
  if (counts.inputs % 32 == 0) analyse_one<L>(code, text);
  std::string storage;
  const std::optional<std::string_view> citation =
      clean_citation(text, &L::writes, case_of<L>(), storage);
  if (!citation) {
    ++counts.refused;
    if (utf8::length(unicode::trim(text)) > kMaxInputChars) ++counts.too_long;
    if (L::refuse(text).message().empty()) std::abort();
    return;
  }
  auto verb = L::analyse(*citation);
  if (!verb) {
    ++counts.not_analysed;
    if (verb.error().message().empty()) std::abort();
    return;
  }
  ++counts.accepted;
  typename L::Table table = L::Table::build(*verb);
  const python::ClassSpec& spec = L::class_spec();
  for (const python::Attribute& attribute : spec.attributes) {
    CellCheck check{text, &L::writes, code, attribute.name};
    attribute.visit(&table, check_cell, &check);
  }
}

using Fuzz = void (*)(const char* code, std::string_view text);
struct Entry {
  const char* code;
  Fuzz fuzz;
};
#define ZELVO_FUZZ_ENTRY(code) Entry{#code, &fuzz_one<code::Language>},
constexpr Entry kEntries[] = {ZELVO_LANGUAGES(ZELVO_FUZZ_ENTRY)};
#undef ZELVO_FUZZ_ENTRY

const Entry* chosen_language() {
  static const Entry* chosen = [] () -> const Entry* {
    const char* code = std::getenv("ZELVO_FUZZ_LANG");
    if (!code) return nullptr;
    for (const Entry& e : kEntries) {
      if (std::string_view(e.code) == code) return &e;
    }
    std::fprintf(stderr, "ZELVO_FUZZ_LANG=%s: no such language\n", code);
    std::exit(2);
  }();
  return chosen;
}

}  // namespace
}  // namespace zelvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvo;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const Entry* entry = chosen_language();
  if (!entry) {
    if (text.empty()) return 0;
    entry = &kEntries[static_cast<unsigned char>(text[0]) % std::size(kEntries)];
    text.remove_prefix(1);
  }
  ++counts.inputs;
  if (!valid_utf8(text)) {
    ++counts.invalid_utf8;
    return 0;
  }
  entry->fuzz(entry->code, text);
  return 0;
}
