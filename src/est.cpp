#include "est.hpp"

#include <initializer_list>
#include <vector>

#include "python/record.hpp"

#include "embedded.hpp"
#include "lexicon.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::est {

using text::concat;
using text::concat_into;

namespace {

// Present and past of olema, the auxiliary of the perfect and pluperfect.
constexpr std::array<std::string_view, 6> kOlemaPresent = {"olen", "oled", "on",
                                                           "oleme", "olete", "on"};
constexpr std::array<std::string_view, 6> kOlemaPast = {"olin", "olid", "oli",
                                                        "olime", "olite", "olid"};

// Person endings of the present and past (the third singular is built apart).
constexpr std::array<std::string_view, 6> kPresentEndings = {"n", "d", "b", "me", "te", "vad"};
constexpr std::array<std::string_view, 6> kPastEndings = {"n", "d", "", "me", "te", "d"};
constexpr std::array<std::string_view, 6> kConditionalEndings = {"ksin", "ksid", "ks",
                                                                 "ksime", "ksite", "ksid"};

std::string_view without_suffix(std::string_view text, std::string_view suffix) {
  if (text.ends_with(suffix)) text.remove_suffix(suffix.size());
  return text;
}

}  // namespace

namespace detail {

namespace {

using U = std::u32string;

bool is_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'e': case U'i': case U'o': case U'u':
    case U'õ': case U'ä': case U'ö': case U'ü':
      return true;
    default:
      return false;
  }
}

// Vowel groups: a long vowel or a diphthong is one syllable, a third vowel
// starts the next (rai-u-ma).
int syllables(const U& w) {
  int n = 0;
  int run = 0;
  for (char32_t c : w) {
    if (!is_vowel(c)) {
      run = 0;
      continue;
    }
    if (run == 0 || run == 2) {
      ++n;
      run = 0;
    }
    ++run;
  }
  return n;
}

// Number of vowels that end `w` (2 for a long vowel or a diphthong).
std::size_t trailing_vowels(const U& w) {
  std::size_t n = 0;
  while (n < w.size() && is_vowel(w[w.size() - 1 - n])) ++n;
  return n;
}

char32_t voiced(char32_t c) {
  switch (c) {
    case U'k': return U'g';
    case U'p': return U'b';
    case U't': return U'd';
    default: return c;
  }
}

bool is_stop(char32_t c) { return c == U'k' || c == U'p' || c == U't'; }

// Consonant gradation, strong grade to weak, of the consonants that close a
// stem without its final vowel (õpp- -> õp-, tõlk- -> tõlg-, käsk- -> käs-,
// alg- -> al-, lend- -> lenn-, emb- -> emm-, eht- -> eh-).  A single stop
// after a long vowel, hk and mb weaken only where `long_stops` says so, in
// the -ata verbs (lõika- -> lõiga-, vihka- -> viha-; the -e- verbs keep
// them: lõhkeb).  A stem that does not gradate comes back unchanged.
// The -i- and -u- verbs (`theme`, the stem's last vowel) weaken a single
// stop after a long monophthong (triiki- -> triigi-, kraapi- -> kraabi-),
// after a diphthong it stays (vaikin); the -i- verbs weaken hk too (pühki-
// -> pühi-, but lahkun).
U weaken(const U& w, bool long_stops, char32_t theme = 0) {
  const bool monophthong_stops = theme == U'i' || theme == U'u';
  std::size_t i = w.size();
  while (i > 0 && !is_vowel(w[i - 1])) --i;
  if (i == 0) return w;
  U head = w.substr(0, i);
  U c = w.substr(i);
  if (c.size() == 1 && long_stops && trailing_vowels(head) >= 2 && is_stop(c[0]))
    return head + voiced(c[0]);
  if (c.size() == 1 && monophthong_stops && is_stop(c[0]) && trailing_vowels(head) >= 2 &&
      head[head.size() - 1] == head[head.size() - 2])
    return head + voiced(c[0]);
  if (c.size() == 2) {
    char32_t a = c[0], b = c[1];
    if (a == b && is_stop(a)) return head + a;
    if ((a == U'l' || a == U'r' || a == U'n' || a == U'm') && is_stop(b))
      return head + a + voiced(b);
    if (a == U's' && b == U'k') return head + a;
    if (a == U'h' && b == U'k' && (long_stops || theme == U'i')) return head + a;
    if (a == U'h' && b == U't') return head + a;
    if (a == U'l' && b == U'g') return head + a;
    if (a == U'n' && b == U'd') return head + U"nn";
    if (a == U'm' && b == U'b' && long_stops) return head + U"mm";  // emba- -> emma-
  }
  return w;
}

