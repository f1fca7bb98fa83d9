#include "ces.hpp"

#include <algorithm>
#include <unordered_map>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "slavic.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::ces {

using text::concat;

namespace {

namespace lex = ::zelvo::lexicon;

using Endings = std::array<std::string_view, 6>;

// Present endings by class: 1sg, 2sg, 3sg, 1pl, 2pl, 3pl.  The et-eji 3pl
// "ějí" is written "ejí" after a letter that takes no ě (házejí).
constexpr Endings kPresent[] = {
    {"uji", "uješ", "uje", "ujeme", "ujete", "ují"},
    {"ám", "áš", "á", "áme", "áte", "ají"},
    {"ím", "íš", "í", "íme", "íte", "í"},
    {"ím", "íš", "í", "íme", "íte", "í"},
    {"ím", "íš", "í", "íme", "íte", "ějí"},
    {"nu", "neš", "ne", "neme", "nete", "nou"},
};

constexpr std::string_view kLabels[] = {"uje", "a", "i", "et-i", "et-eji", "ne"};

constexpr std::string_view kPastAux[] = {" jsem", " jsi", "", " jsme", " jste", ""};
constexpr std::string_view kCondAux[] = {" bych", " bys", " by", " bychom", " byste", " by"};

bool is_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'e': case U'i': case U'o': case U'u': case U'y':
    case U'á': case U'é': case U'í': case U'ó': case U'ú': case U'ů': case U'ý':
      return true;
    default:
      return false;
  }
}

// Czech writes ě only after b, p, v, m, f, d, t and n; elsewhere the same
// sound is spelt e (házejí, nose, zavřeme).
std::string_view e_after(char32_t previous) {
  switch (previous) {
    case U'b': case U'p': case U'v': case U'm': case U'f': case U'd': case U't': case U'n':
      return "ě";
    default:
      return "e";
  }
}

// "ě" + rest, spelt to suit the end of `before`.
std::string with_e(std::string_view before, std::string_view rest) {
  return concat(before, e_after(utf8::last_code_point(before)), rest);
}

// A final d, n or t softened to ď, ň, ť.
std::string soften(std::string_view stem) {
  switch (utf8::last_code_point(stem)) {
    case U'd': return concat(stem.substr(0, stem.size() - 1), "ď");
    case U'n': return concat(stem.substr(0, stem.size() - 1), "ň");
    case U't': return concat(stem.substr(0, stem.size() - 1), "ť");
    default: return std::string(stem);
  }
}

// The stem with its last vowel short: vrát → vrat, koup → kup; ů and short
// vowels stay.
std::string shorten_last_vowel(std::string_view stem) {
  std::size_t end = stem.size();
  while (end > 0) {
    const utf8::Decoded d = utf8::decode_before(stem, end);
    const std::size_t start = end - d.length;
    std::string_view short_form;
    switch (d.code_point) {
      case U'á': short_form = "a"; break;
      case U'é': short_form = "e"; break;
      case U'í': short_form = "i"; break;
      case U'ý': short_form = "y"; break;
      case U'u':
        if (start > 0 && stem[start - 1] == 'o') {
          return concat(stem.substr(0, start - 1), stem.substr(start));
        }
        return std::string(stem);
      default:
        if (is_vowel(d.code_point)) return std::string(stem);
        end = start;
        continue;
    }
    return concat(stem.substr(0, start), short_form, stem.substr(end));
  }
  return std::string(stem);
}

// The passive of an -it verb alternates the stem's last consonant:
// platit → placen, hodit → hozen, prosit → prošen, mrazit → mražen,
// chránit → chráněn, pustit → puštěn, jezdit → ježděn.
std::string passive_it(std::string_view stem) {
  constexpr std::pair<std::string_view, std::string_view> kAlternations[] = {
      {"st", "štěn"}, {"zd", "žděn"}, {"t", "cen"}, {"d", "zen"},
      {"s", "šen"},   {"z", "žen"},   {"n", "něn"}};
  for (const auto& [end, replacement] : kAlternations) {
    if (stem.ends_with(end)) return concat(stem.substr(0, stem.size() - end.size()), replacement);
  }
  return concat(stem, "en");
}

