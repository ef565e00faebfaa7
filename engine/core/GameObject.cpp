/*
 * Keeps each component's callbacks in step with its object's active state. Attaching a component,
 * switching the object or changing its parent all lead to Deliver, which compares what the
 * component should be with its live_ flag and calls a handler only on a change.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace nf {

GameObject::GameObject(Scene& scene, std::string n)
    : name(std::move(n)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.owner_ = this;
  components_.push_back(std::move(c));
  scene_.Register(&ref);
  Deliver(ref);
}

void GameObject::Deliver(Component& c) {
  if (activeInHierarchy_ && !c.awoken_ && !c.destroying_) {
    // Set before the call, so a nested Deliver from inside Awake cannot awaken it twice.
    c.awoken_ = true;
    c.Awake();
  }
  // Worked out after Awake, which may have disabled the component.
  const bool shouldBeLive = activeInHierarchy_ && c.enabled_ && !c.destroying_ && !destroyed_;
  if (shouldBeLive && !c.live_) {
    c.live_ = true;
    c.OnEnable();
  } else if (!shouldBeLive && c.live_) {
    c.live_ = false;
    c.OnDisable();
    scene_.OnComponentStopped(&c);
  }
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  RefreshActive();
}

void GameObject::OnParentChanged() { RefreshActive(); }

void GameObject::RefreshActive() {
  const Transform* p = transform_.parent();
  const bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
  // An unchanged result ends the walk: a child switched off itself stays off when its parent comes
  // on.
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    // Index loop: a handler may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) Deliver(*components_[i]);
    const auto kids = transform_.children();  // a handler may reparent
    for (Transform* c : kids) c->gameObject().RefreshActive();
  }
}

}  // namespace nf
