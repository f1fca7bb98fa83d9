#include "swe.hpp"

#include <vector>

#include "embedded.hpp"
#include "guess.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "scandinavian.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::swe {

using text::concat;

namespace {

// The lexicon indexed once; a lemma keeps its first line, as a scan from the
// top would find it.
const std::unordered_map<std::string_view, Parts>& index() {
  static const std::unordered_map<std::string_view, Parts> table = [] {
    std::unordered_map<std::string_view, Parts> map;
    lexicon::for_each_line(embedded::text("swe/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      using lexicon::value_at;
      map.emplace(f[0], Parts{value_at(f, 1), value_at(f, 2), value_at(f, 3), value_at(f, 4),
                              value_at(f, 5), value_at(f, 6)});
    });
    return map;
  }();
  return table;
}

bool is_lemma(std::string_view text) { return index().contains(text); }

// Swedish words: a-z, å ä ö and é, in either case, and the hyphen-minus.
bool is_letter(char32_t c) {
  if (script::is_basic_latin_letter(c) || c == U'-') return true;
  return script::one_of(c, U"åäöéÅÄÖÉ");
}

// The first parts of compound verbs: för+stå, upp+fatta, åter+upp+stå.
// (van- makes verbs of nouns and adjectives, vanhedra, vanvårda, not of
// verbs: vandra is no van+dra.)
constexpr std::string_view kPrefixes[] = {
    "an",  "av",  "be",   "bi",   "bort", "efter", "er",  "fram", "fri",     "för",
    "före", "genom", "in", "med", "miss", "mot",   "ned",  "ner",     "om",
    "på",  "sam", "sönder", "till", "tillbaka", "upp", "ut", "under",
    "över", "åter",
};

// The verbs that end no compound: the auxiliaries and modal verbs (bevilja
// is no be+vilja), and vara "be", whose compounds are of vara "last"
// (bevara, förvara, motsvara: bevarade).
constexpr std::string_view kNoCompound[] = {
    "vara", "vilja", "kunna", "skola", "böra", "må", "måste", "ha",
};

// A verb of the lexicon or of the source: one that may begin an idiom (ha
// råd, slå sig i slang).
bool is_known_verb(std::string_view text) {
  return is_lemma(text) || lexicon::attested("swe", text);
}

// The modal verbs: no imperative, no s-passive.
bool is_modal(std::string_view text) {
  return text == "kunna" || text == "vilja" || text == "skola" || text == "böra" ||
         text == "måste" || text == "må";
}

// A listed verb that may end a compound.
bool is_compound_base(std::string_view text) {
  for (std::string_view w : kNoCompound)
    if (w == text) return false;
  return is_lemma(text);
}

// A verb in a vowel other than a is of the third class: bo, bor, bodde, bott.
bool is_third_class(std::string_view i) {
  return script::one_of(utf8::last_code_point(i), U"eiouyåäö");
}

// The past of a stem whose last vowel is ä (the vowel of an old -ja verb)
// before one k, p, s or v, which most often is of the second conjugation:
// vräka, vräkte; dräpa, dräpte; läsa, läste; gräva, grävde (käka, käkade
// and släpa, släpade are listed).  Before l and t the first is as common
// (kräla, krälade; fläta, flätade), and the ending decides.
std::optional<std::string> umlaut_second_past(std::string_view stem) {
  const char32_t last = utf8::last_code_point(stem);
  if (!script::one_of(last, U"kpsv")) return std::nullopt;
  const std::string_view before = utf8::drop_last_chars(stem, 1);
  if (utf8::last_code_point(before) != U'ä') return std::nullopt;
  if (script::one_of(utf8::last_code_point(utf8::drop_last_chars(before, 1)), U"aeiouyåäöé"))
    return std::nullopt;
  return concat(stem, last == U'v' ? "de" : "te");
}

const guess::Table& guesser() {
  static const guess::Table table(embedded::text("swe/guess.tsv"));
  return table;
}

}  // namespace

const Parts* parts(std::string_view lemma) {
  const auto& table = index();
  auto it = table.find(lemma);
  return it == table.end() ? nullptr : &it->second;
}

namespace {

// The words that may follow a verb in its citation: the reflexive pronoun
// and the particles of particle verbs.
constexpr std::string_view kParticles[] = {
    "sig", "av", "bort", "dit", "efter", "emot", "fast", "fatt", "fram", "framåt",
    "förbi", "hem", "hit", "ifrån", "igen", "ihjäl", "ihop", "in", "inne", "isär",
    "iväg", "kvar", "loss", "med", "mot", "ned", "ner", "om", "omkull", "på",
    "runt", "sönder", "till", "tillbaka", "tillsammans", "undan", "under", "upp", "uppe", "ut",
    "ute", "vid", "åt", "över", "överens",
};

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  return analyse_word(text, true);
}

