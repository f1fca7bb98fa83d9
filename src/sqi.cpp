#include "sqi.hpp"

#include <algorithm>
#include <utility>

#include "python/record.hpp"

#include "embedded.hpp"
#include "guess.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::sqi {

namespace {

constexpr std::string_view kEnding = "oj";

// The endings of the -oj verbs after the stem, one row of persons (1sg 2sg
// 3sg 1pl 2pl 3pl) per tense of the columns 0..29 of kTags: the present,
// imperfect and aorist indicative, the present and imperfect admirative.
// The aorist and the admirative are built on the stem in -u- (punuam,
// punuakam), as the participle is (punuar).
constexpr std::array<std::array<std::string_view, 6>, 5> kEndings = {{
    {"oj", "on", "on", "ojmë", "oni", "ojnë"},
    {"oja", "oje", "onte", "onim", "onit", "onin"},
    {"ova", "ove", "oi", "uam", "uat", "uan"},
    {"uakam", "uake", "uaka", "uakemi", "uakeni", "uakan"},
    {"uakësha", "uakëshe", "uakësh", "uakëshim", "uakëshit", "uakëshin"},
}};

// The endings of the imperative 2sg, 2pl and of the participle (columns
// 30..32).
constexpr std::array<std::string_view, 3> kTailEndings = {"o", "oni", "uar"};
static_assert(kEndings.size() * 6 + kTailEndings.size() == kTags.size());

// The columns of kTags by name.
constexpr std::size_t kImperfectFirst = 6, kAoristFirst = 12,
                      kAdmirativeFirst = 18, kImperative2sg = 30, kImperative2pl = 31,
                      kPtcp = 32;

// The class guesser's table: per ending of the 1sg present, the edits that
// make each cell of kTags from it (tools/sqi_guess.py).
const guess::Table& guesser() {
  static const guess::Table table(embedded::text("sqi/guess.tsv"));
  return table;
}

bool is_vowel(char32_t c) { return script::one_of(c, U"aeëiouy"); }

// The lower-case consonant letters that end a consonant stem (the digraphs
// dh, gj, ll, nj, rr, sh, th, xh, zh end in one of them).
bool is_consonant(char32_t c) { return script::one_of(c, U"bcçdfghjklmnpqrstvxz"); }

// The last vowel of a word, or 0.
char32_t last_vowel(std::string_view word) {
  char32_t found = 0;
  for (char32_t c : utf8::code_points(word))
    if (is_vowel(c)) found = c;
  return found;
}

// Whether `word` ends in `ending` after at least one letter, that letter a
// consonant when `after_consonant` is set.
bool ends(std::string_view word, std::string_view ending, bool after_consonant = false) {
  if (!word.ends_with(ending) || word.size() == ending.size()) return false;
  return !after_consonant ||
         is_consonant(utf8::last_code_point(word.substr(0, word.size() - ending.size())));
}

// The persons of the admirative after its stem: the present, then the
// imperfect (columns 18..29).
constexpr std::array<std::string_view, 12> kAdmirativeEndings = {
    "kam", "ke", "ka", "kemi", "keni", "kan",
    "kësha", "këshe", "kësh", "këshim", "këshit", "këshin"};

// The short participle, the stem of the admirative and of the mediopassive
// aorist 3sg: the participle without -ur (hapur: hap), without the r of -uar
// and -yer (punuar: punua, kthyer: kthye), without -rë (larë: la, fshirë:
// fshi), without a final ë (marrë: marr, zënë: zën).
std::string_view short_participle(std::string_view p) {
  if (p.ends_with("uar") || p.ends_with("yer")) return p.substr(0, p.size() - 1);
  if (p.ends_with("ur")) return p.substr(0, p.size() - 2);
  if (p.ends_with("rë")) return p.substr(0, p.size() - std::string_view("rë").size());
  if (p.ends_with("ë")) return p.substr(0, p.size() - std::string_view("ë").size());
  return p;
}

// The class of a verb without a row from its 1sg present (tested as written,
// lower-case), None when it is not shaped like one: the 3sg of the -j verbs
// (punon), a participle (punuar, kthyer), a 1pl or 3pl (hapim, hapën), a
// word in a vowel (the 1sg presents in a vowel are a closed set of old
// verbs: pi, di, fle, zë, eci) are no citation forms.
Class class_of(std::string_view w) {
  if (last_vowel(w) == 0) return Class::None;
  const char32_t last = utf8::last_code_point(w);
  // -j after a vowel; after a consonant it ends the digraphs gj, nj of a
  // consonant stem (përgjigj-em).
  if (w.ends_with("j") && is_vowel(utf8::last_code_point(w.substr(0, w.size() - 1)))) {
    const std::string_view before = w.substr(0, w.size() - 1);
    // A vowel before -j, and a consonant before the vowels (no bare oj, uaj).
    std::string_view onset = before;
    while (!onset.empty() && is_vowel(utf8::last_code_point(onset)))
      onset = utf8::drop_last_chars(onset, 1);
    if (onset.size() == before.size() || onset.empty()) return Class::None;
    if (ends(w, "uaj", true)) return Class::Uaj;
    if (ends(w, "yej")) return Class::Yej;
    if (ends(w, "ej", true)) return Class::Ej;
    if (ends(w, "aj", true)) return Class::Aj;
    if (ends(w, "ij", true)) return Class::Ij;
    return Class::VowelJ;
  }
  if (w.ends_with("m")) {
    // Only the mediopassive 1sg ends in -m after a vowel (lahem, ngjitem).
    return ends(w, "em", true) && last_vowel(w.substr(0, w.size() - 2)) ? Class::Middle
                                                                       : Class::None;
  }
  if (!is_consonant(last)) return Class::None;
  const std::string_view before = utf8::drop_last_chars(w, 1);
  if (last == U'n' && is_vowel(utf8::last_code_point(before))) return Class::None;
  if (w.ends_with("uar") || w.ends_with("yer") || w.ends_with("ët") ||
      w.ends_with("im")) {
    return Class::None;
  }
  if (ends(w, "as") || ends(w, "es")) return Class::Sibilant;
  if (last_vowel(w) == U'e') return Class::EStem;
  return Class::Consonant;
}

// The active verb of a mediopassive 1sg (lahem), empty when there is none:
// the stem before -em when the table has it or it is a consonant stem
// (fsheh-em, ngjit-em), else a vowel before -hem with -j after it (la-hem:
// laj, bë-hem: bëj, kthe-hem: kthej), -uhem from -uaj (shkruhem: shkruaj),
// -yhem from -yej (thyhem: thyej).
std::string active_of(std::string_view w) {
  const std::string_view stem = w.substr(0, w.size() - 2);
  if (stem.ends_with("em")) return {};
  if (override_columns().contains(stem)) return std::string(stem);
  if (stem.ends_with("h")) {
    const std::string_view vowel_stem = stem.substr(0, stem.size() - 1);
    const char32_t v = utf8::last_code_point(vowel_stem);
    if (is_vowel(v) && last_vowel(vowel_stem)) {
      if (v == U'u') return text::concat(vowel_stem, "aj");
      if (v == U'y') return text::concat(vowel_stem, "ej");
      return text::concat(vowel_stem, "j");
    }
  }
  return std::string(stem);
}

}  // namespace

