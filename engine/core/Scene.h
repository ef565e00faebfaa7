#pragma once
// The one live scene: its objects, the frame loop's fixed order, the services of the layers
// above (routines, tweens, physics, input, UI), templates and end-of-frame destruction.
//
// One frame, in this order:
//   1. clock advance
//   2. services at Stage::Input
//   3. Start (first frame of a component) and Update of every live component, in creation order
//   4. services at Stage::Routines, then Stage::Tweens
//   5. services at Stage::Physics
//   6. LateUpdate of every live component
//   7. services at Stage::Late (UI layout, camera follow)
//   8. objects destroyed during the frame are removed
// Rendering reads the scene after the frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace nf {

class SceneService {
 public:
  enum class Stage { Input, Routines, Tweens, Physics, Late };
  virtual ~SceneService() = default;
  virtual Stage FrameStage() const = 0;
  virtual void RunFrame(Scene& scene) = 0;
};

class Scene {
 public:
  explicit Scene(std::string name = "Game");
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene game code sees through static facades (Time, FindObjectOfType).
  static Scene* Current();
  void MakeCurrent();

  const std::string& name() const { return name_; }
  FrameClock clock;
  // When attached, every Start, Update, LateUpdate and service frame is timed into it.
  FrameProfile* profile = nullptr;

  GameObject& CreateObject(const std::string& name, Transform* parent = nullptr);
  // A template by resource path ("Prefabs/FARM/TheLand"); nullptr (and a log line) when unknown.
  GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
  // Removed at the end of the (next) frame, with its children; handles read empty from then on.
  // Until then it is marked destroyed: lookups skip it and its components are no longer live.
  void Destroy(GameObject& obj);
  void Destroy(Component& c);

  // In creation order, including inactive objects.
  GameObject* Find(const std::string& name) const;
  GameObject* FindActive(const std::string& name) const;
  std::vector<GameObject*> FindAll(const std::string& name) const;
  std::vector<GameObject*> FindWithTag(const std::string& tag) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_)
      if (auto* p = dynamic_cast<T*>(c);
          p && !c->destroying_ && (includeInactive || c->isActiveAndEnabled()))
        return p;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (auto* p = dynamic_cast<T*>(c);
          p && !c->destroying_ && (includeInactive || c->isActiveAndEnabled()))
        out.push_back(p);
    return out;
  }

  // One service per type, created on first request.
  template <typename T>
  T& Service() {
    auto it = services_.find(typeid(T));
    if (it == services_.end()) {
      auto s = std::make_unique<T>(*this);
      T& ref = *s;
      AddService(typeid(T), std::move(s));
      return ref;
    }
    return static_cast<T&>(*it->second);
  }
  template <typename T>
  T* FindService() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Runs one frame of `realDelta` seconds of real time (scaled by clock.timeScale).
  void Frame(float realDelta);
  void ApplicationPause(bool paused);
  void ApplicationQuit();

  // A component stops being live (disabled, its object deactivated, or destroyed): whatever it
  // owns in the services above (routines, delayed calls) must never run again.
  Event<Component*> OnComponentStopped;
  // An object is about to be removed: its tweens and volumes go with it.
  Event<GameObject*> OnObjectDestroyed;

  // Templates by resource path: the scene layer registers how each is built.
  using Factory = std::function<GameObject&(Scene&, Transform* parent)>;
  static void RegisterTemplate(const std::string& path, Factory f);
  static bool HasTemplate(const std::string& path);

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component* c) { components_.push_back(c); }
  void AddService(std::type_index t, std::unique_ptr<SceneService> s);
  void RunStage(SceneService::Stage st);
  void Broadcast(const std::function<void(Component&)>& call);
  void DestroyNow(GameObject& obj);
  void Compact();

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
  std::vector<Component*> components_;                // creation order; nulls compacted away
  std::map<std::type_index, std::unique_ptr<SceneService>> services_;
  std::vector<SceneService*> serviceOrder_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
};

// Game-facing lookups of the current scene.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
  Scene* s = Scene::Current();
  return s ? s->FindObjectOfType<T>(includeInactive) : nullptr;
}

}  // namespace nf
