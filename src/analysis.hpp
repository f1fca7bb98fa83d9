// From a form back to its verb: the readings of a form, found by synthesis.
//
// A language's rewrite rules (data/<code>/analysis.tsv, learned from the
// module's own tables by tools/analysis_rules.py) propose the verbs a form
// may belong to: a rule with the form's two edges turns
//     form-prefix + stem + form-suffix   into   lemma-prefix + stem + lemma-suffix.
// Each proposed verb is then conjugated by the language itself, and a reading
// is kept only where its table holds the form: the two directions cannot
// disagree, and a rule can only cost time, never give a wrong reading.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language.hpp"
#include "python/class_spec.hpp"
#include "unicode.hpp"

namespace zelvo::analysis {

// One verb a form may belong to, and how strongly the rules propose it (the
// number of cells of the module's tables that taught them).
struct Candidate {
  std::string lemma;
  std::uint32_t score;
  // proposed by a rule that spans the whole form (an irregular form the
  // tables taught word for word: war of sein), however rarely
  bool whole = false;
};

// The verbs the language's rules propose for `form` (as the frame cleans a
// citation: trimmed, one blank between words, folded), best first, at most
// `limit` of them.
std::vector<Candidate> propose(std::string_view code, std::string_view form, std::size_t limit);

// A confirmed reading: the citation form that conjugate accepts, the result
// attribute and the row index (none for a single cell) that hold the form.
struct Reading {
  std::string lemma;
  const char* attribute;
  std::optional<std::size_t> index;
  bool known;
  std::uint32_t score;
};

// How many proposed verbs are conjugated to check them.
inline constexpr std::size_t kCandidates = 24;
// Of two verbs that hold a form in the same cell, one proposed this many
// times less strongly gives no reading (it would be a far-fetched one).
inline constexpr std::uint64_t kLikelier = 10;

// `text` without the vowel points that Arabic and Hebrew writing mostly
// leaves out, and whether it has any.
std::string unmarked(std::string_view text);
bool has_optional_marks(std::string_view text);

// Whether `cell` spells `form`; `folding` is the language's own, applied to
// the cell as the frame applied it to the form.
bool same_form(std::string_view cell, std::string_view form, Case folding);

// The cells of `table` (a language's Table, described by `spec`) that spell
// `form`, appended to `out` as readings of `lemma`.
void confirm(const python::ClassSpec& spec, const void* table, std::string_view form, Case folding,
             const Candidate& candidate, bool known, std::vector<Reading>& out);

// Known verbs first, then the best proposed, then the order of the cells.
void order(std::vector<Reading>& readings);

// Every reading of `text` in language L: nullopt when the text is not the
// language's writing (the caller raises the language's error), else the
// confirmed readings, possibly none.
template <typename L>
std::optional<std::vector<Reading>> analyse(std::string_view code, std::string_view text) {
  std::string storage;
  const std::optional<std::string_view> form = clean_citation(text, &L::writes, case_of<L>(), storage);
  if (!form || form->empty()) return std::nullopt;
  std::vector<Reading> readings;
  std::vector<std::string> seen;
  for (const Candidate& candidate : propose(code, *form, kCandidates)) {
    std::string cited;
    const std::optional<std::string_view> citation =
        clean_citation(candidate.lemma, &L::writes, case_of<L>(), cited);
    if (!citation) continue;
    if (std::find(seen.begin(), seen.end(), *citation) != seen.end()) continue;
    seen.emplace_back(*citation);
    auto verb = L::analyse(*citation);
    if (!verb) continue;
    const auto table = L::Table::build(*verb);
    confirm(L::class_spec(), &table, *form, case_of<L>(), Candidate{std::string(*citation), candidate.score},
            L::known(*verb), readings);
  }
  order(readings);
  return readings;
}

}  // namespace zelvo::analysis
