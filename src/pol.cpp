#include "pol.hpp"

#include <algorithm>
#include <utility>

#include "python/record.hpp"
#include "cased_key.hpp"

#include "embedded.hpp"
#include "guess.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::pol {

namespace {

// How the third-person past is built: the infinitive's ending `suffix` is
// replaced by one ending per cell (masculine, feminine, neuter singular,
// virile, non-virile plural).  Most verbs drop -ć and add ł, ła, ło, li, ły
// (robić: robił); a verb in -eć turns e into a outside the virile plural
// (widzieć: widział, widzieli), one in -ąć has ą in the masculine and ę
// elsewhere (zacząć: zaczął, zaczęła); the consonant stems of -ść, -źć
// and the families of iść, trzeć and their kin have their own forms.  The
// longest suffix that ends the infinitive wins.
struct PastPattern {
  std::string_view suffix;
  std::array<std::string_view, 5> endings;
};

constexpr PastPattern kPastPatterns[] = {
    {"ć", {"ł", "ła", "ło", "li", "ły"}},
    {"eć", {"ał", "ała", "ało", "eli", "ały"}},
    {"ąć", {"ął", "ęła", "ęło", "ęli", "ęły"}},
    // Consonant stems, when no kin below tells the consonant.
    {"ść", {"sł", "sła", "sło", "śli", "sły"}},
    {"źć", {"zł", "zła", "zło", "źli", "zły"}},
    // iść and its compounds: przyjść, wyjść; the prefixes ending in a
    // consonant take e before -jść but not before -szedł.
    {"iść", {"szedł", "szła", "szło", "szli", "szły"}},
    {"jść", {"szedł", "szła", "szło", "szli", "szły"}},
    {"pójść", {"poszedł", "poszła", "poszło", "poszli", "poszły"}},
    {"wejść", {"wszedł", "weszła", "weszło", "weszli", "weszły"}},
    {"zejść", {"zszedł", "zeszła", "zeszło", "zeszli", "zeszły"}},
    {"wzejść", {"wzeszedł", "wzeszła", "wzeszło", "wzeszli", "wzeszły"}},
    {"przejść", {"przeszedł", "przeszła", "przeszło", "przeszli", "przeszły"}},
    {"odejść", {"odszedł", "odeszła", "odeszło", "odeszli", "odeszły"}},
    {"obejść", {"obszedł", "obeszła", "obeszło", "obeszli", "obeszły"}},
    {"rozejść", {"rozszedł", "rozeszła", "rozeszło", "rozeszli", "rozeszły"}},
    {"nadejść", {"nadszedł", "nadeszła", "nadeszło", "nadeszli", "nadeszły"}},
    {"podejść", {"podszedł", "podeszła", "podeszło", "podeszli", "podeszły"}},
    // trzeć, drzeć, mrzeć, przeć, wrzeć: a before r (umarł, oparł, zawarł).
    {"trzeć", {"tarł", "tarła", "tarło", "tarli", "tarły"}},
    {"drzeć", {"darł", "darła", "darło", "darli", "darły"}},
    {"mrzeć", {"marł", "marła", "marło", "marli", "marły"}},
    {"przeć", {"parł", "parła", "parło", "parli", "parły"}},
    {"wrzeć", {"warł", "warła", "warło", "warli", "warły"}},
    {"patrzeć", {"patrzył", "patrzyła", "patrzyło", "patrzyli", "patrzyły"}},
    {"żreć", {"żarł", "żarła", "żarło", "żarli", "żarły"}},
    // A prefix's e before these roots falls where the root's vowel returns.
    {"zetrzeć", {"starł", "starła", "starło", "starli", "starły"}},
    {"przetrzeć", {"przetarł", "przetarła", "przetarło", "przetarli", "przetarły"}},
    {"przedrzeć", {"przedarł", "przedarła", "przedarło", "przedarli", "przedarły"}},
    {"obetrzeć", {"obtarł", "obtarła", "obtarło", "obtarli", "obtarły"}},
    {"rozetrzeć", {"roztarł", "roztarła", "roztarło", "roztarli", "roztarły"}},
    {"zedrzeć", {"zdarł", "zdarła", "zdarło", "zdarli", "zdarły"}},
    {"obedrzeć", {"obdarł", "obdarła", "obdarło", "obdarli", "obdarły"}},
    {"rozedrzeć", {"rozdarł", "rozdarła", "rozdarło", "rozdarli", "rozdarły"}},
    {"wesprzeć", {"wsparł", "wsparła", "wsparło", "wsparli", "wsparły"}},
    {"odeprzeć", {"odparł", "odparła", "odparło", "odparli", "odparły"}},
    {"podeprzeć", {"podparł", "podparła", "podparło", "podparli", "podparły"}},
    // Stems in d, t, s, z and their vowel changes.
    {"jeść", {"jadł", "jadła", "jadło", "jedli", "jadły"}},
    {"paść", {"padł", "padła", "padło", "padli", "padły"}},
    {"kraść", {"kradł", "kradła", "kradło", "kradli", "kradły"}},
    {"kłaść", {"kładł", "kładła", "kładło", "kładli", "kładły"}},
    {"siąść", {"siadł", "siadła", "siadło", "siedli", "siadły"}},
    {"nieść", {"niósł", "niosła", "niosło", "nieśli", "niosły"}},
    {"wieść", {"wiódł", "wiodła", "wiodło", "wiedli", "wiodły"}},
    {"gnieść", {"gniótł", "gniotła", "gniotło", "gnietli", "gniotły"}},
    {"pleść", {"plótł", "plotła", "plotło", "pletli", "plotły"}},
    {"mieść", {"miótł", "miotła", "miotło", "mietli", "miotły"}},
    {"trząść", {"trząsł", "trzęsła", "trzęsło", "trzęśli", "trzęsły"}},
    {"wieźć", {"wiózł", "wiozła", "wiozło", "wieźli", "wiozły"}},
    {"leźć", {"lazł", "lazła", "lazło", "leźli", "lazły"}},
    {"gryźć", {"gryzł", "gryzła", "gryzło", "gryźli", "gryzły"}},
    {"prząść", {"prządł", "przędła", "przędło", "przędli", "przędły"}},
    // Infinitives in -c, whose root ends in k or g: piec, tłuc: piekł,
    // tłukł; móc, przysiąc: mógł, przysiągł; the roots in g of -ec and
    // wlec with its vowel change by name.
    {"ec", {"ekł", "ekła", "ekło", "ekli", "ekły"}},
    {"uc", {"ukł", "ukła", "ukło", "ukli", "ukły"}},
    {"yc", {"ygł", "ygła", "ygło", "ygli", "ygły"}},
    {"óc", {"ógł", "ogła", "ogło", "ogli", "ogły"}},
    {"ąc", {"ągł", "ęgła", "ęgło", "ęgli", "ęgły"}},
    {"biec", {"biegł", "biegła", "biegło", "biegli", "biegły"}},
    {"strzec", {"strzegł", "strzegła", "strzegło", "strzegli", "strzegły"}},
    {"lec", {"legł", "legła", "legło", "legli", "legły"}},
    {"wlec", {"wlókł", "wlokła", "wlokło", "wlekli", "wlokły"}},
};

// The past columns of kTags are in the order of PastPattern::endings.
static_assert(kPast.count == std::tuple_size_v<decltype(PastPattern::endings)>);

// The pattern of a word in -ć longer than that letter, or -1: the longest
// suffix that ends it, the short general ones only with something before
// them (the kin of three letters or more may be the whole word: iść, jeść).
// Whether each suffix has three characters or more (counted by their
// first bytes: the suffixes are well-formed UTF-8), known at compile time.
constexpr auto kMayBeWhole = [] {
  std::array<bool, std::size(kPastPatterns)> out{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::size_t chars = 0;
    for (char c : kPastPatterns[i].suffix) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    out[i] = chars >= 3;
  }
  return out;
}();

int past_pattern_of(std::string_view word) {
  int best = -1;
  std::size_t best_size = 0;
  for (std::size_t i = 0; i < std::size(kPastPatterns); ++i) {
    std::string_view s = kPastPatterns[i].suffix;
    const bool fits = word.size() > s.size() || (word.size() == s.size() && kMayBeWhole[i]);
    if (fits && word.ends_with(s) && s.size() > best_size) {
      best = static_cast<int>(i);
      best_size = s.size();
    }
  }
  return best;
}

}  // namespace

