#pragma once
// The produce object of a kind: thrown out of a plot at harvest, a piece of a carried stack, or
// an ingredient laid out in the noodle bar.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"
#include "engine/timing/Ease.h"
#include "game/core/FieldType.h"
#include "game/core/SceneType.h"

namespace nf {
class Rigidbody;
class Transform;
}  // namespace nf

class Fruit : public nf::Behaviour {
 public:
  // Shown as long as the harvest throw: a 1.5 s wait, then a 0.5 s shrink.
  static constexpr float kThrowWait = 1.5f;
  static constexpr float kShrink = 0.5f;

  bool IsFruitOfBar = false;
  FieldType fruitType = FieldType::LuaMi;
  nf::Curve scaleCurve;
  bool isPickedUp = false;
  nf::Handle<nf::Rigidbody> body;

  // Out of the plot at `playerPos`, then to the farmer (or, for a worker's harvest, away).
  void ThuHoach(nf::Vec3 playerPos, FieldType seedType, bool isStaff);
  // Picked up in the bar onto `target`, under `newParent`.
  void PickTo(nf::Vec3 target, nf::Transform* newParent);
  void SetIskinamatic();

 protected:
  void Awake() override;

 private:
  nf::Routine ThrowSequence(bool isStaff, SceneType area);
};
