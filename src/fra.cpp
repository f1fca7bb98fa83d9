/*
 * Builds a full French conjugation table for one verb and exposes it to Python as a class.
 * Verb::from_infinitive strips a leading reflexive pronoun (and a following en), then sorts the
 * verb into a regular -er, -ir or -dre group built from the ending rows below, or into a lexical
 * group whose forms come from the embedded lexicon row whose lemma is the longest match on the
 * word's ending. conjugate maps person and number to a slot from 0 to 5, takes the bare form from
 * regular_cell or lexical_cell, and cliticize adds the reflexive pronoun. Table::build fills the
 * simple tenses, then makes each compound cell from the matching simple tense of être or avoir,
 * built once and cached, followed by the past participle.
 */
#include "fra.hpp"

#include <unordered_map>

#include "python/record.hpp"

#include <algorithm>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "unicode.hpp"
#include "text.hpp"

namespace zelvo::fra {

namespace {

using Row = std::array<std::string_view, 6>;

// Each row is indexed by the slot from slot_of, in the order je, tu, il/elle, nous, vous,
// ils/elles.
constexpr Row kPresentEr = {"e", "es", "e", "ons", "ez", "ent"};
constexpr Row kPresentIr = {"is", "is", "it", "issons", "issez", "issent"};
// The empty third-singular ending gives the bare stem: "vend" + "" is "il vend".
constexpr Row kPresentDre = {"s", "s", "", "ons", "ez", "ent"};
constexpr Row kImperfect = {"ais", "ais", "ait", "ions", "iez", "aient"};  // also conditional
constexpr Row kImperfectIr = {"issais", "issais", "issait", "issions", "issiez", "issaient"};
// Future endings are added after the -er stem plus "er", after the whole -ir infinitive, after the
// -dre infinitive minus its e, or after a lexical future stem.
constexpr Row kFuture = {"ai", "as", "a", "ons", "ez", "ont"};
// Passé simple of -er verbs, and of lexicon rows whose first singular ends in "ai"; kPastI serves
// -ir and -dre verbs.
constexpr Row kPastA = {"ai", "as", "a", "âmes", "âtes", "èrent"};
constexpr Row kPastI = {"is", "is", "it", "îmes", "îtes", "irent"};
constexpr Row kSubjunctive = {"e", "es", "e", "ions", "iez", "ent"};
constexpr Row kSubjunctiveIr = {"isse", "isses", "isse", "issions", "issiez", "issent"};
// Imperfect subjunctive rows: the a-series pairs with kPastA and the i-series with kPastI.
constexpr Row kSubjImperfectA = {"asse", "asses", "ât", "assions", "assiez", "assent"};
constexpr Row kSubjImperfectI = {"isse", "isses", "ît", "issions", "issiez", "issent"};

// Compound tenses take être for these (whole infinitive), and for every
// pronominal verb.
constexpr std::string_view kEtreVerbs[] = {
    "aller",      "arriver",   "venir",        "devenir",      "redevenir", "revenir",
    "parvenir",   "survenir",  "advenir",      "intervenir",   "provenir",  "obvenir",
    "bienvenir",  "entrer",    "rentrer",      "sortir",       "ressortir", "partir",
    "repartir",   "monter",    "remonter",     "descendre",    "redescendre", "rester",
    "retourner",  "tomber",    "retomber",     "passer",       "naître",    "renaître",
    "mourir",     "remourir",  "décéder",      "apparaître",   "réapparaître",
    "échoir",
    // the same verbs in the spelling without the circumflex
    "naitre",     "renaitre",  "apparaitre",   "réapparaitre",
};

// Pronominal verbs whose pronoun is an indirect object (plaire à soi,
// se parler = parler l'un à l'autre): the participle stays invariable
// (ils se sont plu, nous nous sommes parlé, elles se sont demandé).
constexpr std::string_view kInvariableReflexive[] = {
    "plaire",    "complaire", "déplaire", "rire",    "sourire",    "nuire",
    "suffire",   "mentir",    "succéder", "ressembler", "parler", "téléphoner",
    "demander",  "répondre",  "survivre",
};

// -eler / -eter verbs that take è instead of doubling the consonant
// (gèle, achète), alone or after one of the prefixes below.
constexpr std::string_view kGrave[] = {
    "geler",   "peler",    "celer",     "harceler", "ciseler",  "démanteler",
    "écarteler", "marteler", "modeler", "acheter",  "corseter", "crocheter",
    "fureter", "fileter",  "haleter",   "craqueter", "paqueter",
};
// The empty prefix admits the listed verb itself; a prefix must match exactly, so "racheter" (r +
// acheter) qualifies but any other letters before "acheter" do not.
constexpr std::string_view kGravePrefixes[] = {"", "r", "re", "em", "dé", "con", "sur", "ré", "décon"};

// -ir verbs of the finir type although a lexicon family ends them.
constexpr std::string_view kIrRegular[] = {
    "asservir", "assortir", "impartir", "rassortir", "réassortir", "répartir", "épaissir",
};
// An -ir infinitive ending in one of these goes to the lexicon unless it also ends in a kIrRegular
// verb: "répartir" ends in "partir" but stays a regular -ir verb.
constexpr std::string_view kIrLexical[] = {
    "partir", "sortir",   "dormir",   "servir",   "mentir", "sentir",  "repentir",
    "tenir",  "venir",    "courir",   "mourir",   "ouvrir", "couvrir", "offrir",
    "souffrir", "cueillir", "saillir", "faillir", "bouillir", "fuir",  "vêtir",
    "quérir", "gésir",    "ouïr",     "férir",    "haïr",   "issir",
};

// Verbs whose h is aspirated: no elision (je me hâte, il se hait).
constexpr std::string_view kAspiratedH[] = {
    "haïr",   "hacher",   "haleter", "hanter",   "happer", "harceler", "harnacher", "hausser",
    "hâter",  "héler",    "hennir",  "hérisser", "heurter", "hisser",  "hocher",    "hurler",
    "hasarder", "hâler",  "haler",   "harasser", "handicaper", "hiérarchiser", "houspiller",
    "huer",   "honnir",
};

// False for an empty list; otherwise true as soon as one ending closes the word.
bool ends_with_any(std::string_view word, std::span<const std::string_view> endings) {
  return std::any_of(endings.begin(), endings.end(),
                     [&](std::string_view e) { return word.ends_with(e); });
}

// Compares decoded code points, so accented vowels must be decoded from UTF-8 first; h does not
// count.
bool is_vowel(char32_t c) {
  constexpr std::u32string_view kVowels = U"aeiouyàâéèêëîïôûü";
  return kVowels.find(c) != std::u32string_view::npos;
}

// Decodes the UTF-8 text so that accented vowels count.
bool has_vowel(std::string_view text) {
  for (char32_t c : utf8::code_points(text)) {
    if (is_vowel(c)) return true;
  }
  return false;
}

// The text after one blank, if it starts with one (the frame leaves no
// more than one between words and none at the ends).
std::string_view after_blank(std::string_view text) {
  // Removes at most one blank.
  if (text.starts_with(' ')) text.remove_prefix(1);
  return text;
}

// For "racheter" the kGrave verb "acheter" leaves the prefix "r", which is listed, so the result
// is true; "jeter" matches no entry, so mute_stem doubles its t instead.
bool keeps_single_consonant(std::string_view infinitive) {
  for (std::string_view verb : kGrave) {
    if (!infinitive.ends_with(verb)) continue;
    std::string_view prefix = infinitive.substr(0, infinitive.size() - verb.size());
    for (std::string_view p : kGravePrefixes) {
      if (prefix == p) return true;
    }
  }
  return false;
}

// Whether the letter that ends at byte `end` is a vowel, the u of qu and gu
// excepted: an e after it is then no mute e (tweete, not tweette), while
// étiquette and empaquète alternate as usual.
bool vowel_before(std::string_view s, std::size_t end) {
  // At byte 0 there is no letter before.
  if (end == 0) return false;
  utf8::Decoded c = utf8::decode_before(s, end);
  if (!is_vowel(c.code_point)) return false;
  // The byte two back is tested as a single ASCII byte, so the u of "qu" or "gu" counts as part of
  // a consonant.
  if (c.code_point == U'u' && end >= 2 && (s[end - 2] == 'q' || s[end - 2] == 'g')) return false;
  return true;
}

// The last plain vowel of a passé simple base with a circumflex (fî-, vîn-,
// reçû-); a vowel that already carries one (crû-, ouï-) stops the scan.
std::string circumflexed(std::string_view base) {
  // Walks back one code point at a time: for "vin" it skips the n and turns the i into î, giving
  // "vîn"; a base with no vowel comes back unchanged.
  std::size_t end = base.size();
  while (end > 0) {
    utf8::Decoded c = utf8::decode_before(base, end);
    std::string_view hatted;
    switch (c.code_point) {
      case U'a': hatted = "â"; break;
      case U'e': hatted = "ê"; break;
      case U'i': hatted = "î"; break;
      case U'o': hatted = "ô"; break;
      case U'u': hatted = "û"; break;
      // A vowel that already has an accent of this kind, ï included, ends the scan without a
      // change.
      case U'â': case U'ê': case U'î': case U'ï': case U'ô': case U'û':
        return std::string(base);
      default: break;
    }
    if (!hatted.empty()) {
      // Joins the text before the vowel, the accented vowel and the rest of the base.
      std::string out(base.substr(0, end - c.length));
      out += hatted;
      out += base.substr(end);
      return out;
    }
    end -= c.length;
  }
  return std::string(base);
}

// Person plus three times number gives the table slot; person_of and number_of below turn a slot
// back into these two values.
int slot_of(Person person, Number number) {
  return static_cast<int>(person) + 3 * static_cast<int>(number);
}

// The name under which the lexicon text is stored in the embedded data.
constexpr std::string_view kLexiconPath = "fra/lexicon.tsv";

}  // namespace

// ---- Lexicon -------------------------------------------------------------

std::optional<LexEntry> parse_entry(std::span<const std::string_view> fields) {
  // Field 0 is the lemma; fields 1 to 11 are required: six present forms, the singular and plural
  // subjunctive stems, the first-singular passé simple, the future stem and the past participle.
  if (fields.size() < 12) return std::nullopt;
  LexEntry e;
  for (std::size_t i = 0; i < 6; ++i) e.present[i] = fields[1 + i];
  e.subj_sg = fields[7];
  e.subj_pl = fields[8];
  e.ps1 = fields[9];
  e.fut_stem = fields[10];
  e.pp = fields[11];
  auto optional_field = [&](std::size_t i) -> std::optional<std::string_view> {
    // A field past the end of the row, or one holding a dash, is treated as absent.
    if (i >= fields.size() || lexicon::is_dash(fields[i])) return std::nullopt;
    return fields[i];
  };
  e.impf_stem = optional_field(12);
  e.prsp = optional_field(13);
  if (auto subj = optional_field(14)) {
    auto forms = lexicon::split(*subj, ',');
    // A subjunctive override without exactly six forms rejects the whole row, so lexical() skips
    // it.
    if (forms.size() != 6) return std::nullopt;
    e.subj6.emplace();
    std::copy(forms.begin(), forms.end(), e.subj6->begin());
  }
  if (auto imp = optional_field(15)) {
    auto forms = lexicon::split(*imp, ',');
    // The imperative override must give exactly three forms: tu, nous, vous.
    if (forms.size() != 3) return std::nullopt;
    e.imp3.emplace();
    std::copy(forms.begin(), forms.end(), e.imp3->begin());
  }
  return e;
}

std::optional<Lexical> lexical(std::string_view word) {
  // Every lemma with its well-formed rows in file order (a malformed row is
  // skipped), made on first use.
  static const std::unordered_map<std::string_view, std::vector<LexEntry>> index = [] {
    std::unordered_map<std::string_view, std::vector<LexEntry>> map;
    lexicon::for_each_line(embedded::text(kLexiconPath), [&](std::string_view line) {
      // The lemma is the text before the first tab; the row is split again into fields for
      // parsing.
      std::string_view lemma = line.substr(0, line.find('\t'));
      if (lemma.empty()) return;
      auto fields = lexicon::split_fields(line);
      // Rows that share a lemma collect in file order; callers read only the first one through
      // entries.front().
      if (auto entry = parse_entry(fields)) map[lemma].push_back(*entry);
    });
    return map;
  }();
  // The longest lemma that ends the word.
  for (std::size_t start = 0; start < word.size(); ++start) {
    // Starting at 0 tries the whole word first, so the longest lemma wins: for "revenir" (if it is
    // no lemma itself) the loop tries "evenir", then finds "venir" with prefix "re". The empty
    // suffix is never looked up.
    auto it = index.find(word.substr(start));
    if (it == index.end()) continue;
    // The bytes before the matched lemma become the prefix that lexical forms are prepended with.
    return Lexical{std::string(word.substr(0, start)), it->second};
  }
  return std::nullopt;
}

// ---- Analysis ------------------------------------------------------------

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // NotAVerb marks text that cannot be a verb; Unsupported marks a plausible verb this code has no
  // forms for.
  const auto not_a_verb = std::unexpected(Error{Error::Kind::NotAVerb});
  const auto unsupported = std::unexpected(Error{Error::Kind::Unsupported});

