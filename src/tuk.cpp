#include "tuk.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::tuk {

using text::concat;

namespace {



bool is_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'e': case U'i': case U'o': case U'u': case U'y': case U'ä': case U'ö':
    case U'ü':
      return true;
    default:
      return false;
  }
}

bool is_back_vowel(char32_t c) { return c == U'a' || c == U'o' || c == U'u' || c == U'y'; }

// Back harmony from the stem's last vowel ("ä", front, when it has none).
bool is_back(std::string_view stem) {
  for (std::size_t end = stem.size(); end > 0;) {
    utf8::Decoded d = utf8::decode_before(stem, end);
    end -= d.length;
    if (is_vowel(d.code_point)) return is_back_vowel(d.code_point);
  }
  return false;
}

bool has_ending(std::string_view word) { return word.ends_with("mak") || word.ends_with("mek"); }

const lexicon::CellMap kNoCells;

}  // namespace

const lexicon::RowTable& overrides() {
  static const lexicon::RowTable table =
      lexicon::parse_row_table(embedded::text("tuk/overrides.tsv"), kTags);
  return table;
}

std::string productive(std::string_view r, bool back) {
  std::string_view i = back ? "y" : "i";
  if (r == "1;SG") return concat(i, "n");
  // The 2sg ends in ň as the 2pl does (alýarsyň, alarsyň).
  if (r == "2;SG") return concat("s", i, "ň");
  if (r == "1;PL") return concat(i, "s");
  if (r == "2;PL") return concat("s", i, "ň", i, "z");
  if (r == "3;PL") return back ? "lar" : "ler";
  return "";
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const lexicon::RowTable& table = overrides();
  std::string_view trimmed = unicode::trim(text);
  std::string word(trimmed);
  auto row = table.find(word);
  if (row == table.end()) {
    std::string lower = unicode::to_lower(trimmed);
    if (auto it = table.find(lower); it != table.end()) {
      word = std::move(lower);
      row = it;
    }
  }
  if (word.empty() || unicode::has_white_space(word)) return std::unexpected(Error{});
  const bool key = row != table.end();
  // The ending is tested as written ("ALMAK" is no infinitive unless its
  // lower-case form is a key); a word that is only the ending (mak, mek)
  // is refused unless the table lists it.
  const bool ending = has_ending(word) && word.size() > 3;
  if (!key && !ending) return std::unexpected(Error{});
  std::string stem = ending ? std::string(word.substr(0, word.size() - 3)) : "";
  return Verb{std::move(word), key ? &row->second : &kNoCells, std::move(stem)};
}

std::optional<std::string> Verb::form(std::string_view tag) const {
  return lexicon::override_or_rule(*cells, tag, [this](std::string_view t) { return rule(t); });
}

std::optional<std::string> Verb::rule(std::string_view tag) const {
  if (stem.empty()) return std::nullopt;
  if (tag == "V;NFIN") return infinitive;
  const bool back = is_back(stem);
  std::string_view a = back ? "a" : "ä";
  std::string_view i = back ? "y" : "i";
  const char32_t last = utf8::last_code_point(stem);
  const bool vowel_final = is_vowel(last);
  std::string_view before_last = utf8::drop_last_chars(stem, 1);
  if (tag == "V;IMP;2;SG") return stem;
  if (tag == "V;IMP;2;PL") {
    // After a vowel only ň, a final e written ä (okaň, işläň).
    if (last == U'e') return concat(before_last, "äň");
    if (vowel_final) return concat(stem, "ň");
    return concat(stem, i, "ň");
  }
  auto parts = lexicon::split(tag, ';');
  if (parts.size() < 2) return std::nullopt;
  std::string_view tense = parts[1];
  std::string_view r = parts.size() > 3
      ? tag.substr(static_cast<std::size_t>(parts[2].data() - tag.data()),
                   static_cast<std::size_t>(parts[3].data() + parts[3].size() - parts[2].data()))
      : std::string_view();
  if (tense == "PRS") {
    // A stem-final t voices before the present's ý (aýdýar, edýär).
    std::string_view t_voiced = last == U't' ? before_last : std::string_view(stem);
    return concat(t_voiced, last == U't' ? "d" : "", "ý", a, "r", productive(r, back));
  }
  if (tense == "PST") {
    std::string ending;
    if (r == "1;SG") ending = "m";
    else if (r == "2;SG") ending = "ň";
    else if (r == "1;PL") ending = "k";
    else if (r == "2;PL") ending = concat("ň", i, "z");
    else if (r == "3;PL") ending = back ? "lar" : "ler";
    return concat(stem, "d", i, ending);
  }
  if (tense == "AOR") {
    // -ar/-er after a consonant (alar, geler), -r after a vowel (okar), a
    // final e turning into är (işlär).
    std::string base;
    if (last == U'e') base = concat(before_last, "är");
    else if (vowel_final) base = concat(stem, "r");
    else base = concat(stem, back ? "ar" : "er");
    return concat(base, productive(r, back));
  }
  return std::nullopt;
}

Table Table::build(const Verb& verb) {
  auto form = [&verb](std::string_view tag) { return verb.form(tag); };
  return Table{
      verb.infinitive,
      lexicon::cells<kPresent>(kTags, form),
      lexicon::cells<kPast>(kTags, form),
      lexicon::cells<kAorist>(kTags, form),
      lexicon::cells<kImperative>(kTags, form),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive in -mak/-mek, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present (-ýar/-ýär): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where the verb lacks "
        "the form."),
    attribute<&Table::past>("past").means(
        "Definite past (-dy/-di): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where the verb "
        "lacks the form."),
    attribute<&Table::aorist>("aorist").means(
        "Aorist (indefinite future, -ar/-er): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None "
        "where the verb lacks the form."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl]; a cell is None where the verb lacks the form."),
};

}  // namespace

// The Turkmen Latin alphabet, both cases (no c, q, v, x).
bool Language::writes(char32_t c) {
  return script::one_of(c, U"abçdeäfghijžklmnňoöprsştuüwyýz"
                           U"ABÇDEÄFGHIJŽKLMNŇOÖPRSŞTUÜWYÝZ");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "TurkmenConjugation",
      "The conjugation table of one Turkmen verb. Present, past and aorist\n"
      "rows are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the imperative is\n"
      "[2sg, 2pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::tuk
