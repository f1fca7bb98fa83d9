#include "tam.hpp"

#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::tam {

using text::concat;

namespace {

constexpr std::string_view kVirama = "்";  // U+0BCD
constexpr std::string_view kI = "ி";       // U+0BBF
constexpr std::string_view kPresent = "கிற்";

bool is_consonant(char32_t c) { return c >= 0x0B95 && c <= 0x0BB9; }
bool is_vowel_sign(char32_t c) { return c >= 0x0BBE && c <= 0x0BCC; }
bool is_vowel_letter(char32_t c) { return c >= 0x0B85 && c <= 0x0B94; }
bool is_short_vowel_sign(char32_t c) {
  return c == U'ி' || c == U'ு' || c == U'ெ' || c == U'ொ';
}
bool is_short_vowel_letter(char32_t c) {
  return c == U'அ' || c == U'இ' || c == U'உ' || c == U'எ' || c == U'ஒ';
}

// The vowel sign an independent vowel becomes after a consonant; empty for
// அ (the consonant's own vowel), nothing at all for another character.
std::optional<std::string_view> vowel_sign(char32_t c) {
  switch (c) {
    case U'அ': return "";
    case U'ஆ': return "ா";
    case U'இ': return "ி";
    case U'ஈ': return "ீ";
    case U'உ': return "ு";
    case U'ஊ': return "ூ";
    case U'எ': return "ெ";
    case U'ஏ': return "ே";
    case U'ஐ': return "ை";
    case U'ஒ': return "ொ";
    case U'ஓ': return "ோ";
    case U'ஔ': return "ௌ";
    default: return std::nullopt;
  }
}

constexpr std::string_view kEndings[10] = {"ஏன்", "ஓம்", "ஆய்", "ஈர்கள்", "ஆன்",
                                           "ஆள்", "ஆர்", "அது", "ஆர்கள்", "அன"};

// Whether the root is well-formed Tamil: no vowel sign, virama or anusvara
// that does not follow a consonant, no aytham that is not followed by a
// consonant, no stray length mark.  (The citation comes composed, NFC: the
// two-part vowel signs ொ, ோ, ௌ are one character each.)
bool well_formed(std::string_view word) {
  char32_t prev = 0;
  bool aytham = false;  // the previous character was ஃ
  for (char32_t c : utf8::code_points(word)) {
    if (aytham && !is_consonant(c)) return false;
    bool sign = is_vowel_sign(c) || c == 0x0BCD || c == 0x0B82 || c == 0x0BD7;
    if (sign && (prev == 0 || !is_consonant(prev) || c == 0x0BD7)) return false;
    aytham = c == U'ஃ';
    prev = c;
  }
  return !aytham;
}

// A root of one short syllable closed by a consonant (செய், கொள், உண்):
// the consonant is doubled before a vowel (செய்ய, கொள்ளும்).
bool short_closed(std::string_view r) {
  std::u32string cps;
  for (char32_t c : utf8::code_points(r)) cps.push_back(c);
  const std::size_t n = cps.size();
  if (n < 2 || cps[n - 1] != 0x0BCD || !is_consonant(cps[n - 2])) return false;
  // உண், கல் (a consonant with its own short அ), கொள்
  if (n == 3) return is_short_vowel_letter(cps[0]) || is_consonant(cps[0]);
  return n == 4 && is_consonant(cps[0]) && is_short_vowel_sign(cps[1]);
}

// A virama root before a vowel-initial suffix: the last consonant doubled
// after one short syllable, the virama dropped into the suffix's vowel.
std::string join_closed(std::string_view r, std::string_view suffix) {
  if (short_closed(r)) {
    std::string_view consonant = utf8::last_chars(utf8::drop_last_chars(r, 1), 1);
    return join(concat(r, consonant, kVirama), suffix);
  }
  return join(r, suffix);
}

// The past stem of a root in a virama that the lexicon does not list: the
// past marker த் after it, as Tamil writes the pair (ள் + த் -> ண்ட், ல் + த்
// -> ன்ற், ண் + த் -> ண்ட், ன் + த் -> ன்ற்); ர், ழ் and ய் after a long
// vowel take ந்த் (வளர்ந்த், வாழ்ந்த், காய்ந்த்), ய் after a short one த்
// (செய்த்).
std::string closed_past(std::string_view r) {
  std::string_view body = utf8::drop_last_chars(r, 2);
  char32_t last = utf8::last_code_point(utf8::drop_last_chars(r, 1));
  switch (last) {
    case U'ள':
    case U'ண':
      return concat(body, "ண்ட்");
    case U'ல':
    case U'ன':
      return concat(body, "ன்ற்");
    case U'ர':
    case U'ழ':
      return concat(r, "ந்த்");
    case U'ய':
      return short_closed(r) ? concat(r, "த்") : concat(r, "ந்த்");
    default:
      return concat(r, "த்");
  }
}

// A root in ு whose past doubles the consonant before it (விடு -> விட்ட்,
// பெறு -> பெற்ற்): டு or று after one short syllable, and the compounds in
// -படு, -விடு and -இடு (பயன்படு, சாப்பிடு, வெளியிடு).
bool doubling_past(std::string_view r) {
  if (!(r.ends_with("டு") || r.ends_with("று"))) return false;
  if (r.ends_with("படு") || r.ends_with("விடு") || r.ends_with("ிடு") || r.ends_with("யிடு")) {
    return true;
  }
  std::u32string cps;
  for (char32_t c : utf8::code_points(r)) cps.push_back(c);
  const std::size_t n = cps.size();
  // இடு, படு (a consonant with its own short அ), விடு, பெறு
  if (n == 3) return is_short_vowel_letter(cps[0]) || is_consonant(cps[0]);
  return n == 4 && is_consonant(cps[0]) && is_short_vowel_sign(cps[1]);
}

// A root in ி or ை of the weak class, by the consonant before the vowel:
// ி after ற or ழ (அறி, எறி, பிழி, மொழி), ை after ற, ர or ல (நிறை, உறை,
// வரை, விரை, அலை).  The other roots in these vowels are mostly strong
// (படி, குடி, யோசி, அழை, தை, சமை).
bool weak_vowel_root(std::string_view r) {
  if (utf8::length(r) < 2) return false;
  const char32_t last = utf8::last_code_point(r);
  const char32_t before = utf8::last_code_point(utf8::drop_last_chars(r, 1));
  if (last == U'ி') return before == U'ற' || before == U'ழ';
  if (last == U'ை') return before == U'ற' || before == U'ர' || before == U'ல';
  return false;
}

// A root that says one syllable pair twice (முணுமுணு, கிசுகிசு), as the
// sound-words do.
bool reduplicated(std::string_view r) {
  if (r.size() % 2 != 0 || r.size() < 8) return false;
  return r.substr(0, r.size() / 2) == r.substr(r.size() / 2);
}

// The default stems of a root the lexicon does not list, from its last
// letter.
void default_stems(Verb& v) {
  const std::string& r = v.root;
  const char32_t last = utf8::last_code_point(r);
  v.present = concat(r, kPresent);
  v.future = concat(r, "வ்");
  if (last == U'ு' && reduplicated(r)) {
    // முணுமுணு, கிசுகிசு: strong, முணுமுணுக்கிற், முணுமுணுத்த், முணுமுணுப்ப்
    v.present = concat(r, "க்", kPresent);
    v.past = concat(r, "த்த்");
    v.future = concat(r, "ப்ப்");
    v.um = concat(r, "க்கும்");
    v.infinitive = concat(r, "க்க");
    v.imperative_plural = concat(r, "ங்கள்");
  } else if (last == U'ு') {
    // பேசு: பேசின், பேசுவ், பேசும், பேச, பேசுங்கள்
    std::string_view b = utf8::drop_last_chars(r, 1);
    if (doubling_past(r)) {
      std::string_view consonant = utf8::last_chars(b, 1);
      v.past = concat(b, kVirama, consonant, kVirama);
    } else {
      v.past = concat(b, kI, "ன்");
    }
    v.um = concat(r, "ம்");
    v.infinitive = std::string(b);
    v.imperative_plural = concat(r, "ங்கள்");
  } else if (weak_vowel_root(r)) {
    // எறி: weak, the past in ந்த்: எறிகிற், எறிந்த், எறிவ், எறியும், எறிய,
    // எறியுங்கள்
    v.past = concat(r, "ந்த்");
    v.um = concat(r, "யும்");
    v.infinitive = concat(r, "ய");
    v.imperative_plural = concat(r, "யுங்கள்");
  } else if (is_vowel_sign(last) || is_vowel_letter(last)) {
    // அழை: strong throughout, the present and future too: அழைக்கிற்,
    // அழைத்த், அழைப்ப், அழைக்கும், அழைக்க, அழையுங்கள்
    v.present = concat(r, "க்", kPresent);
    v.future = concat(r, "ப்ப்");
    v.past = concat(r, "த்த்");
    v.um = concat(r, "க்கும்");
    v.infinitive = concat(r, "க்க");
    v.imperative_plural = concat(r, "யுங்கள்");
  } else if (last == 0x0BCD) {
    // செய்: செய்த், செய்ய, செய்யும், செய்யுங்கள்; அகல்: அகல, அகலும்
    v.past = closed_past(r);
    v.um = join_closed(r, "உம்");
    v.infinitive = join_closed(r, "அ");
    v.imperative_plural = join_closed(r, "உங்கள்");
  } else {
    // A root in a bare consonant (its own அ) is of the class of நட, பற,
    // திற: நடந்த், நடக்கிற், நடப்ப், நடக்கும், நடக்க, நடவுங்கள்.
    v.present = concat(r, "க்", kPresent);
    v.past = concat(r, "ந்த்");
    v.future = concat(r, "ப்ப்");
    v.um = concat(r, "க்கும்");
    v.infinitive = concat(r, "க்க");
    v.imperative_plural = concat(r, "வுங்கள்");
  }
}

// Verbs that end compounds (கொண்டுவா, எடுத்துக்கொள், காத்திரு, தயாராகு,
// தேர்ந்தெடு, உதவிசெய்): a root that the lexicon does not list but ends in
// one of them takes its stems, with the part before it kept in front.
constexpr std::string_view kBases[] = {"கொள்", "கொடு", "செய்", "சொல்", "பார்", "நில்", "கேள்",
                                       "வா",   "தா",   "போ",   "வை",   "இரு",  "ஆகு",  "எடு"};

// The stems of `root` as a compound of a listed verb, when it is one.
bool compound_stems(Verb& v, const std::unordered_map<std::string_view, LexEntry>& lex) {
  const std::string_view r = v.root;
  for (std::string_view base : kBases) {
    // A base that begins with a vowel is written as its sign after the
    // consonant before it (காத்த் + இரு -> காத்திரு).
    const utf8::Decoded first = utf8::decode(base, 0);
    const std::optional<std::string_view> sign = vowel_sign(first.code_point);
    if (sign && sign->empty()) continue;
    const std::string_view rest = base.substr(sign ? first.length : 0);
    const std::string_view lead = sign ? *sign : std::string_view();
    if (!r.ends_with(rest)) continue;
    const std::string_view r_rest = r.substr(0, r.size() - rest.size());
    if (!r_rest.ends_with(lead)) continue;
    const std::string_view head = r_rest.substr(0, r_rest.size() - lead.size());
    if (utf8::length(head) < 3) continue;
    const char32_t before = utf8::last_code_point(head);
    if (sign ? !is_consonant(before)
             : !(before == U'ு' || before == U'ி' || before == 0x0BCD || base == "செய்")) {
      continue;
    }
    auto it = lex.find(base);
    if (it == lex.end()) continue;
    const LexEntry& e = it->second;
    if (!(e.present && e.past && e.future && e.um && e.infinitive && e.imperative_plural)) continue;
    auto take = [&](std::string& stem, std::string_view cell) {
      stem = sign ? concat(head, *sign, cell.substr(first.length)) : concat(head, cell);
    };
    take(v.present, *e.present);
    take(v.past, *e.past);
    take(v.future, *e.future);
    take(v.um, *e.um);
    take(v.infinitive, *e.infinitive);
    take(v.imperative_plural, *e.imperative_plural);
    return true;
  }
  return false;
}

// A past stem in ன் after a vowel other than இ (போன், ஆன்): the stem before
// ன், which takes ய் in the adverbial (போய், ஆய்) and யின in the 3pl neuter
// (போயின, ஆயின).
std::optional<std::string_view> open_n_past(std::string_view p) {
  if (!p.ends_with("ன்") || p.ends_with("ின்")) return std::nullopt;
  std::string_view before = utf8::drop_last_chars(p, 2);
  char32_t c = utf8::last_code_point(before);
  if (!(is_vowel_sign(c) || is_vowel_letter(c)) || c == U'இ') return std::nullopt;
  return before;
}

}  // namespace

