#include "game/flow/TitleManager.h"

#include "game/core/AreaContext.h"

void TitleManager::HideTitle() {
  if (settingButton) settingButton->SetActive(false);
  gameObject().SetActive(false);
}

void TitleManager::ShowSetting(bool show) {
  if (show) {
    if (AreaContext* ctx = AreaContext::Instance()) ctx->LockOnScreenWalker(true);
    if (settingPanel) settingPanel->SetActive(true);
    if (mainFrameScale) mainFrameScale->PlayForward();
    return;
  }
  if (AreaContext* ctx = AreaContext::Instance()) ctx->LockOnScreenWalker(false);
  HideHelp();
  // The panel outlives the overlay (its HUD button opens it during play), so the frame's own
  // tween, not this component, hides it at the end of the reverse animation.
  if (!mainFrameScale) {
    if (settingPanel) settingPanel->SetActive(false);
    return;
  }
  mainFrameScale->OnRewind([panel = settingPanel] {
    if (panel) panel->SetActive(false);
  });
  mainFrameScale->PlayBackwards();
}

void TitleManager::ShowHelp() {
  if (helpCard) helpCard->SetActive(true);
}

void TitleManager::HideHelp() {
  if (helpCard) helpCard->SetActive(false);
}
