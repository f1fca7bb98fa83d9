// The model of the verbs the lexicon does not list: their principal parts
// guessed from the shape of the infinitive.
#include "fin/model.hpp"

#include <utility>
#include <vector>

#include "fin/fin.hpp"
#include "unicode.hpp"

namespace zelvo::fin::model {

namespace {

// 1 back (a o u), 2 front (y ä ö), 0 neutral (e i and everything else).
int vowel_class(char32_t c) {
  switch (c) {
    case U'a': case U'o': case U'u': return 1;
    case U'y': case U'ä': case U'ö': return 2;
    default: return 0;
  }
}

// The class of the last back or front vowel of a word (0 when it has none):
// in a compound the last member decides.
int last_harmonic_vowel(std::string_view word) {
  std::size_t end = word.size();
  while (end > 0) {
    utf8::Decoded d = utf8::decode_before(word, end);
    if (int cls = vowel_class(d.code_point)) return cls;
    end -= d.length;
  }
  return 0;
}

// Listed strong stems, shared with tools/fin_verbtypes.py (KNOWN_STRONG,
// KNOWN_NE, OWN): old verbs whose strong grade the infinitive does not show
// (tavata -> tapaa, pelätä -> pelkää), the -eta verbs that take -a-
// (todeta -> toteaa), the -Vta verbs that take -ne- (parata -> paranee),
// and the verbs of their own that only the lexicon knows.
constexpr std::pair<std::string_view, std::string_view> kKnownStrong[] = {
    {"tavata", "tapa"},
    {"luvata", "lupa"},
    {"kaivata", "kaipa"},
    {"levätä", "lepä"},
    {"evätä", "epä"},
    {"kavuta", "kapu"},
    {"kivuta", "kipu"},
    {"maata", "maka"},
    {"pelätä", "pelkä"},
    {"hylätä", "hylkä"},
    {"uhata", "uhka"},
    {"karata", "karka"},
    {"perata", "perka"},
    {"todeta", "tote"},
    {"hävetä", "häpe"},
    {"kiivetä", "kiipe"},
    {"ruveta", "rupe"},
    {"langeta", "lanke"},
    {"poiketa", "poikke"},
    {"haljeta", "halke"},
    {"kerjetä", "kerke"},
    {"revetä", "repe"},
    {"katketa", "katke"},
    {"ratketa", "ratke"},
    {"ristetä", "riste"},
    {"aueta", "auke"},
    {"laueta", "lauke"},
    {"raueta", "rauke"},
    {"teljetä", "telke"},
    {"lohjeta", "lohke"},
    {"puhjeta", "puhke"},
    {"nimetä", "nime"},
    {"livetä", "lipe"},
    {"herjetä", "herke"},
    {"juljeta", "julke"},
    {"kammeta", "kampe"},
    {"hävitä", "hävi"},
    {"selvitä", "selvi"},
    {"levitä", "levi"},
    {"vallata", "valta"},
    {"kullata", "kulta"},
    {"sillata", "silta"},
    {"hangata", "hanka"},
    {"langata", "lanka"},
    {"kammata", "kampa"},
    {"temmata", "tempa"},
    {"kerrata", "kerta"},
    {"virrata", "virta"},
    {"rynnätä", "ryntä"},
    {"sännätä", "säntä"},
    {"kelvata", "kelpa"},
    {"salvata", "salpa"},
    {"kitata", "kitta"},
    {"kuitata", "kuitta"},
    {"nuotata", "nuotta"},
    {"sotata", "sotta"},
    {"sutata", "sutta"},
    {"rutata", "rutta"},
    {"laatata", "laatta"},
    {"lytätä", "lyttä"},
    {"peljätä", "pelkä"},
    {"blogata", "blogga"},
    {"lobata", "lobba"},
    {"dubata", "dubba"},
    {"haitata", "haitta"},
    {"chatata", "chatta"},
    {"plotata", "plotta"},
    {"skeitata", "skeitta"},
    {"skuutata", "skuutta"},
    {"kirjata", "kirja"},
    {"turvata", "turva"},
    {"palvata", "palva"},
    {"solvata", "solva"},
    {"holvata", "holva"},
    {"nollata", "nolla"},
    {"mollata", "molla"},
    {"mallata", "malla"},
    {"kollata", "kolla"},
    {"kellata", "kella"},
    {"aprillata", "aprilla"},
    {"fyllata", "fylla"},
    {"huushollata", "huusholla"},
    {"bongata", "bonga"},
    {"bungata", "bunga"},
    {"svengata", "svenga"},
    {"summata", "summa"},
    {"pummata", "pumma"},
    {"hommata", "homma"},
    {"jemmata", "jemma"},
    {"hummata", "humma"},
    {"rimmata", "rimma"},
    {"slammata", "slamma"},
    {"trimmata", "trimma"},
    {"narrata", "narra"},
    {"surrata", "surra"},
    {"tarrata", "tarra"},
    {"pinnata", "pinna"},
    {"skannata", "skanna"},
    {"spinnata", "spinna"},
    {"joogata", "jooga"},
    {"pohjata", "pohja"},
    {"vihjata", "vihja"},
    {"kerjätä", "kerjä"},
    {"höllätä", "höllä"},
    {"myllätä", "myllä"},
    {"rällätä", "rällä"},
    {"tällätä", "tällä"},
    {"kämmätä", "kämmä"},
    {"kärrätä", "kärrä"},
    {"pörrätä", "pörrä"},
    {"hyrrätä", "hyrrä"},
    {"jyrrätä", "jyrrä"},
    {"nyhjätä", "nyhjä"},
    {"rähjätä", "rähjä"},
    {"värvätä", "värvä"},
    {"harjata", "harja"},
    {"jammata", "jamma"},
    {"jurrata", "jurra"},
    {"karvata", "karva"},
    {"hellätä", "hellä"},
    {"splitata", "splitta"},
    {"putata", "putta"},
    {"buuata", "buua"},
    {"huoata", "huoka"},
    {"irrota", "irto"},
    {"hillota", "hillo"},
    {"kammota", "kammo"},
    {"lingota", "linko"},
    {"singota", "sinko"},
    {"aallota", "aalto"},
    {"vetota", "veto"},
    {"kummuta", "kumpu"},
    {"yrjötä", "yrjö"},
    {"öljytä", "öljy"}};

constexpr std::pair<std::string_view, std::string_view> kKnownNe[] = {
    {"parata", "para"},
    {"erata", "erka"},
    {"heikota", "heikko"},
    {"loitota", "loitto"},
    {"paksuta", "paksu"},
    {"hapata", "happa"},
    {"halveta", "halpe"},
    {"harveta", "harve"},
    {"hurjeta", "hurje"},
    {"huveta", "hupe"},
    {"hirvetä", "hirve"},
    {"hälvetä", "hälve"},
    {"kaveta", "kape"},
    {"kangeta", "kanke"},
    {"kivetä", "kive"},
    {"koveta", "kove"},
    {"kähetä", "kähe"},
    {"köyhetä", "köyhe"},
    {"levetä", "leve"},
    {"lievetä", "lieve"},
    {"loiveta", "loive"},
    {"löyhetä", "löyhe"},
    {"norjeta", "norje"},
    {"oheta", "ohe"},
    {"seljetä", "selke"},
    {"selvetä", "selve"},
    {"sievetä", "sieve"},
    {"sorjeta", "sorje"},
    {"syvetä", "syve"},
    {"tihetä", "tihe"},
    {"tyhjetä", "tyhje"},
    {"vähetä", "vähe"},
    {"väljetä", "välje"},
    {"kevetä", "keve"},
    {"lauheta", "lauhke"},
    {"tiuheta", "tiuhe"}};

constexpr std::string_view kOwn[] = {"olla", "tehdä", "nähdä", "käydä", "juosta", "syöstä", "piestä", "tuntea", "lähteä", "taitaa", "tietää", "seistä", "keritä", "lämmitä", "hellitä"};

// ---- The model of unknown verbs --------------------------------------------
//
// A verb the lexicon does not list (and every cell a row leaves "-") gets
// its principal parts guessed from the shape of its infinitive, as in
// tools/fin_verbtypes.py (guess()), which the generator shares:
//
//   I    vowel + a/ä     sanoa, lukea, antaa, oppia
//   II   vowel + da/dä   saada, juoda, voida, arvioida
//   III  lla/nna/rra/sta tulla, mennä, purra, pestä, ajatella
//   IV   a/o/u/y + ta    tavata, haluta, pudota, hypätä
//   V    ita/itä         valita, tarvita
//   VI   eta/etä         vanheta, lämmetä
//
// with consonant gradation: type I shows the strong grade in the infinitive
// and weakens it in the first persons (antaa -> annan, polkea -> poljen);
// types III-VI show the weak grade and strengthen it in the present
// (tavata -> tapaan, heiketä -> heikkenee).  Where the weak consonant does
// not tell whether it alternates, the likelier reading stands (kuvata ->
// kuvaa, tsekata -> tsekkaa); listed stems settle the old exceptions.


using U = std::u32string;

}  // namespace

// Whether endings on a stem take back vowels.  The vowels the stem adds to
// what it shares with the infinitive decide (seiso-vat from seistä);
// failing those, a stem of neutral vowels alone takes front endings
// (virke-tään from virkkaa, liene-vät from olla) and any other the
// infinitive's own harmony (ole-va; aivopes-kää, where the last member of
// a compound decides).
bool back_stem(std::string_view stem, std::string_view infinitive) {
  std::size_t n = 0;
  while (n < stem.size() && n < infinitive.size() && stem[n] == infinitive[n]) ++n;
  while (n > 0 && n < stem.size() && (static_cast<unsigned char>(stem[n]) & 0xC0) == 0x80) --n;
  if (int tail = last_harmonic_vowel(stem.substr(n))) return tail == 1;
  if (last_harmonic_vowel(stem) == 0) return false;
  return last_harmonic_vowel(infinitive) == 1;
}

namespace {

bool is_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'e': case U'i': case U'o': case U'u': case U'y': case U'ä': case U'ö':
      return true;
    default:
      return false;
  }
}

