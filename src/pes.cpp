#include "pes.hpp"


#include "embedded.hpp"
#include "lexicon.hpp"
#include "perso_arabic.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::pes {

using text::concat;

const std::unordered_map<std::string_view, LexEntry>& lexicon() {
  static const auto table = [] {
    std::unordered_map<std::string_view, LexEntry> out;
    lexicon::for_each_line(embedded::text("pes/lexicon.tsv"), [&](std::string_view line) {
      if (unicode::trim(line).empty()) return;
      std::vector<std::string_view> fields = lexicon::split_fields(line);
      // A line without a present stem says nothing.
      if (fields.size() < 2) return;
      std::string_view key = unicode::trim(fields[0]);
      std::string_view stem = unicode::trim(fields[1]);
      if (key.empty() || stem.empty()) return;
      std::string_view imperative = fields.size() > 2 ? unicode::trim(fields[2]) : "";
      if (imperative == "-") imperative = {};
      out.insert_or_assign(key, LexEntry{stem, imperative});
    });
    return out;
  }();
  return table;
}

namespace {

constexpr std::string_view kAlefMadda = "آ", kAlef = "ا";

// Endings of the six persons: 1sg 2sg 3sg 1pl 2pl 3pl.
using Endings = std::array<std::string_view, 6>;
constexpr Endings kPresentEndings{"م", "ی", "د", "یم", "ید", "ند"};
constexpr Endings kPastEndings{"م", "ی", "", "یم", "ید", "ند"};
// After the participle's final ه the endings are set apart by a zero-width
// non-joiner, as Persian spelling writes them: رفته‌ام, not رفتهام.
constexpr Endings kPerfectEndings{"\u200Cام", "\u200Cای", " است", "\u200Cایم", "\u200Cاید",
                                  "\u200Cاند"};
// The prefix of the continuous tenses, set apart from the stem by a
// zero-width non-joiner: می‌روم, نمی‌روم.
constexpr std::string_view kMi = "می\u200C";
constexpr std::string_view kNegativeMi = "نمی\u200C";

// The negative prefix, with the glide ی before a stem that begins with a
// vowel (نیایم, نیفتادم), as ب takes it.
std::string ne_prefix(std::string_view stem) {
  if (stem.starts_with(kAlefMadda)) return concat("نیا", stem.substr(kAlefMadda.size()));
  if (stem.starts_with(kAlef) && !stem.substr(kAlef.size()).starts_with("ی")) {
    return concat("نی", stem.substr(kAlef.size()));
  }
  return concat("ن", stem);
}

// The present stem of a verb without a lexicon row, from the infinitive's
// ending: the regular patterns of the irregular verbs (ساختن ساز, دوختن
// دوز, ریختن ریز, یافتن یاب, تافتن تاب but بافتن باف, کوفتن کوب, نمودن
// نمای, گذاشتن گذار, خوردن خور, خواندن خوان), the -یدن verbs (خریدن خر),
// and otherwise the past stem.  The longest matching ending wins.
struct Shape {
  std::string_view ending;   // of the infinitive
  std::string_view present;  // what replaces it
};
constexpr Shape kShapes[] = {
    {"انستن", "ان"}, {"اندن", "ان"}, {"اختن", "از"}, {"وختن", "وز"}, {"یختن", "یز"},
    {"یافتن", "یاب"}, {"تافتن", "تاب"}, {"افتن", "اف"}, {"وفتن", "وب"}, {"اشتن", "ار"}, {"یدن", ""}, {"ودن", "ای"}, {"ردن", "ر"},
};

std::string guessed_present(std::string_view word, std::string_view past) {
  const Shape* best = nullptr;
  for (const Shape& s : kShapes) {
    if (word.ends_with(s.ending) && (!best || s.ending.size() > best->ending.size())) best = &s;
  }
  if (!best) return std::string(past);
  return concat(word.substr(0, word.size() - best->ending.size()), best->present);
}

// The verbal particles that stand before a verb as a word of their own
// (بر گشتن, در آمدن) and keep it from taking ب.
constexpr std::string_view kParticles[] = {"بر", "در", "وا", "باز", "فرو", "ور"};

// The nouns whose compound with داشتن keeps the sense "have" and so the
// forms of داشتن itself: دوست دارم, وجود دارد, نیاز داشته باشم.  Any other
// word or particle before داشتن makes a verb of action that takes می as
// every verb does: نگه میدارم, برمیدارم.
constexpr std::string_view kHaveNouns[] = {
    "دوست", "وجود", "نیاز", "احتیاج", "قصد", "عادت", "اعتقاد", "باور", "انتظار", "اصرار",
    "تعلق", "شباهت", "حضور", "اهمیت", "ارزش", "حق", "اطلاع", "خبر", "علاقه", "تمایل",
    "ادامه", "جریان", "فرق", "تفاوت", "امکان", "لزوم", "ضرورت", "آرزو", "میل", "عقیده",
    "اعتماد", "شک", "تردید", "امید", "ترس", "یاد", "سعی", "دوام", "حوصله", "عجله",
    "سن", "نام", "اسم", "مشکل", "کار", "دسترسی", "توقع", "اختیار", "قدرت", "تقاضا",
};

bool have_compound(std::string_view prefix) {
  std::string_view noun = unicode::trim(prefix);
  if (noun.empty()) return true;
  for (std::string_view n : kHaveNouns) {
    if (noun == n) return true;
  }
  return false;
}

bool is_particle(std::string_view word) {
  for (std::string_view p : kParticles) {
    if (word == p) return true;
  }
  return false;
}

// A verb written as one word with a particle before a listed verb
// (برگشتن on گشتن, بازکردن on کردن): the particle's length in bytes, or 0.
std::size_t particle_head(std::string_view word,
                          const std::unordered_map<std::string_view, LexEntry>& lex,
                          const LexEntry** entry) {
  for (std::string_view p : kParticles) {
    if (word.size() > p.size() && word.starts_with(p)) {
      auto it = lex.find(word.substr(p.size()));
      if (it != lex.end()) {
        *entry = &it->second;
        return p.size();
      }
    }
  }
  return 0;
}

}  // namespace

