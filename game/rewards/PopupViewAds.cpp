#include "game/rewards/PopupViewAds.h"

#include "game/ads/AdManager.h"
#include "game/characters/Player.h"
#include "game/core/Define.h"
#include "game/flow/GameManager.h"
#include "game/presentation/SEManager.h"
#include "game/store/PlayerStore.h"

void PopupViewAds::OnEnable() {
  if (mainChild) mainChild->SetActive(true);
  LockWalkers(true);
}

void PopupViewAds::OnDestroy() {
  // The reward event is static: it outlives the popup.
  AdManager::RewardVideoComplete.Unsubscribe(this, &PopupViewAds::CallbackSuccess);
}

void PopupViewAds::OnButtonViewAds() {
  PlaySE(Define::SE_BUTTON);
  if (mainChild) mainChild->SetActive(false);
  AdManager::RewardVideoComplete.Subscribe(this, &PopupViewAds::CallbackSuccess);
  if (AdManager* ads = AdManager::Instance())
    ads->ShowRewardVideo();
  else
    CallbackSuccess(false);
}

void PopupViewAds::CallbackSuccess(bool success) {
  AdManager::RewardVideoComplete.Unsubscribe(this, &PopupViewAds::CallbackSuccess);
  if (success) GameManager::Instance()->OnButtonBarClick();
  Close();
}

void PopupViewAds::OnButtonClosePopupClick() {
  PlaySE(Define::SE_BUTTON);
  Close();
}

void PopupViewAds::Close() {
  LockWalkers(false);
  gameObject().SetActive(false);
}

void PopupViewAds::LockWalkers(bool isLock) {
  if (Player* farmer = Player::Instance()) farmer->IsOtherPopUp = isLock;
  if (playerStore) playerStore->IsOtherPopUp = isLock;
}
