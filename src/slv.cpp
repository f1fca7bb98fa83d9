#include "slv.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "python/record.hpp"

#include "embedded.hpp"
#include "guess.hpp"
#include "lexicon.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::slv {

using text::concat;

namespace {

constexpr std::array<std::string_view, 9> kPresentEndings = {"m", "š", "", "va", "ta", "ta",
                                                             "mo", "te", "jo"};
constexpr std::array<std::string_view, 9> kPreteklik = {"sem", "si", "je", "sva", "sta",
                                                        "sta", "smo", "ste", "so"};
constexpr std::array<std::string_view, 9> kPrihodnjik = {"bom", "boš", "bo", "bova", "bosta",
                                                         "bosta", "bomo", "boste", "bodo"};
constexpr std::array<std::string_view, 9> kPogojnik = {"bi", "bi", "bi", "bi", "bi",
                                                       "bi", "bi", "bi", "bi"};
// [gender][number]
constexpr std::string_view kParticipleEndings[3][3] = {
    {"", "a", "i"}, {"a", "i", "e"}, {"o", "i", "a"}};

std::string_view without(std::string_view word, std::string_view suffix) {
  return word.ends_with(suffix) ? word.substr(0, word.size() - suffix.size()) : word;
}

// A consonant stem: an infinitive in -či (reči, peči) or -sti (nesti,
// tepsti), whose present has e after the bare root (rečem, nesem) and
// whose l-participle has a fleeting e (rekel, rekla; nesel, nesla).
bool consonant_stem(std::string_view word) {
  return (word.ends_with("či") && word.size() > 3) || (word.ends_with("sti") && word.size() > 3);
}

std::string palatalized(std::string_view root) {
  static constexpr std::pair<std::string_view, std::string_view> kSoft[] = {
      {"sk", "šč"}, {"s", "š"}, {"z", "ž"}, {"k", "č"}, {"c", "č"}, {"h", "š"}, {"g", "ž"}};
  for (const auto& [hard, soft] : kSoft) {
    if (root.ends_with(hard)) return concat({root.substr(0, root.size() - hard.size()), soft});
  }
  return std::string(root);
}

// The class guesser's table: per ending of the infinitive, the edits that
// make its first singular present and its imperative 2sg
// (tools/slv_guess.py).
const guess::Table& guesser() {
  static const guess::Table table(embedded::text("slv/guess.tsv"));
  return table;
}
constexpr std::size_t kGuessPresent = 0, kGuessImperative = 1;

// Whether an -niti verb takes the e class by its shape: the semelfactives,
// whose n is the suffix -ni- after a consonant (dvigniti dvignem, brcniti
// brcnem, dihniti dihnem, otrpniti otrpnem, vrniti vrnem), and a few
// roots in a vowel before n (kreniti krenem, izginiti izginem, skleniti
// sklenem, miniti minem, ganiti ganem, suniti sunem).  An n that ends an
// adjective's stem stays in the i class: prazniti praznim (prazen),
// pojasniti pojasnim (jasen), črniti črnim, polniti polnim, spomniti
// spomnim.
bool semelfactive(std::string_view inf) {
  if (!inf.ends_with("niti") || inf.size() < 5) return false;
  const std::string_view before = inf.substr(0, inf.size() - 4);
  for (std::string_view root : {"kre", "gi", "skle", "mi", "ga", "u", "vr"}) {
    if (before.ends_with(root)) return true;
  }
  for (std::string_view c : {"p", "b", "t", "d", "k", "g", "c", "č", "h", "f", "š", "ž"}) {
    if (before.ends_with(c)) return true;
  }
  // s and z, but not the adjectives in -asen, -azen (jasen, prazen).
  if (before.ends_with("s") || before.ends_with("z")) {
    return !(before.ends_with("as") || before.ends_with("az"));
  }
  return false;
}

// The small classes whose infinitive hides the present stem, each known by
// the root that ends the infinitive (and so also in its compounds:
// pogreti, zmleti, zaklati): the ending, then what replaces it in the
// present base (the first singular without -m), the imperative 2sg and the
// l-participle.
struct Shape {
  std::string_view ending, present, imperative, participle;
};
constexpr Shape kShapes[] = {
    {"greti", "greje", "grej", "grel"},     // grejem, grej, grel
    {"mleti", "melje", "melji", "mlel"},    // meljem, melji, mlel
    {"klati", "kolje", "kolji", "klal"},    // koljem, kolji, klal
    {"brati", "bere", "beri", "bral"},      // berem, beri, bral
    {"prati", "pere", "peri", "pral"},      // perem, peri, pral
    {"drati", "dere", "deri", "dral"},      // derem, deri, dral
    {"umeti", "ume", "umi", "umel"},        // razumem, razumi, razumel
    {"žeti", "žanje", "žanji", "žel"},      // žanjem, žanji, žel
    {"kleti", "kolne", "kolni", "klel"},    // kolnem, kolni, klel
    {"dreti", "dere", "deri", "drl"},       // derem, deri, drl
    // a consonant before -reti: treti, zreti, odpreti, umreti: trem, tri, trl
    {"reti", "re", "ri", "rl"},
};

// -ovati, and -evati after a soft consonant (kupčevati, bojevati,
// kraljevati), make the present in -ujem; velevati, sevati, prepevati,
// whose e belongs to the root, are of the a class (velevam).
bool uje_ending(std::string_view inf) {
  if (inf.ends_with("ovati")) return true;
  if (!inf.ends_with("evati") || inf.size() == 5) return false;
  const char32_t before = utf8::last_code_point(inf.substr(0, inf.size() - 5));
  return before == U'č' || before == U'š' || before == U'ž' || before == U'j' || before == U'c';
}

bool is_slovene_vowel(char32_t c) { return c == U'a' || c == U'e' || c == U'i' || c == U'o' || c == U'u'; }

// The shape that ends an infinitive, or nullptr; -reti counts only after a
// consonant (goreti, žareti are of the i class).
const Shape* shape_of(std::string_view inf) {
  for (const Shape& s : kShapes) {
    if (!inf.ends_with(s.ending)) continue;
    if (s.ending == "reti" && (inf.size() == s.ending.size() ||
                               is_slovene_vowel(utf8::last_code_point(inf.substr(0, inf.size() - 4))))) {
      continue;
    }
    return &s;
  }
  return nullptr;
}

// The class of a present base (the first singular without -m).
Class class_of_base(std::string_view base) {
  if (base.ends_with("uje")) return Class::Uje;
  if (base.ends_with("a")) return Class::A;
  if (base.ends_with("i")) return Class::I;
  return Class::Ne;
}

// The verbal prefixes, a longer spelling first.
constexpr std::string_view kPrefixes[] = {"pred", "raz", "pre", "pri", "pro", "pod", "nad", "od", "iz",
                                          "na", "za", "po", "do", "ob", "vz", "u", "v", "s", "z", "o"};

// The verbs whose compounds inflect otherwise: biti (to be) lends its
// forms to none (ubiti, razbiti belong to the verb "beat": ubijem), iti's
// compounds take -idem (uiti uidem, as iziti), stati's -stanem (prestati,
// as nastati), and peti (sing: pojem) is spelt as the verb of napeti,
// zapeti (napnem); the imperfectives in -lagati, -jemati, -dajati are of the a class
// (predlagam, prejemam, prodajam), unlike lagati lažem, jemati jemljem,
// dajati dajem.
bool lends_to_compounds(std::string_view verb) {
  for (std::string_view v : {"biti", "peti", "iti", "stati", "lagati", "jemati", "dajati"}) {
    if (verb == v) return false;
  }
  return true;
}

// The roots the tables hold only behind a prefix, or whose bare verb lends
// its compounds nothing: iti (iziti, priti), jti (najti), uti (obuti),
// miti (umiti), biti (ubiti), stati (nastati, ostati), četi (začeti),
// speti (dospeti).  A compound of one of them takes the forms of a listed
// compound: izuti izujem, pričeti pričnem, prispeti prispem.
bool bound_root(std::string_view rest) {
  for (std::string_view root : {"iti", "jti", "uti", "miti", "biti", "stati", "četi", "speti"}) {
    if (rest == root) return true;
  }
  return false;
}

// Whether `rest`, what follows a prefix, can be a verb of its own: a root
// and an ending, or the bare iti, jti and uti of uiti, dojti, izuti.
bool verb_after_prefix(std::string_view rest) {
  return rest.size() >= 4 || rest == "iti" || rest == "jti" || rest == "uti";
}

}  // namespace

