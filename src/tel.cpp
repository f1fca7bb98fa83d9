#include "tel.hpp"

#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::tel {

using text::concat;

namespace {

bool is_consonant(char32_t c) {
  return (c >= 0x0C15 && c <= 0x0C39) || (c >= 0x0C58 && c <= 0x0C5A) || c == 0x0C5D;
}
bool is_vowel_letter(char32_t c) { return (c >= 0x0C05 && c <= 0x0C14) || c == 0x0C60 || c == 0x0C61; }
// Vowel signs, virama, nukta, length marks: they follow a consonant.
bool is_dependent(char32_t c) {
  return (c >= 0x0C3C && c <= 0x0C56 && c != 0x0C3D) || c == 0x0C62 || c == 0x0C63;
}
// Candrabindu, anusvara, visarga: after a letter or a vowel sign.
bool is_nasal_mark(char32_t c) { return c >= 0x0C00 && c <= 0x0C04; }

// Whether every sign of the word sits where Telugu writes it.
bool well_formed(std::string_view word) {
  char32_t prev = 0;
  for (char32_t c : utf8::code_points(word)) {
    if (is_dependent(c) && !(is_consonant(prev) || (prev == 0x0C3C && c != 0x0C3C))) {
      return false;
    }
    if (is_nasal_mark(c) && !(is_consonant(prev) || is_vowel_letter(prev) ||
                              (is_dependent(prev) && prev != 0x0C4D && prev != 0x0C3C))) {
      return false;
    }
    prev = c;
  }
  return true;
}

// Whether a text ends in something an anusvara may follow (a letter or a
// vowel sign).
bool takes_anusvara(std::string_view s) {
  char32_t c = utf8::last_code_point(s);
  return is_consonant(c) || is_vowel_letter(c) ||
         (is_dependent(c) && c != 0x0C4D && c != 0x0C3C);
}

constexpr std::string_view kU = "ు";
constexpr std::string_view kI = "ి";

// The past stem of a root outside the ను and యు classes: the root without ు,
// the vowel of the syllable before its last consonant harmonised to ి when
// it is ు (అరుచు -> అరిచ, చదువు -> చదివ, కడుగు -> కడిగ) or the bare అ of a
// consonant inside the word (తెరచు -> తెరిచ, వదలు -> వదిల; not పడు).
std::string harmonised(std::string_view b) {
  // b ends in a consonant (3 bytes) after a single consonant (3 bytes), with
  // or without ు (3 bytes); every Telugu letter is 3 bytes long
  if (b.size() < 9 || !is_consonant(utf8::last_code_point(b))) return std::string(b);
  std::string_view before = b.substr(0, b.size() - 3);
  const std::string_view last = b.substr(b.size() - 3);
  if (before.ends_with(kU)) {
    std::string_view onset = before.substr(0, before.size() - 3);
    if (is_consonant(utf8::last_code_point(onset))) return concat(onset, kI, last);
    return std::string(b);
  }
  const char32_t c = utf8::last_code_point(before);
  const std::string_view head = before.substr(0, before.size() - 3);
  const char32_t h = utf8::last_code_point(head);
  // a bare consonant after a letter or a vowel sign (not after a virama,
  // which would make it the second half of a cluster)
  if (is_consonant(c) && !head.empty() && h != 0x0C4D && h != 0x0C02 &&
      (is_consonant(h) || is_vowel_letter(h) || is_dependent(h))) {
    return concat(before, kI, last);
  }
  return std::string(b);
}

// The 2sg imperative of a root in యు: c + య్యి, the long vowel before it
// shortened (చేయు -> చెయ్యి, తీయు -> తియ్యి, మూయు -> ముయ్యి), c + యి after ా
// (రాయు -> రాయి).
std::string yu_imperative(std::string_view c) {
  if (c.ends_with("ా")) return concat(c, "యి");
  std::string_view stem = c;
  std::string_view vowel;
  if (c.ends_with("ే")) vowel = "ె";
  else if (c.ends_with("ో")) vowel = "ొ";
  else if (c.ends_with("ీ")) vowel = "ి";
  else if (c.ends_with("ూ")) vowel = "ు";
  if (!vowel.empty()) stem = c.substr(0, c.size() - 3);
  return concat(stem, vowel, "య్యి");
}

// The 2pl (polite) imperative: the root without ు + ండి (ఆడండి, పంచండి),
// but the ు of the syllable before the last consonant is a there
// (చదువు -> చదవండి, కడుగు -> కడగండి, అడుగు -> అడగండి), and చు after ు or a
// bare consonant is వ (పిలుచు -> పిలవండి, తెరచు -> తెరవండి).
std::string plural_imperative(std::string_view r, std::string_view b, std::string_view c2) {
  if (r.ends_with("చు") && !r.ends_with("చ్చు") && utf8::length(r) > 2) {
    if (c2.ends_with(kU)) return concat(c2.substr(0, c2.size() - kU.size()), "వండి");
    if (utf8::length(c2) >= 2 && is_consonant(utf8::last_code_point(c2))) {
      const char32_t before = utf8::last_code_point(utf8::drop_last_chars(c2, 1));
      if (is_consonant(before) || is_vowel_letter(before) || is_dependent(before)) {
        if (before != 0x0C4D && before != 0x0C02) return concat(c2, "వండి");
      }
    }
    return concat(b, "ండి");
  }
  // b: ... C1 ు C2, every letter 3 bytes
  if (b.size() >= 9 && is_consonant(utf8::last_code_point(b))) {
    const std::string_view before = b.substr(0, b.size() - 3);
    if (before.ends_with(kU)) {
      const std::string_view onset = before.substr(0, before.size() - 3);
      if (is_consonant(utf8::last_code_point(onset))) {
        return concat(onset, b.substr(b.size() - 3), "ండి");
      }
    }
  }
  return concat(b, "ండి");
}

constexpr std::string_view kPastEndings[8] = {"ాను", "ావు", "ాడు", "", "ాము", "ారు", "ారు", "ారు"};
constexpr std::string_view kFutureEndings[8] = {"ను", "వు", "డు", "", "ము", "రు", "రు", "రు"};

int cell(Person person, Number number, Gender gender) {
  const bool plural = number == Number::plural;
  switch (person) {
    case Person::first: return plural ? 4 : 0;
    case Person::second: return plural ? 5 : 1;
    case Person::third:
      if (plural) return gender == Gender::masculine ? 6 : 7;
      return gender == Gender::masculine ? 2 : 3;
  }
  return 0;
}

}  // namespace