  // The frame hands over the citation composed, lower-cased and trimmed,
  // with one blank between words.
  std::string_view word = text;
  bool pronominal = false;
  bool en = false;
  // Tries the straight apostrophe, the typographic one and "se " with its blank; the first that
  // matches ends the loop.
  for (std::string_view pronoun : {"s'", "s\u2019", "se "}) {
    if (word.starts_with(pronoun)) {
      // after_blank also accepts a blank after the apostrophe, as in "s' asseoir".
      word = after_blank(word.substr(pronoun.size()));
      pronominal = true;
      // s' stands only before a vowel or a mute h (s'asseoir, s'habiller;
      // se lever): s'lever is no verb
      if (pronoun != "se " && !word.empty()) {
        // Decodes the first letter so that accented initial vowels are recognised.
        const char32_t first = utf8::decode(word, 0).code_point;
        if (std::u32string_view(U"aeiouyàâèéêîôûh").find(first) == std::u32string_view::npos) {
          return not_a_verb;
        }
      }
      // s'en aller: the pronoun en, a word of its own, between s' and the
      // verb (s'enfuir is one word and keeps its en).
      if (pronoun != "se " && word.starts_with("en") &&
          (word.size() == 2 || word[2] == ' ')) {
        // "s'en aller" leaves the word "aller" with en set; "s'enfuir" fails the blank test and
        // keeps "enfuir" whole.
        word = after_blank(word.substr(2));
        en = true;
      }
      break;
    }
  }
  // A whole text "se" is the pronoun with nothing after it.
  if (word.empty() || (!pronominal && word == "se")) return not_a_verb;
  // Any blank or apostrophe left at this point means more than one word, which is rejected.
  for (char32_t c : utf8::code_points(word)) {
    if (c == U' ' || c == U'\'' || c == U'\u2019') return not_a_verb;
  }

