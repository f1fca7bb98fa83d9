#include "fao.hpp"

#include <algorithm>

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::fao {

using text::concat;

namespace {

bool is_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'á': case U'e': case U'i': case U'í': case U'o': case U'ó': case U'u':
    case U'ú': case U'y': case U'ý': case U'æ': case U'ø':
      return true;
    default:
      return false;
  }
}

// A cell of the override table for a form the verb lacks (the past
// participle of the preterite-presents: vilja, skula, kunna).
constexpr std::string_view kNoForm = "∅";

// The consonants after which the past's d is written t (keypti, lýsti).
bool is_voiceless(char32_t c) { return c == U'p' || c == U'k' || c == U's' || c == U't'; }

// A verb without a row, or whose row overrides no cell.
bool row_is_empty(const Columns* row) {
  return !row || std::ranges::none_of(*row, [](const std::optional<std::string_view>& cell) {
    return cell && lexicon::has_value(*cell);
  });
}

// The past stem and the supine of the -di/-ti class from the root R:
// døm -> dømd, dømt; keyp -> keypt, keypt; broyt -> broytt, broytt;
// bend -> bend, bent; fest -> fest, fest; føð -> fødd, føtt; a double
// consonant is written single before the suffix (bygg -> bygd, bygt).
void di_stems(std::string_view r, std::string& past, std::string& supine) {
  const char32_t last = utf8::last_code_point(r);
  std::string_view before = utf8::drop_last_chars(r, 1);
  const char32_t prev = utf8::last_code_point(before);
  if ((last == U'd' || last == U't') && !before.empty() && !is_vowel(prev)) {
    past = std::string(r);
    supine = concat(before, "t");
    return;
  }
  if (is_vowel(last)) {
    // ýa, ýddi, ýtt; frøa, frøddi.
    past = concat(r, "dd");
    supine = concat(r, "tt");
    return;
  }
  if (last == U'ð') {
    past = concat(before, "dd");
    supine = concat(before, "tt");
    return;
  }
  std::string_view base = (last == prev && !is_vowel(last)) ? before : r;
  // After æ and l or n the past takes t: mæla, mælti, mælt; læna, lænti;
  // so after íl, øn, enn and yll: smíla, smílti; løna, lønti; flenna,
  // flenti; spenna, spenti; fylla, fylti (but føla, føldi; bína, bíndi).
  const char32_t third = utf8::last_code_point(utf8::drop_last_chars(before, 1));
  const bool t_after = ((last == U'l' || last == U'n') && prev == U'æ') ||
                       (last == U'l' && prev == U'í') || (last == U'n' && prev == U'ø') ||
                       (last == U'n' && prev == U'n' && third == U'e') ||
                       (last == U'l' && prev == U'l' && third == U'y');
  if (is_voiceless(last) || t_after) {
    past = concat(base, "t");
    supine = past;
    return;
  }
  past = concat(base, "d");
  supine = concat(base, "t");
}

