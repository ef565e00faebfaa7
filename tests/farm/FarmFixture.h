#pragma once
// The farm's fields in a headless scene over a fresh save store, with the area context, the
// sound-effect player on a recording device and a farmer to throw produce at; frames on game
// time, and a restart that keeps the store.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/characters/Player.h"
#include "game/core/AreaContext.h"
#include "game/farm/TheField.h"
#include "game/farm/TheFieldGroupStatus.h"
#include "game/farm/TheLand.h"
#include "game/presentation/SEManager.h"
#include "scene/farm/FarmFields.h"
#include "tests/support/SoundGameFixture.h"

namespace farm::test {

class FarmFixture : public nf::test::SoundGameFixture {
 protected:
  FarmFixture()
      : SoundGameFixture(
            {.clips = {{"SE/SE_unlocking", 2.0}, {"SE/item_unlock", 2.0}, {"SE/buble02", 2.0}},
             .seed = 7}) {}

  // A new scene, as a launch builds it, past its first frame. `extra(scene, farmRoot)` adds to
  // the farm before the scene starts.
  template <typename Extra>
  void Launch(Extra extra) {
    scene.reset();
    scene = std::make_unique<nf::Scene>();
    nf::GameObject& audio = scene->CreateObject("AudioManager");
    audio.AddComponent<SEManager>();
    gameManager = &scene->CreateObject("GameManager").AddComponent<AreaContext>();
    nf::GameObject& farm = scene->CreateObject("Farm");
    farm.transform().SetLocalPosition(nf::Vec3(-113.5f, 0, -100.25f));
    farmer = &scene->CreateObject("Player", &farm.transform()).AddComponent<Player>();
    farmer->transform().SetLocalPosition(nf::Vec3(-8.5f, 0, 8.5f));
    BuildFarmFields(*scene, farm.transform());
    extra(*scene, farm.transform());
    Run(1);
  }
  void Launch() {
    Launch([](nf::Scene&, nf::Transform&) {});
  }
  // Quits (fields save their records) and launches again on the same store.
  template <typename Extra>
  void Restart(Extra extra) {
    scene->ApplicationQuit();
    Launch(extra);
  }
  void Restart() {
    Restart([](nf::Scene&, nf::Transform&) {});
  }

  // A farmer standing next to the field: two payment steps a frame, as his two passes give.
  void StandAt(TheField& field, int frames) {
    for (int i = 0; i < frames; ++i) {
      field.SetIsNearlyPlayer(true);
      field.SetIsNearlyPlayer(true);
      Run(1);
    }
  }
  // Stands there until it is bought (or `limit` frames pass).
  int BuyByStanding(TheField& field, int limit = 2000) {
    int frames = 0;
    while (!field.isUnlocked && frames < limit) {
      StandAt(field, 1);
      ++frames;
    }
    return frames;
  }

  TheField& Field(const std::string& dataKey) const {
    nf::GameObject* obj = scene->Find(dataKey);
    EXPECT_NE(obj, nullptr) << dataKey;
    return *obj->GetComponent<TheField>();
  }
  TheFieldGroupStatus& Group(FieldType kind) const {
    return *scene->Find("FieldGroup_" + std::string(FieldTypeName(kind)))
                ->GetComponent<TheFieldGroupStatus>();
  }
  static std::vector<LandStatus> Statuses(const TheField& field) {
    std::vector<LandStatus> out;
    for (const auto& land : field.LandList) out.push_back(land->landStatus);
    return out;
  }

  std::vector<std::string> Played(Request::Kind kind = Request::Kind::Play) const {
    std::vector<std::string> out;
    for (const Request& r : Requests(kind)) out.push_back(r.clip);
    return out;
  }

  AreaContext* gameManager = nullptr;
  Player* farmer = nullptr;
};

}  // namespace farm::test
