/*
 * Holds the Danish and Norwegian stem and participle rules and the parsing of a citation.
 * choose_case picks between the text as written and its lower-case form, analyse drops the
 * particle and checks the letters, and analyse_phrase parses the first word with analyse and then
 * checks each later word against the particle list or the idiom allowance. has_word and
 * replace_word walk the same " w1 w2" tail layout. compound_head tries each split of a word, using
 * prefixes_only to test its head. The caller passes in every predicate as a function pointer, so
 * nothing here keeps state.
 */
#include "scandinavian.hpp"

#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::scandinavian {

bool is_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'e': case U'i': case U'o': case U'u': case U'y':
    case U'æ': case U'ø': case U'å':
      return true;
    default:
      return false;
  }
}

std::string_view stem(std::string_view infinitive) {
  // A one-byte "e" is returned whole; back() compares a byte, which is enough for the ASCII e.
  if (infinitive.size() < 2 || infinitive.back() != 'e') return infinitive;
  std::string_view before = infinitive.substr(0, infinitive.size() - 1);
  // last_code_point decodes the whole final letter, so æ, ø and å count as vowels and not as their
  // trailing UTF-8 byte.
  if (is_vowel(utf8::last_code_point(before))) return infinitive;
  return before;
}

std::string present_participle(std::string_view infinitive) {
  return text::concat(infinitive, infinitive.ends_with('e') ? "nde" : "ende");
}

bool is_word_char(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'-') return true;
  switch (c) {
    case U'æ': case U'ø': case U'å': case U'é':
    case U'Æ': case U'Ø': case U'Å': case U'É':
      return true;
    default:
      return false;
  }
}

namespace {

std::string choose_case(std::string_view text, bool (*is_lemma)(std::string_view)) {
  if (!is_lemma(text)) {
    std::string lower = unicode::to_lower(text);
    // Lower case is taken only when the lemma test accepts it.
    if (is_lemma(lower)) return lower;
  }
  return std::string(text);
}

}  // namespace

std::optional<std::string> analyse(std::string_view input, std::string_view particle,
                                   bool (*is_lemma)(std::string_view),
                                   bool (*is_letter)(char32_t)) {
  std::string word = choose_case(input, is_lemma);
  std::string_view s = word;
  // "at Spise" is the verb "spise", as "Spise" is: the case is chosen again
  // for the word after the particle.  The particle alone ("at") is a word.
  if (!particle.empty() && s.starts_with(particle)) {
    word = choose_case(s.substr(particle.size()), is_lemma);
    s = word;
  }
  if (s.empty()) return std::nullopt;
  // A blank is no letter, so text of two words is refused here.
  for (char32_t c : utf8::code_points(s)) {
    if (!is_letter(c)) return std::nullopt;
  }
  return std::string(s);
}

namespace {

// The words other than particles an idiom may hold after its verb.
constexpr std::size_t kIdiomWords = 3;

bool is_letters(std::string_view word, bool (*is_letter)(char32_t)) {
  if (word.empty()) return false;
  for (char32_t c : utf8::code_points(word))
    if (!is_letter(c)) return false;
  return true;
}

}  // namespace

