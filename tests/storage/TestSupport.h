#pragma once
// Helpers of the storage tests: a temporary folder on the real disk and a log capture.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace nf::test {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nf-storage-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view child) const { return path_ + "/" + std::string(child); }

 private:
  std::string path_;
};

// Collects every log line while alive (and keeps stderr quiet).
class LogCapture {
 public:
  LogCapture() {
    Log::SetQuiet(true);
    previous_ = Log::SetSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() {
    Log::SetSink(std::move(previous_));
    Log::SetQuiet(false);
  }
  std::vector<std::string> lines;

 private:
  Log::Sink previous_;
};

}  // namespace nf::test
