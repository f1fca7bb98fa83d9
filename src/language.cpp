#include "language.hpp"

namespace zelvo {

namespace script {

bool is_basic_latin_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// Letters of the Latin script: Latin-1, Extended-A and -B, IPA and
// Phonetic Extensions, Extended Additional (Vietnamese and Welsh ẁ, ŷ) and
// Extended-C, -D and -E, which hold the lower case of some capitals of the
// others (Ⱦ -> ⱦ, Ʃ -> ʃ), so that lower-casing a letter gives a letter.
// Not the multiplication and division signs inside Latin-1, not the ordinal
// indicators, and not İ, whose lower case outside Turkic languages is i and
// a combining dot.
bool is_latin_letter(char32_t c) {
  if (is_basic_latin_letter(c)) return true;
  if (c < 0xC0 || c == 0xD7 || c == 0xF7 || c == 0x130) return false;
  const bool block = c <= 0x2AF || (c >= 0x1D00 && c <= 0x1DBF) || (c >= 0x1E00 && c <= 0x1EFF) ||
                     (c >= 0x2C60 && c <= 0x2C7F) || (c >= 0xA720 && c <= 0xA7FF) ||
                     (c >= 0xAB30 && c <= 0xAB6F);
  return block && unicode::is_alphabetic(c);
}

bool is_cyrillic(char32_t c) { return (c >= 0x0400 && c <= 0x052F); }

bool is_combining_mark(char32_t c) {
  using unicode::Category;
  Category k = unicode::category(c);
  return k == Category::Mn || k == Category::Mc || k == Category::Me;
}

bool is_virama(char32_t c) {
  return c == 0x094D || c == 0x09CD || c == 0x0A4D || c == 0x0ACD || c == 0x0B4D || c == 0x0BCD ||
         c == 0x0C4D || c == 0x0CCD || c == 0x0D4D;
}

bool joiners_follow(std::string_view text, char32_t virama) {
  char32_t previous = 0;
  for (char32_t c : utf8::code_points(text)) {
    if ((c == 0x200C || c == 0x200D) && previous != virama) return false;
    previous = c;
  }
  return true;
}

}  // namespace script

std::optional<std::string_view> clean_citation(std::string_view text, bool (*writes)(char32_t),
                                               Case folding, std::string& storage) {
  auto citation = admit_citation(text, writes, folding, storage);
  if (!citation) return std::nullopt;
  return *citation;
}

std::expected<std::string_view, Refusal> admit_citation(std::string_view text,
                                                        bool (*writes)(char32_t), Case folding,
                                                        std::string& storage) {
  using Reason = Refusal::Reason;
  auto refuse = [](Reason reason, char32_t c = 0) {
    return std::unexpected(Refusal{reason, c});
  };
  const std::string_view word = unicode::trim(text);
  std::size_t count = 0;
  bool word_start = true;
  bool doubled = false;  // two blanks in a row
  bool capital = false;  // a letter that lower-casing changes
  constexpr std::size_t kMaxMarks = 8;
  char32_t mark[kMaxMarks];  // the marks on the current letter
  std::size_t marks = 0;
  // Every word needs a stem: a letter, and no hyphen at either end
  // (---en, -la, ab- are no verbs).  A "word" of format characters alone
  // (a direction mark typed apart) is none, and the language drops it.
  bool letter = false, visible = false;
  char32_t last = 0;
  // A joiner after a virama chooses how the conjunct is drawn (क्‍ष, क्‌ष),
  // not which word it is: it is dropped, and the word is read as the
  // tables write it.
  bool joined = false;
  auto word_is_whole = [&] { return !visible || (letter && last != U'-'); };
  auto stemless = [&] { return refuse(letter ? Reason::HyphenAtEdge : Reason::NoLetter); };
  for (std::size_t pos = 0; pos < word.size();) {
    const utf8::Decoded d = utf8::decode(word, pos);
    pos += d.length;
    if (++count > kMaxInputChars) return refuse(Reason::TooLong);
    const char32_t c = d.code_point;
    if (c == U' ') {
      if (!word_start && !word_is_whole()) return stemless();
      doubled = doubled || word_start;
      word_start = true;
      letter = visible = false;
      continue;
    }
    if (!writes(c)) return refuse(Reason::Character, c);
    if (word_start && c == U'-') return refuse(Reason::HyphenAtEdge);
    if ((c == 0x200C || c == 0x200D) && script::is_virama(last)) {
      joined = true;
      continue;
    }
    // (the joiners and direction marks live from U+200B on)
    if (c < 0x200B || unicode::category(c) != unicode::Category::Cf) {
      visible = true;
      letter = letter || unicode::is_alphabetic(c);
      last = c;
    }
    // A mark belongs to the letter before it, and a letter carries each
    // mark once (paŕ́́ler is no spelling); no script stacks more than a few.
    if (c >= 0x300 && script::is_combining_mark(c)) {
      if (word_start) return refuse(Reason::MarkWithoutLetter, c);
      if (marks == kMaxMarks) return refuse(Reason::TooManyMarks);
      for (std::size_t k = 0; k < marks; ++k) {
        if (mark[k] == c) return refuse(Reason::MarkTwice, c);
      }
      mark[marks++] = c;
    } else {
      marks = 0;
    }
    word_start = false;
    if (folding != Case::Kept && !capital) {
      capital = c < 0x80 ? (c >= U'A' && c <= U'Z')
                         : unicode::is_cased(c) && !unicode::is_lowercase(c);
    }
  }
  if (!word.empty() && !word_is_whole()) return stemless();
  if (!doubled && !capital && !joined) return word;
  std::string_view rest = word;
  if (doubled || joined) {
    storage.clear();
    storage.reserve(word.size());
    char32_t previous = 0;
    for (char32_t c : utf8::code_points(word)) {
      const bool skip = (c == U' ' && previous == U' ') ||
                        ((c == 0x200C || c == 0x200D) && script::is_virama(previous));
      if (!skip) utf8::append(storage, c);
      previous = c;
    }
    rest = storage;
  }
  if (capital) {
    storage = folding == Case::LowerTurkic ? unicode::to_lower_turkic(rest) : unicode::to_lower(rest);
  }
  return std::string_view(storage);
}

}  // namespace zelvo
