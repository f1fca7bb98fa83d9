#include "eng.hpp"

#include "python/record.hpp"

#include <algorithm>
#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "unicode.hpp"
#include "text.hpp"

namespace zelvo::eng {

using text::concat;

namespace {

bool is_vowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool is_consonant(char c) { return c >= 'a' && c <= 'z' && !is_vowel(c); }

// The consonants that begin an English syllable, alone or in these clusters.
constexpr std::string_view kOnsets[] = {
    "bl", "br", "ch", "cl", "cr", "dr", "fl", "fr", "gl", "gr", "kn", "ph", "pl", "pr",
    "qu", "sc", "sh", "sk", "sl", "sm", "sn", "sp", "st", "sw", "th", "tr", "tw", "wh",
    "wr", "sch", "scr", "shr", "spl", "spr", "squ", "str", "thr",
};

// One syllable spelt onset + one vowel letter + one consonant: chum, war,
// stir, quiz.  A final c, h, j, q, w, x or y is never doubled.
bool closed_syllable(std::string_view w) {
  if (w.size() < 3) return false;
  const char last = w.back();
  if (!is_consonant(last) || std::string_view("chjqwxy").find(last) != std::string_view::npos) {
    return false;
  }
  if (!is_vowel(w[w.size() - 2])) return false;
  const std::string_view onset = w.substr(0, w.size() - 2);
  if (onset.size() == 1) return is_consonant(onset[0]);
  for (std::string_view o : kOnsets) {
    if (onset == o) return true;
  }
  return false;
}

// Prefixes whose verbs are stressed on the part after them (unpin,
// outwit, prefer, transfer, expel).
constexpr std::string_view kStressedAfter[] = {
    "under", "trans", "over", "out", "dis", "mis", "pre", "sub", "un", "re", "in", "ex",
};

// Whether a single final consonant doubles before -ed and -ing: it does
// after a single stressed vowel, which for a verb the lexicon does not
// know means a one-syllable verb, or the last element of a compound
// (belly-flop) or a prefixed verb (retap, disprefer).
bool doubles_final(std::string_view s) {
  s = s.substr(s.rfind('-') + 1);
  for (int depth = 0; depth < 4; ++depth) {
    if (closed_syllable(s)) return true;
    bool stripped = false;
    for (std::string_view p : kStressedAfter) {
      if (s.size() > p.size() + 2 && s.starts_with(p)) {
        s.remove_prefix(p.size());
        stripped = true;
        break;
      }
    }
    if (!stripped) return false;
  }
  return false;
}

// Prefixes that leave an irregular verb irregular: outspeak like speak,
// undergrow like grow, rewear like wear.
constexpr std::string_view kVerbPrefixes[] = {
    "under", "over", "fore", "with", "out", "mis", "pre", "un", "re", "up",
};

// "try" -> "tr" + ending, "play" keeps its y: a final y after a consonant
// turns into i before -es and -ed.
bool has_consonant_y(std::string_view s) {
  return s.size() >= 2 && s.back() == 'y' && !is_vowel(s[s.size() - 2]);
}

// Verbs in -nge keep their e before -ing only where dropping it would make
// them look like another word (singeing / singing, tingeing / tinging, ...).
constexpr std::string_view kKeepEBeforeIng[] = {"singe", "tinge", "binge", "swinge",
                                                "whinge"};

bool keeps_e_before_ing(std::string_view s) {
  for (std::string_view word : kKeepEBeforeIng) {
    if (s.ends_with(word)) return true;
  }
  return false;
}

// English infinitives are written in ASCII letters, with the hyphen of
// compounds ("re-enter", "double-check") and the apostrophe of elisions.
bool is_word_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '\'';
}

std::string present_participle(std::string_view s) {
  if (doubles_final(s)) return concat(s, s.substr(s.size() - 1), "ing");  // chumming
  if (s.size() > 1 && s.ends_with("ie")) return concat(s.substr(0, s.size() - 2), "ying");
  if (!s.ends_with('e') || s.ends_with("ee") || s.ends_with("oe") || s.ends_with("ye")) {
    return concat(s, "ing");
  }
  // From here on s ends in a single e.
  if (s.size() == 2) return concat(s.substr(0, 1), "ing");
  if (keeps_e_before_ing(s)) return concat(s, "ing");
  return concat(s.substr(0, s.size() - 1), "ing");  // "e" alone gives "ing"
}

std::string third_singular(std::string_view s) {
  if (has_consonant_y(s)) return concat(s.substr(0, s.size() - 1), "ies");
  if (s.ends_with('s') || s.ends_with('x') || s.ends_with('z') || s.ends_with("ch") ||
      s.ends_with("sh") || s.ends_with('o')) {
    return concat(s, "es");
  }
  return concat(s, "s");
}

std::array<std::string, 6> prefixed(std::string_view word, const std::string& form) {
  return text::repeated<6>(concat(word, form));
}

// A form of a verb without one (the modals have no participles) is shown
// as a dash, and so is every compound tense built on it.
constexpr std::string_view kNoForm = "—";

std::array<std::string, 6> compound(std::string_view word, const std::string& form) {
  if (form == kNoForm) return text::repeated<6>(std::string(kNoForm));
  return prefixed(word, form);
}

// The lexicon line of the verb a prefixed or compound verb ends in, and the
// part in front of it: hand-feed -> ("hand-", feed), outspeak -> ("out",
// speak).  "be" lends its forms to no other verb.
std::optional<std::pair<std::string_view, Row>> inherited_row(
    std::string_view s, const std::unordered_map<std::string_view, Row>& lexicon) {
  auto found = [&](std::size_t cut) -> std::optional<std::pair<std::string_view, Row>> {
    const std::string_view base = s.substr(cut);
    if (base.size() < 2 || base == "be") return std::nullopt;
    const auto it = lexicon.find(base);
    if (it == lexicon.end()) return std::nullopt;
    return std::pair{s.substr(0, cut), it->second};
  };
  if (const std::size_t dash = s.rfind('-'); dash != std::string_view::npos) {
    return found(dash + 1);
  }
  for (std::string_view p : kVerbPrefixes) {
    if (s.starts_with(p)) {
      if (auto r = found(p.size())) return r;
    }
  }
  return std::nullopt;
}

// Whether the source attests `s` or the verb it ends in, split as
// inherited_row splits: after the last hyphen (hand-feed: feed), else after
// a verb prefix (outwalk: walk).
bool attested_or_base(std::string_view s) {
  if (lexicon::attested("eng", s)) return true;
  auto base_attested = [&](std::size_t cut) {
    const std::string_view base = s.substr(cut);
    return base.size() >= 2 && lexicon::attested("eng", base);
  };
  if (const std::size_t dash = s.rfind('-'); dash != std::string_view::npos) {
    return base_attested(dash + 1);
  }
  for (std::string_view p : kVerbPrefixes) {
    if (s.starts_with(p) && base_attested(p.size())) return true;
  }
  return false;
}

bool has_ascii_upper(std::string_view s) {
  for (char c : s) {
    if (c >= 'A' && c <= 'Z') return true;
  }
  return false;
}

}  // namespace