const std::unordered_map<std::string_view, LexEntry>& lexicon() {
  static const std::unordered_map<std::string_view, LexEntry> table = [] {
    std::unordered_map<std::string_view, LexEntry> map;
    lexicon::for_each_line(embedded::text("tam/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      using lexicon::value_at;
      map.insert_or_assign(f[0], LexEntry{value_at(f, 1), value_at(f, 2), value_at(f, 3),
                                          value_at(f, 4), value_at(f, 5), value_at(f, 6)});
    });
    return map;
  }();
  return table;
}

std::string join(std::string_view stem, std::string_view suffix) {
  if (stem.ends_with(kVirama) && !suffix.empty()) {
    utf8::Decoded first = utf8::decode(suffix, 0);
    if (std::optional<std::string_view> sign = vowel_sign(first.code_point)) {
      return concat(stem.substr(0, stem.size() - kVirama.size()), *sign,
                    suffix.substr(first.length));
    }
  }
  return concat(stem, suffix);
}

std::expected<Verb, Error> Verb::from_root(std::string_view text) {
  if (text.empty() || text.find(' ') != std::string_view::npos || !well_formed(text)) {
    return std::unexpected(Error{});
  }
  Verb v;
  v.root = std::string(text);
  const auto& lex = lexicon();
  auto it = lex.find(v.root);
  const LexEntry* entry = it == lex.end() ? nullptr : &it->second;
  // A row with all six stems needs no default.
  if (!entry) {
    if (compound_stems(v, lex)) {
      v.in_table = true;
    } else {
      default_stems(v);
    }
  } else if (!(entry->present && entry->past && entry->future && entry->um &&
               entry->infinitive && entry->imperative_plural)) {
    default_stems(v);
  }
  if (entry) {
    v.in_table = true;
    const LexEntry& e = *entry;
    auto take = [](std::string& stem, const std::optional<std::string_view>& cell) {
      if (cell) stem = std::string(*cell);
    };
    take(v.present, e.present);
    take(v.past, e.past);
    take(v.future, e.future);
    take(v.um, e.um);
    take(v.infinitive, e.infinitive);
    take(v.imperative_plural, e.imperative_plural);
  }
  return v;
}

