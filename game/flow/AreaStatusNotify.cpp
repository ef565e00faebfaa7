#include "game/flow/AreaStatusNotify.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/Define.h"
#include "game/flow/GameManager.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"

void AreaStatusNotify::Start() {
  if (!Define::IsJapanese()) return;
  AreaContext* ctx = AreaContext::Instance();
  if (!ctx) return;
  for (const auto& label : {titleText, messageText})
    if (label) label->fontPath = ctx->japaneseFont;
}

void AreaStatusNotify::ShowRanchLock() {
  if (Define::IsJapanese())
    Show("牧場エリア", "Level7でアンロックされます。");
  else
    Show("牧场", "解锁于等级7");
  PlaySE(Define::SE_POPUP);
}

void AreaStatusNotify::ShowSeaLock() {
  if (Define::IsJapanese())
    Show("海エリア", "Level11でアンロックされます。");
  else
    Show("海域", "解锁于等级11");
  PlaySE(Define::SE_POPUP);
}

// An unlock notice is silent: the sound comes with its OK, as the level-up popup opens.
void AreaStatusNotify::ShowRanchUnlocked() {
  isUnlockedRanchArea = true;
  if (Define::IsJapanese())
    Show("新しいエリア", "牧場エリアがアンロックされました！");
  else
    Show("NEW AREA", "Ranch area was unlocked");
}

void AreaStatusNotify::ShowSeaUnlocked() {
  isUnlockedSeaArea = true;
  if (Define::IsJapanese())
    Show("新しいエリア", "海エリアがアンロックされました！");
  else
    Show("NEW AREA", "Sea area was unlocked");
}

void AreaStatusNotify::Show(const char* title, const char* message) {
  if (titleText) titleText->text = title;
  if (messageText) messageText->text = message;
  if (AreaContext* ctx = AreaContext::Instance()) ctx->LockOnScreenWalker(true);
  gameObject().SetActive(true);
}

void AreaStatusNotify::OnButtonOKClicked() {
  if (isUnlockedRanchArea || isUnlockedSeaArea) {
    isUnlockedRanchArea = false;
    isUnlockedSeaArea = false;
    PlaySE(AudioName::POWERUPDRINK_POPUP);
    if (GameManager* gm = GameManager::Instance()) gm->ShowLevelUpPopUp();
  } else {
    PlaySE(Define::SE_BUTTON);
  }
  if (AreaContext* ctx = AreaContext::Instance()) ctx->LockOnScreenWalker(false);
  gameObject().SetActive(false);
}
