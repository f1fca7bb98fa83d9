#include "bul.hpp"

#include <algorithm>

#include "python/record.hpp"
#include "cased_key.hpp"

#include "embedded.hpp"
#include "guess.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::bul {

using text::concat;

namespace {

// The verbal prefixes that stand before the athematic дам and ям in their
// compounds (продам, изям), and the few that follow another one there
// (пресъздам, преиздам).  The one-letter prefixes в, с, о are left out, and
// so is a second при: with them -вам, -сям, -придам would read as compounds
// of ям and дам, but привнасям and запридам are a-verbs.
constexpr std::array<std::string_view, 17> kPrefixes = {
    "без", "въз", "из", "до", "за", "над", "на", "об", "от", "пред", "пре", "при", "про",
    "под", "по", "раз", "съз"};
constexpr std::array<std::string_view, 3> kInnerPrefixes = {"из", "раз", "съз"};

bool is_prefix_chain(std::string_view s) {
  if (s.empty()) return true;
  for (std::string_view p : kPrefixes) {
    if (!s.starts_with(p)) continue;
    std::string_view rest = s.substr(p.size());
    if (rest.empty()) return true;
    for (std::string_view q : kInnerPrefixes)
      if (rest == q) return true;
  }
  return false;
}

bool is_word_char(char32_t c) { return c == U'-' || unicode::is_alphabetic(c); }

// The class guesser's table: per ending of the 1sg present, the edits that
// make each cell of kTags from it (tools/bul_guess.py).
const guess::Table& guesser() {
  static const guess::Table table(embedded::text("bul/guess.tsv"));
  return table;
}

// Whether `w` has a letter (not only hyphens) before its last `n` characters.
bool has_letter_before(std::string_view w, std::size_t n) {
  for (char32_t c : utf8::code_points(utf8::drop_last_chars(w, n)))
    if (c != U'-') return true;
  return false;
}

// Whether `w` begins with a verbal prefix before a stem of its own: one of
// kPrefixes, or в, с, о, у before a consonant (счупя, вдигна, but сека,
// вея, оря are simple verbs).
bool has_verbal_prefix(std::string_view w) {
  for (std::string_view p : kPrefixes)
    if (w.starts_with(p) && utf8::length(w) > utf8::length(p) + 2) return true;
  const auto points = utf8::code_points(w);
  auto it = points.begin();
  if (it == points.end()) return false;
  const char32_t first = *it;
  if (++it == points.end()) return false;
  const char32_t second = *it;
  return script::one_of(first, U"всоу") && !script::one_of(second, U"аъоуеиюя");
}

}  // namespace

const RowIndex& overrides() {
  static const RowIndex table = [] {
    RowIndex index;
    lexicon::for_each_line(embedded::text("bul/overrides.tsv"), [&](std::string_view line) {
      std::size_t tab = line.find('\t');
      std::string_view key = line.substr(0, tab);
      std::string_view rest = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
      index.insert_or_assign(key, rest);
    });
    return index;
  }();
  return table;
}

