#pragma once
// The OpenGL renderer (3.3 core, or ES 3.0 with the same shaders). It needs its context current
// on the calling thread for its whole life, and leaves the frame in the window's back buffer. So
// Screenshot must come after Render and before the context swaps: the back buffer is undefined
// after a swap.
//
// A framebuffer without samples (a software rasteriser's) gets its edges smoothed by a filter
// instead: the world is drawn into a texture first, then through the filter into the back
// buffer, and the screen's interface over it, sharp. That costs a full-screen pass; 4x
// multisampling there costs far more.
//
// Meshes are drawn one instanced call per model, so the cost follows the number of distinct
// models rather than of objects; objects outside the camera's view box are skipped. An object
// whose tint is less than opaque (a building faded to show the walker behind it) is drawn on
// its own after the others, blended over them.
//
// Frames never queue up: a software rasteriser takes commands far faster than it draws them and
// keeps each queued frame's memory (the offscreen window once grew to gigabytes), so Render
// first waits until the previous frame is drawn. A browser cannot wait; it asks FrameInFlight.
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/GlDialect.h"
#include "engine/render/GlProgram.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/Renderer.h"

namespace nf {

class GlRenderer : public Renderer {
 public:
  enum class EdgeFilter { None, Smooth };

  // `samples`: the framebuffer's (GlContext::samples()); without any, edges are filtered.
  GlRenderer(GlDialect dialect, int width, int height, int samples);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // False when the shaders could not be built (already logged); Render then draws nothing.
  bool ok() const;
  ModelLibrary& models() { return models_; }
  EdgeFilter edgeFilter() const { return edgeFilter_; }
  void SetEdgeFilter(EdgeFilter filter) { edgeFilter_ = filter; }

  TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
  void UpdateTextureRect(TextureId id, int x, int y, int width, int height,
                         const uint8_t* rgba) override;
  void DestroyTexture(TextureId id) override;
  void Resize(int width, int height) override;
  void Render(Scene& scene, const FrameDrawLists& lists) override;
  bool FrameInFlight() override;
  void Finish() override;
  bool Screenshot(const std::string& pngPath) override;

 private:
  struct Instance {
    float model[16];
    uint8_t tint[4];
  };
  struct GpuModel {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
    unsigned revision = 0;
    bool translucent = false;
    // This frame's instances; mirrored ones (negative determinant) wind the other way.
    std::vector<Instance> instances[2];
  };

  // An instance tinted less than opaque, drawn after the rest.
  struct Faded {
    const GpuModel* gpu;
    int mirrored;
    Instance instance;
  };

  // Waits for the last frame's fence (for at most `nanoseconds`); true once it is drawn.
  bool LastFrameDrawn(uint64_t nanoseconds);
  GpuModel& Upload(const Model& model);
  // Binds the framebuffer the world is drawn into: the back buffer, or the filter's texture
  // (made or resized to the view first).
  void BindWorldTarget();
  void FilterEdges();
  void DrawMeshes(Scene& scene, const Mat4& view, const Mat4& viewProj, Vec2 halfExtents,
                  float nearPlane, float farPlane);
  void DrawTriangles(const DrawList& list, const Mat4& matrix);

  GlDialect dialect_;
  int width_, height_;
  ModelLibrary models_;
  std::unique_ptr<GlProgram> meshProgram_, listProgram_, flatProgram_, edgeProgram_;
  unsigned instanceVbo_ = 0, listVao_ = 0, listVbo_ = 0;
  EdgeFilter edgeFilter_;
  // The filter's source: the world's colour as a texture, its depth, their size.
  unsigned worldFbo_ = 0, worldColour_ = 0, worldDepth_ = 0, emptyVao_ = 0;
  int worldWidth_ = 0, worldHeight_ = 0;
  std::unordered_map<const Model*, GpuModel> gpuModels_;
  std::vector<Instance> frameInstances_;
  std::vector<Faded> faded_;
  std::map<TextureId, unsigned> textures_;
  TextureId nextTexture_ = 1;
  void* lastFrame_ = nullptr;  // the GLsync fenced after the last frame's commands
};

}  // namespace nf