const std::unordered_map<std::string_view, Row>& rows();
const std::unordered_map<std::string_view, Class>& classes();

namespace {

// A listed compound of each bound root (umiti for miti, iziti for iti,
// najti for jti, ubiti for biti): the root -> the compound's key and
// prefix; among several, the first key in byte order.  dobiti (dobim, to
// get) is no compound of "beat".
struct Sibling {
  std::string_view key, prefix;
};
const std::unordered_map<std::string_view, Sibling>& siblings() {
  static const auto index = [] {
    std::unordered_map<std::string_view, Sibling> out;
    auto add = [&out](std::string_view key) {
      if (key == "dobiti") return;
      for (std::string_view p : kPrefixes) {
        if (!key.starts_with(p) || !bound_root(key.substr(p.size()))) continue;
        const std::string_view verb = key.substr(p.size());
        auto [it, fresh] = out.try_emplace(verb, Sibling{key, p});
        if (!fresh && key < it->second.key) it->second = Sibling{key, p};
      }
    };
    for (const auto& [key, row] : rows()) add(key);
    for (const auto& [key, klass] : classes()) add(key);
    return out;
  }();
  return index;
}

}  // namespace

const std::unordered_map<std::string_view, Row>& rows() {
  static const std::unordered_map<std::string_view, Row> table = [] {
    std::unordered_map<std::string_view, Row> out;
    lexicon::for_each_line(embedded::text("slv/lexicon.tsv"), [&out](std::string_view line) {
      std::vector<std::string_view> f = lexicon::split_fields(line);
      if (f.empty() || f[0].empty()) return;
      Row row{};
      for (std::size_t i = 0; i < row.size() && i + 1 < f.size(); ++i) {
        if (lexicon::has_value(f[i + 1])) row[i] = f[i + 1];
      }
      out.emplace(f[0], row);
    });
    return out;
  }();
  return table;
}

