// The Belarusian override table (its cells and notes, read once), the
// prefixes of compound verbs, which verbs are known and which letters a
// citation may hold.
#include <vector>

#include "bel/internal.hpp"
#include "embedded.hpp"
#include "lexicon.hpp"
#include "text.hpp"

namespace zelvo::bel {

using text::concat;
using namespace std::string_view_literals;

// One prefix, or two of two letters or more (павы-, перада-; с + у is no
// chain: сумець is no compound of мець).  The chains are listed once, on first
// use, so that the test is one lookup.
bool is_prefix_chain(std::string_view p) {
  static const slavic::PrefixChains chains(kPrefixes, [](std::string_view a, std::string_view b) {
    return utf8::length(a) >= 2 && utf8::length(b) >= 2;
  });
  // Two prefixes are at most 16 bytes long (пера + пера), and every prefix
  // begins and ends with one of these letters: most words fail before the
  // lookup.
  if (p.empty() || p.size() > 16) return false;
  if (!script::one_of(letter_at(p, 0).code_point, U"авдзнпрсуў")) return false;
  if (!script::one_of(last_letter(p), U"абдзсуыў'")) return false;
  return chains.contains(p);
}

// A prefix and a root that spell a compound: the prefix is a chain, and a
// prefix that ends in a consonant does not meet a root in е, ё, і, ю, я,
// which Belarusian writes with an apostrophe between (з'есці, not сесці).
bool is_compound(std::string_view prefix, std::string_view root) {
  if (!is_prefix_chain(prefix) || root.empty()) return false;
  char32_t last = last_letter(prefix);
  char32_t first = letter_at(root, 0).code_point;
  return !(script::one_of(first, U"еёіюя") && !script::one_of(last, U"аеёіоуыэюя'"));
}

bool next_is_consonant(std::string_view rest) {
  if (rest.empty()) return false;
  char32_t c = letter_at(rest, 0).code_point;
  return script::one_of(c, U"бвгджзйклмнпрстфхцчшў");
}

namespace {

// The override table, read once: each row's cells by column, and the notes
// of the rows that have any.
struct Overrides {
  std::unordered_map<std::string_view, Columns> rows;
  std::unordered_map<std::string_view, Notes> notes;
};

const Overrides& overrides() {
  static const Overrides table = [] {
    Overrides out;
    lexicon::for_each_line(embedded::text("bel/overrides.tsv"), [&out](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      Columns cells{};
      for (std::size_t i = 0; i < kTags.size() && i + 1 < f.size(); ++i) {
        if (lexicon::has_value(f[i + 1])) cells[i] = f[i + 1];
      }
      out.rows.insert_or_assign(f[0], cells);
      if (f.size() <= kTags.size() + 1 || !lexicon::has_value(f[kTags.size() + 1])) return;
      Notes n;
      std::string_view field = f[kTags.size() + 1];
      while (!field.empty()) {
        const std::size_t comma = field.find(',');
        const std::string_view note = field.substr(0, comma);
        if (note == "pf") n.perfective = true;
        else if (note == "impf") n.perfective = false;
        else if (note == "noimp") n.no_imperative = true;
        else if (note == "whole") n.whole = true;
        field = comma == std::string_view::npos ? std::string_view() : field.substr(comma + 1);
      }
      out.notes.insert_or_assign(f[0], n);
    });
    return out;
  }();
  return table;
}

}  // namespace

const std::unordered_map<std::string_view, Notes>& notes() { return overrides().notes; }

const std::unordered_map<std::string_view, Columns>& override_columns() { return overrides().rows; }

const std::unordered_map<std::string_view, Compound>& simple_verbs() {
  // A prefix of one letter is no sure sign: стаяць is no с + таяць, nor
  // спаць с + паць.
  static const auto index = slavic::compound_index(
      override_columns(), [](std::string_view prefix, std::string_view verb) {
        return utf8::length(prefix) >= 2 && is_compound(prefix, verb);
      });
  return index;
}

namespace {

// Whether a word is a verb of the source, in its own spelling or with the
// other spelling of its first letter (устаць, ўстаць), as the rows are
// matched.
bool attested_either_spelling(std::string_view word) {
  if (lexicon::attested("bel", word)) return true;
  std::string_view to;
  if (word.starts_with("ў"sv)) to = "у";
  else if (word.starts_with("у"sv) && next_is_consonant(word.substr(2))) to = "ў";
  else return false;
  return lexicon::attested("bel", concat(to, word.substr(2)));
}

}  // namespace

// A verb with a row, a compound of a row's verb (забіць on біць) or the
// bare verb of a compound's row (пячы from запячы), or a verb of the
// source; a reflexive verb also when the verb it is made of is one (the
// analysis has lower-cased the verb).
bool Language::known(const Verb& verb) {
  if (verb.row != nullptr || verb.root != nullptr) return true;
  return attested_either_spelling(verb.infinitive) ||
         (verb.reflexive && attested_either_spelling(verb.rule_base()));
}

bool Language::writes(char32_t c) {
  // The Belarusian alphabet in both cases, the apostrophe in its three
  // spellings and the hyphen.
  // The Cyrillic А-я hold all the letters but ё, і, ў, and also и, щ, ъ.
  if (c >= U'А' && c <= U'я') return !script::one_of(c, U"ИЩЪищъ");
  return script::one_of(c, U"ёіўЁІЎ'\u2019\u02BC-");
}

}  // namespace zelvo::bel
