/*
 * Builds the conjugation of a Marathi verb from its infinitive in -णे. Verb::from_infinitive
 * splits off a leading phrase prefix, strips the ending to get the stem, and looks the word up in
 * the lexicon table, which is parsed once from the embedded TSV and holds no rows for most verbs.
 * From the row, or else from the stem, it derives the present, perfective and subjunctive bases.
 * The per-person methods add agreement endings to those bases, and they use join so that a vowel
 * sign is never stacked on a vowel sign. Table::build calls each method for every cell and puts
 * the prefix in front of each form.
 */
#include "mar.hpp"

#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::mar {

using text::concat;

namespace {

// Every form is built from the stem, which is the word without these bytes; a word made up only of
// them is refused.
constexpr std::string_view kEnding = "णे";
constexpr std::string_view kAa = "ा";  // U+093E

// Devanagari dependent vowel signs U+093E..U+094C; join depends on this range to decide when two
// vowels meet.
bool is_vowel_sign(char32_t c) { return c >= 0x093E && c <= 0x094C; }

// The independent vowel of a vowel sign.  े stands for the future's ेन, ेल,
// which after a vowel are written ईन, ईल (जाईन, खाईल).
std::string_view independent(char32_t sign) {
  // independent has a case for every code point that is_vowel_sign accepts, so join never reaches
  // the empty default.
  switch (sign) {
    case 0x093E: return "आ";
    case 0x093F: return "इ";
    case 0x0940: return "ई";
    case 0x0941: return "उ";
    case 0x0942: return "ऊ";
    case 0x0943: return "ऋ";
    case 0x0944: return "ॠ";
    case 0x0945: return "ऍ";
    case 0x0946: return "ऎ";
    case 0x0947: return "ई";
    case 0x0948: return "ऐ";
    case 0x0949: return "ऑ";
    case 0x094A: return "ऒ";
    case 0x094B: return "ओ";
    case 0x094C: return "औ";
    default: return {};
  }
}

// Agreement endings [1sg, 2sg, 3sg, 1pl, 2pl, 3pl] by gender.
constexpr std::array<std::string_view, 6> kPresent[3] = {
    {"ो", "ोस", "ो", "ो", "ा", "ात"},
    {"े", "ेस", "े", "ो", "ा", "ात"},
    {"ो", "ोस", "ं", "ो", "ा", "ात"},
};
// Rows are indexed by static_cast<int>(gender) and columns by slot(); these endings serve only
// verbs that are not ergative.
constexpr std::array<std::string_view, 6> kPerfective[3] = {
    {"ो", "ास", "ा", "ो", "ात", "े"},
    {"े", "ीस", "ी", "ो", "ात", "्या"},
    {"ो", "ं", "ं", "ो", "ी", "ी"},
};
// Subjunctive endings [sg, pl] by gender.
constexpr std::array<std::string_view, 2> kSubjunctive[3] = {{"ा", "े"}, {"ी", "्या"}, {"ं", "ी"}};
// Indexed by slot(). Entries that begin with a vowel sign go through join, so खा + ेल gives खाईल.
constexpr std::array<std::string_view, 6> kFuture = {"ेन", "शील", "ेल", "ू", "ाल", "तील"};

// Persons 0..2 occupy slots 0..2 in the singular and 3..5 in the plural, which is the [1sg .. 3pl]
// order of every row.
std::size_t slot(Person p, bool plural) { return static_cast<std::size_t>(p) + (plural ? 3 : 0); }

}  // namespace

// When the stem ends in a vowel sign and the suffix begins with one, the suffix's first sign is
// turned into its independent vowel; in every other case the two are simply concatenated.
std::string join(std::string_view stem, std::string_view suffix) {
  if (stem.empty() || suffix.empty() || !is_vowel_sign(utf8::last_code_point(stem))) {
    return concat(stem, suffix);
  }
  utf8::Decoded first = utf8::decode(suffix, 0);
  if (!is_vowel_sign(first.code_point)) return concat(stem, suffix);
  // ा followed by ा keeps a single ा: join("खा", "ायला") gives खायला, not खााला.
  if (stem.ends_with(kAa) && first.code_point == 0x093E) return concat(stem, suffix.substr(first.length));
  return concat(stem, independent(first.code_point), suffix.substr(first.length));
}

