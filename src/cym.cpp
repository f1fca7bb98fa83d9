#include "cym.hpp"

#include <utility>

#include "embedded.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::cym {

using text::concat;

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::verbal_noun>("verbal_noun").means(
        "The verbal noun, by which a Welsh verb is cited."),
    attribute<&Table::present>("present").means(
        "Literary present (also future): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]; a cell is "
        "None where neither the override table nor the stem rule gives it."),
    attribute<&Table::imperfect>("imperfect").means(
        "Literary imperfect (also conditional): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]; a "
        "cell is None where neither the override table nor the stem rule gives it."),
    attribute<&Table::preterite>("preterite").means(
        "Literary preterite (simple past): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]; a cell is "
        "None where neither the override table nor the stem rule gives it."),
    attribute<&Table::pluperfect>("pluperfect").means(
        "Literary pluperfect: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]; a cell is None where "
        "neither the override table nor the stem rule gives it."),
    attribute<&Table::subjunctive>("subjunctive").means(
        "Literary present subjunctive: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]; a cell is None "
        "where neither the override table nor the stem rule gives it."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 3sg, 1pl, 2pl, 3pl, impersonal]; a cell is None where neither the "
        "override table nor the stem rule gives it."),
    attribute<&Table::participle>("participle").means(
        "Past participle (verbal adjective) in -edig; None where neither the override table nor "
        "the stem rule gives it."),
};

constexpr std::u32string_view kVowels = U"aeiouwyâêîôûŵŷàèìòùáéíóúäëïöü";

bool is_vowel(char32_t c) { return script::one_of(c, kVowels); }

const Overrides kNoCells{};

// The endings of each table by person: 1sg, 2sg, 3sg, 1pl, 2pl, 3pl,
// impersonal.  The imperative has no 1sg (nullopt).
using Endings = std::array<std::optional<std::string_view>, 7>;
constexpr Endings kPrs = {"af", "i", "", "wn", "wch", "ant", "ir"};
constexpr Endings kIpf = {"wn", "it", "ai", "em", "ech", "ent", "id"};
constexpr Endings kPst = {"ais", "aist", "odd", "asom", "asoch", "asant", "wyd"};
constexpr Endings kPpf = {"aswn", "asit", "asai", "asem", "asech", "asent", "asid"};
constexpr Endings kSbjv = {"wyf", "ych", "o", "om", "och", "ont", "er"};
constexpr Endings kImp = {std::nullopt, "", "ed", "wn", "wch", "ent", "er"};

// What the rule makes of each column of kTags, read off its feature tag once
// at compile time: the endings of its table and the person's place in them,
// or no endings (the verbal noun, the participle).
struct Column {
  const Endings* endings = nullptr;
  int index = -1;  // -1: a person the endings do not have
};

constexpr Column column_of(std::string_view tag) {
  if (!tag.starts_with("V;LIT;")) return {};
  const Endings* endings = tag.ends_with("IMP")                  ? &kImp
                           : tag.ends_with("SBJV")               ? &kSbjv
                           : tag.find("IND;PST;PFV") != tag.npos ? &kPpf
                           : tag.ends_with("IND;PST")            ? &kPst
                           : tag.ends_with("IND;IPFV")           ? &kIpf
                           : tag.ends_with("IND;PRS")            ? &kPrs
                                                                 : nullptr;
  if (!endings) return {};
  // (the features past the tag's end are empty)
  const auto parts = lexicon::features_of(tag).items;
  if (parts[2] == "4") return {endings, 6};
  if (lexicon::features_of(tag).size < 4) return {endings, -1};
  const int person = parts[2] == "1" ? 0 : parts[2] == "2" ? 1 : parts[2] == "3" ? 2 : -1;
  if (person < 0) return {endings, -1};
  return {endings, person + (parts[3] == "SG" ? 0 : 3)};
}

constexpr std::array<Column, kTags.size()> kColumns = [] {
  std::array<Column, kTags.size()> out{};
  for (std::size_t i = 0; i < kTags.size(); ++i) out[i] = column_of(kTags[i]);
  return out;
}();

