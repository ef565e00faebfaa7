#include "game/presentation/ClearOfPopups.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"

void ClearOfPopups::Awake() {
  group_ = gameObject().GetComponent<nf::CanvasGroup>();
  if (!group_) group_ = &gameObject().AddComponent<nf::CanvasGroup>();
}

void ClearOfPopups::LateUpdate() {
  const bool covered = scene().FindObjectOfType<PopupWindow>() != nullptr;
  group_->alpha = covered ? 0.f : 1.f;
  group_->blocksRaycasts = !covered;
}