namespace {

const guess::Table& guesser() {
  static const guess::Table table(embedded::text("pol/guess.tsv"));
  return table;
}

// The verbal prefixes, a longer spelling first.
constexpr std::string_view kPrefixes[] = {
    "przeciw", "przed", "prze", "przy", "roze", "pode", "nade", "obe", "ode", "wze", "pod",
    "nad",     "roz",   "od",   "ob",   "wy",   "za",   "na",   "po",  "do",  "ze",  "we",
    "wz",      "u",     "z",    "s",    "w",    "o"};

// The suffixes of the secondary imperfectives (przepisywać, dostawać,
// wychodzić, przynosić), which a prefix does not make perfective.
constexpr std::string_view kImperfective[] = {"ywać", "iwać", "awać", "chodzić", "nosić",
                                              "wozić", "wodzić"};

bool has_vowel(std::string_view text) {
  for (char32_t c : utf8::code_points(text)) {
    if (script::one_of(c, U"aąeęioóuy")) return true;
  }
  return false;
}

bool is_vowel(char32_t c) { return script::one_of(c, U"aąeęioóuy"); }

// Whether the word is a prefix before a root: a root with a vowel before
// the infinitive's last letter (ć or c), and a prefix of one letter only
// before a consonant (z-robić, but zimować is no prefixed verb).
bool prefixed(std::string_view word) {
  for (std::string_view prefix : kPrefixes) {
    if (!word.starts_with(prefix)) continue;
    const std::string_view rest = word.substr(prefix.size());
    if (utf8::length(rest) < 3 || !has_vowel(utf8::drop_last_chars(rest, 1))) continue;
    if (prefix.size() == 1 && is_vowel(utf8::decode(rest, 0).code_point)) continue;
    return true;
  }
  return false;
}

// The aspect an infinitive's shape tells: 'i' for a secondary
// imperfective (przepisywać, wychodzić) and for a verb without a prefix
// in -ać, -ować, -ić, -yć, -eć, -uć or -ść (czytać, malować, robić,
// widzieć); 'p' for a prefixed verb (zrobić, zaplanować, wynieść); 0 where
// the shape does not tell: a prefixed -ać verb is as often a secondary
// imperfective (doceniać, zamykać) as a perfective (przeczytać), and a
// bare -nąć verb as often a semelfactive (krzyknąć) as not (ciągnąć).
char aspect_of(std::string_view word) {
  for (std::string_view suffix : kImperfective) {
    if (word.ends_with(suffix)) return 'i';
  }
  const bool a_verb = word.ends_with("ać") && !word.ends_with("ować");
  if (prefixed(word)) return a_verb ? 0 : 'p';
  if (word.ends_with("nąć") || word.ends_with("ąć") || word.ends_with("c")) return 0;
  return 'i';
}

}  // namespace

