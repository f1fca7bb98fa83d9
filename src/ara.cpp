#include "ara.hpp"

#include "python/record.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "embedded.hpp"
#include "guess.hpp"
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

// A text as UTF-8 (Arabic letters and marks are two bytes each, so the
// string is allocated once for most forms).
std::string encode(std::u32string_view text) {
  std::string out;
  out.reserve(2 * text.size());
  for (char32_t c : text) utf8::append(out, c);
  return out;
}

// The longest principal part the rules take, in code points (the longest
// listed one has 13 letters with their marks); a cell adds a few letters
// to its part, so a form always fits a Text.
constexpr std::size_t kMaxPart = 64;

// A form being built: code points in a buffer on the stack, with the few
// string operations the rules use.
class Text {
 public:
  static constexpr std::size_t kCapacity = 2 * kMaxPart + 32;
  // The buffer is left uninitialised: only [0, size) is ever read.
  Text() {}
  void clear() { n_ = 0; }
  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  char32_t& operator[](std::size_t i) { return d_[i]; }
  char32_t operator[](std::size_t i) const { return d_[i]; }
  char32_t& front() { return d_[0]; }
  char32_t back() const { return d_[n_ - 1]; }
  void push_back(char32_t c) { d_[n_++] = c; }
  void pop_back() { --n_; }
  // Pieces are a few characters long: copied one by one, not through a
  // call to memmove.
  Text& operator+=(std::u32string_view s) {
    char32_t* out = d_ + n_;
    for (std::size_t i = 0, k = s.size(); i < k; ++i) out[i] = s[i];
    n_ += s.size();
    return *this;
  }
  // Shrinks to `n` characters.
  void resize(std::size_t n) { n_ = n; }
  // The first position at or after `from` holding `c`, or npos.
  std::size_t find(char32_t c, std::size_t from = 0) const {
    for (std::size_t i = from; i < n_; ++i)
      if (d_[i] == c) return i;
    return std::u32string::npos;
  }
  // Writes `head` in place of the first `count` characters.
  void replace_head(std::size_t count, std::u32string_view head) {
    // The rest moves either way, so the ranges may overlap.
    if (head.size() != count)
      std::memmove(d_ + head.size(), d_ + count, (n_ - count) * sizeof(char32_t));
    std::copy(head.begin(), head.end(), d_);
    n_ = n_ - count + head.size();
  }
  std::u32string_view view() const { return {d_, n_}; }
  // Replaces the text by the code points of UTF-8 `bytes`; false (and the
  // text unchanged) when they do not fit.
  bool assign_utf8(std::string_view bytes) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < bytes.size();) {
      if (n == kCapacity) return false;
      auto lead = static_cast<unsigned char>(bytes[i]);
      if (lead >= 0xC2 && lead < 0xE0 && i + 1 < bytes.size() &&
          (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80) {
        d_[n++] = static_cast<char32_t>(((lead & 0x1F) << 6) | (bytes[i + 1] & 0x3F));
        i += 2;
      } else {
        utf8::Decoded d = utf8::decode(bytes, i);
        d_[n++] = d.code_point;
        i += d.length;
      }
    }
    n_ = n;
    return true;
  }

 private:
  char32_t d_[kCapacity];
  std::size_t n_ = 0;
};

bool has_shadda(std::u32string_view marks) {
  return marks.find(kShadda) != std::u32string_view::npos;
}

// One unit of a Flat: a letter and the marks that follow it.
struct UnitView {
  char32_t base;
  std::u32string_view marks;
};

// The first short vowel among a unit's marks, or `fallback`.
char32_t first_vowel(const UnitView& unit, char32_t fallback) {
  for (char32_t m : unit.marks)
    if (is_short_vowel(m)) return m;
  return fallback;
}

bool has_vowel(const UnitView& unit) { return first_vowel(unit, 0) != 0; }

// A text split into units (marks before the first letter dropped), kept
// flattened, so that a run of leading units is one piece of it: units
// [0, k) flatten to text[0, start[k]).  At most kMaxPart characters.
class Flat {
 public:
  Flat() { start_[0] = 0; }
  // False when the text is longer than a principal part may be.
  bool assign(std::u32string_view text) {
    if (text.size() > kMaxPart) return false;
    len_ = 0;
    count_ = 0;
    for (char32_t c : text) {
      if (is_mark(c)) {
        if (count_ == 0) continue;
      } else {
        start_[count_++] = static_cast<std::uint8_t>(len_);
      }
      text_[len_++] = c;
    }
    start_[count_] = static_cast<std::uint8_t>(len_);
    return true;
  }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  UnitView operator[](std::size_t i) const {
    return UnitView{text_[start_[i]],
                    std::u32string_view(text_ + start_[i] + 1, start_[i + 1] - start_[i] - 1u)};
  }
  UnitView front() const { return (*this)[0]; }
  UnitView back() const { return (*this)[count_ - 1]; }
  // The first `count` units, flattened.
  std::u32string_view prefix(std::size_t count) const {
    return std::u32string_view(text_, start_[std::min(count, count_)]);
  }

 private:
  char32_t text_[kMaxPart];
  std::uint8_t start_[kMaxPart + 1];
  std::size_t len_ = 0, count_ = 0;
};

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

// Doubles a consonant written twice across a sukun, in place:
// sakan-nā -> sakannā.  The text only shrinks, so the writing position never
// passes the reading one.
void geminate(Text& s) {
  const std::size_t n = s.size();
  // Most cells have no sukun between two equal letters: leave them alone.
  std::size_t i = s.find(kSukun);
  while (i != std::u32string::npos &&
         !(i > 0 && i + 2 < n && !is_mark(s[i - 1]) && s[i + 1] == s[i - 1] && is_short_vowel(s[i + 2])))
    i = s.find(kSukun, i + 1);
  if (i == std::u32string::npos) return;
  // Matches never overlap (each ends in a vowel mark, which cannot start
  // one), so the scan may start at the first of them.
  i -= 1;
  std::size_t w = i;
  while (i < n) {
    if (i + 3 < n && !is_mark(s[i]) && s[i + 2] == s[i] && s[i + 1] == kSukun &&
        is_short_vowel(s[i + 3])) {
      char32_t c = s[i], v = s[i + 3];
      s[w++] = c;
      s[w++] = v;
      s[w++] = kShadda;
      i += 4;
    } else {
      s[w++] = s[i++];
    }
  }
  s.resize(w);
}