bool ends(const U& s, std::u32string_view suffix) { return s.ends_with(suffix); }
U head(const U& s, std::size_t drop) { return s.substr(0, s.size() - std::min(drop, s.size())); }

// A long vowel or a diphthong: one syllable.
bool one_syllable(char32_t a, char32_t b) {
  return a == b || b == U'i' || b == U'u' || b == U'y' || (a == U'i' && b == U'e') ||
         (a == U'u' && b == U'o') || (a == U'y' && b == U'ö');
}

int syllables(const U& w) {
  int n = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (!is_vowel(w[i])) continue;
    ++n;
    if (i + 1 < w.size() && is_vowel(w[i + 1]) && one_syllable(w[i], w[i + 1])) ++i;
  }
  return n;
}

bool has_vowel(std::u32string_view s) {
  for (char32_t c : s) if (is_vowel(c)) return true;
  return false;
}

// stem = head + onset + vowels: the last syllable's vowel(s) and the
// consonants that open it.
struct Split {
  U head, onset, vowels;
};

Split split_last_onset(const U& stem) {
  std::size_t i = stem.size();
  while (i > 0 && is_vowel(stem[i - 1])) --i;
  std::size_t run = stem.size() - i;
  if (run >= 3 ||
      (run == 2 && (!one_syllable(stem[stem.size() - 2], stem.back()) ||
                    ((ends(stem, U"ie") || ends(stem, U"uo") || ends(stem, U"yö")) &&
                     has_vowel(std::u32string_view(stem).substr(0, i)))))) {
    return {head(stem, 1), U(), stem.substr(stem.size() - 1)};
  }
  std::size_t j = i;
  while (j > 0 && !is_vowel(stem[j - 1])) --j;
  return {stem.substr(0, j), stem.substr(j, i - j), stem.substr(i)};
}