// The columns of the verbal noun and the participle.
constexpr std::size_t column(std::string_view tag) {
  for (std::size_t i = 0; i < kTags.size(); ++i) {
    if (kTags[i] == tag) return i;
  }
  return kTags.size();
}
constexpr std::size_t kVerbalNoun = column("V;V.MSDR");
constexpr std::size_t kParticipleColumn = column("V;V.PTCP");
static_assert(kVerbalNoun < kTags.size() && kParticipleColumn < kTags.size());

bool is_consonant(char c) {
  return c >= 'a' && c <= 'z' && std::string_view("aeiouwy").find(c) == std::string_view::npos;
}

// The stem of a one-syllable verb in a plain a (can-, tal-, car-, gall-,
// lladd-, cadw-) takes e before -i, -ir, -id, -ais, -aist, -wch and -ych:
// ceni, cenir, cenid, cenais, cenaist, cenwch, cenych (but canit); so does
// a stem in aw of any length (addaw-: addewais, addewch; gadaw-: gadewi).
// Empty when the stem is of another shape.
std::string affect(std::string_view stem) {
  if (stem.size() > 2 && stem.ends_with("aw") && is_consonant(stem[stem.size() - 3])) {
    return concat(stem.substr(0, stem.size() - 2), "ew");
  }
  // a w after a consonant at the end (cadw) is no vowel of its own
  if (stem.size() > 2 && stem.ends_with("w") && is_consonant(stem[stem.size() - 2])) {
    std::string inner = affect(stem.substr(0, stem.size() - 1));
    return inner.empty() ? inner : concat(inner, "w");
  }
  std::size_t vowel = std::string_view::npos;
  std::size_t groups = 0;
  bool in = false;
  for (std::size_t i = 0; i < stem.size();) {
    utf8::Decoded d = utf8::decode(stem, i);
    bool v = is_vowel(d.code_point);
    if (v && !in) ++groups;
    if (v) vowel = (in || d.code_point != U'a') ? std::string_view::npos : i;
    in = v;
    i += d.length;
  }
  if (groups != 1 || vowel == std::string_view::npos || in) return {};
  if (vowel + 1 < stem.size() && is_vowel(static_cast<unsigned char>(stem[vowel + 1]))) return {};
  return concat(stem.substr(0, vowel), "e", stem.substr(vowel + 1));
}

// The syllables of a word: its groups of vowels, where a w between two
// vowels is a consonant (cly-wed, ca-dw is two: the w after d is a vowel).
std::size_t syllables(std::string_view word) {
  std::size_t n = 0;
  bool in = false;
  char32_t before = 0;
  for (std::size_t i = 0; i < word.size();) {
    utf8::Decoded d = utf8::decode(word, i);
    i += d.length;
    bool v = is_vowel(d.code_point);
    if (d.code_point == U'w' && in && i < word.size() &&
        is_vowel(utf8::decode(word, i).code_point) && before != U'w') {
      v = false;  // clywed, tywydd: the w opens the next syllable
    }
    if (v && !in) ++n;
    in = v;
    before = d.code_point;
  }
  return n;
}

// A doubled n or r at the end of a stem is written single when the stress
// moves past it (plannu: planasom, cynnau: cyneuaf).
std::string_view single(std::string_view stem) {
  if (stem.ends_with("nn") || stem.ends_with("rr")) return stem.substr(0, stem.size() - 1);
  return stem;
}

// A doubled n or r inside the stem, after its first syllable and before a
// vowel, is written single once an ending moves the stress onto the vowel
// after it: annog -> anogaf, cynnull -> cynullaf, ennill -> enillaf.
std::string single_inside(std::string_view stem) {
  for (std::size_t i = 1; i + 2 < stem.size(); ++i) {
    const char c = stem[i];
    if ((c == 'n' || c == 'r') && stem[i + 1] == c && !is_consonant(stem[i - 1]) &&
        !is_consonant(stem[i + 2]) && stem[i - 1] != 'w') {
      return concat(stem.substr(0, i), stem.substr(i + 1));
    }
  }
  return std::string(stem);
}

