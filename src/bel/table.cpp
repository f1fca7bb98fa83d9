// The cells of a Belarusian verb's table: its row's, else the compound's
// row's, else the rules' person endings, past and imperative.
#include "bel/internal.hpp"
#include "python/record.hpp"
#include "text.hpp"

namespace zelvo::bel {

using text::concat;
using namespace std::string_view_literals;

namespace {

constexpr std::array<std::array<std::string_view, 6>, 8> kEndings = {{
    {"ю", "еш", "е", "ем", "еце", "юць"},
    {"у", "ыш", "ыць", "ым", "ыце", "аць"},
    {"ю", "іш", "іць", "ім", "іце", "яць"},
    {"у", "еш", "е", "ем", "еце", "уць"},
    {"у", "аш", "а", "ам", "аце", "уць"},
    {"ю", "еш", "е", "ём", "яце", "юць"},
    {"у", "еш", "е", "ём", "яце", "уць"},
    {"у", "эш", "э", "ом", "аце", "уць"},
}};

// The ending of `table` for the person [1sg, 2sg, 3sg, 1pl, 2pl, 3pl].
std::string_view ending_of(std::size_t person, Endings table) {
  return kEndings[static_cast<std::size_t>(table)][person];
}

// The third singular and the -ць forms take -цца, every other form -ся:
// змяняе -> змяняецца, змяняюць -> змяняюцца, змяняю -> змяняюся,
// змяняўся, змяняйцеся.
std::string reflexive_form(std::string_view form, bool third_singular) {
  if (ends(form, "ць")) return concat(drop_chars(form, 1), "ца");
  if (third_singular && is_vowel(last_letter(form))) return concat(form, "цца");
  return concat(form, "ся");
}

}  // namespace

std::optional<std::string_view> ending(std::string_view key, Endings table) {
  static constexpr std::array<std::string_view, 6> kKeys = {"1;SG", "2;SG", "3;SG",
                                                            "1;PL", "2;PL", "3;PL"};
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    if (key == kKeys[i]) return ending_of(i, table);
  }
  return std::nullopt;
}

std::optional<std::string> Verb::form(std::size_t column) const {
  if (row && (*row)[column]) {
    if (!reflexive) return std::string(*(*row)[column]);
    return reflexive_form(*(*row)[column], column == kPresent.first + 2 || column == kFuture.first + 2);
  }
  // The verb's aspect keeps the present or the simple future; a verb
  // without an imperative has none.
  if (column < kFuture.first && perfective) return std::nullopt;
  if (column >= kImperative.first && no_imperative) return std::nullopt;
  if (whole) return std::nullopt;
  if (column >= kFuture.first && column < kPast.first && !perfective) {
    // An imperfective verb's future is analytic: буду + the infinitive
    // (буду чытаць, будзе вучыцца).
    static constexpr std::string_view kBudu[] = {"буду",  "будзеш",  "будзе",
                                                 "будзем", "будзеце", "будуць"};
    return concat(kBudu[column - kFuture.first], " ", infinitive);
  }
  auto cell = plain(column);
  if (!cell || !reflexive) return cell;
  return reflexive_form(*cell, column == kPresent.first + 2 || column == kFuture.first + 2);
}

