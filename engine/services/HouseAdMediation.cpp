/*
 * Acts as an ad network made of ordinary scene objects. The constructor builds both full-screen
 * overlays hidden, and CreateBanner adds one banner per ad unit id. Each full-screen format has a
 * single slot that moves from Idle through Loading and Ready to Showing, then back to Idle; Load,
 * the Loading routine, BeginShow and Close make those moves. Waits and posted callbacks run as
 * routines on one host object, which the destructor stops. Loads succeed only after initialisation
 * has completed, and a show must name the ad unit that was loaded.
 */
#include "engine/services/HouseAdMediation.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/device/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HintMarker.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"

namespace nf {
namespace {
constexpr const char* CloseSprite = "house_ad_close";
constexpr const char* TimerSprite = "house_ad_timer";
constexpr const char* BadgeSprite = "house_ad_badge";
constexpr const char* ActionSprite = "house_ad_action";
constexpr Vec2 PanelSize{HouseAdCreative::PanelWidth, HouseAdCreative::PanelHeight};
constexpr Vec2 BannerSize{HouseAdCreative::BannerWidth, HouseAdCreative::BannerHeight};
// Shared by the close button and the interstitial's timer, so one replaces the other in place.
// With the panel reaching 360 above the centre, 400 puts them just over its top edge, near the
// right corner.
constexpr Vec2 ClosePosition{210.f, 400.f};
const Color Cream{1.f, 0.95f, 0.82f, 1.f};
const Color Soy{0.36f, 0.18f, 0.08f, 1.f};
const Color White{1.f, 1.f, 1.f, 1.f};

GameObject& Widget(Scene& scene, const std::string& name, Transform& parent, Vec2 size,
                   Vec2 position) {
  GameObject& obj = scene.CreateObject(name, &parent);
  RectTransform& rt = RectTransform::Of(obj);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return obj;
}

// The label's box is 1.6 times the font size high, so a 64-point title gets 102.4. Taking no
// raycasts lets a tap on the words reach the button beneath them.
Label& Text(Scene& scene, const std::string& name, Transform& parent, const std::string& text,
            float fontSize, Vec2 position, Color color, float width = PanelSize.x - 40.f) {
  Label& label =
      Widget(scene, name, parent, {width, fontSize * 1.6f}, position).AddComponent<Label>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.raycastTarget = false;
  return label;
}

// The card a creative without art of its own shows.
void PaintPlainPanel(Image& im) {
  const float w = PanelSize.x, h = PanelSize.y;
  im.Shape(
      [&](Vec2 p) {
        return Image::RoundRect(p, {4, 4}, {w - 4, h - 4}, 36);
      },
      Image::Gradient(0, h, {1.f, 0.8f, 0.45f, 1.f}, {0.95f, 0.45f, 0.2f, 1.f}));
}

void PaintPlainBanner(Image& im) {
  im.Shape(
      [&](Vec2 p) {
        return Image::RoundRect(p, {0, 0}, BannerSize, 0);
      },
      Image::Gradient(0, BannerSize.y, {1.f, 0.93f, 0.8f, 1.f}, {0.98f, 0.84f, 0.62f, 1.f}));
  const float h = BannerSize.y;
  im.Shape(
      [&](Vec2 p) {
        return Image::RoundRect(p, {10, 10}, {h - 10, h - 10}, 14);
      },
      Image::Gradient(10, h - 10, {1.f, 0.8f, 0.45f, 1.f}, {0.95f, 0.45f, 0.2f, 1.f}));
}

// The grey circle the interstitial counts down in until its close button shows.
void PaintTimer(Image& im) {
  im.Shape([](Vec2 p) { return Image::Circle(p, {32, 32}, 30); }, Color{0.f, 0.f, 0.f, 0.55f});
}

// The "Ad" mark every ad surface carries.
void PaintBadge(Image& im) {
  im.Shape(
      [](Vec2 p) {
        return Image::RoundRect(p, {1, 1}, {35, 23}, 5);
      },
      Color{0.98f, 0.78f, 0.15f, 1.f});
}

// The banner's button: a green pill.
void PaintAction(Image& im) {
  im.Shape(
      [](Vec2 p) {
        return Image::RoundRect(p, {2, 2}, {118, 50}, 24);
      },
      Image::Gradient(2, 50, {0.35f, 0.8f, 0.3f, 1.f}, {0.16f, 0.58f, 0.16f, 1.f}));
}

GameObject& AdBadge(Scene& scene, Transform& parent, Vec2 position) {
  GameObject& badge = Widget(scene, "adBadge", parent, {36.f, 24.f}, position);
  badge.AddComponent<Sprite>().spriteName = BadgeSprite;
  Label& mark = badge.AddComponent<Label>();
  mark.text = "Ad";
  mark.fontSize = 17.f;
  mark.color = Soy;
  mark.raycastTarget = false;
  return badge;
}

void PaintClose(Image& im) {
  im.Shape([](Vec2 p) { return Image::Circle(p, {32, 32}, 30); }, Color{0.f, 0.f, 0.f, 0.7f});
  for (const auto& ends :
       {std::pair{Vec2(20, 20), Vec2(44, 44)}, std::pair{Vec2(44, 20), Vec2(20, 44)}})
    im.Shape([&](Vec2 p) { return Image::Segment(p, ends.first, ends.second, 4); },
             Color{1.f, 1.f, 1.f, 1.f});
}

// Seconds of the device clock: a headless run steps it with its frames, so no run waits in real
// time; in a window it follows the wall clock. Game time would not do: the game stands still
// under a full-screen ad.
int64_t DeviceTicksAfter(float seconds) {
  // The product is formed in double and rounded to the nearest tick, so a fractional delay such as
  // 0.5 seconds keeps its fraction.
  return Clock::UtcNowTicks() + std::llround(static_cast<double>(seconds) * Clock::TicksPerSecond);
}

// The target is an absolute time, captured by value because the condition is still polled after
// this function has returned.
WaitUntilTrue WaitDeviceTicks(int64_t until) {
  return WaitUntil([until] { return Clock::UtcNowTicks() >= until; });
}

WaitUntilTrue WaitDeviceSeconds(float seconds) {
  return WaitDeviceTicks(DeviceTicksAfter(seconds));
}

// The callback is taken by value so that the coroutine owns it while suspended; a reference could
// dangle by the next frame.
Routine Later(std::function<void()> callback) {
  co_await NextFrame();
  callback();
}
}  // namespace

// Sprites are registered before any widget names them, and the host exists before anything can be
// started on it. The overlays keep references to this object's slots and callbacks, which is why
// their addresses must not change.
HouseAdMediation::HouseAdMediation(Scene& scene, HouseAdSettings settings, HouseAdCreative creative)
    : scene_(scene), settings_(settings), creative_(std::move(creative)) {
  RegisterSprites();
  host_ = &scene_.CreateObject("HouseAds").AddComponent<Behaviour>();
  BuildOverlay(interstitialView_, InterstitialName, InterstitialCloseName, interstitial,
               interstitialSlot_);
  BuildOverlay(rewardedView_, RewardedName, RewardedCloseName, rewarded, rewardedSlot_);
  // Both countdowns hang under their overlay's root, so hiding the root hides them as well. The
  // showing routines rewrite their text through the handles kept here.
  countdown_ = &Text(scene_, RewardedCountdownName, rewardedView_.root->transform(), "", 40.f,
                     {0.f, -300.f}, Cream);
  // The seconds until the interstitial's close button, where the button will appear.
  GameObject& timer = Widget(scene_, InterstitialCountdownName, interstitialView_.root->transform(),
                             {64.f, 64.f}, ClosePosition);
  timer.AddComponent<Sprite>().spriteName = TimerSprite;
  Label& seconds = timer.AddComponent<Label>();
  seconds.fontSize = 30.f;
  seconds.color = White;
  seconds.raycastTarget = false;
  closeCountdown_ = &seconds;
}

HouseAdMediation::~HouseAdMediation() {
  // The scene may outlive us: nothing of ours may run again.
  if (Behaviour* host = host_.Get()) host->StopAllRoutines();
  // The button handlers capture this object and are keyed by the overlay's address, so they are
  // removed with the same pair they were subscribed under. A root that has already gone is
  // skipped.
  for (Overlay* o : {&interstitialView_, &rewardedView_})
    if (GameObject* root = o->root.Get())
      for (Button* b : root->GetComponentsInChildren<Button>(true)) b->onClick.Unsubscribe(this, o);
}

// A name that is already registered keeps its existing art, so this can run again for a second
// instance. A creative without a painter falls back to the plain one.
void HouseAdMediation::RegisterSprites() const {
  if (!SpriteLibrary::Has(creative_.panelSprite))
    SpriteLibrary::Register(creative_.panelSprite, PanelSize.x, PanelSize.y,
                            creative_.paintPanel ? creative_.paintPanel : PaintPlainPanel);
  if (!SpriteLibrary::Has(creative_.bannerSprite))
    SpriteLibrary::Register(creative_.bannerSprite, BannerSize.x, BannerSize.y,
                            creative_.paintBanner ? creative_.paintBanner : PaintPlainBanner);
  if (!SpriteLibrary::Has(CloseSprite)) SpriteLibrary::Register(CloseSprite, 64, 64, PaintClose);
  if (!SpriteLibrary::Has(TimerSprite)) SpriteLibrary::Register(TimerSprite, 64, 64, PaintTimer);
  if (!SpriteLibrary::Has(BadgeSprite)) SpriteLibrary::Register(BadgeSprite, 36, 24, PaintBadge);
  if (!SpriteLibrary::Has(ActionSprite))
    SpriteLibrary::Register(ActionSprite, 120, 52, PaintAction);
}

// The handlers keep references to the callbacks, slot and overlay, so all three must live as long
// as the subscriptions; the constructor passes members of this object.
void HouseAdMediation::BuildOverlay(Overlay& overlay, const char* name, const char* closeName,
                                    FullScreenCallbacks& callbacks, Slot& slot) {
  GameObject& root = scene_.CreateObject(name);
  root.AddComponent<Canvas>().sortingOrder = FullScreenSortingOrder;
  overlay.root = &root;
  // The shade takes every touch, so nothing of the game reacts under the ad.
  GameObject& shade = scene_.CreateObject("shade", &root.transform());
  RectTransform::Of(shade).Stretch();
  shade.AddComponent<Sprite>().color = {0.08f, 0.05f, 0.03f, 0.92f};

  GameObject& panel = Widget(scene_, "panel", root.transform(), PanelSize, {0.f, 0.f});
  panel.AddComponent<Sprite>().spriteName = creative_.panelSprite;
  // The whole card is the click target, and a tap reports the click without closing the ad. The
  // info is copied at the tap, because the slot may have changed by the time the posted callback
  // runs.
  panel.AddComponent<Button>().onClick.Subscribe(this, &overlay, [this, &callbacks, &slot] {
    const AdInfo info = Info(slot);
    Post([&callbacks, info] { callbacks.OnAdClicked(info); });
  });
  Text(scene_, "title", panel.transform(), creative_.title, 64.f, {0.f, 270.f}, Cream)
      .outlineWidth = 3.f;
  Text(scene_, "tagline", panel.transform(), creative_.tagline, 30.f, {0.f, 190.f}, Soy);
  AdBadge(scene_, panel.transform(), {-PanelSize.x / 2 + 38.f, PanelSize.y / 2 - 30.f});

  GameObject& close = Widget(scene_, closeName, root.transform(), {64.f, 64.f}, ClosePosition);
  close.AddComponent<Sprite>().spriteName = CloseSprite;
  close.AddComponent<Button>().onClick.Subscribe(
      this, &overlay, [this, &callbacks, &slot, &overlay] { Close(slot, callbacks, overlay); });
  // Once it shows, the way back to the game: a newcomer who follows the hints taps it.
  close.AddComponent<HintMarker>().kind = HintMarker::Kind::Tap;
  // ShowInterstitial hides this button through the handle until its countdown ends. The root stays
  // inactive until an ad is shown.
  overlay.close = &close;
  root.SetActive(false);
}

void HouseAdMediation::Post(std::function<void()> callback) { Start(Later(std::move(callback))); }

// Without its host a routine is not started, so a callback posted after the host object has gone
// is dropped.
void HouseAdMediation::Start(Routine routine) {
  if (Behaviour* host = host_.Get()) host->StartRoutine(std::move(routine));
}

// A chance of 1 or more, or of 0 or less, is settled without drawing a random number and so leaves
// the seeded sequence alone. A chance of 0.25 succeeds when the drawn value is below 0.25.
bool HouseAdMediation::Draw(float chance) {
  return chance >= 1.f || (chance > 0.f && Random::Value() < chance);
}

// The flag changes only when the posted callback runs, so a load asked for right after this call
// still fails. It is set before the notification so that a handler can load at once.
void HouseAdMediation::InitializeSdk() {
  Post([this] {
    initialised_ = true;
    OnSdkInitialized();
  });
}

// Banner -------------------------------------------------------------------------------------

void HouseAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition) {
  // A second call for the same id keeps the existing banner. If that banner's object has gone from
  // the scene, the lookup gives null and a new one takes its place in the map.
  if (Banner(adUnitId)) return;
  GameObject& root = scene_.CreateObject(BannerName);
  root.AddComponent<Canvas>().sortingOrder = BannerSortingOrder;
  GameObject& strip = scene_.CreateObject("strip", &root.transform());
  // Its rect first: the creative is placed in it.
  RectTransform::Of(strip);
  strip.AddComponent<Sprite>();
  // The creative keeps its layout whatever the strip's height: SizeBanner scales it.
  GameObject& creative = scene_.CreateObject("creative", &strip.transform());
  RectTransform& rt = RectTransform::Of(creative);
  // Anchored and pivoted at the bottom centre, the creative stays centred and on the strip's lower
  // edge when SizeBanner scales it.
  rt.SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
  rt.SetPivot({0.5f, 0.f});
  rt.SetSizeDelta(BannerSize);
  rt.SetAnchoredPosition({0.f, 0.f});
  Transform& at = creative.transform();
  Widget(scene_, "art", at, BannerSize, {0.f, 0.f}).AddComponent<Sprite>().spriteName =
      creative_.bannerSprite;
  // Texts start right of the icon square and stop short of the button.
  const float textLeft = BannerSize.y + 6.f, textWidth = BannerSize.x - textLeft - 150.f;
  // Positions count from the banner's centre. The left edge is 86 and the width 540 - 86 - 150 =
  // 304, so the centre is -270 + 86 + 152 = -32. The texts then end at 120, while the button
  // starts at 134.
  const float textX = -BannerSize.x / 2 + textLeft + textWidth / 2;
  Label& title =
      Text(scene_, "bannerTitle", at, creative_.title, 28.f, {textX, 14.f}, Soy, textWidth);
  title.alignment.h = HAlign::Left;
  Label& tagline =
      Text(scene_, "bannerTagline", at, creative_.tagline, 19.f, {textX, -17.f}, Soy, textWidth);
  tagline.alignment.h = HAlign::Left;
  tagline.wrap = false;
  GameObject& action =
      Widget(scene_, "bannerAction", at, {120.f, 52.f}, {BannerSize.x / 2 - 76.f, 0.f});
  action.AddComponent<Sprite>().spriteName = ActionSprite;
  Label& caption = action.AddComponent<Label>();
  caption.text = creative_.callToAction;
  caption.fontSize = 24.f;
  caption.color = White;
  caption.raycastTarget = false;
  AdBadge(scene_, at, {-BannerSize.x / 2 + 20.f, BannerSize.y / 2 - 14.f});
  // A new banner has the fixed height until the adaptive parameter is set, and stays hidden until
  // ShowBanner.
  SizeBanner(root, false);
  root.SetActive(false);
  banners_[adUnitId] = &root;
}