// The vowel w of a last syllable closed by consonants turns y once an ending
// follows: cyffwrdd -> cyffyrddaf, meddwl -> meddylir.  Empty when the word
// has no such syllable.
std::string w_to_y(std::string_view word) {
  const std::size_t w = word.rfind('w');
  if (w == std::string_view::npos || w == 0 || w + 1 >= word.size()) return {};
  if (!is_consonant(word[w - 1])) return {};
  for (std::size_t i = w + 1; i < word.size(); ++i) {
    if (!is_consonant(word[i])) return {};
  }
  return concat(word.substr(0, w), "y", word.substr(w + 1));
}

// True when the word ends in a vowel and one consonant, a digraph (dd, ll,
// th, ch, ff, ng, rh, ph) or a doubled nn, rr counting as one: meth, plann,
// gwen, but not golch, gwerth, dysg.
bool one_consonant(std::string_view word) {
  std::size_t n = word.size();
  if (n < 2 || !is_consonant(word[n - 1])) return false;
  static constexpr std::string_view kDigraphs[] = {"dd", "ll", "th", "ch", "ff",
                                                   "ng", "rh", "ph", "nn", "rr"};
  for (std::string_view d : kDigraphs) {
    if (word.ends_with(d)) {
      n -= 2;
      return n > 0 && !is_consonant(word[n - 1]);
    }
  }
  return !is_consonant(word[n - 2]);
}

// The literary 3sg present of a word whose last vowel is a lone o: the o
// turns y, and an a or o in the syllable before turns e (agor -> egyr,
// dangos -> dengys, gosod -> gesyd, colli -> cyll, torr- -> tyr).  Empty
// for a word of another shape.
std::string affected_third(std::string_view word) {
  const std::size_t o = word.find_last_of("aeiouwy");
  if (o == std::string_view::npos || word[o] != 'o' || o + 1 >= word.size()) return {};
  if (o > 0 && !is_consonant(word[o - 1])) return {};
  for (std::size_t i = o + 1; i < word.size(); ++i) {
    if (!is_consonant(word[i])) return {};
  }
  std::string third = concat(word.substr(0, o), "y", word.substr(o + 1));
  if (third.ends_with("rr") || third.ends_with("nn")) third.pop_back();
  // the vowel of the syllable before, when it stands alone
  const std::size_t before = o == 0 ? std::string_view::npos
                                    : word.substr(0, o).find_last_of("aeiouwy");
  if (before != std::string_view::npos && (word[before] == 'a' || word[before] == 'o') &&
      (before == 0 || is_consonant(word[before - 1]))) {
    bool closed = true;
    for (std::size_t i = before + 1; i < o; ++i) closed = closed && is_consonant(word[i]);
    if (closed) third[before] = 'e';
  }
  return third;
}

// An h lost before the unstressed last syllable of a verbal noun comes back
// once an ending puts the stress on that syllable: aros -> arhosaf, ymaros
// -> ymarhosaf, amau -> amheuaf (as in arholi, amheuaeth).  It stands after a
// single r, m or n that follows the verb's first vowel and opens the last
// syllable in a vowel; a verb of another shape (siarad, agor, annog, anfon)
// has none.  The stem with the h, or empty.
std::string h_before_stress(std::string_view vn, std::string_view stem) {
  std::size_t start = vn.starts_with("ym") ? 2 : 0;
  if (syllables(vn.substr(start)) != 2 || stem.size() < start + 3 || vn.size() < start + 3) {
    return {};
  }
  if (!std::string_view("aeo").contains(vn[start])) return {};
  const char c = vn[start + 1];
  if (c != 'r' && c != 'm' && c != 'n') return {};
  // (a doubled consonant has none: annog -> anogaf)
  if (is_consonant(vn[start + 2]) || vn[start + 2] == 'w' || stem[start + 1] != c ||
      is_consonant(stem[start + 2])) {
    return {};
  }
  return concat(stem.substr(0, start + 2), "h", stem.substr(start + 2));
}

// Verbs whose stem is not the verbal noun's shape, and the compounds made
// on them (the ending of the verbal noun, the ending of the stem): gadael,
// ymadael -> gadaw-, ymadaw-; dwyn, ymddwyn -> dyg-, ymddyg-; cymryd,
// ymgymryd -> cymer-, ymgymer-; sefyll, gwrthsefyll -> saf-; gweld, ymweld,
// cyfweld -> gwel-, ymwel-, cyfwel-; dweud -> dywed-.
// saf- keeps its a before every ending (safi, safwch).
// The endless cells of dwyn have w (ymddwg).
struct Family {
  std::string_view noun, stem, bare = {};
  bool affected = true;
};
constexpr Family kFamilies[] = {
    {"adael", "adaw"},          {"dwyn", "dyg", "dwg"}, {"ymryd", "ymer"},
    {"sefyll", "saf", {}, false}, {"weld", "wel"},        {"dweud", "dywed"},
};

}  // namespace