bool is_sonorant(char32_t c) {
  return c == U'l' || c == U'r' || c == U'n' || c == U'm' || c == U'j';
}

// A stem that ends in a consonant group the bare imperative cannot end in:
// an obstruent before l, r, n or m (kresli, mysli, modli, vyjasni), or zd
// (jezdi).  After a sonorant the group stays bare (konč, mlč, krm).
bool ends_in_cluster(std::string_view stem) {
  if (stem.size() < 2) return false;
  const utf8::Decoded last = utf8::decode_before(stem, stem.size());
  if (last.length >= stem.size()) return false;  // one letter, however many bytes
  const utf8::Decoded before = utf8::decode_before(stem, stem.size() - last.length);
  if (is_vowel(before.code_point) || is_vowel(last.code_point)) return false;
  if (before.code_point == U'z' && last.code_point == U'd') return true;
  return !is_sonorant(before.code_point) && is_sonorant(last.code_point) && last.code_point != U'j';
}

struct Tables {
  std::unordered_map<std::string_view, Row> rows;
  std::unordered_map<std::string_view, Class> classes;
};

const Tables& tables() {
  static const Tables t = [] {
    Tables out;
    lex::for_each_line(embedded::text("ces/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lex::split_fields(line);
      if (f.empty() || f[0].empty()) return;
      Row row{};
      for (std::size_t i = 1; i < f.size() && i <= kCellCount; ++i) {
        if (lex::has_value(f[i])) row[i - 1] = f[i];
      }
      out.rows.emplace(f[0], row);
    });
    lex::for_each_line(embedded::text("ces/classes.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lex::split_fields(line);
      if (f.size() < 2) return;
      for (std::size_t c = 0; c < std::size(kLabels); ++c) {
        if (f[1] == kLabels[c]) {
          out.classes.emplace(f[0], static_cast<Class>(c));
          return;
        }
      }
    });
    return out;
  }();
  return t;
}

Class class_by_ending(std::string_view word) {
  if (word.ends_with("ovat")) return Class::Uje;
  if (word.ends_with("nout")) return Class::Ne;
  if (word.ends_with("it")) return Class::I;
  // verbs of sound and posture (křičet, mlčet, ležet, držet, hořet) and
  // myslet, bydlet keep the 3pl in -í; after a long vowel the verb is an
  // iterative (otáčejí, smýšlejí)
  if (word.ends_with("čet") || word.ends_with("žet") || word.ends_with("řet") ||
      word.ends_with("slet") || word.ends_with("dlet")) {
    const std::string_view before = std::string_view(word).substr(0, word.size() - 4);
    switch (utf8::last_code_point(before)) {
      case U'á': case U'é': case U'í': case U'ó': case U'ú': case U'ů': case U'ý':
        return Class::EtEji;
      default:
        return Class::EtI;
    }
  }
  if (word.ends_with("et") || word.ends_with("ět")) return Class::EtEji;
  // dbát, znát: the á-class, with the stem before "át"
  if (word.ends_with("at") || word.ends_with("át")) return Class::A;
  return Class::I;
}

// The infinitive ending a class takes off to leave its stem.
std::string_view class_suffix(Class c, std::string_view word) {
  switch (c) {
    case Class::Uje: return "ovat";
    case Class::A: return word.ends_with("át") ? "át" : "at";
    case Class::I: return "it";
    case Class::EtI:
    case Class::EtEji: return word.ends_with("ět") ? "ět" : "et";
    case Class::Ne: return "nout";
  }
  return "it";
}

