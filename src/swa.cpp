#include "swa.hpp"

#include <unordered_map>
#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::swa {

using text::concat;

namespace {

const std::unordered_map<std::string_view, Row>& lexicon_rows() {
  static const std::unordered_map<std::string_view, Row> map = [] {
    std::unordered_map<std::string_view, Row> m;
    lexicon::for_each_line(embedded::text("swa/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      auto at = [&](std::size_t i) -> std::optional<std::string_view> {
        if (i < f.size() && lexicon::has_value(f[i])) return f[i];
        return std::nullopt;
      };
      Row row;
      if (f.size() > 1) row.mono = f[1] == "1" ? Mono::retain : f[1] == "0" ? Mono::drop : Mono::unset;
      row.inf = at(2);
      row.long_stem = at(3);
      row.short_stem = at(4);
      row.subj_stem = at(5);
      row.imp_sg = at(6);
      row.imp_pl = at(7);
      m.insert_or_assign(f[0], row);
    });
    return m;
  }();
  return map;
}

struct Prefixes {
  std::string_view subject, a_tense, negative;
};

constexpr Prefixes kFirst[2] = {{"ni", "na", "si"}, {"tu", "twa", "hatu"}};
constexpr Prefixes kSecond[2] = {{"u", "wa", "hu"}, {"m", "mwa", "ham"}};

Prefixes prefixes_of_class(int n) {
  switch (n) {
    case 2: return {"wa", "wa", "hawa"};
    case 3: return {"u", "wa", "hau"};
    case 4: return {"i", "ya", "hai"};
    case 5: return {"li", "la", "hali"};
    case 6: return {"ya", "ya", "haya"};
    case 7: return {"ki", "cha", "haki"};
    case 8: return {"vi", "vya", "havi"};
    case 9: return {"i", "ya", "hai"};
    case 10: return {"zi", "za", "hazi"};
    case 11: return {"u", "wa", "hau"};
    case 15: return {"ku", "kwa", "haku"};
    case 16: return {"pa", "pa", "hapa"};
    case 17: return {"ku", "kwa", "haku"};
    case 18: return {"mu", "mwa", "hamu"};
    default: return {"a", "a", "ha"};  // class 1, and any number without a class of its own
  }
}

Prefixes prefixes(Subject s) {
  switch (s.kind) {
    case Subject::Kind::first: return kFirst[s.plural];
    case Subject::Kind::second: return kSecond[s.plural];
    case Subject::Kind::noun_class: break;
  }
  return prefixes_of_class(s.noun_class);
}

constexpr bool is_vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

std::size_t vowel_count(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) n += is_vowel(c);
  return n;
}

// A stem's final a turned into e: the subjunctive (soma -> some).  Loans
// ending in another vowel keep it (fikiri).
std::string with_final_e(std::string_view stem) {
  if (stem.ends_with('a')) return concat(stem.substr(0, stem.size() - 1), "e");
  return std::string(stem);
}

// Apostrophes people type in ng' (kung'aa, kung'ata): the typographic one
// and the modifier letter are the plain apostrophe.
std::string fold(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : utf8::code_points(text)) {
    if (c == U'\u2019' || c == U'\u02BC') c = U'\'';
    utf8::append(out, c);
  }
  return out;
}

// Only a-z, and an apostrophe straight after "ng" before a vowel.
bool is_word(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c >= 'a' && c <= 'z') continue;
    if (c == '\'' && i >= 2 && s.substr(i - 2, 2) == "ng" && i + 1 < s.size() && is_vowel(s[i + 1])) {
      continue;
    }
    return false;
  }
  return true;
}

}  // namespace

const Row* rows(std::string_view stem) {
  const auto& m = lexicon_rows();
  auto it = m.find(stem);
  return it == m.end() ? nullptr : &it->second;
}

