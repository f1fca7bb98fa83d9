#include "gle.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include <initializer_list>

#include "embedded.hpp"
#include "goidelic.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::gle {

using text::concat;
using text::concat_into;

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma").means(
        "The verb as cited: the 2nd person singular imperative (the root)."),
    attribute<&Table::verbal_noun>("verbal_noun").means("Verbal noun (ainm briathartha)."),
    attribute<&Table::verbal_adjective>("verbal_adjective").means(
        "Verbal adjective (aidiacht bhriathartha); \"—\" for a verb without one (bí)."),
    attribute<&Table::present>("present").means(
        "Present tense, synthetic form where there is one, else the analytic form with its pronoun: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, autonomous]."),
    attribute<&Table::past>("past").means(
        "Past tense (lenited), synthetic form where there is one, else the analytic form with its pronoun: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, autonomous]."),
    attribute<&Table::past_habitual>("past_habitual").means(
        "Past habitual (imperfect, lenited): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, autonomous]."),
    attribute<&Table::future>("future").means(
        "Future tense: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, autonomous]."),
    attribute<&Table::conditional>("conditional").means(
        "Conditional mood (lenited): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, autonomous]."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative mood (2sg is the bare root): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, autonomous]."),
    attribute<&Table::subjunctive>("subjunctive").means(
        "Present subjunctive: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, autonomous]."),
};

constexpr goidelic::Vowels kVowels{U"aouáóú", U"eiéí"};

bool is_vowel(char32_t c) { return kVowels.is_vowel(c); }

// The endings of the five classes: 0 first conjugation broad (glan), 1 first
// conjugation slender (bris), 2 second conjugation broad (ceannaigh), 3
// second conjugation slender (bailigh), 4 a stem in a long vowel (léigh).
using Endings = std::array<std::string_view, 5>;
constexpr Endings kEPresentBase = {"ann", "eann", "aíonn", "íonn", "nn"};
constexpr Endings kPresent1Sg = {"aim", "im", "aím", "ím", "im"};
constexpr Endings kPresent1Pl = {"aimid", "imid", "aímid", "ímid", "imid"};
constexpr Endings kEPresentAuto = {"tar", "tear", "aítear", "ítear", "itear"};
constexpr Endings kFutureBase = {"faidh", "fidh", "óidh", "eoidh", "faidh"};
constexpr Endings kVerbalNoun = {"adh", "eadh", "ú", "iú", "dh"};
constexpr Endings kVerbalAdjective = {"ta", "te", "aithe", "ithe", "ite"};
constexpr Endings kPastBase = {"", "", "aigh", "igh", ""};
constexpr Endings kPast1Pl = {"amar", "eamar", "aíomar", "íomar", "mar"};
constexpr Endings kPast3Pl = {"adar", "eadar", "aíodar", "íodar", "dar"};
constexpr Endings kAdh = {"adh", "eadh", "aíodh", "íodh", "dh"};
constexpr Endings kHabitual1Sg = {"ainn", "inn", "aínn", "ínn", "inn"};
constexpr Endings kAimis = {"aimis", "imis", "aímis", "ímis", "imis"};
constexpr Endings kAidis = {"aidís", "idís", "aídís", "ídís", "idís"};
constexpr Endings kImperative2Pl = {"aigí", "igí", "aígí", "ígí", "igí"};
constexpr Endings kESubjunctive = {"a", "e", "aí", "í", ""};

constexpr std::array<std::string_view, 6> kPronouns = {"mé", "tú", "sé/sí", "muid", "sibh",
                                                       "siad"};

std::string_view cut(std::string_view s, std::string_view suffix) {
  return s.substr(0, s.size() - suffix.size());
}

std::size_t vowel_groups(std::string_view word) {
  std::size_t n = 0;
  bool in = false;
  for (char32_t c : utf8::code_points(word)) {
    bool v = is_vowel(c);
    if (v && !in) ++n;
    in = v;
  }
  return n;
}

