#include "heb.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "unicode.hpp"

namespace zelvo::heb {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma").means(
        "The 3sg masculine past, unvocalised, by which a Hebrew verb is cited."),
    attribute<&Table::past>("past").means(
        "Past: [1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; a cell is None "
        "where the verb has no such form."),
    attribute<&Table::present>("present").means(
        "Present (the participle, by gender and number): [m sg, f sg, m pl, f pl]; a cell is None "
        "where the verb has no such form."),
    attribute<&Table::future>("future").means(
        "Future: [1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; a cell is "
        "None where the verb has no such form."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [m sg, f sg, m pl, f pl]; a cell is None where the verb has no such form."),
    attribute<&Table::infinitive>("infinitive").means(
        "Infinitive with ל- (לכתוב); None where the verb has no such form."),
};

constexpr char32_t kAlef = U'\u05D0';
constexpr char32_t kHe = U'\u05D4';
constexpr char32_t kVav = U'\u05D5';
constexpr char32_t kYod = U'\u05D9';
constexpr char32_t kMem = U'\u05DE';
constexpr char32_t kNun = U'\u05E0';
constexpr char32_t kTav = U'\u05EA';

bool is_letter(char32_t c) { return c >= U'\u05D0' && c <= U'\u05EA'; }

// The five letters with a final form: final -> medial, or 0.
char32_t medial_of(char32_t c) {
  switch (c) {
    case U'\u05DA': return U'\u05DB';  // ך -> כ
    case U'\u05DD': return U'\u05DE';  // ם -> מ
    case U'\u05DF': return U'\u05E0';  // ן -> נ
    case U'\u05E3': return U'\u05E4';  // ף -> פ
    case U'\u05E5': return U'\u05E6';  // ץ -> צ
    default: return 0;
  }
}

// medial -> final, or 0.
char32_t final_of(char32_t c) {
  switch (c) {
    case U'\u05DB': return U'\u05DA';
    case U'\u05DE': return U'\u05DD';
    case U'\u05E0': return U'\u05DF';
    case U'\u05E4': return U'\u05E3';
    case U'\u05E6': return U'\u05E5';
    default: return 0;
  }
}

void medialise(Letters& s) {
  if (s.empty()) return;
  if (char32_t m = medial_of(s.back())) s.back() = m;
}

bool ends_in(const Letters& s, char32_t c) { return !s.empty() && s.back() == c; }

// The letter `k` places before the end (1 = the last), or 0.
char32_t from_end(const Letters& s, std::size_t k) { return s.size() >= k ? s[s.size() - k] : 0; }

Letters decode(std::string_view text) {
  Letters out;
  out.reserve(text.size() / 2);
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t pos = 0; pos < text.size();) {
    // A Hebrew letter is two bytes, a lead in C2-DF and a continuation;
    // anything else is read by the general decoder.
    if (s[pos] >= 0xC2 && s[pos] <= 0xDF && pos + 1 < text.size() && (s[pos + 1] & 0xC0) == 0x80) {
      out.push_back(static_cast<char32_t>(((s[pos] & 0x1F) << 6) | (s[pos + 1] & 0x3F)));
      pos += 2;
      continue;
    }
    const utf8::Decoded d = utf8::decode(text, pos);
    out.push_back(d.code_point);
    pos += d.length;
  }
  return out;
}

std::string encode(const Letters& s) {
  // A word of Hebrew letters, two bytes each, is written at once; anything
  // else goes letter by letter.
  char buffer[64];
  std::size_t n = 0;
  for (char32_t c : s) {
    if (c < 0x80 || c >= 0x800 || n + 2 > sizeof buffer) {
      std::string out;
      out.reserve(s.size() * 2);
      for (char32_t d : s) utf8::append(out, d);
      return out;
    }
    buffer[n++] = static_cast<char>(0xC0 | (c >> 6));
    buffer[n++] = static_cast<char>(0x80 | (c & 0x3F));
  }
  return std::string(buffer, n);
}

// A built cell as text.  A consonant vav is written double and a vowel vav
// after it is not written a third time: הלוו, not הלווו.
std::string finish(Letters& out) {
  for (std::size_t i = 2; i < out.size();) {
    if (out[i] == kVav && out[i - 1] == kVav && out[i - 2] == kVav) out.erase(i, 1);
    else ++i;
  }
  return encode(out);
}

}  // namespace