// Rows are keyed by their first field. Field 4 must hold exactly six comma-separated forms and
// field 5 exactly five, or the cell becomes none. An empty cell or "-" also means none. A later
// row for the same word replaces the earlier one.
const std::unordered_map<std::string_view, LexEntry>& lexicon() {
  static const auto table = [] {
    std::unordered_map<std::string_view, LexEntry> out;
    lexicon::for_each_line(embedded::text("mar/lexicon.tsv"), [&](std::string_view line) {
      std::vector<std::string_view> f = lexicon::split_fields(line);
      auto field = [&](std::size_t i) { return i < f.size() ? f[i] : std::string_view(); };
      out.insert_or_assign(f[0], LexEntry{lexicon::value(field(1)), lexicon::value(field(2)),
                                          lexicon::value(field(3)), lexicon::forms<6>(field(4)),
                                          lexicon::forms<5>(field(5)), lexicon::value(field(6)),
                                          lexicon::value(field(7)), lexicon::value(field(8)),
                                          field(9) == "erg"});
    });
    return out;
  }();
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The virama code point is passed to script::joiners_follow, and a text that fails the check is
  // refused before it is split.
  if (text.empty() || !script::joiners_follow(text, 0x094D)) return std::unexpected(Error{});
  auto [prefix, word] = text::split_phrase(text);
  // The word has to be longer than the ending, so that the stem is never empty.
  if (word.size() <= kEnding.size() || !word.ends_with(kEnding)) return std::unexpected(Error{});
  Verb v;
  v.prefix = prefix;
  v.word = word;
  v.stem = word.substr(0, word.size() - kEnding.size());
  const auto& table = lexicon();
  if (auto it = table.find(word); it != table.end()) v.entry = &it->second;
  const LexEntry* e = v.entry;
  // A lexicon cell takes the place of the rule-built base. Without one, करणे gives the present
  // base करत.
  v.present_base = e && e->present ? std::string(*e->present) : join(v.stem, "त");
  // A stem in ाह takes िल, as पाहणे and राहणे do: वाहिला, वाहिली.
  v.perfective_base = e && e->perfective ? std::string(*e->perfective)
                      : v.stem.ends_with("ाह") ? concat(v.stem, "िल")
                                               : join(v.stem, "ल");
  // Without a row, a causative in -वणे after a consonant (शिकवणे, बसवणे;
  // not धावणे, जेवणे) is transitive.
  if (e) {
    v.ergative = e->ergative;
  } else if (v.stem.ends_with("व") && utf8::length(v.stem) >= 3) {
    // व takes three bytes in UTF-8, so this is the stem without its final व. For शिकव that leaves
    // शिक, which ends in the consonant क (U+0915..U+0939 range) and is therefore ergative; धाव
    // leaves धा, which ends in a vowel sign and is not.
    const std::string_view before = std::string_view(v.stem).substr(0, v.stem.size() - 3);
    const char32_t c = utf8::last_code_point(before);
    v.ergative = c >= 0x0915 && c <= 0x0939;
  }
  v.subjunctive_base = e && e->subjunctive ? std::string(*e->subjunctive) : join(v.stem, "ाव");
  return v;
}

std::string Verb::present(Person person, Gender gender, bool plural) const {
  return concat(prefix, present_base, kPresent[static_cast<int>(gender)][slot(person, plural)]);
}

std::string Verb::perfective(Person person, Gender gender, bool plural) const {
  if (ergative) {
    // An ergative perfective does not agree with the subject. Its ending is े, except ेस in the
    // 2sg and ेत in the 2pl.
    std::string_view ending = person != Person::second ? "े" : plural ? "ेत" : "ेस";
    return concat(prefix, perfective_base, ending);
  }
  return concat(prefix, perfective_base,
                kPerfective[static_cast<int>(gender)][slot(person, plural)]);
}

std::string Verb::subjunctive(Gender gender, bool plural) const {
  return concat(prefix, subjunctive_base, kSubjunctive[static_cast<int>(gender)][plural ? 1 : 0]);
}

std::string Verb::future(Person person, bool plural) const {
  std::size_t i = slot(person, plural);
  // The lexicon's future holds complete forms indexed by slot(), so the stem is not used.
  if (entry && entry->future) return concat(prefix, (*entry->future)[i]);
  // After ाह the future's े is ी: पाहीन, राहील.
  if ((i == 0 || i == 2) && stem.ends_with("ाह")) {
    // Only the endings ेन and ेल, in slots 0 and 2, begin with े. The sign is cut off by its byte
    // length and ी is written in its place: पाह gives पाहीन.
    return concat(prefix, stem, "ी", kFuture[i].substr(std::string_view("े").size()));
  }
  return concat(prefix, join(stem, kFuture[i]));
}

std::string Verb::imperative(Person person, bool plural) const {
  // Maps to the order of Table::imperative, [2sg, 2pl, 1, 3sg, 3pl]; for the first person the
  // plural flag is ignored.
  std::size_t i = person == Person::second ? (plural ? 1 : 0)
                  : person == Person::first ? 2
                                            : (plural ? 4 : 3);
  if (entry && entry->imperative) return concat(prefix, (*entry->imperative)[i]);
  switch (i) {
    // A stem in ाह ends its 2sg in ा (पाहा, राहा).
    case 0: return stem.ends_with("ाह") ? concat(prefix, stem, kAa) : concat(prefix, stem);
    // join merges this ा with a stem that ends in ा: खा stays खा.
    case 1: return concat(prefix, join(stem, "ा"));
    case 2: return concat(prefix, join(stem, "ू"));
    // After ा the 3rd person's ो is carried by व: खावो, न्हावोत.
    case 3: return concat(prefix, stem.ends_with(kAa) ? concat(stem, "वो") : join(stem, "ो"));
    default: return concat(prefix, stem.ends_with(kAa) ? concat(stem, "वोत") : join(stem, "ोत"));
  }
}

