#pragma once
// The store street as the player meets it: a fresh save store, the area manager switched to the
// store, a ground under a main camera framed as the game frames the street, the heads-up canvas
// and the store manager's pieces (walker, popups, banner, stock panel). Frames are 1/60 s of
// game time; touches go in as the player makes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/core/Tag.h"
#include "game/core/UserData.h"
#include "game/flow/GameManager.h"
#include "game/store/PlayerStore.h"
#include "game/store/StoreManager.h"
#include "game/store/TheStore.h"
#include "scene/store/StoreManagerScene.h"

namespace storewalker::test {

class StoreFixture : public ::testing::Test {
 protected:
  // The street's middle, where the game puts the store root; the walker starts 4 units in.
  static inline const nf::Vec3 kStore{-45.25f, 0.f, -58.25f};

  void SetUp() override {
    nf::Screen::Reset();
    UserData::ResetForTests();
    UserData::Install(store);
    nf::Random::Seed(5);
    UserData::TutorialIndex = 12;
    UserData::IsBarTutorial = 0;
  }
  void TearDown() override {
    scene.reset();
    UserData::ResetForTests();
  }

  // Builds the street (with bought stalls at the given local spots) and enters the store.
  void Launch(std::initializer_list<nf::Vec3> stalls = {}) {
    scene = std::make_unique<nf::Scene>();
    scene->MakeCurrent();
    nf::GameObject& root = scene->CreateObject("Game");
    root.SetActive(false);
    nf::Transform& at = root.transform();
    gm = &scene->CreateObject("GameManager", &at).AddComponent<GameManager>();

    nf::GameObject& ground = scene->CreateObject("Ground", &at);
    ground.tag = Tag::Ground;
    ground.transform().localPosition = kStore - nf::Vec3(0, 1, 0);
    ground.AddComponent<nf::BoxCollider>(nf::Vec3(0, 0.5f, 0), nf::Vec3(120, 1, 120));

    nf::GameObject& camera = scene->CreateObject("MainCamera", &at);
    camera.tag = "MainCamera";
    camera.transform().localPosition = kStore + nf::Vec3(0, 30, -30);
    camera.transform().localRotation = nf::EulerDegrees(45, 0, 0);
    camera.AddComponent<nf::Camera>().orthographicSize = 14.5f;

    nf::GameObject& hud = scene->CreateObject("Hud", &at);
    hud.AddComponent<nf::Canvas>();
    nf::GameObject& street = scene->CreateObject("Store", &at);
    street.transform().localPosition = kStore;
    int order = 1;
    for (const nf::Vec3& spot : stalls) AddStall(street.transform(), spot, order++);
    BuildStoreManager(*scene, street.transform(), hud.transform());
    root.SetActive(true);
    manager = StoreManager::Instance();
    walker = scene->Find("PlayerStore")->GetComponent<PlayerStore>();
    // The first frame starts everyone; then the player arrives in the store.
    Run(1);
    gm->sceneType = SceneType::Store;
    gm->OnSwitchScene.Raise(SceneType::Store);
    Run(1);
  }

  // A bought stall of price and speed level 1 whose touch zone is its own box.
  void AddStall(nf::Transform& street, nf::Vec3 spot, int order) {
    UserData::SaveStore(order, StoreData{1, 1, 0, 0, 0, 1});
    UserData::StoreUnlockedId = order;
    nf::GameObject& obj = scene->CreateObject("TheStore[" + std::to_string(order) + "]", &street);
    obj.tag = Tag::StoreTag;
    obj.transform().localPosition = spot;
    obj.AddComponent<nf::BoxCollider>();
    auto& stall = obj.AddComponent<TheStore>();
    stall.MyLevel = order;
    stall.storeIndex = order;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene->Frame(1.f / 60.f);
  }
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.f + 0.5f)); }

  void Touch(nf::TouchEvent::Type type, nf::Vec2 at) {
    scene->Service<nf::Input>().Queue({type, at});
  }
  // Finger down at `from` and moved to `to` over four frames, then left there.
  void Drag(nf::Vec2 from, nf::Vec2 to) {
    Touch(nf::TouchEvent::Type::Down, from);
    Run(1);
    for (int i = 1; i <= 4; ++i) {
      Touch(nf::TouchEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / 4.f));
      Run(1);
    }
  }
  void Lift(nf::Vec2 at) {
    Touch(nf::TouchEvent::Type::Up, at);
    Run(1);
  }

  bool Press(const std::string& name) {
    nf::GameObject* obj = scene->Find(name);
    nf::Button* button = obj ? obj->GetComponent<nf::Button>() : nullptr;
    return button && button->Press();
  }
  bool Shown(const std::string& name) const {
    nf::GameObject* obj = scene->Find(name);
    return obj && obj->activeInHierarchy();
  }
  std::string TextOf(nf::Transform& under, const std::string& name) const {
    nf::Transform* t = under.Find(name);
    nf::Label* label = t ? t->gameObject().GetComponent<nf::Label>() : nullptr;
    return label ? label->text : "<none>";
  }

  nf::Vec3 Position() const { return walker->transform().position(); }
  void PlaceWalker(nf::Vec3 world) { walker->transform().SetPosition(world); }

  std::shared_ptr<nf::MemoryKeyValueStore> store = std::make_shared<nf::MemoryKeyValueStore>();
  std::unique_ptr<nf::Scene> scene;
  GameManager* gm = nullptr;
  StoreManager* manager = nullptr;
  PlayerStore* walker = nullptr;
};

}  // namespace storewalker::test