const std::unordered_map<std::string_view, LexEntry>& lexicon() {
  static const std::unordered_map<std::string_view, LexEntry> table = [] {
    std::unordered_map<std::string_view, LexEntry> map;
    lexicon::for_each_line(embedded::text("tel/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      using lexicon::value_at;
      map.insert_or_assign(f[0], LexEntry{value_at(f, 1), value_at(f, 2), value_at(f, 3),
                                          value_at(f, 4), value_at(f, 5), value_at(f, 6),
                                          value_at(f, 7)});
    });
    return map;
  }();
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const std::string_view r = text;
  if (r.empty() || r.find(' ') != std::string_view::npos || !r.ends_with(kU) ||
      !script::joiners_follow(r, 0x0C4D)) {
    return std::unexpected(Error{});
  }
  const std::string_view b = r.substr(0, r.size() - kU.size());
  // The final ు sits on a consonant; a root is Telugu letters rightly joined.
  if (!is_consonant(utf8::last_code_point(b)) || !well_formed(r)) return std::unexpected(Error{});
  Verb v;
  v.root = std::string(r);
  v.imperative = v.root;

  const bool nu = r.ends_with("ను");
  const bool yu = r.ends_with("యు");
  const std::string_view c2 = utf8::drop_last_chars(r, 2);  // without its last consonant and ు
  if (nu) {
    v.past_stem = concat(b, "్న");
    v.past_3sg_nonmasc = concat(v.past_stem, "ది");
  } else if (yu) {
    v.past_stem = concat(c2, "శ");
    v.past_3sg_nonmasc = concat(c2, "సింది");
    v.imperative = yu_imperative(c2);
  } else {
    v.past_stem = harmonised(b);
    v.past_3sg_nonmasc = concat(v.past_stem, "ింది");
  }

  if (r.ends_with("ించు")) {
    const std::string_view c = utf8::drop_last_chars(r, 3);
    v.prs_stem = concat(c, "స్తున్న");
    v.fut_stem = concat(c, "స్తా");
  } else if (yu) {
    v.prs_stem = concat(c2, "స్తున్న");
    v.fut_stem = concat(c2, "స్తా");
  } else if (r.ends_with("చ్చు") && utf8::length(r) > 4) {
    // వచ్చు -> వస్తా, ఇచ్చు -> ఇస్తా
    const std::string_view c = utf8::drop_last_chars(r, 4);
    v.prs_stem = concat(c, "స్తున్న");
    v.fut_stem = concat(c, "స్తా");
  } else if (r.ends_with("్చు") && utf8::length(r) > 3 &&
             is_consonant(utf8::last_code_point(utf8::drop_last_chars(r, 3)))) {
    // a consonant joined to చు takes ు before స: ఏడ్చు -> ఏడుస్తా, మార్చు
    // -> మారుస్తా, కాల్చు -> కాలుస్తా
    const std::string_view c = utf8::drop_last_chars(r, 3);
    v.prs_stem = concat(c, kU, "స్తున్న");
    v.fut_stem = concat(c, kU, "స్తా");
  } else if (r.ends_with("చు") && takes_anusvara(c2) && !c2.ends_with("ం") &&
             utf8::length(r) > 2) {
    // అరుచు -> అరుస్తా, దాచు -> దాస్తా, a bare consonant with ు: తెరచు ->
    // తెరుస్తా (but పంచు -> పంచుతా)
    const std::string_view u = is_consonant(utf8::last_code_point(c2)) ? kU : "";
    v.prs_stem = concat(c2, u, "స్తున్న");
    v.fut_stem = concat(c2, u, "స్తా");
  } else if (nu && takes_anusvara(c2)) {
    // తిను -> తింటున్న, తింటా
    v.prs_stem = concat(c2, "ంటున్న");
    v.fut_stem = concat(c2, "ంటా");
  } else {
    v.prs_stem = concat(r, "తున్న");
    v.fut_stem = concat(r, "తా");
  }
  if (r.ends_with("పోవు")) {
    // పోవు "go" and its compounds (మోసపోవు, నిద్రపోవు): పోయ, పోతా
    const std::string_view c = r.substr(0, r.size() - std::string_view("పోవు").size());
    v.past_stem = concat(c, "పోయ");
    v.past_3sg_nonmasc = concat(c, "పోయింది");
    v.prs_stem = concat(c, "పోతున్న");
    v.fut_stem = concat(c, "పోతా");
    // The stems of పోవు's own row, with the part before it kept.
    v.in_table = true;
  }
  v.fut_3sg_nonmasc = concat(utf8::drop_last_chars(v.fut_stem, 1), "ుంది");

  const auto& lex = lexicon();
  if (auto it = lex.find(r); it != lex.end()) {
    v.in_table = true;
    const LexEntry& e = it->second;
    if (e.past_stem) v.past_stem = std::string(*e.past_stem);
    if (e.past_3sg_nonmasc) {
      v.past_3sg_nonmasc = std::string(*e.past_3sg_nonmasc);
    } else if (e.past_stem) {
      v.past_3sg_nonmasc = concat(*e.past_stem, "ింది");
    }
    if (e.prs_stem) v.prs_stem = std::string(*e.prs_stem);
    if (e.fut_stem) v.fut_stem = std::string(*e.fut_stem);
    if (e.fut_3sg_nonmasc) {
      v.fut_3sg_nonmasc = std::string(*e.fut_3sg_nonmasc);
    } else if (e.fut_stem) {
      v.fut_3sg_nonmasc = concat(utf8::drop_last_chars(*e.fut_stem, 1), "ుంది");
    }
  }
  v.polite_imperative = plural_imperative(r, b, c2);
  if (r.ends_with("పోవు")) {
    // పో, పోండి, kept after the part before it (నిద్రపో, నిద్రపోండి)
    const std::string_view c = r.substr(0, r.size() - std::string_view("పోవు").size());
    v.imperative = concat(c, "పో");
    v.polite_imperative = concat(c, "పోండి");
  }
  if (r.ends_with("వచ్చు") && r.size() > std::string_view("వచ్చు").size()) {
    // A compound on వచ్చు takes its imperatives రా, రండి on the part before
    // it: తీసుకువచ్చు -> తీసుకురా, తీసుకురండి.
    const std::string_view c = r.substr(0, r.size() - std::string_view("వచ్చు").size());
    v.imperative = concat(c, "రా");
    v.polite_imperative = concat(c, "రండి");
  }
  if (auto it = lex.find(r); it != lex.end()) {
    if (it->second.imperative_sg) v.imperative = std::string(*it->second.imperative_sg);
    if (it->second.imperative_pl) v.polite_imperative = std::string(*it->second.imperative_pl);
  }
  return v;
}

