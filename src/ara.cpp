#include "ara.hpp"

#include <algorithm>

#include "embedded.hpp"
#include "unicode.hpp"

namespace zelvo::ara {

namespace {

constexpr char32_t kFatha = U'\u064E';
constexpr char32_t kDamma = U'\u064F';
constexpr char32_t kKasra = U'\u0650';
constexpr char32_t kShadda = U'\u0651';
constexpr char32_t kSukun = U'\u0652';
constexpr char32_t kAlef = U'\u0627';
constexpr char32_t kAlefMaqsura = U'\u0649';
constexpr char32_t kWaw = U'\u0648';
constexpr char32_t kYaa = U'\u064A';
constexpr char32_t kTaa = U'\u062A';
constexpr char32_t kNun = U'\u0646';
constexpr char32_t kMeem = U'\u0645';
constexpr char32_t kHamzaAlef = U'\u0623';
constexpr char32_t kHamzaWaw = U'\u0624';
constexpr char32_t kHamzaYaa = U'\u0626';
constexpr char32_t kAlefMadda = U'\u0622';

bool is_mark(char32_t c) { return (c >= U'\u064B' && c <= U'\u0652') || c == U'\u0670'; }
bool is_short_vowel(char32_t c) { return c == kFatha || c == kDamma || c == kKasra; }
bool is_weak(char32_t c) { return c == kAlef || c == kWaw || c == kAlefMaqsura || c == kYaa; }

std::u32string decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size() / 2);
  for (char32_t c : utf8::code_points(text)) out.push_back(c);
  return out;
}

std::string encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char32_t c : text) utf8::append(out, c);
  return out;
}

bool has_shadda(const std::u32string& marks) {
  return marks.find(kShadda) != std::u32string::npos;
}

// The first short vowel among a unit's marks, or `fallback`.
char32_t first_vowel(const Unit& unit, char32_t fallback) {
  for (char32_t m : unit.marks)
    if (is_short_vowel(m)) return m;
  return fallback;
}

bool has_vowel(const Unit& unit) { return first_vowel(unit, 0) != 0; }

void flatten_into(std::u32string& out, const Unit* first, const Unit* last) {
  for (const Unit* u = first; u != last; ++u) {
    out.push_back(u->base);
    out += u->marks;
  }
}

// Units [0, end) of `list`, flattened onto `out`.
void flatten_prefix(std::u32string& out, const Units& list, std::size_t end) {
  end = std::min(end, list.size());
  flatten_into(out, list.data(), list.data() + end);
}

// The units [0, end) of a stem followed by the doubled consonant split
// apart: C v C.  When the stem ends in two vowelled units (or in a single
// vowelled one, with allow_single), the last of them loses its vowel:
// aḥab + b -> aḥbab (أَحْبَبْ), mu + d -> mdud (مْدُد).
std::u32string broken_stem(const Units& list, std::size_t end, char32_t consonant, char32_t vowel,
                           bool allow_single) {
  end = std::min(end, list.size());
  Units copy(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(end));
  if (!copy.empty() && has_vowel(copy.back())) {
    bool before_vowelled = copy.size() > 1 && has_vowel(copy[copy.size() - 2]);
    if (before_vowelled || (copy.size() == 1 && allow_single)) copy.back().marks = U"\u0652";
  }
  std::u32string out;
  flatten_prefix(out, copy, copy.size());
  out.push_back(consonant);
  out.push_back(vowel);
  out.push_back(consonant);
  return out;
}

// SG except 2 SG fem, and the first person plural: the cells whose
// imperfect ends in the mood vowel alone.
bool is_bare(const Cell& cell) {
  if (cell.person == 1) return true;
  return cell.number == Number::SG && !(cell.person == 2 && cell.feminine);
}

std::u32string_view sound_ending(const Cell& cell, Mood mood) {
  bool indicative = mood == Mood::Indicative;
  if (is_bare(cell)) {
    if (indicative) return U"\u064F";
    return mood == Mood::Subjunctive ? U"\u064E" : U"\u0652";
  }
  if (cell.number == Number::SG) return indicative ? U"\u0650\u064A\u0646\u064E" : U"\u0650\u064A";
  if (cell.number == Number::DU) return indicative ? U"\u064E\u0627\u0646\u0650" : U"\u064E\u0627";
  if (!cell.feminine) return indicative ? U"\u064F\u0648\u0646\u064E" : U"\u064F\u0648\u0627";
  return U"\u0652\u0646\u064E";
}

