#include "tgl.hpp"

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::tgl {

using text::concat;

namespace {

// The vowel a letter stands for: the five vowels, capital or small, with or
// without an acute, grave or circumflex accent (the accents mark stress and
// the glottal stop in dictionaries: tákot, basá, punô).  0 for any other
// character.
char plain_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'A': case U'á': case U'à': case U'â': return 'a';
    case U'e': case U'E': case U'é': case U'è': case U'ê': return 'e';
    case U'i': case U'I': case U'í': case U'ì': case U'î': return 'i';
    case U'o': case U'O': case U'ó': case U'ò': case U'ô': return 'o';
    case U'u': case U'U': case U'ú': case U'ù': case U'û': return 'u';
    default: return 0;
  }
}

bool is_vowel(char32_t c) { return plain_vowel(c) != 0; }

// The length in bytes of the first consonant: the digraph ng is one
// (ngiti -> ngumiti, ngingiti).
std::size_t first_consonant(std::string_view text) {
  if (text.starts_with("ng")) return 2;
  return utf8::decode(text, 0).length;
}

bool starts_with_vowel(std::string_view text) {
  return !text.empty() && is_vowel(utf8::decode(text, 0).code_point);
}

// Roots in l, y and r take ni- rather than the infix -in- in the patient
// forms (nilinis, niyakap, niregalo).
bool takes_ni(std::string_view root) {
  return !root.empty() && (root[0] == 'l' || root[0] == 'y' || root[0] == 'r');
}

// The root before a patient suffix: a final glottal stop (written ') is not
// written before it (daya' -> dadayain) and blocks the h; an o in the last
// syllable turns u (iinom -> iinumin; kokopyahin keeps its o); a d after a vowel turns r (bayad ->
// babayaran); with the h flag, an h comes between a final vowel and the
// suffix (babasa -> babasahin).
std::string suffixed(std::string_view text, std::string_view suffix, bool h) {
  std::string s(text);
  const bool glottal = !s.empty() && s.back() == '\'';
  if (glottal) s.pop_back();
  std::size_t at = std::string::npos, length = 0;
  char32_t o = 0;
  for (std::size_t pos = 0; pos < s.size();) {
    utf8::Decoded d = utf8::decode(s, pos);
    if (is_vowel(d.code_point)) {
      at = pos;
      length = d.length;
      o = d.code_point;
    }
    pos += d.length;
  }
  if (at != std::string::npos && plain_vowel(o) == 'o' && o != U'O') {
    std::string u;
    utf8::append(u, o == U'o' ? U'u' : o == U'ó' ? U'ú' : o == U'ò' ? U'ù' : U'û');
    s.replace(at, length, u);
  }
  if (s.size() >= 2 && s.back() == 'd' && is_vowel(utf8::decode_before(s, s.size() - 1).code_point)) {
    s.back() = 'r';
  }
  if (h && !glottal && is_vowel(utf8::last_code_point(s))) s += 'h';
  s += suffix;
  return s;
}

// The nasal of mang- before a root: m before a labial, n before a dental
// or l and r (nanloko, manlilinlang), ng elsewhere (before a vowel too:
// mang-aakusa).
std::string_view nasal(std::string_view root) {
  if (root.empty()) return "m";
  switch (root[0]) {
    case 'b': case 'p': return "m";
    case 'd': case 'l': case 'n': case 'r': case 's': case 't': return "n";
    default: return "ng";
  }
}

ActorAffix actor_of(std::string_view cell) {
  if (cell == "mag") return ActorAffix::Mag;
  if (cell == "mang") return ActorAffix::Mang;
  if (cell == "ma") return ActorAffix::Ma;
  return ActorAffix::Um;
}

PatientAffix patient_of(std::string_view cell) {
  if (cell == "in") return PatientAffix::In;
  if (cell == "an") return PatientAffix::An;
  if (cell == "i") return PatientAffix::I;
  return PatientAffix::None;
}

}  // namespace

const std::unordered_map<std::string_view, LexEntry>& lexicon() {
  static const auto table = [] {
    std::unordered_map<std::string_view, LexEntry> out;
    lexicon::for_each_line(embedded::text("tgl/lexicon.tsv"), [&out](std::string_view line) {
      std::vector<std::string_view> cells = lexicon::split_fields(line);
      if (cells.size() < 4) return;
      LexEntry entry;
      entry.actor = actor_of(cells[1]);
      entry.patient = patient_of(cells[2]);
      entry.h = cells[3] == "1";
      for (std::size_t i = 0; i < 6 && 4 + i < cells.size(); ++i) {
        if (lexicon::has_value(cells[4 + i])) entry.overrides[i] = cells[4 + i];
      }
      out[cells[0]] = entry;
    });
    return out;
  }();
  return table;
}

