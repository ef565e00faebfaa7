#pragma once
// The name plate under a topping in the case, in the player's language set.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/TextMesh.h"
#include "game/core/FieldType.h"

class NguyenLieuTag : public nf::Component {
 public:
  FieldType fruitType = FieldType::Gia;
  nf::Handle<nf::TextMesh> textMesh, textMeshJP;

 protected:
  void Awake() override;
};
