#include "kaz.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "turkic.hpp"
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
// ій, so it takes the harmony of a vowel before it (жымию: back); as the
// stem's one vowel it is back after қ and ғ, which only back vowels follow
// (қию: қиямын, қидым), and front elsewhere (тию, кию: тиемін, киемін;
// сию and жию, back, have rows).
bool is_back(std::string_view stem) {
  bool has_i = false;
  bool back_i = false;
  for (std::size_t end = stem.size(); end > 0;) {
    utf8::Decoded d = utf8::decode_before(stem, end);
    end -= d.length;
    if (d.code_point == U'и') {
      if (!has_i && end > 0) {
        const char32_t before = utf8::decode_before(stem, end).code_point;
        back_i = before == U'қ' || before == U'ғ';
      }
      has_i = true;
    } else if (is_vowel(d.code_point)) {
      return is_back_vowel(d.code_point);
    }
  }
  return !has_i || back_i;
}

}  // namespace

const lexicon::ColumnTable<kTags.size()>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("kaz/overrides.tsv"), kTags);
  return table;
}

namespace {

std::string_view drop_last(std::string_view word) { return utf8::drop_last_chars(word, 1); }

char32_t last_char(std::string_view word) { return utf8::last_code_point(word); }

// The stem of an infinitive: бару -> бар, қою -> қой; nothing for a word
// that ends in neither у nor ю, or is only that ending.
std::optional<std::string> stem_of(std::string_view word) {
  if (utf8::length(word) < 2) return std::nullopt;
  if (word.ends_with("у")) return std::string(drop_last(word));
  if (word.ends_with("ю")) return concat(drop_last(word), "й");
  return std::nullopt;
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  Verb verb{turkic::entry(override_columns(), turkic::read(text)), {}};
  // A word that is only the ending (у, ю) has no stem to conjugate and is
  // refused unless the table lists it; so is a compound whose verb is.
  std::optional<std::string> stem = stem_of(verb.verb());
  if (!verb.row && !stem) return std::unexpected(Error{});
  if (!stem) return verb;
  verb.stem = std::move(*stem);
  // A stem that ends in a vowel and к/қ hides an ы/і: between vowels the
  // consonant would be written г/ғ (шығу), so оқу is оқы-у (оқимын, оқыды).
  std::string_view s = verb.stem;
  if (s.ends_with("к") || s.ends_with("қ")) {
    std::string_view before = drop_last(s);
    if (!before.empty() && is_vowel(last_char(before))) verb.stem += is_back(s) ? "ы" : "і";
  }
  return verb;
}

// What the rules read of a verb's stem, worked out once per verb: the
// bases its tenses build on and the harmony of its endings.
struct Verb::Shape {
  bool back;
  std::string aorist;      // stem + the aorist's vowel (бара-, тие-, оқи-)
  std::string future;      // stem + -ар/-ер, -р (барар-, тиер-)
  std::string past;        // devoiced stem + -ды/-ді, -ты/-ті (барды-, жапты-)
  std::string devoiced;    // the 2sg imperative (бар, жап)
  std::string imperative;  // the polite and plural imperatives' base (барың-, жабың-)

