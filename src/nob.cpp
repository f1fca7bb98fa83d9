#include "nob.hpp"

#include <vector>

#include "embedded.hpp"
#include "guess.hpp"
#include "python/record.hpp"
#include "lexicon.hpp"
#include "scandinavian.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::nob {

using text::concat;

namespace {

// The first variant of a field ("ble|blei" gives "ble").
std::optional<std::string_view> first(const std::vector<std::string_view>& fields,
                                      std::size_t i) {
  if (!lexicon::has_value(fields[i])) return std::nullopt;
  return fields[i].substr(0, fields[i].find('|'));
}

bool is_lemma(std::string_view text) { return parts().contains(text); }

// Bokmål writes ô in a few words (fôre, to feed) besides the shared letters.
bool is_letter(char32_t c) { return scandinavian::is_word_char(c) || c == U'ô' || c == U'Ô'; }

// The first parts of compound verbs: an+ta, av+si, gjen+inn+ta, tilbake+betale.
constexpr std::string_view kPrefixes[] = {
    "an",  "av",    "be",     "bi",   "er",     "for",    "fore", "fram",  "frem",
    "fra", "gjen",  "gjennom", "inn", "med",    "mis",    "ned",  "om",    "opp",
    "over", "på",   "sam",    "til",  "u",      "und",    "unn",  "under", "ut",
    "ved", "vel",   "etter",  "mot",  "bort",   "hjem",   "fast", "løs",   "sammen",
    "tilbake",
};

bool ends_in_vowel_e(std::string_view s) {
  return s.back() == 'e' && utf8::length(s) > 2 &&
         scandinavian::is_vowel(utf8::last_code_point(s.substr(0, s.size() - 1)));
}

// A verb whose infinitive ends in its stem vowel: sy, tro, spa, and gre,
// kle, whose only vowel is that e (no -e to drop).
bool ends_in_stem_vowel(std::string_view i) {
  const char32_t last = utf8::last_code_point(i);
  if (!scandinavian::is_vowel(last)) return false;
  if (last != U'e') return true;
  if (i.size() < 2) return false;
  for (char32_t c : utf8::code_points(i.substr(0, i.size() - 1))) {
    if (scandinavian::is_vowel(c)) return false;
  }
  return true;
}

// Past and participle of a verb without a line, guessed from the shape of
// its infinitive: skrive -> skrev, skrevet; bite -> bet, bitt; veie, pløye
// -> veide, pløyde; true -> truet; sy, tro, gre -> sydde, sydd; studere ->
// studerte, studert; stille, kjenne -> stilte, kjente; leve -> levde, levd;
// dele, lese, kjøpe -> delte, leste, kjøpte; stryke -> strøk, strøket;
// anything else (kaste, rulle) -> kastet, kastet.
struct Weak {
  std::string past;
  std::string participle;
};

// A one-syllable verb in -ide, -ipe, -ite, -ike, -ige or -ive is strong,
// like skrive (skrev, skrevet) and bite (bet, bitt).
bool is_strong_i(std::string_view i) {
  if (i.size() < 4 || i.back() != 'e' || i[i.size() - 3] != 'i') return false;
  const char c = i[i.size() - 2];
  if (std::string_view("dptkgv").find(c) == std::string_view::npos) return false;
  for (char b : i.substr(0, i.size() - 3)) {
    if (static_cast<unsigned char>(b) >= 0x80 ||
        scandinavian::is_vowel(static_cast<unsigned char>(b))) {
      return false;
    }
  }
  return true;
}

// A one-syllable verb in -yke, -ype, -yte or -yve is strong, like stryke
// (strøk, strøket), fyke (føk, føket), krype (krøp, krøpet) and snyte
// (snøt, snytt): y becomes ø in the past; the participle of a t-verb is
// the stem with its t doubled, the others add -et to the past.
bool is_strong_y(std::string_view i) {
  if (i.size() < 4 || i.back() != 'e' || !i.substr(0, i.size() - 2).ends_with('y')) return false;
  const char c = i[i.size() - 2];
  if (std::string_view("kptv").find(c) == std::string_view::npos) return false;
  for (char b : i.substr(0, i.size() - 3)) {
    if (static_cast<unsigned char>(b) >= 0x80 ||
        scandinavian::is_vowel(static_cast<unsigned char>(b))) {
      return false;
    }
  }
  return true;
}

// The forms that the infinitive's shape settles whatever the verbs with
// its ending do: a diphthong or stem vowel before the ending, or a strong
// i- or y-verb.
std::optional<Weak> shape_forms(std::string_view i) {
  if (i.ends_with("eie") || i.ends_with("øye")) {
    const std::string_view s = i.substr(0, i.size() - 1);
    return Weak{concat(s, "de"), concat(s, "d")};
  }
  if (ends_in_vowel_e(i)) {
    std::string s = concat(i.substr(0, i.size() - 1), "et");
    return Weak{s, s};
  }
  if (ends_in_stem_vowel(i)) return Weak{concat(i, "dde"), concat(i, "dd")};
  if (is_strong_i(i)) {
    const std::string_view onset = i.substr(0, i.size() - 3);
    const std::string_view c = i.substr(i.size() - 2, 1);
    std::string past = concat(onset, "e", c);
    if (c == "d" || c == "t") return Weak{past, concat(i.substr(0, i.size() - 1), c)};
    return Weak{past, concat(past, "et")};
  }
  if (is_strong_y(i)) {
    const std::string_view onset = i.substr(0, i.size() - 3);
    const std::string_view c = i.substr(i.size() - 2, 1);
    std::string past = concat(onset, "ø", c);
    if (c == "t") return Weak{past, concat(i.substr(0, i.size() - 1), c)};
    return Weak{past, concat(past, "et")};
  }
  return std::nullopt;
}

// The weak class that the end of a stem without a shape class tells.
Weak class_forms(std::string_view i) {
  std::string_view s = scandinavian::stem(i);
  if (utf8::length(i) > 4 && i.ends_with("ere")) return {concat(s, "te"), concat(s, "t")};
  if (s.size() >= 2) {
    const char a = s[s.size() - 2];
    const char b = s.back();
    // A double l after i, or nn after e or y, takes -te: stille, stilte;
    // kjenne, kjente; begynne, begynte.  Not so drille, trille (trillet),
    // nor after the other vowels (rulle, hylle, danne, minne: -et), where
    // the verbs with the same ending may say otherwise (fylle, fylte).
    const bool te_double = b == 'l' ? s.ends_with("ill") && !s.ends_with("rill")
                                    : s.ends_with("enn") || s.ends_with("ynn");
    // -ylde takes -te (skylde, skyldte; fylde).
    if (s.ends_with("yld")) return {concat(s, "te"), concat(s, "t")};
    if (a == b && te_double) {
      std::string_view single = s.substr(0, s.size() - 1);
      return {concat(single, "te"), concat(single, "t")};
    }
    const char32_t vowel = utf8::last_code_point(s.substr(0, s.size() - 1));
    if (scandinavian::is_vowel(vowel) && b == 'v') return {concat(s, "de"), concat(s, "d")};
    // A single l, n, r or s (or k, p after a vowel other than a, m after
    // i: lime, limte; besvime) after a long vowel: the -te class.
    if (scandinavian::is_vowel(vowel) &&
        (b == 'l' || b == 'n' || b == 'r' || b == 's' || (b == 'm' && vowel == U'i') ||
         ((b == 'k' || b == 'p') && vowel != U'a'))) {
      return {concat(s, "te"), concat(s, "t")};
    }
  }
  std::string et = concat(s, "et");
  return {et, et};
}

const guess::Table& guesser() {
  static const guess::Table table(embedded::text("nob/guess.tsv"));
  return table;
}

// The past that the verbs with the ending of `i` take, when it is a weak
// past of i's own stem (kastet; kjøpte, fylte from fylle; levde; holdt from
// holde), with the participle it makes (kastet; kjøpt, fylt; levd; holdt);
// nothing for a strong past, which only a line or the rules give.
std::optional<Weak> guessed_weak(std::string_view i, std::span<const std::string_view> edits) {
  if (edits.empty() || ends_in_stem_vowel(i) || ends_in_vowel_e(i)) return std::nullopt;
  std::optional<std::string> past = guess::apply(i, edits[0]);
  if (!past) return std::nullopt;
  const std::string_view s = scandinavian::stem(i);
  if (s.size() == i.size()) return std::nullopt;
  const std::string_view p = *past;
  auto is = [&](std::string_view base, std::string_view ending) {
    return p.size() == base.size() + ending.size() && p.starts_with(base) && p.ends_with(ending);
  };
  if (is(s, "et")) return Weak{std::string(p), std::string(p)};
  // holde, holdt; the other stems in d take -te (skylde, skyldte; melde).
  if (is(s, "t") && s.ends_with("old")) return Weak{std::string(p), std::string(p)};
  if (is(s, "t") && s.ends_with('d')) return Weak{concat(p, "e"), std::string(p)};
  std::string_view single = s;
  if (s.size() >= 2 && s[s.size() - 1] == s[s.size() - 2]) single.remove_suffix(1);
  for (std::string_view base : {s, single}) {
    if (is(base, "te") || is(base, "de")) {
      return Weak{std::string(p), std::string(p.substr(0, p.size() - 1))};
    }
  }
  return std::nullopt;
}

// The rules' past and participle, except that where the verbs with the
// same ending take a weak past of their own (trille, trillet; feire,
// feiret; holde, holdt; slenge, slengte) it wins over the rules' class;
// the default line (kastet) only where the rules fall back on it too.  The
// shape classes (bo, dreie, skrive, stryke) keep the rules' forms.
Weak weak(std::string_view i, std::span<const std::string_view> edits) {
  if (std::optional<Weak> shaped = shape_forms(i)) return std::move(*shaped);
  Weak rules = class_forms(i);
  if (edits.empty()) return rules;
  static const std::span<const std::string_view> fallback = guesser().edits_for("");
  const bool by_ending = edits.data() != fallback.data();
  if (by_ending || rules.past == concat(scandinavian::stem(i), "et")) {
    if (auto guessed = guessed_weak(i, edits)) return std::move(*guessed);
  }
  return rules;
}

std::string imperative(std::string_view i) {
  if (ends_in_vowel_e(i)) return std::string(i.substr(0, i.size() - 1));  // dreie -> drei
  if (ends_in_stem_vowel(i)) return std::string(i);                         // gre -> gre
  std::string_view s = scandinavian::stem(i);
  if (s.ends_with("mm")) s.remove_suffix(1);  // komme -> kom: no word ends in -mm
  return std::string(s);
}

}  // namespace