std::string Verb::form(Tense tense, Person person, Number number, Gender gender) const {
  const int i = cell(person, number, gender);
  switch (tense) {
    case Tense::past:
      return i == 3 ? past_3sg_nonmasc : concat(past_stem, kPastEndings[i]);
    case Tense::present_durative:
      return i == 3 ? concat(prs_stem, "ది") : concat(prs_stem, kPastEndings[i]);
    case Tense::future:
      return i == 3 ? fut_3sg_nonmasc : concat(fut_stem, kFutureEndings[i]);
  }
  return {};
}

Table Table::build(const Verb& v) {
  static constexpr struct {
    Person person;
    Number number;
    Gender gender;
  } kRow[8] = {
      {Person::first, Number::singular, Gender::masculine},
      {Person::second, Number::singular, Gender::masculine},
      {Person::third, Number::singular, Gender::masculine},
      {Person::third, Number::singular, Gender::nonmasculine},
      {Person::first, Number::plural, Gender::masculine},
      {Person::second, Number::plural, Gender::masculine},
      {Person::third, Number::plural, Gender::masculine},
      {Person::third, Number::plural, Gender::nonmasculine},
  };
  Table t;
  t.infinitive = v.root;
  for (int i = 0; i < 8; ++i) {
    const auto& k = kRow[i];
    t.past[i] = v.form(Tense::past, k.person, k.number, k.gender);
    t.present_durative[i] = v.form(Tense::present_durative, k.person, k.number, k.gender);
    t.future[i] = v.form(Tense::future, k.person, k.number, k.gender);
  }
  t.imperative = {v.imperative, v.polite_imperative};
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The verb as cited: the root in -ు (చేయు)."),
    attribute<&Table::past>("past").means(
        "Past tense: [1sg, 2sg, 3sg-masc, 3sg-nonmasc, 1pl, 2pl, 3pl-masc, 3pl-nonmasc]."),
    attribute<&Table::present_durative>("present_durative").means(
        "Present continuous (durative: stem + -తున్న- + person ending): [1sg, 2sg, 3sg-masc, 3sg-nonmasc, 1pl, 2pl, 3pl-masc, 3pl-nonmasc]."),
    attribute<&Table::future>("future").means(
        "Future-habitual (non-past: stem + -త- + person ending): [1sg, 2sg, 3sg-masc, 3sg-nonmasc, 1pl, 2pl, 3pl-masc, 3pl-nonmasc]."),
    attribute<&Table::imperative>("imperative", "[2sg, 2pl].").means("Imperative: [2sg, 2pl]."),
};

}  // namespace

