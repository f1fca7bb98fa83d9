#include "isl.hpp"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "python/record.hpp"

#include "embedded.hpp"
#include "lexicon.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::isl {

using text::concat;

namespace {

struct Line {
  std::string_view lemma;
  std::string lower;
  bool exact = false;
  LexEntry entry;
};

// The lexicon in file order, and its lines by lower-cased lemma (each list
// in file order), so that an analysis looks up the word's suffixes, longest
// first, instead of scanning every line.
struct Lexicon {
  std::vector<Line> lines;
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> by_lemma;
};

const Lexicon& lexicon_table() {
  static const Lexicon table = [] {
    Lexicon t;
    lexicon::for_each_line(embedded::text("isl/lexicon.tsv"), [&t](std::string_view line) {
      std::vector<std::string_view> f = lexicon::split_fields(line);
      f.resize(10, "-");
      Line l;
      l.lemma = f[0];
      l.lower = unicode::to_lower(f[0]);
      l.exact = f[9] == "1";
      for (std::size_t r = 0; r < 4; ++r) l.entry.rows[r] = six(f[1 + r]);
      l.entry.supine = opt(f[5]);
      l.entry.present_participle = opt(f[6]);
      l.entry.imperative = opt(f[7]);
      l.entry.imperative_plural = opt(f[8]);
      t.lines.push_back(std::move(l));
    });
    for (std::uint32_t i = 0; i < t.lines.size(); ++i)
      t.by_lemma[t.lines[i].lower].push_back(i);
    return t;
  }();
  return table;
}

bool is_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'á': case U'e': case U'é': case U'i': case U'í': case U'o': case U'ó':
    case U'u': case U'ú': case U'y': case U'ý': case U'æ': case U'ö':
      return true;
    default:
      return false;
  }
}

constexpr std::string_view kEndings[4][6] = {
    {"a", "ar", "ar", "um", "ið", "a"},
    {"aði", "aðir", "aði", "uðum", "uðuð", "uðu"},
    {"i", "ir", "i", "um", "ið", "i"},
    {"aði", "aðir", "aði", "uðum", "uðuð", "uðu"},
};

char32_t small(char32_t c) {
  // The capitals of the Latin-1 letters are their small letters - 0x20.
  const bool capital = (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
  return capital ? c + 0x20 : c;
}

// The weak verbs in -ði/-di/-ti, told from the -aði class by the stem: a
// last vowel æ, ý or y (færa, skýra, heyra), ei or é before two
// consonants (kreista, létta), e before a cluster in p, f, ð, lt, rt
// (herpa, erfa, skerða, elta), or j after a consonant other
// than r (framlengja, hryggja; byrja, byrjaði).
bool is_i_class(std::string_view stem) {
  if (stem.size() > 1 && stem.ends_with('j')) {
    const char32_t c = small(utf8::last_code_point(stem.substr(0, stem.size() - 1)));
    if (!is_vowel(c)) return c != U'r';
  }
  std::size_t consonants = 0;
  for (std::size_t end = stem.size(); end > 0;) {
    utf8::Decoded d = utf8::decode_before(stem, end);
    end -= d.length;
    const char32_t c = small(d.code_point);
    if (!is_vowel(c)) {
      ++consonants;
      continue;
    }
    // ei and é before two consonants also take -di/-ti (kreista, létta);
    // e before two consonants the last p, f or ð (herpa, erfa, skerða; not
    // gð: hegða) or before lt, rt (elta, sverta); elska, blessa keep -aði.
    const char32_t prev = end > 0 ? small(utf8::decode_before(stem, end).code_point) : U'\0';
    if (consonants >= 2 && (c == U'é' || (c == U'i' && prev == U'e'))) return true;
    if (consonants >= 2 && c == U'e' && prev != U'i') {
      const char32_t last = small(utf8::last_code_point(stem));
      const char32_t before =
          small(utf8::last_code_point(utf8::drop_last_chars(stem, 1)));
      if ((script::one_of(last, U"pfð") && before != U'g') ||
          (last == U't' && (before == U'l' || before == U'r')))
        return true;
    }
    return c == U'æ' || c == U'ý' || c == U'y';
  }
  return false;
}

// The last letters of a stem (at most kMax), small, with the byte offset of
// each in the stem: the class of a verb is told by its end.
struct Tail {
  static constexpr std::size_t kMax = 40;
  std::array<char32_t, kMax> c{};
  std::array<std::uint32_t, kMax> at{};
  std::size_t n = 0;
  bool whole = true;  // the letters are the whole stem

  explicit Tail(std::string_view s) {
    std::size_t end = s.size();
    std::size_t k = kMax;
    while (end > 0 && k > 0) {
      utf8::Decoded d = utf8::decode_before(s, end);
      end -= d.length;
      --k;
      c[k] = small(d.code_point);
      at[k] = static_cast<std::uint32_t>(end);
    }
    n = kMax - k;
    for (std::size_t i = 0; i < n; ++i) {
      c[i] = c[k + i];
      at[i] = at[k + i];
    }
    whole = end == 0;
  }
  // The letter i places from the start, U+0000 outside the tail.
  char32_t operator[](std::ptrdiff_t i) const {
    return i >= 0 && static_cast<std::size_t>(i) < n ? c[i] : U'\0';
  }
  // The index of the last vowel, or -1.
  std::ptrdiff_t last_vowel() const {
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(n) - 1; i >= 0; --i)
      if (is_vowel(c[i])) return i;
    return -1;
  }
  std::size_t syllables() const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i) count += is_vowel(c[i]) && (i == 0 || !is_vowel(c[i - 1]));
    return count;
  }
};

