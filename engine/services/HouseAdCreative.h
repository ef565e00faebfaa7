#pragma once
// What the house-ad stand-in advertises: a title and a tagline on its full-screen panels and its
// banner, the panel's and the banner's art (sprites of the given names, painted on first use), the
// banner's call to action and the words the rewarded panel shows once the reward is earned, in
// the player's language. The engine knows no game: without a creative it shows plain cards.
#include <functional>
#include <string>

#include "engine/ui/Image.h"

namespace nf {

struct HouseAdCreative {
  static constexpr float PanelWidth = 460.f;
  static constexpr float PanelHeight = 720.f;
  // The banner is laid out at the adaptive banner's size and scaled down into a smaller one.
  static constexpr float BannerWidth = 540.f;
  static constexpr float BannerHeight = 80.f;

  std::string title;
  std::string tagline;
  std::string callToAction = "OPEN";
  std::string rewardEarned = "Reward earned";
  std::string panelSprite = "house_ad_panel";
  // Paints the PanelWidth x PanelHeight panel; empty: a plain rounded card.
  std::function<void(Image&)> paintPanel;
  std::string bannerSprite = "house_ad_banner";
  // Paints the BannerWidth x BannerHeight banner under its texts, which sit right of a square
  // of BannerHeight on its left (the app's icon on a real ad); empty: a plain warm strip.
  std::function<void(Image&)> paintBanner;
};

}  // namespace nf
