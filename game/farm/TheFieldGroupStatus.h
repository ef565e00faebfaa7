#pragma once
// All fields of one kind: what the kind needs next (seeding, watering, harvest) over every plot
// of the group, and the last few plots of a step done by the group itself.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "game/core/FieldType.h"
#include "game/core/LandStatus.h"

class TheField;
class TheLand;

class TheFieldGroupStatus : public nf::Behaviour {
 public:
  // Plots are collected this long after start, once the fields have loaded theirs.
  static constexpr float kCollectDelay = 1.f;

  // In the order the workers walk them.
  std::vector<nf::Handle<TheField>> FieldList;
  std::vector<nf::Handle<TheLand>> LandListAll;
  FieldType fieldType = FieldType::LuaMi;
  nf::Handle<nf::GameObject> fieldInfo;
  bool wasShowInfo = false;

  LandStatus GetLandStatus() const;
  LandStatus GetLandStatusWithPlayer() const;
  void AddMoreLand(TheLand& land);
  void ShowFieldInfo(bool value);
  bool CanBuyStaff();

  void CheckNeedSeedingAllRest();
  void CheckNeedGrowUpAllReset();
  void CheckNeedClearAllRest();
  void SeedingAllRest();
  void GrowUpAllRest();
  void ClearAllRest();

  // Whether a group of n plots with k already in the target status finishes the rest itself.
  static bool ShouldFinishRest(int n, int k);

 protected:
  void Start() override;

 private:
  struct Counts {
    int clear = 0, haveSeed = 0, growUp = 0;
  };
  Counts Count() const;
  void CollectLands();
};
