#include "aze.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "unicode.hpp"
#include "text.hpp"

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

const lexicon::CellMap kNoCells;

bool has_ending(std::string_view word) { return word.ends_with("maq") || word.ends_with("mək"); }

}  // namespace

const lexicon::RowTable& overrides() {
  static const lexicon::RowTable table =
      lexicon::parse_row_table(embedded::text("aze/overrides.tsv"), kTags);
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

std::string productive(std::string_view tense, std::string_view person, std::string_view number,
                       const Harmony& h) {
  // The ending harmonises with the suffix before it: the unrounded vowel of
  // the future -acaq/-əcək and the aorist -ar/-ər keeps it unrounded
  // (güləcəyik, gülərik), while after the present -ır/-ur and the past it
  // follows the stem (gülürük, güldük).
  std::string_view a4 = (tense == "FUT" || tense == "AOR") ? (h.back ? "ı" : "i") : h.a4;
  const bool sg = number == "SG";
  const bool pl = number == "PL";
  if (tense == "PST") {
    if (person == "1") return sg ? "m" : pl ? std::string(h.k) : "";
    if (person == "2") return sg ? "n" : pl ? concat({"n", a4, "z"}) : "";
    if (person == "3") return pl ? concat({"l", h.a2, "r"}) : "";
    return "";
  }
  if (person == "1") return sg ? concat({h.a2, "m"}) : pl ? concat({a4, h.k}) : "";
  if (person == "2") return sg ? concat({"s", h.a2, "n"}) : pl ? concat({"s", a4, "n", a4, "z"}) : "";
  if (person == "3") return pl ? concat({"l", h.a2, "r"}) : "";
  return "";
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const lexicon::RowTable& table = overrides();
  // I and İ are lower-cased the Azerbaijani way (ALMAQ is almaq, İÇMƏK
  // içmək) before the table is read and harmony is worked out.
  std::string word = unicode::to_lower_turkic(unicode::trim(text));
  if (word.empty() || unicode::has_white_space(word)) return std::unexpected(Error{});
  auto row = table.find(word);
  const bool key = row != table.end();
  // A word that is only the ending is refused, unless the table lists it.
  const bool ending = has_ending(word) && utf8::length(word) > 3;
  if (!key && !ending) return std::unexpected(Error{});
  Verb verb{std::move(word), key ? &row->second : &kNoCells, {}, {}, {}};
  if (ending) {
    verb.stem = std::string(utf8::drop_last_chars(verb.infinitive, 3));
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

std::optional<std::string> Verb::form(std::string_view tag) const {
  return lexicon::override_or_rule(*cells, tag, [this](std::string_view t) { return rule(t); });
}

std::optional<std::string> Verb::rule(std::string_view tag) const {
  if (!harmony) return std::nullopt;
  const Harmony& h = *harmony;
  if (tag == "V;NFIN") return infinitive;
  if (tag == "V;IMP;2;SG") return stem;
  if (tag == "V;IMP;2;PL") return concat({voiced_stem(), h.y, h.a4, "n"});
  lexicon::Features parts = lexicon::features_of(tag);
  if (parts.size < 2) return std::nullopt;
  std::string_view tense = parts[1];
  std::string_view person = parts[2];
  std::string_view number = parts[3];
  std::string ending = productive(tense, person, number, h);
  const std::string_view vstem = voiced_stem();
  if (tense == "PRS") return concat({vstem, h.y, h.a4, "r", ending});
  if (tense == "AOR") return concat({vstem, h.y, h.a2, "r", ending});
  if (tense == "PST") return concat({stem, "d", h.a4, ending});
  if (tense == "FUT") {
    // -acaq/-əcək: its final q voices to ğ and its k to y before a vowel.
    std::string base = concat({vstem, h.y, h.a2, "c", h.a2});
    bool vowel_next = !ending.empty() && is_vowel(utf8::decode(ending, 0).code_point);
    if (vowel_next) return concat({base, h.back ? "ğ" : "y", ending});
    return concat({base, h.k, ending});
  }
  return std::nullopt;
}

Table Table::build(const Verb& verb) {
  auto form = [&verb](std::string_view tag) { return verb.form(tag); };
  return Table{
      verb.infinitive,
      lexicon::cells<kPresent>(kTags, form),
      lexicon::cells<kPast>(kTags, form),
      lexicon::cells<kFuture>(kTags, form),
      lexicon::cells<kAorist>(kTags, form),
      lexicon::cells<kImperative>(kTags, form),
  };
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
