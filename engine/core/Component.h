#pragma once
// The base of every behaviour attached to a scene object. Lifecycle, in order:
// Awake (when its object is first active in the hierarchy), OnEnable, Start (before its first
// Update), Update / LateUpdate each frame, OnDisable, OnDestroy; and the application's
// OnApplicationPause(paused) and OnApplicationQuit, delivered to every live (active and enabled)
// component.
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Handle.h"

namespace nf {

class GameObject;
class Scene;
class Transform;

// A class's name as written in the code, without its namespace (for logs).
std::string ReadableTypeName(std::type_index type);

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  const LifeToken& Life() const { return life_; }
  // For logs: the concrete type's readable name.
  virtual std::string TypeName() const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component whose class has neither leaves the frame loop once both were seen to do nothing.
  virtual void Update() { idleUpdate_ = true; }
  virtual void LateUpdate() { idleLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  LifeToken life_ = std::make_shared<const char>();
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroying_ = false;
  bool removed_ = false;  // out of the scene's lists; freed once they are swept
  bool idleUpdate_ = false;
  bool idleLateUpdate_ = false;
};

}  // namespace nf
