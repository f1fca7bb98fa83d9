// Grammatical features of a German form.  A six-cell row runs ich, du,
// er/sie/es, wir, ihr, sie: position f = person + 3 * number.
#pragma once

#include <cstdint>

namespace zelvo::deu::features {

enum class Person : std::uint8_t { First, Second, Third };
enum class Number : std::uint8_t { Singular, Plural };
enum class Tense : std::uint8_t { Present, Past };
enum class Mood : std::uint8_t { Indicative, Konjunktiv1, Konjunktiv2 };
enum class Analytic : std::uint8_t { Perfect, Pluperfect, Future1, Future2 };

constexpr int position(Person person, Number number) {
  return static_cast<int>(person) + 3 * static_cast<int>(number);
}
constexpr Person person_at(int f) { return static_cast<Person>(f % 3); }
constexpr Number number_at(int f) { return f < 3 ? Number::Singular : Number::Plural; }

}  // namespace zelvo::deu::features
