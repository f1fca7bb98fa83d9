/*
 * Turns an Eastern Armenian infinitive into its full conjugation. Verb::from_infinitive strips -ել
 * or -ալ and picks a class from the stem's ending (-անալ/-ենալ, -ցնել, -չել, or the plain
 * conjugation). From that class it derives the perfective, aorist, subject and imperative stems
 * and the passive and causative, then lets any lexicon cell replace what the rule made. Verb::form
 * builds one cell on demand, analytic tenses as converb plus auxiliary and synthetic ones as stem
 * plus an ending row, with negation. Table::build fills every affirmative row at once from the
 * same stems and rows.
 */
#include "hye.hpp"

#include <utility>
#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::hye {

using text::concat;

namespace {

using Row = std::array<std::string_view, 6>;

// Aorist endings: set 1 for most verbs (գրեց-ի, կարդաց-ի, 3sg bare), set 2
// for the -անալ/-ենալ verbs and the inchoatives (մոտեց-ա, -ավ), set 3 for
// the -ցնել verbs (հասցր-ի, 3sg հասցր-եց).
constexpr Row kAorist[3] = {
    {"ի", "իր", "", "ինք", "իք", "ին"},
    {"ա", "ար", "ավ", "անք", "աք", "ան"},
    {"ի", "իր", "եց", "ինք", "իք", "ին"},
};
// Every row is indexed 0..5 as 1sg, 2sg, 3sg, 1pl, 2pl, 3pl, the index Verb::form computes. The -E
// rows serve -ել verbs and the -A rows -ալ verbs, chosen by a_conjugation.
constexpr Row kSubjunctiveE = {"եմ", "ես", "ի", "ենք", "եք", "են"};
constexpr Row kSubjunctivePastE = {"եի", "եիր", "եր", "եինք", "եիք", "եին"};
constexpr Row kSubjunctiveA = {"ամ", "աս", "ա", "անք", "աք", "ան"};
constexpr Row kSubjunctivePastA = {"այի", "այիր", "ար", "այինք", "այիք", "ային"};
// The auxiliary rows follow a converb in affirmative analytic tenses (գրում եմ). The negative rows
// stand before it instead (չեմ գրում).
constexpr Row kPresentAux = {"եմ", "ես", "է", "ենք", "եք", "են"};
constexpr Row kPastAux = {"էի", "էիր", "էր", "էինք", "էիք", "էին"};
constexpr Row kNegativePresentAux = {"չեմ", "չես", "չի", "չենք", "չեք", "չեն"};
constexpr Row kNegativePastAux = {"չէի", "չէիր", "չէր", "չէինք", "չէիք", "չէին"};

// The lexicon's cell for a form the verb does not have.
constexpr std::string_view kNone = "0";

// Lengths and cuts are counted in code points, not bytes, because each Armenian letter takes two
// bytes in UTF-8.
std::size_t chars(std::string_view s) { return utf8::length(s); }
std::string_view minus(std::string_view s, std::size_t n) { return utf8::drop_last_chars(s, n); }

// Inchoatives in -չել whose -չ- belongs to the present only: փախչել
// (փախա, փախավ), կպչել, հանգչել, թռչել.  The -չ- follows a consonant that
// is not ն, ր (կանչել, շնչել, կորնչել, մարտնչել keep it: կանչեցի), and,
// after ռ, only in a bare root (թռչել, while կառչել is regular).
bool inchoative_in_chel(std::string_view stem) {
  // At least three letters, so that a consonant stands before the չ. For փախչ the part before չ is
  // փախ, ending in խ: true. For թռչ it is թռ, two letters ending in ռ: true. For կառչ it is կառ,
  // three letters: false.
  if (!stem.ends_with("չ") || chars(stem) < 3) return false;
  std::string_view before = minus(stem, 1);
  char32_t c = utf8::last_code_point(before);
  if (c == U'խ' || c == U'պ' || c == U'գ') return true;
  return c == U'ռ' && chars(before) == 2;
}

// A passive or middle in -վել: the -վ- follows a consonant (գրվել,
// լվացվել, հագնվել); after a vowel it is the root's own (ապահովել, from
// ապահով, has a passive ապահովվել).
bool passive_in_vel(std::string_view stem) {
  // For գրվ the letter before վ is ր, no vowel: true. For ապահով it is ո, a vowel: false, so the
  // -վ- counts as part of the root.
  if (!stem.ends_with("վ") || chars(stem) < 2) return false;
  return !script::one_of(utf8::last_code_point(minus(stem, 1)), U"աեէըիոօւ");
}

}  // namespace