std::string infix(std::string_view text, std::string_view affix) {
  if (text.empty()) return std::string(affix);
  if (starts_with_vowel(text)) return concat(affix, text);
  std::size_t first = first_consonant(text);
  return concat(text.substr(0, first), affix, text.substr(first));
}

std::string reduplicate(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    utf8::Decoded d = utf8::decode(text, pos);
    if (char v = plain_vowel(d.code_point)) {
      const char copy[1] = {v};
      std::string_view vowel(copy, 1);
      if (pos == 0) return concat(vowel, text);
      return concat(text.substr(0, first_consonant(text)), vowel, text);
    }
    pos += d.length;
  }
  return std::string(text);
}

std::vector<std::string> push_variants(std::string form, std::string_view root) {
  std::vector<std::string> out;
  std::string variant;
  if (!root.empty() && root[0] == 'd') {
    // Walk the characters, keeping the one before and the one after.
    std::size_t index = 0;
    char32_t prev = 0;
    for (std::size_t pos = 0; pos < form.size(); ++index) {
      utf8::Decoded d = utf8::decode(form, pos);
      std::size_t next = pos + d.length;
      if (d.code_point == U'd' && index >= 1 && next < form.size() && is_vowel(prev) &&
          is_vowel(utf8::decode(form, next).code_point)) {
        variant = form;
        variant[pos] = 'r';
        break;
      }
      prev = d.code_point;
      pos = next;
    }
  }
  out.push_back(std::move(form));
  if (!variant.empty()) out.push_back(std::move(variant));
  return out;
}

