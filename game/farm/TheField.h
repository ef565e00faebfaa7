#pragma once
// A purchasable patch of one producing kind: hidden until the game level nears its own, bought
// coin by coin while a farmer stands next to it, then carrying its planting plots.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "game/core/FieldData.h"
#include "game/core/FieldType.h"
#include "game/core/LandStatus.h"

namespace nf {
class BoxCollider;
class Label;
class Sprite;
}  // namespace nf
class TheFieldGroupStatus;
class TheLand;

class TheField : public nf::Behaviour {
 public:
  static constexpr const char* kLandTemplate = "Prefabs/FARM/TheLand";

  int MyLevel = 1;
  FieldType fieldType = FieldType::LuaMi;
  int fieldIndex = 0;
  int unlockPrice = 0;
  int priceInit = 0;
  std::shared_ptr<FieldData> data;
  int landAmount = 0;
  bool isUnlocked = false;
  bool IsActive = false;
  std::string dataKey;
  std::vector<nf::Handle<TheLand>> LandList;
  nf::Handle<TheFieldGroupStatus> theFieldGroupStatus;
  bool isSpeedUp = false;
  bool isUnlockingSE = false;

  nf::Handle<nf::GameObject> lockGroup;
  nf::Handle<nf::GameObject> priceGroup;
  nf::Handle<nf::Label> priceLabel;
  nf::Handle<nf::Sprite> circleFill;
  nf::Handle<nf::GameObject> landView;
  // Sea grounds: entry 0 for an even fieldIndex, 1 for an odd one.
  std::array<nf::Handle<nf::GameObject>, 2> seaView;
  nf::Handle<nf::GameObject> speedUpEffect;

  // One payment step; the farmers call it every frame they stand within reach.
  void SetIsNearlyPlayer(bool isNear);
  LandStatus GetLandStatus() const;
  void CheckSeedingALL();
  void CheckGrowUpALL();
  void CheckClearALL();

  // The full price of a field of this level.
  static int PriceOfLevel(int level) { return level * 150 - 50; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Listen();
  void OnUpdateGameLevel(int level);
  void OnSpeedUp(bool value);
  void CheckLevel(bool onCreation);
  void LoadInit();
  void UnlockField();
  void GenerateLand(int amount, bool showAnimation);
  void PlaceAnimal();
  void ShowSpeedUp();
  void UpdatePriceView();
  void StopUnlockingSE();
  void SaveAll();
  bool WorksLands() const { return IsActive && isUnlocked && theFieldGroupStatus; }
  nf::GameObject* Ground() const;

  nf::BoxCollider* volume_ = nullptr;
  // The volume the scene gave a bought field; a locked one is shrunk to the price spot.
  nf::Vec3 sceneVolumeSize_{1.f};
  bool started_ = false;
};
