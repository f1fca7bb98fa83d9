#include "oci.hpp"

#include "cased_key.hpp"
#include "embedded.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

#include <algorithm>
#include <span>
#include <tuple>
#include <unordered_map>

namespace zelvo::oci {

namespace {


// The columns of each field of the table (kTags is in field order).
constexpr lexicon::TagRange kPresent{0, 6}, kImperfect{6, 6}, kPreterite{12, 6},
    kFuture{18, 6}, kConditional{24, 6}, kPresentSubjunctive{30, 6},
    kImperfectSubjunctive{36, 6}, kImperative{42, 3};
constexpr std::size_t kInfinitive = 45, kPastParticiple = 46, kGerund = 47;

// The endings of -ar and inchoative -ir verbs, one per tag of kTags.
constexpr std::string_view kAr[] = {
    "i", "as", "a", "am", "atz", "an",
    "avi", "avas", "ava", "àvem", "àvetz", "avan",
    "èri", "ères", "èt", "èrem", "èretz", "èron",
    "arai", "aràs", "arà", "arem", "aretz", "aràn",
    "ariái", "ariás", "ariá", "ariam", "ariatz", "arián",
    "e", "es", "e", "em", "etz", "en",
    "èssi", "èsses", "èsse", "èssem", "èssetz", "èsson",
    "a", "em", "atz",
    "ar", "at", "ant",
};
constexpr std::string_view kIr[] = {
    "issi", "isses", "ís", "issèm", "issètz", "isson",
    "issiái", "issiás", "issiá", "issiam", "issiatz", "issián",
    "iguèri", "iguères", "iguèt", "iguèrem", "iguèretz", "iguèron",
    "irai", "iràs", "irà", "irem", "iretz", "iràn",
    "iriái", "iriás", "iriá", "iriam", "iriatz", "irián",
    "isca", "iscas", "isca", "iscam", "iscatz", "iscan",
    "iguèsse", "iguèsses", "iguèsse", "iguèssem", "iguèssetz", "iguèsson",
    "ís", "iscam", "issetz",
    "ir", "it", "issent",
};
// -ir verbs that are not inchoative (dormir: dòrmi, dòrm, dormèm): the
// stem alone, stressed in the singular and third plural of the presents and
// in the imperative 2sg.
constexpr std::string_view kIrPlain[] = {
    "i", "es", "", "èm", "ètz", "on",
    "iái", "iás", "iá", "iam", "iatz", "ián",
    "iguèri", "iguères", "iguèt", "iguèrem", "iguèretz", "iguèron",
    "irai", "iràs", "irà", "irem", "iretz", "iràn",
    "iriái", "iriás", "iriá", "iriam", "iriatz", "irián",
    "a", "as", "a", "am", "atz", "an",
    "iguèsse", "iguèsses", "iguèsse", "iguèssem", "iguèssetz", "iguèsson",
    "", "am", "ètz",
    "ir", "it", "ent",
};
// -re verbs (vendre: vendi, vendèm, vendrai, vendut): the stem is the
// infinitive without -re.
constexpr std::string_view kRe[] = {
    "i", "es", "", "èm", "ètz", "on",
    "iái", "iás", "iá", "iam", "iatz", "ián",
    "èri", "ères", "èt", "èrem", "èretz", "èron",
    "rai", "ràs", "rà", "rem", "retz", "ràn",
    "riái", "riás", "riá", "riam", "riatz", "rián",
    "a", "as", "a", "am", "atz", "an",
    "èsse", "èsses", "èsse", "èssem", "èssetz", "èsson",
    "", "am", "ètz",
    "re", "ut", "ent",
};
// escriure and the verbs built on it (descriure, inscriure, prescriure,
// transcriure): after the stem escri- the present has -v- but for the
// 3sg and the imperative 2sg (escrivi, escriu), the preterite, the
// subjunctives and the 1pl imperative -g- (escriguèri, escriga), the
// future -u- (escriurai); the participle is escrich.
constexpr std::string_view kScriure[] = {
    "vi", "ves", "u", "vèm", "vètz", "von",
    "viái", "viás", "viá", "viam", "viatz", "vián",
    "guèri", "guères", "guèt", "guèrem", "guèretz", "guèron",
    "urai", "uràs", "urà", "urem", "uretz", "uràn",
    "uriái", "uriás", "uriá", "uriam", "uriatz", "urián",
    "ga", "gas", "ga", "gam", "gatz", "gan",
    "guèsse", "guèsses", "guèsse", "guèssem", "guèssetz", "guèsson",
    "u", "gam", "vètz",
    "ure", "ch", "vent",
};
// -er verbs that no table holds (córrer, conéisser, nàisser): the stem is
// the infinitive without -er and without the acute or grave accent of
// a, i, u, o and é, which only marks the stress of the infinitive (corri,
// corrèm, correrai, corrut); a stem in -eiss takes the preterite, the
// subjunctives and the participle of kVowelRe on its root, with -sc- in
// the present subjunctive (conéisser: coneguèri, conesca, conegut).
constexpr std::string_view kEr[] = {
    "i", "es", "", "èm", "ètz", "on",
    "iái", "iás", "iá", "iam", "iatz", "ián",
    "èri", "ères", "èt", "èrem", "èretz", "èron",
    "erai", "eràs", "erà", "erem", "eretz", "eràn",
    "eriái", "eriás", "eriá", "eriam", "eriatz", "erián",
    "a", "as", "a", "am", "atz", "an",
    "èsse", "èsses", "èsse", "èssem", "èssetz", "èsson",
    "", "am", "ètz",
    "er", "ut", "ent",
};
// -re verbs after a vowel that no table holds (plaire, jaire, traire, rire,
// plòure): the stem before a vowel ends in -s, or -v after u (plas-, ris-,
// plòv-: plasi, plasiái, plasent), the stressed 3sg and the imperative 2sg
// are the infinitive without -re (plai, plòu), the preterite, the
// subjunctives and the participle take -g- on the root (plaguèri, plaga,
// plagut), the future the infinitive without -e (plairai).
enum class ReStem { Soft, Stressed, Root, Future };
struct VowelRe {
  ReStem stem;
  std::string_view ending;
};
constexpr VowelRe kVowelRe[] = {
    {ReStem::Soft, "i"}, {ReStem::Soft, "es"}, {ReStem::Stressed, ""}, {ReStem::Soft, "èm"},
    {ReStem::Soft, "ètz"}, {ReStem::Soft, "on"},
    {ReStem::Soft, "iái"}, {ReStem::Soft, "iás"}, {ReStem::Soft, "iá"}, {ReStem::Soft, "iam"},
    {ReStem::Soft, "iatz"}, {ReStem::Soft, "ián"},
    {ReStem::Root, "guèri"}, {ReStem::Root, "guères"}, {ReStem::Root, "guèt"},
    {ReStem::Root, "guèrem"}, {ReStem::Root, "guèretz"}, {ReStem::Root, "guèron"},
    {ReStem::Future, "ai"}, {ReStem::Future, "às"}, {ReStem::Future, "à"},
    {ReStem::Future, "em"}, {ReStem::Future, "etz"}, {ReStem::Future, "àn"},
    {ReStem::Future, "iái"}, {ReStem::Future, "iás"}, {ReStem::Future, "iá"},
    {ReStem::Future, "iam"}, {ReStem::Future, "iatz"}, {ReStem::Future, "ián"},
    {ReStem::Root, "ga"}, {ReStem::Root, "gas"}, {ReStem::Root, "ga"}, {ReStem::Root, "gam"},
    {ReStem::Root, "gatz"}, {ReStem::Root, "gan"},
    {ReStem::Root, "guèsse"}, {ReStem::Root, "guèsses"}, {ReStem::Root, "guèsse"},
    {ReStem::Root, "guèssem"}, {ReStem::Root, "guèssetz"}, {ReStem::Root, "guèsson"},
    {ReStem::Stressed, ""}, {ReStem::Root, "gam"}, {ReStem::Soft, "ètz"},
    {ReStem::Future, "e"}, {ReStem::Root, "gut"}, {ReStem::Soft, "ent"},
};
static_assert(std::size(kEr) == std::size(kTags) && std::size(kVowelRe) == std::size(kTags));
static_assert(std::size(kAr) == std::size(kTags) && std::size(kIr) == std::size(kTags) &&
              std::size(kIrPlain) == std::size(kTags) && std::size(kRe) == std::size(kTags) &&
              std::size(kScriure) == std::size(kTags));

// The columns whose stem bears the stress in a verb of kIrPlain (present
// and present subjunctive 1-3sg and 3pl, imperative 2sg).
constexpr bool stressed(std::size_t column) {
  const std::size_t person = column % 6;
  return ((column < 6 || (column >= 30 && column < 36)) && person != 3 && person != 4) ||
         column == 42;
}

// The -ir verbs, and their compounds, that take the plain stem rather than
// -iss- (dormir, adormir; sortir; partir, repartir; sentir, consentir).
constexpr std::string_view kPlainIr[] = {
    "dormir", "sortir", "partir", "morir", "sentir", "mentir", "servir", "fugir", "bolir",
    "cosir", "culhir", "tenir", "venir",
};

// Past participles that are not stem + -it/-ut, by the verb's ending
// (morir: mòrt; prendre, aprendre: pres; metre, prometre: mes).
constexpr std::pair<std::string_view, std::string_view> kParticiples[] = {
    {"morir", "mòrt"}, {"prendre", "pres"}, {"metre", "mes"},
};

// A stem under the stress: its last vowel o is open, ò (dormir: dòrmi,
// dòrm; morir: mòri).
std::string stressed_stem(std::string_view stem) {
  std::string out(stem);
  const std::size_t at = out.find_last_of("aeiou");
  if (at != std::string::npos && out[at] == 'o' &&
      (at == 0 || std::string_view("aeiou").find(out[at - 1]) == std::string_view::npos)) {
    out.replace(at, 1, "ò");
  }
  return out;
}

// How an -re stem must end to take kRe: a consonant before -re (vendre,
// batre, rompre); creire, deure and the like follow a verb of the table.
bool re_stem(std::string_view word) {
  if (word.size() <= 3 || !word.ends_with("re")) return false;
  const char c = word[word.size() - 3];
  return std::string_view("aeiouy").find(c) == std::string_view::npos &&
         static_cast<unsigned char>(c) < 0x80;
}

// The stem of a verb by rule, read once per verb.  The last consonant of an
// -ar stem keeps its sound before e, è and i as the spelling requires: c is
// written qu, g gu, ç c (tocar -> toqui, toque, toquèri; pagar -> pagui,
// pague; començar -> comenci, comence).
struct Stem {
  std::string_view plain;
  // The stem without that consonant, and how it is written before e, è, i
  // (empty when the stem keeps its spelling there).
  std::string_view soft_head, soft_tail;

