#pragma once
// Recorded runs. A recording holds what a run cannot recompute: the seed, the text set, the
// device clock at the start, the window's size and safe insets, the saved game it started from,
// every touch with the frame it was queued before (in that window's pixels), each step's length,
// each resize of the window, the console commands that change state without a touch
// (set, press), pauses and resumes, clock jumps, and every N frames a hash of the state. Played
// back headless on the same build, it must pass through the same states, so a hash that differs
// names the first frame where the run went another way.
//
// The file is text, one entry a line, so a recording reads and diffs:
//   noodlefarm-replay 1
//   seed 7
//   lang ja                       ("-": the machine's language)
//   clock 639156312000000000 324000000000   (UTC ticks, zone offset ticks)
//   screen 540 960 0 0 0 0        (width, height, insets top right bottom left, in pixels;
//                                  without it, as in older recordings: 540 x 960)
//   store KEY_COIN_AMOUNT int 500 (one line per saved entry; strings as JSON strings)
//   step 120 0.0166666675         (120 frames of this many seconds each)
//   touch 120 down 270 600        (queued before frame 121 ran)
//   console 300 set KEY_X int 5
//   screen 300 600 1300           (the window resized before frame 301 ran)
//   clock 300 639156312050000000 324000000000
//   pause 400 | resume 460 | hash 600 9f3c...
//   end 1234 9f3c...
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/storage/KeyValueStore.h"

namespace nf {

class Scene;

// The state a replay is compared on: every saved entry, and each scene object's name, active
// flag and position (interface widgets aside).
uint64_t StateHash(const KeyValueStore& store, const Scene& scene);
std::string HashText(uint64_t hash);

struct ReplayEntry {
  enum class Kind { Step, Touch, Console, Clock, Pause, Resume, Hash, Resize };
  Kind kind = Kind::Step;
  int64_t frame = 0;          // frames run before it (for Step: how many it runs)
  float dt = 0.f;             // Step
  TouchEvent touch{};         // Touch
  std::string command;        // Console
  int64_t utcTicks = 0;       // Clock
  int64_t zoneTicks = 0;      // Clock
  uint64_t hash = 0;          // Hash
  int width = 0, height = 0;  // Resize
};

// The window a run was recorded in: its touches are its pixels.
struct ReplayScreen {
  int width = Screen::DefaultWidth, height = Screen::DefaultHeight;
  SafeInsets insets;
};

struct ReplayLog {
  uint64_t seed = 0;
  std::string lang;  // empty: the machine's
  int64_t utcTicks = 0, zoneTicks = 0;
  ReplayScreen screen;
  std::vector<std::pair<std::string, KeyValueStore::Value>> store;
  std::vector<ReplayEntry> entries;
  int64_t frames = 0;  // at the end
  std::optional<uint64_t> finalHash;

  // Nothing and a message naming the line when the file is not a recording.
  static std::optional<ReplayLog> Read(const std::string& path, std::string& error);
};

class ReplayRecorder {
 public:
  // checkEvery: a state hash every this many frames (0: only at the end).
  ReplayRecorder(const std::string& path, int checkEvery);
  bool ok() const { return out_.good(); }

  // The window's size and insets are taken from Screen.
  void Begin(uint64_t seed, const std::string& lang, const KeyValueStore& store);
  void Touch(const TouchEvent& e);
  void Resize(int width, int height);
  void Console(const std::string& command);
  void Pause();
  void Resume();
  // Before each step: a clock that is not where the steps left it was moved, and says so.
  void BeforeStep(float dt);
  void AfterStep(float dt, const KeyValueStore& store, const Scene& scene);
  void End(const KeyValueStore& store, const Scene& scene);

  int64_t frames() const { return frames_; }

 private:
  void FlushSteps();
  void Line(const std::string& text);

  std::ofstream out_;
  int checkEvery_;
  int64_t frames_ = 0;
  int64_t expectedTicks_ = 0;
  // The run of equal steps not written yet.
  int64_t pendingSteps_ = 0;
  float pendingDt_ = 0.f;
  bool ended_ = false;
};

}  // namespace nf