namespace {

// join, in the stem's own room.
void join_in_place(Letters& stem, std::u32string_view suffix) {
  if (stem.empty()) {
    stem.assign(suffix);
    return;
  }
  // A word never ends in a medial letter: with nothing to attach, the stem
  // stands as it is.
  if (suffix.empty()) return;
  medialise(stem);
  if (stem.back() == suffix.front() && (stem.back() == kTav || stem.back() == kNun)) suffix.remove_prefix(1);
  stem += suffix;
}

}  // namespace

Letters join(Letters stem, std::u32string_view suffix) {
  join_in_place(stem, suffix);
  return stem;
}

const std::unordered_map<std::string_view, Row>& table() {
  static const auto map = [] {
    std::unordered_map<std::string_view, Row> out;
    lexicon::for_each_line(embedded::text("heb/lexicon.tsv"), [&](std::string_view line) {
      std::vector<std::string_view> f = lexicon::split_fields(line);
      // A row needs a past and a future to build its cells from.
      if (f.size() < 3 || f[1].empty() || f[2].empty()) return;
      Row row{f[1], f[2], std::nullopt, std::nullopt};
      if (f.size() > 3 && lexicon::has_value(f[3])) row.present = f[3];
      if (f.size() > 4 && lexicon::has_value(f[4])) row.infinitive = f[4];
      out.insert_or_assign(f[0], row);
    });
    return out;
  }();
  return map;
}

const lexicon::ResidueIndex& overrides() {
  static const lexicon::ResidueIndex index = lexicon::index_residue(embedded::text("heb/overrides.tsv"));
  return index;
}

bool Verb::is_hifil() const {
  if (!parts.present) return false;
  const Letters& p = *parts.present;
  return p.size() >= 2 && p.front() == kMem && from_end(p, 2) == kYod && !parts.past.empty() &&
         parts.past.front() == kHe;
}

void Verb::reduce_holam_in_place(Letters& stem) const {
  const Letters& past = parts.past;
  if (past.size() == 2) return;
  if (parts.present && *parts.present == past && past.size() <= 3) {
    const std::u32string_view f = parts.future.empty() ? std::u32string_view()
                                                       : std::u32string_view(parts.future).substr(1);
    char32_t c = f.size() >= 2 ? f[f.size() - 2] : 0;
    if (f.size() >= 2 && (c == kYod || c == kVav)) return;
  }
  if (stem.size() >= 2 && from_end(stem, 2) == kVav) stem.erase(stem.size() - 2, 1);
}

namespace {

// The pa'al verbs whose alef falls silent in the future, read with o after
// the prefix: יאכל (yochal), first person אוכל, not אאכל.  Other verbs with
// an alef first keep it as a consonant (יאסוף, יאהד: אאסוף, אאהד).
bool silent_alef(const Letters& past) {
  static constexpr std::u32string_view kSilent[] = {
      U"\u05D0\u05D1\u05D3", U"\u05D0\u05D1\u05D4", U"\u05D0\u05D4\u05D1",
      U"\u05D0\u05D7\u05D6", U"\u05D0\u05DB\u05DC", U"\u05D0\u05DE\u05E8",
      U"\u05D0\u05E4\u05D4"};  // אבד, אבה, אהב, אחז, אכל, אמר, אפה
  for (auto w : kSilent)
    if (past == w) return true;
  return false;
}

}  // namespace