// The persons of the conditional: the stem cut from the future base F and
// the endings chosen by F's ending, in the order 1sg, 2sg, 1pl, 3pl,
// autonomous.
struct ConditionalSet {
  std::string_view cut;
  std::array<std::string_view, 5> endings;
};
constexpr ConditionalSet kConditionalSets[] = {
    {"aidh", {"ainn", "á", "aimis", "aidís", "aí"}},    // -faidh
    {"idh", {"inn", "fá", "imis", "idís", "faí"}},      // -óidh, -eoidh
    {"idh", {"inn", "eá", "imis", "idís", "í"}},        // -fidh
    {"aidh", {"ainn", "fá", "aimis", "aidís", "faí"}},  // another -aidh
    {"dh", {"nn", "feá", "mis", "dís", "fí"}},          // another -idh
};

// The index in kConditionalSets for a future base, or -1.
int conditional_set(std::string_view future) {
  if (future.ends_with("faidh")) return 0;
  if (future.ends_with("óidh") || future.ends_with("eoidh")) return 1;
  if (future.ends_with("fidh")) return 2;
  if (future.ends_with("aidh")) return 3;
  if (future.ends_with("idh")) return 4;
  return -1;
}

// The past stems built into the rules: past 1pl and 3pl are this + "mar",
// "dar".
std::optional<std::string_view> irregular_past(std::string_view lemma) {
  if (lemma == "téigh") return "cua";
  if (lemma == "clois" || lemma == "cluin") return "cuala";
  if (lemma == "abair") return "dúra";
  if (lemma == "tar") return "tánga";
  return std::nullopt;
}