// The endings of a defective imperfect after its second radical, by the
// vowel that radical carries: [damma (yadʿū), kasra (yarmī), fatha (yarḍā)].
struct DefectiveRow {
  std::u32string_view after[3];
};
constexpr DefectiveRow kDefBareInd{{U"\u064F\u0648", U"\u0650\u064A", U"\u064E\u0649"}};
constexpr DefectiveRow kDefBareSbjv{{U"\u064F\u0648\u064E", U"\u0650\u064A\u064E", U"\u064E\u0649"}};
constexpr DefectiveRow kDefBareJus{{U"\u064F", U"\u0650", U"\u064E"}};
constexpr DefectiveRow kDefSgFemInd{
    {U"\u0650\u064A\u0646\u064E", U"\u0650\u064A\u0646\u064E", U"\u064E\u064A\u0652\u0646\u064E"}};
constexpr DefectiveRow kDefSgFem{{U"\u0650\u064A", U"\u0650\u064A", U"\u064E\u064A\u0652"}};
constexpr DefectiveRow kDefDuInd{{U"\u064F\u0648\u064E\u0627\u0646\u0650",
                                  U"\u0650\u064A\u064E\u0627\u0646\u0650",
                                  U"\u064E\u064A\u064E\u0627\u0646\u0650"}};
constexpr DefectiveRow kDefDu{
    {U"\u064F\u0648\u064E\u0627", U"\u0650\u064A\u064E\u0627", U"\u064E\u064A\u064E\u0627"}};
constexpr DefectiveRow kDefPlMascInd{
    {U"\u064F\u0648\u0646\u064E", U"\u064F\u0648\u0646\u064E", U"\u064E\u0648\u0652\u0646\u064E"}};
constexpr DefectiveRow kDefPlMasc{
    {U"\u064F\u0648\u0627", U"\u064F\u0648\u0627", U"\u064E\u0648\u0652\u0627"}};
constexpr DefectiveRow kDefPlFem{
    {U"\u064F\u0648\u0646\u064E", U"\u0650\u064A\u0646\u064E", U"\u064E\u064A\u0652\u0646\u064E"}};

std::u32string_view defective_ending(const Cell& cell, Mood mood, char32_t vowel) {
  int column = vowel == kDamma ? 0 : vowel == kKasra ? 1 : 2;
  bool indicative = mood == Mood::Indicative;
  const DefectiveRow* row;
  if (is_bare(cell)) {
    row = indicative ? &kDefBareInd : mood == Mood::Subjunctive ? &kDefBareSbjv : &kDefBareJus;
  } else if (cell.number == Number::SG) {
    row = indicative ? &kDefSgFemInd : &kDefSgFem;
  } else if (cell.number == Number::DU) {
    row = indicative ? &kDefDuInd : &kDefDu;
  } else if (!cell.feminine) {
    row = indicative ? &kDefPlMascInd : &kDefPlMasc;
  } else {
    row = &kDefPlFem;
  }
  return row->after[column];
}

std::u32string_view perfect_suffix(const Cell& cell) {
  switch (cell.person) {
    case 1:
      return cell.number == Number::SG ? U"\u0652\u062A\u064F" : U"\u0652\u0646\u064E\u0627";
    case 2:
      if (cell.number == Number::SG) return cell.feminine ? U"\u0652\u062A\u0650" : U"\u0652\u062A\u064E";
      if (cell.number == Number::DU) return U"\u0652\u062A\u064F\u0645\u064E\u0627";
      return cell.feminine ? U"\u0652\u062A\u064F\u0646\u064E\u0651" : U"\u0652\u062A\u064F\u0645\u0652";
    default:
      if (cell.number == Number::SG) return cell.feminine ? U"\u064E\u062A\u0652" : U"\u064E";
      if (cell.number == Number::DU) return cell.feminine ? U"\u064E\u062A\u064E\u0627" : U"\u064E\u0627";
      return cell.feminine ? U"\u0652\u0646\u064E" : U"\u064F\u0648\u0627";
  }
}

char32_t prefix_letter(const Cell& cell) {
  if (cell.person == 1) return cell.number == Number::SG ? kHamzaAlef : kNun;
  if (cell.person == 2) return kTaa;
  return cell.feminine && cell.number != Number::PL ? kTaa : kYaa;
}

