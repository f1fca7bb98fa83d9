#include "kor.hpp"

#include <vector>

#include "python/record.hpp"

#include "embedded.hpp"
#include "lexicon.hpp"
#include "unicode.hpp"
#include "text.hpp"

namespace zelvo::kor {

using text::concat;

namespace {

constexpr char32_t kFirstSyllable = 0xAC00;  // 가
constexpr char32_t kLastSyllable = 0xD7A3;   // 힣
constexpr int kVowelsTimesFinals = 588;      // 21 vowels × 28 finals
constexpr int kFinals = 28;

// Vowel indices.
constexpr int kA = 0, kAe = 1, kYa = 2, kYae = 3, kEo = 4, kE = 5, kYeo = 6, kYe = 7, kO = 8,
              kWa = 9, kWae = 10, kOe = 11, kU = 13, kWo = 14, kEu = 18, kI = 20;
// Final indices (0 is no final).
constexpr int kNone = 0, kRieul = 8, kBieup = 17;
// Initial index of ㅎ.
constexpr int kHieut = 18;

bool is_syllable(char32_t c) { return c >= kFirstSyllable && c <= kLastSyllable; }

// ㅏ and ㅗ select the bright ending; so does ㅑ, the ㅏ with a y-glide
// (얇아, 얕아, never *얇어).
bool is_bright(int vowel) { return vowel == kA || vowel == kYa || vowel == kO; }

// The syllable X(initial, vowel, final) appended to `out`.
void put(std::string& out, int initial, int vowel, int final) {
  utf8::append(out, kFirstSyllable + static_cast<char32_t>(initial * kVowelsTimesFinals +
                                                          vowel * kFinals + final));
}

std::string recompose(std::string_view head, int initial, int vowel, int final,
                      std::string_view tail = {}) {
  std::string out(head);
  put(out, initial, vowel, final);
  out += tail;
  return out;
}

// The vowel that a vowel-final regular stem takes before -아/-어, fused with
// it; nullopt when the ending stays a separate 어 syllable.
std::optional<int> contracted_vowel(const Syllable& s) {
  switch (s.vowel) {
    case kA:
    case kAe:
    case kEo:
    case kE: return s.vowel;  // 가, 내, 서, 세: the ending is absorbed
    case kYeo:
    case kI: return kYeo;  // 켜, 마셔
    case kO: return kWa;   // 와, 봐
    case kOe: return kWae;  // 돼
    case kU: return kWo;   // 줘
    case kEu: {
      // ㅡ drops; the ending follows the harmony of the syllable before it
      // (바빠, 예뻐), and is 어 in a one-syllable stem (써).
      const std::optional<Syllable> before = last_syllable(s.head);
      return before && is_bright(before->vowel) ? kA : kEo;
    }
    default: return std::nullopt;  // 쉬어, 띄어 …
  }
}

// ㅎ-irregular stems drop ㅎ and fuse their vowel with the ending: ㅏ → ㅐ
// (까매), ㅑ → ㅒ (하얘), ㅓ → ㅔ (누레), ㅕ → ㅖ (허예).  The demonstratives
// are contractions of -하다 (그러하다 → 그렇다) and take ㅐ like 해: 그래, 어때.
int h_fused_vowel(std::string_view stem, int vowel) {
  constexpr std::string_view kContractedHa[] = {"그렇", "이렇", "저렇", "요렇",
                                                "고렇", "조렇", "아무렇", "어떻"};
  for (std::string_view s : kContractedHa) {
    if (stem.ends_with(s)) return kAe;
  }
  switch (vowel) {
    case kA: return kAe;
    case kYa: return kYae;
    case kEo: return kE;
    case kYeo: return kYe;
    default: return vowel;
  }
}

std::string intimate_form(const Verb& verb) {
  const std::string_view stem = verb.stem;
  const std::optional<Syllable> last = last_syllable(stem);
  if (!last) return verb.stem;
  const auto [head, i, v, f] = *last;
  if (i == kHieut && v == kA && f == kNone) return concat(head, "해");  // 하 → 해
  const std::string_view harmony = is_bright(v) ? "아" : "어";
  switch (verb.verb_class) {
    case IrregularClass::b:
      // Only 돕다 and 곱다 keep the bright 와.
    {
      const std::string_view word = stem.substr(verb.word_start);
      return recompose(head, i, v, kNone, word == "돕" || word == "곱" ? "와" : "워");
    }
    case IrregularClass::d: return recompose(head, i, v, kRieul, harmony);
    case IrregularClass::s: return recompose(head, i, v, kNone, harmony);
    case IrregularClass::reu: {
      // 모르 → 몰라: the syllable before 르 takes ㄹ, and 르 becomes 라/러.
      const std::optional<Syllable> before = last_syllable(head);
      if (!before) return verb.stem;
      return recompose(before->head, before->initial, before->vowel, kRieul,
                       is_bright(before->vowel) ? "라" : "러");
    }
    case IrregularClass::reo: return concat(stem, "러");
    case IrregularClass::u: return recompose(head, i, kEo, kNone);
    case IrregularClass::h: return recompose(head, i, h_fused_vowel(stem, v), kNone);
    case IrregularClass::eae: return recompose(head, i, kAe, kNone);
    case IrregularClass::regular: break;
  }
  if (f != kNone) return recompose(head, i, v, f, harmony);
  if (const std::optional<int> fused = contracted_vowel(*last)) {
    return recompose(head, i, *fused, kNone);
  }
  return recompose(head, i, v, kNone, "어");
}

std::string connective_form(const Verb& verb) {
  const std::optional<Syllable> last = last_syllable(verb.stem);
  if (!last) return concat(verb.stem, "니");
  const auto [head, i, v, f] = *last;
  switch (verb.verb_class) {
    case IrregularClass::b: return recompose(head, i, v, kNone, "우니");
    case IrregularClass::d: return recompose(head, i, v, kRieul, "으니");
    case IrregularClass::s: return recompose(head, i, v, kNone, "으니");
    case IrregularClass::h: return recompose(head, i, v, kNone, "니");
    default: break;
  }
  if (f == kNone) return concat(verb.stem, "니");
  if (f == kRieul) return recompose(head, i, v, kNone, "니");  // ㄹ drops before ㄴ
  return concat(verb.stem, "으니");
}

// Descriptive verbs: -ㄴ after a vowel (바쁜, 큰, 빠른), -은 after a
// consonant (좋은); ㄹ drops before ㄴ (긴, 먼), ㅂ-irregulars take -운
// (추운, 고운), ㅎ-irregulars drop ㅎ (빨간, 그런), ㅅ-irregulars drop ㅅ
// (나은).
std::string descriptive_adnominal(const Verb& verb) {
  const std::optional<Syllable> last = last_syllable(verb.stem);
  if (!last) return concat(verb.stem, "은");
  const auto [head, i, v, f] = *last;
  constexpr int kNieun = 4;
  switch (verb.verb_class) {
    case IrregularClass::b: return recompose(head, i, v, kNone, "운");
    case IrregularClass::h: return recompose(head, i, v, kNieun);
    case IrregularClass::s: return recompose(head, i, v, kNone, "은");
    default: break;
  }
  if (f == kNone || f == kRieul) return recompose(head, i, v, kNieun);
  return concat(verb.stem, "은");
}

std::string adnominal_form(const Verb& verb) {
  if (verb.descriptive) return descriptive_adnominal(verb);
  const std::optional<Syllable> last = last_syllable(verb.stem);
  if (last && last->final == kRieul) {
    return recompose(last->head, last->initial, last->vowel, kNone, "는");
  }
  return concat(verb.stem, "는");
}

std::string formal_form(const Verb& verb) {
  const std::optional<Syllable> last = last_syllable(verb.stem);
  if (!last) return concat(verb.stem, "습니다");
  if (last->final == kNone || last->final == kRieul) {
    return recompose(last->head, last->initial, last->vowel, kBieup, "니다");
  }
  return concat(verb.stem, "습니다");
}

}  // namespace

IrregularClass class_from_code(std::string_view code) {
  using enum IrregularClass;
  if (code == "b") return b;
  if (code == "d") return d;
  if (code == "s") return s;
  if (code == "u") return u;
  if (code == "h") return h;
  if (code == "reu") return reu;
  if (code == "reo") return reo;
  if (code == "eae") return eae;
  return regular;
}

const Lexicon& lexicon() {
  static const Lexicon table = [] {
    Lexicon map;
    lexicon::for_each_line(embedded::text("kor/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      Entry entry;
      if (f.size() > 1) entry.verb_class = class_from_code(f[1]);
      entry.descriptive = f.size() > 2 && f[2] == "adj";
      map.try_emplace(f[0], entry);  // the first line wins
    });
    return map;
  }();
  return table;
}

std::optional<Syllable> last_syllable(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const utf8::Decoded last = utf8::decode_before(text, text.size());
  if (!is_syllable(last.code_point)) return std::nullopt;
  const int e = static_cast<int>(last.code_point - kFirstSyllable);
  return Syllable{text.substr(0, text.size() - last.length), e / kVowelsTimesFinals,
                  (e % kVowelsTimesFinals) / kFinals, e % kFinals};
}

namespace {

// The last syllables of ㅂ-final descriptive verbs that are ㅂ-irregular
// whenever they end a word of two or more syllables: the adjective-forming
// -스럽다, -롭다, -답다 (자연스러워, 자유로워, 정다워) and the endings of
// the adjectives of sensation and feeling (귀여워, 메스꺼워, 반가워, 아까워,
// 지겨워, 어려워, 무서워, 어두워, 무더워, 그리워, 손쉬워).  The action verbs
// in ㅂ (붙잡다, 뒤집다, 꼬집다) end otherwise and stay regular.
constexpr std::string_view kIrregularBieupEndings[] = {
    "럽", "롭", "답", "겁", "갑", "깝", "껍", "엽", "겹", "렵", "섭", "둡", "덥", "립", "쉽"};

// Listed verbs that an unlisted compound ending in them does not follow:
// 파묻다 "bury" is regular (묻다 "ask" is ㄷ), 받아적다 "write down" and
// 감싸다 "wrap" are action verbs (적다 "few", 싸다 "cheap"), 내리굽다 is
// "bend" (regular), not 굽다 "roast".
constexpr std::string_view kNoCompoundBase[] = {"묻다", "적다", "싸다", "굽다", "이르다"};

// The entry of the longest listed verb that ends `word` after at least one
// syllable of its own (알아듣다 → 듣다, 뛰어오르다 → 오르다), or nullptr.
const Entry* compound_base(std::string_view word) {
  // Every character is a precomposed syllable, three bytes in UTF-8.
  constexpr std::size_t kSyllableBytes = 3;
  const Lexicon& lex = lexicon();
  for (std::size_t at = kSyllableBytes; at + kSyllableBytes < word.size(); at += kSyllableBytes) {
    const std::string_view tail = word.substr(at);
    if (const auto it = lex.find(tail); it != lex.end()) {
      for (std::string_view no : kNoCompoundBase) {
        if (tail == no) return nullptr;
      }
      return &it->second;
    }
  }
  return nullptr;
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // A verb, or a phrase whose last word is the verb (마음에 들다, 기가
  // 막히다): the words before it stay as they are and the verb conjugates.
  constexpr std::string_view kDa = "다";
  const auto [prefix, word] = text::split_phrase(text);
  const std::size_t start = prefix.size();
  if (!word.ends_with(kDa) || word.size() == kDa.size()) return std::unexpected(Error{});
  const std::string_view stem = text.substr(0, text.size() - kDa.size());
  for (char32_t c : utf8::code_points(stem)) {
    if (!is_syllable(c) && c != U' ') return std::unexpected(Error{});
  }
  const Lexicon& lex = lexicon();
  Verb verb{std::string(text), std::string(stem), IrregularClass::regular, false};
  verb.word_start = start;
  const std::string_view word_stem = word.substr(0, word.size() - kDa.size());
  auto it = lex.find(text);
  if (it == lex.end() && start != 0) it = lex.find(word);
  if (it != lex.end()) {
    verb.in_table = true;
    verb.verb_class = it->second.verb_class;
    verb.descriptive = it->second.descriptive;
  } else if (const Entry* base = compound_base(word)) {
    verb.base_listed = true;
    verb.verb_class = base->verb_class;
    verb.descriptive = base->descriptive;
  } else if (const std::optional<Syllable> last = last_syllable(word_stem);
             last && !last->head.empty()) {
    // Unlisted words of a productive shape: the ㅂ-final adjectives above
    // are ㅂ-irregular; a stem in 르 of two or more syllables is
    // 르-irregular (엎지르다: 엎질러).  The verbs in 르 that only drop ㅡ
    // (따르다: 따라) are listed.
    const std::string_view final_syllable = word_stem.substr(last->head.size());
    for (std::string_view ending : kIrregularBieupEndings) {
      if (final_syllable == ending) {
        verb.verb_class = IrregularClass::b;
        verb.descriptive = true;
      }
    }
    if (word_stem.ends_with("르")) verb.verb_class = IrregularClass::reu;
    // The stems in 프 and 쁘 are those of adjectives of feeling and
    // appearance (서글프다, 애달프다, 구슬프다 like 슬프다; 기쁘다, 바쁘다):
    // descriptive, with the adnominal -ㄴ (서글픈).
    if (word_stem.ends_with("프") || word_stem.ends_with("쁘")) verb.descriptive = true;
  }
  return verb;
}

Table Table::build(const Verb& verb) {
  return Table{verb.infinitive, intimate_form(verb), connective_form(verb), adnominal_form(verb),
               formal_form(verb)};
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The dictionary form (stem + 다), as the verb is cited."),
    attribute<&Table::intimate>("intimate").means(
        "Intimate (haeche) present declarative, the informal plain style: \"먹어\"."),
    attribute<&Table::connective_ni>("connective_ni").means(
        "Connective in -(으)니 (\"as, since\"): \"먹으니\"."),
    attribute<&Table::adnominal_present>("adnominal_present").means(
        "Present adnominal (modifier) form in -는: \"먹는\"."),
    attribute<&Table::formal_present>("formal_present").means(
        "Formal polite (hapsyo-che) present declarative in -(스)ㅂ니다: \"먹습니다\"."),
};

}  // namespace

// A verb of the lexicon or of the source, looked up by its dictionary form
// (stem + 다), as both cite it, or a compound or phrase whose last verb is
// one of them.  An unlisted verb read as ㅂ- or 르-irregular
// from its ending (-스럽다, -르다) is not known, and neither is an unlisted
// -하다 verb: its 하 conjugates by rule, but nothing says whether it is
// descriptive (깨끗한, not 깨끗하는).
bool Language::known(const Verb& verb) {
  return verb.in_table || verb.base_listed || lexicon::attested("kor", verb.infinitive) ||
         (verb.word_start != 0 &&
          lexicon::attested("kor", std::string_view(verb.infinitive).substr(verb.word_start)));
}

bool Language::writes(char32_t c) {
  return c >= 0xAC00 && c <= 0xD7A3;
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "KoreanConjugation",
      "The four whole-word surface forms of one Korean verb (reference\n"
      "page: docs/languages/kor.md).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::kor
