// Hebrew letter joining, which the Python tests see only through whole
// cells: a medial letter before a suffix, and the tav or nun that a stem
// shares with a suffix that begins with it.
#include "check.hpp"
#include "heb.hpp"

using namespace zelvo::heb;

TEST_CASE("heb: join medialises and shares tav and nun") {
  CHECK(join(U"קם", U"תי") == U"קמתי");
  CHECK(join(U"שבת", U"תי") == U"שבתי");
  CHECK(join(U"ישן", U"נו") == U"ישנו");
  CHECK(join(U"קם", U"") == U"קם");
  CHECK(join(U"", U"נו") == U"נו");
}
