#pragma once
// The ad-mediation SDK as the game uses it: a banner, interstitials and rewarded videos per ad
// unit. Every callback is raised on the main thread from the frame loop, never from inside
// the call that caused it, so a handler may call straight back into the SDK.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace nf {

class AdMediation {
 public:
  struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    double revenue = 0.0;
  };
  struct ErrorInfo {
    int code = 0;
    std::string message;
  };
  struct Reward {
    std::string label;
    int amount = 0;
  };
  enum class BannerPosition { BottomCenter };

  // The callbacks one full-screen format raises.
  struct FullScreenCallbacks {
    Event<const AdInfo&> OnAdLoaded;
    Event<const std::string&, const ErrorInfo&> OnAdLoadFailed;  // ad unit id, error
    Event<const AdInfo&> OnAdDisplayed;
    Event<const AdInfo&> OnAdClicked;
    Event<const ErrorInfo&, const AdInfo&> OnAdDisplayFailed;
    Event<const AdInfo&> OnAdHidden;
  };
  struct RewardedCallbacks : FullScreenCallbacks {
    Event<const Reward&, const AdInfo&> OnAdReceivedReward;
    Event<const AdInfo&> OnAdRevenuePaid;
  };

  virtual ~AdMediation() = default;

  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  // Raises OnSdkInitialized when the SDK is ready to load ads.
  virtual void InitializeSdk() = 0;
  Event<> OnSdkInitialized;

  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;
  FullScreenCallbacks interstitial;

  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
  RewardedCallbacks rewarded;
};

}  // namespace nf
