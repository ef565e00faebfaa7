/*
 * Builds the pieces popups are made of: buttons, the shaded root, frame, title, upgrade rows with
 * their price buttons, and the pointing hand. The larger helpers are put together from the smaller
 * ones, and they return the objects or components that the caller goes on to fill or wire. Popup
 * roots and hands are returned hidden, and it is up to the caller's side to show them. Sprites
 * that only decorate have raycastTarget switched off, so that they don't take taps meant for a
 * button.
 */
#include "scene/kit/PopupKit.h"

#include "engine/timing/Tween.h"
#include "engine/ui/HintMarker.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/presentation/ClearOfPopups.h"
#include "game/tutorial/HandAtFallback.h"
#include "game/tutorial/UIHandTut.h"
#include "scene/kit/SceneKit.h"

using nf::Vec2;

const nf::Color kInk = Hex(0x5A3418);
const nf::Color kBrown = Hex(0x9A6A3A);
const nf::Color kGreen = Hex(0x3C9A2F);
const nf::Color kOutline = Hex(0x4A2A12);

namespace {
const Vec2 kCentre(0.5f);
}  // namespace

nf::Button& MakeButton(nf::GameObject& obj, const std::string& spriteName) {
  AddSprite(obj, spriteName);
  return obj.AddComponent<nf::Button>();
}

// Same as MakeButton on a new widget, but returns the object, so that a caller can hang children
// on it.
nf::GameObject& ButtonWidget(nf::Scene& s, const std::string& name, nf::Transform& parent,
                             Vec2 anchor, Vec2 position, Vec2 size, const std::string& spriteName) {
  nf::GameObject& o = Widget(s, name, parent, anchor, position, size);
  MakeButton(o, spriteName);
  return o;
}

nf::GameObject& CaptionButton(nf::Scene& s, const std::string& name, nf::Transform& parent,
                              Vec2 position, const std::string& spriteName,
                              const std::string& caption, nf::Color outline) {
  // The size is fixed, whatever the caption: the 170 wide text box leaves 5 units on each side of
  // the 180 wide button.
  nf::GameObject& b = ButtonWidget(s, name, parent, kCentre, position, Vec2(180, 76), spriteName);
  Text(s, name + "Text", b.transform(), Vec2(0, 4), Vec2(170, 60), caption, 30, nf::Color{}, 2.5f,
       outline);
  return b;
}

void FullScreen(nf::RectTransform& rect) {
  constexpr float kBleed = 1000.f;  // canvas units past each edge, more than any inset
  rect.Stretch();
  // On a stretched rect the size delta is added to the parent's size, half on each side: a parent
  // 1080 wide gives a rect 3080 wide.
  rect.SetSizeDelta(Vec2(2.f * kBleed));
}

void Shade(nf::Scene& s, nf::Transform& parent, float alpha) {
  nf::GameObject& shade = s.CreateObject("Shade", &parent);
  FullScreen(nf::RectTransform::Of(shade));
  AddSprite(shade, "white", nf::Color{0.08f, 0.04f, 0.02f, alpha});
}

nf::GameObject& PopupRoot(nf::Scene& s, const std::string& name, nf::Transform& parent,
                          float shadeAlpha) {
  nf::GameObject& root = s.CreateObject(name, &parent);
  // Hidden before the window component and the contents are added; the caller gets it still
  // inactive.
  root.SetActive(false);
  root.AddComponent<PopupWindow>();
  nf::RectTransform::Of(root).Stretch();
  // The shade is the root's first child, so what the caller adds later comes after it. Only the
  // shade bleeds past the edges; the root keeps its parent's size, and widgets anchored to it stay
  // within the real layout.
  Shade(s, root.transform(), shadeAlpha);
  return root;
}

nf::Sprite& PopupFrame(nf::Scene& s, nf::Transform& root, const std::string& sprite, Vec2 at) {
  // The size of 1 is a placeholder that SetNativeSize replaces with the sprite's own, so another
  // sprite changes the frame's size.
  nf::Sprite& frame = AddSprite(Widget(s, "popupFrame", root, kCentre, at, Vec2(1)), sprite);
  frame.SetNativeSize();
  return frame;
}

nf::GameObject& PopupTitle(nf::Scene& s, nf::Transform& root, float y, const std::string& caption,
                           float fontSize) {
  nf::GameObject& ribbon = Widget(s, "popupTitle", root, kCentre, Vec2(0, y), Vec2(340, 76));
  AddSprite(ribbon, "pop_ribbon").raycastTarget = false;
  Text(s, "Caption", ribbon.transform(), Vec2(0, 6), Vec2(300, 54), caption, fontSize, nf::Color{},
       3, Hex(0x6E140C));
  return ribbon;
}

nf::Button& CloseButton(nf::Scene& s, const std::string& name, nf::Transform& root, float y) {
  // Only the height can be chosen. x is fixed at 222, so the button covers 190 to 254 right of the
  // centre, and a frame of a very different width would not meet it there.
  nf::GameObject& close = Widget(s, name, root, kCentre, Vec2(222, y), Vec2(64, 64));
  AddSprite(close, "btn_close");
  return close.AddComponent<nf::Button>();
}

nf::Label& LeftLabel(nf::Scene& s, const std::string& name, nf::Transform& parent, Vec2 at,
                     Vec2 size, const std::string& text, float fontSize, nf::Color color) {
  // `at` is the middle of the box, not the start of the text. The text starts half a width to the
  // left: a row's title at -30, 180 wide, and its level at -65, 110 wide, both start at -120.
  nf::Label& label =
      *Text(s, name, parent, at, size, text, fontSize, color).GetComponent<nf::Label>();
  label.alignment = {nf::HAlign::Left, nf::VAlign::Middle};
  label.wrap = false;
  return label;
}

