#pragma once
// Draws the scene: opaque flat-shaded meshes lit by one directional light and ambient, seen by
// the main camera, then the frame's world and screen draw lists. The GL backend renders into
// the window; the null backend draws nothing (headless runs and tests).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace nf {

class Scene;

// What the last Render drew.
struct RenderStats {
  int drawCalls = 0;
  int meshDrawCalls = 0;  // of drawCalls, the scene's meshes (the rest: interface lists)
  long triangles = 0;
  int objectsDrawn = 0;
  int objectsCulled = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // RGBA8 pixels, rows top to bottom; null leaves the contents to be written later.
  virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba) = 0;
  // Writes a rect of a texture, its top-left corner at (x, y).
  virtual void UpdateTextureRect(TextureId id, int x, int y, int width, int height,
                                 const uint8_t* rgba) = 0;
  virtual void DestroyTexture(TextureId id) = 0;
  // Drawable size in pixels (the window's, or the offscreen target's).
  virtual void Resize(int width, int height) = 0;
  virtual void Render(Scene& scene, const FrameDrawLists& lists) = 0;
  // Whether the last frame is still being drawn where Render cannot wait for it (a browser's
  // page), so that the caller skips this one: frames must never queue up behind one another.
  virtual bool FrameInFlight() { return false; }
  // Returns once every frame handed over so far is drawn.
  virtual void Finish() {}
  // Writes the last rendered frame as PNG; false (with a log line) when it cannot.
  virtual bool Screenshot(const std::string& pngPath) = 0;
  const RenderStats& lastFrame() const { return stats_; }

 protected:
  RenderStats stats_;
};

class NullRenderer : public Renderer {
 public:
  TextureId CreateTexture(int, int, const uint8_t*) override { return ++lastTexture_; }
  void UpdateTextureRect(TextureId, int, int, int, int, const uint8_t*) override {}
  void DestroyTexture(TextureId) override {}
  void Resize(int, int) override {}
  void Render(Scene&, const FrameDrawLists&) override { ++framesRendered; }
  bool Screenshot(const std::string& pngPath) override;
  long framesRendered = 0;

 private:
  TextureId lastTexture_ = 0;
};

}  // namespace nf
