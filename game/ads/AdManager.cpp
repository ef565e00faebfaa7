/*
 * Runs the banner and the full-screen ads on a mediation object, either one handed in or the house
 * ads that Start creates. Start reads the settings and starts the SDK, whose initialised event
 * then creates the banner and preloads an interstitial and a rewarded video; after an ad closes,
 * the next one is loaded. Callers get their answer through InterAdClose and RewardVideoComplete,
 * which fire at once when no ad can be shown. UserData::InteruptionTime is the shared moment from
 * which the interstitial cool-down counts.
 */
#include "game/ads/AdManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CharConv.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/HouseAdMediation.h"
#include "engine/services/HouseAdSettings.h"
#include "engine/services/ServiceConfig.h"
#include "game/ads/AdSettings.h"
#include "game/ads/HouseAdArt.h"
#include "game/core/AreaContext.h"
#include "game/core/DateTime.h"
#include "game/core/DelayMethod.h"
#include "game/core/UserData.h"

namespace {
std::string ShortestText(double v) {
  char buf[32];
  const auto end = nf::ToChars(buf, buf + sizeof buf, v).ptr;
  return std::string(buf, end);
}
}  // namespace

// Takes ownership, and has to come before Start: the event subscriptions are made from there, so
// an object handed in later would have none.
void AdManager::SetMediation(std::unique_ptr<nf::AdMediation> mediation) {
  mediation_ = std::move(mediation);
}

void AdManager::Start() {
  canGetReward = false;
  interCount = 0;
  rewardCount = 0;
  // The cool-down counts from here too, so by default no interstitial is shown in the first 30
  // seconds.
  UserData::InteruptionTime = DateTime::UtcNow().ToBinary();

  const nf::ServiceConfig config = nf::ServiceConfig::Load();
  const auto settings = AdSettings::From(config);
  if (!settings) {
    // No ads at all: every request finishes at once, as when no ad is ready.
    mediation_.reset();
    return;
  }
  bannerAdUnitId = settings->bannerAdUnitId;
  interAdUnitId = settings->interAdUnitId;
  rewardAdUnitId = settings->rewardAdUnitId;
  if (!mediation_)
    mediation_ = std::make_unique<nf::HouseAdMediation>(scene(), nf::HouseAdSettings::From(config),
                                                        NoodlefarmHouseAd());
  InitializeSdk(settings->sdkKey, settings->userId);
}

void AdManager::InitializeSdk(const std::string& sdkKey, const std::string& userId) {
  // Subscribed before the SDK starts, so an implementation that reports back at once is still
  // heard.
  mediation_->OnSdkInitialized.Subscribe(this, &AdManager::OnSdkInitialized);
  mediation_->SetSdkKey(sdkKey);
  mediation_->SetUserId(userId);
  mediation_->InitializeSdk();
}

void AdManager::OnSdkInitialized() {
  InitializeBannerAds();
  InitializeInterstitialAds();
  InitializeRewardedAds();
}

// Banner ---------------------------------------------------------------------------------------

void AdManager::InitializeBannerAds() {
  mediation_->CreateBanner(bannerAdUnitId, nf::AdMediation::BannerPosition::BottomCenter);
  mediation_->SetBannerBackgroundColor(bannerAdUnitId, {1.f, 1.f, 1.f, 1.f});
  mediation_->SetBannerExtraParameter(bannerAdUnitId, "adaptive_banner", "true");
  // The banner is created ahead of time and stays hidden until ShowBanner(true).
  mediation_->HideBanner(bannerAdUnitId);
}

void AdManager::ShowBanner(bool isShow) {
  nf::Log::Write(std::string("show rectangle ") + (isShow ? "True" : "False"));
  if (!mediation_) return;
  if (isShow)
    mediation_->ShowBanner(bannerAdUnitId);
  else
    mediation_->HideBanner(bannerAdUnitId);
}

// Interstitial ---------------------------------------------------------------------------------

void AdManager::InitializeInterstitialAds() {
  auto& cb = mediation_->interstitial;
  cb.OnAdLoaded.Subscribe(this, &AdManager::OnInterstitialLoadedEvent);
  cb.OnAdLoadFailed.Subscribe(this, &AdManager::OnInterstitialFailedEvent);
  cb.OnAdDisplayed.Subscribe(this, &AdManager::OnInterstitialDisplayedEvent);
  cb.OnAdClicked.Subscribe(this, &AdManager::OnInterstitialClickedEvent);
  cb.OnAdDisplayFailed.Subscribe(this, &AdManager::OnInterstitialDisplayFailedEvent);
  cb.OnAdHidden.Subscribe(this, &AdManager::OnInterstitialHiddenEvent);
  LoadInterstitial();
}

void AdManager::LoadInterstitial() { mediation_->LoadInterstitial(interAdUnitId); }

void AdManager::OnInterstitialLoadedEvent(const AdInfo&) { interCount = 0; }

void AdManager::OnInterstitialFailedEvent(const std::string&, const ErrorInfo&) {
  // Counted before the delay is worked out, so the first failure waits 2 seconds rather than 1. A
  // successful load sets the count back to 0.
  ++interCount;
  DelayMethod(this, RetryDelay(interCount), [this] { LoadInterstitial(); });
}

void AdManager::OnInterstitialDisplayedEvent(const AdInfo&) { nf::Time::SetTimeScale(0.f); }

void AdManager::OnInterstitialClickedEvent(const AdInfo&) {}

void AdManager::OnInterstitialDisplayFailedEvent(const ErrorInfo&, const AdInfo&) {
  LoadInterstitial();
  nf::Time::SetTimeScale(1.f);
}