void Verb::future_into(const Cell& cell, Letters& out) const {
  const Letters& f = parts.future;
  if (cell.person == 3 && !cell.plural && cell.gender == Gender::Masculine) {
    out = f;
    return;
  }
  // The stem first, the prefix letter put before it at the end.
  Letters& stem = out;
  if (f.empty()) stem.clear();
  else stem.assign(f, 1);
  char32_t prefix;
  if (cell.person == 1) prefix = cell.plural ? kNun : kAlef;
  else if (cell.person == 2) prefix = kTav;
  else prefix = cell.gender == Gender::Feminine ? kTav : kYod;

  std::u32string_view suffix;
  if (cell.plural) {
    if (cell.gender == Gender::Masculine) suffix = U"\u05D5";                // ו
    else if (cell.gender == Gender::Feminine) suffix = U"\u05E0\u05D4";     // נה
  } else if (cell.person == 2 && cell.gender == Gender::Feminine) {
    suffix = U"\u05D9";  // י
  }

  if (!ends_in(stem, kHe)) {
    if (suffix.size() == 2) {
      // The lexicon's verbs drop the vowel letter before נה (תכתבנה,
      // תגענה); a verb read from its shape keeps a holam's vav, as the full
      // spelling does (תגנובנה, תקומנה).
      // A doubled yod is a consonant and stays: תציינה.
      char32_t c = from_end(stem, 2);
      bool doubled_yod = c == kYod && from_end(stem, 3) == kYod;
      if (stem.size() >= 2 && ((c == kYod && !doubled_yod) || (c == kVav && !guessed)))
        stem.erase(stem.size() - 2, 1);
      join_in_place(stem, suffix);
    } else if (!suffix.empty()) {
      reduce_holam_in_place(stem);
      join_in_place(stem, suffix);
    }
  } else if (!suffix.empty()) {
    stem.pop_back();
    if (suffix.size() == 2) stem += U"\u05D9\u05E0\u05D4";  // ינה
    else stem += suffix;
  }
  // A pa'al read from its shape whose nun assimilates (ייפול: yi-ppol)
  // has e, written with no yod, after the alef of the first person: אפול.
  if (guessed && prefix == kAlef && parts.past.size() == 3 && parts.past.front() == kNun &&
      parts.future.size() >= 3 && parts.future[1] == kYod && !stem.empty() && stem.front() == kYod)
    stem.erase(0, 1);
  // The nif'al's first person has e after its alef, written with no yod
  // (אכנס, אקנה, against ייכנס), but for the e of a throat letter or resh
  // first in the root (איאבק, איהרג, אירשם); not the nif'al of a yod-initial
  // root (איוולד).
  if (prefix == kAlef && parts.past.size() == 4 && parts.past[0] == kNun && parts.future.size() >= 3 &&
      parts.future[0] == kYod && parts.future[1] == kYod && !stem.empty() && stem.front() == kYod) {
    const char32_t r1 = parts.past[1];
    const bool keeps = r1 == kVav || r1 == kYod || r1 == kAlef || r1 == kHe || r1 == U'\u05D7' ||
                       r1 == U'\u05E2' || r1 == U'\u05E8';
    if (!keeps) stem.erase(0, 1);
  }
  // A verb of silent_alef writes its first person with a holam for the two
  // alefs: אוכל, אוהב.
  if (prefix == kAlef && !stem.empty() && stem.front() == kAlef && silent_alef(parts.past))
    stem.front() = kVav;
  stem.insert(stem.begin(), prefix);
}

