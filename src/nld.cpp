#include "nld.hpp"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::nld {

using text::concat;

namespace {

constexpr std::u32string_view kPlain = U"aeiou";
constexpr std::u32string_view kVowels = U"aeiouáéíóúàèäëïöü";

bool is_plain(char32_t c) { return script::one_of(c, kPlain); }
bool is_vowel(char32_t c) { return script::one_of(c, kVowels); }
bool is_vowel_or_y(char32_t c) { return is_vowel(c) || c == U'y'; }

// 't kofschip: the finals after which the past takes -te and the
// participle -t.
bool voiceless_final(std::string_view stem) {
  if (stem.ends_with("ch")) return true;
  return !stem.empty() && std::string_view("fkpstx").find(stem.back()) != std::string_view::npos;
}

bool starts_with_any(std::u32string_view s, std::initializer_list<std::u32string_view> set,
                     std::u32string_view& found) {
  for (std::u32string_view p : set) {
    if (s.starts_with(p) && s.size() > p.size()) {
      found = p;
      return true;
    }
  }
  return false;
}

std::size_t vowel_groups(std::u32string_view s) {
  std::size_t n = 0;
  bool in = false;
  for (char32_t c : s) {
    bool v = is_vowel_or_y(c);
    if (v && !in) ++n;
    in = v;
  }
  return n;
}

// Unstressed prefixes that do not count as a syllable of their own when an
// e before l, m, n or r is lengthened (bespelen -> bespeel, verdelen ->
// verdeel, while tekenen keeps teken).
constexpr std::initializer_list<std::u32string_view> kUnstressed = {U"be", U"ver", U"ont",
                                                                    U"her"};

// A one-syllable base before -eren that reads as a native verb with an
// unstressed -er (jammeren, donderen, huiveren) rather than a loan with a
// stressed -eer (studeren, noteren): closed by two or more consonants that
// are no loan's, or by a consonant after a long vowel.
bool native_er(std::u32string_view before) {
  std::size_t end = before.size();
  std::size_t coda_start = end;
  while (coda_start > 0 && !is_vowel_or_y(before[coda_start - 1])) --coda_start;
  std::size_t vowel_start = coda_start;
  while (vowel_start > 0 && is_vowel_or_y(before[vowel_start - 1])) --vowel_start;
  std::u32string_view coda = before.substr(coda_start);
  if (coda.empty()) return false;
  if (vowel_groups(before) != 1) {
    // After a longer word, the native diphthongs ij, ui, eu, ou and ie
    // before the last consonant (wedijveren, neuspeuteren) tell a native
    // verb; loans write them otherwise (liquideren has u after q).
    std::u32string_view vowel = before.substr(vowel_start, coda_start - vowel_start);
    if (vowel == U"i" && coda.size() == 2 && coda[0] == U'j') return true;  // ij
    if (vowel.size() != 2 || coda.size() != 1) return false;
    if (vowel == U"ui" && vowel_start > 0 && before[vowel_start - 1] == U'q') return false;
    for (std::u32string_view native : {U"ui", U"eu", U"ou", U"ie"}) {
      if (vowel == native) return true;
    }
    return false;
  }
  if (coda_start - vowel_start >= 2) return true;
  // A short a, e or o before b, d, k, m, p or v is native in most of the
  // source's verbs (toveren, haperen, naderen, bakeren, hameren, leveren:
  // seventeen against graveren, rokeren, cederen); before c, g, n, s, t, x,
  // or after i or u, it is mostly a loan's (noteren, negeren, citeren,
  // fuseren, taxeren, studeren).
  if (coda.size() == 1) {
    return script::one_of(before[vowel_start], U"aeo") && script::one_of(coda[0], U"bdkmpv");
  }
  // Codas that the source's verbs show only in loans with a stressed -eer
  // (hanteren, passeren, vibreren, stagneren, trakteren, kalmeren,
  // kamperen, puncteren, castreren, titreren, trotseren), and after r every
  // coda but rd and rg (vorderen, ergeren are native; markeren, parkeren,
  // marcheren, formeren, sorteren, serveren are not).
  for (std::u32string_view loan : {U"nt", U"ss", U"br", U"gn", U"kt", U"lm", U"mp", U"nct",
                                   U"str", U"tr", U"ts"}) {
    if (coda == loan) return false;
  }
  return !(coda[0] == U'r' && coda[1] != U'd' && coda[1] != U'g');
}

// Whether the vowel before the last consonant of B (the infinitive without
// -en) is doubled in the stem: maken -> maak, but not in a closed syllable,
// after a vowel pair, for an i (vestigen), before w or j (duwen), nor for
// the unstressed e of tekenen or jammeren.
bool lengthens(std::u32string_view b) {
  if (b.size() < 2) return false;
  char32_t c1 = b[b.size() - 1], c2 = b[b.size() - 2];
  if (is_vowel(c1) || !is_plain(c2)) return false;
  if (b.size() >= 3) {
    char32_t c3 = b[b.size() - 3];
    static constexpr std::u32string_view kPairs[] = {U"aa", U"ai", U"au", U"ee", U"ei",
                                                     U"eu", U"ie", U"ij", U"oe", U"oi",
                                                     U"oo", U"ou", U"ui", U"uu"};
    const char32_t pair[2] = {c3, c2};
    for (std::u32string_view p : kPairs) {
      if (p == std::u32string_view(pair, 2)) return false;
    }
  }
  if (c2 == U'i' || c1 == U'w' || c1 == U'j') return false;
  if (c2 == U'e' && script::one_of(c1, U"lmnr")) {
    // the noun deel after oor, voor: oordelen, bevoordelen -> bevoordeel
    if (b.ends_with(U"rdel")) return true;
    std::u32string_view before = b.substr(0, b.size() - 2);
    std::u32string_view prefix;
    if (starts_with_any(before, kUnstressed, prefix)) before.remove_prefix(prefix.size());
    bool vowel_before = false;
    for (char32_t c : before) vowel_before = vowel_before || is_vowel(c);
    if (!vowel_before) return true;
    return c1 == U'r' && !native_er(before);
  }
  return true;
}

struct Stem {
  std::string stem;
  bool voiceless;
};

Stem derive_stem(std::string_view b_text) {
  std::u32string b = utf8::to_u32(b_text);
  char32_t c1 = b.empty() ? 0 : b.back();
  char32_t c2 = b.size() >= 2 ? b[b.size() - 2] : 0;
  char32_t c3 = b.size() >= 3 ? b[b.size() - 3] : 0;
  // The flag is taken before devoicing: reizen -> reis, but reisde.
  bool voiceless = c1 != U'v' && c1 != U'z' && voiceless_final(b_text);
  if (b.size() >= 2 && c1 == c2 && !is_vowel(c1)) {
    return {utf8::to_utf8(std::u32string_view(b).substr(0, b.size() - 1)), voiceless};
  }
  std::u32string stem = b;
  // A single u before l is English (overrulen: ik overrule, overrulede,
  // overruled): no native verb has it, and the loan keeps its silent e.
  if (c1 == U'l' && c2 == U'u' && b.size() >= 3 && !is_vowel(c3)) {
    return {utf8::to_utf8(b + U'e'), false};
  }
  if (c2 == U'ë' && !is_vowel(c1)) {
    // creëren -> creëer; after an i the diaeresis is not needed: ambieer.
    stem = b.substr(0, b.size() - 2);
    stem += c3 == U'i' ? U'e' : U'ë';
    stem += U'e';
    stem += c1;
  } else if (lengthens(b)) {
    stem.insert(stem.size() - 1, 1, c2);
  }
  if (!stem.empty() && stem.back() == U'z') stem.back() = U's';
  if (!stem.empty() && stem.back() == U'v') stem.back() = U'f';
  return {utf8::to_utf8(stem), voiceless};
}

std::size_t chars(std::string_view s) { return utf8::length(s); }

bool only_consonants(std::string_view s) {
  for (char32_t c : utf8::code_points(s)) {
    if (is_vowel(c)) return false;
  }
  return true;
}

// Whether a root after a prefix begins as a Dutch word may: with a vowel,
// one consonant or a cluster that Dutch words begin with (bestrijden,
// verschrikken, ontwrichten), so that bekvechten (bek + vechten) is not
// read as be + kvechten.
bool onset_after_prefix(std::string_view root) {
  std::size_t n = 0;
  while (n < root.size() && !is_vowel_or_y(static_cast<unsigned char>(root[n])) &&
         static_cast<unsigned char>(root[n]) < 0x80) {
    ++n;
  }
  if (n <= 1) return true;
  static constexpr std::string_view kClusters[] = {
      "bl", "br",  "ch",  "chr", "dr",  "dw",   "fl",   "fr",   "gl",   "gn", "gr",
      "kl", "kn",  "kr",  "kw",  "pl",  "pr",   "ps",   "sc",   "sch",  "schl", "schm",
      "schn", "schr", "sj", "sk", "sl",  "sm",   "sn",   "sp",   "spl",  "spr", "st",
      "str", "sw", "th",  "tj",  "tr",  "ts",   "tw",   "vl",   "vr",   "wr", "zw"};
  return std::ranges::find(kClusters, root.substr(0, n)) != std::end(kClusters);
}

// Prefixes that take no ge- in the participle when more than three
// characters follow them: the unstressed be-, ge-, her-, ont-, ver- (betaald,
// gebeurd, herhaald, ontmoet, verteld; beven, geven keep it), and the
// prefixes that are mostly unstressed in verbs (omarmd, onderschept,
// overleefd, doorgrond, achtervolgd, voorspeld, mishandeld, volbracht,
// weerlegd).
constexpr std::string_view kNoGe[] = {"be", "ge", "her", "ont", "ver"};
constexpr std::string_view kNoGeGuess[] = {"achter", "onder", "over", "door", "mis",
                                           "vol",    "weer",  "om",   "voor"};

bool gets_ge(std::string_view word, std::string_view stem) {
  if (!word.ends_with("en")) return true;
  // A loan in stressed -eer whose root begins with ge has no prefix
  // (gesticuleren -> gegesticuleerd, genereren).
  if (word.starts_with("ge") && stem.ends_with("eer") && stem.size() > 5 &&
      !only_consonants(stem.substr(2, stem.size() - 5))) {
    return true;
  }
  const std::size_t n = word.size(), length = chars(word);
  for (std::string_view p : kNoGe) {
    std::size_t shortest = p.size() == 2 ? 3 : 4;
    if (n > shortest && word.starts_with(p) && length - p.size() > 3 &&
        onset_after_prefix(word.substr(p.size()))) {
      return false;
    }
  }
  for (std::string_view p : kNoGeGuess) {
    if (word.starts_with(p) && length - p.size() > 3) return false;
  }
  return true;
}

constexpr std::pair<std::string_view, std::string_view> kDiaeresis[] = {
    {"e", "ë"}, {"i", "ï"}, {"u", "ü"}};

// ge + rest, with the diaeresis that keeps ge apart from a following e, i
// or u (geëvalueerd, geïnteresseerd, geüpload).
std::string with_ge(std::string_view rest) {
  for (auto [plain, marked] : kDiaeresis) {
    if (rest.starts_with(plain)) return concat("ge", marked, rest.substr(1));
  }
  return concat("ge", rest);
}

// A participle without its ge- (gegeven -> geven for vergeven, gegolden ->
// golden, geërfd -> erfd); the ge- of a verb that begins with ge- itself
// stays (gebeurd).
std::string without_ge(std::string_view base, std::string_view pp) {
  if (!pp.starts_with("ge") || (base.starts_with("ge") && !pp.starts_with("geg"))) {
    return std::string(pp);
  }
  std::string_view rest = pp.substr(2);
  for (auto [plain, marked] : kDiaeresis) {
    if (rest.starts_with(marked)) return concat(plain, rest.substr(marked.size()));
  }
  return std::string(rest);
}

// Separable prefixes (opgebeld) and the inseparable ones (bekropen), tried
// in front of a listed verb when a word has no line of its own.
constexpr std::string_view kInseparable[] = {"be", "er", "ge", "her", "ont", "ver",
                                             "mis", "vol", "weer"};
constexpr std::string_view kSeparable[] = {
    "aan",  "af",    "bij",   "binnen", "buiten", "dicht", "heen",  "in",
    "langs", "los",  "mee",   "na",     "neer",   "op",    "rond",  "samen",
    "tegen", "terug", "thuis", "toe",   "uit",    "vast",  "voorbij", "weg"};

// Prefixes that are separable when stressed (doorlopen: ik loop door,
// doorgelopen) and inseparable when the verb is (doorlopen: ik doorloop,
// doorlopen).  A verb of the prefix table (the source's participles and the
// common verbs of either kind) is taken as it says; any other by the
// prefix's usual way: door-, om-, achter- and voor- verbs are mostly
// separable (doorgaan, omdraaien, achterlaten, voorstellen), over- and
// onder- verbs mostly not (overleven, onderzoeken).
struct Ambiguous {
  std::string_view prefix;
  bool separable;
};
constexpr Ambiguous kAmbiguous[] = {{"achter", true}, {"door", true}, {"om", true},
                                    {"onder", false}, {"over", false}, {"voor", true}};

// The prefix table: lemma -> whether its prefix is separable.
const std::unordered_map<std::string_view, bool>& stress_table() {
  static const std::unordered_map<std::string_view, bool> map = [] {
    std::unordered_map<std::string_view, bool> m;
    lexicon::for_each_line(embedded::text("nld/prefixes.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      if (f.size() >= 2) m.insert_or_assign(f[0], f[1] == "separable");
    });
    return m;
  }();
  return map;
}

bool separable_here(std::string_view word, const Ambiguous& a) {
  const auto& table = stress_table();
  if (auto it = table.find(word); it != table.end()) return it->second;
  return a.separable;
}

// Whether WORD begins with the prefix P: the first letters are compared
// before the rest, as most words share none with most prefixes.
bool has_prefix(std::string_view word, std::string_view p) {
  return word.size() >= p.size() && word[0] == p[0] && word.starts_with(p);
}

// Strong verbs recognised by a one-syllable root (after an unstressed
// prefix): ij before v, d, t, k, g, p, n, z goes to ee / e (blijven, bleef,
// bleven, gebleven); ui before p, t, k, v, g to oo / o (kruipen, kroop,
// kropen, gekropen); ie before t, d, g, z to oo / o (bieden, bood, boden,
// geboden); i before nd, ng, nk, nn, mm, mp to o (drinken, dronk,
// gedronken); e before nd, lt, cht to o (zenden, zond, gezonden; smelten,
// smolt, gesmolten), before lp, rp to ie with o in the participle (helpen,
// hielp, geholpen).
struct Ablaut {
  std::string_view vowel, finals, long_vowel, short_vowel;
};
// ij before n and ui before g are left out: the source's verbs with them
// are mostly weak (kwijnen, verfijnen, lijnen; getuigen, betuigen).
constexpr Ablaut kAblaut[] = {
    {"ij", "vdtkgpz", "ee", "e"}, {"ui", "ptkv", "oo", "o"}, {"ie", "tdgz", "oo", "o"}};
constexpr std::string_view kRootPrefixes[] = {"be",    "her", "ont", "ver",  "achter", "onder",
                                              "over",  "door", "mis", "vol", "weer",   "om"};

std::string replace_all(std::string_view s, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t i; (i = s.find(from, pos)) != std::string_view::npos; pos = i + from.size()) {
    out.append(s.substr(pos, i - pos)).append(to);
  }
  out.append(s.substr(pos));
  return out;
}