// The analysed imperfect of one voice.
struct Analysis {
  Units all;     // the whole imperfect
  Units stem;    // without the prefix letter and the indicative vowel
  char32_t prefix_vowel = kFatha;
  RootClass root = RootClass::Sound;
};

std::optional<Analysis> analyse(std::string_view imperfect) {
  Analysis a;
  a.all = units(decode(imperfect));
  // A row without a usable imperfect gives no form for its cells.
  if (a.all.empty()) return std::nullopt;
  a.stem.assign(a.all.begin() + 1, a.all.end());
  if (!a.stem.empty()) {
    auto& marks = a.stem.back().marks;
    if (!marks.empty() && is_short_vowel(marks.back())) marks.pop_back();
  }
  a.prefix_vowel = first_vowel(a.all.front(), kFatha);

  const Units& s = a.stem;
  if (a.all.size() == 1) {
    a.root = RootClass::Sound;
  } else if (!s.empty() && has_shadda(s.back().marks)) {
    a.root = RootClass::Doubled;
  } else if (!s.empty() && is_weak(s.back().base) && a.all.size() > 2 &&
             !is_weak(s[s.size() - 2].base)) {
    a.root = RootClass::Defective;
  } else if (s.size() >= 3 && is_weak(s[s.size() - 2].base) && s[s.size() - 2].marks.empty() &&
             !is_weak(s.back().base)) {
    a.root = RootClass::Hollow;
  } else {
    a.root = RootClass::Sound;
  }
  return a;
}

// One voice's principal parts, analysed once per table.
struct Voice {
  std::u32string perfect_text;
  Units perfect;
  Analysis imperfect;
};

std::optional<Voice> prepare_voice(std::string_view perfect, std::string_view imperfect) {
  std::optional<Analysis> a = analyse(imperfect);
  if (!a) return std::nullopt;
  Voice v{decode(perfect), {}, std::move(*a)};
  v.perfect = units(v.perfect_text);
  return v;
}

std::optional<std::u32string> perfect(const Cell& cell, const Voice& voice) {
  const Analysis& a = voice.imperfect;
  const Units& t = voice.perfect;
  // A perfect needs at least two letters (a degenerate row has no form).
  if (t.size() < 2) return std::nullopt;
  std::u32string_view x = perfect_suffix(cell);
  bool consonant_initial = x.front() == kSukun;
  std::u32string out;

  switch (a.root) {
    case RootClass::Doubled: {
      char32_t c = t.back().base;
      char32_t v = cell.passive ? kKasra : first_vowel(t.back(), kFatha);
      if (consonant_initial) {
        out = broken_stem(t, t.size() - 1, c, v, false);
        out += x;
      } else {
        flatten_prefix(out, t, t.size() - 1);
        out.push_back(c);
        out.push_back(x.front());
        out.push_back(kShadda);
        out += x.substr(1);
      }
      return out;
    }
    case RootClass::Defective: {
      if (cell.person == 3 && cell.number == Number::SG && !cell.feminine) return voice.perfect_text;
      const Unit& r2 = t[t.size() - 2];
      char32_t w = !a.stem.empty() && a.stem.back().base == kWaw ? kWaw : kYaa;
      std::u32string_view x_rest = consonant_initial ? x.substr(1) : x;
      bool third = cell.person == 3;
      bool pl_masc = third && cell.number == Number::PL && !cell.feminine;
      bool pl_fem = third && cell.number == Number::PL && cell.feminine;
      bool du_masc = third && cell.number == Number::DU && !cell.feminine;
      char32_t vowel;
      std::u32string tail;
      if (first_vowel(r2, 0) == kKasra) {
        vowel = kKasra;
        if (!third) {
          tail.push_back(kYaa);
          tail += x_rest;
        } else if (pl_masc) {
          vowel = kDamma;
          tail = U"\u0648\u0627";
        } else if (pl_fem) {
          tail = U"\u064A\u0646\u064E";
        } else if (du_masc) {
          tail = U"\u064A\u064E\u0627";
        } else {
          tail.push_back(kYaa);
          tail += x;
        }
      } else {
        vowel = kFatha;
        if (!third || pl_fem) {
          tail.push_back(w);
          tail += x;
        } else if (pl_masc) {
          tail = U"\u0648\u0652\u0627";
        } else if (du_masc) {
          tail = {w, kFatha, kAlef};
        } else {
          vowel = x.front();
          tail = x.substr(1);
        }
      }
      flatten_prefix(out, t, t.size() - 2);
      out.push_back(r2.base);
      out.push_back(vowel);
      if (has_shadda(r2.marks)) out.push_back(kShadda);
      out += tail;
      return out;
    }
    case RootClass::Hollow:
      if (consonant_initial) {
        char32_t r3 = t.back().base;
        const Units& s = a.stem;
        char32_t vowel = kKasra;
        if (cell.passive) {
          vowel = kKasra;
        } else if (t.size() > 3) {
          vowel = kFatha;
        } else if (s.size() >= 2 && s[s.size() - 2].base == kWaw) {
          vowel = kDamma;
        }
        Units head(t.begin(), t.end() - std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(t.size())));
        if (!head.empty()) head.back().marks = std::u32string(1, vowel);
        flatten_prefix(out, head, head.size());
        out.push_back(r3);
        out += x;
        return out;
      }
      [[fallthrough]];
    case RootClass::Sound:
      flatten_prefix(out, t, t.size());
      if (is_short_vowel(out.back())) out.pop_back();
      out += x;
      return out;
  }
  return std::nullopt;
}

