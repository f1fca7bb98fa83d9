// Norwegian Bokmål: single forms (no person or number agreement) and the
// s-passive present; a verb in -s has no past, participle or imperative.
#pragma once

#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::nob {

struct Table {
  std::string infinitive;
  std::optional<std::string> present;
  std::optional<std::string> past;
  std::optional<std::string> past_participle;
  std::optional<std::string> imperative;
  std::optional<std::string> present_participle;
  std::optional<std::string> present_passive;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::nob