std::optional<std::array<std::string, 3>> strong_guess(std::string_view word,
                                                       std::string_view stem) {
  if (!word.ends_with("en")) return std::nullopt;
  std::string_view b = word.substr(0, word.size() - 2);
  std::string_view prefix;
  for (std::string_view p : kRootPrefixes) {
    if (b.starts_with(p) && chars(b) > p.size() + 2 && onset_after_prefix(b.substr(p.size()))) {
      prefix = p;
      b.remove_prefix(p.size());
      break;
    }
  }
  if (vowel_groups(utf8::to_u32(b)) != 1 || stem.size() < prefix.size()) return std::nullopt;
  std::string_view root_stem = stem.substr(prefix.size());
  auto done = [&](std::string sg, std::string pl, std::string pp_root) {
    std::string pp = prefix.empty() ? with_ge(pp_root) : concat(prefix, pp_root);
    return std::array<std::string, 3>{concat(prefix, sg), concat(prefix, pl), std::move(pp)};
  };
  for (const Ablaut& a : kAblaut) {
    std::size_t i = b.rfind(a.vowel);
    if (i == std::string_view::npos || b.size() != i + a.vowel.size() + 1 ||
        a.finals.find(b.back()) == std::string_view::npos) {
      continue;
    }
    if (a.vowel == "ie" && i > 0 && is_vowel(utf8::decode_before(b, i).code_point)) continue;
    std::string pl = concat(b.substr(0, i), a.short_vowel, b.substr(i + a.vowel.size()), "en");
    return done(replace_all(root_stem, a.vowel, a.long_vowel), pl, pl);
  }
  auto cluster = [&](std::string_view vowel, std::initializer_list<std::string_view> ends,
                     std::string_view& onset, std::string_view& coda) {
    for (std::string_view end : ends) {
      if (b.size() > end.size() && b.ends_with(end) &&
          b.substr(b.size() - end.size() - 1, 1) == vowel) {
        onset = b.substr(0, b.size() - end.size() - 1);
        coda = end;
        // every such strong verb has an onset (innen is weak)
        return !onset.empty() && only_consonants(onset);
      }
    }
    return false;
  };
  std::string_view onset, coda;
  if (cluster("i", {"nd", "ng", "nk", "nn", "mm", "mp"}, onset, coda)) {
    std::string pl = concat(onset, "o", coda, "en");
    return done(replace_all(root_stem, "i", "o"), pl, pl);
  }
  // e before nd as i (zenden, zond, gezonden; schenden).
  if (cluster("e", {"nd"}, onset, coda)) {
    std::string pl = concat(onset, "o", coda, "en");
    return done(replace_all(root_stem, "e", "o"), pl, pl);
  }
  if (cluster("e", {"lt", "cht"}, onset, coda)) {
    std::string pl = concat(onset, "o", coda, "en");
    return done(replace_all(root_stem, "e", "o"), pl, pl);
  }
  if (cluster("e", {"lp", "rp"}, onset, coda)) {
    return done(replace_all(root_stem, "e", "ie"), concat(onset, "ie", coda, "en"),
                concat(onset, "o", coda, "en"));
  }
  return std::nullopt;
}

