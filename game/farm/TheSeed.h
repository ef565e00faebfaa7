#pragma once
// The plant (or animal) on a planting plot: three looks shown in turn as the plot is seeded,
// watered and harvested, and the bookkeeping of a harvest.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "game/core/FieldType.h"

class TheSeed : public nf::Behaviour {
 public:
  nf::Handle<nf::GameObject> seed;
  // May be absent: a plant without a young look goes straight to ripe.
  nf::Handle<nf::GameObject> littleTree;
  nf::Handle<nf::GameObject> growUpTree;
  FieldType seedType = FieldType::LuaMi;
  bool NeedIgnoreWatering = false;

  void Seeding();
  void GrowingUp();
  void ForceShowLitteTree();
  void ForceGrowUp();
  void Clearing(FieldType seedType, bool isStaff);

 private:
  // The uniform size of a look; the mushroom's are half as big.
  float Size(float full) const;
  // A new step replaces whatever the previous one still had pending.
  void Interrupt();
  nf::Routine SeedingSequence();
  nf::Routine GrowingUpSequence();
};