std::string Verb::finite(Tense tense, Png png) const {
  const std::string_view ending = kEndings[static_cast<int>(png)];
  switch (tense) {
    case Tense::present:
      if (png == Png::pl3n && std::string_view(present).ends_with(kPresent)) {
        // Only the final கிற் becomes கின்ற்: அகற்றுகின்றன.
        return concat(std::string_view(present).substr(0, present.size() - kPresent.size()),
                      "கின்றன");
      }
      return join(present, ending);
    case Tense::past:
      if (std::string_view(past).ends_with("ின்")) {
        std::string_view stem = utf8::drop_last_chars(past, 2);
        if (png == Png::sg3n) return concat(stem, "யது");
        if (png == Png::pl3n) return concat(stem, "ன");
      }
      if (png == Png::pl3n) {
        if (std::optional<std::string_view> open = open_n_past(past)) {
          return concat(*open, "யின");
        }
      }
      return join(past, ending);
    case Tense::future:
      if (png == Png::sg3n) return um;
      return join(future, ending);
  }
  return {};
}

Table Table::build(const Verb& v) {
  Table t;
  t.root = v.root;
  for (int i = 0; i < 10; ++i) {
    const Png png = static_cast<Png>(i);
    t.present[i] = v.finite(Tense::present, png);
    t.past[i] = v.finite(Tense::past, png);
    t.future[i] = v.finite(Tense::future, png);
  }
  t.infinitive = v.infinitive;
  const std::string_view p = v.past;
  if (p.ends_with("ின்")) {
    std::string_view stem = utf8::drop_last_chars(p, 2);
    t.adverbial = std::string(stem);
    t.relative_past = concat(stem, "ய");
  } else {
    if (std::optional<std::string_view> open = open_n_past(p)) {
      t.adverbial = concat(*open, "ய்");
    } else if (p.ends_with("ன்ன்") && v.root.ends_with("ல்")) {
      // சொல், past சொன்ன்: the adverbial is in -இ on the root, சொல்லி.
      t.adverbial = join_closed(v.root, "இ");
    } else {
      t.adverbial = join(p, "உ");
    }
    t.relative_past = join(p, "அ");
  }
  t.relative_present = join(v.present, "அ");
  t.relative_future = v.um;
  t.conditional = join(p, "ஆல்");
  t.imperative = {v.root, v.imperative_plural};
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::root>("root").means(
        "The verb root, as the verb is cited (also the singular imperative)."),
    attribute<&Table::present>("present").means(
        "Present tense (root + -கிற்-/-கின்ற்- + person ending): [1sg, 1pl, 2sg, 2pl, 3sg m, 3sg f, 3sg hon, 3sg neut, 3pl epicene, 3pl neut]."),
    attribute<&Table::past>("past").means(
        "Past tense (root + past marker + person ending): [1sg, 1pl, 2sg, 2pl, 3sg m, 3sg f, 3sg hon, 3sg neut, 3pl epicene, 3pl neut]."),
    attribute<&Table::future>("future").means(
        "Future tense (root + -வ்-/-ப்- + person ending): [1sg, 1pl, 2sg, 2pl, 3sg m, 3sg f, 3sg hon, 3sg neut, 3pl epicene, 3pl neut]."),
    attribute<&Table::infinitive>("infinitive").means("Infinitive (in -அ): செய்ய."),
    attribute<&Table::adverbial>("adverbial").means(
        "Adverbial participle (vinaiyeccam, the past converb \"having done\"): செய்து."),
    attribute<&Table::relative_past>("relative_past").means(
        "Past relative participle (peyareccam), the adjectival \"who/which did\": செய்த."),
    attribute<&Table::relative_present>("relative_present").means(
        "Present relative participle: \"who/which does\": செய்கிற."),
    attribute<&Table::relative_future>("relative_future").means(
        "Future (habitual) relative participle: \"who/which will do\": செய்யும்."),
    attribute<&Table::conditional>("conditional").means(
        "Conditional (past stem + -ஆல், \"if one does\"): செய்தால்."),
    attribute<&Table::imperative>("imperative").means("Imperative: [singular, plural]."),
};

}  // namespace

