/*
 * Turns a list of console lines into a saved late game by playing them through GameProcess, which
 * sets up the process-wide services (clock, random seed, user data, sound device, screen), builds
 * one scene on top of them and steps it frame by frame. Its destructor resets several of those
 * globals, so two instances must not overlap; MakeLateGame's own is gone before it returns. The
 * remaining functions start the game's executable as a child process instead and judge it by its
 * exit status, one of them also timing the first output line with a given prefix.
 */
#include "bench/game/LateGame.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Clock.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiSystem.h"
#include "game/core/FieldType.h"
#include "game/core/PrefsUtility.h"
#include "game/core/UserData.h"
#include "game/presentation/SoundDevice.h"
#include "scene/GameScene.h"

extern char** environ;

namespace bench {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kFarmKinds = 6, kAllKinds = 14, kFieldsPerKind = 3, kFarmPlots = 9;

void Set(std::ostringstream& out, const std::string& key, const std::string& text) {
  out << "set " << key << " string " << text << "\n";
}
void Set(std::ostringstream& out, const std::string& key, int value) {
  out << "set " << key << " int " << value << "\n";
}

}  // namespace

std::string LateGameSetup() {
  std::ostringstream out;
  Set(out, "KEY_GameLevel", 14);
  Set(out, "KEY_TutorialIndex", 12);
  Set(out, "KEY_IsShowPopUpbarTutorial", 0);
  Set(out, "KEY_COIN_AMOUNT", 50'000'000);
  Set(out, "KEY_StoreUnlockedId", 13);
  // Every stall at its top levels, its counter full.
  for (int s = 0; s < 13; ++s)
    Set(out, "KEY_OF_STORE_" + std::to_string(s),
        PrefsUtility::Serialize(StoreData{1, 10, 0, 0, 60, 10}));
  // Every field bought, every plot grown and ready for harvest.
  for (int k = 0; k < kAllKinds; ++k) {
    const auto kind = static_cast<FieldType>(k);
    // Kinds 0 to 5 get nine plots in each field, kinds 6 to 13 a single one, so the loops write 14
    // * 3 = 42 field records and 6 * 3 * 9 + 8 * 3 = 186 plot records.
    const int plots = k < kFarmKinds ? kFarmPlots : 1;
    for (int f = 0; f < kFieldsPerKind; ++f) {
      const std::string key = std::string(FieldTypeName(kind)) + "_" + std::to_string(f);
      Set(out, "KEY_OF_FIELD_" + key, PrefsUtility::Serialize(FieldData{1, plots, 0}));
      for (int p = 0; p < plots; ++p)
        Set(out, key + "_" + std::to_string(p),
            PrefsUtility::Serialize(LandData{p, LandStatus::GrowUp, kind}));
    }
    Set(out, "KEY_Fruit_" + std::to_string(k) + "_Unlocked", 1);
  }
  // Full staff, and stock enough in every store count for the stalls to keep serving.
  Set(out, "KEY_FarmStaff", 6);
  Set(out, "KEY_RanchStaff", 4);
  Set(out, "KEY_SeaStaff", 4);
  // The bound is inclusive and relies on the enum values running without gaps from 0 to Bo.
  for (int k = 0; k <= static_cast<int>(FieldType::Bo); ++k)
    Set(out, "KEY_" + std::string(FieldTypeName(static_cast<FieldType>(k))) + "CuaHang", 1'000'000);
  // Past the launch cover, so the next start finds no time away.
  out << "frames 130\nquit\n";
  return out.str();
}

// ShowArea(0) stops after 40 frames; ShowArea(2) adds a press on ListButton[2] and 120 frames
// more, 160 in all.
std::string ShowArea(int area) {
  std::string lines = "frames 30\npress TitleButtonPlay\nframes 10\n";
  // The farm is on screen after the title; another area is one tap and its interstitial away.
  if (area > 0) lines += "press ListButton[" + std::to_string(area) + "]\nframes 120\n";
  return lines;
}

TempDataDir::TempDataDir()
    : path_((std::filesystem::temp_directory_path() / "noodlefarm-bench-XXXXXX").string()) {
  // mkdtemp writes the final name over the X's inside path_ itself, so path() names a real folder
  // only when made_ is true.
  made_ = mkdtemp(path_.data()) != nullptr;
}

TempDataDir::~TempDataDir() {
  std::error_code ignored;
  if (made_) std::filesystem::remove_all(path_, ignored);
}

GameProcess::GameProcess(const std::string& dataDir) {
  nf::Log::SetQuiet(true);
  nf::Random::Seed(1);
  nf::Clock::SetStepped(true);
  nf::Clock::Set(*nf::Clock::Parse(nf::Clock::HeadlessStart));
  std::shared_ptr<nf::KeyValueStore> sqlite = nf::SqliteKeyValueStore::Open(dataDir);
  // The fallback keeps store_ from being null, which Store() and Quit() rely on when they
  // dereference it.
  store_ = sqlite ? sqlite : std::make_shared<nf::MemoryKeyValueStore>();
  // Drops what an earlier game in this process left in UserData before the new store goes in; the
  // scene is built last, when every service is in place.
  UserData::ResetForTests();
  UserData::Install(store_);
  audio_ = std::make_unique<nf::NullAudioDevice>(std::filesystem::path(), 32,
                                                 [] { return nf::Time::unscaledTime(); });
  SoundDevice::Install(audio_.get());
  nf::Screen::Set(540, 960);
  scene_ = std::make_unique<nf::Scene>("Game");
  scene_->Service<nf::Input>();
  scene_->Service<nf::UiSystem>();
  BuildGameScene(*scene_);
}