bool Verb::rule_into(const Cell& cell, Letters& out) const {
  switch (cell.tense) {
    case Tense::Infinitive:
      if (!parts.infinitive) return false;
      out = *parts.infinitive;
      return true;

    case Tense::Present: {
      if (!parts.present) return false;
      const Letters& p = *parts.present;
      if (cell.gender == Gender::Masculine && !cell.plural) {
        out = p;
        return true;
      }
      if (cell.plural) {
        out.assign(p, 0, ends_in(p, kHe) ? p.size() - 1 : p.size());
        medialise(out);
        out += cell.gender == Gender::Feminine ? U"\u05D5\u05EA" : U"\u05D9\u05DD";  // ות / ים
        return true;
      }
      if (!ends_in(p, kHe)) {
        out = p;
        medialise(out);
        if (p != parts.past || p.size() > 3) out.push_back(is_hifil() ? kHe : kTav);
        else out.push_back(kHe);
        return true;
      }
      if (p.front() == kNun && p.size() >= 2 && p[1] != kVav) {
        out.assign(p, 0, p.size() - 1);
        out += U"\u05D9\u05EA";  // ית
        return true;
      }
      out = p;
      return true;
    }

    case Tense::Past: {
      const Letters& s = parts.past;
      if (cell.person == 3 && !cell.plural && cell.gender == Gender::Masculine) {
        out = s;
        return true;
      }
      std::u32string_view suffix;
      bool third = false;
      if (cell.person == 1) {
        suffix = cell.plural ? U"\u05E0\u05D5" : U"\u05EA\u05D9";  // נו / תי
      } else if (cell.person == 2) {
        if (!cell.plural) suffix = U"\u05EA";  // ת
        else if (cell.gender == Gender::Masculine) suffix = U"\u05EA\u05DD";  // תם
        else if (cell.gender == Gender::Feminine) suffix = U"\u05EA\u05DF";   // תן
      } else if (cell.person == 3) {
        if (cell.plural) {
          suffix = U"\u05D5";  // ו
          third = true;
        } else if (cell.gender == Gender::Feminine) {
          suffix = U"\u05D4";  // ה
          third = true;
        }
      }
      if (ends_in(s, kHe)) {
        // A stem that ends in a vowel: קנה, קנתה, קנו, קניתי.
        out.assign(s, 0, s.size() - 1);
        if (cell.person == 3 && !cell.plural && cell.gender == Gender::Feminine) {
          out += U"\u05EA\u05D4";  // תה
        } else if (cell.person == 3 && cell.plural) {
          out.push_back(kVav);
        } else {
          out.push_back(kYod);
          out += suffix;
        }
        return true;
      }
      out = s;
      // A hif'il loses the yod of its stem vowel before a consonant suffix:
      // הגיע, הגעתי.
      if (!third && is_hifil() && out.size() >= 2 && from_end(out, 2) == kYod)
        out.erase(out.size() - 2, 1);
      join_in_place(out, suffix);
      return true;
    }

    case Tense::Future:
      future_into(cell, out);
      return true;

    case Tense::Imperative: {
      Cell second{Tense::Future, 2, cell.plural, cell.gender};
      future_into(second, out);
      if (!out.empty()) out.erase(0, 1);
      // Hif'il, hitpa'el and nif'al imperatives begin with he: הגע, התכנס,
      // היכנס.
      const std::u32string_view s = parts.future.empty() ? std::u32string_view()
                                                         : std::u32string_view(parts.future).substr(1);
      const Letters& past = parts.past;
      bool he_stem = !past.empty() && past.front() == kHe &&
                     std::u32string_view(past).substr(1) == s && parts.present &&
                     !parts.present->empty() && parts.present->front() == kMem &&
                     std::u32string_view(*parts.present).substr(1) == s;
      bool nifal = past.size() >= 3 && past.front() == kNun && parts.present && *parts.present == past;
      // A pa'al read from its shape whose nun assimilates in the future
      // (ייפול) has it back in the imperative: נפול.
      if (guessed && !nifal && !past.empty() && past.front() == kNun && parts.future.size() >= 3 &&
          parts.future[1] == kYod && !out.empty() && out.front() == kYod)
        out.front() = kNun;
      if (he_stem || nifal) {
        out.insert(out.begin(), kHe);
        if (is_hifil() && !cell.plural && cell.gender == Gender::Masculine && out.size() >= 2 &&
            from_end(out, 2) == kYod)
          out.erase(out.size() - 2, 1);
      }
      return true;
    }
  }
  return false;
}