// Parts of a verb without a lexicon line, guessed from the lemma's shape
// where the plain rules go wrong:
// - loan verbs in -áil and siúil keep a broad l in the present and future
//   (campálann, siúlfaidh) and the lemma in the past (champáil); the -áil
//   verbs have the lemma as verbal noun;
// - two-syllable verbs in -(a)il, -(a)ir, -(a)in, -(a)is lose their last
//   vowel before a second-conjugation ending (oscail -> osclaíonn, imir ->
//   imríonn, inis -> insíonn), the verbal noun adds -t (oscailt, imirt);
//   after -st- the vowel is broadened instead (freastail ->
//   freastalaíonn, taistil -> taistealaíonn), the stem is the verbal noun;
// - two-syllable verbs in -aic take a broad c (adhlaic -> adhlacann);
// - two-syllable verbs in -ing and -im are second conjugation on the whole
//   lemma (tarraingíonn, foghlaimíonn), verbal noun -ingt;
// - one-syllable verbs in a long vowel + igh have a vowel stem (buann,
//   glaonn, dónn) that is also the verbal noun (bá, bua); those in a short
//   vowel (suigh, nigh) or í + gh (maígh) take -íonn and a future in
//   -ífidh (suífidh).
void guess(Verb& v) {
  const std::string_view l = v.lemma;
  const std::size_t groups = vowel_groups(l);
  if (l.ends_with("áil") || l == "siúil") {
    std::string_view broad = cut(l, "il");
    v.prs_base = concat(broad, "lann");
    v.pst_base = std::string(l);
    if (l.ends_with("áil")) {
      v.vn = std::string(l);
      v.ptcp = concat(l, "te");
    }
    return;
  }
  if (groups >= 2 && l.ends_with("aic")) {
    // adhlaic, urlaic: a broad c before the endings (adhlacann), the
    // lemma in the past
    std::string stem = concat(cut(l, "aic"), "ac");
    v.prs_base = concat(stem, "ann");
    v.pst_base = std::string(l);
    v.vn = concat(stem, "adh");
    return;
  }
  if (groups >= 2 && (l.ends_with("ing") || l.ends_with("im"))) {
    v.prs_base = concat(l, "íonn");
    v.pst_base = std::string(l);
    if (l.ends_with("ing")) {
      v.vn = concat(l, "t");
      v.ptcp = concat(l, "the");
    }
    return;
  }
  if (groups >= 2 && l.size() >= 4) {
    const char last = l.back();
    if (last == 'l' || last == 'r' || last == 'n' || last == 's') {
      std::string_view rest = l.substr(0, l.size() - 1);
      std::string_view vowel;
      if (rest.ends_with("ai")) {
        vowel = "ai";
      } else if (rest.ends_with("i") && !rest.ends_with("ei") && !rest.ends_with("oi") &&
                 !rest.ends_with("ui")) {
        vowel = "i";
      }
      if (!vowel.empty()) {
        std::string_view before = cut(rest, vowel);
        if (!before.empty() && !is_vowel(utf8::last_code_point(before))) {
          if (before.ends_with("st")) {
            // freastail -> freastal, taistil -> taisteal
            std::string stem = concat(before, vowel == "ai" ? "a" : "ea", std::string(1, last));
            v.prs_base = concat(stem, "aíonn");
            v.pst_base = std::string(l);
            v.vn = stem;
            v.ptcp = concat(stem, "ta");
            return;
          }
          std::string stem = concat(before, std::string(1, last));
          v.prs_base = concat(stem, broad_final(stem) ? "aíonn" : "íonn");
          v.pst_base = std::string(l);
          v.vn = concat(l, "t");
          // labhartha, imeartha, cosanta; oscailte, cuimilte, tochaiste
          if (l.ends_with("air")) {
            v.ptcp = concat(cut(l, "air"), "artha");
          } else if (l.ends_with("ir")) {
            v.ptcp = concat(cut(l, "ir"), "eartha");
          } else if (l.ends_with("ain")) {
            v.ptcp = concat(cut(l, "ain"), "anta");
          } else if (l.ends_with("in")) {
            v.ptcp = concat(cut(l, "in"), "eanta");
          } else {
            v.ptcp = concat(l, "te");
          }
          return;
        }
      }
    }
  }
  if (l.ends_with("éigh")) {
    // pléigh: pléann, pléifidh, plé
    v.prs_base = concat(cut(l, "igh"), "ann");
    v.fut_base = concat(cut(l, "gh"), "fidh");
    v.vn = std::string(cut(l, "igh"));
    return;
  }
  if (groups == 1 && (l.ends_with("igh") || l.ends_with("ígh"))) {
    std::string_view x = l.ends_with("ígh") ? cut(l, "ígh") : cut(l, "igh");
    char32_t end = utf8::last_code_point(x);
    if (!l.ends_with("ígh") && script::one_of(end, U"áóúao")) {
      // buaigh, glaoigh, dóigh, sáigh: class 4 through the present base
      // (but cloígh, whose í belongs to the stem: cloíonn, cloí)
      v.prs_base = concat(x, "nn");
      v.vn = std::string(x);
      return;
    }
    if (l.ends_with("ígh") || end == U'u' || end == U'\0' || !is_vowel(end)) {
      v.prs_base = concat(x, "íonn");
      v.fut_base = concat(x, "ífidh");
      v.vn = concat(x, "í");
      v.ptcp = concat(x, l.ends_with("ígh") ? "íte" : "ite");
      // the past is the lemma, í and all (chloígh, not *chloigh)
      if (l.ends_with("ígh")) v.pst_base = std::string(l);
    }
  }
}

// The verbal adjective of the rules: in the first conjugation t is written
// th after b, c, g, m, p, r (fágtha, ceaptha, gearrtha), and a final th
// falls before it (caite); else the class's ending.
std::string verbal_adjective(std::string_view stem, int cls) {
  if (cls <= 1) {
    std::string_view ending = kVerbalAdjective[cls];
    if (stem.ends_with("th")) return concat(cut(stem, "th"), ending);
    if (!stem.empty() && std::string_view("bcgmpr").find(stem.back()) != std::string_view::npos) {
      return concat(stem, "th", ending.substr(1));
    }
  }
  return concat(stem, kVerbalAdjective[cls]);
}

}  // namespace

