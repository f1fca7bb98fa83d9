// Spanish: reading an infinitive (its conjugation, lexicon row or stem
// class, and the stems that differ by a vowel) and what the module shows
// of the table.
#include "spa/spa.hpp"

#include "python/record.hpp"

#include "lexicon.hpp"
#include "spa/lists.hpp"
#include "spa/spelling.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::spa {

using text::concat;
using namespace spelling;
namespace lex = ::zelvo::lexicon;

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  using enum Error::Kind;
  // The frame hands over the citation lower-cased and trimmed, with one
  // blank between words: a blank left is two words, no infinitive.
  std::string word(text);
  auto infinitive_ending = [](std::string_view w) {
    return w.ends_with("ar") || w.ends_with("er") || w.ends_with("ir") || w.ends_with("ír");
  };
  Verb verb;
  if (word.size() > 3 && word.ends_with("se") &&
      infinitive_ending(std::string_view(word).substr(0, word.size() - 2))) {
    word.resize(word.size() - 2);
    verb.reflexive = true;
  }
  if (word.empty() || word.find_first_of(" '") != std::string::npos) {
    return std::unexpected(Error{NotAVerb});
  }
  std::size_t ending = 2;
  if (word.ends_with("ír")) {
    verb.conj = Conj::Ir;
    ending = std::string_view("ír").size();
  } else if (word.ends_with("ar")) {
    verb.conj = Conj::Ar;
  } else if (word.ends_with("er")) {
    verb.conj = Conj::Er;
  } else if (word.ends_with("ir")) {
    verb.conj = Conj::Ir;
  } else {
    return std::unexpected(Error{Unsupported});
  }
  verb.stem = word.substr(0, word.size() - ending);
  if (std::optional<Match> match = find_entry(word)) {
    verb.prefix = word.substr(0, word.size() - match->lemma_size);
    verb.entry = *match->entry;
  } else {
    if (!has_vowel(verb.stem)) return std::unexpected(Error{NotAVerb});
    verb.stem_class = find_class(word);
  }
  verb.infinitive = std::move(word);
  verb.raised_ = verb.make_raised_stem();
  verb.stressed_ = verb.make_stressed_stem();
  return verb;
}

std::string Verb::make_raised_stem() const {
  if (conj != Conj::Ir || !stem_class) return stem;
  // The last vowel, not counting the silent u of qu and gu (seguir -> sig-).
  std::size_t pos = stem.size();
  while (pos > 0) {
    const utf8::Decoded d = utf8::decode_before(stem, pos);
    const std::size_t start = pos - d.length;
    if (is_vowel(d.code_point)) {
      const bool silent_u =
          d.code_point == U'u' && start > 0 && (stem[start - 1] == 'q' || stem[start - 1] == 'g');
      if (!silent_u) {
        const StemClass c = *stem_class;
        if (d.code_point == U'e' && (c == StemClass::Ie || c == StemClass::Ei)) {
          return concat(std::string_view(stem).substr(0, start), "i",
                     std::string_view(stem).substr(start + 1));
        }
        if (d.code_point == U'o' && c == StemClass::Ue) {
          return concat(std::string_view(stem).substr(0, start), "u",
                     std::string_view(stem).substr(start + 1));
        }
        return stem;
      }
    }
    pos = start;
  }
  return stem;
}