const std::unordered_map<std::string_view, Row>& rows() {
  static const std::unordered_map<std::string_view, Row> table = [] {
    std::unordered_map<std::string_view, Row> map;
    lexicon::for_each_line(embedded::text("eng/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      using lexicon::value_at;
      map.insert_or_assign(f[0], Row{value_at(f, 1), value_at(f, 2), value_at(f, 3),
                                     value_at(f, 4)});
    });
    return map;
  }();
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const auto& lexicon = rows();
  // The text as written when it is a lemma, else its lower-case form when
  // that is one, else as written (an unknown word keeps its capitals).
  auto choose_case = [&](std::string_view t) {
    std::string word(t);
    if (!lexicon.contains(t)) {
      std::string lower = unicode::to_lower(t);
      if (lexicon.contains(lower)) word = std::move(lower);
    }
    return word;
  };
  // The frame hands the citation trimmed, one blank between its words.
  std::string_view s = text;
  // The infinitive marker, in any case: "to go", "To go", "TO BE".
  if (s.size() > 3 && (s[0] == 't' || s[0] == 'T') && (s[1] == 'o' || s[1] == 'O') && s[2] == ' ') {
    s.remove_prefix(3);
  }
  // A phrasal verb ("give up", "look forward to") conjugates its first
  // word; the words after it, each after a blank, follow every form.
  const std::size_t end = std::min(s.find(' '), s.size());
  const std::string_view head = s.substr(0, end);
  std::string particle(s.substr(end));
  if (head.empty()) return std::unexpected(Error{});
  for (char c : s) {
    if (!is_word_byte(c) && c != ' ') return std::unexpected(Error{});
  }
  Verb verb{choose_case(head), Row{}, {}, std::move(particle)};
  if (auto it = lexicon.find(verb.infinitive); it != lexicon.end()) {
    verb.row = it->second;
    verb.in_table = true;
  } else if (auto r = inherited_row(verb.infinitive, lexicon)) {
    verb.row_prefix = std::string(r->first);
    verb.row = r->second;
    verb.in_table = true;
  }
  return verb;
}

bool Language::known(const Verb& verb) {
  if (verb.in_table) return true;
  if (attested_or_base(verb.infinitive)) return true;
  // A verb typed in capitals that the lexicon does not keep apart (Walk,
  // WALK) keeps them in its infinitive; the source spells it in lower case.
  return has_ascii_upper(verb.infinitive) && attested_or_base(unicode::to_lower(verb.infinitive));
}

