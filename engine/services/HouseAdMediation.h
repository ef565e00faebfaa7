#pragma once
// The ad SDK's stand-in: it serves house ads of the creative it is given (HouseAdCreative),
// drawn in code on canvases above everything else. Loads take a set latency and bring an ad with a
// set chance; a ready ad can be made to fail to show; draws come from nf::Random, so a seed replays
// them. Its waits run on the device clock (nf::Clock), which a headless run steps with its frames.
//
//   interstitial — a full-screen panel; its close button appears after a few seconds, counted
//                  down where it will appear (the game stands still under it, so game time
//                  would never get there)
//   rewarded     — a full-screen panel counting down seconds; the reward is reported
//                  only when the countdown ends, and its close button closes it at any time
//   banner       — a strip across the bottom of the 540 x 960 canvas: icon, title, tagline and a
//                  button, marked "Ad" as real ones are
#include <functional>
#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/services/AdMediation.h"
#include "engine/services/HouseAdCreative.h"
#include "engine/services/HouseAdSettings.h"
#include "engine/timing/Behaviour.h"
#include "engine/timing/Routine.h"

namespace nf {

class Label;
class Sprite;

class HouseAdMediation : public AdMediation {
 public:
  // Objects a console script or a test finds by name.
  static constexpr const char* BannerName = "HouseAdBanner";
  static constexpr const char* InterstitialName = "HouseAdInterstitial";
  static constexpr const char* InterstitialCloseName = "HouseAdInterstitialClose";
  static constexpr const char* InterstitialCountdownName = "HouseAdInterstitialCountdown";
  static constexpr const char* RewardedName = "HouseAdRewarded";
  static constexpr const char* RewardedCloseName = "HouseAdRewardedClose";
  static constexpr const char* RewardedCountdownName = "HouseAdRewardedCountdown";
  // Above any game interface.
  static constexpr int FullScreenSortingOrder = 30000;
  static constexpr int BannerSortingOrder = 29000;
  static constexpr float AdaptiveBannerHeight = 80.f;
  static constexpr float FixedBannerHeight = 50.f;

  HouseAdMediation(Scene& scene, HouseAdSettings settings, HouseAdCreative creative = {});
  ~HouseAdMediation() override;
  HouseAdMediation(const HouseAdMediation&) = delete;
  HouseAdMediation& operator=(const HouseAdMediation&) = delete;

  // House ads need no key.
  void SetSdkKey(const std::string&) override {}
  void SetUserId(const std::string& userId) override { userId_ = userId; }
  void InitializeSdk() override;

  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                               const std::string& value) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) const override;
  void ShowInterstitial(const std::string& adUnitId) override;

  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId) override;

  const std::string& userId() const { return userId_; }

 private:
  enum class AdState { Idle, Loading, Ready, Showing };
  struct Slot {
    std::string adUnitId;
    AdState state = AdState::Idle;
    int shows = 0;  // tells a routine of an earlier showing that it is over
  };
  struct Overlay {
    Handle<GameObject> root;
    Handle<GameObject> close;
  };

  void RegisterSprites() const;
  // Its buttons' handlers are subscribed under the overlay's address.
  void BuildOverlay(Overlay& overlay, const char* name, const char* closeName,
                    FullScreenCallbacks& callbacks, Slot& slot);
  GameObject* Banner(const std::string& adUnitId) const;
  static GameObject& Strip(GameObject& banner);
  static void SizeBanner(GameObject& banner, bool adaptive);

  // The SDK's way of calling back: on a later frame, never inside the caller.
  void Post(std::function<void()> callback);
  void Start(Routine routine);
  static bool Draw(float chance);
  AdInfo Info(const Slot& slot) const { return {slot.adUnitId, "House", 0.0}; }

  void Load(Slot& slot, FullScreenCallbacks& callbacks, const std::string& adUnitId);
  Routine Loading(Slot& slot, FullScreenCallbacks& callbacks);
  // False (with a display failure posted) when the slot cannot show now.
  bool BeginShow(Slot& slot, FullScreenCallbacks& callbacks, const std::string& adUnitId);
  void Close(Slot& slot, FullScreenCallbacks& callbacks, Overlay& overlay);
  Routine InterstitialShowing(int show);
  Routine RewardedShowing(int show);

  Scene& scene_;
  HouseAdSettings settings_;
  HouseAdCreative creative_;
  Handle<Behaviour> host_;
  std::string userId_;
  bool initialised_ = false;
  Slot interstitialSlot_, rewardedSlot_;
  Overlay interstitialView_, rewardedView_;
  Handle<Label> countdown_, closeCountdown_;
  std::map<std::string, Handle<GameObject>> banners_;
};

}  // namespace nf
