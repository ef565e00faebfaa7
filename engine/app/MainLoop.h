#pragma once
// Who drives the window's frames. On the desktop, a plain loop paced to the target frame rate;
// in the browser, the page's animation-frame callback: RunMainLoop hands control to the page and
// never returns, since the page's own event loop must run between frames.
#include <functional>

namespace nf {

struct MainLoopHooks {
  std::function<bool()> frame;           // one frame; false ends the loop
  std::function<void()> finished;        // once, after the last frame
  std::function<void(bool)> pageHidden;  // the browser page hidden (true) or shown again
};

void RunMainLoop(MainLoopHooks hooks);

}  // namespace nf