namespace detail {

namespace {

bool guttural(char32_t c) { return c == kAlef || c == kHe || c == U'\u05D7' || c == U'\u05E2'; }

Letters cat(std::initializer_list<std::u32string_view> pieces) {
  Letters out;
  for (auto p : pieces) out += p;
  return out;
}

// לקנות from לקנה: an infinitive of a verb whose stem ends in he.
Letters infinitive_of_he(Letters inf) {
  inf.pop_back();
  inf += U"\u05D5\u05EA";  // ות
  return inf;
}

Letters with_infinitive(Letters inf, bool he) { return he ? infinitive_of_he(std::move(inf)) : inf; }

}  // namespace

std::optional<Parts> guess(const Letters& l) {
  const std::size_t n = l.size();
  if (n < 2 || n > 8) return std::nullopt;
  for (char32_t c : l)
    if (!is_letter(c)) return std::nullopt;
  // A final letter stands only at the end, and the end takes no medial
  // form of a letter that has a final one.
  for (std::size_t i = 0; i + 1 < n; ++i)
    if (medial_of(l[i])) return std::nullopt;
  if (final_of(l.back())) return std::nullopt;

  const bool he = l.back() == kHe;
  const std::u32string_view yod = U"\u05D9", mem = U"\u05DE", lamed = U"\u05DC";
  const std::u32string_view rest(l.data() + 1, n - 1);
  auto derived = [&](std::u32string_view future_stem, bool infinitive) {
    // hitpa'el, hif'il, huf'al: י + stem, מ + stem, ל + past.
    Parts p{l, cat({yod, future_stem}), cat({mem, future_stem}), std::nullopt};
    if (infinitive) p.infinitive = with_infinitive(cat({lamed, l}), he);
    return p;
  };
  auto sibilant = [](char32_t c) { return c == U'\u05E1' || c == U'\u05E9' || c == U'\u05E6' || c == U'\u05D6'; };
  auto dental = [](char32_t c) { return c == kTav || c == U'\u05D8' || c == U'\u05D3'; };

  // Hitpa'el: התלבש, with the tav after a sibilant (הסתדר, הצטער, הזדקן)
  // or assimilated (היטהר).
  if (n >= 5 && l[0] == kHe && (l[1] == kTav || l[1] == kYod || (sibilant(l[1]) && dental(l[2]))))
    return derived(rest, true);
  // Huf'al: הוזמן, יוזמן, מוזמן, no infinitive.
  if (n >= 4 && l[0] == kHe && l[1] == kVav && from_end(l, 2) != kYod) return derived(rest, false);
  // Hif'il: הגיע, הוריד, הכין, הפנה.
  if (n >= 4 && l[0] == kHe && (from_end(l, 2) == kYod || he)) return derived(rest, true);
  // Hif'il of a hollow or nun-initial root: העז, הכה (not the pa'al
  // verbs that begin with he).
  if (n == 3 && l[0] == kHe) {
    static constexpr std::u32string_view kPaal[] = {U"\u05D4\u05D9\u05D4", U"\u05D4\u05DC\u05DA",
                                                    U"\u05D4\u05E8\u05D2", U"\u05D4\u05E4\u05DA",
                                                    U"\u05D4\u05D2\u05D4", U"\u05D4\u05DC\u05DD"};
    bool paal = false;
    for (auto w : kPaal) paal = paal || l == w;
    if (!paal) return derived(rest, true);
  }
  if (n == 4 && l[0] == kNun && l[1] == kVav) {
    // Nif'al of a yod-initial root: נולד, ייוולד, להיוולד.
    Letters stem = l.substr(2);
    return Parts{l, cat({U"\u05D9\u05D9\u05D5\u05D5", stem}), l,
                 with_infinitive(cat({U"\u05DC\u05D4\u05D9\u05D5\u05D5", stem}), he)};
  }
  if (n == 4 && l[0] == kNun && l[1] != kYod) {
    // Nif'al: נכנס, ייכנס, להיכנס.
    return Parts{l, cat({U"\u05D9\u05D9", rest}), l, with_infinitive(cat({U"\u05DC\u05D4\u05D9", rest}), he)};
  }
  if (n == 4 && l[1] == kVav) {
    Letters tail = l.substr(2);
    medialise(tail);
    if (tail[0] == tail[1]) {
      // Polel: עודד, יעודד, מעודד, לעודד.
      return Parts{l, cat({yod, l}), cat({mem, l}), cat({lamed, l})};
    }
    // Pu'al: סודר, יסודר, מסודר, no infinitive.
    return Parts{l, cat({yod, l}), cat({mem, l}), std::nullopt};
  }
  if (n >= 4 && l[1] == kYod && !(n == 4 && l[2] == kYod)) {
    // Pi'el: דיבר, ידבר, מדבר, לדבר; גילה, לגלות.
    Letters stem = l.substr(0, 1) + l.substr(2);
    return Parts{l, cat({yod, stem}), cat({mem, stem}), with_infinitive(cat({lamed, stem}), he)};
  }
  if (n >= 4) {
    // Pi'el of a root with a doubled yod (סיים) or of four letters
    // (תרגם): the past is the stem.
    return Parts{l, cat({yod, l}), cat({mem, l}), with_infinitive(cat({lamed, l}), he)};
  }
  if (n == 2) {
    // Hollow pa'al: קם, יקום, קם, לקום; בא, יבוא.  The few hollow roots
    // with i take yod: שם, ישים, לשים (בן, גל, רב, שר, שש, שת).
    static constexpr std::u32string_view kWithI[] = {
        U"\u05D1\u05DF", U"\u05D2\u05DC", U"\u05E8\u05D1", U"\u05E9\u05DD",
        U"\u05E9\u05E8", U"\u05E9\u05E9", U"\u05E9\u05EA"};
    bool with_i = false;
    for (auto w : kWithI) with_i = with_i || l == w;
    Letters stem = cat({l.substr(0, 1), with_i ? U"\u05D9" : U"\u05D5", l.substr(1)});
    return Parts{l, cat({yod, stem}), l, cat({lamed, stem})};
  }
  // Pa'al of three letters.
  const char32_t c1 = l[0], c2 = l[1], c3 = l[2];
  const Letters present = cat({l.substr(0, 1), U"\u05D5", l.substr(1)});  // כותב
  if (he) return Parts{l, cat({yod, l}), present, cat({lamed, l.substr(0, 2), U"\u05D5\u05EA"})};
  if (c1 == kYod) {
    // ישב, ישב, יושב, לשבת.
    Letters inf = l.substr(1);
    medialise(inf);
    return Parts{l, l, present, cat({lamed, inf, U"\u05EA"})};
  }
  // An alef first keeps the holam (אסף יאסוף, ארב יארוב) but for the few
  // verbs whose alef falls silent (silent_alef: יאכל, יאמר); with a throat
  // letter second, a (אהב יאהב).
  const std::u32string_view holam =
      (silent_alef(l) || c3 == kAlef || c3 == U'\u05E2' || c3 == U'\u05D7' || guttural(c2)) ? U"" : U"\u05D5";
  const Letters last = l.substr(2);
  const Letters middle = l.substr(1, 1);
  if (c1 == kNun && !guttural(c2)) {
    // נפל: the nun assimilates, ייפול, ליפול.
    return Parts{l, cat({U"\u05D9\u05D9", middle, holam, last}), present,
                 cat({U"\u05DC\u05D9", middle, U"\u05D5", last})};
  }
  return Parts{l, cat({yod, l.substr(0, 2), holam, last}), present,
               cat({lamed, l.substr(0, 2), U"\u05D5", last})};
}

}  // namespace detail

