#include "bel.hpp"

#include "python/record.hpp"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::bel {

using text::concat;
using namespace std::string_view_literals;

namespace {

// Whether `w` ends with the literal `e`, compared inline at its known length
// (the rules test many endings on every verb).
template <std::size_t N>
[[gnu::always_inline]] inline bool ends(std::string_view w, const char (&e)[N]) {
  return w.size() >= N - 1 && std::memcmp(w.data() + w.size() - (N - 1), e, N - 1) == 0;
}

// The letters of the alphabet take two bytes in UTF-8, the lead byte D0 or
// D1: the helpers below read such a pair in place and leave any other
// character to the general decoder.
inline bool is_pair(unsigned char lead, unsigned char next) {
  return (lead & 0xFE) == 0xD0 && (next & 0xC0) == 0x80;
}

// The character at byte `pos` (pos < s.size()).
inline utf8::Decoded letter_at(std::string_view s, std::size_t pos) {
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  if (pos + 1 < s.size() && is_pair(b[pos], b[pos + 1])) {
    return {static_cast<char32_t>(((b[pos] & 0x1F) << 6) | (b[pos + 1] & 0x3F)), 2};
  }
  return utf8::decode(s, pos);
}

// The last character of `s`, or U+0000 when it is empty.
inline char32_t last_letter(std::string_view s) {
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  if (n >= 2 && is_pair(b[n - 2], b[n - 1])) {
    return static_cast<char32_t>(((b[n - 2] & 0x1F) << 6) | (b[n - 1] & 0x3F));
  }
  return utf8::last_code_point(s);
}

// `s` without its last `count` characters (empty when it has fewer).
std::string_view drop_chars(std::string_view s, std::size_t count) {
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  std::size_t pos = s.size();
  for (; count > 0 && pos > 0; --count) {
    if (b[pos - 1] < 0x80) pos -= 1;
    else if (pos >= 2 && is_pair(b[pos - 2], b[pos - 1])) pos -= 2;
    else pos -= utf8::decode_before(s, pos).length;
  }
  return s.substr(0, pos);
}

}  // namespace

namespace {

// The endings a verb the rules know may take, and the endings the table
// alone fills.
constexpr std::array<std::string_view, 6> kVerbEndings = {"ць", "ці", "чы", "цца", "ціся", "чыся"};

// The first singular of an -іць verb mutates the stem's last consonant:
// сц -> шч (чышчу), дз -> дж (хаджу), з -> ж, с -> ш, ц -> ч (плачу), a
// labial takes л (люблю) and в becomes ўл (лаўлю); -у follows a hushing
// consonant, -ю anything else.
std::string first_singular(std::string_view stem) {
  std::string m;
  char32_t last = last_letter(stem);
  std::string_view head = drop_chars(stem, 1);
  if (ends(stem, "сц")) m = concat(drop_chars(stem, 2), "шч");
  else if (ends(stem, "дз")) m = concat(head, "ж");
  else if (last == U'з') m = concat(head, "ж");
  else if (last == U'с') m = concat(head, "ш");
  else if (last == U'ц') m = concat(head, "ч");
  else if (last == U'в') m = concat(head, "ўл");
  else if (script::one_of(last, U"бпмф")) m = concat(stem, "л");
  else m = std::string(stem);
  char32_t end = last_letter(m);
  m += script::one_of(end, U"жшч") ? "у" : "ю";
  return m;
}

// The prefixes of compound verbs (забіць = за + біць).
constexpr std::array<std::string_view, 24> kPrefixes = {
    "вы", "да", "за", "на", "па", "пера", "пры", "пра", "ад", "аб", "пад", "над",
    "раз", "рас", "з", "с", "у", "ў", "уз", "ўз", "з'", "ад'", "раз'", "аб'",
};

// One prefix, or two of two letters or more (павы-, перада-; с + у is no
// chain: сумець is no compound of мець).  The chains are listed once, on first
// use, so that the test is one lookup.
bool is_prefix_chain(std::string_view p) {
  static const std::unordered_set<std::string_view> chains = [] {
    static std::vector<std::string> joined;
    joined.reserve(kPrefixes.size() * kPrefixes.size());
    std::unordered_set<std::string_view> out(kPrefixes.begin(), kPrefixes.end());
    for (std::string_view a : kPrefixes) {
      for (std::string_view b : kPrefixes) {
        if (utf8::length(a) < 2 || utf8::length(b) < 2) continue;
        joined.push_back(concat(a, b));
      }
    }
    for (const std::string& c : joined) out.insert(c);
    return out;
  }();
  // Two prefixes are at most 16 bytes long (пера + пера), and every prefix
  // begins and ends with one of these letters: most words fail before the
  // lookup.
  if (p.empty() || p.size() > 16) return false;
  if (!script::one_of(letter_at(p, 0).code_point, U"авдзнпрсуў")) return false;
  if (!script::one_of(last_letter(p), U"абдзсуыў'")) return false;
  return chains.contains(p);
}

// A prefix and a root that spell a compound: the prefix is a chain, and a
// prefix that ends in a consonant does not meet a root in е, ё, і, ю, я,
// which Belarusian writes with an apostrophe between (з'есці, not сесці).
bool is_compound(std::string_view prefix, std::string_view root) {
  if (!is_prefix_chain(prefix) || root.empty()) return false;
  char32_t last = last_letter(prefix);
  char32_t first = letter_at(root, 0).code_point;
  return !(script::one_of(first, U"еёіюя") && !script::one_of(last, U"аеёіоуыэюя'"));
}

bool next_is_consonant(std::string_view rest) {
  if (rest.empty()) return false;
  char32_t c = letter_at(rest, 0).code_point;
  return script::one_of(c, U"бвгджзйклмнпрстфхцчшў");
}

}  // namespace

