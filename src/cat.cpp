#include "cat.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::cat {

using text::concat;

namespace {

namespace lex = ::zelvo::lexicon;

using Row = std::array<std::string_view, 6>;

// Endings by class: Ar, ErRe, PureIr, Inchoative.
constexpr Row kPresent[] = {
    {"o", "es", "a", "em", "eu", "en"},
    {"o", "s", "", "em", "eu", "en"},
    {"o", "s", "", "im", "iu", "en"},
    {"eixo", "eixes", "eix", "im", "iu", "eixen"},
};
constexpr Row kImperfectAr = {"ava", "aves", "ava", "àvem", "àveu", "aven"};
// Also the conditional of every verb, after the future stem.
constexpr Row kImperfectOther = {"ia", "ies", "ia", "íem", "íeu", "ien"};
constexpr Row kPreterite[] = {
    {"í", "ares", "à", "àrem", "àreu", "aren"},
    {"í", "eres", "é", "érem", "éreu", "eren"},
    {"í", "ires", "í", "írem", "íreu", "iren"},
    {"í", "ires", "í", "írem", "íreu", "iren"},
};
constexpr Row kFuture = {"é", "às", "à", "em", "eu", "an"};
constexpr Row kSubjPresent[] = {
    {"i", "is", "i", "em", "eu", "in"},
    {"i", "is", "i", "em", "eu", "in"},
    {"i", "is", "i", "im", "iu", "in"},
    {"eixi", "eixis", "eixi", "im", "iu", "eixin"},
};
constexpr Row kSubjImperfectArEr = {"és", "essis", "és", "éssim", "éssiu", "essin"};
constexpr Row kSubjImperfectIr = {"ís", "issis", "ís", "íssim", "íssiu", "issin"};

// The proclitic pronouns, full and elided (before a vowel or h).
constexpr Row kPronouns = {"em ", "et ", "es ", "ens ", "us ", "es "};
constexpr Row kElided = {"m'", "t'", "s'", "ens ", "us ", "s'"};

// A word ending in one of these is a pure -ir verb (dormo, not dormeixo).
constexpr std::string_view kPureIr[] = {
    "dormir", "morir",   "sortir",  "collir",    "cosir",      "cobrir",  "obrir",   "omplir",
    "tossir", "pudir",   "fugir",   "bullir",    "sentir",     "mentir",  "grunyir", "escopir",
    "consentir", "pressentir", "penedir", "ajupir", "esmunyir", "brunzir", "retenir", "obtenir",
};

bool is_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'e': case U'i': case U'o': case U'u':
    case U'à': case U'é': case U'è': case U'í': case U'ï': case U'ò': case U'ó': case U'ú': case U'ü':
      return true;
    default:
      return false;
  }
}

// The first character of a text, 0 for none; an ASCII byte is read as it is.
char32_t first_char(std::string_view s) {
  if (s.empty()) return U'\0';
  const auto byte = static_cast<unsigned char>(s[0]);
  return byte < 0x80 ? byte : utf8::decode(s, 0).code_point;
}

// The front vowels, before which c, g, j and ç change their spelling.
bool is_front_vowel(char32_t c) { return c == U'e' || c == U'i' || c == U'è' || c == U'é' || c == U'í'; }

int ending_index(Conj conj) { return static_cast<int>(conj); }

const Row& ending_row(Tense tense, Conj conj) {
  const int k = ending_index(conj);
  switch (tense) {
    case Tense::Present: return kPresent[k];
    case Tense::Imperfect: return conj == Conj::Ar ? kImperfectAr : kImperfectOther;
    case Tense::Preterite: return kPreterite[k];
    case Tense::Future: return kFuture;
    case Tense::Conditional: return kImperfectOther;
    case Tense::SubjunctivePresent: return kSubjPresent[k];
    case Tense::SubjunctiveImperfect:
      return conj == Conj::Ar || conj == Conj::ErRe ? kSubjImperfectArEr : kSubjImperfectIr;
  }
  return kFuture;
}

// Replaces each of à, è, é, ò, ó by its plain vowel (córrer -> corr-,
// témer -> temer-, nàixer -> naix-): the stem of an -er verb is unstressed
// wherever an ending follows.
std::string without_accents(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const utf8::Decoded d = utf8::decode(s, i);
    switch (d.code_point) {
      case U'à': out += 'a'; break;
      case U'è': case U'é': out += 'e'; break;
      case U'ò': case U'ó': out += 'o'; break;
      default: out.append(s.substr(i, d.length));
    }
    i += d.length;
  }
  return out;
}

