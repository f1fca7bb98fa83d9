#include "ron.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "guess.hpp"
#include "lexicon.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::ron {

using text::concat;

namespace {

using Six = std::array<std::string_view, 6>;

constexpr Six kHave = {"am", "ai", "a", "am", "ați", "au"};
constexpr Six kWill = {"voi", "vei", "va", "vom", "veți", "vor"};
constexpr Six kWould = {"aș", "ai", "ar", "am", "ați", "ar"};

constexpr std::string_view kLabels[] = {"a-ez", "a-bare", "ea", "e", "i-esc", "i-bare", "ih-asc",
                                        "ih-bare"};

// The vowels of a stem's last syllable, as `reduce` and the imperfect see them.
bool is_vowel(char32_t c) { return script::one_of(c, U"aăâeiîou"); }

std::string_view drop_chars(std::string_view s, std::size_t n) {
  return utf8::drop_last_chars(s, n);
}

// The word with the cedilla letters ş ţ written ș ț (the frame hands it
// over lower-cased and composed).  nullopt for a combining mark left over
// that makes no Romanian letter.
std::optional<std::string> normalise(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : utf8::code_points(text)) {
    if (script::is_combining_mark(c)) return std::nullopt;
    if (c == U'ş') c = U'ș';
    if (c == U'ţ') c = U'ț';
    utf8::append(out, c);
  }
  return out;
}

// The stem with the oa of its last syllable closed to o (scoate: scoteam,
// cunoaște: cunosc, întoarce: întors).
std::string close_oa(std::string_view s) {
  const std::size_t at = s.rfind("oa");
  if (at == std::string_view::npos) return std::string(s);
  for (char32_t c : utf8::code_points(s.substr(at + 2))) {
    if (is_vowel(c)) return std::string(s);
  }
  return concat(s.substr(0, at), "o", s.substr(at + 2));
}

// The -e stems whose participle is in -s: prinde prins, trage tras, duce
// dus, zice zis, pune pus, merge mers, întoarce întors, scrie scris.
constexpr std::string_view kSigmatic[] = {"nd", "ng", "rg", "lg", "rc", "ag",
                                          "ug", "uc", "ic", "id", "un", "ri"};

std::optional<std::string> sigmatic(std::string_view s) {
  for (std::string_view end : kSigmatic) {
    if (!s.ends_with(end)) continue;
    return concat(close_oa(end == "ri" ? s : s.substr(0, s.size() - 1)), "s");
  }
  return std::nullopt;
}

// The last e or o of a stem opened to ea or oa, as diphthongize does; with
// `e_too` false only o opens (before an ending in -e: doarme, but plece).
std::string open_vowel(std::string_view stem, bool e_too) {
  std::size_t end = stem.size();
  while (end > 0) {
    const utf8::Decoded d = utf8::decode_before(stem, end);
    if (d.code_point == U'e') {
      // An e after i stays: șuieră, cutreieră.
      if (!e_too || (end >= 2 && stem[end - 2] == 'i')) break;
      return concat(stem.substr(0, end), "a", stem.substr(end));
    }
    if (d.code_point == U'o') return concat(stem.substr(0, end), "a", stem.substr(end));
    if (script::one_of(d.code_point, U"aăâîiu")) break;
    end -= d.length;
  }
  return std::string(stem);
}

// A stem in -șt without it: the -sc- stem of cunoaște, naște, crește.
std::string_view without_st(std::string_view s) {
  return s.substr(0, s.size() - std::string_view("șt").size());
}

bool ends_in_vowel(std::string_view s, std::u32string_view vowels) {
  return !s.empty() && script::one_of(utf8::last_code_point(s), vowels);
}

// Every base a table needs, each computed once.
struct Bases {
  const Verb& verb;
  std::string_view s;  // the stem
  std::string t;       // the stem with h after c or g, before e and i (parchez)
  std::string pal;     // palatalize(s)
  std::string dip;     // diphthongize(s)
  std::string dip_e;   // the same before an ending in -e: only o opens
  bool after_vowel;    // the stem ends in a vowel other than i, î
  // The -e class: 1sg and 3pl, 2sg, subjunctive 3rd (pun pui pună, scriu
  // scrii scrie, cunosc cunoști cunoască).
  std::string e1, e2, e_sub;

  explicit Bases(const Verb& v)
      : verb(v),
        s(v.stem()),
        t(s.ends_with('c') || s.ends_with('g') ? concat(s, "h") : std::string(s)),
        pal(palatalize(s)),
        dip(diphthongize(s)),
        dip_e(open_vowel(s, false)),
        after_vowel(ends_in_vowel(s, U"aăâeou")) {
    if (v.klass != Class::E && v.klass != Class::Ea) return;
    e1 = std::string(s);
    e2 = concat(pal, "i");
    e_sub = concat(dip, "ă");
    if (s.size() >= 2 && s.back() == 'n' && ends_in_vowel(s.substr(0, s.size() - 1), U"aăâeiîou")) {
      e2 = concat(s.substr(0, s.size() - 1), "i");
    }
    if (ends_in_vowel(s, U"aăâeiîou")) {
      e1 = concat(s, "u");
      e_sub = concat(s, "e");
    }
    if (s.ends_with("șt")) {
      const std::string_view head = without_st(s);
      e2 = concat(close_oa(s), "i");
      e1 = concat(close_oa(head), "sc");
      e_sub = concat(head, "scă");
    }
  }

