#pragma once
// One topping piece in the case. A piece of a good the player has not unlocked leaves the case
// as it is made; bean sprouts and the rare toppings are always there. Dropped on the bowl it
// scores if wanted and falls onto the noodles; dropped elsewhere it goes back to its place.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"
#include "game/core/FieldType.h"

class NguyenLieu : public nf::Behaviour {
 public:
  FieldType fruitType = FieldType::Gia;
  nf::Vec3 initPos{0.f};
  nf::Handle<nf::GameObject> parrent;
  // Decoration only: no part in the logic.
  bool isParticle = false;

  // Whether a piece of this kind belongs in the case with what the save store holds now.
  static bool IsAvailable(FieldType kind);

  void UnSelectRightPlace();
  void UnSelectPutBack();

 protected:
  void Awake() override;
};