// Stem and flag of a word with its line (or none): the rule stem when the
// word ends in -en, else the whole word; a listed stem replaces it.
std::optional<Verb> analyse(std::string_view word, const LexEntry* entry) {
  Verb verb;
  verb.infinitive = std::string(word);
  if (word.size() > 2 && word.ends_with("en")) {
    Stem s = derive_stem(word.substr(0, word.size() - 2));
    verb.stem = std::move(s.stem);
    verb.voiceless = s.voiceless;
  } else if (entry == nullptr) {
    return std::nullopt;
  } else {
    verb.stem = std::string(word);
    verb.voiceless = true;
  }
  if (entry != nullptr) {
    verb.entry = *entry;
    if (entry->stem) {
      verb.stem = std::string(*entry->stem);
      verb.voiceless = voiceless_final(verb.stem);
    }
  }
  return verb;
}

Table with_prefix(std::string_view word, std::string_view best, bool separable, Table t);

// A word without a line that is a prefix and a listed verb: the shortest
// such prefix (the longest listed verb).
std::optional<Table> split_compound(std::string_view word) {
  const auto& lex = lexicon();
  std::string_view best;
  bool separable = false;
  auto consider = [&](std::string_view p, bool sep) {
    if (!has_prefix(word, p) || chars(word) < p.size() + 3) return;
    if (!lex.contains(word.substr(p.size()))) return;
    if (best.empty() || p.size() < best.size() || (p.size() == best.size() && !sep)) {
      best = p;
      separable = sep;
    }
  };
  for (std::string_view p : kInseparable) consider(p, false);
  for (std::string_view p : kSeparable) consider(p, true);
  for (const Ambiguous& a : kAmbiguous) {
    if (has_prefix(word, a.prefix)) consider(a.prefix, separable_here(word, a));
  }
  if (best.empty()) return std::nullopt;
  std::string_view base = word.substr(best.size());
  std::optional<Verb> verb = analyse(base, &lex.find(base)->second);
  return with_prefix(word, best, separable, Table::build(*verb));
}