  Verb verb;
  verb.infinitive = std::string(word);
  verb.pronominal = pronominal;
  verb.en = en;

  // Set when the ending looks regular but the verb's forms must come from the lexicon.
  bool needs_lexicon = false;
  if (word.ends_with("er")) {
    // Among -er verbs only aller, raller and anything ending in "envoyer" are irregular.
    needs_lexicon = word == "aller" || word == "raller" || word.ends_with("envoyer");
    verb.group = Group::Er;
  } else if (word.ends_with("ir")) {
    // Every -oir verb needs the lexicon; the bare text "ir" stays regular and is rejected below
    // because its stem "" has no vowel.
    needs_lexicon = word != "ir" && (word.ends_with("oir") || (!ends_with_any(word, kIrRegular) &&
                                                               ends_with_any(word, kIrLexical)));
    verb.group = Group::Ir;
  } else {
    // Endings other than -er and -ir try the lexicon first; failing that, only -dre verbs other
    // than -oudre are conjugated by rule, and all others are Unsupported.
    if (auto found = lexical(word)) {
      verb.group = Group::Lexical;
      verb.prefix = std::move(found->prefix);
      verb.entries = std::move(found->entries);
      return verb;
    }
    if (!(word.ends_with("dre") && !word.ends_with("oudre"))) return unsupported;
    verb.group = Group::Dre;
  }
  if (needs_lexicon) {
    auto found = lexical(word);
    if (!found) return unsupported;
    verb.group = Group::Lexical;
    verb.prefix = std::move(found->prefix);
    verb.entries = std::move(found->entries);
    return verb;
  }
  // Removes the last two bytes: "er", "ir" or "re", so "vendre" gives "vend".
  verb.stem = std::string(word.substr(0, word.size() - 2));
  // Rejects "ir", "brer" and similar words whose stem has no vowel.
  if (!has_vowel(verb.stem)) return not_a_verb;
  if (verb.group == Group::Er) {
    // Both stems are computed once here because the present, subjunctive, imperative and future
    // rows all reuse them.
    verb.muted_ = verb.mute_stem(false);
    verb.muted_future_ = verb.mute_stem(true);
  }
  return verb;
}