const std::unordered_map<std::string_view, Columns>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("sqi/overrides.tsv"), kTags);
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const auto& table = override_columns();
  std::string word(text);
  auto row = table.find(word);
  if (row == table.end()) {
    std::string lower = unicode::to_lower(text);
    if (auto it = table.find(lower); it != table.end()) {
      word = std::move(lower);
      row = it;
    }
  }
  if (word.empty() || word.find(' ') != std::string::npos) return std::unexpected(Error{});
  const bool has_cells = row != table.end() &&
                         std::ranges::any_of(row->second, [](const auto& c) { return c.has_value(); });
  // The ending is tested as written, and needs a stem before it: the bare
  // "oj" is no verb.
  const bool ending = word.ends_with(kEnding) && word.size() > kEnding.size();
  Verb verb{std::move(word), has_cells ? &row->second : nullptr, {}, Class::None, {}, nullptr};
  if (ending) verb.stem = verb.lemma.substr(0, verb.lemma.size() - kEnding.size());
  if (has_cells || ending) return verb;
  // A verb in no table: its class from its ending, the guesser's edits for
  // the cells the class does not show.
  verb.kind = class_of(verb.lemma);
  if (verb.kind == Class::None) return std::unexpected(Error{});
  if (verb.kind == Class::Middle) {
    const std::string active = active_of(verb.lemma);
    if (active.empty()) return std::unexpected(Error{});
    auto analysed = from_infinitive(active);
    if (!analysed) return std::unexpected(Error{});
    verb.active = std::make_shared<const Verb>(std::move(*analysed));
  }
  verb.guessed = guesser().edits_for(verb.lemma);
  return verb;
}