std::string Verb::regular_past() const {
  const std::string& s = infinitive;
  if (has_consonant_y(s)) return concat(std::string_view(s).substr(0, s.size() - 1), "ied");
  if (s.ends_with('e')) return concat(s, "d");
  if (doubles_final(s)) return concat(s, s.substr(s.size() - 1), "ed");  // chummed
  return concat(s, "ed");
}

std::string Verb::from_row(std::string_view form) const {
  // A prefixed verb's forms are its base's with the prefix in front, except
  // where the base has no such form.
  if (row_prefix.empty() || form == kNoForm) return std::string(form);
  return concat(row_prefix, form);
}

std::string Verb::past() const { return row.past ? from_row(*row.past) : regular_past(); }

std::string Verb::form(FormKind kind) const {
  switch (kind) {
    case FormKind::PastParticiple:
      if (row.past_participle) return from_row(*row.past_participle);
      return past();
    case FormKind::PresentParticiple:
      // Whether an -nge verb keeps its e is the rule's decision alone.
      if (row.present_participle && !infinitive.ends_with("nge")) {
        return from_row(*row.present_participle);
      }
      return present_participle(infinitive);
    case FormKind::ThirdSingular:
      if (row.third_singular) return from_row(*row.third_singular);
      return third_singular(infinitive);
  }
  return {};
}

Table Table::build(const Verb& verb) {
  Table t;
  t.infinitive = verb.infinitive;
  t.past = verb.past();
  t.past_participle = verb.form(FormKind::PastParticiple);
  t.present_participle = verb.form(FormKind::PresentParticiple);
  t.third_singular = verb.form(FormKind::ThirdSingular);
  if (verb.infinitive == "be") {
    // The one verb with person forms beyond the third singular.
    t.present_row = {"am", "are", t.third_singular, "are", "are", "are"};
    t.past_row = {t.past, "were", t.past, "were", "were", "were"};
  } else {
    t.present_row = text::repeated<6>(t.infinitive);
    t.present_row[2] = t.third_singular;
    t.past_row = text::repeated<6>(t.past);
  }
  t.present_perfect_row = compound("have ", t.past_participle);
  if (t.past_participle != kNoForm) t.present_perfect_row[2] = concat("has ", t.past_participle);
  t.past_perfect_row = compound("had ", t.past_participle);
  // A modal has no infinitive of its own to follow "will" (no -ing form
  // either): must, may, shall, ought.
  if (t.present_participle == kNoForm) {
    t.future_row = text::repeated<6>(std::string(kNoForm));
  } else {
    t.future_row = prefixed("will ", t.infinitive);
  }
  t.future_perfect_row = compound("will have ", t.past_participle);
  if (!verb.particle.empty()) {
    // give up: gave up, given up, will have given up
    auto extend = [&](std::string& cell) {
      if (cell != kNoForm) cell += verb.particle;
    };
    for (std::string* f : {&t.infinitive, &t.past, &t.past_participle, &t.present_participle,
                           &t.third_singular}) {
      extend(*f);
    }
    for (auto* row : {&t.present_row, &t.past_row, &t.present_perfect_row, &t.past_perfect_row,
                      &t.future_row, &t.future_perfect_row}) {
      for (std::string& cell : *row) extend(cell);
    }
  }
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The bare infinitive, as the verb is cited (without \"to\")."),
    attribute<&Table::past>("past").means("Simple past (preterite) form."),
    attribute<&Table::past_participle>("past_participle").means("Past participle."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present participle (the -ing form)."),
    attribute<&Table::third_singular>("third_singular").means(
        "Third person singular of the present (he/she/it)."),
    attribute<&Table::present_row>("present_row").means(
        "Simple present: [I, you, he/she/it, we, you (pl), they]."),
    attribute<&Table::past_row>("past_row").means(
        "Simple past: [I, you, he/she/it, we, you (pl), they]."),
    attribute<&Table::present_perfect_row>("present_perfect_row").means(
        "Present perfect (have/has + past participle): [I, you, he/she/it, we, you (pl), they]."),
    attribute<&Table::past_perfect_row>("past_perfect_row").means(
        "Past perfect (had + past participle): [I, you, he/she/it, we, you (pl), they]."),
    attribute<&Table::future_row>("future_row").means(
        "Future (will + infinitive): [I, you, he/she/it, we, you (pl), they]."),
    attribute<&Table::future_perfect_row>("future_perfect_row").means(
        "Future perfect (will have + past participle): [I, you, he/she/it, we, you (pl), they]."),
};

}  // namespace

bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || c == U'-' || c == U'\'';
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "EnglishConjugation", "The full conjugation table of one English verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::eng