bool foreign(char32_t c) {
  switch (c) {
    case U'b': case U'c': case U'f': case U'g': case U'q': case U'w': case U'x': case U'z':
    case U'š': case U'ž':
      return true;
    default:
      return false;
  }
}

bool any_foreign(const U& s) {
  for (char32_t c : s) if (foreign(c)) return true;
  return false;
}

// The weak grade of a strong stem: antaa -> anna-, polke- -> polje-.  hk is
// left alone (nahkoa -> nahon but hehkua -> hehkun; the latter is commoner).
U weaken(const U& stem) {
  Split s = split_last_onset(stem);
  if (s.head.empty() || s.vowels.empty() || any_foreign(s.onset)) return stem;
  char32_t v = s.vowels[0];
  const U& o = s.onset;
  U w = o;
  if (ends(o, U"kk") || ends(o, U"pp") || ends(o, U"tt")) {
    w = head(o, 1);
  } else if (ends(o, U"nk")) {
    w = head(o, 2) + U"ng";
  } else if (ends(o, U"mp")) {
    w = head(o, 2) + U"mm";
  } else if (ends(o, U"lt") || ends(o, U"nt") || ends(o, U"rt")) {
    w = head(o, 1) + o[o.size() - 2];
  } else if (ends(o, U"ht")) {
    w = head(o, 1) + U"d";
  } else if (ends(o, U"lk") || ends(o, U"rk")) {
    w = head(o, 1) + (v == U'e' ? U"j" : U"");
  } else if (ends(o, U"lp") || ends(o, U"rp")) {
    w = head(o, 1) + U"v";
  } else if (o == U"k") {
    // A lost k after a long vowel or diphthong leaves an apostrophe
    // (liukua -> liu'un).
    w.clear();
    if (s.head.back() == v && s.head.size() >= 2 && is_vowel(s.head[s.head.size() - 2])) w = U"'";
  } else if (o == U"p") {
    w = U"v";
  } else if (o == U"t") {
    w = U"d";
  }
  return s.head + w + s.vowels;
}