Cells split_row(std::string_view rest) {
  Cells cells{};
  std::size_t i = 0, start = 0;
  while (i < cells.size() && start <= rest.size()) {
    std::size_t end = rest.find('\t', start);
    if (end == std::string_view::npos) end = rest.size();
    std::string_view field = rest.substr(start, end - start);
    if (lexicon::has_value(field)) cells[i] = field;
    ++i;
    start = end + 1;
  }
  return cells;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // A verb that is only reflexive is cited with its clitic after it (смея
  // се, легна си): the bare verb is conjugated and the clitic follows its
  // forms.
  for (std::string_view clitic : {std::string_view(" се"), std::string_view(" си")}) {
    if (text.size() <= clitic.size() || !text.ends_with(clitic)) continue;
    auto verb = from_infinitive(text.substr(0, text.size() - clitic.size()));
    if (verb && !verb->clitic.empty()) return std::unexpected(Error{});  // смея се се
    if (verb) verb->clitic = clitic;
    return verb;
  }
  const RowIndex& table = overrides();
  // The frame hands over the citation trimmed, in the case it was typed in:
  // a capital is lowered only to find the verb's row.
  auto [word, row] = cased_key(table, text);
  if (word.empty()) return std::unexpected(Error{});
  for (char32_t c : utf8::code_points(word))
    if (!is_word_char(c)) return std::unexpected(Error{});
  const bool key = row != table.end();

  // The present rule reads a citation form in -ам/-ям with a stem before
  // it: "ам" or "-ям" alone has nothing to build on and is refused unless
  // the table lists it.
  Verb verb{std::move(word), key ? split_row(row->second) : Cells{}, {}, false, false, {}, {}, 0,
            false, {}};
  verb.in_table = key;
  const std::string_view w = verb.present;
  if ((w.ends_with("ам") || w.ends_with("ям")) && has_letter_before(w, 2)) {
    const std::string_view before = utf8::drop_last_chars(w, 2);
    if (w.ends_with("дам") && is_prefix_chain(utf8::drop_last_chars(before, 1))) {
      // дам and its compounds: продам, продадеш, ...
      verb.stem = concat(utf8::drop_last_chars(w, 1), "д");
      verb.e_stem = true;
    } else if (w.ends_with("ям") && is_prefix_chain(before)) {
      // ям and its compounds: изям, изядеш, ...
      verb.stem = concat(utf8::drop_last_chars(w, 1), "д");
      verb.e_stem = true;
    } else {
      verb.stem = std::string(utf8::drop_last_chars(w, 1));
    }
  }
  if (key) return verb;
  if (verb.e_stem) {
    // A compound of дам or ям that the table lacks: its base's row after
    // the prefix (раз-дадох, пре-ядох).
    const bool of_dam = w.ends_with("дам");
    const auto base = table.find(of_dam ? "дам" : "изям");
    if (base != table.end()) {
      verb.cells = split_row(base->second);
      verb.prefix = std::string(utf8::drop_last_chars(w, of_dam ? 3 : 2));
      verb.base_drop = of_dam ? 0 : std::string_view("из").size();
      return verb;
    }
  }
  // A verb without a row must look like a Bulgarian 1sg present: Bulgarian
  // letters only, ending in -ам/-ям (the a-conjugation, read above) or in
  // -а/-я (the e- and i-conjugations: чета, пиша, мисля) after a letter.
  // Its cells come from the class guesser wherever the rule gives none.
  for (char32_t c : utf8::code_points(w))
    if (!Language::writes(c)) return std::unexpected(Error{});
  const bool thematic = (w.ends_with("а") || w.ends_with("я")) && has_letter_before(w, 1);
  if (verb.stem.empty() && !thematic) return std::unexpected(Error{});
  verb.guessed = guesser().edits_for(w);
  verb.simplex = thematic && verb.stem.empty() && !w.ends_with("на") && !has_verbal_prefix(w);
  return verb;
}

// A reflexive verb takes its clitic after every finite form, the
// participles and the verbal adverb (смях се, смял се, смеещ се, смеейки
// се); it has no passive participle, and its verbal noun is the bare verb's
// (смеене).
std::optional<std::string> Verb::form_at(std::size_t index) const {
  if (clitic.empty() || index >= kNoun.first) return bare_form_at(index);
  if (index >= kPassiveParticiple.first) return std::nullopt;
  auto form = bare_form_at(index);
  if (form) form->append(clitic);
  return form;
}

std::optional<std::string> Verb::bare_form_at(std::size_t index) const {
  if (!cells[index].empty()) {
    if (prefix.empty() && base_drop == 0) return std::string(cells[index]);
    return concat(prefix, cells[index].substr(std::min(base_drop, cells[index].size())));
  }
  auto form = rule(index);
  if (!form && index < guessed.size()) form = guess::apply(present, guessed[index]);
  if (!form && simplex && !guessed.empty()) form = imperfective_form(index);
  return form;
}