const std::unordered_map<std::string_view, Columns>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("pol/overrides.tsv"), kTags);
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The frame hands over the citation trimmed, with one blank between
  // words, in the case it was typed in.
  std::string_view trimmed = text;
  // A reflexive verb is cited with its pronoun after it (bać się,
  // radzić sobie); the pronoun is as it is typed in lower case or with a
  // capital letter.
  std::string_view clitic;
  for (std::string_view pronoun : {" się", " Się", " SIĘ", " sobie", " Sobie", " SOBIE"}) {
    if (trimmed.size() > pronoun.size() && trimmed.ends_with(pronoun)) {
      trimmed.remove_suffix(pronoun.size());
      clitic = pronoun.size() == std::string_view(" się").size() ? " się" : " sobie";
      break;
    }
  }
  // Any other blank is refused before the table is read: no key holds one.
  if (trimmed.empty() || trimmed.find(' ') != std::string_view::npos) return std::unexpected(Error{});
  const auto& table = override_columns();
  auto [word, row] = cased_key(table, trimmed);
  const Columns* cells = row != table.end() ? &row->second : nullptr;
  const bool has_cells =
      cells && std::ranges::any_of(*cells, [](const auto& c) { return c.has_value(); });
  // Without a cell the word must look like an infinitive: -ć after
  // something (as written: "ROBIĆ" is one only through its lower case).
  const int pattern = past_pattern_of(word);
  if (!has_cells && pattern < 0) return std::unexpected(Error{});
  // Hyphens alone before -ć ("-ć") make no verb.
  if (!has_cells && word.find_first_not_of('-') == word.size() - std::string_view("ć").size()) {
    return std::unexpected(Error{});
  }
  Verb verb{std::move(word), cells, static_cast<std::int8_t>(pattern), 0, {}, clitic};
  if (pattern >= 0) verb.root = verb.infinitive.size() - kPastPatterns[pattern].suffix.size();
  if (has_cells) {
    // A row of the source may leave persons of its present or future
    // open (it holds the cells the source shows); those come from the
    // guesser, in the tense the row has.  A full row needs no guess.
    auto count = [cells](lexicon::TagRange r) {
      return std::ranges::count_if(cells->begin() + r.first, cells->begin() + r.first + r.count,
                                   [](const auto& c) { return c.has_value(); });
    };
    const auto present = count(kPresent), future = count(kFuture);
    const bool full = (present == kPresent.count && (future == 0 || future == kFuture.count)) ||
                      (future == kFuture.count && present == 0);
    if (!full && pattern >= 0) {
      verb.guessed = guesser().edits_for(verb.infinitive);
      verb.aspect = future > 0 ? 'p' : present > 0 ? 'i' : aspect_of(verb.infinitive);
    }
  } else {
    verb.guessed = guesser().edits_for(verb.infinitive);
    // The guesser knows the ending; where the shape tells the aspect, it
    // chooses between present and simple future, each filled with the
    // guess of either (the guess's present is a perfective's future).
    auto has = [&verb](std::size_t column) {
      return column < verb.guessed.size() && guess::apply(verb.infinitive, verb.guessed[column]);
    };
    verb.aspect = aspect_of(verb.infinitive);
    if (verb.aspect == 0) verb.aspect = has(kPresent.first) ? 'i' : has(kFuture.first) ? 'p' : 0;
  }
  return verb;
}