namespace {

// The actor affix of a root the lexicon lacks.  Loans (order, trabaho,
// plantsa, garahe) and roots of three syllables or more (paalam, alaga')
// mostly take mag- (nag-order, nagtrabaho, nagpaalam); so do the roots in
// m and w, which -um- does not go into (nagmahal, nagmura, nagwisik); a
// short native root is as often -um- as mag-, and -um- stays its guess.
// A loan shows itself by a consonant cluster before its first vowel (ng
// is one consonant) or by a letter of the Spanish or English alphabet
// that Tagalog spelling lacks.
bool takes_mag(std::string_view root) {
  if (root.starts_with('m') || root.starts_with('w')) return true;
  std::size_t vowels = 0, leading = 0;
  for (char32_t c : utf8::code_points(root)) {
    if (script::one_of(c, U"cfjqvxzñ")) return true;
    if (is_vowel(c)) ++vowels;  // each vowel is a syllable: pa-a-lam
    else if (vowels == 0 && c != U'\'' && c != U'-') ++leading;
  }
  if (leading >= 2 && !(leading == 2 && root.starts_with("ng"))) return true;
  return vowels >= 3;
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // Lower-cased (kCase) and composed by the frame.
  std::string root(text);
  // The glottal stop is written ' ; a typographic apostrophe stands for it.
  if (root.find("\xE2\x80\x99") != std::string::npos) {
    std::string folded;
    folded.reserve(root.size());
    for (std::size_t i = 0; i < root.size();) {
      if (root.compare(i, 3, "\xE2\x80\x99") == 0) {
        folded.push_back('\'');
        i += 3;
      } else {
        folded.push_back(root[i++]);
      }
    }
    root = std::move(folded);
  }
  if (root.empty() || root.find(' ') != std::string::npos) return std::unexpected(Error{});
  bool letter = false;
  for (char32_t c : utf8::code_points(root)) letter = letter || script::is_latin_letter(c);
  if (!letter) return std::unexpected(Error{});
  const auto& table = lexicon();
  auto it = table.find(root);
  const bool in_table = it != table.end();
  LexEntry entry = in_table ? it->second : LexEntry{};
  if (!in_table && takes_mag(root)) entry.actor = ActorAffix::Mag;
  return Verb{std::move(root), entry, in_table};
}

std::string Verb::form(Voice voice, Aspect aspect) const {
  const std::size_t a = static_cast<std::size_t>(aspect);
  std::string_view over = entry.overrides[(voice == Voice::Actor ? 0 : 3) + a];
  if (!over.empty()) return std::string(over);
  std::string_view r = root;
  const std::string R = aspect == Aspect::Perfective ? std::string() : reduplicate(r);
  const std::string_view base = aspect == Aspect::Perfective ? r : std::string_view(R);
  const std::string_view sep = starts_with_vowel(r) ? "-" : "";
  if (voice == Voice::Actor) {
    switch (entry.actor) {
      case ActorAffix::Um:
        return aspect == Aspect::Contemplated ? R : infix(base, "um");
      case ActorAffix::Mag:
        return concat(aspect == Aspect::Contemplated ? "mag" : "nag", sep, base);
      case ActorAffix::Ma:
        return concat(aspect == Aspect::Contemplated ? "ma" : "na", base);
      case ActorAffix::Mang: {
        // k, p, s, t before a vowel give way to the nasal (pili -> namili,
        // kuha -> nanguha), and the nasal and vowel are then what repeats
        // (namimili, nangunguha); elsewhere the nasal comes before the root
        // (nanggalit, nanggagalit; nang-aakusa).
        std::string_view n = nasal(r);
        std::string_view pfx = aspect == Aspect::Contemplated ? "ma" : "na";
        utf8::Decoded second = r.size() > 1 ? utf8::decode(r, 1) : utf8::Decoded{0, 0};
        if (r.size() > 1 && (r[0] == 'k' || r[0] == 'p' || r[0] == 's' || r[0] == 't') &&
            is_vowel(second.code_point)) {
          std::string_view s = r.substr(1);
          if (aspect == Aspect::Perfective) return concat(pfx, n, s);
          const char copy[1] = {plain_vowel(second.code_point)};
          return concat(pfx, n, std::string_view(copy, 1), n, s);
        }
        return concat(pfx, n, sep, base);
      }
    }
  }
  if (entry.patient == PatientAffix::None) return {};
  if (aspect == Aspect::Contemplated) {
    switch (entry.patient) {
      case PatientAffix::In: return suffixed(R, "in", entry.h);
      case PatientAffix::An: return suffixed(R, "an", entry.h);
      default: return concat("i", R);
    }
  }
  std::string in = takes_ni(r) ? concat("ni", base) : infix(base, "in");
  switch (entry.patient) {
    case PatientAffix::In: return in;
    case PatientAffix::An: return suffixed(in, "an", entry.h);
    default:
      // i- and -in- before a vowel: iniuwi, iniabot.
      return starts_with_vowel(r) ? concat("ini", base) : concat("i", in);
  }
}

std::vector<std::string> Verb::forms(Voice voice, Aspect aspect) const {
  std::string main = form(voice, aspect);
  if (main.empty()) return {};
  std::vector<std::string> out = push_variants(std::move(main), root);
  const std::size_t a = static_cast<std::size_t>(aspect);
  // The patient's other spelling: ni- for the infix -in- (sinulat, nisulat),
  // or the infix for a root that takes ni- (nilinis, linilinis).
  if (voice == Voice::Patient && entry.overrides[3 + a].empty() &&
      aspect != Aspect::Contemplated && !starts_with_vowel(root) &&
      (entry.patient == PatientAffix::In || entry.patient == PatientAffix::An ||
       (entry.patient == PatientAffix::I && takes_ni(root)))) {
    const std::string R = aspect == Aspect::Perfective ? std::string(root) : reduplicate(root);
    std::string other = takes_ni(root) ? infix(R, "in") : concat("ni", R);
    if (entry.patient == PatientAffix::An) other = suffixed(other, "an", entry.h);
    if (entry.patient == PatientAffix::I) other = concat("i", other);
    out.push_back(std::move(other));
  }
  return out;
}

Table Table::build(const Verb& verb) {
  using enum Aspect;
  return Table{
      verb.root,
      {verb.form(Voice::Actor, Perfective), verb.form(Voice::Actor, Imperfective),
       verb.form(Voice::Actor, Contemplated)},
      {verb.form(Voice::Patient, Perfective), verb.form(Voice::Patient, Imperfective),
       verb.form(Voice::Patient, Contemplated)},
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The verb root, as the verb is cited."),
    attribute<&Table::actor>("actor").means(
        "Actor-focus voice (um-/mag- forms) by aspect: [perfective, imperfective, contemplated]."),
    attribute<&Table::patient>("patient").means(
        "Patient-focus voice (-in/-an/i- forms) by aspect: [perfective, imperfective, contemplated]; empty strings when the root takes no patient voice."),
};

}  // namespace

// A root of the lexicon or of the source.  The key is the root as it is
// stored: lower case, its accents composed and its glottal stop written ',
// as the source spells its lemmas (alís, alaga').
bool Language::known(const Verb& verb) {
  return verb.in_table || lexicon::attested("tgl", verb.root);
}

// The Filipino alphabet (a-z with the c f j q v x z of loans, and ñ), the
// vowels with the accents of dictionary spelling (á à â), the apostrophe of
// the glottal stop (daya', also typed daya’), the hyphen, and the combining
// grave, acute and circumflex on a letter that has no composed form.
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) ||
         script::one_of(c, U"ñÑáéíóúàèìòùâêîôûÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛ") || c == U'\'' ||
         c == U'\u2019' || c == U'-' || (c >= 0x300 && c <= 0x302);
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "TagalogConjugation",
      "The conjugation of one Tagalog verb (reference page: docs/languages/tgl.md). Each voice\n"
      "row is [perfective, imperfective, contemplated]; `patient` holds\n"
      "empty strings when the root takes no patient voice.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::tgl
