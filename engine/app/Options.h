#pragma once
// The executable's command line: the game's options and its subcommands, declared once in
// Options.cpp (which generates --help from the same declarations).
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/device/Clock.h"
#include "engine/device/Screen.h"

namespace nf {

// noodlefarm save ACTION ...: reads or edits the saved game instead of playing.
struct SaveCommand {
  std::string action;  // dump, get, set, export or import
  std::string key;     // get, set
  std::string value;   // set
  std::string file;    // export, import
  bool json = false;   // dump: the whole store as JSON
  bool raw = false;    // get, set: the stored form instead of the decoded one
};

// noodlefarm simulate: the economy report, the autopilot's play as a timeline and charts.
struct SimulateCommand {
  std::string out;         // the report's folder
  uint64_t firstSeed = 1;  // --seeds A..B, or --seed alone
  uint64_t lastSeed = 1;
  bool seedRange = false;  // --seeds was given
};

struct Options {
  bool headless = false;
  std::string script;  // automation console file; "-" reads standard input
  std::optional<uint64_t> seed;
  std::string dataDir;                  // empty: the user's data folder
  std::string lang;                     // "ja" or "zh"; empty: the system language
  long frames = -1;                     // run this many frames, then quit (-1: until closed)
  std::optional<Clock::Setting> clock;  // the device clock's start; headless has its own
  bool demo = false;                    // the engine's demo scene instead of the game
  SafeInsets safeArea;                  // simulated status bar, notch and home indicator
  int width = Screen::DefaultWidth;     // the window's (headless: the frame's) size in pixels
  int height = Screen::DefaultHeight;
  std::string record;  // write the run's recording to this file
  std::string replay;  // play this recording back headless
  int checkEvery = 0;  // a state hash every N frames (0: only at the end)
  bool stats = false;  // print the frame's costs once a second
  // The autopilot plays a fresh game in place of the player, to a level or for a time.
  bool autoplay = false;
  int untilLevel = 14;
  double minutes = 24 * 60;  // of game time
  bool verbose = false;      // one log line per decision
  // Where the sound clips are (Audio/SE, Audio/BGM below it); set by the executable.
  std::string audioRoot;

  std::string command;  // the subcommand given ("save", "simulate"); empty to play
  SaveCommand save;
  SimulateCommand simulate;

  // Parses argv (args[0] is the program). Returns the exit code when the program is done: 0
  // after --help (printed to `out`), 2 after a bad argument (its message and a hint to `err`).
  // Nothing when the program goes on with `options` filled in.
  static std::optional<int> Parse(const std::vector<std::string>& args, Options& options,
                                  std::ostream& out, std::ostream& err);
  // What --help prints.
  static std::string Help();
};

}  // namespace nf
