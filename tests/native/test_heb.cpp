// Hebrew cells that only the native Verb::form reaches: tags that the table
// never asks for, and the joining of stem and suffix.
#include <optional>
#include <string>

#include "check.hpp"
#include "heb.hpp"

using namespace zelvo::heb;

namespace {

Verb verb(std::string_view text) {
  auto v = Verb::from_lemma(text);
  CHECK(v.has_value());
  return v ? *v : Verb{};
}

}  // namespace

TEST_CASE("heb: tags outside the table") {
  const Verb kam = verb("קם");
  // no gender and no suffix: the word keeps its final mem
  CHECK(kam.form("V;3;PST;SG") == std::optional<std::string>("קם"));
  CHECK(kam.form("V;3;PL;PST") == std::optional<std::string>("קמו"));
  // a tag without a tense names no cell; tags are read by their features
  CHECK(!kam.form("V;3;SG").has_value());
  CHECK(kam.form("V;SG;PRS;FEM") == std::optional<std::string>("קמה"));
  // a verb without a present has no present cell under any tag
  CHECK(!verb("היה").form("V;FEM;PL;PRS").has_value());
}

TEST_CASE("heb: join medialises and shares tav and nun") {
  CHECK(join(U"קם", U"תי") == U"קמתי");
  CHECK(join(U"שבת", U"תי") == U"שבתי");
  CHECK(join(U"ישן", U"נו") == U"ישנו");
  CHECK(join(U"קם", U"") == U"קם");
  CHECK(join(U"", U"נו") == U"נו");
}
