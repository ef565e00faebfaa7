#pragma once
// The storage areas as the player meets them: the farm and ranch with their barns, factories and
// cars, the shared popups on a canvas, the area context and the two farmers, over a fresh save
// store; frames of 1/60 s of game time.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/characters/Player.h"
#include "game/characters/RanchPlayer.h"
#include "game/core/AreaContext.h"
#include "game/core/UserData.h"
#include "scene/storage/StorageScene.h"
#include "tests/support/GameFixture.h"

namespace storage::test {

class StorageFixture : public nf::test::GameFixture<> {
 protected:
  StorageFixture() : GameFixture(11) {}

  // Builds the areas (again, for a restart) and runs the first frame.
  void Build() {
    scene.reset();
    scene = std::make_unique<nf::Scene>();
    scene->MakeCurrent();
    nf::GameObject& root = scene->CreateObject("Game");
    root.SetActive(false);
    gameManager =
        &scene->CreateObject("GameManager", &root.transform()).AddComponent<AreaContext>();
    nf::GameObject& hud = scene->CreateObject("Hud", &root.transform());
    hud.AddComponent<nf::Canvas>();
    nf::GameObject& farm = scene->CreateObject("Farm", &root.transform());
    farm.transform().SetLocalPosition(nf::Vec3(-113.5f, 0, -100.25f));
    nf::GameObject& ranch = scene->CreateObject("Ranch", &root.transform());
    ranch.transform().SetLocalPosition(nf::Vec3(-313.5f, 0, -101.75f));
    player = &scene->CreateObject("Player", &root.transform()).AddComponent<Player>();
    ranchPlayer =
        &scene->CreateObject("RanchPlayer", &root.transform()).AddComponent<RanchPlayer>();
    BuildFarmStorage(*scene, farm.transform(), hud.transform());
    BuildRanchStorage(*scene, ranch.transform(), hud.transform());
    root.SetActive(true);
    Run(1);
  }

  template <typename T>
  T& Get(const char* name) const {
    nf::GameObject* obj = scene->Find(name);
    EXPECT_NE(obj, nullptr) << name;
    return *obj->GetComponent<T>();
  }
  nf::Vec3 WorldOf(const char* name) const { return scene->Find(name)->transform().position(); }

  AreaContext* gameManager = nullptr;
  Player* player = nullptr;
  RanchPlayer* ranchPlayer = nullptr;
};

}  // namespace storage::test