void AdManager::OnInterstitialHiddenEvent(const AdInfo&) {
  // Written on closing rather than on showing, so the time spent watching does not use up the
  // cool-down.
  UserData::InteruptionTime = DateTime::UtcNow().ToBinary();
  nf::Time::SetTimeScale(1.f);
  FinishInterstitial();
  LoadInterstitial();
  DelayMethod(this, 1.f, [] { SetShowingAds(false); });
}

void AdManager::FinishInterstitial() {
  // Reached with or without an ad, so the time scale is back at 1 before listeners hear
  // InterAdClose.
  nf::Time::SetTimeScale(1.f);
  InterAdClose();
}

void AdManager::ShowInterstitial() {
  auto last = DateTime::FromBinary(UserData::InteruptionTime);
  if (last && *last > DateTime::UtcNow()) {
    // The clock was set back: the cool-down starts again from now, not from the future.
    UserData::InteruptionTime = DateTime::UtcNow().ToBinary();
    last = DateTime::FromBinary(UserData::InteruptionTime);
  }
  // A stored time that cannot be decoded counts as 0 seconds elapsed, so under a positive
  // cool-down no ad is shown.
  const double elapsed = last ? DateTime::UtcNow() - *last : 0.0;
  // Read once, because another thread may change it between the log line and the test.
  const int32_t coolDown = TimeNeedToShowAds;
  nf::Log::Write("TotalSecond : " + ShortestText(elapsed) + " " + std::to_string(coolDown));
  // The comparison is strict: with a cool-down of 30, exactly 30 seconds shows nothing, while 30.5
  // shows an ad if one is ready.
  if (elapsed > coolDown && mediation_ && mediation_->IsInterstitialReady(interAdUnitId)) {
    SetShowingAds(true);
    mediation_->ShowInterstitial(interAdUnitId);
    return;
  }
  // InterAdClose fires inside this call, so a caller has to subscribe before asking.
  FinishInterstitial();
}

// Rewarded video -------------------------------------------------------------------------------

void AdManager::InitializeRewardedAds() {
  auto& cb = mediation_->rewarded;
  cb.OnAdLoaded.Subscribe(this, &AdManager::OnRewardedAdLoadedEvent);
  cb.OnAdLoadFailed.Subscribe(this, &AdManager::OnRewardedAdFailedEvent);
  cb.OnAdDisplayed.Subscribe(this, &AdManager::OnRewardedAdDisplayedEvent);
  cb.OnAdClicked.Subscribe(this, &AdManager::OnRewardedAdClickedEvent);
  cb.OnAdRevenuePaid.Subscribe(this, &AdManager::OnRewardedAdRevenuePaidEvent);
  cb.OnAdHidden.Subscribe(this, &AdManager::OnRewardedAdHiddenEvent);
  cb.OnAdDisplayFailed.Subscribe(this, &AdManager::OnRewardedAdFailedToDisplayEvent);
  cb.OnAdReceivedReward.Subscribe(this, &AdManager::OnRewardedAdReceivedRewardEvent);
  LoadRewardedAd();
}

void AdManager::LoadRewardedAd() { mediation_->LoadRewardedAd(rewardAdUnitId); }

void AdManager::OnRewardedAdLoadedEvent(const AdInfo&) {
  rewardCount = 0;
  RewardVideoLoaded();
}

void AdManager::OnRewardedAdFailedEvent(const std::string&, const ErrorInfo&) {
  ++rewardCount;
  DelayMethod(this, RetryDelay(rewardCount), [this] { LoadRewardedAd(); });
}

void AdManager::OnRewardedAdDisplayedEvent(const AdInfo&) {}
void AdManager::OnRewardedAdClickedEvent(const AdInfo&) {}
// Impression revenue is forwarded nowhere.
void AdManager::OnRewardedAdRevenuePaidEvent(const AdInfo&) {}

void AdManager::OnRewardedAdFailedToDisplayEvent(const ErrorInfo&, const AdInfo&) {
  LoadRewardedAd();
}

void AdManager::OnRewardedAdReceivedRewardEvent(const nf::AdMediation::Reward&, const AdInfo&) {
  // Only noted here. The answer goes out when the video closes, so the reward event has to arrive
  // before the hidden one to count.
  canGetReward = true;
}

void AdManager::OnRewardedAdHiddenEvent(const AdInfo&) {
  // A rewarded video restarts the interstitial cool-down, though ShowRewardVideo does not wait for
  // one itself.
  UserData::InteruptionTime = DateTime::UtcNow().ToBinary();
  RewardVideoComplete(canGetReward);
  // Cleared after the answer is sent, or the next video would report a reward even when none was
  // earned.
  canGetReward = false;
  LoadRewardedAd();
  DelayMethod(this, 1.f, [] { SetShowingAds(false); });
}

void AdManager::ShowRewardVideo() {
  if (!mediation_ || !mediation_->IsRewardedAdReady(rewardAdUnitId)) {
    RewardVideoComplete(false);
    return;
  }
  SetShowingAds(true);
  mediation_->ShowRewardedAd(rewardAdUnitId);
}

// ----------------------------------------------------------------------------------------------

void AdManager::SetShowingAds(bool on) {
  // The context is fetched on each call, so a delayed clear reaches whichever instance exists at
  // that moment; with none, nothing happens.
  if (AreaContext* ctx = AreaContext::Instance()) ctx->IsShowingAds = on;
}

float AdManager::RetryDelay(int failures) {
  // The third failure gives 2^3 = 8 seconds; the ninth is cut to 6 and gives 64.
  return std::pow(2.f, static_cast<float>(std::min(6, failures)));
}
