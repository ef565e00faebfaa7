/*
 * Runs a cycle of waiting, box, popup, video and timed offer. Entering the store places a box if
 * needShowGift is set; the box then expires, is left behind or opens the popup. A successful video
 * starts the offer, which Update counts down and EndOffer undoes. Refusal, failure, expiry and the
 * offer's end go through CallNextGift, whose routine sets needShowGift again after a wait.
 */
#include "game/rewards/GiftBoxManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ads/AdManager.h"
#include "game/core/AreaContext.h"
#include "game/core/Define.h"
#include "game/core/UserData.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"
#include "game/rewards/GiftBox.h"
#include "game/store/TheSecurity.h"

namespace {

constexpr float kEffectGrow = 0.35f;

void LockStoreWalker(bool isLock) {
  if (AreaContext* ctx = AreaContext::Instance()) ctx->LockWalkers({SceneType::Store}, isLock);
}

void Play(const nf::TweenRef& tween, bool forward) {
  if (!tween) return;
  if (forward)
    tween->PlayForward();
  else
    tween->PlayBackwards();
}

}  // namespace

void GiftBoxManager::Start() {
  if (AreaContext* ctx = AreaContext::Instance()) {
    ctx->OnSwitchScene.Subscribe(this, &GiftBoxManager::SwitchScene);
    // Remembered so that OnDestroy looks for the context only if the subscription was made.
    listening_ = true;
  }
}

void GiftBoxManager::OnDestroy() {
  if (listening_)
    if (AreaContext* ctx = AreaContext::InstanceIfAny())
      ctx->OnSwitchScene.Unsubscribe(this, &GiftBoxManager::SwitchScene);
  // The reward event is static: it outlives the manager.
  AdManager::RewardVideoComplete.Unsubscribe(this, &GiftBoxManager::CallbackSuccess);
}

// --- The box on the street ----------------------------------------------------------------

void GiftBoxManager::SwitchScene(SceneType scene) {
  // Read on each switch, so a player who reaches the level can find a box at the next store entry.
  if (UserData::GameLevel < kFromLevel) return;
  GiftBox* box = giftBox.Get();
  if (scene == SceneType::Store) {
    if (needShowGift) ShowGift();
  } else if (box && box->gameObject().activeSelf() && !box->wasShowPopup) {
    HideGift();
    CallNextGift();
  }
}

void GiftBoxManager::ShowGift() {
  needShowGift = false;
  GiftBox* box = giftBox.Get();
  if (!box) return;
  // The box stands on a grid with a spacing of 9: a = 1 and b = 2 give x = -4 and z = 9.
  const int a = nf::Random::Range(0, 3), b = nf::Random::Range(0, 3);
  box->transform().SetLocalPosition(
      nf::Vec3(9.f * static_cast<float>(a) - 13.f, 1.3f, 9.f * static_cast<float>(b) - 9.f));
  box->Appear();
  StartRoutine(GiftExpiry());
}

nf::Routine GiftBoxManager::GiftExpiry() {
  co_await nf::Wait(kBoxLife);
  // Opening the box cancels this wait; its shrink alone does not.
  if (GiftBox* box = giftBox.Get(); box && box->wasShowPopup) co_return;
  HideGift();
  CallNextGift();
}

void GiftBoxManager::HideGift() {
  if (GiftBox* box = giftBox.Get()) box->gameObject().SetActive(false);
}

void GiftBoxManager::CallNextGift() { StartRoutine(NextGift()); }

nf::Routine GiftBoxManager::NextGift() {
  co_await nf::Wait(kNextGiftWait);
  // Only marks a box as due. It appears at the next switch to the store, not under a player
  // already standing there.
  needShowGift = true;
}

// --- The popup ----------------------------------------------------------------------------

void GiftBoxManager::ShowPopup() {
  PlaySE(Define::SE_POPUP);
  LockStoreWalker(true);
  // Ends the box's expiry wait, which would otherwise hide the box and queue another while the
  // popup is open. From here the popup's outcome restarts the cycle.
  StopAllRoutines();
  // Must keep its value until the offer ends: ShowOffer starts the guard or the speed-up by it,
  // and EndOffer uses it to know which one to undo.
  isCallSecurity = nf::Random::Range(0, 100) > 50;
  SetActive(policeGroup, isCallSecurity);
  SetActive(speedUpGroup, !isCallSecurity);
  SetActive(giftPopupUI, true);
}

void GiftBoxManager::OnButtonOKClicked() {
  PlaySE(Define::SE_BUTTON);
  // A second tap while the video loads keeps one answer.
  AdManager::RewardVideoComplete.Unsubscribe(this, &GiftBoxManager::CallbackSuccess);
  AdManager::RewardVideoComplete.Subscribe(this, &GiftBoxManager::CallbackSuccess);
  // Set before the request, because CallbackSuccess ignores an answer while this is false. The
  // direct failure call below would then leave the popup open and the walker locked.
  waitingVideo_ = true;
  if (AdManager* ads = AdManager::Instance())
    ads->ShowRewardVideo();
  else
    CallbackSuccess(false);
}

