#include "amh.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "unicode.hpp"

namespace zelvo::amh {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma").means(
        "The 3sg masculine perfective, by which an Amharic verb is cited."),
    attribute<&Table::perfective>("perfective").means(
        "Perfective (simple past): [1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl, 3pl]; a cell is "
        "None where the verb's principal parts cannot give it."),
    attribute<&Table::perfect>("perfect").means(
        "Present perfect (gerundive + the auxiliary አለ): "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl, 3pl]; a cell is None where the verb's "
        "principal parts cannot give it."),
    attribute<&Table::imperfective>("imperfective").means(
        "Compound imperfective (present-future, with the auxiliary አለ): "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl, 3pl]; a cell is None where the verb's "
        "principal parts cannot give it."),
    attribute<&Table::imperfective_nfin>("imperfective_nfin").means(
        "Bare imperfective without the auxiliary, as used in subordinate and negative clauses: "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl, 3pl]; a cell is None where the verb's "
        "principal parts cannot give it."),
    attribute<&Table::jussive>("jussive").means(
        "Jussive, with the imperative in its second-person cells: "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl, 3pl]; a cell is None where the verb's "
        "principal parts cannot give it."),
};

constexpr char32_t kAlefRow = U'\u12A0';  // አ
constexpr char32_t kNunRow = U'\u1290';   // ነ
constexpr char32_t kTaRow = U'\u1270';    // ተ
constexpr char32_t kYaRow = U'\u12E8';    // የ
constexpr char32_t kLaRow = U'\u1208';    // ለ

bool is_syllable(char32_t c) { return c >= 0x1200 && c <= 0x137F; }
char32_t row_of(char32_t c) { return c & ~char32_t{7}; }

// The assigned letters of the Ethiopic block; the labialised rows have
// holes where their vowel does not occur.
bool is_ethiopic_letter(char32_t c) {
  if (c < 0x1200 || c > 0x135A) return false;
  switch (c) {
    case 0x1249: case 0x124E: case 0x124F: case 0x1257: case 0x1259: case 0x125E:
    case 0x125F: case 0x1289: case 0x128E: case 0x128F: case 0x12B1: case 0x12B6:
    case 0x12B7: case 0x12BF: case 0x12C1: case 0x12C6: case 0x12C7: case 0x12D7:
    case 0x1311: case 0x1316: case 0x1317:
      return false;
    default:
      return true;
  }
}

// The plain row of a labialised one (ቈ -> ቀ), or 0.
char32_t plain_row(char32_t row) {
  switch (row) {
    case 0x1248: return 0x1240;  // ቈ -> ቀ
    case 0x1258: return 0x1250;  // ቘ -> ቐ
    case 0x1288: return 0x1280;  // ኈ -> ኀ
    case 0x12B0: return 0x12A8;  // ኰ -> ከ
    case 0x12C0: return 0x12B8;  // ዀ -> ኸ
    case 0x1310: return 0x1308;  // ጐ -> ገ
    default: return 0;
  }
}

// The palatal counterpart of a row, or 0.
char32_t palatal_of(char32_t row) {
  switch (row) {
    case 0x1208: return 0x12E8;  // ለ -> የ
    case 0x1220: return 0x1238;  // ሠ -> ሸ
    case 0x1230: return 0x1238;  // ሰ -> ሸ
    case 0x1270: return 0x1278;  // ተ -> ቸ
    case 0x1290: return 0x1298;  // ነ -> ኘ
    case 0x12D8: return 0x12E0;  // ዘ -> ዠ
    case 0x12F0: return 0x1300;  // ደ -> ጀ
    case 0x1320: return 0x1328;  // ጠ -> ጨ
    case 0x1338: return 0x1328;  // ጸ -> ጨ
    case 0x1340: return 0x1328;  // ፀ -> ጨ
    default: return 0;
  }
}

bool is_palatal_row(char32_t row) {
  switch (row) {
    case 0x1238: case 0x1278: case 0x1298: case 0x12E0: case 0x12E8: case 0x1300: case 0x1328:
      return true;
    default:
      return false;
  }
}

bool is_velar_or_palatal_row(char32_t row) {
  switch (row) {
    case 0x1238: case 0x1240: case 0x1250: case 0x1278: case 0x1298: case 0x12A8: case 0x12B8:
    case 0x12E0: case 0x12E8: case 0x1300: case 0x1308: case 0x1318: case 0x1328:
      return true;
    default:
      return false;
  }
}

