/*
 * Turns a German citation into a Verb tree and derives every finite, participial, imperative and
 * analytic form from it. The Analyser drops a leading "zu", splits the last word from a "sich" or
 * phrase head, then resolves each word in order as a tabulated special verb, a lexicon entry, a
 * listed weak verb, a prefix override, a prefix split, and finally a regular weak verb. Each form
 * method recurses down the base chain and joins the result with the head; a leaf takes its forms
 * from its Special table, from its LexEntry stems, or from its regular stem plus endings.
 * AnalyticForms precomputes the auxiliary finite forms and the per-person tails so that each
 * analytic cell is a single concatenation.
 */
#include "deu/mod.hpp"

#include <initializer_list>
#include <utility>

#include "../lexicon.hpp"  // attested verbs (not deu/lexicon.hpp)
#include "deu/orthography.hpp"
#include "deu/prefix.hpp"
#include "unicode.hpp"
#include "text.hpp"

namespace zelvo::deu {

namespace {

using lexicon::LexEntry;
using lexicon::Lexicon;
using lexicon::VerbClass;
using orthography::attach;

// Each six-cell array runs ich, du, er, wir, ihr, sie; the last field says whether the verb's own
// auxiliary is sein, so tun takes haben.
constexpr Special kTun{
    "tun",
    {"tue", "tust", "tut", "tun", "tut", "tun"},
    {"tat", "tatest", "tat", "taten", "tatet", "taten"},
    {"tue", "tuest", "tue", "tuen", "tuet", "tuen"},
    {"täte", "tätest", "täte", "täten", "tätet", "täten"},
    "tuend",
    "getan",
    {"tu", "tut"},
    false,
};

constexpr Special kWerden{
    "werden",
    {"werde", "wirst", "wird", "werden", "werdet", "werden"},
    {"wurde", "wurdest", "wurde", "wurden", "wurdet", "wurden"},
    {"werde", "werdest", "werde", "werden", "werdet", "werden"},
    {"würde", "würdest", "würde", "würden", "würdet", "würden"},
    "werdend",
    "geworden",
    {"werde", "werdet"},
    true,
};

constexpr Special kSein{
    "sein",
    {"bin", "bist", "ist", "sind", "seid", "sind"},
    {"war", "warst", "war", "waren", "wart", "waren"},
    {"sei", "seist", "sei", "seien", "seiet", "seien"},
    {"wäre", "wärest", "wäre", "wären", "wäret", "wären"},
    "seiend",
    "gewesen",
    {"sei", "seid"},
    true,
};

// Any word other than these three yields nullptr, and the analysis goes on to the lexicon.
const Special* find_special(std::string_view word) {
  for (const Special* s : {&kTun, &kWerden, &kSein}) {
    if (s->infinitive == word) return s;
  }
  return nullptr;
}

using Endings = std::array<std::string_view, 6>;
constexpr Endings kPresentEndings = {"e", "st", "t", "en", "t", "en"};
constexpr Endings kKonjunktivEndings = {"e", "est", "e", "en", "et", "en"};
constexpr Endings kWeakPreteriteEndings = {"te", "test", "te", "ten", "tet", "ten"};
// Strong preterites take no ending in the first and third singular: ich ging, er ging.
constexpr Endings kStrongPreteriteEndings = {"", "st", "", "en", "t", "en"};
constexpr Endings kReflexive = {"mich", "dich", "sich", "uns", "euch", "sich"};

// Real verbs carry at most three or four prefixes; past this depth a word
// is no longer searched for prefixes (and hostile input cannot exhaust the
// stack).
constexpr std::size_t kMaxDepth = 12;

// "ß" is two bytes in UTF-8, so it is compared as a string rather than as a char.
bool ends_in_s_sound(std::string_view s) {
  return s.ends_with('s') || s.ends_with('x') || s.ends_with('z') || s.ends_with("ß");
}

// Folds ASCII letters only, so "ZU", "Zu" and "zU" all equal "zu".
bool ascii_iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// ASCII bytes are tested directly, and only multi-byte sequences are decoded, so a word such as
// "Ärgern" is found to need lower-casing.
bool has_uppercase(std::string_view word) {
  std::size_t pos = 0;
  while (pos < word.size()) {
    const unsigned char b = static_cast<unsigned char>(word[pos]);
    if (b < 0x80) {
      if (b >= 'A' && b <= 'Z') return true;
      ++pos;
      continue;
    }
    const utf8::Decoded d = utf8::decode(word, pos);
    if (unicode::is_uppercase(d.code_point)) return true;
    pos += d.length;
  }
  return false;
}

constexpr std::string_view kWieder = "wieder";

// A form of the base joined with the head.
std::string join_head(const Head& head, std::string_view form, std::string_view pronoun) {
  // Separable and phrase heads follow the form after a blank ("stehe auf"), while inseparable and
  // fused heads are glued on in front.
  switch (head.separability) {
    case Separability::Inseparable:
    case Separability::Fused:
      return text::concat(head.text, form);
    case Separability::Reflexive:
      return insert_after_finite(form, pronoun);
    case Separability::Separable:
      // "wieder" before a second particle stays a word of its own after the
      // finite verb (stelle wieder her, baue wieder auf), though the
      // participle and zu-infinitive write the two as one (wiederhergestellt).
      if (head.text.size() > kWieder.size() && head.text.starts_with(kWieder)) {
        return text::concat(form, " ", kWieder, " ", std::string_view(head.text).substr(kWieder.size()));
      }
      break;
    case Separability::Phrase:
      break;
  }
  return text::concat(form, " ", head.text);
}

bool is_separable_or_fused(Separability k) {
  return k == Separability::Separable || k == Separability::Fused;
}

class Analyser {
 public:
  explicit Analyser(const Lexicon& lex) : lex_(lex) {}