namespace {

// The present (or a perfective's simple future) and the imperative of a
// consonant stem: the 1sg and 3pl on `root` (-ę, -ą), the other persons on
// `soft` (-esz, -e, -emy, -ecie), the imperative on `bare`; a root that
// takes -nę (pobiegnę, kradnę) keeps it throughout (-niesz; -nij).
std::optional<std::string> consonant_cell(std::size_t column, lexicon::TagRange tense,
                                          std::string_view root, bool nasal,
                                          std::string_view soft, std::string_view bare) {
  if (column >= kImperative.first && column < kImperative.first + kImperative.count) {
    static constexpr std::string_view kEndings[] = {"", "my", "cie"};
    const std::string_view ending = kEndings[column - kImperative.first];
    return nasal ? text::concat(root, "nij", ending) : text::concat(bare, ending);
  }
  if (column < tense.first || column >= tense.first + tense.count) return std::nullopt;
  const std::size_t person = column - tense.first;
  if (nasal) {
    static constexpr std::string_view kNasal[] = {"nę", "niesz", "nie", "niemy", "niecie", "ną"};
    return text::concat(root, kNasal[person]);
  }
  if (person == 0) return text::concat(root, "ę");
  if (person == 5) return text::concat(root, "ą");
  static constexpr std::string_view kSoft[] = {"", "esz", "e", "emy", "ecie"};
  return text::concat(soft, kSoft[person]);
}

}  // namespace

// A verb in -c without a row: its present (or, perfective, its simple
// future) and imperative on the root of its past, whose k or g turns cz, ż
// before e (piekę, pieczesz, pieką; piecz; strzegę, strzeżesz; strzeż);
// the roots of biec, lec, rzec, ciec and przysiąc take -nę (pobiegnę,
// pobiegniesz; pobiegnij).
std::optional<std::string> Verb::c_cell(std::size_t column, lexicon::TagRange tense) const {
  const std::string_view virile = kPastPatterns[past_pattern].endings[3];
  std::string root = text::concat(std::string_view(infinitive).substr(0, this->root),
                                  virile.substr(0, virile.size() - 2));
  const bool nasal = root.ends_with("bieg") || root.ends_with("leg") || root.ends_with("rzek") || root.ends_with("ciek") ||
                     root.ends_with("sięg");
  std::string soft = root;
  soft.pop_back();
  soft.append(root.back() == 'k' ? "cz" : "ż");
  return consonant_cell(column, tense, root, nasal, soft, soft);
}

