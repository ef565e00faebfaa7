#pragma once
// A game scene over a fresh in-memory save store, played in frames of 1/60 s of game time, with
// the player's touches and taps. `Base` is ::testing::Test or a fixture that prepares more
// before the store goes in (SoundGameFixture).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/core/Tag.h"
#include "game/core/UserData.h"

namespace nf::test {

template <class Base = ::testing::Test>
class GameFixture : public Base {
 protected:
  // Seeded once the store is in, so that a run replays from its seed.
  explicit GameFixture(std::optional<uint64_t> seed = std::nullopt) : seed_(seed) {}

  // The store and whatever the hooks install are global services: the scene goes before them,
  // since its objects save and let go of them as it is destroyed.
  void SetUp() override {
    Base::SetUp();
    InstallBeforeStore();
    UserData::ResetForTests();
    UserData::Install(store);
    InstallAfterStore();
    if (seed_) Random::Seed(*seed_);
  }
  void TearDown() override {
    scene.reset();
    RemoveBeforeStore();
    UserData::ResetForTests();
    RemoveAfterStore();
    Base::TearDown();
  }
  // Global services a fixture adds around the save store: put in just before and just after it,
  // and taken out at the same places around its reset.
  virtual void InstallBeforeStore() {}
  virtual void InstallAfterStore() {}
  virtual void RemoveBeforeStore() {}
  virtual void RemoveAfterStore() {}

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
  }
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.f + 0.5f)); }
  // One frame; a fixture with a clock of its own moves it here.
  virtual void Frame() { scene->Frame(1.f / 60.f); }

  // Walkable ground `size` units across with its top at `centre`, under the main camera framed as
  // the game frames an area.
  void AddGroundAndCamera(Transform& parent, Vec3 centre, float size) {
    GameObject& ground = scene->CreateObject("Ground", &parent);
    ground.tag = Tag::Ground;
    ground.transform().SetLocalPosition(centre - Vec3(0, 1, 0));
    ground.AddComponent<BoxCollider>(Vec3(0, 0.5f, 0), Vec3(size, 1, size));

    GameObject& camera = scene->CreateObject("MainCamera", &parent);
    camera.tag = "MainCamera";
    camera.transform().SetLocalPosition(centre + Vec3(0, 30, -30));
    camera.transform().SetLocalRotation(EulerDegrees(45, 0, 0));
    camera.AddComponent<Camera>().orthographicSize = 14.5f;
  }

  void Touch(TouchEvent::Type type, Vec2 at) { scene->Service<Input>().Queue({type, at}); }
  // Finger down at `from` and moved to `to` over four frames, then left there.
  void Drag(Vec2 from, Vec2 to) {
    Touch(TouchEvent::Type::Down, from);
    Run(1);
    for (int i = 1; i <= 4; ++i) {
      Touch(TouchEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / 4.f));
      Run(1);
    }
  }
  void Lift(Vec2 at) {
    Touch(TouchEvent::Type::Up, at);
    Run(1);
  }

  // A missing object ends this test alone: the test runner reports the exception and its
  // message, and the other tests of the binary still run.
  GameObject& Object(const std::string& name) const { return Found(scene->Find(name), name); }
  bool Shown(const std::string& name) const { return Object(name).activeInHierarchy(); }
  static GameObject& Child(const Component& c, const std::string& name) {
    Transform* t = c.transform().Find(name);
    return Found(t ? &t->gameObject() : nullptr, c.gameObject().name + "/" + name);
  }
  // The button's click, without the frame after it; false when the button could not be tapped.
  bool Press(const std::string& name) {
    auto* button = Object(name).template GetComponent<Button>();
    return button && button->Press();
  }

  std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
  std::unique_ptr<Scene> scene;

 private:
  static GameObject& Found(GameObject* o, const std::string& name) {
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }

  std::optional<uint64_t> seed_;
};

}  // namespace nf::test