bool is_hamza(char32_t c) {
  return c == U'\u0621' || c == kHamzaAlef || c == kHamzaWaw || c == U'\u0625' || c == kHamzaYaa;
}

// The seat of a hamza by the stronger of two vowels: kasra, then damma, then
// fatha.
char32_t seat_by(char32_t a, char32_t b) {
  if (a == kKasra || b == kKasra) return kHamzaYaa;
  if (a == kDamma || b == kDamma) return kHamzaWaw;
  return kHamzaAlef;
}

// Writes every hamza of a built form on its seat, and the other spellings
// that follow from the letters around it:
// - at the start, on alef, under it with kasra (إِنَّ);
// - with sukun, on the letter of the vowel before it (جِئْتُ, سُؤْتُ, يَشَأْ),
//   and after a hamza with a vowel as that vowel's long letter (ʾaʾ -> آ,
//   ʾuʾ -> أُو, ʾiʾ -> إِي);
// - at the end, by the vowel before it, on the line after a long vowel or
//   a sukun (يَمْلَأُ, بَرِئَ, يَجِيءُ, يَشَاءُ), but with fatha after a sukun
//   on alef (the jussive لَمْ يَنْأَ);
// - inside the word, after a long ā on the line unless it takes kasra
//   (تَسَاءَلَ, تَسَائِلِينَ), after ي on ي (تَجِيئُونَ), after a consonant by
//   its own vowel (يَسْأَلُ), after a vowel by the stronger of the two
//   (سُئِلَ, قَرَأَ), and hamza with fatha before alef as madda (قَرَآ);
// - alif maqsura after ya as alif (يُحْيَا), and a silent waw or ya after
//   kasra, or waw after damma, as the long vowel, without sukun (اِيدَدْنَ,
//   تُودَدْنَ).
// Whether the letter before s[i] is ya with fatha (among its marks: يَّ).
bool after_ya_fatha(std::u32string_view s, std::size_t i) {
  bool fatha = false;
  while (i > 0 && is_mark(s[i - 1])) fatha |= s[--i] == kFatha;
  return fatha && i > 0 && s[i - 1] == kYaa;
}

