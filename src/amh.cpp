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

// The code points of a text.  An Ethiopic letter is three bytes with the
// lead byte E1; any lead byte from E1 to EC followed by two continuation
// bytes is a well-formed character (no overlong form or surrogate starts
// so) and is read here, anything else by the general decoder.
Chars decode(std::string_view text) {
  Chars out;
  out.reserve(text.size() / 3);
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continuation = [](unsigned char b) { return (b & 0xC0) == 0x80; };
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (pos + 2 < text.size() && byte(pos) >= 0xE1 && byte(pos) <= 0xEC && continuation(byte(pos + 1)) &&
        continuation(byte(pos + 2))) {
      out.push_back((char32_t{byte(pos)} & 0x0F) << 12 | (char32_t{byte(pos + 1)} & 0x3F) << 6 |
                    (char32_t{byte(pos + 2)} & 0x3F));
      pos += 3;
      continue;
    }
    const utf8::Decoded d = utf8::decode(text, pos);
    out.push_back(d.code_point);
    pos += d.length;
  }
  return out;
}

// UTF-8 of a sequence.  A cell is Ethiopic throughout, three bytes a
// character, and is written straight into a buffer of its exact size; any
// other character goes through the general encoder.
std::string encode(const Chars& s) {
  std::string out;
  bool three_bytes = true;
  out.resize_and_overwrite(s.size() * 3, [&](char* p, std::size_t) -> std::size_t {
    for (char32_t c : s) {
      if (c < 0x800 || c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        three_bytes = false;
        return 0;
      }
      *p++ = static_cast<char>(0xE0 | (c >> 12));
      *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return s.size() * 3;
  });
  if (three_bytes) return out;
  for (char32_t c : s) utf8::append(out, c);
  return out;
}

void set_last(Chars& s, int slot) {
  if (!s.empty()) s.back() = with_slot(s.back(), slot);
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

// The 2sg feminine: the last consonant takes i, a palatalising one turning
// palatal (ስበር -> ስበሪ, ሂድ -> ሂጂ, ዝለል -> ዝለዪ).  In the imperative a
// vowelless consonant before a bare last ል takes i too (ቀጥል -> ቀጢዪ), but
// not before ላ, the last syllable of a verb in -a (ብላ -> ብዪ, ፍላ -> ፍዪ).
Chars revowel_last_i(Chars s, bool jussive) {
  if (s.empty() || !is_syllable(s.back())) return s;
  char32_t row = row_of(s.back());
  const bool bare_last = slot_of(s.back()) == 5;
  char32_t palatal = palatal_of(row);
  s.back() = palatal ? palatal + 2 : with_slot(s.back(), 2);
  if (row == kLaRow && bare_last && jussive && s.size() > 1 && is_syllable(s[s.size() - 2]) &&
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
    lexicon::for_each_line(embedded::text("amh/lexicon.tsv"), [&](std::string_view line) {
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

const lexicon::ResidueIndex& overrides() {
  static const lexicon::ResidueIndex index = lexicon::index_residue(embedded::text("amh/overrides.tsv"));
  return index;
}

std::optional<Cell> parse_cell(std::string_view tag) {
  bool imp = false, pfv = false, prf = false, ipfv = false;
  bool p1 = false, p2 = false, p3 = false, fem = false, masc = false;
  Cell cell;
  const lexicon::Features features = lexicon::features_of(tag);
  for (std::size_t i = 0; i < features.size; ++i) {
    const std::string_view f = features[i];
    if (f == "IMP") imp = true;
    else if (f == "PFV") pfv = true;
    else if (f == "PRF") prf = true;
    else if (f == "IPFV") ipfv = true;
    else if (f == "1") p1 = true;
    else if (f == "2") p2 = true;
    else if (f == "3") p3 = true;
    else if (f == "PL") cell.plural = true;
    else if (f == "FEM") fem = true;
    else if (f == "MASC") masc = true;
    else if (f == "NFIN") cell.nonfinite = true;
  }
  if (imp) cell.tense = Tense::Imperative;
  else if (pfv) cell.tense = Tense::Perfective;
  else if (prf) cell.tense = Tense::Perfect;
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

Verb::Stems Verb::stems() const {
  Stems out;
  if (const Chars& s = parts.pfv; !s.empty()) {
    const char32_t last = s.back();
    out.perfective = s;
    if (is_syllable(last) && slot_of(last) == 3) {
      out.perfective_h = true;
    } else if (!is_syllable(last)) {
      out.perfective_h = false;
    } else {
      out.perfective_h = is_velar_or_palatal_row(row_of(last));
      if (!is_palatal_row(row_of(last))) set_last(out.perfective, 5);
    }
  }
  if (parts.prf && parts.prf->size() > 1) {
    Chars stem = parts.prf->substr(0, parts.prf->size() - 1);
    char32_t& last = stem.back();
    if (is_syllable(last)) {
      char32_t row = row_of(last);
      if (char32_t plain = plain_row(row)) row = plain;
      last = row;
    }
    out.perfect = std::move(stem);
  }
  out.imperfective = imperfective_stem();
  out.imperative = imperative_stem();
  // The jussive outside the second person: the imperative stem (the
  // lexicon's without a passive ተ) without a first አ, whose vowel decides
  // the prefix's.
  std::optional<Chars> stem;
  if (parts.imp) {
    stem = *parts.imp;
    if (stem->size() > 2 && stem->front() == kTaRow) stem->erase(0, 1);
  } else {
    stem = out.imperative;
  }
  if (stem && !stem->empty()) {
    Chars& s = *stem;
    if (is_syllable(s.front()) && row_of(s.front()) == kAlefRow) {
      std::size_t before = s.size();
      bool bare = slot_of(s.front()) == 0;
      s.erase(0, 1);
      if (bare) out.jussive_slot = 3;
      else if (before >= 3 && is_syllable(s.front()) && slot_of(s.front()) == 5)
        s.front() = with_slot(s.front(), 0);
    }
    if (!s.empty()) out.jussive = std::move(s);
  }
  return out;
}

namespace {

// The cell in `out`, whose buffer the table's cells share: a stem, then an
// ending.
bool put(Chars& out, std::u32string_view stem, std::u32string_view ending = {}) {
  out.assign(stem);
  out += ending;
  return true;
}

// The same with the stem's last syllable first moved to `slot`.
bool put_with_last(Chars& out, std::u32string_view stem, int slot, std::u32string_view ending = {}) {
  out.assign(stem);
  if (!stem.empty()) out.back() = with_slot(out.back(), slot);
  out += ending;
  return true;
}

// A whole principal part as the cell, when the verb has it.
bool put_part(Chars& out, const std::optional<Chars>& part) { return part && put(out, *part); }

}  // namespace

bool Verb::rule(const Cell& cell, const Stems& stems, Chars& out) const {
  const bool sg_no_gender = !cell.plural && (cell.person == 2 || cell.person == 3) &&
                            cell.gender == Gender::None;
  const bool third_masc = cell.person == 3 && !cell.plural && cell.gender == Gender::Masculine;
  switch (cell.tense) {
    case Tense::Perfective: {
      const Chars& s = parts.pfv;
      if (s.empty() || cell.person == 0 || sg_no_gender) return false;
      const Chars& stem = stems.perfective;
      const bool h = stems.perfective_h;
      if (cell.plural) {
        if (cell.person == 1) return put(out, stem, U"\u1295");                  // ን
        if (cell.person == 2) return put_with_last(out, s, 3, U"\u127D\u1201");  // ችሁ
        return put_with_last(out, s, 1);
      }
      if (cell.person == 1) return put(out, stem, h ? U"\u1201" : U"\u12A9");  // ሁ / ኩ
      if (cell.person == 2) {
        if (cell.gender == Gender::Feminine) return put(out, stem, U"\u123D");  // ሽ
        return put(out, stem, h ? U"\u1205" : U"\u12AD");                       // ህ / ክ
      }
      if (cell.gender == Gender::Feminine) return put(out, s, U"\u127D");  // ች
      return put(out, s);
    }

    case Tense::Perfect: {
      if (third_masc) return put_part(out, parts.prf);
      if (!stems.perfect || cell.person == 0 || sg_no_gender) return false;
      const Chars& perfect = *stems.perfect;
      if (cell.plural) {
        if (cell.person == 1) return put(out, perfect, U"\u1293\u120D");                  // ናል
        if (cell.person == 2) return put_with_last(out, perfect, 3, U"\u127D\u128B\u120D");  // ችኋል
        return put(out, perfect, U"\u12CB\u120D");                                          // ዋል
      }
      if (cell.person == 1) {
        put(out, perfect);
        if (doubled && is_syllable(out.back())) out.insert(out.end() - 1, with_slot(out.back(), 5));
        char32_t& end = out.back();
        if (char32_t palatal = is_syllable(end) ? palatal_of(row_of(end)) : 0) {
          end = palatal + 3;
          out += U"\u1208\u1201";  // ለሁ
          return true;
        }
        set_last(out, 4);
        out += U"\u12EB\u1208\u1201";  // ያለሁ
        return true;
      }
      if (cell.person == 2) {
        if (cell.gender == Gender::Feminine) return put(out, perfect, U"\u123B\u120D");  // ሻል
        return put(out, perfect, U"\u1200\u120D");                                        // ሀል
      }
      if (cell.gender == Gender::Feminine) return put_with_last(out, perfect, 3, U"\u1208\u127D");  // ለች
      return false;
    }

    case Tense::Imperfective: {
      if (third_masc) return put_part(out, cell.nonfinite ? parts.ipfvn : parts.ipfv);
      const auto& found = stems.imperfective;
      if (!found) return false;
      const Chars& stem = found->first;
      // the prefix, then the stem (never empty), whose last syllable the
      // cell may revowel, then the auxiliary
      out = subject_prefix(cell, found->second ? 3 : 5);
      const bool second_fem = cell.person == 2 && !cell.plural && cell.gender == Gender::Feminine;
      if (cell.nonfinite && second_fem) {
        out += revowel_last_i(stem, false);
        return true;
      }
      out += stem;
      if (cell.nonfinite) {
        if (cell.plural && cell.person != 1) set_last(out, 1);
        return true;
      }
      if (!second_fem) {
        set_last(out, 3);
        if (cell.person == 1) out += cell.plural ? U"\u1208\u1295" : U"\u1208\u1201";  // ለን / ለሁ
        else if (cell.person == 2 && cell.plural) out += U"\u120B\u127D\u1201";       // ላችሁ
        else if (cell.person == 2 && cell.gender == Gender::Masculine) out += U"\u1208\u1205";  // ለህ
        else if (cell.person == 3 && cell.plural) out += U"\u1209";                     // ሉ
        else if (cell.person == 3 && cell.gender == Gender::Feminine) out += U"\u1208\u127D";  // ለች
        return true;
      }
      char32_t last = out.back();
      if (is_syllable(last)) {
        char32_t row = row_of(last);
        char32_t palatal = palatal_of(row);
        if (palatal || is_palatal_row(row)) {
          out.back() = (palatal ? palatal : row) + 3;
          out += U"\u1208\u123D";  // ለሽ
          return true;
        }
      }
      set_last(out, 2);
      out += U"\u12EB\u1208\u123D";  // ያለሽ
      return true;
    }

    case Tense::Imperative: {
      if (cell.person == 2) {
        const std::optional<Chars>& stem = stems.imperative;
        if (!stem || stem->empty()) return false;
        if (cell.plural) return put_with_last(out, *stem, 1);
        put(out, *stem);
        if (cell.gender == Gender::Feminine) out = revowel_last_i(std::move(out), true);
        return true;
      }
      if (!stems.jussive) return false;
      const Chars& s = *stems.jussive;
      const int slot = stems.jussive_slot;
      if (cell.person == 1 && !cell.plural) {
        out.assign(1, kLaRow + static_cast<char32_t>(slot));
        out += s;
        return true;
      }
      out = subject_prefix(cell, slot);
      out += s;
      if (cell.person == 3 && cell.plural) set_last(out, 1);  // on the stem's last syllable: s is not empty
      return true;
    }
  }
  return false;
}


namespace detail {

namespace {

constexpr char32_t kA = U'\u12A0';   // አ, the causative prefix (or a first ʔ)
constexpr char32_t kI = U'\u12A5';   // እ
constexpr char32_t kS = U'\u1235';   // ስ, of the causative አስ-
constexpr char32_t kTa = U'\u1273';  // ታ, a passive of a verb with a first ʔ
constexpr char32_t kYi = U'\u12ED';  // ይ
constexpr char32_t kYe = U'\u12EB';  // ያ
constexpr char32_t kWaRow = U'\u12C8';
constexpr std::u32string_view kAl = U"\u120D";             // ል
constexpr std::u32string_view kTwal = U"\u1277\u120D";      // ቷል

// The labialised row of a velar row, or 0.
char32_t labialised_of(char32_t row) {
  switch (row) {
    case 0x1240: return 0x1248;  // ቀ -> ቈ
    case 0x1250: return 0x1258;  // ቐ -> ቘ
    case 0x1280: return 0x1288;  // ኀ -> ኈ
    case 0x12A8: return 0x12B0;  // ከ -> ኰ
    case 0x12B8: return 0x12C0;  // ኸ -> ዀ
    case 0x1308: return 0x1310;  // ገ -> ጐ
    default: return 0;
  }
}

bool is_a(char32_t c) { return slot_of(c) == 3; }
bool is_plain(char32_t c) { return slot_of(c) == 0; }
bool same_row(char32_t a, char32_t b) { return row_of(a) == row_of(b); }
bool palatal(char32_t c) { return is_palatal_row(row_of(c)); }

// The consonant without its vowel (slot 5); a labialised consonant keeps
// its rounding as u (ጓ -> ጉ, as in ተጓዘ -> ተጉዟል).
char32_t bare(char32_t c) {
  if (char32_t plain = plain_row(row_of(c))) return plain + 1;
  return with_slot(c, 5);
}
// ä loses its vowel, any other vowel stays (ሳ in ሳተፈ -> ሳትፏል).
char32_t bare_if_a(char32_t c) { return is_plain(c) ? bare(c) : c; }
// The first syllable of an imperative: ä drops (ስበር), o and e close to
// u and i (ሞተ -> ሙት, ሄደ -> ሂድ).
char32_t imperative_first(char32_t c) {
  switch (slot_of(c)) {
    case 0: return bare(c);
    case 6: return with_slot(c, 1);
    case 4: return with_slot(c, 2);
    default: return c;
  }
}

// The wa form of a consonant before the perfect's -al: ሯ, ቧ, the
// labialised row of a velar (ቋ, ኳ, ጓ), ኋ for the h letters; 0 for a
// consonant without one.
char32_t wa_of(char32_t c) {
  char32_t row = row_of(c);
  switch (row) {
    case 0x1200: case 0x1210: case 0x1280: case 0x12B8: return 0x128B;  // ኋ
    case 0x1340: return 0x133F;  // ፀ -> ጿ
    case 0x12A0: case 0x12C8: case 0x12D0: case 0x12E8: return 0;
    default: break;
  }
  if (char32_t lab = labialised_of(row)) return lab + 3;
  char32_t wa = row + 7;
  return is_ethiopic_letter(wa) ? wa : 0;
}

// The 3sg masculine perfect from its stem (the last syllable still the
// verb's last consonant): that consonant labialised before -al (ሰብሯል,
// ለቋል), or, after a final vowel a, a final weak consonant or a palatal,
// the consonant bare before -tʷal (ሰምቷል, ቀርቷል, ፈጅቷል).
Chars perfect(Chars stem, bool weak) {
  char32_t& last = stem.back();
  if (!weak && !palatal(last)) {
    if (char32_t wa = wa_of(last)) {
      last = wa;
      stem += kAl;
      return stem;
    }
  }
  last = bare(last);
  stem += kTwal;
  return stem;
}

// A triradical of the type whose middle consonant is long throughout
// (ለወጠ, imperative ለውጥ) rather than the type that shortens it (ሰበረ,
// ስበር).  The script does not write the length; these shapes are of that
// type: a palatal first or last consonant (ጀመረ, ደረጀ) or a middle w or y
// (ቀየረ).
bool long_middle(char32_t c1, char32_t c2, char32_t c3) {
  return palatal(c1) || palatal(c3) || row_of(c2) == kWaRow || row_of(c2) == kYaRow;
}

struct Guess {
  Chars nfin;  // the non-finite imperfective without its subject prefix
  Chars prf;
  Chars imp;  // empty: the imperative stem comes from the imperfective
};

// A verb without a derivational prefix (ሰበረ, ሰማ, ሞተ, ደበደበ).
Guess plain(const Chars& b) {
  const std::size_t k = b.size();
  const bool a_final = is_a(b.back());
  if (k == 1) return {b, perfect(b, true), b};
  if (k == 2) {
    char32_t c1 = b[0], c2 = b[1];
    if (a_final) {  // ሰማ: ይሰማ, ሰምቷል, ስማ; ጠጣ and ተኛ keep their first vowel
      char32_t first = same_row(c1, c2) || row_of(c1) == kTaRow ? c1 : imperative_first(c1);
      return {b, perfect(b, true), {first, c2}};
    }
    if (is_a(c1)) {
      if (palatal(c2)) return {{c1, bare(c2)}, perfect(b, false), {c1, bare(c2)}};  // ቃኘ
      return {{bare(c1), bare(c2)}, perfect({bare(c1), c2}, false), {c1, bare(c2)}};  // ሳቀ: ይስቅ, ስቋል, ሳቅ
    }
    if (slot_of(c1) == 6 || slot_of(c1) == 4) {  // ሞተ: ይሞት, ሞቷል, ሙት; ቆየ: ቆይ
      char32_t first = row_of(c2) == kYaRow ? c1 : imperative_first(c1);
      return {{c1, bare(c2)}, perfect(b, false), {first, bare(c2)}};
    }
    // ቀረ (a last weak consonant): ይቀር, ቀርቷል, ቅር
    return {{c1, bare(c2)}, perfect(b, true), {imperative_first(c1), bare(c2)}};
  }
  if (k == 3) {
    char32_t c1 = b[0], c2 = b[1], c3 = b[2];
    if (a_final)  // በረታ: ይበረታ, በርትቷል, በርታ
      return {b, perfect({c1, bare_if_a(c2), c3}, true), {c1, bare_if_a(c2), c3}};
    if (is_plain(c1) && is_plain(c2) && same_row(c2, c3))  // ሰደደ: ይሰድ, ሰዷል, ስደድ
      return {{c1, bare(c2)}, perfect({c1, c2}, false), {bare(c1), c2, bare(c3)}};
    if (slot_of(c2) == 6) {  // ጠቆመ: ይጠቁም, ጠቁሟል, ጠቁም
      Chars stem{c1, with_slot(c2, 1), bare(c3)};
      return {stem, perfect({c1, with_slot(c2, 1), c3}, false), stem};
    }
    // ä before a last palatal stays in the imperfective (ሰለቸ: ይሰለች)
    Chars nfin{c1, palatal(c3) ? c2 : bare_if_a(c2), bare(c3)};
    Chars imp{c1, bare_if_a(c2), bare(c3)};  // ባርክ, ለውጥ, ዘግይ
    if (is_plain(c1) && is_plain(c2) && !long_middle(c1, c2, c3)) imp = {bare(c1), c2, bare(c3)};  // ስበር
    return {nfin, perfect({c1, bare_if_a(c2), c3}, false), imp};
  }
  // four consonants or more (ደበደበ, ሰባበረ): ይደበድብ, ደብድቧል, ደብድብ
  Chars nfin = b, stem = b;
  if (!a_final) {
    nfin[k - 2] = bare_if_a(nfin[k - 2]);
    nfin[k - 1] = bare(nfin[k - 1]);
  }
  stem[k - 3] = bare_if_a(stem[k - 3]);
  stem[k - 2] = bare_if_a(stem[k - 2]);
  Chars imp = stem;
  if (!a_final) imp[k - 1] = bare(imp[k - 1]);
  return {nfin, perfect(stem, a_final), imp};
}

// The perfect stem of a passive's base (after ተ-): the consonant before
// the last loses ä (or a), one more before it in a longer verb
// (ተሰብሯል, ተልኳል, ተደብድቧል); a doubled last consonant is written once
// (ተሰደደ -> ተሰዷል).
Chars passive_perfect(const Chars& b) {
  const std::size_t k = b.size();
  const bool a_final = is_a(b.back());
  if (k == 1) return perfect(b, true);
  if (k == 3 && !a_final && is_plain(b[1]) && same_row(b[1], b[2])) return perfect({b[0], b[1]}, false);
  if (k == 2) {
    if (a_final || is_plain(b[0]) || palatal(b[1])) return perfect(b, true);  // ተሰምቷል, ተሰጥቷል, ታይቷል
    return perfect({is_a(b[0]) ? bare(b[0]) : b[0], b[1]}, false);  // ተልኳል, ተሾሟል
  }
  Chars stem = b;
  if (k >= 4 && !a_final) stem[k - 3] = bare_if_a(stem[k - 3]);
  if (is_plain(stem[k - 2]) || (!a_final && is_a(stem[k - 2]) && !palatal(b.back()))) stem[k - 2] = bare(stem[k - 2]);
  return perfect(stem, a_final);
}

// ተ- (ተሰበረ, ተመለከተ, ተሰማ): ይሰበር, ተሰብሯል, ተሰበር.
Guess passive(const Chars& s) {
  Chars b = s.substr(1);
  const std::size_t k = b.size();
  const bool a_final = is_a(b.back());
  Chars nfin = b;
  if (!a_final) nfin.back() = bare(nfin.back());
  // ተባበረ keeps its ተ in the imperfective (ይተባበር) and so in the jussive,
  // which the imperative (ተባበር) would lose: both come from the imperfective
  if (k >= 3 && is_a(b[0]) && is_plain(b[1]) && same_row(b[0], b[1])) {
    nfin.insert(nfin.begin(), kTaRow);
    return {nfin, Chars{kTaRow} + passive_perfect(b), Chars()};
  }
  Chars imp = b;
  if (k == 4 && !a_final && is_plain(imp[1])) imp[1] = bare(imp[1]);  // ተደብደብ
  if (a_final && k >= 3) imp[k - 2] = bare_if_a(imp[k - 2]);  // ተዘርጋ
  if (!a_final) imp.back() = bare(imp.back());
  return {nfin, Chars{kTaRow} + passive_perfect(b), Chars{kTaRow} + imp};
}

// ታ- (ታሰረ, ታየ), a passive of a verb with a first ʔ: ይታሰር, ታስሯል, ታሰር.
Guess ta_passive(const Chars& s) {
  Chars stem = s;
  if (!is_a(stem.back())) stem.back() = bare(stem.back());
  return {stem, passive_perfect(s), stem};
}

// A causative, its head አ- or አስ- (or a verb with a first ʔ, `root_a`)
// before the base `b`: the imperfective stem (after ያ-), the perfect and
// the imperative.  The consonant before the last loses its vowel in all
// three (ያስቀምጥ, አስቀምጧል, አስቀምጥ), one more before it in the perfect and
// imperative of a longer verb (ያስመዘግብ, አስመዝግቧል).
Guess causative(std::u32string_view head, const Chars& b, bool root_a) {
  const std::size_t k = b.size();
  const bool a_final = is_a(b.back());
  const Chars h(head), tail(head.substr(1));  // አ(ስ), and what ያ- keeps of it
  const Chars imp_head = root_a ? Chars{kI} : h;
  if (k == 1) {  // አየ, አጣ: ያይ, አይቷል, እይ
    Chars c{a_final ? b[0] : bare(b[0])};
    return {tail + c, h + perfect(b, true), imp_head + c};
  }
  if (a_final) {  // አመጣ: ያመጣ, አምጥቷል, አምጣ; አስገባ: አስገባ; አብራራ: አብራርቷል
    Chars stem = b;
    // አመጣ: አምጥቷል, but አስገባ: አስገብቷል
    if (root_a || k >= 3) stem[k - 2] = bare_if_a(stem[k - 2]);
    return {tail + b, h + perfect(stem, true), h + (k == 2 && root_a ? stem : b)};
  }
  if (k == 2) {
    char32_t c1 = b[0], c2 = b[1];
    if (root_a && is_plain(c1)) {
      if (same_row(c1, c2))  // አዘዘ: ያዝ, አዟል, እዘዝ
        return {{bare(c1)}, h + perfect({c1}, false), {kI, c1, bare(c2)}};
      if (palatal(c2))  // አገኘ: ያገኝ, አግኝቷል, አግኝ
        return {{c1, bare(c2)}, h + perfect({bare(c1), c2}, false), {kA, bare(c1), bare(c2)}};
      // አዘነ: ያዝን, አዝኗል, እዘን
      return {{bare(c1), bare(c2)}, h + perfect({bare(c1), c2}, false), {kI, c1, bare(c2)}};
    }
    if (slot_of(c1) == 6)  // አቆመ: ያቆም, አቆሟል, አቁም
      return {tail + Chars{c1, bare(c2)}, h + perfect(b, false), h + Chars{with_slot(c1, 1), bare(c2)}};
    if (is_a(c1))  // አዳነ: ያድን, አድኗል, አድን
      return {tail + Chars{bare(c1), bare(c2)}, h + perfect({bare(c1), c2}, false), h + Chars{bare(c1), bare(c2)}};
    // አስቀረ: ያስቀር, አስቀርቷል, አስቀር
    return {tail + Chars{c1, bare(c2)}, h + perfect(b, true), h + Chars{c1, bare(c2)}};
  }
  Chars nfin = b;
  char32_t& penult = nfin[k - 2];
  // a before a last palatal stays (ያደራጅ, ያገረሽ), not before another (ያስተምር)
  if (slot_of(penult) == 6) penult = with_slot(penult, 1);
  else if ((is_a(penult) || is_plain(penult)) && !palatal(b.back())) penult = bare(penult);
  nfin[k - 1] = bare(nfin[k - 1]);
  Chars stem = b;
  stem[k - 2] = is_plain(b[k - 2]) ? bare(b[k - 2]) : nfin[k - 2];
  if (k >= 4) stem[k - 3] = bare_if_a(stem[k - 3]);
  if (k == 3 && root_a && is_plain(b[0]) && is_plain(b[1])) {
    if (same_row(b[1], b[2])) nfin = {b[0], bare(b[1])};  // አፈሰሰ: ያፈስ, አፍስሷል
    if (!long_middle(b[0], b[1], b[2])) stem[0] = bare(stem[0]);  // አቀረበ: አቅርቧል, አቅርብ
  }
  Chars imp = stem;
  imp.back() = bare(imp.back());
  return {tail + nfin, h + perfect(stem, false), h + imp};
}

}  // namespace

std::optional<Parts> guess(const Chars& pfv) {
  const std::size_t n = pfv.size();
  if (n == 0) return std::nullopt;
  for (char32_t c : pfv)
    if (!is_syllable(c)) return std::nullopt;
  Guess g;
  char32_t prefix = kYi;
  if (n >= 3 && pfv[0] == kTaRow) {
    g = passive(pfv);
  } else if (n >= 2 && pfv[0] == kTa) {
    g = ta_passive(pfv);
  } else if (n >= 3 && pfv[0] == kA && pfv[1] == kS) {
    g = causative(U"\u12A0\u1235", pfv.substr(2), false);  // አስ
    prefix = kYe;
  } else if (n >= 2 && pfv[0] == kA) {
    g = causative(U"\u12A0", pfv.substr(1), true);
    prefix = kYe;
  } else {
    g = plain(pfv);
  }
  Parts parts;
  parts.pfv = pfv;
  parts.ipfvn = Chars{prefix} + g.nfin;
  // the auxiliary -al after the stem's last consonant, in a (ይሰብራል);
  // an h letter keeps its first form for ha (ይጮሀል)
  Chars ipfv = *parts.ipfvn;
  char32_t last_row = row_of(ipfv.back());
  bool h = last_row == 0x1200 || last_row == 0x1210 || last_row == 0x1280 || last_row == 0x12B8;
  ipfv.back() = h ? last_row : with_slot(ipfv.back(), 3);
  parts.ipfv = ipfv + std::u32string(kAl);
  parts.prf = std::move(g.prf);
  if (!g.imp.empty()) parts.imp = std::move(g.imp);
  return parts;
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
                std::string(lemma), false, true};
  }
  if (lexicon::residue_of(overrides(), lemma))  // a lemma of the residue table only
    return Verb{Parts{decode(lemma), {}, {}, {}, {}, {}}, std::string(lemma), false, true};
  Chars chars = decode(lemma);
  for (char32_t c : chars)
    if (!is_ethiopic_letter(c)) return std::unexpected(Error{});
  std::optional<Parts> parts = detail::guess(chars);
  if (!parts) return std::unexpected(Error{});
  // the last two consonants alike and written once in the perfect (ዘሏል,
  // not አፍስሷል): one long consonant
  const Chars& prf = *parts->prf;
  bool doubled = chars.size() >= 2 && prf.size() >= 3 && row_of(chars.back()) == row_of(chars[chars.size() - 2]) &&
                 row_of(prf[prf.size() - 3]) != row_of(chars.back());
  return Verb{std::move(*parts), std::string(lemma), doubled};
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
  // Every cell is the residue's whole cell where it has one, else the
  // rules'; the residue is looked up once for the lemma and each tag is
  // parsed once.
  static const auto kCells = [] {
    std::array<std::array<Cell, 8>, 5> cells{};
    for (std::size_t r = 0; r < 5; ++r)
      for (std::size_t i = 0; i < 8; ++i) cells[r][i] = *parse_cell(kRows[r][i]);
    return cells;
  }();
  const lexicon::ResidueCells* residue = lexicon::residue_of(overrides(), verb.lemma);
  const Verb::Stems stems = verb.stems();
  Chars built;  // one buffer for every rule-built cell, encoded from there
  built.reserve(16);
  Table t;
  t.lemma = verb.lemma;
  std::array<std::optional<std::string>, 8>* rows[5] = {&t.perfective, &t.perfect, &t.imperfective,
                                                        &t.imperfective_nfin, &t.jussive};
  for (std::size_t r = 0; r < 5; ++r)
    for (std::size_t i = 0; i < 8; ++i) {
      if (const std::string_view* cell = lexicon::residue_cell(residue, kRows[r][i])) {
        (*rows[r])[i] = std::string(*cell);
      } else if (verb.rule(kCells[r][i], stems, built)) {
        (*rows[r])[i] = encode(built);
      }
    }
  return t;
}

bool Language::writes(char32_t c) { return is_ethiopic_letter(c); }

bool Language::known(const Verb& verb) {
  return verb.in_table || lexicon::attested("amh", verb.lemma);
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "AmharicConjugation", "The conjugation table of one Amharic verb.", kAttributes);
  return spec;
}

}  // namespace zelvo::amh
