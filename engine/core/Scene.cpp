/*
 * Runs the frame loop and keeps the lists that the loop and the lookups read. A component enters
 * through Register, which adds it to the creation-order list, the ticking list and every type list
 * that fits it. Removal takes two steps: Destroy marks and silences at once, then Compact calls
 * OnDestroy, sweeps the raw pointers out of the lists and only then frees the memory. The current
 * scene and the templates are shared by the whole process.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"

namespace nf {
namespace {
Scene*& CurrentScene() {
  static Scene* current = nullptr;
  return current;
}
std::unordered_map<std::string, Scene::Factory>& Templates() {
  static std::unordered_map<std::string, Scene::Factory> t;
  return t;
}
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) { MakeCurrent(); }

Scene::~Scene() {
  // Unload: every component hears OnDisable / OnDestroy while the services still exist.
  std::vector<GameObject*> roots;
  // Roots are collected first, since a handler run by Destroy may create objects and so move the
  // contents of objects_.
  for (auto& o : objects_)
    if (!o->transform().parent()) roots.push_back(o.get());
  for (GameObject* r : roots) Destroy(*r);
  Compact();
  objects_.clear();
  serviceOrder_.clear();
  bySlot_.clear();
  services_.clear();
  if (CurrentScene() == this) CurrentScene() = nullptr;
}

Scene* Scene::Current() { return CurrentScene(); }
void Scene::MakeCurrent() { CurrentScene() = this; }

GameObject& Scene::CreateObject(const std::string& name, Transform* parent) {
  // Each object is held by pointer, so references to it stay valid when the list grows.
  objects_.push_back(std::make_unique<GameObject>(*this, name));
  GameObject& obj = *objects_.back();
  if (parent) obj.transform().SetParent(parent, false);
  return obj;
}

void Scene::RegisterTemplate(const std::string& path, Factory f) {
  Templates()[path] = std::move(f);
}
bool Scene::HasTemplate(const std::string& path) { return Templates().count(path) != 0; }

GameObject* Scene::Instantiate(const std::string& path, Transform* parent) {
  auto it = Templates().find(path);
  if (it == Templates().end()) {
    Log::Write("template not found: " + path);
    return nullptr;
  }
  return &it->second(*this, parent);
}

void Scene::Destroy(GameObject& obj) {
  if (obj.destroyed_) return;
  // Mark the subtree now so that lookups during the rest of the frame skip it.
  std::vector<GameObject*> stack{&obj};
  // A child destroyed earlier may be met again here; its components are no longer live, so Deliver
  // calls nothing on them.
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->destroyed_ = true;
    for (auto& c : g->components_) {
      c->destroying_ = true;
      g->Deliver(*c);
    }
    for (Transform* t : g->transform().children()) stack.push_back(&t->gameObject());
  }
  // Only the top object is queued; DestroyNow takes its children with it.
  pendingDestroy_.push_back(&obj);
}

void Scene::Destroy(Component& c) {
  if (c.destroying_) return;
  c.destroying_ = true;
  // OnDisable runs now if the component was live; OnDestroy waits for Compact.
  c.owner_->Deliver(c);
  pendingComponentDestroy_.push_back(&c);
}

void Scene::DestroyNow(GameObject& obj) {
  // A copy, because each child detaches itself from this object on the way.
  const auto kids = obj.transform().children();
  for (Transform* t : kids) DestroyNow(t->gameObject());
  for (auto& c : obj.components_)
    if (c->awoken_) c->OnDestroy();
  // Handlers run while life_ still holds, so handles to the object work until they are done.
  OnObjectDestroyed(&obj);
  obj.transform().SetParent(nullptr, false);
  for (auto& c : obj.components_) {
    Unregister(c.get());
    c->life_.reset();
  }
  obj.life_.reset();
}

void Scene::Compact() {
  // Destroying may destroy more (OnDestroy handlers); loop until settled.
  bool objectsGone = false;
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    // The batch is taken out first, so a component that OnDestroy destroys lands in the emptied
    // list and gets the next pass.
    auto comps = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (Component* c : comps) {
      if (!c->life_) continue;  // went with its object
      if (c->awoken_) c->OnDestroy();
      Unregister(c);
      // Kept alive until the lists no longer hold it.
      auto& list = c->owner_->components_;
      const auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
      graveyard_.push_back(std::move(*it));
      list.erase(it);
    }
    auto objs = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (GameObject* o : objs)
      if (o->life_) {
        DestroyNow(*o);
        objectsGone = true;
      }
  }
  // The tests below read removed_ through the pointers, so this must come before the graveyard and
  // the objects are freed.
  if (anyRemoved_) {
    const auto gone = [](Component* c) { return c->removed_; };
    std::erase_if(components_, gone);
    std::erase_if(ticking_, gone);
    for (TypeList* l : typeListOrder_)
      if (std::exchange(l->stale, false))
        std::erase_if(l->members, [](const Member& m) { return m.component->removed_; });
    anyRemoved_ = false;
  }
  graveyard_.clear();
  if (objectsGone) std::erase_if(objects_, [](auto& o) { return !o->life_; });
}

bool Scene::Found(const Component& c, bool includeInactive) {
  return !c.destroying_ && (includeInactive || c.isActiveAndEnabled());
}

Scene::TypeList& Scene::ListOf(std::type_index type, Cast cast) const {
  // Map elements do not move when the table grows, so typeListOrder_ can keep pointers to the
  // lists.
  auto [it, made] = typeLists_.try_emplace(type, TypeList{cast, {}, false});
  TypeList& list = it->second;
  if (made) {
    // A first lookup of this type: what the scene already holds, then whatever comes later.
    for (Component* c : components_)
      if (void* p = cast(c); p && !c->removed_) list.members.push_back({c, p});
    typeListOrder_.push_back(&list);
  }
  return list;
}

const std::vector<Scene::TypeList*>& Scene::ListsContaining(Component& c) const {
  Belonging& b = belonging_[typeid(c)];
  // Lists made since this type was last met: one look at this component answers for its type.
  for (; b.checked < typeListOrder_.size(); ++b.checked)
    if (typeListOrder_[b.checked]->cast(&c)) b.lists.push_back(typeListOrder_[b.checked]);
  return b.lists;
}

void Scene::Register(Component* c) {
  components_.push_back(c);
  ticking_.push_back(c);
  // The cast is repeated for each component because asType is an address inside that very object.
  for (TypeList* l : ListsContaining(*c)) l->members.push_back({c, l->cast(c)});
}

void Scene::Unregister(Component* c) {
  if (c->removed_) return;
  // Only marked here, so loops over the lists keep their positions until Compact.
  c->removed_ = true;
  for (TypeList* l : ListsContaining(*c)) l->stale = true;
  anyRemoved_ = true;
}

GameObject* Scene::Find(const std::string& name) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->name == name) return o.get();
  return nullptr;
}

GameObject* Scene::FindActive(const std::string& name) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy() && o->name == name) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::FindAll(const std::string& name) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->destroyed_ && o->name == name) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Scene::FindWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy() && o->tag == tag) out.push_back(o.get());
  return out;
}

size_t Scene::NextServiceSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

void Scene::AddService(std::type_index t, size_t slot, std::unique_ptr<SceneService> s) {
  SceneService* raw = s.get();
  services_.emplace(t, std::move(s));
  // Slot numbers are shared by all scenes, so gaps occur: slot 5 in a two-entry table grows it to
  // six, and the unfilled entries stay null for FindService.
  if (bySlot_.size() <= slot) bySlot_.resize(slot + 1, nullptr);
  bySlot_[slot] = raw;
  serviceOrder_.push_back(raw);
  // Stable, so services of one stage run in the order they were created.
  std::stable_sort(serviceOrder_.begin(), serviceOrder_.end(),
                   [](auto* a, auto* b) { return a->FrameStage() < b->FrameStage(); });
}

void Scene::RunStage(SceneService::Stage st) {
  // Index loop: a service may create another during its frame.
  for (size_t i = 0; i < serviceOrder_.size(); ++i)
    if (SceneService& service = *serviceOrder_[i]; service.FrameStage() == st) {
      const FrameProfile::Scope timed(profile, typeid(service));
      service.RunFrame(*this);
    }
}

void Scene::Frame(float realDelta) {
  MakeCurrent();
  clock.Advance(realDelta);
  RunStage(SceneService::Stage::Input);
  // Components created during this frame start next frame.
  const size_t n = ticking_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = ticking_[i];
    if (!c->live_) continue;
    const FrameProfile::Scope timed(profile, typeid(*c));
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      if (!c->live_) continue;  // Start may disable it
    }
    if (!c->idleUpdate_) c->Update();
  }
  RunStage(SceneService::Stage::Routines);
  RunStage(SceneService::Stage::Tweens);
  RunStage(SceneService::Stage::Physics);
  bool idle = false;
  for (size_t i = 0; i < n; ++i) {
    Component* c = ticking_[i];
    // A component enabled after its turn above is live but not started; its Start and first
    // LateUpdate wait for the next frame.
    if (!c->live_ || !c->started_) continue;
    if (!c->idleLateUpdate_) {
      const FrameProfile::Scope timed(profile, typeid(*c));
      c->LateUpdate();
    }
    idle = idle || (c->idleUpdate_ && c->idleLateUpdate_);
  }
  // Components with both idle flags leave only this list; components_ still holds them for lookups
  // and broadcasts.
  if (idle)
    std::erase_if(ticking_, [](Component* c) { return c->idleUpdate_ && c->idleLateUpdate_; });
  RunStage(SceneService::Stage::Late);
  Compact();
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
  const auto comps = components_;  // a handler may add components
  // live_ is read at the moment of the call, so a component disabled by an earlier handler is
  // passed over. Pointers in the copy stay valid because freeing waits for Compact.
  for (Component* c : comps)
    if (c && c->live_) call(*c);
}

void Scene::ApplicationPause(bool paused) {
  Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::ApplicationQuit() {
  Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace nf