  explicit Stem(std::string_view infinitive)
      : plain(infinitive.substr(0, infinitive.size() - 2)), soft_head(plain) {
    if (!infinitive.ends_with("ar")) return;
    if (plain.ends_with('c')) {
      soft_head = plain.substr(0, plain.size() - 1), soft_tail = "qu";
    } else if (plain.ends_with('g')) {
      soft_head = plain.substr(0, plain.size() - 1), soft_tail = "gu";
    } else if (plain.ends_with("ç")) {
      soft_head = plain.substr(0, plain.size() - 2), soft_tail = "c";
    }
  }

  // Stem + ending.
  std::string with(std::string_view ending) const {
    if (!soft_tail.empty() &&
        (ending.starts_with('e') || ending.starts_with("è") || ending.starts_with('i'))) {
      return text::concat({soft_head, soft_tail, ending});
    }
    return text::concat({plain, ending});
  }
};

// Prefixes under which a verb conjugates like the verb it is built on
// (interdire like dire, desfar like far, revenir like venir).
constexpr std::string_view kPrefixes[] = {
    "a", "ad", "bes", "contra", "con", "de", "des", "dis", "en", "em", "entre", "es", "inter",
    "mal", "ben", "per", "pre", "pro", "re", "sobre", "sos", "sus", "tras", "retro",
};

// Whether a row of the table overrides any cell.
bool has_cells(const Columns& row) {
  return std::ranges::any_of(row, [](const auto& c) { return c.has_value(); });
}

// Spellings of other varieties and the verb of the table they are: far
// (Provençal) and faire (Languedocien) are fer; creire is créser; véser is
// veire.
// The compounds of far keep the rules of -ar, as the source conjugates
// desfar (desfi, desfam).
constexpr std::pair<std::string_view, std::string_view> kVariants[] = {
    {"far", "fer"}, {"faire", "fer"}, {"creire", "créser"}, {"véser", "veire"},
};

// The verb `word` is built on: a known prefix, then a key of the table of at
// least three characters with a non-empty row (the longest such key), or a
// spelling of another variety of one (refaire: faire, which is fer).
std::optional<std::pair<std::string_view, const Columns*>> base_of(
    std::string_view word, const std::unordered_map<std::string_view, Columns>& table) {
  for (std::size_t i = 1; i + 3 <= word.size(); ++i) {
    std::string_view head = word.substr(0, i);
    const std::string_view* prefix = nullptr;
    for (const std::string_view& p : kPrefixes) {
      if (p == head) prefix = &p;
    }
    if (!prefix) continue;
    std::string_view rest = word.substr(i);
    for (const auto& [other, listed] : kVariants) {
      // refaire: fer; desfar keeps the rules of -ar
      if (rest == other && !other.ends_with("ar") && !table.contains(rest)) rest = listed;
    }
    auto it = table.find(rest);
    if (it != table.end() && has_cells(it->second) && utf8::length(it->first) >= 3) {
      return std::pair{*prefix, &it->second};
    }
  }
  return std::nullopt;
}

// The stems of a verb of kVowelRe (plaire: plas, plai, pla, plair).
struct VowelReStems {
  std::string soft;
  std::string_view stressed, root, future;