// ---- Stems and joining ---------------------------------------------------

std::string Verb::mute_stem(bool future) const {
  std::string_view s = stem;
  // paie, emploie, essuie (also in the future: paierai)
  if (s.size() >= 2 && s.back() == 'y') {
    char before = s[s.size() - 2];
    if (before == 'a' || before == 'o' || before == 'u') return text::concat(s.substr(0, s.size() - 1), "i");
  }
  // appelle, jette
  if ((s.ends_with("el") || s.ends_with("et")) && !vowel_before(s, s.size() - 2) &&
      !keeps_single_consonant(infinitive)) {
    return text::concat(s, s.substr(s.size() - 1));
  }
  // lève, cède, sèvre, lègue: the vowel before the final consonant group
  // becomes è.  Walk back over the group one consonant unit at a time.
  std::size_t end = s.size();
  std::string_view units[2];
  std::size_t count = 0;
  while (end > 0) {
    utf8::Decoded c = utf8::decode_before(s, end);
    std::size_t start = end - c.length;
    char before = end >= 2 ? s[end - 2] : '\0';
    // qu and gu count as one unit only when they end the stem: "légu" yields the unit "gu" and
    // then stops at é.
    if (count == 0 && end == s.size() && c.code_point == U'u' && (before == 'q' || before == 'g')) {
      start = end - 2;  // qu, gu
    } else if (is_vowel(c.code_point)) {
      break;
    } else if ((c.code_point == U'h' && (before == 'c' || before == 'p' || before == 't')) ||
               (c.code_point == U'n' && before == 'g')) {
      start = end - 2;  // ch, ph, th, gn
    }
    std::string_view unit = s.substr(start, end - start);
    // A unit holding an apostrophe, hyphen, f, w, x or ç blocks the change and returns the stem as
    // it is.
    if (unit.find_first_of("'-fwx") != std::string_view::npos || unit.find("ç") != std::string_view::npos) {
      return std::string(s);
    }
    if (count < 2) units[count] = unit;
    ++count;
    end = start;
  }
  // A stem ending in a vowel, or made only of consonants before the group, stays unchanged.
  if (count == 0 || end == 0) return std::string(s);
  auto liquid = [](std::string_view u) { return u == "r" || u == "l"; };
  // One consonant unit, or two whose last is r or l and whose first is not: "sevr" has units "r"
  // and "v", so it becomes "sèvr".
  bool shape = count == 1 || (count == 2 && liquid(units[0]) && !liquid(units[1]));
  if (!shape) return std::string(s);
  utf8::Decoded v = utf8::decode_before(s, end);
  // An e changes only if no vowel precedes it; an é changes only outside the future, so "céd"
  // gives "cèd" in the present but keeps "céd" for "céderai".
  if ((v.code_point == U'e' && !vowel_before(s, end - v.length)) ||
      (v.code_point == U'é' && !future)) {
    return text::concat(s.substr(0, end - v.length), "è", s.substr(end));
  }
  return std::string(s);
}

std::string Verb::attach(std::string_view stem, std::string_view ending) {
  // Before an ending in a, o or â, a final g takes an e and a final c becomes ç, which keeps the
  // consonant soft.
  bool back_vowel = ending.starts_with("a") || ending.starts_with("o") || ending.starts_with("â");
  if (back_vowel && !stem.empty()) {
    if (stem.back() == 'g') return text::concat(stem, "e", ending);        // mangeons
    if (stem.back() == 'c') return text::concat(stem.substr(0, stem.size() - 1), "ç", ending);  // commençons
  }
  return text::concat(stem, ending);
}

bool Verb::elides(std::string_view form) const {
  // The first code point decides; an empty form never elides.
  if (form.empty()) return false;
  char32_t first = utf8::decode(form, 0).code_point;
  constexpr std::u32string_view kElidingVowels = U"aeiouyàâèéêîôû";
  if (kElidingVowels.find(first) != std::u32string_view::npos) return true;
  // An initial h elides unless the infinitive is longer than four bytes and ends in a kAspiratedH
  // verb.
  if (first == U'h') return !(infinitive.size() > 4 && ends_with_any(infinitive, kAspiratedH));
  return false;
}