std::expected<Verb, Error> Verb::analyse_word(std::string_view text, bool guess) {
  std::optional<scandinavian::Phrase> phrase =
      scandinavian::analyse_phrase(text, "att ", is_lemma, is_letter, kParticles, is_known_verb);
  if (!phrase) return std::unexpected(Error{});
  Verb verb;
  verb.infinitive = std::move(phrase->verb);
  verb.tail = std::move(phrase->tail);
  const Parts* line = swe::parts(verb.infinitive);
  if (!line) {
    if (auto head = scandinavian::compound_head(verb.infinitive, kPrefixes, is_compound_base)) {
      verb.head = *head;
      line = swe::parts(verb.base());
    }
  }
  if (line) {
    verb.parts = *line;
    verb.in_table = true;
  } else if (guess && verb.head == 0 && verb.infinitive.ends_with('a')) {
    verb.guessed = guesser().edits_for(verb.infinitive);
  }
  return verb;
}

namespace {

bool is_attested(std::string_view word) { return lexicon::attested("swe", word); }

}  // namespace

bool Language::known(const Verb& verb) {
  return verb.in_table || scandinavian::known_in_source(verb.infinitive, kPrefixes, is_attested) ||
         (!verb.tail.empty() && is_attested(concat(verb.infinitive, verb.tail)));
}

bool Verb::is_deponent() const { return scandinavian::is_s_verb(infinitive); }

bool Verb::is_reflexive() const { return scandinavian::has_word(tail, "sig"); }

std::string Verb::with_head(std::string_view form) const {
  return concat(std::string_view(infinitive).substr(0, head), form);
}

// Column 0 present, 1 past, 2 supine, 3 imperative of a verb that is not a
// deponent: the line's field, else class 1 (kastar, kastade, kastat, kasta)
// or, after a vowel other than a, class 3 (bor, bodde, bott, bo).
std::string Verb::own(std::optional<std::string_view> line, int column) const {
  if (line) return with_head(*line);
  if (!guessed.empty()) {
    if (auto form = guessed_form(column)) return std::move(*form);
  }
  const std::string_view i = base();
  const bool third = is_third_class(i);
  switch (column) {
    case 0: return with_head(concat(i, "r"));
    case 1: return with_head(concat(i, third ? "dde" : "de"));
    case 2: return with_head(concat(i, third ? "tt" : "t"));
    default: return std::string(infinitive);
  }
}

// An unknown verb in -a takes the class that the verbs with its ending have,
// read off the guessed past: the infinitive + de is the first conjugation
// (the rules: kastar, kastade, kastat, kasta); the stem + de or te is the
// second (böjer, böjde, böjt, böj; köper, köpte, köpt, köp; a stem in r
// takes no -er: hör), its other parts built from that past so that one
// verb's forms never mix two classes.
std::optional<std::string> Verb::guessed_form(int column) const {
  const std::string_view i = infinitive;
  if (guessed.size() < 2) return std::nullopt;
  const std::string_view stem = i.substr(0, i.size() - 1);
  // "0:de": the first conjugation, the rules' own forms (no form to build),
  // unless the stem's vowel tells the second
  std::optional<std::string> past =
      guessed[1] == "0:de" ? umlaut_second_past(stem) : guess::apply(i, guessed[1]);
  if (!past || *past == concat(i, "de")) return std::nullopt;
  // A j after a back vowel is no -ja verb of the second conjugation (välja,
  // valde; dölja): haja, paja, boja take -ade.
  if (stem.ends_with('j') && stem.size() > 1 && script::one_of(stem[stem.size() - 2], U"aou"))
    return std::nullopt;
  const std::string_view p = *past;
  // Nor is a past with j between a consonant and its -de (beviljde): the
  // -ja verbs of the second conjugation drop the j (skilde, valde) but
  // after ö + l (följde, höljde, sköljde), so such a verb is of the first
  // (bevilja, beviljade).
  if ((p.ends_with("jde") || p.ends_with("jte")) && p.size() > 3 &&
      !script::one_of(utf8::last_code_point(p.substr(0, p.size() - 3)), U"aeiouyåäöé") &&
      !p.substr(0, p.size() - 3).ends_with("öl"))
    return std::nullopt;
  const bool weak = (p.ends_with("de") || p.ends_with("te")) && p.size() >= 3 &&
                    p.starts_with(stem.substr(0, stem.size() - 1));
  if (weak) {
    switch (column) {
      case 0: return stem.ends_with('r') ? std::string(stem) : concat(stem, "er");
      case 1: return std::string(p);
      // ledde, lett; trädde, trätt: a d after a long vowel is doubled in
      // the past and gives tt in the supine.
      case 2: return p.ends_with("dde") ? concat(p.substr(0, p.size() - 3), "tt")
                                        : concat(p.substr(0, p.size() - 2), "t");
      default: return std::string(stem);
    }
  }
  // A strong past learned from an ending is most often a short strong verb's
  // (vara, dra, hålla) taught to a weak verb that ends like it (motsvara,
  // utvandra, vålla): an unknown verb is strong only as a compound of a
  // listed strong verb, and is otherwise of the first conjugation.
  return std::nullopt;
}

