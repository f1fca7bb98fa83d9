// The German pieces that need a lexicon of their own: the table parser and
// its stop conditions, prefix search and plausibility, the joining rules,
// and analyses driven by small fixture tables.
#include <string>
#include <string_view>

#include "check.hpp"
#include "deu/lexicon.hpp"
#include "deu/mod.hpp"
#include "deu/orthography.hpp"
#include "deu/prefix.hpp"

using namespace zelvo::deu;

namespace {

// Records a failed check when the text does not parse, then returns an empty lexicon so the case
// can go on to its other checks.
lexicon::Lexicon parse_ok(std::string_view text) {
  auto lex = lexicon::parse(text);
  CHECK(lex.has_value());
  return lex ? std::move(*lex) : lexicon::Lexicon{};
}

// An unexpected success gives <parsed>, which compares unequal to every expected message.
std::string parse_error(std::string_view text) {
  auto lex = lexicon::parse(text);
  return lex ? std::string("<parsed>") : lex.error();
}

// A few real rows of the shipped table.
constexpr std::string_view kFixture =
    "# infinitive\tclass\tpres\tpret\tkonj2\tpart2\timp\taux\n"
    "geben\ts\tgib\tgab\tgäb\tgegeben\tgib\th\n"
    "stehen\ts\t-\tstand\tstünd\tgestanden\t-\th\n"
    "reiten\ts\t-\tritt\tritt\tgeritten\t-\ts\n"
    "können\tp\tkann\tkonnt\tkönnt\tgekonnt\t-\th\n"
    "brennen\tm\t-\tbrannt\tbrennt\tgebrannt\t-\th\n"
    "haben\tm\tha\thatt\thätt\tgehabt\t-\th\n"
    "aufstehen\ta\t-\t-\t-\t-\t-\ts\n"
    "managen\tw\t-\t-\t-\t-\tmanage\t-\n"
    "obsiegen\tf\tob\t-\t-\tobsiegt\t-\th\n"
    "veranlassen\tiw\t-\t-\t-\t-\t-\th\n";

}  // namespace

// Columns run infinitive, class, pres, pret, konj2, part2, imp, aux, with - for an empty cell; s,
// p and m lines are read through lookup, the a, w, f and iw lines through the override maps.
TEST_CASE("deu lexicon: the five maps") {
  const lexicon::Lexicon lex = parse_ok(kFixture);
  const lexicon::LexEntry* geben = lex.lookup("geben");
  CHECK(geben != nullptr);
  if (geben) {
    CHECK_EQ(std::string(*geben->pres), std::string("gib"));
    CHECK_EQ(std::string(geben->konj2), std::string("gäb"));
    CHECK_EQ(std::string(*geben->imp), std::string("gib"));
    // The aux column h reads as false, and s, as for reiten, as true.
    CHECK(!geben->aux);
    CHECK(geben->verb_class == lexicon::VerbClass::Strong);
  }
  CHECK(!lex.lookup("stehen")->pres.has_value());
  CHECK(lex.lookup("reiten")->aux);
  CHECK(lex.lookup("können")->verb_class == lexicon::VerbClass::PreteritePresent);
  CHECK(lex.lookup("brennen")->verb_class == lexicon::VerbClass::Mixed);
  // An a line gives only its aux, so aufstehen has an override while stehen, a full s row, has
  // none.
  CHECK(lex.aux_override("aufstehen") == std::optional<bool>(true));
  CHECK(!lex.aux_override("stehen").has_value());
  CHECK(lex.is_weak("managen"));
  CHECK_EQ(std::string(*lex.weak_imp_override("managen")), std::string("manage"));
  // On an f line the pres column holds the prefix and part2 the participle; on iw the - prefix
  // reads as empty and the w marks it weak.
  const lexicon::DualOverride* ob = lex.dual_override("obsiegen");
  CHECK(ob && ob->prefix == "ob" && ob->separability == Separability::Fused && !ob->weak);
  CHECK(ob && ob->participle == std::optional<std::string_view>("obsiegt"));
  const lexicon::DualOverride* ver = lex.dual_override("veranlassen");
  CHECK(ver && ver->prefix.empty() && ver->weak && !ver->participle);
}

// The second geben ends in s, so aux being true shows the later line won; x is weak though its -
// leaves no imperative override.
TEST_CASE("deu lexicon: a later line replaces an earlier one; w without imp") {
  const lexicon::Lexicon lex = parse_ok(
      "geben\ts\tgib\tgab\tgäb\tgegeben\tgib\th\n"
      "geben\ts\tgib\tgab\tgäb\tgegeben\tgib\ts\n"
      "x\tw\t-\t-\t-\t-\t-\t-\n");
  CHECK(lex.lookup("geben")->aux);
  CHECK(lex.is_weak("x"));
  CHECK(!lex.weak_imp_override("x").has_value());
}

// Each message quotes the whole line without its newline: three and nine columns are malformed, x
// is no auxiliary, aufgeben does not begin with the named prefix ab, and sw is no class.
TEST_CASE("deu lexicon: the four stop conditions") {
  CHECK_EQ(parse_error("geben\ts\tgib\n"), std::string("malformed lexicon line: geben\ts\tgib"));
  CHECK_EQ(parse_error("a\tb\tc\td\te\tf\tg\th\ti\n"),
           std::string("malformed lexicon line: a\tb\tc\td\te\tf\tg\th\ti"));
  CHECK_EQ(parse_error("geben\ts\tgib\tgab\tgäb\tgegeben\tgib\tx\n"),
           std::string("unknown auxiliary x in lexicon line: geben\ts\tgib\tgab\tgäb\tgegeben\tgib\tx"));
  CHECK_EQ(parse_error("aufgeben\tx\tab\t-\t-\t-\t-\th\n"),
           std::string("dual override prefix mismatch: aufgeben\tx\tab\t-\t-\t-\t-\th"));
  CHECK_EQ(parse_error("geben\tsw\t-\t-\t-\t-\t-\th\n"),
           std::string("unknown class sw in lexicon line: geben\tsw\t-\t-\t-\t-\t-\th"));
}

