// Czech: the present, the imperative, the l-participle and the passive
// participle by gender and number, the transgressives, and the analytic
// past (l-participle + present of být) and conditional (+ bych, bys …).
//
//   zelvo.conjugate("dělat", "ces").present[0] -> "dělám"
//   zelvo.conjugate("jít", "ces").past_participle[1] -> "šla"
//
// A present class (named by the 3rd-person present type) chooses the stem
// and the endings; it comes from the class table or from the infinitive's
// ending.  The form table supplies irregular cells one by one; every cell
// it leaves open is built by rule.  A prefixed verb no table lists takes
// its base's row behind the prefix (napsat on psát); a root of one
// syllable whose present has e (mlít melu, hřát hřeji, sít seji) takes the
// forms its shape names.  A reflexive citation (smát se, přát si) puts its
// pronoun after every finite form: směji se, smál jsem se.
#pragma once

#include <array>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::ces {

struct Error {
  std::string message() const { return "not a Czech infinitive"; }
};

// The present class, by the 3rd-person present: dělá, prosí, sedí,
// házejí, kupuje, tiskne.
enum class Class { Uje, A, I, EtI, EtEji, Ne };

// The cells of one form-table row, in column order; an empty view is a
// cell the row leaves to the rules.
enum Cell {
  kP1sg, kP2sg, kP3sg, kP1pl, kP2pl, kP3pl,
  kImp2sg, kImp1pl, kImp2pl,
  kLptcp, kPassptcp, kCvbM, kCvbFn,
  kLptcpF,  // the feminine l-participle, where its stem differs (šla)
  kCellCount
};
using Row = std::array<std::string_view, kCellCount>;

// The row of a listed verb with a prefix before each of its cells (pronést
// on nést: pronesu, pronesl), for a prefixed verb no table lists.
struct PrefixedRow {
  std::array<std::string, kCellCount> cells;
  Row row{};
};

struct Verb {
  std::string infinitive;  // as cited (lower-cased by the frame)
  const Row* row = nullptr;  // the form-table row, if the verb has one
  std::shared_ptr<const PrefixedRow> prefixed;  // owns *row for a prefixed verb
  Class cls = Class::I;
  std::size_t stem_bytes = 0;  // the class stem is infinitive[0, stem_bytes)
  bool shortened = false;      // the class suffix was found and taken off
  bool classed = false;        // the class table names the verb's class
  bool shaped = false;         // *row is built from the shape of a root no table lists
  // The reflexive pronoun a citation ends in (smát se, přát si), or empty:
  // the verb above is the bare one, and every finite form takes it.
  std::string_view clitic;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::string_view stem() const { return std::string_view(infinitive).substr(0, stem_bytes); }
  // person 0-2, the plural flag selects the plural row.
  std::string present(int person, bool plural) const;
  // 2sg (person 1), 1pl and 2pl; none for any other slot or where no rule applies.
  std::optional<std::string> imperative(int person, bool plural) const;
  // gender 0 masculine animate, 1 masculine inanimate, 2 feminine, 3 neuter.
  std::string past_participle(int gender, bool plural) const;
  std::optional<std::string> passive_participle(int gender, bool plural) const;
  // 0 masculine singular, 1 feminine/neuter singular, 2 plural.
  std::optional<std::string> transgressive(int which) const;
  static std::string inflect_ptcp(std::string_view base, int gender, bool plural);

  // The masculine singular bases every slot is inflected from.
  std::string lptcp_masculine() const;
  std::optional<std::string> passive_masculine() const;
  // A cell of the verb's form-table row; empty when the row leaves it open.
  std::string_view cell(Cell c) const { return row ? (*row)[c] : std::string_view(); }

 private:
  std::optional<std::string> imperative_base() const;
};

struct Table {
  std::string infinitive;
  std::array<std::string, 6> present;
  std::array<std::optional<std::string>, 3> imperative;  // [2sg, 1pl, 2pl]
  std::array<std::string, 6> past_participle;
  // None when the verb has no passive
  std::optional<std::array<std::string, 6>> passive_participle;
  // [masc, fem/neut, plural]
  std::array<std::optional<std::string>, 3> transgressive;
  std::array<std::string, 6> minuly_cas;   // past tense
  std::array<std::string, 6> kondicional;  // conditional

  static Table build(const Verb& verb);
};

struct Language {
  static constexpr Case kCase = Case::Lower;
  using Verb = ces::Verb;
  using Table = ces::Table;
  using Error = ces::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Czech infinitive ends in -t, -ti or -ct, with se or si after it for a reflexive verb";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::ces
