/*
 * Splits prefixed verbs into prefix and base. plausible_base judges whether what follows a prefix
 * can stand as a verb. The prefix lists are merged once into a longest-first table, plus
 * per-first-byte buckets that split walks. The buckets are filled from the sorted table, so each
 * keeps that order and split tries "überein" before "über".
 */
#include "deu/prefix.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "deu/orthography.hpp"
#include "unicode.hpp"

namespace zelvo::deu {

namespace {

// At least `count` characters in `text` (stops counting early).
bool has_chars(std::string_view text, std::size_t count) {
  // Counts code points, not bytes, and stops as soon as count is reached.
  std::size_t n = 0;
  for (auto it = utf8::code_points(text).begin(), end = utf8::code_points(text).end();
       n < count && it != end; ++it) {
    ++n;
  }
  return n >= count;
}

}  // namespace

bool plausible_base(std::string_view base, const lexicon::Lexicon& lex) {
  if (base == "tun" || base == "werden" || base == "sein") return true;
  // A listed or weak verb skips the length and vowel tests below.
  if (lex.lookup(base) || lex.is_weak(base)) return true;
  const std::optional<StemAnalysis> a = analyse_stem(base);
  if (!a || a->ieren) return false;
  // The minimum stem length in characters is 5 for -ieren, 4 for -eln/-ern and 3 otherwise. Beten
  // leaves ten, whose stem t has 1 character, so it is rejected; zieren's stem zier has 4 < 5, so
  // it is rejected unless listed.
  const std::size_t m = base.size() > 4 && base.ends_with("ieren") ? 5 : a->el_er ? 4 : 3;
  if (!has_chars(a->stem, m)) return false;
  // In -eln/-ern stems the vowel must come before the final "el"/"er".
  const std::string_view searched = a->el_er ? utf8::drop_last_chars(a->stem, 2) : a->stem;
  return has_vowel(searched);
}

}  // namespace zelvo::deu

namespace zelvo::deu::prefix {

namespace {

constexpr std::string_view kSeparable[] = {
    "auseinander", "entgegen", "gegenüber", "herunter", "herüber", "hinunter", "hinüber",
    "zusammen", "überein", "herauf", "heraus", "herein", "hervor", "hinauf", "hinaus",
    "hinein", "nieder", "weiter", "wieder", "zurück", "durcheinander", "hintereinander",
    "nebeneinander", "untereinander", "übereinander", "aufeinander", "aneinander",
    "beieinander", "gegeneinander", "ineinander", "umeinander", "voneinander", "zueinander",
    "abhanden", "aufrecht", "beiseite", "hinterher", "vornüber", "vorüber", "zufrieden",
    "zugrunde", "zunichte", "zustande", "zutage", "zuwider", "zupass", "zugute", "dafür",
    "darüber", "daneben", "entzwei", "stehen", "stand", "überhand", "falsch", "übrig",
    "brach", "näher", "lahm", "vonstatten", "stecken", "liegen", "stramm", "blank", "krank",
    "satt", "inne", "gern", "feil", "leer", "kahl", "hier", "rund", "bey", "auß", "mal",
    "wichtig", "recht", "selig", "übel", "quer", "tief", "weis", "schlecht", "schlapp",
    "stark", "scheckig", "gering", "gesund", "bereit", "sauber", "publik", "locker",
    "besser", "dicht", "glatt", "höher", "kehrt", "mobil", "flach", "klug", "halt", "neu",
    "alt", "arm", "bekannt", "schwarz", "gerade", "gefangen", "fremd", "krumm", "platt",
    "blau", "dank", "fehl", "frei", "kalt", "kund", "rot", "warm", "wund", "bloß", "drauf",
    "dran", "drin", "spazieren", "verloren", "zurecht", "zwischen", "entlang", "hintan",
    "richtig", "allein", "kennen", "sitzen", "empor", "gleich", "sicher", "statt", "fertig",
    "kaputt", "runter", "rüber", "offen", "schön", "still", "davon", "preis", "schief",
    "weich", "acht", "alle", "durch", "fern", "fest", "fort", "groß", "heim", "heiß", "hoch",
    "irre", "klar", "klein", "kurz", "lang", "lieb", "matt", "nahe", "nass", "raus", "rein",
    "wach", "wahr", "wett", "wohl", "gut", "rum", "los", "mit", "nach", "ran", "teil", "tot",
    "weg", "weh", "da", "ab", "an", "auf", "aus", "bei", "dar", "ein", "her", "hin", "um",
    "vor", "zu",
};

constexpr std::string_view kInseparable[] = {
    "hinter", "unter", "wider", "miss", "miß", "voll", "über",
    "emp", "ent", "ver", "zer", "be", "er", "ge",
};

// Ties the lists to the 212 prefixes the header states; adding or removing an entry must change
// these counts.
static_assert(std::size(kSeparable) == 198 && std::size(kInseparable) == 14);

struct Tables {
  std::vector<Prefix> sorted;
  std::array<std::vector<Prefix>, 256> by_first_byte;
};

const Tables& tables() {
  // Built once, on the first call; the spans that table and starting_with return point into it.
  static const Tables t = [] {
    Tables t;
    for (std::string_view p : kSeparable) t.sorted.push_back({p, Separability::Separable});
    for (std::string_view p : kInseparable) t.sorted.push_back({p, Separability::Inseparable});
    // Lengths are in bytes, so ü counts two; stable_sort keeps equal lengths in list order, with
    // separable entries first.
    std::stable_sort(t.sorted.begin(), t.sorted.end(), [](const Prefix& a, const Prefix& b) {
      return a.text.size() > b.text.size();
    });
    for (const Prefix& p : t.sorted) {
      // A prefix starting with ü is filed under its UTF-8 lead byte, which ä, ö and ß share;
      // split's starts_with filters such entries out.
      t.by_first_byte[static_cast<unsigned char>(p.text.front())].push_back(p);
    }
    return t;
  }();
  return t;
}

}  // namespace

std::span<const Prefix> table() { return tables().sorted; }

// A byte that starts no prefix gives an empty span.
std::span<const Prefix> starting_with(unsigned char b) { return tables().by_first_byte[b]; }

}  // namespace zelvo::deu::prefix
