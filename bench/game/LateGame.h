#pragma once
// The late game the whole-scene benchmarks play: level 14, every stall bought and serving with
// 60 coins on its counter, every field of the farm, the ranch and the seaside bought with its
// plots grown, and all three areas worked by their full staff. It is made as a player's
// console set-up would make it (`set` lines, a few frames, quit), so the benchmarks load it
// the way the game loads any save, from the store on disk.
//
// GameProcess is the game as `--headless` runs it, inside the benchmark's process: the SQLite
// store of a data folder, the whole scene, the device clock moving 1/60 s a frame, and the
// automation console.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Console.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/storage/KeyValueStore.h"

namespace bench {

// The console lines that turn a fresh game into the late game, ending with `quit`.
std::string LateGameSetup();
// The console names of the area buttons: farm, ranch, seaside, store street.
inline constexpr const char* kAreaNames[] = {"farm", "ranch", "sea", "store"};
// The lines that leave the title and bring area `area` (an index of kAreaNames) on screen.
std::string ShowArea(int area);

// A data folder of its own, removed with it.
class TempDataDir {
 public:
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;
  const std::string& path() const { return path_; }
  bool ok() const { return made_; }

 private:
  std::string path_;
  bool made_ = false;
};

class GameProcess : public nf::Console::Host {
 public:
  explicit GameProcess(const std::string& dataDir);
  ~GameProcess() override;

  // Runs console lines; the error of the first bad one, or empty.
  std::string Run(const std::string& lines);
  // One headless frame.
  void Frame();

  // Console::Host
  void RunFrames(int frames) override;
  nf::Scene& GetScene() override { return *scene_; }
  nf::KeyValueStore& Store() override { return *store_; }
  bool Press(nf::GameObject& obj) override;
  std::optional<std::string> Text(nf::GameObject& obj) override;
  bool Screenshot(const std::string&) override { return false; }
  void Pause() override;
  void Resume() override;
  void Quit() override;

 private:
  std::shared_ptr<nf::KeyValueStore> store_;
  std::unique_ptr<nf::NullAudioDevice> audio_;
  std::unique_ptr<nf::Scene> scene_;
  nf::Console console_{*this};
  bool quit_ = false;
};

// The game's binary with these arguments; false unless it exits cleanly.
bool RunGame(std::vector<std::string> args);
// The same, reading its output: `secondsToLine` is the time from the spawn to the first line
// that starts with `prefix` (negative when none came).
bool RunGameUntilLine(std::vector<std::string> args, const std::string& prefix,
                      double& secondsToLine);
// The binary headless on the data folder with a script of console lines (seed 1).
bool RunGameScript(const std::string& dataDir, const std::string& script);

// The late game saved in `dataDir` by a first run of the set-up; false if it failed.
bool MakeLateGame(const std::string& dataDir, std::string& error);

}  // namespace bench