  std::string present(std::size_t slot) const {
    if (auto cell = verb.cell(static_cast<Row::Field>(Row::Prs1sg + slot))) {
      return std::move(*cell);
    }
    switch (verb.klass) {
      case Class::AEz: {
        static constexpr Six kEnd = {"ez", "ezi", "ează", "", "ați", "ează"};
        // The e of -ea stays before -m and -ați: veghem, vegheați.
        if (verb.ending == Ending::Ea && slot == 3) return concat(s, "em");
        if (verb.ending == Ending::Ea && slot == 4) return concat(s, "eați");
        if (slot == 3) return first_plural_a();
        if (slot == 4) return concat(s, kEnd[slot]);
        // After i the ending is -ază: studiază, copiază.
        if ((slot == 2 || slot == 5) && s.ends_with('i')) return concat(s, "ază");
        return concat(t, kEnd[slot]);
      }
      case Class::ABare:
        if (ia_stem()) {
          // sperii, sperii, sperie; mângâi, mângâi, mângâie.
          switch (slot) {
            case 0:
            case 1: return ia_first();
            case 3: return first_plural_a();
            case 4: return concat(s, "ați");
            default: return concat(s, "e");
          }
        }
        if (slot != 3 && slot != 4) {
          // the stressed ă of a stem of one syllable opens: las, lași, lasă
          if (auto a = open_a(s)) {
            if (slot == 0) return std::move(*a);
            return slot == 1 ? concat(palatalize(*a), "i") : concat(*a, "ă");
          }
        }
        switch (slot) {
          case 0: return std::string(s);
          case 1:
            // the ă of the last syllable turns e before -i: numeri, înveți
            if (auto e = front_a(s)) return concat(palatalize(*e), "i");
            return concat(pal, "i");
          case 3: return first_plural_a();
          case 4: return concat(s, "ați");
          default:
            // the e of the last of two syllables or more is not stressed
            // and stays: fulgeră, judecă (but pleacă, încearcă)
            return concat(last_e_unstressed(s) ? std::string(s) : dip, "ă");
        }
      case Class::Ea:
      case Class::E:
        switch (slot) {
          case 1: return e2;
          case 2: return concat(s, "e");
          case 3: return concat(s, "em");
          case 4: return concat(s, "eți");
          default: return e1;
        }
      case Class::IEsc: {
        // After a vowel the suffix is -iesc: locuiesc, trăiesc.
        static constexpr Six kEnd = {"esc", "ești", "ește", "im", "iți", "esc"};
        static constexpr Six kEndI = {"iesc", "iești", "iește", "im", "iți", "iesc"};
        return concat(s, after_vowel ? kEndI[slot] : kEnd[slot]);
      }
      case Class::IBare:
        if (after_vowel) {
          // After a vowel the i stays and -e follows it: sui, sui, suie;
          // bâzâi, bâzâi, bâzâie.
          static constexpr Six kEnd = {"i", "i", "ie", "im", "iți", "ie"};
          return concat(s, kEnd[slot]);
        }
        switch (slot) {
          case 1: return concat(pal, "i");
          case 2: return concat(dip_e, "e");
          case 3: return concat(s, "im");
          case 4: return concat(s, "iți");
          default: return std::string(s);
        }
      case Class::IhAsc: {
        static constexpr Six kEnd = {"ăsc", "ăști", "ăște", "âm", "âți", "ăsc"};
        return concat(s, kEnd[slot]);
      }
      case Class::IhBare:
        switch (slot) {
          case 1: return concat(pal, "i");
          case 3: return concat(s, "âm");
          case 4: return concat(s, "âți");
          case 0: return std::string(s);
          default: return concat(dip, "ă");
        }
    }
    return std::string(s);
  }

  // An -a verb whose stem ends in i (speria, mângâia).
  bool ia_stem() const { return verb.ending == Ending::A && s.ends_with('i'); }
  // Its 1sg and 2sg: the stem after a vowel (mângâi), else stem + i (sperii).
  std::string ia_first() const {
    const std::string_view head = s.substr(0, s.size() - 1);
    return ends_in_vowel(head, U"aăâeiîou") ? std::string(s) : concat(s, "i");
  }

  // The 1pl of the a-classes: -em after a vowel (studiem), else -ăm.
  std::string first_plural_a() const {
    const char32_t last = utf8::last_code_point(s);
    return concat(s, script::one_of(last, U"aeiou") && last != 0 ? "em" : "ăm");
  }

  std::string subjunctive3() const {
    if (auto cell = verb.cell(Row::Sbjv3)) return std::move(*cell);
    switch (verb.klass) {
      case Class::AEz: return concat(t, "eze");
      case Class::ABare:
        if (ia_stem()) return concat(s, "e");
        if (auto a = open_a(s)) {
          if (auto st = sc_to_st(*a)) return concat(*st, "e");  // caște
          return concat(*a, "e");  // lase
        }
        if (dip_e == s) {
          if (auto e = front_a(s)) {  // numere, învețe
            if (auto st = sc_to_st(*e)) return concat(*st, "e");
            return concat(*e, "e");
          }
        }
        if (auto st = sc_to_st(dip_e)) return concat(*st, "e");  // miște
        return concat(dip_e, "e");
      case Class::E:
      case Class::Ea: return e_sub;
      case Class::IEsc: return concat(s, after_vowel ? "iască" : "ească");
      case Class::IhAsc: return concat(s, "ască");
      case Class::IBare:
        if (after_vowel) return concat(s, "ie");  // să bâzâie
        return concat(dip, "ă");
      default: return concat(dip, "ă");
    }
  }