void seat_hamza(Text& s) {
  // Most forms have no hamza, no ya-fatha-maqsura and no kasra before a
  // silent waw: leave them alone.  An initial hamza on alef without kasra
  // and not before alef (the first person's أَ, أُ) is already on its seat.
  const std::size_t n = s.size();
  std::size_t i = 0;
  for (; i < n; ++i) {
    char32_t c = s[i];
    // Only the hamzas (U+0621..U+0626) and waw, alif maqsura and ya
    // (U+0648..U+064A) can start a change.
    if (c - U'\u0621' > 5 && c - kWaw > 2) continue;
    if (is_hamza(c) ? !(i == 0 && c == kHamzaAlef && n > 2 && s[1] != kKasra && s[2] != kAlef)
                    : (c == kAlefMaqsura && after_ya_fatha(s.view(), i)) ||
                          ((c == kWaw || c == kYaa) && i > 0 && i + 1 < n && s[i + 1] == kSukun &&
                           (s[i - 1] == kKasra || (c == kWaw && s[i - 1] == kDamma))))
      break;
  }
  if (i == n) return;
  // The letters before the one before the first change are as built: the
  // pass starts there, since a letter's seat depends on the letter before
  // it only.
  std::size_t r = i;
  if (r > 0) {
    --r;
    while (r > 0 && is_mark(s[r])) --r;
  }
  // One pass over the letters, rewriting in place: every change writes no
  // more characters than it reads (a seat for a hamza, one long letter for
  // a hamza and its sukun, madda for hamza, fatha and alef), so the writing
  // position never passes the reading one.  A letter's marks are s[r + 1,
  // e); the next letter starts at e.
  std::size_t w = r;
  char32_t prev_base = 0, prev_vowel = 0;
  bool prev_hamza = false, first = r == 0;
  // Writes the letter c with the marks s[from, to).
  auto put = [&](char32_t c, std::size_t from, std::size_t to) {
    if (w + 1 == from) {
      s[w] = c;
      w = to;
      return;
    }
    s[w++] = c;
    for (std::size_t k = from; k < to; ++k) s[w++] = s[k];
  };
  while (r < n) {
    char32_t c = s[r];
    std::size_t e = r + 1;
    char32_t v = 0;
    for (; e < n && is_mark(s[e]); ++e)
      if (v == 0 && (is_short_vowel(s[e]) || s[e] == kSukun)) v = s[e];
    const bool last = e == n;
    if (is_hamza(c)) {
      bool long_before = !first && (prev_base == kAlef || prev_base == kWaw || prev_base == kYaa) &&
                         (prev_vowel == 0 || prev_vowel == kSukun);
      if (first) {
        c = c == U'\u0625' || v == kKasra ? U'\u0625' : kHamzaAlef;
      } else if (v == kSukun && prev_hamza && prev_vowel != kSukun && prev_vowel != 0) {
        // Two hamzas, the second silent: the first's vowel lengthens.
        if (prev_vowel == kFatha) {
          while (w > 0 && is_mark(s[w - 1])) --w;
          s[w - 1] = kAlefMadda;
        } else {
          s[w++] = prev_vowel == kDamma ? kWaw : kYaa;
        }
        prev_base = s[w - 1];
        prev_vowel = 0;
        prev_hamza = false;
        first = false;
        r = e;
        continue;
      } else if (v == kSukun) {
        if (prev_vowel == kKasra) c = kHamzaYaa;
        else if (prev_vowel == kDamma) c = kHamzaWaw;
        else if (prev_vowel == kFatha) c = kHamzaAlef;
      } else if (last) {
        // At the end, on the line after a long vowel or a consonant
        // (يَشَاءُ); but a jussive that lost its final alif maqsura keeps the
        // seat of its full form, on alef after a consonant (يَنْأَى, لَمْ يَنْأَ).
        if (long_before) c = U'\u0621';
        else if (prev_vowel == kSukun) c = v == kFatha ? kHamzaAlef : U'\u0621';
        else if (prev_vowel != 0) c = seat_by(prev_vowel, 0);
      } else if (v != 0) {
        if (prev_base == kAlef && long_before) c = v == kKasra ? kHamzaYaa : U'\u0621';
        else if (prev_base == kYaa && (prev_vowel == 0 || prev_vowel == kSukun)) c = kHamzaYaa;
        else if (prev_base == kWaw && long_before) c = v == kKasra ? kHamzaYaa : U'\u0621';  // tasūʾīna, yasūʾūna
        else if (prev_vowel == kSukun) c = seat_by(v, 0);
        else if (prev_vowel != 0) c = seat_by(v, prev_vowel);
      }
      if (c == kHamzaAlef && v == kFatha && !last && s[e] == kAlef && (e + 1 == n || !is_mark(s[e + 1]))) {
        // ʾā is written as madda.
        s[w++] = kAlefMadda;
        prev_base = kAlefMadda;
        prev_vowel = 0;
        prev_hamza = false;
        first = false;
        r = e + 1;
        continue;
      }
      put(c, r + 1, e);
      prev_base = c;
      prev_vowel = v;
      prev_hamza = true;
      first = false;
      r = e;
      continue;
    }
    if (c == kAlefMaqsura && prev_base == kYaa && prev_vowel == kFatha) c = kAlef;
    if ((c == kWaw || c == kYaa) && v == kSukun &&
        (prev_vowel == kKasra || (c == kWaw && prev_vowel == kDamma))) {
      // A silent waw or ya after kasra, or waw after damma, is the long
      // vowel, written without sukun: اِيدَدْنَ, اِيئَسْ, تُودَدْنَ (ya after
      // damma stays a consonant: سُيْطِرَ).
      c = prev_vowel == kKasra ? kYaa : kWaw;
      s[w++] = c;
      prev_base = c;
      prev_vowel = 0;
      prev_hamza = false;
      first = false;
      r = e;
      continue;
    }
    put(c, r + 1, e);
    prev_base = c;
    prev_vowel = v;
    prev_hamza = false;
    first = false;
    r = e;
  }
  s.resize(w);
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

namespace {

// Key -> the further verbs of that spelling, after the one the key serves.
std::unordered_map<std::string_view, std::vector<Row>>& alternates_table() {
  static std::unordered_map<std::string_view, std::vector<Row>> map;
  return map;
}

std::vector<Row>& alternates_of(std::string_view key) { return alternates_table()[key]; }

}  // namespace

const Lexicon& table() {
  static const Lexicon lexicon = [] {
    Lexicon map;
    lexicon::for_each_line(embedded::text("ara/lexicon.tsv"), [&](std::string_view line) {
      std::vector<std::string_view> f = lexicon::split_fields(line);
      if (f.size() < 3) return;
      Row row{f[1], f[2], std::nullopt, std::nullopt};
      if (f.size() > 3 && lexicon::has_value(f[3])) row.pp = f[3];
      if (f.size() > 4 && lexicon::has_value(f[4])) row.ip = f[4];
      // A second row of a key is a second verb of that spelling.
      if (!map.emplace(f[0], row).second) alternates_of(f[0]).push_back(row);
    });
    return map;
  }();
  return lexicon;
}

const lexicon::ResidueIndex& overrides() {
  static const lexicon::ResidueIndex index = lexicon::index_residue(embedded::text("ara/overrides.tsv"));
  return index;
}

namespace {

// The key a typed verb is looked up by: the letters without vowel marks,
// tatweel or blanks, alef wasla as alef.
std::u32string bare_key(std::string_view text) {
  std::u32string out;
  for (char32_t c : utf8::code_points(text)) {
    if (is_mark(c) || c == U'\u0640' || c == U' ') continue;
    out.push_back(c == U'\u0671' ? kAlef : c);
  }
  return out;
}

const Row* find_row(const Lexicon& lex, std::u32string_view key, std::string& found) {
  std::string bytes = encode(key);
  auto it = lex.find(bytes);
  if (it == lex.end()) return nullptr;
  found = std::move(bytes);
  return &it->second;
}

// The spellings a verb typed without its hamza or with the other final ya
// may stand for, in groups tried in turn: the other final letter (رمي, أحيا),
// then a bare alef at the start as أ, then as إ, then as آ (اخذ is أخذ
// before آخذ), each with the other final letters (قرا as قرأ).
std::vector<std::vector<std::u32string>> variants(const std::u32string& key) {
  std::vector<std::u32string> heads{key};
  if (key.size() > 1 && key.front() == kAlef)
    for (char32_t h : {kHamzaAlef, U'\u0625', kAlefMadda}) {
      std::u32string v = key;
      v.front() = h;
      heads.push_back(v);
    }
  std::vector<std::vector<std::u32string>> out;
  for (const std::u32string& h : heads) {
    std::vector<std::u32string>& group = out.emplace_back();
    if (&h != &heads.front()) group.push_back(h);
    if (h.size() < 2) continue;
    char32_t last = h.back();
    std::u32string v = h;
    if (last == kYaa || last == kAlef) {
      v.back() = kAlefMaqsura;
      group.push_back(v);
    }
    if (last == kAlefMaqsura) {
      v.back() = kYaa;
      group.push_back(v);
    }
    if (last == kAlef) {
      v.back() = kHamzaAlef;
      group.push_back(v);
    }
  }
  return out;
}

// Whether the marks typed on a vocalised verb are those of the listed
// perfect: وَثَّقَ is not the وَثِقَ of the table.  A letter typed without
// marks agrees with any.
bool agrees(std::string_view typed, std::string_view perfect) {
  Units a;
  for (const Unit& u : units(decode(typed)))
    if (u.base != U'\u0640' && u.base != U' ') a.push_back(u);
  Units b = units(decode(perfect));
  if (a.size() != b.size()) return true;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k].marks.empty()) continue;
    // A final vowel may be typed or left out (كَتَب).
    for (char32_t m : a[k].marks)
      if (b[k].marks.find(m) == std::u32string::npos) return false;
    if (has_shadda(b[k].marks) != has_shadda(a[k].marks)) return false;
  }
  return true;
}

