#include "engine/app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/app/MainLoop.h"
#include "engine/app/PageConsole.h"
#include "engine/audio/CreateAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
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

constexpr int kWidth = 540;
constexpr int kHeight = 960;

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

}  // namespace

Application::Application(Options options) : options_(std::move(options)) {
  if (options_.seed) Random::Seed(*options_.seed);
  if (!options_.lang.empty()) Language::Override(options_.lang);
  // Headless, the device clock starts at one instant and moves with the frames (Step).
  if (options_.headless) {
    Clock::SetStepped(true);
    Clock::Set(*Clock::Parse(Clock::HeadlessStart));
  }
  if (options_.clock) Clock::Set(*options_.clock);
  SetCurrentDataDirectory(options_.dataDir.empty() ? DefaultDataDirectory() : options_.dataDir);
  store_ = OpenStore(CurrentDataDirectory());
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
}

Renderer& Application::renderer() {
  if (!renderer_) renderer_ = std::make_unique<NullRenderer>();
  return *renderer_;
}

bool Application::OpenWindow() {
  GlContextOptions o;
  o.width = kWidth;
  o.height = kHeight;
  gl_ = GlContext::Create(o);
  if (!gl_) return false;
  const auto size = gl_->DrawableSize();
  auto r = std::make_unique<GlRenderer>(gl_->dialect(), size.x, size.y);
  if (!r->ok()) return false;
  Screen::Set(size.x, size.y);
  renderer_ = std::move(r);
  return true;
}

bool Application::OpenOffscreen() {
  if (gl_) return true;
  GlContextOptions o;
  o.width = kWidth;
  o.height = kHeight;
  o.offscreen = true;
  o.vsync = false;
  gl_ = GlContext::Create(o);
  if (!gl_) return false;
  auto r = std::make_unique<GlRenderer>(gl_->dialect(), kWidth, kHeight);
  if (!r->ok()) {
    gl_.reset();
    return false;
  }
  renderer_ = std::move(r);
  return true;
}

void Application::Step(float realDelta) {
  if (quitting_) return;
  // The device's clock goes on while the app is paused (that is time away from the game)...
  if (options_.headless) Clock::Advance(realDelta);
  // ...but the game stands still between a pause and its resume, whatever paused it (lost
  // focus, the console): nothing may go on selling while the player is away.
  if (!paused_) scene_->Frame(realDelta);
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
  RenderFrame();
  if (gl_ && !options_.headless) gl_->Swap();
}

void Application::RunFrames(int frames) {
  for (int i = 0; i < frames && !quitting_; ++i) {
    if (options_.headless) {
      Step(kHeadlessFrame);
    } else {
      // Windowed: each console frame is a real frame, paced by the display.
      const auto start = std::chrono::steady_clock::now();
      PumpEvents();
      Step(kHeadlessFrame);
      Draw();
      const auto spent = std::chrono::steady_clock::now() - start;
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
  paused_ = true;
  scene_->ApplicationPause(true);
  // As on quit: whatever the pause wrote reaches the device, since a paused app may be killed
  // without another word.
  store_->Flush();
}

void Application::Resume() {
  if (!paused_) return;
  paused_ = false;
  scene_->ApplicationPause(false);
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
}

void Application::PumpEvents() {
  SDL_Event e;
  auto& input = scene_->Service<Input>();
  const float sx = static_cast<float>(Screen::Width());
  const float sy = static_cast<float>(Screen::Height());
  int winW = kWidth, winH = kHeight;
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
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Pause();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Resume();
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && gl_) {
          // Keep the window portrait: the width follows the height at 9:16.
          const int h = e.window.data2;
          const int w = h * kWidth / kHeight;
          if (e.window.data1 != w) SDL_SetWindowSize(gl_->window(), w, h);
          const auto size = gl_->DrawableSize();
          Screen::Set(size.x, size.y);
          renderer().Resize(size.x, size.y);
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
  Screen::Set(kWidth, kHeight);
  int code = 0;
  if (script) {
    code = console.Run(*script, std::cout, std::cerr);
  } else if (options_.frames < 0) {
    code = console.Run(std::cin, std::cout, std::cerr);
  }
  if (code == 0 && options_.frames >= 0) RunFrames(static_cast<int>(options_.frames));
  Quit();
  return code;
}

int Application::RunWindowed(Console* console, std::istream* script) {
  int code = 0;
  if (console && script) code = console->Run(*script, std::cout, std::cerr);
  if (code != 0) {
    Quit();
    return code;
  }
  // The frame keeps its own counters: in the browser this function's stack is gone by the
  // first frame.
  MainLoopHooks hooks;
  hooks.frame = [this, frames = 0L, last = std::chrono::steady_clock::now()]() mutable {
    if (quitting_ || (options_.frames >= 0 && frames >= options_.frames)) return false;
    PumpEvents();
    const auto now = std::chrono::steady_clock::now();
    // A long stall (a dragged window, a debugger) must not become one giant step.
    const float dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
    last = now;
    Step(dt);
    if (quitting_) return false;
    Draw();
    ++frames;
    return true;
  };
  hooks.finished = [this] { Quit(); };
  hooks.pageHidden = [this](bool hidden) { hidden ? Pause() : Resume(); };
  RunMainLoop(std::move(hooks));
  return code;
}

int Application::Run(const SceneBuilder& build) {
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
  build(*this);
  console_ = std::make_unique<Console>(*this);
  OfferConsoleToPage(*console_);
  return options_.headless ? RunHeadless(*console_, script.get())
                           : RunWindowed(console_.get(), script.get());
}

}  // namespace nf
