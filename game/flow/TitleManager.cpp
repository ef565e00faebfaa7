#include "game/flow/TitleManager.h"

#include "game/core/DelayMethod.h"
#include "game/store/PlayerStore.h"
#include "game/flow/SetLockOtherTouch.h"

void TitleManager::HideTitle() {
  if (settingButton) settingButton->SetActive(false);
  gameObject().SetActive(false);
}

void TitleManager::ShowSetting(bool show) {
  if (show) {
    SetLockOtherTouch(true, playerStore.Get());
    if (settingPanel) settingPanel->SetActive(true);
    if (mainFrameScale) mainFrameScale->PlayForward();
    return;
  }
  SetLockOtherTouch(false, playerStore.Get());
  if (mainFrameScale) mainFrameScale->PlayBackwards();
  const float closing = mainFrameScale ? mainFrameScale->Duration() : 0.f;
  DelayMethod(this, closing, [panel = settingPanel] {
    if (panel) panel->SetActive(false);
  });
}
