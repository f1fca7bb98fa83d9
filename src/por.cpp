#include "por.hpp"

#include <algorithm>
#include <span>
#include <unordered_map>
#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "unicode.hpp"
#include "text.hpp"

namespace zelvo::por {

namespace {

namespace lex = ::zelvo::lexicon;

using Row = std::array<std::string_view, 6>;

constexpr Row kPresent[] = {
    {"o", "as", "a", "amos", "ais", "am"},
    {"o", "es", "e", "emos", "eis", "em"},
    {"o", "es", "e", "imos", "is", "em"},
};
// An -ir verb whose present stem ends in a vowel (saio, construis).
constexpr Row kPresentIrVowel = {"o", "is", "i", "ímos", "ís", "em"};
constexpr Row kImperfectAr = {"ava", "avas", "ava", "ávamos", "áveis", "avam"};
// Also the conditional of every verb.
constexpr Row kImperfectErIr = {"ia", "ias", "ia", "íamos", "íeis", "iam"};
constexpr Row kPreterite[] = {
    {"ei", "aste", "ou", "ámos", "astes", "aram"},
    {"i", "este", "eu", "emos", "estes", "eram"},
    {"i", "iste", "iu", "imos", "istes", "iram"},
};
constexpr Row kPluperfect[] = {
    {"ara", "aras", "ara", "áramos", "áreis", "aram"},
    {"era", "eras", "era", "êramos", "êreis", "eram"},
    {"ira", "iras", "ira", "íramos", "íreis", "iram"},
};
constexpr Row kFuture = {"ei", "ás", "á", "emos", "eis", "ão"};
constexpr Row kSubjPresentAr = {"e", "es", "e", "emos", "eis", "em"};
constexpr Row kSubjPresentErIr = {"a", "as", "a", "amos", "ais", "am"};
constexpr Row kSubjImperfect[] = {
    {"asse", "asses", "asse", "ássemos", "ásseis", "assem"},
    {"esse", "esses", "esse", "êssemos", "êsseis", "essem"},
    {"isse", "isses", "isse", "íssemos", "ísseis", "issem"},
};
constexpr Row kSubjFuture[] = {
    {"ar", "ares", "ar", "armos", "ardes", "arem"},
    {"er", "eres", "er", "ermos", "erdes", "erem"},
    {"ir", "ires", "ir", "irmos", "irdes", "irem"},
};
// Added to the base of the personal infinitive (and of the subjunctive
// future of a lexicon verb).
constexpr Row kPersonal = {"", "es", "", "mos", "des", "em"};

// The compound tenses: ter in six tenses + the past participle.
constexpr Row kTer[] = {
    {"tenho", "tens", "tem", "temos", "tendes", "têm"},
    {"tinha", "tinhas", "tinha", "tínhamos", "tínheis", "tinham"},
    {"terei", "terás", "terá", "teremos", "tereis", "terão"},
    {"teria", "terias", "teria", "teríamos", "teríeis", "teriam"},
    {"tenha", "tenhas", "tenha", "tenhamos", "tenhais", "tenham"},
    {"tivesse", "tivesses", "tivesse", "tivéssemos", "tivésseis", "tivessem"},
};

// After a stem in a, e, o or u an i of the ending is its own syllable and
// carries the accent where it is stressed (caí, caíste, caía, caído); the
// endings of that kind and their accented spelling.
constexpr std::pair<std::string_view, std::string_view> kHiatus[] = {
    {"i", "í"},       {"is", "ís"},       {"ia", "ía"},       {"ias", "ías"},
    {"iam", "íam"},   {"ido", "ído"},     {"iste", "íste"},   {"istes", "ístes"},
    {"imos", "ímos"}, {"ira", "íra"},     {"iras", "íras"},   {"iram", "íram"},
    {"ires", "íres"}, {"irem", "írem"},   {"isse", "ísse"},   {"isses", "ísses"},
    {"issem", "íssem"},
};

// Bases that also match as the end of a longer infinitive, carrying the
// part in front as a prefix (compor, desfazer, conduzir, contradizer).
constexpr std::string_view kSuffixBases[] = {
    "por",   "roer",  "moer",  "doer",  "fazer", "dizer",  "duzir",  "luzir",  "valer",
    "pedir", "medir", "ouvir", "polir", "jazer", "trazer", "prazer", "querer", "arguir",
};

// The compounds of ter and vir shift the stress of the one-syllable forms
// onto the base, which then takes an accent (obténs, obtém, convéns).  A
// verb made of one of these prefixes and the base that no row names
// conjugates like the base so.
constexpr std::string_view kTerPrefixes[] = {"abs", "a",     "con", "de",  "entre",
                                             "man", "ob",    "re",  "sus", "sobre"};
constexpr std::string_view kVirPrefixes[] = {"ad",  "con",   "contra", "inter", "pro",
                                             "sobre", "re", "desa", "a"};

// Stem classes guessed from the ending of an infinitive that the list does
// not name: the families of aderir, dormir, subir, agredir, proibir.
constexpr std::pair<std::string_view, StemClass> kGuessedClasses[] = {
    {"gredir", StemClass::Iw},  {"cobrir", StemClass::U},   {"dormir", StemClass::U},
    {"tossir", StemClass::U},   {"engolir", StemClass::U},  {"fugir", StemClass::Uo},
    {"sacudir", StemClass::Uo}, {"cuspir", StemClass::Uo},  {"acudir", StemClass::Uo},
    {"subir", StemClass::Uo},   {"bulir", StemClass::Uo},   {"aderir", StemClass::I},
    {"ferir", StemClass::I},
    {"gerir", StemClass::I},    {"seguir", StemClass::I},   {"vestir", StemClass::I},
    {"sentir", StemClass::I},   {"mentir", StemClass::I},   {"petir", StemClass::I},
    {"vertir", StemClass::I},   {"servir", StemClass::I},   {"pelir", StemClass::I},
    {"letir", StemClass::I},    {"vergir", StemClass::I},   {"despir", StemClass::I},
    {"serir", StemClass::I},    {"cernir", StemClass::I},   {"oibir", StemClass::AccI},
    {"raizar", StemClass::AccI}, {"juizar", StemClass::AccI},
};

bool is_vowel(char32_t c) {
  return script::one_of(c, U"aeiouáéíóúâêôãõü");
}

bool has_vowel(std::string_view s) {
  for (char32_t c : utf8::code_points(s)) {
    if (is_vowel(c)) return true;
  }
  return false;
}

// A stem whose last letter makes an i of the ending a syllable of its own:
// a, e, o or u, but not the u of gu and qu (distingui, delinqui).
bool ends_in_vowel(std::string_view s) {
  if (s.empty()) return false;
  const char last = s.back();
  if (last != 'a' && last != 'e' && last != 'o' && last != 'u') return false;
  return !(s.ends_with("gu") || s.ends_with("qu"));
}

std::optional<StemClass> class_label(std::string_view label) {
  if (label == "ei") return StemClass::Ei;
  if (label == "i") return StemClass::I;
  if (label == "u") return StemClass::U;
  if (label == "uo") return StemClass::Uo;
  if (label == "iw") return StemClass::Iw;
  if (label == "acc-i") return StemClass::AccI;
  if (label == "acc-u") return StemClass::AccU;
  return std::nullopt;
}

std::optional<std::string_view> optional_field(const std::vector<std::string_view>& f,
                                               std::size_t i) {
  if (i >= f.size() || !lex::has_value(f[i])) return std::nullopt;
  return f[i];
}

std::optional<Row> six(std::string_view cell) {
  const std::vector<std::string_view> parts = lex::split(cell, ',');
  if (parts.size() != 6) return std::nullopt;
  Row row;
  std::copy(parts.begin(), parts.end(), row.begin());
  return row;
}

// A lexicon row; nullopt for a malformed one (too few columns, a comma cell
// without six forms, an -or row without its own imperfect, gerund and
// participle), which is passed over.
std::optional<LexEntry> parse_entry(std::string_view line) {
  const std::vector<std::string_view> f = lex::split_fields(line);
  if (f.size() < 9 || f[0].empty()) return std::nullopt;
  LexEntry e;
  e.lemma = f[0];
  std::copy(f.begin() + 1, f.begin() + 7, e.pres.begin());
  const std::optional<Row> subj = six(f[7]);
  const std::optional<Row> pret = six(f[8]);
  if (!subj || !pret) return std::nullopt;
  e.subj6 = *subj;
  e.pret6 = *pret;
  e.fut_stem = optional_field(f, 9);
  e.pp = optional_field(f, 10);
  if (const std::optional<std::string_view> impf = optional_field(f, 11)) {
    e.impf6 = six(*impf);
    if (!e.impf6) return std::nullopt;
  }
  e.ger = optional_field(f, 12);
  e.imp2sg = optional_field(f, 13);
  e.inf_base = optional_field(f, 14);
  if ((e.lemma.ends_with("or") || e.lemma.ends_with("ôr")) && (!e.impf6 || !e.ger || !e.pp)) {
    return std::nullopt;
  }
  return e;
}

struct Index {
  std::unordered_map<std::string_view, LexEntry> rows;
  std::unordered_map<std::string_view, std::optional<StemClass>> classes;
};

// Both lists, indexed on the first Portuguese call.  The first row of a
// lemma wins, as a scan from the top would find it; a data line without a
// TAB is no row and is passed over.
const Index& index() {
  static const Index built = [] {
    Index ix;
    lex::for_each_line(lexicon(), [&](std::string_view line) {
      if (line.find('\t') == std::string_view::npos) return;
      if (std::optional<LexEntry> e = parse_entry(line)) ix.rows.emplace(e->lemma, *e);
    });
    lex::for_each_line(classes(), [&](std::string_view line) {
      const std::size_t tab = line.find('\t');
      if (tab == std::string_view::npos || tab == 0) return;
      std::string_view label = line.substr(tab + 1);
      label = label.substr(0, label.find('\t'));
      ix.classes.emplace(line.substr(0, tab), class_label(label));
    });
    return ix;
  }();
  return built;
}

// The row for the whole word, or the longest suffix base that ends it.
const LexEntry* find_entry(std::string_view word) {
  const Index& ix = index();
  const LexEntry* best = nullptr;
  if (auto it = ix.rows.find(word); it != ix.rows.end()) best = &it->second;
  for (std::string_view base : kSuffixBases) {
    if (base.size() >= word.size() || !word.ends_with(base)) continue;
    if (best && best->lemma.size() >= base.size()) continue;
    if (auto it = ix.rows.find(base); it != ix.rows.end()) best = &it->second;
  }
  return best;
}

// ter or vir behind one of its prefixes, when the lists name neither.
const LexEntry* find_family(std::string_view word) {
  const Index& ix = index();
  auto try_base = [&](std::string_view base, std::span<const std::string_view> prefixes)
      -> const LexEntry* {
    if (word.size() <= base.size() || !word.ends_with(base)) return nullptr;
    const std::string_view prefix = word.substr(0, word.size() - base.size());
    if (std::find(prefixes.begin(), prefixes.end(), prefix) == prefixes.end()) return nullptr;
    auto it = ix.rows.find(base);
    return it == ix.rows.end() ? nullptr : &it->second;
  };
  if (const LexEntry* e = try_base("ter", kTerPrefixes)) return e;
  return try_base("vir", kVirPrefixes);
}

std::optional<StemClass> find_class(std::string_view word) {
  const Index& ix = index();
  if (auto it = ix.classes.find(word); it != ix.classes.end()) return it->second;
  for (const auto& [ending, cls] : kGuessedClasses) {
    if (word.ends_with(ending)) return cls;
  }
  return std::nullopt;
}

// The one-syllable forms of ter and vir that take an accent behind a
// prefix.
std::string_view shift(std::string_view form) {
  if (form == "tens") return "téns";
  if (form == "tem") return "tém";
  if (form == "vens") return "véns";
  if (form == "vem") return "vém";
  return form;
}

// Puts the accent on the last vowel of x: a -> á, e -> `e_accent` (é or
// ê), i -> í, o -> ô, u -> ú; a last vowel that already carries an accent
// (construír-) is kept.
std::string accented(std::string_view x, std::string_view e_accent) {
  std::size_t end = x.size();
  while (end > 0) {
    const utf8::Decoded d = utf8::decode_before(x, end);
    const std::size_t at = end - d.length;
    std::string_view with;
    switch (d.code_point) {
      case U'a': with = "á"; break;
      case U'e': with = e_accent; break;
      case U'i': with = "í"; break;
      case U'o': with = "ô"; break;
      case U'u': with = "ú"; break;
      default:
        if (is_vowel(d.code_point)) return std::string(x);
        end = at;
        continue;
    }
    return text::concat(x.substr(0, at), with, x.substr(end));
  }
  return std::string(x);
}

bool stressed(int slot) { return slot <= 2 || slot == 5; }

}  // namespace

std::string replace_last(std::string_view stem, std::string_view letter,
                         std::string_view replacement) {
  const std::size_t at = stem.rfind(letter);
  if (at == std::string_view::npos) return std::string(stem);
  return text::concat(stem.substr(0, at), replacement, stem.substr(at + letter.size()));
}

std::string attach(Conj conj, std::string_view stem, std::string_view ending) {
  std::string s(stem);
  const char32_t e0 = ending.empty() ? U'\0' : utf8::decode(ending, 0).code_point;
  if (conj == Conj::Ar) {
    // pague, fique, comece
    if ((e0 == U'e' || e0 == U'é' || e0 == U'ê') && !s.empty()) {
      if (s.ends_with('g')) {
        s += 'u';
      } else if (s.ends_with('c')) {
        s.replace(s.size() - 1, 1, "qu");
      } else if (s.ends_with("ç")) {
        s.replace(s.size() - std::string_view("ç").size(), std::string_view("ç").size(), "c");
      }
    }
    return text::concat(s, ending);
  }
  // ergo, delinco, protejo, conheço
  if (e0 == U'a' || e0 == U'o' || e0 == U'á' || e0 == U'â') {
    if (s.ends_with("gu")) {
      s.replace(s.size() - 2, 2, "g");
    } else if (s.ends_with("qu")) {
      s.replace(s.size() - 2, 2, "c");
    } else if (s.ends_with('g')) {
      s.replace(s.size() - 1, 1, "j");
    } else if (s.ends_with('c')) {
      s.replace(s.size() - 1, 1, "ç");
    }
  }
  if (ends_in_vowel(s)) {
    for (const auto& [plain, accent] : kHiatus) {
      if (ending == plain) return text::concat(s, accent);
    }
  }
  return text::concat(s, ending);
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The frame hands the word over lower-cased, composed and with single
  // blanks: a blank still means more than one word.
  const std::string_view w = text;
  if (w.empty()) return std::unexpected(Error{Error::Kind::NotAVerb});
  if (w.find(' ') != std::string_view::npos || w.find('\'') != std::string_view::npos) {
    return std::unexpected(Error{Error::Kind::NotAVerb});
  }
  if (w.size() == 1) return std::unexpected(Error{Error::Kind::Unsupported});

  // A reflexive verb is cited with its pronoun after a hyphen (lavar-se).
  if (w.ends_with("-se")) {
    auto base = from_infinitive(w.substr(0, w.size() - 3));
    if (!base) return base;
    if (base->reflexive) return std::unexpected(Error{Error::Kind::NotAVerb});
    base->reflexive = true;
    return base;
  }

  Verb v;
  v.infinitive = std::string(w);
  if (w.ends_with("ar") || w.ends_with("er") || w.ends_with("ir")) {
    v.conj = w.ends_with("ar") ? Conj::Ar : w.ends_with("er") ? Conj::Er : Conj::Ir;
    v.stem = std::string(w.substr(0, w.size() - 2));
  } else if (w.ends_with("or") || w.ends_with("ôr")) {
    v.conj = Conj::Er;
  } else {
    return std::unexpected(Error{Error::Kind::Unsupported});
  }

  v.entry = find_entry(w);
  if (!v.entry) {
    v.entry = find_family(w);
    v.shifted = v.entry != nullptr;
  }
  if (v.entry) {
    v.prefix = std::string(w.substr(0, w.size() - v.entry->lemma.size()));
    return v;
  }
  // A word of the language has a vowel in its stem; a mark left over from
  // composing, or a hyphen that joins no two words (-ar, contra--atacar),
  // makes no Portuguese verb either.
  if (!has_vowel(v.stem) || w.starts_with('-') || w.find("--") != std::string_view::npos ||
      v.stem.ends_with('-')) {
    return std::unexpected(Error{Error::Kind::NotAVerb});
  }
  for (char32_t c : utf8::code_points(w)) {
    if (script::is_combining_mark(c)) return std::unexpected(Error{Error::Kind::NotAVerb});
  }
  v.stem_class = find_class(w);
  return v;
}

std::string Verb::present_stem(int slot, bool subjunctive) const {
  const bool st = stressed(slot);
  // passeio, passeie: -ear verbs take i under stress.
  if (conj == Conj::Ar && stem.ends_with('e') && st) return stem + "i";
  if (!stem_class) return stem;
  switch (*stem_class) {
    case StemClass::Ei:  // odeio
      if (st && stem.ends_with('i')) return text::concat(std::string_view(stem).substr(0, stem.size() - 1), "ei");
      break;
    case StemClass::I:  // sinto, sinta
      if (slot == 0 || subjunctive) return replace_last(stem, "e", "i");
      break;
    case StemClass::U:  // durmo, durma
      if (slot == 0 || subjunctive) return replace_last(stem, "o", "u");
      break;
    case StemClass::Uo:  // sobes, sobe, sobem
      if (!subjunctive && (slot == 1 || slot == 2 || slot == 5)) return replace_last(stem, "u", "o");
      break;
    case StemClass::Iw:  // agrido, agridamos
      if (subjunctive || (slot != 3 && slot != 4)) return replace_last(stem, "e", "i");
      break;
    case StemClass::AccI:  // proíbo
      if (st) return replace_last(stem, "i", "í");
      break;
    case StemClass::AccU:  // reúno
      if (st) return replace_last(stem, "u", "ú");
      break;
  }
  return stem;
}

std::string Verb::rule_form(Tense tense, int slot) const {
  const int c = static_cast<int>(conj);
  switch (tense) {
    case Tense::Present: {
      const std::string s = present_stem(slot, false);
      // saio, sais, sai, saímos; construo, construis, construi
      if (conj == Conj::Ir && (s.ends_with('a') || s.ends_with('u')) && ends_in_vowel(s)) {
        if (slot == 0 && s.ends_with('a')) return s + "io";
        return text::concat(s, kPresentIrVowel[slot]);
      }
      return attach(conj, s, kPresent[c][slot]);
    }
    case Tense::Imperfect:
      return attach(conj, stem, conj == Conj::Ar ? kImperfectAr[slot] : kImperfectErIr[slot]);
    case Tense::Preterite: return attach(conj, stem, kPreterite[c][slot]);
    case Tense::Pluperfect: return attach(conj, stem, kPluperfect[c][slot]);
    case Tense::Future: return text::concat(infinitive, kFuture[slot]);
    case Tense::Conditional: return text::concat(infinitive, kImperfectErIr[slot]);
    case Tense::SubjunctivePresent: {
      const std::string s = present_stem(slot, true);
      const std::string_view e = conj == Conj::Ar ? kSubjPresentAr[slot] : kSubjPresentErIr[slot];
      if (conj == Conj::Ir && s.ends_with('a')) return text::concat(s, "i", e);  // saia
      return attach(conj, s, e);
    }
    case Tense::SubjunctiveImperfect: return attach(conj, stem, kSubjImperfect[c][slot]);
    case Tense::SubjunctiveFuture: return attach(conj, stem, kSubjFuture[c][slot]);
  }
  return {};
}

std::string Verb::lexicon_form(Tense tense, int slot) const {
  const LexEntry& e = *entry;
  switch (tense) {
    case Tense::Present: return text::concat(prefix, shifted ? shift(e.pres[slot]) : e.pres[slot]);
    case Tense::Preterite: return text::concat(prefix, e.pret6[slot]);
    case Tense::SubjunctivePresent: return text::concat(prefix, e.subj6[slot]);
    case Tense::Imperfect:
      return e.impf6 ? text::concat(prefix, (*e.impf6)[slot]) : rule_form(tense, slot);
    case Tense::Future:
    case Tense::Conditional: {
      const std::string_view ending =
          tense == Tense::Future ? kFuture[slot] : kImperfectErIr[slot];
      if (e.fut_stem) return text::concat(prefix, *e.fut_stem, ending);
      if (e.inf_base) return text::concat(prefix, *e.inf_base, ending);
      return text::concat(infinitive, ending);
    }
    case Tense::Pluperfect:
    case Tense::SubjunctiveImperfect:
    case Tense::SubjunctiveFuture: {
      // All three are made from the preterite 3pl minus -am: tiver-a,
      // tive-sse, tiver.
      std::string base = text::concat(prefix, e.pret6[5]);
      if (base.ends_with("am")) base.resize(base.size() - 2);
      const std::string_view pret1 = e.pret6[0];
      const std::string_view e_accent =
          conj == Conj::Er && (pret1.ends_with('i') || pret1.ends_with("í")) ? "ê" : "é";
      if (tense == Tense::SubjunctiveFuture) return text::concat(base, kPersonal[slot]);
      if (tense == Tense::Pluperfect) {
        static constexpr Row kEnd = {"a", "as", "a", "amos", "eis", "am"};
        if (slot == 3 || slot == 4) return text::concat(accented(base, e_accent), kEnd[slot]);
        return text::concat(base, kEnd[slot]);
      }
      if (base.ends_with('r')) base.pop_back();
      static constexpr Row kEnd = {"sse", "sses", "sse", "ssemos", "sseis", "ssem"};
      if (slot == 3 || slot == 4) return text::concat(accented(base, e_accent), kEnd[slot]);
      return text::concat(base, kEnd[slot]);
    }
  }
  return {};
}

std::string Verb::form(Tense tense, int slot) const {
  return entry ? lexicon_form(tense, slot) : rule_form(tense, slot);
}

std::string Verb::gerund() const {
  if (entry && entry->ger) return text::concat(prefix, *entry->ger);
  static constexpr std::string_view kGerund[] = {"ando", "endo", "indo"};
  return text::concat(stem, kGerund[static_cast<int>(conj)]);
}

std::string Verb::past_participle() const {
  if (entry && entry->pp) return text::concat(prefix, *entry->pp);
  const std::string_view inf = infinitive;
  const std::string_view regular = conj == Conj::Ar ? "ado" : "ido";
  if (inf.size() < 5) return attach(conj, stem, regular);
  if (inf.ends_with("abrir")) return text::concat(inf.substr(0, inf.size() - 5), "aberto");
  if (inf.size() == 5) return attach(conj, stem, regular);
  if (inf.ends_with("cobrir")) return text::concat(inf.substr(0, inf.size() - 6), "coberto");
  if (inf.ends_with("crever")) return text::concat(inf.substr(0, inf.size() - 6), "crito");
  return attach(conj, stem, regular);
}

std::string Verb::personal_infinitive(Person person, Number number) const {
  const int slot = static_cast<int>(person) + 3 * static_cast<int>(number);
  if (slot == 0 || slot == 2) return infinitive;
  const std::string base =
      entry && entry->inf_base ? text::concat(prefix, *entry->inf_base) : infinitive;
  // caíres, construírem: the i of -air, -uir keeps its own syllable.
  if ((slot == 1 || slot == 5) && base.size() > 2 &&
      (base.ends_with("air") || base.ends_with("uir")) &&
      !(base.ends_with("guir") || base.ends_with("quir"))) {
    return text::concat(std::string_view(base).substr(0, base.size() - 2),
                  slot == 1 ? "íres" : "írem");
  }
  return text::concat(base, kPersonal[slot]);
}

std::array<std::string, 5> Verb::imperative() const {
  std::array<std::string, 5> out;
  if (entry && entry->imp2sg) {
    out[0] = text::concat(prefix, shifted ? shift(*entry->imp2sg) : *entry->imp2sg);
  } else {
    out[0] = form(Tense::Present, 2);
  }
  out[1] = form(Tense::SubjunctivePresent, 2);
  out[2] = form(Tense::SubjunctivePresent, 3);
  if (!entry) {
    static constexpr std::string_view kVos[] = {"ai", "ei", "i"};
    out[3] = attach(conj, stem, kVos[static_cast<int>(conj)]);
  } else if (entry->lemma == "ser" && prefix.empty()) {
    out[3] = "sede";
  } else {
    std::string_view p5 = entry->pres[4];
    if (p5.ends_with('s')) p5.remove_suffix(1);
    out[3] = text::concat(prefix, p5);
  }
  out[4] = form(Tense::SubjunctivePresent, 5);
  return out;
}

namespace {

// The reflexive pronoun of each person.
constexpr std::string_view kPronoun[] = {"me", "te", "se", "nos", "vos", "se"};

// The pronoun after the verb with a hyphen; the -s of a first person plural
// falls before nos (lavamos: lavamo-nos).
void enclitic(std::string& form, int slot) {
  if (slot == 3 && form.ends_with('s')) form.pop_back();
  form += '-';
  form += kPronoun[slot];
}

void proclitic(std::string& form, int slot) {
  form = text::concat(kPronoun[slot], " ", form);
}

// The future and the conditional take the pronoun between the stem (the
// infinitive, or a short stem: far, dir, trar) and the ending: lavar-me-ei,
// far-se-ia.  The stem of pôr keeps its accent there (pôr-se-á).
void mesoclitic(std::string& form, int slot, std::string_view ending,
                std::string_view infinitive) {
  std::string stem = form.substr(0, form.size() - ending.size());
  if (infinitive == "pôr" && stem == "por") stem = "pôr";
  form = text::concat(stem, "-", kPronoun[slot], "-", ending);
}

// The ending of a future or conditional cell, from the stressed vowel on.
std::string_view future_ending(std::string_view form, bool conditional) {
  static constexpr Row kConditional = {"ia", "ias", "ia", "íamos", "íeis", "iam"};
  const Row& row = conditional ? kConditional : kFuture;
  // Longest first: -emos before -os is not an issue, every ending is tried.
  std::string_view best;
  for (std::string_view e : row) {
    if (form.ends_with(e) && e.size() > best.size()) best = e;
  }
  return best;
}

// Puts the reflexive pronoun in every cell of a reflexive verb's table.
void add_pronouns(Table& t, const Verb& verb) {
  t.infinitive += "-se";
  t.gerund += "-se";
  for (int slot = 0; slot < 6; ++slot) {
    enclitic(t.personal_infinitive[slot], slot);
    for (auto* row : {&t.present, &t.imperfect, &t.preterite, &t.pluperfect}) {
      enclitic((*row)[slot], slot);
    }
    for (auto* row : {&t.subjunctive_present, &t.subjunctive_imperfect, &t.subjunctive_future}) {
      proclitic((*row)[slot], slot);
    }
    mesoclitic(t.future[slot], slot, future_ending(t.future[slot], false), verb.infinitive);
    mesoclitic(t.conditional[slot], slot, future_ending(t.conditional[slot], true),
               verb.infinitive);
    // ter carries the pronoun: tenho-me lavado, ter-me-ei lavado, me tenha
    // lavado.
    const std::string tail = text::concat(" ", t.past_participle);
    for (int row = 0; row < 6; ++row) {
      std::string aux(kTer[row][slot]);
      if (row == 2 || row == 3) {
        mesoclitic(aux, slot, future_ending(aux, row == 3), "ter");
      } else if (row >= 4) {
        proclitic(aux, slot);
      } else {
        enclitic(aux, slot);
      }
      std::array<std::string, 6>* compound[] = {
          &t.perfeito_composto,    &t.mais_que_perfeito_composto, &t.futuro_composto,
          &t.condicional_composto, &t.conjuntivo_perfeito,        &t.conjuntivo_mais_que_perfeito};
      text::assign_concat((*compound[row])[slot], aux, tail);
    }
  }
  // [tu, você, nós, vós, vocês]: the affirmative imperative takes the
  // pronoun after it (lava-te, lave-se, lavemo-nos, lavai-vos, lavem-se).
  for (int i = 0; i < 5; ++i) {
    if (t.imperative[i]) enclitic(*t.imperative[i], i + 1);
  }
}

}  // namespace

Table Table::build(const Verb& verb) {
  Table t;
  t.infinitive = verb.infinitive;
  t.gerund = verb.gerund();
  t.past_participle = verb.past_participle();
  std::array<std::string, 5> imperative = verb.imperative();
  for (std::size_t i = 0; i < 5; ++i) t.imperative[i] = std::move(imperative[i]);
  for (int slot = 0; slot < 6; ++slot) {
    t.personal_infinitive[slot] = verb.personal_infinitive(Person(slot % 3), Number(slot / 3));
  }
  std::array<std::string, 6>* simple[] = {
      &t.present,           &t.imperfect,           &t.preterite,
      &t.pluperfect,        &t.future,              &t.conditional,
      &t.subjunctive_present, &t.subjunctive_imperfect, &t.subjunctive_future};
  for (int tense = 0; tense < 9; ++tense) {
    for (int slot = 0; slot < 6; ++slot) (*simple[tense])[slot] = verb.form(Tense(tense), slot);
  }
  std::array<std::string, 6>* compound[] = {
      &t.perfeito_composto,    &t.mais_que_perfeito_composto, &t.futuro_composto,
      &t.condicional_composto, &t.conjuntivo_perfeito,        &t.conjuntivo_mais_que_perfeito};
  // Each compound cell is ter's form and the participle after a blank.
  const std::string tail = text::concat(" ", t.past_participle);
  for (int row = 0; row < 6; ++row) {
    for (int slot = 0; slot < 6; ++slot) {
      text::assign_concat((*compound[row])[slot], kTer[row][slot], tail);
    }
  }
  if (verb.reflexive) add_pronouns(t, verb);
  return t;
}

std::string_view lexicon() { return embedded::text("por/lexicon.tsv"); }
std::string_view classes() { return embedded::text("por/classes.tsv"); }

// A lexicon row for the verb or for the base it ends in (compor: pôr;
// deter: ter), a row of the stem-class list, or a verb of the source.  The
// bound stem duzir is no verb of its own (every word in -duzir matches it),
// and a class guessed from an ending (the -dormir family) is no row: these
// make only the source's verbs known.
bool Language::known(const Verb& verb) {
  const std::string_view word = verb.infinitive;
  if (verb.entry && verb.entry->lemma != "duzir") return true;
  if (verb.stem_class && index().classes.contains(word)) return true;
  return lex::attested("por", word);
}

bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) ||
         script::one_of(c, U"áàâãéêíóôõúüçÁÀÂÃÉÊÍÓÔÕÚÜÇ-'") ||
         // accents typed as combining marks: grave, acute, circumflex,
         // tilde, diaeresis, cedilla
         script::one_of(c, U"\u0300\u0301\u0302\u0303\u0308\u0327");
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited (with its pronoun for a reflexive verb: lavar-se)."),
    attribute<&Table::gerund>("gerund").means("Gerund (gerúndio); a reflexive verb takes its pronoun after it (lavando-se)."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle (particípio), masculine singular."),
    attribute<&Table::imperative>("imperative", "[tu, você, nós, vós, vocês]").means(
        "Affirmative imperative (subjunctive forms for você, nós and vocês): [tu, você, nós, vós, vocês]; None cells where the verb has no such form. A reflexive verb takes its pronoun after it (lava-te, lave-se, lavemo-nos, lavai-vos, lavem-se)."),
    attribute<&Table::personal_infinitive>("personal_infinitive").means(
        "Personal (inflected) infinitive: [eu, tu, ele/ela, nós, vós, eles/elas]."),
    attribute<&Table::present>("present").means(
        "Present indicative; a reflexive verb takes its pronoun after it (lavo-me, lavamo-nos): [eu, tu, ele/ela, nós, vós, eles/elas]."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect indicative (pretérito imperfeito): [eu, tu, ele/ela, nós, vós, eles/elas]."),
    attribute<&Table::preterite>("preterite").means(
        "Preterite (pretérito perfeito simples), in European spelling (falámos): [eu, tu, ele/ela, nós, vós, eles/elas]."),
    attribute<&Table::pluperfect>("pluperfect").means(
        "Simple pluperfect (pretérito mais-que-perfeito simples): [eu, tu, ele/ela, nós, vós, eles/elas]."),
    attribute<&Table::future>("future").means(
        "Future indicative (futuro do presente); a reflexive verb takes its pronoun inside (lavar-me-ei): [eu, tu, ele/ela, nós, vós, eles/elas]."),
    attribute<&Table::conditional>("conditional").means(
        "Conditional (futuro do pretérito); a reflexive verb takes its pronoun inside (lavar-se-ia): [eu, tu, ele/ela, nós, vós, eles/elas]."),
    attribute<&Table::subjunctive_present>("subjunctive_present").means(
        "Present subjunctive (presente do conjuntivo); a reflexive verb takes its pronoun before it (me lave), as after que: [eu, tu, ele/ela, nós, vós, eles/elas]."),
    attribute<&Table::subjunctive_imperfect>("subjunctive_imperfect").means(
        "Imperfect subjunctive (pretérito imperfeito do conjuntivo): [eu, tu, ele/ela, nós, vós, eles/elas]."),
    attribute<&Table::subjunctive_future>("subjunctive_future").means(
        "Future subjunctive (futuro do conjuntivo): [eu, tu, ele/ela, nós, vós, eles/elas]."),
    attribute<&Table::perfeito_composto>("perfeito_composto").means(
        "Pretérito perfeito composto (present of ter + past participle): [eu, tu, ele/ela, nós, vós, eles/elas]."),
    attribute<&Table::mais_que_perfeito_composto>("mais_que_perfeito_composto").means(
        "Pretérito mais-que-perfeito composto (imperfect of ter + past participle): [eu, tu, ele/ela, nós, vós, eles/elas]."),
    attribute<&Table::futuro_composto>("futuro_composto").means(
        "Futuro composto (future of ter + past participle): [eu, tu, ele/ela, nós, vós, eles/elas]."),
    attribute<&Table::condicional_composto>("condicional_composto").means(
        "Condicional composto (conditional of ter + past participle): [eu, tu, ele/ela, nós, vós, eles/elas]."),
    attribute<&Table::conjuntivo_perfeito>("conjuntivo_perfeito").means(
        "Pretérito perfeito do conjuntivo (present subjunctive of ter + past participle): [eu, tu, ele/ela, nós, vós, eles/elas]."),
    attribute<&Table::conjuntivo_mais_que_perfeito>("conjuntivo_mais_que_perfeito").means(
        "Pretérito mais-que-perfeito do conjuntivo (imperfect subjunctive of ter + past participle): [eu, tu, ele/ela, nós, vós, eles/elas]."),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "PortugueseConjugation",
      "The full conjugation table of one Portuguese verb. Rows are\n"
      "[eu, tu, ele/ela, nós, vós, eles/elas]. A reflexive verb (lavar-se)\n"
      "carries its pronoun in European order: after the verb with a hyphen\n"
      "(lavo-me, lavamo-nos), inside the future and the conditional\n"
      "(lavar-me-ei, lavar-se-ia), before the subjunctive (me lave), and on\n"
      "ter in the compound tenses (tenho-me lavado, me tenha lavado).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::por
