#include "game/tutorial/LandHint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HintMarker.h"
#include "game/core/LandStatus.h"
#include "game/farm/TheField.h"
#include "game/farm/TheLand.h"

void LandHint::LateUpdate() {
  auto* hint = gameObject().GetComponent<nf::HintMarker>();
  TheField* f = field.Get();
  if (!hint || !f) return;
  // A plot in the field's own status is one the step has not reached yet.
  const LandStatus step = f->GetLandStatus();
  nf::GameObject* next = &f->gameObject();
  for (const auto& land : f->LandList)
    if (land && step != LandStatus::None && land->landStatus == step) {
      next = &land->gameObject();
      break;
    }
  hint->target = next;
}
