#include "aze.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "unicode.hpp"
#include "text.hpp"
#include "turkic.hpp"

namespace zelvo::aze {

using text::concat;

namespace {

bool is_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'ı': case U'o': case U'u': case U'e': case U'ə': case U'i': case U'ö':
    case U'ü':
      return true;
    default:
      return false;
  }
}

bool has_ending(std::string_view word) { return word.ends_with("maq") || word.ends_with("mək"); }

}  // namespace

const lexicon::ColumnTable<kTags.size()>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("aze/overrides.tsv"), kTags);
  return table;
}

Harmony Harmony::of(std::string_view stem) {
  char32_t v = U'ə';
  for (std::size_t end = stem.size(); end > 0;) {
    utf8::Decoded d = utf8::decode_before(stem, end);
    if (is_vowel(d.code_point)) {
      v = d.code_point;
      break;
    }
    end -= d.length;
  }
  bool back = v == U'a' || v == U'ı' || v == U'o' || v == U'u';
  bool rounded = v == U'o' || v == U'u' || v == U'ö' || v == U'ü';
  bool vowel_final = !stem.empty() && is_vowel(utf8::decode_before(stem, stem.size()).code_point);
  return Harmony{
      back ? "a" : "ə",
      back ? (rounded ? "u" : "ı") : (rounded ? "ü" : "i"),
      back ? "q" : "k",
      vowel_final ? "y" : "",
      back,
  };
}

namespace {

// The tense suffixes that the personal endings follow.
enum class Suffix { Present, Past, Future, Aorist };

// The personal ending [1sg, 2sg, 3sg, 1pl, 2pl, 3pl] of the person `p`
// after a tense suffix, in pieces.
std::array<std::string_view, 5> ending_of(Suffix suffix, std::size_t p, const Harmony& h) {
  // The ending harmonises with the suffix before it: the unrounded vowel of
  // the future -acaq/-əcək and the aorist -ar/-ər keeps it unrounded
  // (güləcəyik, gülərik), while after the present -ır/-ur and the past it
  // follows the stem (gülürük, güldük).
  const bool unrounded = suffix == Suffix::Future || suffix == Suffix::Aorist;
  std::string_view a4 = unrounded ? (h.back ? "ı" : "i") : h.a4;
  if (suffix == Suffix::Past) {
    switch (p) {
      case 0: return {"m"};
      case 1: return {"n"};
      case 3: return {h.k};
      case 4: return {"n", a4, "z"};
      case 5: return {"l", h.a2, "r"};
      default: return {};
    }
  }
  switch (p) {
    case 0: return {h.a2, "m"};
    case 1: return {"s", h.a2, "n"};
    case 3: return {a4, h.k};
    case 4: return {"s", a4, "n", a4, "z"};
    case 5: return {"l", h.a2, "r"};
    default: return {};
  }
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  Verb verb{turkic::entry(override_columns(), turkic::read(text)), {}, {}, {}};
  // A word that is only the ending is refused, unless the table lists it;
  // so is a compound whose verb is.
  const std::string_view word = verb.verb();
  const bool ending = has_ending(word) && utf8::length(word) > 3;
  if (!verb.row && !ending) return std::unexpected(Error{});
  if (ending) {
    verb.stem = std::string(utf8::drop_last_chars(verb.verb(), 3));
    verb.harmony = Harmony::of(verb.stem);
    // A stem of more than one syllable that ends in a vowel + t, lt or rt
    // (causatives above all: islat-, qısalt-, öyrət-) voices its t to d
    // before a vowel: isladıram, isladacağam, isladın; the past keeps it
    // (islatdım).  Monosyllables keep t (atıram, satıram).
    const std::string_view st = verb.stem;
    if (st.size() > 1 && st.back() == 't') {
      const std::string_view before = st.substr(0, st.size() - 1);
      const char32_t prev = utf8::decode_before(before, before.size()).code_point;
      std::size_t vowels = 0;
      for (char32_t c : utf8::code_points(st)) vowels += is_vowel(c);
      if (vowels >= 2 && (is_vowel(prev) || prev == U'l' || prev == U'r')) {
        verb.voiced = concat({before, "d"});
      }
    }
  }
  return verb;
}

std::string_view Verb::voiced_stem() const { return voiced ? std::string_view(*voiced) : stem; }

// What the rules read of a verb's stem, worked out once per verb: the
// bases of its tenses.
struct Verb::Shape {
  std::string present;     // (voiced) stem + buffer + -ır/-ir/-ur/-ür
  std::string past;        // stem + -dı/-di/-du/-dü
  std::string future;      // (voiced) stem + buffer + -aca/-əcə
  std::string aorist;      // (voiced) stem + buffer + -ar/-ər
  std::string imperative;  // the 2pl: (voiced) stem + buffer + -ın/-in/-un/-ün