  // Zu-infinitives, reflexive and phrasal verbs; then one word.
  std::expected<Verb, Error> text(std::string t) {
    // Only one leading "zu " or "Zu " is removed; other spellings are handled by the check on the
    // head below.
    if (t.starts_with("zu ") || t.starts_with("Zu ")) t.erase(0, 3);
    // Everything before the last blank is the head and the last word is the verb: "Rad fahren"
    // gives the head "Rad" and the verb "fahren".
    const std::size_t blank = t.rfind(' ');
    if (blank == std::string::npos) return word(std::move(t), 0, true);

    std::string head_part = t.substr(0, blank);
    std::string tail = t.substr(blank + 1);
    // "Rad zu fahren" and "sich zu freuen" lose the "zu" before the head is classified.
    if (head_part.ends_with(" zu")) head_part.resize(head_part.size() - 3);
    // A head that is only "zu" in a case the first check missed, such as "ZU gehen", leaves just
    // the verb.
    if (ascii_iequals(head_part, "zu")) return word(std::move(tail), 0, true);

    // Only "sich" is normalised; a phrase head keeps its spelling, so the capital of a noun such
    // as "Rad" survives.
    Head head = ascii_iequals(head_part, "sich")
                    ? Head{"sich", Separability::Reflexive}
                    : Head{std::move(head_part), Separability::Phrase};
    auto base = word(std::move(tail), 0, true);
    if (!base) return base;
    Verb v;
    v.infinitive = text::concat(head.text, " ", base->infinitive);
    v.head = std::move(head);
    v.base = std::make_unique<Verb>(std::move(*base));
    v.lexicon = &lex_;
    return v;
  }

