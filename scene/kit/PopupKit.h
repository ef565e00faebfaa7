#pragma once
// The parts the interface's popups share: buttons with and without a caption, a hidden root
// over a shade, the frame, ribbon and close button of a window, and the upgrade rows with their
// price buttons.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/storage/UpgradeButton.h"

namespace nf {
class Label;
class RectTransform;
class Sprite;
}  // namespace nf

// Popup text: dark ink, a row's brown level and green value, the outline of light captions.
extern const nf::Color kInk;
extern const nf::Color kBrown;
extern const nf::Color kGreen;
extern const nf::Color kOutline;

nf::Button& MakeButton(nf::GameObject& obj, const std::string& spriteName);
// A widget anchored at one point of its parent, with a button face.
nf::GameObject& ButtonWidget(nf::Scene& s, const std::string& name, nf::Transform& parent,
                             nf::Vec2 anchor, nf::Vec2 position, nf::Vec2 size,
                             const std::string& spriteName);
// A pill button with a caption, as the popups use.
nf::GameObject& CaptionButton(nf::Scene& s, const std::string& name, nf::Transform& parent,
                              nf::Vec2 position, const std::string& spriteName,
                              const std::string& caption, nf::Color outline);

// Stretched over its parent and well past its edges: over the canvas it also covers the window's
// insets beyond the safe area (status bar, notch, home indicator).
void FullScreen(nf::RectTransform& rect);
// A full-screen shade that also keeps touches off the world beneath a popup.
void Shade(nf::Scene& s, nf::Transform& parent, float alpha);
// A popup's root stretched over `parent` with its shade, hidden until opened.
nf::GameObject& PopupRoot(nf::Scene& s, const std::string& name, nf::Transform& parent,
                          float shadeAlpha = 0.55f);

// A window's frame at its sprite's own size, so that a new sprite can resize it.
nf::Sprite& PopupFrame(nf::Scene& s, nf::Transform& root, const std::string& sprite, nf::Vec2 at);
// The ribbon across a window's top with its caption.
nf::GameObject& PopupTitle(nf::Scene& s, nf::Transform& root, float y, const std::string& caption,
                           float fontSize);
// The round close button at the ribbon's right end.
nf::Button& CloseButton(nf::Scene& s, const std::string& name, nf::Transform& root, float y);
template <typename Owner>
nf::Button& CloseButton(nf::Scene& s, const std::string& name, nf::Transform& root, float y,
                        Owner& owner, void (Owner::*onClose)()) {
  nf::Button& button = CloseButton(s, name, root, y);
  button.onClick.Subscribe(&owner, onClose);
  return button;
}

nf::Label& LeftLabel(nf::Scene& s, const std::string& name, nf::Transform& parent, nf::Vec2 at,
                     nf::Vec2 size, const std::string& text, float fontSize, nf::Color color);

// One upgrade row: icon, name, level and value on a card; its price button goes at the right.
struct RowParts {
  nf::Transform* row;
  nf::Sprite* icon;
  nf::Label* level;
  nf::Label* value;
};
RowParts UpgradeRow(nf::Scene& s, const std::string& name, nf::Transform& parent, float y,
                    const std::string& icon, const std::string& title);

// A row's price button: the coin and its price on an orange (affordable) or grey face.
UpgradeButton& PriceButton(nf::Scene& s, const std::string& name, nf::Transform& row);
template <typename Owner>
UpgradeButton& PriceButton(nf::Scene& s, const std::string& name, nf::Transform& row, Owner& owner,
                           void (Owner::*onClick)()) {
  UpgradeButton& button = PriceButton(s, name, row);
  button.mybutton->onClick.Subscribe(&owner, onClick);
  return button;
}
// A hand that tells a new player to tap `button` (`fallback` when `button` takes no tap), named
// `name`, at `position` in `parent`; hidden until the tutorial shows it.
nf::GameObject& HandHint(nf::Scene& s, const std::string& name, nf::Transform& parent,
                         nf::Vec2 position, nf::GameObject& button,
                         nf::GameObject* fallback = nullptr);
// Makes `hand` one of the opening tutorial's: when it first shows, it shows only at step `first`
// or `second`, and past both it is gone.
void AtTutorialSteps(nf::GameObject& hand, int first, int second);
// The hand beside an upgrade row's price button, or under `close` while that button takes no tap.
nf::GameObject& UpgradeHand(nf::Scene& s, nf::Transform& row, nf::GameObject& button,
                            nf::GameObject& close);