// A strong verb of the first or second series: the stem is the root vowel í
// or jó and one consonant, after nothing or a consonant (bít, skín, bjóð,
// skjót); the vowel changes by tense as in bíta, bítur, beit, bitu, bitið
// and bjóða, býður, beyð, buðu, boðið.
bool strong_stems(Verb& verb) {
  std::string_view s = verb.stem;
  if (s.size() < 3) return false;
  if (s.ends_with("økk")) {
    // søkka, søkkur, sakk, sukku, sokkið; røkka, støkka.
    std::string_view pre = s.substr(0, s.size() - std::string_view("økk").size());
    if (!pre.empty() && is_vowel(utf8::last_code_point(pre))) return false;
    verb.present = concat(pre, "økk");
    verb.past = concat(pre, "akk");
    verb.plural = concat(pre, "ukk");
    verb.supine = concat(pre, "okk");
    verb.imperative = std::string(s);
    verb.verb_class = Class::strong;
    return true;
  }
  for (std::string_view coda : {"inn", "ing"}) {
    // spinna, spinnur, spann, spunnu, spunnið (finna, vinna); springa,
    // springur, sprakk, sprungu, sprungið, spring (stinga's imperative
    // stikk is its own).  Of the verbs in -inda binda and vinda are strong
    // (bant, bundið) but rinda weak: they keep their rows.
    if (!s.ends_with(coda)) continue;
    std::string_view pre = s.substr(0, s.size() - coda.size());
    for (char32_t p : utf8::code_points(pre)) {
      if (is_vowel(p)) return false;
    }
    const std::string_view cons = coda.substr(1);
    verb.present = std::string(s);
    verb.past = concat(pre, "a", cons == "ng" ? "kk" : cons);
    verb.plural = concat(pre, "u", cons);
    verb.supine = verb.plural;
    verb.imperative = std::string(s);
    verb.verb_class = Class::strong;
    return true;
  }
  const char32_t c = utf8::last_code_point(s);
  if (!script::one_of(c, U"bdðfgklmnprstv")) return false;
  std::string_view v = utf8::drop_last_chars(s, 1);
  std::string_view cons = s.substr(v.size());
  std::string_view pre;
  bool i_series;
  if (v.ends_with("í") && c != U'l' && c != U'r' && c != U'n') {
    // í before l, r or n is weak: smíla, smílti; skíra, skírdi; bína,
    // bíndi.
    pre = v.substr(0, v.size() - std::string_view("í").size());
    i_series = true;
  } else if (v.ends_with("jó")) {
    pre = v.substr(0, v.size() - std::string_view("jó").size());
    i_series = false;
  } else if ((v.ends_with("ú") && (c == U'p' || c == U'k')) || (v.ends_with("ó") && c == U't')) {
    // The same series with ú before p, k and ó before t: krúpa, krýpur,
    // kreyp, krupu, kropið; lúka; bróta, brýtur, breyt, brutu, brotið.
    pre = v.substr(0, v.size() - std::string_view("ú").size());
    i_series = false;
  } else {
    return false;
  }
  if (!pre.empty() && is_vowel(utf8::last_code_point(pre))) return false;
  verb.present = concat(pre, i_series ? "í" : "ý", cons);
  verb.past = concat(pre, i_series ? "ei" : "ey", cons);
  verb.plural = concat(pre, i_series ? "i" : "u", cons);
  verb.supine = concat(pre, i_series ? "i" : "o", cons);
  verb.imperative = std::string(s);
  verb.verb_class = Class::strong;
  return true;
}

// The stems ending in a long vowel + gv or ggj: búgva, trúgva, snúgva and
// spýggja are weak (býr, búði, búð); with jú, fljúgva is strong (fljýgur,
// fljeyg, fljugu, fljogið).
bool gv_stems(Verb& verb) {
  std::string_view s = verb.stem;
  std::string_view vowel;
  std::string_view pre;
  if (s.ends_with("úgv")) {
    vowel = "ú";
    pre = s.substr(0, s.size() - std::string_view("úgv").size());
  } else if (s.ends_with("ýggj")) {
    vowel = "ý";
    pre = s.substr(0, s.size() - std::string_view("ýggj").size());
  } else {
    return false;
  }
  if (vowel == "ú" && pre.ends_with('j')) {
    verb.present = concat(pre, "ýg");
    verb.past = concat(pre, "eyg");
    verb.plural = concat(pre, "ug");
    verb.supine = concat(pre, "og");
    verb.imperative = concat(pre, "úg");
    verb.verb_class = Class::strong;
    return true;
  }
  if (!pre.empty() && is_vowel(utf8::last_code_point(pre))) return false;
  verb.present = concat(pre, "ý");
  verb.past = concat(pre, vowel, "ð");
  verb.verb_class = Class::gv;
  return true;
}