// A word without a line after a separable prefix whose rest reads as a verb
// of its own: one of the source (afkoelen on koelen) or, unlisted, a word in
// -en with a vowel in its root that begins with a consonant and does not
// end in -eren (opruimen, uitwerken, aanpakken; not opereren, installeren,
// opperen, toeteren, openen, naasten, interviewen, toe-eigenen). The rest is guessed as a verb
// of its own and the prefix stands before it, with ge- between the two in
// the participle (opgeruimd). The longest prefix is taken (voorbij- before
// voor-).
std::optional<Table> split_separable(std::string_view word) {
  if (word.starts_with("inter")) return std::nullopt;
  std::string_view best;
  auto try_prefix = [&](std::string_view p) {
    if (!has_prefix(word, p) || p.size() <= best.size()) return;
    std::string_view base = word.substr(p.size());
    if (chars(base) < 4 || !base.ends_with("en")) return;
    if (!lexicon::attested("nld", base)) {
      std::u32string root = utf8::to_u32(base.substr(0, base.size() - 2));
      if (!script::is_latin_letter(root.front()) || is_vowel_or_y(root.front()) ||
          vowel_groups(root) == 0) {
        return;
      }
      // A word in -eren is split only on a verb of the source: the rest
      // would read as a stressed -eer where the word is a loan (installeren)
      // or a native verb in an unstressed -er (opperen, toeteren).
      if (word.ends_with("eren")) return;
    }
    best = p;
  };
  for (std::string_view p : kSeparable) try_prefix(p);
  for (const Ambiguous& a : kAmbiguous) {
    if (has_prefix(word, a.prefix) && separable_here(word, a)) try_prefix(a.prefix);
  }
  if (best.empty()) return std::nullopt;
  std::optional<Verb> verb = analyse(word.substr(best.size()), nullptr);
  if (!verb) return std::nullopt;
  verb->strong = strong_guess(verb->infinitive, verb->stem);
  return with_prefix(word, best, true, Table::build(*verb));
}

