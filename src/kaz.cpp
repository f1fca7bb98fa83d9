#include "kaz.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::kaz {

using text::concat;

namespace {



// The fifteen letters the harmony search looks at.
bool is_vowel(char32_t c) {
  switch (c) {
    case U'а': case U'ә': case U'е': case U'о': case U'ө': case U'ұ': case U'ү': case U'ы':
    case U'і': case U'э': case U'и': case U'у': case U'ё': case U'ю': case U'я':
      return true;
    default:
      return false;
  }
}

bool is_back_vowel(char32_t c) {
  switch (c) {
    case U'а': case U'о': case U'ұ': case U'ы': case U'у': case U'ё': case U'я':
      return true;
    default:
      return false;
  }
}

// The ten letters that end a vowel stem.
bool is_stem_vowel(char32_t c) {
  switch (c) {
    case U'а': case U'ә': case U'е': case U'о': case U'ө': case U'ұ': case U'ү': case U'ы':
    case U'і': case U'э':
      return true;
    default:
      return false;
  }
}

bool is_voiceless(char32_t c) {
  switch (c) {
    case U'к': case U'қ': case U'п': case U'т': case U'с': case U'ш': case U'ч': case U'ц':
    case U'ф': case U'х': case U'һ': case U'щ':
      return true;
    default:
      return false;
  }
}

// Back harmony from the stem's last vowel.  The letter и stands for ый or
// ій, so it takes the harmony of a vowel before it (жымию: back) and is
// front only as the stem's one vowel (тию).
bool is_back(std::string_view stem) {
  bool has_i = false;
  for (std::size_t end = stem.size(); end > 0;) {
    utf8::Decoded d = utf8::decode_before(stem, end);
    end -= d.length;
    if (d.code_point == U'и') has_i = true;
    else if (is_vowel(d.code_point)) return is_back_vowel(d.code_point);
  }
  return !has_i;
}

const lexicon::CellMap kNoCells;

}  // namespace

const lexicon::RowTable& overrides() {
  static const lexicon::RowTable table =
      lexicon::parse_row_table(embedded::text("kaz/overrides.tsv"), kTags);
  return table;
}

std::string_view drop_last(std::string_view word) { return utf8::drop_last_chars(word, 1); }

char32_t last_char(std::string_view word) { return utf8::last_code_point(word); }

std::optional<std::string> stem_of(std::string_view word) {
  if (word.ends_with("у")) return std::string(drop_last(word));
  if (word.ends_with("ю")) return concat(drop_last(word), "й");
  return std::nullopt;
}

std::optional<std::string> productive(std::string_view r, std::string_view third, bool back) {
  std::string_view i = back ? "ы" : "і";
  std::string_view dar = back ? "дар" : "дер";
  if (r == "1;SG") return concat("м", i, "н");
  if (r == "2;SG;INFM") return concat("с", i, "ң");
  if (r == "2;SG;FORM") return concat("с", i, "з");
  if (r == "3;SG" || r == "3;PL") return std::string(third);
  if (r == "1;PL") return concat("м", i, "з");
  if (r == "2;PL;INFM") return concat("с", i, "ң", dar);
  if (r == "2;PL;FORM") return concat("с", i, "з", dar);
  return std::nullopt;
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
  // The ending is tested as written ("БАРУ" is no infinitive unless its
  // lower-case form is a key); a word that is only the ending (у, ю) has no
  // stem to conjugate and is refused unless the table lists it.
  std::optional<std::string> stem = utf8::length(word) > 1 ? stem_of(word) : std::nullopt;
  if (!key && !stem) return std::unexpected(Error{});
  Verb verb{std::move(word), key ? &row->second : &kNoCells, stem.value_or("")};
  // A stem that ends in a vowel and к/қ hides an ы/і: between vowels the
  // consonant would be written г/ғ (шығу), so оқу is оқы-у (оқимын, оқыды).
  std::string_view s = verb.stem;
  if (s.ends_with("к") || s.ends_with("қ")) {
    std::string_view before = drop_last(s);
    if (!before.empty() && is_vowel(last_char(before))) verb.stem += is_back(s) ? "ы" : "і";
  }
  return verb;
}

std::optional<std::string> Verb::form(std::string_view tag) const {
  return lexicon::override_or_rule(*cells, tag, [this](std::string_view t) { return rule(t); });
}