std::string Verb::cliticize(std::string form, Person person, Number number) const {
  // Forms without a pronoun, and dash cells, pass through unchanged, so a missing form never gets
  // a pronoun.
  if (!pronominal || form == kDash) return form;
  int slot = slot_of(person, number);
  if (en) {
    // With en, the pronoun and en form one fixed string per slot: "s'en" + " va".
    constexpr std::string_view kWithEn[] = {"m'en", "t'en", "s'en", "nous en", "vous en", "s'en"};
    return text::concat(kWithEn[slot], " ", form);
  }
  constexpr std::string_view kPronouns[] = {"me", "te", "se", "nous", "vous", "se"};
  std::string_view pronoun = kPronouns[slot];
  // Only the two-letter pronouns elide: "me" before "assieds" gives "m'assieds"; nous and vous
  // always take a blank.
  if (pronoun.size() == 2 && elides(form)) return text::concat(pronoun.substr(0, 1), "'", form);
  return text::concat(pronoun, " ", form);
}

// ---- Simple tenses -------------------------------------------------------

std::string Verb::imperfect_stem() const {
  const LexEntry& e = entries.front();
  // Without an override, the nous present minus "ons" is used: "venons" gives "ven"; a dash
  // present has no "ons" and stays a dash.
  if (e.impf_stem) return std::string(*e.impf_stem);
  std::string_view p = e.present[3];
  if (p.ends_with("ons")) p.remove_suffix(3);
  return std::string(p);
}

std::string Verb::regular_cell(Tense tense, int slot) const {
  // The endings e, es and ent take the muted stem and the others the plain one: "appelle" but
  // "appelons".
  auto mutes = [](std::string_view ending) { return ending.starts_with("e") && ending != "ez"; };
  switch (group) {
    case Group::Er:
      switch (tense) {
        case Tense::Present: {
          std::string_view e = kPresentEr[slot];
          return attach(mutes(e) ? muted_ : stem, e);
        }
        case Tense::Imperfect: return attach(stem, kImperfect[slot]);
        case Tense::PastHistoric: return attach(stem, kPastA[slot]);
        // The future uses the future muted stem plus "er": "appell" gives "appellerai" and "céd"
        // gives "céderai".
        case Tense::Future: return text::concat(muted_future_, "er", kFuture[slot]);
        case Tense::Conditional: return text::concat(muted_future_, "er", kImperfect[slot]);
        case Tense::SubjunctivePresent: {
          std::string_view e = kSubjunctive[slot];
          return attach(mutes(e) ? muted_ : stem, e);
        }
        case Tense::SubjunctiveImperfect: return attach(stem, kSubjImperfectA[slot]);
      }
      break;
    case Group::Ir:
      switch (tense) {
        case Tense::Present: return text::concat(stem, kPresentIr[slot]);
        case Tense::Imperfect: return text::concat(stem, kImperfectIr[slot]);
        case Tense::PastHistoric: return text::concat(stem, kPastI[slot]);
        case Tense::Future: return text::concat(infinitive, kFuture[slot]);
        case Tense::Conditional: return text::concat(infinitive, kImperfect[slot]);
        case Tense::SubjunctivePresent: return text::concat(stem, kSubjunctiveIr[slot]);
        case Tense::SubjunctiveImperfect: return text::concat(stem, kSubjImperfectI[slot]);
      }
      break;
    case Group::Dre: {
      // The -dre future stem is the infinitive minus its e: "vendr" + "ai".
      std::string_view future_stem = std::string_view(infinitive).substr(0, infinitive.size() - 1);
      switch (tense) {
        case Tense::Present: return text::concat(stem, kPresentDre[slot]);
        case Tense::Imperfect: return text::concat(stem, kImperfect[slot]);
        case Tense::PastHistoric: return text::concat(stem, kPastI[slot]);
        case Tense::Future: return text::concat(future_stem, kFuture[slot]);
        case Tense::Conditional: return text::concat(future_stem, kImperfect[slot]);
        case Tense::SubjunctivePresent: return text::concat(stem, kSubjunctive[slot]);
        case Tense::SubjunctiveImperfect: return text::concat(stem, kSubjImperfectI[slot]);
      }
      break;
    }
    case Group::Lexical: break;
  }
  // Reached only for Group::Lexical, which conjugate sends to lexical_cell instead.
  return std::string(kDash);
}