// The weak grade that loses its consonant: a d or g after a short vowel
// falls before -e- and -u- (luge- -> loe-, tege- -> tee-, kudu- -> koo-,
// sidu- -> seo-, kadu- -> kao-), a d after a long monophthong before -i-
// (praadi- -> prae-, laadi- -> lae-); the vowels left meeting lower i to e
// and u to o, and a long one shortens.  Empty for a stem of another shape.
U lost_consonant(const U& s) {
  if (s.size() < 3) return {};
  const char32_t last = s.back(), c = s[s.size() - 2];
  U head = s.substr(0, s.size() - 2);
  const std::size_t vowels = trailing_vowels(head);
  if (vowels == 0 || vowels == head.size()) return {};
  const bool monophthong = vowels == 2 && head[head.size() - 1] == head[head.size() - 2];
  if (vowels == 1 && (c == U'd' || c == U'g') && (last == U'e' || last == U'u')) {
    // (only after one consonant or none before the vowel: no kohtu-, tundu-)
  } else if (monophthong && c == U'd' && last == U'i') {
    head.pop_back();
  } else {
    return {};
  }
  auto lower = [](char32_t v) { return v == U'i' ? U'e' : v == U'u' ? U'o' : v; };
  head.back() = lower(head.back());
  return head + lower(last);
}

enum : int { P1sg, P3sg, Da, Pst1sg, Nud, Tud, Imp2sg, Gu, Takse, Pst3sg, VPtcp, P3pl };
using Parts = std::array<U, 12>;

// The present built on the weak stem, everything else on the ma-stem s:
// elama (ela-n, ela-da, ela-tud), õppima (õpi-n, õppi-da, õpi-tud).
void vowel_stem(const U& s, const U& weak, Parts& g) {
  g[P1sg] = weak + U"n";
  g[P3sg] = weak + U"b";
  g[P3pl] = weak + U"vad";
  g[Imp2sg] = weak;
  g[Da] = s + U"da";
  g[Pst1sg] = s + U"sin";
  g[Pst3sg] = s + U"s";
  g[Nud] = s + U"nud";
  g[Tud] = weak + U"tud";
  g[Takse] = weak + U"takse";
  g[Gu] = s + U"gu";
  g[VPtcp] = s + U"v";
}

// hüppama: the present on the strong ma-stem (hüppa-n), the da-infinitive,
// participles, impersonal and jussive on the weak one (hüpa-ta, hüpa-nud,
// hüpa-tud, hüpa-ku).
void ata_stem(const U& s, const U& weak, Parts& g) {
  g[P1sg] = s + U"n";
  g[P3sg] = s + U"b";
  g[P3pl] = s + U"vad";
  g[Imp2sg] = s;
  g[Da] = weak + U"ta";
  g[Pst1sg] = s + U"sin";
  g[Pst3sg] = s + U"s";
  g[Nud] = weak + U"nud";
  g[Tud] = weak + U"tud";
  g[Takse] = weak + U"takse";
  g[Gu] = weak + U"ku";
  g[VPtcp] = s + U"v";
}

