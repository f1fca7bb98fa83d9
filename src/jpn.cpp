#include "jpn.hpp"

#include "python/record.hpp"

#include <algorithm>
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
  // くれる (give me) commands with the bare stem: くれ, not くれろ; so does
  // it after the te-form (書いてくれ).
  if (index == 4 && (d == "くれる" || d == "呉れる" || d.ends_with("てくれる") ||
                     d.ends_with("でくれる") || d.ends_with("て呉れる") || d.ends_with("で呉れる"))) {
    return std::string(head);
  }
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

namespace {

bool is_kanji(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF);
}
bool is_hiragana(char32_t c) { return c >= 0x3041 && c <= 0x3096; }
// With the long-vowel mark ー, which loanwords written in katakana take.
bool is_katakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; }
// The iteration marks: 々 after a kanji, ゝゞ after hiragana, ヽヾ after katakana.
bool is_iteration_mark(char32_t c) {
  return c == 0x3005 || c == 0x309D || c == 0x309E || c == 0x30FD || c == 0x30FE;
}

// Kana that no word starts with: the small kana, the moraic nasal and the
// long-vowel mark.
bool starts_no_word(char32_t c) {
  return script::one_of(c, U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶんンー");
}

// The kana of the i- and e-rows (a verb in -iru or -eru), with the small ぃ
// and ぇ of spellings such as ディる.
bool is_i_or_e_row(char32_t c) {
  return script::one_of(c, U"いきぎしじちぢにひびぴみりぃえけげせぜてでねへべぺめれぇ");
}

// The classes of the lexicon's verbs by their kanji-led endings: every
// ending of a lexicon verb that starts with a kanji (切る, 見切る, 入れる,
// 書き入れる ...) with how many verbs of each class end in it.  A verb the
// lexicon lacks takes the class of its longest such ending: 読み切る that of
// 切る, 見る (were it not listed) that of 夢見る and 垣間見る.  Built on
// the first verb that is not in the lexicon.
using Votes = std::array<std::uint16_t, kClassNames.size()>;
using Endings = std::unordered_map<std::string_view, Votes>;

const Endings& endings() {
  static const Endings table = [] {
    Endings map;
    for (const auto& [word, name] : lexicon()) {
      const std::optional<VerbClass> c = class_from_name(name);
      if (!c) continue;
      for (auto it = utf8::code_points(word).begin(); it != utf8::code_points(word).end(); ++it) {
        if (is_kanji(*it)) ++map[word.substr(it.position())][static_cast<std::size_t>(*c)];
      }
    }
    return map;
  }();
  return table;
}

// The ending itself, when the lexicon has it, decides (来る: kuru, though
// 出来る ends in it too); else the class most of the verbs ending in it
// have.  A kanji-led ending in する that starts inside a run of kanji is no
// verb of its own: 動揺する is the noun 動揺 with する, not a compound of 揺する.
std::optional<VerbClass> class_by_kanji_ending(std::string_view d) {
  const Endings& table = endings();
  const Lexicon& lex = lexicon();
  bool after_kanji = false;
  for (auto it = utf8::code_points(d).begin(); it != utf8::code_points(d).end(); ++it) {
    const bool kanji = is_kanji(*it);
    const bool inside_run = after_kanji;
    after_kanji = kanji;
    if (!kanji) continue;
    const std::string_view ending = d.substr(it.position());
    if (inside_run && ending.ends_with("する")) continue;
    const auto found = table.find(ending);
    if (found == table.end()) continue;
    if (const auto row = lex.find(ending); row != lex.end()) {
      if (const auto c = class_from_name(row->second)) return c;
    }
    const Votes& votes = found->second;
    return static_cast<VerbClass>(std::max_element(votes.begin(), votes.end()) - votes.begin());
  }
  return std::nullopt;
}

// The last member of a compound written in kana after the first member's
// stem: an auxiliary verb after the te-form (食べてみる, 持ってくる,
// 読んでくださる) or a verb after a stem in the i- or e-row whose kanji is
// written (褒めちぎる, 言いきる, 寄りくる).  The compound conjugates as the
// lexicon's verb of that spelling, the longest one found.  かえる and あせる
// are left out: the kana verb of the lexicon is 帰る and 焦る (godan), but
// after a stem they are mostly 替える and 褪せる (取りかえる, 色あせる:
// ichidan).  In a word of kana alone, only the te-form marks where a member
// starts (ひかえる is no compound of かえる).
std::optional<VerbClass> class_of_last_member(std::string_view d, std::u32string_view letters) {
  const Lexicon& lex = lexicon();
  bool kanji_before = false;
  std::size_t position = 0;  // byte offset of letters[i]
  for (std::size_t i = 0; i + 2 < letters.size(); ++i) {
    const char32_t stem_end = letters[i];
    position += utf8::decode(d, position).length;  // now the start of letters[i + 1]
    const bool te_form = i > 0 && (stem_end == U'て' || stem_end == U'で');
    const bool stem = kanji_before && is_hiragana(stem_end) && is_i_or_e_row(stem_end);
    kanji_before = kanji_before || is_kanji(stem_end);
    if (!te_form && !stem) continue;
    const std::string_view rest = d.substr(position);
    if (!te_form && (rest == "かえる" || rest == "あせる")) continue;
    bool kana = true;
    for (std::size_t j = i + 1; j < letters.size(); ++j) kana = kana && is_hiragana(letters[j]);
    if (!kana) continue;
    if (const auto found = lex.find(rest); found != lex.end()) {
      if (const auto c = class_from_name(found->second)) return c;
    }
  }
  return std::nullopt;
}

// A verb in -iru or -eru written in kana alone does not show its class:
// the lexicon's kana verbs in -eru are mostly ichidan (あける, ほめる,
// くれる), but those in -giru, -shiru, -jiru and -chiru mostly godan
// (にぎる, はしる, いじる, ちる), as are -iru verbs in general.  An unlisted
// one takes the class most of the lexicon's kana verbs that share its
// longest ending (two kana or more: the kana before る and what precedes
// it) have.  The Sino-Japanese verbs in -じる after ん or a long vowel
// (かんじる 感じる, おうじる 応じる) are ichidan whatever the ending's
// other verbs.  Built on the first verb that needs it.
bool is_kana_word(std::u32string_view letters) {
  return std::all_of(letters.begin(), letters.end(), is_hiragana);
}

const Endings& kana_endings() {
  static const Endings table = [] {
    Endings map;
    for (const auto& [word, name] : lexicon()) {
      const std::optional<VerbClass> c = class_from_name(name);
      const std::u32string letters = utf8::to_u32(word);
      if (!c || letters.size() < 2 || !is_kana_word(letters) || letters.back() != U'る' ||
          !is_i_or_e_row(letters[letters.size() - 2])) {
        continue;
      }
      // Every ending of two kana or more, the word itself left out (it is
      // listed and never asks).
      std::size_t at = 0;
      for (std::size_t i = 0; i + 2 <= letters.size(); ++i) {
        if (i > 0) ++map[word.substr(at)][static_cast<std::size_t>(*c)];
        at += utf8::decode(word, at).length;
      }
    }
    return map;
  }();
  return table;
}

std::optional<VerbClass> class_by_kana_ending(std::string_view d, std::u32string_view letters) {
  if (letters.size() >= 3 && letters.back() == U'る' && letters[letters.size() - 2] == U'じ' &&
      (letters[letters.size() - 3] == U'ん' || letters[letters.size() - 3] == U'う')) {
    return VerbClass::ichidan;
  }
  const Endings& table = kana_endings();
  std::size_t at = 0;
  for (std::size_t i = 0; i + 2 <= letters.size(); ++i) {
    if (const auto found = table.find(d.substr(at)); found != table.end()) {
      const Votes& votes = found->second;
      return static_cast<VerbClass>(std::max_element(votes.begin(), votes.end()) - votes.begin());
    }
    at += utf8::decode(d, at).length;
  }
  return std::nullopt;
}

// Honorific verbs after a noun or a verb stem (お休みなさる, ご覧くださる).
constexpr std::string_view kHonorificEndings[] = {"なさる", "くださる", "下さる", "ござる",
                                                  "いらっしゃる", "おっしゃる"};

}  // namespace

