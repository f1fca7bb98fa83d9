#include "rus.hpp"

#include "python/record.hpp"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "unicode.hpp"
#include "text.hpp"

namespace zelvo::rus {

using text::concat;

namespace {

// ---- The lexicon ------------------------------------------------------------
// Base lemmas (non-reflexive infinitives) with the forms the rules do not
// give.  A row matches a base that ends in its lemma, or, when marked exact,
// only the identical base; the longest matching lemma wins, and among rows
// with the same lemma the first stored one.  The rows are indexed once by
// lemma, which keeps that order: looking up every suffix of the base from
// the longest down finds the same row as a scan of the whole table.

struct Row {
  std::string_view lemma;
  std::string_view non_past;
  std::string_view past;
  std::string_view imperative;
  bool exact;
};

struct Lexicon {
  std::vector<Row> rows;
  // lemma -> indices into `rows`, in stored order
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> by_lemma;
  std::size_t longest = 0;  // bytes of the longest lemma
};

const Lexicon& lexicon() {
  static const Lexicon table = [] {
    Lexicon lex;
    lexicon::for_each_line(embedded::text("rus/lexicon.tsv"), [&](std::string_view line) {
      auto fields = lexicon::split_fields(line);
      auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string_view("-"); };
      lex.rows.push_back(Row{fields[0], field(1), field(2), field(3), field(4) == "1"});
    });
    for (std::uint32_t i = 0; i < lex.rows.size(); ++i) {
      lex.by_lemma[lex.rows[i].lemma].push_back(i);
      lex.longest = std::max(lex.longest, lex.rows[i].lemma.size());
    }
    return lex;
  }();
  return table;
}

// The verbal prefixes, with their forms before a consonant cluster (обо-,
// разо-) and before a voiceless consonant (ис-, рас-, вос-), and the first
// parts of a few compound verbs (благоустроить, удостоверить).
constexpr std::string_view kPrefixes[] = {
    "в",    "во",   "вз",   "взо",  "вс",   "воз",  "вос",   "вы",     "до",     "за",
    "из",   "изо",  "ис",   "на",   "над",  "надо", "не",    "недо",   "низ",    "низо",
    "нис",  "о",    "об",   "обо",  "от",   "ото",  "пере",  "по",     "под",    "подо",
    "пре",  "пред", "предо", "при", "про",  "раз",  "разо",  "рас",    "с",      "со",
    "соз",  "у",    "без",  "бес",  "сверх", "противо", "благо", "само", "уравно", "удосто",
};

// Whether `text` is one or more prefixes in a row, each followed by ъ or
// not (съесть, подъехать, перевыполнить).  No real chain is long; a longer
// text is none.
bool is_prefix_chain(std::string_view text) {
  constexpr std::size_t kMax = 48;
  if (text.empty() || text.size() > kMax) return false;
  bool reach[kMax + 1] = {true};  // reach[i]: text[0, i) is a chain
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!reach[i]) continue;
    std::string_view rest = text.substr(i);
    for (std::string_view p : kPrefixes) {
      if (!rest.starts_with(p)) continue;
      std::size_t end = i + p.size();
      reach[end] = true;
      if (text.substr(end).starts_with("ъ")) reach[end + 2] = true;
    }
  }
  return reach[text.size()];
}

// The longest row whose lemma ends `base` (an exact row only when it is all
// of `base`) behind a chain of real prefixes, or nullptr: фоткать is no фо +
// ткать, while вырвать is вы + рвать.
const Row* match(std::string_view base) {
  const Lexicon& lex = lexicon();
  // Suffixes longer than every lemma cannot match; start at the first
  // character boundary within reach.
  std::size_t pos = base.size() > lex.longest ? base.size() - lex.longest : 0;
  while (pos < base.size() && (static_cast<unsigned char>(base[pos]) & 0xC0) == 0x80) ++pos;
  for (;;) {
    std::string_view suffix = base.substr(pos);
    auto it = lex.by_lemma.find(suffix);
    if (it != lex.by_lemma.end() && (pos == 0 || is_prefix_chain(base.substr(0, pos)))) {
      for (std::uint32_t i : it->second) {
        const Row& row = lex.rows[i];
        if (pos == 0 || !row.exact) return &row;
      }
    }
    if (pos == base.size()) return nullptr;
    pos += utf8::decode(base, pos).length;
  }
}