  explicit Shape(const Verb& verb) {
    const Harmony& h = *verb.harmony;
    const std::string_view vstem = verb.voiced_stem();
    present = concat({vstem, h.y, h.a4, "r"});
    past = concat({verb.stem, "d", h.a4});
    future = concat({vstem, h.y, h.a2, "c", h.a2});
    aorist = concat({vstem, h.y, h.a2, "r"});
    imperative = concat({vstem, h.y, h.a4, "n"});
  }
};

std::optional<std::string> Verb::cell(std::size_t column, const Shape& shape) const {
  const Harmony& h = *harmony;
  auto with = [](std::string_view base, const std::array<std::string_view, 5>& e) {
    return concat({base, e[0], e[1], e[2], e[3], e[4]});
  };
  if (column < kPast.first) return with(shape.present, ending_of(Suffix::Present, column, h));
  if (column < kFuture.first) {
    return with(shape.past, ending_of(Suffix::Past, column - kPast.first, h));
  }
  if (column < kAorist.first) {
    // -acaq/-əcək: its final q voices to ğ and its k to y before a vowel
    // (the endings of the 1sg and the 1pl).
    const std::size_t p = column - kFuture.first;
    const std::array<std::string_view, 5> e = ending_of(Suffix::Future, p, h);
    const bool vowel_next = p == 0 || p == 3;
    std::string_view joint = vowel_next ? (h.back ? "ğ" : "y") : h.k;
    return concat({shape.future, joint, e[0], e[1], e[2], e[3], e[4]});
  }
  if (column < kImperative.first) {
    return with(shape.aorist, ending_of(Suffix::Aorist, column - kAorist.first, h));
  }
  if (column == kImperative.first) return stem;
  if (column == kImperative.first + 1) return shape.imperative;
  return std::nullopt;
}

Table Table::build(const Verb& verb) {
  const turkic::ShapedRule rule(verb);
  return turkic::table<Table, kPresent, kPast, kFuture, kAorist, kImperative>(kTags, verb, rule);
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive in -maq/-mək, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present (continuous, -ır): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where the verb "
        "lacks the form."),
    attribute<&Table::past>("past").means(
        "Definite past (-dı): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where the verb lacks "
        "the form."),
    attribute<&Table::future>("future").means(
        "Definite future (-acaq/-əcək): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where the "
        "verb lacks the form."),
    attribute<&Table::aorist>("aorist").means(
        "Aorist (indefinite future, -ar/-ər): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None "
        "where the verb lacks the form."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl]; a cell is None where the verb lacks the form."),
};

}  // namespace

bool Language::known(const Verb& verb) {
  return turkic::known(verb, [](std::string_view w) { return lexicon::attested("aze", w); });
}

bool Language::writes(char32_t c) {
  // the combining dot above: İ typed as I + U+0307
  return script::is_basic_latin_letter(c) || script::one_of(c, U"əçğıöşüƏÇĞİÖŞÜ\u0307");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "AzerbaijaniConjugation",
      "The conjugation table of one Azerbaijani verb, cell by cell from its\n"
      "row of the override table or else by rule (None where the verb lacks\n"
      "a form). The present, past, future and aorist rows are\n"
      "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the imperative is [2sg, 2pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::aze
