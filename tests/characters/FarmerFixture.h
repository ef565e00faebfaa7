#pragma once
// The farm farmer on a headless patch of farm: a fresh save store, a ground under a main camera
// framed as the game frames the farm, the two drop zones, the barn pad and window, and the
// context button. Frames are 1/60 s of game time; touches go in as the player makes them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/characters/MainPlayer.h"
#include "game/characters/Player.h"
#include "game/core/Tag.h"
#include "game/core/UserData.h"
#include "game/flow/GameManager.h"
#include "game/storage/UIBarnManager.h"
#include "scene/characters/CarriedPieces.h"
#include "scene/characters/FarmPlayer.h"
#include "scene/farm/FarmFields.h"

namespace characters::test {

class FarmerFixture : public ::testing::Test {
 protected:
  // The farm's middle, where the game puts the farm root.
  static inline const nf::Vec3 kFarm{-113.5f, 0.f, -100.25f};
  // Where the farmer starts: local (-8.5, 0, 8.5) of the farm.
  static inline const nf::Vec3 kStart{-122.f, 0.f, -91.75f};

  void SetUp() override {
    nf::Screen::Reset();
    UserData::ResetForTests();
    UserData::Install(store);
  }
  void TearDown() override {
    scene.reset();
    UserData::ResetForTests();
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
    for (int k = 0; k <= static_cast<int>(FieldType::DefaultAll); ++k)
      gm.FruitListNoBody.push_back(CarriedPieceTemplate(static_cast<FieldType>(k)));

    nf::GameObject& ground = scene->CreateObject("Ground", &at);
    ground.tag = Tag::Ground;
    ground.transform().localPosition = kFarm - nf::Vec3(0, 1, 0);
    ground.AddComponent<nf::BoxCollider>(nf::Vec3(0, 0.5f, 0), nf::Vec3(90, 1, 90));

    nf::GameObject& camera = scene->CreateObject("MainCamera", &at);
    camera.tag = "MainCamera";
    camera.transform().localPosition = kFarm + nf::Vec3(0, 30, -30);
    camera.transform().localRotation = nf::EulerDegrees(45, 0, 0);
    camera.AddComponent<nf::Camera>().orthographicSize = 14.5f;

    nf::GameObject& farm = scene->CreateObject("Farm", &at);
    farm.transform().localPosition = kFarm;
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
    player->buttonControlBtn->onClick.Subscribe(player, &Player::OnButtonControlClick);

    root.SetActive(true);
    Run(1);
  }

  nf::GameObject& Marker(const std::string& name, nf::Vec3 at) {
    nf::GameObject& o = scene->CreateObject(name, &scene->Find("Game")->transform());
    o.transform().localPosition = at;
    return o;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene->Frame(1.f / 60.f);
  }
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.f + 0.5f)); }

  void Touch(nf::TouchEvent::Type type, nf::Vec2 at) {
    scene->Service<nf::Input>().Queue({type, at});
  }
  // Finger down at `from`, moved to `to` over a few frames, and left there.
  void Swipe(nf::Vec2 from, nf::Vec2 to) {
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

  std::shared_ptr<nf::MemoryKeyValueStore> store = std::make_shared<nf::MemoryKeyValueStore>();
  std::unique_ptr<nf::Scene> scene;
  Player* player = nullptr;
  MainPlayer* stack = nullptr;
  nf::GameObject* barnZone = nullptr;
  nf::GameObject* noodleZone = nullptr;
  nf::GameObject* barnPad = nullptr;
  UIBarnManager* barnWindow = nullptr;
};

}  // namespace characters::test