std::string Verb::lexical_cell(Tense tense, int slot) const {
  const LexEntry& e = entries.front();
  const std::string dash(kDash);
  // A present form that does not exist masks the slot in every tense.
  if (e.present[slot] == kDash) return dash;
  // A derived stem that does not exist gives no form, never "—ait".
  auto with_prefix = [&](std::string_view stem, std::string_view ending) {
    // Also turns a dash imperfect stem or future stem into a dash instead of a dash followed by an
    // ending.
    return stem == kDash ? dash : text::concat(prefix, stem, ending);
  };
  switch (tense) {
    case Tense::Present: return with_prefix(e.present[slot], "");
    case Tense::Imperfect: return with_prefix(imperfect_stem(), kImperfect[slot]);
    case Tense::Future: return with_prefix(e.fut_stem, kFuture[slot]);
    case Tense::Conditional: return with_prefix(e.fut_stem, kImperfect[slot]);
    case Tense::SubjunctivePresent:
      // A six-form override is used as it stands; otherwise nous and vous take the plural stem and
      // the other slots the singular one.
      if (e.subj6) return with_prefix((*e.subj6)[slot], "");
      return with_prefix(slot == 3 || slot == 4 ? e.subj_pl : e.subj_sg, kSubjunctive[slot]);
    case Tense::PastHistoric:
    case Tense::SubjunctiveImperfect: break;
  }
  // Without a passé simple form, both the past historic and the imperfect subjunctive are dashes.
  if (e.ps1 == kDash) return dash;
  bool past = tense == Tense::PastHistoric;
  // A first singular in "ai" loses those two letters and takes the a-series rows.
  if (e.ps1.ends_with("ai")) {
    std::string_view stem = e.ps1.substr(0, e.ps1.size() - 2);
    return text::concat(prefix, stem, past ? kPastA[slot] : kSubjImperfectA[slot]);
  }
  // The s-series: fis fis fit fîmes fîtes firent; fisse … fît … fissent.
  std::string_view base = e.ps1;
  // For "vins" the base is "vin": "vint", "vînmes", "vînrent" come out as vint, vînmes, vinrent,
  // and the subjunctive gives "vinsse" and, in slot 2, "vînt".
  if (base.ends_with("s")) base.remove_suffix(1);
  std::string form;
  if (past) {
    switch (slot) {
      case 0: case 1: form = e.ps1; break;
      case 2: form = text::concat(base, "t"); break;
      case 3: form = circumflexed(base) + "mes"; break;
      case 4: form = circumflexed(base) + "tes"; break;
      default: form = text::concat(base, "rent"); break;
    }
  } else {
    constexpr std::string_view kEndings[] = {"se", "ses", "", "sions", "siez", "sent"};
    form = slot == 2 ? circumflexed(base) + "t" : text::concat(e.ps1, kEndings[slot]);
  }
  // The lexical prefix goes before the whole form: "re" + "vins".
  return prefix + form;
}

std::string Verb::conjugate(Tense tense, Person person, Number number) const {
  int slot = slot_of(person, number);
  // Every group yields a bare form first; cliticize then adds the reflexive pronoun.
  std::string form = group == Group::Lexical ? lexical_cell(tense, slot) : regular_cell(tense, slot);
  return cliticize(std::move(form), person, number);
}

// ---- Imperative and non-finite forms ------------------------------------

std::optional<std::string> Verb::imperative_bare(Person person, Number number) const {
  int index;
  // Only tu, nous and vous have an imperative; every other person gets nullopt.
  if (person == Person::Second && number == Number::Singular) {
    index = 0;
  } else if (person == Person::First && number == Number::Plural) {
    index = 1;
  } else if (person == Person::Second && number == Number::Plural) {
    index = 2;
  } else {
    return std::nullopt;
  }
  switch (group) {
    case Group::Er:
      // tu uses the muted stem with "e" and no s: "appelle", "mange".
      if (index == 0) return attach(muted_, "e");
      return attach(stem, index == 1 ? "ons" : "ez");
    case Group::Ir: {
      constexpr std::string_view kEndings[] = {"is", "issons", "issez"};
      return text::concat(stem, kEndings[index]);
    }
    case Group::Dre: {
      constexpr std::string_view kEndings[] = {"s", "ons", "ez"};
      return text::concat(stem, kEndings[index]);
    }
    case Group::Lexical: break;
  }
  // Only the lexical group reaches this point; a three-form override takes precedence over the
  // present forms.
  const LexEntry& e = entries.front();
  std::string_view form;
  if (e.imp3) {
    form = (*e.imp3)[index];
  } else if (index == 0) {
    // tu ouvre, va: the -s of -es and of vas falls
    form = e.present[1];
    // Only "vas" and forms ending in "es" lose their s: "ouvres" gives "ouvre", while "fais" keeps
    // its s.
    if (form == "vas") {
      form = "va";
    } else if (form.ends_with("es")) {
      form.remove_suffix(1);
    }
  } else {
    // nous and vous are taken from the present forms in slots 3 and 4.
    form = e.present[index == 1 ? 3 : 4];
  }
  if (form == kDash) return std::nullopt;
  return text::concat(prefix, form);
}

std::optional<std::string> Verb::imperative(Person person, Number number) const {
  auto bare = imperative_bare(person, number);
  // A missing imperative stays missing, and a non-pronominal verb keeps its bare form.
  if (!bare || !pronominal) return bare;
  // va-t'en, allons-nous-en, allez-vous-en
  static constexpr std::string_view kPronouns[2][3] = {{"-toi", "-nous", "-vous"},
                                                       {"-t'en", "-nous-en", "-vous-en"}};
  // A singular imperative is always tu, so singular maps to 0, first plural to 1 and second plural
  // to 2: "lève" + "-toi".
  const std::size_t i = number == Number::Singular ? 0 : person == Person::First ? 1 : 2;
  return text::concat(*bare, kPronouns[en ? 1 : 0][i]);
}

std::string Verb::past_participle() const {
  switch (group) {
    // Regular participles add é, i or u to the stem: "chanté", "fini", "vendu".
    case Group::Er: return text::concat(stem, "é");
    case Group::Ir: return text::concat(stem, "i");
    case Group::Dre: return text::concat(stem, "u");
    case Group::Lexical: break;
  }
  const LexEntry& e = entries.front();
  if (e.pp == kDash) return std::string(kDash);
  return text::concat(prefix, e.pp);
}