// The table of PREFIX + a verb from the verb's own table.  A separable
// prefix follows the finite forms as a word of its own (bel op, belde op)
// and stands before the participles and te (opbellend, opgebeld, op te
// bellen); an inseparable one is part of every form, and the participle
// loses its ge- (vergeven).
Table with_prefix(std::string_view word, std::string_view best, bool separable, Table t) {
  std::string_view base = word.substr(best.size());
  t.infinitive = std::string(word);
  if (separable) {
    for (std::string& f : t.present) f.append(" ").append(best);
    for (std::string& f : t.past) f.append(" ").append(best);
    t.imperative.append(" ").append(best);
    t.te_infinitive = concat(best, " ", t.te_infinitive);
    t.past_participle.insert(0, best);
  } else {
    for (std::string& f : t.present) f.insert(0, best);
    for (std::string& f : t.past) f.insert(0, best);
    t.imperative.insert(0, best);
    t.te_infinitive = concat("te ", word);
    t.past_participle = concat(best, without_ge(base, t.past_participle));
  }
  t.present_participle.insert(0, best);
  return t;
}

}  // namespace

const std::unordered_map<std::string_view, LexEntry>& lexicon() {
  static const std::unordered_map<std::string_view, LexEntry> table = [] {
    std::unordered_map<std::string_view, LexEntry> map;
    lexicon::for_each_line(embedded::text("nld/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      auto at = [&](std::size_t i) { return i < f.size() ? f[i] : std::string_view(); };
      using lexicon::value;
      map.insert_or_assign(f[0], LexEntry{value(at(1)), lexicon::forms<6>(at(2)), value(at(3)),
                                          value(at(4)), value(at(5)), value(at(6)), value(at(7))});
    });
    return map;
  }();
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The frame hands the citation lower-cased, with one blank after "te".
  std::string_view word = text;
  if (word.size() >= 3 && word.starts_with("te ")) word.remove_prefix(3);
  // A separable verb cited with te inside (op te bellen) is the verb
  // (opbellen).
  std::string joined;
  if (std::size_t at = word.find(" te "); at != std::string_view::npos) {
    const std::string_view particle = word.substr(0, at);
    bool separable = std::ranges::find(kSeparable, particle) != std::end(kSeparable);
    for (const Ambiguous& a : kAmbiguous) separable = separable || a.prefix == particle;
    if (separable) {
      joined = concat(particle, word.substr(at + 4));
      word = joined;
    }
  }
  if (word.empty() || word.find(' ') != std::string_view::npos) return std::unexpected(Error{});
  for (char32_t c : utf8::code_points(word)) {
    if (!Language::writes(c)) return std::unexpected(Error{});
  }
  const auto& lex = lexicon();
  if (auto it = lex.find(word); it != lex.end()) {
    if (std::optional<Verb> verb = analyse(word, &it->second)) {
      verb->in_table = true;
      return std::move(*verb);
    }
    return std::unexpected(Error{});
  }
  if (std::optional<Table> t = split_compound(word)) {
    Verb verb;
    verb.infinitive = std::string(word);
    verb.stem = t->imperative;
    verb.compound = std::move(t);
    verb.in_table = true;
    return verb;
  }
  if (std::optional<Table> t = split_separable(word)) {
    Verb verb;
    verb.infinitive = std::string(word);
    verb.stem = t->imperative;
    verb.compound = std::move(t);
    return verb;
  }
  std::optional<Verb> verb = analyse(word, nullptr);
  if (!verb) return std::unexpected(Error{});
  verb->strong = strong_guess(verb->infinitive, verb->stem);
  return std::move(*verb);
}