std::optional<std::string> Verb::present() const {
  if (is_deponent()) return passive(PassiveForm::Present);
  return own(parts.present, 0);
}

std::optional<std::string> Verb::past() const {
  if (is_deponent()) return passive(PassiveForm::Past);
  return own(parts.past, 1);
}

std::optional<std::string> Verb::supine() const {
  if (is_deponent()) return passive(PassiveForm::Supine);
  return own(parts.supine, 2);
}

std::optional<std::string> Verb::imperative() const {
  if (is_deponent() || is_modal(infinitive)) return std::nullopt;
  return own(parts.imperative, 3);
}

namespace {

// The s-passive of a verb that is not a deponent, from its infinitive `i`
// and, for the present, past and supine, its own active form of that tense
// (`active`, unused for the infinitive).
std::optional<std::string> s_passive(const std::string& i, PassiveForm form, const std::string& active) {
  // "vara" and the modal verbs have no s-passive: *varas*, *vars*,
  // *varits*, *kans* are not their forms.
  if (i == "vara" || is_modal(i)) return std::nullopt;
  switch (form) {
    case PassiveForm::Infinitive:
      return concat(i, "s");
    case PassiveForm::Present: {
      const std::string& present = active;
      if (present == concat(i, "r")) return concat(i, "s");
      if (present.ends_with("er")) {
        std::string_view rest = std::string_view(present).substr(0, present.size() - 2);
        if (rest.ends_with('s')) return concat(rest, "es");  // läser -> läses
        if (rest.ends_with("mm")) rest.remove_suffix(1);      // glömmer -> glöms
        return concat(rest, "s");                             // behöver -> behövs
      }
      return concat(present, "s");  // gör -> görs
    }
    case PassiveForm::Past:
    case PassiveForm::Supine:
      return concat(active, "s");
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Verb::passive(PassiveForm form) const {
  const std::string& i = infinitive;
  if (is_deponent()) {
    switch (form) {
      case PassiveForm::Infinitive:
        return i;
      case PassiveForm::Present:
        return parts.present ? with_head(*parts.present) : i;
      case PassiveForm::Past:
        if (parts.past) return with_head(*parts.past);
        break;
      case PassiveForm::Supine:
        if (parts.supine) return with_head(*parts.supine);
        break;
    }
    // hoppas: the passive of hoppa (hoppades, hoppats), one level deep;
    // slåss has no verb "slås" to lean on.  The base is read by the rules
    // alone: the deponents of the source whose base is not of the first
    // conjugation have lines of their own.
    if (i.size() > 1 && i[i.size() - 2] != 's') {
      if (auto base = analyse_word(std::string_view(i).substr(0, i.size() - 1), false)) {
        return base->passive(form);
      }
    }
    return std::nullopt;
  }
  switch (form) {
    case PassiveForm::Infinitive: return s_passive(i, form, {});
    case PassiveForm::Present: return s_passive(i, form, own(parts.present, 0));
    case PassiveForm::Past: return s_passive(i, form, own(parts.past, 1));
    case PassiveForm::Supine: return s_passive(i, form, own(parts.supine, 2));
  }
  return std::nullopt;
}

namespace {

// The reflexive pronoun of each person of a row: jag tar på mig, du tar på
// dig, han tar på sig, vi tar på oss, ni tar på er, de tar på sig.
constexpr std::string_view kReflexive[6] = {"mig", "dig", "sig", "oss", "er", "sig"};

// A row of one form for every person; a reflexive verb's words after it
// take each person's pronoun.
std::array<std::string, 6> row(const std::string& form, const Verb& verb) {
  if (verb.tail.empty()) return text::repeated<6>(form);
  std::array<std::string, 6> out;
  const bool reflexive = verb.is_reflexive();
  for (std::size_t p = 0; p < 6; ++p) {
    out[p] = reflexive ? concat(form, scandinavian::replace_word(verb.tail, "sig", kReflexive[p]))
                       : concat(form, verb.tail);
  }
  return out;
}

}  // namespace

Table Table::build(const Verb& verb) {
  Table t;
  t.infinitive = verb.infinitive;
  t.present = verb.present();
  t.past = verb.past();
  t.supine = verb.supine();
  t.imperative = verb.imperative();
  const bool deponent = verb.is_deponent();
  if (deponent) {
    t.infinitive_passive = verb.passive(PassiveForm::Infinitive);
    t.present_passive = verb.passive(PassiveForm::Present);
    t.past_passive = verb.passive(PassiveForm::Past);
    t.supine_passive = verb.passive(PassiveForm::Supine);
  } else {
    // the passive of a verb that is not a deponent is its active + s: the
    // active forms just built are those it starts from
    t.infinitive_passive = s_passive(verb.infinitive, PassiveForm::Infinitive, {});
    t.present_passive = s_passive(verb.infinitive, PassiveForm::Present, *t.present);
    t.past_passive = s_passive(verb.infinitive, PassiveForm::Past, *t.past);
    t.supine_passive = s_passive(verb.infinitive, PassiveForm::Supine, *t.supine);
  }
  if (!deponent && verb.parts.subjunctive_past) {
    t.subjunctive_past = verb.with_head(*verb.parts.subjunctive_past);
  }
  if (t.present) t.presens_row = row(*t.present, verb);
  if (t.past) t.preteritum_row = row(*t.past, verb);
  if (t.supine) {
    t.perfekt_row = row(concat("har ", *t.supine), verb);
    t.pluskvamperfekt_row = row(concat("hade ", *t.supine), verb);
  }
  t.futurum_row = row(concat("ska ", verb.infinitive), verb);
  t.konditionalis_row = row(concat("skulle ", verb.infinitive), verb);
  if (!verb.tail.empty()) {
    // A particle verb is written in two words in every form (tar på sig,
    // har tagit på sig, förs in); a reflexive verb has no passive.
    auto add = [&](std::optional<std::string>& form) {
      if (form) form->append(verb.tail);
    };
    t.infinitive.append(verb.tail);
    for (auto* form : {&t.present, &t.past, &t.supine, &t.imperative, &t.subjunctive_past}) add(*form);
    for (auto* form : {&t.infinitive_passive, &t.present_passive, &t.past_passive, &t.supine_passive}) {
      if (verb.is_reflexive()) {
        form->reset();
      } else {
        add(*form);
      }
    }
  }
  return t;
}

bool Language::writes(char32_t c) { return is_letter(c); }

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive, as the verb is cited (without \"att\"), with the words that follow the verb of a particle or reflexive verb (ta på sig); every form keeps those words after it."),
    attribute<&Table::present>("present").means(
        "Present tense, the same for every person; None for a deponent whose form cannot be derived."),
    attribute<&Table::past>("past").means(
        "Past tense (preteritum), the same for every person; None for a deponent whose form cannot be derived."),
    attribute<&Table::supine>("supine").means(
        "Supine, used with \"ha\" for the perfect tenses; None for a deponent whose form cannot be derived."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative; None for a deponent (an s-verb such as hoppas)."),
    attribute<&Table::infinitive_passive>("infinitive_passive").means(
        "S-passive infinitive; None where the verb has no passive (vara, a reflexive verb such as ta på sig)."),
    attribute<&Table::present_passive>("present_passive").means(
        "S-passive present; None where the verb has no passive (vara, a reflexive verb such as ta på sig)."),
    attribute<&Table::past_passive>("past_passive").means(
        "S-passive past; None where the verb has no passive (vara, a reflexive verb such as ta på sig)."),
    attribute<&Table::supine_passive>("supine_passive").means(
        "S-passive supine; None where the verb has no passive (vara, a reflexive verb such as ta på sig)."),
    attribute<&Table::subjunctive_past>("subjunctive_past").means(
        "Past subjunctive (vore); None for most verbs, which no longer have one, and for a deponent."),
    attribute<&Table::presens_row>("presens_row").means(
        "Present (presens), one form for every person: [jag, du, han/hon, vi, ni, de], a reflexive pronoun agreeing with each (tar på mig, tar på dig ...); None when the present is None."),
    attribute<&Table::preteritum_row>("preteritum_row").means(
        "Past (preteritum), one form for every person: [jag, du, han/hon, vi, ni, de]; None when the past is None."),
    attribute<&Table::perfekt_row>("perfekt_row").means(
        "Perfect (perfekt: har + supine): [jag, du, han/hon, vi, ni, de]; None when the supine is None."),
    attribute<&Table::pluskvamperfekt_row>("pluskvamperfekt_row").means(
        "Pluperfect (pluskvamperfekt: hade + supine): [jag, du, han/hon, vi, ni, de]; None when the supine is None."),
    attribute<&Table::futurum_row>("futurum_row").means(
        "Future (futurum: ska + infinitive): [jag, du, han/hon, vi, ni, de]."),
    attribute<&Table::konditionalis_row>("konditionalis_row").means(
        "Conditional (konditionalis: skulle + infinitive): [jag, du, han/hon, vi, ni, de]."),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "SwedishConjugation", "The principal parts of one Swedish verb.", kAttributes);
  return spec;
}

}  // namespace zelvo::swe
