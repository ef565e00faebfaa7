#pragma once
// Helpers of the storage tests: a temporary folder on the real disk and a log capture.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace nf::test {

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