// The typographic apostrophe written as the plain one, and the ligature ŀ
// as l·.  (The frame has composed the text already: an accent typed after
// its letter arrives joined to it, and a mark that makes no letter is
// refused before.)
std::string normalise(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const utf8::Decoded d = utf8::decode(text, i);
    if (d.code_point == U'\u2019') {
      out += '\'';
    } else if (d.code_point == U'ŀ') {
      out += "l·";
    } else {
      out.append(text.substr(i, d.length));
    }
    i += d.length;
  }
  return out;
}

std::optional<std::string_view> opt(const std::vector<std::string_view>& f, std::size_t i) {
  if (i >= f.size() || f[i] == "-") return std::nullopt;
  return f[i];
}

std::optional<Six> six(const std::vector<std::string_view>& f, std::size_t i) {
  const std::optional<std::string_view> cell = opt(f, i);
  if (!cell) return std::nullopt;
  Six out;
  std::size_t n = 0, start = 0;
  for (std::size_t k = 0; k <= cell->size(); ++k) {
    if (k == cell->size() || (*cell)[k] == ',') {
      if (n == 6) return std::nullopt;
      out[n++] = cell->substr(start, k - start);
      start = k + 1;
    }
  }
  if (n != 6) return std::nullopt;
  return out;
}

LexEntry parse_entry(const std::vector<std::string_view>& f) {
  LexEntry e;
  e.lemma = f[0];
  e.pres = six(f, 1);
  e.impf = six(f, 2);
  e.pret = six(f, 3);
  e.subjpres = six(f, 4);
  e.subjimpf = six(f, 5);
  e.fut_stem = opt(f, 6);
  e.pp = opt(f, 7);
  e.ger = opt(f, 8);
  e.imp2 = opt(f, 9);
  e.exact = f.size() > 10 && f[10] == "1";
  e.ppf = opt(f, 11);
  e.imp2pl = opt(f, 12);
  return e;
}

// The lexicon, indexed on the first Catalan call: for each lemma its first
// row (what the whole word matches) and its first row not marked exact
// (what a longer word ending in the lemma matches).  The same answer as a
// scan from the top: the longest matching lemma, the first row among
// equally long ones.
struct Index {
  std::vector<LexEntry> rows;
  struct Slots {
    int first = -1;
    int first_suffix = -1;
  };
  std::unordered_map<std::string_view, Slots> by_lemma;
  std::size_t longest = 0;
};

const Index& index() {
  static const Index built = [] {
    Index ix;
    lex::for_each_line(lexicon(), [&](std::string_view line) {
      const std::vector<std::string_view> f = lex::split_fields(line);
      if (f.empty() || f[0].empty()) return;
      ix.rows.push_back(parse_entry(f));
    });
    for (std::size_t i = 0; i < ix.rows.size(); ++i) {
      const LexEntry& e = ix.rows[i];
      Index::Slots& s = ix.by_lemma[e.lemma];
      if (s.first < 0) s.first = static_cast<int>(i);
      if (s.first_suffix < 0 && !e.exact) s.first_suffix = static_cast<int>(i);
      ix.longest = std::max(ix.longest, e.lemma.size());
    }
    return ix;
  }();
  return built;
}

const LexEntry* find_entry(std::string_view word) {
  const Index& ix = index();
  if (auto it = ix.by_lemma.find(word); it != ix.by_lemma.end()) {
    return &ix.rows[it->second.first];
  }
  const std::size_t from = word.size() > ix.longest ? word.size() - ix.longest : 1;
  for (std::size_t at = std::max<std::size_t>(from, 1); at < word.size(); ++at) {
    if ((static_cast<unsigned char>(word[at]) & 0xC0) == 0x80) continue;  // inside a letter
    auto it = ix.by_lemma.find(word.substr(at));
    if (it != ix.by_lemma.end() && it->second.first_suffix >= 0) {
      return &ix.rows[it->second.first_suffix];
    }
  }
  return nullptr;
}

bool ends_with_any(std::string_view s, std::initializer_list<std::string_view> tails) {
  for (std::string_view t : tails) {
    if (s.ends_with(t)) return true;
  }
  return false;
}

}  // namespace