  // The imperfect before -m, -i, -, -m, -ți, -u (lucra, mergea, cobora).
  std::string imperfect_base() const {
    if (auto cell = verb.cell(Row::Ipfv1sg)) {
      std::string_view b = *cell;
      if (b.ends_with('m')) b.remove_suffix(1);
      return std::string(b);
    }
    std::string_view inf = verb.infinitive;
    switch (verb.ending) {
      case Ending::A:
      case Ending::Ea:
        while (inf.ends_with('a')) inf.remove_suffix(1);
        return concat(inf, "a");
      case Ending::E:
      case Ending::I: {
        const char32_t last = utf8::last_code_point(s);
        if (s.empty() || !script::one_of(last, U"aeiouăâî")) {
          return concat(verb.ending == Ending::E ? close_oa(s) : std::string(s), "ea");
        }
        while (inf.ends_with('e')) inf.remove_suffix(1);
        if (inf.ends_with("ii")) inf.remove_suffix(1);
        return concat(inf, "a");
      }
      case Ending::Ih:
        return concat(s, "a");
    }
    return concat(s, "a");
  }
};

}  // namespace

// ---- Tables ------------------------------------------------------------------

const std::unordered_map<std::string_view, Row>& rows() {
  static const std::unordered_map<std::string_view, Row> table = [] {
    std::unordered_map<std::string_view, Row> map;
    map.reserve(4096);
    lexicon::for_each_line(embedded::text("ron/lexicon.tsv"), [&](std::string_view line) {
      Row row;
      std::size_t start = line.find('\t');
      const std::string_view key = line.substr(0, start);
      for (std::size_t i = 0; i < Row::kFields && start != std::string_view::npos; ++i) {
        const std::size_t end = line.find('\t', start + 1);
        const std::string_view field =
            line.substr(start + 1, end == std::string_view::npos ? line.npos : end - start - 1);
        if (lexicon::has_value(field)) row.cells[i] = field;
        start = end;
      }
      map.insert_or_assign(key, row);
    });
    return map;
  }();
  return table;
}

std::optional<Class> class_of_label(std::string_view label) {
  for (std::size_t i = 0; i < std::size(kLabels); ++i) {
    if (label == kLabels[i]) return static_cast<Class>(i);
  }
  return std::nullopt;
}

const std::unordered_map<std::string_view, Class>& classes() {
  static const std::unordered_map<std::string_view, Class> table = [] {
    std::unordered_map<std::string_view, Class> map;
    map.reserve(2048);
    lexicon::for_each_line(embedded::text("ron/classes.tsv"), [&](std::string_view line) {
      const std::size_t tab = line.find('\t');
      if (tab == std::string_view::npos) return;
      std::string_view label = line.substr(tab + 1);
      label = label.substr(0, label.find('\t'));
      if (std::optional<Class> c = class_of_label(label)) {
        map.insert_or_assign(line.substr(0, tab), *c);
      }
    });
    return map;
  }();
  return table;
}

// ---- Sound changes -------------------------------------------------------------

// A stem in -sc, -șc before an ending in -i or -e: -șt (casc: caști, caște;
// mișc: miști, miște); none for any other stem.
std::optional<std::string> sc_to_st(std::string_view stem) {
  if (stem.ends_with("șc")) return concat(stem.substr(0, stem.size() - 3), "șt");
  if (stem.ends_with("sc")) return concat(stem.substr(0, stem.size() - 2), "șt");
  return std::nullopt;
}

std::string palatalize(std::string_view stem) {
  if (stem.ends_with("st")) return concat(stem.substr(0, stem.size() - 2), "șt");
  if (std::optional<std::string> st = sc_to_st(stem)) return std::move(*st);
  if (stem.empty()) return {};
  const std::string_view head = stem.substr(0, stem.size() - 1);
  switch (stem.back()) {
    case 's': return concat(head, "ș");
    case 'd': return concat(head, "z");
    case 't': return concat(head, "ț");
    default: return std::string(stem);
  }
}

std::string diphthongize(std::string_view stem) { return open_vowel(stem, true); }

namespace {

// Verbal prefixes, longest first (a compound of a listed verb conjugates
// like it: propune like pune, adormi like dormi).
constexpr std::string_view kPrefixes[] = {
    "contra", "supra", "trans", "inter", "între", "stră", "răs", "răz", "des", "dez",
    "dis",    "com",   "con",   "pre",   "pro",   "per",  "sub", "sur", "ab",  "ad",
    "de",     "ex",    "în",    "îm",    "ne",    "re",   "a"};

// The number of vowel groups of a stem and the byte span of the last.
struct LastGroup {
  std::size_t groups = 0, at = 0, size = 0;
};
LastGroup last_vowel_group(std::string_view stem) {
  LastGroup g;
  bool in_group = false;
  for (std::size_t offset = 0; offset < stem.size();) {
    const utf8::Decoded d = utf8::decode(stem, offset);
    if (is_vowel(d.code_point)) {
      if (!in_group) {
        ++g.groups;
        g.at = offset;
        g.size = 0;
        in_group = true;
      }
      g.size += d.length;
    } else {
      in_group = false;
    }
    offset += d.length;
  }
  return g;
}

}  // namespace

