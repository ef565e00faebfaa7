// The gift box on the store street, its offer popup (a guard or a speed-up for a video) and the
// running offer's icon and countdown under the coin counter.
#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/core/Tag.h"
#include "game/core/Texts.h"
#include "game/flow/GameManager.h"
#include "game/rewards/GiftBox.h"
#include "game/rewards/GiftBoxManager.h"
#include "game/store/TheSecurity.h"
#include "scene/SceneContext.h"
#include "scene/characters/WalkerBody.h"
#include "scene/kit/PopupKit.h"
#include "scene/kit/SceneKit.h"

using nf::Image;
using nf::Vec2;
using nf::Vec3;

namespace {

// Registers two drawn offer icons, then builds a manager and one hidden trigger box under the
// world's "Store" object. BuildPopup and BuildCountdown both take that manager and fill its
// fields, so it has to exist before they run, and the icons have to be registered before the
// images that name them. The countdown hangs under the GameManager's SpecialTimerGroup, which
// BuildTopBar sets, so BuildHud builds the top bar first. If "Store" is not found, the icons are
// registered and nothing else is built.
const Vec2 kCentre(0.5f);
// The box floats with its bottom this far above the ground; its centre is 1.3 up.
constexpr float kBoxDrop = -1.05f;

// A blue shield with a gold star: the guard.
void PaintSecurity(Image& im) {
  // Points are in the pixels of the 64 by 64 sprite: a flat edge at y 8, the tip at (32, 58).
  const std::vector<Vec2> shield{{10, 8}, {54, 8}, {54, 30}, {32, 58}, {10, 30}};
  // Taking 3 off the distance grows the outline by 3 pixels on each side. It is painted first so
  // that the blue fill covers all but a dark rim.
  im.Shape([&](Vec2 p) { return Image::Polygon(p, shield) - 3.f; }, Hex(0x1B2A52));
  im.Shape([&](Vec2 p) { return Image::Polygon(p, shield); },
           Image::Gradient(8, 58, Hex(0x5B8CE8), Hex(0x2E4C8F)));
  std::vector<Vec2> star;
  // Ten points 36 degrees apart, starting at -90, with outer radius 13 on even steps and inner
  // radius 5.5 on odd ones, give five spikes. Step 0 lands on (32, 16), step 1 on about (35.2,
  // 24.6).
  for (int i = 0; i < 10; ++i) {
    const float a = static_cast<float>(i) * 0.6283185f - 1.5707963f;
    const float r = i % 2 == 0 ? 13.f : 5.5f;
    star.push_back(Vec2(32 + r * std::cos(a), 29 + r * std::sin(a)));
  }
  im.Shape([&](Vec2 p) { return Image::Polygon(p, star); }, Hex(0xFFD24A));
}

// A lightning bolt on an orange disc: everything goes faster.
void PaintSpeedUp(Image& im) {
  // The dark disc has radius 29 and the orange one over it 26, which leaves a ring 3 pixels wide.
  im.Shape([](Vec2 p) { return Image::Circle(p, {32, 32}, 29); }, Hex(0x7A3A05));
  im.Shape(
      [](Vec2 p) {
        return Image::Circle(p, {32, 32}, 26);
      },
      Image::Gradient(6, 58, Hex(0xFFD36B), Hex(0xF57C12)));
  const std::vector<Vec2> bolt{{36, 8}, {18, 35}, {30, 35}, {26, 56}, {46, 27}, {34, 27}};
  im.Shape([&](Vec2 p) { return Image::Polygon(p, bolt); }, Hex(0xFFFFFF));
}

// One of the popup's two faces: the offer's icon and what it does.
nf::GameObject& Variant(nf::Scene& s, const char* name, nf::Transform& at, const char* icon,
                        const char* title, const char* text) {
  nf::GameObject& group = s.CreateObject(name, &at);
  // Filling the popup makes the group's centre the popup's centre, so both variants can use the
  // same offsets.
  nf::RectTransform::Of(group).Stretch();
  nf::Transform& g = group.transform();
  AddSprite(Widget(s, "Icon", g, kCentre, Vec2(0, 100), Vec2(132, 132)), icon).raycastTarget =
      false;
  Text(s, "Heading", g, Vec2(0, 8), Vec2(400, 50), title, 34, Hex(0xFFE36B), 4, kOutline);
  nf::Label& body =
      *Text(s, "Text", g, Vec2(0, -56), Vec2(400, 80), text, 24, kInk).GetComponent<nf::Label>();
  body.lineSpacing = 1.15f;
  return group;
}

// Both variants are built on the same spot, one over the other, and the manager keeps a pointer to
// each so that it can choose between them. The buttons call the manager directly; the popup has no
// script of its own.
void BuildPopup(SceneContext& ctx, GiftBoxManager& manager) {
  nf::Scene& s = ctx.scene;
  nf::GameObject& root = PopupRoot(s, "giftPopupUI", ctx.hud);
  manager.giftPopupUI = &root;
  nf::Transform& at = root.transform();
  PopupFrame(s, at, "pop_store_frame", Vec2(0, 30));
  PopupTitle(s, at, 230, Texts::GiftTitle.Get(), 32);
  CloseButton(s, "giftButtonClose", at, 232, manager, &GiftBoxManager::OnClosePopupClicked);
  manager.policeGroup = &Variant(s, "policeGroup", at, GiftBoxManager::IconSecurity,
                                 Texts::GuardOfferTitle.Get(), Texts::GuardOffer.Get());
  manager.speedUpGroup = &Variant(s, "speedUpGroup", at, GiftBoxManager::IconSpeedUp,
                                  Texts::SpeedUpOfferTitle.Get(), Texts::SpeedUpOffer.Get());
  nf::GameObject& ok = Widget(s, "giftButtonOK", at, kCentre, Vec2(0, -130), Vec2(240, 80));
  AddSprite(ok, "btn_orange");
  ok.AddComponent<nf::Button>().onClick.Subscribe(&manager, &GiftBoxManager::OnButtonOKClicked);
  AddSprite(Widget(s, "VideoIcon", ok.transform(), Vec2(0, 0.5f), Vec2(40, 4), Vec2(46, 46)),
            "store_icon_ads")
      .raycastTarget = false;
  Text(s, "Caption", ok.transform(), Vec2(22, 4), Vec2(170, 60), Texts::WatchVideo.Get(), 28,
       nf::Color{}, 2.5f, Hex(0x6E3503));
}

void BuildCountdown(SceneContext& ctx, GiftBoxManager& manager) {
  nf::Scene& s = ctx.scene;
  nf::GameObject* timers = ctx.gameManager.SpecialTimerGroup.Get();
  // Without the timer group the manager's offerIcon, timeText and both tweens stay unset.
  if (!timers) return;
  nf::GameObject& group =
      Widget(s, "offerTimeGroup", timers->transform(), kCentre, Vec2(26, 0), Vec2(140, 56));
  AddSprite(group, "pill").raycastTarget = false;
  nf::GameObject& icon =
      Widget(s, "offerIcon", group.transform(), Vec2(0, 0.5f), Vec2(14, 2), Vec2(64, 64));
  // The guard's icon and the text "03:00" are starting values; the manager keeps pointers to both
  // so it can replace them.
  manager.offerIcon = &AddSprite(icon, GiftBoxManager::IconSecurity);
  manager.offerIcon->raycastTarget = false;
  nf::GameObject& text = Text(s, "timeText", group.transform(), Vec2(22, 0), Vec2(90, 40), "03:00",
                              26, nf::Color{}, 2.5f, kOutline);
  manager.timeText = text.GetComponent<nf::Label>();

  // Slid in from beyond the screen's left edge; the icon pops in after it.
  const Vec3 shown = group.transform().localPosition();
  // Moved 260 units left before the tween is made, so the tween starts from the hidden place and
  // ends at the laid-out one.
  group.transform().SetLocalPosition(shown - Vec3(260, 0, 0));
  manager.timeGroupMoving =
      nf::Tween::MoveLocal(group, shown, 0.35f)->SetEase(nf::Ease::OutCubic)->SetAutoKill(false);
  // Zero is the start value of the pop-in tween made next.
  icon.transform().SetLocalScale(Vec3(0.f));
  manager.offerIconScale =
      nf::Tween::Scale(icon, Vec3(1.f), 0.3f)->SetEase(nf::Ease::OutBack)->SetAutoKill(false);
  // Both tweens go back to their start, so the group stays out of view after the build. Auto-kill
  // is off because the manager keeps these references and can play them more than once.
  for (const nf::TweenRef& t : {manager.timeGroupMoving, manager.offerIconScale}) t->Rewind();
}

}  // namespace