GameObject* HouseAdMediation::Banner(const std::string& adUnitId) const {
  const auto it = banners_.find(adUnitId);
  return it == banners_.end() ? nullptr : it->second.Get();
}

// Relies on the strip being the root's first child, as CreateBanner builds it. SizeBanner likewise
// takes the strip's first child for the creative, so nothing may be put ahead of either.
GameObject& HouseAdMediation::Strip(GameObject& banner) {
  return banner.transform().children().front()->gameObject();
}

void HouseAdMediation::SizeBanner(GameObject& banner, bool adaptive) {
  // Across the whole width, standing on the bottom edge.
  RectTransform& rt = RectTransform::Of(Strip(banner));
  rt.SetAnchors({0.f, 0.f}, {1.f, 0.f});
  rt.SetPivot({0.5f, 0.f});
  const float height = adaptive ? AdaptiveBannerHeight : FixedBannerHeight;
  // The anchors already span the full width, so a width delta of 0 means exactly as wide as the
  // canvas.
  rt.SetSizeDelta({0.f, height});
  rt.SetAnchoredPosition({0.f, 0.f});
  // The scale is uniform: a height of 50 gives 50 / 80 = 0.625, which makes the creative 337.5
  // wide, and a height of 80 gives 1.
  Strip(banner).transform().children().front()->SetLocalScale(Vec3(height / BannerSize.y));
}

void HouseAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  // The colour goes on the strip behind the creative, so it shows at the sides where the scaled
  // creative does not reach.
  if (GameObject* b = Banner(adUnitId)) Strip(*b).GetComponent<Sprite>()->color = color;
}

void HouseAdMediation::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) {
  // Only this key has an effect. Any value other than exactly "true" brings back the fixed height.
  if (GameObject* b = Banner(adUnitId); b && key == "adaptive_banner")
    SizeBanner(*b, value == "true");
}

void HouseAdMediation::ShowBanner(const std::string& adUnitId) {
  if (GameObject* b = Banner(adUnitId)) b->SetActive(true);
}

void HouseAdMediation::HideBanner(const std::string& adUnitId) {
  if (GameObject* b = Banner(adUnitId)) b->SetActive(false);
}

// Full-screen ads ------------------------------------------------------------------------------

void HouseAdMediation::Load(Slot& slot, FullScreenCallbacks& callbacks,
                            const std::string& adUnitId) {
  if (!initialised_) {
    Post([&callbacks, adUnitId] {
      callbacks.OnAdLoadFailed(adUnitId, {-1, "SDK not initialised"});
    });
    return;
  }
  // One load at a time; a ready ad stays ready.
  if (slot.state != AdState::Idle) return;
  // The slot remembers one ad unit, and the ready checks and BeginShow compare against it. Marking
  // it Loading before the routine starts is what turns away a second load.
  slot.adUnitId = adUnitId;
  slot.state = AdState::Loading;
  Start(Loading(slot, callbacks));
}