  explicit VowelReStems(std::string_view word)
      : stressed(word.substr(0, word.size() - 2)),
        root(stressed),
        future(word.substr(0, word.size() - 1)) {
    if (stressed.ends_with('u')) {
      // beure, plòure: bev-, plòv-; beguèri, plòguèt
      root = stressed.substr(0, stressed.size() - 1);
      soft = text::concat({root, "v"});
      return;
    }
    if (stressed.ends_with('i') && stressed.size() >= 2 &&
        std::string_view("aeo").find(stressed[stressed.size() - 2]) != std::string_view::npos) {
      // plaire, traire, creire: plas-, pla-
      root = stressed.substr(0, stressed.size() - 1);
    }
    // rire, dire: ris-, ri-
    soft = text::concat({root, "s"});
  }

  std::string with(const VowelRe& cell) const {
    switch (cell.stem) {
      case ReStem::Soft: return text::concat({soft, cell.ending});
      case ReStem::Stressed: return text::concat({stressed, cell.ending});
      case ReStem::Root: return text::concat({root, cell.ending});
      case ReStem::Future: return text::concat({future, cell.ending});
    }
    return {};
  }
};

// The -er stem of kEr: the infinitive without -er, its accents that only
// mark the stress taken off (córrer: corr, nàisser: naiss, conéisser:
// coneiss); the grave è and ò of an open vowel stay.
std::string er_stem(std::string_view word) {
  std::string out;
  for (char32_t c : utf8::code_points(word.substr(0, word.size() - 2))) {
    switch (c) {
      case U'á': case U'à': c = U'a'; break;
      case U'é': c = U'e'; break;
      case U'í': c = U'i'; break;
      case U'ó': c = U'o'; break;
      case U'ú': c = U'u'; break;
      default: break;
    }
    utf8::append(out, c);
  }
  return out;
}

// The rules for a verb no table holds that endings_of leaves out: -er
// (córrer) and -re after a vowel (plaire); none for any other word, nor for
// one that is only the ending.
enum class Fallback { None, Er, VowelRe };
Fallback fallback_of(std::string_view word) {
  if (word.size() <= 3) return Fallback::None;
  if (word.ends_with("er")) return Fallback::Er;
  if (word.ends_with("re") && std::string_view("aeiou").find(word[word.size() - 3]) !=
                                  std::string_view::npos) {
    return Fallback::VowelRe;
  }
  return Fallback::None;
}

// The endings for the word: -ar, -ir (inchoative or not), -scriure after
// at least one letter, or a consonant and -re after at least one letter (a word that is only the ending has no
// stem to conjugate), else none.
const std::string_view* endings_of(std::string_view word) {
  if (word.size() <= 2) return nullptr;
  if (word.ends_with("scriure") && word.size() > 7) return kScriure;
  if (word.ends_with("ar")) return kAr;
  if (word.ends_with("ir")) {
    for (std::string_view v : kPlainIr) {
      if (word.ends_with(v)) return kIrPlain;
    }
    return kIr;
  }
  if (re_stem(word)) return kRe;
  return nullptr;
}

// A verb conjugated like the verb of the table whose infinitive ends the
// same way (tenir like venir: tèni... tengut; deure like beure; comprendre
// like prendre): that verb's key, row and how many bytes of its key come
// before the shared ending.  The shared ending is four letters at least and
// the word's own head is not empty; -ar verbs take their rules, and so do
// the -re verbs after a consonant unless they end in the whole verb.
struct Model {
  std::string_view key;
  const Columns* row;
  std::size_t head;
};

std::optional<Model> model_of(std::string_view word,
                              const std::unordered_map<std::string_view, Columns>& table) {
  // bastir, escriure: the rules
  if (word.ends_with("ar") || endings_of(word) == kIr || endings_of(word) == kScriure) {
    return std::nullopt;
  }
  const bool rules_take = re_stem(word);
  std::optional<Model> best;
  std::size_t best_shared = 0;
  for (const auto& [key, row] : table) {
    if (!has_cells(row)) continue;
    std::size_t shared = 0;
    while (shared < key.size() && shared < word.size() &&
           key[key.size() - 1 - shared] == word[word.size() - 1 - shared]) {
      ++shared;
    }
    // keep whole characters: step back over continuation bytes
    while (shared > 0 && shared < key.size() &&
           (static_cast<unsigned char>(key[key.size() - shared]) & 0xC0) == 0x80) {
      --shared;
    }
    if (shared >= word.size() || utf8::length(key.substr(key.size() - shared)) < 4) continue;
    // a verb the -re rules take follows only a whole verb it ends in
    // (comprendre: prendre), not one it rhymes with (vendre)
    if (rules_take && shared < key.size()) continue;
    // a verb whose present is built on other stems (èsser: soi, ès) is no
    // model for one that only rhymes with it (conéisser)
    const std::string_view head = key.substr(0, key.size() - shared);
    if (!std::ranges::all_of(std::span(row).subspan(kPresent.first, kPresent.count),
                             [head](const auto& c) { return !c || c->starts_with(head); })) {
      continue;
    }
    if (shared > best_shared || (shared == best_shared && best && key < best->key)) {
      best = Model{key, &row, key.size() - shared};
      best_shared = shared;
    }
  }
  return best;
}

}  // namespace

const std::unordered_map<std::string_view, Columns>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("oci/overrides.tsv"), kTags);
  return table;
}

