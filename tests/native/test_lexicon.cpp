/*
 * Tests the shared readers for tab-separated tables. for_each_line hands each line to a callback
 * without its LF or a CR before it, skipping empty lines and lines that begin with "#".
 * split_fields cuts a line at TABs, and parse_row_table turns each line into a lemma and a
 * CellMap, naming columns by the tags in order and dropping "-" and empty cells. parse_columns
 * builds the same table as a fixed array of optional cells per lemma, and the test checks the two
 * agree cell by cell.
 */
#include <string>
#include <vector>

#include "check.hpp"
#include "lexicon.hpp"

using namespace zelvo::lexicon;

namespace {

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  for_each_line(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

// Tags for the columns after the lemma, in order: column 1 is "V;A", column 3 is "V;C".
constexpr std::string_view kTags[] = {"V;A", "V;B", "V;C"};

}  // namespace

TEST_CASE("line reader: comments, empty lines, CR handling") {
  using V = std::vector<std::string>;
  CHECK_EQ(lines_of("a\nb\n"), (V{"a", "b"}));
  CHECK_EQ(lines_of("a\r\nb\r\n"), (V{"a", "b"}));
  CHECK_EQ(lines_of("a\nb"), (V{"a", "b"}));     // last line without LF
  CHECK_EQ(lines_of("a\nb\r"), (V{"a", "b"}));   // a CR ending the last line is dropped too
  // A CR is stripped only where it ends a line.
  CHECK_EQ(lines_of("a\rb\n"), (V{"a\rb"}));     // an inner CR is data
  CHECK_EQ(lines_of("# c\n\n\r\nx\n"), (V{"x"}));
  // A line is a comment only when "#" is its first byte.
  CHECK_EQ(lines_of(" # not a comment\n"), (V{" # not a comment"}));
  CHECK_EQ(lines_of(""), V{});
  CHECK_EQ(lines_of("\n\n"), V{});
}

TEST_CASE("fields are split at TAB and not trimmed") {
  using V = std::vector<std::string_view>;
  CHECK_EQ(split_fields("a\t b \t\t-"), (V{"a", " b ", "", "-"}));
  // An empty line is one empty field, not none.
  CHECK_EQ(split_fields(""), (V{""}));
  CHECK_EQ(split("x|y||z", '|'), (V{"x", "y", "", "z"}));
  CHECK(!has_value(""));
  CHECK(!has_value("-"));
  CHECK(has_value(" "));
  CHECK(has_value("--"));
}

TEST_CASE("row table: dashes, empty fields, surplus fields, later rows win") {
  RowTable t = parse_row_table(
      "# lemma\tV;A\tV;B\tV;C\n"
      "go\twent\t-\t\tsurplus\n"
      "be\t-\t-\t-\n"
      "do\tdid\r\n"
      "do\t-\tdone\n"
      "only\n",
      kTags);
  // go, be, do and only: the second "do" row replaces the first.
  CHECK_EQ(t.size(), 4u);
  const CellMap& go = cells_of(t, "go");
  // Only "went" is kept: "-" and the empty field are dropped, and "surplus" lies past the three
  // tags.
  CHECK_EQ(go.size(), 1u);
  CHECK(find_cell(go, "V;A") && *find_cell(go, "V;A") == "went");
  CHECK(cells_of(t, "be").empty());
  const CellMap& d = cells_of(t, "do");  // the later row replaces the earlier one whole
  CHECK(!find_cell(d, "V;A"));
  CHECK(find_cell(d, "V;B") && *find_cell(d, "V;B") == "done");
  // A line with only a lemma still makes an entry, with no cells.
  CHECK(t.count("only") == 1 && cells_of(t, "only").empty());
  CHECK(cells_of(t, "absent").empty());
}

TEST_CASE("row table: CRLF text parses like LF text") {
  std::string_view lf = "a\tx\ty\tz\nb\t-\tq\n";
  std::string_view crlf = "a\tx\ty\tz\r\nb\t-\tq\r\n";
  RowTable t1 = parse_row_table(lf, kTags);
  RowTable t2 = parse_row_table(crlf, kTags);
  // Equal tables show that the CR is removed before the fields are split.
  CHECK(t1 == t2);
  CHECK(*find_cell(cells_of(t2, "a"), "V;C") == "z");  // no CR left on the last field
}

TEST_CASE("a cell of N forms: exactly N, else none") {
  auto three = forms<3>("a,bb,");
  // The trailing comma yields a third, empty piece, which counts toward the three.
  CHECK(three && (*three)[0] == "a" && (*three)[1] == "bb" && (*three)[2].empty());
  CHECK(!forms<3>("a,b"));
  CHECK(!forms<3>("a,b,c,d"));
  CHECK(!forms<3>("-"));
  CHECK(!forms<3>(""));
  auto one = forms<1>("x|y");
  // With the default comma separator, "|" is data.
  CHECK(one && (*one)[0] == "x|y");
  auto variants = forms<2>("x|y", '|');
  CHECK(variants && (*variants)[1] == "y");
  auto multibyte = forms<2>("खा,खाया");
  CHECK(multibyte && (*multibyte)[1] == "खाया");
}

TEST_CASE("a cell's value: none for an empty cell or a dash") {
  CHECK(value("a") && *value("a") == "a");
  CHECK(value("--") && *value("--") == "--");
  CHECK(!value("-"));
  CHECK(!value(""));
}

TEST_CASE("a field's value by index: none past the end of a short line") {
  const std::vector<std::string_view> f = split_fields("go\twent\t-\t");
  CHECK(value_at(f, 1) && *value_at(f, 1) == "went");
  // Index 2 is "-", index 3 is the empty field after the last TAB, and index 4 is past the end.
  CHECK(!value_at(f, 2));
  CHECK(!value_at(f, 3));
  CHECK(!value_at(f, 4));
  CHECK(!value_at(f, 99));
}

TEST_CASE("an override table parsed by column: as the row table has it, in tag order") {
  const std::string_view text =
      "# lemma\tV;A\tV;B\tV;C\n"
      "go\twent\t-\tgone\tsurplus\n"
      "be\t-\t-\t-\n"
      "do\tdid\r\n"
      "do\t-\tdone\n"
      "only\n";
  const std::array<std::string_view, 3> tags = {"V;A", "V;B", "V;C"};
  const ColumnTable<3> c = parse_columns(text, tags);
  const RowTable rows = parse_row_table(text, kTags);
  CHECK_EQ(c.size(), rows.size());
  for (const auto& [lemma, cells] : rows) {
    for (std::size_t i = 0; i < tags.size(); ++i) {
      const std::string_view* cell = find_cell(cells, tags[i]);
      // Each column is an optional cell: present exactly when the row table has that tag, and then
      // with the same text.
      const auto& column = c.at(lemma)[i];
      CHECK_EQ(bool(cell), bool(column));
      if (cell && column) CHECK_EQ(*cell, *column);
    }
  }
  const auto& go = c.at("go");
  CHECK(go[0] && *go[0] == "went");
  CHECK(!go[1]);
  CHECK(go[2] && *go[2] == "gone");
  const auto& d = c.at("do");  // the later row replaces the earlier one whole
  CHECK(!d[0] && d[1] && *d[1] == "done");
  CHECK(c.count("only") == 1 && !c.at("only")[0]);
}