// The class of a verb without a row, from the shape of its stem (the word
// without its final a).
Kind kind_of(std::string_view stem) {
  const Tail t(stem);
  const auto n = static_cast<std::ptrdiff_t>(t.n);
  if (t[n - 1] == U'j') {
    const char32_t c = t[n - 2];
    // flýja, knýja, spýja; the others in a vowel + j take -aði (strauja,
    // endurnýja, klæja).
    if (is_vowel(c)) return c == U'ý' && t.whole && t.syllables() == 1 ? Kind::flyja : Kind::a;
    // A short e, y, i before one consonant (not g, r): velja, lemja,
    // krefja, hrekja, glepja, flytja, gleðja, hylja, skilja.
    if (n >= 4 && script::one_of(t[n - 3], U"eyi") && !is_vowel(t[n - 4]) &&
        !script::one_of(c, U"gjr"))
      return Kind::ja;
    return c != U'r' ? Kind::i : Kind::a;
  }
  // Nouns made verbs in -kt, -dd (lykta, rækta, krydda).
  if ((t[n - 2] == U'k' && t[n - 1] == U't') || (t[n - 2] == U'd' && t[n - 1] == U'd'))
    return Kind::a;
  const std::ptrdiff_t i = t.last_vowel();
  if (i < 0) return Kind::a;
  const char32_t v = t[i];
  const char32_t prev = t[i - 1];
  const std::ptrdiff_t coda = n - 1 - i;
  const char32_t c1 = t[i + 1];
  const char32_t c2 = t[i + 2];
  // The inchoatives and the -ka, -ga verbs after a consonant (vakna,
  // fitna, stækka, dýrka, fjölga); e + fn keeps -di (nefna, hefna).
  if (coda >= 2 && script::one_of(t[n - 1], U"kgn") && t[n - 2] != U'n' &&
      !(v == U'e' && coda == 2 && c1 == U'f' && c2 == U'n'))
    return Kind::a;
  // So do æ, ý, y before a consonant + l (ætla, æxla, sýsla), which
  // before one consonant take -di (mæla, mældi; skýla).
  if (coda >= 2 && t[n - 1] == U'l' && t[n - 2] != U'l' && script::one_of(v, U"æýy"))
    return Kind::a;
  if (coda == 1) {
    // Strong verbs of the jú/jó series (fljúga, ljúka, skjóta, kjósa) and
    // of the í series (grípa, bíta, rífa, stíga; not before ð, where
    // smíða, skíða are weak).
    if ((v == U'ú' || v == U'ó') && prev == U'j' && script::one_of(c1, U"ptkgðsf")) return Kind::s2;
    if (v == U'í' && !is_vowel(prev) && script::one_of(c1, U"ptfg")) return Kind::s1;
    // í before a sonorant: hvíla, líma, tína, skíra.
    if (v == U'í' && script::one_of(c1, U"lmnr")) return Kind::i;
    // ei before ð: meiða, leiða, greiða.
    if (v == U'i' && prev == U'e' && c1 == U'ð') return Kind::i;
  }
  if (coda == 2 && !is_vowel(prev)) {
    // stilla, minna, skipta, klippa; keppa, senda, nefna.
    if (v == U'i' && ((c1 == c2 && script::one_of(c1, U"lnp")) || (c1 == U'p' && c2 == U't')))
      return Kind::i;
    if (v == U'e' && i > 0 &&
        ((c1 == U'p' && c2 == U'p') || (c1 == U'n' && c2 == U'd') || (c1 == U'f' && c2 == U'n')))
      return Kind::i;
  }
  return is_i_class(stem) ? Kind::i : Kind::a;
}

