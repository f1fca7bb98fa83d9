#include "mkd.hpp"

#include <algorithm>
#include <span>

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::mkd {

namespace {

// The endings after the stem, by class, in the order of kTags.  The
// imperfect, its l-participle and the converb carry the theme vowel (а for
// class A, е for I and E): чита -> читав, читал; оди -> одев, одел.
using Endings = std::array<std::string_view, kTags.size()>;
constexpr Endings kEndingsA = {
    "ам", "аш", "а", "аме", "ате", "аат", "ав", "аше", "аше", "авме", "авте", "аа",
    "ал", "ала", "ало", "але", "ај", "ајте", "ан", "ајќи", "ање"};
constexpr Endings kEndingsI = {
    "ам", "иш", "и", "име", "ите", "ат", "ев", "еше", "еше", "евме", "евте", "еа",
    "ел", "ела", "ело", "еле", "и", "ете", "ен", "ејќи", "ење"};
constexpr Endings kEndingsE = {
    "ам", "еш", "е", "еме", "ете", "ат", "ев", "еше", "еше", "евме", "евте", "еа",
    "ел", "ела", "ело", "еле", "и", "ете", "ен", "ејќи", "ење"};

const Endings& endings_of(VerbClass c) {
  switch (c) {
    case VerbClass::A: return kEndingsA;
    case VerbClass::I: return kEndingsI;
    case VerbClass::E: break;
  }
  return kEndingsE;
}

bool is_word_char(char32_t c) { return c == U'-' || unicode::is_alphabetic(c); }

// Whether `text` is its own lower case as it stands: ASCII other than A-Z
// and the lower-case Cyrillic letters а-я, ѐ-џ (U+0430-U+045F), read byte by
// byte.  Other text goes through the full mapping.
bool lower_already(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      if (b >= 'A' && b <= 'Z') return false;
      continue;
    }
    if (i + 1 == text.size()) return false;
    const auto next = static_cast<unsigned char>(text[++i]);
    const bool lower = (b == 0xD0 && next >= 0xB0 && next <= 0xBF) ||  // а-п
                       (b == 0xD1 && next >= 0x80 && next <= 0x9F);    // р-я, ѐ-џ
    if (!lower) return false;
  }
  return true;
}

bool is_vowel(char32_t c) { return script::one_of(c, U"аеиоу"); }

bool has_vowel(std::string_view s) {
  for (char32_t c : utf8::code_points(s))
    if (is_vowel(c)) return true;
  return false;
}

// Whether a lemma is one of the source, which cites a verb that is only
// reflexive with its pronoun before it (се бања, си оди): bare, after се
// or after си.
bool attested_bare_or_reflexive(std::string_view lemma) {
  return lexicon::attested("mkd", lemma) || lexicon::attested("mkd", "се ", lemma) ||
         lexicon::attested("mkd", "си ", lemma);
}

// The prefixes that make a verb perfective, longest first where one begins
// another (пред before пре).
constexpr std::array<std::string_view, 23> kPrefixes = {
    "пред", "над", "под", "пот", "воз", "вос", "раз", "рас", "пре", "при", "про", "обе",
    "из", "ис", "за", "на", "до", "од", "от", "по", "со", "об", "во"};

// Simplex perfectives (their imperfectives: дава, кажува, купува, ...).
// Also verbs after the prefixes с-, у-, в-, о-, which too many imperfectives
// begin with to be read as prefixes (спие, учи, вози, оди).
constexpr std::array<std::string_view, 43> kSimplexPerfective = {
    "даде", "рече", "купи", "фрли", "реши", "пушти", "каже", "врати", "стави", "прати",
    "стане", "седне", "легне", "земе", "јави", "фати", "мине", "плати", "случи", "крене",
    "качи", "сети", "спаси", "сфати", "слезе", "влезе", "стори", "скрие", "сврши", "скрши",
    "смени", "среди", "остави", "умре", "убие", "отвори", "остане", "оствари", "осети",
    "успее", "уништи", "усвои", "учини"};