Chars decode(std::string_view text) {
  Chars out;
  out.reserve(text.size() / 3);
  for (char32_t c : utf8::code_points(text)) out.push_back(c);
  return out;
}

std::string encode(const Chars& s) {
  std::string out;
  out.reserve(s.size() * 3);
  for (char32_t c : s) utf8::append(out, c);
  return out;
}

void set_last(Chars& s, int slot) {
  if (!s.empty()) s.back() = with_slot(s.back(), slot);
}

Chars with_last(Chars s, int slot) {
  set_last(s, slot);
  return s;
}

Chars cat(std::u32string_view a, std::u32string_view b) {
  Chars out;
  out.reserve(a.size() + b.size());
  out += a;
  out += b;
  return out;
}

}  // namespace

int slot_of(char32_t c) { return static_cast<int>(c & 7); }

char32_t with_slot(char32_t c, int slot) {
  if (!is_syllable(c)) return c;
  char32_t out = row_of(c) + static_cast<char32_t>(slot);
  if (is_ethiopic_letter(out)) return out;
  // A labialised row lacks some vowels: the plain consonant takes them
  // (ቈ in slot 1 is ቁ); a hole anywhere else leaves the syllable as it is.
  if (char32_t plain = plain_row(row_of(c))) return plain + static_cast<char32_t>(slot);
  return c;
}

Chars revowel_last(Chars s) {
  set_last(s, 3);
  return s;
}

Chars revowel_last_i(Chars s, bool jussive) {
  if (s.empty() || !is_syllable(s.back())) return s;
  char32_t row = row_of(s.back());
  char32_t palatal = palatal_of(row);
  s.back() = palatal ? palatal + 2 : with_slot(s.back(), 2);
  if (row == kLaRow && jussive && s.size() > 1 && is_syllable(s[s.size() - 2]) &&
      slot_of(s[s.size() - 2]) == 5)
    s[s.size() - 2] = with_slot(s[s.size() - 2], 2);
  return s;
}

Chars push(Chars stem, std::u32string_view suffix) {
  stem += suffix;
  return stem;
}

const std::unordered_map<std::string_view, Row>& table() {
  static const auto map = [] {
    std::unordered_map<std::string_view, Row> out;
    lexicon::for_each_line(embedded::text("amh/table.tsv"), [&](std::string_view line) {
      std::vector<std::string_view> f = lexicon::split_fields(line);
      if (f.size() < 2) return;
      auto part = [&](std::size_t i) -> std::optional<std::string_view> {
        if (i < f.size() && lexicon::has_value(f[i])) return f[i];
        return std::nullopt;
      };
      out.insert_or_assign(f[0], Row{f[1], part(2), part(3), part(4), part(5), part(6)});
    });
    return out;
  }();
  return map;
}

const lexicon::PairTable& overrides() {
  static const lexicon::PairTable pairs = lexicon::parse_pair_table(embedded::text("amh/overrides.tsv"));
  return pairs;
}

const std::unordered_set<std::string>& override_lemmas() {
  static const auto set = [] {
    std::unordered_set<std::string> out;
    for (const auto& [key, form] : overrides()) out.insert(key.first);
    return out;
  }();
  return set;
}

std::optional<Cell> parse_cell(std::string_view tag) {
  bool imp = false, pfv = false, prf = false, prs = false, ipfv = false;
  bool p1 = false, p2 = false, p3 = false, fem = false, masc = false;
  Cell cell;
  std::size_t start = 0;
  while (start <= tag.size()) {
    std::size_t end = tag.find(';', start);
    if (end == std::string_view::npos) end = tag.size();
    std::string_view f = tag.substr(start, end - start);
    if (f == "IMP") imp = true;
    else if (f == "PFV") pfv = true;
    else if (f == "PRF") prf = true;
    else if (f == "PRS") prs = true;
    else if (f == "IPFV") ipfv = true;
    else if (f == "1") p1 = true;
    else if (f == "2") p2 = true;
    else if (f == "3") p3 = true;
    else if (f == "PL") cell.plural = true;
    else if (f == "FEM") fem = true;
    else if (f == "MASC") masc = true;
    else if (f == "NFIN") cell.nonfinite = true;
    start = end + 1;
  }
  if (imp) cell.tense = Tense::Imperative;
  else if (pfv) cell.tense = Tense::Perfective;
  else if (prf) cell.tense = Tense::Perfect;
  else if (prs) cell.tense = Tense::Present;
  else if (ipfv) cell.tense = Tense::Imperfective;
  else return std::nullopt;
  cell.person = p1 ? 1 : p2 ? 2 : p3 ? 3 : 0;
  cell.gender = fem ? Gender::Feminine : masc ? Gender::Masculine : Gender::None;
  return cell;
}