bool last_e_unstressed(std::string_view stem) {
  if (stem.starts_with("în") || stem.starts_with("îm")) {
    stem.remove_prefix(std::string_view("în").size());
  }
  const LastGroup g = last_vowel_group(stem);
  if (g.groups < 2 || stem.substr(g.at, g.size) != "e") return false;
  // a prefix before a root of one syllable leaves the stress on the root:
  // retează, deșteaptă, aleargă
  for (std::string_view p : kPrefixes) {
    if (stem.starts_with(p) && last_vowel_group(stem.substr(p.size())).groups == 1) return false;
  }
  return true;
}

std::optional<std::string> front_a(std::string_view stem) {
  const LastGroup g = last_vowel_group(stem);
  if (g.groups < 2 || stem.substr(g.at, g.size) != "ă") return std::nullopt;
  return concat(stem.substr(0, g.at), "e", stem.substr(g.at + g.size));
}

std::optional<std::string> open_a(std::string_view stem) {
  std::string_view rest = stem;
  if (rest.starts_with("în") || rest.starts_with("îm")) {
    rest.remove_prefix(std::string_view("în").size());
  }
  std::size_t groups = 0, at = 0;
  bool in_group = false, only_a = true;
  for (std::size_t offset = 0; offset < rest.size();) {
    const utf8::Decoded d = utf8::decode(rest, offset);
    const char32_t c = d.code_point;
    if (is_vowel(c)) {
      if (!in_group) {
        ++groups;
        at = offset;
        in_group = true;
        only_a = c == U'ă';
      } else {
        only_a = false;
      }
    } else {
      in_group = false;
    }
    offset += d.length;
  }
  if (groups != 1 || !only_a) return std::nullopt;
  const std::size_t pos = stem.size() - rest.size() + at;
  return concat(stem.substr(0, pos), "a", stem.substr(pos + std::string_view("ă").size()));
}

std::string Verb::reduce(std::string_view base) {
  if (!base.ends_with("se")) return std::string(base);
  const std::string_view c = base.substr(0, base.size() - 2);
  // The consonants that end c, then the vowel group before them.
  std::size_t group_end = c.size();
  while (group_end > 0) {
    const utf8::Decoded d = utf8::decode_before(c, group_end);
    if (is_vowel(d.code_point)) break;
    group_end -= d.length;
  }
  std::size_t group_start = group_end;
  while (group_start > 0) {
    const utf8::Decoded d = utf8::decode_before(c, group_start);
    if (!is_vowel(d.code_point)) break;
    group_start -= d.length;
  }
  if (group_end == 0 || group_start == 0) return std::string(base);  // arse
  const std::string_view group = c.substr(group_start, group_end - group_start);
  std::string_view raised;
  if (group == "oa") {
    raised = "o";
  } else if (group == "a") {
    raised = "ă";
  } else {
    return std::string(base);
  }
  return concat(c.substr(0, group_start), raised, c.substr(group_end), "se");
}

// ---- Analysis ------------------------------------------------------------------

namespace {

// Endings of -a verbs that mostly conjugate without -ez: aplica, pleca,
// nega, cânta, ajuta, agăța, admira, jura, schimba, afla, acuza, inunda,
// declara, șuiera, merita, înclina, combina, urca, mișca, așeza,
// dărâma.
constexpr std::string_view kBareA[] = {"ica", "eca", "ega", "ânta", "uta", "ăța", "ira",
                                       "ura", "mba", "fla", "uza", "unda", "ara", "iera",
                                       "ita", "lina", "bina", "urca", "șca", "eza", "âma"};


// Bases whose compounds go their own way (presta, consta are not sta).
constexpr std::string_view kNotInherited[] = {"sta"};

struct Base {
  std::size_t prefix_size;
  const Row* row;
  std::optional<Class> klass;
};

// The first verb, by `lookup(byte offset)`, that a word is built on with
// one prefix, else with two (a base of three letters at least, and not one
// whose compounds go their own way).
template <typename Lookup>
auto after_prefixes(std::string_view word, Lookup&& lookup) -> decltype(lookup(std::size_t{})) {
  auto base_at = [&](std::size_t at) -> decltype(lookup(at)) {
    const std::string_view rest = word.substr(at);
    if (utf8::length(rest) < 3) return {};
    for (std::string_view no : kNotInherited) {
      if (rest == no) return {};
    }
    return lookup(at);
  };
  for (std::string_view p : kPrefixes) {
    if (!word.starts_with(p)) continue;
    if (auto b = base_at(p.size())) return b;
  }
  for (std::string_view p : kPrefixes) {
    if (!word.starts_with(p)) continue;
    const std::string_view rest = word.substr(p.size());
    for (std::string_view q : kPrefixes) {
      if (!rest.starts_with(q)) continue;
      if (auto b = base_at(p.size() + q.size())) return b;
    }
  }
  return {};
}

// The listed verb a word is built on with one or two prefixes.
std::optional<Base> base_of(std::string_view word) {
  const auto& listed = classes();
  const auto& lexicon = rows();
  return after_prefixes(word, [&](std::size_t at) -> std::optional<Base> {
    const std::string_view rest = word.substr(at);
    const auto c = listed.find(rest);
    const auto r = lexicon.find(rest);
    if (c == listed.end() && r == lexicon.end()) return std::nullopt;
    return Base{at, r == lexicon.end() ? nullptr : &r->second,
                c == listed.end() ? std::nullopt : std::optional<Class>(c->second)};
  });
}

}  // namespace

