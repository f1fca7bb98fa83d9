#include "ben.hpp"

#include <algorithm>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::ben {

using text::concat;

namespace {

constexpr std::string_view kAa = "া";        // U+09BE, the vowel sign a
constexpr std::string_view kE = "ে";         // U+09C7, the vowel sign e
constexpr std::string_view kHasanta = "্";   // U+09CD
constexpr std::string_view kCausative = "ানো";
constexpr std::string_view kOwa = "ওয়া";     // ও + য + nukta + া

// A dependent vowel sign (া ি ী ু ূ ৃ ৄ ে ৈ ো ৌ) or an independent vowel.
bool is_vowel(char32_t c) {
  return (c >= 0x09BE && c <= 0x09C4) || c == 0x09C7 || c == 0x09C8 || c == 0x09CB ||
         c == 0x09CC || (c >= 0x0985 && c <= 0x0994);
}

bool is_vowel_sign(char32_t c) {
  return (c >= 0x09BE && c <= 0x09C4) || c == 0x09C7 || c == 0x09C8 || c == 0x09CB ||
         c == 0x09CC;
}

bool ends_in_vowel(std::string_view s) { return is_vowel(utf8::last_code_point(s)); }

// s ends in a vowel sign, or in one and a chandrabindu (দে, ছোঁ).
bool after_vowel_sign(std::string_view s) {
  if (s.ends_with("ঁ")) s.remove_suffix(3);
  return is_vowel_sign(utf8::last_code_point(s));
}

// Present endings [আমি, তুই, তুমি, সে, আপনি] after a vowel (খাই, খাস, খাও,
// খায়, খান); after a consonant they are the present row of kEndings (করি,
// করিস, করো, করে, করেন).
constexpr std::array<std::string_view, 5> kPresentAfterVowel = {"ই", "স", "ও", "য়", "ন"};

constexpr std::array<std::array<std::string_view, 5>, 8> kEndings = {{
    {"ি", "িস", "ো", "ে", "েন"},
    {"লাম", "লি", "লে", "লো", "লেন"},
    {"বো", "বি", "বে", "বে", "বেন"},
    {"তাম", "তিস", "তে", "তো", "তেন"},
    {"ি", "িস", "ো", "ে", "েন"},
    {"িলাম", "িলি", "িলে", "িলো", "িলেন"},
    {"ছি", "ছিস", "ছো", "ছে", "ছেন"},
    {"ছিলাম", "ছিলি", "ছিলে", "ছিলো", "ছিলেন"},
}};

bool is_consonant(char32_t c) { return (c >= 0x0995 && c <= 0x09B9) || c == 0x09CE; }

// The raised stem of a one-syllable root in ো or ও (ওঠ, খোল, বোঝ, খোঁজ):
// its vowel rises to ু or উ (উঠি, খুলি, বুঝি, খুঁজি).  Roots in এ rise or
// not by their history (লিখি but দেখি), so they rise only by their rows.
// Empty when the root has another shape.
std::string raised(std::string_view x) {
  std::size_t pos = 0;
  std::size_t vowel_at = std::string_view::npos;
  char32_t vowel = 0;
  int consonants_after = 0;
  while (pos < x.size()) {
    utf8::Decoded d = utf8::decode(x, pos);
    if (vowel_at == std::string_view::npos) {
      if (d.code_point == 0x09CB || (d.code_point == 0x0993 && pos == 0)) {
        vowel_at = pos;
        vowel = d.code_point;
      } else if (!is_consonant(d.code_point) && d.code_point != 0x09CD && d.code_point != 0x09BC) {
        return {};
      }
    } else if (is_consonant(d.code_point)) {
      ++consonants_after;
    } else if (d.code_point != 0x0981 && d.code_point != 0x09BC) {
      return {};  // a second vowel, or a cluster after the vowel
    }
    pos += d.length;
  }
  if (vowel_at == std::string_view::npos || consonants_after != 1) return {};
  return concat(x.substr(0, vowel_at), vowel == 0x09CB ? "ু" : "উ", x.substr(vowel_at + 3));
}

// The root of a causative as its plain verb raises it: by the verb's row
// (শেখ: শিখ), by the rule of one-syllable roots in ো (বোঝ: বুঝ), else as
// it is.
std::string raised_root(std::string_view root) {
  const auto& table = lexicon();
  if (auto it = table.find(concat(root, kAa)); it != table.end() && it->second.high) {
    return std::string(*it->second.high);
  }
  if (std::string up = raised(root); !up.empty()) return up;
  return std::string(root);
}

std::string_view or_default(const std::optional<std::string_view>& field, std::string_view fallback) {
  return field ? *field : fallback;
}

}  // namespace

