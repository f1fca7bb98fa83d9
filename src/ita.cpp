#include "ita.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "unicode.hpp"
#include "text.hpp"

namespace zelvo::ita {

namespace {

namespace lex = ::zelvo::lexicon;

// ---- Endings -----------------------------------------------------------------

constexpr Six kPresentAre = {"o", "i", "a", "iamo", "ate", "ano"};
constexpr Six kPresentEre = {"o", "i", "e", "iamo", "ete", "ono"};
constexpr Six kPresentIre = {"o", "i", "e", "iamo", "ite", "ono"};
constexpr Six kPresentIsc = {"isco", "isci", "isce", "iamo", "ite", "iscono"};
constexpr Six kImperfect[] = {
    {"avo", "avi", "ava", "avamo", "avate", "avano"},
    {"evo", "evi", "eva", "evamo", "evate", "evano"},
    {"ivo", "ivi", "iva", "ivamo", "ivate", "ivano"},
};
constexpr Six kRemoto[] = {
    {"ai", "asti", "ò", "ammo", "aste", "arono"},
    {"ei", "esti", "é", "emmo", "este", "erono"},
    {"ii", "isti", "ì", "immo", "iste", "irono"},
};
constexpr Six kRemotoEtti = {"etti", "esti", "ette", "emmo", "este", "ettero"};
constexpr Six kFuture = {"ò", "ai", "à", "emo", "ete", "anno"};
constexpr Six kConditional = {"ei", "esti", "ebbe", "emmo", "este", "ebbero"};
constexpr Six kSubjPresentAre = {"i", "i", "i", "iamo", "iate", "ino"};
constexpr Six kSubjPresentIsc = {"isca", "isca", "isca", "iamo", "iate", "iscano"};
constexpr Six kSubjPresentA = {"a", "a", "a", "iamo", "iate", "ano"};
constexpr Six kSubjImperfect[] = {
    {"assi", "assi", "asse", "assimo", "aste", "assero"},
    {"essi", "essi", "esse", "essimo", "este", "essero"},
    {"issi", "issi", "isse", "issimo", "iste", "issero"},
};
// The subjunctive imperfect of a lexicon verb, after its remoto 2sg minus -sti.
constexpr Six kSubjImperfectTail = {"ssi", "ssi", "sse", "ssimo", "ste", "ssero"};

// The auxiliaries' own cells for the compound tenses, by simple tense:
// present, imperfect, future, conditional, subjunctive present and imperfect.
constexpr Six kAvere[] = {
    {"ho", "hai", "ha", "abbiamo", "avete", "hanno"},
    {"avevo", "avevi", "aveva", "avevamo", "avevate", "avevano"},
    {"avrò", "avrai", "avrà", "avremo", "avrete", "avranno"},
    {"avrei", "avresti", "avrebbe", "avremmo", "avreste", "avrebbero"},
    {"abbia", "abbia", "abbia", "abbiamo", "abbiate", "abbiano"},
    {"avessi", "avessi", "avesse", "avessimo", "aveste", "avessero"},
};
constexpr Six kEssere[] = {
    {"sono", "sei", "è", "siamo", "siete", "sono"},
    {"ero", "eri", "era", "eravamo", "eravate", "erano"},
    {"sarò", "sarai", "sarà", "saremo", "sarete", "saranno"},
    {"sarei", "saresti", "sarebbe", "saremmo", "sareste", "sarebbero"},
    {"sia", "sia", "sia", "siamo", "siate", "siano"},
    {"fossi", "fossi", "fosse", "fossimo", "foste", "fossero"},
};

// -ire verbs whose present participle keeps the i of the stem (dormiente,
// proveniente); other -ire verbs have -ente (seguente).
constexpr std::string_view kIenteVerbs[] = {"obbedire", "ubbidire", "dormire", "nutrire",
                                            "esordire", "partorire", "venire"};

bool is_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'e': case U'i': case U'o': case U'u':
    case U'à': case U'è': case U'é': case U'ì': case U'í': case U'ò': case U'ó':
    case U'ù': case U'ú':
      return true;
    default:
      return false;
  }
}

// The letters an Italian infinitive is written with: the Latin alphabet
// (j, k, w, x, y occur in loan verbs) and the accented
// vowels of Italian spelling.
bool is_italian_letter(char32_t c) {
  return (c >= U'a' && c <= U'z') || is_vowel(c);
}

bool has_vowel(std::string_view s) {
  for (char32_t c : utf8::code_points(s)) {
    if (is_vowel(c)) return true;
  }
  return false;
}

