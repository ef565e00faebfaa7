#pragma once
// The executable's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Clock.h"

namespace nf {

struct Options {
  bool headless = false;
  std::string script;  // automation console file; "-" reads standard input
  std::optional<uint64_t> seed;
  std::string dataDir;                  // empty: the user's data folder
  std::string lang;                     // "ja" or "zh"; empty: the system language
  long frames = -1;                     // run this many frames, then quit (-1: until closed)
  std::optional<Clock::Setting> clock;  // the device clock's start; headless has its own
  bool help = false;
  bool demo = false;  // the engine's demo scene instead of the game
  // Where the sound clips are (Audio/SE, Audio/BGM below it); set by the executable.
  std::string audioRoot;

  // Parses argv; on a bad argument returns the message to print (and exit non-zero).
  static std::optional<std::string> Parse(const std::vector<std::string>& args, Options& out);
  static std::string Usage(const std::string& program);
};

}  // namespace nf