std::string_view lexicon() { return embedded::text("cat/lexicon.tsv"); }

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The frame hands over the citation lower-cased and trimmed, with one
  // blank between words.
  const std::string lowered = normalise(text);
  std::string_view w = lowered;
  if (w.empty()) return std::unexpected(Error{Error::Kind::NotAVerb});

  Verb v;
  if (w.size() >= 3 && w.ends_with("-se")) {
    w.remove_suffix(3);
    v.reflexive = true;
  } else if (w.size() >= 2 && (w.ends_with("-s") || w.ends_with("'s"))) {
    w.remove_suffix(2);
    v.reflexive = true;
  }
  if (w.empty() || w.find(' ') != std::string_view::npos) {
    return std::unexpected(Error{Error::Kind::NotAVerb});
  }
  // A hyphen or an apostrophe belongs to the pronoun only.
  for (char32_t c : utf8::code_points(w)) {
    if (c == U'-' || c == U'\'') {
      return std::unexpected(Error{Error::Kind::NotAVerb});
    }
  }
  if (w.size() == 1) return std::unexpected(Error{Error::Kind::Unsupported});

  v.infinitive = std::string(w);
  v.entry = find_entry(w);
  if (w.ends_with("ar")) {
    v.conj = Conj::Ar;
  } else if (w.ends_with("er") || w.ends_with("re")) {
    v.conj = Conj::ErRe;
  } else if (w.ends_with("ir")) {
    v.conj = Conj::Inchoative;
    for (std::string_view pure : kPureIr) {
      if (w.ends_with(pure)) v.conj = Conj::PureIr;
    }
  } else if (v.entry) {
    v.conj = Conj::ErRe;  // dur, endur: a row of their own
  } else {
    return std::unexpected(Error{Error::Kind::Unsupported});
  }
  if (!v.entry && w.size() == 2) return std::unexpected(Error{Error::Kind::NotAVerb});
  if (v.entry) v.prefix = std::string(w.substr(0, w.size() - v.entry->lemma.size()));
  const std::string_view stem = w.substr(0, w.size() - 2);
  v.stem = v.conj == Conj::ErRe ? without_accents(stem) : std::string(stem);
  // A verb in -ndre or -ldre follows vendre, valdre, doldre wherever its
  // row (if any) gives no form.
  v.velar = w.ends_with("dre") && (v.stem.ends_with("nd") || v.stem.ends_with("ld"));
  return v;
}

std::string Verb::attach(std::string_view s, std::string_view ending) const {
  std::string out;
  out.reserve(s.size() + ending.size() + 2);
  out.append(s);
  const char32_t e0 = first_char(ending);
  // An -ar stem keeps its sound before a front vowel: toquem, paguem,
  // mengem, comencem, averigüi.  Other stems are already spelt for one.
  if (conj == Conj::Ar && is_front_vowel(e0) && !out.empty()) {
    if (out.ends_with("gu")) {
      out.replace(out.size() - 1, 1, "ü");
    } else if (out.ends_with("qu")) {
      out.replace(out.size() - 1, 1, "ü");
    } else if (out.ends_with('c')) {
      out.replace(out.size() - 1, 1, "qu");
    } else if (out.ends_with('g')) {
      out += 'u';
    } else if (out.ends_with('j')) {
      out.back() = 'g';
    } else if (out.ends_with("ç")) {
      out.replace(out.size() - std::string_view("ç").size(), std::string_view("ç").size(), "c");
    }
  }
  // An unstressed i after a vowel is a syllable of its own: creï, agraïm.
  // After a falling diphthong the glide takes no diaeresis (creui,
  // estiui), and the i of a stem in ai, ei, oi, ui merges with it
  // (esglaï, remeï, guï; preterite esglaí).
  if ((e0 == U'i' || e0 == U'í') && out.size() >= 2) {
    const char last = out.back();
    const char before = out[out.size() - 2];
    const bool glide_before = before == 'a' || before == 'e' || before == 'o' || before == 'u';
    if (last == 'i' && glide_before) {
      out.pop_back();
      if (e0 == U'i') {
        out += "ï";
        out.append(ending.substr(1));
      } else {
        out.append(ending);
      }
      return out;
    }
    if (last == 'u' && (before == 'a' || before == 'e' || before == 'i' || before == 'o')) {
      out.append(ending);
      return out;
    }
  }
  if (e0 == U'i' && !out.empty() && is_vowel(utf8::last_code_point(out)) &&
      !ends_with_any(out, {"gu", "qu", "gü", "qü"})) {
    out += "ï";
    out.append(ending.substr(1));
    return out;
  }
  out.append(ending);
  return out;
}

std::string Verb::future_stem() const {
  if (entry && entry->fut_stem) return concat(prefix, *entry->fut_stem);
  if (conj != Conj::ErRe) return infinitive;
  if (infinitive.ends_with('e')) return infinitive.substr(0, infinitive.size() - 1);
  return without_accents(infinitive);
}

