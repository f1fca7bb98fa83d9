#include "guess.hpp"

#include <charconv>

#include "lexicon.hpp"

namespace zelvo::guess {

namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t characters(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += !continuation(c);
  return n;
}

}  // namespace

Table::Table(std::string_view text) {
  lexicon::for_each_line(text, [this](std::string_view line) {
    std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return;
    const std::string_view ending = line.substr(0, tab);
    std::vector<std::string_view> fields;
    while (tab != std::string_view::npos) {
      const std::size_t start = tab + 1;
      tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos
                                                                        : tab - start));
    }
    if (columns_ == 0) columns_ = fields.size();
    // Every line has the columns of the first: a short line is padded with
    // "no form", a long one cut, so that a span of columns_ never runs over.
    fields.resize(columns_, "-");
    auto [it, fresh] = first_.try_emplace(ending, edits_.size());
    if (!fresh) it->second = edits_.size();  // a later line replaces an earlier one
    edits_.insert(edits_.end(), fields.begin(), fields.end());
    longest_ = std::max(longest_, characters(ending));
  });
}

std::span<const std::string_view> Table::edits_for(std::string_view word) const {
  if (columns_ == 0) return {};
  // The start of the longest ending worth a probe: longest_ characters from
  // the end, then one character shorter at a time down to the empty ending.
  std::size_t start = word.size();
  for (std::size_t n = 0; n < longest_ && start > 0; ++n) {
    do {
      --start;
    } while (start > 0 && continuation(word[start]));
  }
  for (;;) {
    if (auto it = first_.find(word.substr(start)); it != first_.end()) {
      return std::span<const std::string_view>(edits_).subspan(it->second, columns_);
    }
    if (start == word.size()) return {};
    do {
      ++start;
    } while (start < word.size() && continuation(word[start]));
  }
}

std::optional<std::string> apply(std::string_view word, std::string_view edit) {
  if (edit.empty() || edit == "-") return std::nullopt;
  if (edit.front() == '=') return std::string(edit.substr(1));
  const std::size_t colon = edit.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::size_t drop = 0;
  auto [end, error] = std::from_chars(edit.data(), edit.data() + colon, drop);
  if (error != std::errc() || end != edit.data() + colon) return std::nullopt;
  std::size_t keep = word.size();
  for (std::size_t n = 0; n < drop; ++n) {
    if (keep == 0) return std::nullopt;
    do {
      --keep;
    } while (keep > 0 && continuation(word[keep]));
  }
  const std::string_view suffix = edit.substr(colon + 1);
  // A word that is no more than the ending its verbs drop (the bare "yć")
  // makes no form of them.
  if (keep == 0 && suffix.empty()) return std::nullopt;
  std::string out;
  out.reserve(keep + suffix.size());
  out.append(word.substr(0, keep));
  out.append(suffix);
  return out;
}

}  // namespace zelvo::guess
