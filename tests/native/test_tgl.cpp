// Tagalog pieces that Python cannot reach: the infix and reduplication
// helpers and the variant spellings that the table drops.
#include <string>
#include <vector>

#include "check.hpp"
#include "tgl.hpp"

using namespace zelvo::tgl;

namespace {

Verb verb(std::string_view text) {
  auto v = Verb::from_infinitive(text);
  CHECK(v.has_value());
  return v ? *v : Verb{};
}

bool same(const std::vector<std::string>& a, const std::vector<std::string>& b) { return a == b; }

}  // namespace

TEST_CASE("tgl: infix after the first consonant, before a vowel") {
  CHECK_EQ(infix("sulat", "um"), "sumulat");
  CHECK_EQ(infix("inom", "in"), "ininom");
  CHECK_EQ(infix("ngiti", "um"), "ngumiti");
  CHECK_EQ(infix("ása", "um"), "umása");
  CHECK_EQ(infix("", "um"), "um");
  // the first letter is kept whole when it is not ASCII
  CHECK_EQ(infix("ñora", "in"), "ñinora");
}

TEST_CASE("tgl: reduplication copies consonant and vowel") {
  CHECK_EQ(reduplicate("sulat"), "susulat");
  CHECK_EQ(reduplicate("aral"), "aaral");
  CHECK_EQ(reduplicate("prito"), "piprito");
  CHECK_EQ(reduplicate("tákot"), "tatákot");
  CHECK_EQ(reduplicate("hílo"), "hihílo");
  CHECK_EQ(reduplicate("ngiti"), "ngingiti");
  CHECK_EQ(reduplicate("brr"), "brr");
  CHECK_EQ(reduplicate(""), "");
}

TEST_CASE("tgl: d between vowels may be written r") {
  CHECK(same(push_variants("dinadala", "dala"), {"dinadala", "dinarala"}));
  CHECK(same(push_variants("dadating", "dating"), {"dadating", "darating"}));
  // the first d of the word is never the one
  CHECK(same(push_variants("dala", "dala"), {"dala"}));
  CHECK(same(push_variants("sinulat", "sulat"), {"sinulat"}));
}

TEST_CASE("tgl: the patient's ni- and -in- spellings") {
  const Verb sulat = verb("sulat");
  CHECK(same(sulat.forms(Voice::Patient, Aspect::Perfective), {"sinulatan", "nisulatan"}));
  CHECK(same(sulat.forms(Voice::Patient, Aspect::Contemplated), {"susulatan"}));
  const Verb linis = verb("linis");
  CHECK(same(linis.forms(Voice::Patient, Aspect::Imperfective), {"nililinis", "linilinis"}));
  const Verb dala = verb("dala");
  CHECK(same(dala.forms(Voice::Patient, Aspect::Imperfective),
             {"dinadala", "dinarala", "nidadala"}));
  // a stored form has no other spelling
  CHECK(same(verb("aral").forms(Voice::Patient, Aspect::Perfective), {"inaralan"}));
  CHECK(verb("ligo").forms(Voice::Patient, Aspect::Perfective).empty());
  CHECK(same(verb("bigay").forms(Voice::Actor, Aspect::Contemplated), {"magbibigay"}));
}

TEST_CASE("tgl: mang- and its nasal") {
  auto mang = [](std::string root) {
    LexEntry entry;
    entry.actor = ActorAffix::Mang;
    Verb v{std::move(root), entry};
    return std::vector<std::string>{v.form(Voice::Actor, Aspect::Perfective),
                                    v.form(Voice::Actor, Aspect::Imperfective),
                                    v.form(Voice::Actor, Aspect::Contemplated)};
  };
  // p, k, s, t before a vowel give way to the nasal; no hyphen
  CHECK(same(mang("pili"), {"namili", "namimili", "mamimili"}));
  CHECK(same(mang("kuha"), {"nanguha", "nangunguha", "mangunguha"}));
  CHECK(same(mang("sulat"), {"nanulat", "nanunulat", "manunulat"}));
  // other consonants stay
  CHECK(same(mang("galit"), {"nanggalit", "nanggagalit", "manggagalit"}));
  CHECK(same(mang("bili"), {"nambili", "nambibili", "mambibili"}));
  CHECK(same(mang("daya'"), {"nandaya'", "nandadaya'", "mandadaya'"}));
  // a cluster keeps its consonant
  CHECK(same(mang("prito"), {"namprito", "nampiprito", "mampiprito"}));
  // before a vowel: ng and a hyphen
  CHECK(same(mang("isda'"), {"nang-isda'", "nang-iisda'", "mang-iisda'"}));
}