std::string concord(std::string_view prefix, std::string_view stem) {
  // The negative "ham" ends in the same m: hamwendi, like mwende.
  if (prefix.ends_with('m') && !stem.empty() && is_vowel(stem.front())) {
    return concat(prefix.substr(0, prefix.size() - 1), stem.front() == 'u' ? "mu" : "mw", stem);
  }
  return concat(prefix, stem);
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  std::string s = fold(text);  // lower-cased by the frame (kCase)
  if (s.empty() || !is_word(s)) return std::unexpected(Error{});
  // The stem: ku comes off when what remains is a listed stem, or when the
  // word is longer than ku + a two-letter stem (kusoma -> soma); kuta (to
  // find) is the stem kuta, kula is la by its row.  Before a vowel ku is
  // also written kw (kwenda, kwisha, kwimba = kuimba): kw comes off a listed
  // stem and before a vowel, unless the whole word is listed (kwepa, kwama,
  // stems of their own).
  std::string_view word = s;
  std::string_view stem = word;
  if (word.size() > 1) {
    const std::string_view rest = word.substr(2);
    if (word.starts_with("kw")) {
      if (rows(rest) || (!rows(word) && word.size() > 4 && is_vowel(rest.front()))) stem = rest;
    } else if (word.starts_with("ku") && (rows(rest) || word.size() > 4)) {
      stem = rest;
    }
  }
  Verb verb{std::string(stem), {}};
  if (const Row* row = rows(verb.stem)) {
    verb.row = *row;
    verb.in_table = true;
  }
  return verb;
}

bool Verb::retains_ku() const {
  if (row.mono != Mono::unset) return row.mono == Mono::retain;
  return vowel_count(stem) == 1;
}

std::string Verb::long_stem() const {
  if (row.long_stem) return std::string(*row.long_stem);
  return retains_ku() ? concat("ku", stem) : stem;
}

std::string_view Verb::short_stem() const { return row.short_stem ? *row.short_stem : std::string_view(stem); }

std::string Verb::subjunctive_stem() const {
  if (row.subj_stem) return std::string(*row.subj_stem);
  return with_final_e(stem);
}

Verb::Stems Verb::stems() const { return {long_stem(), short_stem(), subjunctive_stem()}; }

std::string Verb::form(int tense, Subject subject, bool negative) const {
  return form(tense, subject, negative, stems());
}

std::string Verb::form(int tense, Subject subject, bool negative, const Stems& stems) const {
  const Prefixes p = prefixes(subject);
  const std::string_view sp = p.subject;
  const std::string_view np = p.negative;
  const std::string_view short_s = stems.short_stem;
  const std::string_view long_s = stems.long_stem;
  const std::string_view subj_s = stems.subjunctive_stem;
  switch (tense) {
    case kPresent:
      if (!negative) return concat(sp, "na", long_s);
      if (stem.ends_with('a') && !short_s.empty()) {
        return concord(np, concat(short_s.substr(0, short_s.size() - 1), "i"));
      }
      return concord(np, short_s);
    case kPast:
      return negative ? concat(np, "ku", short_s) : concat(sp, "li", long_s);
    case kFuture:
      return concat(negative ? np : sp, "ta", long_s);
    case kPerfect:
      return negative ? concat(np, "ja", short_s) : concat(sp, "me", long_s);
    case kGnomic:
      return negative ? concord(sp, concat("si", short_s)) : concord(p.a_tense, short_s);
    case kSubjunctive:
      return negative ? concord(sp, concat("si", subj_s)) : concord(sp, subj_s);
    case kHabitual:
      return negative ? concord(sp, concat("si", short_s)) : concat("hu", short_s);
    case kConsecutive:
      return negative ? concord(sp, concat("si", short_s)) : concat(sp, "ka", short_s);
    case kSituative:
      return negative ? concord(sp, concat("si", short_s)) : concat(sp, "ki", short_s);
    case kConditional:
      return negative ? concat(np, "singe", long_s) : concat(sp, "nge", long_s);
    case kPastConditional:
    default:
      return negative ? concat(np, "singali", long_s) : concat(sp, "ngali", long_s);
  }
}