// Whether the vowel of the syllable before a final -âi is â too: the
// sound-verbs bâzâi, mârâi, țârâi, scârțâi, zbârnâi go without -esc
// (bâzâi, bâzâie), while zgâi, of one syllable, takes it (zgâiesc).
bool echoes_a_hat(std::string_view before) {
  char32_t last = 0;
  for (char32_t c : utf8::code_points(before)) {
    if (is_vowel(c)) last = c;
  }
  return last == U'â';
}

// The class of an -a verb none of kBareA's endings names, from its
// syllables (groups of vowels) and the vowels of its last stem syllable.
// The old verbs of two or three syllables whose stem vowel is ă or u go
// without -ez, most of them alternating ă/a, e/ea, o/oa in the stem (spăla:
// spăl, speli, spală; număra, suna, urca); so do most of three syllables
// with e, i, o or â there (înceta, îngâna, urdina).  Verbs of four
// syllables or more are mostly neologisms and take -ez (decapita,
// delimita), and so do those of two syllables with a, e, i, o (lucra,
// testa, fixa, posta).
Class guess_a_class(std::string_view word) {
  std::size_t groups = 0;
  std::array<char32_t, 4> last{};  // the last group of vowels of the stem
  std::size_t last_size = 0;
  bool in_group = false;
  for (char32_t c : utf8::code_points(drop_chars(word, 1))) {
    if (!is_vowel(c)) {
      in_group = false;
      continue;
    }
    if (!in_group) {
      ++groups;
      last_size = 0;
      in_group = true;
    }
    if (last_size < last.size()) last[last_size] = c;
    ++last_size;
  }
  if (!in_group) ++groups;  // the final -a, unless it joins a vowel (studia: stu-dia)
  if (groups >= 4) return Class::AEz;
  const char32_t v = last_size == 1 ? last[0] : 0;
  if (v == U'ă' || v == U'u') return Class::ABare;
  return Class::AEz;
}

// The class guesser learned from the source (data/ron/guess.tsv): for an
// ending of four letters or more that the source's verbs in -a, -i, -î
// share, the edit of the infinitive that makes their present 1sg.
const guess::Table& guesser() {
  static const guess::Table table(embedded::text("ron/guess.tsv"));
  return table;
}

// The class that the guesser's 1sg tells (lucra "1:ez" lucrez, parca "1:hez"
// parchez: -ez; vorbi "1:esc": -esc; hotărî "2:ăsc": -ăsc), or none where
// it has no opinion.  Read off the edit itself: no form is built.
std::optional<Class> learned_class(std::string_view word) {
  const auto edits = guesser().edits_for(word);
  if (edits.empty() || edits[0] == "-") return std::nullopt;
  const std::string_view edit = edits[0];
  const std::size_t colon = edit.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view suffix = edit.substr(colon + 1);
  if (word.ends_with('a')) {
    return edit == "1:ez" || edit == "1:hez" ? Class::AEz : Class::ABare;
  }
  if (word.ends_with('i')) return suffix.ends_with("esc") ? Class::IEsc : Class::IBare;
  return suffix.ends_with("ăsc") ? Class::IhAsc : Class::IhBare;
}

Class guess_class(std::string_view word) {
  if (word.ends_with("chea") || word.ends_with("ghea")) return Class::AEz;  // veghez
  if (word.size() >= 2 && word.ends_with("ea")) return Class::Ea;
  if (!word.ends_with('e')) {
    if (std::optional<Class> learned = learned_class(word)) return *learned;
  }
  if (word.ends_with('a')) {
    for (std::string_view end : kBareA) {
      if (word.ends_with(end)) return Class::ABare;
    }
    return guess_a_class(word);
  }
  if (word.ends_with('e')) return Class::E;
  if (word.ends_with("âi") && echoes_a_hat(drop_chars(word, 2))) return Class::IBare;
  if (word.ends_with('i')) return Class::IEsc;
  return Class::IhAsc;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  std::optional<std::string> normal = normalise(text);
  if (!normal) return std::unexpected(Error{});
  // The infinitive may be cited with its particle (a cânta); any other
  // blank is refused with the letters below.
  std::string_view word = *normal;
  // A reflexive verb carries its pronoun before the infinitive, after the
  // particle where it has one: a se spăla, se spăla, a-și aminti, își aminti.
  Reflexive reflexive = Reflexive::None;
  if (word.starts_with("a-și ")) {
    word.remove_prefix(std::string_view("a-și ").size());
    reflexive = Reflexive::Dative;
  } else {
    if (word.starts_with("a ")) word.remove_prefix(2);
    if (word.starts_with("se ")) {
      word.remove_prefix(3);
      reflexive = Reflexive::Accusative;
    } else if (word.starts_with("își ")) {
      word.remove_prefix(std::string_view("își ").size());
      reflexive = Reflexive::Dative;
    }
  }
  if (word.empty()) return std::unexpected(Error{});
  // A pronoun alone is no verb.
  if (word == "se" || word == "își" || word == "a-și") return std::unexpected(Error{});
  for (char32_t c : utf8::code_points(word)) {
    if (c != U'-' && !unicode::is_alphabetic(c)) return std::unexpected(Error{});
  }
  // A word that is only the ending e or ea has no stem: its present 1sg and
  // 3pl would be empty.
  if (word == "e" || word == "ea") return std::unexpected(Error{});
  Verb verb;
  if (word.size() >= 2 && word.ends_with("ea")) {
    verb.ending = Ending::Ea;
    verb.klass = Class::Ea;
  } else if (word.ends_with('a')) {
    verb.ending = Ending::A;
    verb.klass = Class::AEz;
  } else if (word.ends_with('e')) {
    verb.ending = Ending::E;
    verb.klass = Class::E;
  } else if (word.ends_with('i')) {
    verb.ending = Ending::I;
    verb.klass = Class::IEsc;
  } else if (word.ends_with("î")) {
    verb.ending = Ending::Ih;
    verb.klass = Class::IhAsc;
  } else {
    return std::unexpected(Error{});
  }
  const auto& listed = classes();
  const auto& lexicon = rows();
  const auto class_it = listed.find(word);
  const auto row_it = lexicon.find(word);
  if (class_it != listed.end()) {
    verb.klass = class_it->second;
    verb.listed_class = true;
    verb.in_table = true;
  }
  if (row_it != lexicon.end()) {
    verb.row = row_it->second;
    verb.in_table = true;
    if (class_it == listed.end()) verb.klass = guess_class(word);
  } else if (class_it == listed.end()) {
    if (std::optional<Base> base = base_of(word)) {
      verb.prefix_size = base->prefix_size;
      verb.in_table = true;
      if (base->row) verb.row = *base->row;
      verb.klass = base->klass ? *base->klass : guess_class(word.substr(base->prefix_size));
    } else {
      verb.klass = guess_class(word);
    }
  }
  verb.infinitive = std::string(word);
  verb.reflexive = reflexive;
  return verb;
}