// A root letter of a guessed stem: a consonant, not a long vowel, hamza
// (whose seat changes with the vowels) or ta marbuta.
bool is_root_consonant(char32_t c) {
  return c >= U'\u0628' && c <= U'\u064A' && c != U'\u0629' && c != U'\u0640' && c != kWaw &&
         c != kYaa && c != kAlefMaqsura;
}

std::string spelled(std::initializer_list<std::u32string_view> pieces) {
  std::u32string out;
  for (std::u32string_view p : pieces) out += p;
  return encode(out);
}

// The principal parts of a verb not in the lexicon whose spelling shows a
// derived stem of a sound root (three different consonants): Form X
// استفعل, Form VIII افتعل (a first radical the ta does not assimilate to)
// and Form VII انفعل (no passive).  Form I is guess_form1's; the shapes an
// inflected form shares (أفعل is also "I do", فاعل the participle, تفاعل
// "she does" of Form III) stay lexicon-only.
std::optional<std::array<std::string, 4>> guess_stem(const std::u32string& k) {
  // The second and third radicals may be a hamza, which the hamza pass
  // seats (اِخْتَبَأَ يَخْتَبِئُ, اِسْتَأْثَرَ).
  auto hamza_or_consonant = [](char32_t c) {
    return is_root_consonant(c) || c == U'\u0621' || c == kHamzaAlef || c == kHamzaWaw || c == kHamzaYaa;
  };
  auto sound = [&](char32_t a, char32_t b, char32_t c) {
    return is_root_consonant(a) && hamza_or_consonant(b) && hamza_or_consonant(c) && a != b && b != c;
  };
  const char32_t F = kFatha, D = kDamma, K = kKasra, S = kSukun;
  auto u = [](char32_t c) { return std::u32string(1, c); };
  if (k.size() == 6 && k.compare(0, 3, U"\u0627\u0633\u062A") == 0 && sound(k[3], k[4], k[5])) {
    std::u32string a = u(k[3]), b = u(k[4]), c = u(k[5]);
    return std::array<std::string, 4>{
        spelled({U"\u0627\u0650\u0633\u0652\u062A\u064E", a, u(S), b, u(F), c, u(F)}),
        spelled({U"\u064A\u064E\u0633\u0652\u062A\u064E", a, u(S), b, u(K), c, u(D)}),
        spelled({U"\u0627\u064F\u0633\u0652\u062A\u064F", a, u(S), b, u(K), c, u(F)}),
        spelled({U"\u064A\u064F\u0633\u0652\u062A\u064E", a, u(S), b, u(F), c, u(D)})};
  }
  if (k.size() != 5 || k[0] != kAlef) return std::nullopt;
  // Form VIII: a first radical that keeps the ta (not ص ض ط ظ د ذ ز ث).
  constexpr std::u32string_view kAssimilating = U"\u0635\u0636\u0637\u0638\u062F\u0630\u0632\u062B";
  if (k[2] == kTaa && sound(k[1], k[3], k[4]) && k[1] != kTaa &&
      kAssimilating.find(k[1]) == std::u32string_view::npos) {
    std::u32string a = u(k[1]), b = u(k[3]), c = u(k[4]);
    return std::array<std::string, 4>{
        spelled({u(kAlef), u(K), a, u(S), u(kTaa), u(F), b, u(F), c, u(F)}),
        spelled({u(kYaa), u(F), a, u(S), u(kTaa), u(F), b, u(K), c, u(D)}),
        spelled({u(kAlef), u(D), a, u(S), u(kTaa), u(D), b, u(K), c, u(F)}),
        spelled({u(kYaa), u(D), a, u(S), u(kTaa), u(F), b, u(F), c, u(D)})};
  }
  if (k[1] == kNun && k[2] != kTaa && sound(k[2], k[3], k[4])) {
    std::u32string a = u(k[2]), b = u(k[3]), c = u(k[4]);
    return std::array<std::string, 4>{
        spelled({u(kAlef), u(K), u(kNun), u(S), a, u(F), b, u(F), c, u(F)}),
        spelled({u(kYaa), u(F), u(kNun), u(S), a, u(F), b, u(K), c, u(D)}), std::string(),
        std::string()};
  }
  return std::nullopt;
}

// The imperfect stem vowel of Form I verbs, learned from the source's Form I
// verbs by their letters (tools/ara_guess.py).
const guess::Table& form1_guesser() {
  static const guess::Table table(embedded::text("ara/guess.tsv"));
  return table;
}

// The throat letters (hamza, ha, ʿayn, ḥa, ghayn, kha): a Form I fa3ala with
// one of them as its second or third radical mostly takes a in the
// imperfect (فَتَحَ يَفْتَحُ, سَأَلَ يَسْأَلُ, ذَهَبَ يَذْهَبُ).
bool is_guttural(char32_t c) {
  return c == U'\u0621' || c == kHamzaAlef || c == kHamzaWaw || c == kHamzaYaa || c == U'\u0647' ||
         c == U'\u0639' || c == U'\u062D' || c == U'\u063A' || c == U'\u062E';
}

// A radical of a Form I skeleton: a consonant or a hamza (whose seat the
// hamza pass writes), not a long vowel, alef or ta marbuta.
bool is_form1_radical(char32_t c) {
  return is_root_consonant(c) || c == U'\u0621' || c == kHamzaAlef || c == kHamzaWaw || c == kHamzaYaa;
}

