/*
 * Lays out the widgets, resolves touches against them and fills the frame's draw lists. Drawing
 * and hit testing share one recursive walk over the canvases, which carries matrix, opacity and
 * raycast state down the tree, so the widget drawn last also wins the touch. Between frames a
 * touch is remembered in two handles, one for a button that may be pressed and one for a button
 * that refuses. Sprites are painted on first use and kept until another renderer arrives.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Grid.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/UiDrawContext.h"

namespace nf {
namespace {

struct WalkState {
  Mat4 matrix{1.f};  // local space to canvas space
  float alpha = 1.f;
  bool raycasts = true;
};

// Whether every vertex of the list from `first` on lies beyond the same side of the view box:
// then none of those triangles can show.
bool OutOfView(const DrawList& list, size_t first, const Mat4& viewProj) {
  // Each vertex clears the sides it is not beyond. One corner only to the left (1) and another
  // only above (8) leave 1 & 8 = 0, so the triangle is kept even if it misses the view. An empty
  // range leaves all bits set and counts as out of view.
  unsigned common = 0x3f;  // the sides all vertices so far lie beyond
  for (size_t i = first; i < list.vertices.size() && common; ++i) {
    const DrawVertex& v = list.vertices[i];
    const Vec4 c = viewProj * Vec4(v.x, v.y, v.z, 1.f);
    common &= (c.x < -c.w ? 1u : 0u) | (c.x > c.w ? 2u : 0u) | (c.y < -c.w ? 4u : 0u) |
              (c.y > c.w ? 8u : 0u) | (c.z < -c.w ? 16u : 0u) | (c.z > c.w ? 32u : 0u);
  }
  return common != 0;
}

// Depth first in hierarchy order over the active objects of one canvas.
template <typename Visit>
void Walk(GameObject& obj, WalkState s, const Visit& visit) {
  if (!obj.activeInHierarchy()) return;
  for (auto* g : obj.GetComponents<CanvasGroup>())
    if (g->enabled()) {
      // Groups multiply down the tree: 0.5 inside 0.8 gives 0.4. This comes before the visit, so a
      // group also affects its own object.
      s.alpha *= g->alpha;
      s.raycasts = s.raycasts && g->blocksRaycasts;
    }
  visit(obj, s);
  for (Transform* c : obj.transform().children()) {
    if (c->gameObject().GetComponent<Canvas>()) continue;  // walked as a root of its own
    WalkState cs = s;
    cs.matrix = s.matrix * RectTransform::LocalMatrix(*c);
    Walk(c->gameObject(), cs, visit);
  }
}

// Counts the ancestors. A parent always has fewer than anything below it, which is why Layout can
// sort by this to get outer grids first.
int Depth(const Transform& t) {
  int d = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
  return d;
}

}  // namespace

UiSystem::UiSystem(Scene& scene) : scene_(scene), input_(scene.Service<Input>()) {
  input_.SetWidgetHitTest([this](Vec2 p) { return Raycast(p) != nullptr; });
}

void UiSystem::RunFrame(Scene&) {
  Layout();
  HandleTouch();
}

void UiSystem::Layout() {
  for (Canvas* c : scene_.FindObjectsOfType<Canvas>()) c->Refit();
  std::vector<Grid*> grids = scene_.FindObjectsOfType<Grid>();
  std::stable_sort(grids.begin(), grids.end(),
                   [](Grid* a, Grid* b) { return Depth(a->transform()) < Depth(b->transform()); });
  for (Grid* g : grids) g->Layout();
}

std::vector<GameObject*> UiSystem::RootCanvases() const {
  std::vector<Canvas*> canvases = scene_.FindObjectsOfType<Canvas>();
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<GameObject*> out;
  for (Canvas* c : canvases) out.push_back(&c->gameObject());
  return out;
}

GameObject* UiSystem::Raycast(Vec2 windowPoint) const {
  const Mat4 windowToCanvas =
      glm::inverse(Canvas::CanvasToWindow(Screen::Width(), Screen::Height()));
  const Vec2 canvasPoint = Vec2(windowToCanvas * Vec4(windowPoint, 0.f, 1.f));
  GameObject* hit = nullptr;
  for (GameObject* root : RootCanvases())
    Walk(*root, {}, [&](GameObject& obj, const WalkState& s) {
      if (!s.raycasts) return;
      for (auto* g : obj.GetComponents<Graphic>()) {
        if (!g->enabled() || !g->raycastTarget) continue;
        // A widget scaled to nothing (a popup before it pops in) covers nothing.
        if (std::abs(glm::determinant(glm::mat2(s.matrix))) < 1e-8f) continue;
        const Vec2 local = Vec2(glm::inverse(s.matrix) * Vec4(canvasPoint, 0.f, 1.f));
        // There is no early exit: a later hit replaces an earlier one, since later widgets are
        // drawn on top.
        if (g->rectTransform().rect().Contains(local)) hit = &obj;
      }
    });
  return hit;
}

Button* UiSystem::ButtonAt(Vec2 windowPoint) const {
  GameObject* hit = Raycast(windowPoint);
  // The search climbs from the hit widget, so a label on a button counts as the button. A raycast
  // target with no button above it hides any button behind it.
  Button* b = hit ? hit->GetComponentInParent<Button>() : nullptr;
  return b && b->IsInteractable() ? b : nullptr;
}

Button* UiSystem::RefusingAt(Vec2 windowPoint) const {
  GameObject* hit = Raycast(windowPoint);
  Button* b = hit ? hit->GetComponentInParent<Button>() : nullptr;
  return b && b->IsRefusing() ? b : nullptr;
}

void UiSystem::HandleTouch() {
  if (input_.down()) refused_ = RefusingAt(input_.position());
  if (input_.up()) {
    Button* r = refused_.Get();
    refused_ = nullptr;
    // A refused tap counts only if the finger lifts over the same button and that button still
    // refuses.
    if (r && RefusingAt(input_.position()) == r) r->onRefusedTap();
  }
  Button* before = pressed_.Get();
  // Set before the release check below, so a touch that goes down and up within one frame still
  // clicks.
  if (input_.down()) pressed_ = ButtonAt(input_.position());
  Button* b = pressed_.Get();
  if (before && before != b) before->pressed_ = false;
  if (!b) return;
  // ButtonAt checks IsInteractable again, so a button disabled during the hold gives no click.
  const bool over = ButtonAt(input_.position()) == b;
  if (input_.up()) {
    b->pressed_ = false;
    // The press is forgotten before onClick runs and the button is not touched afterwards, so
    // nothing here depends on what the handler does to it.
    pressed_ = nullptr;
    if (over) b->onClick();
    return;
  }
  // pressed_ keeps the button while the finger slides off, so sliding back presses it again.
  b->pressed_ = input_.held() && over;
}

const UiSystem::SpriteTexture& UiSystem::SpriteFor(const std::string& name, Renderer& renderer) {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  if (!SpriteLibrary::Has(name) && reportedUnknown_.insert(name).second)
    Log::Write("UiSystem: unknown sprite \"" + name + "\"; showing the placeholder");
  const SpriteLibrary::Entry& e = SpriteLibrary::Find(name);
  const Image im = SpriteLibrary::Paint(e);
  const AtlasRegion region = atlas_.Add(renderer, im.width(), im.height(), im.rgba().data());
  // The returned reference survives later insertions, because unordered_map does not move its
  // elements, but not the clear in BuildDrawLists when the renderer changes.
  return sprites_.emplace(name, SpriteTexture{region, {e.width, e.height}, e.border}).first->second;
}

void UiSystem::ReleaseTexture(const AtlasRegion& region, uint64_t generation) {
  // A region of an earlier generation lies on pages already forgotten; removing it could free a
  // place that now belongs to another picture.
  if (generation == generation_) released_.push_back(region);
}

void UiSystem::BuildDrawLists(FrameDrawLists& lists, Renderer& renderer, int windowWidth,
                              int windowHeight) {
  if (&renderer != renderer_) {
    renderer_ = &renderer;
    ++generation_;
    sprites_.clear();
    released_.clear();
    atlas_.Reset();
  }
  // Done before anything is emitted, so new pictures of this frame can take the freed places.
  // Regions released while the lists fill wait for the next call, so triangles already listed keep
  // their pixels.
  for (const AtlasRegion& region : released_) atlas_.Remove(renderer, region);
  released_.clear();

  Layout();
  for (Button* b : scene_.FindObjectsOfType<Button>()) b->ApplyLook();
  lists.screen.Clear();
  lists.world.Clear();

  const Mat4 toWindow = Canvas::CanvasToWindow(windowWidth, windowHeight);
  const float canvasScale = Canvas::ScaleFor(windowWidth, windowHeight);
  UiDrawContext screen{lists.screen, renderer, *this};
  screen.pixelsPerUnit = canvasScale;
  screen.canvasScale = canvasScale;
  screen.readablePixels = kReadableTextSize * canvasScale;
  for (GameObject* root : RootCanvases())
    Walk(*root, {}, [&](GameObject& obj, const WalkState& s) {
      screen.toTarget = toWindow * s.matrix;
      screen.alpha = s.alpha;
      for (auto* g : obj.GetComponents<Graphic>())
        if (g->enabled()) g->Emit(screen);
    });

  // World widgets are rasterised at the pixels they cover on screen. Those out of the main
  // camera's view still paint their pictures and fit their text (what they show is kept up to
  // date) but add no triangles: most of a street's signs are off screen.
  const float worldPixels =
      static_cast<float>(windowHeight) / (2.f * std::max(1e-3f, cameraHalfHeight_));
  const Camera* camera = Camera::Main(scene_);
  const Mat4 viewProj =
      camera ? camera->ProjectionMatrix(static_cast<float>(windowWidth) /
                                        static_cast<float>(std::max(windowHeight, 1))) *
                   camera->ViewMatrix()
             : Mat4(1.f);
  const auto cull = [&](size_t first) {
    // Truncating to `first` drops what was added since then, so cull has to follow each Emit
    // directly, with the count taken just before it.
    if (camera && OutOfView(lists.world, first, viewProj)) lists.world.Truncate(first);
  };
  UiDrawContext world{lists.world, renderer, *this};
  world.canvasScale = canvasScale;
  world.readablePixels = screen.readablePixels;
  for (Graphic* g : scene_.FindObjectsOfType<Graphic>()) {
    if (g->rectTransform().canvas()) continue;
    world.toTarget = g->transform().localToWorld();
    world.alpha = CanvasGroup::AlphaAt(g->gameObject());
    // With a window 1080 pixels high and a half height of 5, a world unit covers 1080 / 10 = 108
    // pixels, and a widget scaled by 0.5 gets 54. The absolute value keeps a mirrored widget's
    // density positive.
    world.pixelsPerUnit = worldPixels * std::abs(g->transform().lossyScale().y);
    const size_t first = lists.world.vertices.size();
    g->Emit(world);
    cull(first);
  }
  // The loop above leaves the last widget's scaled value here.
  world.pixelsPerUnit = worldPixels;
  for (TextMesh* t : scene_.FindObjectsOfType<TextMesh>()) {
    world.alpha = CanvasGroup::AlphaAt(t->gameObject());
    const size_t first = lists.world.vertices.size();
    t->Emit(world, cameraRotation_);
    cull(first);
  }
}

}  // namespace nf
