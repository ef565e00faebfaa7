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
#include <unordered_map>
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
    for (const Member& m : OfType<T>())
      if (Found(*m.component, includeInactive)) return static_cast<T*>(m.asType);
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const Member& m : OfType<T>())
      if (Found(*m.component, includeInactive)) out.push_back(static_cast<T*>(m.asType));
    return out;
  }

  // One service per type, created on first request.
  template <typename T>
  T& Service() {
    if (T* found = FindService<T>()) return *found;
    auto s = std::make_unique<T>(*this);
    T& ref = *s;
    AddService(typeid(T), ServiceSlot<T>(), std::move(s));
    return ref;
  }
  template <typename T>
  T* FindService() const {
    const size_t slot = ServiceSlot<T>();
    return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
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

  // The components that are a T, for each T looked up, kept in creation order as components
  // come and go, so that a lookup costs what it finds rather than the whole scene.
  struct Member {
    Component* component;
    void* asType;  // the component as a T*
  };
  using Cast = void* (*)(Component*);
  struct TypeList {
    Cast cast;
    std::vector<Member> members;
    bool stale = false;  // holds components removed this frame until Compact sweeps them
  };
  // For a concrete component type, the lists it belongs to among the first `checked` made.
  struct Belonging {
    std::vector<TypeList*> lists;
    size_t checked = 0;
  };
  template <typename T>
  const std::vector<Member>& OfType() const {
    return ListOf(typeid(T), [](Component* c) -> void* { return dynamic_cast<T*>(c); }).members;
  }
  static bool Found(const Component& c, bool includeInactive);
  TypeList& ListOf(std::type_index type, Cast cast) const;
  const std::vector<TypeList*>& ListsContaining(Component& c) const;
  void Register(Component* c);
  void Unregister(Component* c);
  // Each service type's place in bySlot_, the same in every scene: a lookup compares no names.
  static size_t NextServiceSlot();
  template <typename T>
  static size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
  }
  void AddService(std::type_index t, size_t slot, std::unique_ptr<SceneService> s);
  void RunStage(SceneService::Stage st);
  void Broadcast(const std::function<void(Component&)>& call);
  void DestroyNow(GameObject& obj);
  void Compact();

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
  std::vector<Component*> components_;                // creation order
  // Those that may still act in the frame loop: not yet started, or with an Update or a
  // LateUpdate of their own (creation order).
  std::vector<Component*> ticking_;
  mutable std::unordered_map<std::type_index, TypeList> typeLists_;
  mutable std::vector<TypeList*> typeListOrder_;  // in the order they were made
  mutable std::unordered_map<std::type_index, Belonging> belonging_;
  std::vector<std::unique_ptr<Component>> graveyard_;  // freed once Compact has swept them out
  bool anyRemoved_ = false;
  std::map<std::type_index, std::unique_ptr<SceneService>> services_;
  std::vector<SceneService*> serviceOrder_;
  std::vector<SceneService*> bySlot_;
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