// A consonant + l, r or n (the inchoatives vakna, følna; ætla, heiðra) and
// a consonant + k (hækka, virka) take -aði; e + vn keeps -di (nevna).
bool cluster_takes_adi(std::string_view r) {
  if (utf8::length(r) < 3) return false;
  const char32_t last = utf8::last_code_point(r);
  const char32_t prev = utf8::last_code_point(utf8::drop_last_chars(r, 1));
  if (is_vowel(prev)) return false;
  if (last == U'k') return true;
  return (last == U'l' || last == U'r' || last == U'n') && last != prev && !r.ends_with("evn");
}

}  // namespace

const std::unordered_map<std::string_view, Columns>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("fao/overrides.tsv"), kTags);
  return table;
}

Class guess_weak(std::string_view stem) {
  if (stem.ends_with("kj")) return Class::di;
  // The root vowel: the last vowel letter, with oy and ei read as one.
  for (std::size_t end = stem.size(); end > 0;) {
    utf8::Decoded d = utf8::decode_before(stem, end);
    end -= d.length;
    const char32_t c = d.code_point;
    if (!is_vowel(c)) continue;
    const char32_t prev = end > 0 ? utf8::decode_before(stem, end).code_point : U'\0';
    // The consonants after the root vowel.
    std::string_view coda = stem.substr(end + d.length);
    if (c == U'y') {
      // oy takes -di (hoyra, hoyrdi); ey -aði; y mostly -di (fylla, fylti;
      // flyta, flutti), but -aði before n and tt (mynda, pynta, nytta).
      if (prev == U'o') return Class::di;
      if (prev == U'e') return coda == "p" ? Class::di : Class::adi;  // keypa, keypti
      return coda.starts_with('n') || coda == "tt" ? Class::adi : Class::di;
    }
    if (c == U'e') {
      // e mostly takes -di (kenna, kendi; senda, sendi; seta, setti), but
      // -aði after a final k, g or v (spreka, útvega, streva) and before
      // n or r after a stop (regna, tekna, tendra) or before kt, sk.
      if (prev == U'i') return Class::adi;
      if (coda.empty()) return Class::adi;
      if (script::one_of(utf8::last_code_point(coda), U"kgv")) return Class::adi;
      std::string_view before = utf8::drop_last_chars(coda, 1);
      if (!before.empty() && script::one_of(utf8::last_code_point(before), U"kgds"))
        return Class::adi;
      return Class::di;
    }
    // ei takes -di before one consonant (greiða, greiddi; leika, leikti)
    // and -aði before two (heimta, freista, sveitta); i takes -aði (fiska,
    // skipa), but -di/-ti before pp, ft, st, tt (klippa, klipti; gifta,
    // gifti; gista, gisti; hitta, hitti).
    if (c == U'i' && prev == U'e') return utf8::length(coda) >= 2 ? Class::adi : Class::di;
    if (c == U'i')
      return coda == "pp" || coda == "ft" || coda == "st" || coda == "tt" ? Class::di : Class::adi;
    // í before one l, r or n: smíla, smílti; skíra, skírdi; bína, bíndi.
    if (c == U'í' && (coda == "l" || coda == "r" || coda == "n")) return Class::di;
    if (c == U'ø' || c == U'æ' || c == U'ý') return Class::di;
    // A single p, or lp, takes -ti after the other vowels: skapa, skapti;
    // tapa, rópa, hjálpa, hjálpti (but glampa, prumpa: -aði).
    if (coda == "p" || coda == "lp") return Class::di;
    return Class::adi;
  }
  return Class::adi;
}