// Two-syllable stems in -le after a consonant take -el- where the ending
// starts with a consonant: kakle-ma -> kakel-da, kakel-nud, kakel-gu.  The
// consonant before it takes the weak grade there: mõtle- -> mõel-da,
// vaidle- -> vaiel-da, võitle- -> võidel-da, kahtle- -> kahel-da (a long
// vowel keeps its d: suudle- -> suudel-da).
void le_stem(const U& s, Parts& g) {
  U base = s.substr(0, s.size() - 2);
  std::size_t n = base.size();
  if (n >= 2 && (base[n - 1] == U't' || base[n - 1] == U'k') && base[n - 2] == U'h') {
    base.pop_back();  // kahtle- -> kahel-, kõhkle- -> kõhel-
  } else if (n >= 2 && base[n - 1] == U'b' && base[n - 2] == U'm') {
    base.back() = U'm';  // õmble- -> õmmel-
  } else if (n >= 2 && base[n - 1] == U'd' && base[n - 2] == U'r') {
    base.back() = U'r';  // võrdle- -> võrrel-
  } else if (n >= 2 && (base[n - 1] == U't' || base[n - 1] == U'd') && is_vowel(base[n - 2])) {
    U head = base.substr(0, n - 1);
    std::size_t vowels = trailing_vowels(head);
    bool diphthong = vowels >= 2 && head[head.size() - 1] != head[head.size() - 2];
    if (base[n - 1] == U't') {
      if (vowels >= 2) base.back() = U'd';  // võit- -> võid-
      else base.pop_back();                // mõt- -> mõ-
    } else if (diphthong) {
      base.pop_back();  // vaid- -> vai-
    }
  }
  U k = base + U"el";
  vowel_stem(s, s, g);
  g[Da] = k + U"da";
  g[Nud] = k + U"nud";
  g[Tud] = k + U"dud";
  g[Takse] = k + U"dakse";
  g[Gu] = k + U"gu";
}

// One-syllable stems: saa-ma, too-ma, söö-ma, käi-ma, või-ma, müü-ma.
void one_syllable(const U& s, Parts& g) {
  U head = s.substr(0, s.size() - std::min<std::size_t>(2, s.size()));
  bool long_o = s.ends_with(U"oo"), long_oe = s.ends_with(U"öö");
  // The da-infinitive: too -> tuua, söö -> süüa; vii -> viia, müü ->
  // müüa; else -da (saada, jääda, võida, näida).
  if (long_o) g[Da] = head + U"uua";
  else if (long_oe) g[Da] = head + U"üüa";
  else if (s.ends_with(U"ii") || s.ends_with(U"üü")) g[Da] = s + U"a";
  else g[Da] = s + U"da";
  // The old i-past: saa -> sai, jää -> jäi, too -> tõi, söö -> sõi;
  // else -si (käisin, võisin, müüsin).
  U past;
  if (s.ends_with(U"aa")) past = head + U"ai";
  else if (s.ends_with(U"ää")) past = head + U"äi";
  else if (long_o || long_oe) past = head + U"õi";
  if (past.empty()) {
    g[Pst1sg] = s + U"sin";
    g[Pst3sg] = s + U"s";
  } else {
    g[Pst1sg] = past + U"n";
    g[Pst3sg] = past;
  }
  g[P1sg] = s + U"n";
  g[P3sg] = s + U"b";
  g[P3pl] = s + U"vad";
  g[Imp2sg] = s;
  g[Nud] = s + U"nud";
  g[Tud] = s + U"dud";
  // The impersonal follows the da-infinitive: tuua -> tuuakse, saada ->
  // saadakse.
  g[Takse] = g[Da].substr(0, g[Da].size() - 1) + U"akse";
  g[Gu] = s + U"gu";
  g[VPtcp] = s + U"v";
}