// Length is in bytes, so ü counts twice; überein must come before über for a longest-first search
// to try it first.
TEST_CASE("deu prefixes: 212 entries, longest first, stable") {
  const auto t = prefix::table();
  CHECK_EQ(t.size(), std::size_t{212});
  for (std::size_t i = 1; i < t.size(); ++i) CHECK(t[i - 1].text.size() >= t[i].text.size());
  CHECK_EQ(std::string(t.front().text), std::string("hintereinander"));
  std::size_t ueberein = 0, ueber = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].text == "überein") ueberein = i;
    if (t[i].text == "über") ueber = i;
  }
  CHECK(ueberein < ueber);
}

TEST_CASE("deu prefixes: split and plausible_base") {
  const lexicon::Lexicon lex = parse_ok(kFixture);
  auto plausible = [&](std::string_view b) { return plausible_base(b, lex); };
  // bereiten splits as be plus reiten, a lexicon row, while beten gives no split.
  auto s = prefix::split("bereiten", plausible);
  CHECK(s && s->prefix == "be" && s->base == "reiten");
  CHECK(!prefix::split("beten", plausible).has_value());
  CHECK(!prefix::split("verlieren", plausible).has_value());  // lier: too short after -ieren
  // tun and sein count as plausible though the lexicon lacks them; the empty and one-letter bases
  // do not.
  CHECK(plausible_base("tun", lex) && plausible_base("sein", lex));
  CHECK(!plausible_base("", lex));
  CHECK(!plausible_base("n", lex));
}

TEST_CASE("deu orthography: needs_epenthesis, attach, insert_after_finite") {
  using orthography::attach;
  using orthography::needs_epenthesis;
  // Stems ending in t or d, and atm, rechn, öffn and zeichn, take an e before an ending; lern,
  // wohn and the empty stem do not.
  for (std::string_view s : {"atm", "rechn", "red", "arbeit", "t", "d", "öffn", "zeichn"})
    CHECK(needs_epenthesis(s));
  for (std::string_view s : {"lern", "wohn", "", "x", "mach", "komm"}) CHECK(!needs_epenthesis(s));
  // With the third flag sammel loses its e before e while wander keeps it; with the fourth, knie
  // plus en gives knien; red gains an e before t, te and st, and heiß and sitz drop the s of st.
  CHECK_EQ(attach("sammel", "e", true, false), std::string("sammle"));
  CHECK_EQ(attach("wander", "e", true, false), std::string("wandere"));
  CHECK_EQ(attach("knie", "en", false, true), std::string("knien"));
  CHECK_EQ(attach("knie", "", false, true), std::string("knie"));
  CHECK_EQ(attach("red", "t", false, false), std::string("redet"));
  CHECK_EQ(attach("red", "te", false, false), std::string("redete"));
  CHECK_EQ(attach("red", "st", false, false), std::string("redest"));
  CHECK_EQ(attach("heiß", "st", false, false), std::string("heißt"));
  CHECK_EQ(attach("sitz", "st", false, false), std::string("sitzt"));
  CHECK_EQ(attach("e", "e", true, false), std::string("ee"));  // too short for syncope
  // The inserted word goes after the first word, before a separated particle, or at the end when
  // there is none.
  CHECK_EQ(insert_after_finite("stehe auf", "mich"), std::string("stehe mich auf"));
  CHECK_EQ(insert_after_finite("wasche", "mich"), std::string("wasche mich"));
}

TEST_CASE("deu verb: a prefix override with an empty prefix does not loop") {
  // "-" as the prefix of an x, i or f line names the whole word as its own
  // base: the base is then analysed without the override, and the prefix
  // search's split takes the line's separability.
  struct Case {
    std::string_view cls, first, participle;
  };
  // x separates the prefix, i keeps it joined with no ge, and f keeps it joined yet puts ge inside
  // the participle.
  for (const Case& c : {Case{"x", "fahre um", "umgefahren"}, Case{"i", "umfahre", "umfahren"},
                        Case{"f", "umfahre", "umgefahren"}}) {
    const std::string_view cls = c.cls;
    std::string text = "umfahren\t";
    text += cls;
    text += "\t-\t-\t-\t-\t-\th\nfahren\ts\tfähr\tfuhr\tführ\tgefahren\t-\ts\n";
    const lexicon::Lexicon lex = parse_ok(text);
    auto v = Verb::from_infinitive("umfahren", lex);
    CHECK(v.has_value());
    if (!v) continue;
    CHECK_EQ(v->infinitive, std::string("umfahren"));
    CHECK_EQ(v->form(Tense::Present, features::Mood::Indicative, 0), std::string(c.first));
    CHECK_EQ(v->past_participle(), std::string(c.participle));
  }
  // The same with a weak base.
  const lexicon::Lexicon lex = parse_ok("veranlassen\tiw\t-\t-\t-\t-\t-\th\n");
  auto v = Verb::from_infinitive("veranlassen", lex);
  CHECK(v && v->past_participle() == "veranlasst");
}

TEST_CASE("deu verb: hostile depth stays bounded") {
  const lexicon::Lexicon lex = parse_ok(kFixture);
  std::string word;
  // The word is 4006 letters, ab two thousand times before stehen; the case asks only that
  // from_infinitive accepts it.
  for (int i = 0; i < 2000; ++i) word += "ab";
  word += "stehen";
  auto v = Verb::from_infinitive(word, lex);
  CHECK(v.has_value());
}