std::string Verb::regular_form(Tense tense, int slot) const {
  const std::string_view ending = ending_row(tense, conj)[slot];
  if (tense == Tense::Future || tense == Tense::Conditional) {
    return concat(future_stem(), ending);
  }
  if (velar) {
    // -ndre, -ldre: romanc, romans, roman, romanem; romania; romanguí,
    // romangui, romangués.
    const std::string_view base = std::string_view(stem).substr(0, stem.size() - 1);
    switch (tense) {
      case Tense::Present:
        if (slot == 0) return concat(base, "c");
        return concat(base, ending);
      case Tense::Imperfect: return concat(base, ending);
      default: return concat(base, "gu", ending);
    }
  }
  if (tense == Tense::Present && (conj == Conj::ErRe || conj == Conj::PureIr) &&
      (slot == 1 || slot == 2 || (slot == 0 && conj == Conj::ErRe))) {
    return short_present(slot);
  }
  return attach(stem, ending);
}

// The present 1sg, 2sg and 3sg of -er/-re and pure -ir verbs, whose 2sg and
// 3sg take no vowel of their own: after a sibilant the 2sg is -es (cuses,
// coneixes, vences); after rr or a consonant + r, l both take e (corres,
// corre; obres, obre; omples, omple); a final b is written p (reps, rep),
// a final c ç (venç).
std::string Verb::short_present(int slot) const {
  const std::string_view s = stem;
  const std::string_view e = ending_row(Tense::Present, conj)[slot];
  if (s.size() < 2) return attach(s, e);
  const char last = s.back();
  const char before = s[s.size() - 2];
  const bool liquid_cluster =
      s.ends_with("rr") ||
      ((last == 'r' || last == 'l') && !is_vowel(utf8::last_code_point(s.substr(0, s.size() - 1))) &&
       before != 'l' && before != 'r' && before != 'y');
  if (slot == 0) {
    if (last == 'c') return concat(s.substr(0, s.size() - 1), "ço");
    return attach(s, e);
  }
  if (liquid_cluster) return concat(s, slot == 1 ? "es" : "e");
  const bool sibilant = last == 's' || last == 'x' || s.ends_with("ç") || last == 'c' ||
                        s.ends_with("tz");
  if (slot == 1 && sibilant) return concat(s, "es");
  if (last == 'b') return concat(s.substr(0, s.size() - 1), "p", e);  // rep, reps
  if (last == 'c') return concat(s.substr(0, s.size() - 1), "ç", e);  // venç
  return attach(s, e);
}

std::string Verb::plain_slot(Tense tense, int slot, std::string_view future) const {
  if (tense == Tense::Future || tense == Tense::Conditional) {
    return concat(future, ending_row(tense, conj)[slot]);
  }
  if (entry) {
    const std::optional<Six>* field = nullptr;
    switch (tense) {
      case Tense::Present: field = &entry->pres; break;
      case Tense::Imperfect: field = &entry->impf; break;
      case Tense::Preterite: field = &entry->pret; break;
      case Tense::SubjunctivePresent: field = &entry->subjpres; break;
      case Tense::SubjunctiveImperfect: field = &entry->subjimpf; break;
      default: break;
    }
    if (field && *field) return concat(prefix, (**field)[slot]);
  }
  return regular_form(tense, slot);
}

std::string Verb::with_pronoun(int slot, std::string form) const {
  if (!reflexive) return form;
  const char32_t first = first_char(form);
  const bool elide = is_vowel(first) || first == U'h';
  form.insert(0, elide ? kElided[slot] : kPronouns[slot]);
  return form;
}

std::string Verb::gerund() const {
  if (entry && entry->ger) return concat(prefix, *entry->ger);
  static constexpr std::string_view kGerund[] = {"ant", "ent", "int", "int"};
  if (velar) return concat(std::string_view(stem).substr(0, stem.size() - 1), "ent");
  return concat(stem, kGerund[ending_index(conj)]);
}

std::string Verb::past_participle() const {
  if (entry && entry->pp) return concat(prefix, *entry->pp);
  switch (conj) {
    case Conj::Ar: return concat(stem, "at");
    case Conj::ErRe:
      if (velar) return concat(std::string_view(stem).substr(0, stem.size() - 1), "gut");
      if (stem.ends_with('c')) return concat(std::string_view(stem).substr(0, stem.size() - 1), "çut");
      return concat(stem, "ut");
    default: return attach(stem, "it");  // construït, agraït; seguit
  }
}