const std::unordered_map<std::string_view, Row>& lexicon() {
  static const std::unordered_map<std::string_view, Row> table = [] {
    std::unordered_map<std::string_view, Row> map;
    lexicon::for_each_line(embedded::text("gle/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      using lexicon::value_at;
      map.insert_or_assign(f[0], Row{value_at(f, 1), value_at(f, 2), value_at(f, 3), value_at(f, 4),
                                     value_at(f, 5), value_at(f, 6), value_at(f, 7), value_at(f, 8)});
    });
    return map;
  }();
  return table;
}

bool broad_final(std::string_view word) { return kVowels.broad_final(word); }

void Verb::lenite(std::string& word) { goidelic::lenite(word, "d'", kVowels); }

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The frame hands the citation composed and lower-cased.
  std::string_view l = text;
  // (every Irish word has a vowel)
  if (!goidelic::is_citation(l) || vowel_groups(l) == 0) return std::unexpected(Error{});

  Verb v;
  v.lemma = std::string(l);
  const auto& lex = lexicon();
  if (auto it = lex.find(v.lemma); it != lex.end()) {
    const Row& r = it->second;
    v.listed = true;
    auto copy = [](const std::optional<std::string_view>& cell) -> std::optional<std::string> {
      if (cell) return std::string(*cell);
      return std::nullopt;
    };
    v.prs_base = copy(r.prs_base);
    v.pst_base = copy(r.pst_base);
    v.fut_base = copy(r.fut_base);
    v.vn = copy(r.vn);
    v.ptcp = copy(r.ptcp);
    v.imp2sg = copy(r.imp2sg);
    v.imp2pl = copy(r.imp2pl);
    v.prs_auto = copy(r.prs_auto);
  }
  // Parts the row leaves absent are guessed from the lemma's shape where
  // the plain rules would go wrong.
  Verb g;
  g.lemma = v.lemma;
  guess(g);
  for (auto member : {&Verb::prs_base, &Verb::pst_base, &Verb::fut_base, &Verb::vn, &Verb::ptcp,
                      &Verb::imp2sg, &Verb::imp2pl, &Verb::prs_auto}) {
    if (!(v.*member) && (g.*member)) v.*member = std::move(g.*member);
  }
  l = v.lemma;

  // The present base: listed, or derived from the lemma.
  std::string p;
  if (v.prs_base) {
    p = *v.prs_base;
  } else if (l.ends_with("aigh")) {
    p = concat(cut(l, "aigh"), "aíonn");
  } else if (l.ends_with("igh")) {
    p = concat(cut(l, "igh"), "íonn");
  } else {
    p = concat(l, broad_final(l) ? "ann" : "eann");
  }

  // Stem and class from the present base.
  std::string_view pv = p;
  auto set = [&](std::string_view stem, int cls) {
    v.stem = std::string(stem);
    v.cls = cls;
  };
  if (l.ends_with("éigh")) {
    v.stem = concat(cut(l, "éigh"), "é");
    v.cls = 4;
  } else if (pv.ends_with("aíonn")) {
    set(cut(pv, "aíonn"), 2);
  } else if (pv.ends_with("íonn")) {
    set(cut(pv, "íonn"), 3);
  } else if (pv.ends_with("eann")) {
    set(cut(pv, "eann"), 1);
  } else if (pv.ends_with("ann")) {
    set(cut(pv, "ann"), 0);
  } else if (pv.ends_with("nn") && script::one_of(utf8::last_code_point(cut(pv, "nn")), U"oeíáéóú")) {
    set(cut(pv, "nn"), 4);
  } else {
    set(pv, broad_final(pv) ? 0 : 1);
  }

  // The present autonomous A (caith: caitear, the th falls before t) and
  // the future base F.
  const std::string_view s = v.stem;
  const int c = v.cls;
  if (v.prs_auto) {
    v.autonomous = *v.prs_auto;
  } else if (c <= 1 && s.ends_with("th")) {
    v.autonomous = concat(cut(s, "th"), kEPresentAuto[c]);
  } else {
    v.autonomous = concat(s, kEPresentAuto[c]);
  }
  // An ending typed alone (aigh, igh, ann) leaves no stem: no verb.
  if (s.empty()) return std::unexpected(Error{});
  v.future = v.fut_base ? *v.fut_base : concat(s, kFutureBase[c]);
  v.conditional = conditional_set(v.future);
  return v;
}

