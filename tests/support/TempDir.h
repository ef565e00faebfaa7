#pragma once
// A temporary folder of the test's own, removed with it. Its name is made unique by mkdtemp, so
// tests running at once (in one suite, in two build trees, or on two checkouts of one machine)
// never share a file.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nf::test {

class TempDir {
 public:
  explicit TempDir(std::string_view prefix = "nf-test") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view child) const { return path_ + "/" + std::string(child); }

 private:
  std::string path_;
};

}  // namespace nf::test
