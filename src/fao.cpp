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
  // After æ and l or n the past takes t: mæla, mælti, mælt; læna, lænti.
  const bool ae_ln = (last == U'l' || last == U'n') && prev == U'æ';
  if (is_voiceless(last) || ae_ln) {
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
  if (v.ends_with("í") && c != U'l' && c != U'r') {
    // í before l or r is weak: smíla, smílti; skíra, skírdi.
    pre = v.substr(0, v.size() - std::string_view("í").size());
    i_series = true;
  } else if (v.ends_with("jó")) {
    pre = v.substr(0, v.size() - std::string_view("jó").size());
    i_series = false;
  } else if ((v.ends_with("ú") && (c == U'p' || c == U'k')) || (v.ends_with("ó") && c == U't')) {
    // The same series with ú before p, k and ó before t: krúpa, krýpur,
    // kreyp, krupu, kropið; lúka; bróta, brýtur, breyt, brutu, brotið.
    pre = v.substr(0, v.size() - std::string_view("ú").size());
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
    // The consonants after the root vowel.
    std::string_view coda = stem.substr(end + d.length);
    if (c == U'y') {
      // oy takes -di (hoyra, hoyrdi); ey -aði; y mostly -di (fylla, fylti;
      // flyta, flutti), but -aði before n and tt (mynda, pynta, nytta).
      if (prev == U'o') return Class::di;
      if (prev == U'e') return Class::adi;
      return coda.starts_with('n') || coda == "tt" ? Class::adi : Class::di;
    }
    if (c == U'e') {
      // e mostly takes -di (kenna, kendi; senda, sendi; seta, setti), but
      // -aði after a final k, g or v (spreka, útvega, streva) and before
      // n or r after a stop (regna, tekna, tendra) or before kt, sk.
      if (prev == U'i') return Class::adi;
      if (coda.empty()) return Class::adi;
      if (script::one_of(utf8::last_code_point(coda), U"kgv")) return Class::adi;
      std::string_view before = utf8::drop_last_chars(coda, 1);
      if (!before.empty() && script::one_of(utf8::last_code_point(before), U"kgds"))
        return Class::adi;
      return Class::di;
    }
    if (c == U'i') return prev == U'e' ? Class::di : Class::adi;
    if (c == U'ø' || c == U'æ' || c == U'ý') return Class::di;
    return Class::adi;
  }
  return Class::adi;
}