// A verb in -ść or -źć without a row whose past tells its root's d, t,
// s or z (plótł, prządł, niósł, wiózł): the 1sg and 3pl on the root of the
// past (plotę, przędę, niosę), the other persons and the imperative on the
// infinitive's root with that consonant soft and ą as ę (pleciesz, pleć;
// przędziesz; niesiesz, nieś).  nullopt for a cell it does not make.
std::optional<std::string> Verb::st_cell(std::size_t column, lexicon::TagRange tense) const {
  const std::string_view plural = kPastPatterns[past_pattern].endings[4];  // -ły
  std::string root = text::concat(std::string_view(infinitive).substr(0, this->root),
                                  plural.substr(0, plural.size() - std::string_view("ły").size()));
  if (root.empty()) return std::nullopt;
  const char consonant = root.back();
  std::string_view soft, bare;
  switch (consonant) {
    case 't': soft = "c"; bare = "ć"; break;
    case 'd': soft = "dz"; bare = "dź"; break;
    case 's': soft = "s"; bare = "ś"; break;
    case 'z': soft = "z"; bare = "ź"; break;
    default: return std::nullopt;
  }
  const std::string_view kin = kPastPatterns[past_pattern].suffix;
  // kraść, paść: kradnę, kradniesz, kradnij
  const bool nasal = kin == "kraść" || kin == "paść";
  if (kin == "jeść") {
    // the athematic jem, jesz, jedzą; jedz
    const std::string_view je = std::string_view(infinitive).substr(0, infinitive.size() - std::string_view("ść").size());
    if (column >= kImperative.first && column < kImperative.first + kImperative.count) {
      static constexpr std::string_view kEndings[] = {"dz", "dzmy", "dzcie"};
      return text::concat(je, kEndings[column - kImperative.first]);
    }
    if (column < tense.first || column >= tense.first + tense.count) return std::nullopt;
    static constexpr std::string_view kJem[] = {"m", "sz", "", "my", "cie", "dzą"};
    return text::concat(je, kJem[column - tense.first]);
  }
  // the infinitive's root: what comes before -ść, -źć, its ą as ę (but
  // siąść: siądę, siądziesz); leźć keeps its e throughout (lezę)
  std::string_view before = infinitive;
  before.remove_suffix(std::string_view("ść").size());
  std::string front(before);
  if (front.ends_with("ą") && kin != "siąść") {
    front.replace(front.size() - std::string_view("ą").size(), std::string_view("ą").size(), "ę");
  }
  if (kin == "siąść" || kin == "leźć") root = text::concat(front, std::string_view(&consonant, 1));
  return consonant_cell(column, tense, root, nasal, text::concat(front, soft, "i"),
                        text::concat(front, bare));
}

