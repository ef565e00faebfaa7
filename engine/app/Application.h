#pragma once
// The process: the save store, the scene and its frame loop, the window or the headless runner,
// pause / resume / quit, and the automation console.
//
// Windowed: real time, vsync at the target frame rate; SDL touch and mouse drive the finger;
// losing focus or being hidden (minimised) raises pause, regaining it resume, closing raises
// quit. A hidden window sleeps on its events and draws nothing.
// Windowed frames step the game in fixed 1/60 s steps as real time accrues, so a recorded run
// steps as its replay does.
// Headless: fixed frames of 1/60 s of game time as fast as the CPU allows, no sound; nothing is
// drawn until a console `screenshot` asks, which renders offscreen through software GL.
// --record writes a recording (Replay.h); --replay plays one back headless on a fresh data
// folder of its own and prints the final state hash and dump.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Console.h"
#include "engine/app/Options.h"
#include "engine/app/Replay.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/storage/KeyValueStore.h"

namespace nf {

class GlContext;
class Renderer;
class AudioDevice;
class StoreLock;

class Application : public Console::Host {
 public:
  explicit Application(Options options);
  ~Application() override;

  // Builds the scene, then runs until quit. Returns the process exit code.
  using SceneBuilder = std::function<void(Application&)>;
  int Run(const SceneBuilder& build);
  // Something that plays the game in place of the console (the autopilot): it runs the frames
  // it wants through RunFrames and returns the exit code.
  using Driver = std::function<int()>;
  void SetDriver(Driver driver) { driver_ = std::move(driver); }

  const Options& options() const { return options_; }
  Scene& scene() { return *scene_; }
  KeyValueStore& store() { return *store_; }
  // For the game's save store, which shares the application's.
  std::shared_ptr<KeyValueStore> sharedStore() { return store_; }
  AudioDevice& audio() { return *audio_; }
  // Before the first frame: the real renderer in a window, else the null one.
  Renderer& renderer();

  // Console::Host
  void RunFrames(int frames) override;
  Scene& GetScene() override { return *scene_; }
  KeyValueStore& Store() override { return *store_; }
  std::optional<KeyValueStore::Value> DefaultOf(const std::string& key) override {
    return defaults_ ? defaults_(key) : std::nullopt;
  }
  // The saved game's catalogue of defaults, for the console's `get` of an unwritten key.
  using Defaults = std::function<std::optional<KeyValueStore::Value>(const std::string&)>;
  void SetDefaults(Defaults defaults) { defaults_ = std::move(defaults); }
  bool Press(GameObject& obj) override;
  std::optional<std::string> Text(GameObject& obj) override;
  bool Screenshot(const std::string& pngPath) override;
  void Pause() override;
  void Resume() override;
  void Quit() override;
  void StateCommand(const std::string& line) override;

  // Stops the run with this message and a non-zero exit code (a broken invariant, say).
  void Fail(const std::string& message);
  bool failed() const { return failed_; }
  // Frames stepped since the start (what a recording counts).
  int64_t steps() const { return steps_; }
  RunStats Stats() override;

  // What the window says of itself. The window's events come through here, so the same
  // pause can be driven without one.
  enum class WindowEvent { FocusLost, FocusGained, Hidden, Shown };
  void OnWindowEvent(WindowEvent e);
  bool asleep() const { return hidden_; }
  // The window took another size (in pixels): the interface follows it, and a recording notes it.
  void Resize(int width, int height);
  // Whether the coming frame is drawn (asked once a frame): never while hidden, and at the
  // idle draw rate while nothing is touched.
  bool DrawsNextFrame();

  static constexpr float kHeadlessFrame = 1.f / 60.f;

 private:
  bool OpenWindow();
  bool OpenOffscreen();
  void PumpEvents();
  void Step(float realDelta);
  // Counts a frame that began at `frameStart` into the figures (printed with --stats).
  void Measure(std::chrono::steady_clock::time_point frameStart);
  void RenderFrame();  // this frame's interface lists, then the scene
  void Draw();
  int RunWindowed(Console* console, std::istream* script);
  int RunHeadless(Console& console, std::istream* script);
  int RunReplay(Console& console);
  void StartRecording();

  Options options_;
  Defaults defaults_;
  Driver driver_;
  std::unique_ptr<StoreLock> storeLock_;  // released after the store's last flush
  std::shared_ptr<KeyValueStore> store_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<GlContext> gl_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Console> console_;  // outlives Run's stack, which the browser's loop leaves
  FrameDrawLists lists_;
  std::optional<ReplayLog> replay_;
  std::string replayError_;
  std::string replayDir_;  // the replay's own data folder, removed at the end
  std::unique_ptr<ReplayRecorder> recorder_;
  // Headless and recorded runs move the device clock with their steps, so a replay reads it.
  bool steppedClock_ = false;
  int64_t steps_ = 0;
  FrameMeter meter_;
  double lastLogic_ = 0;  // seconds of the last scene frame
  bool firstFrameDrawn_ = false;
  bool paused_ = false;
  bool hidden_ = false;
  int idleFrames_ = 0;  // frames since the last touch, for the idle draw rate
  bool quitting_ = false;
  bool quitRaised_ = false;
  bool failed_ = false;
};

}  // namespace nf