// Consonant stems: and-ma, laul-ma, hoid-ma, muut-ma, jät-ma, ost-ma,
// tõus-ma.  The present adds -a to the weak stem (anna-n, hoia-n,
// muuda-n; -e after s: tõuse-n), the past -si (andsin; tõus-in), its third
// singular -is.
void consonant_stem(const U& s, Parts& g) {
  char32_t x = s.back();
  U before = s.substr(0, s.size() - 1);
  char32_t prev = before.empty() ? U'\0' : before.back();
  bool short_vowel = is_vowel(prev) && trailing_vowels(before) == 1;
  U weak = s + U"a";
  U tud = s + U"etud";
  U da = s + U"a";
  bool doubles = false;  // jät-ma -> jättis, jättev
  switch (x) {
    case U'd':
      if (prev == U'n' || prev == U'r' || prev == U'l') {
        weak = before + prev + U"a";  // and -> anna, murd -> murra
        tud = before + U"tud";        // antud, murtud
      } else if (is_vowel(prev)) {
        weak = prev == U'a' ? before : before + U"a";  // hoid -> hoia, tead -> tea
        tud = before + U"tud";                         // hoitud, teatud
      }
      break;
    case U't':
    case U'p':
      if (short_vowel) {
        da = s + x + U"a";  // jätta, tappa
        doubles = true;
      } else if (x == U't' && (is_vowel(prev) || prev == U'l' || prev == U'r' || prev == U'n')) {
        weak = before + U"da";   // muut -> muuda, kart -> karda
        tud = before + U"detud";  // muudetud
      } else if (x == U't' && prev == U'h') {
        weak = before + U"a";    // taht -> taha
        tud = before + U"etud";  // tahetud
      }
      break;
    case U's':
      weak = s + U"e";  // tõuse-n, jookse-n, naase-n
      da = s + U"ta";   // tõusta
      tud = s + U"tud";
      break;
    default:
      da = s + U"da";  // laulda, naerda
      tud = s + U"dud";
      break;
  }
  g[P1sg] = weak + U"n";
  g[P3sg] = weak + U"b";
  g[P3pl] = weak + U"vad";
  g[Imp2sg] = weak;
  g[Da] = da;
  U strong = doubles ? s + x : s;
  if (x == U's' && prev == U't') {
    g[Pst1sg] = s + U"esin";  // kaitse-sin, kaitse-s
    g[Pst3sg] = s + U"es";
  } else {
    g[Pst1sg] = s + (x == U's' ? U"in" : U"sin");  // tõusin; andsin
    g[Pst3sg] = strong + U"is";
  }
  g[Nud] = s + U"nud";
  g[Tud] = tud;
  g[Takse] = tud.substr(0, tud.size() - 2) + U"akse";
  bool sonorant = x == U'l' || x == U'n' || x == U'r' || x == U'm';
  g[Gu] = s + (sonorant ? U"gu" : U"ku");
  g[VPtcp] = strong + U"ev";
}

}  // namespace

std::array<std::string, 12> guess(std::string_view stem) {
  std::array<std::string, 12> out;
  U s = utf8::to_u32(stem);
  if (syllables(s) == 0) return out;
  Parts g;
  if (!is_vowel(s.back())) {
    consonant_stem(s, g);
  } else if (syllables(s) == 1) {
    one_syllable(s, g);
  } else if (syllables(s) == 2) {
    U w = s.substr(0, s.size() - 1);
    std::size_t i = w.size();
    while (i > 0 && !is_vowel(w[i - 1])) --i;
    U onset = w.substr(i);  // the consonants before the last vowel
    const U head = w.substr(0, i);
    bool long_vowel = trailing_vowels(head) >= 2;
    bool diphthong = long_vowel && head[head.size() - 1] != head[head.size() - 2];
    bool heavy = long_vowel || onset.size() >= 2;
    if (s.back() == U'a' && heavy &&
        !(long_vowel && onset == U"st") && !(diphthong && onset == U"t")) {
      // A heavy first syllable before -a- takes -ata (hüppama -> hüpata,
      // arvama -> arvata, lõikama -> lõigata, vastama -> vastata), and so
      // does a long vowel before t (ootama -> oodata, vaatama -> vaadata);
      // a light one -ada (elama, magama), and so do the derived verbs in
      // -sta- after a long vowel and in -ta- after a diphthong (austama,
      // kaotama, peatama, eitama).
      ata_stem(s, weaken(w, true) + s.back(), g);
    } else if (s.back() == U'e' && onset.size() >= 2 && onset.back() == U'l') {
      le_stem(s, g);
    } else if (onset.empty()) {
      vowel_stem(s, s, g);  // raiu-ma: no consonant to gradate
    } else if (U lost = lost_consonant(s); !lost.empty()) {
      vowel_stem(s, lost, g);  // lugema -> loen, kuduma -> koon, praadima -> praen
    } else if (s.back() == U'u' && (onset.back() == U't' || onset.back() == U'd')) {
      // The derived verbs in -tu- and -du- keep their stem: kohtuma ->
      // kohtun, tunduma -> tundun, käituma -> käitun.
      vowel_stem(s, s, g);
    } else {
      vowel_stem(s, weaken(w, false, s.back()) + s.back(), g);
    }
  } else {
    vowel_stem(s, s, g);  // armastama, kasutama, tähendama
  }
  for (std::size_t i = 0; i < 12; ++i) out[i] = utf8::to_utf8(g[i]);
  return out;
}

}  // namespace detail

