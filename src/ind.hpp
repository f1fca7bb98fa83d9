// Indonesian: the affixed forms of a root — three active (meN-), three
// passive (di-) and three derived (ter-, ber-).  Everything is built by
// rule; the nasal of meN- and whether the root's first consonant k, p, s or
// t gives way to it depend on the root's shape.  The override table
// replaces single cells: the active verb of a root that makes a ber- verb
// and no meN- verb (keluarga: berkeluarga), a passive in ter- (terbenam).
//
//   zelvo.conjugate("tulis", "ind").active[0] -> "menulis"
//   zelvo.conjugate("ajar", "ind").derived[2] -> "belajar"
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "language.hpp"
#include "lexicon.hpp"
#include "python/class_spec.hpp"

namespace zelvo::ind {

struct Error {
  std::string message() const { return "not an Indonesian verb root"; }
};

// The override table's columns: the three active cells, then the three
// passive ones, as the table shows them.
inline constexpr std::array<std::string_view, 6> kTags = {
    "V;ACT", "V;ACT;TR", "V;ACT;ITER", "V;PASS", "V;PASS;TR", "V;ITER;PASS"};
enum class Column : std::uint8_t { act, act_tr, act_iter, pass, pass_tr, pass_iter };
using Columns = std::array<std::optional<std::string_view>, kTags.size()>;

// The override table: root -> its cells in the order of kTags, parsed on
// first use.
const lexicon::ColumnTable<kTags.size()>& overrides();

// The active verb in meN-: "tulis" -> "menulis", "baca" -> "membaca",
// "klik" -> "mengklik", "cat" -> "mengecat".
std::string men_form(std::string_view root);

// The ber- verb: "jalan" -> "berjalan", "rasa" -> "berasa", "ajar" ->
// "belajar".
std::string ber_form(std::string_view root);

// The ter- form: "tulis" -> "tertulis", "rasa" -> "terasa".
std::string ter_form(std::string_view root);

struct Verb {
  std::string root;
  // The root's row of the override table, or nullptr; the table lives as
  // long as the process.
  const Columns* row = nullptr;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);
};

struct Table {
  std::string root;
  std::array<std::optional<std::string>, 3> active;  // [meN-, meN-…-kan, meN-…-i]
  std::array<std::optional<std::string>, 3> passive;  // [di-, di-…-kan, di-…-i]
  std::array<std::string, 3> derived;  // [ter-, ter-…-kan, ber-]

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = ind::Verb;
  using Table = ind::Table;
  using Error = ind::Error;
  static constexpr Case kCase = Case::Lower;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "an Indonesian verb root is one word with a letter";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::ind