// The verbal prefixes, a longer spelling first (ode before od): a verb no
// table lists that is a prefix and a verb of the form table (pronést,
// rozvézt, podejít, přemoci) takes that verb's row behind the prefix, as
// Czech prefixed verbs inflect like their base (pronesu, rozvezl, podešel).
// být and stát are left out: their prefixed perfectives take another
// present (dobudu, vstanu).
constexpr std::string_view kPrefixes[] = {
    "přede", "pode", "nade", "obe", "ode", "roze", "před", "pod", "nad", "roz", "pře", "při",
    "pro",  "vze",  "ob",   "od",  "do",  "na",   "po",   "vy",  "za",  "se",  "ve",  "ze",
    "vz",   "o",    "s",    "u",   "v",   "z"};

// A -nout verb whose root is one consonant, h, p, t or s, bare or behind a
// prefix (hnout, ohnout, přihnout, zapnout, utnout, usnout): its
// l-participle keeps -nu- (ohnul, zapnul, usnul), unlike a fuller root
// (táhl, zdvihl, zamkl; sedl, whose se- is no prefix).
bool one_consonant_root(std::string_view w) {
  const std::string_view rest = w.substr(0, w.size() - 4);
  if (rest.empty()) return false;
  const utf8::Decoded last = utf8::decode_before(rest, rest.size());
  if (last.code_point != U'h' && last.code_point != U'p' && last.code_point != U't' &&
      last.code_point != U's') {
    return false;
  }
  const std::string_view prefix = rest.substr(0, rest.size() - last.length);
  return prefix.empty() ||
         std::find(std::begin(kPrefixes), std::end(kPrefixes), prefix) != std::end(kPrefixes);
}

// The passive of a -nout verb keeps -nut (minut, zapnut, ohnut, přihnut,
// kliknut), but an old root before the n alternates its last consonant:
// tisknout → tištěn, zamknout → zamčen, vytknout → vytčen, obléknout →
// oblečen; táhnout → tažen, dosáhnout → dosažen, navrhnout → navržen,
// vytrhnout → vytržen, zdvihnout → zdvižen.
std::string passive_nout(std::string_view w) {
  if (one_consonant_root(w)) return concat(w.substr(0, w.size() - 4), "nut");
  constexpr std::pair<std::string_view, std::string_view> kAlternations[] = {
      {"sknout", "štěn"}, {"mknout", "mčen"}, {"tknout", "tčen"}, {"éknout", "ečen"},
      {"áhnout", "ažen"}, {"rhnout", "ržen"}, {"ihnout", "ižen"}};
  for (const auto& [end, replacement] : kAlternations) {
    if (w.ends_with(end) && w.size() > end.size()) {
      return concat(w.substr(0, w.size() - end.size()), replacement);
    }
  }
  return concat(w.substr(0, w.size() - 4), "nut");
}

// The bare verbs of the form table's compounds (vědět from dovědět,
// povědět; jmout from přijmout): the bare verb -> the compound's row and
// prefix (slavic::compound_index).
bool is_compound(std::string_view prefix, std::string_view verb) {
  return std::find(std::begin(kPrefixes), std::end(kPrefixes), prefix) != std::end(kPrefixes) &&
         verb.size() > 2 && verb != "být" && verb != "stát";
}

const std::unordered_map<std::string_view, slavic::Compound<Row>>& compounds(const Tables& t) {
  static const auto index = slavic::compound_index(t.rows, is_compound);
  return index;
}

// A compound's row with `prefix` for its own: each cell that begins with
// the compound's prefix, the others left to the rules.
std::shared_ptr<const PrefixedRow> swapped_row(const slavic::Compound<Row>& c, std::string_view prefix) {
  auto out = std::make_shared<PrefixedRow>();
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const std::string_view cell = (*c.row)[i];
    if (cell.size() <= c.prefix.size() || !cell.starts_with(c.prefix)) continue;
    out->cells[i] = concat(prefix, cell.substr(c.prefix.size()));
    out->row[i] = out->cells[i];
  }
  return out;
}

