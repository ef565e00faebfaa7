#include "game/flow/TitleManager.h"

#include "game/core/AreaContext.h"
#include "game/core/DelayMethod.h"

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
  if (mainFrameScale) mainFrameScale->PlayBackwards();
  const float closing = mainFrameScale ? mainFrameScale->Duration() : 0.f;
  DelayMethod(this, closing, [panel = settingPanel] {
    if (panel) panel->SetActive(false);
  });
}