// Parsed once into a function-local static. Column 0 is the key, then ipfv, perf, aor, the aorist
// set, imp_sg, imp_pl, sub, pass and caus, in LexEntry's order. Keys and cells are views cut from
// the lines.
const std::unordered_map<std::string_view, LexEntry>& lexicon() {
  static const std::unordered_map<std::string_view, LexEntry> table = [] {
    std::unordered_map<std::string_view, LexEntry> map;
    lexicon::for_each_line(embedded::text("hye/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      // A line with fewer columns reads "-" past its end, so a short line leaves the aorist set
      // absent.
      auto at = [&](std::size_t i) { return i < f.size() ? f[i] : std::string_view("-"); };
      std::optional<int> set;
      // Only "1", "2" or "3" sets the aorist set (s[0] - '0' gives 1..3). Any other cell, "-"
      // included, keeps the set the rules choose.
      if (std::string_view s = at(4); s == "1" || s == "2" || s == "3") set = s[0] - '0';
      using lexicon::value_at;
      // insert_or_assign lets a later line for the same infinitive replace an earlier one.
      map.insert_or_assign(f[0], LexEntry{value_at(f, 1), value_at(f, 2), value_at(f, 3), set,
                                          value_at(f, 5), value_at(f, 6), value_at(f, 7),
                                          value_at(f, 8), value_at(f, 9)});
    });
    return map;
  }();
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // One word, lower-cased by the frame (kCase).
  const std::string_view lower = text;
  // Empty text and anything with a blank are refused; no case folding is done here.
  if (lower.empty() || lower.find(' ') != std::string_view::npos) {
    return std::unexpected(Error{});
  }
  Verb v;
  // A final -ալ marks the a-conjugation. Any word ending in neither -ալ nor -ել is refused.
  if (lower.ends_with("ալ")) {
    v.a_conjugation = true;
  } else if (!lower.ends_with("ել")) {
    return std::unexpected(Error{});
  }
  // Drops the two letters of the ending: գրել gives գր, կարդալ gives կարդ.
  std::string_view stem = minus(lower, 2);
  // A bare ել or ալ leaves an empty stem and is refused.
  if (stem.empty()) return std::unexpected(Error{});
  v.stem = std::string(stem);

  const auto& lex = lexicon();
  const auto found = lex.find(lower);
  const LexEntry* e = found == lex.end() ? nullptr : &found->second;
  // listed is true for any lexicon line, even one whose cells are all absent.
  v.listed = e != nullptr;

  const std::size_t n = chars(stem);
  // The -անալ and -ցնել classes need a stem of at least four letters (մեծան, հասցն). The -չել
  // class is tried only when the verb has no lexicon line, so a listed -չել verb follows the plain
  // rules plus its cells.
  const bool anal = v.a_conjugation && n >= 4 && (stem.ends_with("ան") || stem.ends_with("են"));
  const bool cnel = !v.a_conjugation && n >= 4 && stem.ends_with("ցն");
  const bool chel = !v.a_conjugation && !e && inchoative_in_chel(stem);

  // For մեծանալ the stem մեծան loses ան and takes աց: մեծաց. With set 2 the aorist is մեծացա, 3sg
  // մեծացավ.
  if (anal) {
    v.perfective_stem = concat(minus(stem, 2), stem.ends_with("ան") ? "աց" : "եց");
    v.aorist_stem = v.perfective_stem;
    v.aorist_set = 2;
  } else if (v.a_conjugation) {
    v.perfective_stem = concat(stem, "աց");
    v.aorist_stem = v.perfective_stem;
  } else if (cnel) {
    v.perfective_stem = concat(minus(stem, 2), "ցր");
    v.aorist_stem = v.perfective_stem;
    v.aorist_set = 3;
  } else if (chel) {
    v.perfective_stem = std::string(minus(stem, 1));
    v.aorist_stem = v.perfective_stem;
    v.aorist_set = 2;
  } else {
    v.perfective_stem = v.stem;
    v.aorist_stem = concat(stem, "եց");
  }
  // Lexicon cells are applied after the rule, each on its own, so an entry may replace just one
  // stem or just the aorist set.
  if (e && e->perf) v.perfective_stem = std::string(*e->perf);
  if (e && e->aor) v.aorist_stem = std::string(*e->aor);
  if (e && e->aorset) v.aorist_set = *e->aorset;

  // An -ալ verb builds its subject participle on the perfective stem (կարդացող), an -ել verb on
  // the bare stem (գրող).
  v.subject_stem = e && e->sub ? std::string(*e->sub)
                   : v.a_conjugation ? v.perfective_stem
                                     : v.stem;

  // The checks run in a fixed order: lexicon, then -ցնել, then -անալ/-չել, then the conjugation.
  // Examples are հասցրու, մեծացիր, կարդա and գրիր.
  if (e && e->imp_sg) {
    v.imperative_singular = std::string(*e->imp_sg);
  } else if (cnel) {
    v.imperative_singular = concat(v.perfective_stem, "ու");
  } else if (anal || chel) {
    v.imperative_singular = concat(v.perfective_stem, "իր");
  } else if (v.a_conjugation) {
    v.imperative_singular = concat(stem, "ա");
  } else {
    v.imperative_singular = concat(stem, "իր");
  }
  // The plural imperative adds եք to the perfective stem (գրեք, կարդացեք). The imperfective
  // converb adds ում to the bare stem (գրում, կարդում).
  v.imperative_plural = e && e->imp_pl ? std::string(*e->imp_pl) : concat(v.perfective_stem, "եք");
  v.imperfective_converb = e && e->ipfv ? std::string(*e->ipfv) : concat(stem, "ում");

  // A passive or middle in -վել (գրվել, լվացվել) has no passive of its own,
  // and no causative; nor has a causative in -ցնել (հասցնել) a causative of
  // its own.  The inchoatives in -անալ/-ենալ and -չել (մեծանալ, փախչել) are
  // intransitive: no passive.  A lexicon cell "0" is a form the verb lacks
  // (լինել, գալ: no passive; տալ: no causative).
  const bool vel = !v.a_conjugation && passive_in_vel(stem);
  // A cell "0" leaves passive at its empty default. A -ցնել verb drops its ն (հասցվել). An -ալ
  // verb uses the perfective stem (կարդացվել), an -ել verb the bare stem (գրվել).
  if (e && e->pass) {
    if (*e->pass != kNone) v.passive = std::string(*e->pass);
  } else if (vel || anal || chel) {
    v.passive = std::nullopt;
  } else if (cnel) {
    v.passive = concat(minus(stem, 1), "վել");
  } else {
    v.passive = concat(v.a_conjugation ? std::string_view(v.perfective_stem) : stem, "վել");
  }

  // By class this gives մեծացնել (perfective stem + նել), կարդացնել, փախցնել and գրեցնել. A cell
  // "0" leaves causative empty.
  if (e && e->caus) {
    if (*e->caus != kNone) v.causative = std::string(*e->caus);
  } else if (vel || cnel) {
    v.causative = std::nullopt;
  } else if (anal) {
    v.causative = concat(v.perfective_stem, "նել");
  } else if (v.a_conjugation) {
    v.causative = concat(stem, "ացնել");
  } else if (chel) {
    // փախչել -> փախցնել, կպչել -> կպցնել
    v.causative = concat(v.perfective_stem, "ցնել");
  } else {
    v.causative = concat(stem, "եցնել");
  }
  // The input view is copied into the owned string last, once every stem has been derived from it.
  v.infinitive = std::move(lower);
  return v;
}