// The stem of the rules, from the shape of the verbal noun: a final vowel
// dropped (dysgu -> dysg, cofio -> cofi), but not the diphthong -ae
// (chwarae) nor a w after a consonant (cadw, galw); -oi leaves a stem in o
// (cloi -> clo); -hau and -áu keep a stressed a (mwynha, casa); another -au
// becomes eu (dechreu, cyneu); -ndo and -ddo take -aw (gwrandaw, addaw);
// -ian and -ias leave an i-stem (loncian -> lonci, lluddias -> lluddi), -al
// takes one (atal -> atali, dal -> dali); the endings -ed, -eg and -yd of
// longer verbal nouns fall (cerdded -> cerdd, clywed -> clyw, rhedeg ->
// rhed, dychwelyd -> dychwel), and so does -aeth (marchogaeth -> marchog).
// A verbal noun without an ending keeps its shape in the endless cells
// (3sg present, 2sg imperative) and changes it before an ending: a doubled
// n or r inside it is written single (annog -> anog-), a closed last w
// turns y (cyffwrdd -> cyffyrdd-).
void guess_stem(Verb& verb) {
  const std::string_view vn = verb.verbal_noun;
  verb.stem = std::string(cym::stem(vn));
  // A verbal noun that is one vowel keeps it as its stem: no cell is empty.
  if (verb.stem.empty()) verb.stem = verb.verbal_noun;
  for (const Family& f : kFamilies) {
    if (vn.ends_with(f.noun)) {
      verb.stem = concat(vn.substr(0, vn.size() - f.noun.size()), f.stem);
      if (verb.stem.ends_with("aw")) verb.shape = Verb::Shape::kAw;
      if (!f.affected) verb.affected = verb.stem;
      if (!f.bare.empty()) {
        verb.bare = concat(vn.substr(0, vn.size() - f.noun.size()), f.bare);
      }
      return;
    }
  }
  // chwarae keeps its diphthong: chwaraeaf, chwaraeodd; so does cau on
  // cae- (caeaf, caeodd)
  if (vn.ends_with("ae")) verb.stem = verb.verbal_noun;
  if (vn.size() > 2 && vn.ends_with("au") && syllables(vn) == 1 && is_consonant(vn[0])) {
    verb.stem = concat(vn.substr(0, vn.size() - 1), "e");
    return;
  }
  // cadw, galw, edliw: the w is the stem's own
  if (vn.size() > 1 && vn.ends_with("w")) {
    verb.stem = verb.verbal_noun;
    // clyw-, edliw-: clywsom, like addaw-
    if (vn.size() > 2 && !is_consonant(vn[vn.size() - 2])) verb.shape = Verb::Shape::kAw;
  }
  // compounds of bod (cyfarfod, darfod, canfod, hanfod, adnabod): the
  // present on -fydd- (cyfarfyddaf), the preterite and pluperfect on -fu-
  // (cyfarfûm, cyfarfuasai); trafod and dyfod are no compounds of it
  if (vn.ends_with("arfod") || vn.ends_with("anfod") || vn.ends_with("nabod")) {
    verb.stem = concat(vn.substr(0, vn.size() - 2), "ydd");
    verb.shape = Verb::Shape::kBod;
    return;
  }
  if (vn.size() > 2 && vn.ends_with("oi")) {
    verb.stem = std::string(vn.substr(0, vn.size() - 1));
    verb.shape = Verb::Shape::kO;
    return;
  }
  if (vn.size() > 2 && vn.ends_with("al") && is_consonant(vn[vn.size() - 3])) {
    verb.stem = concat(vn, "i");
    verb.bare = verb.verbal_noun;
    return;
  }
  const std::size_t n = syllables(vn);
  if (n < 2) return;
  if (vn.ends_with("hau")) {
    verb.stem = std::string(vn.substr(0, vn.size() - 1));
    verb.shape = Verb::Shape::kStressedA;
  } else if (vn.ends_with("áu")) {
    verb.stem = concat(vn.substr(0, vn.size() - std::string_view("áu").size()), "a");
    verb.shape = Verb::Shape::kStressedA;
    verb.circumflex = true;
  } else if (vn.ends_with("au")) {
    verb.stem = concat(single(vn.substr(0, vn.size() - 2)), "eu");
    verb.shape = Verb::Shape::kEu;
    // amau -> amheu-: its endless cells are the stem and a (amheua)
    if (std::string h = h_before_stress(vn, verb.stem); !h.empty()) {
      verb.unstressed = std::exchange(verb.stem, std::move(h));
      verb.bare = concat(verb.stem, "a");
    }
  } else if (vn.ends_with("ndo") || vn.ends_with("ddo")) {
    // gwrando -> gwrandaw, addo -> addaw
    verb.stem = concat(vn.substr(0, vn.size() - 1), "aw");
    verb.shape = Verb::Shape::kAw;
  } else if (vn.ends_with("ain") && vn.size() > 4 && is_consonant(vn[vn.size() - 4])) {
    // the ending -ain falls: llefain -> llef-, ochain -> och-
    verb.stem = std::string(vn.substr(0, vn.size() - 3));
  } else if (vn.ends_with("ian") || vn.ends_with("ias")) {
    verb.stem = std::string(vn.substr(0, vn.size() - 2));
  } else if (n > 2 && vn.ends_with("aeth")) {
    verb.stem = std::string(vn.substr(0, vn.size() - 4));
  } else if ((vn.ends_with("ed") || vn.ends_with("eg") || vn.ends_with("yd"))) {
    std::string_view rest = vn.substr(0, vn.size() - 2);
    // amgyffred keeps its ending: only after d, w, f, i, l, n does it fall
    const char last = rest.empty() ? 0 : rest.back();
    // ysgwyd keeps its diphthong wy
    if (std::string_view("dwfiln").find(last) != std::string_view::npos && !vn.ends_with("wyd")) {
      verb.stem = std::string(rest);
      if (rest.size() > 1 && last == 'w' && !is_consonant(rest[rest.size() - 2])) {
        verb.shape = Verb::Shape::kAw;
      }
    }
  }
  // A stem of more than one syllable that lost a vowel takes -a where no
  // ending follows: cysylltu -> cysyllta, ysgrifennu -> ysgrifenna (but
  // dysgu -> dysg).
  // So does a stem of one syllable closed by one consonant: methu -> metha,
  // plannu -> planna (but golchi -> golch, gwerthu -> gwerth).
  if (verb.shape == Verb::Shape::kPlain && verb.stem.size() + 1 == vn.size() &&
      !verb.stem.ends_with("i") && (syllables(verb.stem) > 1 || one_consonant(verb.stem))) {
    verb.bare = concat(verb.stem, "a");
  }
  // agor -> egyr, and one syllable before a vowel: colli -> cyll (but
  // ysbrydoli -> ysbrydola)
  if (verb.shape == Verb::Shape::kPlain && !verb.stem.ends_with("i") &&
      (verb.stem == vn || (verb.stem.size() + 1 == vn.size() && syllables(verb.stem) == 1))) {
    verb.third = affected_third(verb.stem);
  }
  if (verb.stem == vn && verb.shape == Verb::Shape::kPlain) {
    std::string changed = w_to_y(vn);
    if (changed.empty()) changed = single_inside(vn);
    // a verbal noun in -wl or -wyl takes an i-stem: meddwl -> meddyli-,
    // disgwyl -> disgwyli-; so does one of two syllables or more in -id or
    // -ig: newid -> newidi-, cyfnewid -> cyfnewidi-, erlid -> erlidi-,
    // cynnig -> cynigi- (but edrych -> edrych-, gofyn -> gofynn-)
    if (vn.ends_with("wl") || vn.ends_with("wyl") ||
        ((vn.ends_with("id") || vn.ends_with("ig")) && n > 1)) {
      changed += "i";
    } else if (std::string h = h_before_stress(vn, changed); !h.empty()) {
      // aros -> arhos-, but arosasom, arosedig
      verb.unstressed = std::move(changed);
      changed = std::move(h);
    }
    if (changed != vn) {
      verb.bare = verb.verbal_noun;
      verb.stem = std::move(changed);
    }
  }
}