// Imperfectives that look prefixed or semelfactive (постои: по-стои, зависи:
// за-виси, тегне, мрзне).
constexpr std::array<std::string_view, 7> kImperfective = {
    "постои", "состои", "зависи", "помни", "изгледа", "водени", "тегне"};

// The ends of the stem of a secondary imperfective in -а: отвора, одговара,
// возвраќа, отпаѓа, прифаќа, продава, помага, припрема.
constexpr std::array<std::string_view, 12> kImperfectiveStems = {
    "ѓа", "ќа", "ара", "ора", "ава", "ува", "ира", "ина", "ема", "ега", "ага", "ева"};

// A list sorted at compile time, for `in`.
template <std::size_t N>
constexpr std::array<std::string_view, N> sorted(std::array<std::string_view, N> list) {
  std::ranges::sort(list);
  return list;
}
constexpr auto kSimplexPerfectiveSorted = sorted(kSimplexPerfective);
constexpr auto kImperfectiveSorted = sorted(kImperfective);

bool in(std::string_view word, std::span<const std::string_view> sorted_list) {
  return std::ranges::binary_search(sorted_list, word);
}

}  // namespace

bool is_perfective(std::string_view w) {
  if (in(w, kImperfectiveSorted)) return false;
  if (in(w, kSimplexPerfectiveSorted)) return true;
  // A semelfactive in -не after a consonant other than с, з, х, р (кисне,
  // мрзне, сахне, врне are imperfective): бутне, викне, стигне.
  if (w.ends_with("не")) {
    const char32_t c = utf8::last_code_point(utf8::drop_last_chars(w, 2));
    if (c != 0 && !is_vowel(c) && !script::one_of(c, U"ѕсзхрлљмнњј-")) return true;
  }
  if (w.ends_with("ува") || w.ends_with("ира")) return false;
  for (std::string_view prefix : kPrefixes) {
    // The first letter's two bytes first: most verbs begin with no prefix.
    if (w.size() < prefix.size() || w[0] != prefix[0] || w[1] != prefix[1] ||
        !w.starts_with(prefix)) {
      continue;
    }
    const std::string_view stem = w.substr(prefix.size());
    if (utf8::length(stem) < 3) return false;
    const char32_t last = utf8::last_code_point(stem);
    // An e-verb after a prefix is perfective (напише, почне, дојде); an
    // и-verb when its stem has a vowel or a syllabic р (направи, доврши;
    // полни, доцни are imperfective).
    if (last == U'е') return true;
    if (last == U'и') {
      const std::string_view root = utf8::drop_last_chars(stem, 1);
      return has_vowel(root) || root.find("р") != std::string_view::npos;
    }
    // An а-verb unless it is a secondary imperfective: by its stem (отвора,
    // отпаѓа), or beside an и-verb (напушта, напушти; фрла, фрли):
    // прочита, почека, наслика.
    for (std::string_view end : kImperfectiveStems)
      if (stem.ends_with(end)) return false;
    for (std::string_view verb : {w, stem}) {
      std::string pair(utf8::drop_last_chars(verb, 1));
      pair += "и";
      if (in(pair, kSimplexPerfectiveSorted) || attested_bare_or_reflexive(pair)) return false;
    }
    return true;
  }
  return false;
}

const lexicon::VariantRowTable& overrides() {
  static const lexicon::VariantRowTable table = lexicon::parse_variant_row_table(
      embedded::text("mkd/overrides.tsv"), kTags, kTags.size() + 1);
  return table;
}