// Doubles a consonant written twice across a sukun: sakan-nā -> sakannā.
std::u32string geminate(const std::u32string& in) {
  std::u32string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    if (i + 3 < in.size() && !is_mark(in[i]) && in[i + 2] == in[i] && in[i + 1] == kSukun &&
        is_short_vowel(in[i + 3])) {
      out.push_back(in[i]);
      out.push_back(in[i + 3]);
      out.push_back(kShadda);
      i += 4;
    } else {
      out.push_back(in[i]);
      ++i;
    }
  }
  return out;
}

// Writes hamza on its proper seat: ʾaʾ and ʾā as madda, hamza before kasra
// on yaa.
std::u32string seat_hamza(const std::u32string& in) {
  std::u32string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    char32_t c = in[i];
    if (c == kHamzaAlef && i + 3 < in.size() && in[i + 1] == kFatha && in[i + 2] == kHamzaAlef &&
        in[i + 3] == kSukun) {
      out.push_back(kAlefMadda);
      i += 4;
    } else if (c == kHamzaAlef && i + 2 < in.size() && in[i + 1] == kFatha && in[i + 2] == kAlef) {
      out.push_back(kAlefMadda);
      i += 3;
    } else if (i > 0 && (c == kHamzaAlef || c == kHamzaWaw) && i + 1 < in.size() &&
               in[i + 1] == kKasra) {
      out.push_back(kHamzaYaa);
      ++i;
    } else {
      out.push_back(c);
      ++i;
    }
  }
  return out;
}

std::optional<Cell> parse_cell(std::string_view tag) {
  Cell cell;
  bool first = false, second = false, dual = false, plural = false;
  bool imp = false, jus = false, sbjv = false, prf = false;
  for (std::string_view c : lexicon::split(tag, ';')) {
    if (c == "V.PTCP" || c == "V.MSDR") return std::nullopt;
    if (c == "1") first = true;
    else if (c == "2") second = true;
    else if (c == "DU") dual = true;
    else if (c == "PL") plural = true;
    else if (c == "FEM") cell.feminine = true;
    else if (c == "PASS") cell.passive = true;
    else if (c == "IMP") imp = true;
    else if (c == "JUS") jus = true;
    else if (c == "SBJV") sbjv = true;
    else if (c == "PRF") prf = true;
  }
  cell.person = first ? 1 : second ? 2 : 3;
  cell.number = dual ? Number::DU : plural ? Number::PL : Number::SG;
  cell.mood = imp    ? Mood::Imperative
              : jus  ? Mood::Jussive
              : sbjv ? Mood::Subjunctive
              : prf  ? Mood::Perfect
                     : Mood::Indicative;
  return cell;
}

// ---- The cells of the table and their canonical tags -----------------------

struct Slot {
  int person;
  Number number;
  int gender;  // 0 none, 1 masculine, 2 feminine
};