std::optional<Phrase> analyse_phrase(std::string_view input, std::string_view particle,
                                     bool (*is_lemma)(std::string_view),
                                     bool (*is_letter)(char32_t),
                                     std::span<const std::string_view> particles,
                                     bool (*is_known)(std::string_view)) {
  std::string_view s = input;
  // The marker counts only as the text up to and including the first blank: "Att höra av sig" with
  // particle "att " gives blank 3, 3 + 1 == 4, and "att " matches, leaving "höra av sig" with its
  // blank at 4; a lone "att" has no blank and stays the verb.
  std::size_t blank = s.find(' ');
  if (blank != std::string_view::npos && !particle.empty() && blank + 1 == particle.size() &&
      unicode::to_lower(s.substr(0, blank + 1)) == particle) {
    s.remove_prefix(blank + 1);
    blank = s.find(' ');
  }
  const std::string_view head = s.substr(0, blank);
  // The marker was handled above, so analyse gets no particle.
  std::optional<std::string> verb = analyse(head, "", is_lemma, is_letter);
  if (!verb) return std::nullopt;
  Phrase phrase{std::move(*verb), {}};
  if (blank == std::string_view::npos) return phrase;
  const std::string_view rest = s.substr(blank);
  // When analyse lowered the verb ("Ta" read as "ta"), the tail is lowered too; otherwise it is
  // kept as typed.
  phrase.tail = phrase.verb == head ? std::string(rest) : unicode::to_lower(rest);
  std::string_view words = phrase.tail;
  // An idiom: a known verb and a few words (slå sig i slang, ha råd).
  const bool idiom = is_known && is_known(phrase.verb);
  std::size_t count = 0;
  while (!words.empty()) {
    // words: " w1 w2 ...", each word after one blank
    std::size_t end = words.find(' ', 1);
    if (end == std::string_view::npos) end = words.size();
    const std::string_view word = words.substr(1, end - 1);
    bool listed = false;
    for (std::string_view p : particles) listed = listed || p == word;
    // The && chain evaluates ++count only for an unlisted word of a known verb, so particles never
    // use up the three idiom words; a fourth such word, or one with a non-letter, refuses the
    // whole phrase.
    if (!listed && !(idiom && ++count <= kIdiomWords && is_letters(word, is_letter)))
      return std::nullopt;
    words.remove_prefix(end);
  }
  return phrase;
}

bool has_word(std::string_view tail, std::string_view word) {
  std::size_t at = 0;
  while ((at = tail.find(word, at)) != std::string_view::npos) {
    const std::size_t end = at + word.size();
    // A word must have a blank before it and a blank or the end after it: in " på sig", "sig" is
    // found at 4, tail[3] is a blank and end 7 is the size.
    if (at > 0 && tail[at - 1] == ' ' && (end == tail.size() || tail[end] == ' ')) return true;
    // The search goes on past this match, so a longer word that contains `word` is skipped.
    at = end;
  }
  return false;
}

std::string replace_word(std::string_view tail, std::string_view word, std::string_view pronoun) {
  std::string out;
  out.reserve(tail.size() + pronoun.size());
  std::size_t start = 0;
  while (start < tail.size()) {
    // tail: " w1 w2 ...": each word after one blank
    std::size_t end = tail.find(' ', start + 1);
    if (end == std::string_view::npos) end = tail.size();
    const std::string_view w = tail.substr(start + 1, end - start - 1);
    // Each word is written back after one blank, so the result keeps the tail layout; an empty
    // tail gives "".
    out += ' ';
    out += w == word ? pronoun : w;
    start = end;
  }
  return out;
}

namespace {

bool prefixes_only(std::string_view text, std::span<const std::string_view> prefixes) {
  // Empty text ends a full split; each prefix that starts the text is tried in turn, so "gjeninn"
  // splits as gjen + inn even if another prefix also starts it.
  if (text.empty()) return true;
  for (std::string_view p : prefixes) {
    if (text.starts_with(p) && prefixes_only(text.substr(p.size()), prefixes)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::size_t> compound_head(std::string_view word,
                                         std::span<const std::string_view> prefixes,
                                         bool (*is_lemma)(std::string_view)) {
  // Counts code points, not bytes; `cut` moves one decoded letter per step, so no split falls
  // inside a multi-byte letter.
  const std::size_t chars = utf8::length(word);
  std::size_t cut = 0;
  // head: 1 .. chars-2 characters, so the base keeps at least two.
  for (std::size_t head_chars = 1; head_chars + 2 <= chars; ++head_chars) {
    cut += utf8::decode(word, cut).length;
    std::string_view head = word.substr(0, cut);
    std::string_view base = word.substr(cut);
    if (!is_lemma(base)) continue;
    if (prefixes_only(head, prefixes) || (head_chars >= 3 && chars - head_chars >= 4)) {
      return cut;
    }
  }
  return std::nullopt;
}

bool known_in_source(std::string_view word, std::span<const std::string_view> prefixes,
                     bool (*is_attested)(std::string_view)) {
  auto listed = [&](std::string_view w) {
    return is_attested(w) || compound_head(w, prefixes, is_attested).has_value();
  };
  // The lower-case form is looked up only when the word has a capital, since otherwise it would
  // repeat the first lookup.
  return listed(word) || (unicode::has_uppercase(word) && listed(unicode::to_lower(word)));
}

}  // namespace zelvo::scandinavian