  explicit Shape(const Verb& verb) {
    const std::string_view s = verb.stem;
    // After и the glide й is written only where it meets а, as я (жымию ->
    // жымиямын); elsewhere и carries it (тию -> тиемін, тиді, ти).
    const bool glide = s.ends_with("ий");
    std::string_view bare = glide ? drop_last(s) : s;
    back = is_back(s);
    const char32_t c = last_char(s);
    std::string_view a = back ? "а" : "е";
    std::string_view i = back ? "ы" : "і";

    // A final б, г, ғ devoices at the end of the word and before the past's
    // consonant (жабу -> жап, жаптым; шығу -> шық, шықты), not before a vowel
    // (жабамын, жабыңыз).
    devoiced = bare;
    char32_t last = c;
    if (c == U'б' || c == U'г' || c == U'ғ') {
      last = c == U'б' ? U'п' : c == U'г' ? U'к' : U'қ';
      devoiced = std::string(drop_last(s));
      utf8::append(devoiced, last);
    }

    imperative = concat(bare, is_vowel(c) ? "" : i, "ң");

    if (is_stem_vowel(c) && c != U'ы' && c != U'і') aorist = concat(s, "й");
    else if (c == U'ы' || c == U'і') aorist = concat(drop_last(s), "и");
    else if (c == U'й' && back) aorist = concat(drop_last(s), "я");
    else aorist = concat(bare, a);

    if (is_stem_vowel(c)) future = concat(s, "р");
    else if (c == U'й' && back) future = concat(drop_last(s), "яр");
    else future = concat(bare, a, "р");

    // The suffix's д becomes т after a voiceless consonant (кетті, жапты).
    past = concat(devoiced, is_voiceless(last) ? "т" : "д", i);
  }
};

namespace {

// The personal endings in the persons of a tense row (1sg, 2sg, 2sg formal,
// 3sg, 1pl, 2pl, 2pl formal, 3pl), back and front: those of the aorist and
// the future (the third persons apart), and those of the past.
constexpr std::string_view kProductive[2][8] = {
    {"мін", "сің", "сіз", "", "міз", "сіңдер", "сіздер", ""},
    {"мын", "сың", "сыз", "", "мыз", "сыңдар", "сыздар", ""},
};
constexpr std::string_view kPastEndings[2][8] = {
    {"м", "ң", "ңіз", "", "к", "ңдер", "ңіздер", ""},
    {"м", "ң", "ңыз", "", "қ", "ңдар", "ңыздар", ""},
};

bool is_third(std::size_t person) { return person == 3 || person == 7; }

}  // namespace

std::optional<std::string> Verb::cell(std::size_t column, const Shape& shape) const {
  const bool back = shape.back;
  if (column < kPast.first) {
    std::size_t p = column - kAorist.first;
    return concat(shape.aorist, is_third(p) ? (back ? "ды" : "ді") : kProductive[back][p]);
  }
  if (column < kFuture.first) return concat(shape.past, kPastEndings[back][column - kPast.first]);
  if (column < kImperative.first) {
    std::size_t p = column - kFuture.first;
    return concat(shape.future, is_third(p) ? "" : kProductive[back][p]);
  }
  switch (column - kImperative.first) {
    case 0: return shape.devoiced;                                              // 2sg
    case 1: return concat(shape.imperative, back ? "ыз" : "із");                // 2sg formal
    case 2: return concat(shape.imperative, back ? "дар" : "дер");              // 2pl
  }
  return std::nullopt;
}

Table Table::build(const Verb& verb) {
  const turkic::ShapedRule rule(verb);
  return turkic::table<Table, kAorist, kPast, kFuture, kImperative>(kTags, verb, rule);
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

bool Language::known(const Verb& verb) {
  return turkic::known(verb, [](std::string_view word) {
    // The Kazakh source writes а, е, і, о and р with their Latin look-alikes
    // (aйту, бepу, iшу, oқу), every time; the others in Cyrillic.  The key
    // is the infinitive spelt so (each of those letters' two bytes become
    // one).
    std::array<char, 256> buffer;
    if (word.size() > buffer.size()) return false;
    std::size_t n = 0;
    for (std::size_t i = 0; i < word.size();) {
      const utf8::Decoded d = utf8::decode(word, i);
      char latin = 0;
      switch (d.code_point) {
        case U'а': latin = 'a'; break;
        case U'е': latin = 'e'; break;
        case U'і': latin = 'i'; break;
        case U'о': latin = 'o'; break;
        case U'р': latin = 'p'; break;
        default: break;
      }
      if (latin) {
        buffer[n++] = latin;
      } else {
        for (std::size_t k = 0; k < d.length; ++k) buffer[n++] = word[i + k];
      }
      i += d.length;
    }
    return lexicon::attested("kaz", std::string_view(buffer.data(), n));
  });
}

// The Kazakh Cyrillic alphabet, both cases: the 64 letters А-я of Russian
// and the twenty others.
bool Language::writes(char32_t c) {
  if (c >= U'А' && c <= U'я') return true;
  return script::one_of(c, U"әғёқңөұүһіӘҒЁҚҢӨҰҮҺІ");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "KazakhConjugation", "The conjugation table of one Kazakh verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::kaz