namespace {

// The notes of the table's rows (a column after the cells): "impf" or
// "pf" where the cells do not show the verb's aspect and the rule below
// would take it wrongly, "noimp" for a verb without an imperative, "whole"
// for a row that holds every form the verb has (быць: of the present only
// ёсць).
struct Notes {
  std::optional<bool> perfective;
  bool no_imperative = false;
  bool whole = false;  // "whole": the row is the verb's whole table (быць)
};

// The override table, read once: each row's cells by column, and the notes
// of the rows that have any.
struct Overrides {
  std::unordered_map<std::string_view, Columns> rows;
  std::unordered_map<std::string_view, Notes> notes;
};

const Overrides& overrides() {
  static const Overrides table = [] {
    Overrides out;
    lexicon::for_each_line(embedded::text("bel/overrides.tsv"), [&out](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      Columns cells{};
      for (std::size_t i = 0; i < kTags.size() && i + 1 < f.size(); ++i) {
        if (lexicon::has_value(f[i + 1])) cells[i] = f[i + 1];
      }
      out.rows.insert_or_assign(f[0], cells);
      if (f.size() <= kTags.size() + 1 || !lexicon::has_value(f[kTags.size() + 1])) return;
      Notes n;
      std::string_view field = f[kTags.size() + 1];
      while (!field.empty()) {
        const std::size_t comma = field.find(',');
        const std::string_view note = field.substr(0, comma);
        if (note == "pf") n.perfective = true;
        else if (note == "impf") n.perfective = false;
        else if (note == "noimp") n.no_imperative = true;
        else if (note == "whole") n.whole = true;
        field = comma == std::string_view::npos ? std::string_view() : field.substr(comma + 1);
      }
      out.notes.insert_or_assign(f[0], n);
    });
    return out;
  }();
  return table;
}

const std::unordered_map<std::string_view, Notes>& notes() { return overrides().notes; }

}  // namespace

const std::unordered_map<std::string_view, Columns>& override_columns() { return overrides().rows; }

namespace {

// The bare verbs of the table's compounds: for a key that is a prefix chain
// before a verb without a row, that verb -> the key's row and its prefix;
// among several compounds the first key in byte order.
struct Compound {
  std::string_view key;
  const Columns* row;
  std::string_view prefix;
};

const std::unordered_map<std::string_view, Compound>& simple_verbs() {
  static const std::unordered_map<std::string_view, Compound> index = [] {
    std::unordered_map<std::string_view, Compound> out;
    const auto& table = override_columns();
    for (const auto& [key, row] : table) {
      for (std::size_t pos = 1; pos + 1 < key.size(); ++pos) {
        if ((static_cast<unsigned char>(key[pos]) & 0xC0) == 0x80) continue;
        std::string_view verb = key.substr(pos);
        if (table.contains(verb) || !is_compound(key.substr(0, pos), verb)) continue;
        Compound c{key, &row, key.substr(0, pos)};
        auto [it, fresh] = out.try_emplace(verb, c);
        if (!fresh && key < it->second.key) it->second = c;
      }
    }
    return out;
  }();
  return index;
}

}  // namespace

std::string trim(std::string_view word, std::size_t n, std::string_view suffix) {
  // Dropping more characters than the word has leaves nothing of it.
  return concat(drop_chars(word, n), suffix);
}

namespace {

constexpr std::array<std::array<std::string_view, 6>, 8> kEndings = {{
    {"ю", "еш", "е", "ем", "еце", "юць"},
    {"у", "ыш", "ыць", "ым", "ыце", "аць"},
    {"ю", "іш", "іць", "ім", "іце", "яць"},
    {"у", "еш", "е", "ем", "еце", "уць"},
    {"у", "аш", "а", "ам", "аце", "уць"},
    {"ю", "еш", "е", "ём", "яце", "юць"},
    {"у", "еш", "е", "ём", "яце", "уць"},
    {"у", "эш", "э", "ом", "аце", "уць"},
}};

// The ending of `table` for the person [1sg, 2sg, 3sg, 1pl, 2pl, 3pl].
std::string_view ending_of(std::size_t person, Endings table) {
  return kEndings[static_cast<std::size_t>(table)][person];
}

}  // namespace

