#include "jpn.hpp"

#include "python/record.hpp"

#include <array>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "unicode.hpp"
#include "text.hpp"

namespace zelvo::jpn {

using text::concat;

namespace {

constexpr std::array<std::string_view, 8> kClassNames = {
    "ichidan", "godan", "godan_iku", "godan_u", "rspecial", "suru", "zuru", "kuru"};

// A godan verb's final kana and its a-, i- and e-row counterparts: the
// irrealis takes the a-row, the continuative the i-row, the hypothetical and
// the imperative the e-row.
struct KanaRow {
  std::string_view final, a, i, e;
};
constexpr KanaRow kKanaRows[] = {
    {"う", "わ", "い", "え"}, {"く", "か", "き", "け"}, {"ぐ", "が", "ぎ", "げ"},
    {"す", "さ", "し", "せ"}, {"つ", "た", "ち", "て"}, {"ぬ", "な", "に", "ね"},
    {"ぶ", "ば", "び", "べ"}, {"む", "ま", "み", "め"}, {"る", "ら", "り", "れ"},
};

// Any other final character stays as it is in every row.
KanaRow row_of(std::string_view final) {
  for (const KanaRow& row : kKanaRows) {
    if (row.final == final) return row;
  }
  return {final, final, final, final};
}

// The euphonic past (onbin) of the godan-type classes, replacing the final.
std::string_view past_ending(VerbClass c, std::string_view final) {
  if (c == VerbClass::godan_iku) return "った";
  if (c == VerbClass::godan_u) return "うた";
  if (final == "く") return "いた";
  if (final == "ぐ") return "いだ";
  if (final == "す") return "した";
  if (final == "ぬ" || final == "ぶ" || final == "む") return "んだ";
  return "った";
}

// D without `suffix`, or D itself when it does not end in it.
std::string_view without_suffix(std::string_view d, std::string_view suffix) {
  return d.ends_with(suffix) ? d.substr(0, d.size() - suffix.size()) : d;
}

std::string godan_form(VerbClass c, std::string_view d, int index) {
  const auto [head, final] = split_last(d);
  const KanaRow row = row_of(final);
  switch (index) {
    case 1: return concat(head, c == VerbClass::rspecial ? "い" : row.i);
    case 2: return concat(head, row.a);
    case 3: return concat(head, row.e);
    // The honorific verbs command with -い: なさい, ください, いらっしゃい.
    case 4: return concat(head, c == VerbClass::rspecial ? "い" : row.e);
    default: return concat(head, past_ending(c, final));
  }
}

std::string ichidan_form(std::string_view d, int index) {
  const std::string_view head = split_last(d).first;
  constexpr std::string_view kEndings[] = {"", "", "", "れ", "ろ", "た"};
  // くれる (give me) commands with the bare stem: くれ, not くれろ.
  if (index == 4 && (d == "くれる" || d == "呉れる")) return std::string(head);
  return concat(head, kEndings[index]);
}

// する and ずる verbs: the prefix before the auxiliary stays, the rest is
// replaced by a fixed ending per base.
std::string sahen_form(std::string_view d, bool voiced, int index) {
  constexpr std::string_view kSuru[] = {"", "し", "し", "すれ", "しろ", "した"};
  constexpr std::string_view kZuru[] = {"", "じ", "じ", "ずれ", "じろ", "じた"};
  const std::string_view prefix = without_suffix(d, voiced ? "ずる" : "する");
  return concat(prefix, voiced ? kZuru[index] : kSuru[index]);
}

// 来る: in kana the whole くる changes (き, こ, くれ, こい, きた); in the kanji
// spelling 来 stays and only the kana after it changes.
std::string kuru_form(std::string_view d, int index) {
  if (d.ends_with("くる")) {
    constexpr std::string_view kEndings[] = {"", "き", "こ", "くれ", "こい", "きた"};
    return concat(d.substr(0, d.size() - std::string_view("くる").size()), kEndings[index]);
  }
  constexpr std::string_view kEndings[] = {"", "", "", "れ", "い", "た"};
  return concat(split_last(d).first, kEndings[index]);
}

}  // namespace

std::optional<VerbClass> class_from_name(std::string_view name) {
  for (std::size_t i = 0; i < kClassNames.size(); ++i) {
    if (kClassNames[i] == name) return static_cast<VerbClass>(i);
  }
  return std::nullopt;
}

const Lexicon& lexicon() {
  static const Lexicon table = [] {
    Lexicon map;
    lexicon::for_each_line(embedded::text("jpn/lexicon.tsv"), [&](std::string_view line) {
      const std::size_t tab = line.find('\t');
      if (tab == std::string_view::npos) {
        map.try_emplace(line, std::string_view());
        return;
      }
      std::string_view cls = line.substr(tab + 1);
      cls = cls.substr(0, cls.find('\t'));
      map.try_emplace(line.substr(0, tab), cls);  // the first line wins
    });
    return map;
  }();
  return table;
}

std::pair<std::string_view, std::string_view> split_last(std::string_view text) {
  if (text.empty()) return {text, text};
  const std::size_t length = utf8::decode_before(text, text.size()).length;
  const std::size_t cut = text.size() - length;
  return {text.substr(0, cut), text.substr(cut)};
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const std::string_view trimmed = unicode::trim(text);
  if (trimmed.empty() || unicode::has_white_space(trimmed)) {
    return std::unexpected(Error{Error::Kind::NotAVerb});
  }
  const Lexicon& lex = lexicon();
  const auto it = lex.find(trimmed);
  if (it == lex.end()) return std::unexpected(Error{Error::Kind::Unknown});
  const std::optional<VerbClass> c = class_from_name(it->second);
  if (!c) return std::unexpected(Error{Error::Kind::Unknown});
  return Verb{std::string(trimmed), *c};
}

std::string Verb::form(int index) const {
  const std::string_view d = dictionary_form;
  if (index <= 0 || index > 5) return dictionary_form;
  switch (verb_class) {
    case VerbClass::ichidan: return ichidan_form(d, index);
    case VerbClass::suru: return sahen_form(d, false, index);
    case VerbClass::zuru: return sahen_form(d, true, index);
    case VerbClass::kuru: return kuru_form(d, index);
    default: return godan_form(verb_class, d, index);
  }
}

Table Table::build(const Verb& verb) {
  return Table{verb.form(0), verb.form(1), verb.form(2),
               verb.form(3), verb.form(4), verb.form(5)};
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::terminal>("terminal", "終止形 — dictionary form.").means(
        "Terminal form (shūshikei), the dictionary form as the verb is cited: 書く."),
    attribute<&Table::continuative>("continuative", "連用形 — continuative / masu-stem.").means(
        "Continuative form (ren'yōkei), the masu-stem: 書き."),
    attribute<&Table::irrealis>("irrealis", "未然形 — irrealis.").means(
        "Irrealis form (mizenkei), the base of the negative ない: 書か."),
    attribute<&Table::hypothetical>("hypothetical", "仮定形 — hypothetical.").means(
        "Hypothetical form (kateikei), the base of the conditional ば: 書け."),
    attribute<&Table::imperative>("imperative", "命令形 — imperative.").means(
        "Imperative form (meireikei), plain and blunt: 書け, 食べろ."),
    attribute<&Table::past>("past", "Plain past — た/だ-form.").means(
        "Plain past, the ta-form (た/だ): 書いた."),
};

}  // namespace

// Japanese conjugates only the verbs of its lexicon (a verb's class cannot
// be read from its spelling: 帰る is godan, 変える ichidan), so every verb
// that is conjugated at all is known.
bool Language::known(const Verb&) { return true; }

bool Language::writes(char32_t c) {
  // Hiragana, katakana (with the long-vowel mark) and kanji, with the
  // iteration mark 々.
  return (c >= 0x3041 && c <= 0x309F) || (c >= 0x30A0 && c <= 0x30FF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0xF900 && c <= 0xFAFF) || c == 0x3005;
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "JapaneseConjugation",
      "The conjugation of one Japanese verb: the katsuyou-kei (活用形) plus\n"
      "the plain past た-form.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::jpn
