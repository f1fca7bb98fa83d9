#include "ukr.hpp"

#include "python/record.hpp"
#include "slavic.hpp"

#include "embedded.hpp"
#include "lexicon.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::ukr {

using text::concat;

namespace {

// ---- Letters ------------------------------------------------------------------

bool is_labial(char32_t c) { return script::one_of(c, U"бвмпф"); }
bool is_hushing(char32_t c) { return script::one_of(c, U"жчшщ"); }
bool is_vowel(char32_t c) { return script::one_of(c, U"аеєиіїоуюя"); }

// A Cyrillic consonant letter: any Cyrillic letter but the vowels, й and ь.
bool is_consonant(char32_t c) {
  return script::is_cyrillic(c) && unicode::is_alphabetic(c) && !is_vowel(c) && c != U'й' &&
         c != U'ь';
}

std::string_view drop(std::string_view text, std::size_t n) { return utf8::drop_last_chars(text, n); }

// A stem that ends in an obstruent or м before р or л (гр, зр, тл, мл):
// the root of a first-conjugation -іти verb (гріти, тліти, мліти).
bool liquid_root(std::string_view stem) {
  const char32_t last = utf8::last_code_point(stem);
  if (last != U'р' && last != U'л') return false;
  const std::string_view before = drop(stem, 1);
  if (before.empty()) return false;
  const char32_t c = utf8::last_code_point(before);
  return is_consonant(c) && c != U'р' && c != U'л' && c != U'н';
}

bool ends_with_hushing(std::string_view text) {
  return text.ends_with("дж") || is_hushing(utf8::last_code_point(text));
}


// ---- Endings ------------------------------------------------------------------

constexpr std::array<std::string_view, 6> kFirst = {"ю", "єш", "є", "ємо", "єте", "ють"};
constexpr std::array<std::string_view, 6> kConsonant = {"у", "еш", "е", "емо", "ете", "уть"};
constexpr std::array<std::string_view, 4> kSecond = {"иш", "ить", "имо", "ите"};
// After a vowel the second pattern writes ї for и: доїти -> доїш.
constexpr std::array<std::string_view, 4> kSecondAfterVowel = {"їш", "їть", "їмо", "їте"};
constexpr std::array<std::string_view, 3> kImpI = {"и", "імо", "іть"};
constexpr std::array<std::string_view, 3> kImpJ = {"й", "ймо", "йте"};
constexpr std::array<std::string_view, 3> kImpSoft = {"ь", "ьмо", "ьте"};
constexpr std::array<std::string_view, 4> kPast = {"в", "ла", "ло", "ли"};

// ---- Compounds of lexicon verbs -------------------------------------------------
// An unknown verb that is one or two of these prefixes before a lexicon verb
// takes that verb's forms.  з, роз, від, під, об, над, перед insert і before
// some roots' two opening consonants (зійду, розіллю, відібрав) and lose it
// before one (зберу); the infinitive shows it or not (зійти, зібрати).

constexpr std::array<std::string_view, 26> kPrefixes = {
    "в",  "у",    "з",    "с",   "о",    "ви",   "до",    "за",   "на",   "по",
    "при", "про", "від",  "під", "над",  "об",   "роз",   "пере", "перед", "зі",
    "розі", "віді", "піді", "з'",  "роз'",  "від'",
};

// One prefix, or two (попере-, пона-).  The chains are listed once, on first
// use, so that the test is one lookup.
bool is_prefix_chain(std::string_view p) {
  static const slavic::PrefixChains chains(kPrefixes, [](std::string_view, std::string_view) {
    return true;
  });
  return chains.contains(p);
}

// A prefix and a lexicon verb that spell a compound: a prefix that ends in
// a consonant does not meet я, ю, є, ї, which take an apostrophe between
// (з'їсти, not сїсти).
bool is_compound(std::string_view prefix, std::string_view verb) {
  if (!is_prefix_chain(prefix) || verb.empty()) return false;
  // іти after a prefix is spelt йти (прийти, підійти): надіти is на +
  // діти, not над + іти.
  if (verb == "іти" || verb == "ітися") return false;
  return !(script::one_of(utf8::decode(verb, 0).code_point, U"яюєї") &&
           is_consonant(utf8::last_code_point(prefix)));
}

// The prefix as glued to a form: without the і that only the consonant
// cluster calls for, which join() puts back.
std::string bare_prefix(std::string_view p) {
  for (std::string_view e : {"розі", "віді", "піді", "наді", "обі", "зі"}) {
    if (p.ends_with(e)) return std::string(drop(p, 1));
  }
  return std::string(p);
}

bool takes_i(std::string_view prefix) {
  for (std::string_view e : {"з", "роз", "від", "під", "об", "над", "перед"}) {
    if (prefix.ends_with(e)) return true;
  }
  return false;
}

// The roots whose vowel comes and goes (беру/брати, жену/гнати, йду, ллю,
// б'ю, п'ю, шлю/слати, рву, мну, жну): after з, роз, від, під, об, над,
// перед they take і before their two opening consonants.
bool opens_with_cluster(std::string_view form) {
  for (std::string_view c : {"бр", "гн", "йд", "йш", "лл", "б'", "п'", "шл", "сл", "рв", "мн", "жн"}) {
    if (form.starts_with(c)) return true;
  }
  return false;
}

std::string join(std::string_view prefix, std::string_view form) {
  if (takes_i(prefix) && opens_with_cluster(form)) return concat(prefix, "і", form);
  return concat(prefix, form);
}

// бути's present (є) is its own; its compounds (забути) take буду.
bool lends_to_compounds(std::string_view key) { return key != "бути" && key != "бутися"; }

}  // namespace