// A prefix and a verb the form table holds only in compounds: another
// compound's row with this prefix for its own (obejmout, sejmout on
// dojmout; počít on začít).  The verb begins with its root's consonant (not
// the ít of sít, vít), and a root of one syllable with an e-present goes by
// its shape first (roztát: roztaji, not on stát).
std::shared_ptr<const PrefixedRow> sibling_row(const Tables& t, std::string_view word) {
  for (std::string_view prefix : kPrefixes) {
    if (!word.starts_with(prefix)) continue;
    const std::string_view rest = word.substr(prefix.size());
    if (rest.empty() || is_vowel(utf8::decode(rest, 0).code_point)) continue;
    if (auto c = compounds(t).find(rest); c != compounds(t).end()) {
      return swapped_row(c->second, prefix);
    }
  }
  return nullptr;
}

// A verb no table lists that the form table holds only in compounds takes
// their row without the prefix, as the compound inflects like its base.
std::shared_ptr<const PrefixedRow> bare_row(const Tables& t, std::string_view word) {
  auto found = compounds(t).find(word);
  return found == compounds(t).end() ? nullptr : swapped_row(found->second, "");
}

std::shared_ptr<const PrefixedRow> prefixed_row(const Tables& t, std::string_view word) {
  for (std::string_view prefix : kPrefixes) {
    if (!word.starts_with(prefix)) continue;
    const std::string_view rest = word.substr(prefix.size());
    if (rest == "být" || rest == "stát") continue;
    auto found = t.rows.find(rest);
    // a prefix shortens the á of a root of one syllable: psát, napsat;
    // znát, poznat; dát, vydat
    if (found == t.rows.end() && rest.ends_with("at") && rest != "stat") {
      found = t.rows.find(concat(rest.substr(0, rest.size() - 2), "át"));
    }
    if (found == t.rows.end()) continue;
    auto out = std::make_shared<PrefixedRow>();
    for (std::size_t c = 0; c < kCellCount; ++c) {
      if (found->second[c].empty()) continue;
      out->cells[c] = concat(prefix, found->second[c]);
      out->row[c] = out->cells[c];
    }
    return out;
  }
  return nullptr;
}

// The roots of one syllable whose present takes e after a j (or after the
// root's own consonant): kryji, kryješ; hřeji; seji; melu, meleš.  Their
// infinitive in -ít, -ýt or -át hides the present stem, so the root is
// named with its forms: the root as the infinitive spells it, the present
// stem, whether the 1sg and 3pl end in -u, -ou (melu) rather than -i, -í,
// the l-participle and the passive (without their endings).
struct RootShape {
  std::string_view infinitive, present, participle, passive;
  bool u = false;
};
constexpr RootShape kRootShapes[] = {
    {"mlít", "mel", "mlel", "mlet", true},
    {"sít", "sej", "sel", "set"},
    {"plít", "plej", "plel", "plet"},
    {"pít", "pij", "pil", "pit"},
    {"bít", "bij", "bil", "bit"},
    {"šít", "šij", "šil", "šit"},
    {"žít", "žij", "žil", "žit"},
    {"lít", "lij", "lil", "lit"},
    {"hnít", "hnij", "hnil", "hnit"},
    {"vít", "vij", "vil", "vit"},
    {"krýt", "kryj", "kryl", "kryt"},
    {"mýt", "myj", "myl", "myt"},
    {"rýt", "ryj", "ryl", "ryt"},
    {"výt", "vyj", "vyl", "vyt"},
    {"hřát", "hřej", "hřál", "hřát"},
    {"přát", "přej", "přál", "přán"},
    {"smát", "směj", "smál", "smát"},
    {"tát", "taj", "tál", "tát"},
    {"sát", "saj", "sál", "sát"},
    {"lát", "laj", "lál", "lát"},
    {"kát", "kaj", "kál", "kát"},
    {"zrát", "zraj", "zrál", "zrát"},
    {"vát", "věj", "vál", "ván"},
};