std::string Verb::imperative(bool plural) const {
  const std::string_view ku = retains_ku() ? "ku" : "";
  if (!plural) return row.imp_sg ? std::string(*row.imp_sg) : concat(ku, stem);
  if (row.imp_pl) return std::string(*row.imp_pl);
  const std::string j = row.subj_stem ? std::string(*row.subj_stem) : with_final_e(stem);
  return concat(ku, j, "ni");
}

Table Table::build(const Verb& verb) {
  const Verb::Stems stems = verb.stems();
  Table t;
  t.infinitive = verb.row.inf ? std::string(*verb.row.inf) : concat("ku", verb.stem);
  t.infinitive_negative = concat("kuto", stems.long_stem);
  t.imperative = {verb.imperative(false), verb.imperative(true)};
  t.habitual = verb.form(kHabitual, Subject::of_class(1), false, stems);
  auto row = [&](std::array<std::string, 6>& r, int tense, bool negative) {
    for (std::size_t i = 0; i < 6; ++i) r[i] = verb.form(tense, kPersonRow[i], negative, stems);
  };
  row(t.present, kPresent, false);
  row(t.present_negative, kPresent, true);
  row(t.past, kPast, false);
  row(t.future, kFuture, false);
  row(t.perfect, kPerfect, false);
  row(t.subjunctive, kSubjunctive, false);
  row(t.gnomic, kGnomic, false);
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive (ku- + stem), as the verb is cited."),
    attribute<&Table::infinitive_negative>("infinitive_negative").means(
        "Negative infinitive (kuto- + stem)."),
    attribute<&Table::imperative>("imperative", "[singular, plural]").means(
        "Imperative: [singular, plural]."),
    attribute<&Table::habitual>("habitual").means(
        "Habitual (hu- + stem), the same for every person and class."),
    attribute<&Table::present>("present").means(
        "Present tense (subject prefix + -na-): [1sg, 2sg, 3sg (class 1), 1pl, 2pl, 3pl (class 2)]."),
    attribute<&Table::present_negative>("present_negative").means(
        "Negative present (negative subject prefix + stem in -i): [1sg, 2sg, 3sg (class 1), 1pl, 2pl, 3pl (class 2)]."),
    attribute<&Table::past>("past").means(
        "Past tense (subject prefix + -li-): [1sg, 2sg, 3sg (class 1), 1pl, 2pl, 3pl (class 2)]."),
    attribute<&Table::future>("future").means(
        "Future tense (subject prefix + -ta-): [1sg, 2sg, 3sg (class 1), 1pl, 2pl, 3pl (class 2)]."),
    attribute<&Table::perfect>("perfect").means(
        "Perfect (subject prefix + -me-): [1sg, 2sg, 3sg (class 1), 1pl, 2pl, 3pl (class 2)]."),
    attribute<&Table::subjunctive>("subjunctive").means(
        "Subjunctive (subject prefix + stem in -e): [1sg, 2sg, 3sg (class 1), 1pl, 2pl, 3pl (class 2)]."),
    attribute<&Table::gnomic>("gnomic").means(
        "Gnomic present (subject prefix + -a-, general truths): [1sg, 2sg, 3sg (class 1), 1pl, 2pl, 3pl (class 2)]."),
};

}  // namespace

// A stem with a lexicon row, or a verb of the source.  The source cites a
// verb by its stem without ku (soma for kusoma, enda for kwenda), which is
// the stem the verb keeps, lower-cased.
bool Language::known(const Verb& verb) {
  return verb.in_table || lexicon::attested("swa", verb.stem);
}

// Swahili is written in the 26 Latin letters; the apostrophe of ng' (and
// the forms of it people type) stands inside words like kung'aa.
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || c == U'\'' || c == U'\u2019' || c == U'\u02BC';
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "SwahiliConjugation",
      "The person-core conjugation of one Swahili verb. Person rows are\n"
      "[1sg, 2sg, 3sg (class 1), 1pl, 2pl, 3pl (class 2)]; the third persons\n"
      "of the other noun classes are not in the result.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::swa
