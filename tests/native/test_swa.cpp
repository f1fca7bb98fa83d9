// Swahili cells that only the native Verb::form reaches: the noun classes
// beyond 1 and 2, the negatives, the conditionals and the ka-, ki- and
// hu-tenses.
#include <string>

#include "check.hpp"
#include "swa.hpp"

using namespace zelvo::swa;

namespace {

Verb verb(std::string_view text) {
  auto v = Verb::from_infinitive(text);
  CHECK(v.has_value());
  return v ? *v : Verb{};
}

}  // namespace

TEST_CASE("swa: noun classes take their own prefixes") {
  const Verb soma = verb("kusoma");
  const Subject c = Subject::of_class(7);
  CHECK_EQ(soma.form(kPresent, c, false), "kinasoma");
  CHECK_EQ(soma.form(kPresent, Subject::of_class(8), false), "vinasoma");
  CHECK_EQ(soma.form(kFuture, Subject::of_class(5), false), "litasoma");
  CHECK_EQ(soma.form(kPast, Subject::of_class(6), false), "yalisoma");
  CHECK_EQ(soma.form(kGnomic, c, false), "chasoma");
  CHECK_EQ(soma.form(kGnomic, Subject::of_class(8), false), "vyasoma");
  CHECK_EQ(soma.form(kConditional, Subject::of_class(4), false), "ingesoma");
  CHECK_EQ(soma.form(kPastConditional, Subject::of_class(10), false), "zingalisoma");
  CHECK_EQ(soma.form(kPerfect, Subject::of_class(16), false), "pamesoma");
  CHECK_EQ(soma.form(kPresent, Subject::of_class(18), true), "hamusomi");
  // a number without a class of its own agrees like class 1
  CHECK_EQ(soma.form(kPresent, Subject::of_class(12), false), "anasoma");
}

TEST_CASE("swa: negatives of every tense") {
  const Verb soma = verb("kusoma");
  const Subject I = Subject::person(1, false);
  const Subject we = Subject::person(1, true);
  CHECK_EQ(soma.form(kPast, I, true), "sikusoma");
  CHECK_EQ(soma.form(kFuture, we, true), "hatutasoma");
  CHECK_EQ(soma.form(kPerfect, Subject::of_class(1), true), "hajasoma");
  CHECK_EQ(soma.form(kSubjunctive, I, true), "nisisome");
  CHECK_EQ(soma.form(kConditional, we, true), "hatusingesoma");
  CHECK_EQ(soma.form(kPresent, Subject::of_class(7), true), "hakisomi");
  // the m of ham joins a vowel-initial stem as the m of the 2pl does
  CHECK_EQ(verb("kwenda").form(kPresent, Subject::person(2, true), true), "hamwendi");
  CHECK_EQ(verb("kusoma").form(kPresent, Subject::person(2, true), true), "hamsomi");
}

TEST_CASE("swa: the ka-, ki- and hu-tenses take the short stem") {
  const Verb nywa = verb("kunywa");
  const Subject he = Subject::of_class(1);
  CHECK_EQ(nywa.form(kConsecutive, he, false), "akanywa");
  CHECK_EQ(nywa.form(kSituative, Subject::person(1, false), false), "nikinywa");
  CHECK_EQ(nywa.form(kHabitual, he, false), "hunywa");
  CHECK_EQ(nywa.form(kPast, he, true), "hakunywa");
  CHECK_EQ(nywa.form(kFuture, he, false), "atakunywa");
}

TEST_CASE("swa: concord") {
  CHECK_EQ(concord("m", "ende"), "mwende");
  CHECK_EQ(concord("m", "uza"), "muuza");
  CHECK_EQ(concord("m", "some"), "msome");
  CHECK_EQ(concord("ni", "ende"), "niende");
}
