#include "tuk.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "turkic.hpp"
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

bool is_voiceless(char32_t c) {
  switch (c) {
    case U'p': case U'ç': case U't': case U'k': case U's': case U'ş': case U'f': case U'h':
      return true;
    default:
      return false;
  }
}

// Where a front stem's last vowel is rounded (ö, ü), the i of a suffix
// after it is written ü in two places.  The plural imperative: gömüň,
// güldürüň, söýüň, but not where ý and a consonant follow the vowel
// (öýdiň, süýşiň).  The past: after ü unless a voiceless consonant ends
// the stem (güldüm, süpürdüm; bükdim, düşdim), after ö only when w or ý
// ends it (döwdüm, söýdüm; gömdim, böldim), and only where an ending
// closes the syllable: the third persons keep i (güldüm, güldüň, but
// güldi, güldiler).
struct Rounding {
  bool imperative = false, past = false;
};

Rounding rounding(std::string_view stem) {
  // The letters after the last vowel: how many, the first and the last.
  std::size_t after = 0;
  char32_t first = 0, final = 0;
  for (std::size_t end = stem.size(); end > 0;) {
    utf8::Decoded d = utf8::decode_before(stem, end);
    end -= d.length;
    if (!is_vowel(d.code_point)) {
      if (after++ == 0) final = d.code_point;
      first = d.code_point;
      continue;
    }
    if (d.code_point != U'ö' && d.code_point != U'ü') return {};
    const bool u = d.code_point == U'ü';
    Rounding r;
    r.imperative = !(after >= 2 && first == U'ý');
    const char32_t last = after == 0 ? d.code_point : final;
    r.past = u ? !is_voiceless(last) : (last == U'w' || last == U'ý');
    return r;
  }
  return {};
}

bool has_ending(std::string_view word) { return word.ends_with("mak") || word.ends_with("mek"); }

}  // namespace

const lexicon::ColumnTable<kTags.size()>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("tuk/overrides.tsv"), kTags);
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  Verb verb{turkic::entry(override_columns(), turkic::read(text)), {}};
  // A word that is only the ending (mak, mek) is refused unless the table
  // lists it; so is a compound whose verb is.
  const std::string_view word = verb.verb();
  const bool ending = has_ending(word) && word.size() > 3;
  if (!verb.row && !ending) return std::unexpected(Error{});
  if (ending) verb.stem = word.substr(0, word.size() - 3);
  return verb;
}

// What the rules read of a verb's stem, worked out once per verb: its
// harmony and the bases of its tenses.
struct Verb::Shape {
  bool back;
  std::string present;     // stem + -ýar/-ýär, a final t voiced (aýdýar, edýär)
  std::string past;        // stem + -dy/-di
  std::string past_round;  // the same with -dü, for the 1st and 2nd persons (güldüm, güldi)
  std::string aorist;      // stem + -ar/-er, -r, a final e as är (alar, okar, işlär)
  std::string imperative;  // the 2pl (alyň, okaň, işläň)

  explicit Shape(const Verb& verb) {
    const std::string_view stem = verb.stem;
    back = is_back(stem);
    std::string_view a = back ? "a" : "ä";
    std::string_view i = back ? "y" : "i";
    const char32_t last = utf8::last_code_point(stem);
    const bool vowel_final = is_vowel(last);
    std::string_view before_last = utf8::drop_last_chars(stem, 1);
    const Rounding round = back ? Rounding{} : rounding(stem);
    // After a vowel only ň, a final e written ä (okaň, işläň).  A front
    // stem's final t voices before the vowel (ediň, gidiň, serediň); a back
    // one keeps it (atyň, aýtyň).
    if (last == U'e') imperative = concat(before_last, "äň");
    else if (vowel_final) imperative = concat(stem, "ň");
    else if (last == U't' && !back) imperative = concat(before_last, "d", round.imperative ? "ü" : i, "ň");
    else imperative = concat(stem, round.imperative ? "ü" : i, "ň");
    // A stem-final t voices before the present's ý (aýdýar, edýär).
    present = last == U't' ? concat(before_last, "dý", a, "r") : concat(stem, "ý", a, "r");
    past = concat(stem, "d", i);
    if (round.past) past_round = concat(stem, "dü");
    // -ar/-er after a consonant (alar, geler), -r after a vowel (okar), a
    // final e turning into är (işlär).
    if (last == U'e') aorist = concat(before_last, "är");
    else if (vowel_final) aorist = concat(stem, "r");
    else aorist = concat(stem, back ? "ar" : "er");
  }
};

namespace {

// The personal endings [1sg, 2sg, 3sg, 1pl, 2pl, 3pl], front and back: of
// the present and the aorist (the 2sg ends in ň as the 2pl does: alýarsyň,
// alarsyň), and of the past.
constexpr std::string_view kProductive[2][6] = {
    {"in", "siň", "", "is", "siňiz", "ler"},
    {"yn", "syň", "", "ys", "syňyz", "lar"},
};
constexpr std::string_view kPastEndings[2][6] = {
    {"m", "ň", "", "k", "ňiz", "ler"},
    {"m", "ň", "", "k", "ňyz", "lar"},
};

}  // namespace

std::optional<std::string> Verb::cell(std::size_t column, const Shape& shape) const {
  const bool back = shape.back;
  if (column < kPast.first) return concat(shape.present, kProductive[back][column]);
  if (column < kAorist.first) {
    const std::size_t p = column - kPast.first;
    const bool third = p == 2 || p == 5;
    const std::string& base = shape.past_round.empty() || third ? shape.past : shape.past_round;
    return concat(base, kPastEndings[back][p]);
  }
  if (column < kImperative.first) {
    return concat(shape.aorist, kProductive[back][column - kAorist.first]);
  }
  if (column == kImperative.first) return stem;
  if (column == kImperative.first + 1) return shape.imperative;
  return std::nullopt;
}

Table Table::build(const Verb& verb) {
  const turkic::ShapedRule rule(verb);
  return turkic::table<Table, kPresent, kPast, kAorist, kImperative>(kTags, verb, rule);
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

bool Language::known(const Verb& verb) {
  return turkic::known(verb, [](std::string_view w) { return lexicon::attested("tuk", w); });
}

// The Turkmen Latin alphabet, both cases (no c, q, v, x).
bool Language::writes(char32_t c) {
  if (script::is_basic_latin_letter(c)) return !script::one_of(c, U"cqvxCQVX");
  return script::one_of(c, U"çäžňöşüýÇÄŽŇÖŞÜÝ");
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