// The present participle and the verbal adverb on the 3sg present without
// its vowel (хапе: хапещ, хапейки); the verbal noun on the aorist stem, its
// и or о as е (хапах: хапане, благодарих: благодарене), or on the 3sg
// present for a stem in a vowel (блея, блее: блеене).  An e-verb in -а
// after a consonant that is not hushing stresses its ending, and so its
// participle is in -ящ, -ащ after a hushing consonant (пера: перящ, пека,
// пече: печащ; but пиша: пишещ).
std::optional<std::string> Verb::imperfective_form(std::size_t index) const {
  const bool participle =
      index >= kPresentParticiple.first && index < kPresentParticiple.first + kPresentParticiple.count;
  if (index == kAdverb.first || participle) {
    auto third = bare_form_at(kPresent.first + 2);
    if (!third || !(third->ends_with("е") || third->ends_with("и"))) return std::nullopt;
    const std::string_view stem = utf8::drop_last_chars(*third, 1);
    if (index == kAdverb.first) return concat(stem, "ейки");
    static constexpr std::string_view kEndings[3][4] = {{"ещ", "еща", "ещо", "ещи"},
                                                        {"ящ", "яща", "ящо", "ящи"},
                                                        {"ащ", "аща", "ащо", "ащи"}};
    auto hushing = [](std::string_view w) {
      return script::one_of(utf8::last_code_point(w), U"жчшщ");
    };
    std::size_t set = 0;
    if (third->ends_with("е") && present.ends_with("а") &&
        !hushing(utf8::drop_last_chars(present, 1)))
      set = hushing(stem) ? 2 : 1;
    return concat(stem, kEndings[set][index - kPresentParticiple.first]);
  }
  if (index == kNoun.first) {
    // a stem in a vowel keeps it, on the 3sg present: блея, блее: блеене
    const std::string_view before = utf8::drop_last_chars(present, 1);
    if (present.ends_with("я") && !before.empty() &&
        script::one_of(utf8::last_code_point(before), U"аъоуеиюя")) {
      auto third = bare_form_at(kPresent.first + 2);
      if (!third || !third->ends_with("е")) return std::nullopt;
      return concat(utf8::drop_last_chars(*third, 1), "ене");
    }
    auto aorist = bare_form_at(kAorist.first);
    if (!aorist || !aorist->ends_with("х")) return std::nullopt;
    std::string_view stem = utf8::drop_last_chars(*aorist, 1);
    if (stem.ends_with("и") || stem.ends_with("о")) return concat(utf8::drop_last_chars(stem, 1), "ене");
    return concat(stem, "не");
  }
  return std::nullopt;
}

// The a-conjugation's present: the stem keeps its vowel а/я and takes
// -м, -ш, -, -ме, -те, -т (чакам, чакаш, чака, чакаме, чакате, чакат).
// The e-stems of дам and ям take -еш, -е, -ем, -ете, -ат (дадеш, ядат).
std::optional<std::string> Verb::rule(std::size_t index) const {
  if (stem.empty() || index < kPresent.first || index >= kPresent.first + kPresent.count) {
    return std::nullopt;
  }
  // [1sg, 2sg, 3sg, 1pl, 2pl, 3pl] after the a-stem and after the e-stem.
  static constexpr std::string_view kEndings[2][6] = {{"", "ш", "", "ме", "те", "т"},
                                                       {"", "еш", "е", "ем", "ете", "ат"}};
  const std::size_t person = index - kPresent.first;
  if (person == 0) return present;
  return concat(stem, kEndings[e_stem ? 1 : 0][person]);
}

namespace {

// The cells of the tags of range R, by their index in kTags.
template <lexicon::TagRange R>
std::array<std::optional<std::string>, R.count> row(const Verb& verb) {
  static_assert(R.first + R.count <= kTags.size(), "tag range past the end of the tag list");
  std::array<std::optional<std::string>, R.count> out;
  for (std::size_t i = 0; i < R.count; ++i) out[i] = verb.form_at(R.first + i);
  return out;
}

}  // namespace

