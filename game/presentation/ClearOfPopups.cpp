#include "game/presentation/ClearOfPopups.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"

void ClearOfPopups::LateUpdate() {
  const bool covered = !scene().FindObjectsOfType<PopupWindow>().empty();
  auto* group = gameObject().GetComponent<nf::CanvasGroup>();
  if (!group) group = &gameObject().AddComponent<nf::CanvasGroup>();
  group->alpha = covered ? 0.f : 1.f;
  group->blocksRaycasts = !covered;
}
