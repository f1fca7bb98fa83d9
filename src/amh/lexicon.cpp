// The Amharic lexicon of principal parts (data/amh/lexicon.tsv), the
// residue of whole cells (data/amh/overrides.tsv), and the verb a typed
// perfective names.
#include "amh/syllables.hpp"

#include "embedded.hpp"

namespace zelvo::amh {

using namespace detail;

const std::unordered_map<std::string_view, Row>& table() {
  static const auto map = [] {
    std::unordered_map<std::string_view, Row> out;
    lexicon::for_each_line(embedded::text("amh/lexicon.tsv"), [&](std::string_view line) {
      std::vector<std::string_view> f = lexicon::split_fields(line);
      if (f.size() < 2) return;
      auto part = [&](std::size_t i) -> std::optional<std::string_view> {
        if (i < f.size() && lexicon::has_value(f[i])) return f[i];
        return std::nullopt;
      };
      out.insert_or_assign(f[0], Row{f[1], part(2), part(3), part(4), part(5), part(6)});
    });
    return out;
  }();
  return map;
}

const lexicon::ResidueIndex& overrides() {
  static const lexicon::ResidueIndex index = lexicon::index_residue(embedded::text("amh/overrides.tsv"));
  return index;
}

std::expected<Verb, Error> Verb::from_lemma(std::string_view lemma) {
  const auto& lex = table();
  if (auto it = lex.find(lemma); it != lex.end()) {
    const Row& row = it->second;
    auto part = [](std::optional<std::string_view> p) -> std::optional<Chars> {
      if (!p) return std::nullopt;
      return decode(*p);
    };
    return Verb{Parts{decode(row.pfv), part(row.ipfv), part(row.prf), part(row.prs), part(row.ipfvn),
                      part(row.imp)},
                std::string(lemma), false, true};
  }
  if (lexicon::residue_of(overrides(), lemma))  // a lemma of the residue table only
    return Verb{Parts{decode(lemma), {}, {}, {}, {}, {}}, std::string(lemma), false, true};
  Chars chars = decode(lemma);
  for (char32_t c : chars)
    if (!is_ethiopic_letter(c)) return std::unexpected(Error{});
  std::optional<Parts> parts = detail::guess(chars);
  if (!parts) return std::unexpected(Error{});
  // the last two consonants alike and written once in the perfect (ዘሏል,
  // not አፍስሷል): one long consonant
  const Chars& prf = *parts->prf;
  bool doubled = chars.size() >= 2 && prf.size() >= 3 && row_of(chars.back()) == row_of(chars[chars.size() - 2]) &&
                 row_of(prf[prf.size() - 3]) != row_of(chars.back());
  return Verb{std::move(*parts), std::string(lemma), doubled};
}

}  // namespace zelvo::amh
