/*
 * Looks up the title among its parents at start and hides it on a click, after the base's sound
 * and event.
 */
#include "game/flow/TitleButtonPlay.h"

#include "engine/core/GameObject.h"
#include "game/flow/TitleManager.h"

void TitleButtonPlay::Start() { title = gameObject().GetComponentInParent<TitleManager>(); }

void TitleButtonPlay::OnClick() {
  ButtonAssistant::OnClick();
  if (title) title->HideTitle();
}
