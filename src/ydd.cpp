#include "ydd.hpp"

#include <algorithm>
#include <vector>

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::ydd {

using text::concat;

namespace {

constexpr std::string_view kFinalNun = "ן";
constexpr std::string_view kEn = "ען";

// Accents and vowel points: not letters, skipped when the last letter of a
// word is looked for.
bool is_point(char32_t c) { return c >= 0x0591 && c <= 0x05C7; }

struct Letter {
  char32_t code_point = 0;  // 0: no letter
  std::size_t start = 0;    // its byte position
};

// The last letter of `text` (points skipped).
Letter last_letter(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0) {
    utf8::Decoded d = utf8::decode_before(text, end);
    end -= d.length;
    if (!is_point(d.code_point)) return {d.code_point, end};
  }
  return {};
}

std::size_t letter_count(std::string_view text) {
  std::size_t n = 0;
  for (char32_t c : utf8::code_points(text)) n += is_point(c) ? 0 : 1;
  return n;
}

// The weak ending -ט: left off after a stem in ט (אַרבעט), kept after ד
// (רעדט).
std::string plus_t(std::string_view stem) {
  if (last_letter(stem).code_point == U'ט') return std::string(stem);
  return concat(stem, "ט");
}

bool is_vowel_letter(char32_t c) {
  return c == U'ע' || c == U'י' || c == U'ו' || c == U'ײ' || c == U'ױ' || c == U'א';
}

// The prefixes after which גע- stands inside the word, as listed; the
// medial spellings of those written with a final letter are added.
constexpr std::string_view kSeparable[] = {
    "אַרויס", "אַרײַן", "אַראָפּ", "אַרום", "אַנידער", "אַוועק", "אונטער", "איבער", "אויס",
    "אויפֿ", "אויף", "אָפּ", "אָן", "אײַן", "צונויפֿ", "צוזאַמען", "צוריק", "צו", "מיט",
    "נאָך", "פֿאָר", "פֿונאַנדער", "ווײַטער", "דורך", "אַהיים",
};

// Prefixes that take no גע-.
constexpr std::string_view kInseparable[] = {"באַ", "גע", "דער", "פֿאַר", "פֿער", "צע",
                                              "אַנט", "ער", "מיס"};

std::string medial(std::string_view prefix) {
  Letter l = last_letter(prefix);
  std::string_view head = prefix.substr(0, l.start);
  switch (l.code_point) {
    case U'ן': return concat(head, "נ");
    case U'ם': return concat(head, "מ");
    case U'ך': return concat(head, "כ");
    case U'ף': return concat(head, "פֿ");
    default: return {};
  }
}

}  // namespace

const std::unordered_map<std::string_view, Columns>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("ydd/overrides.tsv"), kTags);
  return table;
}

std::span<const std::string_view> separable_prefixes() {
  static const std::vector<std::string> medials = [] {
    std::vector<std::string> out;
    for (std::string_view p : kSeparable) {
      std::string m = medial(p);
      // אויפֿ is listed in both spellings already
      if (!m.empty() && std::find(std::begin(kSeparable), std::end(kSeparable), m) ==
                            std::end(kSeparable))
        out.push_back(std::move(m));
    }
    return out;
  }();
  static const std::vector<std::string_view> sorted = [] {
    std::vector<std::string_view> out(std::begin(kSeparable), std::end(kSeparable));
    for (const std::string& m : medials) out.push_back(m);
    std::stable_sort(out.begin(), out.end(), [](std::string_view a, std::string_view b) {
      return a.size() > b.size();
    });
    return out;
  }();
  return sorted;
}

