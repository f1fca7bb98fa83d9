// Spanish: the cells of the table, by rule or from the verb's lexicon row.
#include "spa/spa.hpp"

#include "lexicon.hpp"
#include "spa/spelling.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::spa {

using text::concat;
using namespace spelling;
namespace lex = ::zelvo::lexicon;

namespace {

using Row = std::array<std::string_view, 6>;

constexpr Row kPresent[] = {
    {"o", "as", "a", "amos", "áis", "an"},
    {"o", "es", "e", "emos", "éis", "en"},
    {"o", "es", "e", "imos", "ís", "en"},
};
constexpr Row kImperfectAr = {"aba", "abas", "aba", "ábamos", "abais", "aban"};
// Also the conditional of every verb.
constexpr Row kImperfectErIr = {"ía", "ías", "ía", "íamos", "íais", "ían"};
constexpr Row kPreteriteAr = {"é", "aste", "ó", "amos", "asteis", "aron"};
constexpr Row kPreteriteErIr = {"í", "iste", "ió", "imos", "isteis", "ieron"};
constexpr Row kFuture = {"é", "ás", "á", "emos", "éis", "án"};
constexpr Row kSubjPresentAr = {"e", "es", "e", "emos", "éis", "en"};
constexpr Row kSubjPresentErIr = {"a", "as", "a", "amos", "áis", "an"};
constexpr Row kSubjImperfectAr = {"ara", "aras", "ara", "áramos", "arais", "aran"};
constexpr Row kSubjImperfectErIr = {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"};
constexpr Row kSubjFutureAr = {"are", "ares", "are", "áremos", "areis", "aren"};
constexpr Row kSubjFutureErIr = {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"};

constexpr Row kPronouns = {"me", "te", "se", "nos", "os", "se"};

// The endings of the endings rewritten after a vowel stem (the i of the
// ending becomes y: leyó, leyera) or lost after ñ and ll (gruñó, bulleron).
constexpr std::string_view kGlideEndings[] = {"ió",   "ieron", "iendo", "iera", "iéra",
                                              "iese", "iése",  "iere",  "iére"};

bool ends_with(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }

const Row& ending_row(Tense tense, Conj conj) {
  const bool ar = conj == Conj::Ar;
  switch (tense) {
    case Tense::Present: return kPresent[static_cast<int>(conj)];
    case Tense::Imperfect: return ar ? kImperfectAr : kImperfectErIr;
    case Tense::Preterite: return ar ? kPreteriteAr : kPreteriteErIr;
    case Tense::Future: return kFuture;
    case Tense::Conditional: return kImperfectErIr;
    case Tense::SubjunctivePresent: return ar ? kSubjPresentAr : kSubjPresentErIr;
    case Tense::SubjunctiveImperfect: return ar ? kSubjImperfectAr : kSubjImperfectErIr;
    case Tense::SubjunctiveFuture: return ar ? kSubjFutureAr : kSubjFutureErIr;
  }
  return kFuture;
}

// Strong preterite from its first singular: puse, pusiste, puso, pusimos,
// pusisteis, pusieron (dijeron after j).
std::string strong_preterite(std::string_view pret1, int slot) {
  if (slot == 0) return std::string(pret1);
  std::string_view b = pret1;
  if (b.ends_with('e')) b.remove_suffix(1);
  static constexpr std::string_view kEndings[] = {"", "iste", "o", "imos", "isteis"};
  if (slot < 5) return concat(b, kEndings[slot]);
  return concat(b, b.ends_with('j') ? "eron" : "ieron");
}

// The future and conditional stem of a verb without its own: the
// infinitive with í written i (reír -> reir-).
std::string future_base(std::string_view infinitive) {
  std::string out;
  out.reserve(infinitive.size());
  for (std::size_t i = 0; i < infinitive.size();) {
    if (infinitive.substr(i).starts_with("í")) {
      out += 'i';
      i += std::string_view("í").size();
    } else {
      out += infinitive[i++];
    }
  }
  return out;
}

// A future or conditional cell of a verb without its own stem: the
// future base and the ending.
std::string future_form(std::string_view infinitive, std::string_view ending) {
  if (infinitive.find("í") == std::string_view::npos) return concat(infinitive, ending);
  return concat(future_base(infinitive), ending);
}

}  // namespace

std::string Verb::attach_slot(Tense tense, int slot, std::string_view ending) const {
  const bool stressed = slot <= 2 || slot == 5;
  switch (tense) {
    case Tense::Present:
      return attach_stem(stressed ? stressed_stem() : stem, ending);
    case Tense::SubjunctivePresent:
      return attach_stem(stressed ? stressed_stem() : raised_stem(), ending);
    case Tense::Preterite:
      return attach_stem(slot == 2 || slot == 5 ? raised_stem() : stem, ending);
    default:
      return attach_stem(stem, ending);
  }
}

std::string Verb::attach_stem(std::string_view s_in, std::string_view e_in) const {
  std::string s(s_in);
  std::string e(e_in);
  const char32_t e0 = e.empty() ? U'\0' : utf8::decode(e, 0).code_point;

  if (conj == Conj::Ar) {
    if (e0 == U'e' || e0 == U'é') {
      if (s.ends_with("gu")) {
        s.replace(s.size() - 2, 2, "gü");  // averigüe
      } else if (s.ends_with('z')) {
        s.back() = 'c';  // empiece
      } else if (s.ends_with('g')) {
        s += 'u';  // pague
      } else if (s.ends_with('c')) {
        s.replace(s.size() - 1, 1, "qu");  // busqué
      }
    }
    s += e;
    return s;
  }

  if (e0 == U'a' || e0 == U'o' || e0 == U'á') {
    if (s.ends_with("gu")) {
      s.pop_back();  // distingo
    } else if (s.ends_with("qu")) {
      s.replace(s.size() - 2, 2, "c");  // delinco
    } else if (s.ends_with('g')) {
      s.back() = 'j';  // cojo
    } else if (s.ends_with("sc") && s.size() >= 3 &&
               std::string_view("aeiou").find(s[s.size() - 3]) != std::string_view::npos) {
      // The sc of -scer verbs after a vowel merges into zc: evanezco.
      s.replace(s.size() - 2, 2, "zc");
    } else if (s.ends_with('c')) {
      // After a vowel the c of -cer/-cir verbs becomes zc (conozco, luzco);
      // after a consonant, and in cocer and mecer, plain z (venzo, cuezo).
      const bool plain_z = [&] {
        if (infinitive == "mecer" || infinitive == "remecer") return true;
        if (infinitive.ends_with("cocer") || s.size() < 2) return true;
        const char before = s[s.size() - 2];
        return before != 'a' && before != 'e' && before != 'i' && before != 'o' && before != 'u';
      }();
      s.replace(s.size() - 1, 1, plain_z ? "z" : "zc");
    }
  }

  // An -ir verb in -uir or -üir (construir, huir, argüir) whose stem keeps
  // its u here.
  const bool stem_u = stem.ends_with("ü") ||
                      (stem.ends_with('u') && !(stem.size() >= 2 && (stem[stem.size() - 2] == 'g' ||
                                                                     stem[stem.size() - 2] == 'q')));
  const bool u_verb = conj == Conj::Ir && stem_u && (s.ends_with('u') || s.ends_with("ü"));
  const bool vowel_stem = s.ends_with('a') || s.ends_with('e') || s.ends_with('o');

  if ((u_verb || vowel_stem) && e.size() > 2) {
    for (std::string_view g : kGlideEndings) {
      if (e.starts_with(g)) {
        e[0] = 'y';  // leyó, leyeron, leyendo, construyera
        break;
      }
    }
  }
  if (s.ends_with("ñ") || s.ends_with("ll")) {
    for (std::string_view g : kGlideEndings) {
      if (e.starts_with(g)) {
        e.erase(0, 1);  // gruñó, bulleron, tañendo
        break;
      }
    }
  }
  if (u_verb) {
    if (e.starts_with('y') && s.ends_with("ü")) {
      s.replace(s.size() - std::string_view("ü").size(), std::string_view("ü").size(), "u");
    }
    if (e0 == U'a' || e0 == U'e' || e0 == U'o' || e0 == U'á' || e0 == U'é') {
      if (s.ends_with("ü")) {
        s.replace(s.size() - std::string_view("ü").size(), std::string_view("ü").size(), "u");
      }
      s += 'y';  // construyo, construye, arguya
    }
  } else if (vowel_stem) {
    // The i of the ending keeps its own syllable after a vowel: leído, leíste.
    if (e == "ido") {
      e = "ído";
    } else if (e == "iste") {
      e = "íste";
    } else if (e == "isteis") {
      e = "ísteis";
    } else if (e == "imos") {
      e = "ímos";
    }
  }
  s += e;
  return s;
}

std::string Verb::regular_form(Tense tense, int slot) const {
  const std::string_view ending = ending_row(tense, conj)[slot];
  switch (tense) {
    case Tense::Present:
    case Tense::Preterite:
    case Tense::SubjunctivePresent:
      return without_monosyllable_accent(attach_slot(tense, slot, ending));
    case Tense::Imperfect: return attach_stem(stem, ending);
    case Tense::Future:
    case Tense::Conditional: return future_form(infinitive, ending);
    case Tense::SubjunctiveImperfect:
    case Tense::SubjunctiveFuture: return attach_stem(raised_stem(), ending);
  }
  return {};
}

// A row form behind the verb's prefix.  A one-syllable form without a
// written accent takes one when the prefix would otherwise draw the stress
// onto itself: son + rio -> sonrió, en + riais -> engriáis, pro + pon ->
// propón.  A prefix that ends in a, e or o before the form's stressed i or
// u (a silent h between them or not) makes a hiatus that the accent must
// show, or the two would be read as one diphthong: re + hice -> rehíce,
// contra + hizo -> contrahízo (unstressed: rehicimos).
std::string Verb::prefixed(std::string_view form) const {
  if (prefix.empty()) return std::string(form);
  std::u32string w = utf8::to_u32(form);
  const std::vector<std::size_t> nuc = nuclei(w);
  const char32_t before = utf8::last_code_point(prefix);
  if (!nuc.empty() && (before == U'a' || before == U'e' || before == U'o')) {
    const std::size_t first = nuc[0];
    const bool opens = first == 0 || (first == 1 && w[0] == U'h');
    const bool alone = first + 1 == w.size() || !is_vowel(w[first + 1]);
    if (opens && alone && (w[first] == U'i' || w[first] == U'u') && stress_of(w, nuc, true) == 0) {
      w[first] = with_acute(w[first]);
      return prefix + utf8::to_utf8(w);
    }
  }
  if (nuc.size() != 1 || is_accented(w[nuc[0]])) return concat(prefix, form);
  const char32_t last = w.back();
  if (!is_vowel(last) && last != U'n' && last != U's') return concat(prefix, form);
  w[nuc[0]] = with_acute(w[nuc[0]]);
  return prefix + utf8::to_utf8(w);
}

std::optional<std::string> Verb::preterite_third_plural() const {
  if (entry->pret6) return prefixed((*entry->pret6)[5]);
  if (entry->pret1) return concat(prefix, strong_preterite(*entry->pret1, 5));
  return std::nullopt;
}

std::string Verb::lexicon_form(Tense tense, int slot) const {
  const LexEntry& e = *entry;
  const std::string_view ending = ending_row(tense, conj)[slot];
  switch (tense) {
    case Tense::Present: return prefixed(e.pres[slot]);
    case Tense::Imperfect:
      return e.impf6 ? prefixed((*e.impf6)[slot]) : regular_form(tense, slot);
    case Tense::Preterite:
      if (e.pret6) return prefixed((*e.pret6)[slot]);
      if (e.pret1) return concat(prefix, strong_preterite(*e.pret1, slot));
      return regular_form(tense, slot);
    case Tense::Future:
    case Tense::Conditional:
      if (e.fut_stem) return concat(prefix, *e.fut_stem, ending);
      return future_form(infinitive, ending);
    case Tense::SubjunctivePresent: {
      if (e.subj.find(',') == std::string_view::npos) return concat(prefix, e.subj, ending);
      const std::optional<Row> forms = lex::forms<6>(e.subj);
      if (!forms) return regular_form(tense, slot);  // refused by the table check
      return prefixed((*forms)[slot]);
    }
    case Tense::SubjunctiveImperfect:
    case Tense::SubjunctiveFuture: {
      // Both are built on the preterite 3pl minus -on: pusier-a, fuer-e.
      std::optional<std::string> base = preterite_third_plural();
      if (!base) return regular_form(tense, slot);
      if (base->ends_with("on")) base->resize(base->size() - 2);
      if (slot == 3) {
        const std::size_t at = base->rfind('e');
        if (at != std::string::npos) base->replace(at, 1, "é");  // pusiéramos
      }
      static constexpr std::string_view kVowel[] = {"a", "e"};
      static constexpr std::string_view kPersons[] = {"", "s", "", "mos", "is", "n"};
      const std::string_view v = kVowel[tense == Tense::SubjunctiveFuture ? 1 : 0];
      return concat(*base, v, kPersons[slot]);
    }
  }
  return {};
}

std::string Verb::plain(Tense tense, int slot) const {
  return entry ? lexicon_form(tense, slot) : regular_form(tense, slot);
}

std::string Verb::conjugate(Tense tense, Person person, Number number) const {
  const int slot = static_cast<int>(person) + 3 * static_cast<int>(number);
  // soler has no future-time forms.
  if ((tense == Tense::Future || tense == Tense::Conditional ||
       tense == Tense::SubjunctiveFuture) &&
      infinitive == "soler") {
    return "—";
  }
  std::string form = plain(tense, slot);
  if (reflexive) return concat(kPronouns[slot], " ", form);
  return form;
}

namespace {

// haber's cells, made once: every compound cell of every verb uses them.
const std::array<Row, 8>& haber_cells() {
  static const auto storage = [] {
    std::array<std::array<std::string, 6>, 8> cells;
    if (std::expected<Verb, Error> haber = Verb::from_infinitive("haber")) {
      for (int t = 0; t < 8; ++t) {
        for (int slot = 0; slot < 6; ++slot) cells[t][slot] = haber->plain(Tense(t), slot);
      }
    }
    return cells;
  }();
  static const auto views = [] {
    std::array<Row, 8> v;
    for (int t = 0; t < 8; ++t) {
      for (int slot = 0; slot < 6; ++slot) v[t][slot] = storage[t][slot];
    }
    return v;
  }();
  return views;
}

// A compound cell written over `out` in one allocation of the exact size:
// the pronoun of a reflexive verb, haber's form and `tail`, the blank and
// the past participle.
void assign_compound(std::string& out, bool reflexive, int slot, std::string_view aux,
                     std::string_view tail) {
  if (reflexive) {
    text::assign_concat(out, kPronouns[slot], " ", aux, tail);
  } else {
    text::assign_concat(out, aux, tail);
  }
}

}  // namespace

std::string Verb::gerund() const {
  if (entry && entry->ger) return concat(prefix, *entry->ger);
  if (conj == Conj::Ar) return attach_stem(stem, "ando");
  return attach_stem(raised_stem(), "iendo");
}

std::string Verb::past_participle() const {
  if (entry) return concat(prefix, entry->pp);
  const std::string_view inf = infinitive;
  const std::string_view regular = conj == Conj::Ar ? "ado" : "ido";
  if (inf.size() <= 3) return attach(regular);
  if (inf.ends_with("brir")) return concat(inf.substr(0, inf.size() - 4), "bierto");
  if (inf.size() > 5 && inf.ends_with("cribir")) return concat(inf.substr(0, inf.size() - 6), "crito");
  if (inf.size() == 4) return attach(regular);
  if (inf.ends_with("olver")) return concat(inf.substr(0, inf.size() - 5), "uelto");
  if (inf.ends_with("morir")) return concat(inf.substr(0, inf.size() - 5), "muerto");
  if (inf == "romper") return "roto";
  if (inf == "pudrir") return "podrido";
  return attach(regular);
}

std::string Verb::bare_imperative(Person person, Number number) const {
  if (number == Number::Plural && person == Person::Second) {
    // vosotros: hablad, comed, vivid; oíd, reíd after a vowel.
    if (conj == Conj::Ar) return stem + "ad";
    if (conj == Conj::Er) return stem + "ed";
    return stem + (ends_with(stem, "a") || ends_with(stem, "e") || ends_with(stem, "o") ? "íd"
                                                                                       : "id");
  }
  if (number == Number::Singular && person == Person::Second) {
    if (!entry || !entry->imp2sg) return plain(Tense::Present, 2);
    std::string_view form = *entry->imp2sg;
    if (!prefix.empty()) {
      // Compounds stress the last syllable (propón, obtén, convén); the
      // decir family takes its 3sg (maldice, interdice).
      if (form == "di") {
        form = entry->pres[2];
      } else if (form == "pon") {
        form = "pón";
      } else if (form == "ten") {
        form = "tén";
      } else if (form == "ven") {
        form = "vén";
      }
    }
    return prefixed(form);
  }
  // ir says vamos, not the subjunctive vayamos (vámonos).
  if (person == Person::First && infinitive == "ir") return "vamos";
  const int slot = static_cast<int>(person) + 3 * static_cast<int>(number);
  return plain(Tense::SubjunctivePresent, slot);
}

std::optional<std::string> Verb::imperative(Person person, Number number) const {
  if (person == Person::First && number == Number::Singular) return std::nullopt;
  if (infinitive == "soler") return std::nullopt;
  std::string bare = bare_imperative(person, number);
  if (!reflexive) return bare;

  // The enclitic pronoun, with the written accent that the longer word needs.
  std::string_view pronoun = "se";
  std::string adjusted = bare;
  if (person == Person::Second && number == Number::Singular) {
    pronoun = "te";
  } else if (person == Person::First) {
    pronoun = "nos";
    if (adjusted.ends_with('s')) adjusted.pop_back();  // lavemo-nos
  } else if (person == Person::Second) {
    pronoun = "os";
    // id + os keeps its d (idos); elsewhere lava-os, vestí-os.
    if (infinitive != "ir" && adjusted.ends_with('d')) {
      adjusted.pop_back();
      if (adjusted.ends_with('i')) adjusted.replace(adjusted.size() - 1, 1, "í");
    }
  }

  const std::u32string bare32 = utf8::to_u32(bare);
  const std::vector<std::size_t> bare_nuclei = nuclei(bare32);
  std::u32string joined = utf8::to_u32(concat(adjusted, pronoun));
  if (bare_nuclei.empty()) return utf8::to_utf8(joined);
  const std::size_t k = stress_of(bare32, bare_nuclei, true);
  const char32_t vowel = bare32[bare_nuclei[k]];
  const std::vector<std::size_t> joined_nuclei = nuclei(joined);
  if (k >= joined_nuclei.size()) return utf8::to_utf8(joined);
  const std::size_t natural = stress_of(joined, joined_nuclei, false);
  char32_t& target = joined[joined_nuclei[k]];
  if (is_accented(vowel)) {
    // An accent on á, é, ó that the joined word no longer needs is dropped
    // (detente, proponte); í and ú mark a hiatus and stay (vestíos, ríete).
    if (natural == k) target = without_acute(target);
  } else if (natural != k) {
    target = with_acute(target);  // lávate, lavémonos, póngase
  }
  return utf8::to_utf8(joined);
}

Table Table::build(const Verb& verb) {
  Table t;
  t.infinitive = verb.reflexive ? verb.infinitive + "se" : verb.infinitive;
  t.gerund = verb.gerund();
  t.past_participle = verb.past_participle();
  static constexpr std::pair<Person, Number> kImperativeSlots[] = {
      {Person::Second, Number::Singular}, {Person::Third, Number::Singular},
      {Person::First, Number::Plural},    {Person::Second, Number::Plural},
      {Person::Third, Number::Plural}};
  for (std::size_t i = 0; i < 5; ++i) {
    t.imperative[i] = verb.imperative(kImperativeSlots[i].first, kImperativeSlots[i].second);
  }
  std::array<std::string, 6>* simple[] = {
      &t.present,     &t.imperfect,           &t.preterite,
      &t.future,      &t.conditional,         &t.subjunctive_present,
      &t.subjunctive_imperfect, &t.subjunctive_future};
  for (int tense = 0; tense < 8; ++tense) {
    for (int slot = 0; slot < 6; ++slot) {
      (*simple[tense])[slot] =
          verb.conjugate(Tense(tense), Person(slot % 3), Number(slot / 3));
    }
  }
  // Compound tenses: haber in the simple tense + past participle.
  std::pair<std::array<std::string, 6>*, Tense> compounds[] = {
      {&t.perfecto_compuesto, Tense::Present},
      {&t.pluscuamperfecto, Tense::Imperfect},
      {&t.preterito_anterior, Tense::Preterite},
      {&t.futuro_perfecto, Tense::Future},
      {&t.condicional_perfecto, Tense::Conditional},
      {&t.subjuntivo_perfecto, Tense::SubjunctivePresent},
      {&t.subjuntivo_pluscuamperfecto, Tense::SubjunctiveImperfect}};
  const std::array<Row, 8>& haber = haber_cells();
  const std::string tail = concat(" ", t.past_participle);
  for (auto& [row, aux] : compounds) {
    for (int slot = 0; slot < 6; ++slot) {
      assign_compound((*row)[slot], verb.reflexive, slot, haber[static_cast<int>(aux)][slot], tail);
    }
  }
  return t;
}

}  // namespace zelvo::spa