namespace {

// The root vowel of STEM is a short y or e (not oy, ey, ei).
bool short_y_or_e(std::string_view stem) {
  for (std::size_t end = stem.size(); end > 0;) {
    utf8::Decoded d = utf8::decode_before(stem, end);
    end -= d.length;
    if (!is_vowel(d.code_point)) continue;
    const char32_t prev = end > 0 ? utf8::decode_before(stem, end).code_point : U'\0';
    if (d.code_point == U'y') return prev != U'o' && prev != U'e';
    if (d.code_point == U'e') return prev != U'i';
    return false;
  }
  return false;
}

// The byte length of the prefix before the longest part that ends WORD
// and that `is_verb` takes for a verb, after a prefix of at least two
// letters holding a vowel (við|taka, sam|bera, bú|seta); the part must be
// four letters or more, so that a short verb does not catch words it does
// not govern.  0 when no part fits.
template <typename IsVerb>
std::size_t compound_prefix(std::string_view word, IsVerb&& is_verb) {
  bool vowel = false;
  std::size_t letters = 0;
  for (std::size_t i = 0; i < word.size();) {
    utf8::Decoded d = utf8::decode(word, i);
    if (is_vowel(d.code_point)) vowel = true;
    ++letters;
    i += d.length;
    if (i >= word.size()) break;
    std::string_view rest = word.substr(i);
    if (letters < 2 || !vowel || utf8::length(rest) < 4) continue;
    if (is_verb(rest)) return i;
  }
  return 0;
}

// The row of the longest verb with a row that ends WORD (compound_prefix).
const Columns* compound_row(std::string_view word, std::string& prefix) {
  const auto& table = override_columns();
  const Columns* row = nullptr;
  const std::size_t cut = compound_prefix(word, [&](std::string_view rest) {
    auto it = table.find(rest);
    if (it == table.end() || row_is_empty(&it->second)) return false;
    row = &it->second;
    return true;
  });
  if (cut == 0) return nullptr;
  prefix = std::string(word.substr(0, cut));
  return row;
}

// A verb of the source, or a compound on one (read as compound_row reads
// compounds on a row).
bool attested_or_compound(std::string_view word) {
  auto attested = [](std::string_view w) { return lexicon::attested("fao", w); };
  return attested(word) || compound_prefix(word, attested) != 0;
}

// The source's lemmas are lower case; the verb keeps the case it was typed
// in when no row matched.
bool has_capital(std::string_view word) {
  for (char32_t c : utf8::code_points(word)) {
    if (unicode::is_uppercase(c)) return true;
  }
  return false;
}

bool attested_verb(std::string_view word, bool middle) {
  if (attested_or_compound(word)) return true;
  // A middle-voice verb without a row is built by rule on its active verb
  // (minnast: minna): known when the source has that verb and no row gives
  // it other forms than the rules (takast is not built on the row of taka).
  if (!middle) return false;
  const std::string active = concat(word.substr(0, word.size() - 3), "a");
  if (!attested_or_compound(active)) return false;
  const auto verb = Verb::from_infinitive(active);
  return verb && !verb->row;
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const auto& table = override_columns();
  if (text.empty() || text.find(' ') != std::string_view::npos) return std::unexpected(Error{});
  // The word as written, or lower-cased when only that has a row (Koma is
  // koma); a word without a row keeps its capitals.
  std::string word(text);
  auto row = table.find(word);
  if (row == table.end()) {
    std::string lower = unicode::to_lower(text);
    if (auto it = table.find(lower); it != table.end()) {
      word = std::move(lower);
      row = it;
    }
  }
  // A verb in long á is written with an a after it (fáa, spáa, tváa): a
  // word in á after a consonant without a row is that verb (fá: fáa).
  if (row == table.end() && word.ends_with("á") && utf8::length(word) > 1 &&
      !is_vowel(utf8::last_code_point(utf8::drop_last_chars(word, 1)))) {
    word += 'a';
    row = table.find(word);
    if (row == table.end()) {
      std::string lower = unicode::to_lower(word);
      if (auto it = table.find(lower); it != table.end()) {
        word = std::move(lower);
        row = it;
      }
    }
  }
  // A verb without a row must end in "a" after a stem: the bare "a" would
  // give endings only.
  // A word in -ast without a row is the middle voice of the verb in -a
  // before "st" (minnast: minna); one with a row (ferðast) has only the
  // row's forms.
  const Columns* columns = row != table.end() ? &row->second : nullptr;
  const bool middle = row == table.end() && word.ends_with("ast") && utf8::length(word) > 4;
  const bool ending = (word.size() > 1 && word.ends_with('a')) || middle;
  if (row_is_empty(columns) && !ending) return std::unexpected(Error{});
  Verb verb{std::move(word), columns, {}, {}, {}, {}, {}, {}, Class::adi, {}, {}, {}, middle};
  if (!ending) return verb;
  if (row == table.end()) {
    if (const Columns* part = compound_row(verb.infinitive, verb.prefix)) verb.row = part;
  }
  std::string_view s = std::string_view(verb.infinitive)
                           .substr(0, verb.infinitive.size() - (middle ? 3 : 1));
  verb.stem = std::string(s);
  std::string_view r = s;
  if (s.size() > 1 && s.ends_with('j') && !is_vowel(utf8::last_code_point(s.substr(0, s.size() - 1))))
    r = s.substr(0, s.size() - 1);
  verb.root = std::string(r);
  if (gv_stems(verb) || strong_stems(verb)) return verb;
  // A -ja verb after a consonant mostly takes -di (byggja, bygdi; velja,
  // valdi), but not after r or gg (byrja, byrjaði; tryggja, tryggjaði),
  // except after er (berja, bardi; verja, vardi).
  const bool di_ja = r.size() != s.size() && !r.ends_with("gg") &&
                     (!r.ends_with('r') || r.ends_with("er"));
  // The other -ja verbs (byrja, tryggja, eggja) take -aði after a short
  // y or e, whose -di guess holds for verbs without j.
  const bool adi_rja = r.size() != s.size() && !di_ja &&
                       (r.ends_with('r') || short_y_or_e(r));
  verb.verb_class = di_ja ? Class::di : adi_rja ? Class::adi : guess_weak(r);
  if (r.size() == s.size() && cluster_takes_adi(r)) verb.verb_class = Class::adi;
  if (verb.verb_class != Class::di) return verb;
  verb.di_present = concat(r, "ir");
  verb.imperative = std::string(r);
  // Short e or y and one consonant before j change the vowel in the past
  // (velja, valdi, valt; krevja, kravdi; hylja, huldi; rekja, rakti); before
  // m, l, n, v the present ends in -ur (velur, lemur, hylur), after r the
  // j is kept (berjir, berj).
  std::string changed;
  if (r.size() == s.size()) {
    // A short y before one consonant: flyta, flytur, flutti, flutt.
    const char32_t c = utf8::last_code_point(r);
    std::string_view v = utf8::drop_last_chars(r, 1);
    std::string_view onset = v.ends_with('y') ? v.substr(0, v.size() - 1) : std::string_view();
    if (v.ends_with('y') && script::one_of(c, U"bdðfgklmnprstv") &&
        (onset.empty() || !is_vowel(utf8::last_code_point(onset)))) {
      changed = concat(onset, "u", r.substr(v.size()));
      verb.di_present = concat(r, "ur");
    }
  }
  if (di_ja) {
    std::string_view v = utf8::drop_last_chars(r, 1);
    const char32_t c = utf8::last_code_point(r);
    const char32_t vowel = utf8::last_code_point(v);
    std::string_view onset = utf8::drop_last_chars(v, 1);
    const bool short_root = (vowel == U'e' || vowel == U'y') && !is_vowel(c) &&
                            (onset.empty() || !is_vowel(utf8::last_code_point(onset)));
    // ei before ng, nk goes to o in the past: heingja, hongdi, hongt;
    // spreingja, sprongdi; skeinkja, skonkti.
    if (r.ends_with("eing") || r.ends_with("eink")) {
      const std::size_t ei = r.size() - std::string_view("eing").size();
      changed = concat(r.substr(0, ei), "o", r.substr(ei + 2));
    }
    if (short_root && !(vowel == U'y' && c == U'r')) {
      changed = concat(onset, vowel == U'e' ? "a" : "u", r.substr(v.size()));
      if (script::one_of(c, U"mlnv")) verb.di_present = concat(r, "ur");
      if (c == U'r') {
        verb.di_present = concat(s, "ir");
        verb.imperative = std::string(s);
      }
    }
  }
  di_stems(changed.empty() ? r : std::string_view(changed), verb.past, verb.supine);
  return verb;
}

std::optional<std::string> Verb::form_at(std::size_t column) const {
  if (row && (*row)[column]) {
    if (*(*row)[column] == kNoForm) return std::nullopt;
    return concat(prefix, *(*row)[column]);
  }
  return rule(column);
}

namespace {

// The columns of kTags.
enum Column : std::size_t {
  kNfin, kPrs1Sg, kPrs2Sg, kPrs3Sg, kPrsPl, kPst1Sg, kPst2Sg, kPst3Sg, kPstPl, kImp2Sg, kImp2Pl,
  kSupine, kPtcpPrs, kPtcpPst,
};
static_assert(kTags[kNfin] == "V;NFIN" && kTags[kPrs1Sg] == "V;IND;PRS;1;SG" &&
              kTags[kPrsPl] == "V;IND;PRS;3" && kTags[kPst1Sg] == "V;IND;PST;1;SG" &&
              kTags[kPstPl] == "V;IND;PST;3" && kTags[kImp2Sg] == "V;IMP;2;SG" &&
              kTags[kSupine] == "V.CVB" && kTags[kPtcpPrs] == "V.PTCP.PRS" &&
              kTags[kPtcpPst] == "V.PTCP.PST" && kPtcpPst + 1 == kTags.size());

}  // namespace

std::optional<std::string> Verb::rule(std::size_t column) const {
  if (stem.empty()) return std::nullopt;
  if (column == kNfin || column == kPrsPl) return infinitive;
  if (column == kPtcpPrs) return concat(stem, "andi");
  if (!middle) return active_rule(column);
  if (column == kPtcpPst) return std::nullopt;
  // kallar -> kallast, kalli -> kallist, kallaðu -> kallaðust; mint ->
  // minst.
  std::optional<std::string> form = active_rule(column);
  if (!form) return form;
  if (form->ends_with("ð")) form->resize(form->size() - std::string_view("ð").size());
  else if (form->ends_with('r') || form->ends_with('t')) form->pop_back();
  *form += "st";
  return form;
}

std::optional<std::string> Verb::active_rule(std::size_t column) const {
  const std::string& s = stem;
  if (verb_class == Class::strong) {
    switch (column) {
      case kPrs1Sg: return concat(s, "i");
      case kPrs2Sg: case kPrs3Sg: return concat(present, "ur");
      case kPst1Sg: case kPst3Sg: return past;
      case kPst2Sg: {
        // A double consonant is written single before st: sakk, sakst.
        std::string_view p = past;
        const auto last = static_cast<unsigned char>(p.back());
        if (p.size() > 1 && last < 0x80 && p.back() == p[p.size() - 2] && !is_vowel(last))
          p.remove_suffix(1);
        return concat(p, "st");
      }
      case kPstPl: return concat(plural, "u");
      case kImp2Sg: return imperative;
      case kImp2Pl: return concat(imperative, "ið");
      case kSupine: return concat(supine, "ið");
      case kPtcpPst: return concat(supine, "in");
      default: return std::nullopt;
    }
  }
  if (verb_class == Class::gv) {
    // búgva: búgvi, býrt, býr, búði, búðu, búgv, búgvið, búð, búgvin;
    // spýggja: spýggi, spýggið.
    std::string_view base = s;
    if (base.ends_with('j')) base.remove_suffix(1);
    switch (column) {
      case kPrs1Sg: return concat(base, "i");
      case kPrs2Sg: return concat(present, "rt");
      case kPrs3Sg: return concat(present, "r");
      case kPst1Sg: case kPst2Sg: case kPst3Sg: return concat(past, "i");
      case kPstPl: return concat(past, "u");
      case kImp2Sg: return s;
      case kImp2Pl: return concat(base, "ið");
      case kSupine: return past;
      case kPtcpPst: return concat(base, "in");
      default: return std::nullopt;
    }
  }
  if (verb_class == Class::adi) {
    // -aði: kalla, kalli, kallar, kallaði, kallaðu, kallað, kallaður.
    switch (column) {
      case kPrs1Sg: return concat(s, "i");
      case kPrs2Sg: case kPrs3Sg: return concat(s, "ar");
      case kPst1Sg: case kPst2Sg: case kPst3Sg: return concat(s, "aði");
      case kPstPl: return concat(s, "aðu");
      case kImp2Sg: return concat(s, "a");
      case kImp2Pl: return concat(s, "ið");
      case kSupine: return concat(s, "að");
      case kPtcpPst: return concat(s, "aður");
      default: return std::nullopt;
    }
  }
  // -di/-ti: døma, dømi, dømir, dømdi, dømdu, døm, dømt, dømdur.
  const std::string& r = root;
  // The 1sg and the plural imperative keep the j of a -ja verb (telji,
  // teljið), the other cells build on the root (telir, tel).
  // After k the j of a -kja verb is not written before i (ynskja, ynski,
  // ynskið; rekja, reki).
  const bool kj = s.ends_with("kj");
  switch (column) {
    case kPrs1Sg: return kj ? concat(r, "i") : concat(s, "i");
    case kPrs2Sg: case kPrs3Sg: return di_present;
    case kPst1Sg: case kPst2Sg: case kPst3Sg: return concat(past, "i");
    case kPstPl: return concat(past, "u");
    case kImp2Sg: return imperative;
    case kImp2Pl: return kj ? concat(r, "ið") : concat(s, "ið");
    case kSupine: return supine;
    case kPtcpPst: return concat(past, "ur");
    default: return std::nullopt;
  }
}

Table Table::build(const Verb& verb) {
  auto at = [&verb](std::size_t column) { return verb.form_at(column); };
  return Table{
      verb.infinitive,
      lexicon::cells_at<kPresent>(kTags, at),
      lexicon::cells_at<kPast>(kTags, at),
      lexicon::cells_at<kImperative>(kTags, at),
      verb.form_at(kSupine),
      verb.form_at(kPtcpPrs),
      verb.form_at(kPtcpPst),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present indicative: [1sg, 2sg, 3sg, pl] (one form for all plural persons); a cell is "
        "None where the verb lacks it."),
    attribute<&Table::past>("past").means(
        "Past indicative: [1sg, 2sg, 3sg, pl] (one form for all plural persons); a cell is None "
        "where the verb lacks it."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl]; a cell is None where the verb lacks it."),
    attribute<&Table::supine>("supine").means(
        "Supine, used with hava to form the perfect (havi kallað); None where the verb lacks it."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present participle in -andi; None where the verb lacks it."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle, masculine nominative singular (kallaður); None where the verb lacks it."),
};

}  // namespace

// A row of the table for the verb or for the last part of a compound, or
// a verb of the source.
bool Language::known(const Verb& verb) {
  if (verb.row) return true;
  if (!has_capital(verb.infinitive)) return attested_verb(verb.infinitive, verb.middle);
  return attested_verb(unicode::to_lower(verb.infinitive), verb.middle);
}

// The Faroese alphabet in both cases, the Latin letters of loanwords, and a
// combining acute for decomposed input.
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) ||
         script::one_of(c, U"áðíóúýæøÁÐÍÓÚÝÆØ\u0301");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "FaroeseConjugation", "The conjugation table of one Faroese verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::fao
