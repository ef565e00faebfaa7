#pragma once
// The store street's stalls in a headless scene over a fresh save store, with the area manager,
// the store manager and the sound-effect player on a recording device; frames on game time, and
// a restart that keeps the store.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/UserData.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelUpManager.h"
#include "game/presentation/SEManager.h"
#include "game/store/StoreManager.h"
#include "game/store/TheCustomer.h"
#include "game/store/TheStore.h"
#include "scene/store/Stalls.h"
#include "tests/support/SoundGameFixture.h"

namespace store::test {

class StoreFixture : public nf::test::SoundGameFixture {
 protected:
  StoreFixture()
      : SoundGameFixture({.clips = {{"SE/SE_unlocking", 2.0},
                                    {"SE/powerupdrink_popup", 2.0},
                                    {"SE/SE_mixkit_1", 2.0},
                                    {"SE/SE_Click_1", 2.0}},
                          .seed = 11}) {}

  // A new scene as a launch builds it, past its first frame; `beforeStart` runs once it is built.
  void Launch(const std::function<void()>& beforeStart = [] {}) {
    scene.reset();
    scene = std::make_unique<nf::Scene>();
    scene->CreateObject("AudioManager").AddComponent<SEManager>();
    gm = &scene->CreateObject("GameManager").AddComponent<GameManager>();
    gm->levelUpManager = &scene->CreateObject("LevelUpManager").AddComponent<LevelUpManager>();
    manager = &scene->CreateObject("StoreManager").AddComponent<StoreManager>();
    nf::GameObject& storeRoot = scene->CreateObject("Store");
    storeRoot.transform().SetLocalPosition(nf::Vec3(-45.25f, 0, -58.25f));
    nf::GameObject& hud = scene->CreateObject("Hud");
    BuildStalls(*scene, storeRoot.transform(), hud.transform());
    beforeStart();
    Run(1);
  }
  // A new player on a new device: for tables of cases, each from scratch.
  void Fresh() {
    scene.reset();
    UserData::ResetForTests();
    UserData::Install(store = std::make_shared<nf::MemoryKeyValueStore>());
  }
  // Quits (stalls save their records) and launches again on the same store.
  void Restart() {
    scene->ApplicationQuit();
    Launch();
  }
  void EnterStore() { gm->FinishedInterStoreClick(); }

  // The walker standing at the stall: one call a frame.
  void StandAt(TheStore& stall, int frames, bool dragging = false) {
    for (int i = 0; i < frames; ++i) {
      stall.SetIsNearlyPlayer(true, dragging);
      Run(1);
    }
  }
  int BuyByStanding(TheStore& stall, int limit = 500) {
    int frames = 0;
    while (!stall.isUnlocked && frames < limit) {
      StandAt(stall, 1);
      ++frames;
    }
    return frames;
  }

  // A stall bought in an earlier session, with its levels.
  void SaveBought(int storeIndex, int storeLevel = 1, int speedLevel = 1) {
    UserData::SaveStore(storeIndex, StoreData{1, storeLevel, 0, 0, 0, speedLevel});
  }

  TheStore& Stall(int storeIndex) const {
    nf::GameObject* obj = scene->Find("TheStore[" + std::to_string(storeIndex) + "]");
    EXPECT_NE(obj, nullptr) << storeIndex;
    return *obj->GetComponent<TheStore>();
  }
  size_t CoinObjects() const { return scene->FindAll("Cash3D").size(); }

  GameManager* gm = nullptr;
  StoreManager* manager = nullptr;
};

}  // namespace store::test
