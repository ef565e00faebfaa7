#pragma once
// The store street as the player meets it: a fresh save store, the area manager switched to the
// store, a ground under a main camera framed as the game frames the street, the heads-up canvas
// and the store manager's pieces (walker, popups, banner, stock panel). Frames are 1/60 s of
// game time; touches go in as the player makes them.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/core/Tag.h"
#include "game/core/UserData.h"
#include "game/flow/GameManager.h"
#include "game/store/PlayerStore.h"
#include "game/store/StoreManager.h"
#include "game/store/TheStore.h"
#include "scene/store/Stalls.h"
#include "scene/store/StoreManagerScene.h"
#include "scene/store/Thieves.h"
#include "tests/support/GameFixture.h"

namespace storewalker::test {

class StoreFixture : public nf::test::GameFixture<> {
 protected:
  StoreFixture() : GameFixture(5) {}

  // The street's middle, where the game puts the store root; the walker starts 4 units in.
  static inline const nf::Vec3 kStore{-45.25f, 0.f, -58.25f};

  void SetUp() override {
    nf::Screen::Reset();
    GameFixture::SetUp();
    UserData::TutorialIndex = 12;
    UserData::IsBarTutorial = 0;
  }

  // Builds the street (with bought stalls at the given local spots) and enters the store.
  void Launch(std::initializer_list<nf::Vec3> stalls = {}) {
    scene = std::make_unique<nf::Scene>();
    scene->MakeCurrent();
    nf::GameObject& root = scene->CreateObject("Game");
    root.SetActive(false);
    nf::Transform& at = root.transform();
    gm = &scene->CreateObject("GameManager", &at).AddComponent<GameManager>();
    if (fullStreet) {
      RegisterStoreTemplates();
      gm->Cash3D = kCounterCoinTemplate;
    }

    AddGroundAndCamera(at, kStore, 120);

    nf::GameObject& hud = scene->CreateObject("Hud", &at);
    hud.AddComponent<nf::Canvas>();
    nf::GameObject& street = scene->CreateObject("Store", &at);
    street.transform().SetLocalPosition(kStore);
    int order = 1;
    for (const nf::Vec3& spot : stalls) AddStall(street.transform(), spot, order++);
    BuildStoreManager(*scene, street.transform(), hud.transform());
    if (fullStreet) {
      scene->FindObjectOfType<StoreManager>(true)->theCustomerBase = kCustomerTemplate;
      BuildThieves(*scene, street.transform(), hud.transform());
    }
    root.SetActive(true);
    manager = StoreManager::Instance();
    walker = scene->Find("PlayerStore")->GetComponent<PlayerStore>();
    // The first frame starts everyone; then the player arrives in the store.
    Run(1);
    gm->sceneType = SceneType::Store;
    gm->OnSwitchScene.Raise(SceneType::Store);
    gm->ShowStore(true);
    Run(1);
  }

  // A bought stall whose touch zone is its own box, saved as `stallRecord`.
  void AddStall(nf::Transform& street, nf::Vec3 spot, int order) {
    UserData::SaveStore(order, stallRecord);
    UserData::StoreUnlockedId = order;
    nf::GameObject& obj = scene->CreateObject("TheStore[" + std::to_string(order) + "]", &street);
    obj.tag = Tag::StoreTag;
    obj.transform().SetLocalPosition(spot);
    obj.AddComponent<nf::BoxCollider>();
    auto& stall = obj.AddComponent<TheStore>();
    stall.MyLevel = order;
    stall.storeIndex = order;
  }

  std::string TextOf(nf::Transform& under, const std::string& name) const {
    nf::Transform* t = under.Find(name);
    nf::Label* label = t ? t->gameObject().GetComponent<nf::Label>() : nullptr;
    return label ? label->text : "<none>";
  }

  nf::Vec3 Position() const { return walker->transform().position(); }
  void PlaceWalker(nf::Vec3 world) { walker->transform().SetPosition(world); }

  // What every stall Launch adds loads: bought, price and speed level 1, an empty counter.
  StoreData stallRecord{1, 1, 0, 0, 0, 1};
  // The street as the game builds it: stalls with customers and real coins on their counters,
  // the thief, his spawner and the guard.
  bool fullStreet = false;

  GameManager* gm = nullptr;
  StoreManager* manager = nullptr;
  PlayerStore* walker = nullptr;
};

}  // namespace storewalker::test