namespace {

// The bare verbs of the lexicon's compounds (видати: дати), each with the
// compound's key, row and prefix.
using Compound = slavic::Compound<Row>;

const std::unordered_map<std::string_view, Compound>& simple_verbs() {
  static const auto index = slavic::compound_index(rows(), is_compound);
  return index;
}

// A compound's form without its prefix (and without the і the prefix
// takes before some roots: зібрав -> брав); the whole form when it does not
// start with the prefix.
std::string_view unprefix(std::string_view form, std::string_view prefix) {
  std::string bare = bare_prefix(prefix);
  if (!form.starts_with(bare)) return form;
  std::string_view rest = form.substr(bare.size());
  if (takes_i(bare) && rest.starts_with("і") && opens_with_cluster(rest.substr(2))) rest.remove_prefix(2);
  return rest;
}

}  // namespace

const Rows& rows() {
  static const Rows table = [] {
    Rows out;
    lexicon::for_each_line(embedded::text("ukr/lexicon.tsv"), [&](std::string_view line) {
      auto fields = lexicon::split_fields(line);
      Row row{};
      for (std::size_t i = 0; i < row.size() && i + 1 < fields.size(); ++i) {
        if (lexicon::has_value(fields[i + 1])) row[i] = fields[i + 1];
      }
      out.insert_or_assign(fields[0], row);
    });
    return out;
  }();
  return table;
}