std::optional<std::string> Verb::form(int tense, int slot) const {
  const std::string_view s = stem;
  const int c = cls;
  const std::string_view l = lemma;

  // Present autonomous A, and A' without its final "ar"; the future base F.
  const std::string& a = autonomous;
  const std::string_view fv = future;

  switch (tense) {
    case kPresent:
      switch (slot) {
        case kBase: return prs_base ? *prs_base : concat(s, kEPresentBase[c]);
        case k1Sg: return concat(s, kPresent1Sg[c]);
        case k1Pl: return concat(s, kPresent1Pl[c]);
        case kAutonomous: return a;
        default: return std::nullopt;
      }
    case kPast: {
      if (slot == kBase) {
        if (pst_base) return *pst_base;
        return c == 4 ? std::string(l) : concat(s, kPastBase[c]);
      }
      if (slot != k1Pl && slot != k3Pl && slot != kAutonomous) return std::nullopt;
      const auto r = irregular_past(l);
      if (slot == kAutonomous) {
        if (l == "tar") return "tángthas";
        // bí, feic and faigh in -thas: bhíothas, chonacthas, fuarthas
        if (l == "bí") return "bhíothas";
        if (l == "feic") return "chonacthas";
        if (l == "faigh") return "fuarthas";
        if (l == "abair") return "dúradh";
        if (l == "téigh") return "cuathas";
        if (r) return concat(*r, "thas");
      } else if (r) {
        return concat(*r, slot == k1Pl ? "mar" : "dar");
      }
      std::string_view ending = slot == k1Pl ? "amar" : slot == k3Pl ? "adar" : "adh";
      // A listed past base of its own (rug, tug, fuair, rinne) takes the
      // endings on itself: broad or slender as it ends, with no second e
      // after a final e (rinneamar).
      if (pst_base && !pst_base->ends_with("igh") && *pst_base != l) {
        const char32_t end = utf8::last_code_point(*pst_base);
        if (end == U'e') return concat(*pst_base, ending);
        if (!is_vowel(end)) {
          return concat(*pst_base, broad_final(*pst_base) ? "" : "e", ending);
        }
      }
      if (c == 4 && s.ends_with("é")) return concat(s, ending);
      return concat(s, slot == k1Pl ? kPast1Pl[c] : slot == k3Pl ? kPast3Pl[c] : kAdh[c]);
    }
    case kPastHabitual: {
      switch (slot) {
        case kBase: return concat(s, c == 4 && s.ends_with("é") ? "adh" : kAdh[c]);
        case k1Sg: return concat(s, kHabitual1Sg[c]);
        case k1Pl: return concat(s, kAimis[c]);
        case k3Pl: return concat(s, kAidis[c]);
        case k2Sg:
        case kAutonomous: {
          std::string_view ap = a;
          if (ap.ends_with("ar")) ap = cut(ap, "ar");
          if (slot == k2Sg) return concat(ap, "á");
          if (ap.ends_with("e") || ap.ends_with("eá")) {
            return concat(utf8::drop_last_chars(ap, 1), "í");
          }
          return concat(ap, "aí");
        }
        default: return std::nullopt;
      }
    }
    case kFuture: {
      switch (slot) {
        case kBase: return future;
        case k1Pl: return concat(fv.ends_with("idh") ? cut(fv, "idh") : fv, "imid");
        case kAutonomous:
          if (fv.ends_with("óidh") || fv.ends_with("eoidh")) return concat(cut(fv, "idh"), "far");
          if (fv.ends_with("faidh")) return concat(cut(fv, "aidh"), "ar");
          if (fv.ends_with("aidh")) {
            // a future without its f takes it back, as the conditional
            // does: rachaidh -> rachfar, gheobhaidh -> gheofar
            std::string_view stem_f = cut(fv, "aidh");
            if (stem_f.ends_with("bh")) stem_f = cut(stem_f, "bh");
            return concat(stem_f, "far");
          }
          // beidh: beifear
          if (fv.ends_with("eidh")) return concat(cut(fv, "dh"), "fear");
          if (fv.ends_with("idh")) return concat(cut(fv, "idh"), "ear");
          return std::nullopt;
        default: return std::nullopt;
      }
    }
    case kConditional: {
      if (slot == kBase) {
        if (fv.ends_with("faidh") || fv.ends_with("óidh") || fv.ends_with("eoidh")) {
          return concat(cut(fv, "idh"), "dh");
        }
        if (fv.ends_with("fidh")) return concat(cut(fv, "fidh"), "feadh");
        // beidh: bheadh
        if (fv.ends_with("eidh")) return concat(cut(fv, "idh"), "adh");
        return concat(fv.ends_with("idh") ? cut(fv, "idh") : fv, "dh");
      }
      if (slot == k2Pl) return std::nullopt;
      if (conditional < 0) return std::nullopt;
      const ConditionalSet* set = &kConditionalSets[conditional];
      const int index = slot == k1Sg ? 0 : slot == k2Sg ? 1 : slot == k1Pl ? 2 : slot == k3Pl ? 3 : 4;
      std::string_view stem_f = cut(fv, set->cut);
      std::string_view ending = set->endings[index];
      // gheobh + fá -> gheofá
      if (stem_f.ends_with("bh") && ending.starts_with("f")) stem_f = cut(stem_f, "bh");
      return concat(stem_f, ending);
    }
    case kImperative:
      // abair: the imperative stands on abr- (abraim, abraimis, abraidís),
      // its autonomous on the lemma (abairtear), not on the present deir-
      if (l == "abair" && slot != k2Sg && slot != k2Pl) {
        if (slot == kAutonomous) return "abairtear";
        const std::string_view abr = "abr";
        return concat(abr, slot == kBase ? kAdh[0]
                           : slot == k1Sg ? kPresent1Sg[0]
                           : slot == k1Pl ? kAimis[0]
                           : slot == k3Pl ? kAidis[0]
                                          : std::string_view());
      }
      switch (slot) {
        case kBase: return concat(s, c == 4 && s.ends_with("é") ? "adh" : kAdh[c]);
        case k1Sg: return concat(s, kPresent1Sg[c]);
        case k2Sg: return imp2sg ? *imp2sg : std::string(l);
        case k1Pl: return concat(s, kAimis[c]);
        case k2Pl: return imp2pl ? *imp2pl : concat(s, kImperative2Pl[c]);
        case k3Pl: return concat(s, kAidis[c]);
        case kAutonomous: return a;
        default: return std::nullopt;
      }
    case kSubjunctive:
      // bí: go raibh mé, go rabhthar
      if (l == "bí") {
        if (slot == kBase) return "raibh";
        if (slot == kAutonomous) return "rabhthar";
        return std::nullopt;
      }
      if (slot == kBase) return concat(s, kESubjunctive[c]);
      if (slot == kAutonomous) return a;
      return std::nullopt;
    default: return std::nullopt;
  }
}