Table Table::build(const Verb& v) {
  Table t;
  const LexEntry* e = v.entry;
  t.infinitive = concat(v.prefix, v.word);
  t.completive = e && e->completive ? concat(v.prefix, *e->completive)
                                    : concat(v.prefix, join(v.stem, "ून"));
  t.purposive = e && e->purposive ? concat(v.prefix, *e->purposive)
                                  : concat(v.prefix, join(v.stem, "ायला"));
  t.prospective = e && e->prospective ? concat(v.prefix, *e->prospective)
                                      : concat(v.prefix, v.stem, "णार");
  // i goes through the slot order: person i % 3, with the plural for i >= 3, so slot(p, plural)
  // equals i.
  for (std::size_t i = 0; i < 6; ++i) {
    Person p = static_cast<Person>(i % 3);
    bool plural = i >= 3;
    t.present_masculine[i] = v.present(p, Gender::masculine, plural);
    t.present_feminine[i] = v.present(p, Gender::feminine, plural);
    t.perfective_masculine[i] = v.perfective(p, Gender::masculine, plural);
    t.perfective_feminine[i] = v.perfective(p, Gender::feminine, plural);
    // In the subjunctive, i % 3 selects the gender instead of the person, which gives the row
    // [masc sg, fem sg, neut sg, masc pl, fem pl, neut pl].
    t.subjunctive[i] = v.subjunctive(static_cast<Gender>(i % 3), plural);
    t.future[i] = v.future(p, plural);
  }
  t.imperative = {v.imperative(Person::second, false), v.imperative(Person::second, true),
                  v.imperative(Person::first, false), v.imperative(Person::third, false),
                  v.imperative(Person::third, true)};
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive in -णे, as the verb is cited."),
    attribute<&Table::completive>("completive").means(
        "Completive (conjunctive) participle in -ऊन: \"having done\"."),
    attribute<&Table::purposive>("purposive").means(
        "Purposive infinitive in -आयला: \"in order to do\"."),
    attribute<&Table::prospective>("prospective").means(
        "Prospective participle in -णार, the \"will/going to\" form that takes the copula."),
    attribute<&Table::present_masculine>("present_masculine").means(
        "Simple present, masculine subject: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::present_feminine>("present_feminine").means(
        "Simple present, feminine subject: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::perfective_masculine>("perfective_masculine").means(
        "Simple past (perfective in -ल-), masculine subject: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]. A transitive verb agrees with its object, not its subject: the rows give the neuter singular of a verb without an object (मी केले, तू केलेस), the same for both genders."),
    attribute<&Table::perfective_feminine>("perfective_feminine").means(
        "Simple past (perfective in -ल-), feminine subject: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a transitive verb's as in perfective_masculine."),
    attribute<&Table::subjunctive>("subjunctive").means(
        "Subjunctive of obligation in -आवा (\"should do\"), agreeing with the object: "
        "[masc sg, fem sg, neut sg, masc pl, fem pl, neut pl]."),
    attribute<&Table::future>("future").means("Future: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative and hortative: [2sg, 2pl, 1, 3sg, 3pl]."),
};

}  // namespace

// The letters, vowel signs and marks of the Devanagari block that Marathi
// writes (ळ, ऱ and ॲ among them); no digits, dandas, OM or stress marks.
bool Language::writes(char32_t c) {
  // Zero-width non-joiner and joiner are accepted here; whether they follow a virama is checked in
  // from_infinitive.
  if (c == 0x200C || c == 0x200D) return true;  // after a virama only
  if (c < 0x0900 || c > 0x097F) return false;
  // These exclusions remove OM and the stress marks, then the dandas, the digits and the
  // abbreviation signs.
  if (c >= 0x0950 && c <= 0x0954) return false;
  if (c >= 0x0964 && c <= 0x0971) return false;
  return true;
}

// Only verbs that have a row in the lexicon table count as known; verbs built entirely by rule do
// not.
bool Language::known(const Verb& verb) { return verb.entry != nullptr; }

const python::ClassSpec& Language::class_spec() {
  // Built once at compile time from kAttributes; the docstring repeats the row orders that
  // Table::build fills.
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "MarathiConjugation",
      "The conjugation of one Marathi verb (reference page: docs/languages/mar.md). Person rows\n"
      "are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the subjunctive row is [masc sg,\n"
      "fem sg, neut sg, masc pl, fem pl, neut pl]; the imperative is [2sg,\n"
      "2pl, 1, 3sg, 3pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::mar