std::optional<std::string> Verb::cell(std::size_t column) const {
  if (row && (*row)[column]) return std::optional<std::string>(std::in_place, *(*row)[column]);
  // A row's imperative plural that it leaves open hangs on its 2sg
  // (wynieś: wynieśmy, wynieście).
  if (row && column > kImperative.first && column < kImperative.first + kImperative.count &&
      (*row)[kImperative.first]) {
    return text::concat(*(*row)[kImperative.first], column == kImperative.first + 1 ? "my" : "cie");
  }
  // The -c verbs and the consonant stems whose kin names the past (not
  // iść, whose present is idę): their present or future and
  // imperative from the root of the past.  A verb with a row takes only the
  // persons its row leaves open, in the tense the row has.
  const bool c_verb = past_pattern >= 0 && infinitive.ends_with('c');
  const bool st_verb = past_pattern >= 0 && (infinitive.ends_with("ść") || infinitive.ends_with("źć")) &&
                       !infinitive.ends_with("jść") && !infinitive.ends_with("iść") &&
                       kPastPatterns[past_pattern].suffix.size() > std::string_view("ść").size();
  const bool finite = column >= kPresent.first && column < kFuture.first + kFuture.count;
  if ((c_verb || st_verb) && (!row || finite) && column != kInfinitive &&
      (column < kPast.first || column >= kPast.first + kPast.count)) {
    lexicon::TagRange tense = aspect_of(infinitive) == 'p' ? kFuture : kPresent;
    if (row) {
      auto any = [this](lexicon::TagRange r) {
        for (std::size_t c = r.first; c < r.first + r.count; ++c) {
          if ((*row)[c]) return true;
        }
        return false;
      };
      if (any(kFuture)) tense = kFuture;
      else if (any(kPresent)) tense = kPresent;
    }
    return c_verb ? c_cell(column, tense) : st_cell(column, tense);
  }
  auto form = rule(column);
  // (a row's holes only in its present or future)
  if (!form && !guessed.empty() && (!row || finite)) {
    if (aspect != 0 && column >= kPresent.first && column < kFuture.first + kFuture.count) {
      const bool future = column >= kFuture.first;
      if (future != (aspect == 'p')) return std::nullopt;
      form = guessed_cell(column);
      if (!form) form = guessed_cell(future ? column - kPresent.count : column + kPresent.count);
      return form;
    }
    form = guessed_cell(column);
  }
  return form;
}

namespace {

// The stem of an -ić verb (the infinitive without -ić) before the 1sg -ę
// and the 3pl -ą: its last consonant softened (proszę, wożę, czyszczę,
// jeżdżę; płacę, chodzę, mielę) or followed by i (robię, dzwonię).
std::string soft_stem(std::string_view stem) {
  using text::concat;
  auto cut = [&stem](std::size_t bytes) { return stem.substr(0, stem.size() - bytes); };
  if (stem.ends_with("śc")) return concat(cut(std::string_view("śc").size()), "szcz");
  if (stem.ends_with("źdz")) return concat(cut(std::string_view("źdz").size()), "żdż");
  for (std::string_view hard : {"dz", "c", "cz", "sz", "rz", "ż", "l", "j"}) {
    if (stem.ends_with(hard)) return std::string(stem);
  }
  if (stem.ends_with('s')) return concat(cut(1), "sz");
  if (stem.ends_with('z')) return concat(cut(1), "ż");
  return concat(stem, "i");
}

bool is_consonant(char32_t c) { return !script::one_of(c, U"aąeęioóuy") && c != U'-'; }

// The imperative 2sg of an -ić verb: the stem with its last consonant
// soft (proś, płać, woź, chodź, czyść, dzwoń), an o before a voiced final
// consonant long (rób, pozwól, wróż), and -ij after a consonant group
// (bębnij, szklij).
std::string soft_imperative(std::string_view stem) {
  using text::concat;
  auto cut = [&stem](std::size_t bytes) { return stem.substr(0, stem.size() - bytes); };
  if (stem.ends_with("śc")) return concat(cut(std::string_view("śc").size()), "ść");
  if (stem.ends_with("źdz")) return concat(cut(std::string_view("źdz").size()), "źdź");
  if (stem.ends_with("dz")) return concat(cut(2), "dź");
  const std::size_t length = utf8::length(stem);
  const char32_t last = utf8::last_code_point(stem);
  const char32_t before = length > 1 ? utf8::last_code_point(utf8::drop_last_chars(stem, 1)) : U'a';
  if ((last == U'n' || last == U'l' || last == U'm' || last == U'r') && is_consonant(before) &&
      !(last == U'l' && before == U'ś')) {
    return concat(stem, "ij");
  }
  if (last == U'c') return concat(cut(1), "ć");
  if (last == U's') return concat(cut(1), "ś");
  if (last == U'z' && before != U'r') return concat(cut(1), "ź");
  if (last == U'n') return concat(cut(1), "ń");
  // o -> ó in the closed syllable before b, w, l, j, ż, rz
  for (std::string_view tail : {"rz", "b", "w", "l", "j", "ż"}) {
    if (!stem.ends_with(tail)) continue;
    const std::string_view head = stem.substr(0, stem.size() - tail.size());
    if (!head.ends_with('o')) break;
    const std::string_view rest = head.substr(0, head.size() - 1);
    if (!rest.empty() && !is_consonant(utf8::last_code_point(rest))) break;
    return concat(rest, "ó", tail);
  }
  return std::string(stem);
}

// Whether an -ić verb is one of the roots of one syllable whose present
// has j (pić: piję, bić, wić, gnić), bare or behind a prefix: those the
// guesser knows by their ending.
bool j_root(std::string_view word) {
  for (std::string_view root : {"pić", "bić", "wić", "gnić"}) {
    if (!word.ends_with(root)) continue;
    const std::string_view prefix = word.substr(0, word.size() - root.size());
    if (prefix.empty() || std::ranges::find(kPrefixes, prefix) != std::end(kPrefixes)) return true;
  }
  return false;
}

}  // namespace