// Kinds of stems whose weak onset may or may not alternate.
// IV_o: type IV in -ota, -uta, -ötä, -ytä, where every weak onset that may
// alternate does (varrota -> vartoaa, innota -> intoaa).
enum class Kind { III_e, III_l, III, IV, IV_o, VI };

// The strong grade of a weak stem (tapa- from tava-), where the verb type
// says the onset alternates; else the stem as it is.
U strong_stem(Kind kind, const U& stem) {
  Split s = split_last_onset(stem);
  if (s.head.empty() || s.vowels.empty()) return stem;
  const U& o = s.onset;
  U no_ng = o;
  for (auto at = no_ng.find(U"ng"); at != U::npos; at = no_ng.find(U"ng")) no_ng.erase(at, 2);
  if (any_foreign(no_ng)) {
    // Loans keep a cluster (bluffata -> bluffaa) and in type IV double one
    // consonant after a short vowel (digata -> diggaa, aerobicata ->
    // aerobickaa), not after a long one (tsiigata -> tsiigaa).
    const U& h = s.head;
    bool short_vowel = is_vowel(h.back()) && (h.size() < 2 || !is_vowel(h[h.size() - 2]));
    if ((kind == Kind::IV || kind == Kind::IV_o) && o.size() == 1 && short_vowel)
      return h + o + (o == U"c" ? U"k" : o) + s.vowels;
    return stem;
  }
  auto graded = [&](std::u32string_view label) {
    auto in = [&](std::initializer_list<std::u32string_view> set) {
      for (auto x : set) if (x == label) return true;
      return false;
    };
    switch (kind) {
      case Kind::III_e: return in({U"k", U"p", U"t", U"Ck", U"mm", U"ll", U"nn", U"rr"});
      case Kind::IV: return in({U"k", U"p", U"Ck", U"0", U"t"});
      case Kind::IV_o:
        return in({U"k", U"p", U"Ck", U"0", U"t", U"ng", U"mm", U"ll", U"nn", U"rr", U"lv",
                   U"rv", U"0long", U"lj", U"rj", U"hj"});
      case Kind::VI: return in({U"k", U"p", U"t", U"Ck", U"0", U"0long"});
      default: return false;
    }
  };
  auto pick = [&](U strong, std::u32string_view label) { return graded(label) ? strong : stem; };
  if (o == U"d") return s.head + U"t" + s.vowels;
  if (o == U"hd") return s.head + U"ht" + s.vowels;
  if (o == U"ng") return pick(s.head + U"nk" + s.vowels, U"ng");
  if (o == U"lj" || o == U"rj" || o == U"hj") return pick(s.head + o[0] + U"k" + s.vowels, o);
  if (o == U"lv" || o == U"rv") return pick(s.head + o[0] + U"p" + s.vowels, o);
  if (o == U"k" || o == U"p" || o == U"t") return pick(s.head + o + o + s.vowels, o);
  auto one_of = [](char32_t c, std::u32string_view set) { return set.find(c) != set.npos; };
  if (o.size() == 2 && one_of(o[0], U"lrnm") && one_of(o[1], U"kpt"))
    return pick(s.head + o + o[1] + s.vowels, U"Ck");
  if (o == U"mm" || o == U"ll" || o == U"nn" || o == U"rr")
    return pick(s.head + o[0] + (o == U"mm" ? U"p" : U"t") + s.vowels, o);
  if (o == U"v") return pick(s.head + U"p" + s.vowels, U"v");
  if (o == U"l" || o == U"r" || o == U"h") return pick(s.head + o + U"k" + s.vowels, o + U"0");
  if (o.empty()) {
    // Two vowels in two syllables: a lost k (laota -> lakoaa, kyetä ->
    // kykenee), not after i (niiata -> niiaa).
    const U& h = s.head;
    std::u32string_view label = U"0";
    if (h.size() >= 2 && h.back() == U'i' && (h[h.size() - 2] == U'i' || !is_vowel(h[h.size() - 2])))
      label = U"i0";
    else if (h.size() >= 2 && is_vowel(h[h.size() - 2]))
      label = U"0long";
    return pick(h + U"k" + s.vowels, label);
  }
  return stem;
}