std::string first_singular(std::string_view stem) {
  std::string m;
  char32_t last = utf8::last_code_point(stem);
  if (stem.ends_with("ст")) m = concat(drop(stem, 2), "щ");
  else if (stem.ends_with("зд")) m = concat(drop(stem, 2), "ждж");
  else if (is_labial(last)) m = concat(stem, "л");
  else if (last == U'д') m = concat(drop(stem, 1), "дж");
  else if (last == U'з') m = concat(drop(stem, 1), "ж");
  else if (last == U'с') m = concat(drop(stem, 1), "ш");
  else if (last == U'т') m = concat(drop(stem, 1), "ч");
  else m = std::string(stem);
  m += ends_with_hushing(m) ? "у" : "ю";
  return m;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The frame hands over the citation trimmed and lower-cased.  ’ and the
  // modifier letter ʼ are the apostrophe, written '.
  std::string word = slavic::plain_apostrophe(text);
  if (word.empty()) return std::unexpected(Error{});
  bool letter = false;
  for (char32_t c : utf8::code_points(word)) {
    if (unicode::is_alphabetic(c)) letter = true;
    else if (c != U'\'' && c != U'-') return std::unexpected(Error{});
  }
  if (!letter) return std::unexpected(Error{});

  Verb verb;
  verb.reflexive = utf8::length(word) >= 2 && (word.ends_with("ся") || word.ends_with("сь"));
  verb.base = verb.reflexive ? std::string(drop(word, 2)) : word;
  // A reflexive needs a verb before its -ся.
  if (verb.reflexive) {
    bool base_letter = false;
    for (char32_t c : utf8::code_points(verb.base)) base_letter = base_letter || unicode::is_alphabetic(c);
    if (!base_letter) return std::unexpected(Error{});
  }
  // The infinitive ends in -ти, or -ть as it is often spoken and written
  // (читати, читать, битися); дім is no verb.
  if (!verb.base.ends_with("ти") && !verb.base.ends_with("ть")) return std::unexpected(Error{});
  verb.infinitive = std::move(word);
  const std::string& base = verb.base;

  if (base.ends_with("увати")) verb.stem = concat(drop(base, 5), "у");
  else if (base.ends_with("ювати")) verb.stem = concat(drop(base, 5), "ю");
  else if (base.ends_with("ити") || base.ends_with("іти") || base.ends_with("їти")) {
    verb.stem = std::string(drop(base, 3));
    verb.second_conjugation = true;
  } else if (base.ends_with("ти")) verb.stem = std::string(drop(base, 2));
  else verb.stem = base;
  verb.pattern = verb.second_conjugation ? Pattern::Second : Pattern::First;

  // What the infinitive's shape tells beyond the two patterns.
  const std::size_t n = utf8::length(base);
  if (base.ends_with("бувати") || base.ends_with("взувати") || base.ends_with("ззувати")) {
    // бувати, роззувати: -ва- belongs to the root (буваю, not бую).
    verb.stem = std::string(drop(base, 2));
  } else if (base.ends_with("давати") || base.ends_with("ставати") || base.ends_with("знавати")) {
    // давати, вставати, визнавати: даю, даєш, but давай.
    verb.pattern = Pattern::Ava;
    verb.stem = std::string(drop(base, 4));
  } else if (base.ends_with("тягти") || base.ends_with("дягти") || base.ends_with("сягти")) {
    // тягти and its kin (одягти, досягти) take the present of -нути:
    // одягну, одягнеш; одягни; but the past of a consonant stem: одяг, одягла.
    verb.pattern = Pattern::GNu;
    verb.stem = concat(drop(base, 2), "н");
  } else if (n > 4 && base.ends_with("нути")) {
    // крикнути: крикну, крикнеш, крикнуть; крикни.
    verb.pattern = Pattern::Nu;
    verb.stem = std::string(drop(base, 3));
  } else if (n > 4 && base.ends_with("яти") && is_vowel(utf8::last_code_point(drop(base, 3)))) {
    // сіяти, надіятися, таяти: the я is the glide and the ending: сію, сієш.
    verb.stem = std::string(drop(base, 3));
  } else if (n > 4 && (base.ends_with("ніти") || base.ends_with("літи") || base.ends_with("міти"))) {
    // The inchoatives and вміти: червоніти, біліти, розуміти -> -ію, -ієш.
    verb.pattern = Pattern::First;
    verb.stem = std::string(drop(base, 2));
  } else if (base.ends_with("іти") && liquid_root(drop(base, 3))) {
    // A root of a consonant and р or л before -іти is of the first
    // conjugation: гріти, зігріти, тліти, зріти -> грію, грієш.
    verb.pattern = Pattern::First;
    verb.second_conjugation = false;
    verb.stem = std::string(drop(base, 2));
  } else if (base.ends_with("діти") && (n == 4 || is_prefix_chain(drop(base, 4)))) {
    // діти (to put) and its compounds (надіти, одіти, подіти, продіти):
    // діну, дінеш, past дів, діла; the imperative дінь.
    verb.pattern = Pattern::Dinu;
    verb.second_conjugation = false;
    verb.stem = concat(drop(base, 2), "н");
  } else if (!verb.second_conjugation && base.ends_with("ти") && is_consonant(utf8::last_code_point(verb.stem))) {
    // нести, везти, пекти: несу, несеш, несуть.
    verb.pattern = Pattern::Consonant;
  }

  if (verb.attach(verb.infinitive, verb.base)) return verb;
  // у/в and і/й alternate at the start of a word (учити/вчити, іти/йти):
  // a verb without a row takes the row of its other spelling.
  std::string_view word_view = verb.infinitive;
  std::string_view from, to;
  auto next_is_consonant = [](std::string_view r) { return !r.empty() && is_consonant(utf8::decode(r, 0).code_point); };
  if (word_view.starts_with("і")) from = "і", to = "й";
  else if (word_view.starts_with("й")) from = "й", to = "і";
  else if (word_view.starts_with("у") && next_is_consonant(word_view.substr(2))) from = "у", to = "в";
  else if (word_view.starts_with("в") && next_is_consonant(word_view.substr(2))) from = "в", to = "у";
  if (!from.empty()) {
    std::string alt = concat(to, word_view.substr(2));
    std::string alt_base = verb.reflexive ? std::string(drop(alt, 2)) : alt;
    if (verb.attach(alt, alt_base)) {
      verb.respell_from = to;
      verb.respell_to = from;
    }
  }
  return verb;
}

