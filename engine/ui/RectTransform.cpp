/*
 * Derives a widget's rect from its parent's each time it is asked, caching nothing, with a Canvas
 * as the end of the chain. Position lives only in the Transform, and anchoredPosition is its
 * offset from AnchorReference, which moves whenever the widget's anchors or pivot or the parent's
 * rect change. The setters for anchors, pivot and size therefore go through KeepingPositions;
 * writing those fields directly would shift the anchoredPosition of widgets in the subtree.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace nf {

RectTransform& RectTransform::Of(GameObject& obj) {
  if (auto* rt = obj.GetComponent<RectTransform>()) return *rt;
  return obj.AddComponent<RectTransform>();
}

Mat4 RectTransform::LocalMatrix(const Transform& t) {
  return glm::translate(Mat4(1.f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
         glm::scale(Mat4(1.f), t.localScale());
}

// Looks one level up only: a parent without a RectTransform counts as none, and the size is then
// sizeDelta alone.
const RectTransform* RectTransform::ParentRect() const {
  if (gameObject().GetComponent<Canvas>()) return nullptr;
  const Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::size() const {
  if (const auto* c = gameObject().GetComponent<Canvas>()) return c->size();
  const RectTransform* parent = ParentRect();
  const Vec2 parentSize = parent ? parent->size() : Vec2(0.f);
  // Anchors 0.25 to 0.75 in a parent 400 wide with a sizeDelta of 20 give 400 * 0.5 + 20 = 220.
  return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

UiRect RectTransform::rect() const {
  const Vec2 s = size();
  // A canvas ignores its pivot: its rect is centred on its origin.
  const Vec2 p = gameObject().GetComponent<Canvas>() ? Vec2(0.5f) : pivot_;
  return {-p * s, (Vec2(1.f) - p) * s};
}

Vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return Vec2(0.f);
  // The point between the anchors at the pivot's fraction: anchors 0.25 to 0.75 with pivot 0.5
  // refer to the parent's middle.
  return parent->rect().At(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Vec2 RectTransform::anchoredPosition() const {
  return Vec2(transform().localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  const Vec2 local = AnchorReference() + position;
  transform().SetLocalPosition(Vec3(local, transform().localPosition().z));
}

void RectTransform::KeepingPositions(const std::function<void()>& change) {
  // Read before the change, since the old rects are needed to work them out. The raw pointers mean
  // that change must not destroy widgets of this subtree. Restoring order is free, as
  // AnchorReference does not depend on any localPosition.
  std::vector<std::pair<RectTransform*, Vec2>> kept;
  std::vector<Transform*> stack{&transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    if (auto* rt = t->gameObject().GetComponent<RectTransform>())
      kept.emplace_back(rt, rt->anchoredPosition());
    for (Transform* c : t->children()) stack.push_back(c);
  }
  change();
  for (auto& [rt, position] : kept) rt->SetAnchoredPosition(position);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  KeepingPositions([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(Vec2 pivot) {
  KeepingPositions([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vec2 size) {
  KeepingPositions([&] { sizeDelta_ = size; });
}

void RectTransform::Stretch() {
  KeepingPositions([&] {
    anchorMin_ = Vec2(0.f);
    anchorMax_ = Vec2(1.f);
    pivot_ = Vec2(0.5f);
    sizeDelta_ = Vec2(0.f);
  });
  // KeepingPositions has just restored the old offset, so it is cleared afterwards.
  SetAnchoredPosition(Vec2(0.f));
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Mat4 RectTransform::RootMatrix() const {
  Mat4 m(1.f);
  // Stops below the Canvas, whose own transform stays out. Parents multiply from the left, so the
  // widget's own transform applies first.
  for (const Transform* t = &transform(); t && !t->gameObject().GetComponent<Canvas>();
       t = t->parent())
    m = LocalMatrix(*t) * m;
  return m;
}

std::array<Vec2, 4> RectTransform::WindowCorners(int windowWidth, int windowHeight) const {
  const Mat4 toWindow = Canvas::CanvasToWindow(windowWidth, windowHeight) * RootMatrix();
  const UiRect r = rect();
  const std::array<Vec2, 4> local{r.min, Vec2(r.min.x, r.max.y), r.max, Vec2(r.max.x, r.min.y)};
  std::array<Vec2, 4> out;
  for (size_t i = 0; i < 4; ++i) out[i] = Vec2(toWindow * Vec4(local[i], 0.f, 1.f));
  return out;
}

}  // namespace nf