// A root of the lexicon, or a compound ending in one of its verbs; Tamil has
// no public paradigms, so the lexicon is all there is.  A root guessed from
// its last letter is not known.
bool Language::known(const Verb& verb) { return verb.in_table; }

// The letters, vowel signs, virama, anusvara, aytham and au length mark of
// the Tamil block (no digits, numerals or signs).
bool Language::writes(char32_t c) {
  if (c == 0x0B82 || c == 0x0B83 || c == 0x0BD7) return true;
  if ((c >= 0x0B85 && c <= 0x0B8A) || (c >= 0x0B8E && c <= 0x0B90) ||
      (c >= 0x0B92 && c <= 0x0B95)) {
    return true;
  }
  if (script::one_of(c, U"ஙசஜஞடணதநனபமயரறலளழவஶஷஸஹ")) return true;
  return (c >= 0x0BBE && c <= 0x0BC2) || (c >= 0x0BC6 && c <= 0x0BC8) ||
         (c >= 0x0BCA && c <= 0x0BCD);
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "TamilConjugation",
      "The conjugation of one Tamil verb (reference page: docs/languages/tam.md). Finite rows\n"
      "are [1sg, 1pl, 2sg, 2pl, 3sg m, 3sg f, 3sg hon, 3sg neut, 3pl epicene,\n"
      "3pl neut]; the imperative is [singular, plural].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::tam