  // One word.  `use_override` is false only when the word is analysed for
  // a prefix override of its own whose prefix is empty.
  std::expected<Verb, Error> word(std::string w, std::size_t depth, bool use_override) {
    // Only the verb word is lower-cased, never a phrase head.
    if (has_uppercase(w)) w = unicode::to_lower(w);

    if (const Special* s = find_special(w)) {
      Verb v;
      v.entry = s;
      // Strips trailing n's: "tun" gives "tu", "sein" gives "sei", "werden" gives "werde".
      v.stem = w.substr(0, w.find_last_not_of('n') + 1);
      v.infinitive = std::move(w);
      v.in_table = true;
      v.lexicon = &lex_;
      return v;
    }
    if (const LexEntry* e = lex_.lookup(w)) {
      // A strong, mixed or preterite-present verb still gets the regular analysis for its stem and
      // flags, and fails if that analysis refuses the word.
      auto v = Verb::weak(w, lex_);
      if (v) {
        v->entry = e;
        v->in_table = true;
      }
      return v;
    }
    if (lex_.is_weak(w)) {
      auto v = Verb::weak(w, lex_);
      if (v) v->in_table = true;
      return v;
    }

    // Past the depth limit no override or split is tried, and the word falls through to the
    // regular analysis.
    if (depth < kMaxDepth) {
      if (const lexicon::DualOverride* o = use_override ? lex_.dual_override(w) : nullptr) {
        std::string rest = w.substr(o->prefix.size());
        std::expected<Verb, Error> base =
            o->weak ? Verb::weak(rest, lex_) : word(std::move(rest), depth + 1, !o->prefix.empty());
        if (!base) return base;
        auto v = combine(o->prefix, o->separability, std::move(*base), o->participle, depth);
        if (v) v->in_table = true;
        return v;
      }
      auto plausible = [this](std::string_view b) { return plausible_base(b, lex_); };
      // The predicate lets the split accept only a base that plausible_base approves; the base is
      // then analysed recursively.
      if (auto s = prefix::split(w, plausible)) {
        auto base = word(std::string(s->base), depth + 1, true);
        if (!base) return base;
        return combine(s->prefix, s->separability, std::move(*base), std::nullopt, depth);
      }
    }
    return Verb::weak(w, lex_);
  }

 private:
  std::expected<Verb, Error> combine(std::string_view p, Separability k, Verb b,
                                     std::optional<std::string_view> participle,
                                     std::size_t depth) {
    std::string head;
    Verb inner;
    // Two prefixes in a row fuse into one head (vorbei + kommen, be + auf +
    // tragen) unless a separable or fused prefix stands before an
    // inseparable one
    // (an + erkennen keeps "erkenne an"; ur + auf + führen gives the
    // fused head "urauf").
    const bool fuse = b.head && ((b.head->separability == Separability::Separable) ||
                                 k == Separability::Inseparable);
    if (fuse) {
      head = text::concat(p, b.head->text);
      inner = std::move(*b.base);
    } else {
      head = std::string(p);
      inner = std::move(b);
    }
    // aufzustehen is the zu-infinitive of aufstehen; hinzu and dazu are
    // prefixes of their own.
    if (is_separable_or_fused(k) && head.size() >= 3 && head.ends_with("zu") &&
        head != "dazu" && head != "hinzu") {
      head.resize(head.size() - 2);
      return word(text::concat(head, inner.infinitive), depth + 1, true);
    }
    // An empty separable or fused head would only leave a stray blank or
    // misplace "zu": the verb stays unsplit.
    if (head.empty() && k != Separability::Inseparable) {
      if (participle) inner.participle = participle;
      return inner;
    }
    Verb v;
    v.infinitive = text::concat(head, inner.infinitive);
    v.head = Head{std::move(head), k};
    v.participle = participle;
    v.base = std::make_unique<Verb>(std::move(inner));
    v.lexicon = &lex_;
    return v;
  }