// The state is settled before either callback, so a handler may show the ad or ask for another
// load straight away. The result is drawn after the wait, not when the load is requested.
Routine HouseAdMediation::Loading(Slot& slot, FullScreenCallbacks& callbacks) {
  co_await WaitDeviceSeconds(settings_.loadLatency);
  if (Draw(settings_.fill)) {
    slot.state = AdState::Ready;
    callbacks.OnAdLoaded(Info(slot));
  } else {
    slot.state = AdState::Idle;
    callbacks.OnAdLoadFailed(slot.adUnitId, {204, "No fill"});
  }
}

bool HouseAdMediation::BeginShow(Slot& slot, FullScreenCallbacks& callbacks,
                                 const std::string& adUnitId) {
  const AdInfo info{adUnitId, "House", 0.0};
  // An ad that is not ready, or was loaded for another unit, leaves the slot as it was. The
  // failure reports the unit that was asked for, not the one in the slot.
  if (slot.state != AdState::Ready || slot.adUnitId != adUnitId) {
    Post([&callbacks, info] { callbacks.OnAdDisplayFailed({-23, "No ad is ready"}, info); });
    return false;
  }
  // A failed display uses up the ad: the slot returns to Idle and needs a new load.
  if (Draw(settings_.displayFailure)) {
    slot.state = AdState::Idle;
    Post([&callbacks, info] {
      callbacks.OnAdDisplayFailed({-24, "The ad could not be shown"}, info);
    });
    return false;
  }
  slot.state = AdState::Showing;
  // The new count identifies this showing, and the caller hands it to the showing routine.
  ++slot.shows;
  return true;
}

