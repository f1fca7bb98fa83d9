// Guaraní class texts, which Python cannot reach: the family and harmony
// each text of the class table stands for.
#include "check.hpp"
#include "grn.hpp"

using namespace zelvo::grn;

TEST_CASE("grn: parse_class") {
  using P = std::pair<Family, bool>;
  CHECK(parse_class("areal-oral") == P(Family::areal, false));
  CHECK(parse_class("areal-nasal") == P(Family::areal, true));
  CHECK(parse_class("aireal-oral") == P(Family::aireal, false));
  CHECK(parse_class("aireal-nasal") == P(Family::aireal, true));
  CHECK(parse_class("h") == P(Family::h, false));
  // only "nasal" itself is nasal; anything unknown is areal and oral
  CHECK(parse_class("areal-nasoral") == P(Family::areal, false));
  CHECK(parse_class("") == P(Family::areal, false));
  CHECK(parse_class("aireal") == P(Family::aireal, false));
  CHECK(parse_class("h-nasal") == P(Family::areal, true));
}

TEST_CASE("grn: the table's telling rows") {
  const auto& t = classes();
  CHECK(t.at("guata") == std::pair(Family::areal, false));
  CHECK(t.at("ñe'ẽ") == std::pair(Family::areal, true));
  CHECK(t.at("ke") == std::pair(Family::areal, false));  // sleep: ake
  CHECK(t.at("ko") == std::pair(Family::aireal, false));  // live: aiko
  CHECK(t.at("'u") == std::pair(Family::h, false));
  CHECK(t.contains("japo"));
  CHECK(!t.contains("xyz"));
  CHECK(!t.contains("lemma"));
}

TEST_CASE("grn: cells that do not exist") {
  auto verb = Verb::from_lemma("guata");
  CHECK(verb.has_value());
  if (!verb) return;
  CHECK(!verb->form(Voice::reciprocal, Mood::indicative, Person::first, false));
  CHECK(verb->form(Voice::reciprocal, Mood::indicative, Person::first_exclusive, false) ==
        std::optional<std::string>("rojoguata"));
  CHECK(!verb->form(Voice::plain, Mood::imperative, Person::third, false));
}
