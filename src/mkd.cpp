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

const lexicon::ColumnTable<kTags.size()>& overrides() {
  static const auto table = [] {
    lexicon::ColumnTable<kTags.size()> out;
    lexicon::for_each_line(embedded::text("mkd/overrides.tsv"), [&out](std::string_view line) {
      // A row has the lemma and a field for every tag; a shorter line is
      // none (a row cut short by mistake would leave its last cells to the
      // rules unnoticed).
      if (static_cast<std::size_t>(std::ranges::count(line, '\t')) < kTags.size()) return;
      Columns columns{};
      std::size_t tab = line.find('\t');
      const std::string_view lemma = line.substr(0, tab);
      for (std::size_t i = 0; i < kTags.size(); ++i) {
        const std::size_t start = tab + 1;
        tab = line.find('\t', start);
        const std::string_view field = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
        // A cell lists its variants separated by '|'; the first is shown
        // ("пиеја|пиеа" -> "пиеја").
        if (lexicon::has_value(field)) columns[i] = field.substr(0, field.find('|'));
        if (tab == std::string_view::npos) break;
      }
      out.insert_or_assign(lemma, columns);
    });
    return out;
  }();
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The frame hands over the citation trimmed, lower-cased and with one
  // blank between words.  The particle да before the verb (да чита) is
  // dropped, and a reflexive pronoun after it (да се бори) or in front (се
  // бори, си оди) is kept apart; any other blank is no letter and refused.
  std::string_view word = text;
  if (word.starts_with("да ")) word.remove_prefix(std::string_view("да ").size());
  std::string_view pronoun;
  for (std::string_view p : {std::string_view("се "), std::string_view("си ")}) {
    if (word.size() > p.size() && word.starts_with(p)) {
      pronoun = p.substr(0, p.size() - 1);
      word.remove_prefix(p.size());
      break;
    }
  }
  if (word.empty()) return std::unexpected(Error{});
  for (char32_t c : utf8::code_points(word))
    if (!is_word_char(c)) return std::unexpected(Error{});
  VerbClass verb_class;
  switch (utf8::last_code_point(word)) {
    case U'а': verb_class = VerbClass::A; break;
    case U'и': verb_class = VerbClass::I; break;
    case U'е': verb_class = VerbClass::E; break;
    default: return std::unexpected(Error{});
  }
  const auto& table = overrides();
  auto row = table.find(word);
  const bool key = row != table.end();
  // A lemma that is only its ending (а, и, е, also after a hyphen) leaves
  // the rules no stem: refused unless the table lists it.
  std::string stem(utf8::drop_last_chars(word, 1));
  if (!key && stem.find_first_not_of('-') == std::string::npos) return std::unexpected(Error{});
  Verb verb{std::string(word), std::move(stem), verb_class, key ? &row->second : nullptr, pronoun};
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
