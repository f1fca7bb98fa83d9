// Tagalog: the actor- and patient-focus forms of a root in the three aspects;
// the patient row is empty strings when the root takes no patient voice.
// Focus is marked by affixes (um, mag, mang, ma for the actor; in, an, i for
// the patient), aspect by the infixes -um-/-in- and by reduplicating the
// root's first consonant and vowel.  A lexicon row gives a root's affixes
// and whole forms the rules cannot build; an unknown root is an um/in verb.
//
//   zelvo.conjugate("sulat", "tgl").actor[0] -> "sumulat"
//   zelvo.conjugate("bigay", "tgl").patient[0] -> "ibinigay"
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::tgl {

struct Error {
  std::string message() const { return "not a Tagalog verb root"; }
};

enum class Aspect : std::uint8_t { Perfective, Imperfective, Contemplated };
enum class Voice : std::uint8_t { Actor, Patient };
enum class ActorAffix : std::uint8_t { Um, Mag, Mang, Ma };
enum class PatientAffix : std::uint8_t { In, An, I, None };

// One lexicon row after the key.  An empty override is no override.
struct LexEntry {
  // actor perfective, imperfective, contemplated, then the patient's three
  std::array<std::string_view, 6> overrides{};
  bool h = true;
  ActorAffix actor = ActorAffix::Um;
  PatientAffix patient = PatientAffix::In;
};

// The lexicon, keyed by the root as stored (parsed on first use).
const std::unordered_map<std::string_view, LexEntry>& lexicon();

// "sulat" + "um" -> "sumulat", "inom" + "in" -> "ininom": the affix goes
// after the first character, or before a vowel that starts the text.
std::string infix(std::string_view text, std::string_view affix);

// The first consonant and vowel copied in front: "sulat" -> "susulat",
// "aral" -> "aaral", "tákot" -> "tatákot" (the copy without its accent).
std::string reduplicate(std::string_view text);

// [form] or [form, variant]: in a root that begins with d, a d between
// vowels may be written r (dinadala, dinarala).
std::vector<std::string> push_variants(std::string form, std::string_view root);

struct Verb {
  std::string root;
  LexEntry entry;
  bool in_table = false;  // whether the lexicon has a row for the root

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The spellings of one cell, the main form first (empty when the root has
  // no patient voice).
  std::vector<std::string> forms(Voice voice, Aspect aspect) const;

  // The main spelling of one cell (empty when there is none).
  std::string form(Voice voice, Aspect aspect) const;
};

struct Table {
  std::string infinitive;  // the root
  std::array<std::string, 3> actor;  // [perfective, imperfective, contemplated]
  std::array<std::string, 3> patient;  // same order

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = tgl::Verb;
  using Table = tgl::Table;
  using Error = tgl::Error;
  static constexpr Case kCase = Case::Lower;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "a Tagalog verb root is one word with a letter";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::tgl