const std::unordered_map<std::string_view, LexEntry>& lexicon() {
  static const auto table = [] {
    std::unordered_map<std::string_view, LexEntry> out;
    lexicon::for_each_line(embedded::text("ben/lexicon.tsv"), [&](std::string_view line) {
      std::vector<std::string_view> f = lexicon::split_fields(line);
      auto field = [&](std::size_t i) { return i < f.size() ? f[i] : std::string_view(); };
      LexEntry e;
      e.base = lexicon::value(field(1));
      e.high = lexicon::value(field(2));
      e.past_stem = lexicon::value(field(3));
      e.hab_stem = lexicon::value(field(4));
      e.nfin_stem = lexicon::value(field(5));
      e.perfect = lexicon::value(field(6));
      e.prog = lexicon::value(field(7));
      e.present = lexicon::forms<5>(field(8));
      out.insert_or_assign(f[0], e);
    });
    return out;
  }();
  return table;
}

std::string front(std::string_view s) {
  std::size_t at = s.rfind(kAa);
  if (at != std::string_view::npos) return concat(s.substr(0, at), kE, s.substr(at + kAa.size()));
  at = s.rfind("আ");
  if (at != std::string_view::npos) return concat(s.substr(0, at), "এ", s.substr(at + 3));
  return std::string(s);
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The citation comes composed (NFC): ড়, ঢ়, য় as letter + nukta, ো and ৌ
  // as one character, the spelling of the tables and of every form here.
  if (text.empty() || !script::joiners_follow(text, 0x09CD)) return std::unexpected(Error{});
  Verb v;
  text::Phrase phrase = text::split_phrase(text);
  v.prefix = phrase.prefix;
  v.word = phrase.word;
  std::string_view word = v.word;

  // The causative in -ানো (করানো), and the -োনো of the verbs that
  // colloquial spelling writes so (ঘুমোনো, বেরোনো, এগোনো): every stem is
  // the word without -নো; the perfect puts ি for its last vowel, on the
  // root raised as its plain verb raises (শেখানো: শিখিয়ে, বোঝানো: বুঝিয়ে).
  if (word.ends_with(kCausative) || word.ends_with("োনো")) {
    if (word.size() == kCausative.size()) return std::unexpected(Error{});
    std::string a(word.substr(0, word.size() - std::string_view("নো").size()));
    std::string_view root = std::string_view(a).substr(0, a.size() - kAa.size());
    v.perfect = concat(raised_root(root), "ি", "য়ে");
    v.participle = v.perfect;
    v.prog = concat(a, "চ্ছ");
    v.base = v.high = v.past_stem = v.hab_stem = v.nfin_stem = a;
    return v;
  }

  // The plain stem: the word without -ওয়া (খাওয়া, হওয়া), without -য়া after a
  // vowel sign (the spelling ধোয়া, দেয়া, ছোঁয়া of ধোওয়া, দেওয়া, ছোঁওয়া), or without -া/-আ.
  // The first two are vowel stems even after a consonant (হ-ই, হ-য়ে).
  std::string_view x;
  bool vowel_stem = false;
  bool ya_spelling = false;
  constexpr std::string_view kYa = "য়া";
  if (word.ends_with(kOwa)) {
    x = word.substr(0, word.size() - kOwa.size());
    vowel_stem = true;
  } else if (word.ends_with(kYa) && after_vowel_sign(word.substr(0, word.size() - kYa.size()))) {
    x = word.substr(0, word.size() - kYa.size());
    vowel_stem = true;
    ya_spelling = true;
  } else if (word.ends_with(kAa) || word.ends_with("আ")) {
    x = word.substr(0, word.size() - 3);
    vowel_stem = ends_in_vowel(x);
  } else {
    return std::unexpected(Error{});
  }
  if (x.empty()) return std::unexpected(Error{});

  const auto& table = lexicon();
  auto it = table.find(word);
  if (it == table.end() && ya_spelling) it = table.find(concat(x, kOwa));
  const LexEntry* e = it == table.end() ? nullptr : &it->second;
  v.in_table = e != nullptr;
  static const LexEntry kNone;
  if (!e) e = &kNone;

  v.base = or_default(e->base, x);
  v.high = or_default(e->high, x);
  if (!e->high && !vowel_stem) {
    if (std::string up = raised(x); !up.empty()) v.high = std::move(up);
  }
  // A vowel stem in -া fronts it before the past, habitual and -তে endings
  // as খাওয়া and পাওয়া do (খেলাম, পেতাম, পেতে).
  const bool high_vowel = vowel_stem && !e->high;
  std::string fronted_high;
  std::string_view after = v.high;
  if (high_vowel && std::string_view(v.high).ends_with(kAa)) {
    fronted_high = front(v.high);
    after = fronted_high;
  }
  v.past_stem = or_default(e->past_stem, after);
  v.hab_stem = or_default(e->hab_stem, after);
  v.nfin_stem = or_default(e->nfin_stem, after);
  if (e->perfect) {
    v.perfect = *e->perfect;
  } else if (high_vowel || ends_in_vowel(v.high)) {
    v.perfect = concat(front(v.high), "য়ে");
  } else {
    v.perfect = concat(front(v.high), kE);
  }
  v.participle = v.perfect;
  if (e->prog) {
    v.prog = *e->prog;
  } else {
    v.prog = concat(v.high, high_vowel || ends_in_vowel(v.high) ? "চ্ছ" : "ছ");
  }
  if (e->present) {
    v.has_present = true;
    for (std::size_t i = 0; i < 5; ++i) v.present[i] = (*e->present)[i];
  } else if (vowel_stem) {
    // A vowel stem without a row: the present of খাওয়া and হওয়া.
    v.has_present = true;
    for (std::size_t i = 0; i < 5; ++i) {
      v.present[i] = concat(i < 2 ? v.high : v.base, kPresentAfterVowel[i]);
    }
  }
  v.doubled_l = std::string_view(v.past_stem).ends_with("ল");
  return v;
}

