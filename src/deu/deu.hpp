// German, the default language: what the dispatcher needs.
//
//   deu::Verb::from_infinitive(text) -> std::expected<deu::Verb, deu::Error>
//   deu::Table::build(verb)          -> deu::Table
//   deu::class_spec()                -> the Python class Conjugation
#pragma once

#include "deu/mod.hpp"
#include "deu/table.hpp"

namespace zelvo::deu {

using table::class_spec;
using table::Table;

}  // namespace zelvo::deu