// Each converb is one concatenation on a stored stem. For գրել these are գրում, գրել, գրելու,
// գրելիս and the connegative գրի; for կարդալ the connegative is կարդա.
std::string Verb::converb(Converb kind) const {
  switch (kind) {
    case Converb::imperfective:
      return imperfective_converb;
    case Converb::perfective:
      return concat(perfective_stem, "ել");
    case Converb::future:
      return concat(infinitive, "ու");
    case Converb::simultaneous:
      return concat(infinitive, "իս");
    case Converb::connegative:
      return concat(stem, a_conjugation ? "ա" : "ի");
  }
  // Reached only with a value outside the enum; it yields an empty string.
  return {};
}

std::string Verb::participle(bool resultative) const {
  return resultative ? concat(perfective_stem, "ած") : concat(subject_stem, "ող");
}

std::string Verb::form(Tense tense, Person person, Number number, Polarity polarity) const {
  // For example, second person plural gives 1 + 3 = 4, the row's "եք".
  const std::size_t i =
      static_cast<std::size_t>(person) + (number == Number::plural ? 3 : 0);
  const bool negative = polarity == Polarity::negative;
  // In the negative the auxiliary comes first and the converb follows, as in չեմ գրում.
  auto analytic = [&](Converb kind, bool past) {
    std::string c = converb(kind);
    if (negative) return concat((past ? kNegativePastAux : kNegativePresentAux)[i], " ", c);
    return concat(c, " ", (past ? kPastAux : kPresentAux)[i]);
  };
  // Synthetic tenses are negated with a prefix: չգրեցի.
  auto synthetic = [&](std::string_view base, std::string_view ending) {
    return negative ? concat("չ", base, ending) : concat(base, ending);
  };
  const Row& sub = a_conjugation ? kSubjunctiveA : kSubjunctiveE;
  const Row& sub_past = a_conjugation ? kSubjunctivePastA : kSubjunctivePastE;
  switch (tense) {
    case Tense::present:
      return analytic(Converb::imperfective, false);
    case Tense::imperfect:
      return analytic(Converb::imperfective, true);
    case Tense::perfect:
      return analytic(Converb::perfective, false);
    case Tense::pluperfect:
      return analytic(Converb::perfective, true);
    case Tense::future:
      return analytic(Converb::future, false);
    case Tense::future_in_past:
      return analytic(Converb::future, true);
    case Tense::aorist:
      // aorist_set is 1..3, from the rules or from a lexicon cell that accepts only those values,
      // so set - 1 always indexes kAorist.
      return synthetic(aorist_stem, kAorist[aorist_set - 1][i]);
    case Tense::subjunctive_future:
      return synthetic(stem, sub[i]);
    case Tense::subjunctive_past:
      return synthetic(stem, sub_past[i]);
    case Tense::conditional:
      // The negative conditional is the negative auxiliary plus the connegative (չեմ գրի), not a
      // prefixed կ- form. The affirmative is կ + stem + subjunctive ending: կգրեմ.
      if (negative) return concat(kNegativePresentAux[i], " ", converb(Converb::connegative));
      return concat("կ", stem, sub[i]);
    case Tense::conditional_past:
      if (negative) return concat(kNegativePastAux[i], " ", converb(Converb::connegative));
      return concat("կ", stem, sub_past[i]);
  }
  return {};
}