namespace {

bool attested(std::string_view word) { return lexicon::attested("oci", word); }

// A verb of the source, or a prefix on one (as base_of reads a prefix on a
// verb with a row).
bool attested_or_prefixed(std::string_view word) {
  if (attested(word)) return true;
  for (std::string_view p : kPrefixes) {
    if (p.size() + 3 > word.size() || !word.starts_with(p)) continue;
    const std::string_view rest = word.substr(p.size());
    if (utf8::length(rest) >= 3 && attested(rest)) return true;
  }
  return false;
}

}  // namespace

// A row for the verb or for the verb it is built on (revenir: venir), or a
// verb of the source, alone or after a prefix.  A word without a row keeps
// the capitals it was typed with; the source writes its verbs in lower case.
bool Language::known(const Verb& verb) {
  if (verb.row || verb.base) return true;
  if (attested_or_prefixed(verb.infinitive)) return true;
  return unicode::has_uppercase(verb.infinitive) && attested_or_prefixed(unicode::to_lower(verb.infinitive));
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const auto& table = override_columns();
  // A blank between words makes no verb.
  auto [word, row] = cased_key(table, text);
  if (word.empty() || word.find(' ') != std::string::npos) return std::unexpected(Error{});
  const bool cells = row != table.end() && has_cells(row->second);
  std::string_view prefix;
  const Columns* base = nullptr;
  if (auto b = base_of(word, table)) std::tie(prefix, base) = *b;
  // Spellings of other varieties conjugated as the table's verb.
  if (!cells && !base) {
    for (const auto& [other, listed] : kVariants) {
      if (word != other) continue;
      if (auto it = table.find(listed); it != table.end()) base = &it->second;
    }
  }
  std::optional<Model> model;
  if (!cells && !base) model = model_of(word, table);
  if (!cells && !base && !model && !endings_of(word) && fallback_of(word) == Fallback::None) {
    return std::unexpected(Error{});
  }
  Verb verb{std::move(word), row != table.end() ? &row->second : nullptr, prefix, base,
            nullptr, {}, 0};
  if (model) {
    verb.model = model->row;
    verb.model_head = model->key.substr(0, model->head);
    verb.model_key_size = model->key.size();
  }
  return verb;
}