bool is_infinitive_ending(std::string_view word) {
  return word.ends_with("are") || word.ends_with("ere") || word.ends_with("ire");
}

// ---- The irregular lexicon -----------------------------------------------------
// Columns: lemma, pres1 ... pres6, subj6, pr6, fut_stem, pp, impf6, ger, imp2.
// A row matches the whole infinitive, or, when its lemma ends in "+", any
// infinitive that ends in the lemma; the longest lemma wins, and among equally
// long ones the first row.  The rows are indexed once by their lemma (without
// "+") in stored order, so looking the word's tails up from the longest down
// finds the row a scan of the whole text would.  A malformed row (too few
// columns, a comma cell without six forms, an -rre row without the cells
// the rules cannot make from an empty stem) is passed over.

struct LexRow {
  LexEntry entry;
  bool suffix;  // lemma marked "+"
};

struct LexIndex {
  std::vector<LexRow> rows;
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> by_lemma;
  std::size_t longest = 0;
};

std::optional<LexRow> parse_row(std::string_view line, std::string_view& lemma) {
  const std::vector<std::string_view> f = lex::split_fields(line);
  if (f.size() < 14) return std::nullopt;
  LexRow row;
  lemma = f[0];
  row.suffix = lemma.ends_with('+');
  if (row.suffix) lemma.remove_suffix(1);
  if (lemma.empty()) return std::nullopt;
  LexEntry& e = row.entry;
  std::copy(f.begin() + 1, f.begin() + 7, e.pres.begin());
  std::optional<Six> subj = lex::forms<6>(f[7]);
  std::optional<Six> pr6 = lex::forms<6>(f[8]);
  if (!subj || !pr6) return std::nullopt;
  e.subj6 = *subj;
  e.pr6 = *pr6;
  e.fut_stem = lex::value_at(f, 9);
  e.pp = lex::value_at(f, 10);
  if (lex::value_at(f, 11)) {
    e.impf6 = lex::forms<6>(f[11]);
    if (!e.impf6) return std::nullopt;
  }
  e.ger = lex::value_at(f, 12);
  e.imp2 = lex::value_at(f, 13);
  if (!is_infinitive_ending(lemma) && (!e.fut_stem || !e.pp || !e.impf6 || !e.ger)) {
    return std::nullopt;
  }
  return row;
}

const LexIndex& lexicon_index() {
  static const LexIndex index = [] {
    LexIndex ix;
    std::vector<std::string_view> lemmas;
    lex::for_each_line(embedded::text("ita/lexicon.tsv"), [&](std::string_view line) {
      std::string_view lemma;
      if (std::optional<LexRow> row = parse_row(line, lemma)) {
        ix.rows.push_back(*row);
        lemmas.push_back(lemma);
      }
    });
    for (std::uint32_t i = 0; i < ix.rows.size(); ++i) {
      ix.by_lemma[lemmas[i]].push_back(i);
      ix.longest = std::max(ix.longest, lemmas[i].size());
    }
    return ix;
  }();
  return index;
}

// The first byte of the tails of `word` worth looking up: tails longer than
// the longest key cannot match.  Always a character boundary.
std::size_t first_tail(std::string_view word, std::size_t longest) {
  std::size_t pos = word.size() > longest ? word.size() - longest : 0;
  while (pos < word.size() && (static_cast<unsigned char>(word[pos]) & 0xC0) == 0x80) ++pos;
  return pos;
}

struct LexMatch {
  const LexEntry* entry;
  std::size_t lemma_size;
};

std::optional<LexMatch> find_entry(std::string_view word) {
  const LexIndex& ix = lexicon_index();
  for (std::size_t pos = first_tail(word, ix.longest); pos < word.size();
       pos += utf8::decode(word, pos).length) {
    const auto it = ix.by_lemma.find(word.substr(pos));
    if (it == ix.by_lemma.end()) continue;
    for (std::uint32_t i : it->second) {
      if (pos == 0 || ix.rows[i].suffix) return LexMatch{&ix.rows[i].entry, word.size() - pos};
    }
  }
  return std::nullopt;
}

// Rows whose lemma is no verb of its own but the bound stem of a family
// (condurre, uccidere, espellere, esplodere, esprimere, insistere, evadere
// ...): any word ending so matches them, so a match does not make a verb
// known.
constexpr std::string_view kBoundStems[] = {
    "durre", "cidere", "cuotere", "cutere", "fliggere", "lidere",
    "ludere", "pellere", "plodere", "primere", "sistere", "vadere",
};

