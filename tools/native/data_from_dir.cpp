// For tools only: the lexicon tables read from the directory named by the
// environment variable ZELVO_DATA_DIR (laid out like data/), each file once,
// on first use, kept for the life of the process.  The shipped module embeds
// its tables instead and reads no file.
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

#include "embedded.hpp"

namespace zelvo::embedded {

std::string_view text(std::string_view path) {
  static std::mutex mutex;
  static std::map<std::string, std::string, std::less<>> loaded;
  std::lock_guard lock(mutex);
  if (auto it = loaded.find(path); it != loaded.end()) return it->second;
  const char* dir = std::getenv("ZELVO_DATA_DIR");
  std::string contents;
  if (dir) {
    std::ifstream in(std::string(dir) + "/" + std::string(path), std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = buffer.str();
  }
  return loaded.emplace(std::string(path), std::move(contents)).first->second;
}

}  // namespace zelvo::embedded