// The principal parts of a Form I verb that is in none of the tables, from
// its perfect as typed (bare, or with some or all of its vowels): a sound
// root (كَتَبَ, كَرُمَ, فَرِحَ), one with initial waw (وَعَدَ يَعِدُ), a hollow
// (قَالَ), a defective (رَمَى, دَعَا, بَقِيَ) or a doubled root (مَدَّ).  The
// perfect's vowel is the typed one, else a; the imperfect's is u after
// fa3ula, a after a throat letter in second or third place (fa3ala), else the
// one the source's Form I verbs of the same shape and last letters mostly
// take (the guesser).  A stative fa3ula has no passive.
std::optional<std::array<std::string, 4>> guess_form1(std::string_view lemma) {
  Units typed;
  for (const Unit& u : units(decode(lemma))) {
    if (u.base == U'\u0640' || u.base == U' ') continue;
    typed.push_back(Unit{u.base == U'\u0671' ? kAlef : u.base, u.marks});
  }
  const std::size_t n = typed.size();
  if (n != 2 && n != 3) return std::nullopt;
  // The first radical carries fatha or nothing; no sukun anywhere, and a
  // shadda only on the last letter of a doubled root (two letters).
  auto vowel_of = [&](std::size_t k) -> char32_t {
    for (char32_t m : typed[k].marks)
      if (is_short_vowel(m)) return m;
    return 0;
  };
  for (std::size_t k = 0; k < n; ++k) {
    for (char32_t m : typed[k].marks)
      if (m == kSukun || (m == kShadda && !(n == 2 && k == 1)) || (!is_short_vowel(m) && m != kShadda))
        return std::nullopt;
  }
  if (vowel_of(0) != 0 && vowel_of(0) != kFatha) return std::nullopt;
  char32_t r1 = typed[0].base;
  // A bare alef at the start is the hamza left unwritten (اكل for أكل).
  if (r1 == kAlef) r1 = kHamzaAlef;
  if (!is_form1_radical(r1) && r1 != kWaw && r1 != kYaa) return std::nullopt;

  const char32_t F = kFatha, D = kDamma, K = kKasra, S = kSukun;
  char32_t shape;            // the guesser's shape letter (tools/ara_guess.py)
  char32_t perfect_vowel = F;  // on the second radical
  std::u32string key;
  key.push_back(r1);
  if (n == 2) {
    char32_t r2 = typed[1].base;
    if (!is_form1_radical(r2) || r1 == kWaw || r1 == kYaa) return std::nullopt;
    if (char32_t v = vowel_of(1); v != 0 && v != F) return std::nullopt;
    shape = U'g';
    key.push_back(r2);
  } else {
    char32_t r2 = typed[1].base, r3 = typed[2].base;
    char32_t v2 = vowel_of(1), v3 = vowel_of(2);
    key += {r2, r3};
    if (r2 == kAlef && v2 == 0 && is_form1_radical(r3) && r1 != kWaw && r1 != kYaa) {
      if (v3 != 0 && v3 != F) return std::nullopt;
      shape = U'h';
    } else if (!is_form1_radical(r2)) {
      return std::nullopt;
    } else if ((r3 == kAlefMaqsura || r3 == kAlef) && v3 == 0 && (v2 == 0 || v2 == F)) {
      if (r1 == kWaw || r1 == kYaa) return std::nullopt;
      shape = U'd';
    } else if (r3 == kYaa && (v2 == 0 || v2 == K) && (v3 == 0 || v3 == F)) {
      if (r1 == kWaw || r1 == kYaa) return std::nullopt;
      shape = U'y';
      perfect_vowel = K;
    } else if (is_form1_radical(r3) && (v3 == 0 || v3 == F)) {
      if (v2 != 0) perfect_vowel = v2;
      bool waw = r1 == kWaw;
      shape = perfect_vowel == F ? (waw ? U'w' : U'a') : perfect_vowel == K ? (waw ? U'v' : U'i') : U'u';
    } else {
      return std::nullopt;
    }
  }

  // The imperfect stem vowel.
  char32_t vowel = 0;
  if (shape == U'u') {
    vowel = D;
  } else if ((shape == U'a' || shape == U'w') && (is_guttural(key[1]) || is_guttural(key[2]))) {
    vowel = F;
  } else if (shape == U'd' && key[2] == kAlefMaqsura && is_guttural(key[1])) {
    vowel = F;  // سَعَى يَسْعَى, نَهَى يَنْهَى
  } else {
    std::string word = encode(key);
    word.push_back(static_cast<char>(shape));
    std::span<const std::string_view> edits = form1_guesser().edits_for(word);
    std::optional<std::string> form;
    if (!edits.empty()) form = guess::apply(word, edits[0]);
    if (form && form->size() > word.size()) vowel = decode(std::string_view(*form).substr(word.size())).front();
    if (!is_short_vowel(vowel)) vowel = shape == U'i' || shape == U'v' || shape == U'y' ? F : D;
  }

  std::u32string pa, ia, pp, ip;
  const char32_t a = key[0], b = key[1];
  const char32_t Y = kYaa;
  switch (shape) {
    case U'g':
      pa = {a, F, b, F, kShadda};
      ia = {Y, F, a, vowel, b, D, kShadda};
      pp = {a, D, b, F, kShadda};
      ip = {Y, D, a, F, b, D, kShadda};
      break;
    case U'h': {
      const char32_t c = key[2];
      pa = {a, F, kAlef, c, F};
      char32_t longv = vowel == D ? kWaw : vowel == K ? kYaa : kAlef;
      ia = {Y, F, a, vowel, longv, c, D};
      pp = {a, K, kYaa, c, F};
      ip = {Y, D, a, F, kAlef, c, D};
      break;
    }
    case U'd':
    case U'y': {
      char32_t last = vowel == D ? kWaw : vowel == K ? kYaa : kAlefMaqsura;
      if (shape == U'd') pa = {a, F, b, F, key[2]};
      else pa = {a, F, b, K, kYaa, F};
      ia = {Y, F, a, S, b, vowel, last};
      pp = {a, D, b, K, kYaa, F};
      ip = {Y, D, a, S, b, F, kAlefMaqsura};
      break;
    }
    default: {
      const char32_t c = key[2];
      pa = {a, F, b, perfect_vowel, c, F};
      // Initial waw drops in the imperfect of fa3ala and of an i-imperfect
      // (وَعَدَ يَعِدُ, وَضَعَ يَضَعُ, وَرِثَ يَرِثُ), not of fa3ila with a
      // (وَجِلَ يَوْجَلُ); the passive keeps it, long (يُوعَدُ).
      if (a == kWaw && (shape == U'w' || vowel == K)) ia = {Y, F, b, vowel, c, D};
      else ia = {Y, F, a, S, b, vowel, c, D};
      pp = {a, D, b, K, c, F};
      if (a == kWaw) ip = {Y, D, kWaw, b, F, c, D};
      else ip = {Y, D, a, S, b, F, c, D};
      if (shape == U'u') pp.clear(), ip.clear();
    }
  }
  return std::array<std::string, 4>{encode(pa), encode(ia), encode(pp), encode(ip)};
}

