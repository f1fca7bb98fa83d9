// The entry points that use the lexicon shipped in the module (the others
// take a lexicon, so that the native tests can pass their own).
#include <stdexcept>

#include "deu/lexicon.hpp"
#include "deu/mod.hpp"
#include "deu/prefix.hpp"
#include "embedded.hpp"

namespace zelvo::deu {

namespace lexicon {

const Lexicon& lexicon() {
  static const Lexicon table = [] {
    auto parsed = parse(embedded::text("deu/lexicon.tsv"));
    if (!parsed) throw std::runtime_error(parsed.error());
    return std::move(*parsed);
  }();
  return table;
}

const LexEntry* lookup(std::string_view infinitive) { return lexicon().lookup(infinitive); }
std::optional<bool> aux_override(std::string_view infinitive) {
  return lexicon().aux_override(infinitive);
}
const DualOverride* dual_override(std::string_view infinitive) {
  return lexicon().dual_override(infinitive);
}
std::optional<std::string_view> weak_imp_override(std::string_view infinitive) {
  return lexicon().weak_imp_override(infinitive);
}
bool is_weak(std::string_view infinitive) { return lexicon().is_weak(infinitive); }

}  // namespace lexicon

bool plausible_base(std::string_view base) { return plausible_base(base, lexicon::lexicon()); }

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  return from_infinitive(text, lexicon::lexicon());
}

}  // namespace zelvo::deu