Chars Verb::subject_prefix(const Cell& cell, int slot) const {
  switch (cell.person) {
    case 1:
      if (cell.plural) return Chars{U'\u12A5', kNunRow + static_cast<char32_t>(slot)};  // እን, እና
      return Chars{slot == 3 ? kAlefRow : kAlefRow + static_cast<char32_t>(slot)};     // እ, አ
    case 2:
      return Chars{kTaRow + static_cast<char32_t>(slot)};
    case 3:
      return Chars{(cell.gender == Gender::Feminine && !cell.plural ? kTaRow : kYaRow) +
                   static_cast<char32_t>(slot)};
    default:
      return Chars();
  }
}

std::optional<std::pair<Chars, bool>> Verb::imperfective_stem() const {
  if (!parts.ipfvn || parts.ipfvn->size() <= 1) return std::nullopt;
  const Chars& n = *parts.ipfvn;
  bool a_prefix = is_syllable(n.front()) && slot_of(n.front()) == 3;
  return std::make_pair(n.substr(1), a_prefix);
}

std::optional<Chars> Verb::imperative_stem() const {
  if (parts.imp) return parts.imp;
  auto stem = imperfective_stem();
  if (!stem) return std::nullopt;
  if (stem->second) return cat(U"\u12A0", stem->first);  // አ
  Chars s = stem->first;
  if (!parts.pfv.empty() && parts.pfv.front() == kTaRow) return s;
  s[0] = with_slot(s[0], 5);
  if (s.size() > 2) s[1] = with_slot(s[1], 0);
  return s;
}