Table Table::build(const Verb& verb) {
  Table t;
  if (!verb.reflexive) {
    t.infinitive = verb.infinitive;
  } else {
    t.infinitive = concat(verb.infinitive, verb.infinitive.ends_with("re") ? "'s" : "-se");
  }
  t.gerund = verb.gerund();
  t.past_participle = verb.past_participle();

  const std::string future = verb.future_stem();
  std::array<std::string, 6>* rows[] = {
      &t.present, &t.imperfect, &t.preterite, &t.future,
      &t.conditional, &t.subjunctive_present, &t.subjunctive_imperfect};
  for (int tense = 0; tense < 7; ++tense) {
    for (int slot = 0; slot < 6; ++slot) {
      (*rows[tense])[slot] = verb.plain_slot(Tense(tense), slot, future);
    }
  }
  // The imperative has no pronouns: tu, vostè, nosaltres, vosaltres, vostès.
  const LexEntry* e = verb.entry;
  t.imperative[0] = e && e->imp2 ? concat(verb.prefix, *e->imp2) : t.present[2];
  t.imperative[1] = t.subjunctive_present[2];
  t.imperative[2] = t.subjunctive_present[3];
  t.imperative[3] = e && e->imp2pl ? concat(verb.prefix, *e->imp2pl) : t.present[4];
  t.imperative[4] = t.subjunctive_present[5];
  if (verb.reflexive) {
    for (std::array<std::string, 6>* row : rows) {
      for (int slot = 0; slot < 6; ++slot) {
        (*row)[slot] = verb.with_pronoun(slot, std::move((*row)[slot]));
      }
    }
  }
  return t;
}

namespace {

// Rows whose lemma is no verb of its own but the bound stem of a family
// (inscriure; entendre, encendre, dependre; resoldre; permetre): any word
// ending so matches them, so a match does not make a verb known.
constexpr std::string_view kBoundStems[] = {"scriure", "tendre", "cendre",
                                            "pendre",  "soldre", "metre"};

}  // namespace

// A lexicon row for the verb or for the verb it ends in (aparèixer:
// parèixer), not a bound stem; or a verb of the source, which lists a
// pronominal verb with its pronoun (adonar-se, veure's).
bool Language::known(const Verb& verb) {
  const std::string_view word = verb.infinitive;
  if (verb.entry && std::find(std::begin(kBoundStems), std::end(kBoundStems),
                              verb.entry->lemma) == std::end(kBoundStems)) {
    return true;
  }
  if (lex::attested("cat", word)) return true;
  const bool vowel_final = word.ends_with('e') || word.ends_with('u');
  return lex::attested("cat", concat(word, vowel_final ? "'s" : "-se"));
}

bool Language::writes(char32_t c) {
  // An accent typed as a combining mark arrives joined to its letter (the
  // frame composes the text first); a mark left over is no Catalan letter.
  return script::is_basic_latin_letter(c) ||
         script::one_of(c, U"àèéíïòóúüçÀÈÉÍÏÒÓÚÜÇ·ŀĿ-'\u2019");
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::gerund>("gerund").means("Gerund (gerundi)."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle (masculine singular)."),
    attribute<&Table::imperative>("imperative",
                                  "[tu, vostè, nosaltres, vosaltres, vostès]")
        .means("Imperative (with the present subjunctive for the polite and 1pl persons): [tu, vostè, nosaltres, vosaltres, vostès]; None cells where the verb has no such form."),
    attribute<&Table::present>("present").means(
        "Present indicative: [jo, tu, ell/ella, nosaltres, vosaltres, ells/elles]."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect indicative (imperfet): [jo, tu, ell/ella, nosaltres, vosaltres, ells/elles]."),
    attribute<&Table::preterite>("preterite").means(
        "Simple past (passat simple, the literary preterite): [jo, tu, ell/ella, nosaltres, vosaltres, ells/elles]."),
    attribute<&Table::future>("future").means(
        "Future (futur simple): [jo, tu, ell/ella, nosaltres, vosaltres, ells/elles]."),
    attribute<&Table::conditional>("conditional").means(
        "Conditional (condicional simple): [jo, tu, ell/ella, nosaltres, vosaltres, ells/elles]."),
    attribute<&Table::subjunctive_present>("subjunctive_present").means(
        "Present subjunctive: [jo, tu, ell/ella, nosaltres, vosaltres, ells/elles]."),
    attribute<&Table::subjunctive_imperfect>("subjunctive_imperfect").means(
        "Imperfect subjunctive: [jo, tu, ell/ella, nosaltres, vosaltres, ells/elles]."),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "CatalanConjugation",
      "The full conjugation table of one Catalan verb. Rows are\n"
      "[jo, tu, ell/ella, nosaltres, vosaltres, ells/elles].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::cat
