// Armenian negative forms, reachable only through Verb::form: the negative
// auxiliary before the converb in the analytic tenses and the conditionals,
// չ- before the synthetic forms.
#include <string>

#include "check.hpp"
#include "hye.hpp"

using namespace zelvo::hye;

namespace {

// Builds the verb from its infinitive and asks for the negative form, first person singular unless
// given.
std::string neg(std::string_view word, Tense tense, Person person = Person::first,
                Number number = Number::singular) {
  auto verb = Verb::from_infinitive(word);
  CHECK(verb.has_value());
  // When the infinitive is rejected the CHECK has already failed; the empty string makes the
  // comparison fail too, without reading an empty optional.
  return verb ? verb->form(tense, person, number, Polarity::negative) : std::string();
}

}  // namespace

TEST_CASE("hye: negative forms of գրել, 1sg") {
  // Analytic present: the negative auxiliary չեմ, then the converb in -ում.
  CHECK_EQ(neg("գրել", Tense::present), std::string("չեմ գրում"));
  CHECK_EQ(neg("գրել", Tense::imperfect), std::string("չէի գրում"));
  // Aorist is synthetic: չ- is prefixed to the whole form.
  CHECK_EQ(neg("գրել", Tense::aorist), std::string("չգրեցի"));
  CHECK_EQ(neg("գրել", Tense::perfect), std::string("չեմ գրել"));
  CHECK_EQ(neg("գրել", Tense::pluperfect), std::string("չէի գրել"));
  // The future takes the converb in -ելու after the auxiliary, the past auxiliary չէի in the
  // future in the past.
  CHECK_EQ(neg("գրել", Tense::future), std::string("չեմ գրելու"));
  CHECK_EQ(neg("գրել", Tense::future_in_past), std::string("չէի գրելու"));
  CHECK_EQ(neg("գրել", Tense::subjunctive_future), std::string("չգրեմ"));
  CHECK_EQ(neg("գրել", Tense::subjunctive_past), std::string("չգրեի"));
  // Conditionals put the negative auxiliary before the form in -ի.
  CHECK_EQ(neg("գրել", Tense::conditional), std::string("չեմ գրի"));
  CHECK_EQ(neg("գրել", Tense::conditional_past), std::string("չէի գրի"));
}

TEST_CASE("hye: negative forms in other persons and verbs") {
  CHECK_EQ(neg("գրել", Tense::present, Person::third), std::string("չի գրում"));
  CHECK_EQ(neg("կարդալ", Tense::conditional_past, Person::third, Number::plural),
           std::string("չէին կարդա"));
  CHECK_EQ(neg("գալ", Tense::present, Person::second, Number::plural), std::string("չեք գալիս"));
  // The aorist of գալ has its own stem, and չ- goes before it as before a regular one.
  CHECK_EQ(neg("գալ", Tense::aorist, Person::third), std::string("չեկավ"));
}

TEST_CASE("hye: lexicon cells") {
  const auto& lex = lexicon();
  CHECK(lex.contains("գալ"));
  CHECK(!lex.contains("մոտենալ"));
  // value_or(0) makes a missing aorset fail the check instead of throwing.
  CHECK_EQ(lex.at("գալ").aorset.value_or(0), 2);
}