bool Verb::attach(std::string_view word, std::string_view word_base) {
  const Rows& table = rows();
  if (auto it = table.find(word); it != table.end()) {
    row = &it->second;
    return true;
  }
  // A compound of a lexicon verb: the longest key that ends the word after
  // a prefix; for a reflexive also a key that ends its base (+ -ся).
  auto find_root = [&](std::string_view w, bool needs_sia) {
    for (std::size_t pos = 1; pos + 1 < w.size(); ++pos) {
      if ((static_cast<unsigned char>(w[pos]) & 0xC0) == 0x80) continue;
      // The prefix test is cheaper than the lookup, so it comes first.
      if (!is_compound(w.substr(0, pos), w.substr(pos))) continue;
      std::string_view key = w.substr(pos);
      auto it = table.find(key);
      if (it == table.end() || !lends_to_compounds(key)) continue;
      root = &it->second;
      prefix = bare_prefix(w.substr(0, pos));
      root_needs_sia = needs_sia;
      return true;
    }
    return false;
  };
  // The reflexive of a lexicon verb: битися of бити (б'юся, б'єшся, бийся).
  if (reflexive) {
    if (auto it = table.find(word_base); it != table.end()) {
      root = &it->second;
      root_needs_sia = true;
      return true;
    }
  }
  if (find_root(word, false) || (reflexive && find_root(word_base, true))) return true;
  // A bare verb whose compound is in the lexicon: дати from видати.
  const auto& simple = simple_verbs();
  auto compound = simple.find(word);
  bool needs_sia = false;
  if (compound == simple.end() && reflexive) {
    compound = simple.find(word_base);
    needs_sia = true;
  }
  if (compound == simple.end()) return false;
  root = compound->second.row;
  strip = compound->second.prefix;
  root_needs_sia = needs_sia;
  return true;
}

