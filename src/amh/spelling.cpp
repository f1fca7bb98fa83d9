// The principal parts of a verb the lexicon lacks, read from the shape of
// its perfective: a plain verb, a passive (with ተ-), and a causative (with
// አ- or አስ-), its weak letters and long consonants.
#include "amh/syllables.hpp"

namespace zelvo::amh {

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

}  // namespace zelvo::amh