std::optional<std::string> Verb::rule(std::string_view tag) const {
  if (tag == "V;NFIN") {
    if (utf8::length(infinitive) > 1 && stem_of(infinitive)) return infinitive;
    return std::nullopt;
  }
  if (stem.empty()) return std::nullopt;
  auto parts = lexicon::split(tag, ';');
  if (parts.size() < 2 || parts[1].size() != 3) return std::nullopt;
  std::string_view tense = parts[1];
  std::string_view r =
      parts.size() > 2 ? tag.substr(static_cast<std::size_t>(parts[2].data() - tag.data())) : "";

  // After и the glide й is written only where it meets а, as я (жымию ->
  // жымиямын); elsewhere и carries it (тию -> тиемін, тиді, ти).
  const bool glide = stem.ends_with("ий");
  std::string_view s = stem;
  std::string_view bare = glide ? drop_last(s) : s;
  const bool back = is_back(s);
  const char32_t c = last_char(s);
  std::string_view a = back ? "а" : "е";
  std::string_view i = back ? "ы" : "і";
  std::string_view dar = back ? "дар" : "дер";

  // A final б, г, ғ devoices at the end of the word and before the past's
  // consonant (жабу -> жап, жаптым; шығу -> шық, шықты), not before a vowel
  // (жабамын, жабыңыз).
  std::string devoiced(bare);
  char32_t last = c;
  if (c == U'б' || c == U'г' || c == U'ғ') {
    last = c == U'б' ? U'п' : c == U'г' ? U'к' : U'қ';
    devoiced = std::string(drop_last(s));
    utf8::append(devoiced, last);
  }

  if (tense == "IMP") {
    std::string_view j = is_vowel(c) ? "" : i;
    if (r == "2;SG") return devoiced;
    if (r == "2;PL") return concat(bare, j, "ң", dar);
    if (r == "2;SG;FORM") return concat(bare, j, "ң", i, "з");
    return std::nullopt;
  }
  if (tense == "AOR") {
    std::optional<std::string> ending = productive(r, back ? "ды" : "ді", back);
    if (!ending) return std::nullopt;
    if (is_stem_vowel(c) && c != U'ы' && c != U'і') return concat(s, "й", *ending);
    if (c == U'ы' || c == U'і') return concat(drop_last(s), "и", *ending);
    if (c == U'й' && back) return concat(drop_last(s), "я", *ending);
    return concat(bare, a, *ending);
  }
  if (tense == "FUT") {
    std::optional<std::string> ending = productive(r, "", back);
    if (!ending) return std::nullopt;
    if (is_stem_vowel(c)) return concat(s, "р", *ending);
    if (c == U'й' && back) return concat(drop_last(s), "яр", *ending);
    return concat(bare, a, "р", *ending);
  }
  if (tense == "PST") {
    // The suffix's д becomes т after a voiceless consonant (кетті, жапты).
    std::string_view d = is_voiceless(last) ? "т" : "д";
    std::string ending;
    if (r == "1;SG") ending = "м";
    else if (r == "2;SG;INFM") ending = "ң";
    else if (r == "2;SG;FORM") ending = concat("ң", i, "з");
    else if (r == "3;SG" || r == "3;PL") ending = "";
    else if (r == "1;PL") ending = back ? "қ" : "к";
    else if (r == "2;PL;INFM") ending = concat("ң", dar);
    else if (r == "2;PL;FORM") ending = concat("ң", i, "з", dar);
    else return std::nullopt;
    return concat(devoiced, d, i, ending);
  }
  return std::nullopt;
}

Table Table::build(const Verb& verb) {
  auto form = [&verb](std::string_view tag) { return verb.form(tag); };
  return Table{
      verb.infinitive,
      lexicon::cells<kAorist>(kTags, form),
      lexicon::cells<kPast>(kTags, form),
      lexicon::cells<kFuture>(kTags, form),
      lexicon::cells<kImperative>(kTags, form),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive (verbal noun in -у), as the verb is cited."),
    attribute<&Table::aorist>("aorist").means(
        "Present-future (aorist in -а/-е/-й): "
        "[1sg, 2sg informal, 2sg formal, 3sg, 1pl, 2pl informal, 2pl formal, 3pl]; a cell is None "
        "where the verb lacks it."),
    attribute<&Table::past>("past").means(
        "Definite past (-ды/-ді): "
        "[1sg, 2sg informal, 2sg formal, 3sg, 1pl, 2pl informal, 2pl formal, 3pl]; a cell is None "
        "where the verb lacks it."),
    attribute<&Table::future>("future").means(
        "Future in -ар/-ер: "
        "[1sg, 2sg informal, 2sg formal, 3sg, 1pl, 2pl informal, 2pl formal, 3pl]; a cell is None "
        "where the verb lacks it."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2sg formal, 2pl]; a cell is None where the verb lacks it."),
};

}  // namespace

// The Kazakh Cyrillic alphabet, both cases.
bool Language::writes(char32_t c) {
  return script::one_of(c, U"аәбвгғдеёжзийкқлмнңоөпрстуұүфхһцчшщъыіьэюя"
                           U"АӘБВГҒДЕЁЖЗИЙКҚЛМНҢОӨПРСТУҰҮФХҺЦЧШЩЪЫІЬЭЮЯ");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "KazakhConjugation", "The conjugation table of one Kazakh verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::kaz