std::optional<std::string_view> ending(std::string_view key, Endings table) {
  static constexpr std::array<std::string_view, 6> kKeys = {"1;SG", "2;SG", "3;SG",
                                                            "1;PL", "2;PL", "3;PL"};
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    if (key == kKeys[i]) return ending_of(i, table);
  }
  return std::nullopt;
}

namespace {

bool is_vowel(char32_t c) { return script::one_of(c, U"аеёіоуыэюя"); }

// The number of vowels (syllables) of `s`.
std::size_t syllables(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < s.size();) {
    const utf8::Decoded d = letter_at(s, pos);
    n += is_vowel(d.code_point);
    pos += d.length;
  }
  return n;
}

// `s` with its last `from` (one letter) written `to`.
std::string replace_last(std::string_view s, std::string_view from, std::string_view to) {
  const std::size_t at = s.rfind(from);
  if (at == std::string_view::npos) return std::string(s);
  return concat(s.substr(0, at), to, s.substr(at + from.size()));
}

// The infinitive's ending: ць, ці or чы (nothing for another).
std::string_view ending_of_infinitive(std::string_view w) {
  if (ends(w, "ць")) return "ць";
  if (ends(w, "ці")) return "ці";
  if (ends(w, "чы")) return "чы";
  return {};
}

// Whether `w` begins with a prefix (a chain of kPrefixes) before a root
// that has a vowel of its own ahead of the infinitive's ending (пера-пісаць,
// за-біць).
// `simple`, if given, is set to whether some verb after such a prefix is
// one of the table or the source (на-пісаць, пра-чытаць).
bool prefixed(std::string_view w, bool* simple = nullptr) {
  const std::string_view e = ending_of_infinitive(w);
  if (e.empty()) return false;
  const std::string_view body = w.substr(0, w.size() - e.size());
  bool found = false;
  for (std::size_t pos = 1; pos + 1 < body.size(); ++pos) {
    if ((static_cast<unsigned char>(body[pos]) & 0xC0) == 0x80) continue;
    if (!is_compound(body.substr(0, pos), w.substr(pos))) continue;
    if (syllables(body.substr(pos)) < 1) continue;
    // a prefix in a consonant does not meet a root in a vowel (сушыць is
    // no с-ушыць; адысці is read as a compound of ісці before this)
    if (!is_vowel(last_letter(body.substr(0, pos))) &&
        is_vowel(letter_at(body, pos).code_point))
      continue;
    // A prefix of one letter (з, с, у, ў) only before a verb of the table
    // or the source: ставіць, сцерагчы, спяваць are simple verbs.
    const std::string_view rest = w.substr(pos);
    const bool listed = override_columns().contains(rest) || lexicon::attested("bel", rest);
    if (utf8::length(body.substr(0, pos)) < 2 && !listed) continue;
    found = true;
    if (listed) {
      if (simple) *simple = true;
      break;
    }
  }
  return found;
}

// The suffixes of the secondary imperfectives: -ываць, -іваць, -оўваць and
// -ваць after a consonant (апісваць, паказваць), and дава-, става-, знава-,
// дзява- (прадаваць, уставаць, пазнаваць, надзяваць).
bool secondary_imperfective(std::string_view w) {
  if (!ends(w, "ваць")) return false;
  if (ends(w, "ываць") || ends(w, "іваць") || ends(w, "даваць") || ends(w, "ставаць") ||
      ends(w, "знаваць") || ends(w, "дзяваць"))
    return true;
  // a root before the consonant (апіс-ваць, паказ-ваць; на-зваць, са-рваць
  // are compounds of зваць, рваць)
  const std::string_view before = drop_chars(w, 4);
  return !before.empty() && !is_vowel(last_letter(before)) &&
         last_letter(before) != U'\'' && syllables(before) >= 2;
}

// The aspect of a verb that neither a row nor a verb of the table shows:
// a secondary imperfective is imperfective; a prefixed verb is perfective
// (напісаць, забіць, прынесці, пабудаваць) unless it is
// an -аць/-яць verb made
// imperfective from a perfective (змяняць, прымаць, пачынаць: an -аць verb
// is taken for perfective when a verb of the table or the source follows
// its prefix, прачытаць on чытаць) or a verb
// of motion in -іць after a prefix other than па- (выходзіць, абвозіць; but
// пахадзіць); of the simple verbs, the -нуць verbs are perfective
// (крыкнуць, кінуць), the rest imperfective.
bool perfective_by_shape(std::string_view w) {
  if (secondary_imperfective(w)) return false;
  bool simple = false;
  if (prefixed(w, &simple)) {
    // -аваць after a prefix and a root with a vowel (пабудаваць,
    // адрамантаваць; not да-раваць, пра-цаваць, which are simple verbs).
    if (ends(w, "аваць") || ends(w, "яваць")) {
      return prefixed(concat(drop_chars(w, 5), "ць"));
    }
    // -саць, -заць, -таць, -хаць after a prefix are perfective (напісаць,
    // сказаць, прачытаць, даехаць): their imperfectives are in -ваць.
    if (ends(w, "саць") || ends(w, "заць") || ends(w, "таць") || ends(w, "хаць")) return true;
    if (ends(w, "аць") || ends(w, "яць")) return simple;
    for (std::string_view motion :
         {"ходзіць"sv, "возіць"sv, "носіць"sv, "водзіць"sv, "лазіць"sv, "ездзіць"sv}) {
      if (w.ends_with(motion)) {
        const std::string_view p = w.substr(0, w.size() - motion.size());
        return p == "па";
      }
    }
    return true;
  }
  return ends(w, "нуць");
}

