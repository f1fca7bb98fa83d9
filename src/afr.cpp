#include "afr.hpp"

#include <algorithm>
#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::afr {

using text::concat;

namespace {

const std::unordered_map<std::string_view, Parts>& table() {
  static const std::unordered_map<std::string_view, Parts> map = [] {
    std::unordered_map<std::string_view, Parts> m;
    lexicon::for_each_line(embedded::text("afr/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      auto at = [&](std::size_t i) -> std::optional<std::string_view> {
        if (i < f.size() && lexicon::has_value(f[i])) return f[i];
        return std::nullopt;
      };
      m.insert_or_assign(f[0], Parts{at(1), at(2), at(3), at(4), at(5)});
    });
    return m;
  }();
  return map;
}

// The text as written when it is a lemma, else its lower-case form when
// that is one, else as written: "SMS" keeps its capitals, "EET" is "eet".
std::string choose_case(std::string_view t) {
  const auto& lex = table();
  if (lex.contains(t)) return std::string(t);
  std::string lower = unicode::to_lower(t);
  if (lex.contains(lower)) return lower;
  return std::string(t);
}

bool is_vowel(char c) {
  switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y': return true;
    default: return false;
  }
}

bool has_vowel(std::string_view s) {
  for (char c : s) {
    if (is_vowel(c)) return true;
  }
  return false;
}

// Prefixes that are never stressed and take no ge- (bewerk, verkoop,
// ontwerp, herstel, erken, gesels), before a rest of at least the length
// given: be- needs three letters after it (besef, bevat, bevry, bemin; bedel,
// whose first syllable is no prefix, has its line), ge- four, so that
// gewen keeps its ge-.
struct Inseparable {
  std::string_view prefix;
  std::size_t rest;
};
constexpr Inseparable kInseparable[] = {{"be", 3}, {"ge", 4}, {"er", 3},
                                        {"her", 3}, {"ont", 3}, {"ver", 3}};

// Prefixes that are always separable, so that ge- stands between them and
// the verb (afgewas, opgeruim, uitgewerk), with the adverbs and nouns that
// join a verb as its particle (oopmaak, regkry, skoonmaak, plaasvind,
// deelneem).  In alphabetical order, which separable_prefix relies on.
constexpr std::string_view kSeparable[] = {
    "aan",   "af",   "binne", "buite", "by",    "deel", "dood", "heen",  "in",
    "klaar", "los",  "mee",   "na",    "neer",  "oop",  "op",   "plaas", "reg",
    "rond",  "saam", "skoon", "stil",  "teen",  "terug", "teë", "toe",   "uit",
    "vas",   "voort", "vry",  "weg"};
static_assert(std::ranges::is_sorted(kSeparable));

// Prefixes that are separable when stressed (deurgaan: ek gaan deur,
// deurgegaan) and inseparable when the verb is (deursoek: ek deursoek,
// deursoek): a verb whose line gives its participle is taken as that shows
// it; any other by the prefix's usual way: agter-, deur-, om- and voor-
// verbs are mostly separable (agterlaat, deurgaan, omdraai, voorstel),
// onder- and oor- verbs mostly not (ondersoek, oortuig).
struct Ambiguous {
  std::string_view prefix;
  bool separable;
};
constexpr Ambiguous kAmbiguous[] = {{"agter", true}, {"deur", true},  {"om", true},
                                    {"onder", false}, {"oor", false}, {"voor", true}};

// Whether the rest after a separable prefix reads as a verb: it begins with
// a consonant, holds a vowel and is no loan in stressed -eer (inspireer,
// opereer stay whole).
bool verb_shaped(std::string_view rest) {
  return rest.size() >= 2 && !is_vowel(rest[0]) && has_vowel(rest) && !rest.ends_with("eer");
}