const std::unordered_map<std::string_view, Class>& classes() {
  static const std::unordered_map<std::string_view, Class> table = [] {
    std::unordered_map<std::string_view, Class> out;
    lexicon::for_each_line(embedded::text("slv/classes.tsv"), [&out](std::string_view line) {
      std::vector<std::string_view> f = lexicon::split_fields(line);
      if (f.size() < 2) return;
      std::string_view label = f[1];
      if (label == "a") out.emplace(f[0], Class::A);
      else if (label == "i") out.emplace(f[0], Class::I);
      else if (label == "uje") out.emplace(f[0], Class::Uje);
      else if (label == "ne") out.emplace(f[0], Class::Ne);
    });
    return out;
  }();
  return table;
}

namespace {

// Whether a verb is one of the source, which cites a verb that is only
// reflexive with its pronoun (roditi se): bare or with se.
bool attested_bare_or_reflexive(std::string_view word) {
  if (lexicon::attested("slv", word)) return true;
  constexpr std::string_view kSe = " se";
  std::array<char, 4 * kMaxInputChars + kSe.size()> key;  // no citation form is longer
  if (word.size() + kSe.size() > key.size()) return false;
  std::copy(word.begin(), word.end(), key.begin());
  std::copy(kSe.begin(), kSe.end(), key.begin() + word.size());
  return lexicon::attested("slv", std::string_view(key.data(), word.size() + kSe.size()));
}

}  // namespace

