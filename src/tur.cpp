#include "tur.hpp"

#include "python/record.hpp"

#include <algorithm>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "unicode.hpp"
#include "text.hpp"
#include "turkic.hpp"

namespace zelvo::tur {

using text::concat;

namespace {

// The eight vowels; â, î and û count as consonants for harmony.
bool is_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'e': case U'ı': case U'i': case U'o': case U'ö': case U'u': case U'ü':
      return true;
    default:
      return false;
  }
}

// The last vowel of `text`, or nothing.  Most letters are ASCII, read as
// they are; only a byte from 0x80 up starts the decoder.
std::optional<char32_t> last_vowel(std::string_view text) {
  for (std::size_t end = text.size(); end > 0;) {
    const auto byte = static_cast<unsigned char>(text[end - 1]);
    if (byte < 0x80) {
      if (is_vowel(byte)) return byte;
      --end;
      continue;
    }
    utf8::Decoded d = utf8::decode_before(text, end);
    if (is_vowel(d.code_point)) return d.code_point;
    end -= d.length;
  }
  return std::nullopt;
}

std::optional<char32_t> last_char(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (static_cast<unsigned char>(text.back()) < 0x80) return static_cast<unsigned char>(text.back());
  return utf8::decode_before(text, text.size()).code_point;
}

bool ends_in_vowel(std::string_view text) {
  auto c = last_char(text);
  return c && is_vowel(*c);
}

// Two-way harmony: "a" after a back vowel, "e" after a front one (or none).
std::string_view two_after(std::optional<char32_t> vowel) {
  switch (vowel.value_or(U'e')) {
    case U'a': case U'ı': case U'o': case U'u': return "a";
    default: return "e";
  }
}
std::string_view two(std::string_view text) { return two_after(last_vowel(text)); }

// Four-way harmony after a given last vowel (see four()).
std::string_view four_after(std::optional<char32_t> vowel) {
  switch (vowel.value_or(U'i')) {
    case U'a': case U'ı': return "ı";
    case U'o': case U'u': return "u";
    case U'ö': case U'ü': return "ü";
    default: return "i";
  }
}

std::size_t vowel_count(std::string_view text) {
  std::size_t n = 0;
  for (char32_t c : utf8::code_points(text)) n += is_vowel(c);
  return n;
}

// The past tense devoices its d after these.
bool is_voiceless(char32_t c) {
  switch (c) {
    case U'f': case U'h': case U'k': case U'p': case U's': case U't': case U'ş': case U'ç':
      return true;
    default:
      return false;
  }
}

Lexicon parse_lexicon(std::string_view text) {
  Lexicon table;
  lexicon::for_each_line(text, [&](std::string_view line) {
    auto fields = lexicon::split_fields(line);
    Row row;
    std::optional<std::string_view>* cells[] = {&row.aorist,        &row.progressive,
                                                 &row.future,        &row.past,
                                                 &row.evidential,    &row.necessitative,
                                                 &row.imp_sg,        &row.imp_pl};
    for (std::size_t i = 0; i < std::size(cells) && i + 1 < fields.size(); ++i) {
      if (lexicon::has_value(fields[i + 1])) *cells[i] = fields[i + 1];
    }
    table.insert_or_assign(fields[0], row);
  });
  return table;
}

}  // namespace

const Lexicon& lexicon() {
  static const Lexicon table = parse_lexicon(embedded::text("tur/lexicon.tsv"));
  return table;
}

std::string_view four(std::string_view text) { return four_after(last_vowel(text)); }

namespace {

// The joint before a suffix that starts with a vowel (see add_vowel), read
// once for a base: what stays of the base and the letters before the vowel.
struct Joint {
  std::string_view base, glue;
};

Joint joint(std::string_view base) {
  if (base.empty()) return {base, ""};
  if (ends_in_vowel(base)) return {base, "y"};
  // A final k voices to ğ before a vowel: gelecek + im -> geleceğim.
  if (base.back() == 'k') return {base.substr(0, base.size() - 1), "ğ"};
  return {base, ""};
}

}  // namespace

std::string add_vowel(std::string_view base, std::string_view vowel, std::string_view suffix) {
  const Joint j = joint(base);
  return concat({j.base, j.glue, vowel, suffix});
}

