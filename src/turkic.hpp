// What the Turkic conjugators share: the reading of a citation form, the
// row of the override table it finds, and the cells of a table row made of
// that row's overrides and the language's rules.  Turkic languages make
// many verbs of a noun (or a converb) and a light verb: Uzbek javob
// bermoq, Turkmen alyp barmak, Kazakh ауа жұту, Azerbaijani kömək etmək.
// Only the last word is conjugated; the words before it stand unchanged in
// front of every form (javob beradi).
//
// A language describes itself by its tag list (the override table's
// columns), its rows (ranges of that list) and a rule that builds the cell
// of a column; the rest is here, written once.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "lexicon.hpp"

namespace zelvo::turkic {

// A citation form as the frame hands it over (trimmed, one blank between
// its words, folded to lower case as the language's descriptor asks).
// `head` is where its last word (the verb that is conjugated) starts, 0 for
// a single word.
struct Phrase {
  std::string text;
  std::size_t head = 0;

  // The words before the verb with the blank after them ("javob "), empty
  // for a single word.
  std::string_view words() const { return std::string_view(text).substr(0, head); }
  // The verb: the last word.
  std::string_view verb() const { return std::string_view(text).substr(head); }
  // Finds the last word, again after `text` was rewritten (a letter spelt
  // with more or fewer bytes moves it).
  void find_head() {
    const std::size_t last = text.rfind(' ');
    head = last == std::string::npos ? 0 : last + 1;
  }
};

// The phrase of a citation form.
Phrase read(std::string_view text);

// The row of `table` (keyed by string_view) for a phrase: the whole
// compound's, else its verb's.  A row for the whole compound makes the
// whole its verb (head 0): that row's cells are its forms as they stand.
template <typename Map>
typename Map::const_iterator find_row(const Map& table, Phrase& phrase) {
  auto it = table.find(std::string_view(phrase.text));
  if (it != table.end() || phrase.head == 0) {
    phrase.head = 0;
    return it;
  }
  return table.find(phrase.verb());
}

// What every Turkic verb holds: its citation form as read, where its verb
// starts, and its row of the override table.
template <typename Columns>
struct Entry {
  // The citation form as read: in lower case, a compound's words one blank
  // apart.
  std::string infinitive;
  // Where the verb that is conjugated starts: after the words of a
  // compound; 0 for a single word.
  std::size_t head = 0;
  // The row of the override table for the whole citation form, else for
  // its verb (nullptr when neither has one); the table lives as long as
  // the process.
  const Columns* row = nullptr;

  std::string_view words() const { return std::string_view(infinitive).substr(0, head); }
  std::string_view verb() const { return std::string_view(infinitive).substr(head); }
};

// The entry of a phrase in an override table (a map from the citation
// form to its Columns).
template <typename Map>
Entry<typename Map::mapped_type> entry(const Map& table, Phrase phrase) {
  const auto it = find_row(table, phrase);
  return {std::move(phrase.text), phrase.head, it != table.end() ? &it->second : nullptr};
}

// A compound is known when the whole is, or its verb: `listed` says whether
// one word or phrase is.
template <typename Columns, typename Listed>
bool known(const Entry<Columns>& verb, Listed&& listed) {
  return verb.row != nullptr || listed(std::string_view(verb.infinitive)) ||
         (verb.head != 0 && listed(verb.verb()));
}

// The words put in front of a cell of the verb (nothing stays nothing).
inline void put_words(std::string_view words, std::optional<std::string>& cell) {
  if (cell && !words.empty()) cell->insert(0, words);
}

// The cells of the columns of range R of a verb: each its override, else
// rule(column) (nothing where the rules build none), with a compound's
// words in front.  Each cell is built in its place in the array.
template <lexicon::TagRange R, std::size_t M, typename Columns, typename Rule>
std::array<std::optional<std::string>, R.count> cells(const std::array<std::string_view, M>& tags,
                                                      const Entry<Columns>& verb, Rule&& rule) {
  static_assert(std::tuple_size_v<Columns> == M, "the override table has a column per tag");
  const std::string_view words = verb.words();
  auto cell = [&](std::size_t column) {
    std::optional<std::string> out;
    if (verb.row && (*verb.row)[column]) out.emplace(*(*verb.row)[column]);
    else out = rule(column);
    put_words(words, out);
    return out;
  };
  return lexicon::cells_at<R>(tags, cell);
}

// A language's table: its citation form, then the cells of each of the
// ranges R of its tag list, in the order of the table's members.
template <typename Table, lexicon::TagRange... R, std::size_t M, typename Columns, typename Rule>
Table table(const std::array<std::string_view, M>& tags, const Entry<Columns>& verb, Rule&& rule) {
  return Table{verb.infinitive, cells<R>(tags, verb, rule)...};
}

// The rule of a language whose rule-built cells read a Verb::Shape (the
// stem's harmony and the bases of its tenses), worked out once per verb
// from a verb with a stem: verb.cell(column, shape); nothing for a verb
// without a stem (one the table alone conjugates).
template <typename Verb>
class ShapedRule {
 public:
  explicit ShapedRule(const Verb& verb) : verb_(verb) {
    if (!verb.stem.empty()) shape_.emplace(verb);
  }

  std::optional<std::string> operator()(std::size_t column) const {
    if (!shape_) return std::nullopt;
    return verb_.cell(column, *shape_);
  }

 private:
  const Verb& verb_;
  std::optional<typename Verb::Shape> shape_;
};

}  // namespace zelvo::turkic
