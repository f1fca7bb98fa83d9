// Finnish: the cells of the table, built from the verb's principal parts.
#include "fin/fin.hpp"

#include <initializer_list>

#include "fin/model.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::fin {

using text::concat;
using text::concat_into;

namespace {

// Present and past of olla, the auxiliary of the perfect and pluperfect.
constexpr std::array<std::string_view, 6> kOllaPresent = {"olen", "olet", "on",
                                                          "olemme", "olette", "ovat"};
constexpr std::array<std::string_view, 6> kOllaPast = {"olin", "olit", "oli",
                                                       "olimme", "olitte", "olivat"};

// Person endings shared by every tense but the third persons.
constexpr std::array<std::string_view, 6> kPersonEndings = {"n", "t", "", "mme", "tte", ""};

std::string_view drop_last(std::string_view text, std::size_t count) {
  return utf8::drop_last_chars(text, count);
}

std::string_view without_suffix(std::string_view text, std::string_view suffix) {
  if (text.ends_with(suffix)) text.remove_suffix(suffix.size());
  return text;
}

}  // namespace

std::string_view Verb::h(std::string_view stem, std::string_view back,
                          std::string_view front) const {
  return model::back_stem(stem, infinitive) ? back : front;
}

std::string Verb::weak() const {
  if (cell(kP1sg)) return std::string(without_suffix(*cell(kP1sg), "n"));
  return std::string(drop_last(infinitive, 1));
}

// The third singular lengthens the stem vowel: katsoa -> katsoo, tietää ->
// tietää (the vowel is already long).
std::string Verb::present_3sg() const {
  if (cell(kP3sg)) return std::string(*cell(kP3sg));
  std::string_view rest = drop_last(infinitive, 1);
  if (rest.empty()) return "a";
  std::string out(rest);
  out += utf8::last_chars(rest, 1);
  return out;
}

// The strong grade shows in the third plural (tietävät against tiedän).
// Gradation only ever strengthens a stem, so a third plural shorter than the
// listed weak stem is suppletive (olla: ovat against olen) and the stem that
// the participle and the moods build on is then the weak one (ole-va).
std::string Verb::strong() const {
  if (cell(kP3pl)) {
    std::string_view stem = *cell(kP3pl);
    if (stem.ends_with("vat")) stem = without_suffix(stem, "vat");
    else stem = without_suffix(stem, "vät");
    std::string w = weak();
    if (cell(kP1sg) && stem.size() != cell(kP3pl)->size() && utf8::length(stem) < utf8::length(w))
      return w;
    return std::string(stem);
  }
  return std::string(drop_last(present_3sg(), 1));
}

std::string Verb::nut() const {
  if (cell(kNut)) return std::string(*cell(kNut));
  std::string_view stem = drop_last(infinitive, 1);
  return concat(stem, h(stem, "nut", "nyt"));
}

std::string Verb::pass_pst() const {
  if (cell(kPassPst)) return std::string(*cell(kPassPst));
  return concat(drop_last(infinitive, 1), "ttiin");
}

std::string Verb::pass_base() const {
  return std::string(without_suffix(pass_pst(), "iin"));
}

void Verb::active(int tense, std::array<std::string, 6>& out) const {
  // The stem of the first and second persons (held in `own` when it is
  // built here); the third persons are written straight into their slots.
  std::string own;
  std::string_view base;
  std::string& third = out[2];
  std::string& third_plural = out[5];
  switch (tense) {
    case 0: {
      base = stems.weak;
      third = present_3sg();
      // A listed third plural is the form itself (olla: ovat).
      if (cell(kP3pl) && (cell(kP3pl)->ends_with("vat") || cell(kP3pl)->ends_with("vät"))) {
        third_plural = *cell(kP3pl);
      } else {
        const std::string& s = stems.strong;
        concat_into(third_plural, {s, h(s, "vat", "vät")});
      }
      break;
    }
    case 1: {
      if (cell(kPst1sg)) {
        base = without_suffix(*cell(kPst1sg), "n");
      } else {
        own = concat(drop_last(infinitive, 1), "i");
        base = own;
      }
      third = cell(kPst3sg) ? *cell(kPst3sg) : base;
      concat_into(third_plural, {third, h(third, "vat", "vät")});
      break;
    }
    case 2: {
      if (cell(kCond3sg)) {
        base = *cell(kCond3sg);
      } else {
        // The conditional -isi- shortens a diphthong (juo- -> joisi, vie- ->
        // veisi) and otherwise replaces a final e or i or a long vowel's
        // second half (tule- -> tulisi, saa- -> saisi, voi- -> voisi).
        std::string_view stem = stems.strong;
        if (stem.ends_with("uo") || stem.ends_with("yö") || stem.ends_with("ie")) {
          std::string_view last = utf8::last_chars(stem, 1);
          own = concat(drop_last(stem, 2), last);
        } else {
          char32_t c = utf8::last_code_point(stem);
          bool doubled = utf8::length(stem) >= 2 &&
                         utf8::last_chars(stem, 1) == utf8::first_chars(utf8::last_chars(stem, 2), 1);
          if (c == U'e' || c == U'i' || doubled) stem = drop_last(stem, 1);
          own = stem;
        }
        own += "isi";
        base = own;
      }
      third = base;
      concat_into(third_plural, {base, h(base, "vat", "vät")});
      break;
    }
    default: {
      if (cell(kPot3sg)) {
        base = without_suffix(*cell(kPot3sg), "e");
      } else {
        own = concat(drop_last(stems.nut, 2), "e");
        base = own;
      }
      concat_into(third, {base, "e"});
      // A listed potential may have its own vowels: olla -> lienevät.
      concat_into(third_plural, {base, h(base, "vat", "vät")});
      break;
    }
  }
  for (int slot : {0, 1, 3, 4}) concat_into(out[slot], {base, kPersonEndings[slot]});
}

