/*
 * Fills one shared notice with either a lock or an unlock text, freezes the on-screen walker and
 * shows it. The two unlock flags carry the difference over to the OK handler, which opens the
 * level-up popup after an unlock and merely closes after a lock.
 */
#include "game/flow/AreaStatusNotify.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/Define.h"
#include "game/core/Texts.h"
#include "game/flow/GameManager.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"

void AreaStatusNotify::Start() {
  // Other languages keep the font the labels already have.
  if (!Define::IsJapanese()) return;
  AreaContext* ctx = AreaContext::Instance();
  if (!ctx) return;
  for (const auto& label : {titleText, messageText})
    if (label) label->fontPath = ctx->japaneseFont;
}

void AreaStatusNotify::ShowRanchLock() {
  Show(Texts::RanchLockTitle, Texts::RanchLockMessage);
  PlaySE(Define::SE_POPUP);
}

void AreaStatusNotify::ShowSeaLock() {
  Show(Texts::SeaLockTitle, Texts::SeaLockMessage);
  PlaySE(Define::SE_POPUP);
}

// An unlock notice is silent: the sound comes with its OK, as the level-up popup opens.
void AreaStatusNotify::ShowRanchUnlocked() {
  isUnlockedRanchArea = true;
  Show(Texts::NewAreaTitle, Texts::RanchUnlocked);
}

void AreaStatusNotify::ShowSeaUnlocked() {
  isUnlockedSeaArea = true;
  Show(Texts::NewAreaTitle, Texts::SeaUnlocked);
}

void AreaStatusNotify::Show(const LocalText& title, const LocalText& message) {
  if (titleText) titleText->text = title.Get();
  if (messageText) messageText->text = message.Get();
  if (AreaContext* ctx = AreaContext::Instance()) ctx->LockOnScreenWalker(true);
  gameObject().SetActive(true);
}

void AreaStatusNotify::OnButtonOKClicked() {
  if (isUnlockedRanchArea || isUnlockedSeaArea) {
    // Both flags are cleared here because the same object serves the next notice; a flag left set
    // would make OK on a lock notice open the level-up popup.
    isUnlockedRanchArea = false;
    isUnlockedSeaArea = false;
    PlaySE(AudioName::POWERUPDRINK_POPUP);
    if (GameManager* gm = GameManager::Instance()) gm->ShowLevelUpPopUp();
  } else {
    PlaySE(Define::SE_BUTTON);
  }
  // Both branches come through here, so the walker locked in Show is released whichever notice was
  // open.
  if (AreaContext* ctx = AreaContext::Instance()) ctx->LockOnScreenWalker(false);
  gameObject().SetActive(false);
}