// The row or class tables name the verb or the verb it is built on, or
// the source has the verb, or a verb it is built on with prefixes as the
// tables' compounds are (reabandona on abandona).
bool Language::known(const Verb& verb) {
  if (verb.in_table) return true;
  const std::string_view word = verb.infinitive;
  if (lexicon::attested("ron", word)) return true;
  return after_prefixes(word, [word](std::size_t at) {
    return lexicon::attested("ron", word.substr(at));
  });
}

std::optional<std::string> Verb::cell(Row::Field field) const {
  const std::string_view value = row.cells[field];
  if (value.empty()) return std::nullopt;
  return concat(std::string_view(infinitive).substr(0, prefix_size), value);
}

bool Verb::palatal_ea() const {
  const std::string_view s = stem();
  return ending == Ending::Ea && (s.ends_with("ch") || s.ends_with("gh"));
}

std::string_view Verb::stem() const {
  const std::string_view inf = infinitive;
  switch (ending) {
    case Ending::Ea:
    case Ending::Ih:
      return inf.substr(0, inf.size() - 2);
    default:
      return inf.substr(0, inf.size() - 1);
  }
}

// ---- Forms ---------------------------------------------------------------------

namespace {

std::size_t slot_of(Person person, Number number) {
  return static_cast<std::size_t>(person) + (number == Number::Plural ? 3 : 0);
}

// The simple perfect and the pluperfect from the perfect base.
struct Perfect {
  std::string base;     // lucra, trase, fu
  std::string reduced;  // reduce(base): trăse

  std::string simple(const Verb& v, std::size_t slot) const {
    switch (slot) {
      case 0: return concat(reduced, "i");
      case 1: return concat(reduced, "și");
      case 2:
        if (auto cell = v.cell(Row::Pfv3sg)) return std::move(*cell);
        if (v.ending == Ending::Ih) return v.infinitive;
        // studia studie, tăia tăie; lucra lucră.
        if (v.ending == Ending::A) {
          return concat(drop_chars(base, 1), base.ends_with("ia") ? "e" : "ă");
        }
        if (v.palatal_ea()) return concat(v.stem(), "e");  // veghe
        return base;
      case 3: return concat(base, "răm");
      case 4: return concat(base, "răți");
      default: return concat(base, "ră");
    }
  }

  std::string pluperfect(const Verb& v, std::size_t slot) const {
    static constexpr Six kEnd = {"m", "și", "", "răm", "răți", "ră"};
    return concat(v.infinitive == "fi" ? std::string_view("fusese") : std::string_view(reduced),
                  v.infinitive == "fi" ? "" : "se", kEnd[slot]);
  }
};

std::string perfect_base_from(const Verb& v, std::string_view pp) {
  std::string x;
  if (auto cell = v.cell(Row::Pfv3sg)) {
    x = std::move(*cell);
  } else if (pp.empty() || !pp.ends_with('t')) {
    x = concat(pp, "e");  // mers -> merse
    // A stem whose oa closes to o in the participle opens it again in the
    // perfect: scos scoase, întors întoarse (1sg scosei by reduce).
    const std::string_view s = v.stem();
    const std::size_t o = pp.rfind('o');
    if (v.ending == Ending::E && o != std::string_view::npos && close_oa(s) != s) {
      x = concat(pp.substr(0, o + 1), "a", pp.substr(o + 1), "e");
    }
  } else if (v.ending == Ending::A) {
    x = concat(drop_chars(pp, 2), "ă");  // lucrat -> lucră
  } else {
    x = std::string(pp.substr(0, pp.size() - 1));  // dormit -> dormi
  }
  const std::string_view xv = x;
  if (xv.ends_with("ă")) return concat(xv.substr(0, xv.size() - 2), "a");
  if (xv.ends_with("se")) return x;
  if (xv.size() >= 3 && (xv.ends_with("che") || xv.ends_with("ghe"))) return concat(xv, "a");
  if ((v.ending == Ending::A || v.ending == Ending::Ea) && xv.ends_with('e')) {
    return concat(xv.substr(0, xv.size() - 1), "a");  // studie -> studia
  }
  if (xv.ends_with("î")) return concat(xv.substr(0, xv.size() - 2), "â");
  return x;
}

Perfect perfect_of(const Verb& v, std::string_view pp) {
  Perfect p;
  p.base = perfect_base_from(v, pp);
  p.reduced = Verb::reduce(p.base);
  return p;
}

}  // namespace

