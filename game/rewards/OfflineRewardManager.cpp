#include "game/rewards/OfflineRewardManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/ads/AdManager.h"
#include "game/core/AreaContext.h"
#include "game/core/CoinLedger.h"
#include "game/core/DateTime.h"
#include "game/core/Define.h"
#include "game/core/Goods.h"
#include "game/core/UserData.h"
#include "game/presentation/SEManager.h"

namespace {

size_t Characters(const std::string& text) {
  // UTF-8: count the bytes that start a character.
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void LockOnScreenWalker(bool isLock) {
  if (AreaContext* ctx = AreaContext::Instance()) ctx->LockOnScreenWalker(isLock);
}

void ShowDragHint() {
  if (AreaContext* ctx = AreaContext::Instance()) ctx->OnRequestDragTUT.Raise(true);
}

bool ShowingAds() {
  AreaContext* ctx = AreaContext::Instance();
  return ctx && ctx->IsShowingAds;
}

}  // namespace

int OfflineRewardManager::Units(double away) {
  const double clamped = std::clamp(away, kMinAway, kMaxAway);
  return static_cast<int>(std::floor(clamped)) / kSecondsPerUnit;
}

int32_t OfflineRewardManager::Bonus(int level, int units) {
  // 64-bit: an edited level must not overflow the product.
  const int64_t bonus = int64_t{level} * (level - 1) * units * 12;
  return static_cast<int32_t>(std::clamp<int64_t>(bonus, 0, INT32_MAX));
}

float OfflineRewardManager::CenterCoinLabel(size_t length) {
  if (length < 4) return 0.f;
  if (length >= 8) return -55.f;
  return -10.f * static_cast<float>(length - 3);
}

// --- Launch, pause, resume, quit ----------------------------------------------------------

void OfflineRewardManager::Start() {
  SetActive(Loading, true);
  StartRoutine(LaunchCover());
}

nf::Routine OfflineRewardManager::LaunchCover() {
  co_await nf::Wait(kCoverSeconds);
  if (nf::GameObject* cover = Loading.Get()) scene().Destroy(*cover);
  IsFirstOpenGame = false;
  CheckReward(0.0);
  if (AdManager* ads = AdManager::Instance()) ads->ShowBanner(true);
}

void OfflineRewardManager::OnApplicationPause(bool paused) {
  if (paused) {
    if (!PopupOpen() && !ShowingAds()) SaveNow();
    return;
  }
  // A resume while the offer is on show must not count the same time away twice.
  if (!IsFirstOpenGame && !ShowingAds() && !PopupOpen()) CheckReward(kResumeThreshold);
}

void OfflineRewardManager::OnApplicationQuit() {
  UserData::Save();
  if (!PopupOpen()) SaveNow();
}

void OfflineRewardManager::SaveNow() {
  UserData::SaveTimeOfKey(Key_Next_Reward_DateTime, DateTime::Now());
}

bool OfflineRewardManager::PopupOpen() const { return content && content->activeSelf(); }

// --- The check ----------------------------------------------------------------------------

void OfflineRewardManager::CheckReward(double threshold) {
  // 1.
  const DateTime now = DateTime::Now();
  const double away = now - UserData::LoadTimeOfKey(Key_Next_Reward_DateTime);
  nf::Log::Write("Offline seconds: " + std::to_string(away));
  // A clock set back: the wait starts again from now instead of from a stamp in the future.
  if (away < 0.0) SaveNow();
  // 2.
  const int level = UserData::GameLevel;
  if (level <= 1 || away <= threshold) {
    if (threshold > 0.0) return;
    LockOnScreenWalker(false);
    ShowDragHint();
    nf::Log::Write("Offline reward -- Not Rewarded " + std::to_string(away / 60.0));
    HidePopup();
    return;
  }
  // 3.
  SetActive(content, true);
  PlaySE(Define::SE_POPUP);
  if (AreaContext* ctx = AreaContext::Instance()) ctx->IsRewardToday = true;
  LockOnScreenWalker(true);
  // 4, 5. The stocks go down when the bonus is taken, so that a popup closed by a kill leaves
  // both for the next launch to offer again.
  units_ = Units(away);
  bonusCoin = Bonus(level, units_);
  // 7, 8.
  if (nf::Label* label = coinText.Get()) {
    label->text = "+" + Define::ConvertCoinView(bonusCoin, 2);
    label->transform().SetLocalPosition(
        nf::WithX(label->transform().localPosition(), CenterCoinLabel(Characters(label->text))));
  }
  // 9.
  SetActive(buttonGet, false);
  Invoke([button = buttonGet] { SetActive(button, true); }, kButtonDelay);
}

void OfflineRewardManager::OnButtonGetClick() {
  if (!PopupOpen()) return;
  PlaySE(Define::SE_BUTTON);
  LockOnScreenWalker(false);
  if (NeedShowTutWhenOpenGame) {
    NeedShowTutWhenOpenGame = false;
    ShowDragHint();
  }
  // 6. Every stall sold the same units while the player was away; no stock goes below 0.
  for (const Good& good : Goods::All())
    if (SavedValue<int32_t>* stock = good.store) *stock = std::max(0, *stock - units_);
  CoinLedger::Add(bonusCoin, CoinSource::Reward);
  // The time away is paid: a kill from here on must not pay it again.
  SaveNow();
  HidePopup();
}

void OfflineRewardManager::HidePopup() { SetActive(content, false); }
