#include "gla.hpp"

#include <initializer_list>

#include "embedded.hpp"
#include "goidelic.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::gla {

using text::concat;
using text::concat_into;

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma").means(
        "The citation form, the 2sg imperative (root) of the verb."),
    attribute<&Table::verbal_noun>("verbal_noun").means(
        "Verbal noun, used in the progressive and after other verbs (a' cur)."),
    attribute<&Table::verbal_adjective>("verbal_adjective").means(
        "Verbal adjective (past participle) in -te/-ta."),
    attribute<&Table::past>("past").means(
        "Past, lenited, with pronouns where there is no synthetic form: "
        "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]."),
    attribute<&Table::future>("future").means(
        "Independent future in -idh, with pronouns: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]."),
    attribute<&Table::relative_future>("relative_future").means(
        "Relative future in -as (after a, na, ma): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]; "
        "the impersonal cell is always None."),
    attribute<&Table::conditional>("conditional").means(
        "Conditional, lenited, synthetic in 1sg and 1pl and with pronouns elsewhere: "
        "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative and jussive: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]."),
};

constexpr goidelic::Vowels kVowels{U"aouàáòóùú", U"eièéìí"};

bool broad_final(std::string_view word) { return kVowels.broad_final(word); }

// Broad and slender endings.
struct Ending {
  std::string_view broad, slender;
};
constexpr Ending kFutureEnding{"aidh", "idh"};
constexpr Ending kAdh{"adh", "eadh"};
constexpr Ending kRelative{"as", "eas"};
constexpr Ending kCond1Sg{"ainn", "inn"};
constexpr Ending kAmaid{"amaid", "eamaid"};
constexpr Ending kCondImpersonal{"tadh", "teadh"};
constexpr Ending kImp1Sg{"am", "eam"};
constexpr Ending kImp2Pl{"aibh", "ibh"};
constexpr Ending kAr{"ar", "ear"};
constexpr Ending kAdjective{"ta", "te"};

// The verbal noun of a verb without a row. The verbs in -ich, the large
// class of verbs made from adjectives and nouns, take -achadh after a broad
// vowel and -eachadh after a slender one in place of -ich (ullaich ullachadh,
// mìnich mìneachadh); the few that do not (èirich èirigh, ceannaich ceannach)
// have rows. Any other verb adds -adh/-eadh (glan glanadh, bris briseadh).
std::string derived_verbal_noun(std::string_view lemma, std::string adh) {
  if (lemma.ends_with("aich")) return concat(lemma.substr(0, lemma.size() - 4), "achadh");
  if (lemma.ends_with("ich") && lemma.size() > 3) {
    return concat(lemma.substr(0, lemma.size() - 3), "eachadh");
  }
  return adh;
}

}  // namespace

const std::unordered_map<std::string_view, Row>& lexicon() {
  static const std::unordered_map<std::string_view, Row> table = [] {
    std::unordered_map<std::string_view, Row> map;
    lexicon::for_each_line(embedded::text("gla/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      using lexicon::value_at;
      map.insert_or_assign(f[0], Row{value_at(f, 1), value_at(f, 2), value_at(f, 3), value_at(f, 4),
                                     value_at(f, 5), value_at(f, 6), value_at(f, 7), value_at(f, 8),
                                     value_at(f, 9), value_at(f, 10), value_at(f, 11),
                                     value_at(f, 12)});
    });
    return map;
  }();
  return table;
}

void Verb::lenite(std::string& word) { goidelic::lenite(word, "dh'", kVowels); }

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The frame hands the citation lower-cased.
  if (!goidelic::is_citation(text)) return std::unexpected(Error{});
  Verb v;
  v.lemma = std::string(text);
  const auto& lex = lexicon();
  if (auto it = lex.find(v.lemma); it != lex.end()) {
    v.row = it->second;
    v.listed = true;
  }
  v.base = v.row.cond_stem ? std::string(*v.row.cond_stem) : v.lemma;
  v.broad = broad_final(v.base);
  v.vowel_base = v.base;
  v.vowel_broad = v.broad;
  if (!v.row.cond_stem && v.row.future) {
    std::string_view future = *v.row.future;
    // fosglaidh, freagraidh: broad; innsidh: slender
    const bool broad_future = future.ends_with("aidh");
    std::string_view stem =
        future.substr(0, future.size() - (broad_future ? 4 : future.ends_with("idh") ? 3 : 0));
    // a syncope of the lemma, not a suppletive future (bheir, thèid)
    std::size_t common = 0;
    while (common < stem.size() && common < v.lemma.size() && stem[common] == v.lemma[common]) {
      ++common;
    }
    if (stem.size() < future.size() && stem.size() < v.lemma.size() && stem.size() >= 3 &&
        common + 1 >= stem.size()) {
      v.vowel_base = std::string(stem);
      v.vowel_broad = broad_future;
    }
  }
  return v;
}