// A verb of the lexicon or of the source, or a compound in -పోవు (its
// stems are those of పోవు's row).  The root is the key as it is cited, in
// -ు, which is how the source spells its lemmas.
bool Language::known(const Verb& verb) {
  return verb.in_table || lexicon::attested("tel", verb.root);
}

// The letters and signs of the Telugu block (no digits, fractions or
// marks of other use).
bool Language::writes(char32_t c) {
  return c == 0x200C || c == 0x200D ||  // after a virama only
         (c >= 0x0C00 && c <= 0x0C0C) || (c >= 0x0C0E && c <= 0x0C10) ||
         (c >= 0x0C12 && c <= 0x0C28) || (c >= 0x0C2A && c <= 0x0C39) ||
         (c >= 0x0C3C && c <= 0x0C44) || (c >= 0x0C46 && c <= 0x0C48) ||
         (c >= 0x0C4A && c <= 0x0C4D) || c == 0x0C55 || c == 0x0C56 ||
         (c >= 0x0C58 && c <= 0x0C5A) || c == 0x0C5D || (c >= 0x0C60 && c <= 0x0C63);
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "TeluguConjugation",
      "The finite conjugation of one Telugu verb (reference page: docs/languages/tel.md).\n"
      "Every row is [1sg, 2sg, 3sg-masc, 3sg-nonmasc, 1pl, 2pl, 3pl-masc,\n"
      "3pl-nonmasc].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::tel
