// The cells of an Arabic table by rule: each voice's imperfect analysed
// into its prefix vowel, stem and root class, then the perfect, the three
// imperfect moods and the imperative built from the parts, their hamzas
// seated; a residue cell, where the lemma has one, in place of the rule's.
#include "ara/detail.hpp"

#include <unordered_map>

namespace zelvo::ara {

using namespace detail;

namespace {

// Units [0, end) of `list`, flattened onto `out`.
void flatten_prefix(Text& out, const Flat& list, std::size_t end) {
  out += list.prefix(end);
}

// The same, with `marks` written in place of the marks of the last of the
// units (nothing when there are none).
void flatten_prefix_remarked(Text& out, const Flat& list, std::size_t end,
                             std::u32string_view marks) {
  end = std::min(end, list.size());
  if (end == 0) return;
  out += list.prefix(end - 1);
  out.push_back(list[end - 1].base);
  out += marks;
}

// Appends the units [0, end) of a stem followed by the doubled consonant
// split apart: C v C.  When the stem ends in two vowelled units (or in a
// single vowelled one, with allow_single), the last of them loses its
// vowel: aḥab + b -> aḥbab (أَحْبَبْ), mu + d -> mdud (مْدُد).
void broken_stem(Text& out, const Flat& list, std::size_t end, char32_t consonant,
                 char32_t vowel, bool allow_single) {
  end = std::min(end, list.size());
  bool unvowel = false;
  if (end > 0 && has_vowel(list[end - 1])) {
    bool before_vowelled = end > 1 && has_vowel(list[end - 2]);
    unvowel = before_vowelled || (end == 1 && allow_single);
  }
  if (unvowel) {
    flatten_prefix_remarked(out, list, end, U"\u0652");
  } else {
    flatten_prefix(out, list, end);
  }
  out.push_back(consonant);
  out.push_back(vowel);
  out.push_back(consonant);
}

// SG except 2 SG fem, and the first person plural: the cells whose
// imperfect ends in the mood vowel alone.
bool is_bare(const Cell& cell) {
  if (cell.person == 1) return true;
  return cell.number == Number::SG && !(cell.person == 2 && cell.feminine);
}

inline std::u32string_view sound_ending(const Cell& cell, Mood mood) {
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
  std::size_t all_size = 0;  // units of the whole imperfect
  Flat stem;                 // without the prefix letter and the indicative vowel
  char32_t prefix_vowel = kFatha;
  RootClass root = RootClass::Sound;
  bool inner_shadda = false;  // a shadda on a stem letter before the last
};

// Analyses an imperfect into `a`; false when a row has no usable imperfect
// (no letter, or longer than a part may be), which gives no form for its
// cells.
bool analyse(std::u32string_view imperfect, Analysis& a) {
  Flat all;
  if (!all.assign(imperfect) || all.empty()) return false;
  a.all_size = all.size();
  a.prefix_vowel = first_vowel(all.front(), kFatha);
  // The stem is the text after the prefix letter's unit, without the
  // indicative vowel: the last mark of the last unit when it is a short
  // vowel.
  std::u32string_view whole = all.prefix(all.size());
  std::u32string_view stem = whole.substr(all.prefix(1).size());
  if (all.size() > 1 && !all.back().marks.empty() && is_short_vowel(stem.back()))
    stem.remove_suffix(1);
  a.stem.assign(stem);
  const Flat& s = a.stem;
  for (std::size_t k = 0; k + 1 < s.size(); ++k)
    if (has_shadda(s[k].marks)) a.inner_shadda = true;

  if (a.all_size == 1) {
    a.root = RootClass::Sound;
  } else if (!s.empty() && has_shadda(s.back().marks)) {
    a.root = RootClass::Doubled;
  } else if (!s.empty() && is_weak(s.back().base) && a.all_size > 2 &&
             (!is_weak(s[s.size() - 2].base) || has_vowel(s[s.size() - 2]) ||
              has_shadda(s[s.size() - 2].marks))) {
    // A weak last radical after a consonant, or after a second radical
    // that is itself weak but voweled, as a consonant (yanwī, yaqwā,
    // yuḥayyī): the doubly weak roots inflect as defective ones.
    a.root = RootClass::Defective;
  } else if (s.size() >= 3 && is_weak(s[s.size() - 2].base) && s[s.size() - 2].marks.empty() &&
             !is_weak(s.back().base)) {
    a.root = RootClass::Hollow;
  } else {
    a.root = RootClass::Sound;
  }
  return true;
}

// One voice's principal parts, analysed once per table.
struct Voice {
  Text perfect_text;
  Flat perfect;
  Analysis imperfect;
};

// Prepares one voice in `v`; false when its parts give no forms.
bool prepare_voice(std::string_view perfect, std::string_view imperfect, Voice& v) {
  Text imperfect_text;
  if (!imperfect_text.assign_utf8(imperfect) || !analyse(imperfect_text.view(), v.imperfect))
    return false;
  if (!v.perfect_text.assign_utf8(perfect) || !v.perfect.assign(v.perfect_text.view())) {
    // A perfect too long to take apart has no cells.
    v.perfect.assign(std::u32string_view());
  }
  return true;
}

// Writes a perfect cell into `out`; false when the row cannot form it.
bool perfect(const Cell& cell, const Voice& voice, Text& out) {
  const Analysis& a = voice.imperfect;
  const Flat& t = voice.perfect;
  out.clear();
  // A perfect needs at least two letters (a degenerate row has no form).
  if (t.size() < 2) return false;
  std::u32string_view x = perfect_suffix(cell);
  bool consonant_initial = x.front() == kSukun;

  switch (a.root) {
    case RootClass::Doubled: {
      char32_t c = t.back().base;
      char32_t v = cell.passive ? kKasra : first_vowel(t.back(), kFatha);
      if (consonant_initial) {
        broken_stem(out, t, t.size() - 1, c, v, false);
        out += x;
      } else {
        flatten_prefix(out, t, t.size() - 1);
        out.push_back(c);
        out.push_back(x.front());
        out.push_back(kShadda);
        out += x.substr(1);
      }
      return true;
    }
    case RootClass::Defective: {
      if (cell.person == 3 && cell.number == Number::SG && !cell.feminine) {
        out += voice.perfect_text.view();
        return true;
      }
      const UnitView r2 = t[t.size() - 2];
      char32_t w = !a.stem.empty() && a.stem.back().base == kWaw ? kWaw : kYaa;
      std::u32string_view x_rest = consonant_initial ? x.substr(1) : x;
      bool third = cell.person == 3;
      bool pl_masc = third && cell.number == Number::PL && !cell.feminine;
      bool pl_fem = third && cell.number == Number::PL && cell.feminine;
      bool du_masc = third && cell.number == Number::DU && !cell.feminine;
      bool after_kasra = first_vowel(r2, 0) == kKasra;
      // The vowel on the second radical: kasra (baqiya) or fatha (ramā), but
      // damma before the -ū of baqū, and the suffix's own vowel in ramat.
      char32_t vowel;
      if (after_kasra) {
        vowel = pl_masc ? kDamma : kKasra;
      } else {
        vowel = !third || pl_fem || pl_masc || du_masc ? kFatha : x.front();
      }
      flatten_prefix(out, t, t.size() - 2);
      out.push_back(r2.base);
      out.push_back(vowel);
      if (has_shadda(r2.marks)) out.push_back(kShadda);
      if (after_kasra) {
        if (!third) {
          out.push_back(kYaa);
          out += x_rest;
        } else if (pl_masc) {
          out += U"\u0648\u0627";
        } else if (pl_fem) {
          out += U"\u064A\u0646\u064E";
        } else if (du_masc) {
          out += U"\u064A\u064E\u0627";
        } else {
          out.push_back(kYaa);
          out += x;
        }
      } else {
        if (!third || pl_fem) {
          out.push_back(w);
          out += x;
        } else if (pl_masc) {
          out += U"\u0648\u0652\u0627";
        } else if (du_masc) {
          out.push_back(w);
          out.push_back(kFatha);
          out.push_back(kAlef);
        } else {
          out += x.substr(1);
        }
      }
      return true;
    }
    case RootClass::Hollow:
      if (consonant_initial) {
        char32_t r3 = t.back().base;
        const Flat& s = a.stem;
        char32_t vowel = kKasra;
        if (cell.passive) {
          vowel = kKasra;
        } else if (t.size() > 3) {
          vowel = kFatha;
        } else if (s.size() >= 2 && s[s.size() - 2].base == kWaw) {
          vowel = kDamma;
        }
        if (t.size() == 2 && t.front().base == kAlefMadda) {
          // A hollow root with initial hamza (آضَ, آلَ): the madda is the
          // hamza and the long vowel, and the hamza keeps the short one.
          out.push_back(vowel == kKasra ? U'\u0625' : kHamzaAlef);
          out.push_back(vowel);
        } else {
          flatten_prefix_remarked(out, t, t.size() - 2, std::u32string_view(&vowel, 1));
        }
        out.push_back(r3);
        out += x;
        return true;
      }
      [[fallthrough]];
    case RootClass::Sound:
      flatten_prefix(out, t, t.size());
      if (is_short_vowel(out.back())) out.pop_back();
      out += x;
      return true;
  }
  return false;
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

namespace {

// Writes an indicative, subjunctive or jussive cell into `out` (see
// Verb::imperfect).
void imperfect_into(Text& out, const Cell& cell, RootClass root, const Flat& stem,
                    char32_t prefix_vowel, Mood mood) {
  out.clear();
  out.push_back(prefix_letter(cell));
  out.push_back(prefix_vowel);
  const Flat& s = stem;
  switch (root) {
    case RootClass::Doubled: {
      if (s.empty()) return;
      char32_t c = s.back().base;
      if (cell.number == Number::PL && cell.person != 1 && cell.feminine) {
        char32_t v;
        if (cell.passive) v = kFatha;
        else if (s.size() == 2) v = first_vowel(s.front(), kDamma);
        else v = kKasra;
        broken_stem(out, s, s.size() - 1, c, v, true);
        out += U"\u0652\u0646\u064E";
        return;
      }
      std::u32string_view e =
          is_bare(cell) && mood == Mood::Jussive ? std::u32string_view(U"\u064E") : sound_ending(cell, mood);
      flatten_prefix(out, s, s.size() - 1);
      out.push_back(c);
      out.push_back(e.front());
      out.push_back(kShadda);
      out += e.substr(1);
      return;
    }
    case RootClass::Defective: {
      if (s.size() < 2) return;
      const UnitView r2 = s[s.size() - 2];
      std::u32string_view e = defective_ending(cell, mood, first_vowel(r2, kFatha));
      flatten_prefix(out, s, s.size() - 2);
      out.push_back(r2.base);
      out.push_back(e.front());
      if (has_shadda(r2.marks)) out.push_back(kShadda);
      out += e.substr(1);
      return;
    }
    case RootClass::Hollow: {
      std::u32string_view e = sound_ending(cell, mood);
      if (e.front() == kSukun && s.size() >= 2) {
        // The long vowel of the middle radical shortens before a closed
        // syllable: yaqūlu, yaqul; yabīʿu, yabiʿ; yakhāfu, yakhaf.
        char32_t middle = s[s.size() - 2].base;
        char32_t vowel = middle == kWaw ? kDamma : middle == kYaa ? kKasra : kFatha;
        flatten_prefix_remarked(out, s, s.size() - 2, std::u32string_view(&vowel, 1));
        out.push_back(s.back().base);
        out += e;
        return;
      }
      flatten_prefix(out, s, s.size());
      out += e;
      return;
    }
    case RootClass::Sound:
      break;
  }
  flatten_prefix(out, s, s.size());
  out += sound_ending(cell, mood);
}

}  // namespace

namespace {

// Both voices of a verb, analysed once: the passive is absent when the verb
// has none, either is absent when its imperfect is empty.
struct Prepared {
  std::optional<Voice> voice[2];
  bool hamza_perfect = false;  // the perfect begins with hamza on alef (Form IV)
  // Whether a cell may need the hamza pass.  The endings and prefixes bring
  // no hamza but the first person's initial أ, whose seat never changes, so
  // a verb whose parts hold no hamza past their first letter, no waw, no
  // alif maqsura and no ya past their first letter (كَتَبَ يَكْتُبُ, أَكْرَمَ
  // يُكْرِمُ) has every cell seated as built.
  bool seat = true;
};

// Whether a principal part holds a letter the hamza pass may rewrite or
// that may come next to one: hamza or ya after the first letter, waw or
// alif maqsura anywhere.  Arabic letters are two bytes, D8 A1..A6 for the
// hamzas and D9 88/89/8A for waw, alif maqsura and ya.
bool may_need_seat(std::string_view part) {
  for (std::size_t i = 0; i + 1 < part.size(); ++i) {
    auto lead = static_cast<unsigned char>(part[i]), next = static_cast<unsigned char>(part[i + 1]);
    if (lead == 0xD8 && next >= 0xA1 && next <= 0xA6 && i > 0) return true;
    if (lead == 0xD9 && (next == 0x88 || next == 0x89)) return true;
    if (lead == 0xD9 && next == 0x8A && i > 0) return true;
  }
  return false;
}

Prepared prepare(const Parts& parts, bool active, bool passive) {
  Prepared p;
  if (active && !prepare_voice(parts.pa, parts.ia, p.voice[0].emplace())) p.voice[0].reset();
  if (passive && parts.pp && parts.ip && !prepare_voice(*parts.pp, *parts.ip, p.voice[1].emplace()))
    p.voice[1].reset();
  p.hamza_perfect = parts.pa.size() > 1 && utf8::decode(parts.pa, 0).code_point == kHamzaAlef;
  p.seat = may_need_seat(parts.pa) || may_need_seat(parts.ia) ||
           (parts.pp && may_need_seat(*parts.pp)) || (parts.ip && may_need_seat(*parts.ip));
  return p;
}

// Writes an imperative cell into `out`: the second person jussive without
// its prefix, with a prothetic alef before a consonant cluster.
bool imperative(const Cell& cell, const Analysis& a, bool hamza_perfect, Text& out) {
  if (a.stem.empty()) return false;
  Cell second = cell;
  second.person = 2;
  imperfect_into(out, second, a.root, a.stem, a.prefix_vowel, Mood::Jussive);
  // The jussive starts with the prefix letter and its marks; the rest
  // starts at the next letter, whose marks end at the letter after it.
  std::size_t rest = 1;
  while (rest < out.size() && is_mark(out[rest])) ++rest;
  if (rest == out.size()) return false;
  bool cluster = false;
  for (std::size_t k = rest + 1; k < out.size() && is_mark(out[k]); ++k)
    if (out[k] == kShadda || out[k] == kSukun) cluster = true;
  // Form IV (ʾafʿala, yufʿilu) keeps its hamza: ʾakrim.  A shadda inside
  // the stem marks Form II (yuʾakkidu) instead; one on the last radical is
  // only the doubled root of a Form IV such as ʾaḥabba, which keeps it.
  if (hamza_perfect && a.prefix_vowel == kDamma && !a.inner_shadda) {
    const char32_t head[2] = {kHamzaAlef, kFatha};
    out.replace_head(rest, std::u32string_view(head, 2));
  } else if (cluster) {
    // A consonant cluster at the start takes a prothetic alef whose vowel
    // echoes a damma stem: uktub, but irmi, istaqim.
    char32_t vowel = kKasra;
    for (std::size_t k = 0; k < a.stem.size(); ++k) {
      if (char32_t found = first_vowel(a.stem[k], 0)) {
        vowel = found == kDamma ? kDamma : kKasra;
        break;
      }
    }
    if (a.all_size == 1) vowel = kKasra;
    const char32_t head[2] = {kAlef, vowel};
    out.replace_head(rest, std::u32string_view(head, 2));
  } else {
    out.replace_head(rest, {});
    if (out.front() == kHamzaWaw || out.front() == kHamzaYaa) out.front() = kHamzaAlef;
  }
  return true;
}

// One cell by rule; `scratch` is the working buffer, reused across cells.
std::optional<std::string> rule_form(const Cell& cell, const Prepared& prepared,
                                     Text& scratch) {
  if (cell.passive && cell.mood == Mood::Imperative) return std::nullopt;
  const std::optional<Voice>& voice = prepared.voice[cell.passive ? 1 : 0];
  if (!voice) return std::nullopt;
  const Analysis& a = voice->imperfect;
  switch (cell.mood) {
    case Mood::Perfect:
      if (!perfect(cell, *voice, scratch)) return std::nullopt;
      break;
    case Mood::Imperative:
      if (!imperative(cell, a, prepared.hamza_perfect, scratch)) return std::nullopt;
      break;
    default:
      // An imperfect that is only its prefix letter has no stem to inflect.
      if (a.stem.empty()) return std::nullopt;
      imperfect_into(scratch, cell, a.root, a.stem, a.prefix_vowel, cell.mood);
  }
  geminate(scratch);
  if (prepared.seat) seat_hamza(scratch);
  return encode(scratch.view());
}

// A residue cell with its hamza seated as the rules' own cells are.
std::string reseated(std::string_view form, Text& scratch) {
  // Without a hamza (U+0621..U+0626), alif maqsura or waw (U+0648, U+0649)
  // there is nothing to reseat.
  bool any = false;
  for (std::size_t i = 0; i + 1 < form.size() && !any; ++i) {
    auto lead = static_cast<unsigned char>(form[i]), next = static_cast<unsigned char>(form[i + 1]);
    any = (lead == 0xD8 && next >= 0xA1 && next <= 0xA6) || (lead == 0xD9 && (next == 0x88 || next == 0x89));
  }
  if (!any) return std::string(form);
  // A form too long for the pass is left as it is.
  if (!scratch.assign_utf8(form)) return std::string(form);
  seat_hamza(scratch);
  return encode(scratch.view());
}

// A cell's position in a table: 13 per row for the four active and the
// four passive rows, then the five imperative cells.
constexpr std::size_t kImperativeIndex = 8 * 13;
constexpr std::size_t kCells = kImperativeIndex + 5;

// Canonical tag -> its position in a table.
const std::unordered_map<std::string_view, std::size_t>& positions() {
  static const std::unordered_map<std::string_view, std::size_t> map = [] {
    const TagList& tags = table_tags();
    std::unordered_map<std::string_view, std::size_t> out;
    for (std::size_t r = 0; r < 8; ++r)
      for (std::size_t i = 0; i < 13; ++i) out.emplace(tags.rows[r][i], r * 13 + i);
    for (std::size_t i = 0; i < 5; ++i) out.emplace(tags.imperative[i], kImperativeIndex + i);
    return out;
  }();
  return map;
}

}  // namespace

Table Table::build(const Verb& verb) {
  // Every cell is the residue's whole cell where it has one, else the
  // rules'.  The principal parts are analysed once for all the cells; the
  // residue is looked up once for the lemma (not for a second verb of its
  // spelling, whose cells they are not) and its cells laid out by position
  // (a residue form, even an empty one, views the embedded text; a cell
  // without one is a null view).
  std::array<std::string_view, kCells> residue_at{};
  bool residue = false;
  if (const lexicon::ResidueCells* cells = verb.alternate ? nullptr : lexicon::residue_of(overrides(), verb.lemma)) {
    const auto& position = positions();
    for (const auto& [tag, form] : *cells) {
      if (auto at = position.find(tag); at != position.end()) {
        residue_at[at->second] = form;
        residue = true;
      }
    }
  }
  const Prepared prepared = prepare(verb.parts, true, true);
  Text scratch;
  auto cell_form = [&](std::size_t index, const Slot& slot, Mood mood, bool passive) {
    if (residue && residue_at[index].data()) return std::optional<std::string>(reseated(residue_at[index], scratch));
    Cell cell{slot.person, slot.number, slot.gender == 2, mood, passive};
    return rule_form(cell, prepared, scratch);
  };
  Table t;
  t.lemma = verb.lemma;
  std::array<std::optional<std::string>, 13>* rows[8] = {
      &t.perfect,         &t.imperfect,         &t.subjunctive,         &t.jussive,
      &t.perfect_passive, &t.imperfect_passive, &t.subjunctive_passive, &t.jussive_passive,
  };
  constexpr Mood kMoods[4] = {Mood::Perfect, Mood::Indicative, Mood::Subjunctive, Mood::Jussive};
  for (std::size_t r = 0; r < 8; ++r)
    for (std::size_t i = 0; i < 13; ++i)
      (*rows[r])[i] = cell_form(r * 13 + i, kRowSlots[i], kMoods[r % 4], r >= 4);
  for (std::size_t i = 0; i < 5; ++i)
    t.imperative[i] = cell_form(kImperativeIndex + i, kImperativeSlots[i], Mood::Imperative, false);
  if (verb.bare_alif) {
    // The fatha before a long ā goes, as the typed verb leaves it out.
    auto strip = [](std::optional<std::string>& cell) {
      if (!cell) return;
      constexpr std::string_view kFathaAlef = "\u064E\u0627";
      for (std::size_t at = cell->find(kFathaAlef); at != std::string::npos; at = cell->find(kFathaAlef, at))
        cell->erase(at, kFathaAlef.size() - std::string_view("\u0627").size());
    };
    for (auto* row : rows)
      for (auto& cell : *row) strip(cell);
    for (auto& cell : t.imperative) strip(cell);
  }
  return t;
}

}  // namespace zelvo::ara