namespace {

// The cells of a verb by column of kTags: the override of its row, else
// the override of its base's row after the prefix, else stem + ending (the
// endings_of the infinitive), else none.
struct Cells {
  const Verb& verb;
  const std::string_view* endings;
  const Stem stem;

  std::optional<std::string> operator()(std::size_t column) const {
    if (verb.row && (*verb.row)[column]) return std::string(*(*verb.row)[column]);
    if (verb.base && (*verb.base)[column]) return text::concat({verb.prefix, *(*verb.base)[column]});
    if (verb.model) {
      // the model's form with the word's head for the model's
      // (the rules where the model's row leaves the cell to them)
      const auto& form = (*verb.model)[column];
      if (form && form->starts_with(verb.model_head)) {
        const std::string_view head =
            std::string_view(verb.infinitive)
                .substr(0, verb.infinitive.size() -
                               (verb.model_key_size - verb.model_head.size()));
        return text::concat({head, form->substr(verb.model_head.size())});
      }
      // a cell the model lacks or builds on another stem: the rules below
    }
    if (!endings && !verb.row && !verb.base) {
      // a verb no table holds: -er (córrer) or -re after a vowel (plaire)
      switch (fallback_of(verb.infinitive)) {
        case Fallback::Er:
          if (column == kInfinitive) return verb.infinitive;
          if (column == kPresent.first + 2 || column == kImperative.first) {
            // the bare stem ends in one of a doubled consonant: cor, coneis
            std::string stem = er_stem(verb.infinitive);
            if (stem.size() >= 2 && stem.back() == stem[stem.size() - 2]) stem.pop_back();
            return stem;
          }
          if (std::string stem = er_stem(verb.infinitive); stem.ends_with("eiss")) {
            // conéisser, paréisser: the preterite, the subjunctives and the
            // participle on the root with -g-, -sc- (coneguèri, conesca,
            // conegut)
            const std::string_view root = std::string_view(stem).substr(0, stem.size() - 3);
            const bool subjunctive = (column >= kPresentSubjunctive.first &&
                                      column < kPresentSubjunctive.first + 6) ||
                                     column == kImperative.first + 1;
            if (subjunctive) return text::concat({root, "sc", kVowelRe[column].ending.substr(1)});
            if (kVowelRe[column].stem == ReStem::Root) {
              return text::concat({root, kVowelRe[column].ending});
            }
            return stem.append(kEr[column]);
          }
          return er_stem(verb.infinitive).append(kEr[column]);
        case Fallback::VowelRe:
          return VowelReStems(verb.infinitive).with(kVowelRe[column]);
        case Fallback::None: break;
      }
    }
    if (!endings) {
      // the gerund of an -er or -re verb of the table: the stem of the 1pl
      // and -ent (fasèm: fasent, podèm: podent)
      if (column != kGerund) return std::nullopt;
      const std::optional<std::string> we = (*this)(kPresent.first + 3);
      if (!we || !we->ends_with("èm")) return std::nullopt;
      return we->substr(0, we->size() - std::string_view("èm").size()).append("ent");
    }
    if (endings == kScriure) {
      return text::concat(
          {std::string_view(verb.infinitive).substr(0, verb.infinitive.size() - 3),
           endings[column]});
    }
    if (endings == kIrPlain || endings == kRe) {
      if (column == kPastParticiple) {
        for (const auto& [end, participle] : kParticiples) {
          if (verb.infinitive.ends_with(end)) {
            return text::concat(
                {std::string_view(verb.infinitive).substr(0, verb.infinitive.size() - end.size()),
                 participle});
          }
        }
      }
      const std::string_view plain_stem =
          std::string_view(verb.infinitive).substr(0, verb.infinitive.size() - 2);
      if (endings == kIrPlain && stressed(column)) {
        return stressed_stem(plain_stem).append(endings[column]);
      }
      return text::concat({plain_stem, endings[column]});
    }
    return stem.with(endings[column]);
  }