std::string add_vowel_stem(std::string_view stem, std::string_view vowel, std::string_view suffix) {
  if (ends_in_vowel(stem)) return concat({stem, "y", vowel, suffix});
  return concat({stem, vowel, suffix});
}

std::array<std::string, 6> set1(std::string_view base) {
  const std::optional<char32_t> vowel = last_vowel(base);
  std::string_view f = four_after(vowel);
  std::string_view t = two_after(vowel);
  const Joint j = joint(base);
  return {concat({j.base, j.glue, f, "m"}), concat({base, "s", f, "n"}),           std::string(base),
          concat({j.base, j.glue, f, "z"}), concat({base, "s", f, "n", f, "z"}), concat({base, "l", t, "r"})};
}

std::array<std::string, 6> set2(std::string_view base) {
  const std::optional<char32_t> vowel = last_vowel(base);
  std::string_view f = four_after(vowel);
  return {concat({base, "m"}), concat({base, "n"}),         std::string(base),
          concat({base, "k"}), concat({base, "n", f, "z"}), concat({base, "l", two_after(vowel), "r"})};
}

namespace {

// Nouns that form one word with etmek, the e of etmek written on to them
// (hazmetmek, kaybetmek): the noun is one syllable of Arabic origin that
// ends in two consonants or a doubled one (hazm, keşf, hiss), or men and
// def.  These soften like etmek itself: hazmeder, hazmediyor.  Turkish
// verbs that merely end in -etmek are kept apart: causatives of -le verbs
// (bekletmek, kirletmek) and the native stems listed here.
bool joins_etmek(std::string_view noun) {
  static constexpr std::string_view kNative[] = {"esn", "titr", "ür", "öğr", "yön", "göz",
                                                 "tük", "il",  "y",  "gid"};
  static constexpr std::string_view kLateral[] = {"katl", "azl", "nakl"};
  if (noun.empty() || std::find(std::begin(kNative), std::end(kNative), noun) != std::end(kNative)) {
    return false;
  }
  if (noun == "men" || noun == "def") return true;
  if (vowel_count(noun) != 1) return false;
  std::u32string letters;
  for (char32_t c : utf8::code_points(noun)) letters.push_back(c);
  if (letters.size() < 3 || letters.find(U'ğ') != std::u32string::npos) return false;
  const char32_t last = letters.back();
  const char32_t before = letters[letters.size() - 2];
  if (is_vowel(last) || is_vowel(before)) return false;
  if (last == U'l' && before != U'l') {
    return std::find(std::begin(kLateral), std::end(kLateral), noun) != std::end(kLateral);
  }
  return true;
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // A light verb: the words before the last stand in front of every form
  // (yardım ediyorum); only the last is conjugated.
  turkic::Phrase phrase = turkic::read(text);
  std::string prefix(phrase.words());
  std::string_view head = phrase.verb();
  if (head.size() < 3) return std::unexpected(Error{});
  std::string_view ending = head.substr(head.size() - 3);
  if (ending != "mek" && ending != "mak") return std::unexpected(Error{});
  if (head.size() == 3) return std::unexpected(Error{});
  const Lexicon& table = lexicon();
  auto it = table.find(head);
  if (it == table.end() && head.ends_with("etmek") && joins_etmek(head.substr(0, head.size() - 5))) {
    prefix += head.substr(0, head.size() - 5);
    head = head.substr(head.size() - 5);
    it = table.find(head);
  }
  Verb verb;
  verb.prefix = std::move(prefix);
  verb.stem = std::string(head.substr(0, head.size() - 3));
  verb.infinitive = std::move(phrase.text);  // after the last use of `head`, a view into it
  if (it != table.end()) {
    const Row& row = it->second;
    verb.in_table = true;
    verb.aorist = row.aorist;
    verb.progressive = row.progressive;
    verb.future = row.future;
    verb.past = row.past;
    verb.evidential = row.evidential;
    verb.necessitative = row.necessitative;
    verb.imp_sg = row.imp_sg;
    verb.imp_pl = row.imp_pl;
  }
  return verb;
}

namespace {

// The thirteen monosyllables whose aorist takes -Ir where the others take
// -Ar: alır, bilir, gelir, verir (but yapar, gider, tutar).
bool takes_ir(std::string_view stem) {
  static constexpr std::string_view kIr[] = {"al",  "bil", "bul", "dur", "gel", "gör", "kal",
                                             "ol",  "öl",  "san", "var", "ver", "vur"};
  return std::find(std::begin(kIr), std::end(kIr), stem) != std::end(kIr);
}

// The monosyllables whose final t is voiced before a vowel: eder, gidiyor,
// güdecek, tadın (but tutar, atıyor).  Verbs written as one word with etmek
// (kaybetmek) are conjugated on et-.
bool voices_t(std::string_view stem) {
  return stem == "et" || stem == "git" || stem == "güt" || stem == "tat";
}

// de- and ye- raise their e to i before the y of the future and the
// progressive: diyecek, yiyor; ye- in the plural imperative too (yiyin).
bool raises(std::string_view stem) { return stem == "de" || stem == "ye"; }

// The stem as a suffix that starts with a vowel finds it: the t of a
// voicing verb written d (ed-, gid-).  `buffer` holds the voiced stem.
std::string_view before_vowel(std::string_view stem, std::string& buffer) {
  if (!voices_t(stem)) return stem;
  buffer = concat({stem.substr(0, stem.size() - 1), "d"});
  return buffer;
}

}  // namespace

std::string Verb::aorist_base() const {
  if (aorist) return std::string(*aorist);
  if (ends_in_vowel(stem)) return concat({stem, "r"});
  std::string voiced;
  const std::string_view base = before_vowel(stem, voiced);
  // Polysyllabic stems take -Ir; monosyllables -Ar, but for the thirteen
  // of takes_ir.
  if (vowel_count(stem) > 1 || takes_ir(stem)) return concat({base, four(base), "r"});
  return concat({base, two(base), "r"});
}

std::string Verb::progressive_base() const {
  if (progressive) return std::string(*progressive);
  // The -Iyor suffix swallows a stem-final vowel: bekle- -> bekliyor.
  std::string voiced;
  std::string_view base = before_vowel(stem, voiced);
  if (ends_in_vowel(base)) base = utf8::drop_last_chars(base, 1);
  return concat({base, four(base), "yor"});
}

std::string Verb::future_base() const {
  if (future) return std::string(*future);
  std::string_view t = two(stem);
  if (raises(stem)) return concat({stem.substr(0, 1), "iyecek"});
  std::string voiced;
  return add_vowel_stem(before_vowel(stem, voiced), t, concat({"c", t, "k"}));
}

std::string Verb::evidential_base() const {
  if (evidential) return std::string(*evidential);
  return concat({stem, "m", four(stem), "ş"});
}

std::array<std::string, 6> Verb::own_row(int tense) const {
  switch (tense) {
    case 0: return set1(aorist_base());
    case 1: return set1(progressive_base());
    case 2: return set1(future_base());
    case 3: {
      if (past) return set2(*past);
      std::string_view d = is_voiceless(last_char(stem).value_or(U'a')) ? "t" : "d";
      return set2(concat({stem, d, four(stem)}));
    }
    case 4: return set1(evidential_base());
    default: {
      if (necessitative) return set1(*necessitative);
      std::string_view t = two(stem);
      return set1(concat({stem, "m", t, "l", t == "a" ? "ı" : "i"}));
    }
  }
}

std::array<std::string, 6> Verb::row(int tense) const {
  std::array<std::string, 6> r = own_row(tense);
  if (!prefix.empty()) {
    for (std::string& cell : r) cell.insert(0, prefix);
  }
  return r;
}

Table Table::build(const Verb& verb) {
  Table table;
  table.infinitive = verb.infinitive;
  std::array<std::string, 6>* tenses[] = {&table.aorist, &table.progressive, &table.future,
                                          &table.past,   &table.evidential,  &table.necessitative};
  // Each tense's row is built once; the slots are read out person by person.
  for (int tense = 0; tense < 6; ++tense) *tenses[tense] = verb.row(tense);
  table.imperative[0] = concat({verb.prefix, verb.imp_sg ? *verb.imp_sg : std::string_view(verb.stem)});
  if (verb.imp_pl) {
    table.imperative[1] = concat({verb.prefix, *verb.imp_pl});
  } else if (verb.stem == "ye") {
    table.imperative[1] = concat({verb.prefix, "yiyin"});
  } else {
    std::string voiced;
    const std::string_view base = before_vowel(verb.stem, voiced);
    table.imperative[1] = concat({verb.prefix, add_vowel_stem(base, four(base), "n")});
  }
  return table;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive in -mak/-mek, as the verb is cited."),
    attribute<&Table::aorist>("aorist").means(
        "Aorist (geniş zaman, the simple/habitual present), affirmative: [ben, sen, o, biz, siz, onlar]."),
    attribute<&Table::progressive>("progressive").means(
        "Present progressive (şimdiki zaman, in -iyor), affirmative: [ben, sen, o, biz, siz, onlar]."),
    attribute<&Table::future>("future").means(
        "Future (gelecek zaman, in -ecek/-acak), affirmative: [ben, sen, o, biz, siz, onlar]."),
    attribute<&Table::past>("past").means(
        "Definite past (görülen geçmiş zaman, in -di), affirmative: [ben, sen, o, biz, siz, onlar]."),
    attribute<&Table::evidential>("evidential").means(
        "Evidential (reported or inferred) past (öğrenilen geçmiş zaman, in -miş), affirmative: [ben, sen, o, biz, siz, onlar]."),
    attribute<&Table::necessitative>("necessitative").means(
        "Necessitative (gereklilik kipi, in -meli/-malı, \"must\"), affirmative: [ben, sen, o, biz, siz, onlar]."),
    attribute<&Table::imperative>("imperative").means("Imperative, affirmative: [2sg, 2pl]."),
};

}  // namespace