// ---- Letters and endings ------------------------------------------------------

bool is_vowel(char32_t c) {
  switch (c) {
    case U'а': case U'е': case U'ё': case U'и': case U'о':
    case U'у': case U'ы': case U'э': case U'ю': case U'я':
      return true;
    default:
      return false;
  }
}

bool ends_in_vowel(std::string_view text) { return is_vowel(utf8::last_code_point(text)); }

// First conjugation (-ю/-у, -ешь, ... -ют/-ут) and the -нуть set.
constexpr std::array<std::string_view, 6> kFirst = {"ю", "ешь", "ет", "ем", "ете", "ют"};
constexpr std::array<std::string_view, 6> kNu = {"у", "ешь", "ет", "ем", "ете", "ут"};
// Second conjugation, 2sg to 2pl (1sg and 3pl depend on the stem).
constexpr std::array<std::string_view, 4> kSecond = {"ишь", "ит", "им", "ите"};
constexpr std::array<std::string_view, 4> kPast = {"л", "ла", "ло", "ли"};

// A lexicon cell "—" is a form the verb lacks (победить has no first
// singular); it takes neither the prefix nor the reflexive ending.
constexpr std::string_view kNoForm = "—";

// The first singular of the second conjugation mutates the stem's last
// consonant: labials add л (люблю), dentals and velars become hushing
// (хожу, плачу, прошу), ст becomes щ (чищу), зд becomes зж (езжу).
struct Mutated {
  std::string stem;
  bool labial;  // бл, вл, мл, пл, фл: always followed by ю
};

Mutated mutate_first_singular(std::string_view stem) {
  if (stem.ends_with("ст")) return {concat(stem.substr(0, stem.size() - 4), "щ"), false};
  if (stem.ends_with("зд")) return {concat(stem.substr(0, stem.size() - 4), "зж"), false};
  char32_t last = utf8::last_code_point(stem);
  std::string_view head = drop_last(stem, 1);
  switch (last) {
    case U'б': case U'в': case U'м': case U'п': case U'ф':
      return {concat(stem, "л"), true};
    case U'г': case U'д': case U'з': return {concat(head, "ж"), false};
    case U'к': case U'т': return {concat(head, "ч"), false};
    case U'с': case U'х': return {concat(head, "ш"), false};
    default: return {std::string(stem), false};
  }
}

bool is_consonant(char32_t c) {
  return std::u32string_view(U"бвгджзклмнпрстфхцчшщ").find(c) != std::u32string_view::npos;
}

// An -ить stem that ends in one consonant: after a vowel (бань), after й
// (хейть) or written double (тролль).  Stressed on the stem, such verbs take
// ь in the imperative; stressed on the ending, и (звони).
bool ends_in_one_consonant(std::string_view stem) {
  char32_t last = utf8::last_code_point(stem);
  if (!is_consonant(last) || utf8::length(stem) < 2) return false;
  char32_t before = utf8::last_code_point(drop_last(stem, 1));
  return is_vowel(before) || before == U'й' || before == last;
}

// Whether an -ить base has a shape native roots lack, the mark of a recent
// loan, which keeps the stress of its source word on the stem (фолловь,
// апрувь, апдейть): ф or э anywhere, an initial а, a stem in -йт/-йд, or a
// consonant written double inside the root (not where a prefix meets it:
// рассудить, поссорить).  Loans without such a mark (банить, мониторить)
// cannot be told from native verbs by their spelling and need a row.
bool looks_borrowed(std::string_view base) {
  std::string_view stem = drop_last(base, 3);
  if (base.find("ф") != std::string_view::npos || base.find("э") != std::string_view::npos ||
      base.starts_with("а") || stem.ends_with("йт") || stem.ends_with("йд")) {
    return true;
  }
  char32_t previous = 0;
  for (std::size_t pos = 0; pos < stem.size();) {
    utf8::Decoded d = utf8::decode(stem, pos);
    if (d.code_point == previous && is_consonant(d.code_point) && !is_prefix_chain(stem.substr(0, pos))) {
      return true;
    }
    previous = d.code_point;
    pos += d.length;
  }
  return false;
}

