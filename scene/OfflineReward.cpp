// The launch's loading cover and the welcome-back popup with its bonus, over everything else on
// the interface.
#include "engine/timing/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/Texts.h"
#include "game/rewards/OfflineRewardManager.h"
#include "scene/SceneContext.h"
#include "scene/kit/PopupKit.h"
#include "scene/kit/SceneKit.h"

using nf::Vec2;
using nf::Vec3;

namespace {

const Vec2 kCentre(0.5f);

// The cover is filled in, switched off and only then handed to the manager as Loading. That
// pointer is how the manager reaches an object that starts out inactive.
void BuildCover(nf::Scene& s, nf::Transform& at, OfflineRewardManager& manager) {
  nf::GameObject& cover = s.CreateObject("Loading", &at);
  FullScreen(nf::RectTransform::Of(cover));
  AddSprite(cover, "white", Hex(0xF6D8B0));
  nf::GameObject& bowl = Widget(s, "Bowl", cover.transform(), kCentre, Vec2(0, 60), Vec2(150, 150));
  AddSprite(bowl, "icon_bowl").raycastTarget = false;
  // Half a second up to 1.08 and half a second back, so one full pulse takes a second. The -1
  // gives the loop no end.
  nf::Tween::Scale(bowl, Vec3(1.08f), 0.5f)
      ->SetEase(nf::Ease::InOutSine)
      ->SetLoops(-1, nf::LoopType::Yoyo);
  Text(s, "Text", cover.transform(), Vec2(0, -60), Vec2(400, 60), Texts::Loading.Get(), 34,
       Hex(0xFFF6E0), 4, Hex(0x7A2A00));
  cover.SetActive(false);
  manager.Loading = &cover;
}

// Fills content, coinText and buttonGet in the manager as it goes, so the manager must already
// exist. Siblings made later lie over earlier ones, hence the frame comes first.
void BuildPopup(nf::Scene& s, nf::Transform& at, OfflineRewardManager& manager) {
  nf::GameObject& root = PopupRoot(s, "content", at);
  manager.content = &root;
  nf::Transform& r = root.transform();
  PopupFrame(s, r, "pop_notice_frame", Vec2(0, 20));
  PopupTitle(s, r, 190, Texts::WelcomeBack.Get(), 32);
  Text(s, "Message", r, Vec2(0, 100), Vec2(380, 70), Texts::WelcomeBackMessage.Get(), 24, kInk)
      .GetComponent<nf::Label>()
      ->lineSpacing = 1.15f;

  nf::GameObject& card = Widget(s, "BonusCard", r, kCentre, Vec2(0, 10), Vec2(300, 84));
  AddSprite(card, "levelup_card").raycastTarget = false;
  // The label spans 120 units either side of the card's centre and the coin below spans 65 to 119,
  // so the coin stands over the label's right end. A much longer number would run under it.
  nf::GameObject& coins = Text(s, "coinText", card.transform(), Vec2(0), Vec2(240, 64), "+0", 46,
                               Hex(0xFFF6E0), 5, kOutline);
  manager.coinText = coins.GetComponent<nf::Label>();
  // Beside the bonus's right end, which the label's centring keeps in one place.
  AddSprite(Widget(s, "BonusCoin", card.transform(), kCentre, Vec2(92, 0), Vec2(54, 54)), "coin")
      .raycastTarget = false;

  nf::GameObject& get = Widget(s, "buttonGet", r, kCentre, Vec2(0, -100), Vec2(200, 80));
  AddSprite(get, "btn_green");
  get.AddComponent<nf::Button>().onClick.Subscribe(&manager,
                                                   &OfflineRewardManager::OnButtonGetClick);
  Text(s, "Caption", get.transform(), Vec2(0, 4), Vec2(180, 60), Texts::Receive.Get(), 32,
       nf::Color{}, 3, Hex(0x1F4F0C));
  // Only the button is switched off here, after its caption and click handler are in place. The
  // manager gets the pointer it needs to show it.
  get.SetActive(false);
  manager.buttonGet = &get;
}

}  // namespace

void BuildOfflineReward(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  nf::GameObject& holder = s.CreateObject("OfflineRewardManager", &ctx.hud);
  nf::RectTransform::Of(holder).Stretch();
  auto& manager = holder.AddComponent<OfflineRewardManager>();
  // The popup under the cover: both above the title.
  BuildPopup(s, holder.transform(), manager);
  BuildCover(s, holder.transform(), manager);
}