// Whether the verb begins with an unstressed prefix: one of kInseparable,
// or onder- and oor- before a rest shaped like a verb (ondersoek, oortuig).
bool inseparable(std::string_view inf) {
  for (const Inseparable& p : kInseparable) {
    if (inf.size() >= p.prefix.size() + p.rest && inf[0] == p.prefix[0] &&
        inf.starts_with(p.prefix) &&
        has_vowel(inf.substr(p.prefix.size()))) {
      return true;
    }
  }
  for (const Ambiguous& a : kAmbiguous) {
    if (!a.separable && inf.starts_with(a.prefix) && verb_shaped(inf.substr(a.prefix.size()))) {
      return true;
    }
  }
  return false;
}

// The separable prefix of an unlisted verb, if it has one: the longest that
// leaves a rest shaped like a verb.
std::string_view separable_prefix(std::string_view inf) {
  std::string_view best;
  if (inf.size() < 4) return best;
  // The list is in alphabetical order: only the prefixes that share the
  // word's first letter are tried.
  for (std::string_view p : kSeparable) {
    if (p[0] < inf[0]) continue;
    if (p[0] > inf[0]) break;
    if (p.size() <= best.size() || !inf.starts_with(p)) continue;
    if (verb_shaped(inf.substr(p.size()))) best = p;
  }
  if (!best.empty()) return best;
  for (const Ambiguous& a : kAmbiguous) {
    if (a.separable && inf.starts_with(a.prefix) && verb_shaped(inf.substr(a.prefix.size()))) {
      return a.prefix;
    }
  }
  return best;
}

// The particle of a verb whose line gives its participle, as the
// participle shows it: ge- after the prefix (opgestaan, voorgestel), or a
// rest with an unstressed prefix of its own written whole behind it
// (aanbeveel, terugbetaal); none when the participle is the verb's own
// (oortuig, aanvaar) or has ge- before it (geoordeel).
std::string_view particle_by_participle(std::string_view inf, std::string_view pp) {
  auto shows = [&](std::string_view p) {
    if (!inf.starts_with(p) || inf.size() < p.size() + 2) return false;
    const std::string_view rest = inf.substr(p.size());
    const std::string_view after = pp.starts_with(p) ? pp.substr(p.size()) : std::string_view();
    if (after.starts_with("ge")) {
      // a rest in ge- keeps its own ge- behind an inseparable prefix: the
      // separable participle has ge- twice (opgegee)
      return !rest.starts_with("ge") || after.starts_with("gege");
    }
    return pp == inf && inseparable(rest);
  };
  std::string_view best;
  for (std::string_view p : kSeparable) {
    if (p.size() > best.size() && shows(p)) best = p;
  }
  for (const Ambiguous& a : kAmbiguous) {
    if (a.prefix.size() > best.size() && shows(a.prefix)) best = a.prefix;
  }
  return best;
}

// The modals: no imperative and no present participle; sal has no
// participle either.
constexpr std::string_view kModals[] = {"kan", "moet", "mag", "wil", "sal"};

bool is_modal(std::string_view inf) {
  return std::ranges::find(kModals, inf) != std::end(kModals);
}

// ge + the verb: eet -> geëet, inspireer -> geïnspireer, the diaeresis
// keeping ge and the verb's e or i apart; a verb after an unstressed
// prefix takes none (betaal); `prefix` is written before it.
std::string with_ge(std::string_view prefix, std::string_view verb) {
  if (inseparable(verb)) return concat(prefix, verb);
  if (verb.starts_with('e')) return concat(prefix, "geë", verb.substr(1));
  if (verb.starts_with('i')) return concat(prefix, "geï", verb.substr(1));
  return concat(prefix, "ge", verb);
}