StemClass classify(std::string_view base) {
  std::size_t n = utf8::length(base);
  if (n > 6 && (base.ends_with("овать") || base.ends_with("евать"))) return StemClass::Ova;
  if (n > 4 && base.ends_with("нуть")) return StemClass::Nu;
  if (n > 4 && base.ends_with("ить")) return StemClass::It;
  if (base.ends_with("ть")) return StemClass::T;
  return StemClass::Other;
}

}  // namespace

std::string_view drop_last(std::string_view text, std::size_t n) {
  return utf8::drop_last_chars(text, n);
}

bool ends_with_husher(std::string_view text) {
  switch (utf8::last_code_point(text)) {
    case U'ж': case U'ш': case U'ч': case U'щ': return true;
    default: return false;
  }
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // One word: the frame hands over the citation trimmed and lower-cased.
  if (text.empty() || text.find(' ') != std::string_view::npos) return std::unexpected(Error{});
  std::string word(text);
  Verb verb;
  verb.reflexive = word.ends_with("ся") || word.ends_with("сь");
  verb.base = verb.reflexive ? word.substr(0, word.size() - 4) : word;
  const std::string& base = verb.base;
  if (!(base.ends_with("ть") || base.ends_with("ти") || base.ends_with("чь"))) {
    return std::unexpected(Error{});
  }
  // The ending alone (ть, ти, чь) is no verb: a letter must precede it.
  bool has_letter = false;
  for (char32_t c : utf8::code_points(drop_last(base, 2))) has_letter = has_letter || unicode::is_alphabetic(c);
  if (!has_letter) return std::unexpected(Error{});
  verb.stem_class = classify(base);
  // A reflexive verb may have a row of its own, keyed by the whole word
  // (хотеться: impersonal, only хочется and хотелось); its forms take the
  // reflexive ending like any other.  Otherwise the base's row serves.
  std::string_view key = base;
  const Row* row = verb.reflexive ? match(word) : nullptr;
  if (row) {
    key = word;
  } else {
    row = match(base);
  }
  if (row) {
    verb.prefix = key.substr(0, key.size() - row->lemma.size());
    verb.lex = LexEntry{lexicon::forms<6>(row->non_past), lexicon::forms<4>(row->past),
                       lexicon::forms<2>(row->imperative)};
  }
  verb.infinitive = std::move(word);
  return verb;
}

std::string Verb::combine(std::string_view form) const {
  if (form == kNoForm) return std::string(form);
  std::string out = prefix;
  if (!(prefix.ends_with("вы") && !base.ends_with("авать"))) {
    out += form;
    return out;
  }
  for (char32_t c : utf8::code_points(form)) utf8::append(out, c == U'ё' ? U'е' : c);
  return out;
}

std::string Verb::reflexivize(std::string form) const {
  if (!reflexive || form == kNoForm) return form;
  form += ends_in_vowel(form) ? "сь" : "ся";
  return form;
}

std::string Verb::ova_stem() const {
  std::string_view stem = drop_last(base, 5);
  bool soft = base.ends_with("евать") && ends_in_vowel(stem);
  return concat(stem, soft ? "ю" : "у");
}

std::string Verb::non_past(int person, bool plural) const {
  std::size_t i = static_cast<std::size_t>(person + (plural ? 3 : 0));
  if (lex && lex->non_past) return reflexivize(combine((*lex->non_past)[i]));
  switch (stem_class) {
    case StemClass::Ova:
      return reflexivize(concat(ova_stem(), kFirst[i]));
    case StemClass::Nu:
      return reflexivize(concat(drop_last(base, 3), kNu[i]));
    case StemClass::It: {
      std::string_view stem = drop_last(base, 3);
      if (i == 0) {
        Mutated m = mutate_first_singular(stem);
        bool u = !m.labial && ends_with_husher(m.stem);
        return reflexivize(concat(m.stem, u ? "у" : "ю"));
      }
      if (i == 5) return reflexivize(concat(stem, ends_with_husher(stem) ? "ат" : "ят"));
      return reflexivize(concat(stem, kSecond[i - 1]));
    }
    case StemClass::T:
    case StemClass::Other:
      break;
  }
  return reflexivize(concat(drop_last(base, 2), kFirst[i]));
}