const std::unordered_map<std::string_view, Columns>& first_variants() {
  static const auto table = [] {
    std::unordered_map<std::string_view, Columns> out;
    for (const auto& [lemma, cells] : overrides()) {
      Columns& columns = out[lemma];
      for (std::size_t i = 0; i < kTags.size(); ++i) {
        // The first variant of a cell ("пиеја|пиеа" -> "пиеја").
        auto it = cells.find(kTags[i]);
        if (it != cells.end() && !it->second.empty()) columns[i] = it->second.front();
      }
    }
    return out;
  }();
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const std::string_view trimmed = unicode::trim(text);
  std::string word = lower_already(trimmed) ? std::string(trimmed) : unicode::to_lower(trimmed);
  // The particle да before the verb (да чита) is dropped, and a reflexive
  // pronoun after it (да се бори) or in front (се бори, си оди) is kept
  // apart.
  constexpr std::string_view kDa = "да ";
  if (word.starts_with(kDa)) {
    std::string_view rest = unicode::trim(std::string_view(word).substr(kDa.size()));
    if (!rest.empty()) word = std::string(rest);
  }
  std::string_view pronoun;
  for (std::string_view p : {std::string_view("се"), std::string_view("си")}) {
    if (word.size() > p.size() && word.starts_with(p) &&
        unicode::is_white_space(utf8::decode(word, p.size()).code_point)) {
      std::string_view rest = unicode::trim(std::string_view(word).substr(p.size()));
      if (!rest.empty()) {
        pronoun = p;
        word = std::string(rest);
      }
      break;
    }
  }
  if (word.empty() || unicode::has_white_space(word)) return std::unexpected(Error{});
  for (char32_t c : utf8::code_points(word))
    if (!is_word_char(c)) return std::unexpected(Error{});
  VerbClass verb_class;
  switch (utf8::last_code_point(word)) {
    case U'а': verb_class = VerbClass::A; break;
    case U'и': verb_class = VerbClass::I; break;
    case U'е': verb_class = VerbClass::E; break;
    default: return std::unexpected(Error{});
  }
  const auto& table = first_variants();
  auto row = table.find(word);
  const bool key = row != table.end();
  // A lemma that is only its ending (а, и, е, also after a hyphen) leaves
  // the rules no stem: refused unless the table lists it.
  std::string stem(utf8::drop_last_chars(word, 1));
  if (!key && stem.find_first_not_of('-') == std::string::npos) return std::unexpected(Error{});
  Verb verb{std::move(word), std::move(stem), verb_class, key ? &row->second : nullptr, pronoun};
  verb.perfective = is_perfective(verb.lemma);
  // A stem in a vowel: after и or у of the e-class, о or а of the и-class,
  // ј stands before an ending in а, the imperative is the stem with ј, the
  // imperfect 3pl ends in еја (пијам, пијат, пиј, пијте, пиеја; стојам,
  // стоеја); after а, е, о of the e-class only the imperative in ј and the
  // imperfect 3pl in ја (живеј, живејте, живееја).
  const char32_t before = verb.stem.empty() ? 0 : utf8::last_code_point(verb.stem);
  if ((verb_class == VerbClass::E && (before == U'и' || before == U'у')) ||
      (verb_class == VerbClass::I && (before == U'о' || before == U'а'))) {
    verb.vowel_stem = VowelStem::kJ;
  } else if (verb_class == VerbClass::E && (before == U'а' || before == U'е' || before == U'о')) {
    verb.vowel_stem = VowelStem::kEe;
  }
  return verb;
}

std::optional<std::string> Verb::rule(std::size_t index) const {
  if (perfective && (index == kConverb || index == kNoun)) return std::nullopt;
  if (vowel_stem != VowelStem::kNone) {
    const bool j_stem = vowel_stem == VowelStem::kJ;
    switch (index) {
      case 0: if (j_stem) return text::optional_concat(stem, "јам"); break;
      case 5: if (j_stem) return text::optional_concat(stem, "јат"); break;
      case 11:
        return j_stem ? text::optional_concat(stem, "еја") : text::optional_concat(lemma, "ја");
      case 16: return text::optional_concat(stem, "ј");
      case 17: return text::optional_concat(stem, "јте");
      default: break;
    }
  }
  // The passive participle of the -не verbs ends in -нат (бутнат, почнат),
  // of the -ше and -же verbs and of врзе in -ан (пишан, кажан, поврзан).
  if (index == kPassive && verb_class == VerbClass::E &&
      (lemma.ends_with("не") || lemma.ends_with("ше") || lemma.ends_with("же") ||
       lemma.ends_with("рзе"))) {
    return text::optional_concat(stem, lemma.ends_with("не") ? "ат" : "ан");
  }
  // даде and its compounds: the imperative дај, дајте (предај, продајте).
  if ((index == kImperative.first || index == kImperative.first + 1) &&
      lemma.ends_with("даде")) {
    return text::optional_concat(utf8::drop_last_chars(lemma, 2),
                                 index == kImperative.first ? "ј" : "јте");
  }
  return text::optional_concat(stem, endings_of(verb_class)[index]);
}