const std::unordered_map<std::string_view, Parts>& parts() {
  static const std::unordered_map<std::string_view, Parts> table = [] {
    std::unordered_map<std::string_view, Parts> map;
    lexicon::for_each_line(embedded::text("nob/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      if (f.size() < 7) return;
      map.insert_or_assign(f[0], Parts{first(f, 1), first(f, 2), first(f, 3), first(f, 4),
                                       first(f, 5), first(f, 6)});
    });
    return map;
  }();
  return table;
}

namespace {

// The words that may follow a verb in its citation: the reflexive pronoun
// and the particles of particle verbs.
constexpr std::string_view kParticles[] = {
    "seg", "av", "bort", "etter", "fast", "forbi", "fra", "fram", "frem", "gjennom",
    "hen", "hjem", "igjen", "igjennom", "ihjel", "inn", "inne", "løs", "med", "mot",
    "ned", "om", "opp", "oppe", "over", "på", "rundt", "sammen", "sønder", "til",
    "tilbake", "under", "unna", "ut", "ute", "vekk",
};

// A compound on a verb whose line gives a past of its own (a strong or
// irregular verb) after a first part of any two letters or more with a
// vowel: bo+sette (bosatte), hær+ta (hærtok), glide+fly (glidefløy).  The
// base is four letters or more, or ends in a stressed vowel (ta, slå):
// a shorter base in -e would read spise as spi+se.  The longest base wins.
std::optional<std::size_t> strong_compound_head(std::string_view word) {
  const auto& table = parts();
  bool vowel = false;
  std::size_t letters = 0;
  for (std::size_t cut = 0; cut < word.size();) {
    const utf8::Decoded d = utf8::decode(word, cut);
    vowel = vowel || scandinavian::is_vowel(d.code_point);
    cut += d.length;
    ++letters;
    if (letters < 2 || !vowel || cut >= word.size()) continue;
    const std::string_view base = word.substr(cut);
    const std::size_t length = utf8::length(base);
    if (length < 2) break;
    if (length < 4 && (base.back() == 'e' || !scandinavian::is_vowel(utf8::last_code_point(base))))
      continue;
    auto it = table.find(base);
    if (it != table.end() && it->second.past) return cut;
  }
  return std::nullopt;
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  std::optional<scandinavian::Phrase> phrase =
      scandinavian::analyse_phrase(text, "å ", is_lemma, is_letter, kParticles);
  if (!phrase) return std::unexpected(Error{});
  Verb verb;
  verb.infinitive = std::move(phrase->verb);
  verb.tail = std::move(phrase->tail);
  const auto& table = nob::parts();
  auto it = table.find(verb.infinitive);
  if (it == table.end()) {
    if (auto head = scandinavian::compound_head(verb.infinitive, kPrefixes, is_lemma)) {
      verb.head = *head;
      it = table.find(verb.base());
    } else if (auto strong = strong_compound_head(verb.infinitive)) {
      verb.head = *strong;
      it = table.find(verb.base());
    }
  }
  if (it != table.end()) {
    verb.parts = it->second;
    verb.in_table = true;
  } else if (verb.head == 0 && verb.infinitive.ends_with('e')) {
    verb.guessed = guesser().edits_for(verb.infinitive);
  }
  return verb;
}

namespace {

bool is_attested(std::string_view word) { return lexicon::attested("nob", word); }

}  // namespace

bool Language::known(const Verb& verb) {
  return verb.in_table || scandinavian::known_in_source(verb.infinitive, kPrefixes, is_attested) ||
         (!verb.tail.empty() && is_attested(text::concat(verb.infinitive, verb.tail)));
}

bool Verb::is_s_verb() const { return scandinavian::is_s_verb(infinitive); }

std::string Verb::with_head(std::string_view form) const {
  return concat(std::string_view(infinitive).substr(0, head), form);
}

std::optional<std::string> Verb::active(Form form) const {
  const std::string_view i = base();
  if (is_s_verb()) {
    // A deponent keeps the past and participle its line gives (lykkes:
    // lyktes, lykkes) and its present participle only from there too.
    switch (form) {
      case Form::Past:
        if (parts.past) return with_head(*parts.past);
        return deponent_past(false);
      case Form::PastParticiple:
        if (parts.past_participle) return with_head(*parts.past_participle);
        return deponent_past(true);
      case Form::PresentParticiple:
        if (parts.present_participle) return with_head(*parts.present_participle);
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }
  switch (form) {
    case Form::Present:
      return parts.present ? with_head(*parts.present) : with_head(concat(i, "r"));
    case Form::Past:
      if (parts.past) return with_head(*parts.past);
      return with_head(weak(i, guessed).past);
    case Form::Imperative:
      return with_head(parts.imperative ? std::string(*parts.imperative) : imperative(i));
    case Form::PresentParticiple:
      if (parts.present_participle) return with_head(*parts.present_participle);
      return with_head(scandinavian::present_participle(i));
    case Form::PastParticiple:
      if (parts.past_participle) return with_head(*parts.past_participle);
      return with_head(weak(i, guessed).participle);
  }
  return std::nullopt;
}

// A deponent without a line takes the weak past of the verb without its s,
// with the s: syne, synte -> synes, syntes, har syntes; trives, trivdes;
// of the first class the past in -edes and the participle the infinitive
// (ferdes, ferdedes, har ferdes).  A deponent in -ss (slåss) has none.
std::optional<std::string> Verb::deponent_past(bool participle) const {
  const std::string_view i = base();
  if (i.size() < 3 || !i.ends_with("es") || i[i.size() - 3] == 's') return std::nullopt;
  const std::string_view active = i.substr(0, i.size() - 1);
  const Weak forms = weak(active, guesser().edits_for(active));
  if (forms.past == concat(scandinavian::stem(active), "et")) {
    if (participle) return with_head(i);
    return with_head(concat(scandinavian::stem(active), "edes"));
  }
  return with_head(concat(forms.past, "s"));
}

std::optional<std::string> Verb::passive() const {
  // "være" has no s-passive (*væres* is not its form).
  if (infinitive == "være") return std::nullopt;
  if (parts.present_passive) return with_head(*parts.present_passive);
  if (is_s_verb()) return infinitive;
  return concat(infinitive, "s");
}

Table Table::build(const Verb& verb) {
  Table t;
  t.infinitive = verb.infinitive;
  t.present = verb.is_s_verb() ? verb.passive() : verb.active(Form::Present);
  t.past = verb.active(Form::Past);
  t.past_participle = verb.active(Form::PastParticiple);
  t.imperative = verb.active(Form::Imperative);
  t.present_participle = verb.active(Form::PresentParticiple);
  t.present_passive = verb.passive();
  if (!verb.tail.empty()) {
    // A particle verb is written in two words in every form (går av, har
    // gått av); a table without persons keeps "seg", and a reflexive verb
    // has no passive.
    t.infinitive.append(verb.tail);
    for (auto* form : {&t.present, &t.past, &t.past_participle, &t.imperative,
                       &t.present_participle, &t.present_passive}) {
      if (*form) (*form)->append(verb.tail);
    }
    if (scandinavian::has_word(verb.tail, "seg")) t.present_passive.reset();
  }
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive, as the verb is cited (without \"å\"), with the words that follow the verb of a particle or reflexive verb (ta på seg); every form keeps those words after it."),
    attribute<&Table::present>("present").means("Present tense, the same for every person."),
    attribute<&Table::past>("past").means(
        "Past tense (preteritum), the same for every person; None for an s-verb (deponent) whose past is not known."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle (perfektum partisipp, used with \"ha\" for the perfect); None for an s-verb whose participle is not known."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative; None for a verb without one (a deponent such as lykkes)."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present participle (in -ende); None for a verb without one (a deponent such as lykkes)."),
    attribute<&Table::present_passive>("present_passive").means(
        "S-passive present (in -s); None for a verb without a passive (være, a reflexive verb such as ta på seg)."),
};

}  // namespace

bool Language::writes(char32_t c) { return is_letter(c); }

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "NorwegianConjugation",
      "The full conjugation table of one Norwegian Bokmål verb (single\n"
      "forms — no person/number agreement).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::nob
