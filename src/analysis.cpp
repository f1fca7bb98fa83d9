#include "analysis.hpp"

#include <array>
#include <charconv>
#include <map>
#include <memory>
#include <mutex>

#include "embedded.hpp"
#include "lexicon.hpp"

namespace zelvo::analysis {

namespace {

struct Rule {
  std::string_view form_suffix;
  std::string_view form_prefix;
  std::string_view lemma_prefix;
  std::string_view lemma_suffix;
  std::uint32_t count;
};

// A language's rules in the order of their form suffix's bytes (the order of
// the table), so that the rules of one suffix are one binary search away.
struct Frame {
  std::string_view before;  // what the citation form writes before its verb
  std::string_view after;   // and after it
  std::uint32_t count;
};

struct Rules {
  std::vector<Rule> rules;
  // How the language cites a verb with more than its own word (a reflexive,
  // a particle), best first: "se {}" is ("se ", ""), "{} się" is ("", " się").
  std::vector<Frame> frames;

  explicit Rules(std::string_view text) {
    lexicon::for_each_line(text, [this](std::string_view line) {
      if (line.find("{}") != std::string_view::npos) {
        add_frame(line);
        return;
      }
      std::array<std::string_view, 5> fields;
      std::size_t n = 0;
      std::size_t start = 0;
      while (n < fields.size()) {
        const std::size_t tab = line.find('\t', start);
        fields[n++] = line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (tab == std::string_view::npos) break;
        start = tab + 1;
      }
      if (n != fields.size()) return;
      std::uint32_t count = 0;
      const auto [end, error] =
          std::from_chars(fields[4].data(), fields[4].data() + fields[4].size(), count);
      if (error != std::errc() || end != fields[4].data() + fields[4].size()) return;
      rules.push_back(Rule{fields[0], fields[1], fields[2], fields[3], count});
    });
    // the table is written sorted; a table edited by hand is sorted here
    if (!std::is_sorted(rules.begin(), rules.end(), by_suffix)) {
      std::stable_sort(rules.begin(), rules.end(), by_suffix);
    }
  }

  static bool by_suffix(const Rule& a, const Rule& b) { return a.form_suffix < b.form_suffix; }

  // A frame line: the citation with {} for the verb, TAB, its count.
  void add_frame(std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return;
    const std::string_view frame = line.substr(0, tab);
    const std::size_t hole = frame.find("{}");
    if (hole == std::string_view::npos) return;
    std::uint32_t count = 0;
    const std::string_view digits = line.substr(tab + 1);
    std::from_chars(digits.data(), digits.data() + digits.size(), count);
    frames.push_back(Frame{frame.substr(0, hole), frame.substr(hole + 2), count});
  }
};

const Rules& rules_of(std::string_view code) {
  // One table per language, read on its first analysis.
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<Rules>, std::less<>> tables;
  std::lock_guard<std::mutex> lock(mutex);
  auto found = tables.find(code);
  if (found == tables.end()) {
    std::string path = std::string(code) + "/analysis.tsv";
    found = tables.emplace(std::string(code), std::make_unique<Rules>(embedded::text(path))).first;
  }
  return *found->second;
}

}  // namespace

namespace {

// The vowel points and reading marks that Arabic and Hebrew writing mostly
// leaves out (harakat, shadda, sukun, dagger alif; niqqud, dagesh, the
// cantillation marks): a form typed without them is read as any form
// spelled with the same letters.
bool optional_mark(char32_t c) {
  return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
         (c >= 0x06D6 && c <= 0x06ED && c != 0x06DD && c != 0x06DE && c != 0x06E9) ||
         (c >= 0x0591 && c <= 0x05C7 && c != 0x05BE && c != 0x05C0 && c != 0x05C3 && c != 0x05C6);
}

}  // namespace

bool has_optional_marks(std::string_view text) {
  for (char32_t c : utf8::code_points(text)) {
    if (optional_mark(c)) return true;
  }
  return false;
}

std::string unmarked(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const utf8::Decoded d = utf8::decode(text, i);
    if (!optional_mark(d.code_point)) out.append(text.substr(i, d.length));
    i += d.length;
  }
  return out;
}