constexpr Slot kRowSlots[13] = {
    {1, Number::SG, 0}, {2, Number::SG, 1}, {2, Number::SG, 2}, {3, Number::SG, 1},
    {3, Number::SG, 2}, {2, Number::DU, 0}, {3, Number::DU, 1}, {3, Number::DU, 2},
    {1, Number::PL, 0}, {2, Number::PL, 1}, {2, Number::PL, 2}, {3, Number::PL, 1},
    {3, Number::PL, 2},
};
constexpr Slot kImperativeSlots[5] = {
    {2, Number::SG, 1}, {2, Number::SG, 2}, {2, Number::DU, 0}, {2, Number::PL, 1}, {2, Number::PL, 2},
};

// Person, number, gender, mood and voice components, sorted byte-wise and
// joined: V;1;ACT;IND;PRF;PST;SG.
std::string canonical_tag(const Slot& slot, Mood mood, bool passive) {
  std::vector<std::string_view> parts;
  static constexpr std::string_view kDigits[] = {"1", "2", "3"};
  parts.push_back(kDigits[slot.person - 1]);
  parts.push_back(slot.number == Number::SG ? "SG" : slot.number == Number::DU ? "DU" : "PL");
  if (slot.gender == 1) parts.push_back("MASC");
  if (slot.gender == 2) parts.push_back("FEM");
  switch (mood) {
    case Mood::Perfect:
      parts.insert(parts.end(), {"PRF", "PST", "IND"});
      break;
    case Mood::Indicative:
      parts.insert(parts.end(), {"IPFV", "IND"});
      break;
    case Mood::Subjunctive:
      parts.push_back("SBJV");
      break;
    case Mood::Jussive:
      parts.push_back("JUS");
      break;
    case Mood::Imperative:
      parts.push_back("IMP");
      break;
  }
  parts.push_back(passive ? "PASS" : "ACT");
  std::sort(parts.begin(), parts.end());
  std::string tag = "V";
  for (std::string_view p : parts) {
    tag += ';';
    tag += p;
  }
  return tag;
}

// The 109 tags of a table, in field order: four active rows, the
// imperative, four passive rows.
struct TagList {
  std::array<std::array<std::string, 13>, 8> rows;
  std::array<std::string, 5> imperative;
};

const TagList& table_tags() {
  static const TagList tags = [] {
    TagList t;
    constexpr Mood kMoods[4] = {Mood::Perfect, Mood::Indicative, Mood::Subjunctive, Mood::Jussive};
    for (int voice = 0; voice < 2; ++voice)
      for (int m = 0; m < 4; ++m)
        for (int i = 0; i < 13; ++i)
          t.rows[voice * 4 + m][i] = canonical_tag(kRowSlots[i], kMoods[m], voice == 1);
    for (int i = 0; i < 5; ++i) t.imperative[i] = canonical_tag(kImperativeSlots[i], Mood::Imperative, false);
    return t;
  }();
  return tags;
}

}  // namespace

Units units(std::u32string_view text) {
  Units out;
  for (char32_t c : text) {
    if (is_mark(c)) {
      if (!out.empty()) out.back().marks.push_back(c);
    } else {
      out.push_back(Unit{c, {}});
    }
  }
  return out;
}

const Lexicon& table() {
  static const Lexicon lexicon = [] {
    Lexicon map;
    lexicon::for_each_line(embedded::text("ara/lexicon.tsv"), [&](std::string_view line) {
      std::vector<std::string_view> f = lexicon::split_fields(line);
      if (f.size() < 3) return;
      Row row{f[1], f[2], std::nullopt, std::nullopt};
      if (f.size() > 3 && lexicon::has_value(f[3])) row.pp = f[3];
      if (f.size() > 4 && lexicon::has_value(f[4])) row.ip = f[4];
      map.insert_or_assign(f[0], row);
    });
    return map;
  }();
  return lexicon;
}

const lexicon::PairTable& overrides() {
  static const lexicon::PairTable pairs = lexicon::parse_pair_table(embedded::text("ara/overrides.tsv"));
  return pairs;
}

std::expected<Verb, Error> Verb::from_lemma(std::string_view lemma) {
  const Lexicon& lex = table();
  auto it = lex.find(lemma);
  if (it == lex.end()) return std::unexpected(Error{});
  const Row& row = it->second;
  Parts parts{std::string(row.pa), std::string(row.ia), std::nullopt, std::nullopt};
  if (row.pp) parts.pp = std::string(*row.pp);
  if (row.ip) parts.ip = std::string(*row.ip);
  return Verb{std::move(parts), std::string(lemma)};
}