// The third singular and the -ць forms take -цца, every other form -ся:
// змяняе -> змяняецца, змяняюць -> змяняюцца, змяняю -> змяняюся,
// змяняўся, змяняйцеся.
std::string reflexive_form(std::string_view form, bool third_singular) {
  if (ends(form, "ць")) return concat(drop_chars(form, 1), "ца");
  if (third_singular && is_vowel(last_letter(form))) return concat(form, "цца");
  return concat(form, "ся");
}

// A lower-case letter of the alphabet (and of no other case).
bool is_small_letter(char32_t c) {
  return (c >= U'а' && c <= U'я') || c == U'ё' || c == U'і' || c == U'ў';
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The frame hands over the citation trimmed and lower-cased (Думаць is
  // думаць: думаю).  ’ and ʼ are the apostrophe, written ' as in the table's
  // keys.
  std::string word;
  if (text.find("\u2019") == std::string_view::npos && text.find("\u02BC") == std::string_view::npos) {
    word = std::string(text);
  } else {
    word.reserve(text.size());
    for (char32_t c : utf8::code_points(text)) {
      utf8::append(word, c == U'\u2019' || c == U'\u02BC' ? U'\'' : c);
    }
  }
  if (word.empty()) return std::unexpected(Error{});
  for (char32_t c : utf8::code_points(word)) {
    if (is_small_letter(c) || c == U'\'' || c == U'-') continue;
    if (!unicode::is_alphabetic(c)) return std::unexpected(Error{});
  }
  const auto& table = override_columns();
  auto row = table.find(word);
  bool key = row != table.end();
  // A verb ending with a letter before it; the ending alone is no verb.
  bool verb_ending = false;
  for (std::string_view e : kVerbEndings) {
    if (!word.ends_with(e)) continue;
    const std::string_view before = std::string_view(word).substr(0, word.size() - e.size());
    for (char32_t c : utf8::code_points(before)) {
      if (is_small_letter(c) || unicode::is_alphabetic(c)) {
        verb_ending = true;
        break;
      }
    }
  }
  if (!key && !verb_ending) return std::unexpected(Error{});

  Verb verb;
  verb.infinitive = std::move(word);
  // A reflexive verb without a row of its own is its base verb with -ся:
  // -цца is -ць + -ся (змяняцца), -ціся and -чыся the -ці, -чы verb's.
  if (!key) {
    const std::string_view w = verb.infinitive;
    if (ends(w, "цца")) {
      verb.base = concat(drop_chars(w, 2), "ь");
      verb.reflexive = true;
    } else if (ends(w, "ціся") || ends(w, "чыся")) {
      verb.base = std::string(drop_chars(w, 2));
      verb.reflexive = true;
    }
    if (verb.reflexive) {
      row = table.find(verb.base);
      key = row != table.end();
    }
  }
  verb.row = key ? &row->second : nullptr;
  const std::string_view w = verb.rule_base();
  if (!key) {
    // у and ў alternate at the start of a word (устаць, ўстаць): a verb
    // without a row takes the row of its other spelling, or else of the
    // verb it is a compound of.
    std::string_view from, to;
    if (w.starts_with("ў"sv)) from = "ў", to = "у";
    else if (w.starts_with("у"sv) && next_is_consonant(std::string_view(w).substr(2))) from = "у", to = "ў";
    std::string other = from.empty() ? std::string() : concat(to, std::string_view(w).substr(from.size()));
    auto respell = [&] {
      verb.respell_from = to;
      verb.respell_to = from;
    };
    if (!other.empty() && table.contains(other)) {
      auto it = table.find(other);
      verb.root = &it->second;
      verb.root_key = it->first;
      respell();
    } else if (!verb.attach(w) && !other.empty() && verb.attach(other)) {
      respell();
    }
    // A compound of ісці writes its і as й after a vowel (прыйсці прыйду
    // прыйшоў, выйсці, дайсці) and as ы after a consonant (падысці падыду,
    // сысці, абысці).
    for (std::string_view joint : {"йсці"sv, "ысці"sv}) {
      if (verb.root || !w.ends_with(joint) || w.size() == joint.size()) continue;
      auto go = table.find("ісці");
      if (go != table.end()) {
        const std::string_view p = std::string_view(w).substr(0, w.size() - joint.size());
        const bool vowel = is_vowel(last_letter(p));
        if (joint.starts_with("й"sv) ? !vowel : (vowel || !is_prefix_chain(p))) continue;
        verb.root = &go->second;
        verb.root_key = go->first;
        verb.prefix = std::string(p);
        verb.joint = joint.substr(0, joint.size() - std::string_view("сці").size());
      }
    }
  }
  verb.past_rule = ends(w, "ць");
  if (verb.past_rule) verb.past_stem = trim(w, 2, "");
  // The present stem (with the vowel the class puts before the ending), the
  // ending table and the imperative singular, once per verb.
  auto set = [&verb, &w](Class k, std::size_t n, std::string_view before, Endings t, std::size_t in,
                         std::string_view imp) {
    verb.kind = k;
    verb.stem = trim(w, n, before);
    verb.endings = t;
    verb.imperative_stem = trim(w, in, imp);
  };
  // Beyond the classes of the endings, the shape of some infinitives tells more:
  // -даваць, -ставаць, -знаваць lose -ва- in the present (даю, устаю); -заць
  // has ж and the endings -у, -аш (кажу, кажаш); a one-syllable -іць or
  // -ыць keeps its vowel out of the present (б'ю, мыю); -дзець, -цець,
  // -сець are of the second conjugation (сяджу, сядзіш).
  // A one-syllable root, maybe behind a prefix (біць, выпіць, адбіць): the
  // prefix and the root's consonants; ад, аб, раз take а before б, п, в
  // (адаб'ю).
  bool one_syllable = false;
  std::string_view root_prefix, root;
  if (ends(w, "іць") || ends(w, "ыць")) {
    std::string_view stem = drop_chars(w, 3);
    std::size_t start = 0;  // just after the stem's last vowel
    for (std::size_t pos = 0; pos < stem.size();) {
      utf8::Decoded d = letter_at(stem, pos);
      pos += d.length;
      if (script::one_of(d.code_point, U"аеёіоуыэюя")) start = pos;
    }
    for (std::size_t pos = start; pos < stem.size(); pos += letter_at(stem, pos).length) {
      std::string_view p = stem.substr(0, pos);
      if (pos > 0 && std::find(kPrefixes.begin(), kPrefixes.end(), p) == kPrefixes.end()) continue;
      // the -іць roots are б, в, л, п (біць, віць, ліць, піць; сніць is
      // с-ніць no more than a root сн)
      if (ends(w, "іць") && !(utf8::length(stem.substr(pos)) == 1 &&
                                  script::one_of(letter_at(stem, pos).code_point, U"бвлп")))
        continue;
      one_syllable = true;
      root_prefix = stem.substr(0, pos);
      root = stem.substr(pos);
      break;
    }
  }
  // A verb of the second conjugation in -жаць, -чаць, -шчаць: a simple verb
  // of one syllable before the ending (ляжаць ляжу ляжыш, крычаць,
  // маўчаць, пішчаць); a prefixed one is a secondary imperfective of the
  // first (выражаць, скарачаць), and -джаць is one too (згаджацца).
  bool hushing = false;
  for (std::string_view e : {"жаць"sv, "чаць"sv, "шчаць"sv}) {
    if (!w.ends_with(e) || ends(w, "джаць")) continue;
    const std::string_view head = drop_chars(w, 3);
    const std::string_view before = drop_chars(w, utf8::length(e));
    hushing = syllables(head) == 1 && !before.empty() && !is_prefix_chain(before) &&
              !is_prefix_chain(head);
  }
  if (ends(w, "даваць") || ends(w, "ставаць") || ends(w, "знаваць"))
    set(Class::A, 4, "", Endings::T1, 2, "й");
  // -дзяваць keeps -ва- (надзяваю, спадзяваюся), unlike маляваць малюю.
  else if (ends(w, "дзяваць")) set(Class::A, 2, "", Endings::T1, 2, "й");
  else if (ends(w, "аваць")) set(Class::Ava, 5, "у", Endings::T1, 5, "уй");
  else if (ends(w, "яваць")) set(Class::Yava, 5, "ю", Endings::T1, 5, "юй");
  else if (ends(w, "нуць")) set(Class::Nu, 3, "", Endings::T4, 3, "і");
  else if (ends(w, "заць") && utf8::length(w) > 4) set(Class::A, 4, "ж", Endings::Consonant, 4, "жы");
  else if (hushing) set(Class::Y, 3, "", Endings::T2, 3, "ы");
  else if (ends(w, "аць") || ends(w, "яць")) set(Class::A, 2, "", Endings::T1, 2, "й");
  else if (ends(w, "іць") && one_syllable) {
    // біць -> б'ю, ліць -> лью: the apostrophe after a labial or р, else ь.
    set(Class::A, 3, "", Endings::Stressed, 3, "і");
    char32_t first = letter_at(root, 0).code_point;
    bool a = (ends(root_prefix, "ад") || ends(root_prefix, "аб") || ends(root_prefix, "раз")) &&
             utf8::length(root) == 1 && script::one_of(first, U"бпв");
    verb.stem = concat(root_prefix, a ? "а" : "", root,
                       script::one_of(last_letter(root), U"бпвмфр") ? "'" : "ь");
  } else if (ends(w, "іць")) {
    set(Class::I, 3, "", Endings::T3, 3, "і");
    // A stem stressed on о, ё or э (the letters Belarusian writes only
    // under stress) before one soft consonant drops the imperative's і:
    // дазволіць дазволь, абвозіць абвозь.
    const std::string_view stem = drop_chars(w, 3);
    const std::string_view head = drop_chars(stem, 1);
    if (utf8::length(stem) >= 3 && script::one_of(last_letter(stem), U"злнсц") &&
        script::one_of(last_letter(head), U"оёэ")) {
      verb.imperative_stem = concat(stem, "ь");
    }
  } else if (ends(w, "ыць") && one_syllable) set(Class::A, 2, "", Endings::T1, 2, "й");
  else if (ends(w, "ыць")) set(Class::Y, 3, "", Endings::T2, 3, "ы");
  else if ((ends(w, "дзець") || ends(w, "цець") || ends(w, "сець")) && utf8::length(w) > 5)
    set(Class::I, 3, "", Endings::T3, 3, "і");
  else if (ends(w, "ець")) set(Class::E, 3, "е", Endings::T1, 3, "ей");
  else if (ends(w, "уць") && utf8::length(w) > 3) set(Class::A, 2, "", Endings::T1, 2, "й");  // чуць чую, абуць
  else if (ends(w, "оць") && utf8::length(w) > 3) {
    // калоць: калю колеш коле колем колеце колюць, калі; the root's а is
    // о under the stress of the other persons; after р, which is hard,
    // пароць пару пораш.
    const std::string_view root = drop_chars(w, 3);
    const bool hard = ends(root, "р");
    set(Class::I, 3, "", hard ? Endings::Consonant : Endings::T1, 3, hard ? "ы" : "і");
    verb.stem = replace_last(root, "а", "о");
    verb.first = concat(root, hard ? "у" : "ю");
  }
  else if ((ends(w, "сці") || ends(w, "зці")) && syllables(drop_chars(w, 2)) >= 1) {
    // несці: нясу нясеш нясе нясём несяце нясуць, нёс несла, нясі; the
    // stem's е is я before a stressed ending but two syllables before it,
    // its э а (трэсці трасу трасяце, трос).
    const std::string_view unstressed = drop_chars(w, 2);
    const std::string stem = replace_last(unstressed, "э", "а");
    std::string soft = replace_last(stem, "е", "я");
    set(Class::Sci, 0, "", Endings::Sci, 0, "");
    verb.stem = soft;
    verb.plural_stem = std::string(stem);
    verb.imperative_stem = concat(soft, "і");
    verb.past_masculine = replace_last(replace_last(unstressed, "э", "о"), "е", "ё");
    verb.past_stem = std::string(unstressed);
  } else if (ends(w, "ерці") && utf8::length(w) > 4) {
    // памерці: памру памрэш памрэ памром памраце памруць, памёр памерла,
    // памры; церці: тру (ц is т where е drops), цёр.
    const std::string_view head = drop_chars(w, 4);
    std::string hard = ends(head, "ц") ? concat(drop_chars(head, 1), "т")
                       : ends(head, "дз") ? concat(drop_chars(head, 2), "д")
                                              : std::string(head);
    set(Class::Chy, 0, "", Endings::Chy, 0, "");
    verb.stem = concat(hard, "р");
    verb.first = concat(hard, "ру");
    verb.last = concat(hard, "руць");
    verb.plural_stem = verb.stem;
    verb.imperative_stem = concat(hard, "ры");
    verb.past_masculine = concat(head, "ёр");
    verb.past_stem = concat(head, "ер");
  } else if (ends(w, "чы") && syllables(drop_chars(w, 2)) >= 1) {
    // пячы: пяку пячэш пячэ пячом печаце пякуць, пёк пякла пякло, пячы;
    // магчы: магу; the stem's к or г is ч or ж before э, о, а, ы.
    const std::string_view head = drop_chars(w, 2);
    std::string hard = ends(head, "г") ? std::string(head) : concat(head, "к");
    std::string soft = concat(drop_chars(hard, 1), ends(head, "г") ? "ж" : "ч");
    set(Class::Chy, 0, "", Endings::Chy, 0, "");
    verb.first = concat(hard, "у");
    verb.last = concat(hard, "уць");
    verb.plural_stem = replace_last(soft, "я", "е");
    verb.imperative_stem = concat(soft, "ы");
    // пёк; мог, and the е before a stressed о is я (сцерагчы сцярог).
    std::string masculine = replace_last(hard, "я", "ё");
    if (masculine == hard) {
      const std::size_t o = hard.rfind("а");
      if (o != std::string::npos) {
        std::string before = hard.substr(0, o);
        std::size_t vowel = std::string::npos;
        for (std::size_t pos = 0; pos < before.size();) {
          const utf8::Decoded d = letter_at(before, pos);
          if (is_vowel(d.code_point)) vowel = pos;
          pos += d.length;
        }
        if (vowel != std::string::npos && std::string_view(before).substr(vowel).starts_with("е"sv)) {
          before = concat(std::string_view(before).substr(0, vowel), "я",
                          std::string_view(before).substr(vowel + std::string_view("е").size()));
        }
        masculine = concat(before, "о", std::string_view(hard).substr(o + std::string_view("а").size()));
      }
    }
    verb.past_masculine = std::move(masculine);
    verb.past_stem = std::move(hard);
    verb.neuter_o = true;
    verb.stem = std::move(soft);
  }
  if (verb.kind == Class::I && verb.first.empty()) verb.first = first_singular(drop_chars(w, 3));

  // The aspect: a row that has only the present (only the future) says
  // imperfective (perfective), else the row's note; a compound of a verb
  // of the table is perfective, a secondary imperfective aside; else (the
  // bare verb of a compound too: пячы, кінуць) the verb's shape.
  const auto& noted = notes();
  std::optional<bool> perfective;
  // The row's notes, or nullptr.
  auto notes_of = [&noted](std::string_view k) -> const Notes* {
    auto it = noted.find(k);
    return it == noted.end() ? nullptr : &it->second;
  };
  auto from_row = [](const Notes* n, const Columns& r) -> std::optional<bool> {
    bool present = false, future = false;
    for (std::size_t i = 0; i < 6; ++i) {
      present = present || r[kPresent.first + i];
      future = future || r[kFuture.first + i];
    }
    if (present != future) return future;
    return n ? n->perfective : std::nullopt;
  };
  auto no_imperative = [&notes_of](std::string_view k) {
    const Notes* n = notes_of(k);
    return n && n->no_imperative;
  };
  if (verb.row) {
    const Notes* n = notes_of(row->first);
    perfective = from_row(n, *verb.row);
    verb.no_imperative = n && n->no_imperative;
    verb.whole = n && n->whole;
  } else if (verb.root) {
    const std::string_view root_key = verb.root_key;
    // a compound has the imperative its verb may lack (памагчы памажы)
    verb.no_imperative = verb.prefix.empty() && verb.strip.empty() && no_imperative(root_key);
    if (!verb.prefix.empty()) perfective = !secondary_imperfective(w);
    else if (verb.strip.empty()) perfective = from_row(notes_of(root_key), *verb.root);
  }
  verb.perfective = perfective ? *perfective : perfective_by_shape(w);
  return verb;
}

bool Verb::attach(std::string_view word) {
  const auto& table = override_columns();
  // A compound of a verb of the table: the longest key that ends the word
  // after a prefix (забіць: за + біць).
  for (std::size_t pos = 1; pos + 1 < word.size(); ++pos) {
    if ((static_cast<unsigned char>(word[pos]) & 0xC0) == 0x80) continue;
    if (!is_compound(word.substr(0, pos), word.substr(pos))) continue;
    auto it = table.find(word.substr(pos));
    if (it == table.end()) continue;
    root = &it->second;
    root_key = it->first;
    prefix = std::string(word.substr(0, pos));
    return true;
  }
  // A verb whose compound is in the table (пячы from запячы): the
  // compound's cells without its prefix.
  const auto& simple = simple_verbs();
  if (auto it = simple.find(word); it != simple.end()) {
    root = it->second.row;
    root_key = it->second.key;
    strip = it->second.prefix;
    return true;
  }
  return false;
}

std::optional<std::string> Verb::form(std::size_t column) const {
  if (row && (*row)[column]) {
    if (!reflexive) return std::string(*(*row)[column]);
    return reflexive_form(*(*row)[column], column == kPresent.first + 2 || column == kFuture.first + 2);
  }
  // The verb's aspect keeps the present or the simple future; a verb
  // without an imperative has none.
  if (column < kFuture.first && perfective) return std::nullopt;
  if (column >= kFuture.first && column < kPast.first && !perfective) return std::nullopt;
  if (column >= kImperative.first && no_imperative) return std::nullopt;
  if (whole) return std::nullopt;
  auto cell = plain(column);
  if (!cell || !reflexive) return cell;
  return reflexive_form(*cell, column == kPresent.first + 2 || column == kFuture.first + 2);
}

std::optional<std::string> Verb::plain(std::size_t column) const {
  if (root) {
    // A compound is mostly perfective: where the verb's row has only the
    // present, that is the compound's future, and the other way round.
    const Columns& r = *root;
    const std::string_view* cell = r[column] ? &*r[column] : nullptr;
    if (!cell && !(prefix.empty() && strip.empty()) && column < kPast.first) {
      const std::size_t other = column < kFuture.first ? column + 6 : column - 6;
      if (r[other]) cell = &*r[other];
    }
    if (cell && !strip.empty()) {
      if (cell->starts_with(strip)) return std::string(cell->substr(strip.size()));
    } else if (cell && !joint.empty()) {
      // прыйсці: прый- + ду (іду).  After й the stress leaves the ending
      // of the plural (прыйдзем, прыйдзеце: ідзём, ідзяце) and a prefix of
      // one syllable takes it, а written о (знайду, знойдзеш, пойдзе).
      if (!cell->starts_with("і"sv)) return rule(column);
      std::string_view rest = cell->substr(std::string_view("і").size());
      const bool person = column < kPast.first && column != kPresent.first && column != kFuture.first;
      if (joint == "й" && person) {
        std::string p = syllables(prefix) == 1 ? replace_last(prefix, "а", "о") : prefix;
        if (ends(rest, "ём")) return concat(p, joint, drop_chars(rest, 2), "ем");
        if (ends(rest, "яце")) return concat(p, joint, drop_chars(rest, 3), "еце");
        return concat(p, joint, rest);
      }
      return concat(prefix, joint, rest);
    } else if (cell) {
      // ад, аб, пад, над, раз take а before б', п', в' (адаб'ю).
      bool a = (ends(prefix, "ад") || ends(prefix, "аб") || ends(prefix, "раз")) &&
               (cell->starts_with("б'"sv) || cell->starts_with("п'"sv) || cell->starts_with("в'"sv));
      std::string out = concat(prefix, a ? "а" : "", *cell);
      if (!respell_from.empty() && std::string_view(out).starts_with(respell_from)) {
        out = concat(respell_to, std::string_view(out).substr(respell_from.size()));
      }
      return out;
    }
  }
  return rule(column);
}

std::optional<std::string> Verb::rule(std::size_t column) const {
  if (column >= kPast.first && column < kPast.first + kPast.count) {
    // [masc sg, fem sg, neut sg, plural]
    if (!past_masculine.empty()) {
      static constexpr std::string_view kConsonantPast[] = {"", "ла", "ла", "лі"};
      if (column == kPast.first) return past_masculine;
      if (column == kPast.first + 2 && neuter_o) return concat(past_stem, "ло");
      return concat(past_stem, kConsonantPast[column - kPast.first]);
    }
    if (!past_rule) return std::nullopt;
    static constexpr std::string_view kPastEndings[] = {"ў", "ла", "ла", "лі"};
    return concat(past_stem, kPastEndings[column - kPast.first]);
  }
  if (kind == Class::None) return std::nullopt;
  if (column >= kImperative.first) {
    return concat(imperative_stem, column > kImperative.first ? "це" : "");
  }
  // The present and the future: the person is the column within its row.
  const std::size_t person = column < kFuture.first ? column - kPresent.first : column - kFuture.first;
  if ((kind == Class::I || kind == Class::Chy) && person == 0) return first;
  if (kind == Class::Chy && person == 5) return last;
  if ((kind == Class::Sci || kind == Class::Chy) && person == 4) {
    return concat(plural_stem, ending_of(person, endings));
  }
  return concat(stem, ending_of(person, endings));
}

Table Table::build(const Verb& verb) {
  Table t;
  t.infinitive = verb.infinitive;
  for (std::size_t i = 0; i < kPresent.count; ++i) t.present[i] = verb.form(kPresent.first + i);
  for (std::size_t i = 0; i < kFuture.count; ++i) t.future[i] = verb.form(kFuture.first + i);
  for (std::size_t i = 0; i < kPast.count; ++i) t.past[i] = verb.form(kPast.first + i);
  for (std::size_t i = 0; i < kImperative.count; ++i) {
    t.imperative[i] = verb.form(kImperative.first + i);
  }
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present of an imperfective verb: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; None for a perfective "
        "verb, which has none."),
    attribute<&Table::future>("future").means(
        "Simple future of a perfective verb (built like the present): "
        "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; None for an imperfective verb, whose future is "
        "analytic (буду + the infinitive)."),
    attribute<&Table::past>("past").means("Past: [masc sg, fem sg, neut sg, pl]."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl]; None for a verb without one (магчы)."),
};

}  // namespace