// The present participle in -ende, spelled as a Dutch word of its shape:
// a long vowel written double in the closed syllable is written once in the
// open one (speel -> spelende, studeer -> studerende), f after a long vowel
// goes to w (leef -> lewende), and a short vowel before one consonant
// doubles it when the syllable is stressed (klop -> kloppende, vertel ->
// vertellende), not in an unstressed -el, -em, -en, -er, -ig, -ik after
// another syllable (wandel -> wandelende, teken -> tekenende, bevestig ->
// bevestigende); staan, gaan, slaan take -de (bestaande). `prefix` is
// written before it.
std::string ende(std::string_view prefix, std::string_view inf) {
  // staan, gaan, slaan and the verbs built on them: staande, bestaande.
  if (inf.ends_with("aan")) {
    static constexpr std::string_view kShortVerbs[] = {"staan", "gaan", "slaan"};
    for (std::string_view short_verb : kShortVerbs) {
      if (inf.ends_with(short_verb)) return concat(prefix, inf, "de");
    }
  }
  const std::size_t n = inf.size();
  // f after l or r goes to w as after a long vowel (sterf -> sterwende,
  // kerf -> kerwende).
  if (n >= 2 && inf[n - 1] == 'f' && (inf[n - 2] == 'l' || inf[n - 2] == 'r')) {
    return concat(prefix, inf.substr(0, n - 1), "wende");
  }
  if (n < 2 || is_vowel(inf[n - 1]) || !is_vowel(inf[n - 2])) return concat(prefix, inf, "ende");
  const char c = inf[n - 1], v = inf[n - 2];
  const char before = n >= 3 ? inf[n - 3] : ' ';
  if (before == v && std::string_view("aeou").find(v) != std::string_view::npos &&
      (n < 4 || !is_vowel(inf[n - 4]))) {
    const char last = c == 'f' ? 'w' : c;
    return concat(prefix, inf.substr(0, n - 2), std::string_view(&last, 1), "ende");
  }
  if (is_vowel(before) || v == 'y' || c == 'w' || c == 'x') {
    // A diphthong (ie, ei, ui, oe, y ...): only f goes to w (skryf ->
    // skrywende).
    if (c == 'f') return concat(prefix, inf.substr(0, n - 1), "wende");
    return concat(prefix, inf, "ende");
  }
  // The unstressed -el, -em, -en, -er and -ig, -ik after another syllable
  // (wandel, teken, bevestig, verduidelik) keep a single consonant.
  if ((v == 'e' && std::string_view("lmnr").find(c) != std::string_view::npos) ||
      (v == 'i' && (c == 'g' || c == 'k'))) {
    std::string_view head = inf.substr(0, n - 2);
    // the prefixes, unstressed here, before a stressed root (voorspel ->
    // voorspellende, omsingel -> omsingelende)
    for (std::string_view p : {"be", "ge", "her", "ont", "ver", "er", "agter", "deur", "om",
                               "onder", "oor", "voor"}) {
      if (head.starts_with(p)) {
        head.remove_prefix(p.size());
        break;
      }
    }
    if (has_vowel(head)) return concat(prefix, inf, "ende");
  }
  return concat(prefix, inf, std::string_view(&c, 1), "ende");
}

}  // namespace

std::optional<Parts> parts(std::string_view lemma) {
  const auto& lex = table();
  if (auto it = lex.find(lemma); it != lex.end()) return it->second;
  return std::nullopt;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The case is chosen before the particle is looked for, so "Te eet"
  // keeps its capital and is refused; after "om te " or "te " is dropped it
  // is chosen once more for the word that remains ("te EET" is "eet").
  std::string word = choose_case(text);
  std::string_view s = word;
  if (s.empty()) return std::unexpected(Error{});
  std::size_t drop = 0;
  if (s.size() > 5 && s.starts_with("om te ")) {
    drop = 6;
  } else if (s.size() >= 3 && s.starts_with("te ")) {
    drop = 3;
  }
  if (drop > 0) {
    word = choose_case(s.substr(drop));
    s = word;
  }
  if (s.find(' ') != std::string_view::npos) return std::unexpected(Error{});
  for (char32_t c : utf8::code_points(s)) {
    if (!Language::writes(c)) return std::unexpected(Error{});
  }
  Verb verb{std::string(s), Parts{}};
  if (std::optional<Parts> p = afr::parts(verb.infinitive)) {
    verb.parts = *p;
    verb.in_table = true;
  }
  return verb;
}