namespace {

// The root vowel of STEM is a short y or e (not oy, ey, ei).
bool short_y_or_e(std::string_view stem) {
  for (std::size_t end = stem.size(); end > 0;) {
    utf8::Decoded d = utf8::decode_before(stem, end);
    end -= d.length;
    if (!is_vowel(d.code_point)) continue;
    const char32_t prev = end > 0 ? utf8::decode_before(stem, end).code_point : U'\0';
    if (d.code_point == U'y') return prev != U'o' && prev != U'e';
    if (d.code_point == U'e') return prev != U'i';
    return false;
  }
  return false;
}

// The row of the longest known verb that ends WORD after a prefix of at
// least two letters holding a vowel (við|taka, sam|bera, bú|seta); the
// part must be four letters or more, so that a short verb does not catch
// words it does not govern.
const lexicon::CellMap* compound_row(std::string_view word, std::string& prefix) {
  const lexicon::RowTable& table = overrides();
  bool vowel = false;
  std::size_t letters = 0;
  for (std::size_t i = 0; i < word.size();) {
    utf8::Decoded d = utf8::decode(word, i);
    if (is_vowel(d.code_point)) vowel = true;
    ++letters;
    i += d.length;
    if (i >= word.size()) break;
    std::string_view rest = word.substr(i);
    if (letters < 2 || !vowel || utf8::length(rest) < 4) continue;
    if (auto it = table.find(rest); it != table.end() && !row_is_empty(it->second)) {
      prefix = std::string(word.substr(0, i));
      return &it->second;
    }
  }
  return nullptr;
}

}  // namespace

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
  Verb verb{std::move(word), cells, {}, {}, {}, {}, {}, {}, Class::adi, {}, {}, {}};
  if (!ending) return verb;
  if (row == table.end()) {
    if (const lexicon::CellMap* part = compound_row(verb.infinitive, verb.prefix)) verb.cells = part;
  }
  std::string_view s = std::string_view(verb.infinitive).substr(0, verb.infinitive.size() - 1);
  verb.stem = std::string(s);
  std::string_view r = s;
  if (s.size() > 1 && s.ends_with('j') && !is_vowel(utf8::last_code_point(s.substr(0, s.size() - 1))))
    r = s.substr(0, s.size() - 1);
  verb.root = std::string(r);
  if (strong_stems(verb)) return verb;
  // A -ja verb after a consonant mostly takes -di (byggja, bygdi; velja,
  // valdi), but not after r or gg (byrja, byrjaði; tryggja, tryggjaði),
  // except after er (berja, bardi; verja, vardi).
  const bool di_ja = r.size() != s.size() && !r.ends_with("gg") &&
                     (!r.ends_with('r') || r.ends_with("er"));
  // The other -ja verbs (byrja, tryggja, eggja) take -aði after a short
  // y or e, whose -di guess holds for verbs without j.
  const bool adi_rja = r.size() != s.size() && !di_ja &&
                       (r.ends_with('r') || short_y_or_e(r));
  verb.verb_class = di_ja ? Class::di : adi_rja ? Class::adi : guess_weak(r);
  if (verb.verb_class != Class::di) return verb;
  verb.di_present = concat(r, "ir");
  verb.di_imperative = std::string(r);
  // Short e or y and one consonant before j change the vowel in the past
  // (velja, valdi, valt; krevja, kravdi; hylja, huldi; rekja, rakti); before
  // m, l, n, v the present ends in -ur (velur, lemur, hylur), after r the
  // j is kept (berjir, berj).
  std::string changed;
  if (di_ja) {
    std::string_view v = utf8::drop_last_chars(r, 1);
    const char32_t c = utf8::last_code_point(r);
    const char32_t vowel = utf8::last_code_point(v);
    std::string_view onset = utf8::drop_last_chars(v, 1);
    const bool short_root = (vowel == U'e' || vowel == U'y') && !is_vowel(c) &&
                            (onset.empty() || !is_vowel(utf8::last_code_point(onset)));
    if (short_root && !(vowel == U'y' && c == U'r')) {
      changed = concat(onset, vowel == U'e' ? "a" : "u", r.substr(v.size()));
      if (script::one_of(c, U"mlnv")) verb.di_present = concat(r, "ur");
      if (c == U'r') {
        verb.di_present = concat(s, "ir");
        verb.di_imperative = std::string(s);
      }
    }
  }
  di_stems(changed.empty() ? r : std::string_view(changed), verb.past, verb.supine);
  return verb;
}

std::optional<std::string> Verb::form(std::string_view tag) const {
  if (const std::string_view* cell = lexicon::find_cell(*cells, tag)) return concat(prefix, *cell);
  return rule(tag);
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
  // After k the j of a -kja verb is not written before i (ynskja, ynski,
  // ynskið; rekja, reki).
  const bool kj = s.ends_with("kj");
  if (tag == "V;IND;PRS;1;SG") return kj ? concat(r, "i") : concat(s, "i");
  if (tag == "V;IND;PRS;2;SG" || tag == "V;IND;PRS;3;SG") return di_present;
  if (tag == "V;IND;PST;1;SG" || tag == "V;IND;PST;2;SG" || tag == "V;IND;PST;3;SG")
    return concat(past, "i");
  if (tag == "V;IND;PST;3") return concat(past, "u");
  if (tag == "V;IMP;2;SG") return di_imperative;
  if (tag == "V;IMP;2;PL") return kj ? concat(r, "ið") : concat(s, "ið");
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
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present indicative: [1sg, 2sg, 3sg, pl] (one form for all plural persons); a cell is "
        "None where the verb lacks it."),
    attribute<&Table::past>("past").means(
        "Past indicative: [1sg, 2sg, 3sg, pl] (one form for all plural persons); a cell is None "
        "where the verb lacks it."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl]; a cell is None where the verb lacks it."),
    attribute<&Table::supine>("supine").means(
        "Supine, used with hava to form the perfect (havi kallað); None where the verb lacks it."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present participle in -andi; None where the verb lacks it."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle, masculine nominative singular (kallaður); None where the verb lacks it."),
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