// The principal parts of a derived stem of a sound root that is in none of
// the tables, from a perfect typed with the vowels that tell its pattern
// apart from an inflected form: Form II فَعَّلَ (the shadda typed), III
// فَاعَلَ (fatha after the long ā: not the participle فَاعِل), IV أَفْعَلَ
// (the sukun typed: not أَفْعَلُ "I do"), V تَفَعَّلَ, VI تَفَاعَلَ (fatha after
// the ā: not تُفَاعِلُ), IX اِفْعَلَّ (no passive) and the quadriliteral
// فَعْلَلَ.
std::optional<std::array<std::string, 4>> guess_vocalised_stem(std::string_view lemma) {
  Units typed;
  for (const Unit& u : units(decode(lemma))) {
    if (u.base == U'\u0640' || u.base == U' ') continue;
    typed.push_back(Unit{u.base == U'\u0671' ? kAlef : u.base, u.marks});
  }
  const std::size_t n = typed.size();
  auto vowel = [&](std::size_t k) -> char32_t {
    for (char32_t m : typed[k].marks)
      if (is_short_vowel(m) || m == kSukun) return m;
    return 0;
  };
  auto shadda = [&](std::size_t k) { return has_shadda(typed[k].marks); };
  auto base = [&](std::size_t k) { return typed[k].base; };
  // Positions that must hold radicals conjugated as consonants: a hamza
  // (seated by the hamza pass: كَافَأَ يُكَافِئُ), and before the last letter
  // a waw or ya that carries a vowel or is doubled (جَاوَزَ, ضَيَّفَ, هَرْوَلَ);
  // a weak last radical is a defective verb, not this.
  auto sound = [&](std::initializer_list<std::size_t> at) {
    for (std::size_t k : at) {
      char32_t c = base(k);
      bool hamza = c == U'\u0621' || c == kHamzaAlef || c == kHamzaWaw || c == kHamzaYaa;
      bool weak = (c == kWaw || c == kYaa) && k + 1 < n;
      if (!is_root_consonant(c) && !hamza && !weak) return false;
    }
    return true;
  };
  // No letter may carry a vowel other than the pattern's: fatha, or nothing.
  auto fatha_or_none = [&](std::initializer_list<std::size_t> at) {
    for (std::size_t k : at)
      if (vowel(k) != 0 && vowel(k) != kFatha) return false;
    return true;
  };
  const char32_t F = kFatha, D = kDamma, K = kKasra, S = kSukun, H = kShadda, Y = kYaa, A = kAlef;
  const char32_t T = kTaa;
  std::u32string pa, ia, pp, ip;
  if (n == 3 && sound({0, 1, 2}) && shadda(1) && !shadda(0) && !shadda(2) && fatha_or_none({0, 1, 2})) {
    // Form II
    char32_t a = base(0), b = base(1), c = base(2);
    pa = {a, F, b, F, H, c, F};
    ia = {Y, D, a, F, b, K, H, c, D};
    pp = {a, D, b, K, H, c, F};
    ip = {Y, D, a, F, b, F, H, c, D};
  } else if (n == 4 && base(1) == A && sound({0, 2, 3}) && vowel(2) == F && fatha_or_none({0, 3}) &&
             typed[1].marks.empty() && !shadda(2) && !shadda(3)) {
    // Form III
    char32_t a = base(0), b = base(2), c = base(3);
    pa = {a, F, A, b, F, c, F};
    ia = {Y, D, a, F, A, b, K, c, D};
    pp = {a, D, kWaw, b, K, c, F};
    ip = {Y, D, a, F, A, b, F, c, D};
  } else if (n == 4 && (base(0) == kHamzaAlef || base(0) == A) && vowel(1) == S && sound({1, 2, 3}) &&
             base(2) != kWaw && base(2) != kYaa && fatha_or_none({0, 2, 3}) && !shadda(2) && !shadda(3)) {
    // Form IV
    char32_t a = base(1), b = base(2), c = base(3);
    pa = {kHamzaAlef, F, a, S, b, F, c, F};
    ia = {Y, D, a, S, b, K, c, D};
    pp = {kHamzaAlef, D, a, S, b, K, c, F};
    ip = {Y, D, a, S, b, F, c, D};
  } else if (n == 4 && base(0) == T && sound({1, 2, 3}) && shadda(2) && fatha_or_none({0, 1, 2, 3}) &&
             !shadda(1) && !shadda(3)) {
    // Form V
    char32_t a = base(1), b = base(2), c = base(3);
    pa = {T, F, a, F, b, F, H, c, F};
    ia = {Y, F, T, F, a, F, b, F, H, c, D};
    pp = {T, D, a, D, b, K, H, c, F};
    ip = {Y, D, T, F, a, F, b, F, H, c, D};
  } else if (n == 5 && base(0) == T && base(2) == A && typed[2].marks.empty() && sound({1, 3, 4}) &&
             vowel(3) == F && fatha_or_none({0, 1, 4}) && !shadda(1) && !shadda(3) && !shadda(4)) {
    // Form VI
    char32_t a = base(1), b = base(3), c = base(4);
    pa = {T, F, a, F, A, b, F, c, F};
    ia = {Y, F, T, F, a, F, A, b, F, c, D};
    pp = {T, D, a, D, kWaw, b, K, c, F};
    ip = {Y, D, T, F, a, F, A, b, F, c, D};
  } else if (n == 4 && base(0) == A && sound({1, 2, 3}) && vowel(1) == S && shadda(3) &&
             fatha_or_none({2, 3}) && (vowel(0) == 0 || vowel(0) == K) && base(2) != base(3)) {
    // Form IX; with ta second, Form VIII of a doubled root (اِشْتَطَّ),
    // which has a passive.
    char32_t a = base(1), b = base(2), c = base(3);
    pa = {A, K, a, S, b, F, c, F, H};
    ia = {Y, F, a, S, b, F, c, D, H};
    if (b == T) {
      pp = {A, D, a, S, T, D, c, F, H};
      ip = {Y, D, a, S, T, F, c, D, H};
    }
  } else if (n == 4 && sound({0, 1, 2, 3}) && base(0) != kHamzaAlef && vowel(1) == S &&
             fatha_or_none({0, 2, 3}) &&
             !shadda(0) && !shadda(1) && !shadda(2) && !shadda(3)) {
    // The quadriliteral فَعْلَلَ (دَحْرَجَ, زَلْزَلَ)
    char32_t a = base(0), b = base(1), c = base(2), d = base(3);
    pa = {a, F, b, S, c, F, d, F};
    ia = {Y, D, a, F, b, S, c, K, d, D};
    pp = {a, D, b, S, c, K, d, F};
    ip = {Y, D, a, F, b, S, c, F, d, D};
  } else {
    return std::nullopt;
  }
  return std::array<std::string, 4>{encode(pa), encode(ia), encode(pp), encode(ip)};
}

