// Zulu cells that only the native Verb::form reaches: the noun classes
// beyond 1 and 2 and the two continuous tenses.
#include <string>

#include "check.hpp"
#include "zul.hpp"

using namespace zelvo::zul;

namespace {

// A failed parse still fails the check, but the fallback to a default Verb lets the remaining
// checks run instead of dereferencing an empty optional.
Verb verb(std::string_view text) {
  auto v = Verb::from_infinitive(text);
  CHECK(v.has_value());
  return v ? *v : Verb{};
}

}  // namespace

TEST_CASE("zul: noun classes take their own concords") {
  const Verb hamba = verb("ukuhamba");
  CHECK_EQ(hamba.form(kPresent, Subject::of_class(7)), "sihamba");
  CHECK_EQ(hamba.form(kFuture, Subject::of_class(11)), "luzohamba");
  CHECK_EQ(hamba.form(kRecentPast, Subject::of_class(14)), "buhambile");
  CHECK_EQ(hamba.form(kRemotePast, Subject::of_class(5)), "lahamba");
  CHECK_EQ(hamba.form(kSubjunctive, Subject::of_class(4)), "ihambe");
  CHECK_EQ(hamba.form(kParticipial, Subject::of_class(6)), "ehamba");
  // The long present puts ya between the concord and the stem: zi + ya + hamba.
  CHECK_EQ(hamba.present_long(Subject::of_class(8)), "ziyahamba");
  // a number without a class of its own has no concord
  CHECK_EQ(hamba.form(kPresent, Subject::of_class(12)), "hamba");
  CHECK_EQ(concord(Subject::of_class(17), 3), "kwa");
}

TEST_CASE("zul: the continuous tenses") {
  // A bare stem without the uku- prefix is accepted as well.
  const Verb hamba = verb("hamba");
  CHECK_EQ(hamba.form(kRecentPastContinuous, Subject::person(1, false)), "bengihamba");
  CHECK_EQ(hamba.form(kRecentPastContinuous, Subject::of_class(3)), "bewuhamba");
  CHECK_EQ(hamba.form(kRemotePastContinuous, Subject::person(1, false)), "ngangihamba");
  // Class 1 takes two different concords here, wa + ye + hamba, while class 15 on the next line
  // repeats its own, kwa + ku + hamba.
  CHECK_EQ(hamba.form(kRemotePastContinuous, Subject::of_class(1)), "wayehamba");
  CHECK_EQ(hamba.form(kRemotePastContinuous, Subject::of_class(15)), "kwakuhamba");
}

TEST_CASE("zul: vowels coalesce at every concord") {
  const Verb azi = verb("ukwazi");
  // The class 4 concord i, seen in ihambe above, turns into y before the stem's initial a.
  CHECK_EQ(azi.form(kPresent, Subject::of_class(4)), "yazi");
  CHECK_EQ(azi.form(kPresent, Subject::of_class(3)), "wazi");
  CHECK_EQ(azi.form(kRemotePast, Subject::of_class(11)), "lwazi");
  // glue turns a final u into w before a, and drops a final i before e.
  CHECK_EQ(glue("ku", "azi"), "kwazi");
  CHECK_EQ(glue("ngi", "enza"), "ngenza");
  CHECK_EQ(glue("", "azi"), "azi");
}