std::string Verb::present_participle() const {
  std::string form;
  switch (group) {
    // attach keeps the consonant soft: "mangeant", "commençant".
    case Group::Er: form = attach(stem, "ant"); break;
    case Group::Ir: form = text::concat(stem, "issant"); break;
    case Group::Dre: form = text::concat(stem, "ant"); break;
    case Group::Lexical: {
      const LexEntry& e = entries.front();
      // A participle given in the row is complete and gets no "ant"; otherwise the imperfect stem
      // plus "ant" is used, and a dash stem gives a dash.
      std::string base = e.prsp ? std::string(*e.prsp) : imperfect_stem();
      if (base == kDash) return std::string(kDash);
      form = e.prsp ? text::concat(prefix, base) : text::concat(prefix, base, "ant");
      break;
    }
  }
  // Pronominal verbs take "s'en", an elided "s'" or "se" before the participle.
  if (!pronominal) return form;
  if (en) return text::concat("s'en ", form);
  return elides(form) ? text::concat("s'", form) : text::concat("se ", form);
}

std::string Verb::full_infinitive() const {
  // Rebuilds the citation with its pronoun: "s'asseoir", "se lever", "s'en aller".
  if (!pronominal) return infinitive;
  if (en) return text::concat("s'en ", infinitive);
  return elides(infinitive) ? text::concat("s'", infinitive) : text::concat("se ", infinitive);
}

bool Verb::takes_etre() const {
  // Every pronominal verb takes être; other verbs need an exact match on the list, so a prefixed
  // verb counts only if it is listed itself.
  return pronominal || std::find(std::begin(kEtreVerbs), std::end(kEtreVerbs), infinitive) !=
                           std::end(kEtreVerbs);
}

// ---- The table -----------------------------------------------------------

namespace {

using SixRow = std::array<std::string, 6>;
using Tenses = std::array<SixRow, 7>;

// The index into this array is also cast to the Tense of that row, so the order must follow that
// of Tense.
constexpr SixRow Table::*kSimple[] = {
    &Table::present,    &Table::imperfect,           &Table::past_historic,
    &Table::future,     &Table::conditional,         &Table::subjunctive_present,
    &Table::subjunctive_imperfect,
};
// Row k pairs with simple tense k of the auxiliary: passé composé with the present,
// plus-que-parfait with the imperfect, and so on.
constexpr SixRow Table::*kCompound[] = {
    &Table::passe_compose,     &Table::plus_que_parfait, &Table::passe_anterieur,
    &Table::futur_anterieur,   &Table::conditionnel_passe, &Table::subjonctif_passe,
    &Table::subjonctif_plus_que_parfait,
};

// Inverse of slot_of: slot 4 gives person 1 and number 1.
Person person_of(int slot) { return static_cast<Person>(slot % 3); }
Number number_of(int slot) { return static_cast<Number>(slot / 3); }

// The simple tenses of être or avoir, which every compound cell pairs with
// its participle.  They come from the lexicon rows like any other verb and
// are built once.
Tenses auxiliary_tenses(std::string_view infinitive) {
  // Each row has seven tenses by six slots; if the auxiliary cannot be parsed, every cell is a
  // dash.
  Tenses out;
  auto verb = Verb::from_infinitive(infinitive);
  for (std::size_t k = 0; k < out.size(); ++k) {
    for (int slot = 0; slot < 6; ++slot) {
      out[k][slot] = verb ? verb->conjugate(static_cast<Tense>(k), person_of(slot), number_of(slot))
                          : std::string(kDash);
    }
  }
  return out;
}

const Tenses& auxiliary_forms(bool etre) {
  // Function-local statics: each auxiliary is conjugated once, on first call.
  static const Tenses kEtre = auxiliary_tenses("être");
  static const Tenses kAvoir = auxiliary_tenses("avoir");
  return etre ? kEtre : kAvoir;
}

}  // namespace

Table Table::build(const Verb& verb) {
  Table t;
  // The cited infinitive includes its pronoun, for example "se lever".
  t.infinitive = verb.full_infinitive();
  bool etre = verb.takes_etre();
  t.auxiliary = etre ? "être" : "avoir";
  t.present_participle = verb.present_participle();
  t.past_participle = verb.past_participle();
  t.imperative = {verb.imperative(Person::Second, Number::Singular),
                  verb.imperative(Person::First, Number::Plural),
                  verb.imperative(Person::Second, Number::Plural)};
  for (std::size_t k = 0; k < std::size(kSimple); ++k) {
    // The simple tenses fill before the compound loop, which reads t.present to find missing
    // slots.
    for (int slot = 0; slot < 6; ++slot) {
      (t.*kSimple[k])[slot] = verb.conjugate(static_cast<Tense>(k), person_of(slot), number_of(slot));
    }
  }
  const Tenses& aux = auxiliary_forms(etre);
  const std::string& pp = t.past_participle;
  // Only pronominal verbs on the invariable list keep the participle unchanged after être.
  bool invariable = verb.pronominal &&
                    std::find(std::begin(kInvariableReflexive), std::end(kInvariableReflexive),
                              verb.infinitive) != std::end(kInvariableReflexive);
  // The participle after the auxiliary's blank, and its plural; the
  // circumflex of dû, mû, crû is the masculine singular's only (mus).
  const std::string singular_tail = text::concat(" ", pp);
  // û takes two bytes in UTF-8, so "dû" (three bytes) keeps "d" and becomes " dus".
  const std::string plural_tail =
      pp.ends_with("û") ? text::concat(" ", std::string_view(pp).substr(0, pp.size() - 2), "us")
                        : text::concat(" ", pp, "s");
  for (std::size_t k = 0; k < std::size(kCompound); ++k) {
    for (int slot = 0; slot < 6; ++slot) {
      std::string& cell = (t.*kCompound[k])[slot];
      // No participle, or no present form in this slot, leaves the compound cell blank too.
      if (pp == kDash || t.present[slot] == kDash) {
        cell = kDash;
        continue;
      }
      // With être the participle agrees: nous sommes allés, ils se sont lavés.
      const bool agrees = etre && slot >= 3 && !pp.ends_with("s") && !invariable;
      const std::string_view finite = aux[k][slot];
      const std::string_view tail = agrees ? plural_tail : singular_tail;
      if (verb.pronominal) {
        // The pronoun goes before the auxiliary, and "est" elides it: "s'est levé", "nous sommes
        // levés".
        cell = verb.cliticize(text::concat(finite, tail), person_of(slot), number_of(slot));
      } else {
        // Builds the cell in place.
        text::assign_concat(cell, finite, tail);
      }
    }
  }
  return t;
}

