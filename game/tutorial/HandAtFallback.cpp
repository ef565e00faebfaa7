/*
 * Each frame compares the hint's tap target with its fallback and hangs the hand under the
 * matching parent, home being the one it woke under.
 */
#include "game/tutorial/HandAtFallback.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HintMarker.h"

void HandAtFallback::Awake() {
  if (nf::Transform* parent = transform().parent()) home_ = &parent->gameObject();
}

void HandAtFallback::LateUpdate() {
  const auto* hint = gameObject().GetComponent<nf::HintMarker>();
  nf::GameObject* fallback = atFallback.Get();
  if (!hint || !fallback || !home_) return;
  const bool toFallback = hint->fallback && &hint->TapTarget() == hint->fallback.Get();
  nf::GameObject& parent = toFallback ? *fallback : *home_;
  // Reparents only when the parent changes.
  if (transform().parent() != &parent.transform())
    transform().SetParent(&parent.transform(), false);
}
