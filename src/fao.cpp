#include "fao.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::fao {

using text::concat;

namespace {

bool is_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'á': case U'e': case U'i': case U'í': case U'o': case U'ó': case U'u':
    case U'ú': case U'y': case U'ý': case U'æ': case U'ø':
      return true;
    default:
      return false;
  }
}

// The consonants after which the past's d is written t (keypti, lýsti).
bool is_voiceless(char32_t c) { return c == U'p' || c == U'k' || c == U's' || c == U't'; }

const lexicon::CellMap kNoCells;

bool row_is_empty(const lexicon::CellMap& cells) {
  for (const auto& [tag, form] : cells) {
    if (!form.empty() && !lexicon::is_dash(form)) return false;
  }
  return true;
}

// The past stem and the supine of the -di/-ti class from the root R:
// døm -> dømd, dømt; keyp -> keypt, keypt; broyt -> broytt, broytt;
// bend -> bend, bent; fest -> fest, fest; føð -> fødd, føtt; a double
// consonant is written single before the suffix (bygg -> bygd, bygt).
void di_stems(std::string_view r, std::string& past, std::string& supine) {
  const char32_t last = utf8::last_code_point(r);
  std::string_view before = utf8::drop_last_chars(r, 1);
  const char32_t prev = utf8::last_code_point(before);
  if ((last == U'd' || last == U't') && !before.empty() && !is_vowel(prev)) {
    past = std::string(r);
    supine = concat(before, "t");
    return;
  }
  if (last == U'ð') {
    past = concat(before, "dd");
    supine = concat(before, "tt");
    return;
  }
  std::string_view base = (last == prev && !is_vowel(last)) ? before : r;
  if (is_voiceless(last)) {
    past = concat(base, "t");
    supine = past;
    return;
  }
  past = concat(base, "d");
  supine = concat(base, "t");
}

// A strong verb of the first or second series: the stem is the root vowel í
// or jó and one consonant, after nothing or a consonant (bít, skín, bjóð,
// skjót); the vowel changes by tense as in bíta, bítur, beit, bitu, bitið
// and bjóða, býður, beyð, buðu, boðið.
bool strong_stems(Verb& verb) {
  std::string_view s = verb.stem;
  if (s.size() < 3) return false;
  const char32_t c = utf8::last_code_point(s);
  if (!script::one_of(c, U"bdðfgklmnprstv")) return false;
  std::string_view v = utf8::drop_last_chars(s, 1);
  std::string_view cons = s.substr(v.size());
  std::string_view pre;
  bool i_series;
  if (v.ends_with("í")) {
    pre = v.substr(0, v.size() - std::string_view("í").size());
    i_series = true;
  } else if (v.ends_with("jó")) {
    pre = v.substr(0, v.size() - std::string_view("jó").size());
    i_series = false;
  } else {
    return false;
  }
  if (!pre.empty() && is_vowel(utf8::last_code_point(pre))) return false;
  verb.present = concat(pre, i_series ? "í" : "ý", cons);
  verb.past = concat(pre, i_series ? "ei" : "ey", cons);
  verb.plural = concat(pre, i_series ? "i" : "u", cons);
  verb.supine = concat(pre, i_series ? "i" : "o", cons);
  verb.verb_class = Class::strong;
  return true;
}

}  // namespace

const lexicon::RowTable& overrides() {
  static const lexicon::RowTable table =
      lexicon::parse_row_table(embedded::text("fao/overrides.tsv"), kTags);
  return table;
}

Class guess_weak(std::string_view stem) {
  if (stem.ends_with("kj")) return Class::di;
  // The root vowel: the last vowel letter, with oy and ei read as one.
  for (std::size_t end = stem.size(); end > 0;) {
    utf8::Decoded d = utf8::decode_before(stem, end);
    end -= d.length;
    const char32_t c = d.code_point;
    if (!is_vowel(c)) continue;
    const char32_t prev = end > 0 ? utf8::decode_before(stem, end).code_point : U'\0';
    // oy takes -di (hoyra, hoyrdi); y and ey -aði (byrja, byrjaði).
    if (c == U'y') return prev == U'o' ? Class::di : Class::adi;
    if (c == U'i') return prev == U'e' ? Class::di : Class::adi;
    if (c == U'ø' || c == U'æ' || c == U'ý') return Class::di;
    return Class::adi;
  }
  return Class::adi;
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
  const lexicon::CellMap* cells = row != table.end() ? &row->second : &kNoCells;
  // A verb without a row must end in "a" after a stem: the bare "a" would
  // give endings only.
  const bool ending = word.size() > 1 && word.ends_with('a');
  if (row_is_empty(*cells) && !ending) return std::unexpected(Error{});
  Verb verb{std::move(word), cells, {}, {}, {}, {}, {}, {}};
  if (!ending) return verb;
  std::string_view s = std::string_view(verb.infinitive).substr(0, verb.infinitive.size() - 1);
  verb.stem = std::string(s);
  std::string_view r = s;
  if (s.size() > 1 && s.ends_with('j') && !is_vowel(utf8::last_code_point(s.substr(0, s.size() - 1))))
    r = s.substr(0, s.size() - 1);
  verb.root = std::string(r);
  if (strong_stems(verb)) return verb;
  // A -ja verb after a consonant mostly takes -di (byggja, bygdi; velja,
  // valdi), but not after r or gg (byrja, byrjaði; tryggja, tryggjaði).
  const bool di_ja = r.size() != s.size() && !r.ends_with('r') && !r.ends_with("gg");
  verb.verb_class = di_ja ? Class::di : guess_weak(r);
  if (verb.verb_class == Class::di) di_stems(r, verb.past, verb.supine);
  return verb;
}