// Only affirmative forms are built. Each row cell equals form() for the same tense and index.
Table Table::build(const Verb& verb) {
  // The converbs are made once; each cell is then one concatenation.
  Table t;
  t.infinitive = verb.infinitive;
  t.converb_imperfective = verb.converb(Converb::imperfective);
  t.converb_perfective = verb.converb(Converb::perfective);
  t.converb_future = verb.converb(Converb::future);
  t.converb_simultaneous = verb.converb(Converb::simultaneous);
  t.connegative = verb.converb(Converb::connegative);
  // The same row choice as in form, so both paths agree.
  const Row& aorist = kAorist[verb.aorist_set - 1];
  const Row& sub = verb.a_conjugation ? kSubjunctiveA : kSubjunctiveE;
  const Row& sub_past = verb.a_conjugation ? kSubjunctivePastA : kSubjunctivePastE;
  // The converbs with the blank before the auxiliary, and the conditional
  // prefix on the stem.
  const std::string imperfective = concat(t.converb_imperfective, " ");
  const std::string perfective = concat(t.converb_perfective, " ");
  const std::string future = concat(t.converb_future, " ");
  const std::string conditional = concat("կ", verb.stem);
  // i runs over the same 0..5 person index that form computes.
  for (std::size_t i = 0; i < 6; ++i) {
    text::assign_concat(t.present[i], imperfective, kPresentAux[i]);
    text::assign_concat(t.imperfect[i], imperfective, kPastAux[i]);
    text::assign_concat(t.aorist[i], verb.aorist_stem, aorist[i]);
    text::assign_concat(t.perfect[i], perfective, kPresentAux[i]);
    text::assign_concat(t.pluperfect[i], perfective, kPastAux[i]);
    text::assign_concat(t.future[i], future, kPresentAux[i]);
    text::assign_concat(t.future_in_past[i], future, kPastAux[i]);
    text::assign_concat(t.subjunctive_future[i], verb.stem, sub[i]);
    text::assign_concat(t.subjunctive_past[i], verb.stem, sub_past[i]);
    text::assign_concat(t.conditional[i], conditional, sub[i]);
    text::assign_concat(t.conditional_past[i], conditional, sub_past[i]);
  }
  t.imperative = {verb.imperative_singular, verb.imperative_plural};
  t.participle_subject = verb.participle(false);
  t.participle_resultative = verb.participle(true);
  // Passive and causative are copied as optionals, so an absent form stays None in the table.
  t.passive = verb.passive;
  t.causative = verb.causative;
  return t;
}