// The root, past stem and supine of the -ði/-di/-ti class: heyr, heyrð,
// heyrt; herp, herpt; kræl, kræld, krælt; framleng, framlengd; skrýð,
// skrýdd, skrýtt; vend, vent; fyll, fyllt; fylg, fylgd.
void i_stems(std::string_view r, std::string& past, std::string& supine) {
  const char32_t last = small(utf8::last_code_point(r));
  std::string_view before = utf8::drop_last_chars(r, 1);
  const char32_t prev = before.empty() ? U'\0' : small(utf8::last_code_point(before));
  if ((last == U'd' || last == U't') && !before.empty() && !is_vowel(prev))
    past = concat(before, "t");
  else if (last == U'ð' && !before.empty() && !is_vowel(prev))
    past = concat(before, "t");  // skerða, skerti
  else if (last == U'ð')
    past = concat(before, "dd");
  else if (script::one_of(last, U"ptks") || ((last == U'l' || last == U'n') && prev == last))
    past = concat(r, "t");  // fyllti, minnti
  else if (last == U'l' || last == U'm' || last == U'n' ||
           (last == U'g' && (prev == U'n' || prev == U'l')))
    past = concat(r, "d");  // framlengdi, fylgdi
  else
    past = concat(r, "ð");
  if (past.ends_with("dd")) supine = concat(std::string_view(past).substr(0, past.size() - 2), "tt");
  else if (past.ends_with("d")) supine = concat(std::string_view(past).substr(0, past.size() - 1), "t");
  else if (past.ends_with("ð")) supine = concat(utf8::drop_last_chars(past, 1), "t");
  else supine = past;
}

// A vowel put in place of `length` bytes at `at`, as a capital when the
// letter it replaces is one (the replacements are small Latin-1 letters).
std::string swap_vowel(std::string_view s, std::size_t at, std::size_t length,
                       std::string_view vowel) {
  std::string out(s.substr(0, at));
  const bool capital = small(utf8::decode(s, at).code_point) != utf8::decode(s, at).code_point;
  for (char32_t c : utf8::code_points(vowel)) utf8::append(out, capital ? c - 0x20 : c);
  out += s.substr(at + length);
  return out;
}

// The byte offset and length of the last vowel of a text.
std::pair<std::size_t, std::size_t> last_vowel(std::string_view s) {
  for (std::size_t end = s.size(); end > 0;) {
    utf8::Decoded d = utf8::decode_before(s, end);
    end -= d.length;
    if (is_vowel(small(d.code_point))) return {end, d.length};
  }
  return {0, 0};
}

// u-umlaut of a stem's last vowel a (vald -> völd).
std::string u_umlaut(std::string_view s) {
  auto [at, length] = last_vowel(s);
  if (length == 1 && (s[at] == 'a' || s[at] == 'A')) return swap_vowel(s, at, 1, "ö");
  return std::string(s);
}

// The present singular endings of a strong-like present: les, lest, les;
// tel, telur, telur.
std::array<std::string_view, 3> singular_endings(std::string_view root) {
  if (small(utf8::last_code_point(root)) == U's') return {"", "t", ""};
  return {"", "ur", "ur"};
}

// A j after a front vowel is not written before i (áfrýja: áfrýið,
// áfrýi); after au it is (straujið).
bool drops_j(std::string_view before) {
  const char32_t c = small(utf8::last_code_point(before));
  if (c == U'ý' || c == U'æ' || c == U'í' || c == U'é') return true;
  if (c != U'y' && c != U'i') return false;
  const std::string_view rest = utf8::drop_last_chars(before, 1);
  return !rest.empty() && small(utf8::last_code_point(rest)) == U'e';
}

// A long vowel, after which an r or rð is an ending (fær, færð).
bool is_long(char32_t c) { return script::one_of(c, U"áéíóúýæ"); }

