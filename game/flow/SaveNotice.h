#pragma once
// The notice that the save store cannot be written (a read-only or full disk): shown for as long
// as it lasts, so the player knows before playing on that this session's progress will not be
// kept, and gone once the store takes writes again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class SaveNotice : public nf::Component {
 public:
  nf::GameObject* notice = nullptr;  // a label, hidden while the store can be written

 protected:
  void Start() override;
  void Update() override;
};
