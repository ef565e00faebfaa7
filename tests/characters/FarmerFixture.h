#pragma once
// The farm farmer on a headless patch of farm: a fresh save store, a ground under a main camera
// framed as the game frames the farm, the two drop zones, the barn pad and window, and the
// context button. Frames are 1/60 s of game time; touches go in as the player makes them.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/characters/MainPlayer.h"
#include "game/characters/Player.h"
#include "game/core/Goods.h"
#include "game/core/UserData.h"
#include "game/flow/GameManager.h"
#include "game/storage/UIBarnManager.h"
#include "scene/characters/CarriedPieces.h"
#include "scene/characters/FarmPlayer.h"
#include "scene/farm/FarmFields.h"
#include "tests/support/GameFixture.h"

namespace characters::test {

class FarmerFixture : public nf::test::GameFixture<> {
 protected:
  // The farm's middle, where the game puts the farm root.
  static inline const nf::Vec3 kFarm{-113.5f, 0.f, -100.25f};
  // Where the farmer starts: local (-8.5, 0, 8.5) of the farm.
  static inline const nf::Vec3 kStart{-122.f, 0.f, -91.75f};

  void SetUp() override {
    nf::Screen::Reset();
    GameFixture::SetUp();
  }

  // Builds the farm around the farmer (with the farm's fields when asked) and runs its first
  // frame. Zones and pad start far away.
  void Launch(bool withFields = false) {
    scene = std::make_unique<nf::Scene>();
    scene->MakeCurrent();
    nf::GameObject& root = scene->CreateObject("Game");
    root.SetActive(false);
    nf::Transform& at = root.transform();

    auto& gm = scene->CreateObject("GameManager", &at).AddComponent<GameManager>();
    for (const Good& good : Goods::All()) gm.FruitListNoBody.emplace_back(good.pieceTemplate);

    AddGroundAndCamera(at, kFarm, 90);

    nf::GameObject& farm = scene->CreateObject("Farm", &at);
    farm.transform().SetLocalPosition(kFarm);
    if (withFields) BuildFarmFields(*scene, farm.transform());
    player = &BuildFarmPlayer(*scene, farm.transform());
    stack = player->mainPlayer.Get();

    barnZone = &Marker("centerOfZoneSendToBarn", kFar);
    noodleZone = &Marker("centerOfZoneSendToNhaMayMi", kFar + nf::Vec3(0, 0, 40));
    barnPad = &Marker("storeOfFarmTrigger", kFar + nf::Vec3(0, 0, 80));
    player->centerOfZoneSendToBarn = barnZone;
    player->centerOfZoneSendToNhaMayMi = noodleZone;
    player->storeOfFarmTrigger = barnPad;
    nf::GameObject& window = scene->CreateObject("uIBarnManager", &at);
    window.SetActive(false);
    barnWindow = &window.AddComponent<UIBarnManager>();
    player->uIBarnManager = barnWindow;
    nf::GameObject& button = scene->CreateObject("buttonControl", &at);
    button.SetActive(false);
    player->buttonControl = &button.AddComponent<nf::Sprite>();
    player->buttonControlBtn = &button.AddComponent<nf::Button>();
    player->buttonControlBtn->onClick.Subscribe<Farmer>(player, &Farmer::OnButtonControlClick);

    root.SetActive(true);
    Run(1);
  }

  nf::GameObject& Marker(const std::string& name, nf::Vec3 at) {
    nf::GameObject& o = scene->CreateObject(name, &scene->Find("Game")->transform());
    o.transform().SetLocalPosition(at);
    return o;
  }

  nf::Vec3 Position() const { return player->transform().position(); }
  void PlaceFarmer(nf::Vec3 world) { player->transform().SetPosition(world); }

  // Pieces on the farmer's back that are shown.
  int ShownPieces() const {
    int shown = 0;
    for (nf::Transform* t : stack->stackParrent->transform().children())
      if (t->gameObject().activeSelf() && !t->gameObject().destroyed()) ++shown;
    return shown;
  }

  static inline const nf::Vec3 kFar{-60.f, 0.f, -40.f};

  Player* player = nullptr;
  MainPlayer* stack = nullptr;
  nf::GameObject* barnZone = nullptr;
  nf::GameObject* noodleZone = nullptr;
  nf::GameObject* barnPad = nullptr;
  UIBarnManager* barnWindow = nullptr;
};

}  // namespace characters::test
