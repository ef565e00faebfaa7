#pragma once
// Collects every log line while alive, and keeps stderr quiet meanwhile.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace nf::test {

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
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;

 private:
  Log::Sink previous_;
};

}  // namespace nf::test