std::optional<std::string> Verb::plain(std::size_t column) const {
  if (root) {
    // A compound is mostly perfective: where the verb's row has only the
    // present, that is the compound's future, and the other way round.
    const Columns& r = *root;
    const std::string_view* cell = r[column] ? &*r[column] : nullptr;
    if (!cell && !(prefix.empty() && strip.empty()) && column < kPast.first) {
      const std::size_t other = column < kFuture.first ? column + 6 : column - 6;
      if (r[other]) cell = &*r[other];
    }
    if (cell && !strip.empty()) {
      if (cell->starts_with(strip)) return std::string(cell->substr(strip.size()));
    } else if (cell && !joint.empty()) {
      // прыйсці: прый- + ду (іду).  After й the stress leaves the ending
      // of the plural (прыйдзем, прыйдзеце: ідзём, ідзяце) and a prefix of
      // one syllable takes it, а written о (знайду, знойдзеш, пойдзе).
      if (!cell->starts_with("і"sv)) return rule(column);
      std::string_view rest = cell->substr(std::string_view("і").size());
      const bool person = column < kPast.first && column != kPresent.first && column != kFuture.first;
      if (joint == "й" && person) {
        std::string p = syllables(prefix) == 1 ? replace_last(prefix, "а", "о") : prefix;
        if (ends(rest, "ём")) return concat(p, joint, drop_chars(rest, 2), "ем");
        if (ends(rest, "яце")) return concat(p, joint, drop_chars(rest, 3), "еце");
        return concat(p, joint, rest);
      }
      return concat(prefix, joint, rest);
    } else if (cell) {
      // ад, аб, пад, над, раз take а before б', п', в' (адаб'ю).
      bool a = (ends(prefix, "ад") || ends(prefix, "аб") || ends(prefix, "раз")) &&
               (cell->starts_with("б'"sv) || cell->starts_with("п'"sv) || cell->starts_with("в'"sv));
      std::string out = concat(prefix, a ? "а" : "", *cell);
      if (!respell_from.empty() && std::string_view(out).starts_with(respell_from)) {
        out = concat(respell_to, std::string_view(out).substr(respell_from.size()));
      }
      return out;
    }
  }
  return rule(column);
}

std::optional<std::string> Verb::rule(std::size_t column) const {
  if (column >= kPast.first && column < kPast.first + kPast.count) {
    // [masc sg, fem sg, neut sg, plural]
    if (!past_masculine.empty()) {
      static constexpr std::string_view kConsonantPast[] = {"", "ла", "ла", "лі"};
      if (column == kPast.first) return past_masculine;
      if (column == kPast.first + 2 && neuter_o) return concat(past_stem, "ло");
      return concat(past_stem, kConsonantPast[column - kPast.first]);
    }
    if (!past_rule) return std::nullopt;
    if (column == kPast.first + 2 && neuter_o) return concat(past_stem, "ло");
    static constexpr std::string_view kPastEndings[] = {"ў", "ла", "ла", "лі"};
    return concat(past_stem, kPastEndings[column - kPast.first]);
  }
  if (kind == Class::None) return std::nullopt;
  if (column >= kImperative.first) {
    return concat(imperative_stem, column > kImperative.first ? "це" : "");
  }
  // The present and the future: the person is the column within its row.
  const std::size_t person = column < kFuture.first ? column - kPresent.first : column - kFuture.first;
  if ((kind == Class::I || kind == Class::Chy) && person == 0) return first;
  if (kind == Class::Chy && person == 5) return last;
  if ((kind == Class::Sci || kind == Class::Chy) && person == 4) {
    return concat(plural_stem, ending_of(person, endings));
  }
  return concat(stem, ending_of(person, endings));
}

Table Table::build(const Verb& verb) {
  Table t;
  t.infinitive = verb.infinitive;
  for (std::size_t i = 0; i < kPresent.count; ++i) t.present[i] = verb.form(kPresent.first + i);
  for (std::size_t i = 0; i < kFuture.count; ++i) t.future[i] = verb.form(kFuture.first + i);
  for (std::size_t i = 0; i < kPast.count; ++i) t.past[i] = verb.form(kPast.first + i);
  for (std::size_t i = 0; i < kImperative.count; ++i) {
    t.imperative[i] = verb.form(kImperative.first + i);
  }
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present of an imperfective verb: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; None for a perfective "
        "verb, which has none."),
    attribute<&Table::future>("future").means(
        "Future: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the simple future of a perfective verb (built "
        "like the present), the analytic future of an imperfective one (буду + the "
        "infinitive: буду чытаць)."),
    attribute<&Table::past>("past").means("Past: [masc sg, fem sg, neut sg, pl]."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl]; None for a verb without one (магчы)."),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "BelarusianConjugation", "The conjugation table of one Belarusian verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::bel