std::optional<std::string> Verb::cell(std::size_t column) const {
  if (row && (*row)[column]) return std::optional<std::string>(std::in_place, *(*row)[column]);
  if (kind != Class::None) return unlisted(column);
  return rule(column);
}

std::optional<std::string> Verb::unlisted(std::size_t column) const {
  if (kind == Class::Middle) return middle(column);
  // The admirative is the short participle with -kam, whatever made the
  // participle (hapur: hapkam, larë: lakam, kthyer: kthyekam).
  if (column >= kAdmirativeFirst && column < kImperative2sg) {
    const auto participle = cell(kPtcp);
    if (!participle) return std::nullopt;
    return text::concat(short_participle(*participle),
                        kAdmirativeEndings[column - kAdmirativeFirst]);
  }
  auto form = class_rule(column);
  if (!form && column < guessed.size()) form = guess::apply(lemma, guessed[column]);
  // A stem in k, g or h (not dh, sh, th, xh, zh) takes -u in the aorist 3sg:
  // preku, fshehu, njohu.
  if (form && column == kAoristFirst + 2 &&
      (kind == Class::Consonant || kind == Class::EStem || kind == Class::Sibilant)) {
    const std::string_view f = *form;
    const bool velar = f.ends_with("ki") || f.ends_with("gi") ||
                       (f.ends_with("hi") && f.size() > 2 &&
                        std::string_view("dstxz").find(f[f.size() - 3]) == std::string_view::npos);
    if (velar) form->back() = 'u';
  }
  return form;
}