void type_1(const U& w, char32_t a, Guess& g) {
  U u(1, a == U'a' ? U'u' : U'y');
  U aa(2, a);
  U stem = head(w, 1);
  char32_t v = stem.back();
  U weak = weaken(stem);
  U pstem = (v == U'a' || v == U'ä') ? head(weak, 1) + U"e" : weak;  // annetaan, sanotaan
  g[kP1sg] = weak + U"n";
  g[kImp2sg] = weak;
  g[kP3sg] = stem + v;
  g[kP3pl] = stem + U"v" + a + U"t";
  g[kNut] = stem + U"n" + u + U"t";
  g[kPassPrs] = pstem + U"t" + (back_stem(utf8::to_utf8(pstem), utf8::to_utf8(w)) ? U"aa" : U"ää") + U"n";
  g[kPassPst] = pstem + U"ttiin";
  g[kImp2pl] = stem + U"k" + aa;
  g[kPot3sg] = stem + U"nee";
  g[kCond3sg] = (v == U'e' || v == U'i' ? head(stem, 1) : stem) + U"isi";
  // The past: -i after o u y ö; e drops before it; i stays; a t after l,
  // n, r turns into s (ymmärtää -> ymmärsi, rakentaa -> rakensi).
  Split s = split_last_onset(stem);
  if (v == U'o' || v == U'u' || v == U'y' || v == U'ö') {
    g[kPst3sg] = stem + U"i";
    g[kPst1sg] = weak + U"in";
    return;
  }
  if (v == U'i') {
    g[kPst3sg] = stem;
    g[kPst1sg] = weak + U"n";
    return;
  }
  if (v == U'e') {
    g[kPst3sg] = head(stem, 1) + U"i";
    g[kPst1sg] = head(weak, 1) + U"in";
    return;
  }
  if ((s.onset == U"lt" || s.onset == U"nt" || s.onset == U"rt") && w != U"antaa" &&
      w != U"kantaa") {
    g[kPst3sg] = head(stem, 2) + U"si";
    g[kPst1sg] = head(stem, 2) + U"sin";
    return;
  }
  // ä always drops; a drops in longer verbs and after a first-syllable o
  // or u, and turns into o after a first-syllable a (antaa -> antoi).
  char32_t first = 0;
  for (char32_t c : stem) if (is_vowel(c)) { first = c; break; }
  if (v == U'a' && syllables(stem) == 2 && first == U'a') {
    g[kPst3sg] = head(stem, 1) + U"oi";
    g[kPst1sg] = head(weak, 1) + U"oin";
  } else {
    g[kPst3sg] = head(stem, 1) + U"i";
    g[kPst1sg] = head(weak, 1) + U"in";
  }
}