std::optional<std::string> Verb::bare_at(std::size_t index) const {
  if (row && (*row)[index]) return std::optional<std::string>(std::in_place, *(*row)[index]);
  return rule(index);
}

std::optional<std::string> Verb::one_at(std::size_t index) const {
  // One cell, built in place and returned as it is (no copy of the form).
  std::optional<std::string> form = bare_at(index);
  if (!form || pronoun.empty()) return form;
  // The pronoun after the imperative and the converb (бори се, борејќи се),
  // none with the passive participle and the verbal noun (борење), before
  // the other forms (се борам, се борел).
  if (index == kImperative.first || index == kImperative.first + 1 || index == kConverb) {
    text::concat_into(*form, {" ", pronoun});
  } else if (index != kPassive && index != kNoun) {
    *form = text::concat(pronoun, " ", *form);
  }
  return form;
}

std::optional<std::string> Verb::one(std::string_view tag) const {
  for (std::size_t i = 0; i < kTags.size(); ++i)
    if (kTags[i] == tag) return one_at(i);
  return std::nullopt;
}

std::string Verb::citation() const {
  return pronoun.empty() ? lemma : text::concat(pronoun, " ", lemma);
}

Table Table::build(const Verb& verb) {
  auto at = [&verb](std::size_t index) { return verb.one_at(index); };
  return Table{
      verb.citation(),
      lexicon::cells_at<kPresent>(kTags, at),
      lexicon::cells_at<kImperfect>(kTags, at),
      lexicon::cells_at<kParticiple>(kTags, at),
      lexicon::cells_at<kImperative>(kTags, at),
      verb.one_at(kPassive),
      verb.one_at(kConverb),
      verb.one_at(kNoun),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma").means(
        "The lemma, the 3sg present (Macedonian has no infinitive), without a leading да; a "
        "reflexive verb with its pronoun before it (се бори)."),
    attribute<&Table::present>("present").means("Present: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect (past imperfective): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::imperfect_participle>("imperfect_participle").means(
        "Imperfect l-participle, used in the compound past and the renarrated mood: "
        "[masc sg, fem sg, neut sg, pl]."),
    attribute<&Table::imperative>("imperative", "[2sg, 2pl]").means("Imperative: [2sg, 2pl]."),
    attribute<&Table::passive_participle>("passive_participle").means(
        "Passive (verbal adjective) participle in -н/-т, masculine singular."),
    attribute<&Table::converb>("converb").means(
        "Converb (adverbial participle) in -јќи: \"while doing\"; None for a perfective verb."),
    attribute<&Table::verbal_noun>("verbal_noun").means(
        "Verbal noun in -ње; None for a perfective verb."),
};

}  // namespace

// A verb with a row of the override table, or a verb of the source.
bool Language::known(const Verb& verb) {
  return verb.row != nullptr || attested_bare_or_reflexive(verb.lemma);
}

bool Language::writes(char32_t c) {
  return c == U'-' || script::one_of(c, U"абвгдѓежзѕијклљмнњопрстќуфхцчџш"
                                        U"АБВГДЃЕЖЗЅИЈКЛЉМНЊОПРСТЌУФХЦЧЏШ");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "MacedonianConjugation",
      "The full conjugation table of one Macedonian verb. No infinitive\n"
      "(Macedonian has none); the lemma is the 3sg present. Present and\n"
      "imperfect rows are [1sg…3pl]; the imperfect l-participle is\n"
      "[masc sg, fem sg, neut sg, pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::mkd