bool Verb::stored(std::size_t i, std::string& out) const {
  if (row && !(*row)[i].empty()) {
    out = std::string((*row)[i]);
  } else if (root && !(*root)[i].empty()) {
    out = strip.empty() ? join(prefix, (*root)[i]) : std::string(unprefix((*root)[i], strip));
    if (root_needs_sia) out = with_sia(std::move(out), i == 2);
  } else {
    return false;
  }
  if (!respell_from.empty() && std::string_view(out).starts_with(respell_from)) {
    out = concat(respell_to, std::string_view(out).substr(respell_from.size()));
  }
  return true;
}

std::string Verb::with_sia(std::string form, bool third_singular) const {
  if (!reflexive) return form;
  // The third singular in -е/-є keeps its т before -ся: пишеться, сміється.
  char32_t last = utf8::last_code_point(form);
  form += third_singular && (last == U'е' || last == U'є') ? "ться" : "ся";
  return form;
}

std::string Verb::rule_present(std::size_t i) const {
  switch (pattern) {
    case Pattern::Second: {
      if (i == 0) return first_singular(stem);
      char32_t last = utf8::last_code_point(stem);
      if (i == 5) {
        if (is_labial(last)) return concat(stem, "лять");
        if (is_hushing(last)) return concat(stem, "ать");
        return concat(stem, "ять");
      }
      return concat(stem, (is_vowel(last) ? kSecondAfterVowel : kSecond)[i - 1]);
    }
    case Pattern::Nu:
    case Pattern::GNu:
    case Pattern::Dinu:
      return concat(stem, kConsonant[i]);
    case Pattern::Ava:
      return concat(stem, kFirst[i]);
    case Pattern::Consonant: {
      // к and г of the stem soften before the endings: пекти -> печу.
      std::string_view s = stem;
      char32_t last = utf8::last_code_point(s);
      if (last == U'к') return concat(drop(s, 1), "ч", kConsonant[i]);
      if (last == U'г') return concat(drop(s, 1), "ж", kConsonant[i]);
      return concat(s, kConsonant[i]);
    }
    case Pattern::First:
      break;
  }
  return concat(stem, kFirst[i]);
}

std::string Verb::rule_imperative(std::size_t i) const {
  switch (pattern) {
    case Pattern::Consonant: {
      // on the present stem: к, г turn ч, ж as in the present (печи,
      // бережи, переможи)
      std::string_view s = stem;
      char32_t last = utf8::last_code_point(s);
      if (last == U'к') return concat(drop(s, 1), "ч", kImpI[i]);
      if (last == U'г') return concat(drop(s, 1), "ж", kImpI[i]);
      return concat(s, kImpI[i]);
    }
    case Pattern::Second:
    case Pattern::Nu:
    case Pattern::GNu:
      return concat(stem, kImpI[i]);
    case Pattern::Dinu:
      return concat(stem, kImpSoft[i]);
    case Pattern::Ava:
      return concat(drop(base, 2), kImpJ[i]);
    case Pattern::First:
      break;
  }
  // Ukrainian writes no й after a consonant: a consonant stem takes и.
  if (is_consonant(utf8::last_code_point(stem))) return concat(stem, kImpI[i]);
  return concat(stem, kImpJ[i]);
}

std::string Verb::rule_past(std::size_t i) const {
  if (pattern == Pattern::Consonant || pattern == Pattern::GNu) {
    // нести -> ніс, несла; рости -> ріс, росла; пекти -> пік, пекла: no -в,
    // the т/д of -сти drops, and the masculine's last е/о becomes і.
    std::string_view s = drop(base, 2);
    if (s.ends_with("ст") || s.ends_with("зт")) s = drop(s, 1);
    if (i > 0) return concat(s, kPast[i]);
    std::string masc;
    std::size_t vowel = std::string_view::npos;
    for (auto it = utf8::code_points(s).begin(); it != utf8::code_points(s).end(); ++it) {
      if (*it == U'е' || *it == U'о') vowel = it.position();
      else if (is_vowel(*it)) vowel = std::string_view::npos;
    }
    if (vowel == std::string_view::npos) return std::string(s);
    return concat(s.substr(0, vowel), "і", s.substr(vowel + 2));
  }
  std::string_view b = base;
  if (b.ends_with("ти")) b = drop(b, 2);
  return concat(b, kPast[i]);
}