// ---- The Python class ----------------------------------------------------

namespace {

using python::attribute;

// Each entry ties a Table member to a Python attribute name and its description.
constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive, as the verb is cited (with \"se\" for a pronominal verb)."),
    attribute<&Table::auxiliary>("auxiliary").means(
        "The auxiliary of the compound tenses, \"avoir\" or \"être\"."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present participle (participe présent)."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle (participe passé), masculine singular."),
    attribute<&Table::imperative>("imperative", "[tu, nous, vous]").means(
        "Imperative: [tu, nous, vous]; None where the verb has no imperative."),
    attribute<&Table::present>("present").means(
        "Present indicative: [je, tu, il/elle, nous, vous, ils/elles]."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect indicative (imparfait): [je, tu, il/elle, nous, vous, ils/elles]."),
    attribute<&Table::past_historic>("past_historic").means(
        "Past historic (passé simple): [je, tu, il/elle, nous, vous, ils/elles]."),
    attribute<&Table::future>("future").means(
        "Simple future (futur simple): [je, tu, il/elle, nous, vous, ils/elles]."),
    attribute<&Table::conditional>("conditional").means(
        "Present conditional (conditionnel présent): [je, tu, il/elle, nous, vous, ils/elles]."),
    attribute<&Table::subjunctive_present>("subjunctive_present").means(
        "Present subjunctive (subjonctif présent): [je, tu, il/elle, nous, vous, ils/elles]."),
    attribute<&Table::subjunctive_imperfect>("subjunctive_imperfect").means(
        "Imperfect subjunctive (subjonctif imparfait): [je, tu, il/elle, nous, vous, ils/elles]."),
    attribute<&Table::passe_compose>("passe_compose").means(
        "Passé composé (present of the auxiliary + past participle): [je, tu, il/elle, nous, vous, ils/elles]."),
    attribute<&Table::plus_que_parfait>("plus_que_parfait").means(
        "Plus-que-parfait (imperfect of the auxiliary + past participle): [je, tu, il/elle, nous, vous, ils/elles]."),
    attribute<&Table::passe_anterieur>("passe_anterieur").means(
        "Passé antérieur (passé simple of the auxiliary + past participle): [je, tu, il/elle, nous, vous, ils/elles]."),
    attribute<&Table::futur_anterieur>("futur_anterieur").means(
        "Futur antérieur (future of the auxiliary + past participle): [je, tu, il/elle, nous, vous, ils/elles]."),
    attribute<&Table::conditionnel_passe>("conditionnel_passe").means(
        "Conditionnel passé (conditional of the auxiliary + past participle): [je, tu, il/elle, nous, vous, ils/elles]."),
    attribute<&Table::subjonctif_passe>("subjonctif_passe").means(
        "Subjonctif passé (present subjunctive of the auxiliary + past participle): [je, tu, il/elle, nous, vous, ils/elles]."),
    attribute<&Table::subjonctif_plus_que_parfait>("subjonctif_plus_que_parfait").means(
        "Subjonctif plus-que-parfait (imperfect subjunctive of the auxiliary + past participle): [je, tu, il/elle, nous, vous, ils/elles]."),
};

}  // namespace

// A verb of the sources, or one that takes its forms from a lexicon row: the
// row's own verb or a prefixed verb on it (revenir = re + venir).  A row is
// matched only by a verb's ending, so a made-up verb that happens to end in
// a row's lemma (zorpvenir) counts too: its forms are those of the row.
bool Language::known(const Verb& verb) {
  // Also true for a made-up verb that attests nothing itself but whose ending matches a lexicon
  // lemma.
  return !verb.entries.empty() || lexicon::attested("fra", verb.infinitive);
}

bool Language::writes(char32_t c) {
  // An accent typed as a combining mark arrives joined to its letter (the
  // frame composes the text first); a mark left over is no French letter.
  return script::is_basic_latin_letter(c) ||
         script::one_of(c, U"àâäçéèêëîïôöùûüÿœæÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ'’-");
}

const python::ClassSpec& Language::class_spec() {
  // Built once, as a constant, from the Table type, the class description and the attribute list.
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "FrenchConjugation",
      "The full conjugation table of one French verb. Rows are\n"
      "[je, tu, il/elle, nous, vous, ils/elles].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::fra
