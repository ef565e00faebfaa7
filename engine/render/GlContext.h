#pragma once
// The game window and its GL context: OpenGL 3.3 core where the driver offers it, else
// OpenGL ES 3.0 (the renderer's shaders compile for either). Offscreen, SDL's offscreen video
// driver renders through the software EGL with no display at all: headless screenshots.
//
// A GPU's framebuffer is multisampled (4x) for smooth edges. A software rasteriser (llvmpipe
// and its kind) cannot afford that, so it gets a plain framebuffer and the renderer filters
// its edges instead (GlRenderer's EdgeFilter).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/GlDialect.h"

struct SDL_Window;

namespace nf {

struct GlContextOptions {
  std::string title = "noodlefarm";
  int width = 540;
  int height = 960;
  bool offscreen = false;
  bool vsync = true;
  // Only OpenGL ES 3.0: the phones' path, checked on a desktop.
  bool esOnly = false;
  // Samples a pixel where a GPU draws; 0 for none.
  int samples = 4;
  // Keep the samples on a software rasteriser too (to measure what they would cost there).
  bool softwareSamples = false;
};

class GlContext {
  // Only Create can make one, so only Create constructs (through make_unique).
  class Key {
    friend class GlContext;
    Key() = default;
  };

 public:
  // nullptr, with one log line saying why, when no window or context can be made.
  static std::unique_ptr<GlContext> Create(const GlContextOptions& options = {});
  GlContext(Key, SDL_Window* window, void* context, GlDialect dialect, int samples);
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  GlDialect dialect() const { return dialect_; }
  SDL_Window* window() const { return window_.get(); }
  // The framebuffer size in pixels (larger than the window's on a high-density display).
  glm::ivec2 DrawableSize() const;
  // Samples a pixel of the framebuffer has; 0 when it is not multisampled.
  int samples() const { return samples_; }
  void Swap();

 private:
  // Declared first so it is released last: SDL's video goes after the window and context.
  struct VideoSubsystem {
    ~VideoSubsystem();
  };
  struct WindowDeleter {
    void operator()(SDL_Window* w) const;
  };
  struct ContextDeleter {
    void operator()(void* c) const;
  };

  VideoSubsystem video_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<void, ContextDeleter> context_;
  GlDialect dialect_;
  int samples_;
};

}  // namespace nf