// Called from BuildHud, when the store area and the top bar are already there.
void BuildGiftBoxes(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  nf::SpriteLibrary::Register(GiftBoxManager::IconSecurity, 64, 64, PaintSecurity);
  nf::SpriteLibrary::Register(GiftBoxManager::IconSpeedUp, 64, 64, PaintSpeedUp);
  nf::Transform* street = ctx.world.Find("Store");
  if (!street) return;

  // The manager has its own object beside the box, so switching the box off does not switch the
  // manager off.
  auto& manager = s.CreateObject("GiftBoxManager", street).AddComponent<GiftBoxManager>();
  nf::GameObject& box = s.CreateObject("GiftBox", street);
  box.tag = Tag::GiftBox;
  // A trigger reports the walker without blocking him. With the box's centre 1.3 above the ground,
  // the trigger's centre is 0.6 above it, low enough to meet someone walking by.
  box.AddComponent<nf::BoxCollider>(Vec3(0, -0.7f, 0), Vec3(1.6f)).SetTrigger(true);
  nf::GameObject& model = Part(s, "model", box.transform(), Vec3(0, kBoxDrop, 0), "gift_box", 1.3f);
  // It bobs and turns a little, to be seen from across the street.
  nf::Tween::MoveLocal(model, Vec3(0, kBoxDrop + 0.25f, 0), 0.8f)
      ->SetEase(nf::Ease::InOutSine)
      ->SetLoops(-1, nf::LoopType::Yoyo);
  // Hung on the box and not on the model, so it stays still while the model bobs. At -1.28 it lies
  // 0.02 above the ground.
  Part(s, "shadow", box.transform(), Vec3(0, -1.28f, 0), "gift_shadow");
  auto& gift = box.AddComponent<GiftBox>();
  gift.giftBoxManager = &manager;
  box.SetActive(false);
  manager.giftBox = &gift;

  // A child of the street, so it can be shown while the gift box is inactive.
  nf::GameObject& effect = Part(s, "showSecurityEffect", *street, Vec3(0.f), "sparkle");
  effect.SetActive(false);
  manager.showSecurityEffect = &effect;
  // The argument true includes inactive objects. It is needed because BuildGameScene keeps the
  // whole scene inactive until the build is over.
  manager.theSecurity = s.FindObjectOfType<TheSecurity>(true);

  BuildPopup(ctx, manager);
  BuildCountdown(ctx, manager);
}