std::optional<Chars> Verb::rule(const Cell& cell) const {
  const bool sg_no_gender = !cell.plural && (cell.person == 2 || cell.person == 3) &&
                            cell.gender == Gender::None;
  const bool third_masc = cell.person == 3 && !cell.plural && cell.gender == Gender::Masculine;
  switch (cell.tense) {
    case Tense::Present:
      return std::nullopt;

    case Tense::Perfective: {
      const Chars& s = parts.pfv;
      if (s.empty() || cell.person == 0 || sg_no_gender) return std::nullopt;
      char32_t last = s.back();
      Chars stem = s;
      bool h;
      if (is_syllable(last) && slot_of(last) == 3) {
        h = true;
      } else if (!is_syllable(last)) {
        h = false;
      } else {
        h = is_velar_or_palatal_row(row_of(last));
        if (!is_palatal_row(row_of(last))) set_last(stem, 5);
      }
      if (cell.plural) {
        if (cell.person == 1) return push(stem, U"\u1295");                  // ን
        if (cell.person == 2) return push(with_last(s, 3), U"\u127D\u1201");  // ችሁ
        return with_last(s, 1);
      }
      if (cell.person == 1) return push(stem, h ? U"\u1201" : U"\u12A9");  // ሁ / ኩ
      if (cell.person == 2) {
        if (cell.gender == Gender::Feminine) return push(stem, U"\u123D");  // ሽ
        return push(stem, h ? U"\u1205" : U"\u12AD");                       // ህ / ክ
      }
      if (cell.gender == Gender::Feminine) return push(s, U"\u127D");  // ች
      return s;
    }

    case Tense::Perfect: {
      if (third_masc) return parts.prf;
      if (!parts.prf || parts.prf->size() <= 1 || cell.person == 0 || sg_no_gender) return std::nullopt;
      Chars stem = parts.prf->substr(0, parts.prf->size() - 1);
      char32_t& last = stem.back();
      if (is_syllable(last)) {
        char32_t row = row_of(last);
        if (char32_t plain = plain_row(row)) row = plain;
        last = row;
      }
      if (cell.plural) {
        if (cell.person == 1) return push(stem, U"\u1293\u120D");                  // ናል
        if (cell.person == 2) return push(with_last(stem, 3), U"\u127D\u128B\u120D");  // ችኋል
        return push(stem, U"\u12CB\u120D");                                          // ዋል
      }
      if (cell.person == 1) {
        if (char32_t palatal = is_syllable(last) ? palatal_of(row_of(last)) : 0) {
          last = palatal + 3;
          return push(stem, U"\u1208\u1201");  // ለሁ
        }
        return push(with_last(stem, 4), U"\u12EB\u1208\u1201");  // ያለሁ
      }
      if (cell.person == 2) {
        if (cell.gender == Gender::Feminine) return push(stem, U"\u123B\u120D");  // ሻል
        return push(stem, U"\u1200\u120D");                                        // ሀል
      }
      if (cell.gender == Gender::Feminine) return push(with_last(stem, 3), U"\u1208\u127D");  // ለች
      return std::nullopt;
    }

    case Tense::Imperfective: {
      if (third_masc) return cell.nonfinite ? parts.ipfvn : parts.ipfv;
      auto found = imperfective_stem();
      if (!found) return std::nullopt;
      const Chars& stem = found->first;
      Chars out = subject_prefix(cell, found->second ? 3 : 5);
      const bool second_fem = cell.person == 2 && !cell.plural && cell.gender == Gender::Feminine;
      if (cell.nonfinite) {
        if (second_fem) return out + revowel_last_i(stem, false);
        if (cell.person == 2 && !cell.plural) return out + stem;
        if (cell.plural && cell.person != 1) return out + with_last(stem, 1);
        return out + stem;
      }
      if (!second_fem) {
        out += with_last(stem, 3);
        if (cell.person == 1) out += cell.plural ? U"\u1208\u1295" : U"\u1208\u1201";  // ለን / ለሁ
        else if (cell.person == 2 && cell.plural) out += U"\u120B\u127D\u1201";       // ላችሁ
        else if (cell.person == 2 && cell.gender == Gender::Masculine) out += U"\u1208\u1205";  // ለህ
        else if (cell.person == 3 && cell.plural) out += U"\u1209";                     // ሉ
        else if (cell.person == 3 && cell.gender == Gender::Feminine) out += U"\u1208\u127D";  // ለች
        return out;
      }
      Chars s = stem;
      char32_t last = s.back();
      if (is_syllable(last)) {
        char32_t row = row_of(last);
        char32_t palatal = palatal_of(row);
        if (palatal || is_palatal_row(row)) {
          s.back() = (palatal ? palatal : row) + 3;
          return out + push(s, U"\u1208\u123D");  // ለሽ
        }
      }
      set_last(s, 2);
      return out + push(s, U"\u12EB\u1208\u123D");  // ያለሽ
    }

    case Tense::Imperative: {
      if (cell.person == 2) {
        std::optional<Chars> stem = imperative_stem();
        if (!stem || stem->empty()) return std::nullopt;
        if (cell.plural) return with_last(*stem, 1);
        if (cell.gender == Gender::Feminine) return revowel_last_i(*stem, true);
        return stem;
      }
      std::optional<Chars> stem;
      if (parts.imp) {
        stem = *parts.imp;
        if (stem->size() > 2 && stem->front() == kTaRow) stem->erase(0, 1);
      } else {
        stem = imperative_stem();
      }
      if (!stem || stem->empty()) return std::nullopt;
      int slot = 5;
      Chars& s = *stem;
      if (is_syllable(s.front()) && row_of(s.front()) == kAlefRow) {
        std::size_t before = s.size();
        bool bare = slot_of(s.front()) == 0;
        s.erase(0, 1);
        if (bare) slot = 3;
        else if (before >= 3 && is_syllable(s.front()) && slot_of(s.front()) == 5)
          s.front() = with_slot(s.front(), 0);
      }
      if (s.empty()) return std::nullopt;
      if (cell.person == 1 && !cell.plural) return cat(Chars{kLaRow + static_cast<char32_t>(slot)}, s);
      if (cell.person == 3 && cell.plural) set_last(s, 1);
      return subject_prefix(cell, slot) + s;
    }
  }
  return std::nullopt;
}


namespace {

using lexicon::ResidueCells;
using lexicon::residue_cell;

const ResidueCells* residue_of(std::string_view lemma) {
  static const lexicon::ResidueIndex index = lexicon::index_residue(embedded::text("amh/overrides.tsv"));
  return lexicon::residue_of(index, lemma);
}

}  // namespace

std::optional<std::string> Verb::form(std::string_view tag) const {
  if (const std::string* residue = lexicon::find_pair(overrides(), lemma, tag)) return *residue;
  std::optional<Cell> cell = parse_cell(tag);
  if (!cell) return std::nullopt;
  std::optional<Chars> out = rule(*cell);
  if (!out) return std::nullopt;
  return encode(*out);
}

