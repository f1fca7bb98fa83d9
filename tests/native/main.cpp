/*
 * Runs each registered case, names those that added failures, and exits 1 when any check failed.
 */
#include <cstdio>

#include "check.hpp"

int main() {
  for (const auto& c : check::cases()) {
    int before = check::failures();
    c.body();
    if (check::failures() != before) std::fprintf(stderr, "FAILED: %s\n", c.name);
  }
  std::printf("%zu cases, %d failed checks\n", check::cases().size(), check::failures());
  return check::failures() == 0 ? 0 : 1;
}