bool Language::known(const Verb& verb) {
  if (verb.in_table) return true;
  const std::string_view word = verb.infinitive;
  if (lexicon::attested("nld", word)) return true;
  // A prefix (as split_compound takes it) over a verb of the source:
  // opwerken on werken, bewerken on werken.
  auto base_attested = [&](std::string_view p) {
    return has_prefix(word, p) && chars(word) >= p.size() + 3 &&
           lexicon::attested("nld", word.substr(p.size()));
  };
  for (std::string_view p : kInseparable) {
    if (base_attested(p)) return true;
  }
  for (std::string_view p : kSeparable) {
    if (base_attested(p)) return true;
  }
  for (const Ambiguous& a : kAmbiguous) {
    if (base_attested(a.prefix)) return true;
  }
  return false;
}

std::string Verb::present(int person, bool plural) const {
  const int f = person + (plural ? 3 : 0);
  if (compound) return compound->present[f];
  if (entry && entry->pres) return std::string((*entry->pres)[f]);
  if (f == 0) return stem;
  if (f <= 2) return stem.ends_with('t') ? stem : concat(stem, "t");
  return infinitive;
}

std::string Verb::past_singular() const {
  if (compound) return compound->past[0];
  if (entry && entry->past_sg) return std::string(*entry->past_sg);
  if (strong) return (*strong)[0];
  return concat(stem, voiceless ? "te" : "de");
}

