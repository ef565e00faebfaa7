/*
 * Holds components and answers searches for them on the object, below it or above it. AddComponent
 * hands the new component to Attach, which registers it with the scene and may run its Awake and
 * OnEnable before the call returns. The searches match by dynamic_cast, so asking for a base class
 * finds derived components, and they pass over those being destroyed. The active state is cached
 * and refreshed down the tree on a change, so reading it costs no walk.
 */
#pragma once
// A scene object: a name, a tag, an active flag, a transform and its components.
// The scene owns objects; an object owns its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace nf {

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  // The transform and the components refer back to this object, so its address must not change.
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool CompareTag(const std::string& t) const { return tag == t; }

  // On an active object Awake has already run when this returns, so values set on the result come
  // too late for it; pass them as constructor arguments.
  template <typename T, typename... A>
  T& AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* p = dynamic_cast<T*>(c.get()); p && !c->destroying_) return p;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* p = dynamic_cast<T*>(c.get()); p && !c->destroying_) out.push_back(p);
    return out;
  }
  // This object and its descendants, depth first; includeInactive as the engine user expects.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) {
    // An inactive object's descendants are inactive too, so the whole branch can be skipped.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* p = GetComponent<T>()) return p;
    for (Transform* c : transform_.children())
      if (T* p = c->gameObject().GetComponentInChildren<T>(includeInactive)) return p;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() {
    // The walk begins with this object itself and ignores active flags.
    for (Transform* t = &transform_; t; t = t->parent())
      if (T* p = t->gameObject().GetComponent<T>()) return p;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  const LifeToken& Life() const { return life_; }
  bool destroyed() const { return destroyed_; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;

  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* p : GetComponents<T>()) out.push_back(p);
    for (Transform* c : transform_.children())
      c->gameObject().CollectInChildren(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> c);
  void OnParentChanged();
  void RefreshActive();
  void Deliver(Component& c);

  Scene& scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  // Handles keep weak references to this token; the scene resets it on removal, which empties them
  // before the memory is freed.
  LifeToken life_ = std::make_shared<const char>();
  bool activeSelf_ = true;
  // activeSelf_ combined with that of every ancestor; true at first because a new object has no
  // parent.
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
};

// For parts a scene may lack, or has destroyed meanwhile: then there is nothing to show or hide.
inline void SetActive(const Handle<GameObject>& obj, bool value) {
  if (obj) obj->SetActive(value);
}

}  // namespace nf
