#pragma once
// A throw-away resource root with clip files of known lengths, the log captured, and a clock the
// test moves by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace nf {

class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::make_unique<test::TempDir>("nf-audio");
    root = folder_->Path();
    std::filesystem::create_directories(root / "Audio/SE");
    Log::SetQuiet(true);
    previous_ = Log::SetSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    Log::SetSink(std::move(previous_));
    Log::SetQuiet(false);
    folder_.reset();
  }

  // A silent mono 16-bit clip of `seconds` at 8 kHz.
  void WriteWav(const std::string& relative, double seconds) {
    const uint32_t rate = 8000;
    const uint32_t bytes = static_cast<uint32_t>(seconds * rate) * 2;
    std::ofstream out(root / relative, std::ios::binary);
    auto put = [&](uint32_t v, int n) {
      for (int i = 0; i < n; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    out.write("RIFF", 4);
    put(36 + bytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(bytes, 4);
    out << std::string(bytes, '\0');
  }

  double now = 100.0;
  std::filesystem::path root;
  std::vector<std::string> lines;

 private:
  std::unique_ptr<test::TempDir> folder_;
  Log::Sink previous_;
};

}  // namespace nf
