// Indonesian cells that the table does not show: the other tags of
// Verb::form and the further candidates of productive.
#include <algorithm>
#include <string>

#include "check.hpp"
#include "ind.hpp"

using namespace zelvo::ind;

namespace {

Verb verb(std::string_view text) {
  auto v = Verb::from_infinitive(text);
  CHECK(v.has_value());
  return v ? *v : Verb{};
}

// One cell by tag, "(none)" when the verb has no such form.
std::string cell(const Verb& v, std::string_view tag) {
  const std::optional<std::string> form = v.form(tag);
  if (!form.has_value()) return "(none)";
  return form.value();
}

}  // namespace

TEST_CASE("ind: cells by tag") {
  const Verb tulis = verb("tulis");
  CHECK_EQ(cell(tulis, "V;ACT;CAUS"), "menuliskan");
  CHECK_EQ(cell(tulis, "V;APPL;PASS"), "dituliskan");
  CHECK_EQ(cell(tulis, "V;1;ACT"), "menulisku");
  CHECK_EQ(cell(tulis, "V;2;ACT"), "menulismu");
  CHECK_EQ(cell(tulis, "V;1;ACT;SG"), "kutulis");
  CHECK_EQ(cell(tulis, "V;ACT;DEF"), "menulisnya");
  CHECK_EQ(cell(tulis, "V;ACT;FOC"), "bertulislah");
  CHECK_EQ(cell(tulis, "V;DEF;PASS"), "ditulisnya");
  CHECK_EQ(cell(tulis, "V;FOC;PASS"), "ditulislah");
  CHECK_EQ(cell(tulis, "V;NFIN"), "menulis");
  CHECK_EQ(cell(verb("ajar"), "V;ACT;FOC"), "belajarlah");
  CHECK_EQ(cell(verb("rasa"), "V;ACT;FOC"), "berasalah");
  // the override wins for its tag only
  CHECK_EQ(cell(verb("sakit"), "V;ACT"), "berpenyakit");
  CHECK_EQ(cell(verb("sakit"), "V;ACT;DEF"), "menyakitnya");
}

TEST_CASE("ind: productive lists the usual form first, without repeats") {
  auto c = productive("baik", "V;ACT");
  CHECK(!c.empty() && c[0] == "membaik");
  bool memper = false;
  for (std::size_t i = 0; i < c.size(); ++i) {
    memper = memper || c[i] == "memperbaik";
    for (std::size_t j = i + 1; j < c.size(); ++j) CHECK(c[i] != c[j]);
  }
  CHECK(memper);
  // the active -kan form first, the bare imperative among the others
  const auto kan = productive("tulis", "V;ACT;TR");
  CHECK(!kan.empty() && kan[0] == "menuliskan");
  CHECK(std::find(kan.begin(), kan.end(), "tuliskan") != kan.end());
  CHECK_EQ(men_form(""), "me");
  const auto empty = productive("", "V;PASS");
  CHECK_EQ(empty[0], "di");
}