std::optional<std::string> Verb::class_rule(std::size_t column) const {
  const std::size_t person = column % 6;
  const std::string_view w = lemma;
  switch (kind) {
    case Class::Consonant:
    case Class::Sibilant:
    case Class::EStem: {
      // hap: hap hap hap hapim hapni hapin; hapja hapje hapte hapnim hapnit
      // hapnin; hapa hape hapi hapëm hapët hapën; hap hapni; hapur.  A
      // sibilant stem keeps only the 1sg, 1pl, 3pl (flas flet, flasim
      // flisni); a stem with e the present but the 2pl (heq, hiqni).
      static constexpr std::array<std::string_view, 6> kPresent = {"", "", "", "im", "ni", "in"};
      static constexpr std::array<std::string_view, 6> kImperfect = {"ja", "je", "te",
                                                                      "nim", "nit", "nin"};
      static constexpr std::array<std::string_view, 6> kAorist = {"a", "e", "i", "ëm", "ët", "ën"};
      if (column < kImperfectFirst) {
        const bool open = kind == Class::Consonant || person == 0 || person == 3 ||
                          person == 5 || (kind == Class::EStem && person != 4);
        if (!open) return std::nullopt;
        return text::concat(w, kPresent[person]);
      }
      if (kind != Class::Consonant) return std::nullopt;
      if (column < kAoristFirst) {
        // A stem in t (not th) writes t and the t of -te as st: ngjit,
        // ngjiste; mbyt, mbyste.
        if (person == 2 && w.ends_with("t") && !w.ends_with("th"))
          return text::concat(w.substr(0, w.size() - 1), "ste");
        return text::concat(w, kImperfect[person]);
      }
      if (column < kAdmirativeFirst) return text::concat(w, kAorist[person]);
      if (column == kImperative2sg) return std::string(w);
      if (column == kImperative2pl) return text::concat(w, "ni");
      if (column == kPtcp) return text::concat(w, "ur");
      return std::nullopt;
    }
    default: break;
  }
  // The -Vj verbs: the present and imperfect on the stem before -j (kthe-j,
  // kthe-n, kthe-jmë, kthe-nte), the imperative 2pl in -ni.
  const std::string_view base = w.substr(0, w.size() - 1);
  static constexpr std::array<std::string_view, 6> kPresent = {"j", "n", "n", "jmë", "ni", "jnë"};
  static constexpr std::array<std::string_view, 6> kImperfect = {"ja", "je", "nte",
                                                                  "nim", "nit", "nin"};
  if (column < kImperfectFirst) return text::concat(base, kPresent[person]);
  if (column < kAoristFirst) return text::concat(base, kImperfect[person]);
  if (column == kImperative2pl) return text::concat(base, "ni");
  const bool aorist = column >= kAoristFirst && column < kAdmirativeFirst;
  switch (kind) {
    case Class::Ej: {
      // kthe-j: ktheva ktheve ktheu kthyem kthyet kthyen; kthe; kthyer.
      const std::string_view root = base.substr(0, base.size() - 1);
      static constexpr std::array<std::string_view, 6> kAorist = {"eva", "eve", "eu",
                                                                  "yem", "yet", "yen"};
      if (aorist) return text::concat(root, kAorist[person]);
      if (column == kImperative2sg) return std::string(base);
      if (column == kPtcp) return text::concat(root, "yer");
      break;
    }
    case Class::Yej: {
      // thye-j: theva theve theu thyem thyet thyen; thyej; thyer.
      const std::string_view root = w.substr(0, w.size() - std::string_view("yej").size());
      static constexpr std::array<std::string_view, 6> kAorist = {"eva", "eve", "eu",
                                                                  "yem", "yet", "yen"};
      if (aorist) return text::concat(root, kAorist[person]);
      if (column == kImperative2sg) return std::string(w);
      if (column == kPtcp) return text::concat(root, "yer");
      break;
    }
    case Class::Uaj: {
      // shkrua-j: shkrova shkrove shkroi shkruam shkruat shkruan; shkruaj;
      // shkruar, and so paguaj and every verb of more than one syllable;
      // one of one syllable keeps -uaj and takes -ta: luaj, luajta,
      // luajtur (ruaj, shuaj, gjuaj, bluaj).
      const std::string_view root = w.substr(0, w.size() - std::string_view("uaj").size());
      if (last_vowel(root) == 0 && !w.ends_with("shkruaj")) {
        static constexpr std::array<std::string_view, 6> kAorist = {"ta", "te", "ti",
                                                                    "tëm", "tët", "tën"};
        if (aorist) return text::concat(w, kAorist[person]);
        if (column == kImperative2sg) return std::string(w);
        if (column == kPtcp) return text::concat(w, "tur");
        break;
      }
      static constexpr std::array<std::string_view, 6> kAorist = {"ova", "ove", "oi",
                                                                  "uam", "uat", "uan"};
      if (aorist) return text::concat(root, kAorist[person]);
      if (column == kImperative2sg) return std::string(w);
      if (column == kPtcp) return text::concat(root, "uar");
      break;
    }
    case Class::Aj:
    case Class::Ij: {
      // la-j: lava lave lau lamë latë lanë; laj; larë.  fshi-j: fshiva ...
      // fshinë; fshi; fshirë.
      static constexpr std::array<std::string_view, 6> kAorist = {"va", "ve", "u",
                                                                  "më", "të", "në"};
      if (aorist) return text::concat(base, kAorist[person]);
      if (column == kImperative2sg) return std::string(kind == Class::Aj ? w : base);
      if (column == kPtcp) return text::concat(base, "rë");
      break;
    }
    default: break;
  }
  return std::nullopt;
}

