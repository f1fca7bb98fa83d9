/*
 * Spelling rules for German verbs: analyse_stem strips an infinitive's ending and flags the
 * classes that later rules need. attach joins a stem and an ending, calling needs_epenthesis to
 * decide on a linking e. insert_after_finite puts a word after a phrase's first word. Letters are
 * decoded as UTF-8 code points, backwards from the end, so ä, ö, ü and ß each count as one letter.
 */
#include "deu/orthography.hpp"

#include "unicode.hpp"

namespace zelvo::deu {

bool is_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'e': case U'i': case U'o': case U'u': case U'y':
    case U'à': case U'â': case U'ä': case U'è': case U'é': case U'ê':
    case U'î': case U'ô': case U'ö': case U'û': case U'ü':
      return true;
    default:
      return false;
  }
}

bool has_vowel(std::string_view text) {
  for (char32_t c : utf8::code_points(text)) {
    if (is_vowel(c)) return true;
  }
  return false;
}

std::optional<StemAnalysis> analyse_stem(std::string_view s) {
  if (s.size() < 3) return std::nullopt;
  StemAnalysis a;
  // For knien, n precedes "ien", so only the final n goes and the stem keeps its e. Schreien has e
  // there instead, so it falls through to the "en" case and gives schrei.
  if (s.ends_with("ien") && s.size() != 3 &&
      !is_vowel(utf8::decode_before(s, s.size() - 3).code_point)) {
    a.stem = s.substr(0, s.size() - 1);  // knien: knie
    a.consonant_ien = true;
  } else if (s.ends_with("eln") || s.ends_with("ern")) {
    a.stem = s.substr(0, s.size() - 1);  // sammeln: sammel
    a.el_er = true;
  } else if (s.ends_with("en")) {
    a.stem = s.substr(0, s.size() - 2);
  } else {
    return std::nullopt;
  }
  // -ieren verbs take no "ge" when a vowel precedes the suffix (studiert),
  // unlike zieren (geziert).
  std::size_t k = 0;
  bool suffix = false;
  // For studieren, k = 4 and stud holds a vowel, so ieren is set. For zieren, k = 1 and z holds
  // none, so it stays false.
  if (s.size() > 4 && s.ends_with("ieren")) {
    k = s.size() - 5;
    suffix = true;
  } else if (s.ends_with("iren")) {
    k = s.size() - 4;
    suffix = true;
  }
  a.ieren = suffix && has_vowel(s.substr(0, k));
  return a;
}

std::string insert_after_finite(std::string_view phrase, std::string_view word) {
  std::string out;
  out.reserve(phrase.size() + word.size() + 1);
  // Only the first blank counts; the rest of the phrase, that blank included, follows the inserted
  // word.
  const std::size_t blank = phrase.find(' ');
  if (blank == std::string_view::npos) {
    out += phrase;
    out += ' ';
    out += word;
    return out;
  }
  out += phrase.substr(0, blank);
  out += ' ';
  out += word;
  out += phrase.substr(blank);
  return out;
}

}  // namespace zelvo::deu

namespace zelvo::deu::orthography {

namespace {

// Before a final m or n these letters need no "e": lernt, wohnt, kämmt.
bool softens_nasal(char32_t c) {
  switch (c) {
    case U'a': case U'e': case U'i': case U'l': case U'm': case U'n': case U'o':
    case U'r': case U'u': case U'à': case U'â': case U'ä': case U'è': case U'é':
    case U'ê': case U'î': case U'ô': case U'ö': case U'û': case U'ü':
      return true;
    default:
      return false;
  }
}

bool is_plain_vowel(char32_t c) { return c != U'y' && is_vowel(c); }

bool ends_in_s_sound(std::string_view stem) {
  return stem.ends_with('s') || stem.ends_with('x') || stem.ends_with('z') ||
         stem.ends_with("ß");
}

}  // namespace

bool needs_epenthesis(std::string_view stem) {
  if (stem.empty()) return false;
  const utf8::Decoded last = utf8::decode_before(stem, stem.size());
  const char32_t c1 = last.code_point;
  const std::size_t rest1 = stem.size() - last.length;
  if (rest1 == 0) return c1 == U'd' || c1 == U't';
  const utf8::Decoded before = utf8::decode_before(stem, rest1);
  const char32_t c2 = before.code_point;
  const std::size_t rest2 = rest1 - before.length;
  // For a two-letter stem c3 is '\0', which no test below matches.
  const char32_t c3 = rest2 == 0 ? U'\0' : utf8::decode_before(stem, rest2).code_point;

  if (c1 == U't' || c1 == U'd' || (c1 == U'h' && c2 == U't')) return true;
  // This test must come before the nasal rule: softens_nasal('h') is false, so without it wohn
  // would take an e.
  if (c2 == U'h') {
    if (c1 == U'm' || c1 == U'n') return c3 == U'c';  // rechn-e-t, but wohn-t
    return c1 == U'w';
  }
  if (c2 == U'm') return c1 == U'n' || c1 == U'w';
  if (c1 == U'm' || c1 == U'n') return !softens_nasal(c2);  // atm-e-t, öffn-e-t
  if (c1 == U'w') return !is_plain_vowel(c2);
  return false;
}

std::string attach(std::string_view stem, std::string_view ending, bool syncope, bool e_final) {
  std::string out;
  out.reserve(stem.size() + ending.size() + 1);
  // For sammel + e, the final el is replaced by le, giving sammle.
  if (syncope && ending == "e" && stem.size() > 1 && stem.ends_with("el")) {
    out += stem.substr(0, stem.size() - 2);
    out += "le";
    return out;
  }
  // An empty ending returns the stem unchanged; knie + en drops the ending's e.
  if (e_final && stem.ends_with('e')) {
    if (ending.empty()) return std::string(stem);
    if (ending.front() == 'e') ending.remove_prefix(1);
  }
  out += stem;
  // Every ending that starts with t gets the e after a stem that needs one (red + t gives redet);
  // "st" first checks for an s sound.
  if (ending.size() != 2) {
    if (ending.starts_with('t') && needs_epenthesis(stem)) out += 'e';
  } else if (ending == "st") {
    if (ends_in_s_sound(stem)) {
      out += 't';  // reist, sitzt, heißt
      return out;
    }
    if (needs_epenthesis(stem)) out += 'e';
  } else if (ending.front() == 't' && needs_epenthesis(stem)) {
    out += 'e';
  }
  out += ending;
  return out;
}

}  // namespace zelvo::deu::orthography