// The principal parts of a derived stem with a weak last radical (سَمَّى,
// تَوَلَّى, اِلْتَقَى, اِسْتَفْتَى), from those of the sound verb of its pattern
// with a stand-in last radical: the perfect ends in alif maqsura, the
// imperfect in the long vowel of its stem vowel (يُسَمِّي, يَتَوَلَّى), the
// passive perfect in -iya (سُمِّيَ) and the passive imperfect in -ā (يُسَمَّى).
std::optional<std::array<std::string, 4>> guess_defective_stem(std::string_view lemma) {
  std::u32string text;
  for (char32_t c : utf8::code_points(lemma))
    if (c != U'\u0640' && c != U' ') text.push_back(c);
  while (!text.empty() && is_mark(text.back())) text.pop_back();
  if (text.size() < 3 || (text.back() != kAlefMaqsura && text.back() != kYaa)) return std::nullopt;
  text.pop_back();
  // The letter before the last: the stand-in must differ from it.
  char32_t before = 0;
  for (char32_t c : text)
    if (!is_mark(c)) before = c;
  const char32_t stand_in = before == U'\u0642' ? U'\u0628' : U'\u0642';
  text.push_back(stand_in);
  std::string spelled_sound = encode(text);
  std::optional<std::array<std::string, 4>> sound = guess_stem(bare_key(spelled_sound));
  if (!sound || !agrees(spelled_sound, (*sound)[0])) sound = guess_vocalised_stem(spelled_sound);
  if (!sound) return std::nullopt;
  std::array<std::string, 4> out;
  for (std::size_t i = 0; i < 4; ++i) {
    std::u32string part = decode((*sound)[i]);
    if (part.empty()) continue;
    // Every part ends in the stand-in and its vowel.
    if (part.size() < 3 || part[part.size() - 2] != stand_in) return std::nullopt;
    part.resize(part.size() - 2);
    if (i == 1) {
      // The imperfect: the stem vowel before the stand-in (before or after
      // a shadda) lengthens.
      char32_t v = 0;
      for (std::size_t k = part.size(); k-- > 0 && is_mark(part[k]);)
        if (is_short_vowel(part[k])) v = part[k];
      part.push_back(v == kKasra ? kYaa : v == kDamma ? kWaw : kAlefMaqsura);
    } else if (i == 2) {
      part += {kYaa, kFatha};
    } else {
      part.push_back(kAlefMaqsura);
    }
    out[i] = encode(part);
  }
  return out;
}

// The principal parts of a derived stem of a hollow root outside the
// lexicon, by its letters: Form IV أَفَالَ (يُفِيلُ), Form VIII اِفْتَالَ
// (يَفْتَالُ, a first radical that keeps the ta) and Form X اِسْتَفَالَ
// (يَسْتَفِيلُ).
std::optional<std::array<std::string, 4>> guess_hollow_stem(const std::u32string& k) {
  auto radical = [](char32_t c) {
    return is_root_consonant(c) || c == U'\u0621' || c == kHamzaAlef || c == kHamzaWaw || c == kHamzaYaa;
  };
  const char32_t F = kFatha, D = kDamma, K = kKasra, S = kSukun, Y = kYaa, A = kAlef, T = kTaa;
  std::u32string pa, ia, pp, ip;
  constexpr std::u32string_view kAssimilating = U"\u0635\u0636\u0637\u0638\u062F\u0630\u0632\u062B";
  if (k.size() == 4 && (k[0] == kHamzaAlef || k[0] == A) && k[2] == A && radical(k[1]) && radical(k[3])) {
    char32_t a = k[1], c = k[3];
    pa = {kHamzaAlef, F, a, F, A, c, F};
    ia = {Y, D, a, K, Y, c, D};
    pp = {kHamzaAlef, D, a, K, Y, c, F};
    ip = {Y, D, a, F, A, c, D};
  } else if (k.size() == 5 && k[0] == A && k[2] == T && k[3] == A && is_root_consonant(k[1]) && k[1] != T &&
             kAssimilating.find(k[1]) == std::u32string_view::npos && radical(k[4])) {
    char32_t a = k[1], c = k[4];
    pa = {A, K, a, S, T, F, A, c, F};
    ia = {Y, F, a, S, T, F, A, c, D};
    pp = {A, D, a, S, T, K, Y, c, F};
    ip = {Y, D, a, S, T, F, A, c, D};
  } else if (k.size() == 6 && k.compare(0, 3, U"\u0627\u0633\u062A") == 0 && k[4] == A && radical(k[3]) &&
             radical(k[5])) {
    char32_t a = k[3], c = k[5];
    pa = {A, K, U'\u0633', S, T, F, a, F, A, c, F};
    ia = {Y, F, U'\u0633', S, T, F, a, K, Y, c, D};
    pp = {A, D, U'\u0633', S, T, D, a, K, Y, c, F};
    ip = {Y, D, U'\u0633', S, T, F, a, F, A, c, D};
  } else {
    return std::nullopt;
  }
  return std::array<std::string, 4>{encode(pa), encode(ia), encode(pp), encode(ip)};
}