void Table::row(const Verb& verb, int tense, std::array<std::optional<std::string>, 7>& out) {
  // abair is never lenited (dúirt mé, deirinn); the past of faigh neither
  // (fuair mé, fuaireamar).
  const bool lenites = (tense == kPast || tense == kPastHabitual || tense == kConditional) &&
                       verb.lemma != "abair" && !(tense == kPast && verb.lemma == "faigh");
  std::string base = *verb.form(tense, kBase);
  if (lenites) Verb::lenite(base);
  // Slots of Verb::form for the stored persons 1sg, 2sg, 1pl, 2pl, 3pl.
  static constexpr std::array<std::pair<int, int>, 5> kPersons = {
      {{0, k1Sg}, {1, k2Sg}, {3, k1Pl}, {4, k2Pl}, {5, k3Pl}}};
  for (auto [index, slot] : kPersons) {
    out[index] = verb.form(tense, slot);
    if (!out[index]) {
      concat_into(out[index].emplace(), {base, " ", kPronouns[index]});
    } else if (lenites) {
      Verb::lenite(*out[index]);
    }
  }
  concat_into(out[2].emplace(), {base, " ", kPronouns[2]});
  out[6] = verb.form(tense, kAutonomous);
  if (out[6]) {
    // The past autonomous keeps its radical initial (glanadh), but tar,
    // téigh, clois and cluin lenite theirs (thángthas, chuathas,
    // chualathas).
    const bool past_lenited = tense == kPast && irregular_past(verb.lemma) && verb.lemma != "abair";
    if ((lenites && tense != kPast) || past_lenited) Verb::lenite(*out[6]);
  }
}

