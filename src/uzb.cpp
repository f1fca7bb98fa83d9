#include "uzb.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "turkic.hpp"
#include "unicode.hpp"

namespace zelvo::uzb {

using text::concat;

namespace {

constexpr std::string_view kTurnedComma = "\u02bb";

// The stem ends in a vowel: a, e, i, o, u, or the ʻ of oʻ.  The ʻ of gʻ
// belongs to a consonant (tugʻmoq -> tugʻadi, tugʻar).
bool vowel_final(std::string_view stem) {
  if (stem.ends_with(kTurnedComma)) {
    return stem.substr(0, stem.size() - kTurnedComma.size()).ends_with("o");
  }
  return !stem.empty() && std::string_view("aeiou").find(stem.back()) != std::string_view::npos;
}

}  // namespace

const lexicon::ColumnTable<kTags.size()>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("uzb/overrides.tsv"), kTags);
  return table;
}

namespace {

constexpr std::string_view kTutuq = "\u02bc";

// The apostrophes a keyboard types for the letters of oʻ and gʻ and for
// the tutuq belgisi: ASCII ' and `, and the quotation marks ‘ and ’
// (U+2018, U+2019).  The byte length of the one at `i`, or 0.
std::size_t apostrophe_at(std::string_view s, std::size_t i) {
  if (s[i] == '\'' || s[i] == '`') return 1;
  if (s.substr(i, 3) == "\u2018" || s.substr(i, 3) == "\u2019") return 3;
  return 0;
}

// The word with its apostrophes written as the alphabet writes them: after
// o and g the ʻ of oʻ and gʻ (an ʼ typed there too, the commonest slip),
// elsewhere the tutuq belgisi ʼ (eʼlon, taʼlim, sanʼat).  The text is
// already in lower case; most words have no apostrophe and come back as
// they are.
void write_apostrophes(std::string& word) {
  // Most words have none, and most that have one write it as the alphabet
  // does already (oʻqimoq).  Every apostrophe starts with one of these
  // bytes.
  bool written = true;
  for (std::size_t i = 0; i < word.size() && written; ++i) {
    const char c = word[i];
    if (c != '\'' && c != '`' && c != '\xe2' && c != '\xca') continue;
    const bool after_letter = i > 0 && (word[i - 1] == 'o' || word[i - 1] == 'g');
    written = apostrophe_at(word, i) == 0 && !(after_letter && word.compare(i, 2, kTutuq) == 0);
  }
  if (written) return;
  std::string out;
  out.reserve(word.size() + 4);
  const std::string_view s = word;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = apostrophe_at(s, i);
    const bool tutuq = n == 0 && s.substr(i, 2) == kTutuq;
    if (n == 0 && !tutuq) {
      out.push_back(s[i++]);
      continue;
    }
    if (tutuq) n = 2;
    const bool letter = !out.empty() && (out.back() == 'o' || out.back() == 'g');
    out += letter ? kTurnedComma : kTutuq;
    i += n;
  }
  word = std::move(out);
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  turkic::Phrase phrase = turkic::read(text);
  write_apostrophes(phrase.text);
  // An apostrophe spelt with other bytes moves where the verb starts.
  phrase.find_head();
  Verb verb{turkic::entry(override_columns(), std::move(phrase))};
  // A compound's verb needs a stem (javob bermoq, not javob moq); "moq"
  // alone is an infinitive with an empty stem.
  const std::string_view word = verb.verb();
  if (!verb.row && (!word.ends_with("moq") || (verb.head != 0 && word.size() == 3))) {
    return std::unexpected(Error{});
  }
  return verb;
}

namespace {

// The endings of the columns of kTags before V;NFIN, after a stem in a
// consonant and after one in a vowel.  The aorist: -r after a vowel (oʻqir,
// anglar), -ar after a consonant (kelar).
constexpr std::string_view kEndings[kTags.size() - 1][2] = {
    {"adi", "ydi"},         {"adilar", "ydilar"},  // present
    {"di", "di"},           {"dilar", "dilar"},    // past
    {"ajak", "yajak"},      {"ajaklar", "yajaklar"},  // future
    {"ar", "r"},            {"arlar", "rlar"},     // aorist
    {"sin", "sin"},         {"sinlar", "sinlar"},  // imperative
};

}  // namespace

static_assert(kTags.back() == "V;NFIN");

std::optional<std::string> Verb::cell(std::size_t column) const {
  const std::string_view v = verb();
  // V;NFIN is no cell of the table.
  if (column >= kTags.size() - 1) return std::nullopt;
  if (!v.ends_with("moq")) return std::nullopt;
  std::string_view s = v.substr(0, v.size() - 3);
  return concat(s, kEndings[column][vowel_final(s)]);
}

Table Table::build(const Verb& verb) {
  auto rule = [&verb](std::size_t column) { return verb.cell(column); };
  return turkic::table<Table, kPresent, kPast, kFuture, kAorist, kImperative>(kTags, verb, rule);
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive in -moq, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present-future (-adi): [3sg, 3pl]; a cell is None where neither the override table nor "
        "the rules give it."),
    attribute<&Table::past>("past").means(
        "Definite past (-di): [3sg, 3pl]; a cell is None where neither the override table nor the "
        "rules give it."),
    attribute<&Table::future>("future").means(
        "Future in -(y)ajak: [3sg, 3pl]; a cell is None where neither the override table nor the "
        "rules give it."),
    attribute<&Table::aorist>("aorist").means(
        "Aorist (-ar): [3sg, 3pl]; a cell is None where neither the override table nor the rules "
        "give it."),
    attribute<&Table::imperative>("imperative").means(
        "Third-person imperative (jussive, -sin): [3sg, 3pl]; a cell is None where neither the "
        "override table nor the rules give it."),
};

}  // namespace

bool Language::known(const Verb& verb) {
  return turkic::known(verb, [](std::string_view word) {
    // The source writes the apostrophe of oʻ and gʻ and the tutuq belgisi
    // (taʼlim) as ASCII ': both letters (U+02BB, U+02BC, two bytes each)
    // become ' in the key.
    // (Both start with the byte CA.)
    if (word.find('\xca') == std::string_view::npos) return lexicon::attested("uzb", word);
    std::array<char, 256> buffer;
    if (word.size() > buffer.size()) return false;
    std::size_t n = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (word.substr(i, 2) == "\u02BB" || word.substr(i, 2) == "\u02BC") {
        buffer[n++] = '\'';
        ++i;
      } else {
        buffer[n++] = word[i];
      }
    }
    return lexicon::attested("uzb", std::string_view(buffer.data(), n));
  });
}

// The Uzbek Latin alphabet, both cases, with ʻ (U+02BB) for oʻ and gʻ and
// the tutuq belgisi ʼ (U+02BC), and the apostrophes typed for either.
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) ||
         script::one_of(c, U"\u02BB\u02BC'`\u2018\u2019");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "UzbekConjugation",
      "The conjugation table of one Uzbek verb. Each row (present, past,\n"
      "future, aorist, imperative) is [3sg, 3pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::uzb