void type_2(const U& w, char32_t a, Guess& g) {
  U u(1, a == U'a' ? U'u' : U'y');
  U s = head(w, 2);
  U past;
  if ((ends(s, U"uo") || ends(s, U"yö") || ends(s, U"ie")) &&
      (s.size() == 2 || !is_vowel(s[s.size() - 3]))) {
    past = head(s, 2) + s.back() + U"i";  // juo -> joi, vie -> vei
  } else if (s.back() == U'i') {
    past = s;  // voi -> voi
  } else if (s.size() >= 2 && s.back() == s[s.size() - 2]) {
    past = head(s, 1) + U"i";  // saa -> sai
  }
  g[kP1sg] = s + U"n";
  g[kP3sg] = s;
  g[kP3pl] = s + U"v" + a + U"t";
  g[kImp2sg] = s;
  g[kNut] = s + U"n" + u + U"t";
  g[kPassPrs] = w + a + U"n";
  g[kPassPst] = s + U"tiin";
  g[kImp2pl] = s + U"k" + a + a;
  g[kPot3sg] = s + U"nee";
  if (!past.empty()) {
    g[kPst3sg] = past;
    g[kPst1sg] = past + U"n";
    g[kCond3sg] = head(past, 1) + U"isi";
  }
}

void finite_e(const U& s, char32_t a, Guess& g) {
  g[kP1sg] = s + U"n";
  g[kP3sg] = s + U"e";
  g[kP3pl] = s + U"v" + a + U"t";
  g[kImp2sg] = s;
  g[kPst1sg] = head(s, 1) + U"in";
  g[kPst3sg] = head(s, 1) + U"i";
  g[kCond3sg] = head(s, 1) + U"isi";
}

void type_3(const U& w, char32_t a, Guess& g) {
  U u(1, a == U'a' ? U'u' : U'y');
  char32_t c;
  U base = head(w, 3);
  U nut;
  if (ends(w, U"sta") || ends(w, U"stä")) {
    c = U's';
    nut = base + U"ss" + u + U"t";
    g[kPassPst] = head(w, 1) + U"iin";
  } else {
    c = w[w.size() - 2];
    nut = head(w, 1) + u + U"t";
    g[kPassPst] = head(w, 2) + U"tiin";
  }
  g[kNut] = nut;
  g[kPassPrs] = w + a + U"n";
  g[kImp2pl] = base + c + U"k" + a + a;
  g[kPot3sg] = head(nut, 2) + U"ee";
  if (base.empty() || !is_vowel(base.back())) return;
  bool frequentative = c == U'l' && split_last_onset(base).vowels == U"e" && syllables(base) >= 2;
  Kind kind = frequentative ? Kind::III_e : c == U'l' ? Kind::III_l : Kind::III;
  finite_e(strong_stem(kind, base) + c + U"e", a, g);
}

// Types IV-VI build these on the infinitive's weak stem: tavannut,
// tavataan, tavattiin, tavatkaa, tavannee.
void infinitive_ta(const U& w, char32_t a, Guess& g) {
  U u(1, a == U'a' ? U'u' : U'y');
  U base = head(w, 2);
  g[kNut] = base + U"nn" + u + U"t";
  g[kPassPrs] = w + a + U"n";
  g[kPassPst] = head(w, 1) + U"tiin";
  g[kImp2pl] = head(w, 1) + U"k" + a + a;
  g[kPot3sg] = base + U"nnee";
}

// The present on the strong stem + a/ä (tapaa-, halua-), the past in -si.
void present_a(const U& sb, char32_t a, Guess& g) {
  U s = sb + a;
  bool long_a = sb.back() == a;
  g[kP1sg] = s + U"n";
  g[kP3sg] = long_a ? s : s + a;
  g[kP3pl] = s + U"v" + a + U"t";
  g[kImp2sg] = s;
  g[kPst3sg] = sb + U"si";
  g[kPst1sg] = sb + U"sin";
  g[kCond3sg] = (long_a ? sb : s) + U"isi";
}


// The listed strong stem of w, or of the verb that ends it when w is a
// compound (a head of at least three letters with a vowel).
using Pairs = std::vector<std::pair<U, U>>;

template <std::size_t N>
Pairs to_u32_pairs(const std::pair<std::string_view, std::string_view> (&list)[N]) {
  Pairs out;
  for (const auto& [k, v] : list) out.emplace_back(utf8::to_u32(k), utf8::to_u32(v));
  return out;
}

U known_stem(const U& w) {
  static const Pairs known = to_u32_pairs(kKnownStrong);
  U best_key, best;
  for (const auto& [k, stem] : known) {
    if (w == k) return stem;
    if (k.size() > best_key.size() && w.size() >= k.size() + 3 && ends(w, k) &&
        has_vowel(std::u32string_view(w).substr(0, w.size() - k.size()))) {
      best_key = k;
      best = head(w, k.size()) + stem;
    }
  }
  return best;
}

