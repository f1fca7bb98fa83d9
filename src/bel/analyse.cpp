// The analysis of a Belarusian infinitive: its row or the row of the verb
// it is a compound of, its class and stems, and its aspect.
#include <algorithm>

#include "bel/internal.hpp"
#include "text.hpp"

namespace zelvo::bel {

using text::concat;
using namespace std::string_view_literals;

std::string trim(std::string_view word, std::size_t n, std::string_view suffix) {
  // Dropping more characters than the word has leaves nothing of it.
  return concat(drop_chars(word, n), suffix);
}

// The number of vowels (syllables) of `s`.
std::size_t syllables(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < s.size();) {
    const utf8::Decoded d = letter_at(s, pos);
    n += is_vowel(d.code_point);
    pos += d.length;
  }
  return n;
}

// `s` with its last `from` (one letter) written `to`.
std::string replace_last(std::string_view s, std::string_view from, std::string_view to) {
  const std::size_t at = s.rfind(from);
  if (at == std::string_view::npos) return std::string(s);
  return concat(s.substr(0, at), to, s.substr(at + from.size()));
}

namespace {

// The endings a verb the rules know may take, and the endings the table
// alone fills.
constexpr std::array<std::string_view, 6> kVerbEndings = {"ць", "ці", "чы", "цца", "ціся", "чыся"};

// The first singular of an -іць verb mutates the stem's last consonant:
// сц -> шч (чышчу), дз -> дж (хаджу), з -> ж, с -> ш, ц -> ч (плачу), a
// labial takes л (люблю) and в becomes ўл (лаўлю); -у follows a hushing
// consonant, -ю anything else.
std::string first_singular(std::string_view stem) {
  std::string m;
  char32_t last = last_letter(stem);
  std::string_view head = drop_chars(stem, 1);
  if (ends(stem, "сц")) m = concat(drop_chars(stem, 2), "шч");
  else if (ends(stem, "дз")) m = concat(head, "ж");
  else if (last == U'з') m = concat(head, "ж");
  else if (last == U'с') m = concat(head, "ш");
  else if (last == U'ц') m = concat(head, "ч");
  else if (last == U'в') m = concat(head, "ўл");
  else if (script::one_of(last, U"бпмф")) m = concat(stem, "л");
  else m = std::string(stem);
  char32_t end = last_letter(m);
  m += script::one_of(end, U"жшч") ? "у" : "ю";
  return m;
}

// The infinitive's ending: ць, ці or чы (nothing for another).
std::string_view ending_of_infinitive(std::string_view w) {
  if (ends(w, "ць")) return "ць";
  if (ends(w, "ці")) return "ці";
  if (ends(w, "чы")) return "чы";
  return {};
}

// Whether `w` begins with a prefix (a chain of kPrefixes) before a root
// that has a vowel of its own ahead of the infinitive's ending (пера-пісаць,
// за-біць).
// `simple`, if given, is set to whether some verb after such a prefix is
// one of the table or the source (на-пісаць, пра-чытаць).
bool prefixed(std::string_view w, bool* simple = nullptr) {
  const std::string_view e = ending_of_infinitive(w);
  if (e.empty()) return false;
  const std::string_view body = w.substr(0, w.size() - e.size());
  bool found = false;
  for (std::size_t pos = 1; pos + 1 < body.size(); ++pos) {
    if ((static_cast<unsigned char>(body[pos]) & 0xC0) == 0x80) continue;
    if (!is_compound(body.substr(0, pos), w.substr(pos))) continue;
    if (syllables(body.substr(pos)) < 1) continue;
    // a prefix in a consonant does not meet a root in a vowel (сушыць is
    // no с-ушыць; адысці is read as a compound of ісці before this) but
    // through the apostrophe (з'явіць, аб'яднаць)
    const char32_t end_of_prefix = last_letter(body.substr(0, pos));
    if (!is_vowel(end_of_prefix) && end_of_prefix != U'\'' &&
        is_vowel(letter_at(body, pos).code_point))
      continue;
    // A prefix of one letter (з, с, у, ў) only before a verb of the table
    // or the source: ставіць, сцерагчы, спяваць are simple verbs.
    const std::string_view rest = w.substr(pos);
    const bool listed = override_columns().contains(rest) || lexicon::attested("bel", rest);
    if (utf8::length(body.substr(0, pos)) < 2 && !listed) continue;
    found = true;
    if (listed) {
      if (simple) *simple = true;
      break;
    }
  }
  return found;
}

// The suffixes of the secondary imperfectives: -ываць, -іваць, -оўваць and
// -ваць after a consonant (апісваць, паказваць), and дава-, става-, знава-,
// дзява- (прадаваць, уставаць, пазнаваць, надзяваць).
bool secondary_imperfective(std::string_view w) {
  if (!ends(w, "ваць")) return false;
  if (ends(w, "ываць") || ends(w, "іваць") || ends(w, "даваць") || ends(w, "ставаць") ||
      ends(w, "знаваць") || ends(w, "дзяваць"))
    return true;
  // a root before the consonant (апіс-ваць, паказ-ваць; на-зваць, са-рваць
  // are compounds of зваць, рваць)
  const std::string_view before = drop_chars(w, 4);
  return !before.empty() && !is_vowel(last_letter(before)) &&
         last_letter(before) != U'\'' && syllables(before) >= 2;
}

// A prefix before the bound root -няць (прыняць, заняць, зняць, падняць,
// пераняць): the verbs of "take", perfective, whose present stem is -м-,
// -йм- or -нім- (прыму, займу, зніму).
bool nya_prefix(std::string_view w) {
  return ends(w, "няць") && is_prefix_chain(drop_chars(w, 4));
}

// The present stem of such a verb: пры- takes -м- (прыму), another prefix
// in a vowel -йм- (займу, найму, перайму), one in a consonant -нім-
// (зніму, адніму, узніму, падніму).
std::string nya_stem(std::string_view prefix) {
  if (prefix == "пры") return concat(prefix, "м");
  return concat(prefix, is_vowel(last_letter(prefix)) ? "йм" : "нім");
}

// A verb in -іць or -ыць whose imperfective in -яць, -аць or -ляць (the
// stem's о written а) is a verb of the table or the source, as such or
// with -цца, is the perfective of that pair: змяніць (змяняць), купіць
// (купляць), рашыць (рашаць), дазволіць (дазваляць).  A stem without a
// vowel has no such pair (жыць is no perfective of жаць).
bool has_imperfective_partner(std::string_view w) {
  if (!ends(w, "іць") && !ends(w, "ыць")) return false;
  const std::string_view stem = drop_chars(w, 3);
  if (syllables(stem) == 0) return false;
  const bool labial = script::one_of(last_letter(stem), U"бпмф");
  const std::string akanne = replace_last(stem, "о", "а");
  const std::string_view stems[] = {akanne, stem};
  for (std::size_t i = akanne == stem ? 1 : 0; i < 2; ++i) {
    for (std::string_view suffix : {"яць"sv, "аць"sv, "ляць"sv}) {
      if (suffix == "ляць"sv && !labial) continue;
      const std::string partner = concat(stems[i], suffix);
      if (override_columns().contains(partner) || lexicon::attested("bel", partner)) return true;
      const std::string reflexive = concat(drop_chars(partner, 1), "ца");
      if (override_columns().contains(reflexive) || lexicon::attested("bel", reflexive)) return true;
    }
  }
  return false;
}

// The aspect of a verb that neither a row nor a verb of the table shows:
// a secondary imperfective is imperfective; a prefixed verb is perfective
// (напісаць, забіць, прынесці, пабудаваць) unless it is
// an -аць/-яць verb made
// imperfective from a perfective (змяняць, прымаць, пачынаць: an -аць verb
// is taken for perfective when a verb of the table or the source follows
// its prefix, прачытаць on чытаць) or a verb
// of motion in -іць after a prefix other than па- (выходзіць, абвозіць; but
// пахадзіць); of the simple verbs, the -нуць verbs are perfective
// (крыкнуць, кінуць) but for a root of no vowel (гнуць), the rest
// imperfective.
bool perfective_by_shape(std::string_view w) {
  if (secondary_imperfective(w)) return false;
  // прыняць, заняць, зняць: a prefix before the bound root -няць.
  if (has_imperfective_partner(w) || nya_prefix(w)) return true;
  bool simple = false;
  if (prefixed(w, &simple)) {
    // -аваць after a prefix and a root with a vowel (пабудаваць,
    // адрамантаваць; not да-раваць, пра-цаваць, which are simple verbs).
    if (ends(w, "аваць") || ends(w, "яваць")) {
      return prefixed(concat(drop_chars(w, 5), "ць"));
    }
    // -саць, -заць, -таць, -хаць after a prefix are perfective (напісаць,
    // сказаць, прачытаць, даехаць): their imperfectives are in -ваць.
    if (ends(w, "саць") || ends(w, "заць") || ends(w, "таць") || ends(w, "хаць")) return true;
    // a vowel before -яць, which makes no secondary imperfective (пасеяць,
    // засмяяцца: theirs are in -йваць, -яваць)
    if (ends(w, "яць") && script::one_of(last_letter(drop_chars(w, 3)), U"аеэя")) return true;
    if (ends(w, "аць") || ends(w, "яць")) return simple;
    for (std::string_view motion :
         {"ходзіць"sv, "возіць"sv, "носіць"sv, "водзіць"sv, "лазіць"sv, "ездзіць"sv}) {
      if (w.ends_with(motion)) {
        const std::string_view p = w.substr(0, w.size() - motion.size());
        return p == "па";
      }
    }
    return true;
  }
  // -ну- after a root with a vowel is the semelfactive suffix (крыкнуць);
  // without one it is the root's (гнуць, мкнуць: imperfective).
  return ends(w, "нуць") && syllables(drop_chars(w, 4)) > 0;
}

// A lower-case letter of the alphabet (and of no other case).
bool is_small_letter(char32_t c) {
  return (c >= U'а' && c <= U'я') || c == U'ё' || c == U'і' || c == U'ў';
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The frame hands over the citation trimmed and lower-cased (Думаць is
  // думаць: думаю).  ’ and ʼ are the apostrophe, written ' as in the table's
  // keys.
  std::string word = slavic::plain_apostrophe(text);
  if (word.empty()) return std::unexpected(Error{});
  for (char32_t c : utf8::code_points(word)) {
    if (is_small_letter(c) || c == U'\'' || c == U'-') continue;
    if (!unicode::is_alphabetic(c)) return std::unexpected(Error{});
  }
  const auto& table = override_columns();
  auto row = table.find(word);
  bool key = row != table.end();
  // A verb ending with a stem before it, one with a vowel: the ending alone,
  // or after consonants only (сці), is no verb.
  bool verb_ending = false;
  for (std::string_view e : kVerbEndings) {
    if (!word.ends_with(e)) continue;
    const std::string_view before = std::string_view(word).substr(0, word.size() - e.size());
    for (char32_t c : utf8::code_points(before)) {
      if (script::one_of(c, U"аеёіоуыэюя")) {
        verb_ending = true;
        break;
      }
    }
  }
  if (!key && !verb_ending) return std::unexpected(Error{});

  Verb verb;
  verb.infinitive = std::move(word);
  // A reflexive verb without a row of its own is its base verb with -ся:
  // -цца is -ць + -ся (змяняцца), -ціся and -чыся the -ці, -чы verb's.
  if (!key) {
    const std::string_view w = verb.infinitive;
    if (ends(w, "цца")) {
      verb.base = concat(drop_chars(w, 2), "ь");
      verb.reflexive = true;
    } else if (ends(w, "ціся") || ends(w, "чыся")) {
      verb.base = std::string(drop_chars(w, 2));
      verb.reflexive = true;
    }
    if (verb.reflexive) {
      row = table.find(verb.base);
      key = row != table.end();
    }
  }
  verb.row = key ? &row->second : nullptr;
  const std::string_view w = verb.rule_base();
  if (!key) {
    // у and ў alternate at the start of a word (устаць, ўстаць): a verb
    // without a row takes the row of its other spelling, or else of the
    // verb it is a compound of.
    std::string_view from, to;
    if (w.starts_with("ў"sv)) from = "ў", to = "у";
    else if (w.starts_with("у"sv) && next_is_consonant(std::string_view(w).substr(2))) from = "у", to = "ў";
    std::string other = from.empty() ? std::string() : concat(to, std::string_view(w).substr(from.size()));
    auto respell = [&] {
      verb.respell_from = to;
      verb.respell_to = from;
    };
    if (!other.empty() && table.contains(other)) {
      auto it = table.find(other);
      verb.root = &it->second;
      verb.root_key = it->first;
      respell();
    } else if (!verb.attach(w) && !other.empty() && verb.attach(other)) {
      respell();
    }
    // A compound of ісці writes its і as й after a vowel (прыйсці прыйду
    // прыйшоў, выйсці, дайсці) and as ы after a consonant (падысці падыду,
    // сысці, абысці).
    for (std::string_view joint : {"йсці"sv, "ысці"sv}) {
      if (verb.root || !w.ends_with(joint) || w.size() == joint.size()) continue;
      auto go = table.find("ісці");
      if (go != table.end()) {
        const std::string_view p = std::string_view(w).substr(0, w.size() - joint.size());
        const bool vowel = is_vowel(last_letter(p));
        if (joint.starts_with("й"sv) ? !vowel : (vowel || !is_prefix_chain(p))) continue;
        verb.root = &go->second;
        verb.root_key = go->first;
        verb.prefix = std::string(p);
        verb.joint = joint.substr(0, joint.size() - std::string_view("сці").size());
      }
    }
  }
  verb.past_rule = ends(w, "ць");
  if (verb.past_rule) verb.past_stem = trim(w, 2, "");
  // The present stem (with the vowel the class puts before the ending), the
  // ending table and the imperative singular, once per verb.
  auto set = [&verb, &w](Class k, std::size_t n, std::string_view before, Endings t, std::size_t in,
                         std::string_view imp) {
    verb.kind = k;
    verb.stem = trim(w, n, before);
    verb.endings = t;
    verb.imperative_stem = trim(w, in, imp);
  };
  // Beyond the classes of the endings, the shape of some infinitives tells more:
  // -даваць, -ставаць, -знаваць lose -ва- in the present (даю, устаю); -заць
  // has ж and the endings -у, -аш (кажу, кажаш); a one-syllable -іць or
  // -ыць keeps its vowel out of the present (б'ю, мыю); -дзець, -цець,
  // -сець are of the second conjugation (сяджу, сядзіш).
  // A one-syllable root, maybe behind a prefix (біць, выпіць, адбіць): the
  // prefix and the root's consonants; ад, аб, раз take а before б, п, в
  // (адаб'ю).
  bool one_syllable = false;
  std::string_view root_prefix, root;
  if (ends(w, "іць") || ends(w, "ыць")) {
    std::string_view stem = drop_chars(w, 3);
    std::size_t start = 0;  // just after the stem's last vowel
    for (std::size_t pos = 0; pos < stem.size();) {
      utf8::Decoded d = letter_at(stem, pos);
      pos += d.length;
      if (script::one_of(d.code_point, U"аеёіоуыэюя")) start = pos;
    }
    for (std::size_t pos = start; pos < stem.size(); pos += letter_at(stem, pos).length) {
      std::string_view p = stem.substr(0, pos);
      if (pos > 0 && std::find(kPrefixes.begin(), kPrefixes.end(), p) == kPrefixes.end()) continue;
      // the -іць roots are б, в, л, п (біць, віць, ліць, піць; сніць is
      // с-ніць no more than a root сн)
      if (ends(w, "іць") && !(utf8::length(stem.substr(pos)) == 1 &&
                                  script::one_of(letter_at(stem, pos).code_point, U"бвлп")))
        continue;
      one_syllable = true;
      root_prefix = stem.substr(0, pos);
      root = stem.substr(pos);
      break;
    }
  }
  // A verb of the second conjugation in -жаць, -чаць, -шчаць: a simple verb
  // of one syllable before the ending (ляжаць ляжу ляжыш, крычаць,
  // маўчаць, пішчаць); a prefixed one is a secondary imperfective of the
  // first (выражаць, скарачаць), and -джаць is one too (згаджацца).
  bool hushing = false;
  for (std::string_view e : {"жаць"sv, "чаць"sv, "шчаць"sv}) {
    if (!w.ends_with(e) || ends(w, "джаць")) continue;
    const std::string_view head = drop_chars(w, 3);
    const std::string_view before = drop_chars(w, utf8::length(e));
    hushing = syllables(head) == 1 && !before.empty() && !is_prefix_chain(before) &&
              !is_prefix_chain(head);
  }
  if (ends(w, "даваць") || ends(w, "ставаць") || ends(w, "знаваць"))
    set(Class::A, 4, "", Endings::T1, 2, "й");
  // -дзяваць keeps -ва- (надзяваю, спадзяваюся), unlike маляваць малюю.
  else if (ends(w, "дзяваць")) set(Class::A, 2, "", Endings::T1, 2, "й");
  // A root without a vowel of its own before -аваць stresses the endings
  // (каваць: куём, куяце; пляваць: плюём), a longer one its stem (малюем).
  else if (ends(w, "аваць"))
    set(Class::Ava, 5, "у", syllables(drop_chars(w, 5)) == 0 ? Endings::Stressed : Endings::T1, 5, "уй");
  else if (ends(w, "яваць"))
    set(Class::Yava, 5, "ю", syllables(drop_chars(w, 5)) == 0 ? Endings::Stressed : Endings::T1, 5, "юй");
  else if (ends(w, "нуць")) set(Class::Nu, 3, "", Endings::T4, 3, "і");
  else if (ends(w, "заць") && utf8::length(w) > 4) set(Class::A, 4, "ж", Endings::Consonant, 4, "жы");
  else if (hushing) set(Class::Y, 3, "", Endings::T2, 3, "ы");
  else if (nya_prefix(w)) {
    // прыняць: прыму прымеш, прымі; прыняло.  The stress leaves the
    // ending after the first singular, and a prefix of one syllable in а
    // takes it, written о (займу зоймеш, займі).
    const std::string_view prefix = drop_chars(w, 4);
    const std::string stem = nya_stem(prefix);
    set(Class::I, 4, "", Endings::T4, 4, "");
    verb.first = concat(stem, "у");
    verb.stem = syllables(prefix) == 1 && ends(prefix, "а") ? replace_last(stem, "а", "о") : stem;
    verb.imperative_stem = concat(stem, "і");
    verb.neuter_o = true;
  }
  // A vowel before -яць is the stem's: сеяць сею сееш, сей; таяць таю.
  else if (ends(w, "яць") && script::one_of(last_letter(drop_chars(w, 3)), U"аеэя"))
    set(Class::A, 3, "", Endings::T1, 3, "й");
  else if (ends(w, "аць") || ends(w, "яць")) set(Class::A, 2, "", Endings::T1, 2, "й");
  else if (ends(w, "іць") && one_syllable) {
    // біць -> б'ю, ліць -> лью: the apostrophe after a labial or р, else ь.
    set(Class::A, 3, "", Endings::Stressed, 3, "і");
    char32_t first = letter_at(root, 0).code_point;
    bool a = (ends(root_prefix, "ад") || ends(root_prefix, "аб") || ends(root_prefix, "раз")) &&
             utf8::length(root) == 1 && script::one_of(first, U"бпв");
    verb.stem = concat(root_prefix, a ? "а" : "", root,
                       script::one_of(last_letter(root), U"бпвмфр") ? "'" : "ь");
  } else if (ends(w, "іць")) {
    set(Class::I, 3, "", Endings::T3, 3, "і");
    // A stem stressed on о, ё or э (the letters Belarusian writes only
    // under stress) before one soft consonant drops the imperative's і:
    // дазволіць дазволь, абвозіць абвозь.
    const std::string_view stem = drop_chars(w, 3);
    const std::string_view head = drop_chars(stem, 1);
    if (utf8::length(stem) >= 3 && script::one_of(last_letter(stem), U"злнсц") &&
        script::one_of(last_letter(head), U"оёэ")) {
      verb.imperative_stem = concat(stem, "ь");
    }
    // я after a consonant in the stem's last syllable is the е of a root
    // that the persons after the first stress: змяніць змяню зменіш,
    // дзяліць дзялю дзеліш (the first singular and the imperative keep
    // the infinitive's я; з'явіць's я is no е).
    std::size_t last_vowel = std::string_view::npos, before = std::string_view::npos;
    for (std::size_t pos = 0, prev = std::string_view::npos; pos < stem.size();) {
      const utf8::Decoded d = letter_at(stem, pos);
      if (is_vowel(d.code_point)) {
        last_vowel = pos;
        before = prev;
      }
      prev = pos;
      pos += d.length;
    }
    if (last_vowel != std::string_view::npos && before != std::string_view::npos &&
        letter_at(stem, last_vowel).code_point == U'я') {
      const char32_t c = letter_at(stem, before).code_point;
      if (!is_vowel(c) && c != U'\'') {
        verb.stem = concat(stem.substr(0, last_vowel), "е", stem.substr(last_vowel + 2));
      }
    }
  } else if (ends(w, "ыць") && one_syllable) set(Class::A, 2, "", Endings::T1, 2, "й");
  else if (ends(w, "ыць")) set(Class::Y, 3, "", Endings::T2, 3, "ы");
  else if ((ends(w, "дзець") || ends(w, "цець") || ends(w, "сець")) && utf8::length(w) > 5)
    set(Class::I, 3, "", Endings::T3, 3, "і");
  else if (ends(w, "ець")) set(Class::E, 3, "е", Endings::T1, 3, "ей");
  else if (ends(w, "уць") && utf8::length(w) > 3) set(Class::A, 2, "", Endings::T1, 2, "й");  // чуць чую, абуць
  else if (ends(w, "оць") && utf8::length(w) > 3) {
    // калоць: калю колеш коле колем колеце колюць, калі; the root's а is
    // о under the stress of the other persons; after р, which is hard,
    // пароць пару пораш.
    const std::string_view root = drop_chars(w, 3);
    const bool hard = ends(root, "р");
    set(Class::I, 3, "", hard ? Endings::Consonant : Endings::T1, 3, hard ? "ы" : "і");
    verb.stem = replace_last(root, "а", "о");
    verb.first = concat(root, hard ? "у" : "ю");
  }
  else if ((ends(w, "сці") || ends(w, "зці")) && syllables(drop_chars(w, 2)) >= 1) {
    // несці: нясу нясеш нясе нясём несяце нясуць, нёс несла, нясі; the
    // stem's е is я before a stressed ending but two syllables before it,
    // its э а (трэсці трасу трасяце, трос).
    const std::string_view unstressed = drop_chars(w, 2);
    const std::string stem = replace_last(unstressed, "э", "а");
    std::string soft = replace_last(stem, "е", "я");
    set(Class::Sci, 0, "", Endings::Sci, 0, "");
    verb.stem = soft;
    verb.plural_stem = std::string(stem);
    verb.imperative_stem = concat(soft, "і");
    verb.past_masculine = replace_last(replace_last(unstressed, "э", "о"), "е", "ё");
    verb.past_stem = std::string(unstressed);
  } else if (ends(w, "ерці") && utf8::length(w) > 4) {
    // памерці: памру памрэш памрэ памром памраце памруць, памёр памерла,
    // памры; церці: тру (ц is т where е drops), цёр.
    const std::string_view head = drop_chars(w, 4);
    std::string hard = ends(head, "ц") ? concat(drop_chars(head, 1), "т")
                       : ends(head, "дз") ? concat(drop_chars(head, 2), "д")
                                              : std::string(head);
    set(Class::Chy, 0, "", Endings::Chy, 0, "");
    verb.stem = concat(hard, "р");
    verb.first = concat(hard, "ру");
    verb.last = concat(hard, "руць");
    verb.plural_stem = verb.stem;
    verb.imperative_stem = concat(hard, "ры");
    verb.past_masculine = concat(head, "ёр");
    verb.past_stem = concat(head, "ер");
  } else if (ends(w, "чы") && syllables(drop_chars(w, 2)) >= 1) {
    // пячы: пяку пячэш пячэ пячом печаце пякуць, пёк пякла пякло, пячы;
    // магчы: магу; the stem's к or г is ч or ж before э, о, а, ы.
    const std::string_view head = drop_chars(w, 2);
    std::string hard = ends(head, "г") ? std::string(head) : concat(head, "к");
    std::string soft = concat(drop_chars(hard, 1), ends(head, "г") ? "ж" : "ч");
    set(Class::Chy, 0, "", Endings::Chy, 0, "");
    verb.first = concat(hard, "у");
    verb.last = concat(hard, "уць");
    verb.plural_stem = replace_last(soft, "я", "е");
    verb.imperative_stem = concat(soft, "ы");
    // пёк; мог, and the е before a stressed о is я (сцерагчы сцярог).
    std::string masculine = replace_last(hard, "я", "ё");
    if (masculine == hard) {
      const std::size_t o = hard.rfind("а");
      if (o != std::string::npos) {
        std::string before = hard.substr(0, o);
        std::size_t vowel = std::string::npos;
        for (std::size_t pos = 0; pos < before.size();) {
          const utf8::Decoded d = letter_at(before, pos);
          if (is_vowel(d.code_point)) vowel = pos;
          pos += d.length;
        }
        if (vowel != std::string::npos && std::string_view(before).substr(vowel).starts_with("е"sv)) {
          before = concat(std::string_view(before).substr(0, vowel), "я",
                          std::string_view(before).substr(vowel + std::string_view("е").size()));
        }
        masculine = concat(before, "о", std::string_view(hard).substr(o + std::string_view("а").size()));
      }
    }
    verb.past_masculine = std::move(masculine);
    verb.past_stem = std::move(hard);
    verb.neuter_o = true;
    verb.stem = std::move(soft);
  }
  if (verb.kind == Class::I && verb.first.empty()) verb.first = first_singular(drop_chars(w, 3));
  // The roots that stress the ending of the past but the masculine's take
  // -ло in the neuter: ліць ліло, піць, віць, жыць, плыць (перажыло); вы-
  // draws the stress to itself (выпіла).
  if (one_syllable && !root_prefix.ends_with("вы"sv) &&
      (root == "л"sv || root == "п"sv || root == "в"sv || root == "ж"sv || root == "пл"sv)) {
    verb.neuter_o = true;
  }

  // The aspect: a row that has only the present (only the future) says
  // imperfective (perfective), else the row's note; a compound of a verb
  // of the table is perfective, a secondary imperfective aside; else (the
  // bare verb of a compound too: пячы, кінуць) the verb's shape.
  const auto& noted = notes();
  std::optional<bool> perfective;
  // The row's notes, or nullptr.
  auto notes_of = [&noted](std::string_view k) -> const Notes* {
    auto it = noted.find(k);
    return it == noted.end() ? nullptr : &it->second;
  };
  auto from_row = [](const Notes* n, const Columns& r) -> std::optional<bool> {
    bool present = false, future = false;
    for (std::size_t i = 0; i < 6; ++i) {
      present = present || r[kPresent.first + i];
      future = future || r[kFuture.first + i];
    }
    if (present != future) return future;
    return n ? n->perfective : std::nullopt;
  };
  auto no_imperative = [&notes_of](std::string_view k) {
    const Notes* n = notes_of(k);
    return n && n->no_imperative;
  };
  if (verb.row) {
    const Notes* n = notes_of(row->first);
    perfective = from_row(n, *verb.row);
    verb.no_imperative = n && n->no_imperative;
    verb.whole = n && n->whole;
  } else if (verb.root) {
    const std::string_view root_key = verb.root_key;
    // a compound has the imperative its verb may lack (памагчы памажы)
    verb.no_imperative = verb.prefix.empty() && verb.strip.empty() && no_imperative(root_key);
    if (!verb.prefix.empty()) perfective = !secondary_imperfective(w);
    else if (verb.strip.empty()) perfective = from_row(notes_of(root_key), *verb.root);
  }
  verb.perfective = perfective ? *perfective : perfective_by_shape(w);
  return verb;
}

bool Verb::attach(std::string_view word) {
  const auto& table = override_columns();
  // A compound of a verb of the table: the longest key that ends the word
  // after a prefix (забіць: за + біць).
  for (std::size_t pos = 1; pos + 1 < word.size(); ++pos) {
    if ((static_cast<unsigned char>(word[pos]) & 0xC0) == 0x80) continue;
    if (!is_compound(word.substr(0, pos), word.substr(pos))) continue;
    auto it = table.find(word.substr(pos));
    if (it == table.end()) continue;
    root = &it->second;
    root_key = it->first;
    prefix = std::string(word.substr(0, pos));
    return true;
  }
  // A verb whose compound is in the table (пячы from запячы): the
  // compound's cells without its prefix.
  const auto& simple = simple_verbs();
  if (auto it = simple.find(word); it != simple.end()) {
    root = it->second.row;
    root_key = it->second.key;
    strip = it->second.prefix;
    return true;
  }
  return false;
}

}  // namespace zelvo::bel
