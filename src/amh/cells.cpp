// The cells of an Amharic table by rule: the stems each row shares, worked
// out once, then every cell from its stem with its prefix, suffix or
// auxiliary; a residue cell, where the lemma has one, in place of the rule's.
#include "amh/syllables.hpp"

namespace zelvo::amh {

using namespace detail;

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
  // The cells those tags name: the row's tense (the fourth row is the
  // non-finite imperfective) and the column's person.
  static constexpr Tense kTenses[5] = {Tense::Perfective, Tense::Perfect, Tense::Imperfective,
                                       Tense::Imperfective, Tense::Imperative};
  static constexpr Cell kPersons[8] = {
      {Tense::Perfective, 1, false, Gender::None},      {Tense::Perfective, 2, false, Gender::Masculine},
      {Tense::Perfective, 2, false, Gender::Feminine},  {Tense::Perfective, 3, false, Gender::Masculine},
      {Tense::Perfective, 3, false, Gender::Feminine},  {Tense::Perfective, 1, true, Gender::None},
      {Tense::Perfective, 2, true, Gender::None},       {Tense::Perfective, 3, true, Gender::None},
  };
  // Every cell is the residue's whole cell where it has one, else the
  // rules'; the residue is looked up once for the lemma.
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
      if (const std::string_view* found = lexicon::residue_cell(residue, kRows[r][i])) {
        (*rows[r])[i] = std::string(*found);
        continue;
      }
      Cell cell = kPersons[i];
      cell.tense = kTenses[r];
      cell.nonfinite = r == 3;
      if (verb.rule(cell, stems, built)) (*rows[r])[i] = encode(built);
    }
  return t;
}

}  // namespace zelvo::amh