std::string stem_of(std::string_view w) {
  if (w.size() > 3 && w.ends_with(kEn)) {
    std::string_view t = w.substr(0, w.size() - kEn.size());
    Letter l = last_letter(t);
    switch (l.code_point) {
      case U'ג': case U'ל': case U'מ': case U'ײ':
        return std::string(t);  // שרײַ-ען, זינג-ען
      case U'נ': {
        // -ענען after a consonant cluster: the ע is only there to be
        // pronounced (עפֿנ-ען, רעכנ-ען, צייכנ-ען, באַגעגנ-ען); else the stem ends in נ
        // (לייענ-ען, קענ-ען, ברענ-ען).
        std::string_view head = t.substr(0, l.start);
        if (head.ends_with("ע")) {
          head.remove_suffix(std::string_view("ע").size());
          Letter before = last_letter(head);
          switch (before.code_point) {
            case U'כ': case U'פ': case U'ק': case U'ט': case U'ס': case U'ש': case U'צ':
            case U'ג':
              if (letter_count(head) >= 2) return concat(head, "נ");
              break;
            default:
              break;
          }
        }
        return std::string(t);
      }
      case U'י': {
        // -ען after a vowel י: בוי-ען, דריי-ען, צי(ִ)-ען (the hiriq that keeps
        // the י a vowel before ע goes with the ending).
        std::string_view s = t;
        if (s.ends_with("ִ")) s.remove_suffix(std::string_view("ִ").size());
        return std::string(s);
      }
      case U'ק': {
        // -נקען: בענק-ען, דאַנק-ען (but פּיקע-ן).
        std::string_view head = t.substr(0, l.start);
        if (last_letter(head).code_point == U'נ') return std::string(t);
        break;
      }
      default:
        break;
    }
    return std::string(w.substr(0, w.size() - kFinalNun.size()));  // זע-ן
  }
  if (w.size() < 2) return std::string(w);
  if (w.ends_with(kFinalNun)) return std::string(w.substr(0, w.size() - kFinalNun.size()));
  return std::string(w);
}

std::string finalize(std::string_view s) {
  if (s.ends_with("פֿ")) return concat(s.substr(0, s.size() - std::string_view("פֿ").size()), "ף");
  Letter l = last_letter(s);
  if (l.code_point == 0 || l.start + 2 != s.size()) return std::string(s);  // a point follows
  std::string_view head = s.substr(0, l.start);
  switch (l.code_point) {
    case U'כ': return concat(head, "ך");
    case U'מ': return concat(head, "ם");
    case U'נ': return concat(head, "ן");
    case U'פ': return concat(head, "ף");
    case U'צ': return concat(head, "ץ");
    default: return std::string(s);
  }
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const auto& table = override_columns();
  if (text.empty() || text.find(' ') != std::string_view::npos) return std::unexpected(Error{});
  std::string word(text);
  auto row = table.find(word);
  if (row != table.end()) return Verb{std::move(word), &row->second};
  // An infinitive ends in ן after at least one letter: a lone ן (with or
  // without points) would leave no stem.
  if (!word.ends_with(kFinalNun)) return std::unexpected(Error{});
  if (last_letter(std::string_view(word).substr(0, word.size() - kFinalNun.size())).code_point == 0)
    return std::unexpected(Error{});
  return Verb{std::move(word), nullptr};
}

namespace {

// A verb the source lists that the rules build whole: it has no row.
bool attested_by_rule(std::string_view word) {
  return lexicon::attested("ydd", word) && !override_columns().contains(word);
}

}  // namespace

// A row of the override table, a verb of the source, or a prefix on a verb
// of the source that the rules build (אויסלערנען on לערנען): the rules put
// גע- after a separable prefix and leave it out after an inseparable one,
// so such a compound comes out as its base does.  A prefix on a verb with a
// row (a strong verb) does not: its participle is built by rule.
bool Language::known(const Verb& verb) {
  const std::string_view word = verb.infinitive;
  if (verb.row || lexicon::attested("ydd", word)) return true;
  auto on_base = [word](std::string_view p) {
    if (!word.starts_with(p)) return false;
    const std::string_view rest = word.substr(p.size());
    return letter_count(rest) >= 3 && attested_by_rule(rest);
  };
  for (std::string_view p : kInseparable) {
    if (on_base(p)) return true;
  }
  for (std::string_view p : separable_prefixes()) {
    if (on_base(p)) return true;
  }
  return false;
}

std::optional<std::string> Verb::form_at(std::size_t column, std::string_view stem) const {
  if (row && (*row)[column]) return std::string(*(*row)[column]);
  return rule(column, stem);
}

namespace {

// The columns of kTags.
enum Column : std::size_t {
  kPrs1Sg, kPrs2Sg, kPrs3Sg, kPrs1Pl, kPrs2Pl, kPrs3Pl, kImp2Sg, kImp2Pl, kPtcpPrs, kPtcpPst,
  kNfin,
};
static_assert(kTags[kPtcpPrs] == "V.PTCP;PRS" && kTags[kPtcpPst] == "V.PTCP;PST" &&
              kTags[kNfin] == "V;NFIN" && kNfin + 1 == kTags.size());

}  // namespace