// The row of a verb no table lists that is one of these roots, bare or
// behind a prefix (umlít, zasít, nahřát, rozbít).
std::shared_ptr<const PrefixedRow> shaped_row(std::string_view word) {
  for (const RootShape& r : kRootShapes) {
    if (!word.ends_with(r.infinitive)) continue;
    const std::string_view prefix = word.substr(0, word.size() - r.infinitive.size());
    if (!prefix.empty() &&
        std::find(std::begin(kPrefixes), std::end(kPrefixes), prefix) == std::end(kPrefixes)) {
      continue;
    }
    auto out = std::make_shared<PrefixedRow>();
    const std::string stem = concat(prefix, r.present);
    const Endings& endings = r.u ? kPresent[static_cast<int>(Class::Ne)] : kPresent[0];
    // the e-present's endings: those of -uje after its u, or of -ne after
    // its n (melu, meleš, melou)
    for (int slot = 0; slot < 6; ++slot) {
      std::string_view e = endings[slot];
      e.remove_prefix(r.u ? 1 : 2);
      out->cells[kP1sg + slot] = concat(stem, e);
    }
    out->cells[kImp2sg] = stem;
    out->cells[kImp1pl] = concat(stem, "me");
    out->cells[kImp2pl] = concat(stem, "te");
    out->cells[kLptcp] = concat(prefix, r.participle);
    out->cells[kPassptcp] = concat(prefix, r.passive);
    out->cells[kCvbM] = concat(stem, "e");
    out->cells[kCvbFn] = concat(stem, r.u ? "ouc" : "íc");
    for (std::size_t c = 0; c < kCellCount; ++c) out->row[c] = out->cells[c];
    return out;
  }
  return nullptr;
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The frame hands over the citation trimmed and lower-cased; a blank
  // (between two words) is no letter and is refused below.
  std::string word(text);
  // A reflexive verb is cited with its pronoun (smát se, přát si).
  std::string_view clitic;
  for (std::string_view pronoun : {" se", " si"}) {
    if (word.size() > pronoun.size() && word.ends_with(pronoun)) {
      word.resize(word.size() - pronoun.size());
      clitic = pronoun.substr(1);
      break;
    }
  }
  if (word.empty()) return std::unexpected(Error{});
  bool has_letter = false;
  for (char32_t c : utf8::code_points(word)) {
    if (c == U'-') continue;
    if (!unicode::is_alphabetic(c)) return std::unexpected(Error{});
    has_letter = true;
  }
  if (!has_letter) return std::unexpected(Error{});
  // An infinitive ends in -t (dělat, moct) or -ti, -ci (the older and
  // bookish forms: dělati, moci, říci); dům or stůl is no verb.
  if (!word.ends_with("t") && !word.ends_with("ti") && !word.ends_with("ci")) {
    return std::unexpected(Error{});
  }

  const Tables& t = tables();
  // The older, bookish infinitive in -ti or -ci is the verb of the one in
  // -t or -ct (dělati: dělat, nésti: nést, péci: péct), unless the tables
  // list it as it stands (moci, říci).
  if ((word.ends_with("ti") || word.ends_with("ci")) && !t.rows.contains(word) &&
      !t.classes.contains(word) && !lexicon::attested("ces", word)) {
    std::string modern = word.ends_with("ci") ? word.substr(0, word.size() - 2) + "ct"
                                              : word.substr(0, word.size() - 1);
    if (!clitic.empty()) modern = modern + " " + std::string(clitic);
    return from_infinitive(modern);
  }
  Verb verb;
  verb.clitic = clitic;
  auto label = t.classes.find(word);
  verb.classed = label != t.classes.end();
  verb.cls = verb.classed ? label->second : class_by_ending(word);
  // A reflexive verb that is a verb of its own has a row under its whole
  // citation: stát se (stanu se, to become), not stát (stojím, to stand).
  if (auto whole = clitic.empty() ? t.rows.end() : t.rows.find(text); whole != t.rows.end()) {
    verb.row = &whole->second;
  } else if (auto row = t.rows.find(word); row != t.rows.end()) {
    verb.row = &row->second;
  } else if (!verb.classed && !lexicon::attested("ces", word)) {
    verb.prefixed = prefixed_row(t, word);
    if (!verb.prefixed) {
      verb.prefixed = shaped_row(word);
      verb.shaped = verb.prefixed != nullptr;
    }
    if (!verb.prefixed) verb.prefixed = sibling_row(t, word);
    if (!verb.prefixed) verb.prefixed = bare_row(t, word);
    if (verb.prefixed) verb.row = &verb.prefixed->row;
  }
  const std::string_view suffix = class_suffix(verb.cls, word);
  // A stem must keep a letter: "it" or "-it" is a whole word, not a suffix.
  verb.shortened = word.ends_with(suffix) &&
                   word.find_first_not_of('-') < word.size() - suffix.size();
  verb.stem_bytes = verb.shortened ? word.size() - suffix.size() : word.size();
  verb.infinitive = std::move(word);
  return verb;
}

