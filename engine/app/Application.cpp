#include "engine/app/Application.h"

#include <SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "engine/app/MainLoop.h"
#include "engine/app/PageConsole.h"
#include "engine/audio/CreateAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Clock.h"
#include "engine/device/Language.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/storage/StoreLock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiSystem.h"

namespace nf {
namespace {

std::unique_ptr<KeyValueStore> OpenStore(const std::string& dir) {
  if (auto s = SqliteKeyValueStore::Open(dir)) return s;
  Log::Write("save store unavailable: this session's progress will not be kept");
  return std::make_unique<MemoryKeyValueStore>(false);
}

// The script's text, so it can be run from memory (and checked for screenshots up front).
bool ReadScript(const std::string& path, std::string& text) {
  if (path == "-") {
    std::ostringstream ss;
    ss << std::cin.rdbuf();
    text = ss.str();
    return true;
  }
  std::ifstream f(path);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  text = ss.str();
  return true;
}

// A fresh folder of the replay's own under the temporary folder; empty when none can be made.
std::string MakeTempDir() {
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  std::string pattern = (base / "noodlefarm-replay-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

Application::Application(Options options) : options_(std::move(options)) {
  if (!options_.replay.empty()) {
    // A replay runs headless on what its recording says, on a data folder of its own.
    options_.headless = true;
    replay_ = ReplayLog::Read(options_.replay, replayError_);
    if (replay_) {
      options_.seed = replay_->seed;
      options_.lang = replay_->lang;
      replayDir_ = MakeTempDir();
    }
  }
  // A recording needs its seed: without one given, one is drawn and written down.
  if (!options_.record.empty() && !options_.seed)
    options_.seed = (uint64_t{std::random_device{}()} << 32) | std::random_device{}();
  if (options_.seed) Random::Seed(*options_.seed);
  if (!options_.lang.empty()) Language::Override(options_.lang);
  // Headless, the device clock starts at one instant and moves with the frames (Step); a
  // recorded window's starts at the machine's time and moves the same way.
  steppedClock_ = options_.headless || !options_.record.empty();
  if (steppedClock_) Clock::SetStepped(true);
  if (options_.headless) Clock::Set(*Clock::Parse(Clock::HeadlessStart));
  if (options_.clock) Clock::Set(*options_.clock);
  // A replay is played in a window of the size it was recorded in: its touches are that window's
  // pixels.
  if (replay_) {
    Screen::Set(replay_->screen.width, replay_->screen.height);
    Screen::SetSafeInsets(replay_->screen.insets);
  } else {
    Screen::Set(options_.width, options_.height);
    Screen::SetSafeInsets(options_.safeArea);
  }
  if (replay_) Clock::Set({replay_->utcTicks, replay_->zoneTicks});
  if (replay_) {
    // Never the player's own saved game, which the replay's would replace.
    SetCurrentDataDirectory(replayDir_);
    store_ =
        replayDir_.empty() ? std::make_unique<MemoryKeyValueStore>(false) : OpenStore(replayDir_);
  } else {
    SetCurrentDataDirectory(options_.dataDir.empty() ? DefaultDataDirectory() : options_.dataDir);
    store_ = OpenStore(CurrentDataDirectory());
  }
  // Held for the whole session: `noodlefarm save set` and `import` refuse to write under it.
  storeLock_ = StoreLock::Shared(CurrentDataDirectory());
  // Sounds end on the game's real clock, so a headless run (no device) ends them in step.
  const NullAudioDevice::Clock clock = [] { return Time::unscaledTime(); };
  if (options_.headless) {
    audio_ =
        std::make_unique<NullAudioDevice>(options_.audioRoot, AudioDevice::kDefaultChannels, clock);
  } else {
    audio_ = CreateAudioDevice(options_.audioRoot, AudioDevice::kDefaultChannels, clock);
  }
  scene_ = std::make_unique<Scene>("Game");
  scene_->Service<Input>();
  scene_->Service<UiSystem>();
}

Application::~Application() {
  scene_.reset();  // components go before the renderer and the device they use
  renderer_.reset();
  gl_.reset();
  Clock::Reset();
  if (!replayDir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(replayDir_, ignored);
  }
}

Renderer& Application::renderer() {
  if (!renderer_) renderer_ = std::make_unique<NullRenderer>();
  return *renderer_;
}

bool Application::OpenWindow() {
  GlContextOptions o;
  o.width = options_.width;
  o.height = options_.height;
  gl_ = GlContext::Create(o);
  if (!gl_) return false;
  const auto size = gl_->DrawableSize();
  auto r = std::make_unique<GlRenderer>(gl_->dialect(), size.x, size.y, gl_->samples());
  if (!r->ok()) return false;
  Screen::Set(size.x, size.y);
  renderer_ = std::move(r);
  return true;
}

bool Application::OpenOffscreen() {
  if (gl_) return true;
  GlContextOptions o;
  o.width = Screen::Width();
  o.height = Screen::Height();
  o.offscreen = true;
  o.vsync = false;
  gl_ = GlContext::Create(o);
  if (!gl_) return false;
  auto r = std::make_unique<GlRenderer>(gl_->dialect(), o.width, o.height, gl_->samples());
  if (!r->ok()) {
    gl_.reset();
    return false;
  }
  renderer_ = std::move(r);
  return true;
}

void Application::Step(float realDelta) {
  if (quitting_) return;
  if (recorder_) recorder_->BeforeStep(realDelta);
  // The device's clock goes on while the app is paused (that is time away from the game)...
  if (steppedClock_) Clock::Advance(realDelta);
  // ...but the game stands still between a pause and its resume, whatever paused it (lost
  // focus, the console): nothing may go on selling while the player is away.
  if (!paused_) {
    const auto start = std::chrono::steady_clock::now();
    scene_->Frame(realDelta);
    lastLogic_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  ++steps_;
  if (recorder_) recorder_->AfterStep(realDelta, *store_, *scene_);
}

void Application::Measure(std::chrono::steady_clock::time_point frameStart) {
  const double spent =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
  if (meter_.Add(spent, lastLogic_) && options_.stats) std::cout << Stats().Line() << std::endl;
}

RunStats Application::Stats() {
  const RenderStats& drawn = renderer().lastFrame();
  return {meter_.frameMs(), meter_.logicUs(), drawn.drawCalls, drawn.triangles,
          RunStats::ResidentMb()};
}

void Application::RenderFrame() {
  Renderer& r = renderer();
  auto& ui = scene_->Service<UiSystem>();
  if (Camera* cam = Camera::Main(*scene_))
    ui.SetCamera(cam->transform().rotation(), cam->orthographicSize);
  ui.BuildDrawLists(lists_, r, Screen::Width(), Screen::Height());
  r.Render(*scene_, lists_);
}

void Application::Draw() {
  if (renderer().FrameInFlight()) return;
  RenderFrame();
  if (gl_ && !options_.headless) gl_->Swap();
  if (!firstFrameDrawn_ && options_.stats) {
    // Start-up's figure: the first picture finished, not merely handed to the driver.
    renderer().Finish();
    std::cout << "first frame drawn " << static_cast<long>(RunStats::SinceLaunchMs())
              << " ms after launch" << std::endl;
  }
  firstFrameDrawn_ = true;
}

void Application::RunFrames(int frames) {
  for (int i = 0; i < frames && !quitting_; ++i) {
    const auto frameStart = std::chrono::steady_clock::now();
    if (options_.headless) {
      Step(kHeadlessFrame);
      Measure(frameStart);
    } else {
      // Windowed: each console frame is a real frame, paced by the display.
      PumpEvents();
      Step(kHeadlessFrame);
      if (DrawsNextFrame()) Draw();
      Measure(frameStart);
      const auto spent = std::chrono::steady_clock::now() - frameStart;
      const auto budget =
          std::chrono::microseconds(1'000'000 / std::max(1, Time::targetFrameRate()));
      if (spent < budget)
        SDL_Delay(static_cast<Uint32>(
            std::chrono::duration_cast<std::chrono::milliseconds>(budget - spent).count()));
    }
  }
}

bool Application::Press(GameObject& obj) {
  auto* button = obj.GetComponent<Button>();
  return button && button->Press();
}

std::optional<std::string> Application::Text(GameObject& obj) {
  if (auto* label = obj.GetComponent<Label>()) return label->text;
  if (auto* mesh = obj.GetComponent<TextMesh>()) return mesh->text;
  return std::nullopt;
}

bool Application::Screenshot(const std::string& pngPath) {
  if (options_.headless && !OpenOffscreen()) return false;
  // The frame is drawn again and read before it is presented: after a swap the window's
  // pixels are undefined, and headless frames are not drawn at all.
  RenderFrame();
  const bool ok = renderer().Screenshot(pngPath);
  if (gl_ && !options_.headless) gl_->Swap();
  return ok;
}

void Application::Pause() {
  if (paused_) return;
  if (recorder_) recorder_->Pause();
  paused_ = true;
  scene_->ApplicationPause(true);
  // As on quit: whatever the pause wrote reaches the device, since a paused app may be killed
  // without another word.
  store_->Flush();
}

void Application::Resume() {
  if (!paused_) return;
  if (recorder_) recorder_->Resume();
  paused_ = false;
  scene_->ApplicationPause(false);
}

void Application::Resize(int width, int height) {
  if (width <= 0 || height <= 0) return;  // a minimised window reports 0 x 0
  Screen::Set(width, height);
  if (renderer_) renderer_->Resize(width, height);
  if (recorder_) recorder_->Resize(width, height);
}

void Application::OnWindowEvent(WindowEvent e) {
  switch (e) {
    case WindowEvent::FocusLost:
      Pause();
      break;
    case WindowEvent::FocusGained:
      if (!hidden_) Resume();
      break;
    case WindowEvent::Hidden:
      hidden_ = true;
      Pause();
      break;
    case WindowEvent::Shown:
      hidden_ = false;
      Resume();
      break;
  }
}

bool Application::DrawsNextFrame() {
  if (hidden_) return false;
  const int idleRate = Time::idleDrawRate();
  const auto& input = scene_->Service<Input>();
  if (idleRate <= 0 || input.held() || input.down() || input.up()) {
    idleFrames_ = 0;
    return true;
  }
  const int every = std::max(1, Time::targetFrameRate() / idleRate);
  return idleFrames_++ % every == 0;
}

void Application::Quit() {
  if (quitRaised_) return;
  quitRaised_ = true;
  quitting_ = true;
  scene_->ApplicationQuit();
  // The platform's own flush on quit: whatever the game wrote reaches the device. There is no
  // later save to retry at, so a failure here is said plainly, once.
  if (!store_->Flush())
    Log::Write("this session's changes are lost: the save store could not be written");
  if (recorder_) recorder_->End(*store_, *scene_);
}

void Application::StateCommand(const std::string& line) {
  if (recorder_) recorder_->Console(line);
}

void Application::Fail(const std::string& message) {
  std::cerr << message << "\n";
  failed_ = true;
  // No further step; the runner quits as usual, so what the run saved is kept.
  quitting_ = true;
}

void Application::PumpEvents() {
  SDL_Event e;
  auto& input = scene_->Service<Input>();
  const float sx = static_cast<float>(Screen::Width());
  const float sy = static_cast<float>(Screen::Height());
  int winW = Screen::Width(), winH = Screen::Height();
  if (gl_) SDL_GetWindowSize(gl_->window(), &winW, &winH);
  // Mouse coordinates are in window units; the drawable may be larger on high-density screens.
  const float mx = sx / static_cast<float>(std::max(1, winW));
  const float my = sy / static_cast<float>(std::max(1, winH));
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Quit();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
            OnWindowEvent(WindowEvent::FocusLost);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            OnWindowEvent(WindowEvent::FocusGained);
            break;
          case SDL_WINDOWEVENT_HIDDEN:
          case SDL_WINDOWEVENT_MINIMIZED:
            OnWindowEvent(WindowEvent::Hidden);
            break;
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_EXPOSED:
            if (hidden_) OnWindowEvent(WindowEvent::Shown);
            break;
          default:
            break;
        }
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && gl_) {
          // Any portrait shape, from 3:4 to the tallest phone: the interface follows the window.
          const auto size = gl_->DrawableSize();
          Resize(size.x, size.y);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        input.Queue({e.type == SDL_MOUSEBUTTONDOWN ? TouchEvent::Type::Down : TouchEvent::Type::Up,
                     Vec2(e.button.x * mx, e.button.y * my)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.Queue({TouchEvent::Type::Move, Vec2(e.motion.x * mx, e.motion.y * my)});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        const auto type = e.type == SDL_FINGERDOWN ? TouchEvent::Type::Down
                          : e.type == SDL_FINGERUP ? TouchEvent::Type::Up
                                                   : TouchEvent::Type::Move;
        input.Queue({type, Vec2(e.tfinger.x * sx, e.tfinger.y * sy)});
        break;
      }
      default:
        break;
    }
  }
}

int Application::RunHeadless(Console& console, std::istream* script) {
  int code = 0;
  if (driver_) {
    code = driver_();
  } else if (script) {
    code = console.Run(*script, std::cout, std::cerr);
  } else if (options_.frames < 0) {
    code = console.Run(std::cin, std::cout, std::cerr);
  }
  if (code == 0 && options_.frames >= 0) RunFrames(static_cast<int>(options_.frames));
  Quit();
  return failed_ ? 3 : code;
}

int Application::RunReplay(Console& console) {
  auto& input = scene_->Service<Input>();
  std::ostringstream ignored;
  int64_t matched = 0;
  for (const ReplayEntry& e : replay_->entries) {
    if (quitting_) break;
    switch (e.kind) {
      case ReplayEntry::Kind::Step:
        for (int64_t i = 0; i < e.frame && !quitting_; ++i) Step(e.dt);
        break;
      case ReplayEntry::Kind::Touch:
        input.Queue(e.touch);
        break;
      case ReplayEntry::Kind::Console:
        if (auto error = console.Execute(e.command, ignored)) {
          std::cerr << "the replay's command at frame " << e.frame << " failed: " << *error << "\n";
          Quit();
          return 2;
        }
        break;
      case ReplayEntry::Kind::Clock:
        Clock::Set({e.utcTicks, e.zoneTicks});
        break;
      case ReplayEntry::Kind::Resize:
        Resize(e.width, e.height);
        break;
      case ReplayEntry::Kind::Pause:
        Pause();
        break;
      case ReplayEntry::Kind::Resume:
        Resume();
        break;
      case ReplayEntry::Kind::Hash:
        // Recorded anew (after a change meant to alter the run), its own hashes are written.
        if (recorder_ || (options_.checkEvery > 0 && e.frame % options_.checkEvery != 0)) break;
        if (const uint64_t hash = StateHash(*store_, *scene_); hash != e.hash) {
          std::cerr << "the replay diverges from its recording by frame " << e.frame
                    << " (the states matched at frame " << matched << "): state hash "
                    << HashText(hash) << ", recorded " << HashText(e.hash) << "\n";
          Quit();
          return 1;
        }
        matched = e.frame;
        break;
    }
  }
  Quit();
  if (failed_) return 3;
  const uint64_t hash = StateHash(*store_, *scene_);
  std::cout << "state hash " << HashText(hash) << "\n" << Console::Dump(*store_) << "\n";
  if (!recorder_ && (steps_ != replay_->frames || hash != replay_->finalHash)) {
    std::cerr << "the replay ends in another state than its recording (after " << steps_
              << " of its " << replay_->frames << " frames; state hash " << HashText(hash)
              << ", recorded " << HashText(*replay_->finalHash) << ")\n";
    return 1;
  }
  return 0;
}

void Application::StartRecording() {
  recorder_ = std::make_unique<ReplayRecorder>(options_.record, options_.checkEvery);
  // The saved game as the run found it: the replay starts from the same.
  recorder_->Begin(*options_.seed, Language::Current(), *store_);
  scene_->Service<Input>().SetQueueObserver([this](const TouchEvent& e) { recorder_->Touch(e); });
}

int Application::RunWindowed(Console* console, std::istream* script) {
  if (driver_) {
    // The driver's frames are real frames (RunFrames paces and draws them).
    const int code = driver_();
    Quit();
    return failed_ ? 3 : code;
  }
  int code = 0;
  if (console && script) code = console->Run(*script, std::cout, std::cerr);
  if (code != 0 || failed_) {
    Quit();
    return failed_ ? 3 : code;
  }
  // The frame keeps its own counters: in the browser this function's stack is gone by the
  // first frame. Real time accrues into fixed steps, drawn once per frame. The first frame owes
  // a step at once: drawn before any step, it would show the scene as built, before any
  // component has started (the title's widgets where the launch cover belongs).
  MainLoopHooks hooks;
  hooks.frame = [this, stepped = 0L, owed = kHeadlessFrame,
                 last = std::chrono::steady_clock::now()]() mutable {
    const auto done = [&] {
      return quitting_ || (options_.frames >= 0 && stepped >= options_.frames);
    };
    if (done()) return false;
#ifndef __EMSCRIPTEN__
    // Hidden, the game is paused: sleep until the window has something to say. A browser stops
    // a hidden page's frames itself, and a wait there would hang the page.
    if (hidden_) SDL_WaitEvent(nullptr);
#endif
    PumpEvents();
    const auto now = std::chrono::steady_clock::now();
    // A long stall (a dragged window, a debugger) must not become a burst of steps.
    owed += std::min(0.1f, std::chrono::duration<float>(now - last).count());
    last = now;
    for (; owed >= kHeadlessFrame && !done(); owed -= kHeadlessFrame, ++stepped)
      Step(kHeadlessFrame);
    if (quitting_) return false;
    if (DrawsNextFrame()) Draw();
    Measure(now);
    return true;
  };
  hooks.finished = [this] { Quit(); };
  hooks.pageHidden = [this](bool hidden) { hidden ? Pause() : Resume(); };
  RunMainLoop(std::move(hooks));
  return code;
}

int Application::Run(const SceneBuilder& build) {
  if (!options_.replay.empty() && !replay_) {
    std::cerr << replayError_ << "\n";
    return 2;
  }
  if (replay_ && replayDir_.empty()) {
    std::cerr << "no data folder could be made for the replay\n";
    return 2;
  }
  std::string scriptText;
  std::unique_ptr<std::istringstream> script;
  if (!options_.script.empty()) {
    if (!ReadScript(options_.script, scriptText)) {
      std::cerr << "cannot read the script " << options_.script << "\n";
      return 2;
    }
    script = std::make_unique<std::istringstream>(scriptText);
  }
  if (!options_.headless && !OpenWindow()) {
    std::cerr << "no window could be opened; try --headless\n";
    return 1;
  }
  if (replay_) {
    // The saved game the recording started from.
    store_->DeleteAll();
    for (const auto& [key, value] : replay_->store)
      std::visit(
          [&, &key = key](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>)
              store_->SetInt(key, v);
            else if constexpr (std::is_same_v<T, float>)
              store_->SetFloat(key, v);
            else
              store_->SetString(key, v);
          },
          value);
  }
  if (!options_.record.empty()) StartRecording();
  build(*this);
  console_ = std::make_unique<Console>(*this);
  OfferConsoleToPage(*console_);
  if (replay_) return RunReplay(*console_);
  return options_.headless ? RunHeadless(*console_, script.get())
                           : RunWindowed(console_.get(), script.get());
}

}  // namespace nf
