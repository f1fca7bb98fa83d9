// Indonesian: the affixed forms of a root — three active (meN-), three
// passive (di-) and three derived (ter-, ber-).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::ind {

struct Table {
  std::string root;
  std::array<std::optional<std::string>, 3> active;  // [meN-, meN-…-kan, meN-…-i]
  std::array<std::optional<std::string>, 3> passive;  // [di-, di-…-kan, di-…-i]
  std::array<std::string, 3> derived;  // [ter-, ter-…-kan, ber-]
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::ind
