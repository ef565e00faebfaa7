#include "game/flow/AreaStatusNotify.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/Define.h"
#include "game/flow/PlayerStore.h"
#include "game/flow/SetLockOtherTouch.h"
#include "game/presentation/SEManager.h"

void AreaStatusNotify::ShowRanchLock() {
  if (Define::IsJapanese())
    ShowLock("牧場エリア", "Level7でアンロックされます。");
  else
    ShowLock("牧场", "解锁于等级7");
}

void AreaStatusNotify::ShowSeaLock() {
  if (Define::IsJapanese())
    ShowLock("海エリア", "Level11でアンロックされます。");
  else
    ShowLock("海域", "解锁于等级11");
}

void AreaStatusNotify::ShowLock(const char* title, const char* message) {
  if (titleText) titleText->text = title;
  if (messageText) messageText->text = message;
  SetLockOtherTouch(true, playerStore.Get());
  gameObject().SetActive(true);
  if (SEManager* se = SEManager::Instance()) se->PlaySE(Define::SE_POPUP);
}

void AreaStatusNotify::OnButtonOKClicked() {
  if (SEManager* se = SEManager::Instance()) se->PlaySE(Define::SE_BUTTON);
  SetLockOtherTouch(false, playerStore.Get());
  gameObject().SetActive(false);
}
