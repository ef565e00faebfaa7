/*
 * Passes the click on to the title; the close button asks it to hide the panel, the other to show
 * it.
 */
#include "game/flow/TitleButtonSetting.h"

#include "game/flow/TitleManager.h"

void TitleButtonSetting::OnClick() {
  ButtonAssistant::OnClick();
  if (title) title->ShowSetting(!IsCloseButton);
}