const std::unordered_map<std::string_view, Row>& lexicon() {
  static const auto table = principal_parts::parse<12>(embedded::text("est/lexicon.tsv"));
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The frame hands over the citation lower-cased and trimmed.
  std::string word(text);
  if (word.empty() || !word.ends_with("ma")) return std::unexpected(Error{});
  for (char32_t c : utf8::code_points(word)) {
    if (c != U'-' && !unicode::is_alphabetic(c)) return std::unexpected(Error{});
  }
  Verb verb{std::move(word), {}};
  const auto& table = lexicon();
  if (auto it = table.find(verb.infinitive); it != table.end()) {
    const Row& row = it->second;
    verb.listed = true;
    for (int i = 0; i < 12; ++i) {
      if (row[i]) verb.cells[i] = std::string(*row[i]);
    }
  } else {
    // A verb without a row: every principal part from the infinitive's
    // shape (a row's open cells follow the plain rules below instead).
    std::array<std::string, 12> g = detail::guess(verb.stem());
    for (int i = 0; i < 12; ++i) {
      if (!g[i].empty()) verb.cells[i] = std::move(g[i]);
    }
  }
  return verb;
}

std::string_view Verb::stem() const { return without_suffix(infinitive, "ma"); }

std::string Verb::weak() const {
  if (cell(kP1sg)) return std::string(without_suffix(*cell(kP1sg), "n"));
  return std::string(stem());
}

std::string Verb::tud() const {
  if (cell(kTud)) return std::string(*cell(kTud));
  return concat(weak(), "tud");
}

std::string Verb::t_base() const { return std::string(without_suffix(tud(), "ud")); }

std::string Verb::present_third(bool plural) const {
  if (!plural && cell(kP3sg)) return std::string(*cell(kP3sg));
  if (plural && cell(kP3pl)) return std::string(*cell(kP3pl));
  return concat(weak(), kPresentEndings[plural ? 5 : 2]);
}

std::string Verb::past_3sg(std::string_view past_stem) const {
  if (cell(kPst3sg)) return std::string(*cell(kPst3sg));
  if (past_stem.ends_with("si")) past_stem.remove_suffix(1);  // elasi- -> elas
  return std::string(past_stem);
}

std::string Verb::jussive() const {
  if (cell(kGu)) return std::string(*cell(kGu));
  return concat(stem(), "gu");
}

std::optional<std::string> Verb::imperative_2sg() const {
  if (cell(kImp2sg)) return std::string(*cell(kImp2sg));
  // The bare stem; "ma" has none, and so no 2sg imperative.
  std::string stem = weak();
  if (stem.empty()) return std::nullopt;
  return stem;
}

std::string Verb::nonfinite(Form form) const {
  switch (form) {
    case Form::ma: return infinitive;
    case Form::mas: return concat(infinitive, "s");
    case Form::mast: return concat(infinitive, "st");
    case Form::maks: return concat(infinitive, "ks");
    case Form::mata: return concat(infinitive, "ta");
    case Form::da:
      if (cell(kDa)) return std::string(*cell(kDa));
      return concat(stem(), "da");
    case Form::nud:
      if (cell(kNud)) return std::string(*cell(kNud));
      return concat(stem(), "nud");
    case Form::tud: return tud();
    case Form::v:
      if (cell(kVPtcp)) return std::string(*cell(kVPtcp));
      return concat(stem(), "v");
    case Form::tav: return concat(t_base(), "av");
    case Form::tama: return concat(t_base(), "ama");
  }
  return infinitive;
}