// A middle-voice form from the active one of a row (0 present, 1 past, 2,
// 3 subjunctive): an ending r or ð gives way to "st" (kallaðir ->
// kallaðist, kallið -> kallist, ferð -> ferst, fær -> fæst; köllum ->
// köllumst), so does the ending -ur after a consonant (kemur -> kemst,
// velur -> velst) and -rð after a long vowel (færð -> fæst); an r or ð of
// the root stays (fer -> ferst, heyr, gleð -> gleðst; in the past bar ->
// barst, fór -> fórst), and so does a form in -st (komst, fannst).
std::string middle_voice(std::string form, int row) {
  if (form.ends_with("st")) return form;
  const std::string_view before = utf8::drop_last_chars(form, 1);
  const char32_t prev = before.empty() ? U'\0' : small(utf8::last_code_point(before));
  if (form.ends_with("ur") && form.size() > 2 &&
      !is_vowel(small(utf8::last_code_point(std::string_view(form).substr(0, form.size() - 2)))))
    form.resize(form.size() - 2);
  else if (form.ends_with('r') && (row == 1 ? prev == U'i' : script::one_of(prev, U"aiuáéíóúýæ")))
    form.pop_back();
  else if (form.ends_with("rð") && is_long(small(utf8::last_code_point(
                                          utf8::drop_last_chars(form, 2)))))
    form.resize(form.size() - std::string_view("rð").size());
  else if (form.ends_with("ð") && script::one_of(prev, U"iur"))
    form.resize(form.size() - std::string_view("ð").size());
  form += "st";
  return form;
}

// The middle-voice supine: a final ð, t or tt gives way to "st" (kallað ->
// kallast, heyrt -> heyrst, fundið -> fundist, hitt -> hist).
// After a root in ð the tt is that ð's (gleð, glatt -> glaðst).
std::string middle_supine(std::string form, bool root_d) {
  if (form.ends_with("ð")) form.resize(form.size() - std::string_view("ð").size());
  else if (form.ends_with("tt")) form.replace(form.size() - 2, 2, root_d ? "ð" : "");
  else if (form.ends_with('t')) form.pop_back();
  form += "st";
  return form;
}

}  // namespace

std::optional<std::array<std::string_view, 6>> six(std::string_view field) {
  if (field == "-") return std::nullopt;
  std::vector<std::string_view> parts = lexicon::split(field, ',');
  if (parts.size() != 6) return std::nullopt;
  std::array<std::string_view, 6> out;
  for (std::size_t i = 0; i < 6; ++i) out[i] = parts[i];
  return out;
}

std::optional<std::string_view> opt(std::string_view field) {
  if (field == "-") return std::nullopt;
  return field;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The frame hands the citation trimmed, its case kept; a blank is no
  // letter, so a phrase is turned away below.
  const std::string_view word = text;
  if (word.empty()) return std::unexpected(Error{});
  // The word lower-cased character by character, with the byte offset of
  // each character in the word and in its lower-case form, so that a lemma
  // matches only from a character boundary.
  std::string lower;
  std::vector<std::uint32_t> word_at, lower_at;
  lower.reserve(word.size() + 8);
  word_at.reserve(word.size());
  lower_at.reserve(word.size());
  for (std::size_t pos = 0; pos < word.size();) {
    utf8::Decoded d = utf8::decode(word, pos);
    if (d.code_point != U'-' && !unicode::is_alphabetic(d.code_point)) return std::unexpected(Error{});
    word_at.push_back(static_cast<std::uint32_t>(pos));
    lower_at.push_back(static_cast<std::uint32_t>(lower.size()));
    const char32_t c = d.code_point;
    if (c < 0x80) lower += static_cast<char>(c >= U'A' && c <= U'Z' ? c + 0x20 : c);
    else lower += unicode::to_lower(word.substr(pos, d.length));
    pos += d.length;
  }
  // The longest lemma that ends the word wins, the earliest line among
  // equals; an exact-only lemma matches the whole word only.
  const Lexicon& lex = lexicon_table();
  const Line* match = nullptr;
  std::size_t split = 0;
  for (std::size_t k = 0; k < lower_at.size() && !match; ++k) {
    auto it = lex.by_lemma.find(std::string_view(lower).substr(lower_at[k]));
    if (it == lex.by_lemma.end()) continue;
    for (std::uint32_t i : it->second) {
      if (lex.lines[i].exact && k != 0) continue;
      match = &lex.lines[i];
      split = word_at[k];
      break;
    }
  }
  Verb verb;
  verb.word = std::string(word);
  const char32_t last = utf8::last_code_point(lower);
  const bool ends_st = std::string_view(lower).ends_with("st");
  if (!match && !is_vowel(last) && !ends_st) return std::unexpected(Error{});
  if (match) {
    verb.prefix = std::string(word.substr(0, split));
    verb.entry = &match->entry;
  }
  if (ends_st && utf8::length(word) > 3) {
    // A middle-voice verb: its active verb (komast: koma; sjást: sjá;
    // öðlast: öðla), turned middle voice; a lexicon line of the middle
    // verb itself (finnast) gives the forms it has.
    auto active = from_infinitive(word.substr(0, word.size() - 2));
    if (active && !active->middle) {
      active->word = std::string(word);
      active->middle = true;
      if (match) {
        active->own = &match->entry;
        active->own_prefix = std::string(word.substr(0, split));
      }
      return std::move(*active);
    }
    if (!match) return std::unexpected(Error{});
  }
  const bool final_a = word.ends_with('a') || word.ends_with('A');
  verb.stem = std::string(final_a ? word.substr(0, word.size() - 1) : word);
  if (final_a && utf8::length(verb.stem) > 1) verb.kind = kind_of(verb.stem);
  if (verb.kind != Kind::a) verb.make_stems();
  return verb;
}

