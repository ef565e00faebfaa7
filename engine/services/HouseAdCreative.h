#pragma once
// What the house-ad stand-in advertises: a title and a tagline on its full-screen panels (the
// title also on the banner) and the panel's art, a sprite of the given name painted on first
// use. The engine knows no game: without a creative it shows a plain card.
#include <functional>
#include <string>

#include "engine/ui/Image.h"

namespace nf {

struct HouseAdCreative {
  static constexpr float PanelWidth = 460.f;
  static constexpr float PanelHeight = 720.f;

  std::string title;
  std::string tagline;
  std::string panelSprite = "house_ad_panel";
  // Paints the PanelWidth x PanelHeight panel; empty: a plain rounded card.
  std::function<void(Image&)> paintPanel;
};

}  // namespace nf
