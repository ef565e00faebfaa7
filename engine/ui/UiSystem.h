#pragma once
// The interface of one scene: touches on buttons, the widget hit test, grid layout and the
// frame's draw lists.
//
// Where it runs: at Stage::Input, right after Input (it creates Input first, so Input comes
// earlier in the stage): it lays out the grids, then turns this frame's touch into button
// presses and clicks, so a click handler runs before any component's Update of the same frame.
// Drawing is on demand: after the frame the app calls BuildDrawLists, which lays out again
// (what Update and LateUpdate changed) and fills the lists.
//
// Draw order: canvases by sortingOrder, each depth first in hierarchy order, children over their
// parent; inactive objects and disabled graphics are skipped. A nested Canvas starts a new root.
// Hit testing walks the same order and takes the last (topmost) raycast target under the point;
// a CanvasGroup with blocksRaycasts off lets touches through its whole subtree. Sprites and
// labels outside any canvas are world-space widgets and go to the world list with the
// camera-facing TextMeshes, those wholly outside the main camera's view left out.
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/TextureAtlas.h"

namespace nf {

class Button;
class Input;
class Renderer;

class UiSystem : public SceneService {
 public:
  explicit UiSystem(Scene& scene);
  Stage FrameStage() const override { return Stage::Input; }
  void RunFrame(Scene& scene) override;

  // Refits every canvas to the window's shape, then positions the children of every active grid,
  // parents before children.
  void Layout();

  // The topmost raycast-target widget under a window point (the Screen's current size).
  GameObject* Raycast(Vec2 windowPoint) const;
  // The button that a touch at this point would press, if it may be pressed.
  Button* ButtonAt(Vec2 windowPoint) const;
  // The button under the point that refuses a tap (Button::IsRefusing).
  Button* RefusingAt(Vec2 windowPoint) const;

  // The main camera's rotation, which world text turns to face, and the half height of its view
  // in world units, which sets how many pixels world text covers; the app sets both every frame.
  void SetCamera(const Quat& rotation, float orthographicSize = 5.f) {
    cameraRotation_ = rotation;
    cameraHalfHeight_ = orthographicSize;
  }
  // Replaces both lists with this frame's interface, for a window of this size.
  void BuildDrawLists(FrameDrawLists& lists, Renderer& renderer, int windowWidth, int windowHeight);

  std::string defaultFontPath = FontCache::DefaultPath;

  FontCache& fonts() { return fonts_; }

  // Texture plumbing of the widgets: every picture lies in the atlas. Its textures belong to
  // one renderer; the generation changes when another renderer is handed in, and everything is
  // made again.
  struct SpriteTexture {
    AtlasRegion region;
    Vec2 size{0.f};  // canvas units
    float border = 0.f;
  };
  const SpriteTexture& SpriteFor(const std::string& name, Renderer& renderer);
  TextureAtlas& atlas() { return atlas_; }
  uint64_t textureGeneration() const { return generation_; }
  // Freed at the next BuildDrawLists, when the renderer is at hand.
  void ReleaseTexture(const AtlasRegion& region, uint64_t generation);

 private:
  void HandleTouch();
  std::vector<GameObject*> RootCanvases() const;

  Scene& scene_;
  Input& input_;
  FontCache fonts_;
  Quat cameraRotation_{1.f, 0.f, 0.f, 0.f};
  float cameraHalfHeight_ = 5.f;
  Handle<Button> pressed_;
  Handle<Button> refused_;

  Renderer* renderer_ = nullptr;
  uint64_t generation_ = 0;
  TextureAtlas atlas_;
  std::unordered_map<std::string, SpriteTexture> sprites_;
  std::vector<AtlasRegion> released_;
  std::set<std::string> reportedUnknown_;
};

}  // namespace nf
