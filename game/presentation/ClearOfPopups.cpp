/*
 * Checks each frame whether a popup or the title is in sight and sets its own canvas group to
 * match, hiding the widget and its touches together.
 */
#include "game/presentation/ClearOfPopups.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"

void ClearOfPopups::Awake() { group_ = &gameObject().AddComponent<nf::CanvasGroup>(); }

void ClearOfPopups::Start() {
  if (!playOnly) return;
  if (auto* title = scene().FindObjectOfType<TitleOverlay>(true)) title_ = &title->gameObject();
}

void ClearOfPopups::LateUpdate() {
  // Without playOnly title_ stays empty, so only popups count.
  const bool covered =
      (title_ && title_->activeInHierarchy()) || scene().FindObjectOfType<PopupWindow>() != nullptr;
  group_->alpha = covered ? 0.f : 1.f;
  group_->blocksRaycasts = !covered;
}