namespace {

void add(std::vector<Candidate>& out, std::string lemma, std::uint32_t score, bool whole = false) {
  if (lemma.empty()) return;
  auto same = std::find_if(out.begin(), out.end(), [&](const Candidate& c) { return c.lemma == lemma; });
  if (same != out.end()) {
    same->score += score;
    same->whole = same->whole || whole;
  } else {
    out.push_back(Candidate{std::move(lemma), score, whole});
  }
}

// The verbs the rules propose for `form` taken as a whole.
void apply_rules(const Rules& table, std::string_view form, std::vector<Candidate>& out) {
  // every suffix of the form that starts at a character boundary, the whole
  // form and the empty suffix included
  std::size_t start = 0;
  while (true) {
    const std::string_view suffix = form.substr(start);
    auto [first, last] = std::equal_range(table.rules.begin(), table.rules.end(),
                                          Rule{suffix, {}, {}, {}, 0}, Rules::by_suffix);
    for (auto rule = first; rule != last; ++rule) {
      if (rule->form_prefix.size() > start || !form.starts_with(rule->form_prefix)) continue;
      const std::string_view stem = form.substr(rule->form_prefix.size(), start - rule->form_prefix.size());
      std::string lemma;
      lemma.reserve(rule->lemma_prefix.size() + stem.size() + rule->lemma_suffix.size());
      lemma.append(rule->lemma_prefix).append(stem).append(rule->lemma_suffix);
      add(out, std::move(lemma), rule->count, stem.empty() && rule->form_prefix.size() > 1);
    }
    if (start == form.size()) break;
    start += utf8::decode(form, start).length;
  }
}

void best_first(std::vector<Candidate>& candidates, std::size_t limit) {
  // the verbs that the tables taught for this very word first, then the
  // best proposed
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.whole != b.whole) return a.whole;
    return a.score > b.score;
  });
  if (candidates.size() > limit) candidates.resize(limit);
}

}  // namespace

std::vector<Candidate> propose(std::string_view code, std::string_view typed, std::size_t limit) {
  const Rules& table = rules_of(code);
  // the rules read the letters alone (they are learned so), and a word
  // capitalised at the start of a sentence as it stands in the tables
  std::string bare = has_optional_marks(typed) ? unmarked(typed) : std::string(typed);
  if (unicode::has_uppercase(bare)) bare = unicode::to_lower(bare);
  const std::string_view form = bare;
  std::vector<Candidate> out;
  apply_rules(table, form, out);
  best_first(out, limit);
  // A form of several words (an auxiliary and a participle, a verb and its
  // particle or pronoun): each word alone proposes its verb, which may also
  // be cited with the other words (a particle before it, a phrase) or in one
  // of the language's frames (a reflexive).
  if (form.find(' ') == std::string_view::npos) return out;
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start <= form.size();) {
    std::size_t blank = form.find(' ', start);
    if (blank == std::string_view::npos) blank = form.size();
    words.push_back(form.substr(start, blank - start));
    start = blank + 1;
  }
  if (words.size() > 6) return out;
  std::vector<Candidate> combined;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::vector<Candidate> alone;
    apply_rules(table, words[i], alone);
    best_first(alone, 4);
    std::string joined;  // the other words run together (a separable particle)
    std::string phrase;  // the other words as they stand (a phrase before the verb)
    for (std::size_t k = 0; k < words.size(); ++k) {
      if (k == i) continue;
      joined.append(words[k]);
      if (!phrase.empty()) phrase.push_back(' ');
      phrase.append(words[k]);
    }
    for (const Candidate& c : alone) {
      add(combined, c.lemma, c.score, c.whole);
      add(combined, joined + c.lemma, c.score, c.whole);
      add(combined, phrase + ' ' + c.lemma, c.score, c.whole);
      for (const Frame& frame : table.frames) {
        std::string framed;
        framed.append(frame.before).append(c.lemma).append(frame.after);
        add(combined, std::move(framed), c.score, c.whole);
      }
    }
  }
  best_first(combined, limit);
  for (Candidate& c : combined) add(out, std::move(c.lemma), c.score, c.whole);
  best_first(out, 2 * limit);
  return out;
}

