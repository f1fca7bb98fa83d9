// The lexicon reader that Hindi and Urdu share.
#include <string>

#include "check.hpp"
#include "hin.hpp"
#include "perso_arabic.hpp"

namespace hin = zelvo::hin;

namespace {

// Leaves the keys as written, so the Hindi lemmas are looked up byte for byte.
std::string as_is(std::string_view s) { return std::string(s); }

}  // namespace

TEST_CASE("hindustani lexicon: groups kept only with their count") {
  // Lemma, then a perfective group, a subjunctive group and an imperative group, each split at
  // commas and kept only with the right number of pieces.
  const hin::Lexicon lex = hin::parse_lexicon(
      "# comment\r\n"
      "करना\tकिया,किए,की\t-\tकर,करो,कीजिए\r\n"
      "\n"
      "देना\tदिया,दिए\tदूं,दे,दे,दें,दो,दें,x\n"   // two and seven pieces: both dropped
      "लेना\tलिया,लिए,ली\n"                      // no more columns: absent
      "लेना\tली,ली,ली\t-\t-\textra\n",             // a later line wins; extra columns ignored
      &as_is, &hin::split_as_is);
  // करना, देना and लेना: the repeated लेना counts once.
  CHECK_EQ(lex.size(), std::size_t{3});
  const hin::LexEntry& karna = lex.find("करना")->second;
  CHECK(karna.perfective && (*karna.perfective)[0] == "किया");
  CHECK(!karna.subjunctive);
  CHECK(karna.imperative && (*karna.imperative)[2] == "कीजिए");
  const hin::LexEntry& dena = lex.find("देना")->second;
  // A lemma whose groups are all dropped still has an entry, with every group absent.
  CHECK(!dena.perfective && !dena.subjunctive && !dena.imperative);
  const hin::LexEntry& lena = lex.find("लेना")->second;
  CHECK(lena.perfective && (*lena.perfective)[0] == "ली");
}

TEST_CASE("hindustani lexicon: Urdu keys and pieces normalised") {
  const hin::Lexicon lex = hin::parse_lexicon("كرنا\tكيا,كيے,كي\n", &zelvo::perso_arabic::normalize,
                                              &zelvo::perso_arabic::split_normalized);
  // The key was written with Arabic kaf and is found under keheh, and the piece "كي" comes back as
  // "کی".
  auto it = lex.find("کرنا");
  CHECK(it != lex.end());
  CHECK(it->second.perfective && (*it->second.perfective)[2] == "کی");
}
