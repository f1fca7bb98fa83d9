#include "oci.hpp"

#include "cased_key.hpp"
#include "embedded.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace zelvo::oci {

namespace {


// The columns of each field of the table (kTags is in field order).
constexpr lexicon::TagRange kPresent{0, 6}, kImperfect{6, 6}, kPreterite{12, 6},
    kFuture{18, 6}, kConditional{24, 6}, kPresentSubjunctive{30, 6},
    kImperfectSubjunctive{36, 6}, kImperative{42, 3};
constexpr std::size_t kPastParticiple = 46, kGerund = 47;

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
static_assert(std::size(kAr) == std::size(kTags) && std::size(kIr) == std::size(kTags));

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

// The verb `word` is built on: a known prefix, then a key of the table of at
// least three characters with a non-empty row (the longest such key).
std::optional<std::pair<std::string_view, const Columns*>> base_of(
    std::string_view word, const std::unordered_map<std::string_view, Columns>& table) {
  for (std::size_t i = 1; i + 3 <= word.size(); ++i) {
    std::string_view head = word.substr(0, i);
    const std::string_view* prefix = nullptr;
    for (const std::string_view& p : kPrefixes) {
      if (p == head) prefix = &p;
    }
    if (!prefix) continue;
    auto it = table.find(word.substr(i));
    if (it != table.end() && has_cells(it->second) && utf8::length(it->first) >= 3) {
      return std::pair{*prefix, &it->second};
    }
  }
  return std::nullopt;
}

// The endings for the word: -ar or -ir after at least one letter (a word
// that is only the ending has no stem to conjugate), else none.
const std::string_view* endings_of(std::string_view word) {
  if (word.size() <= 2) return nullptr;
  if (word.ends_with("ar")) return kAr;
  if (word.ends_with("ir")) return kIr;
  return nullptr;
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
  if (!cells && !base && !endings_of(word)) return std::unexpected(Error{});
  return Verb{std::move(word), row != table.end() ? &row->second : nullptr, prefix, base};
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
    if (!endings) return std::nullopt;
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
  const Cells cells{verb, endings_of(verb.infinitive), Stem(verb.infinitive)};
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