namespace {

// The source spells verbs made from proper names with a capital
// (Türkçeleştirmek, İngilizceleştirmek), which the analysis lower-cased:
// the word with its first letter upper-cased the Turkish way, written into
// `buffer`; empty when that letter has no capital here or the word is long.
std::string_view capitalised(std::string_view word, std::array<char, 128>& buffer) {
  if (word.empty() || word.size() + 1 > buffer.size()) return {};
  const utf8::Decoded first = utf8::decode(word, 0);
  std::string_view capital;
  char ascii[1];
  switch (first.code_point) {
    case U'i': capital = "İ"; break;
    case U'ı': capital = "I"; break;
    case U'ç': capital = "Ç"; break;
    case U'ğ': capital = "Ğ"; break;
    case U'ö': capital = "Ö"; break;
    case U'ş': capital = "Ş"; break;
    case U'ü': capital = "Ü"; break;
    default:
      if (first.code_point < U'a' || first.code_point > U'z') return {};
      ascii[0] = static_cast<char>(first.code_point - U'a' + U'A');
      capital = std::string_view(ascii, 1);
  }
  const std::string_view rest = word.substr(first.length);
  std::copy(capital.begin(), capital.end(), buffer.begin());
  std::copy(rest.begin(), rest.end(), buffer.begin() + capital.size());
  return std::string_view(buffer.data(), capital.size() + rest.size());
}

}  // namespace

bool Language::known(const Verb& verb) {
  if (verb.in_table) return true;
  const std::string_view word = verb.infinitive;
  if (lexicon::attested("tur", word)) return true;
  // The conjugated word after the light verb's words (cevap vermek on
  // vermek) or the noun written onto etmek (hazmetmek on etmek).
  if (!verb.prefix.empty() && lexicon::attested("tur", word.substr(verb.prefix.size()))) {
    return true;
  }
  std::array<char, 128> buffer;
  const std::string_view capital = capitalised(word, buffer);
  return !capital.empty() && lexicon::attested("tur", capital);
}

bool Language::writes(char32_t c) {
  // the combining dot above: İ typed as I + U+0307
  return script::is_basic_latin_letter(c) || script::one_of(c, U"çğıöşüâîûÇĞİÖŞÜÂÎÛ\u0307");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "TurkishConjugation",
      "The conjugation of one Turkish verb (reference page: docs/languages/tur.md). Person rows\n"
      "are [ben, sen, o, biz, siz, onlar]; the imperative is\n"
      "[2sg, 2pl]. Rows are affirmative.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::tur