// The state check makes a repeated tap harmless. Since the slot is Idle before OnAdHidden is
// delivered, its handler can load the next ad.
void HouseAdMediation::Close(Slot& slot, FullScreenCallbacks& callbacks, Overlay& overlay) {
  if (slot.state != AdState::Showing) return;
  slot.state = AdState::Idle;
  // If the first showing has number 1, closing makes it 2 and the next showing gets 3, so a
  // routine still holding 1 stops at its next check.
  ++slot.shows;  // ends the showing's routine
  if (GameObject* root = overlay.root.Get()) root->SetActive(false);
  const AdInfo info = Info(slot);
  Post([&callbacks, info] { callbacks.OnAdHidden(info); });
}

void HouseAdMediation::LoadInterstitial(const std::string& adUnitId) {
  Load(interstitialSlot_, interstitial, adUnitId);
}

bool HouseAdMediation::IsInterstitialReady(const std::string& adUnitId) const {
  return interstitialSlot_.state == AdState::Ready && interstitialSlot_.adUnitId == adUnitId;
}

void HouseAdMediation::ShowInterstitial(const std::string& adUnitId) {
  if (!BeginShow(interstitialSlot_, interstitial, adUnitId)) return;
  // The previous showing ended with the button visible and the timer hidden, so both are reset
  // before the overlay appears.
  interstitialView_.close->SetActive(false);
  closeCountdown_->gameObject().SetActive(true);
  interstitialView_.root->SetActive(true);
  Start(InterstitialShowing(interstitialSlot_.shows));
}