  // The cells of the columns of range R, in order.
  template <lexicon::TagRange R>
  std::array<std::optional<std::string>, R.count> row() const {
    static_assert(R.first + R.count <= kTags.size(), "tag range past the end of the tag list");
    std::array<std::optional<std::string>, R.count> out;
    for (std::size_t i = 0; i < R.count; ++i) out[i] = (*this)(R.first + i);
    return out;
  }
};

}  // namespace

Table Table::build(const Verb& verb) {
  // A spelling of another variety (far) takes what the table's verb has,
  // no rules: a base without a prefix.
  const bool variant = !verb.row && verb.base && verb.prefix.empty();
  const Cells cells{verb, variant ? nullptr : endings_of(verb.infinitive), Stem(verb.infinitive)};
  return Table{
      verb.infinitive,
      cells.row<kPresent>(),
      cells.row<kImperfect>(),
      cells.row<kPreterite>(),
      cells.row<kFuture>(),
      cells.row<kConditional>(),
      cells.row<kPresentSubjunctive>(),
      cells.row<kImperfectSubjunctive>(),
      cells.row<kImperative>(),
      cells(kPastParticiple),
      cells(kGerund),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present indicative: [ieu, tu, el/ela, nosautres, vosautres, eles/elas]; a cell is None "
        "where the verb lacks it."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect indicative: [ieu, tu, el/ela, nosautres, vosautres, eles/elas]; a cell is None "
        "where the verb lacks it."),
    attribute<&Table::preterite>("preterite").means(
        "Preterite (simple past): [ieu, tu, el/ela, nosautres, vosautres, eles/elas]; a cell is "
        "None where the verb lacks it."),
    attribute<&Table::future>("future").means(
        "Future: [ieu, tu, el/ela, nosautres, vosautres, eles/elas]; a cell is None where the "
        "verb lacks it."),
    attribute<&Table::conditional>("conditional").means(
        "Conditional: [ieu, tu, el/ela, nosautres, vosautres, eles/elas]; a cell is None where "
        "the verb lacks it."),
    attribute<&Table::present_subjunctive>("present_subjunctive").means(
        "Present subjunctive: [ieu, tu, el/ela, nosautres, vosautres, eles/elas]; a cell is None "
        "where the verb lacks it."),
    attribute<&Table::imperfect_subjunctive>("imperfect_subjunctive").means(
        "Imperfect subjunctive: [ieu, tu, el/ela, nosautres, vosautres, eles/elas]; a cell is "
        "None where the verb lacks it."),
    attribute<&Table::imperative>("imperative").means(
        "Affirmative imperative: [2sg, 1pl, 2pl]; a cell is None where the verb lacks it."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle, masculine singular; None where the verb lacks it."),
    attribute<&Table::gerund>("gerund").means(
        "Gerund (present participle) in -ant/-ent; None where the verb lacks it or the override "
        "table does not give it."),
};

}  // namespace

// Occitan in its classical spelling: the Latin letters with grave and acute
// accents, cedilla, diaeresis and the middle dot (tal·lar).
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || script::one_of(c, U"àáèéíòóúçïü·ÀÁÈÉÍÒÓÚÇÏÜ");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "OccitanConjugation", "The conjugation table of one Occitan verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::oci