// The order matters: Quit needs the scene and the store alive, the scene goes while the sound
// device and UserData are still installed, and the raw device pointer is cleared before audio_ is
// destroyed.
GameProcess::~GameProcess() {
  Quit();
  scene_.reset();
  SoundDevice::Install(nullptr);
  UserData::ResetForTests();
  nf::Clock::Reset();
}

// Stops at the first line that fails, leaving the effects of earlier lines in place. Numbering
// starts at 1 and counts blank lines; what the commands print to `out` is dropped.
std::string GameProcess::Run(const std::string& lines) {
  std::istringstream in(lines);
  std::string line;
  std::ostringstream out;
  for (int n = 1; std::getline(in, line); ++n)
    if (auto error = console_.Execute(line, out))
      return "line " + std::to_string(n) + ": " + *error;
  return "";
}

void GameProcess::Frame() {
  // Any `frames` lines after a `quit` therefore do nothing.
  if (quit_) return;
  nf::Clock::Advance(kFrame);
  scene_->Frame(kFrame);
}

void GameProcess::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

bool GameProcess::Press(nf::GameObject& obj) {
  auto* button = obj.GetComponent<nf::Button>();
  return button && button->Press();
}

std::optional<std::string> GameProcess::Text(nf::GameObject& obj) {
  // A Label wins over a TextMesh on the same object; nullopt means there is neither, which differs
  // from an empty text.
  if (auto* label = obj.GetComponent<nf::Label>()) return label->text;
  if (auto* mesh = obj.GetComponent<nf::TextMesh>()) return mesh->text;
  return std::nullopt;
}

void GameProcess::Pause() { scene_->ApplicationPause(true); }
void GameProcess::Resume() { scene_->ApplicationPause(false); }

void GameProcess::Quit() {
  if (quit_) return;
  // Set before the scene is told, so a second call, such as the destructor's after a scripted
  // `quit`, does nothing. The flush comes last to include what the scene stores while quitting.
  quit_ = true;
  scene_->ApplicationQuit();
  store_->Flush();
}

namespace {

// Spawns the game; with `out` its standard output goes to that descriptor.
pid_t SpawnGame(std::vector<std::string> args, int out) {
  args.insert(args.begin(), NF_GAME_EXECUTABLE);
  // These pointers refer into the strings of args, so they are taken after the insert above, and
  // args must not change until the spawn is done.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicate made by dup2 does not inherit close-on-exec, so the child keeps its standard
  // output while the original pipe descriptors close.
  if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  pid_t pid = 0;
  // Both callers treat 0 as failure; it must not reach waitpid, where 0 means any child of the
  // process group.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

bool ExitedCleanly(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool RunGame(std::vector<std::string> args) {
  const pid_t pid = SpawnGame(std::move(args), -1);
  return pid > 0 && ExitedCleanly(pid);
}

bool RunGameUntilLine(std::vector<std::string> args, const std::string& prefix,
                      double& secondsToLine) {
  secondsToLine = -1;
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = SpawnGame(std::move(args), pipeEnds[1]);
  // While the parent held this write end, read would never report end of file and the loop below
  // would hang after the child exits.
  close(pipeEnds[1]);
  if (pid <= 0) {
    close(pipeEnds[0]);
    return false;
  }
  // Reads to the end, so the game never blocks on a full pipe.
  std::string pending;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    if (secondsToLine >= 0) continue;
    pending.append(buffer, static_cast<size_t>(n));
    // Only whole lines are compared; a partial tail waits in pending for the next read. With
    // prefix "ready", the chunks "rea" and "dy 1\n" match on the second read. `continue` still
    // runs the erase, which drops the rejected line.
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      if (pending.compare(0, prefix.size(), prefix) != 0) continue;
      secondsToLine =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      break;
    }
  }
  close(pipeEnds[0]);
  // A clean exit gives true even if no line matched, so callers must check for a negative
  // secondsToLine as well.
  return ExitedCleanly(pid);
}

bool RunGameScript(const std::string& dataDir, const std::string& script) {
  const std::string path = dataDir + "/bench-script.txt";
  // The temporary stream closes at the end of this statement, so the script is written out before
  // the child opens it.
  std::ofstream(path) << script;
  return RunGame({"--headless", "--seed", "1", "--data-dir", dataDir, "--script", path});
}

bool MakeLateGame(const std::string& dataDir, std::string& error) {
  GameProcess setup(dataDir);
  error = setup.Run(LateGameSetup());
  return error.empty();
}

}  // namespace bench