std::optional<std::string> Verb::middle(std::size_t column) const {
  // lahem: lahem lahesh lahet lahemi laheni lahen; lahesha laheshe lahej
  // laheshim laheshit laheshin; lahu, lahuni.  The aorist and the admirative
  // are the active verb's after u (u lava, u lakam), but for the aorist 3sg,
  // the short participle (u la, u hap, u punua); the participle is the
  // active verb's (larë).
  const std::string_view stem(lemma.data(), lemma.size() - 2);
  static constexpr std::array<std::string_view, 6> kPresent = {"em", "esh", "et",
                                                               "emi", "eni", "en"};
  static constexpr std::array<std::string_view, 6> kImperfect = {"esha", "eshe", "ej",
                                                                  "eshim", "eshit", "eshin"};
  const std::size_t person = column % 6;
  if (column < kImperfectFirst) return text::concat(stem, kPresent[person]);
  if (column < kAoristFirst) return text::concat(stem, kImperfect[person]);
  if (column == kImperative2sg) return text::concat(stem, "u");
  if (column == kImperative2pl) return text::concat(stem, "uni");
  const Verb* verb = active.get();
  if (!verb) return std::nullopt;
  if (column == kPtcp) return verb->cell(kPtcp);
  if (column == kAoristFirst + 2) {
    const auto participle = verb->cell(kPtcp);
    if (!participle) return std::nullopt;
    return text::concat("u ", short_participle(*participle));
  }
  auto form = verb->cell(column);
  if (!form) return std::nullopt;
  return text::concat("u ", *form);
}

std::optional<std::string> Verb::rule(std::size_t column) const {
  if (stem.empty()) return std::nullopt;
  const std::size_t tense = column / 6;
  if (tense < kEndings.size()) return text::optional_concat(stem, kEndings[tense][column % 6]);
  return text::optional_concat(stem, kTailEndings[column - kEndings.size() * 6]);
}


Table Table::build(const Verb& verb) {
  auto at = [&verb](std::size_t column) { return verb.cell(column); };
  return Table{
      verb.lemma,
      lexicon::cells_at<kPresent>(kTags, at),
      lexicon::cells_at<kImperfect>(kTags, at),
      lexicon::cells_at<kAorist>(kTags, at),
      lexicon::cells_at<kAdmirative>(kTags, at),
      lexicon::cells_at<kImperative>(kTags, at),
      verb.cell(kParticiple.first),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::present>("present").means(
        "The 1sg present indicative, as an Albanian verb is cited."),
    attribute<&Table::present_all>("present_all").means(
        "Present indicative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect indicative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::aorist>("aorist").means(
        "Aorist (simple past): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; after u for a mediopassive verb "
        "(u lava, 3sg u la)."),
    attribute<&Table::admirative>("admirative").means(
        "Present admirative (the mood of surprise, participle + -kam): "
        "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; after u for a mediopassive verb (u lakam)."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl]."),
    attribute<&Table::participle>("participle").means(
        "Past participle (punuar), the base of the perfect tenses."),
};

}  // namespace

// A verb with a row of the override table, or a verb of the source, or a
// mediopassive verb whose active verb is one (kthehem: kthej).  The
// analysis lower-cases a verb only to find its row, so a verb without one
// is looked up in the source lower-cased too.
bool Language::known(const Verb& verb) {
  if (verb.row != nullptr || lexicon::attested("sqi", verb.lemma)) return true;
  if (verb.active) return known(*verb.active);
  for (char32_t c : utf8::code_points(verb.lemma)) {
    if (unicode::is_uppercase(c)) return lexicon::attested("sqi", unicode::to_lower(verb.lemma));
  }
  return false;
}

bool Language::writes(char32_t c) {
  // The Latin letters with ç and ë, the combining cedilla and diaeresis of
  // decomposed input.
  return script::is_basic_latin_letter(c) || script::one_of(c, U"çëÇË\u0327\u0308");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "AlbanianConjugation",
      "The conjugation table of one Albanian verb. The present, imperfect,\n"
      "aorist and admirative rows are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the\n"
      "imperative is [2sg, 2pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::sqi
