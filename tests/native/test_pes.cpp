// Persian negative forms: reachable only through Verb::form.
#include <string>

#include "check.hpp"
#include "pes.hpp"

namespace pes = zelvo::pes;

namespace {

std::string negative(const char* verb, int tense, int person = 1, bool plural = false) {
  return pes::Verb::from_infinitive(verb)->form(tense, person, plural, true);
}

}  // namespace

TEST_CASE("persian: negative forms") {
  CHECK_EQ(negative("رفتن", pes::kAorist), "نروم");
  CHECK_EQ(negative("رفتن", pes::kPresent), "نمی‌روم");
  CHECK_EQ(negative("رفتن", pes::kSubjunctive), "نروم");
  CHECK_EQ(negative("رفتن", pes::kPast, 3), "نرفت");
  CHECK_EQ(negative("رفتن", pes::kImperfect), "نمی‌رفتم");
  CHECK_EQ(negative("رفتن", pes::kPerfect), "نرفته‌ام");
  CHECK_EQ(negative("رفتن", pes::kPerfect, 3), "نرفته است");
  CHECK_EQ(negative("رفتن", pes::kPluperfect), "رفته نبودم");
  CHECK_EQ(negative("رفتن", pes::kFuture), "نخواهم رفت");
  CHECK_EQ(negative("رفتن", pes::kPerfectSubjunctive), "رفته نباشم");
  // a light verb: the particle ن on the verb, after the words before it
  CHECK_EQ(negative("کار کردن", pes::kSubjunctive, 2, true), "کار نکنید");
  CHECK_EQ(negative("کار کردن", pes::kPresent), "کار نمی‌کنم");
  // a stem that begins with a vowel takes the glide ی, as ب does
  CHECK_EQ(negative("آمدن", pes::kSubjunctive), "نیایم");
  CHECK_EQ(negative("آمدن", pes::kPast), "نیامدم");
  CHECK_EQ(negative("افتادن", pes::kSubjunctive), "نیفتم");
  CHECK_EQ(negative("ایستادن", pes::kSubjunctive), "نایستم");
  // the progressive has no negative
  CHECK_EQ(negative("رفتن", pes::kPresentProgressive), "دارم می‌روم");
}

TEST_CASE("persian: be_prefix") {
  CHECK_EQ(pes::be_prefix("آور"), "بیاور");
  CHECK_EQ(pes::be_prefix("افت"), "بیفت");
  CHECK_EQ(pes::be_prefix("ایست"), "بایست");
  CHECK_EQ(pes::be_prefix("خر"), "بخر");
}

TEST_CASE("persian: no verb on an empty present stem") {
  CHECK(!pes::Verb::from_infinitive("یدن").has_value());
  CHECK(!pes::Verb::from_infinitive("کار یدن").has_value());
}