namespace {

// Whether a word is a verb of the source, in its own spelling or with the
// other spelling of its first letter (устаць, ўстаць), as the rows are
// matched.
bool attested_either_spelling(std::string_view word) {
  if (lexicon::attested("bel", word)) return true;
  std::string_view to;
  if (word.starts_with("ў"sv)) to = "у";
  else if (word.starts_with("у"sv) && next_is_consonant(word.substr(2))) to = "ў";
  else return false;
  return lexicon::attested("bel", concat(to, word.substr(2)));
}

}  // namespace

// A verb with a row, a compound of a row's verb (забіць on біць) or the
// bare verb of a compound's row (пячы from запячы), or a verb of the
// source; a reflexive verb also when the verb it is made of is one (the
// analysis has lower-cased the verb).
bool Language::known(const Verb& verb) {
  if (verb.row != nullptr || verb.root != nullptr) return true;
  return attested_either_spelling(verb.infinitive) ||
         (verb.reflexive && attested_either_spelling(verb.rule_base()));
}

bool Language::writes(char32_t c) {
  // The Belarusian alphabet in both cases, the apostrophe in its three
  // spellings and the hyphen.
  // The Cyrillic А-я hold all the letters but ё, і, ў, and also и, щ, ъ.
  if (c >= U'А' && c <= U'я') return !script::one_of(c, U"ИЩЪищъ");
  return script::one_of(c, U"ёіўЁІЎ'\u2019\u02BC-");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "BelarusianConjugation", "The conjugation table of one Belarusian verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::bel