const lexicon::RowTable& overrides() {
  static const lexicon::RowTable table =
      lexicon::parse_row_table(embedded::text("cym/overrides.tsv"), kTags);
  return table;
}

namespace {

// The override table with each row laid out by column, built once from
// overrides(), so that a verb finds its overrides without hashing tags.
const std::unordered_map<std::string_view, Overrides>& overrides_by_column() {
  static const std::unordered_map<std::string_view, Overrides> table = [] {
    std::unordered_map<std::string_view, Overrides> out;
    for (const auto& [lemma, cells] : overrides()) {
      Overrides& row = out[lemma];
      for (std::size_t i = 0; i < kTags.size(); ++i) {
        if (const std::string_view* cell = lexicon::find_cell(cells, kTags[i])) row[i] = *cell;
      }
    }
    return out;
  }();
  return table;
}

}  // namespace

std::string_view stem(std::string_view word) {
  if (word.empty()) return word;
  utf8::Decoded last = utf8::decode_before(word, word.size());
  if (is_vowel(last.code_point)) return word.substr(0, word.size() - last.length);
  return word;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const auto& table = overrides_by_column();
  // The frame hands the citation lower-cased (Dysgu is dysgu).
  if (text.empty() || text.find(' ') != std::string_view::npos) return std::unexpected(Error{});
  std::string word(text);
  auto row = table.find(word);
  Verb verb{std::move(word), row != table.end() ? &row->second : &kNoCells, {}, {}, {}, {}, {},
            Shape::kPlain, false};
  guess_stem(verb);
  // a stem that keeps its vowel holds itself as its affected form
  if (verb.affected.empty()) verb.affected = affect(verb.stem);
  return verb;
}

