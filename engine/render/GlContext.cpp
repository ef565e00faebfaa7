#include "engine/render/GlContext.h"

#include <SDL.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"

namespace nf {
namespace {

struct Attempt {
  GlDialect dialect;
  int profile, major, minor;
};

// Mesa's software rasteriser starts a thread for every CPU of the machine, not for every CPU this
// process may run on; pinned or in a container, the extra threads only fight over the same cores
// (2,000 objects on two cores: 9.5 ms a frame, 7.3 ms with two threads). A value set by the user
// stands; hardware drivers ignore it.
void FitSoftwareRasteriserToAllowedCpus() {
#ifdef __linux__
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  setenv("LP_NUM_THREADS", std::to_string(CPU_COUNT(&allowed)).c_str(), /*overwrite=*/0);
#endif
}

// A window and its current context made to one attempt's attributes, or nullptr (the reason
// added to `errors`). The pixel format is fixed when the window is made, so a framebuffer
// without samples needs a window of its own.
SDL_GLContext OpenWindow(const GlContextOptions& options, const Attempt& a, int samples,
                         std::string& errors, SDL_Window*& window) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.width, options.height, flags);
  if (!window) {
    errors += std::string(" window: ") + SDL_GetError() + ";";
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    errors += std::string(" context: ") + SDL_GetError() + ";";
    SDL_DestroyWindow(window);
    window = nullptr;
  }
  return context;
}

// Mesa's software drivers and the browsers' fallback name themselves in the renderer string.
bool SoftwareRasteriser() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!name) return false;
  const std::string_view renderer(name);
  for (const std::string_view soft : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
    if (renderer.find(soft) != std::string_view::npos) return true;
  return false;
}

// Offscreen there is seldom a GPU (no display: screenshots, tests, benchmarks), and a context made
// and dropped costs a software rasteriser most of its start-up again; there a plain framebuffer
// is made first, and one with samples only when the plain one turns out to be a GPU's.
bool PlainFirst(const GlContextOptions& options) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return options.samples > 0 && !options.softwareSamples && driver &&
         std::string_view(driver) == "offscreen";
}

int FramebufferSamples() {
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  return samples > 1 ? samples : 0;
}

}  // namespace

std::unique_ptr<GlContext> GlContext::Create(const GlContextOptions& options) {
  // The hint outranks SDL_VIDEODRIVER from the environment: headless must stay headless.
  if (options.offscreen)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  FitSoftwareRasteriserToAllowedCpus();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Write(std::string("GlContext: no video: ") + SDL_GetError());
    return nullptr;
  }
  std::string errors;
  const Attempt attempts[] = {{GlDialect::Desktop33, SDL_GL_CONTEXT_PROFILE_CORE, 3, 3},
                              {GlDialect::Es30, SDL_GL_CONTEXT_PROFILE_ES, 3, 0}};
  const int wanted = std::max(options.samples, 0);
  for (const Attempt& a : std::span(attempts).subspan(options.esOnly ? 1 : 0)) {
    const auto made = [&](SDL_Window* window, SDL_GLContext context) {
      if (options.vsync) SDL_GL_SetSwapInterval(1);
      return std::make_unique<GlContext>(Key{}, window, context, a.dialect, FramebufferSamples());
    };
    if (PlainFirst(options)) {
      SDL_Window* plainWindow = nullptr;
      SDL_GLContext plain = OpenWindow(options, a, 0, errors, plainWindow);
      if (!plain) continue;
      if (!SoftwareRasteriser()) {
        SDL_Window* window = nullptr;
        if (SDL_GLContext sampled = OpenWindow(options, a, wanted, errors, window)) {
          SDL_GL_DeleteContext(plain);
          SDL_DestroyWindow(plainWindow);
          return made(window, sampled);
        }
        SDL_GL_MakeCurrent(plainWindow, plain);
      }
      return made(plainWindow, plain);
    }
    // Multisampled first; without, where the driver has no such framebuffer or is software.
    for (const int samples : {wanted, 0}) {
      SDL_Window* window = nullptr;
      SDL_GLContext context = OpenWindow(options, a, samples, errors, window);
      if (!context) {
        if (samples == 0) break;
        continue;
      }
      if (samples > 0 && !options.softwareSamples && SoftwareRasteriser()) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        continue;
      }
      return made(window, context);
    }
  }
  Log::Write(std::string("GlContext: ") +
             (options.esOnly ? "no OpenGL ES 3.0:" : "neither OpenGL 3.3 core nor ES 3.0:") +
             errors);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return nullptr;
}

GlContext::GlContext(Key, SDL_Window* window, void* context, GlDialect dialect, int samples)
    : window_(window), context_(context), dialect_(dialect), samples_(samples) {}

GlContext::VideoSubsystem::~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
void GlContext::WindowDeleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void GlContext::ContextDeleter::operator()(void* c) const { SDL_GL_DeleteContext(c); }

glm::ivec2 GlContext::DrawableSize() const {
  glm::ivec2 size(0);
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return size;
}

void GlContext::Swap() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace nf