std::string Verb::present(int person, bool plural) const {
  const int slot = person + (plural ? 3 : 0);
  if (std::string_view c = cell(static_cast<Cell>(kP1sg + slot)); !c.empty()) return std::string(c);
  if (cls == Class::EtEji && slot == 5) return with_e(stem(), "jí");
  return concat(stem(), kPresent[static_cast<int>(cls)][slot]);
}

std::optional<std::string> Verb::imperative_base() const {
  if (std::string_view c = cell(kImp2sg); !c.empty()) return std::string(c);
  if (!shortened) return std::nullopt;
  const std::string_view s = stem();
  switch (cls) {
    case Class::Uje: return concat(s, "uj");
    case Class::A: return concat(s, "ej");
    case Class::I:
      if (ends_in_cluster(s)) return concat(s, "i");
      return soften(shorten_last_vowel(s));
    case Class::EtI:
      if (ends_in_cluster(s)) return concat(s, "i");
      return soften(s);
    case Class::EtEji:
      return infinitive.ends_with("ět") ? with_e(s, "j") : concat(s, "ej");
    case Class::Ne:
      // after a vowel the n stays with the stem, softened: minout → miň
      return concat(s, !s.empty() && is_vowel(utf8::last_code_point(s)) ? "ň" : "ni");
  }
  return std::nullopt;
}

std::optional<std::string> Verb::imperative(int person, bool plural) const {
  Cell slot;
  if (!plural && person == 1) {
    slot = kImp2sg;
  } else if (plural && (person == 0 || person == 1)) {
    slot = person == 0 ? kImp1pl : kImp2pl;
  } else {
    return std::nullopt;
  }
  if (std::string_view c = cell(slot); !c.empty()) return std::string(c);
  std::optional<std::string> base = imperative_base();
  if (!base || slot == kImp2sg) return base;
  const std::string_view ending = slot == kImp1pl ? "me" : "te";
  std::string_view b = *base;
  if (b.size() > 1 && b.back() == 'i') {
    const std::string_view before = b.substr(0, b.size() - 1);
    if (!is_vowel(utf8::last_code_point(before))) return with_e(before, ending);
  }
  return concat(b, ending);
}

std::string Verb::inflect_ptcp(std::string_view base, int gender, bool plural) {
  if (!plural) {
    if (gender == 2) return concat(base, "a");
    if (gender == 3) return concat(base, "o");
    return std::string(base);
  }
  if (gender == 0) return concat(base, "i");
  if (gender == 3) return concat(base, "a");
  return concat(base, "y");
}

