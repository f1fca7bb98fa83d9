// Finnish: reading a citation (the lexicon row or the model's guesses for
// its principal parts) and what the module shows of the table.
#include "fin/fin.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "fin/model.hpp"
#include "lexicon.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::fin {

using text::concat;

namespace {

// A Finnish infinitive ends in -a or -ä after a stem that holds a vowel
// (puhua, olla, tehdä, juoda): a bare letter or a lone ending leaves no stem
// to conjugate.
bool has_infinitive_shape(std::string_view word) {
  char32_t last = utf8::last_code_point(word);
  if (last != U'a' && last != U'ä') return false;
  for (char32_t c : utf8::code_points(utf8::drop_last_chars(word, 1))) {
    switch (c) {
      case U'a': case U'e': case U'i': case U'o': case U'u': case U'y': case U'ä': case U'ö':
        return true;
      default:
        break;
    }
  }
  return false;
}

}  // namespace

const std::unordered_map<std::string_view, Row>& rows() {
  static const auto table = principal_parts::parse<12>(embedded::text("fin/lexicon.tsv"));
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The frame hands over the citation lower-cased and trimmed; a blank
  // between two words is no letter, so it is refused below.
  std::string word(text);
  if (word.empty()) return std::unexpected(Error{});
  for (char32_t c : utf8::code_points(word)) {
    if (c != U'-' && !unicode::is_alphabetic(c)) return std::unexpected(Error{});
  }
  if (!has_infinitive_shape(word)) return std::unexpected(Error{});
  Verb verb{std::move(word), {}, {}};
  const auto& table = rows();
  Row row;
  std::string_view head;  // before the row's forms: esi- of esitehdä on tehdä
  if (auto it = table.find(verb.infinitive); it != table.end()) {
    row = it->second;
    verb.listed = true;
  } else if (std::string_view own = model::own_verb_ending(verb.infinitive); !own.empty()) {
    if (auto base = table.find(own); base != table.end()) {
      row = base->second;
      head = std::string_view(verb.infinitive).substr(0, verb.infinitive.size() - own.size());
      verb.listed = true;
    }
  }
  bool complete = true;
  for (int i = 0; i < 12; ++i) {
    if (row[i]) verb.cells[i] = concat(head, *row[i]);
    else complete = false;
  }
  // A row always wins; the model fills what it leaves open.
  if (!complete) {
    model::Guess g = model::guess(verb.infinitive);
    for (int i = 0; i < 12; ++i) {
      if (!verb.cells[i] && !g[i].empty()) verb.cells[i] = utf8::to_utf8(g[i]);
    }
  }
  verb.stems.weak = verb.weak();
  verb.stems.strong = verb.strong();
  verb.stems.nut = verb.nut();
  verb.stems.pass_base = verb.pass_base();
  verb.stems.pass_base_back = model::back_stem(verb.stems.pass_base, verb.infinitive);
  return verb;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The first infinitive, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present indicative: [minä, sinä, hän, me, te, he]."),
    attribute<&Table::past>("past").means(
        "Past indicative (imperfekti): [minä, sinä, hän, me, te, he]."),
    attribute<&Table::conditional>("conditional").means(
        "Present conditional (konditionaali): [minä, sinä, hän, me, te, he]."),
    attribute<&Table::potential>("potential").means(
        "Present potential (potentiaali): [minä, sinä, hän, me, te, he]."),
    attribute<&Table::imperative>("imperative", "[2sg, 3sg, 1pl, 2pl, 3pl]").means(
        "Imperative (3rd persons jussive): [2sg, 3sg, 1pl, 2pl, 3pl]; None cells where the verb has no such form."),
    attribute<&Table::present_passive>("present_passive").means(
        "Present passive (impersonal): \"puhutaan\"."),
    attribute<&Table::past_passive>("past_passive").means(
        "Past passive (impersonal): \"puhuttiin\"."),
    attribute<&Table::conditional_passive>("conditional_passive").means(
        "Conditional passive: \"puhuttaisiin\"."),
    attribute<&Table::potential_passive>("potential_passive").means(
        "Potential passive: \"puhuttaneen\"."),
    attribute<&Table::imperative_passive>("imperative_passive").means(
        "Imperative passive: \"puhuttakoon\"."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present active participle (VA-participle)."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past active participle (NUT-participle)."),
    attribute<&Table::present_passive_participle>("present_passive_participle").means(
        "Present passive participle (TAVA-participle)."),
    attribute<&Table::past_passive_participle>("past_passive_participle").means(
        "Past passive participle (TU-participle)."),
    attribute<&Table::perfekti>("perfekti").means(
        "Perfect (perfekti: present of olla + past active participle, plural in the plural persons): [minä, sinä, hän, me, te, he]."),
    attribute<&Table::pluskvamperfekti>("pluskvamperfekti").means(
        "Pluperfect (pluskvamperfekti: past of olla + past active participle): [minä, sinä, hän, me, te, he]."),
};

}  // namespace

// A verb with a row of the lexicon, or a verb of the source.  The model's
// guesses from the infinitive's shape (its type, its gradation) do not
// make a verb known.  A compound on a verb of its own (esitehdä, läpi-
// käydä) takes that verb's row behind its head and is known with it.  Any
// other hyphenated compound (ali-arvioida) is conjugated on its last part
// by the guesses alone, never by a row: it is known when that part is a verb
// of the source that needs no row, whose guessed forms are the source's own.
bool Language::known(const Verb& verb) {
  if (verb.listed || lexicon::attested("fin", verb.infinitive)) return true;
  const std::size_t dash = verb.infinitive.rfind('-');
  if (dash == std::string::npos) return false;
  const std::string_view last = std::string_view(verb.infinitive).substr(dash + 1);
  return lexicon::attested("fin", last) && !rows().contains(last);
}

bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || script::one_of(c, U"åäöšžÅÄÖŠŽ-");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "FinnishConjugation",
      "The full conjugation table of one Finnish verb. Six-slot rows run\n"
      "[minä, sinä, hän, me, te, he].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::fin