std::string Verb::finite(int tense, int pronoun) const {
  if (tense == 0 && has_present) return concat(prefix, present[pronoun]);
  std::string_view stem;
  switch (tense) {
    case 0: stem = pronoun < 2 ? high : base; break;
    case 1: stem = past_stem; break;
    case 2: stem = high; break;
    case 3: stem = hab_stem; break;
    case 4: case 5: stem = prog; break;
    default: stem = perfect; break;
  }
  if (tense == 0 && ends_in_vowel(stem)) return concat(prefix, stem, kPresentAfterVowel[pronoun]);
  if (tense == 1 && doubled_l) return concat(prefix, stem, kHasanta, kEndings[1][pronoun]);
  return concat(prefix, stem, kEndings[tense][pronoun]);
}

Table Table::build(const Verb& v) {
  Table t;
  t.infinitive = concat(v.prefix, v.word);
  t.verbal_infinitive = concat(v.prefix, v.nfin_stem, "তে");
  t.progressive_participle = t.verbal_infinitive;
  t.perfective = concat(v.prefix, v.participle);
  t.habitual_participle = t.perfective;
  t.conditional = concat(v.prefix, v.past_stem, v.doubled_l ? kHasanta : "", "লে");
  std::array<std::string, 5>* rows[] = {&t.present, &t.past, &t.future, &t.habitual,
                                        &t.present_progressive, &t.past_progressive,
                                        &t.present_perfect, &t.past_perfect};
  for (int tense = 0; tense < 8; ++tense) {
    for (int p = 0; p < 5; ++p) (*rows[tense])[p] = v.finite(tense, p);
  }
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The verbal noun (-আ form), as the verb is cited."),
    attribute<&Table::verbal_infinitive>("verbal_infinitive").means(
        "Infinitive in -তে (করতে), used with verbs like পারা and চাওয়া."),
    attribute<&Table::perfective>("perfective").means(
        "Conjunctive (perfective) participle in -এ: \"having done\"."),
    attribute<&Table::habitual_participle>("habitual_participle").means(
        "Participle in -এ used in habitual and compound constructions."),
    attribute<&Table::progressive_participle>("progressive_participle").means(
        "Participle in -তে used in progressive and purposive constructions."),
    attribute<&Table::conditional>("conditional").means(
        "Conditional participle in -লে: \"if/when one does\"."),
    attribute<&Table::present>("present").means("Simple present: [আমি, তুই, তুমি, সে, আপনি]."),
    attribute<&Table::past>("past").means("Simple past: [আমি, তুই, তুমি, সে, আপনি]."),
    attribute<&Table::future>("future").means("Future: [আমি, তুই, তুমি, সে, আপনি]."),
    attribute<&Table::habitual>("habitual").means(
        "Past habitual (also the past conditional): [আমি, তুই, তুমি, সে, আপনি]."),
    attribute<&Table::present_progressive>("present_progressive").means(
        "Present progressive (-ছ-): [আমি, তুই, তুমি, সে, আপনি]."),
    attribute<&Table::past_progressive>("past_progressive").means(
        "Past progressive (-ছিল-): [আমি, তুই, তুমি, সে, আপনি]."),
    attribute<&Table::present_perfect>("present_perfect").means(
        "Present perfect (perfective participle + -ছ-): [আমি, তুই, তুমি, সে, আপনি]."),
    attribute<&Table::past_perfect>("past_perfect").means(
        "Past perfect (perfective participle + -ছিল-): [আমি, তুই, তুমি, সে, আপনি]."),
};

}  // namespace

