// The class guesser: for a verb that is in none of a language's tables, the
// cells that the verbs of the sources with the same ending take, written as
// edits of the citation form.  The tables (data/<code>/guess.tsv) are
// learned by tools/guess.py; a language reads its own with
//
//   static const guess::Table table(embedded::text("pol/guess.tsv"));
//   auto edits = table.edits_for(verb.infinitive);   // one edit per column
//   std::optional<std::string> form = guess::apply(verb.infinitive, edits[c]);
//
// A guess never overrides a form that the language's tables or rules give:
// it fills what they leave open.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelvo::guess {

// A table line is an ending, then one edit per column: "n:suffix" drops the
// last n characters of the word and appends suffix, "=form" is a whole form,
// "-" no form.  The line with the empty ending holds each column's default.
class Table {
 public:
  explicit Table(std::string_view text);

  // The edits of the longest ending of `word` that the table holds (the
  // default line when none does); empty when the table is.  A view into
  // the table, valid as long as it.
  std::span<const std::string_view> edits_for(std::string_view word) const;

  std::size_t columns() const { return columns_; }

 private:
  std::unordered_map<std::string_view, std::size_t> first_;  // ending -> index into edits_
  std::vector<std::string_view> edits_;                      // columns_ per line
  std::size_t columns_ = 0;
  std::size_t longest_ = 0;  // the longest ending, in characters
};

// The form that `edit` makes of `word`; nullopt for "-", for an edit that
// drops more characters than the word has or all of it and adds nothing,
// and for what is not an edit.
std::optional<std::string> apply(std::string_view word, std::string_view edit);

}  // namespace zelvo::guess