std::string Verb::lptcp_masculine() const {
  if (std::string_view m = cell(kLptcp); !m.empty()) return std::string(m);
  const std::string_view w = infinitive;
  // the á of an á-class infinitive is short in the participle: dbát → dbal
  if (cls == Class::A && shortened && w.ends_with("át")) return concat(stem(), "al");
  if (w.ends_with("nout")) {
    const std::string_view rest = w.substr(0, w.size() - 4);
    // minul, tiskl; after r the nu stays too (shrnul, zahrnul)
    const char32_t last = utf8::last_code_point(rest);
    const bool keeps_nu = rest.empty() || is_vowel(last) || last == U'r' || one_consonant_root(w);
    return concat(rest, keeps_nu ? "nul" : "l");
  }
  return concat(utf8::drop_last_chars(w, 1), "l");
}

std::string Verb::past_participle(int gender, bool plural) const {
  const bool masc_sg = !plural && gender <= 1;
  if (std::string_view f = cell(kLptcpF); !f.empty() && !masc_sg) {
    if (f.ends_with('a')) f.remove_suffix(1);
    return inflect_ptcp(f, gender, plural);
  }
  return inflect_ptcp(lptcp_masculine(), gender, plural);
}

std::optional<std::string> Verb::passive_masculine() const {
  if (std::string_view c = cell(kPassptcp); !c.empty()) return std::string(c);
  if (!shortened) return std::nullopt;
  // By the infinitive's own ending, whatever the class took off.
  const std::string_view w = infinitive;
  if (w.ends_with("ovat")) return concat(w.substr(0, w.size() - 4), "ován");
  if (w.ends_with("nout")) return passive_nout(w);
  if (w.ends_with("at")) return concat(w.substr(0, w.size() - 2), "án");
  if (cls == Class::A && w.ends_with("át")) return concat(stem(), "án");
  if (cls == Class::I && w.ends_with("it")) return passive_it(stem());
  if ((cls == Class::EtI || cls == Class::EtEji) && w.ends_with("ět")) {
    return with_e(stem(), "n");  // viděn, trpěn
  }
  return concat(stem(), "en");
}

std::optional<std::string> Verb::passive_participle(int gender, bool plural) const {
  std::optional<std::string> m = passive_masculine();
  if (!m) return m;
  return inflect_ptcp(*m, gender, plural);
}

std::optional<std::string> Verb::transgressive(int which) const {
  if (which == 2) {
    std::optional<std::string> fn = transgressive(1);
    if (fn) *fn += "e";
    return fn;
  }
  if (std::string_view c = cell(which == 0 ? kCvbM : kCvbFn); !c.empty()) return std::string(c);
  if (!shortened) return std::nullopt;
  const std::string_view s = stem();
  const bool masc = which == 0;
  switch (cls) {
    case Class::Uje: return concat(s, masc ? "uje" : "ujíc");
    case Class::A: return concat(s, masc ? "aje" : "ajíc");
    case Class::I:
    case Class::EtI: return masc ? with_e(s, "") : concat(s, "íc");
    case Class::EtEji: return with_e(s, masc ? "je" : "jíc");
    case Class::Ne: return concat(s, masc ? "na" : "nouc");
  }
  return std::nullopt;
}