U known_ne(const U& w) {
  static const Pairs known = to_u32_pairs(kKnownNe);
  for (const auto& [k, stem] : known) if (k == w) return stem;
  return U();
}

}  // namespace

// The guessed principal parts of an infinitive (empty where no guess).
Guess guess(std::string_view lemma) {
  Guess g;
  U whole = utf8::to_u32(lemma);
  std::size_t dash = whole.rfind(U'-');
  U prefix = dash == U::npos ? U() : whole.substr(0, dash + 1);
  U w = dash == U::npos ? whole : whole.substr(dash + 1);
  if (w.size() < 3 || (w.back() != U'a' && w.back() != U'ä') || syllables(w) < 2) return g;
  static const std::vector<U> own_verbs = [] {
    std::vector<U> out;
    for (std::string_view own : kOwn) out.push_back(utf8::to_u32(own));
    return out;
  }();
  for (const U& o : own_verbs) {
    if (w == o || (ends(w, o) && w.size() >= o.size() + 3)) return g;
  }
  char32_t a = w.back(), x = w[w.size() - 3], y = w[w.size() - 2];
  auto back_or_front = [](char32_t c) { return vowel_class(c) != 0; };
  if (is_vowel(y)) {
    type_1(w, a, g);
  } else if (y == U'd' && is_vowel(x)) {
    type_2(w, a, g);
  } else if ((y == x && (y == U'l' || y == U'n' || y == U'r')) || (y == U't' && x == U's')) {
    type_3(w, a, g);
  } else if (y == U't' && (back_or_front(x) || x == U'e')) {
    infinitive_ta(w, a, g);
    U known = known_stem(w);
    U ne = known_ne(w);
    if (x != U'e' && ne.empty()) {
      // Type IV: tavata -> tapaa-, haluta -> halua-.
      U base = head(w, 2);
      U sb = known;
      if (sb.empty()) {
        Split s = split_last_onset(base);
        if (s.vowels.size() > 1) {
          // A long vowel most often hides a lost k (taata -> takaa).
          sb = s.vowels[0] == s.vowels[1] ? s.head + s.onset + s.vowels[0] + U"k" + s.vowels[1]
                                          : base;
        } else {
          bool o = x == U'o' || x == U'u' || x == U'y' || x == U'ö';
          sb = strong_stem(o ? Kind::IV_o : Kind::IV, base);
        }
      }
      present_a(sb, a, g);
    } else if (!known.empty() && x == U'e') {
      present_a(known, a, g);  // todeta -> toteaa
    } else {
      // Type VI, verbs of becoming: vanheta -> vanhenee.
      U sb = ne.empty() ? strong_stem(Kind::VI, head(w, 2)) : ne;
      finite_e(sb + U"ne", a, g);
    }
  } else if (y == U't' && x == U'i') {
    infinitive_ta(w, a, g);
    U known = known_stem(w);
    if (!known.empty()) present_a(known, a, g);  // hävitä -> häviää
    else finite_e(head(w, 1) + U"se", a, g);      // valita -> valitsee
  } else {
    return g;
  }
  if (!prefix.empty()) {
    for (U& c : g) if (!c.empty()) c = prefix + c;
  }
  return g;
}

// The verb of its own (kOwn) that a compound ends in, with a head of at
// least three letters with a vowel or a hyphenated one (esitehdä, läpi-
// käydä), or empty.  The model declines such a compound as it declines the
// verb itself; its row serves it behind the head (esiteen, läpikävi).
std::string_view own_verb_ending(std::string_view infinitive) {
  // Compared as bytes: each verb starts with an ASCII letter, so a byte
  // suffix is a suffix of whole letters, and of two that match the longer
  // in bytes is the longer in letters.
  std::string_view best;
  for (std::string_view own : kOwn) {
    if (own.size() <= best.size() || !infinitive.ends_with(own)) continue;
    const std::string_view head = infinitive.substr(0, infinitive.size() - own.size());
    std::size_t letters = 0;
    for (char c : head) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (letters < 3) continue;
    if (head.back() == '-' || has_vowel(utf8::to_u32(head))) best = own;
  }
  return best;
}
}  // namespace zelvo::fin::model
