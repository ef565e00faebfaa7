#pragma once
// How the house-ad stand-in behaves: how often a load brings an ad, how long it takes, how often
// a ready ad fails to show, and how long its full-screen ads keep the player.
namespace nf {

class ServiceConfig;

struct HouseAdSettings {
  float fill = 1.f;                    // chance (0..1) that a load brings an ad
  float loadLatency = 1.f;             // device-clock seconds a load takes
  float displayFailure = 0.f;          // chance (0..1) that a ready ad fails to show
  float interstitialCloseDelay = 5.f;  // seconds before the interstitial can be closed
  int rewardedSeconds = 15;            // seconds a rewarded video runs to earn its reward

  // From the "houseAds" section; a missing value keeps its default, and a value out of range
  // keeps it too, with a log line naming the setting.
  static HouseAdSettings From(const ServiceConfig& config);
};

}  // namespace nf
