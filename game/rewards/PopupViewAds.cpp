/*
 * Holds the walkers still while the popup is enabled and raises the bar request if the video
 * succeeds. Closing by button, a failed video and a successful one all end in Close, which frees
 * the walkers.
 */
#include "game/rewards/PopupViewAds.h"

#include "game/ads/AdManager.h"
#include "game/core/AreaContext.h"
#include "game/core/Define.h"
#include "game/presentation/SEManager.h"

void PopupViewAds::OnEnable() {
  // OnButtonViewAds hides the content and Close does not bring it back, so each opening must.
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
  // Subscribed before the request, so that even an immediate answer is heard.
  AdManager::RewardVideoComplete.Subscribe(this, &PopupViewAds::CallbackSuccess);
  if (AdManager* ads = AdManager::Instance())
    ads->ShowRewardVideo();
  else
    CallbackSuccess(false);
}

void PopupViewAds::CallbackSuccess(bool success) {
  AdManager::RewardVideoComplete.Unsubscribe(this, &PopupViewAds::CallbackSuccess);
  if (success)
    if (AreaContext* ctx = AreaContext::Instance()) ctx->OnRequestBar.Raise();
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
  if (AreaContext* ctx = AreaContext::Instance())
    ctx->LockWalkers({SceneType::Farm, SceneType::Store}, isLock);
}
