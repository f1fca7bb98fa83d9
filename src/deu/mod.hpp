// The German verb: analysis of a citation form and every form built from
// it.  Prefixed and phrasal verbs are recursive: a head (prefix, preceding
// word or "sich") over the verb of its base, and each form of the whole is
// the base's form joined with the head.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "deu/features.hpp"
#include "deu/lexicon.hpp"
#include "deu/separability.hpp"

namespace zelvo::deu {

using features::Analytic;
using features::Mood;
using features::Number;
using features::Person;
using features::Tense;
using prefix::Separability;

// The three verbs whose whole paradigm is tabulated: tun, werden, sein.
struct Special {
  std::string_view infinitive;
  std::array<std::string_view, 6> present, preterite, konjunktiv1, konjunktiv2;
  std::string_view present_participle, past_participle;
  std::array<std::string_view, 2> imperative;
  bool sein;  // its auxiliary
};

struct Error {
  enum class Kind : std::uint8_t { InvalidInfinitive };
  Kind kind = Kind::InvalidInfinitive;
  std::string text;  // the word whose stem analysis failed

  // The frame adds the input, as typed, and why it was refused.
  std::string message() const { return "not a German infinitive"; }
};

struct Head {
  std::string text;
  Separability separability;
};

class Verb {
 public:
  using Entry = std::variant<std::monostate, const lexicon::LexEntry*, const Special*>;

  Entry entry;
  std::string infinitive;  // lower case for single words; head and base joined
  std::string stem;        // the regular stem; empty for a verb with a head
  std::optional<Head> head;
  std::optional<std::string_view> participle;  // override from a prefix entry
  std::unique_ptr<Verb> base;                  // present exactly when head is
  bool el_er = false;
  bool ieren = false;
  bool consonant_ien = false;
  // The lexicon has a row for this very word: tun, werden or sein, a
  // strong, mixed or preterite-present verb, a weak verb of its own, or a
  // prefix override that says where the word splits.
  bool in_table = false;
  const lexicon::Lexicon* lexicon = nullptr;  // the lexicon it was analysed with

  // `text` is a citation as the frame hands it: trimmed, one blank between
  // its words, its case kept (each word is lower-cased here, as a phrase
  // keeps the capital of its noun).
  static std::expected<Verb, Error> from_infinitive(std::string_view text);
  static std::expected<Verb, Error> from_infinitive(std::string_view text,
                                                    const lexicon::Lexicon& lex);
  // The regular analysis of one word.
  static std::expected<Verb, Error> weak(std::string_view word, const lexicon::Lexicon& lex);

  std::string conjugate(Tense tense, Mood mood, Person person, Number number) const;
  std::string form(Tense tense, Mood mood, int f) const;  // f: ich .. sie
  std::string preterite_indicative(int f) const;
  std::string past_participle() const;
  std::string present_participle() const;
  std::optional<std::string> imperative(bool plural) const;
  std::string imperative_sg_default() const;
  std::string imperative_with_pronoun(std::string_view pronoun, Person person) const;
  std::string zu_infinitive() const;
  std::string perfect_infinitive() const;
  std::string agree_reflexive(std::string_view text, Person person, Number number) const;
  std::string analytic(Analytic kind, Mood mood, Person person, Number number) const;

  bool takes_sein() const;
  // Whether the verb, or the base under its prefix, "sich" or preceding
  // word, is in the lexicon or among the attested verbs of the source.
  bool known() const;
  std::string_view auxiliary() const { return takes_sein() ? "sein" : "haben"; }

  const lexicon::LexEntry* lex_entry() const;
  const Special* special() const;
};

// The finite forms an analytic tense takes from its auxiliary verb (haben,
// sein or werden): present and preterite in the three moods, made once.
class AuxiliaryForms {
 public:
  explicit AuxiliaryForms(const Verb& verb);
  std::string_view form(Tense tense, Mood mood, int f) const {
    return forms_[(static_cast<int>(tense) * 3 + static_cast<int>(mood)) * 6 + f];
  }

 private:
  std::array<std::string, 36> forms_;
};

// The three auxiliaries as a lexicon conjugates them.
struct Auxiliaries {
  explicit Auxiliaries(const lexicon::Lexicon& lex);
  AuxiliaryForms haben, sein, werden;
};

// The pieces of the analytic tenses that do not depend on the person: the
// auxiliary's forms, werden's and the past participle, for a whole table.
// Without `shared` (the auxiliaries of the verb's lexicon, made once by the
// caller) the auxiliaries are analysed here.
class AnalyticForms {
 public:
  explicit AnalyticForms(const Verb& verb, const Auxiliaries* shared = nullptr);
  std::string form(Analytic kind, Mood mood, int f) const;
  // The same form written over `out` (a cell of a table).
  void assign(std::string& out, Analytic kind, Mood mood, int f) const;
  const std::string& participle() const { return participle_; }

 private:
  // What follows the finite auxiliary, from its blank on.
  enum Tail { kParticiple, kInfinitive, kParticipleAuxiliary };
  std::string_view tail(Tail tail, int f) const {
    const Span s = tails_[tail * 6 + f];
    return std::string_view(tail_text_).substr(s.start, s.size);
  }

  struct Span {
    std::uint32_t start = 0;
    std::uint32_t size = 0;
  };

  std::string_view aux_word_;
  std::unique_ptr<const Auxiliaries> own_;
  const AuxiliaryForms* aux_;
  const AuxiliaryForms* werden_;
  std::string participle_;
  // " gegangen", " gehen", " gegangen sein" for each person: the same for
  // all six but with a reflexive verb (" mich gefreut", " dich gefreut").
  std::string tail_text_;
  std::array<Span, 18> tails_;
};

}  // namespace zelvo::deu