std::expected<Verb, Error> Verb::from_lemma(std::string_view lemma) {
  const auto& lex = table();
  auto make = [](std::string_view key, const Row& row) {
    Parts parts{decode(row.past), decode(row.future), std::nullopt, std::nullopt};
    if (row.present) parts.present = decode(*row.present);
    if (row.infinitive) parts.infinitive = decode(*row.infinitive);
    return Verb{std::move(parts), std::string(key)};
  };
  if (auto it = lex.find(lemma); it != lex.end()) return make(lemma, it->second);
  // A word typed with a final letter inside it or a medial one at its end
  // is the same word: שמ is שם, כתבמ... is refused below.
  Letters letters = decode(lemma);
  for (char32_t c : letters)
    if (!is_letter(c)) return std::unexpected(Error{});
  if (letters.empty()) return std::unexpected(Error{});
  for (std::size_t i = 0; i + 1 < letters.size(); ++i)
    if (char32_t m = medial_of(letters[i])) letters[i] = m;
  if (char32_t f = final_of(letters.back())) letters.back() = f;
  std::string key = encode(letters);
  if (auto it = lex.find(key); it != lex.end()) return make(key, it->second);
  std::optional<Parts> parts = detail::guess(letters);
  if (!parts) return std::unexpected(Error{});
  return Verb{std::move(*parts), std::move(key), true};
}

namespace {

// The cells of a row: `cells` with the row's tense and, where given, its
// person.
template <std::size_t N>
constexpr std::array<Cell, N> in_row(const Cell (&cells)[N], Tense tense, int person = 0) {
  std::array<Cell, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    out[i] = cells[i];
    out[i].tense = tense;
    if (person) out[i].person = person;
  }
  return out;
}

}  // namespace