std::string Verb::passive(int tense) const {
  switch (tense) {
    case 0:
      if (cell(kPassPrs)) return std::string(*cell(kPassPrs));
      return concat(drop_last(infinitive, 1), h(drop_last(infinitive, 1), "taan", "tään"));
    case 1: return pass_pst();
  }
  const std::string& base = stems.pass_base;
  const bool back = stems.pass_base_back;
  return concat(base, tense == 2 ? (back ? "aisiin" : "äisiin") : (back ? "aneen" : "äneen"));
}

std::string Verb::participle(bool past, bool passive) const {
  if (passive) {
    const std::string& base = stems.pass_base;
    const bool back = stems.pass_base_back;
    return concat(base, past ? (back ? "u" : "y") : (back ? "ava" : "ävä"));
  }
  if (past) return stems.nut;
  const std::string& s = stems.strong;
  return concat(s, h(s, "va", "vä"));
}

std::array<std::optional<std::string>, 5> Verb::imperative() const {
  std::array<std::optional<std::string>, 5> out;
  out[0] = cell(kImp2sg) ? std::string(*cell(kImp2sg)) : stems.weak;
  // The k-imperative hangs on the consonant stem: sano-koon, ol-koon,
  // men-köön, juos-koon (the participle's -nut/-lut/-sut loses its doubled
  // consonant or its n).
  std::string b;
  if (cell(kImp2pl)) {
    std::string_view listed = *cell(kImp2pl);
    b = listed.ends_with("kaa") ? without_suffix(listed, "kaa") : without_suffix(listed, "kää");
  } else {
    std::string_view stem = drop_last(stems.nut, 2);
    if (utf8::last_code_point(stem) == U'n') {
      stem = drop_last(stem, 1);
    } else if (utf8::length(stem) >= 2 &&
               utf8::last_chars(stem, 1) == utf8::first_chars(utf8::last_chars(stem, 2), 1)) {
      stem = drop_last(stem, 1);
    }
    b = stem;
  }
  const bool back = model::back_stem(b, infinitive);
  out[1] = concat(b, back ? "koon" : "köön");
  out[2] = concat(b, back ? "kaamme" : "käämme");
  out[3] = concat(b, back ? "kaa" : "kää");
  out[4] = concat(b, back ? "koot" : "kööt");
  return out;
}

void perfect_row(const std::array<std::string_view, 6>& auxiliaries, std::string_view participle,
                 std::array<std::string, 6>& out) {
  std::string plural = concat(drop_last(participle, 2), "eet");
  for (std::size_t i = 0; i < 6; ++i) {
    concat_into(out[i], {auxiliaries[i], " ", i < 3 ? participle : std::string_view(plural)});
  }
}

Table Table::build(const Verb& verb) {
  Table t;
  t.infinitive = verb.infinitive;
  verb.active(0, t.present);
  verb.active(1, t.past);
  verb.active(2, t.conditional);
  verb.active(3, t.potential);
  t.imperative = verb.imperative();
  t.present_passive = verb.passive(0);
  t.past_passive = verb.passive(1);
  t.conditional_passive = verb.passive(2);
  t.potential_passive = verb.passive(3);
  const std::string& pb = verb.stems.pass_base;
  t.imperative_passive = concat(pb, verb.stems.pass_base_back ? "akoon" : "äköön");
  t.present_participle = verb.participle(false, false);
  t.past_participle = verb.participle(true, false);
  t.present_passive_participle = verb.participle(false, true);
  t.past_passive_participle = verb.participle(true, true);
  perfect_row(kOllaPresent, verb.stems.nut, t.perfekti);
  perfect_row(kOllaPast, verb.stems.nut, t.pluskvamperfekti);
  return t;
}

}  // namespace zelvo::fin