bool is_bound_stem(std::string_view lemma) {
  return std::find(std::begin(kBoundStems), std::end(kBoundStems), lemma) != std::end(kBoundStems);
}

// ---- The strong verbs --------------------------------------------------------------
// Columns: lemma, remoto 1sg, past participle ("-" for none).  A row matches
// a word that is or ends in its lemma; the longest lemma wins, the first row
// among rows of the same lemma.

struct Strong {
  std::optional<std::string_view> remoto;
  std::optional<std::string_view> pp;
};

struct StrongIndex {
  std::unordered_map<std::string_view, Strong> by_lemma;
  std::size_t longest = 0;
};

const StrongIndex& strong_index() {
  static const StrongIndex index = [] {
    StrongIndex ix;
    lex::for_each_line(embedded::text("ita/lexicon_strong.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lex::split_fields(line);
      if (f.size() < 3 || f[0].empty()) return;
      if (ix.by_lemma.try_emplace(f[0], Strong{lex::value_at(f, 1), lex::value_at(f, 2)}).second) {
        ix.longest = std::max(ix.longest, f[0].size());
      }
    });
    return ix;
  }();
  return index;
}

// ---- The class list ------------------------------------------------------------
// Columns: lemma, class or auxiliary.  Exact lemmas; a lemma may have a row
// of each kind.  The first class row for a lemma counts, and the last
// auxiliary row.

}  // namespace

const std::unordered_map<std::string_view, ClassRow>& classes() {
  static const auto index = [] {
    std::unordered_map<std::string_view, ClassRow> ix;
    lex::for_each_line(embedded::text("ita/classes.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lex::split_fields(line);
      if (f.size() < 2) return;
      if (f[1] == "essere" || f[1] == "essere/avere") {
        ix[f[0]].auxiliary = f[1];
        return;
      }
      std::optional<VerbClass> cls;
      if (f[1] == "plain") {
        cls = VerbClass::Plain;
      } else if (f[1] == "ii") {
        cls = VerbClass::Ii;
      } else if (f[1] == "etti") {
        cls = VerbClass::Etti;
      }
      if (!cls) return;
      ClassRow& row = ix[f[0]];
      if (!row.verb_class) row.verb_class = cls;
    });
    return ix;
  }();
  return index;
}

namespace {

// The -ire verbs without -isc- are a closed set: these roots, alone or
// after a prefix (dormo, riapro, scopro, acconsento, inseguo, converto,
// ricucio, riempio).  Every other -ire verb takes -isc- (finisco, capisco),
// and so do a few on these roots: smentisco, impartisco, compartisco,
// spartisco, bipartisco, tripartisco, asservisco.
constexpr std::string_view kPlainIreRoots[] = {
    "aprire", "bollire", "coprire", "cucire",  "dormire", "empire",  "fuggire",
    "mentire", "offrire", "partire", "pentire", "seguire", "sentire", "servire",
    "soffrire", "vertire", "vestire",
};
constexpr std::string_view kIscOnPlainRoots[] = {
    "smentire", "impartire", "compartire", "spartire", "bipartire", "tripartire", "asservire",
};

bool plain_ire(std::string_view word) {
  for (std::string_view isc : kIscOnPlainRoots) {
    if (word.ends_with(isc)) return false;
  }
  for (std::string_view root : kPlainIreRoots) {
    if (word.ends_with(root)) return true;
  }
  return false;
}

const Six& ending_row(Tense tense, Conj conj, std::optional<VerbClass> cls) {
  const int c = static_cast<int>(conj);
  const bool isc = conj == Conj::Ire && cls != VerbClass::Plain;
  switch (tense) {
    case Tense::Present:
      if (conj == Conj::Are) return kPresentAre;
      if (conj == Conj::Ere) return kPresentEre;
      return isc ? kPresentIsc : kPresentIre;
    case Tense::Imperfect: return kImperfect[c];
    case Tense::Remoto:
      return conj == Conj::Ere && cls == VerbClass::Etti ? kRemotoEtti : kRemoto[c];
    case Tense::Future: return kFuture;
    case Tense::Conditional: return kConditional;
    case Tense::SubjunctivePresent:
      if (conj == Conj::Are) return kSubjPresentAre;
      return isc ? kSubjPresentIsc : kSubjPresentA;
    case Tense::SubjunctiveImperfect: return kSubjImperfect[c];
  }
  return kFuture;
}

bool ends_in_hard_c_or_g(std::string_view s) {
  return (s.ends_with('c') || s.ends_with('g'));
}

bool ends_in_soft_c_or_g(std::string_view s) { return s.ends_with("ci") || s.ends_with("gi"); }

std::string_view drop_suffix(std::string_view s, std::string_view suffix) {
  if (s.ends_with(suffix)) s.remove_suffix(suffix.size());
  return s;
}

}  // namespace