RowParts UpgradeRow(nf::Scene& s, const std::string& name, nf::Transform& parent, float y,
                    const std::string& icon, const std::string& title) {
  nf::GameObject& row = Widget(s, name, parent, kCentre, Vec2(0, y), Vec2(450, 104));
  AddSprite(row, "pop_row").raycastTarget = false;
  nf::GameObject& pic = Widget(s, "Icon", row.transform(), kCentre, Vec2(-172, 0), Vec2(76, 76));
  nf::Sprite& iconSprite = AddSprite(pic, icon);
  iconSprite.raycastTarget = false;
  // Ends before the price button: a long title (the Japanese ones) shrinks rather than run under
  // the button.
  LeftLabel(s, "RowTitle", row.transform(), Vec2(-30, 20), Vec2(180, 38), title, 26, kInk);
  // Level and value start empty; the caller fills them through the returned pointers. The price
  // button is not part of the row until PriceButton is called with it.
  nf::Label& level =
      LeftLabel(s, "Level", row.transform(), Vec2(-65, -20), Vec2(110, 32), "", 22, kBrown);
  nf::Label& value =
      LeftLabel(s, "Value", row.transform(), Vec2(30, -20), Vec2(100, 32), "", 26, kGreen);
  return {&row.transform(), &iconSprite, &level, &value};
}

UpgradeButton& PriceButton(nf::Scene& s, const std::string& name, nf::Transform& row) {
  nf::GameObject& obj = Widget(s, name, row, kCentre, Vec2(138, 0), Vec2(150, 70));
  nf::Sprite& face = AddSprite(obj, UpgradeButton::kEnabledSprite);
  auto& button = obj.AddComponent<nf::Button>();
  // The face itself tells enabled from not; no extra greying.
  button.disabledTint = button.normalTint;
  // The coin ends at -27 and the price box runs from -23 to 73, just inside the button's half
  // width of 75. Widening either one needs the other moved.
  nf::GameObject& coin =
      Widget(s, "coinIcon", obj.transform(), kCentre, Vec2(-44, 3), Vec2(34, 34));
  AddSprite(coin, "pop_coin").raycastTarget = false;
  nf::Label& price = *Text(s, "coinNeedText", obj.transform(), Vec2(25, 3), Vec2(96, 44), "", 28,
                           nf::Color{}, 3, kOutline)
                          .GetComponent<nf::Label>();
  price.wrap = false;
  // Sits just above the face: its lower edge is at 38 and the button's top at 35. Hidden until a
  // refusal has to be shown.
  nf::Label& notice = *Text(s, "refusedNotice", obj.transform(), Vec2(0, 56), Vec2(240, 36), "", 24,
                            Hex(0xFF5A3C), 3, nf::Color{1, 1, 1, 1})
                           .GetComponent<nf::Label>();
  notice.gameObject().SetActive(false);
  auto& up = obj.AddComponent<UpgradeButton>();
  up.refusedNotice = &notice;
  up.mysprite = &face;
  // One Button serves as both mybutton and mycollider, so a change made through either shows in
  // both.
  up.mybutton = &button;
  up.mycollider = &button;
  up.coinNeedText = &price;
  up.coinIcon = &coin;
  return up;
}

nf::GameObject& UpgradeHand(nf::Scene& s, nf::Transform& row, nf::GameObject& button,
                            nf::GameObject& close) {
  // The hand keeps its offset from whatever it hangs on, so the marker under the close button has
  // to cancel atButton. It stands at (10, -45) - (170, -50) = (-160, 5), and adding the hand's own
  // (170, -50) lands on (10, -45), just below the button.
  const Vec2 atButton(170, -50), belowClose(10, -45);
  nf::GameObject& hand = HandHint(s, "handUpgradeUI", row, atButton, button, &close);
  // Where it hangs to point at the close button: its offset from the row, put right under it.
  hand.AddComponent<HandAtFallback>().atFallback =
      &Widget(s, "handAtClose", close.transform(), kCentre, belowClose - atButton, Vec2(0));
  return hand;
}

nf::GameObject& HandHint(nf::Scene& s, const std::string& name, nf::Transform& parent,
                         Vec2 position, nf::GameObject& button, nf::GameObject* fallback) {
  nf::GameObject& hand = Widget(s, name, parent, kCentre, position, Vec2(72, 72));
  hand.SetActive(false);
  AddSprite(hand, "hand").raycastTarget = false;
  // The end point is worked out once, from where the hand stands now, so it has to be placed
  // first. A hand at (170, -50) swings to (178, -36) and back without end, half a second each way.
  nf::Tween::MoveLocal(hand, hand.transform().localPosition() + nf::Vec3(8, 14, 0), 0.5f)
      ->SetEase(nf::Ease::InOutSine)
      ->SetLoops(-1, nf::LoopType::Yoyo);
  // Has to come before the next line, which relies on the hand already having its HintMarker.
  // `fallback` may be null and is passed on as it is.
  TapHint(hand, button);
  hand.GetComponent<nf::HintMarker>()->fallback = fallback;
  return hand;
}

void AtTutorialSteps(nf::GameObject& hand, int first, int second) {
  auto& steps = hand.AddComponent<UIHandTut>();
  // Takes the sprite already on the hand, so call this on a finished hand, such as one from
  // HandHint.
  steps.handSprite = hand.GetComponent<nf::Sprite>();
  steps.FirstAtTutIndex = first;
  steps.SecondAtTutIndex = second;
}
