#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "check.hpp"
#include "embedded.hpp"

namespace {

std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

// Every table under data/ is in the module byte for byte, the long ones
// (written as several literals) as one run of bytes like the short ones,
// and the same on a second reading.
TEST_CASE("embedded tables: every table of data/ as its file's bytes") {
  const std::filesystem::path data = ZELVO_TEST_DATA_DIR;
  int tables = 0;
  int long_tables = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".tsv") continue;
    const std::string rel = entry.path().lexically_relative(data).generic_string();
    const std::string expected = file_bytes(entry.path());
    CHECK_EQ(std::string(zelvo::embedded::text(rel)), expected);
    CHECK_EQ(std::string(zelvo::embedded::text(rel)), expected);
    ++tables;
    if (expected.size() > 65535) ++long_tables;
  }
  CHECK(tables > 0);
  CHECK(long_tables > 0);  // the case the literals are split for is tested
  CHECK(zelvo::embedded::text("deu/no such table.tsv").empty());
  CHECK(zelvo::embedded::text("").empty());
}