std::string Verb::present(Person person, Number number) const {
  return Bases(*this).present(slot_of(person, number));
}

std::string Verb::participle() const {
  if (auto form = cell(Row::Ptcp)) return std::move(*form);
  const std::string_view s = stem();
  switch (ending) {
    case Ending::A:
    case Ending::I: return concat(infinitive, "t");
    case Ending::E:
      if (s.ends_with("șt")) return concat(close_oa(without_st(s)), "scut");  // cunoscut
      if (std::optional<std::string> pp = sigmatic(s)) return std::move(*pp);
      return concat(s, "ut");
    case Ending::Ea: return concat(s, palatal_ea() ? "eat" : "ut");  // vegheat, văzut
    case Ending::Ih: return concat(s, "ât");
  }
  return concat(infinitive, "t");
}

std::string Verb::gerund() const {
  if (auto form = cell(Row::Ger)) return std::move(*form);
  if (ending == Ending::I) return concat(infinitive, "nd");
  const std::string_view s = stem();
  if (palatal_ea()) return concat(s, "ind");  // veghind
  if (s.ends_with('i')) {
    // tăind after a vowel, studiind after a consonant.
    const std::string_view head = s.substr(0, s.size() - 1);
    return concat(s, ends_in_vowel(head, U"aăâeiîou") ? "nd" : "ind");
  }
  if (ending != Ending::E) return concat(s, "ând");
  if (s.ends_with('d')) return concat(s.substr(0, s.size() - 1), "zând");  // aprinzând
  if (s.ends_with("șt")) return concat(close_oa(without_st(s)), "scând");  // cunoscând
  return concat(close_oa(s), "ând");
}

std::string Verb::perfect_base() const { return perfect_base_from(*this, participle()); }

std::string Verb::indicative(Tense tense, Person person, Number number) const {
  const std::size_t slot = slot_of(person, number);
  if (tense == Tense::Imperfect) {
    static constexpr Six kEnd = {"m", "i", "", "m", "ți", "u"};
    return concat(Bases(*this).imperfect_base(), kEnd[slot]);
  }
  const Perfect p = perfect_of(*this, participle());
  return tense == Tense::SimplePerfect ? p.simple(*this, slot) : p.pluperfect(*this, slot);
}

namespace {

// The reflexive pronouns of each person: the full form before a verb, the
// short form joined by a hyphen to an auxiliary that starts with a vowel
// (m-am, s-ar, mi-aș), and the form after the imperative.
struct Pronouns {
  Six full;
  Six joined;
  std::string_view after_imperative;  // 2sg; the 2pl is vă
  std::string_view after_gerund;      // spălându-se, amintindu-și
};
constexpr Pronouns kAccusative = {{"mă", "te", "se", "ne", "vă", "se"},
                                  {"m-", "te-", "s-", "ne-", "v-", "s-"}, "te", "se"};
constexpr Pronouns kDative = {{"îmi", "îți", "își", "ne", "vă", "își"},
                              {"mi-", "ți-", "și-", "ne-", "v-", "și-"}, "ți", "și"};

void add_pronouns(Table& t, const Verb& verb) {
  const Pronouns& p = verb.reflexive == Reflexive::Dative ? kDative : kAccusative;
  t.infinitive = concat(verb.reflexive == Reflexive::Dative ? "își" : "se", " ", t.infinitive);
  // -ând, -ind take a u before the pronoun: spălându-se.
  t.gerund = concat(t.gerund, "u-", p.after_gerund);
  t.imperative[0] = concat(t.imperative[0], "-", p.after_imperative);
  t.imperative[1] = concat(t.imperative[1], "-vă");
  for (std::size_t i = 0; i < 6; ++i) {
    for (auto* row : {&t.present, &t.imperfect, &t.simple_perfect, &t.pluperfect,
                      &t.subjunctive, &t.viitor, &t.subjunctive_perfect, &t.viitor_anterior}) {
      (*row)[i] = concat(p.full[i], " ", (*row)[i]);
    }
    for (auto* row : {&t.perfect_compus, &t.conditional_prezent, &t.conditional_perfect}) {
      (*row)[i] = concat(p.joined[i], (*row)[i]);
    }
  }
}

}  // namespace

