#pragma once
// A delivery car: it waits at its stop, loads a batch from its area's barn, drives off screen,
// hands the batch to the store counts and comes back from the other side, for the whole game.
// The three area cars differ only in the goods they carry and the size of the noodle batch.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"
#include "engine/timing/Ease.h"
#include "engine/timing/Routine.h"
#include "engine/timing/Tween.h"
#include "game/core/FieldType.h"
#include "game/core/SavedValue.h"

class DeliveryCar : public nf::Behaviour {
 public:
  nf::Curve movingOutCurve, movingInCurve;
  // Crates on the car: forward they appear, backward they vanish.
  std::vector<nf::TweenRef> BoxList;
  // In the car's parent space.
  const nf::Vec3 inPos{-80, 0, 20.5f};
  const nf::Vec3 centerPos{-11, 0, 20.5f};
  const nf::Vec3 outPos{50, 0, 20.5f};
  const nf::Vec3 outPos2{100, 0, 20.5f};
  bool NeedMoving = false;
  float waitingTime = 3.5f;

  nf::Routine CarSequence();
  void CheckNeedMoving();
  void GiaoChoCuaHang();
  void UpdateGameLevel(int level);

 protected:
  // One kind the car carries, from its barn count to its store count (the goods table's), and
  // the car's load of it.
  struct Cargo {
    FieldType kind;
    int32_t& load;
  };
  DeliveryCar(SavedValue<int32_t>& barnLevel, std::vector<Cargo> cargo);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void PlayCrates(bool forward);

  SavedValue<int32_t>& barnLevel_;
  std::vector<Cargo> cargo_;
};