std::optional<std::string> Verb::form(std::string_view tag) const {
  return lexicon::override_or_rule(*cells, tag, [this](std::string_view t) { return rule(t); });
}

std::optional<std::string> Verb::rule(std::string_view tag) const {
  if (stem.empty()) return std::nullopt;
  const std::string& s = stem;
  if (tag == "V;NFIN" || tag == "V;IND;PRS;3") return infinitive;
  if (tag == "V.PTCP.PRS") return concat(s, "andi");
  if (verb_class == Class::strong) {
    if (tag == "V;IND;PRS;1;SG") return concat(s, "i");
    if (tag == "V;IND;PRS;2;SG" || tag == "V;IND;PRS;3;SG") return concat(present, "ur");
    if (tag == "V;IND;PST;1;SG" || tag == "V;IND;PST;3;SG") return past;
    if (tag == "V;IND;PST;2;SG") return concat(past, "st");
    if (tag == "V;IND;PST;3") return concat(plural, "u");
    if (tag == "V;IMP;2;SG") return s;
    if (tag == "V;IMP;2;PL") return concat(s, "ið");
    if (tag == "V.CVB") return concat(supine, "ið");
    if (tag == "V.PTCP.PST") return concat(supine, "in");
    return std::nullopt;
  }
  if (verb_class == Class::adi) {
    // -aði: kalla, kalli, kallar, kallaði, kallaðu, kallað, kallaður.
    if (tag == "V;IND;PRS;1;SG") return concat(s, "i");
    if (tag == "V;IND;PRS;2;SG" || tag == "V;IND;PRS;3;SG") return concat(s, "ar");
    if (tag == "V;IND;PST;1;SG" || tag == "V;IND;PST;2;SG" || tag == "V;IND;PST;3;SG")
      return concat(s, "aði");
    if (tag == "V;IND;PST;3") return concat(s, "aðu");
    if (tag == "V;IMP;2;SG") return infinitive;
    if (tag == "V;IMP;2;PL") return concat(s, "ið");
    if (tag == "V.CVB") return concat(s, "að");
    if (tag == "V.PTCP.PST") return concat(s, "aður");
    return std::nullopt;
  }
  // -di/-ti: døma, dømi, dømir, dømdi, dømdu, døm, dømt, dømdur.
  const std::string& r = root;
  // The 1sg and the plural imperative keep the j of a -ja verb (telji,
  // teljið), the other cells build on the root (telir, tel).
  if (tag == "V;IND;PRS;1;SG") return concat(s, "i");
  if (tag == "V;IND;PRS;2;SG" || tag == "V;IND;PRS;3;SG") return concat(r, "ir");
  if (tag == "V;IND;PST;1;SG" || tag == "V;IND;PST;2;SG" || tag == "V;IND;PST;3;SG")
    return concat(past, "i");
  if (tag == "V;IND;PST;3") return concat(past, "u");
  if (tag == "V;IMP;2;SG") return r;
  if (tag == "V;IMP;2;PL") return concat(s, "ið");
  if (tag == "V.CVB") return supine;
  if (tag == "V.PTCP.PST") return concat(past, "ur");
  return std::nullopt;
}

Table Table::build(const Verb& verb) {
  auto form = [&verb](std::string_view tag) { return verb.form(tag); };
  return Table{
      verb.infinitive,
      lexicon::cells<kPresent>(kTags, form),
      lexicon::cells<kPast>(kTags, form),
      lexicon::cells<kImperative>(kTags, form),
      verb.form("V.CVB"),
      verb.form("V.PTCP.PRS"),
      verb.form("V.PTCP.PST"),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::supine>("supine"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::past_participle>("past_participle"),
};

}  // namespace

// The Faroese alphabet in both cases, the Latin letters of loanwords, and a
// combining acute for decomposed input.
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) ||
         script::one_of(c, U"áðíóúýæøÁÐÍÓÚÝÆØ\u0301");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "FaroeseConjugation", "The conjugation table of one Faroese verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::fao