  const Lexicon& lex_;
};

// The auxiliary analysed as a verb; a regular verb should a (test) lexicon
// ever make its analysis fail.
Verb analyse_auxiliary(std::string_view word, const Lexicon& lex) {
  // Uses the full analysis, and the regular weak analysis only when that fails.
  auto v = Verb::from_infinitive(word, lex);
  if (v) return std::move(*v);
  auto w = Verb::weak(word, lex);
  return std::move(*w);
}

// "birst" stays as it is, "lies" gives "liest" and "nimm" gives "nimmst".
std::string second_singular(std::string_view p) {
  if (p.size() > 1 && p.ends_with("st")) return std::string(p);  // birst
  if (ends_in_s_sound(p)) return text::concat(p, "t");                 // liest, isst
  return text::concat(p, "st");
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text, const Lexicon& lex) {
  // Each Verb keeps a pointer to `lex`, so the lexicon must outlive every Verb analysed with it.
  return Analyser(lex).text(std::string(text));
}

std::expected<Verb, Error> Verb::weak(std::string_view word, const Lexicon& lex) {
  const std::optional<StemAnalysis> a = analyse_stem(word);
  // The error carries the word whose stem was refused, which may be only the base of a prefixed
  // verb.
  if (!a) return std::unexpected(Error{Error::Kind::InvalidInfinitive, std::string(word)});
  Verb v;
  v.stem = std::string(a->stem);
  v.infinitive = std::string(word);
  v.el_er = a->el_er;
  v.ieren = a->ieren;
  v.consonant_ien = a->consonant_ien;
  v.lexicon = &lex;
  return v;
}

const LexEntry* Verb::lex_entry() const {
  const auto* e = std::get_if<const LexEntry*>(&entry);
  return e ? *e : nullptr;
}

const Special* Verb::special() const {
  const auto* s = std::get_if<const Special*>(&entry);
  return s ? *s : nullptr;
}

std::string Verb::conjugate(Tense tense, Mood mood, Person person, Number number) const {
  return form(tense, mood, features::position(person, number));
}

std::string Verb::form(Tense tense, Mood mood, int f) const {
  // For "aufstehen" in the present with f 0, the base gives "stehe" and the head joins it as
  // "stehe auf".
  if (head) return join_head(*head, base->form(tense, mood, f), kReflexive[f]);
  if (const Special* s = special()) {
    switch (mood) {
      case Mood::Indicative:
        return std::string(tense == Tense::Present ? s->present[f] : s->preterite[f]);
      case Mood::Konjunktiv1:
        return std::string(s->konjunktiv1[f]);
      case Mood::Konjunktiv2:
        return std::string(s->konjunktiv2[f]);
    }
  }
  const LexEntry* e = lex_entry();
  if (mood == Mood::Konjunktiv2) {
    // Konjunktiv II of a weak verb is its preterite; strong and mixed
    // verbs take their own (usually umlauted) stem.
    if (!e) return preterite_indicative(f);
    return attach(e->konj2, kKonjunktivEndings[f], false, true);
  }
  if (mood == Mood::Indicative && tense == Tense::Past) return preterite_indicative(f);
  // The lexicon's present stem replaces only indicative singular forms; every other cell falls
  // through to the regular stem.
  if (mood == Mood::Indicative && e && e->pres) {
    const std::string_view p = *e->pres;
    if (e->verb_class == VerbClass::PreteritePresent) {
      // Preterite-presents use the bare stem for ich and er and second_singular for du: "kann",
      // "kannst".
      if (f == 0 || f == 2) return std::string(p);  // ich kann, er kann
      if (f == 1) return second_singular(p);
    } else {
      if (f == 1) return second_singular(p);
      // The third singular takes "t" unless the stem already ends in it: "nimm" gives "nimmt".
      if (f == 2) return p.ends_with('t') || p.ends_with("th") ? std::string(p) : text::concat(p, "t");
    }
  }
  // The first and third plural equal the infinitive in both the present and Konjunktiv I, so
  // "wandern" needs no stem-and-ending rule.
  if (f == 3 || f == 5) return infinitive;
  const Endings& endings = mood == Mood::Indicative ? kPresentEndings : kKonjunktivEndings;
  return attach(stem, endings[f], el_er, consonant_ien);
}

std::string Verb::preterite_indicative(int f) const {
  // With a head the call goes through form, which joins the base's preterite with the head.
  if (head) return form(Tense::Past, Mood::Indicative, f);
  if (const Special* s = special()) return std::string(s->preterite[f]);
  if (const LexEntry* e = lex_entry()) {
    const std::string_view p = e->pret;
    std::string_view ending;
    // Mixed and preterite-present verbs put e-endings on their preterite stem, whereas strong
    // verbs take the bare stem in the singular.
    if (e->verb_class != VerbClass::Strong) {
      ending = kKonjunktivEndings[f];  // brannte, konnte
    } else if (f == 1 && ends_in_s_sound(p)) {
      return text::concat(p, "est");  // lasest, aßest
    } else {
      ending = kStrongPreteriteEndings[f];
    }
    return attach(p, ending, false, true);
  }
  // Weak verbs add "te" and its person endings to the regular stem.
  return attach(stem, kWeakPreteriteEndings[f], el_er, consonant_ien);
}

std::string Verb::past_participle() const {
  // An override from a prefix entry wins over everything below, including the head rules.
  if (participle) return std::string(*participle);
  if (head) {
    const std::string q = base->past_participle();
    switch (head->separability) {
      case Separability::Separable:
      case Separability::Fused:
        return text::concat(head->text, q);
      case Separability::Inseparable:
        // ver + gestanden gives verstanden
        return text::concat(head->text,
                      q.size() > 1 && q.starts_with("ge") ? std::string_view(q).substr(2) : q);
      case Separability::Phrase:
      case Separability::Reflexive:
        break;
    }
    return text::concat(head->text, " ", q);
  }
  if (const LexEntry* e = lex_entry()) return std::string(e->part2);
  if (const Special* s = special()) return std::string(s->past_participle);
  // A weak participle is the stem plus "t" with "ge-" in front, except for -ieren verbs: "gemacht"
  // but "studiert".
  std::string w = attach(stem, "t", el_er, consonant_ien);
  if (ieren) return w;
  return text::concat("ge", w);
}

std::string Verb::present_participle() const {
  if (head) {
    const std::string q = base->present_participle();
    // Only a phrase or reflexive head is written as a separate word ("sich freuend"); prefixes are
    // glued on.
    if (head->separability == Separability::Phrase ||
        head->separability == Separability::Reflexive) {
      return text::concat(head->text, " ", q);
    }
    return text::concat(head->text, q);  // antuend, daseiend
  }
  if (const Special* s = special()) return std::string(s->present_participle);
  return text::concat(infinitive, "d");
}

std::optional<std::string> Verb::imperative(bool plural) const {
  if (head) {
    std::optional<std::string> b = base->imperative(plural);
    if (!b) return std::nullopt;
    // The reflexive pronoun of an imperative is "dich" or "euch", and the other heads join as in
    // the finite forms.
    return join_head(*head, *b, plural ? "euch" : "dich");
  }
  if (const Special* s = special()) return std::string(s->imperative[plural ? 1 : 0]);
  const LexEntry* e = lex_entry();
  // The modals have no imperative.
  const bool none = e && e->verb_class == VerbClass::PreteritePresent && !e->imp;
  if (plural) {
    if (none) return std::nullopt;
    // The plural imperative is the ihr form of the present indicative.
    return form(Tense::Present, Mood::Indicative, 4);
  }
  if (e && e->imp) return std::string(*e->imp);
  if (none) return std::nullopt;
  return imperative_sg_default();
}

std::string Verb::imperative_sg_default() const {
  // A weak_imp row is looked up by the full infinitive and wins over the rules below.
  if (auto w = lexicon->weak_imp_override(infinitive)) return std::string(*w);
  // An e is added after -el/-er stems, -ieren verbs, -igen verbs and stems needing epenthesis;
  // every other stem is used bare, as in "mach".
  if (el_er || ieren || infinitive.ends_with("igen") || orthography::needs_epenthesis(stem)) {
    return attach(stem, "e", el_er, consonant_ien);  // sammle, rede, entschuldige
  }
  return stem;
}

std::string Verb::imperative_with_pronoun(std::string_view pronoun, Person person) const {
  // For "aufstehen" in the first plural this gives "stehen auf", and the pronoun then goes after
  // the first word: "stehen wir auf".
  const std::string f =
      form(Tense::Present, Mood::Konjunktiv1, features::position(person, Number::Plural));
  const std::size_t blank = f.find(' ');
  if (blank == std::string::npos) return text::concat(f, " ", pronoun);
  std::string out = f.substr(0, blank + 1);
  out += pronoun;
  out += std::string_view(f).substr(blank);
  return out;
}

std::string Verb::zu_infinitive() const {
  if (head) {
    switch (head->separability) {
      case Separability::Separable:
      case Separability::Fused:
        // The separable "auf" gives "aufzustehen", with "zu" between head and base.
        return text::concat(head->text, "zu", base->infinitive);  // aufzustehen
      case Separability::Phrase:
      case Separability::Reflexive:
        // sich anzuziehen: the base places its own "zu"
        if (base->head && is_separable_or_fused(base->head->separability)) {
          return text::concat(head->text, " ", base->zu_infinitive());
        }
        // An inseparable head falls through to "zu verstehen", while a phrase head gives "Rad zu
        // fahren".
        return text::concat(head->text, " zu ", base->infinitive);
      case Separability::Inseparable:
        break;
    }
  }
  return text::concat("zu ", infinitive);
}

std::string Verb::perfect_infinitive() const {
  // For example "gegangen sein" or "gefreut haben".
  return text::concat(past_participle(), " ", auxiliary());
}

namespace {

// Appends `text` with a leading "sich" of a reflexive verb agreeing with
// person f: sich gefreut -> mich gefreut.
void append_agreed(std::string& out, const Verb& v, std::string_view text, int f) {
  // Replaces only a leading "sich " of a reflexive verb, so "sich gefreut" at f 0 becomes "mich
  // gefreut"; all other text is appended unchanged.
  if (v.head && v.head->separability == Separability::Reflexive && text.size() > 4 &&
      text.starts_with("sich ")) {
    out += kReflexive[f];
    out += ' ';
    out += text.substr(5);
    return;
  }
  out += text;
}

}  // namespace

std::string Verb::agree_reflexive(std::string_view text, Person person, Number number) const {
  std::string out;
  append_agreed(out, *this, text, features::position(person, number));
  return out;
}

bool Verb::takes_sein() const {
  // The walk runs from the outermost node inward, so the first auxiliary override found wins.
  // Below that, only the innermost verb decides through its entry or its Special flag, and haben
  // is the default.
  for (const Verb* v = this; v; v = v->base.get()) {
    if (auto a = v->lexicon->aux_override(v->infinitive)) return *a;
    if (!v->base) {
      if (const LexEntry* e = v->lex_entry()) return e->aux;
      if (const Special* s = v->special()) return s->sein;
      return false;
    }
  }
  return false;
}

bool Verb::known() const {
  for (const Verb* v = this; v; v = v->base.get()) {
    // Any level that is in the table, overrides the auxiliary or is attested counts, so a new
    // prefix over a known base is known.
    if (v->in_table || v->lexicon->aux_override(v->infinitive)) return true;
    // The source lists phrases as written ("Rad fahren") and prefixed
    // verbs whole, so each level is looked up as it stands.
    if (::zelvo::lexicon::attested("deu", v->infinitive)) return true;
  }
  return false;
}

std::string Verb::analytic(Analytic kind, Mood mood, Person person, Number number) const {
  return AnalyticForms(*this).form(kind, mood, features::position(person, number));
}

AuxiliaryForms::AuxiliaryForms(const Verb& verb) {
  for (int tense = 0; tense < 2; ++tense) {
    for (int mood = 0; mood < 3; ++mood) {
      for (int f = 0; f < 6; ++f) {
        // The index matches the form accessor: (tense * 3 + mood) * 6 + f, giving 2 * 3 * 6 = 36
        // cells.
        forms_[(tense * 3 + mood) * 6 + f] = verb.form(Tense(tense), Mood(mood), f);
      }
    }
  }
}

Auxiliaries::Auxiliaries(const Lexicon& lex)
    : haben(analyse_auxiliary("haben", lex)),
      sein(analyse_auxiliary("sein", lex)),
      werden(analyse_auxiliary("werden", lex)) {}

AnalyticForms::AnalyticForms(const Verb& verb, const Auxiliaries* shared)
    : aux_word_(verb.auxiliary()), participle_(verb.past_participle()) {
  // Without shared auxiliaries the object analyses and owns its own three, which costs three
  // analyses per verb.
  if (!shared) {
    own_ = std::make_unique<const Auxiliaries>(*verb.lexicon);
    shared = own_.get();
  }
  // aux_word_ views the literal returned by auxiliary(), so it is either "sein" or "haben".
  aux_ = aux_word_ == "sein" ? &shared->sein : &shared->haben;
  werden_ = &shared->werden;

  // Only "sich" of a reflexive verb changes with the person.
  const bool reflexive = verb.head && verb.head->separability == Separability::Reflexive;
  // A non-reflexive verb builds one tail per kind and copies its span to the other five persons.
  const int persons = reflexive ? 6 : 1;
  tail_text_.reserve(persons * (2 * participle_.size() + verb.infinitive.size() +
                                aux_word_.size() + 4));
  for (const Tail t : {kParticiple, kInfinitive, kParticipleAuxiliary}) {
    for (int f = 0; f < persons; ++f) {
      const std::size_t start = tail_text_.size();
      tail_text_ += ' ';
      append_agreed(tail_text_, verb, t == kInfinitive ? verb.infinitive : participle_, f);
      if (t == kParticipleAuxiliary) {
        tail_text_ += ' ';
        tail_text_ += aux_word_;
      }
      // The spans are stored as offsets rather than views because tail_text_ may still reallocate
      // as it grows, and offsets stay valid when it does.
      tails_[t * 6 + f] = {static_cast<std::uint32_t>(start),
                           static_cast<std::uint32_t>(tail_text_.size() - start)};
    }
    for (int f = persons; f < 6; ++f) tails_[t * 6 + f] = tails_[t * 6];
  }
}

std::string AnalyticForms::form(Analytic kind, Mood mood, int f) const {
  std::string out;
  assign(out, kind, mood, f);
  return out;
}

// "gehen" at f 0 gives "bin" + " gegangen" for the perfect, "war" + " gegangen" for the
// pluperfect, and "werde" + " gegangen sein" for the future perfect; both futures use werden in
// the present of the requested mood.
void AnalyticForms::assign(std::string& out, Analytic kind, Mood mood, int f) const {
  // The finite auxiliary, then the participle or infinitive (with the
  // reflexive pronoun of the person in place of "sich"), then for the
  // future perfect "sein"/"haben".
  std::string_view finite;
  std::string_view rest;
  switch (kind) {
    case Analytic::Perfect:
    case Analytic::Pluperfect:
      finite = aux_->form(kind == Analytic::Perfect ? Tense::Present : Tense::Past, mood, f);
      rest = tail(kParticiple, f);
      break;
    case Analytic::Future1:
      finite = werden_->form(Tense::Present, mood, f);
      rest = tail(kInfinitive, f);
      break;
    case Analytic::Future2:
      finite = werden_->form(Tense::Present, mood, f);
      rest = tail(kParticipleAuxiliary, f);
      break;
  }
  text::assign_concat(out, finite, rest);
}

}  // namespace zelvo::deu
