// Slovenian keeps the dual: person rows have nine slots (three persons in
// the singular, dual and plural).  The table holds the present, imperative,
// l-participle and the analytic past, future and conditional.  A lexicon of
// principal forms gives any form it lists, a class lexicon the present's
// class where the infinitive does not tell it; the rules build the rest.  A
// verb in neither lexicon takes its class from its ending where that tells
// it (-ovati, -evati, -umeti, the semelfactive -niti, -sti, -či), a
// compound of a listed verb takes that verb's forms behind its prefix
// (prinesti: prinesem on nesti; popiti: popijem on piti; uiti: uidem,
// ušel as iziti), else the
// class, present stem and imperative of the source verbs that share its
// ending (the class guesser, data/slv/guess.tsv).  The small classes whose
// infinitive hides the present stem (greti grejem, mleti meljem, klati
// koljem, brati berem, treti trem) are known by their root.  A reflexive
// citation (umiti se, zapomniti si) puts its pronoun after every finite
// form and into the auxiliaries' clitic group: umijem se, sem se umil.
//
//   zelvo.conjugate("delati", "slv").present[0] -> "delam"
//   zelvo.conjugate("iti", "slv").participle[3] -> "šla"
#pragma once

#include <array>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::slv {

struct Error {
  std::string message() const { return "not a Slovenian infinitive"; }
};

// The present-tense class: delati -> delam (A), videti -> vidim (I),
// kupovati -> kupujem (Uje), dvigniti -> dvignem (Ne).
enum class Class : unsigned char { A, I, Uje, Ne };

// The cells of a principal-forms row: the present in nine slots, the
// imperative 2sg, the masculine l-participle, the supine and the feminine
// l-participle (empty: absent).
enum Cell : unsigned char { kImp2sg = 9, kLptcp = 10, kSupine = 11, kLptcpF = 12 };
using Row = std::array<std::string_view, 13>;

// The lexicons, keyed by the infinitive (parsed on first use).
const std::unordered_map<std::string_view, Row>& rows();
const std::unordered_map<std::string_view, Class>& classes();

struct Verb {
  std::string infinitive;
  Row cells{};
  Class klass = Class::I;
  bool listed = false;  // the class table or the principal forms have the verb
  // A compound that no table lists of a verb that one does (prinesti on
  // nesti, popiti on piti): `based` when the bare verb is listed, and the
  // row's cells behind this verb's prefix, owned here.
  bool based = false;
  std::shared_ptr<const std::array<std::string, 13>> prefixed;
  // The reflexive pronoun a citation ends in (umiti se, zapomniti si), or
  // empty; the verb above is the bare one, and every finite form takes it.
  std::string_view clitic;
  // Built once from the above: the bases of the present, the imperative
  // and the l-participle (masculine singular; the other slots).
  std::string present_base, imperative_base, participle_m, participle_base;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::string stem() const;
  // person 0..2, number 0 singular, 1 dual, 2 plural.
  std::string present(int person, int number) const;
  // person 0 first, 1 second; nothing for the first singular.
  std::optional<std::string> imperative(int person, int number) const;
  // gender 0 masculine, 1 feminine, 2 neuter.
  std::string participle(int gender, int number) const;
  std::string supine() const;
};

// Slot i: auxiliary i, a blank, the masculine l-participle of slot i's number
// (`masculine`: singular, dual, plural), written into `out`.
void analytic_row(const std::array<std::string_view, 9>& auxiliaries,
                  const std::array<std::string_view, 3>& masculine, std::array<std::string, 9>& out);

struct Table {
  std::string infinitive;
  std::string supine;
  std::array<std::string, 9> present;
  // [2sg, 1du, 2du, 1pl, 2pl]
  std::array<std::optional<std::string>, 5> imperative;
  // [m sg, m du, m pl, f sg, f du, f pl, n sg, n du, n pl]
  std::array<std::string, 9> participle;
  // past: participle + present of biti
  std::array<std::string, 9> preteklik;
  // future: participle + bom, boš …
  std::array<std::string, 9> prihodnjik;
  // conditional: participle + bi
  std::array<std::string, 9> pogojnik;

  static Table build(const Verb& verb);
};

struct Language {
  static constexpr Case kCase = Case::Lower;
  using Verb = slv::Verb;
  using Table = slv::Table;
  using Error = slv::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Slovenian infinitive ends in -ti or -či, with se or si after it for a reflexive verb";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::slv