namespace {

// A verb no table lists that is a prefix and a listed verb (prinesti,
// popiti, najesti se), or a prefix and a verb the tables hold behind
// another prefix (pomiti as umiti, uiti as iziti): that verb's class and
// row, each cell with this verb's prefix for the other's.
void follow_base(Verb& verb) {
  const std::string_view inf = verb.infinitive;
  for (std::string_view p : kPrefixes) {
    if (!inf.starts_with(p) || !verb_after_prefix(inf.substr(p.size()))) continue;
    const std::string_view rest = inf.substr(p.size());
    // dobiti (to get: dobim) is no compound of "beat"
    if (rest == "biti" && p == "do") return;
    std::string_view key, other;  // the listed verb, and its own prefix
    if (lends_to_compounds(rest) && (rows().contains(rest) || classes().contains(rest))) {
      key = rest;
      verb.based = true;
    } else if (auto it = siblings().find(rest); it != siblings().end()) {
      key = it->second.key;
      other = it->second.prefix;
    } else {
      continue;
    }
    if (auto c = classes().find(key); c != classes().end()) verb.klass = c->second;
    auto owned = std::make_shared<std::array<std::string, 13>>();
    if (auto r = rows().find(key); r != rows().end()) {
      for (std::size_t i = 0; i < owned->size(); ++i) {
        const std::string_view cell = r->second[i];
        if (cell.empty() || !cell.starts_with(other)) continue;
        (*owned)[i] = concat({p, cell.substr(other.size())});
      }
    }
    for (std::size_t i = 0; i < owned->size(); ++i) verb.cells[i] = (*owned)[i];
    verb.prefixed = std::move(owned);
    return;
  }
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The frame hands over the citation trimmed and lower-cased; a blank
  // (between two words) is no letter and is refused below.
  std::string word(text);

  Verb verb;
  // A reflexive verb is cited with its pronoun (umiti se, zapomniti si).
  for (std::string_view clitic : {" se", " si"}) {
    if (word.size() > clitic.size() && word.ends_with(clitic)) {
      word.resize(word.size() - clitic.size());
      verb.clitic = clitic.substr(1);
      break;
    }
  }
  if (word.empty()) return std::unexpected(Error{});
  bool letter = false;
  for (char32_t c : utf8::code_points(word)) {
    if (c == U'-') continue;
    if (!unicode::is_alphabetic(c)) return std::unexpected(Error{});
    letter = true;
  }
  // A word of hyphens alone is no infinitive, nor a word that does not end
  // in -ti or -či (delati, reči): hiša is no verb.
  if (!letter || !(word.ends_with("ti") || word.ends_with("či"))) return std::unexpected(Error{});
  verb.infinitive = std::move(word);
  const std::string_view inf = verb.infinitive;
  if (auto it = classes().find(inf); it != classes().end()) {
    verb.klass = it->second;
    verb.listed = true;
  } else if (uje_ending(inf)) {
    verb.klass = Class::Uje;
  } else if (semelfactive(inf)) {
    verb.klass = Class::Ne;
  } else if (inf.ends_with("sati") || inf.ends_with("zati")) {
    // pisati: pišem, kazati: kažem (the e class, palatalized)
    verb.klass = Class::Ne;
  } else if (inf.ends_with("ati") || inf.ends_with("umeti")) {
    // razumeti, umeti: razumem, like delam
    verb.klass = Class::A;
  } else if (consonant_stem(inf)) {
    verb.klass = Class::Ne;
  } else {
    verb.klass = Class::I;
  }
  if (auto it = rows().find(inf); it != rows().end()) {
    verb.cells = it->second;
    verb.listed = true;
  }
  // a verb of the source that no table lists is one the rules build
  if (!verb.listed && !attested_bare_or_reflexive(inf)) follow_base(verb);
  // A verb in neither table whose ending does not tell its class (as
  // -ovati, -evati, the semelfactive -niti and -umeti do; nor the consonant
  // stems, whose root the infinitive hides: nesti nesem, tepsti tepem,
  // pasti padem, where the rule keeps the root as written) takes the
  // class and stem of the source verbs with the same ending (their first
  // singular) and their imperative: verjeti verjamem verjemi, like objeti.
  // The rules fill what the guess leaves open.
  std::optional<std::string> guessed_imperative;
  const Shape* shape = verb.listed || verb.prefixed ? nullptr : shape_of(inf);
  if (shape) {
    const std::string_view root = inf.substr(0, inf.size() - shape->ending.size());
    verb.klass = Class::Ne;
    verb.present_base = concat({root, shape->present});
    guessed_imperative = concat({root, shape->imperative});
  }
  const bool telling = uje_ending(inf) || semelfactive(inf) ||
                       inf.ends_with("umeti") || consonant_stem(inf) || shape;
  if (!verb.listed && !verb.prefixed && !telling) {
    const auto edits = guesser().edits_for(inf);
    if (edits.size() > kGuessImperative) {
      auto first = guess::apply(inf, edits[kGuessPresent]);
      if (first && first->size() > 1 && first->ends_with('m')) {
        first->pop_back();
        verb.klass = class_of_base(*first);
        verb.present_base = std::move(*first);
      }
      guessed_imperative = guess::apply(inf, edits[kGuessImperative]);
    }
  }

  const std::string stem = verb.stem();
  const Row& c = verb.cells;
  if (!c[0].empty() && c[0].ends_with('m')) {
    verb.present_base = std::string(c[0].substr(0, c[0].size() - 1));
  } else if (!verb.present_base.empty()) {
    // the guessed base
  } else {
    std::string_view vowel = verb.klass == Class::A   ? ""
                             : verb.klass == Class::I ? "i"
                                                      : "e";
    verb.present_base = concat({stem, vowel});
  }
  if (inf == "moči" || inf == "morati" || inf == "smeti") {
    // a modal: no imperative (the base stays empty)
  } else if (!c[kImp2sg].empty()) {
    verb.imperative_base = std::string(c[kImp2sg]);
  } else if (guessed_imperative && !guessed_imperative->empty()) {
    verb.imperative_base = std::move(*guessed_imperative);
  } else if (verb.klass == Class::A) {
    verb.imperative_base = concat({stem, "j"});
  } else if (verb.klass == Class::Uje) {
    verb.imperative_base = stem;
  } else if (verb.klass == Class::Ne && inf.ends_with("či") && stem.ends_with("č")) {
    // reči: reci, peči: peci (but učiti: uči)
    verb.imperative_base = concat({std::string_view(stem).substr(0, stem.size() - 2), "ci"});
  } else {
    verb.imperative_base = concat({stem, "i"});
  }
  if (!c[kLptcp].empty()) {
    verb.participle_m = std::string(c[kLptcp]);
    verb.participle_base = verb.participle_m;
  } else if (shape) {
    verb.participle_m = concat({inf.substr(0, inf.size() - shape->ending.size()), shape->participle});
    verb.participle_base = verb.participle_m;
  } else if (consonant_stem(inf) && verb.klass == Class::Ne) {
    // nesti: nesel, nesla; reči: rekel, rekla (č of the present is k).
    std::string root = inf.ends_with("či") ? concat({inf.substr(0, inf.size() - 3), "k"})
                                           : std::string(inf.substr(0, inf.size() - 2));
    verb.participle_m = concat({root, "el"});
    verb.participle_base = concat({root, "l"});
  } else {
    verb.participle_m = concat({without(inf, "ti"), "l"});
    verb.participle_base = verb.participle_m;
  }
  if (!c[kLptcpF].empty()) verb.participle_base = std::string(without(c[kLptcpF], "a"));
  return verb;
}

std::string Verb::stem() const {
  const std::string_view inf = infinitive;
  // The class's own ending, else (I, Ne) whichever of -ati, -eti, -iti ends
  // the word, so that a label never leaves its ending in the stem (držati
  // labelled i: drž-im), else the bare root of -sti, -či (nes-em, reč-em).
  auto strip_any = [inf]() -> std::string_view {
    for (std::string_view e : {"ati", "eti", "iti"}) {
      if (inf.ends_with(e)) return inf.substr(0, inf.size() - e.size());
    }
    if (inf.ends_with("ti") && inf.size() > 2) return inf.substr(0, inf.size() - 2);
    if (inf.ends_with("či") && inf.size() > 3) return inf.substr(0, inf.size() - 1);
    return inf;
  };
  switch (klass) {
    case Class::A:
      return std::string(without(inf, "ti"));
    case Class::I:
      if (inf.ends_with("iti") || inf.ends_with("eti")) return std::string(inf.substr(0, inf.size() - 3));
      return std::string(strip_any());
    case Class::Uje:
      if (inf.ends_with("ovati") || inf.ends_with("evati")) {
        return concat({inf.substr(0, inf.size() - 5), "uj"});
      }
      return concat({inf, "uj"});
    case Class::Ne:
      if (inf.ends_with("iti")) return std::string(inf.substr(0, inf.size() - 3));
      // An -ati verb of the e class softens its last consonant: pisati
      // pišem, kazati kažem, jokati jočem, klicati kličem, iskati iščem.
      if (inf.ends_with("ati")) return palatalized(inf.substr(0, inf.size() - 3));
      return std::string(strip_any());
  }
  return std::string(inf);
}

std::string Verb::present(int person, int number) const {
  const std::size_t slot = static_cast<std::size_t>(number * 3 + person);
  if (!cells[slot].empty()) return std::string(cells[slot]);
  return concat({present_base, kPresentEndings[slot]});
}

std::optional<std::string> Verb::imperative(int person, int number) const {
  if (person == 0 && number == 0) return std::nullopt;
  if (person < 0 || person > 1 || number < 0 || number > 2) return std::nullopt;
  // The modals moči, morati and smeti have no imperative.
  if (imperative_base.empty()) return std::nullopt;
  static constexpr std::string_view kEndings[2][3] = {{"", "va", "mo"}, {"", "ta", "te"}};
  return concat({imperative_base, kEndings[person][number]});
}

std::string Verb::participle(int gender, int number) const {
  if (gender == 0 && number == 0) return participle_m;
  return concat({participle_base, kParticipleEndings[gender][number]});
}

std::string Verb::supine() const {
  if (!cells[kSupine].empty()) return std::string(cells[kSupine]);
  // A word that is only "i" keeps it: a supine is never empty.
  if (infinitive.size() > 1) return std::string(without(infinitive, "i"));
  return infinitive;
}

void analytic_row(const std::array<std::string_view, 9>& auxiliaries,
                  const std::array<std::string_view, 3>& masculine, std::array<std::string, 9>& out) {
  for (int i = 0; i < 9; ++i) {
    const std::string_view participle = masculine[i / 3];
    std::string& cell = out[i];
    cell.reserve(auxiliaries[i].size() + 1 + participle.size());
    cell.append(auxiliaries[i]).append(1, ' ').append(participle);
  }
}

Table Table::build(const Verb& verb) {
  // Each cell is made in its place in the table: slot i of the present is
  // person i % 3 of number i / 3, slot i of the participle gender i / 3 of
  // number i % 3.
  auto present = [&verb]<int... I>(std::integer_sequence<int, I...>) {
    return std::array<std::string, 9>{verb.present(I % 3, I / 3)...};
  };
  auto participle = [&verb]<int... I>(std::integer_sequence<int, I...>) {
    return std::array<std::string, 9>{verb.participle(I / 3, I % 3)...};
  };
  Table t{
      verb.infinitive,
      verb.supine(),
      present(std::make_integer_sequence<int, 9>{}),
      {verb.imperative(1, 0), verb.imperative(0, 1), verb.imperative(1, 1), verb.imperative(0, 2),
       verb.imperative(1, 2)},
      participle(std::make_integer_sequence<int, 9>{}),
      {},
      {},
      {},
  };
  // The three masculine forms, each used by three slots of every row.
  const std::array<std::string_view, 3> masculine = {t.participle[0], t.participle[1],
                                                     t.participle[2]};
  if (verb.clitic.empty()) {
    analytic_row(kPreteklik, masculine, t.preteklik);
    analytic_row(kPogojnik, masculine, t.pogojnik);
    // biti's future is its auxiliary alone: bom, boš, bo.
    if (verb.infinitive == "biti") {
      for (int i = 0; i < 9; ++i) t.prihodnjik[i] = std::string(kPrihodnjik[i]);
    } else {
      analytic_row(kPrihodnjik, masculine, t.prihodnjik);
    }
    return t;
  }
  // A reflexive verb: the pronoun follows each finite form (umijem se,
  // umij se) and joins the auxiliaries' clitic group: after sem, si, sva
  // … and bi, before je and the future's bom (sem se umil, se je umil,
  // se bom umil, bi se umil).
  const std::string_view clitic = verb.clitic;
  for (auto& form : t.present) form = concat({form, " ", clitic});
  for (auto& form : t.imperative) {
    if (form) *form = concat({*form, " ", clitic});
  }
  for (int i = 0; i < 9; ++i) {
    const std::string_view participle = masculine[i / 3];
    t.preteklik[i] = i == 2 ? concat({clitic, " je ", participle})
                            : concat({kPreteklik[i], " ", clitic, " ", participle});
    t.prihodnjik[i] = concat({clitic, " ", kPrihodnjik[i], " ", participle});
    t.pogojnik[i] = concat({"bi ", clitic, " ", participle});
  }
  t.infinitive = concat({verb.infinitive, " ", clitic});
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::supine>("supine").means("Supine (namenilnik, used after verbs of motion)."),
    attribute<&Table::present>("present").means(
        "Present tense (sedanjik): [sg1, sg2, sg3, du1, du2, du3, pl1, pl2, pl3]."),
    attribute<&Table::imperative>("imperative", "[2sg, 1du, 2du, 1pl, 2pl]").means(
        "Imperative (velelnik): [2sg, 1du, 2du, 1pl, 2pl]; None cells where the verb has no such form."),
    attribute<&Table::participle>("participle").means(
        "L-participle (opisni deležnik), the base of the compound tenses: [m sg, m du, m pl, f sg, f du, f pl, n sg, n du, n pl]."),
    attribute<&Table::preteklik>("preteklik").means(
        "Past tense (preteklik: present of biti + l-participle), masculine forms: [sg1, sg2, sg3, du1, du2, du3, pl1, pl2, pl3]."),
    attribute<&Table::prihodnjik>("prihodnjik").means(
        "Future tense (prihodnjik: bom/boš/bo... + l-participle), masculine forms: [sg1, sg2, sg3, du1, du2, du3, pl1, pl2, pl3]."),
    attribute<&Table::pogojnik>("pogojnik").means(
        "Conditional (pogojnik: bi + l-participle), masculine forms: [sg1, sg2, sg3, du1, du2, du3, pl1, pl2, pl3]."),
};

}  // namespace

// A verb of the class table or the principal forms, or a verb of the
// source.  Slovene lists its prefixed verbs one by one (klicati,
// poklicati), so a verb is looked up whole.
bool Language::known(const Verb& verb) {
  return verb.listed || verb.based || attested_bare_or_reflexive(verb.infinitive);
}

bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || script::one_of(c, U"čšžćđČŠŽĆĐ-");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "SlovenianConjugation",
      "The full conjugation table of one Slovenian verb. Nine-slot rows\n"
      "run [sg1, sg2, sg3, du1, du2, du3, pl1, pl2, pl3]; participles\n"
      "run [m, f, n] × [sg, du, pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::slv