// ---- Clitics ---------------------------------------------------------------------------

namespace {

// The clitics a pronominal verb is cited with, after the r of its
// infinitive (lavar-si, andar-sene, far-cela, smetter-la).
struct CitedClitics {
  std::string_view text;
  Clitics clitics;
};

constexpr CitedClitics kCitedClitics[] = {
    {"si", {true, "", ""}},       {"sene", {true, "", "ne"}},   {"sela", {true, "", "la"}},
    {"sele", {true, "", "le"}},   {"selo", {true, "", "lo"}},   {"seli", {true, "", "li"}},
    {"ci", {false, "ci", ""}},    {"vi", {false, "vi", ""}},    {"cela", {false, "ci", "la"}},
    {"cele", {false, "ci", "le"}}, {"celo", {false, "ci", "lo"}}, {"celi", {false, "ci", "li"}},
    {"cene", {false, "ci", "ne"}}, {"la", {false, "", "la"}},    {"le", {false, "", "le"}},
    {"lo", {false, "", "lo"}},    {"li", {false, "", "li"}},    {"ne", {false, "", "ne"}},
};

// The reflexive pronoun of each person, and its form before ne, la, le,
// lo, li.
constexpr std::string_view kReflexive[] = {"mi", "ti", "si", "ci", "vi", "si"};
constexpr std::string_view kReflexiveE[] = {"me", "te", "se", "ce", "ve", "se"};

std::string_view first_pronoun(const Clitics& c, int slot) {
  if (c.reflexive) return c.object.empty() ? kReflexive[slot] : kReflexiveE[slot];
  if (c.locative.empty() || c.object.empty()) return c.locative;
  return c.locative == "ci" ? "ce" : "ve";
}

bool starts_with_vowel(std::string_view s) {
  return !s.empty() && is_vowel(utf8::decode(s, 0).code_point);
}

bool starts_with_e_or_i(std::string_view s) {
  if (s.empty()) return false;
  const char32_t c = utf8::decode(s, 0).code_point;
  return c == U'e' || c == U'è' || c == U'é' || c == U'i';
}

}  // namespace

std::string Clitics::before(int slot, std::string_view next) const {
  const std::string_view first = first_pronoun(*this, slot);
  const std::string_view last = object.empty() ? first : object;
  // lo and la are elided before a vowel or h (l'ho, se l'è cavata), the
  // locative ci before e and i (c'è, c'entro), ne before e (se n'è andato).
  std::string_view elided;
  if ((last == "lo" || last == "la") && (starts_with_vowel(next) || next.starts_with('h'))) {
    elided = "l'";
  } else if (last == "ci" && !reflexive && starts_with_e_or_i(next)) {
    elided = "c'";
  } else if (last == "ne" && starts_with_e_or_i(next) && !next.starts_with('i')) {
    elided = "n'";
  }
  std::string out;
  if (!object.empty() && !first.empty()) text::assign_concat(out, first, " ");
  if (!elided.empty()) return text::concat(out, elided);
  return text::concat(out, last, " ");
}

std::string Clitics::after(int slot) const {
  return text::concat(first_pronoun(*this, slot), object);
}

// ---- Analysis ------------------------------------------------------------------------

