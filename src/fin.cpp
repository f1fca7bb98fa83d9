#include "fin.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "lexicon.hpp"
#include "unicode.hpp"
#include "text.hpp"

namespace zelvo::fin {

using text::concat;

namespace {

// Present and past of olla, the auxiliary of the perfect and pluperfect.
constexpr std::array<std::string_view, 6> kOllaPresent = {"olen", "olet", "on",
                                                          "olemme", "olette", "ovat"};
constexpr std::array<std::string_view, 6> kOllaPast = {"olin", "olit", "oli",
                                                       "olimme", "olitte", "olivat"};

// Person endings shared by every tense but the third persons.
constexpr std::array<std::string_view, 6> kPersonEndings = {"n", "t", "", "mme", "tte", ""};

std::string_view drop_last(std::string_view text, std::size_t count) {
  return utf8::drop_last_chars(text, count);
}

std::string_view without_suffix(std::string_view text, std::string_view suffix) {
  if (text.ends_with(suffix)) text.remove_suffix(suffix.size());
  return text;
}

// 1 back (a o u), 2 front (y ä ö), 0 neutral (e i and everything else).
int vowel_class(char32_t c) {
  switch (c) {
    case U'a': case U'o': case U'u': return 1;
    case U'y': case U'ä': case U'ö': return 2;
    default: return 0;
  }
}

// The class of the last back or front vowel of a word (0 when it has none):
// in a compound the last member decides.
int last_harmonic_vowel(std::string_view word) {
  std::size_t end = word.size();
  while (end > 0) {
    utf8::Decoded d = utf8::decode_before(word, end);
    if (int cls = vowel_class(d.code_point)) return cls;
    end -= d.length;
  }
  return 0;
}

// A Finnish infinitive ends in -a or -ä after a stem that holds a vowel
// (puhua, olla, tehdä, juoda): a bare letter or a lone ending leaves no stem
// to conjugate.
bool has_infinitive_shape(std::string_view word) {
  char32_t last = utf8::last_code_point(word);
  if (last != U'a' && last != U'ä') return false;
  for (char32_t c : utf8::code_points(drop_last(word, 1))) {
    switch (c) {
      case U'a': case U'e': case U'i': case U'o': case U'u': case U'y': case U'ä': case U'ö':
        return true;
      default:
        break;
    }
  }
  return false;
}

std::optional<std::string_view> cell(std::string_view field) {
  if (!lexicon::has_value(field)) return std::nullopt;
  return field;
}

}  // namespace

const std::unordered_map<std::string_view, Row>& rows() {
  static const std::unordered_map<std::string_view, Row> table = [] {
    std::unordered_map<std::string_view, Row> parsed;
    lexicon::for_each_line(embedded::text("fin/lexicon.tsv"), [&](std::string_view line) {
      std::vector<std::string_view> f = lexicon::split_fields(line);
      f.resize(13);  // a short line leaves its last cells absent
      parsed[f[0]] = Row{cell(f[1]), cell(f[2]), cell(f[3]),  cell(f[4]),
                         cell(f[5]), cell(f[6]), cell(f[7]),  cell(f[8]),
                         cell(f[9]), cell(f[10]), cell(f[11]), cell(f[12])};
    });
    return parsed;
  }();
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  std::string word(unicode::trim(unicode::to_lower(text)));
  if (word.empty()) return std::unexpected(Error{});
  for (char32_t c : utf8::code_points(word)) {
    if (unicode::is_white_space(c)) return std::unexpected(Error{});
    if (c != U'-' && !unicode::is_alphabetic(c)) return std::unexpected(Error{});
  }
  Verb verb{std::move(word), Row{}};
  const auto& table = rows();
  if (auto it = table.find(verb.infinitive); it != table.end()) {
    verb.row = it->second;
  } else if (!has_infinitive_shape(verb.infinitive)) {
    return std::unexpected(Error{});
  }
  return verb;
}

std::string_view Verb::h(std::string_view back, std::string_view front) const {
  if (row.nut && row.nut->size() >= 2) {
    if (row.nut->ends_with("yt")) return front;
    if (row.nut->ends_with("ut")) return back;
  }
  return last_harmonic_vowel(infinitive) == 1 ? back : front;
}

std::string Verb::weak() const {
  if (row.p1sg) return std::string(without_suffix(*row.p1sg, "n"));
  return std::string(drop_last(infinitive, 1));
}

// The third singular lengthens the stem vowel: katsoa -> katsoo, tietää ->
// tietää (the vowel is already long).
std::string Verb::present_3sg() const {
  if (row.p3sg) return std::string(*row.p3sg);
  std::string_view rest = drop_last(infinitive, 1);
  if (rest.empty()) return "a";
  std::string out(rest);
  out += utf8::last_chars(rest, 1);
  return out;
}

// The strong grade shows in the third plural (tietävät against tiedän).
// Gradation only ever strengthens a stem, so a third plural shorter than the
// listed weak stem is suppletive (olla: ovat against olen) and the stem that
// the participle and the moods build on is then the weak one (ole-va).
std::string Verb::strong() const {
  if (row.p3pl) {
    std::string_view stem = *row.p3pl;
    if (stem.ends_with("vat")) stem = without_suffix(stem, "vat");
    else stem = without_suffix(stem, "vät");
    std::string w = weak();
    if (row.p1sg && stem.size() != row.p3pl->size() && utf8::length(stem) < utf8::length(w))
      return w;
    return std::string(stem);
  }
  return std::string(drop_last(present_3sg(), 1));
}

std::string Verb::nut() const {
  if (row.nut) return std::string(*row.nut);
  return concat(drop_last(infinitive, 1), h("nut", "nyt"));
}

std::string Verb::pass_pst() const {
  if (row.pass_pst) return std::string(*row.pass_pst);
  return concat(drop_last(infinitive, 1), "ttiin");
}

std::string Verb::pass_base() const {
  return std::string(without_suffix(pass_pst(), "iin"));
}

std::string Verb::active(int tense, int person, bool plural) const {
  const int slot = person + (plural ? 3 : 0);
  const std::string_view third_plural = h("vat", "vät");
  switch (tense) {
    case 0: {
      if (slot == 2) return present_3sg();
      if (slot == 5) {
        // A listed third plural is the form itself (olla: ovat).
        if (row.p3pl && (row.p3pl->ends_with("vat") || row.p3pl->ends_with("vät")))
          return std::string(*row.p3pl);
        return concat(strong(), third_plural);
      }
      return concat(weak(), kPersonEndings[slot]);
    }
    case 1: {
      std::string base = row.pst1sg ? std::string(without_suffix(*row.pst1sg, "n"))
                                    : concat(drop_last(infinitive, 1), "i");
      std::string base3 = row.pst3sg ? std::string(*row.pst3sg) : base;
      if (slot == 2) return base3;
      if (slot == 5) return concat(base3, third_plural);
      return concat(base, kPersonEndings[slot]);
    }
    case 2: {
      std::string base;
      if (row.cond3sg) {
        base = *row.cond3sg;
      } else {
        // The conditional -isi- shortens a diphthong (juo- -> joisi, vie- ->
        // veisi) and otherwise replaces a final e or i or a long vowel's
        // second half (tule- -> tulisi, saa- -> saisi, voi- -> voisi).
        std::string s = strong();
        std::string_view stem = s;
        if (stem.ends_with("uo") || stem.ends_with("yö") || stem.ends_with("ie")) {
          std::string_view last = utf8::last_chars(stem, 1);
          base = concat(drop_last(stem, 2), last);
        } else {
          char32_t c = utf8::last_code_point(stem);
          bool doubled = utf8::length(stem) >= 2 &&
                         utf8::last_chars(stem, 1) == utf8::first_chars(utf8::last_chars(stem, 2), 1);
          if (c == U'e' || c == U'i' || doubled) stem = drop_last(stem, 1);
          base = stem;
        }
        base += "isi";
      }
      if (slot == 2) return base;
      if (slot == 5) return concat(base, third_plural);
      return concat(base, kPersonEndings[slot]);
    }
    default: {
      std::string base;
      if (row.pot3sg) base = without_suffix(*row.pot3sg, "e");
      else base = concat(drop_last(nut(), 2), "e");
      if (slot == 2) return concat(base, "e");
      if (slot == 5) {
        if (!row.pot3sg) return concat(base, third_plural);
        // A listed potential may have its own vowels (olla: lienee), so its
        // harmony follows the participle cell, else the potential itself.
        int cls = last_harmonic_vowel(base);
        if (cls == 0) return concat(base, "vät");
        if (row.nut && row.nut->ends_with("yt")) cls = 2;
        else if (row.nut && row.nut->ends_with("ut")) cls = 1;
        return concat(base, cls == 1 ? "vat" : "vät");
      }
      return concat(base, kPersonEndings[slot]);
    }
  }
}

std::string Verb::passive(int tense) const {
  switch (tense) {
    case 0:
      if (row.pass_prs) return std::string(*row.pass_prs);
      return concat(drop_last(infinitive, 1), h("taan", "tään"));
    case 1: return pass_pst();
    case 2: return concat(pass_base(), h("aisiin", "äisiin"));
    default: return concat(pass_base(), h("aneen", "äneen"));
  }
}

std::string Verb::participle(bool past, bool passive) const {
  if (passive) return concat(pass_base(), past ? h("u", "y") : h("ava", "ävä"));
  if (past) return nut();
  return concat(strong(), h("va", "vä"));
}

std::optional<std::string> Verb::imperative(int person, bool plural) const {
  if (!plural && person == 0) return std::nullopt;
  if (!plural && person == 1) return row.imp2sg ? std::string(*row.imp2sg) : weak();
  // The k-imperative hangs on the consonant stem: sano-koon, ol-koon,
  // men-köön, juos-koon (the participle's -nut/-lut/-sut loses its doubled
  // consonant or its n).
  std::string b;
  if (row.imp2pl) {
    std::string_view cell = *row.imp2pl;
    b = cell.ends_with("kaa") ? without_suffix(cell, "kaa") : without_suffix(cell, "kää");
  } else {
    std::string n = nut();
    std::string_view stem = drop_last(n, 2);
    if (utf8::last_code_point(stem) == U'n') {
      stem = drop_last(stem, 1);
    } else if (utf8::length(stem) >= 2 &&
               utf8::last_chars(stem, 1) == utf8::first_chars(utf8::last_chars(stem, 2), 1)) {
      stem = drop_last(stem, 1);
    }
    b = stem;
  }
  if (!plural) return concat(b, h("koon", "köön"));
  if (person == 0) return concat(b, h("kaamme", "käämme"));
  if (person == 1) return concat(b, h("kaa", "kää"));
  return concat(b, h("koot", "kööt"));
}

std::array<std::string, 6> perfect_row(const std::array<std::string_view, 6>& auxiliaries,
                                       std::string_view participle) {
  std::string plural = concat(drop_last(participle, 2), "eet");
  std::array<std::string, 6> out;
  for (std::size_t i = 0; i < 6; ++i) {
    out[i] = auxiliaries[i];
    out[i] += ' ';
    out[i] += i < 3 ? std::string_view(participle) : std::string_view(plural);
  }
  return out;
}

Table Table::build(const Verb& verb) {
  Table t;
  t.infinitive = verb.infinitive;
  std::array<std::string, 6>* tenses[] = {&t.present, &t.past, &t.conditional, &t.potential};
  for (int tense = 0; tense < 4; ++tense) {
    for (int slot = 0; slot < 6; ++slot) {
      (*tenses[tense])[slot] = verb.active(tense, slot % 3, slot >= 3);
    }
  }
  t.imperative = {verb.imperative(1, false), verb.imperative(2, false), verb.imperative(0, true),
                  verb.imperative(1, true), verb.imperative(2, true)};
  t.present_passive = verb.passive(0);
  t.past_passive = verb.passive(1);
  t.conditional_passive = verb.passive(2);
  t.potential_passive = verb.passive(3);
  t.imperative_passive = concat(verb.pass_base(), verb.h("akoon", "äköön"));
  t.present_participle = verb.participle(false, false);
  t.past_participle = verb.participle(true, false);
  t.present_passive_participle = verb.participle(false, true);
  t.past_passive_participle = verb.participle(true, true);
  t.perfekti = perfect_row(kOllaPresent, verb.nut());
  t.pluskvamperfekti = perfect_row(kOllaPast, verb.nut());
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::present>("present"),
    attribute<&Table::past>("past"),
    attribute<&Table::conditional>("conditional"),
    attribute<&Table::potential>("potential"),
    attribute<&Table::imperative>("imperative", "[2sg, 3sg, 1pl, 2pl, 3pl]"),
    attribute<&Table::present_passive>("present_passive"),
    attribute<&Table::past_passive>("past_passive"),
    attribute<&Table::conditional_passive>("conditional_passive"),
    attribute<&Table::potential_passive>("potential_passive"),
    attribute<&Table::imperative_passive>("imperative_passive"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::present_passive_participle>("present_passive_participle"),
    attribute<&Table::past_passive_participle>("past_passive_participle"),
    attribute<&Table::perfekti>("perfekti"),
    attribute<&Table::pluskvamperfekti>("pluskvamperfekti"),
};

}  // namespace

bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || script::one_of(c, U"åäöšžÅÄÖŠŽ-");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "FinnishConjugation",
      "The full conjugation table of one Finnish verb. Six-slot rows run\n"
      "[minä, sinä, hän, me, te, he].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::fin
