#pragma once
// The game's ad service over the ad-mediation SDK: interstitials between area switches, rewarded
// videos for the ad offers and the banner, with the game's policy — a cool-down between
// full-screen ads, preloading, retries with back-off, the game standing still under an
// interstitial and the area context's IsShowingAds while a full-screen ad is up.
//
//   AdManager::InterAdClose.Subscribe(this, &GameManager::OnAdClosed);  // unsubscribes itself
//   AdManager::Instance()->ShowInterstitial();
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/services/AdMediation.h"
#include "game/core/Singleton.h"

class AdManager : public Singleton<AdManager> {
 public:
  // An interstitial request is finished: the ad closed, or none was shown.
  inline static nf::Event<> InterAdClose;
  // A rewarded-video request is finished; true when the reward was earned.
  inline static nf::Event<bool> RewardVideoComplete;
  inline static nf::Event<> RewardVideoLoaded;

  std::string bannerAdUnitId, interAdUnitId, rewardAdUnitId;
  // Seconds between full-screen ads. Atomic: the remote configuration writes it from its
  // worker thread.
  std::atomic<int32_t> TimeNeedToShowAds{30};
  int interCount = 0;   // consecutive interstitial load failures
  int rewardCount = 0;  // consecutive rewarded-video load failures
  bool canGetReward = false;

  // The SDK to use, given before the first frame; without one, Start serves house ads.
  void SetMediation(std::unique_ptr<nf::AdMediation> mediation);
  nf::AdMediation* mediation() const { return mediation_.get(); }

  void ShowInterstitial();
  void ShowRewardVideo();
  void ShowBanner(bool isShow);
  void SetTimeNeedToShowAds(int value) { TimeNeedToShowAds = value; }

 protected:
  void Start() override;

 private:
  using AdInfo = nf::AdMediation::AdInfo;
  using ErrorInfo = nf::AdMediation::ErrorInfo;

  void InitializeSdk(const std::string& sdkKey, const std::string& userId);
  void OnSdkInitialized();
  void InitializeBannerAds();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();

  void LoadInterstitial();
  void OnInterstitialLoadedEvent(const AdInfo& info);
  void OnInterstitialFailedEvent(const std::string& adUnitId, const ErrorInfo& error);
  void OnInterstitialDisplayedEvent(const AdInfo& info);
  void OnInterstitialClickedEvent(const AdInfo& info);
  void OnInterstitialDisplayFailedEvent(const ErrorInfo& error, const AdInfo& info);
  void OnInterstitialHiddenEvent(const AdInfo& info);
  void FinishInterstitial();

  void LoadRewardedAd();
  void OnRewardedAdLoadedEvent(const AdInfo& info);
  void OnRewardedAdFailedEvent(const std::string& adUnitId, const ErrorInfo& error);
  void OnRewardedAdDisplayedEvent(const AdInfo& info);
  void OnRewardedAdClickedEvent(const AdInfo& info);
  void OnRewardedAdRevenuePaidEvent(const AdInfo& info);
  void OnRewardedAdFailedToDisplayEvent(const ErrorInfo& error, const AdInfo& info);
  void OnRewardedAdReceivedRewardEvent(const nf::AdMediation::Reward& reward, const AdInfo& info);
  void OnRewardedAdHiddenEvent(const AdInfo& info);

  static void SetShowingAds(bool on);
  // 2, 4, 8, 16, 32, then 64 seconds for every further failure.
  static float RetryDelay(int failures);

  std::unique_ptr<nf::AdMediation> mediation_;
};