void GiftBoxManager::OnClosePopupClicked() {
  PlaySE(Define::SE_BUTTON);
  CallNextGift();
  Close();
}

void GiftBoxManager::CallbackSuccess(bool success) {
  // The event is shared with other users of rewarded videos, so staying subscribed would deliver
  // their answers here too.
  AdManager::RewardVideoComplete.Unsubscribe(this, &GiftBoxManager::CallbackSuccess);
  // One request, one answer.
  if (!waitingVideo_) return;
  waitingVideo_ = false;
  nf::Log::Write(std::string("### GiftBoxManager Reward call back ") +
                 (success ? "True" : "False"));
  // Only a failure queues the next box now; after a success EndOffer does it, so no box falls due
  // during the offer.
  if (success)
    StartOffer();
  else
    CallNextGift();
  Close();
}

void GiftBoxManager::Close() {
  needShowGift = false;
  SetActive(giftPopupUI, false);
  LockStoreWalker(false);
}

// --- The offer ----------------------------------------------------------------------------

void GiftBoxManager::StartOffer() {
  ShowOffer();
  UserData::SaveTimeOfKey(KeyOfferTime, DateTime::Now());
  // Read back from the save, so the countdown runs from the stored value.
  lastFeedTime = UserData::LoadTimeOfKey(KeyOfferTime);
  isStartOffer = true;
  isWaitingDone = false;
  if (nf::Sprite* icon = offerIcon.Get())
    icon->spriteName = isCallSecurity ? IconSecurity : IconSpeedUp;
  if (timeText) timeText->text = FormatMinutesSeconds(WaitingTime);
  Play(timeGroupMoving, true);
  // The icon follows its group by 0.2 s; EndOffer plays both backwards in the opposite order.
  Invoke([this] { Play(offerIconScale, true); }, kIconStep);
}

void GiftBoxManager::ShowOffer() {
  if (isCallSecurity) {
    PlaySE(AudioName::ETFX_EXPLOSION_SPARKLE2);
    if (TheSecurity* guard = theSecurity.Get()) {
      // The box is hidden by now, but its transform still holds the place where it stood. Without
      // a box the guard appears where it last was, at the fixed height in both cases.
      nf::Vec3 at = giftBox ? giftBox->transform().position() : guard->transform().position();
      at.y = TheSecurity::kY;
      guard->transform().SetPosition(at);
      guard->gameObject().SetActive(true);
      PlayEffect(at + nf::Vec3(0, kEffectHeight, 0));
    }
    nf::Log::Write("## SHOW SECIRITY");
  } else {
    PlaySE(AudioName::ETFX_SHOOT_MAGIC);
    if (AreaContext* ctx = AreaContext::Instance()) ctx->SetSpeedUp(true);
  }
}

int64_t GiftBoxManager::Remaining() const {
  // Part seconds are dropped from the time elapsed: after 10.7 s, 180 - 10 gives 170. The result
  // goes negative once the offer is overdue.
  return WaitingTime - static_cast<int64_t>(std::trunc(DateTime::Now() - lastFeedTime));
}

void GiftBoxManager::Update() {
  if (!isStartOffer) return;
  // A clock set back before the offer began: its three minutes start again from now.
  if (DateTime::Now() < lastFeedTime) {
    UserData::SaveTimeOfKey(KeyOfferTime, DateTime::Now());
    lastFeedTime = UserData::LoadTimeOfKey(KeyOfferTime);
  }
  const int64_t remaining = Remaining();
  // After a long time in the background the remainder may be -20, for example; the label shows
  // zero and the offer ends in the same frame.
  if (timeText) timeText->text = FormatMinutesSeconds(remaining > 0 ? remaining : 0);
  if (remaining <= 0) EndOffer();
}

void GiftBoxManager::EndOffer() {
  isWaitingDone = true;
  // Stops Update from ending the offer again on the next frame.
  isStartOffer = false;
  Play(offerIconScale, false);
  Invoke([this] { Play(timeGroupMoving, false); }, kIconStep);
  if (isCallSecurity) {
    if (TheSecurity* guard = theSecurity.Get()) {
      PlayEffect(guard->transform().position() + nf::Vec3(0, kEffectHeight, 0));
      guard->gameObject().SetActive(false);
    }
  } else if (AreaContext* ctx = AreaContext::Instance()) {
    ctx->SetSpeedUp(false);
  }
  PlaySE(AudioName::FAILED);
  CallNextGift();
}

void GiftBoxManager::PlayEffect(nf::Vec3 at) {
  nf::GameObject* effect = showSecurityEffect.Get();
  if (!effect) return;
  // An earlier run's completion would otherwise hide the effect while it plays anew.
  nf::Tween::KillAll(*effect);
  effect->transform().SetPosition(at);
  effect->transform().SetLocalScale(nf::Vec3(0.2f));
  effect->SetActive(true);
  nf::Tween::Scale(*effect, nf::Vec3(1.6f), kEffectGrow)
      ->SetEase(nf::Ease::OutCubic)
      ->OnComplete([fx = showSecurityEffect] { SetActive(fx, false); });
}