std::optional<std::string> Verb::form(std::size_t column) const {
  if (const std::string_view cell = (*cells)[column]; !cell.empty()) return std::string(cell);
  return rule(column);
}

std::optional<std::string> Verb::rule(std::size_t column) const {
  if (column == kVerbalNoun) return verbal_noun;
  if (column == kParticipleColumn) {
    if (shape == Shape::kStressedA) return concat(stem.substr(0, stem.size() - 1), "edig");
    if (shape == Shape::kO) return concat(stem, "ëdig");
    return concat(single(unstressed.empty() ? stem : unstressed), "edig");
  }
  const Endings* const endings = kColumns[column].endings;
  const int index = kColumns[column].index;
  if (!endings || index < 0) return std::nullopt;
  const std::optional<std::string_view> found = (*endings)[index];
  if (!found) return std::nullopt;
  std::string_view ending = *found;
  if (endings == &kPrs && index == 2 && !third.empty()) return third;
  if (ending.empty()) {
    if (!bare.empty()) return bare;
    if (shape == Shape::kEu) return verbal_noun;
  }
  // A stem in i (cofio -> cofi) takes no second i (cofir, cofit), writes
  // -ech for -ych (cofiech), and the empty endings become a (cofia).
  if (stem.ends_with("i")) {
    if (ending.starts_with("i")) ending.remove_prefix(1);
    else if (ending == "ych") ending = "ech";
    else if (ending.empty()) ending = "a";
  }
  if (shape == Shape::kStressedA) return stressed_a(ending);
  if (shape == Shape::kO) return o_stem(ending);
  if (shape == Shape::kBod && (endings == &kPst || endings == &kPpf)) {
    // the -ydd of the stem gives way to the preterite of bod
    constexpr std::array<std::string_view, 7> kBu = {"ûm", "uost", "u", "uom", "uoch", "uont",
                                                     "uwyd"};
    const std::string_view before = std::string_view(stem).substr(0, stem.size() - 3);
    if (endings == &kPst) return concat(before, kBu[static_cast<std::size_t>(index)]);
    return concat(before, "u", ending);
  }
  const bool affecting = !affected.empty() &&
                         (ending == "i" || ending == "ir" || ending == "id" || ending == "ych" ||
                          ending == "wch" || ending == "ais" || ending == "aist");
  std::string_view base = affecting ? std::string_view(affected) : std::string_view(stem);
  if (ending.starts_with("as")) {
    if (!unstressed.empty()) base = unstressed;
    base = single(base);
    // addaw-: addawsom, addawswn
    if (shape == Shape::kAw) ending.remove_prefix(1);
  }
  // a stem in w takes one w: cadwn, cedwch, addawyd
  if (base.ends_with("w") && ending.starts_with("w")) ending.remove_prefix(1);
  return concat(base, ending);
}