std::string Verb::past(int gender, bool plural) const {
  std::size_t i = plural ? 3 : static_cast<std::size_t>(gender);
  if (lex && lex->past) return reflexivize(combine((*lex->past)[i]));
  return reflexivize(concat(drop_last(base, 2), kPast[i]));
}

std::string Verb::imperative(int number) const {
  if (lex && lex->imperative) return reflexivize(combine((*lex->imperative)[number == 0 ? 0 : 1]));
  std::string singular;
  switch (stem_class) {
    case StemClass::Ova:
      singular = ova_stem() + "й";
      break;
    case StemClass::Nu:
      singular = concat(drop_last(base, 3), "и");
      break;
    case StemClass::It: {
      std::string_view stem = drop_last(base, 3);
      bool soft = ends_in_one_consonant(stem) && looks_borrowed(base);
      singular = concat(stem, soft ? "ь" : "и");
      break;
    }
    case StemClass::T:
    case StemClass::Other: {
      // й only after a vowel (читай); a consonant stem takes и (вези).
      std::string_view stem = drop_last(base, 2);
      singular = concat(stem, ends_in_vowel(stem) ? "й" : "и");
      break;
    }
  }
  if (number != 0) singular += "те";
  return reflexivize(std::move(singular));
}

Table Table::build(const Verb& verb) {
  return Table{
      verb.infinitive,
      {verb.non_past(0, false), verb.non_past(1, false), verb.non_past(2, false),
       verb.non_past(0, true), verb.non_past(1, true), verb.non_past(2, true)},
      {verb.past(0, false), verb.past(1, false), verb.past(2, false)},
      verb.past(0, true),
      {verb.imperative(0), verb.imperative(1)},
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::non_past>(
        "non_past", "Present (imperfective) or simple future (perfective).")
        .means("Non-past tense: the present of an imperfective verb, the simple future of a perfective one: [я, ты, он/она/оно, мы, вы, они]."),
    attribute<&Table::past_singular>(
        "past_singular", "[masc, fem, neut] singular past.")
        .means("Past tense singular, by gender: [masc, fem, neut]."),
    attribute<&Table::past_plural>("past_plural").means(
        "Past tense plural, the same for all genders and persons."),
    attribute<&Table::imperative>("imperative", "[2sg, 2pl].").means("Imperative: [2sg, 2pl]."),
};

}  // namespace

namespace {

// Whether a word is a verb of the source, as written or with ё spelled е:
// the source mostly writes е (учесть), but keeps ё in some lemmas
// (блёкнуть), so both spellings are tried.
bool attested_either_spelling(std::string_view word) {
  if (lexicon::attested("rus", word)) return true;
  if (word.find("ё") == std::string_view::npos) return false;
  std::string plain;
  plain.reserve(word.size());
  for (char32_t c : utf8::code_points(word)) utf8::append(plain, c == U'ё' ? U'е' : c);
  return lexicon::attested("rus", plain);
}

}  // namespace

// A verb with a lexicon row (its own, or the row of the base it is a
// prefixed derivative of: помочь on мочь), or a verb of the source; a
// reflexive verb also through its bare base (читаться on читать).
bool Language::known(const Verb& verb) {
  return verb.lex.has_value() || attested_either_spelling(verb.infinitive) ||
         (verb.reflexive && attested_either_spelling(verb.base));
}

bool Language::writes(char32_t c) {
  return (c >= U'а' && c <= U'я') || (c >= U'А' && c <= U'Я') || c == U'ё' || c == U'Ё';
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "RussianConjugation",
      "The finite conjugation of one Russian verb. Person rows are\n"
      "[я, ты, он/она/оно, мы, вы, они].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::rus