Routine HouseAdMediation::InterstitialShowing(int show) {
  co_await NextFrame();
  interstitial.OnAdDisplayed(Info(interstitialSlot_));
  // Counted down in whole seconds, each number shown until the clock passes it.
  const int64_t until = DeviceTicksAfter(settings_.interstitialCloseDelay);
  for (int64_t left = until - Clock::UtcNowTicks(); left > 0; left = until - Clock::UtcNowTicks()) {
    // Rounding up means that 2.5 seconds left reads "3". The wait then ends with 2 seconds left,
    // half a second later. Aiming at fixed times keeps late frames from adding up, and a long
    // stall skips numbers instead of prolonging the delay.
    const int64_t seconds = (left + Clock::TicksPerSecond - 1) / Clock::TicksPerSecond;
    SetText(closeCountdown_, std::to_string(seconds));
    co_await WaitDeviceTicks(until - (seconds - 1) * Clock::TicksPerSecond);
    if (interstitialSlot_.shows != show) co_return;
  }
  // With a delay of 0 the loop never runs, and the button replaces the timer straight after the
  // display is reported.
  closeCountdown_->gameObject().SetActive(false);
  interstitialView_.close->SetActive(true);
}

void HouseAdMediation::LoadRewardedAd(const std::string& adUnitId) {
  Load(rewardedSlot_, rewarded, adUnitId);
}

bool HouseAdMediation::IsRewardedAdReady(const std::string& adUnitId) const {
  return rewardedSlot_.state == AdState::Ready && rewardedSlot_.adUnitId == adUnitId;
}

void HouseAdMediation::ShowRewardedAd(const std::string& adUnitId) {
  if (!BeginShow(rewardedSlot_, rewarded, adUnitId)) return;
  // Set before the overlay appears, so the reward text of an earlier showing is not seen again.
  countdown_->text = std::to_string(settings_.rewardedSeconds);
  rewardedView_.root->SetActive(true);
  Start(RewardedShowing(rewardedSlot_.shows));
}

Routine HouseAdMediation::RewardedShowing(int show) {
  co_await NextFrame();
  // One copy serves every report of this showing, whatever happens to the slot during the
  // countdown.
  const AdInfo info = Info(rewardedSlot_);
  rewarded.OnAdDisplayed(info);
  rewarded.OnAdRevenuePaid(info);
  // Each pass waits a second and then checks that the showing is still current, so the default of
  // 15 takes fifteen completed waits.
  for (int left = settings_.rewardedSeconds; left > 0; --left) {
    if (Label* l = countdown_.Get()) l->text = std::to_string(left);
    co_await WaitDeviceSeconds(1.f);
    if (rewardedSlot_.shows != show) co_return;  // closed early: no reward
  }
  if (Label* l = countdown_.Get()) l->text = creative_.rewardEarned;
  // Nothing suspends between the last check and this report, so a close cannot slip in between.
  // The panel stays up until the player closes it, and OnAdHidden follows then.
  rewarded.OnAdReceivedReward({"reward", 1}, info);
}

}  // namespace nf