// The guesser gives an unknown verb its principal parts (the 1sg, 2sg and 3pl
// of its present or future, its imperative 2sg); the other persons hang on
// the 2sg: robisz → robi, robimy, robicie; rób → róbmy, róbcie.
std::optional<std::string> Verb::guessed_cell(std::size_t column) const {
  // An -ić verb's 1sg, 3pl and imperative follow from its stem (and all
  // its parts, for a root with j: nadpić nadpiję, nadpijesz); the guesser,
  // which knows only the ending, gives the other parts.
  // (a stem of hyphens alone, or none, has no consonant to soften)
  const bool ic = infinitive.ends_with("ić") &&
                  std::string_view(infinitive).substr(0, infinitive.size() - std::string_view("ić").size())
                          .find_first_not_of('-') != std::string_view::npos;
  const bool j = ic && j_root(infinitive);
  const bool soft = ic && !j;
  // An -ować verb's parts that the guesser leaves open are those of
  // -uję, -ujesz, -ują, -uj (the guesser's own, where it has them, keep
  // chować: chowam).
  const bool owac = infinitive.ends_with("ować") && !infinitive.ends_with("chować") &&
                    std::string_view(infinitive).substr(0, infinitive.size() - std::string_view("ować").size())
                            .find_first_not_of('-') != std::string_view::npos;
  // chować and its compounds are of the -am class, whatever -ować does.
  const bool chowac = infinitive.ends_with("chować");
  auto part = [this, soft, j, owac, chowac](std::size_t c) -> std::optional<std::string> {
    if (c >= guessed.size()) return std::nullopt;
    auto form = guess::apply(infinitive, guessed[c]);
    if (chowac && form) {
      const std::string_view a_stem = utf8::drop_last_chars(infinitive, 1);  // przechowa
      for (const lexicon::TagRange row : {kPresent, kFuture}) {
        static constexpr std::string_view kAm[] = {"m", "sz", "", "", "", "ją"};
        if (c == row.first || c == row.first + 1 || c == row.first + 5) {
          return text::concat(a_stem, kAm[c - row.first]);
        }
      }
      if (c == kImperative.first) return text::concat(a_stem, "j");
      return form;
    }
    if (!soft && !j && !(owac && !form)) return form;
    const std::string_view stem =
        std::string_view(infinitive).substr(0, infinitive.size() - std::string_view("ić").size());
    const std::string_view j_stem = utf8::drop_last_chars(infinitive, 1);  // nadpi
    const std::string_view uj_stem =
        std::string_view(infinitive).substr(0, infinitive.size() - std::string_view("ować").size());
    for (const lexicon::TagRange row : {kPresent, kFuture}) {
      if (c != row.first && c != row.first + 1 && c != row.first + 5) continue;
      // the row is the verb's when its aspect says so or the guesser gives
      // any of its parts
      const bool has_row = (aspect != 0 && (aspect == 'p') == (row.first == kFuture.first)) ||
                           form || guess::apply(infinitive, guessed[row.first]) ||
                           guess::apply(infinitive, guessed[row.first + 1]) ||
                           guess::apply(infinitive, guessed[row.first + 5]);
      if (!has_row) return std::nullopt;
      const std::size_t person = c - row.first;
      if (owac && !form) {
        static constexpr std::string_view kUje[] = {"uję", "ujesz", "", "", "", "ują"};
        return text::concat(uj_stem, kUje[person]);
      }
      if (j) return text::concat(j_stem, person == 0 ? "ję" : person == 1 ? "jesz" : "ją");
      if (person == 1) return form ? form : text::concat(stem, "isz");
      return text::concat(soft_stem(stem), person == 0 ? "ę" : "ą");
    }
    if (c == kImperative.first) {
      if (owac) return form ? form : text::concat(uj_stem, "uj");
      return j ? text::concat(j_stem, "j") : soft_imperative(stem);
    }
    return form;
  };
  for (const lexicon::TagRange row : {kPresent, kFuture}) {
    if (column < row.first || column >= row.first + row.count) continue;
    const std::size_t person = column - row.first;
    if (person < 2 || person > 4) return part(column);
    auto third = part(row.first + 1);
    if (!third || !third->ends_with("sz")) return std::nullopt;
    third->resize(third->size() - 2);
    if (person == 3) third->append("my");
    if (person == 4) third->append("cie");
    return third;
  }
  if (column > kImperative.first && column < kImperative.first + kImperative.count) {
    auto imperative = part(kImperative.first);
    if (imperative) imperative->append(column == kImperative.first + 1 ? "my" : "cie");
    return imperative;
  }
  return part(column);
}