std::string be_prefix(std::string_view stem) {
  if (stem.starts_with(kAlefMadda)) return concat("بیا", stem.substr(kAlefMadda.size()));
  // ا before a consonant is a short vowel that ب takes as بی (افت → بیفت);
  // before ی it is written on (ایست → بایست).
  if (stem.starts_with(kAlef) && !stem.substr(kAlef.size()).starts_with("ی")) {
    return concat("بی", stem.substr(kAlef.size()));
  }
  return concat("ب", stem);
}

namespace {

// The words before the verb of a compound as typed, with the zero-width
// non-joiner that Persian writes inside a word (به‌کار بردن) kept; a joiner
// or non-joiner at the edge of a word, or a second one, is dropped.
std::string with_non_joiners(std::string_view words) {
  static constexpr std::string_view kZwnj = "\u200C";
  std::string kept = perso_arabic::normalize_with(words, {.joiners = false});
  std::string out;
  out.reserve(kept.size());
  char32_t previous = U' ';
  std::size_t pos = 0;
  while (pos < kept.size()) {
    const utf8::Decoded d = utf8::decode(kept, pos);
    pos += d.length;
    if (d.code_point == 0x200D) continue;
    if (d.code_point == 0x200C) {
      const bool inside = previous != U' ' && previous != 0x200C && pos < kept.size() &&
                          utf8::decode(kept, pos).code_point != U' ';
      if (inside) out += kZwnj;
      previous = 0x200C;
      continue;
    }
    utf8::append(out, d.code_point);
    previous = d.code_point;
  }
  return out;
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // Trimmed after normalising: an invisible mark that normalising drops may
  // have stood at either end, beyond a blank the frame's trim kept.
  std::string normal = perso_arabic::normalize(text);
  std::string_view trimmed = unicode::trim(normal);
  if (trimmed.empty()) return std::unexpected(Error{});
  auto [plain_prefix, word] = text::split_phrase(trimmed);
  // The compound's words keep their non-joiners; the verb is read without.
  std::string typed_prefix;
  std::string_view prefix = plain_prefix;
  if (!plain_prefix.empty() && text.find("\u200C") != std::string_view::npos) {
    const std::string typed = with_non_joiners(text);
    const std::string_view words = unicode::trim(typed);
    typed_prefix = words.substr(0, words.rfind(' ') + 1);
    prefix = typed_prefix;
  }
  if (utf8::length(word) <= 2 || !word.ends_with("ن")) return std::unexpected(Error{});
  Verb verb;
  verb.text = concat(prefix, word);
  const auto& lex = lexicon();
  const LexEntry* entry = nullptr;
  std::size_t head = 0;
  if (auto it = lex.find(word); it != lex.end()) {
    entry = &it->second;
  } else {
    head = particle_head(word, lex, &entry);
  }
  // A particle written onto its verb (برگشتن) stands before every form as
  // a particle word does, only without the blank: برمیگردم, برگردم.
  verb.prefix = concat(prefix, word.substr(0, head));
  word.remove_prefix(head);
  verb.past_stem = word.substr(0, word.size() - std::string_view("ن").size());
  verb.in_table = entry != nullptr;
  if (entry) {
    verb.present_stem = entry->present_stem;
    verb.imperative_override = entry->imperative;
  } else {
    verb.present_stem = guessed_present(word, verb.past_stem);
  }
  // یدن alone has no present stem to build on.
  if (verb.present_stem.empty()) return std::unexpected(Error{});
  std::string_view before = unicode::trim(prefix);
  bool particle = !before.empty() && is_particle(before);
  verb.light = !prefix.empty() && (word == "کردن" || word == "شدن") && !particle;
  verb.bare = verb.light || particle || head > 0;
  if (word == "داشتن") {
    if (head == 0 && have_compound(prefix)) {
      verb.kind = Kind::dashtan;
    } else {
      // برداشتن, نگه داشتن: present برمیدارم, نگه میدارم; subjunctive and
      // imperative on the bare stem, بردارم, نگه دار.
      verb.bare = true;
      verb.imperative_override.clear();
    }
  }
  if (word == "بودن") verb.kind = Kind::budan;
  // "can" and "must" are states: no دارم میتوانم.
  if (word == "توانستن" || word == "بایستن") verb.kind = Kind::modal;
  return verb;
}

std::string Verb::form(int tense, int person, bool plural, bool negative) const {
  // داشتن (to have) takes no می and has no progressive: دارم, داشتم; its
  // subjunctive is the perfect one, داشته باشم.
  if (kind == Kind::dashtan) {
    switch (tense) {
      case kPresent: case kPresentProgressive: tense = kAorist; break;
      case kImperfect: case kPastProgressive: tense = kPast; break;
      case kSubjunctive: tense = kPerfectSubjunctive; break;
      default: break;
    }
  }
  std::size_t slot = static_cast<std::size_t>(person - 1) + (plural ? 3 : 0);
  std::string_view present = kPresentEndings[slot], past = kPastEndings[slot];
  const std::string& p = present_stem;
  const std::string& s = past_stem;
  switch (tense) {
    case kAorist:
      if (negative) return text::concat(prefix, ne_prefix(p), present);
      return text::concat(prefix, p, present);
    case kPresent:
      return text::concat(prefix, negative ? kNegativeMi : kMi, p, present);
    case kSubjunctive:
      if (negative) return text::concat(prefix, ne_prefix(p), present);
      // بودن: باشم, without ب
      if (bare || kind == Kind::budan) return text::concat(prefix, p, present);
      return text::concat(prefix, be_prefix(p), present);
    case kPast:
      if (negative) return text::concat(prefix, ne_prefix(s), past);
      return text::concat(prefix, s, past);
    case kImperfect:
      return text::concat(prefix, negative ? kNegativeMi : kMi, s, past);
    case kPerfect:
      if (negative) return text::concat(prefix, ne_prefix(s), "ه", kPerfectEndings[slot]);
      return text::concat(prefix, s, "ه", kPerfectEndings[slot]);
    case kPluperfect:
      return text::concat(prefix, s, "ه ", negative ? "ن" : "", "بود", past);
    case kFuture:
      return text::concat(prefix, negative ? "ن" : "", "خواه", present, " ", s);
    case kPerfectSubjunctive:
      return text::concat(prefix, s, "ه ", negative ? "ن" : "", "باش", present);
    case kPresentProgressive:
      // the auxiliary first, then the whole verb: دارم کار میکنم
      return text::concat("دار", present, " ", prefix, kMi, p, present);
    case kPastProgressive:
    default:
      return text::concat("داشت", past, " ", prefix, kMi, s, past);
  }
}

Table Table::build(const Verb& v) {
  Table t;
  t.infinitive = v.text;
  std::array<std::array<std::string, 6>*, 9> rows = {
      &t.aorist, &t.present, &t.subjunctive, &t.past, &t.imperfect, &t.perfect,
      &t.pluperfect, &t.future, &t.perfect_subjunctive};
  for (int tense = 0; tense < 9; ++tense) {
    for (int i = 0; i < 6; ++i) (*rows[tense])[i] = v.form(tense, i % 3 + 1, i >= 3);
  }
  // بودن, داشتن "have" and the modals are states: no دارم میباشم, no دارم
  // دارم, no دارم میتوانم.
  if (v.kind == Verb::Kind::plain) {
    auto& present = t.present_progressive.emplace();
    auto& past = t.past_progressive.emplace();
    for (int i = 0; i < 6; ++i) {
      present[i] = v.form(kPresentProgressive, i % 3 + 1, i >= 3);
      past[i] = v.form(kPastProgressive, i % 3 + 1, i >= 3);
    }
  }
  if (!v.imperative_override.empty() && !v.bare) {
    // بیا, بگو: a stem ending in a vowel letter takes the glide, بیایید
    const std::string& o = v.imperative_override;
    bool vowel = o.ends_with("ا") || o.ends_with("و");
    t.imperative = {concat(v.prefix, o), concat(v.prefix, o, vowel ? "یید" : "ید")};
  } else {
    std::string stem = v.bare ? v.present_stem : be_prefix(v.present_stem);
    t.imperative = {concat(v.prefix, stem), concat(v.prefix, stem, "ید")};
  }
  t.past_participle = concat(v.prefix, v.past_stem, "ه");
  t.present_participle = concat(v.prefix, v.present_stem, "نده");
  return t;
}

bool Language::writes(char32_t c) { return perso_arabic::writes_persian(c); }

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive (in -تن/-دن), as the verb is cited."),
    attribute<&Table::aorist>("aorist").means(
        "Aorist (literary simple present: present stem + person ending, without می‌ or بـ), affirmative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::present>("present").means(
        "Present indicative (می‌ + present stem + person ending), affirmative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::subjunctive>("subjunctive").means(
        "Present subjunctive (بـ + present stem + person ending), affirmative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::past>("past").means(
        "Simple past (past stem + person ending), affirmative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::imperfect>("imperfect").means(
        "Past continuous (می‌ + past stem + person ending), affirmative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::perfect>("perfect").means(
        "Present perfect (past participle + enclitic of بودن), affirmative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::pluperfect>("pluperfect").means(
        "Pluperfect (past participle + past of بودن), affirmative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::future>("future").means(
        "Future (present of خواستن + short infinitive), affirmative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::perfect_subjunctive>("perfect_subjunctive").means(
        "Perfect subjunctive (past participle + subjunctive of بودن), affirmative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::present_progressive>("present_progressive").means(
        "Present progressive (present of داشتن + present indicative), affirmative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; None for بودن, داشتن \"have\" and the modals توانستن and بایستن, which have none."),
    attribute<&Table::past_progressive>("past_progressive").means(
        "Past progressive (past of داشتن + past continuous), affirmative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; None for بودن, داشتن \"have\" and the modals توانستن and بایستن, which have none."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative (بـ + present stem), affirmative: [2sg, 2pl]."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle (past stem + ـه)."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present (agent) participle (present stem + نده)."),
};

}  // namespace

bool Language::known(const Verb& verb) {
  if (verb.in_table) return true;
  // The normalised text, as the source's lemmas read once normalised.
  const std::string_view whole = verb.text;
  if (lexicon::attested("pes", whole)) return true;
  // The base, the infinitive that ends the text: the past stem and its ن.
  const std::size_t base = verb.past_stem.size() + std::string_view("ن").size();
  return base < whole.size() && lexicon::attested("pes", whole.substr(whole.size() - base));
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "PersianConjugation",
      "The conjugation of one Persian verb (reference page: docs/languages/pes.md). Person rows\n"
      "are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl] and affirmative; the imperative is\n"
      "[2sg, 2pl]. Forms are in standard Persian spelling: normalized letters,\n"
      "the zero-width non-joiner after می and before the perfect's endings.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::pes