Table Table::build(const Verb& verb) {
  Table t;
  t.lemma = verb.lemma;
  t.verbal_noun = verb.vn ? *verb.vn : concat(verb.stem, kVerbalNoun[verb.cls]);
  t.verbal_adjective = verb.ptcp ? *verb.ptcp : gle::verbal_adjective(verb.stem, verb.cls);
  row(verb, kPresent, t.present);
  row(verb, kPast, t.past);
  row(verb, kPastHabitual, t.past_habitual);
  row(verb, kFuture, t.future);
  row(verb, kConditional, t.conditional);
  row(verb, kImperative, t.imperative);
  row(verb, kSubjunctive, t.subjunctive);
  return t;
}


namespace {

// Whether a lemma is a verb of the source, which capitalises a verb made
// from a proper name (Gaelaigh): as the analysis folds it, or with its
// first letter (a-z or a long vowel) upper-cased.
bool attested_either_case(std::string_view lemma) {
  if (lexicon::attested("gle", lemma)) return true;
  std::array<char, 4 * kMaxInputChars> key;  // no citation form is longer
  if (lemma.empty() || lemma.size() > key.size()) return false;
  std::copy(lemma.begin(), lemma.end(), key.begin());
  const unsigned char first = static_cast<unsigned char>(lemma[0]);
  if (first >= 'a' && first <= 'z') {
    key[0] = static_cast<char>(first - 0x20);
  } else if (first == 0xC3 && lemma.size() > 1 &&
             std::string_view("\xA1\xA9\xAD\xB3\xBA").find(lemma[1]) != std::string_view::npos) {
    key[1] = static_cast<char>(static_cast<unsigned char>(lemma[1]) - 0x20);  // á -> Á, ...
  } else {
    return false;
  }
  return lexicon::attested("gle", std::string_view(key.data(), lemma.size()));
}

}  // namespace

// A verb with a line of the lexicon, or a verb of the source.  Parts
// guessed from a lemma's shape (-áil, -aic, ...) do not make it known.
bool Language::known(const Verb& verb) {
  return verb.listed || attested_either_case(verb.lemma);
}

bool Language::writes(char32_t c) {
  // Irish is written in the Latin alphabet with the acute (síneadh fada) on
  // the five vowels; loan verbs use any of a-z.  An acute typed apart
  // after a vowel arrives composed; after any other letter the analyser
  // turns it away.
  return script::is_basic_latin_letter(c) || script::one_of(c, U"áéíóúÁÉÍÓÚ'-") ||
         c == U'\u0301';
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "IrishConjugation",
      "The full conjugation table of one Irish verb. Rows run [base,\n"
      "1sg, 2sg, 1pl, 2pl, 3pl, autonomous]; None marks analytic-only\n"
      "slots (filled with pronouns in running text).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::gle
