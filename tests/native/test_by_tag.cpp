// sources: src/lexicon.cpp src/unicode.cpp
#include <optional>
#include <string>

#include "check.hpp"
#include "lexicon.hpp"

using namespace zelvo::lexicon;

namespace {

constexpr std::string_view kTags[] = {"V;A;1", "V;A;2", "V;B;1", "V;B;2", "V;C"};

// A stand-in rule: the tag itself, except V;C, which the rule cannot build.
std::optional<std::string> rule(std::string_view tag) {
  if (tag == "V;C") return std::nullopt;
  return "rule:" + std::string(tag);
}

}  // namespace

TEST_CASE("by tag: an override wins, also when it is the row's only cell") {
  RowTable t = parse_row_table("only\t-\tx\nfull\ta\tb\tc\td\te\nnone\t-\t-\n", kTags);
  auto form = [&](std::string_view lemma, std::string_view tag) {
    return override_or_rule(cells_of(t, lemma), tag, rule);
  };
  CHECK_EQ(form("only", "V;A;2"), std::optional<std::string>("x"));
  CHECK_EQ(form("only", "V;A;1"), std::optional<std::string>("rule:V;A;1"));
  CHECK_EQ(form("full", "V;C"), std::optional<std::string>("e"));
  CHECK(!form("none", "V;C"));
  CHECK(!form("absent", "V;C"));
  CHECK_EQ(form("absent", "V;B;1"), std::optional<std::string>("rule:V;B;1"));
}

TEST_CASE("by tag: cells_for asks for consecutive tags and stops at the list's end") {
  RowTable t = parse_row_table("w\t-\t-\tb1\n", kTags);
  auto form = [&](std::string_view tag) { return override_or_rule(cells_of(t, "w"), tag, rule); };
  auto b = cells_for<2>(kTags, 2, form);
  CHECK_EQ(b[0], std::optional<std::string>("b1"));
  CHECK_EQ(b[1], std::optional<std::string>("rule:V;B;2"));
  auto tail = cells_for<3>(kTags, 3, form);
  CHECK_EQ(tail[0], std::optional<std::string>("rule:V;B;2"));
  CHECK(!tail[1]);  // V;C: the rule has none
  CHECK(!tail[2]);  // past the end of the list
}