// A stem in o (clo-) meets the endings in o and a: the o of -odd falls
// (clodd), -o is the stem itself, -om, -och, -ont make a long ô (clôm);
// -ais, -aist lose their a (clois) and -as- turns -es- (cloesom).
std::string Verb::o_stem(std::string_view ending) const {
  const std::string_view s = stem;
  if (ending == "odd") return concat(s, "dd");
  if (ending == "o") return std::string(s);
  if (ending.starts_with("o")) return concat(s.substr(0, s.size() - 1), "ô", ending.substr(1));
  if (ending == "ais" || ending == "aist") return concat(s, ending.substr(1));
  if (ending.starts_with("as")) return concat(s, "e", ending.substr(1));
  return concat(s, ending);
}

// A stem in stressed a (mwynha-, casa-) meets the ending: a + a is one a
// (mwynhaf, mwynhasom), long in -ânt and -âi (and -âf after á: casâf);
// before i, y and -wch the a turns e (mwynhei, mwynheir, mwynheais,
// mwynheych, mwynhewch), though -it keeps it (mwynhait).
std::string Verb::stressed_a(std::string_view ending) const {
  const std::string_view s = stem;
  const std::string_view before = s.substr(0, s.size() - 1);
  if (ending == "af") return concat(before, circumflex ? "âf" : "af");
  if (ending == "ant") return concat(before, "ânt");
  if (ending == "ai") return concat(before, "âi");
  if (ending == "ais" || ending == "aist") return concat(before, "e", ending);
  if (ending.starts_with("a")) return concat(s, ending.substr(1));
  if (ending == "i" || ending == "ir" || ending == "id" || ending == "wch" || ending == "ych") {
    return concat(before, "e", ending);
  }
  if (ending.empty() && circumflex) return concat(before, "â");
  return concat(s, ending);
}

namespace {

// The cells of the columns of range R, in order, each made in its place in
// the row.
template <lexicon::TagRange R>
std::array<std::optional<std::string>, R.count> cells(const Verb& verb) {
  static_assert(R.first + R.count <= kTags.size(), "tag range past the end of the tag list");
  return [&verb]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<std::optional<std::string>, R.count>{verb.form(R.first + I)...};
  }(std::make_index_sequence<R.count>{});
}

}  // namespace

Table Table::build(const Verb& verb) {
  return Table{
      verb.verbal_noun,
      cells<kPresent>(verb),
      cells<kImperfect>(verb),
      cells<kPreterite>(verb),
      cells<kPluperfect>(verb),
      cells<kSubjunctive>(verb),
      cells<kImperative>(verb),
      verb.form(kParticipleColumn),
  };
}

// A verb with a row of the override table, or a verb of the source.  A
// compound of bod found by its ending (cyfarfod, adnabod) takes the
// endings of bod's preterite by rule, not a row, and is known only when
// listed itself.
bool Language::known(const Verb& verb) {
  return verb.cells != &kNoCells || lexicon::attested("cym", verb.verbal_noun);
}

bool Language::writes(char32_t c) {
  // The Welsh alphabet is written with the Latin letters (j, k, q, v, x, z
  // in loans) and the vowels a e i o u w y with circumflex, grave, acute and
  // diaeresis; apostrophe and hyphen occur in compounds.
  static constexpr std::u32string_view kMarked =
      U"âêîôûŵŷàèìòùẁỳáéíóúẃýäëïöüẅÿÂÊÎÔÛŴŶÀÈÌÒÙẀỲÁÉÍÓÚẂÝÄËÏÖÜẄŸ'-\u2019";
  return script::is_basic_latin_letter(c) || script::one_of(c, kMarked);
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "WelshConjugation", "The conjugation table of one Welsh verb.", kAttributes);
  return spec;
}

}  // namespace zelvo::cym