std::string Verb::present(int person, bool plural) const {
  std::size_t i = static_cast<std::size_t>(person + (plural ? 3 : 0));
  std::string out;
  if (stored(i, out)) return out;
  return with_sia(rule_present(i), i == 2);
}

std::string Verb::imperative(int index) const {
  std::size_t i = static_cast<std::size_t>(index);
  std::string out;
  if (stored(6 + i, out)) return out;
  return with_sia(rule_imperative(i));
}

std::string Verb::past(int gender, bool plural) const {
  std::size_t i = plural ? 3 : static_cast<std::size_t>(gender);
  std::string out;
  if (stored(9 + i, out)) return out;
  return with_sia(rule_past(i));
}

Table Table::build(const Verb& verb) {
  return Table{
      verb.infinitive,
      {verb.present(0, false), verb.present(1, false), verb.present(2, false),
       verb.present(0, true), verb.present(1, true), verb.present(2, true)},
      {verb.imperative(0), verb.imperative(1), verb.imperative(2)},
      {verb.past(0, false), verb.past(1, false), verb.past(2, false), verb.past(0, true)},
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present tense of an imperfective verb, simple future of a perfective one: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::imperative>("imperative", "[2sg, 1pl, 2pl]").means(
        "Imperative: [2sg, 1pl, 2pl]."),
    attribute<&Table::past>("past").means(
        "Past tense (the l-past, agreeing in gender and number): [masc sg, fem sg, neut sg, plural]."),
};

}  // namespace

namespace {

// Whether a word is a verb of the source, in its own spelling or in the
// other spelling of its first letter (учити/вчити, іти/йти), as the
// lexicon rows are matched.
bool attested_either_spelling(std::string_view word) {
  if (lexicon::attested("ukr", word)) return true;
  std::string_view to;
  const bool consonant_next = word.size() > 2 && is_consonant(utf8::decode(word, 2).code_point);
  if (word.starts_with("і")) to = "й";
  else if (word.starts_with("й")) to = "і";
  else if (word.starts_with("у") && consonant_next) to = "в";
  else if (word.starts_with("в") && consonant_next) to = "у";
  else return false;
  return lexicon::attested("ukr", concat(to, word.substr(2)));
}

}  // namespace

// A verb with a lexicon row, a compound of a row's verb (перенести on
// нести) or the bare verb of a compound's row (дати from видати), or a verb
// of the source; a reflexive also through its bare base.
bool Language::known(const Verb& verb) {
  return verb.row != nullptr || verb.root != nullptr ||
         attested_either_spelling(verb.infinitive) ||
         (verb.reflexive && attested_either_spelling(verb.base));
}

bool Language::writes(char32_t c) {
  // The Ukrainian alphabet in both cases, the apostrophe in its three
  // spellings and the hyphen.  Latin letters are no Ukrainian word: the
  // rules would copy them into every form.
  // А..Щ and а..щ are whole runs of the Cyrillic block; the letters after
  // щ are ь, ю and я (ъ, ы, э are Russian), the four of Ukrainian's own
  // (є, і, ї, ґ) lie elsewhere.
  if (c >= U'А' && c <= U'Щ') return true;
  if (c >= U'а' && c <= U'щ') return true;
  return script::one_of(c, U"ЬЮЯьюяЄІЇҐєіїґ'\u2019\u02BC-");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "UkrainianConjugation",
      "The conjugation table of one Ukrainian verb. The present row is\n"
      "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the l-past is [masc sg, fem sg,\n"
      "neut sg, plural].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ukr
