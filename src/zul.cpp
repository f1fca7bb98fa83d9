#include "zul.hpp"

#include <unordered_map>
#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::zul {

using text::concat;

namespace {

constexpr bool is_vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

Flag flag(std::string_view cell) {
  if (cell == "1") return Flag::yes;
  if (cell == "0") return Flag::no;
  return Flag::unset;
}

const std::unordered_map<std::string_view, Row>& lexicon_rows() {
  static const std::unordered_map<std::string_view, Row> map = [] {
    std::unordered_map<std::string_view, Row> m;
    lexicon::for_each_line(embedded::text("zul/lexicon.tsv"), [&](std::string_view line) {
      if (line.starts_with("lemma\t")) return;  // the column header
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      Row row;
      if (f.size() > 1 && lexicon::has_value(f[1])) row.root = f[1];
      if (f.size() > 2) row.mono = flag(f[2]);
      if (f.size() > 3) row.vowel_initial = flag(f[3]);
      m.insert_or_assign(f[0], row);
    });
    return m;
  }();
  return map;
}

struct Concords {
  std::string_view v[4];
  std::string_view continuous_prefix;  // recent past continuous
  std::string_view continuous_infix;   // remote past continuous
};

const Concords& concords(Subject s) {
  static constexpr Concords k1sg{{"ngi", "ngi", "ngi", "nga"}, "bengi", "ngi"};
  static constexpr Concords k1pl{{"si", "si", "si", "sa"}, "sibe", "si"};
  static constexpr Concords k2sg{{"u", "u", "u", "wa"}, "ube", "wu"};
  static constexpr Concords k2pl{{"ni", "ni", "ni", "na"}, "nibe", "ni"};
  static constexpr Concords kClass[] = {
      {{"", "", "", ""}, "be", ""},                 // no class of its own
      {{"u", "a", "e", "wa"}, "ube", "ye"},         // 1
      {{"ba", "ba", "be", "ba"}, "bebe", "be"},     // 2
      {{"u", "u", "u", "wa"}, "bewu", "wu"},        // 3
      {{"i", "i", "i", "ya"}, "beyi", "yi"},        // 4
      {{"li", "li", "li", "la"}, "beli", "li"},     // 5
      {{"a", "a", "e", "a"}, "abe", "ye"},          // 6
      {{"si", "si", "si", "sa"}, "besi", "si"},     // 7
      {{"zi", "zi", "zi", "za"}, "bezi", "zi"},     // 8
      {{"i", "i", "i", "ya"}, "beyi", "yi"},        // 9
      {{"zi", "zi", "zi", "za"}, "bezi", "zi"},     // 10
      {{"lu", "lu", "lu", "lwa"}, "belu", "lu"},    // 11
      {{"bu", "bu", "bu", "ba"}, "bebu", "bu"},     // 14
      {{"ku", "ku", "ku", "kwa"}, "beku", "ku"},    // 15
      {{"ku", "ku", "ku", "kwa"}, "beku", "ku"},    // 17
  };
  switch (s.kind) {
    case Subject::Kind::first: return s.plural ? k1pl : k1sg;
    case Subject::Kind::second: return s.plural ? k2pl : k2sg;
    case Subject::Kind::noun_class: break;
  }
  const int n = s.noun_class;
  if (n >= 1 && n <= 11) return kClass[n];
  if (n == 14) return kClass[12];
  if (n == 15) return kClass[13];
  if (n == 17) return kClass[14];
  return kClass[0];
}

// The root with its final a replaced: ngihamb-ile, ngihamb-e.  A root that
// ends in another vowel keeps it (azi: ngaziile, ngazi).
std::string before_ending(std::string_view root, std::string_view ending, bool replace_only) {
  if (root.ends_with('a')) return concat(root.substr(0, root.size() - 1), ending);
  return replace_only ? std::string(root) : concat(root, ending);
}

bool is_word(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

}  // namespace

const Row* parts(std::string_view stem) {
  const auto& m = lexicon_rows();
  auto it = m.find(stem);
  return it == m.end() ? nullptr : &it->second;
}

std::string_view concord(Subject subject, int variant) {
  return concords(subject).v[variant < 0 || variant > 3 ? 0 : variant];
}

std::string glue(std::string_view prefix, std::string_view stem) {
  if (prefix.empty() || stem.empty() || !is_vowel(stem.front())) return concat(prefix, stem);
  const char last = prefix.back();
  const std::string_view head = prefix.substr(0, prefix.size() - 1);
  switch (last) {
    case 'a': case 'e': case 'o':
      return concat(head, stem);
    case 'i':
      return prefix == "i" ? concat("y", stem) : concat(head, stem);
    case 'u':
      // ku before o drops its u and takes no w: ukosa, ukona (not ukwosa)
      if (prefix.ends_with("ku") && stem.front() == 'o') return concat(head, stem);
      return concat(head, "w", stem);
    default:
      return concat(prefix, stem);
  }
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const std::string s(text);  // lower-cased by the frame (kCase)
  if (!is_word(s)) return std::unexpected(Error{});
  // The infinitive's uku (ukw before a, e, i; uk before o) comes off when something is
  // left to conjugate: ukwazi -> azi, ukudla -> dla, ukuya -> ya.  A verb
  // cited with its i- augment reads back from its own infinitive: ukuza is
  // the verb iza.
  std::string stem = s;
  const std::string_view word = s;
  if (word.size() > 3 && word.starts_with("ukw")) {
    stem = word.substr(3);
  } else if (word.size() > 3 && word.starts_with("uko")) {
    // a root in o is written uk + root: ukosa (osa), ukona (ona)
    stem = word.substr(2);
  } else if (word.starts_with("uku") && word.size() >= 5) {
    const std::string_view rest = word.substr(3);
    stem = !parts(rest) && parts(concat("i", rest)) ? concat("i", rest) : std::string(rest);
  }
  Verb verb;
  verb.stem = std::move(stem);
  const Row* row = parts(verb.stem);
  verb.in_table = row != nullptr;
  verb.root = row && row->root ? std::string(*row->root) : verb.stem;
  verb.i_augment = verb.stem.size() == verb.root.size() + 1 && verb.stem.front() == 'i' &&
                   std::string_view(verb.stem).substr(1) == verb.root;
  std::size_t vowels = 0;
  for (char c : verb.root) vowels += is_vowel(c);
  verb.mono = row && row->mono != Flag::unset ? row->mono == Flag::yes : vowels == 1;
  verb.vowel_initial = row && row->vowel_initial != Flag::unset
                           ? row->vowel_initial == Flag::yes
                           : !verb.root.empty() && is_vowel(verb.root.front());
  return verb;
}

// A prefix that ends in a, straight before the root of a verb cited with
// i-, merges with that i into e: ba + (i)za = beza, ya + (i)za = yeza.
std::string Verb::join(std::string_view prefix, std::string_view rest) const {
  if (i_augment && prefix.ends_with('a') && !is_vowel(rest.empty() ? 'a' : rest.front())) {
    return concat(prefix.substr(0, prefix.size() - 1), "e", rest);
  }
  return glue(prefix, rest);
}

// The recent past ends in -ile (ngihambile), but a root of three or more
// syllables that ends in -ala, -ela or -ana (applied, reciprocal and
// stative verbs) contracts: bulala -> bulele, lalela -> lalele, hlangana
// -> hlangene, bonakala -> bonakele.
std::string Verb::recent_past_stem() const {
  // -thi "say" has the short perfect -the: ngithe, bathe.
  if (root == "thi") return "the";
  std::size_t vowels = 0;
  for (char c : root) vowels += is_vowel(c);
  const std::string_view r = root;
  if (vowels >= 3 && r.size() > 3) {
    const std::string_view head = r.substr(0, r.size() - 3);
    if (r.ends_with("ala") || r.ends_with("ela")) return concat(head, "ele");
    if (r.ends_with("ana")) return concat(head, "ene");
  }
  return before_ending(root, "ile", false);
}

Verb::Stems Verb::stems() const {
  return {mono || vowel_initial || i_augment ? glue("ku", root) : root, recent_past_stem(),
          before_ending(root, "e", true), join("ya", root)};
}

std::string Verb::form(int tense, Subject subject) const { return form(tense, subject, stems()); }

std::string Verb::form(int tense, Subject subject, const Stems& stems) const {
  const Concords& c = concords(subject);
  switch (tense) {
    case kPresent:
      return join(c.v[0], root);
    case kFuture:
      return concat(c.v[0], "zo", stems.future);
    case kRecentPast:
      return join(c.v[0], stems.recent_past);
    case kRecentPastContinuous:
      return join(c.continuous_prefix, root);
    case kRemotePast:
      return join(c.v[3], root);
    case kRemotePastContinuous:
      return concat(c.v[3], join(c.continuous_infix, root));
    case kSubjunctive:
      return join(c.v[1], stems.subjunctive);
    case kParticipial:
    default:
      return join(c.v[2], root);
  }
}

std::string Verb::present_long(Subject subject) const {
  return concat(concords(subject).v[0], join("ya", root));
}

Table Table::build(const Verb& verb) {
  Table t;
  t.infinitive = glue("uku", verb.root);
  // A root that could not stand alone takes y(i): yazi, yidla; so does a
  // verb cited with i-, whatever its length (yiza, yimba).
  const std::string base = verb.vowel_initial              ? concat("y", verb.root)
                           : verb.mono || verb.i_augment ? concat("yi", verb.root)
                                                          : verb.root;
  t.imperative = {base, concat(base, "ni")};
  const Verb::Stems stems = verb.stems();
  auto tense = [&](std::array<std::string, 6>& row, int k) {
    for (std::size_t i = 0; i < 6; ++i) row[i] = verb.form(k, kPersonRow[i], stems);
  };
  tense(t.present, kPresent);
  // The long present: the concord before ya + root (present_long).
  for (std::size_t i = 0; i < 6; ++i) {
    t.present_long[i] = concat(concords(kPersonRow[i]).v[0], stems.present_long);
  }
  tense(t.future, kFuture);
  tense(t.recent_past, kRecentPast);
  tense(t.remote_past, kRemotePast);
  tense(t.subjunctive, kSubjunctive);
  tense(t.participle, kParticipial);
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive with the class 15 prefix uku-/ukw-, as the verb is cited."),
    attribute<&Table::imperative>("imperative").means("Imperative: [singular, plural]."),
    attribute<&Table::present>("present").means(
        "Present, short (conjoint) form, used before an object or adverb: "
        "[1sg, 2sg, class 1, 1pl, 2pl, class 2]."),
    attribute<&Table::present_long>("present_long").means(
        "Present, long (disjoint) form with -ya-, used at the end of a clause: "
        "[1sg, 2sg, class 1, 1pl, 2pl, class 2]."),
    attribute<&Table::future>("future").means(
        "Immediate future (subject concord + -zo- + the verb): "
        "[1sg, 2sg, class 1, 1pl, 2pl, class 2]."),
    attribute<&Table::recent_past>("recent_past").means(
        "Recent past (perfect in -ile): [1sg, 2sg, class 1, 1pl, 2pl, class 2]."),
    attribute<&Table::remote_past>("remote_past").means(
        "Remote past (subject concord + -a-): [1sg, 2sg, class 1, 1pl, 2pl, class 2]."),
    attribute<&Table::subjunctive>("subjunctive").means(
        "Subjunctive in -e: [1sg, 2sg, class 1, 1pl, 2pl, class 2]."),
    attribute<&Table::participle>("participle").means(
        "Participial (situative) mood, used in dependent clauses: "
        "[1sg, 2sg, class 1, 1pl, 2pl, class 2]."),
};

}  // namespace

// A stem with a lexicon row, or a verb of the source.  The source cites a
// verb by its stem, without the infinitive's uku (hamba for ukuhamba, azi
// for ukwazi, iza with its augment for ukuza), which is the stem the verb
// keeps, lower-cased.
bool Language::known(const Verb& verb) {
  return verb.in_table || lexicon::attested("zul", verb.stem);
}

// Zulu is written in the 26 Latin letters.
bool Language::writes(char32_t c) { return script::is_basic_latin_letter(c); }

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "ZuluConjugation", "The conjugation table of one Zulu verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::zul