std::u32string Verb::imperfect(const Cell& cell, RootClass root, const Units& stem,
                               char32_t prefix_vowel, Mood mood) const {
  std::u32string out{prefix_letter(cell), prefix_vowel};
  const Units& s = stem;
  switch (root) {
    case RootClass::Doubled: {
      if (s.empty()) return out;
      char32_t c = s.back().base;
      if (cell.number == Number::PL && cell.person != 1 && cell.feminine) {
        char32_t v;
        if (cell.passive) v = kFatha;
        else if (s.size() == 2) v = first_vowel(s.front(), kDamma);
        else v = kKasra;
        out += broken_stem(s, s.size() - 1, c, v, true);
        out += U"\u0652\u0646\u064E";
        return out;
      }
      std::u32string_view e =
          is_bare(cell) && mood == Mood::Jussive ? std::u32string_view(U"\u064E") : sound_ending(cell, mood);
      flatten_prefix(out, s, s.size() - 1);
      out.push_back(c);
      out.push_back(e.front());
      out.push_back(kShadda);
      out += e.substr(1);
      return out;
    }
    case RootClass::Defective: {
      if (s.size() < 2) return out;
      const Unit& r2 = s[s.size() - 2];
      std::u32string_view e = defective_ending(cell, mood, first_vowel(r2, kFatha));
      flatten_prefix(out, s, s.size() - 2);
      out.push_back(r2.base);
      out.push_back(e.front());
      if (has_shadda(r2.marks)) out.push_back(kShadda);
      out += e.substr(1);
      return out;
    }
    case RootClass::Hollow: {
      std::u32string_view e = sound_ending(cell, mood);
      if (e.front() == kSukun && s.size() >= 2) {
        Units head(s.begin(), s.end() - 2);
        if (s.size() != 2 && !head.empty()) {
          char32_t middle = s[s.size() - 2].base;
          char32_t vowel = middle == kWaw ? kDamma : middle == kYaa ? kKasra : kFatha;
          head.back().marks = std::u32string(1, vowel);
        }
        flatten_prefix(out, head, head.size());
        out.push_back(s.back().base);
        out += e;
        return out;
      }
      flatten_prefix(out, s, s.size());
      out += e;
      return out;
    }
    case RootClass::Sound:
      break;
  }
  flatten_prefix(out, s, s.size());
  out += sound_ending(cell, mood);
  return out;
}