// The stem under stress: pienso, duermo, juego, pido, envío, actúo.
std::string Verb::make_stressed_stem() const {
  std::string s;
  if (!stem_class) {
    s = stem;
  } else {
    switch (*stem_class) {
      case StemClass::Ue: {
        const std::size_t at = stem.find_last_of("ou");
        if (at == std::string::npos) {
          s = stem;
        } else {
          const bool after_g = at > 0 && stem[at - 1] == 'g';  // avergüenzo, agüero
          s = concat(std::string_view(stem).substr(0, at), after_g ? "üe" : "ue",
                  std::string_view(stem).substr(at + 1));
        }
        break;
      }
      case StemClass::Ie:
      case StemClass::Ien: s = replace_last(stem, {"e", "i"}, "ie"); break;
      case StemClass::Ei: s = replace_last(stem, {"e"}, "i"); break;
      case StemClass::AccI: s = replace_last(stem, {"i"}, "í"); break;
      case StemClass::AccU: s = replace_last(stem, {"u"}, "ú"); break;
    }
  }
  // A diphthong cannot begin a word bare: errar -> yerro, oler -> huelo.
  if (s.size() >= 2 && s.starts_with("ie")) return concat("y", std::string_view(s).substr(1));
  if (s.size() >= 2 && s.starts_with("ue")) return concat("h", s);
  return s;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::gerund>("gerund").means("Gerund (gerundio)."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle (participio), masculine singular."),
    attribute<&Table::imperative>("imperative",
                                  "[tú, usted, nosotros, vosotros, ustedes]")
        .means("Affirmative imperative (subjunctive forms for usted, nosotros and ustedes): [tú, usted, nosotros, vosotros, ustedes]; None cells where the verb has no such form."),
    attribute<&Table::present>("present").means(
        "Present indicative: [yo, tú, él/ella, nosotros, vosotros, ellos/ellas]."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect indicative (pretérito imperfecto): [yo, tú, él/ella, nosotros, vosotros, ellos/ellas]."),
    attribute<&Table::preterite>("preterite").means(
        "Preterite (pretérito perfecto simple): [yo, tú, él/ella, nosotros, vosotros, ellos/ellas]."),
    attribute<&Table::future>("future").means(
        "Simple future: [yo, tú, él/ella, nosotros, vosotros, ellos/ellas]."),
    attribute<&Table::conditional>("conditional").means(
        "Simple conditional: [yo, tú, él/ella, nosotros, vosotros, ellos/ellas]."),
    attribute<&Table::subjunctive_present>("subjunctive_present").means(
        "Present subjunctive: [yo, tú, él/ella, nosotros, vosotros, ellos/ellas]."),
    attribute<&Table::subjunctive_imperfect>("subjunctive_imperfect").means(
        "Imperfect subjunctive, -ra form: [yo, tú, él/ella, nosotros, vosotros, ellos/ellas]."),
    attribute<&Table::subjunctive_future>("subjunctive_future").means(
        "Future subjunctive (literary and legal): [yo, tú, él/ella, nosotros, vosotros, ellos/ellas]."),
    attribute<&Table::perfecto_compuesto>("perfecto_compuesto").means(
        "Pretérito perfecto compuesto (present of haber + past participle): [yo, tú, él/ella, nosotros, vosotros, ellos/ellas]."),
    attribute<&Table::pluscuamperfecto>("pluscuamperfecto").means(
        "Pretérito pluscuamperfecto (imperfect of haber + past participle): [yo, tú, él/ella, nosotros, vosotros, ellos/ellas]."),
    attribute<&Table::preterito_anterior>("preterito_anterior").means(
        "Pretérito anterior (preterite of haber + past participle): [yo, tú, él/ella, nosotros, vosotros, ellos/ellas]."),
    attribute<&Table::futuro_perfecto>("futuro_perfecto").means(
        "Futuro perfecto (future of haber + past participle): [yo, tú, él/ella, nosotros, vosotros, ellos/ellas]."),
    attribute<&Table::condicional_perfecto>("condicional_perfecto").means(
        "Condicional perfecto (conditional of haber + past participle): [yo, tú, él/ella, nosotros, vosotros, ellos/ellas]."),
    attribute<&Table::subjuntivo_perfecto>("subjuntivo_perfecto").means(
        "Pretérito perfecto de subjuntivo (present subjunctive of haber + past participle): [yo, tú, él/ella, nosotros, vosotros, ellos/ellas]."),
    attribute<&Table::subjuntivo_pluscuamperfecto>("subjuntivo_pluscuamperfecto").means(
        "Pretérito pluscuamperfecto de subjuntivo (imperfect subjunctive of haber + past participle): [yo, tú, él/ella, nosotros, vosotros, ellos/ellas]."),
};

}  // namespace

// A lexicon row for the verb or for the verb it ends in (proponer: poner),
// a row of the stem-changing classes, or a verb of the source.  The bound
// stems ducir and leír are no verbs of their own: any word in -ducir
// matches them, so they make only the source's verbs known.  The source
// lists pronominal verbs with their "se" (ababillarse), which the verb
// drops; a verb is looked up both ways.
bool Language::known(const Verb& verb) {
  const std::string_view word = verb.infinitive;
  if (verb.entry) {
    const std::string_view lemma = word.substr(verb.prefix.size());
    if (lemma != "ducir" && lemma != "leír") return true;
  }
  if (verb.stem_class) return true;
  return lex::attested("spa", word) || lex::attested("spa", concat(word, "se"));
}

bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || script::one_of(c, U"áéíóúüñÁÉÍÓÚÜÑ") ||
         // accents typed as combining marks: acute, diaeresis, tilde
         script::one_of(c, U"\u0301\u0308\u0303");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "SpanishConjugation",
      "The full conjugation table of one Spanish verb. Rows are\n"
      "[yo, tú, él/ella, nosotros, vosotros, ellos/ellas].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::spa
