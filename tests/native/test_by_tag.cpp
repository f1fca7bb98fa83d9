/*
 * Tests the lexicon's per-tag override lookup with five tags and a rule that echoes its tag, so
 * each expected value shows whether a cell came from a parsed row or from the rule.
 */
#include <array>
#include <optional>
#include <string>

#include "check.hpp"
#include "lexicon.hpp"

using namespace zelvo::lexicon;

namespace {

// Tag order is column order: a row's first cell after the lemma belongs to V;A;1, its fifth to
// V;C.
constexpr std::array<std::string_view, 5> kTags = {"V;A;1", "V;A;2", "V;B;1", "V;B;2", "V;C"};

// A stand-in rule: the tag itself, except V;C, which the rule cannot build.
std::optional<std::string> rule(std::string_view tag) {
  if (tag == "V;C") return std::nullopt;
  return "rule:" + std::string(tag);
}

}  // namespace

TEST_CASE("by tag: an override wins, also when it is the row's only cell") {
  // only overrides just V;A;2, full overrides all five, and none leaves V;C to the rule, which has
  // nothing for it; an absent lemma falls wholly to the rule.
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

TEST_CASE("by tag: cells asks for the tags of a range, in order") {
  RowTable t = parse_row_table("w\t-\t-\tb1\n", kTags);
  auto form = [&](std::string_view tag) { return override_or_rule(cells_of(t, "w"), tag, rule); };
  // TagRange{2, 2} asks for V;B;1 and V;B;2: w overrides the first with b1 and the rule builds the
  // second.
  auto b = cells<TagRange{2, 2}>(kTags, form);
  CHECK_EQ(b[0], std::optional<std::string>("b1"));
  CHECK_EQ(b[1], std::optional<std::string>("rule:V;B;2"));
  auto tail = cells<TagRange{3, 2}>(kTags, form);
  CHECK_EQ(tail[0], std::optional<std::string>("rule:V;B;2"));
  CHECK(!tail[1]);  // V;C: the rule has none
}

TEST_CASE("by tag: features_of splits a tag without allocating") {
  // Being constexpr, the split is evaluated at compile time; both V and the empty tag count as one
  // feature.
  constexpr Features f = features_of("V;PRS;1;SG");
  static_assert(f.size == 4);
  CHECK(f[1] == "PRS");
  CHECK(f[3] == "SG");
  CHECK(f[7].empty());  // past the last feature
  CHECK_EQ(features_of("V").size, 1u);
  CHECK_EQ(features_of("").size, 1u);
}
