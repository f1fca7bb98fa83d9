/*
 * Parses the lexicon text line by line into five maps keyed by infinitive, routing each
 * eight-field line by its class column, and answers lookups in those maps with a pointer, an
 * optional or a membership test. Keys and values are views into the parsed text, so the text must
 * outlive the returned Lexicon. Parsing stops at the first defective line and returns only that
 * message. A later line for the same infinitive replaces an earlier one in every map but the weak
 * set, where a duplicate changes nothing.
 */
#include "deu/lexicon.hpp"

#include <vector>

#include "../lexicon.hpp"  // the shared line reader (not deu/lexicon.hpp)

namespace zelvo::deu::lexicon {

namespace {

using prefix::Separability;

std::string with_line(std::string_view what, std::string_view line) {
  std::string message(what);
  message += line;
  return message;
}

}  // namespace

std::expected<Lexicon, std::string> parse(std::string_view text) {
  Lexicon lex;
  std::string error;
  ::zelvo::lexicon::for_each_line(text, [&](std::string_view line) {
    // The line reader cannot be stopped, so once an error is recorded each later line is skipped
    // and the first error is the one reported.
    if (!error.empty()) return;
    const std::vector<std::string_view> f = ::zelvo::lexicon::split_fields(line);
    if (f.size() != 8) {
      error = with_line("malformed lexicon line: ", line);
      return;
    }
    const std::string_view infinitive = f[0], cls = f[1];
    if (cls == "a") {
      // An "a" row only overrides the auxiliary: "s" in the aux column means sein, any other value
      // haben.
      lex.aux.insert_or_assign(infinitive, f[7] == "s");
    } else if (cls == "w") {
      lex.weak.insert(infinitive);
      // "-" in the imperative column means the weak verb keeps its regular singular imperative.
      if (f[6] != "-") lex.weak_imp.insert_or_assign(infinitive, f[6]);
    } else if (cls == "s" || cls == "m" || cls == "p") {
      // Unlike "a" rows, these classes refuse any aux value other than h or s instead of reading
      // it as haben.
      if (f[7] != "h" && f[7] != "s") {
        error = "unknown auxiliary ";
        error += f[7];
        error += " in lexicon line: ";
        error += line;
        return;
      }
      const VerbClass vc = cls == "s" ? VerbClass::Strong
                           : cls == "m" ? VerbClass::Mixed
                                        : VerbClass::PreteritePresent;
      lex.entries.insert_or_assign(
          infinitive, LexEntry{opt(f[2]), f[3], f[4], f[5], opt(f[6]), f[7] == "s", vc});
    } else if (cls == "x" || cls == "i" || cls == "f" || cls == "xw" || cls == "iw") {
      // A prefix of "-" becomes empty, which every infinitive starts with; otherwise a row such as
      // prefix "um" for infinitive "fahren" is refused.
      const std::string_view prefix = f[2] == "-" ? std::string_view() : f[2];
      if (!infinitive.starts_with(prefix)) {
        error = with_line("dual override prefix mismatch: ", line);
        return;
      }
      // The first letter picks the separability (x separable, i inseparable, f fused); a second
      // letter, as in "xw" or "iw", marks the base as weak.
      const Separability k = cls[0] == 'x'   ? Separability::Separable
                             : cls[0] == 'i' ? Separability::Inseparable
                                             : Separability::Fused;
      lex.dual.insert_or_assign(infinitive,
                                DualOverride{prefix, k, cls.size() == 2, opt(f[5])});
    } else {
      error = "unknown class ";
      error += cls;
      error += " in lexicon line: ";
      error += line;
    }
  });
  if (!error.empty()) return std::unexpected(std::move(error));
  return lex;
}

// The pointer refers into the map and stays usable while the Lexicon lives and is not modified.
const LexEntry* Lexicon::lookup(std::string_view infinitive) const {
  auto it = entries.find(infinitive);
  return it == entries.end() ? nullptr : &it->second;
}

std::optional<bool> Lexicon::aux_override(std::string_view infinitive) const {
  auto it = aux.find(infinitive);
  if (it == aux.end()) return std::nullopt;
  return it->second;
}

const DualOverride* Lexicon::dual_override(std::string_view infinitive) const {
  auto it = dual.find(infinitive);
  return it == dual.end() ? nullptr : &it->second;
}

std::optional<std::string_view> Lexicon::weak_imp_override(std::string_view infinitive) const {
  auto it = weak_imp.find(infinitive);
  if (it == weak_imp.end()) return std::nullopt;
  return it->second;
}

bool Lexicon::is_weak(std::string_view infinitive) const { return weak.contains(infinitive); }

}  // namespace zelvo::deu::lexicon