// A verb whose principal parts were guessed from its spelling (the passive
// parts empty when it has no passive).
Verb guessed_verb(std::array<std::string, 4> parts, std::string lemma) {
  auto owned = std::make_shared<const std::array<std::string, 4>>(std::move(parts));
  Verb verb{Parts{(*owned)[0], (*owned)[1], std::nullopt, std::nullopt}, std::move(lemma), true, owned};
  if (!(*owned)[2].empty()) {
    verb.parts.pp = (*owned)[2];
    verb.parts.ip = (*owned)[3];
  }
  return verb;
}

// An unlisted Form I verb or a derived stem typed with the vowels of its
// pattern, named by its bare perfect, or the refusal.
std::expected<Verb, Error> spelled_verb(std::string_view lemma) {
  auto parts = guess_form1(lemma);
  if (!parts) parts = guess_vocalised_stem(lemma);
  if (!parts) parts = guess_defective_stem(lemma);
  if (!parts) parts = guess_hollow_stem(bare_key(lemma));
  if (!parts || !agrees(lemma, (*parts)[0])) return std::unexpected(Error{});
  std::u32string bare = bare_key(lemma);
  if (!bare.empty() && bare.front() == kAlef) bare.front() = kHamzaAlef;
  return guessed_verb(std::move(*parts), encode(bare));
}

}  // namespace

std::expected<Verb, Error> Verb::from_lemma(std::string_view lemma) {
  const Lexicon& lex = table();
  std::string key;
  const Row* row = nullptr;
  if (auto it = lex.find(lemma); it != lex.end()) {
    key = std::string(lemma);
    row = &it->second;
  } else {
    std::u32string bare = bare_key(lemma);
    if (bare.empty()) return std::unexpected(Error{});
    row = find_row(lex, bare, key);
    // Otherwise a spelling without hamza or with the other final letter,
    // when the first group of such spellings that finds a verb finds one
    // only.
    if (!row) {
      for (const std::vector<std::u32string>& group : variants(bare)) {
        const Row* only = nullptr;
        std::string only_key;
        int matches = 0;
        for (const std::u32string& v : group) {
          std::string k;
          if (const Row* r = find_row(lex, v, k); r && k != only_key) {
            ++matches;
            only = r;
            only_key = std::move(k);
          }
        }
        if (matches == 0) continue;
        if (matches == 1) {
          row = only;
          key = std::move(only_key);
        }
        break;
      }
    }
  }
  if (!row) {
    // Not listed: a derived stem whose spelling shows its pattern, or a
    // Form I verb.
    std::u32string bare = bare_key(lemma);
    auto parts = guess_stem(bare);
    if (parts && agrees(lemma, (*parts)[0])) return guessed_verb(std::move(*parts), encode(bare));
    return spelled_verb(lemma);
  }
  // A key typed as listed has no vowels to choose with.
  if (key.size() != lemma.size() && !agrees(lemma, row->pa)) {
    // Typed vowels that are not those of the key's verb may name another
    // verb of the same spelling (وَثِقَ, not وَثَّقَ); it has no residue cells.
    // Otherwise they are those of a Form I verb that is not listed
    // (كَتُبَ beside كَتَبَ).
    const auto& others = alternates_table();
    if (auto found = others.find(key); found != others.end())
      for (const Row& other : found->second)
        if (agrees(lemma, other.pa))
          return Verb{Parts{other.pa, other.ia, other.pp, other.ip}, std::move(key), true, nullptr};
    return spelled_verb(lemma);
  }
  return Verb{Parts{row->pa, row->ia, row->pp, row->ip}, std::move(key), false, nullptr};
}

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
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma").means(
        "The unvocalised 3sg masculine perfect, by which an Arabic verb is cited."),
    attribute<&Table::perfect>("perfect").means(
        "Active perfect (past): "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; a "
        "cell is None where the verb has no such form."),
    attribute<&Table::imperfect>("imperfect").means(
        "Active imperfect indicative (present): "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; a "
        "cell is None where the verb has no such form."),
    attribute<&Table::subjunctive>("subjunctive").means(
        "Active imperfect subjunctive (after أن, لن): "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; a "
        "cell is None where the verb has no such form."),
    attribute<&Table::jussive>("jussive").means(
        "Active imperfect jussive (after لم, لا of prohibition): "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; a "
        "cell is None where the verb has no such form."),
    attribute<&Table::imperative>("imperative").means(
        "Active imperative: [2sg m, 2sg f, 2du, 2pl m, 2pl f]; a cell is None where the verb has "
        "no such form."),
    attribute<&Table::perfect_passive>("perfect_passive").means(
        "Passive perfect: "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; "
        "None where the verb has no passive."),
    attribute<&Table::imperfect_passive>("imperfect_passive").means(
        "Passive imperfect indicative: "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; "
        "None where the verb has no passive."),
    attribute<&Table::subjunctive_passive>("subjunctive_passive").means(
        "Passive imperfect subjunctive: "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; "
        "None where the verb has no passive."),
    attribute<&Table::jussive_passive>("jussive_passive").means(
        "Passive imperfect jussive: "
        "[1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; "
        "None where the verb has no passive."),
};

}  // namespace

bool Language::writes(char32_t c) {
  // The Arabic letters, hamza seats and the vowel marks (harakat, shadda,
  // sukun, dagger alif); not the Arabic digits or punctuation.
  return (c >= 0x0621 && c <= 0x064A) || (c >= 0x064B && c <= 0x0652) || c == 0x0670 ||
         c == 0x0671;
}

bool Language::known(const Verb& verb) {
  if (!verb.guessed) return true;
  return lexicon::attested("ara", verb.lemma) || lexicon::attested("ara", verb.parts.pa);
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "ArabicConjugation",
      "The conjugation table of one Modern Standard Arabic verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ara
