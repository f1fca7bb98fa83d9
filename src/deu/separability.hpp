// How a prefix, or a word in front of the verb, behaves towards its base.
#pragma once

#include <cstdint>

namespace zelvo::deu::prefix {

enum class Separability : std::uint8_t {
  Separable,    // after the finite verb (stehe auf); "ge" and "zu" go inside
  Inseparable,  // always attached (verstehe); the participle has no "ge"
  Phrase,       // a separate word before the verb: after the finite verb
  Fused,        // attached like Inseparable, but takes "ge" and "zu" inside
  Reflexive,    // "sich": the subject's reflexive pronoun after the verb
};

}  // namespace zelvo::deu::prefix