namespace detail {

namespace {

// The patterns of unlisted verbs (data/amh/patterns.tsv): a shape of the
// perfective -> templates of ipfv, prf, ipfvn and imp.
const std::unordered_map<std::string_view, std::array<std::string_view, 4>>& patterns() {
  static const auto map = [] {
    std::unordered_map<std::string_view, std::array<std::string_view, 4>> out;
    lexicon::for_each_line(embedded::text("amh/patterns.tsv"), [&](std::string_view line) {
      std::vector<std::string_view> f = lexicon::split_fields(line);
      if (f.size() < 5) return;
      out.insert_or_assign(f[0], std::array<std::string_view, 4>{f[1], f[2], f[3], f[4]});
    });
    return out;
  }();
  return map;
}

// The labialised row of a velar row, or 0.
char32_t labialised_of(char32_t row) {
  switch (row) {
    case 0x1240: return 0x1248;
    case 0x1250: return 0x1258;
    case 0x1280: return 0x1288;
    case 0x12A8: return 0x12B0;
    case 0x12B8: return 0x12C0;
    case 0x1308: return 0x1310;
    default: return 0;
  }
}

// The consonant class a shape names: alef or ayin, a first ተ, velar,
// labialised, palatalisable, palatal, other.
char consonant_class(char32_t c, std::size_t index) {
  char32_t row = row_of(c);
  if (row == 0x12A0 || row == 0x12D0) return 'A';
  if (row == kTaRow && index == 0) return 'T';
  if (labialised_of(row)) return 'V';
  if (plain_row(row)) return 'L';
  if (palatal_of(row)) return 'P';
  if (is_palatal_row(row)) return 'Y';
  return 'C';
}

char coarse_class(char c) { return c == 'A' || c == 'T' ? c : 'C'; }

// A part built from a template: Ethiopic letters stand for themselves; "k.n"
// is the perfective's k-th consonant in slot n, "k.np" its palatal
// counterpart in slot n, "k.w" its wa form (ሯ, ኳ).
std::optional<Chars> instantiate(const Chars& pfv, std::string_view tmpl) {
  if (!lexicon::has_value(tmpl)) return std::nullopt;
  Chars out;
  for (std::string_view token : lexicon::split(tmpl, ' ')) {
    std::size_t dot = token.find('.');
    if (dot == std::string_view::npos) {
      for (char32_t c : utf8::code_points(token)) out.push_back(c);
      continue;
    }
    std::size_t k = 0;
    for (char d : token.substr(0, dot)) k = k * 10 + static_cast<std::size_t>(d - '0');
    std::string_view rest = token.substr(dot + 1);
    if (k >= pfv.size() || rest.empty()) return std::nullopt;
    char32_t row = row_of(pfv[k]);
    if (rest == "w") {
      char32_t lab = labialised_of(row);
      out.push_back(lab ? lab + 3 : row + 7);
    } else {
      char32_t slot = static_cast<char32_t>(rest[0] - '0');
      if (rest.size() > 1 && rest[1] == 'p' && palatal_of(row)) row = palatal_of(row);
      out.push_back(row + slot);
    }
    if (!is_ethiopic_letter(out.back())) return std::nullopt;
  }
  return out;
}

}  // namespace

std::optional<Parts> guess(const Chars& pfv) {
  if (pfv.empty()) return std::nullopt;
  std::string fine = "f:", coarse = "c:";
  for (std::size_t i = 0; i < pfv.size(); ++i) {
    char c = consonant_class(pfv[i], i);
    char slot = static_cast<char>('0' + slot_of(pfv[i]));
    fine += c;
    fine += slot;
    coarse += coarse_class(c);
    coarse += slot;
  }
  std::string last = "l:";
  last += coarse_class(consonant_class(pfv[0], 0));
  last += std::to_string(pfv.size());
  last += static_cast<char>('0' + slot_of(pfv.back()));
  std::string length = "n:" + std::to_string(pfv.size()) + static_cast<char>('0' + slot_of(pfv.back()));
  std::string end = std::string("z:") + static_cast<char>('0' + slot_of(pfv.back()));
  const auto& map = patterns();
  for (const std::string* key : {&fine, &coarse, &last, &length, &end}) {
    auto it = map.find(*key);
    if (it == map.end()) continue;
    const auto& t = it->second;
    Parts parts{pfv, instantiate(pfv, t[0]), instantiate(pfv, t[1]), std::nullopt,
                instantiate(pfv, t[2]), instantiate(pfv, t[3])};
    return parts;
  }
  return std::nullopt;
}

}  // namespace detail