std::string Verb::rule(std::size_t column, std::string_view s) const {
  const std::string_view i = infinitive;
  switch (column) {
    case kPtcpPrs: {
      // After a stem in a vowel the ending is -ענדיק (זע-ענדיק, גיי-ענדיק).
      if (i.size() == s.size() + kFinalNun.size() && i.ends_with(kFinalNun) &&
          is_vowel_letter(last_letter(s).code_point))
        return concat(s, "ענדיק");
      Letter l = last_letter(i);
      std::string_view head = i.substr(0, l.start);
      std::string_view plain;
      switch (l.code_point) {
        case U'ך': plain = "כ"; break;
        case U'ם': plain = "מ"; break;
        case U'ן': plain = "נ"; break;
        case U'ף': plain = "פ"; break;
        case U'ץ': plain = "צ"; break;
        default: return concat(i, "דיק");
      }
      return concat(head, plain, i.substr(l.start + 2), "דיק");
    }
    case kPtcpPst: {
      for (std::string_view p : kInseparable) {
        if (i.starts_with(p)) return plus_t(s);  // פֿאַרלעבט
      }
      // The loans in -ירן take no גע- either (אַבאָנירט), unlike the short
      // native verbs (געפֿירט).
      if (i.ends_with("ירן") && letter_count(s) >= 5) return plus_t(s);
      for (std::string_view p : separable_prefixes()) {
        if (!i.starts_with(p)) continue;
        std::string_view rest = i.substr(p.size());
        // A verb after the prefix has a root of two letters at least (טו-ן,
        // זע-ן): פֿאָרשן is no פֿאָר + שן.
        if (letter_count(rest) < 3) continue;
        return plus_t(concat(p, "גע", stem_of(rest)));  // אויסגעלערנט
      }
      return plus_t(concat("גע", s));
    }
    case kPrs1Sg:
    case kImp2Sg:
      return finalize(s);
    case kPrs2Sg:
      if (last_letter(s).code_point == U'ס') return concat(s, "ט");
      return concat(s, "סט");
    case kPrs3Sg:
    case kPrs2Pl:
    case kImp2Pl:
      return plus_t(s);
    default:  // the 1pl and 3pl present, the infinitive
      return std::string(i);
  }
}

namespace {

// The cells of the columns of range R.
template <lexicon::TagRange R>
std::array<std::optional<std::string>, R.count> row(const Verb& verb, std::string_view stem) {
  static_assert(R.first + R.count <= kTags.size(), "tag range past the end of the tag list");
  std::array<std::optional<std::string>, R.count> out;
  for (std::size_t i = 0; i < R.count; ++i) out[i] = verb.form_at(R.first + i, stem);
  return out;
}

}  // namespace

Table Table::build(const Verb& verb) {
  const std::string stem = stem_of(verb.infinitive);
  return Table{
      verb.infinitive,
      row<kPresent>(verb, stem),
      row<kImperative>(verb, stem),
      verb.form_at(kPtcpPrs, stem),
      verb.form_at(kPtcpPst, stem),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive in -ן/-ען, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present: [איך, דו, ער/זי/עס, מיר, איר, זיי]; a cell is None where the verb lacks it."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl]; a cell is None where the verb lacks it."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present participle in -נדיק; None where the verb lacks it."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle, which forms the past with האָבן or זײַן; None where the verb lacks it."),
};

}  // namespace

// The Hebrew letters, the Yiddish double letters (װ ױ ײ) and the points of
// YIVO spelling: pasekh (אַ ײַ), komets (אָ), khirek (יִ), dagesh (פּ כּ תּ וּ),
// rafe (בֿ פֿ) and the shin and sin dots.  Not the points of Hebrew
// vocalisation that Yiddish does not write (sheva, tsere, segol, holam,
// meteg ...).
bool Language::writes(char32_t c) {
  if (c >= 0x05D0 && c <= 0x05EA) return true;
  if (c >= 0x05F0 && c <= 0x05F2) return true;
  return c == 0x05B4 || c == 0x05B7 || c == 0x05B8 || c == 0x05BC || c == 0x05BF || c == 0x05C1 ||
         c == 0x05C2;
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "YiddishConjugation",
      "The conjugation table of one Yiddish verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ydd