namespace {

// Both voices of a verb, analysed once: the passive is absent when the verb
// has none, either is absent when its imperfect is empty.
struct Prepared {
  std::optional<Voice> voice[2];
  bool hamza_perfect = false;  // the perfect begins with hamza on alef (Form IV)
};

Prepared prepare(const Parts& parts, bool active, bool passive) {
  Prepared p;
  if (active) p.voice[0] = prepare_voice(parts.pa, parts.ia);
  if (passive && parts.pp && parts.ip) p.voice[1] = prepare_voice(*parts.pp, *parts.ip);
  p.hamza_perfect = parts.pa.size() > 1 && utf8::decode(parts.pa, 0).code_point == kHamzaAlef;
  return p;
}

std::optional<std::u32string> imperative(const Verb& verb, const Cell& cell, const Analysis& a,
                                         bool hamza_perfect) {
  if (a.stem.empty()) return std::nullopt;
  Cell second = cell;
  second.person = 2;
  Units v = units(verb.imperfect(second, a.root, a.stem, a.prefix_vowel, Mood::Jussive));
  if (v.size() < 2) return std::nullopt;
  std::u32string rest;
  flatten_into(rest, v.data() + 1, v.data() + v.size());
  // Form IV (ʾafʿala, yufʿilu) keeps its hamza: ʾakrim.  A shadda inside
  // the stem marks Form II (yuʾakkidu) instead; one on the last radical is
  // only the doubled root of a Form IV such as ʾaḥabba, which keeps it.
  bool inner_shadda = false;
  for (std::size_t k = 0; k + 1 < a.stem.size(); ++k)
    if (has_shadda(a.stem[k].marks)) inner_shadda = true;
  std::u32string chars;
  if (hamza_perfect && a.prefix_vowel == kDamma && !inner_shadda) {
    chars = {kHamzaAlef, kFatha};
    chars += rest;
  } else if (has_shadda(v[1].marks) || v[1].marks.find(kSukun) != std::u32string::npos) {
    // A consonant cluster at the start takes a prothetic alef whose vowel
    // echoes a damma stem: uktub, but irmi, istaqim.
    char32_t vowel = kKasra;
    for (const Unit& u : a.stem) {
      if (char32_t found = first_vowel(u, 0)) {
        vowel = found == kDamma ? kDamma : kKasra;
        break;
      }
    }
    if (a.all.size() == 1) vowel = kKasra;
    chars = {kAlef, vowel};
    chars += rest;
  } else {
    chars = std::move(rest);
    if (chars.front() == kHamzaWaw || chars.front() == kHamzaYaa) chars.front() = kHamzaAlef;
  }
  return chars;
}

// One cell by rule.
std::optional<std::string> rule_form(const Verb& verb, const Cell& cell, const Prepared& prepared) {
  if (cell.passive && cell.mood == Mood::Imperative) return std::nullopt;
  const std::optional<Voice>& voice = prepared.voice[cell.passive ? 1 : 0];
  if (!voice) return std::nullopt;
  const Analysis& a = voice->imperfect;
  std::optional<std::u32string> chars;
  switch (cell.mood) {
    case Mood::Perfect:
      chars = perfect(cell, *voice);
      break;
    case Mood::Imperative:
      chars = imperative(verb, cell, a, prepared.hamza_perfect);
      break;
    default:
      // An imperfect that is only its prefix letter has no stem to inflect.
      if (a.stem.empty()) return std::nullopt;
      chars = verb.imperfect(cell, a.root, a.stem, a.prefix_vowel, cell.mood);
  }
  if (!chars) return std::nullopt;
  return encode(seat_hamza(geminate(*chars)));
}

}  // namespace

std::optional<std::string> Verb::form(std::string_view tag) const {
  if (const std::string* residue = lexicon::find_pair(overrides(), lemma, tag)) return *residue;
  std::optional<Cell> cell = parse_cell(tag);
  if (!cell) return std::nullopt;
  return rule_form(*this, *cell, prepare(parts, !cell->passive, cell->passive));
}

Table Table::build(const Verb& verb) {
  // The same as asking Verb::form for every canonical tag, with the
  // principal parts analysed once instead of once per cell.
  const TagList& tags = table_tags();
  const lexicon::PairTable& residue = overrides();
  const Prepared prepared = prepare(verb.parts, true, true);
  auto cell_form = [&](const std::string& tag, const Slot& slot, Mood mood, bool passive) {
    if (const std::string* found = lexicon::find_pair(residue, verb.lemma, tag))
      return std::optional<std::string>(*found);
    Cell cell{slot.person, slot.number, slot.gender == 2, mood, passive};
    return rule_form(verb, cell, prepared);
  };
  Table t;
  t.lemma = verb.lemma;
  std::array<std::optional<std::string>, 13>* rows[8] = {
      &t.perfect,         &t.imperfect,         &t.subjunctive,         &t.jussive,
      &t.perfect_passive, &t.imperfect_passive, &t.subjunctive_passive, &t.jussive_passive,
  };
  constexpr Mood kMoods[4] = {Mood::Perfect, Mood::Indicative, Mood::Subjunctive, Mood::Jussive};
  for (int r = 0; r < 8; ++r)
    for (int i = 0; i < 13; ++i)
      (*rows[r])[i] = cell_form(tags.rows[r][i], kRowSlots[i], kMoods[r % 4], r >= 4);
  for (int i = 0; i < 5; ++i)
    t.imperative[i] = cell_form(tags.imperative[i], kImperativeSlots[i], Mood::Imperative, false);
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma"),
    attribute<&Table::perfect>("perfect"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::subjunctive>("subjunctive"),
    attribute<&Table::jussive>("jussive"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::perfect_passive>("perfect_passive"),
    attribute<&Table::imperfect_passive>("imperfect_passive"),
    attribute<&Table::subjunctive_passive>("subjunctive_passive"),
    attribute<&Table::jussive_passive>("jussive_passive"),
};

}  // namespace

const python::ClassSpec& class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "ArabicConjugation",
      "The conjugation table of one Modern Standard Arabic verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ara
