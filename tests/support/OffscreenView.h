#pragma once
// Tests and shot tools that look at the game: a 540 x 960 offscreen GL view that renders a scene
// as the window would (interface lists facing the main camera), saves it as a PNG in a folder of
// the view's own and reads the pixels back, so views in concurrent tests never share a file.
// Show() also leaves the picture under a fixed name in the temp folder, for a look by eye.
// Destroy the scene first: its textures belong to this view's context.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TempDir.h"

#ifndef STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#endif
#include <stb/stb_image.h>

namespace nf::test {

class OffscreenView {
 public:
  static constexpr int kWidth = 540, kHeight = 960;

  OffscreenView() {
    const Log::Sink previous = Log::SetSink([this](std::string_view line) { why_ = line; });
    context_ = GlContext::Create({.offscreen = true, .vsync = false});
    Log::SetSink(previous);
    if (context_)
      renderer_ =
          std::make_unique<GlRenderer>(context_->dialect(), kWidth, kHeight, context_->samples());
  }
  // False (with why()) on a machine where no GL context can be made: tests skip.
  bool ok() const { return renderer_ != nullptr; }
  const std::string& why() const { return why_; }
  GlRenderer& renderer() { return *renderer_; }

  // Renders the scene's current frame to "<name>.png" in the view's folder and reads it back as
  // RGBA rows, top first; empty when it could not be written.
  std::vector<unsigned char> Shoot(Scene& scene, const std::string& name) {
    return ShootTo(scene, std::filesystem::path(folder_.Path()) / (name + ".png"));
  }
  // Plays frames at the game's fixed step, as the window would between two shots.
  static void Run(Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) scene.Frame(1.f / 60.f);
  }
  // For a look by eye: shoots and says on stdout where the picture went.
  void Show(Scene& scene, const std::string& name) {
    const auto path = PathOf(name);
    std::printf("%s %s\n", path.c_str(), ShootTo(scene, path).empty() ? "FAILED" : "written");
  }
  static std::filesystem::path PathOf(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("noodlefarm-" + name + ".png");
  }
  // The pixel at a point of the 540 x 960 canvas (origin at the centre, y up).
  static const unsigned char* At(const std::vector<unsigned char>& rgba, Vec2 canvasPoint) {
    const int x = kWidth / 2 + static_cast<int>(canvasPoint.x);
    const int y = kHeight / 2 - static_cast<int>(canvasPoint.y);
    return rgba.data() + (static_cast<size_t>(y) * kWidth + x) * 4;
  }

 private:
  std::vector<unsigned char> ShootTo(Scene& scene, const std::filesystem::path& path) {
    auto& ui = scene.Service<UiSystem>();
    if (Camera* camera = Camera::Main(scene))
      ui.SetCamera(camera->transform().rotation(), camera->orthographicSize);
    FrameDrawLists lists;
    ui.BuildDrawLists(lists, *renderer_, kWidth, kHeight);
    renderer_->Render(scene, lists);
    if (!renderer_->Screenshot(path.string())) return {};
    int w = 0, h = 0, n = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(path.c_str(), &w, &h, &n, 4),
                                                           stbi_image_free);
    if (!pixels || w != kWidth || h != kHeight) return {};
    return {pixels.get(), pixels.get() + static_cast<size_t>(w) * h * 4};
  }

  TempDir folder_{"nf-view"};
  std::string why_;
  std::unique_ptr<GlContext> context_;
  std::unique_ptr<GlRenderer> renderer_;
};

}  // namespace nf::test