std::optional<VerbClass> guessed_class(std::string_view d) {
  // The shape: Japanese letters ending in a hiragana of the u-row, at least
  // two characters, none of them a small kana, ん or ー at the start, and
  // no small っ or ん just before the final kana.
  const std::u32string letters = utf8::to_u32(d);
  if (letters.size() < 2 || starts_no_word(letters.front()) || is_iteration_mark(letters.front())) {
    return std::nullopt;
  }
  for (char32_t c : letters) {
    if (!is_kanji(c) && !is_hiragana(c) && !is_katakana(c) && !is_iteration_mark(c)) {
      return std::nullopt;
    }
  }
  const char32_t final = letters.back();
  const char32_t before = letters[letters.size() - 2];
  if (!script::one_of(final, U"うくぐすつぬぶむる") || script::one_of(before, U"っッんン")) {
    return std::nullopt;
  }
  if (auto c = class_by_kanji_ending(d)) return c;
  if (auto c = class_of_last_member(d, letters)) return c;
  for (std::string_view ending : kHonorificEndings) {
    if (d.ends_with(ending)) return VerbClass::rspecial;
  }
  // Nouns (勉強する, ほっとする) and Sino-Japanese roots (信ずる, 重んずる)
  // with the sahen auxiliary; after other kana ずる is the end of a godan
  // verb (ゆずる, 引きずる).
  if (d.ends_with("する")) return VerbClass::suru;
  if (d.ends_with("ずる")) {
    const char32_t root = letters.size() >= 3 ? letters[letters.size() - 3] : U'\0';
    return is_kanji(root) || root == U'ん' ? VerbClass::zuru : VerbClass::godan;
  }
  // 行く after a te-form or in a compound (消えゆく) is written ゆく too.
  if (d.ends_with("ゆく")) return VerbClass::godan_iku;
  // A verb in -iru or -eru with the i- or e-row kana written is ichidan
  // (食べる, 起きる, 控える); the godan ones among them are mostly written
  // with the kanji alone before る (帰る, 入る, 切る), or are in the lexicon
  // (はしる, いじる, 混じる).  Every other る verb is godan (取る, ググる),
  // and so is a verb in any other final kana.
  if (final == U'る' && is_i_or_e_row(before)) {
    if (is_kana_word(letters)) {
      if (auto c = class_by_kana_ending(d, letters)) return c;
    }
    return VerbClass::ichidan;
  }
  return VerbClass::godan;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const std::string_view trimmed = text;
  if (trimmed.empty() || trimmed.find(' ') != std::string_view::npos) {
    return std::unexpected(Error{});
  }
  const Lexicon& lex = lexicon();
  if (const auto it = lex.find(trimmed); it != lex.end()) {
    if (const std::optional<VerbClass> c = class_from_name(it->second)) {
      return Verb{std::string(trimmed), *c, true};
    }
  }
  const std::optional<VerbClass> c = guessed_class(trimmed);
  if (!c) return std::unexpected(Error{});
  return Verb{std::string(trimmed), *c, false};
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

// A verb with a lexicon row, or a verb of the source; any other verb's class
// was read from its spelling (帰る is godan, 変える ichidan: the spelling
// does not always tell).
bool Language::known(const Verb& verb) {
  return verb.listed || lexicon::attested("jpn", verb.dictionary_form);
}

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