std::optional<std::string> Verb::form(int tense, int slot) const {
  // Every ending but the conditional impersonal's -t(e)adh begins with a
  // vowel and follows the vowel base.
  auto with = [this](const Ending& e) {
    if (&e == &kCondImpersonal) return concat(base, broad ? e.broad : e.slender);
    return concat(vowel_base, vowel_broad ? e.broad : e.slender);
  };
  switch (tense) {
    case kPast:
      if (slot == kBase) return row.past ? std::string(*row.past) : lemma;
      if (slot == kImpersonal) {
        return row.past_impersonal ? std::string(*row.past_impersonal) : with(kAdh);
      }
      return std::nullopt;
    case kFuture:
      if (slot == kBase) return row.future ? std::string(*row.future) : with(kFutureEnding);
      if (slot == kImpersonal) {
        return row.future_impersonal ? std::string(*row.future_impersonal) : with(kAr);
      }
      return std::nullopt;
    case kRelativeFuture:
      // A future of its own, not in -idh, is its own relative form (a nì,
      // a chì, a thèid, a their): no -as stands on it.
      if (slot == kBase && row.future && !row.future->ends_with("idh")) {
        return std::string(*row.future);
      }
      if (slot == kBase) return with(kRelative);
      return std::nullopt;
    case kConditional:
      if (slot == kImpersonal && row.conditional_impersonal) {
        return std::string(*row.conditional_impersonal);
      }
      if (row.conditional && (slot == kAnalytic || slot == k1Sg || slot == k1Pl)) {
        // chitheadh: chithinn, chitheamaid on chith-
        const std::string_view c = *row.conditional;
        if (slot == kAnalytic) return std::string(c);
        const bool slender = c.ends_with("eadh");
        const std::string_view stem = c.substr(0, c.size() - (slender ? 4 : 3));
        const Ending& e = slot == k1Sg ? kCond1Sg : kAmaid;
        return concat(stem, slender ? e.slender : e.broad);
      }
      switch (slot) {
        case kAnalytic: return with(kAdh);
        case k1Sg: return with(kCond1Sg);
        case k1Pl: return with(kAmaid);
        case kImpersonal: return with(kCondImpersonal);
        default: return std::nullopt;
      }
    case kImperative:
      if (row.imperative_base && slot != k2Sg) {
        const std::string_view b = *row.imperative_base;
        const bool broad_base = broad_final(b);
        auto on = [&](const Ending& e) { return concat(b, broad_base ? e.broad : e.slender); };
        switch (slot) {
          case kAnalytic: return on(kAdh);
          case k1Sg: return on(kImp1Sg);
          case k1Pl: return on(kAmaid);
          case k2Pl: return on(kImp2Pl);
          case kImpersonal: return on(kAr);
          default: return std::nullopt;
        }
      }
      switch (slot) {
        case kAnalytic: return with(kAdh);
        case k1Sg: return with(kImp1Sg);
        case k2Sg: return lemma;
        case k1Pl: return with(kAmaid);
        case k2Pl: return with(kImp2Pl);
        case kImpersonal: return with(kAr);
        default: return std::nullopt;
      }
    default: return std::nullopt;
  }
}

void Table::row(const Verb& verb, int tense, std::array<std::optional<std::string>, 7>& out) {
  const bool lenites = tense == kPast || tense == kConditional;
  const bool analytic = tense == kConditional || tense == kImperative;
  std::string base = *verb.form(tense, analytic ? kAnalytic : kBase);
  if (lenites) Verb::lenite(base);
  // The 2sg pronoun is tu after the forms in -idh, -as and -adh (cuiridh
  // tu, cuireas tu, chuireadh tu), thu elsewhere (chuir thu, thèid thu).
  const bool tu = (tense == kFuture && base.ends_with("idh")) || tense == kRelativeFuture ||
                  tense == kConditional;
  const std::array<std::string_view, 6> pronouns = {"mi", tu ? "tu" : "thu", "e/i",
                                                    "sinn", "sibh", "iad"};
  // Stored persons 1sg, 2sg, 1pl, 2pl and their slots of Verb::form.
  static constexpr std::array<std::pair<int, int>, 4> kPersons = {
      {{0, k1Sg}, {1, k2Sg}, {3, k1Pl}, {4, k2Pl}}};
  for (auto [index, slot] : kPersons) {
    out[index] = verb.form(tense, slot);
    if (!out[index]) {
      concat_into(out[index].emplace(), {base, " ", pronouns[index]});
    } else if (lenites) {
      Verb::lenite(*out[index]);
    }
  }
  concat_into(out[2].emplace(), {base, " ", pronouns[2]});
  concat_into(out[5].emplace(), {base, " ", pronouns[5]});
  out[6] = verb.form(tense, kImpersonal);
  if (out[6] && lenites) Verb::lenite(*out[6]);
}

Table Table::build(const Verb& verb) {
  auto with = [&verb](const Ending& e) {
    return concat(verb.base, verb.broad ? e.broad : e.slender);
  };
  Table t;
  t.lemma = verb.lemma;
  t.verbal_noun =
      verb.row.vn ? std::string(*verb.row.vn) : derived_verbal_noun(verb.lemma, with(kAdh));
  t.verbal_adjective = verb.row.ptcp ? std::string(*verb.row.ptcp) : with(kAdjective);
  row(verb, kPast, t.past);
  row(verb, kFuture, t.future);
  row(verb, kRelativeFuture, t.relative_future);
  row(verb, kConditional, t.conditional);
  row(verb, kImperative, t.imperative);
  return t;
}

// A verb with principal parts or an override line, or a verb of the source.
bool Language::known(const Verb& verb) {
  return verb.listed || lexicon::attested("gla", verb.lemma);
}

bool Language::writes(char32_t c) {
  // Gaelic is written in the Latin alphabet with the grave accent on the
  // vowels (and the older acute on a, e, o); loans use any of a-z.
  return script::is_basic_latin_letter(c) ||
         script::one_of(c, U"àèìòùáéóíúÀÈÌÒÙÁÉÓÍÚ'-");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "ScottishGaelicConjugation",
      "The full conjugation table of one Scottish Gaelic verb. Rows run\n"
      "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]; None marks slots that\n"
      "do not exist (the persons filled analytically with pronouns).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::gla