Table Table::build(const Verb& verb) {
  // Every cell is the residue's whole cell where it has one, else the
  // rules'; the residue is looked up once for the lemma and the cells are
  // known in advance.
  static constexpr std::string_view kPast[] = {
      "V;1;PST;SG", "V;2;MASC;PST;SG", "V;2;FEM;PST;SG", "V;3;MASC;PST;SG", "V;3;FEM;PST;SG",
      "V;1;PL;PST", "V;2;MASC;PL;PST", "V;2;FEM;PL;PST", "V;3;MASC;PL;PST", "V;3;FEM;PL;PST"};
  static constexpr std::string_view kFuture[] = {
      "V;1;FUT;SG", "V;2;FUT;MASC;SG", "V;2;FEM;FUT;SG", "V;3;FUT;MASC;SG", "V;3;FEM;FUT;SG",
      "V;1;FUT;PL", "V;2;FUT;MASC;PL", "V;2;FEM;FUT;PL", "V;3;FUT;MASC;PL", "V;3;FEM;FUT;PL"};
  static constexpr std::string_view kPresent[] = {"V;MASC;PRS;SG", "V;FEM;PRS;SG", "V;MASC;PL;PRS",
                                                  "V;FEM;PL;PRS"};
  static constexpr std::string_view kImperative[] = {"V;2;IMP;MASC;SG", "V;2;FEM;IMP;SG",
                                                     "V;2;IMP;MASC;PL", "V;2;FEM;IMP;PL"};
  // The persons of the past and future tags and the genders and numbers of
  // the present and imperative ones, then the cells of each row.
  static constexpr Cell kPersons[10] = {
      {Tense::Past, 1, false, Gender::None},     {Tense::Past, 2, false, Gender::Masculine},
      {Tense::Past, 2, false, Gender::Feminine}, {Tense::Past, 3, false, Gender::Masculine},
      {Tense::Past, 3, false, Gender::Feminine}, {Tense::Past, 1, true, Gender::None},
      {Tense::Past, 2, true, Gender::Masculine}, {Tense::Past, 2, true, Gender::Feminine},
      {Tense::Past, 3, true, Gender::Masculine}, {Tense::Past, 3, true, Gender::Feminine}};
  static constexpr Cell kGenders[4] = {{Tense::Present, 0, false, Gender::Masculine},
                                       {Tense::Present, 0, false, Gender::Feminine},
                                       {Tense::Present, 0, true, Gender::Masculine},
                                       {Tense::Present, 0, true, Gender::Feminine}};
  static constexpr auto kPastCells = in_row(kPersons, Tense::Past);
  static constexpr auto kFutureCells = in_row(kPersons, Tense::Future);
  static constexpr auto kPresentCells = in_row(kGenders, Tense::Present);
  static constexpr auto kImperativeCells = in_row(kGenders, Tense::Imperative, 2);
  const lexicon::ResidueCells* residue = lexicon::residue_of(overrides(), verb.lemma);
  // One buffer for the letters of every rule-built cell.
  Letters letters;
  auto cell_form = [&](std::string_view tag, const Cell& cell) -> std::optional<std::string> {
    // A residue cell "-" is a form the verb lacks (יכול has no imperative).
    if (const std::string_view* found = lexicon::residue_cell(residue, tag)) {
      if (lexicon::is_dash(*found)) return std::nullopt;
      return std::string(*found);
    }
    if (!verb.rule_into(cell, letters)) return std::nullopt;
    return finish(letters);
  };
  Table t;
  t.lemma = verb.lemma;
  for (std::size_t i = 0; i < 10; ++i) t.past[i] = cell_form(kPast[i], kPastCells[i]);
  for (std::size_t i = 0; i < 4; ++i) t.present[i] = cell_form(kPresent[i], kPresentCells[i]);
  for (std::size_t i = 0; i < 10; ++i) t.future[i] = cell_form(kFuture[i], kFutureCells[i]);
  for (std::size_t i = 0; i < 4; ++i) t.imperative[i] = cell_form(kImperative[i], kImperativeCells[i]);
  t.infinitive = cell_form("V;NFIN", Cell{Tense::Infinitive, 0, false, Gender::None});
  return t;
}

bool Language::writes(char32_t c) {
  // The Hebrew letters (final forms included) and the vowel points, which
  // reach the lexicon and are turned away there: the table is unvocalised.
  return is_letter(c) || (c >= 0x05B0 && c <= 0x05BD) || c == 0x05BF || c == 0x05C1 || c == 0x05C2 ||
         c == 0x05C7;
}

bool Language::known(const Verb& verb) {
  // The lemma with its final letters set right, as the source writes it.
  return !verb.guessed || lexicon::attested("heb", verb.lemma);
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "HebrewConjugation", "The conjugation table of one Modern Hebrew verb.", kAttributes);
  return spec;
}

}  // namespace zelvo::heb