std::optional<std::string> Verb::rule(std::size_t column) const {
  if (column == kInfinitive) return infinitive;
  if (past_pattern < 0 || column < kPast.first || column >= kPast.first + kPast.count) {
    return std::nullopt;
  }
  return text::optional_concat(std::string_view(infinitive).substr(0, root),
                kPastPatterns[past_pattern].endings[column - kPast.first]);
}


Table Table::build(const Verb& verb) {
  auto at = [&verb](std::size_t column) {
    auto form = verb.cell(column);
    if (form && !verb.clitic.empty()) form->append(verb.clitic);
    return form;
  };
  return Table{
      text::concat(verb.infinitive, verb.clitic),
      lexicon::cells_at<kPresent>(kTags, at),
      lexicon::cells_at<kFuture>(kTags, at),
      lexicon::cells_at<kPast>(kTags, at),
      lexicon::cells_at<kImperative>(kTags, at),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive in -ć (or -c), as the verb is cited (with się or sobie after a reflexive "
        "verb: bać się, radzić sobie; every form of it takes the pronoun too)."),
    attribute<&Table::present>("present").means(
        "Present: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; None for perfective verbs and where the "
        "override table does not give it."),
    attribute<&Table::future>("future").means(
        "Simple future of a perfective verb: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; None for "
        "imperfective verbs (whose future is będę + infinitive) and where the table does not give "
        "it."),
    attribute<&Table::past>("past").means(
        "Third-person past (l-form): [masc sg, fem sg, neut sg, virile pl, non-virile pl]; a cell "
        "is None where the verb lacks it."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 1pl, 2pl]; None where the verb lacks it or the override table does not "
        "give it."),
};

}  // namespace

namespace {

// Whether a verb is one of the source, which cites a verb that is only
// reflexive with its pronoun (bać się, abradować się, radzić sobie): bare
// or with its pronoun.
bool attested_bare_or_reflexive(std::string_view word) {
  return lexicon::attested("pol", word) || lexicon::attested("pol", word, " się") ||
         lexicon::attested("pol", word, " sobie");
}

}  // namespace

// A verb with a row of the override table, or a verb of the source.  The
// analysis lower-cases a verb only to find its row, so a verb without one
// is looked up in the source lower-cased too.
bool Language::known(const Verb& verb) {
  if (verb.row != nullptr || attested_bare_or_reflexive(verb.infinitive)) return true;
  return unicode::has_uppercase(verb.infinitive) &&
         attested_bare_or_reflexive(unicode::to_lower(verb.infinitive));
}

bool Language::writes(char32_t c) {
  // The hyphen of compounds written with one (e-mailować).
  return script::is_basic_latin_letter(c) || script::one_of(c, U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ-");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "PolishConjugation",
      "The conjugation table of one Polish verb. Present and future rows are\n"
      "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the past is [masc, fem, neut] in the\n"
      "3sg, then [virile, non-virile] in the 3pl; the imperative is\n"
      "[2sg, 1pl, 2pl]. None marks a form the verb lacks.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::pol