void Verb::make_stems() {
  static constexpr std::array<std::string_view, 3> kWeak = {"i", "ir", "ir"};
  std::string_view r = stem;
  if (r.ends_with('j') || r.ends_with('J')) r.remove_suffix(1);
  root = std::string(r);
  present = root;
  const char32_t last = small(utf8::last_code_point(r));
  switch (kind) {
    case Kind::a:
      return;
    case Kind::i:
      singular = kWeak;
      keep_j = r.size() != stem.size() && last != U'g' && last != U'k';
      i_stems(r, past, supine);
      past_plural = past;
      subjunctive = past;
      return;
    case Kind::ja: {
      // velja: vel, valdi, völdum, veldi, valið; e -> a, y -> u, i stays.
      singular = singular_endings(r);
      keep_j = true;
      auto [at, length] = last_vowel(r);
      const char32_t v = small(utf8::decode(r, at).code_point);
      const std::string ablaut = swap_vowel(r, at, length, v == U'e' ? "a" : v == U'y' ? "u" : "i");
      const std::string_view a = ablaut;
      if (last == U'ð') {
        // gleðja: gladdi, gleddi, glatt.
        const std::string_view a_bare = utf8::drop_last_chars(a, 1);
        past = concat(a_bare, "dd");
        subjunctive = concat(utf8::drop_last_chars(r, 1), "dd");
        supine = concat(a_bare, "tt");
      } else {
        const std::string_view consonant = script::one_of(last, U"lmn") ? "d"
                                           : last == U'f'              ? "ð"
                                                                       : "t";
        past = concat(a, consonant);
        subjunctive = concat(r, consonant);
        supine = concat(a, last == U't' ? "t" : "ið");  // flutt; valið
      }
      past_plural = u_umlaut(past);
      return;
    }
    case Kind::flyja: {
      // knýja: kný, knýrð, knýr; knúði; knýði; knúið.
      static constexpr std::array<std::string_view, 3> kVowel = {"", "rð", "r"};
      singular = kVowel;
      auto [at, length] = last_vowel(r);
      const std::string ablaut = swap_vowel(r, at, length, "ú");
      past = concat(ablaut, "ð");
      past_plural = past;
      subjunctive = concat(r, "ð");
      supine = concat(ablaut, "ið");
      return;
    }
    case Kind::s1:
    case Kind::s2: {
      // fljúga: flýg, flaug, flugum, flygi, flogið (jú/jó replaced);
      // grípa: gríp, greip, gripum, gripi, gripið.
      singular = singular_endings(r);
      strong = true;
      j_before_u = last == U'g' || last == U'k';
      auto [at, length] = last_vowel(r);
      if (kind == Kind::s2) {
        const std::size_t j = at - 1;  // the j before ú/ó
        present = swap_vowel(r, j, length + 1, "ý");
        past = swap_vowel(r, j, length + 1, "au");
        past_plural = swap_vowel(r, j, length + 1, "u");
        subjunctive = swap_vowel(r, j, length + 1, "y");
        supine = concat(swap_vowel(r, j, length + 1, "o"), "ið");
      } else {
        past = swap_vowel(r, at, length, "ei");
        past_plural = swap_vowel(r, at, length, "i");
        subjunctive = past_plural;
        supine = concat(past_plural, "ið");
      }
      return;
    }
  }
}