namespace {

// The word checked for Italian letters (the frame hands it over
// lower-cased and composed): a blank, an apostrophe or a mark left over is
// no infinitive.
std::expected<std::string, Error> normalised(std::string_view word) {
  using enum Error::Kind;
  if (word.empty()) return std::unexpected(Error{NotAVerb});
  for (char32_t c : utf8::code_points(word)) {
    if (!is_italian_letter(c)) return std::unexpected(Error{NotAVerb});
  }
  return std::string(word);
}

// The prefixes of the trarre family (attrarre, contrarre, distrarre,
// sottrarre): a pronominal verb in -trarsi is built on one of these, any
// other (mostrarsi, incontrarsi, entrarci) on a verb in -trare.
constexpr std::string_view kTrarrePrefixes[] = {"",   "ab", "as",  "at",  "con", "de",
                                                "dis", "es", "pro", "ri", "sot", "sub"};

// An infinitive in -rre that a row of the lexicon conjugates: porre,
// comporre, trarre and its family, condurre.
bool rre_infinitive(std::string_view word) {
  const std::optional<LexMatch> match = find_entry(word);
  if (!match) return false;
  if (!word.ends_with("arre") || lex::attested("ita", word)) return true;
  const std::string_view prefix = word.substr(0, word.size() - match->lemma_size);
  return std::find(std::begin(kTrarrePrefixes), std::end(kTrarrePrefixes), prefix) !=
         std::end(kTrarrePrefixes);
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  std::expected<std::string, Error> word = normalised(text);
  if (!word) return std::unexpected(word.error());
  if (word->ends_with("re")) return from_word(std::move(*word));
  // A pronominal verb: the infinitive without its final e, then its
  // clitics (lavar-si: lavare; por-si: porre; andar-sene: andare).
  for (const CitedClitics& c : kCitedClitics) {
    if (word->size() <= c.text.size() + 1 || !word->ends_with(c.text)) continue;
    const std::string_view base = std::string_view(*word).substr(0, word->size() - c.text.size());
    if (!base.ends_with('r')) continue;
    // porsi, trarsi, condursi are built on porre, trarre, condurre.
    std::string infinitive = text::concat(base, "re");
    if (!rre_infinitive(infinitive)) infinitive = text::concat(base, "e");
    std::expected<Verb, Error> verb = from_word(std::move(infinitive));
    if (!verb) return verb;
    verb->clitics = c.clitics;
    verb->cited = std::move(*word);
    return verb;
  }
  return from_word(std::move(*word));
}

std::expected<Verb, Error> Verb::from_word(std::string word) {
  using enum Error::Kind;
  Verb verb;
  std::optional<LexMatch> match = find_entry(word);
  if (match) {
    verb.entry = match->entry;
    verb.prefix = word.substr(0, word.size() - match->lemma_size);
    verb.in_table = !is_bound_stem(std::string_view(word).substr(verb.prefix.size()));
  }
  if (word.ends_with("are")) {
    verb.conj = Conj::Are;
  } else if (word.ends_with("ere")) {
    verb.conj = Conj::Ere;
  } else if (word.ends_with("ire")) {
    verb.conj = Conj::Ire;
  } else if (match) {
    verb.conj = Conj::Ere;  // porre, trarre, condurre
  } else {
    return std::unexpected(Error{Unsupported});
  }
  if (is_infinitive_ending(word)) verb.stem = word.substr(0, word.size() - 3);

  if (!match) {
    if (word.size() == 3 || !has_vowel(verb.stem)) return std::unexpected(Error{NotAVerb});
    const auto& list = classes();
    if (auto it = list.find(word); it != list.end() && it->second.verb_class) {
      verb.verb_class = it->second.verb_class;
      verb.in_table = true;
    } else if (verb.conj == Conj::Ire && plain_ire(word)) {
      verb.verb_class = VerbClass::Plain;
    }

    const StrongIndex& strong = strong_index();
    for (std::size_t pos = first_tail(word, strong.longest); pos < word.size();
         pos += utf8::decode(word, pos).length) {
      const auto it = strong.by_lemma.find(std::string_view(word).substr(pos));
      if (it == strong.by_lemma.end()) continue;
      const std::string_view front = std::string_view(word).substr(0, pos);
      if (it->second.remoto) verb.strong_remoto = text::concat(front, *it->second.remoto);
      if (it->second.pp) verb.strong_pp = text::concat(front, *it->second.pp);
      if (!is_bound_stem(it->first)) verb.in_table = true;
      break;
    }
  }
  verb.infinitive = std::move(word);
  return verb;
}

// ---- Forms ---------------------------------------------------------------------------

std::string Verb::attach(Conj conj, std::optional<VerbClass> verb_class, std::string_view s,
                         std::string_view e) {
  const bool front_vowel = e.starts_with('i') || e.starts_with('e') || e.starts_with("é") ||
                           e.starts_with("è");
  // cerc + i -> cerchi, pag + iamo -> paghiamo (the hard sound kept).
  if (conj == Conj::Are && front_vowel && ends_in_hard_c_or_g(s)) return text::concat(s, "h", e);
  // studi + iamo -> studiamo, mangi + i -> mangi; an -iare verb with a
  // stressed i keeps both (invii, inviino).
  if (e.starts_with('i') && s.ends_with('i') &&
      !(verb_class == VerbClass::Ii && (e == "i" || e == "ino"))) {
    e.remove_prefix(1);
  }
  return text::concat(s, e);
}

std::string Verb::future_stem() const {
  if (conj == Conj::Ere) return text::concat(stem, "er");
  if (conj == Conj::Ire) return text::concat(stem, "ir");
  std::string_view s = stem;
  if (ends_in_hard_c_or_g(s)) return text::concat(s, "her");  // cercherò
  // The i of -ciare, -giare only softens c and g, and goes before e
  // (comincerò); a stressed i stays (scierò).
  if (ends_in_soft_c_or_g(s) && verb_class != VerbClass::Ii) s.remove_suffix(1);
  return text::concat(s, "er");
}

std::string Verb::rule_form(Tense tense, int slot) const {
  const std::string_view e = ending_row(tense, conj, verb_class)[slot];
  switch (tense) {
    case Tense::Future:
    case Tense::Conditional: return text::concat(future_stem(), e);
    case Tense::Remoto:
      if (strong_remoto) {
        // accesi, accese, accesero; the other persons are weak (accendesti).
        const std::string_view strong = drop_suffix(*strong_remoto, "i");
        if (slot == 0) return *strong_remoto;
        if (slot == 2) return text::concat(strong, "e");
        if (slot == 5) return text::concat(strong, "ero");
      }
      return attach(conj, verb_class, stem, e);
    default: return attach(conj, verb_class, stem, e);
  }
}

std::string Verb::lexicon_form(Tense tense, int slot) const {
  const LexEntry& row = *entry;
  switch (tense) {
    case Tense::Present: return text::concat(prefix, row.pres[slot]);
    case Tense::Remoto: return text::concat(prefix, row.pr6[slot]);
    case Tense::SubjunctivePresent: return text::concat(prefix, row.subj6[slot]);
    case Tense::Imperfect:
      // A rule-made imperfect needs no prefix: the stem holds it.
      if (row.impf6) return text::concat(prefix, (*row.impf6)[slot]);
      return rule_form(tense, slot);
    case Tense::Future:
    case Tense::Conditional: {
      const std::string_view e = ending_row(tense, conj, verb_class)[slot];
      if (row.fut_stem) return text::concat(prefix, *row.fut_stem, e);
      return text::concat(future_stem(), e);
    }
    case Tense::SubjunctiveImperfect:
      // From the remoto 2sg: face-sti -> facessi, fo-sti -> fossimo.
      return text::concat(prefix, drop_suffix(row.pr6[1], "sti"), kSubjImperfectTail[slot]);
  }
  return {};
}

std::string Verb::form(Tense tense, int slot) const {
  return entry ? lexicon_form(tense, slot) : rule_form(tense, slot);
}

std::string Verb::past_participle() const {
  if (entry && entry->pp) return text::concat(prefix, *entry->pp);
  if (strong_pp && !strong_pp->empty()) return *strong_pp;
  static constexpr std::string_view kEndings[] = {"ato", "uto", "ito"};
  return attach(conj, verb_class, stem, kEndings[static_cast<int>(conj)]);
}

std::string Verb::gerund() const {
  if (entry && entry->ger) return text::concat(prefix, *entry->ger);
  return text::concat(stem, conj == Conj::Are ? "ando" : "endo");
}

std::string Verb::present_participle() const {
  if (entry && entry->ger) {
    const std::string_view ger = *entry->ger;
    // dando -> dante, facendo -> facente.
    if (ger.ends_with("ando")) return text::concat(prefix, drop_suffix(ger, "ando"), "ante");
    return text::concat(prefix, drop_suffix(ger, "endo"), "ente");
  }
  if (conj == Conj::Are) return text::concat(stem, "ante");
  if (conj == Conj::Ere) return text::concat(stem, "ente");
  for (std::string_view v : kIenteVerbs) {
    if (infinitive.ends_with(v)) return text::concat(stem, "iente");
  }
  return text::concat(stem, "ente");
}

std::string Verb::imperative(int index) const {
  std::string bare = bare_imperative(index);
  if (!clitics.any()) return bare;
  // Lei and Loro put the clitics before the subjunctive (si lavi, se ne
  // vada); tu, noi and voi take them after (lavati, laviamoci, lavatevi).
  static constexpr int kSlots[] = {1, 2, 3, 4, 5};
  const int slot = kSlots[index];
  if (index == 1 || index == 4) return text::concat(clitics.before(slot, bare), bare);
  std::string joined = clitics.after(slot);
  // The short tu forms va', da', fa', sta', di' double the clitic's first
  // consonant: vattene, dammi, faccela, dillo.
  if (bare.ends_with('\'')) {
    bare.pop_back();
    if (!joined.starts_with("gl")) joined.insert(joined.begin(), joined.front());
  }
  return text::concat(bare, joined);
}

std::string Verb::bare_imperative(int index) const {
  switch (index) {
    case 0:  // tu
      if (entry && entry->imp2) return text::concat(prefix, *entry->imp2);
      if (conj == Conj::Are) return attach(conj, verb_class, stem, "a");  // parla, mangia
      return form(Tense::Present, 1);
    case 1: return form(Tense::SubjunctivePresent, 2);  // Lei
    case 2: return form(Tense::Present, 3);             // noi
    case 3:                                             // voi
      if (entry && (infinitive == "avere" || infinitive.ends_with("essere") ||
                    infinitive.ends_with("avere") || infinitive.ends_with("sapere"))) {
        return text::concat(prefix, entry->subj6[4]);  // siate, abbiate, sappiate
      }
      return form(Tense::Present, 4);
    default: return form(Tense::SubjunctivePresent, 5);  // Loro
  }
}

std::string_view Verb::auxiliary() const {
  // A reflexive verb takes essere: mi sono lavato.
  if (clitics.reflexive) return "essere";
  const auto& list = classes();
  const auto it = list.find(infinitive);
  return it == list.end() || !it->second.auxiliary ? std::string_view("avere")
                                                    : *it->second.auxiliary;
}

// Flattened: the forms and the joins of every cell are inlined here, not
// left as calls when the unit is too large for the inliner's budget.
[[gnu::flatten]] Table Table::build(const Verb& verb) {
  Table t;
  const Clitics& clitics = verb.clitics;
  const bool pronominal = clitics.any();
  t.infinitive = pronominal ? verb.cited : verb.infinitive;
  t.auxiliary = std::string(verb.auxiliary());
  t.gerund = verb.gerund();
  t.present_participle = verb.present_participle();
  if (pronominal) {
    // The clitics of the cited infinitive join both: lavandosi, lavantesi.
    t.gerund += clitics.after(2);
    t.present_participle += clitics.after(2);
  }
  t.past_participle = verb.past_participle();
  for (int i = 0; i < 5; ++i) t.imperative[i] = verb.imperative(i);
  std::array<std::string, 6>* simple[] = {
      &t.present,     &t.imperfect,           &t.past_historic,        &t.future,
      &t.conditional, &t.subjunctive_present, &t.subjunctive_imperfect};
  for (int tense = 0; tense < 7; ++tense) {
    for (int slot = 0; slot < 6; ++slot) {
      std::string& cell = (*simple[tense])[slot];
      cell = verb.form(Tense(tense), slot);
      if (pronominal) cell.insert(0, clitics.before(slot, cell));
    }
  }
  // essere agrees with the subject: sono andato, siamo andati.  An object
  // clitic la, le, lo, li before the auxiliary is agreed with instead, in
  // every person: me la sono cavata, ce l'ho fatta, le ho prese.
  const bool essere = t.auxiliary.starts_with("essere");
  const Six* aux = essere ? kEssere : kAvere;
  std::string_view singular = t.past_participle;
  std::string plural = t.past_participle;
  std::string agreed;  // the singular agreed with an object clitic
  const std::string_view object = clitics.object;
  if (object.size() == 2 && object.front() == 'l' && singular.ends_with('o')) {
    agreed = t.past_participle;
    agreed.back() = plural.back() = object.back();
    singular = agreed;
  } else if (essere && plural.ends_with('o')) {
    plural.back() = 'i';
  }
  std::array<std::string, 6>* compound[] = {
      &t.passato_prossimo,     &t.trapassato_prossimo, &t.futuro_anteriore,
      &t.condizionale_passato, &t.congiuntivo_passato, &t.congiuntivo_trapassato};
  // Each compound cell is the auxiliary's form and the participle after a
  // blank (plural in the plural persons), a pronominal verb's clitics
  // before them (mi sono lavato, se n'è andato).
  const std::string tails[2] = {text::concat(" ", singular), text::concat(" ", plural)};
  for (int k = 0; k < 6; ++k) {
    for (int slot = 0; slot < 6; ++slot) {
      const std::string_view form = aux[k][slot];
      const std::string& tail = tails[slot < 3 ? 0 : 1];
      if (pronominal) {
        text::assign_concat((*compound[k])[slot], clitics.before(slot, form), form, tail);
      } else {
        text::assign_concat((*compound[k])[slot], form, tail);
      }
    }
  }
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::auxiliary>("auxiliary").means(
        "The auxiliary of the compound tenses, \"avere\" or \"essere\"."),
    attribute<&Table::gerund>("gerund").means("Gerund (gerundio)."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present participle (participio presente)."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle (participio passato), masculine singular."),
    attribute<&Table::imperative>("imperative", "[tu, Lei, noi, voi, Loro]").means(
        "Affirmative imperative (subjunctive forms for Lei and Loro): [tu, Lei, noi, voi, Loro]; None cells where the verb has no such form."),
    attribute<&Table::present>("present").means(
        "Present indicative (presente): [io, tu, lui/lei, noi, voi, loro]."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect indicative (imperfetto): [io, tu, lui/lei, noi, voi, loro]."),
    attribute<&Table::past_historic>("past_historic").means(
        "Passato remoto (simple past): [io, tu, lui/lei, noi, voi, loro]."),
    attribute<&Table::future>("future").means(
        "Simple future (futuro semplice): [io, tu, lui/lei, noi, voi, loro]."),
    attribute<&Table::conditional>("conditional").means(
        "Present conditional (condizionale presente): [io, tu, lui/lei, noi, voi, loro]."),
    attribute<&Table::subjunctive_present>("subjunctive_present").means(
        "Present subjunctive (congiuntivo presente): [io, tu, lui/lei, noi, voi, loro]."),
    attribute<&Table::subjunctive_imperfect>("subjunctive_imperfect").means(
        "Imperfect subjunctive (congiuntivo imperfetto): [io, tu, lui/lei, noi, voi, loro]."),
    attribute<&Table::passato_prossimo>("passato_prossimo").means(
        "Passato prossimo (present of the auxiliary + past participle, masculine agreement with essere): [io, tu, lui/lei, noi, voi, loro]."),
    attribute<&Table::trapassato_prossimo>("trapassato_prossimo").means(
        "Trapassato prossimo (imperfect of the auxiliary + past participle): [io, tu, lui/lei, noi, voi, loro]."),
    attribute<&Table::futuro_anteriore>("futuro_anteriore").means(
        "Futuro anteriore (future of the auxiliary + past participle): [io, tu, lui/lei, noi, voi, loro]."),
    attribute<&Table::condizionale_passato>("condizionale_passato").means(
        "Condizionale passato (conditional of the auxiliary + past participle): [io, tu, lui/lei, noi, voi, loro]."),
    attribute<&Table::congiuntivo_passato>("congiuntivo_passato").means(
        "Congiuntivo passato (present subjunctive of the auxiliary + past participle): [io, tu, lui/lei, noi, voi, loro]."),
    attribute<&Table::congiuntivo_trapassato>("congiuntivo_trapassato").means(
        "Congiuntivo trapassato (imperfect subjunctive of the auxiliary + past participle): [io, tu, lui/lei, noi, voi, loro]."),
};

}  // namespace

namespace {

// A row of the tables for the verb or the verb it ends in, an auxiliary
// row, or a verb of the source.  The source lists a pronominal verb only
// with its pronoun (accorgersi, porsi), which the verb here has not: both
// spellings are looked up.
bool known_plain(const Verb& verb) {
  const std::string_view word = verb.infinitive;
  if (verb.in_table) return true;
  if (auto it = classes().find(word); it != classes().end() && it->second.auxiliary) return true;
  if (lex::attested("ita", word)) return true;
  if (!word.ends_with("re")) return false;
  // parlare: parlarsi; porre: porsi.
  const std::string_view base = word.substr(0, word.size() - 2);
  return lex::attested("ita", text::concat(base, base.ends_with('r') ? "si" : "rsi"));
}

}  // namespace

// A pronominal verb is known as cited in the source (andarsene) or by the
// verb it is built on (lavarsi: lavare).
bool Language::known(const Verb& verb) {
  if (!verb.cited.empty() && lex::attested("ita", verb.cited)) return true;
  return known_plain(verb);
}

bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || script::one_of(c, U"àèéìíòóùúÀÈÉÌÍÒÓÙÚ'") ||
         script::one_of(c, U"\u0300\u0301");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "ItalianConjugation",
      "The full conjugation table of one Italian verb. Rows are\n"
      "[io, tu, lui/lei, noi, voi, loro].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ita