Table Table::build(const Verb& verb) {
  const Bases b(verb);
  Table t;
  t.infinitive = verb.infinitive;
  t.gerund = verb.gerund();
  t.participle = verb.participle();
  for (std::size_t i = 0; i < 6; ++i) t.present[i] = b.present(i);
  if (verb.infinitive == "fi") {
    t.imperative = {"fii", "fiți"};
  } else if (auto cell = verb.cell(Row::Imp2sg)) {
    t.imperative = {std::move(*cell), t.present[4]};
  } else {
    t.imperative = {t.present[2], t.present[4]};
  }
  {
    static constexpr Six kEnd = {"m", "i", "", "m", "ți", "u"};
    const std::string base = b.imperfect_base();
    for (std::size_t i = 0; i < 6; ++i) t.imperfect[i] = concat(base, kEnd[i]);
  }
  const Perfect p = perfect_of(verb, t.participle);
  for (std::size_t i = 0; i < 6; ++i) {
    t.simple_perfect[i] = p.simple(verb, i);
    t.pluperfect[i] = p.pluperfect(verb, i);
  }
  if (verb.infinitive == "fi") {
    t.subjunctive = {"fiu", "fii", "fie", "fim", "fiți", "fie"};
  } else {
    const std::string third = b.subjunctive3();
    t.subjunctive = {t.present[0], t.present[1], third, t.present[3], t.present[4], third};
  }
  // fi + the participle: the whole perfect subjunctive, and the tail of the
  // perfect conditional and the future perfect
  const std::string fi_participle = concat("fi ", t.participle);
  for (std::size_t i = 0; i < 6; ++i) {
    t.perfect_compus[i] = concat(kHave[i], " ", t.participle);
    t.viitor[i] = concat(kWill[i], " ", verb.infinitive);
    t.conditional_prezent[i] = concat(kWould[i], " ", verb.infinitive);
    t.subjunctive_perfect[i] = fi_participle;
    t.conditional_perfect[i] = concat(kWould[i], " ", fi_participle);
    t.viitor_anterior[i] = concat(kWill[i], " ", fi_participle);
  }
  if (verb.reflexive != Reflexive::None) add_pronouns(t, verb);
  return t;
}

// ---- The Python class ----------------------------------------------------------

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The short infinitive (without \"a\"), as the verb is cited; a reflexive verb keeps its pronoun (se spăla, își aminti)."),
    attribute<&Table::gerund>("gerund").means("Gerund (gerunziu)."),
    attribute<&Table::participle>("participle").means(
        "Past participle (participiu), masculine singular."),
    attribute<&Table::imperative>("imperative", "[tu, voi]").means(
        "Affirmative imperative: [tu, voi]."),
    attribute<&Table::present>("present").means(
        "Present indicative (prezent): [eu, tu, el/ea, noi, voi, ei/ele]."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect indicative (imperfect): [eu, tu, el/ea, noi, voi, ei/ele]."),
    attribute<&Table::simple_perfect>("simple_perfect").means(
        "Simple perfect (perfect simplu): [eu, tu, el/ea, noi, voi, ei/ele]."),
    attribute<&Table::pluperfect>("pluperfect").means(
        "Pluperfect (mai mult ca perfect): [eu, tu, el/ea, noi, voi, ei/ele]."),
    attribute<&Table::subjunctive>("subjunctive").means(
        "Present subjunctive (conjunctiv prezent), without the particle \"să\": [eu, tu, el/ea, noi, voi, ei/ele]."),
    attribute<&Table::perfect_compus>("perfect_compus").means(
        "Perfect compus (have-auxiliary am/ai/a... + past participle): [eu, tu, el/ea, noi, voi, ei/ele]."),
    attribute<&Table::viitor>("viitor").means(
        "Future (viitor: voi/vei/va... + infinitive): [eu, tu, el/ea, noi, voi, ei/ele]."),
    attribute<&Table::conditional_prezent>("conditional_prezent").means(
        "Present conditional (aș/ai/ar... + infinitive): [eu, tu, el/ea, noi, voi, ei/ele]."),
    attribute<&Table::subjunctive_perfect>("subjunctive_perfect").means(
        "Perfect subjunctive (fi + past participle, without \"să\", the same in every person): [eu, tu, el/ea, noi, voi, ei/ele]."),
    attribute<&Table::conditional_perfect>("conditional_perfect").means(
        "Perfect conditional (aș/ai/ar... + fi + past participle): [eu, tu, el/ea, noi, voi, ei/ele]."),
    attribute<&Table::viitor_anterior>("viitor_anterior").means(
        "Future perfect (viitor anterior: voi/vei/va... + fi + past participle): [eu, tu, el/ea, noi, voi, ei/ele]."),
};

}  // namespace

// Romanian letters: the Latin alphabet with ă, â, î, ș, ț (and the older
// ş, ţ with a cedilla, read as ș, ț), the hyphen, and the combining breve,
// circumflex, comma below and cedilla of decomposed input.
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || c == U'-' ||
         script::one_of(c, U"ăâîșțşţĂÂÎȘȚŞŢ\u0302\u0306\u0326\u0327");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "RomanianConjugation",
      "The full conjugation table of one Romanian verb. Rows are\n"
      "[eu, tu, el/ea, noi, voi, ei/ele]. A reflexive verb (a se spăla,\n"
      "a-și aminti) carries the pronoun of each person before the verb\n"
      "(mă spăl, îmi amintesc), in its short form before the auxiliaries\n"
      "am and aș (m-am spălat, mi-aș aminti), and after the imperative and\n"
      "the gerund (spală-te, amintindu-și).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ron