std::expected<Verb, Error> Verb::from_lemma(std::string_view lemma) {
  const auto& lex = table();
  if (auto it = lex.find(lemma); it != lex.end()) {
    const Row& row = it->second;
    auto part = [](std::optional<std::string_view> p) -> std::optional<Chars> {
      if (!p) return std::nullopt;
      return decode(*p);
    };
    return Verb{Parts{decode(row.pfv), part(row.ipfv), part(row.prf), part(row.prs), part(row.ipfvn),
                      part(row.imp)},
                std::string(lemma)};
  }
  if (override_lemmas().contains(std::string(lemma)))
    return Verb{Parts{decode(lemma), {}, {}, {}, {}, {}}, std::string(lemma)};
  Chars chars = decode(lemma);
  for (char32_t c : chars)
    if (!is_ethiopic_letter(c)) return std::unexpected(Error{});
  std::optional<Parts> parts = detail::guess(chars);
  if (!parts) return std::unexpected(Error{});
  return Verb{std::move(*parts), std::string(lemma)};
}

Table Table::build(const Verb& verb) {
  static constexpr std::string_view kRows[5][8] = {
      {"V;1;PFV;SG", "V;2;MASC;PFV;SG", "V;2;FEM;PFV;SG", "V;3;MASC;PFV;SG", "V;3;FEM;PFV;SG",
       "V;1;PFV;PL", "V;2;PFV;PL", "V;3;PFV;PL"},
      {"V;1;PRF;SG", "V;2;MASC;PRF;SG", "V;2;FEM;PRF;SG", "V;3;MASC;PRF;SG", "V;3;FEM;PRF;SG",
       "V;1;PL;PRF", "V;2;PL;PRF", "V;3;PL;PRF"},
      {"V;1;IPFV;SG", "V;2;IPFV;MASC;SG", "V;2;FEM;IPFV;SG", "V;3;IPFV;MASC;SG", "V;3;FEM;IPFV;SG",
       "V;1;IPFV;PL", "V;2;IPFV;PL", "V;3;IPFV;PL"},
      {"V;1;IPFV;NFIN;SG", "V;2;IPFV;MASC;NFIN;SG", "V;2;FEM;IPFV;NFIN;SG", "V;3;IPFV;MASC;NFIN;SG",
       "V;3;FEM;IPFV;NFIN;SG", "V;1;IPFV;NFIN;PL", "V;2;IPFV;NFIN;PL", "V;3;IPFV;NFIN;PL"},
      {"V;1;IMP;SG", "V;2;IMP;MASC;SG", "V;2;FEM;IMP;SG", "V;3;IMP;MASC;SG", "V;3;FEM;IMP;SG",
       "V;1;IMP;PL", "V;2;IMP;PL", "V;3;IMP;PL"},
  };
  // The same as asking Verb::form for every tag, with the residue looked
  // up once for the lemma and each tag parsed once.
  static const auto kCells = [] {
    std::array<std::array<Cell, 8>, 5> cells{};
    for (std::size_t r = 0; r < 5; ++r)
      for (std::size_t i = 0; i < 8; ++i) cells[r][i] = *parse_cell(kRows[r][i]);
    return cells;
  }();
  const ResidueCells* residue = residue_of(verb.lemma);
  Table t;
  t.lemma = verb.lemma;
  std::array<std::optional<std::string>, 8>* rows[5] = {&t.perfective, &t.perfect, &t.imperfective,
                                                        &t.imperfective_nfin, &t.jussive};
  for (std::size_t r = 0; r < 5; ++r)
    for (std::size_t i = 0; i < 8; ++i) {
      if (const std::string_view* cell = residue_cell(residue, kRows[r][i])) {
        (*rows[r])[i] = std::string(*cell);
      } else if (std::optional<Chars> out = verb.rule(kCells[r][i])) {
        (*rows[r])[i] = encode(*out);
      }
    }
  return t;
}

bool Language::writes(char32_t c) { return is_ethiopic_letter(c); }

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "AmharicConjugation", "The conjugation table of one Amharic verb.", kAttributes);
  return spec;
}

}  // namespace zelvo::amh