Table Table::build(const Verb& verb) {
  const std::string& inf = verb.infinitive;
  const Parts& p = verb.parts;
  auto copy = [](std::optional<std::string_view> v) -> std::optional<std::string> {
    if (v) return std::string(*v);
    return std::nullopt;
  };
  Table t;
  t.infinitive = inf;
  t.past = copy(p.past);
  // A separable verb takes the forms of its rest, listed or made by rule,
  // with the particle after the finite forms (hou op) and before the
  // participles and te (opgehou, ophoudende, op te hou); aflees on lees:
  // lees af, afgelees, aflesende.
  const std::string_view particle =
      p.past_participle ? particle_by_participle(inf, *p.past_participle)
                        : separable_prefix(inf);
  std::string_view rest = inf;
  std::optional<Parts> base;
  if (!particle.empty()) {
    rest.remove_prefix(particle.size());
    base = afr::parts(rest);
  }
  if (particle.empty()) {
    t.present = p.present ? std::string(*p.present) : inf;
    t.imperative = p.imperative ? std::string(*p.imperative) : inf;
    t.te_infinitive = concat("te ", inf);
  } else {
    auto finite = [&](std::optional<std::string_view> own, std::optional<std::string_view> of_base) {
      if (own) return std::string(*own);
      return concat(of_base ? *of_base : rest, " ", particle);
    };
    t.present = finite(p.present, base ? base->present : std::nullopt);
    t.imperative = finite(p.imperative, base ? base->imperative : std::nullopt);
    t.te_infinitive = concat(particle, " te ", rest);
  }
  if (p.past_participle) {
    t.past_participle = std::string(*p.past_participle);
  } else if (base && base->past_participle) {
    t.past_participle = concat(particle, *base->past_participle);
  } else {
    t.past_participle = with_ge(particle, rest);
  }
  if (p.present_participle) {
    t.present_participle = std::string(*p.present_participle);
  } else if (base && base->present_participle) {
    t.present_participle = concat(particle, *base->present_participle);
  } else {
    t.present_participle = ende(particle, rest);
  }
  if (is_modal(inf)) {
    t.present_participle.reset();
    t.imperative.reset();
    if (inf == "sal") t.past_participle.reset();
  }
  if (t.past_participle) t.perfect = concat("het ", *t.past_participle);
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::te_infinitive>("te_infinitive").means(
        "The infinitive with te, inside a separable verb (te werk, op te hou)."),
    attribute<&Table::present>("present").means(
        "Present tense, the same for every person (is for wees, het for hê); a separable "
        "particle follows the verb as in a main clause (hou op)."),
    attribute<&Table::past>("past").means(
        "Simple past, kept only by a closed set of verbs (was, had, kon, moes...); None for every "
        "other verb, whose past is the perfect."),
    attribute<&Table::perfect>("perfect").means(
        "Perfect, also the ordinary past (het + past participle); None for sal, which has no "
        "participle."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle: ge- + infinitive, after a separable prefix (opgeruim), none after an "
        "unstressed one (betaal), unless the lexicon gives another form; None for sal."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present participle in -ende, spelled as the stem requires (werkende, spelende, "
        "kloppende); None for the modals (kan, moet, mag, wil, sal)."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative, the same for singular and plural; a separable particle follows (hou op); "
        "None for the modals."),
};

}  // namespace

// Afrikaans is written in the letters a-z with the circumflex (hê, sê,
// wêreld, môre), the diaeresis (geëet, reën), the acute of emphasis and
// the grave of a few words (nè), and the hyphen of compounds and ge-SMS.
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) ||
         script::one_of(c, U"êëéèôûîïöüáóúíýòÊËÉÈÔÛÎÏÖÜÁÓÚÍÝÒ") || c == U'-';
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "AfrikaansConjugation",
      "The conjugation table of one Afrikaans verb (single forms — no\n"
      "person/number agreement). The past is periphrastic, except for a\n"
      "closed set of verbs that keep a simple past.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::afr