Table Table::build(const Verb& verb) {
  Table t;
  t.infinitive = verb.infinitive;
  for (int i = 0; i < 6; ++i) t.present[i] = verb.present(i % 3, i >= 3);
  t.imperative = {verb.imperative(1, false), verb.imperative(0, true), verb.imperative(1, true)};
  constexpr std::pair<int, bool> kSlots[] = {{0, false}, {2, false}, {3, false},
                                             {0, true},  {2, true},  {3, true}};
  {
    // the masculine base once; a feminine-stem cell serves the other slots
    const std::string masc = verb.lptcp_masculine();
    std::string_view fem = verb.cell(kLptcpF);
    if (fem.ends_with('a')) fem.remove_suffix(1);
    for (int i = 0; i < 6; ++i) {
      const std::string_view base = i == 0 || fem.empty() ? std::string_view(masc) : fem;
      t.past_participle[i] = Verb::inflect_ptcp(base, kSlots[i].first, kSlots[i].second);
    }
  }
  const std::string& s = t.past_participle[0];
  const std::string& p = t.past_participle[3];
  for (int i = 0; i < 6; ++i) {
    const std::string& base = i < 3 ? s : p;
    t.minuly_cas[i] = concat(base, kPastAux[i]);
    t.kondicional[i] = concat(base, kCondAux[i]);
  }
  if (std::optional<std::string> m = verb.passive_masculine()) {
    std::array<std::string, 6> passive;
    for (int i = 0; i < 6; ++i) passive[i] = Verb::inflect_ptcp(*m, kSlots[i].first, kSlots[i].second);
    t.passive_participle = std::move(passive);
  }
  t.transgressive[0] = verb.transgressive(0);
  t.transgressive[1] = verb.transgressive(1);
  if (t.transgressive[1]) t.transgressive[2] = concat(*t.transgressive[1], "e");
  if (verb.clitic.empty()) return t;
  // A reflexive verb: the pronoun follows each finite form and the
  // transgressive (myji se, myj se, myjíc se), comes after the past's and
  // the conditional's auxiliary (myl jsem se, myl se, myl bych se), and
  // the verb has no passive.
  const std::string_view clitic = verb.clitic;
  t.infinitive = concat(t.infinitive, " ", clitic);
  for (auto& form : t.present) form = concat(form, " ", clitic);
  for (auto& form : t.imperative) {
    if (form) *form = concat(*form, " ", clitic);
  }
  for (auto& form : t.transgressive) {
    if (form) *form = concat(*form, " ", clitic);
  }
  for (auto& form : t.minuly_cas) form = concat(form, " ", clitic);
  for (auto& form : t.kondicional) form = concat(form, " ", clitic);
  t.passive_participle.reset();
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present tense (future for a perfective verb): [já, ty, on/ona, my, vy, oni]."),
    attribute<&Table::imperative>("imperative", "[2sg, 1pl, 2pl]").means(
        "Imperative: [2sg, 1pl, 2pl]; all None for a verb without an imperative (moci)."),
    attribute<&Table::past_participle>("past_participle").means(
        "L-participle (past participle, the base of the past tense and conditional): [masc sg, fem sg, neut sg, masc-anim pl, fem pl, neut pl]."),
    attribute<&Table::passive_participle>("passive_participle").means(
        "Passive participle (short form): [masc sg, fem sg, neut sg, masc-anim pl, fem pl, neut pl]; None for a verb without a passive (intransitives such as jít)."),
    attribute<&Table::transgressive>(
        "transgressive", "[masc, fem/neut, plural]")
        .means("Present transgressive (přechodník, the converb built on the present stem): [masc, fem/neut, plural]; None cells where no form is made."),
    attribute<&Table::minuly_cas>("minuly_cas").means(
        "Past tense (minulý čas: l-participle + present of být, no auxiliary in the 3rd person), masculine forms: [já, ty, on/ona, my, vy, oni]."),
    attribute<&Table::kondicional>("kondicional").means(
        "Present conditional (kondicionál: l-participle + bych/bys/by/bychom/byste/by), masculine forms: [já, ty, on/ona, my, vy, oni]."),
};

}  // namespace

// A verb of the form table or the class table, or a verb of the source.
// Czech lists its prefixed verbs one by one (vidět, uvidět), so a verb is
// looked up whole; only a prefixed verb that no table lists is read as a
// prefix and a verb of the form table, and is known with that verb.
bool Language::known(const Verb& verb) {
  return (verb.row != nullptr && !verb.shaped) || verb.classed ||
         lexicon::attested("ces", verb.infinitive);
}

bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || c == U'-' ||
         script::one_of(c, U"áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "CzechConjugation",
      "The full conjugation table of one Czech verb. Person rows are\n"
      "[já, ty, on/ona, my, vy, oni]; participle rows are\n"
      "[masc sg, fem sg, neut sg, masc-anim pl, fem pl, neut pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ces