Table Table::build(const Verb& verb) {
  return Table{
      verb.clitic.empty() ? verb.present : concat(verb.present, verb.clitic),
      row<kPresent>(verb),
      row<kAorist>(verb),
      row<kImperfect>(verb),
      row<kImperative>(verb),
      row<kPastParticiple>(verb),
      row<kImperfectParticiple>(verb),
      row<kPresentParticiple>(verb),
      row<kPassiveParticiple>(verb),
      verb.form_at(kAdverb.first),
      verb.form_at(kNoun.first),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::present>("present").means(
        "The 1sg present, by which a Bulgarian verb is named (it has no infinitive)."),
    attribute<&Table::present_all>("present_all").means(
        "Present: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a verb the override table lacks gets it by the "
        "a-conjugation rule or from the verbs with its ending."),
    attribute<&Table::aorist>("aorist").means(
        "Aorist (past perfective): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; from the verb's row of the "
        "override table, else from the verbs with its ending."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect (past imperfective): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; from the verb's row of "
        "the override table, else from the verbs with its ending."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl]; None for a verb without an imperative."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past active aorist participle (l-participle), indefinite form, used in the perfect: "
        "[masc sg, fem sg, neut sg, pl]."),
    attribute<&Table::imperfect_participle>("imperfect_participle").means(
        "Past active imperfect participle (l-participle of the imperfect stem), indefinite "
        "form, used in the renarrative mood (той четял, пишел): [masc sg, fem sg, neut sg, pl]."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present active participle in -щ, indefinite form: [masc sg, fem sg, neut sg, pl]; None "
        "for a perfective verb, which has none."),
    attribute<&Table::passive_participle>("passive_participle").means(
        "Past passive participle, indefinite form: [masc sg, fem sg, neut sg, pl]; None for an "
        "intransitive verb, which has none."),
    attribute<&Table::verbal_adverb>("verbal_adverb").means(
        "Verbal adverb (gerund) in -йки: \"while doing\"; None for a perfective verb, which has "
        "none."),
    attribute<&Table::verbal_noun>("verbal_noun").means(
        "Verbal noun in -не; None for a verb that has none (most perfective verbs)."),
};

}  // namespace

namespace {

// Whether a verb is one of the source, which cites a verb that is only
// reflexive with its pronoun (моля се, легна си): bare, with се or with си.
bool attested_bare_or_reflexive(std::string_view word) {
  return lexicon::attested("bul", word) || lexicon::attested("bul", word, " се") ||
         lexicon::attested("bul", word, " си");
}

}  // namespace

// A verb with a row of the override table, a compound of дам or ям (both
// have rows; продам, изям are conjugated on them), or a verb of the
// source.  The analysis lower-cases a verb only to find its row, so a verb
// without one is looked up in the source lower-cased too.
bool Language::known(const Verb& verb) {
  if (verb.in_table || verb.e_stem || attested_bare_or_reflexive(verb.present)) return true;
  return unicode::has_uppercase(verb.present) &&
         attested_bare_or_reflexive(unicode::to_lower(verb.present));
}

// The Bulgarian alphabet, both cases, and the hyphen of compounds.
bool Language::writes(char32_t c) {
  // А-я, the basic Cyrillic letters, without ы and э (Ы, Э), which
  // Bulgarian does not write.
  if (c == U'-') return true;
  if (c < U'А' || c > U'я') return false;
  return c != U'ы' && c != U'э' && c != U'Ы' && c != U'Э';
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "BulgarianConjugation",
      "The conjugation table of one Bulgarian verb, named by its 1sg present.\n"
      "Person rows (present_all, aorist, imperfect) are [1sg, 2sg, 3sg, 1pl,\n"
      "2pl, 3pl]; the imperative is [2sg, 2pl]; participle rows are\n"
      "[masc sg, fem sg, neut sg, pl] in the indefinite form.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::bul