std::string Verb::regular_form(std::string_view stem, int row, int column) {
  std::string_view ending = kEndings[row][column];
  if (ending.front() == 'i' && (stem.ends_with('j') || stem.ends_with('J')) &&
      drops_j(stem.substr(0, stem.size() - 1)))
    stem.remove_suffix(1);  // áfrýið, áfrýi
  if (ending.front() == 'u') {
    // u-umlaut: the stem's last vowel a becomes ö before an ending in u
    // (kall -> köllum); another last vowel stays (borð -> borðum).
    for (std::size_t end = stem.size(); end > 0;) {
      utf8::Decoded d = utf8::decode_before(stem, end);
      end -= d.length;
      const char32_t c = d.code_point;
      // The capitals of the Latin-1 letters are their small letters - 0x20.
      const bool capital = (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
      if (!is_vowel(capital ? c + 0x20 : c)) continue;
      if (c == U'a' || c == U'A')
        return concat(stem.substr(0, end), c == U'a' ? "ö" : "Ö", stem.substr(end + 1), ending);
      break;
    }
  }
  return concat(stem, ending);
}

std::string Verb::class_form(int row, int column) const {
  static constexpr std::string_view kSubjunctive[6] = {"i", "ir", "i", "", "ið", "i"};
  static constexpr std::string_view kPast[6] = {"i", "ir", "i", "um", "uð", "u"};
  static constexpr std::string_view kPastJ[6] = {"i", "ir", "i", "jum", "juð", "ju"};
  if (row == 0 || row == 2) {
    if (column == 3) return concat(stem, "um");
    if (row == 0 && column == 5) return concat(stem, "a");
    if (row == 0 && column < 3) return concat(present, singular[column]);
    // The j of a -ja verb stays before i except after g and k (veljið,
    // velji; framlengið, framlengi).
    return concat(keep_j ? stem : root, kSubjunctive[column]);
  }
  if (row == 1) {
    if (!strong) return concat(column < 3 ? past : past_plural, kPast[column]);
    if (column >= 3) return concat(past_plural, kPast[column]);
    if (column != 1) return past;
    // flaugst; skaut -> skaust; hraus -> hraust.
    const char32_t last = small(utf8::last_code_point(past));
    if (last == U't') return concat(std::string_view(past).substr(0, past.size() - 1), "st");
    return concat(past, last == U's' ? "t" : "st");
  }
  const std::size_t cell = column >= 0 && column < 6 ? static_cast<std::size_t>(column) : 0;
  const std::string_view ending = j_before_u ? kPastJ[cell] : kPast[cell];
  return concat(subjunctive, ending);
}

std::string Verb::active(int row, int column) const {
  std::string form = kind != Kind::a ? class_form(row, column) : regular_form(stem, row, column);
  return middle ? middle_voice(std::move(form), row) : form;
}

std::string Verb::conjugate(int row, Person person, Number number) const {
  const int column = static_cast<int>(person) + (number == Number::plural ? 3 : 0);
  if (own && own->rows[row]) return concat(own_prefix, (*own->rows[row])[column]);
  return active_form(row, column);
}

std::string Verb::active_form(int row, int column) const {
  if (entry && entry->rows[row]) {
    std::string form = concat(prefix, (*entry->rows[row])[column]);
    return middle ? middle_voice(std::move(form), row) : form;
  }
  return active(row, column);
}

std::string_view Verb::active_word() const {
  return middle ? std::string_view(word).substr(0, word.size() - 2) : std::string_view(word);
}

Table Table::build(const Verb& verb) {
  const LexEntry* e = verb.entry;
  const LexEntry* own = verb.own;
  // A middle verb's forms are its active verb's turned middle voice: the
  // supine by middle_supine, the singular imperative with "st" added
  // (heyr -> heyrst, kalla -> kallast), the plural as the present 2pl.
  enum Part { kSupine, kImperative, kPlural };
  const std::string imperative = e && e->imperative   ? concat(verb.prefix, *e->imperative)
                                : verb.kind != Kind::a ? verb.root
                                                       : std::string(verb.active_word());
  auto turned = [&verb, &imperative](std::string form, Part part) {
    if (!verb.middle) return form;
    if (part == kSupine) return middle_supine(std::move(form), imperative.ends_with("ð"));
    if (part == kPlural) return middle_voice(std::move(form), 0);
    if (!form.ends_with("st")) form += "st";
    return form;
  };
  Table t;
  t.infinitive = verb.word;
  if (own && own->supine) t.supine = concat(verb.own_prefix, *own->supine);
  else if (e && e->supine) t.supine = turned(concat(verb.prefix, *e->supine), kSupine);
  else if (verb.kind != Kind::a) t.supine = turned(verb.supine, kSupine);
  else t.supine = turned(concat(verb.stem, "að"), kSupine);
  if (own && own->present_participle)
    t.present_participle = concat(verb.own_prefix, *own->present_participle);
  else if (e && e->present_participle)
    t.present_participle = concat(verb.prefix, *e->present_participle);
  else t.present_participle = concat(verb.active_word(), "ndi");
  if (own && own->imperative) t.imperative[0] = concat(verb.own_prefix, *own->imperative);
  else
    t.imperative[0] = turned(imperative, kImperative);
  if (own && own->imperative_plural)
    t.imperative[1] = concat(verb.own_prefix, *own->imperative_plural);
  else if (e && e->imperative_plural)
    t.imperative[1] = turned(concat(verb.prefix, *e->imperative_plural), kPlural);
  else t.imperative[1] = verb.active_form(0, 4);
  constexpr Person persons[3] = {Person::first, Person::second, Person::third};
  std::array<std::string, 6>* rows[4] = {&t.present, &t.past, &t.subjunctive_present,
                                         &t.subjunctive_past};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 6; ++c)
      (*rows[r])[c] = verb.conjugate(r, persons[c % 3], c < 3 ? Number::singular : Number::plural);
  }
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive (nafnháttur), as the verb is cited (without \"að\")."),
    attribute<&Table::supine>("supine").means("Supine (sagnbót), used with hafa for the perfect."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present participle (lýsingarháttur nútíðar, in -andi)."),
    attribute<&Table::imperative>("imperative", "[þú, þið]").means(
        "Imperative (boðháttur): [þú, þið]; None cells where the verb has no such form."),
    attribute<&Table::present>("present").means(
        "Present indicative (framsöguháttur nútíðar): [ég, þú, hann/hún, við, þið, þeir]."),
    attribute<&Table::past>("past").means(
        "Past indicative (framsöguháttur þátíðar): [ég, þú, hann/hún, við, þið, þeir]."),
    attribute<&Table::subjunctive_present>("subjunctive_present").means(
        "Present subjunctive (viðtengingarháttur nútíðar): [ég, þú, hann/hún, við, þið, þeir]."),
    attribute<&Table::subjunctive_past>("subjunctive_past").means(
        "Past subjunctive (viðtengingarháttur þátíðar): [ég, þú, hann/hún, við, þið, þeir]."),
};

}  // namespace

