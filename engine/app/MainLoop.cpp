#include "engine/app/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/Time.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

namespace nf {

#ifdef __EMSCRIPTEN__

namespace {
// The page calls back into plain functions; the hooks live as long as the page.
std::unique_ptr<MainLoopHooks>& Hooks() {
  static std::unique_ptr<MainLoopHooks> hooks;
  return hooks;
}
}  // namespace

void RunMainLoop(MainLoopHooks hooks) {
  Hooks() = std::make_unique<MainLoopHooks>(std::move(hooks));
  // Frames stop while the page is hidden, so the pause (and its save) must come from the event.
  emscripten_set_visibilitychange_callback(
      nullptr, false, [](int, const EmscriptenVisibilityChangeEvent* e, void*) -> EM_BOOL {
        if (Hooks()->pageHidden) Hooks()->pageHidden(e->hidden != 0);
        return false;
      });
  emscripten_set_main_loop(
      [] {
        if (Hooks()->frame()) return;
        emscripten_cancel_main_loop();
        Hooks()->finished();
      },
      0, true);
}

#else

void RunMainLoop(MainLoopHooks hooks) {
  while (true) {
    const auto start = std::chrono::steady_clock::now();
    if (!hooks.frame()) break;
    // Pace to the target frame rate when vsync does not (or runs faster).
    const auto budget = std::chrono::microseconds(1'000'000 / std::max(1, Time::targetFrameRate()));
    const auto spent = std::chrono::steady_clock::now() - start;
    if (spent < budget)
      SDL_Delay(static_cast<Uint32>(
          std::chrono::duration_cast<std::chrono::milliseconds>(budget - spent).count()));
  }
  hooks.finished();
}

#endif

}  // namespace nf