bool same_form(std::string_view cell, std::string_view form, Case folding) {
  if (cell == form) return true;
  // a form typed without vowel points is any form with its letters
  if (!has_optional_marks(form) && has_optional_marks(cell)) return same_form(unmarked(cell), form, folding);
  // capitals: the language's own folding, or a capital that only starts a
  // sentence (Ging for ging)
  if (!unicode::has_uppercase(cell) && !unicode::has_uppercase(form)) return false;
  if (folding == Case::LowerTurkic) return unicode::to_lower_turkic(cell) == unicode::to_lower_turkic(form);
  return unicode::to_lower(cell) == unicode::to_lower(form);
}

namespace {

struct Visit {
  std::string_view form;
  Case folding;
  std::size_t index = 0;
  std::vector<std::size_t> hits;
};

}  // namespace

void confirm(const python::ClassSpec& spec, const void* table, std::string_view form, Case folding,
             const Candidate& candidate, bool known, std::vector<Reading>& out) {
  for (const python::Attribute& attribute : spec.attributes) {
    // what the table says about the verb rather than a form of it
    const std::string_view name = attribute.name;
    if (name == "auxiliary" || name == "root" || name == "stem") continue;
    Visit visit{form, folding, 0, {}};
    attribute.visit(
        table,
        [](void* context, std::string_view cell, bool present) {
          auto& v = *static_cast<Visit*>(context);
          if (present && same_form(cell, v.form, v.folding)) v.hits.push_back(v.index);
          ++v.index;
        },
        &visit);
    const bool row = std::string_view(attribute.type()).starts_with("list");
    for (std::size_t i : visit.hits) {
      out.push_back(Reading{candidate.lemma, attribute.name,
                            row ? std::optional<std::size_t>(i) : std::nullopt, known, candidate.score});
    }
  }
}

namespace {

std::size_t words_in(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1;
}

}  // namespace

void order(std::vector<Reading>& readings) {
  // Of the verbs that hold the form in the same cell, a phrase that holds it
  // only because its words are the form's (an tun beside antun) and a verb
  // far less likely than another (gegehen beside gehen) give no reading.
  std::vector<bool> dominated(readings.size(), false);
  for (std::size_t i = 0; i < readings.size(); ++i) {
    for (std::size_t k = 0; k < readings.size() && !dominated[i]; ++k) {
      const Reading& a = readings[i];
      const Reading& b = readings[k];
      if (i == k || a.attribute != b.attribute || a.index != b.index) continue;
      if (a.known && !b.known) continue;
      dominated[i] = words_in(b.lemma) < words_in(a.lemma) ||
                     static_cast<std::uint64_t>(b.score) >= kLikelier * static_cast<std::uint64_t>(a.score);
    }
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < readings.size(); ++i) {
    if (dominated[i]) continue;
    if (kept != i) readings[kept] = std::move(readings[i]);
    ++kept;
  }
  readings.resize(kept);
  std::stable_sort(readings.begin(), readings.end(), [](const Reading& a, const Reading& b) {
    if (a.known != b.known) return a.known;
    // the plain verb before a phrase that happens to hold the form too
    const std::size_t wa = words_in(a.lemma), wb = words_in(b.lemma);
    if (wa != wb) return wa < wb;
    return a.score > b.score;
  });
}

}  // namespace zelvo::analysis