// Armenian letters only: the capitals Ա-Ֆ and the small letters ա-ֆ with
// the ligature և (U+0587) and the rarer ՠ and ֈ of the same block.
// A verb with a line of the lexicon, or a verb of the source; stems the
// rules read from the infinitive's ending (-անալ, -ցնել, -չել) do not make
// a verb known.
bool Language::known(const Verb& verb) {
  // A verb whose class came only from the ending rules, and that appears in neither list, is still
  // conjugated but is not known.
  return verb.listed || lexicon::attested("hye", verb.infinitive);
}

bool Language::writes(char32_t c) {
  // Two ranges of the Armenian block. The code points from U+0557 to U+055F between them are
  // refused.
  return (c >= 0x0531 && c <= 0x0556) || (c >= 0x0560 && c <= 0x0588);
}

namespace {

using python::attribute;

// Maps each Table field to its Python attribute name and description. The descriptions give the
// person order of every six-cell row.
constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive (in -ել or -ալ), as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present (imperfective converb + present of the auxiliary եմ): [ես, դու, նա, մենք, դուք, նրանք]."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect (imperfective converb + past of the auxiliary էի): [ես, դու, նա, մենք, դուք, նրանք]."),
    attribute<&Table::aorist>("aorist").means(
        "Aorist (simple past): [ես, դու, նա, մենք, դուք, նրանք]."),
    attribute<&Table::perfect>("perfect").means(
        "Present perfect (perfective converb + present of the auxiliary): [ես, դու, նա, մենք, դուք, նրանք]."),
    attribute<&Table::pluperfect>("pluperfect").means(
        "Pluperfect (perfective converb + past of the auxiliary): [ես, դու, նա, մենք, դուք, նրանք]."),
    attribute<&Table::future>("future").means(
        "Future (future converb + present of the auxiliary): [ես, դու, նա, մենք, դուք, նրանք]."),
    attribute<&Table::future_in_past>("future_in_past").means(
        "Future in the past (future converb + past of the auxiliary): [ես, դու, նա, մենք, դուք, նրանք]."),
    attribute<&Table::subjunctive_future>("subjunctive_future").means(
        "Subjunctive future (present subjunctive): [ես, դու, նա, մենք, դուք, նրանք]."),
    attribute<&Table::subjunctive_past>("subjunctive_past").means(
        "Subjunctive past: [ես, դու, նա, մենք, դուք, նրանք]."),
    attribute<&Table::conditional>("conditional").means(
        "Conditional future (կ- + subjunctive future): [ես, դու, նա, մենք, դուք, նրանք]."),
    attribute<&Table::conditional_past>("conditional_past").means(
        "Conditional past (կ- + subjunctive past): [ես, դու, նա, մենք, դուք, նրանք]."),
    attribute<&Table::imperative>("imperative").means("Imperative: [singular, plural]."),
    attribute<&Table::converb_imperfective>("converb_imperfective").means(
        "Imperfective converb (in -ում), the base of the present and imperfect."),
    attribute<&Table::converb_perfective>("converb_perfective").means(
        "Perfective converb (in -ել), the base of the perfect and pluperfect."),
    attribute<&Table::converb_future>("converb_future").means(
        "Future converb (in -ու), the base of the future and future in the past."),
    attribute<&Table::converb_simultaneous>("converb_simultaneous").means(
        "Simultaneous converb (in -իս): \"while doing\"."),
    attribute<&Table::connegative>("connegative").means(
        "Connegative, the form used after the negative auxiliary (չեմ գրի)."),
    attribute<&Table::participle_subject>("participle_subject").means(
        "Subject participle (in -ող): \"the one who does\"."),
    attribute<&Table::participle_resultative>("participle_resultative").means(
        "Resultative participle (in -ած): \"done\"."),
    attribute<&Table::passive>("passive").means(
        "The passive infinitive (with -վ-); None for a verb in -վել, itself passive."),
    attribute<&Table::causative>("causative").means(
        "The causative infinitive (in -ցնել); None for a verb in -ցնել, itself causative, "
        "and for a verb in -վել."),
};

}  // namespace

// The spec is built once as a function-local constexpr static, so every call returns the same
// object.
const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "ArmenianConjugation",
      "The conjugation of one Eastern Armenian verb (reference page: docs/languages/hye.md).\n"
      "Person rows are [ես, դու, նա, մենք, դուք, նրանք]; the analytic\n"
      "tenses are spelled out (`գրում եմ`), the imperative is\n"
      "[singular, plural].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::hye