// The letters, vowel signs and marks of the Bengali block (no digits,
// currency signs or fractions, nor the Assamese ৰ and ৱ).
bool Language::writes(char32_t c) {
  if (c == 0x200C || c == 0x200D) return true;  // after a virama only
  if (c < 0x0981 || c > 0x09E3) return false;
  if (c == 0x0984 || c == 0x098D || c == 0x098E || c == 0x0991 || c == 0x0992 ||
      c == 0x09A9 || c == 0x09B1 || c == 0x09B3 || c == 0x09B4 || c == 0x09B5 ||
      c == 0x09BA || c == 0x09BB || c == 0x09C5 || c == 0x09C6 || c == 0x09C9 ||
      c == 0x09CA || c == 0x09DE) {
    return false;
  }
  if (c >= 0x09CF && c <= 0x09D6) return false;
  if (c >= 0x09D8 && c <= 0x09DB) return false;
  return true;
}


bool Language::known(const Verb& verb) {
  if (verb.in_table) return true;
  // The verbal noun as the analysis keeps it: its য় decomposed and its ো
  // and ৌ composed, which is how NFC writes them too, as the source is.
  if (lexicon::attested("ben", verb.word)) return true;
  // or the whole compound as the source lists it (অনুবাদ করা)
  return !verb.prefix.empty() && lexicon::attested("ben", verb.prefix, verb.word);
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "BengaliConjugation",
      "The conjugation of one Bengali verb (reference page: docs/languages/ben.md). Every\n"
      "person row is [আমি, তুই, তুমি, সে, আপনি] — first, second intimate,\n"
      "second familiar, third ordinary, honorific.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ben