Table Table::build(const Verb& verb) {
  Table t;
  t.infinitive = verb.infinitive;
  t.da_infinitive = verb.nonfinite(Form::da);
  // The stems every row shares, worked out once: the present stem, the
  // past stem and the impersonal stem.
  const std::string weak = verb.weak();
  const std::string past = verb.cell(kPst1sg)
                               ? std::string(without_suffix(*verb.cell(kPst1sg), "n"))
                               : concat(verb.stem(), "si");
  for (int slot = 0; slot < 6; ++slot) {
    if (slot != 2 && slot != 5) concat_into(t.present[slot], {weak, kPresentEndings[slot]});
    if (slot != 2) concat_into(t.past[slot], {past, kPastEndings[slot]});
    concat_into(t.conditional[slot], {weak, kConditionalEndings[slot]});
  }
  t.present[2] = verb.present_third(false);
  t.present[5] = verb.present_third(true);
  t.past[2] = verb.past_3sg(past);
  std::string jussive = verb.jussive();
  std::string_view base = utf8::drop_last_chars(jussive, 1);
  // The plural hangs on the jussive without its -u: andku -> andkem, andke.
  t.imperative = {verb.imperative_2sg(), jussive, concat(base, "em"), concat(base, "e")};
  t.tud_participle = verb.tud();
  std::string_view t_base = without_suffix(t.tud_participle, "ud");
  t.present_impersonal = verb.cell(kTakse) ? std::string(*verb.cell(kTakse))
                                           : concat(t_base, "akse");
  t.past_impersonal = concat(t_base, "i");
  t.quotative = concat(verb.stem(), "vat");
  t.present_participle = verb.nonfinite(Form::v);
  t.nud_participle = verb.nonfinite(Form::nud);
  for (int slot = 0; slot < 6; ++slot) {
    concat_into(t.perfect[slot], {kOlemaPresent[slot], " ", t.nud_participle});
    concat_into(t.pluperfect[slot], {kOlemaPast[slot], " ", t.nud_participle});
  }
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The ma-infinitive (supine), as the verb is cited."),
    attribute<&Table::da_infinitive>("da_infinitive").means("The da-infinitive."),
    attribute<&Table::present>("present").means("Present indicative: [ma, sa, ta, me, te, nad]."),
    attribute<&Table::past>("past").means("Simple past (imperfekt): [ma, sa, ta, me, te, nad]."),
    attribute<&Table::conditional>("conditional").means(
        "Present conditional: [ma, sa, ta, me, te, nad]."),
    attribute<&Table::imperative>("imperative", "[2sg, 3sg, 1pl, 2pl]").means(
        "Imperative (jussive in the 3rd person): [2sg, 3sg, 1pl, 2pl]; None cells where the verb has no such form."),
    attribute<&Table::present_impersonal>("present_impersonal").means(
        "Present impersonal (passive with no person named): \"tehakse\"."),
    attribute<&Table::past_impersonal>("past_impersonal").means("Past impersonal: \"tehti\"."),
    attribute<&Table::quotative>("quotative").means(
        "Present quotative (kaudne kõneviis, reported speech): \"tegevat\"."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present active participle (in -v)."),
    attribute<&Table::nud_participle>("nud_participle").means(
        "Past active participle (nud-participle)."),
    attribute<&Table::tud_participle>("tud_participle").means(
        "Past impersonal participle (tud-participle)."),
    attribute<&Table::perfect>("perfect").means(
        "Perfect (täisminevik: present of olema + nud-participle): [ma, sa, ta, me, te, nad]."),
    attribute<&Table::pluperfect>("pluperfect").means(
        "Pluperfect (enneminevik: past of olema + nud-participle): [ma, sa, ta, me, te, nad]."),
};

}  // namespace

// Estonian letters (š and ž in loans), capitals folded by the analyser, and
// the hyphen of compounds.
// A verb with a row of the lexicon, or a verb of the source; principal
// parts guessed from the infinitive's shape do not make a verb known.
bool Language::known(const Verb& verb) {
  return verb.listed || lexicon::attested("est", verb.infinitive);
}

bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || script::one_of(c, U"õäöüšžÕÄÖÜŠŽ-");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "EstonianConjugation",
      "The full conjugation table of one Estonian verb. Six-slot rows\n"
      "run [ma, sa, ta, me, te, nad].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::est