std::string Verb::past_plural() const {
  if (compound) return compound->past[1];
  if (entry && entry->past_pl) return std::string(*entry->past_pl);
  if (entry && entry->past_sg) return concat(*entry->past_sg, "n");
  if (strong) return (*strong)[1];
  return concat(stem, voiceless ? "ten" : "den");
}

std::string Verb::past_participle() const {
  if (compound) return compound->past_participle;
  if (entry && entry->pp) return std::string(*entry->pp);
  if (strong) return (*strong)[2];
  std::string_view ending =
      stem.ends_with('t') || stem.ends_with('d') ? "" : (voiceless ? "t" : "d");
  return gets_ge(infinitive, stem) ? with_ge(concat(stem, ending)) : concat(stem, ending);
}

Table Table::build(const Verb& verb) {
  if (verb.compound) return *verb.compound;
  // Every cell is made in its place in the table.
  const LexEntry* e = verb.entry ? &*verb.entry : nullptr;
  return Table{
      verb.infinitive,
      concat("te ", verb.infinitive),
      {verb.present(0, false), verb.present(1, false), verb.present(2, false),
       verb.present(0, true), verb.present(1, true), verb.present(2, true)},
      {verb.past_singular(), verb.past_plural()},
      e && e->imp ? std::string(*e->imp) : verb.stem,
      e && e->prespart ? std::string(*e->prespart) : concat(verb.infinitive, "d"),
      verb.past_participle(),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::te_infinitive>("te_infinitive").means(
        "The infinitive with te, inside a separable verb (te werken, op te bellen)."),
    attribute<&Table::present>("present").means(
        "Present tense (onvoltooid tegenwoordige tijd), jij-form as it stands before the verb: [ik, jij, hij, wij, jullie, zij]; a separable particle follows the verb as in a main clause (bel op)."),
    attribute<&Table::past>("past").means(
        "Simple past (onvoltooid verleden tijd): [singular, plural]; a separable particle follows (belde op)."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative (the bare stem), for singular and plural alike; a separable particle follows (bel op)."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present participle (onvoltooid deelwoord, in -end)."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle (voltooid deelwoord)."),
};

}  // namespace

// Dutch is written in the letters a-z with the diaeresis (geëerd), the
// acute of stress and the accents of French loans (café, crème, façade),
// the apostrophe and its typographic form (ge-sms't, baby’s) and the hyphen.
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) ||
         script::one_of(c, U"äëïöüéèêáíóúàçâôûñÄËÏÖÜÉÈÊÁÍÓÚÀÇÂÔÛÑ") || c == U'\'' || c == U'-' ||
         c == U'\u2019';
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "DutchConjugation",
      "The full conjugation table of one Dutch verb. The present row is\n"
      "[ik, jij, hij, wij, jullie, zij]; the past is [singular, plural].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::nld
