// German, the default language: what the dispatcher needs.
//
//   zelvo.conjugate("aufstehen").present[0]    -> "stehe auf"
//   zelvo.conjugate("sich freuen").perfect[0]  -> "habe mich gefreut"
#pragma once

#include <expected>
#include <string_view>

#include "deu/mod.hpp"
#include "deu/table.hpp"
#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::deu {

using table::Table;

struct Language {
  using Verb = deu::Verb;
  using Table = table::Table;
  using Error = deu::Error;
  static std::expected<Verb, Error> analyse(std::string_view text) {
    return Verb::from_infinitive(text);
  }
  // Letters of German words (with the capital sharp s) and the hyphen.
  static bool writes(char32_t c) {
    return script::is_basic_latin_letter(c) || script::one_of(c, U"äöüßÄÖÜẞ-");
  }
  static Error refuse(std::string_view text);
  static constexpr std::string_view kShape =
      "a German infinitive ends in -en or -n, like gehen, wandern or tun";
  static constexpr auto class_spec = &table::class_spec;
  // A verb whose base is in the lexicon or attested in the source.
  static bool known(const Verb& verb) { return verb.known(); }
};

}  // namespace zelvo::deu