// The Icelandic alphabet in both cases, the Latin letters of loanwords and
// the hyphen of compounds.
namespace {

// The source lists middle-voice verbs under their own lemma (óttast) and
// spells its lemmas in lower case.  An unmatched -ast verb is built by rule
// on its active verb (öðlast: öðla), so it is known too when the source
// has that verb and no lexicon line gives it other forms than the rules
// (takast is not built on the line of taka).
bool attested_word(std::string_view lower, bool middle) {
  if (lexicon::attested("isl", lower)) return true;
  if (!middle || !lower.ends_with("st")) return false;
  return lexicon::attested("isl", lower.substr(0, lower.size() - 2));
}

}  // namespace

// A lexicon line that matched the word or the base it ends in (uppfinna:
// finna), or a word of the source.
bool Language::known(const Verb& verb) {
  if (verb.entry || verb.own) return true;
  if (!unicode::has_uppercase(verb.word)) return attested_word(verb.word, verb.middle);
  return attested_word(unicode::to_lower(verb.word), verb.middle);
}

bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || c == U'-' ||
         script::one_of(c, U"áéíóúýþæöðÁÉÍÓÚÝÞÆÖÐ");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "IcelandicConjugation",
      "The synthetic active paradigm of one Icelandic verb. Person rows are\n"
      "[ég, þú, hann/hún, við, þið, þeir].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::isl
