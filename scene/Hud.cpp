// The heads-up display on the portrait canvas: coins and level at the top, the cooking button
// on the right, the row of area buttons and the context button above the banner's 80 units at
// the bottom, the area popups, the bar's quit confirmation, and the title overlay over everything.
#include <string>

#include "engine/timing/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/bar/Brothery.h"
#include "game/core/Define.h"
#include "game/core/Texts.h"
#include "game/core/TutorialStep.h"
#include "game/core/UserData.h"
#include "game/flow/AreaStatusNotify.h"
#include "game/flow/ButtonGoToBar.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelUpManager.h"
#include "game/flow/SaveNotice.h"
#include "game/flow/TitleButtonBGM.h"
#include "game/flow/TitleButtonBatterySaver.h"
#include "game/flow/TitleButtonHelp.h"
#include "game/flow/TitleButtonLanguage.h"
#include "game/flow/TitleButtonPlay.h"
#include "game/flow/TitleButtonSetting.h"
#include "game/flow/TitleButtonSound.h"
#include "game/flow/TitleButtonVibrate.h"
#include "game/flow/TitleManager.h"
#include "game/presentation/ButtonAssistant.h"
#include "game/presentation/ClearOfPopups.h"
#include "game/rewards/CoinManager.h"
#include "game/rewards/CoinRewardManager.h"
#include "game/rewards/FastLocalizeLabel.h"
#include "game/rewards/PopupViewAds.h"
#include "game/tutorial/DragTUT.h"
#include "game/tutorial/TutorialPopup.h"
#include "scene/RewardSprites.h"
#include "scene/SceneContext.h"
#include "scene/kit/PopupKit.h"
#include "scene/kit/SceneKit.h"

using nf::Vec2;

namespace {

// Above the banner the ad service lays along the bottom edge.
constexpr float kBannerHeight = 80.f;
const nf::Color kCream = Hex(0xFFF6E0);

// Anchors are fractions of the parent, with y growing upwards: (0.5, 1) is the middle of the top
// edge, (0.5, 0) the middle of the bottom edge.
const Vec2 kTop(0.5f, 1.f), kBottom(0.5f, 0.f), kCentre(0.5f);

// A hidden popup with a framed panel in the middle.
nf::GameObject& Popup(nf::Scene& s, const std::string& name, const std::string& panelName,
                      nf::Transform& parent, Vec2 size, nf::GameObject** panelOut) {
  // Callers get two objects. The returned root covers the popup as a whole and is where they put
  // the script; panelOut receives the framed panel that the content is laid out on.
  nf::GameObject& popup = PopupRoot(s, name, parent);
  nf::GameObject& panel = Widget(s, panelName, popup.transform(), kCentre, Vec2(0, 40), size);
  AddSprite(panel, "popup_bg");
  *panelOut = &panel;
  return popup;
}

// Adds one button to the bottom row and appends it to GameManager's ListButton. The index goes
// into the object's name alone, so calls have to come in index order for the name and the place in
// the list to agree.
nf::GameObject& AreaButton(SceneContext& ctx, nf::Transform& grid, int index, const char* icon,
                           const char* caption, void (GameManager::*handler)()) {
  nf::Scene& s = ctx.scene;
  nf::GameObject& b = s.CreateObject("ListButton[" + std::to_string(index) + "]", &grid);
  // No position is set, because the Grid on the parent places its children.
  nf::RectTransform::Of(b).SetSizeDelta(Vec2(112, 112));
  MakeButton(b, "btn_area").onClick.Subscribe(&ctx.gameManager, handler);
  nf::GameObject& i = Widget(s, "Icon", b.transform(), kCentre, Vec2(0, 10), Vec2(64, 64));
  // The icon covers the middle of the button. With raycastTarget off, a tap on it reaches the
  // button underneath; the decorations in the rest of the HUD do the same.
  AddSprite(i, icon).raycastTarget = false;
  Text(s, "Caption", b.transform(), Vec2(0, -34), Vec2(110, 34), caption, 24, nf::Color{}, 2.5f,
       kOutline);
  ctx.gameManager.ListButton.push_back(&b);
  return b;
}

// Puts a lock at the button's top right corner. It takes no taps, so a locked area's button still
// gets the click and its handler decides what to do.
nf::GameObject& LockIcon(nf::Scene& s, const char* name, nf::GameObject& button) {
  nf::GameObject& lock =
      Widget(s, name, button.transform(), Vec2(1, 1), Vec2(-14, -16), Vec2(44, 44));
  AddSprite(lock, "lock").raycastTarget = false;
  return lock;
}

// Builds the coin counter, the level pill and the place for the offer countdowns. The CoinManager
// is returned because BuildCoinRewards sends its coins to this counter. SpecialTimerGroup has to
// be set here before BuildGiftBoxes runs, or the offer countdown is not built.
CoinManager& BuildTopBar(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  GameManager& gm = ctx.gameManager;

  nf::GameObject& coins =
      Widget(s, "CoinCounter", ctx.hud, Vec2(0, 1), Vec2(110, -52), Vec2(180, 54));
  AddSprite(coins, "pill").raycastTarget = false;
  nf::GameObject& coinIcon =
      Widget(s, "CoinIcon", coins.transform(), Vec2(0, 0.5f), Vec2(22, 0), Vec2(58, 58));
  AddSprite(coinIcon, "coin").raycastTarget = false;
  nf::GameObject& coinText =
      Text(s, "CoinText", coins.transform(), Vec2(18, 0), Vec2(120, 46),
           Define::ConvertCoinView(UserData::Coins, 2), 32, nf::Color{}, 3, kOutline);
  coinText.GetComponent<nf::Label>()->alignment = {nf::HAlign::Center, nf::VAlign::Middle};
  // The scene's root is still inactive, so the two fields below are filled before the component's
  // Awake runs. The other scripts in the HUD rely on the same delay.
  auto& coinManager = coins.AddComponent<CoinManager>();
  coinManager.CoinText = coinText.GetComponent<nf::Label>();
  coinManager.CoinIcon = coinIcon.GetComponent<nf::Sprite>();

  // The centre is 170 from the right edge and half the width is 90, so the pill ends 80 from the
  // edge. That is where the settings button of BuildSettingsCorner begins: centre 44, half width
  // 36. Widening either one makes them overlap.
  nf::GameObject& level =
      Widget(s, "GameLevel", ctx.hud, Vec2(1, 1), Vec2(-170, -52), Vec2(180, 54));
  AddSprite(level, "pill").raycastTarget = false;
  nf::GameObject& levelText =
      Text(s, "gameLevelText", level.transform(), Vec2(0), Vec2(170, 46),
           Texts::GameLevelLabel.Format("1"), 28, Hex(0xFFE36B), 3, kOutline);
  gm.gameLevelText = levelText.GetComponent<nf::Label>();
  gm.HideOnBarList.push_back(&level);

  // The gift-box offers put their countdowns here.
  nf::GameObject& timers =
      Widget(s, "SpecialTimerGroup", ctx.hud, Vec2(0, 1), Vec2(80, -140), Vec2(140, 70));
  gm.SpecialTimerGroup = &timers;
  return coinManager;
}

// Builds the round cooking button with its timer, hand and speech bubble, all hidden together
// since the button starts inactive. The script is returned because its popupViewAds is built
// later, above the areas' windows, and BuildHud fills it in then.
ButtonGoToBar& BuildGoToBar(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  GameManager& gm = ctx.gameManager;

  nf::GameObject& b =
      Widget(s, "ButtonGoToBar", ctx.hud, Vec2(1, 1), Vec2(-76, -168), Vec2(116, 116));
  b.SetActive(false);
  MakeButton(b, "btn_cook");
  b.AddComponent<ClearOfPopups>();
  nf::GameObject& icon = Widget(s, "Icon", b.transform(), kCentre, Vec2(0, 6), Vec2(72, 72));
  AddSprite(icon, "icon_bowl").raycastTarget = false;
  // Inside the round button's rim.
  Text(s, "Caption", b.transform(), Vec2(0, -36), Vec2(92, 30), Texts::BarButton.Get(), 22,
       nf::Color{}, 2.5f, Hex(0x7A2A00));

  nf::GameObject& timeGroup =
      Widget(s, "timeGroup", b.transform(), kBottom, Vec2(0, -22), Vec2(104, 36));
  AddSprite(timeGroup, "pill").raycastTarget = false;
  nf::GameObject& timeText = Text(s, "timeText", timeGroup.transform(), Vec2(0), Vec2(100, 32),
                                  "30:00", 24, nf::Color{}, 2, kOutline);

  nf::GameObject& handTut = HandHint(s, "handTut", b.transform(), Vec2(-40, -62), b);

  // The button sits near the right edge, so the bubble hangs to its lower left. Its centre is 160
  // left of the button's and half its width is 130, which keeps its right side 30 short of the
  // button's centre and well inside the screen.
  nf::GameObject& tutorialPop =
      Widget(s, "tutorialPop", b.transform(), kCentre, Vec2(-160, -140), Vec2(260, 96));
  tutorialPop.SetActive(false);
  tutorialPop.AddComponent<TutorialPopup>();
  AddSprite(tutorialPop, "bubble").raycastTarget = false;
  Text(s, "Text", tutorialPop.transform(), Vec2(0, 6), Vec2(236, 70), Texts::BarOpened.Get(), 22,
       kInk);

  // Button, sprite and look first: the script finds them when it wakes.
  auto& script = b.AddComponent<ButtonGoToBar>();
  script.timeGroup = &timeGroup;
  script.timeText = timeText.GetComponent<nf::Label>();
  script.handTut = &handTut;
  script.tutorialPop = &tutorialPop;
  // Two yoyo loops make one pulse: up to 1.18 in 0.3 seconds and back to 1 in another 0.3.
  // Auto-kill is off so that the script can replay it, and the pause below keeps it from playing
  // on its own.
  script.buttonAnim = nf::Tween::Scale(b, nf::Vec3(1.18f), 0.3f)
                          ->SetEase(nf::Ease::OutQuad)
                          ->SetLoops(2, nf::LoopType::Yoyo)
                          ->SetAutoKill(false);
  script.buttonAnim->Pause();

  // GameManager gets both the object, to show or hide it, and the script, to call it.
  gm.ButtonGoToBar = &b;
  gm.ButtonGoToBarScript = &script;
  return script;
}

// Builds the row of area buttons, the context button and the drag lesson, and stores most of them
// in GameManager, which also handles the clicks. Heights are counted from kBannerHeight, so a
// change to the banner moves everything here together.
void BuildBottomBar(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  GameManager& gm = ctx.gameManager;

  // The centre is at 80 + 72 = 152 and half the height is 62, so the row reaches from 90 to 214
  // and stays 10 above the banner.
  nf::GameObject& gridObj =
      Widget(s, "GridButton", ctx.hud, kBottom, Vec2(0, kBannerHeight + 72), Vec2(520, 124));
  // Four cells of 112 and three gaps of 18 take 502 of the 520 units. A fifth button would need
  // 632 and run out of the row.
  auto& grid = gridObj.AddComponent<nf::Grid>();
  grid.cellSize = Vec2(112, 112);
  grid.spacing = Vec2(18, 0);
  grid.constraint = nf::Grid::Constraint::FixedRowCount;
  grid.constraintCount = 1;
  grid.childAlignment = {nf::HAlign::Center, nf::VAlign::Middle};
  gm.GridButton = &grid;

  nf::Transform& row = gridObj.transform();
  // Keep these four calls in order: each one appends to ListButton and also takes the next cell of
  // the grid. Captions are looked up by SceneType and not by the button's index, so the two
  // numberings need not match.
  nf::GameObject& farm = AreaButton(ctx, row, 0, "icon_farm",
                                    Texts::AreaNames[static_cast<size_t>(SceneType::Farm)].Get(),
                                    &GameManager::OnButtonFarmClick);
  nf::GameObject& ranch = AreaButton(ctx, row, 1, "icon_ranch",
                                     Texts::AreaNames[static_cast<size_t>(SceneType::Ranch)].Get(),
                                     &GameManager::OnButtonRanchClick);
  nf::GameObject& sea = AreaButton(ctx, row, 2, "icon_sea",
                                   Texts::AreaNames[static_cast<size_t>(SceneType::Sea)].Get(),
                                   &GameManager::OnButtonSeaClick);
  AreaButton(ctx, row, 3, "icon_store",
             Texts::AreaNames[static_cast<size_t>(SceneType::Store)].Get(),
             &GameManager::OnButtonStoreClick);
  // The farm and the store get no lock.
  gm.lockIconRanch = &LockIcon(s, "lockIconRanch", ranch);
  gm.lockIconSea = &LockIcon(s, "lockIconSea", sea);

  nf::GameObject& farmHand = HandHint(s, "handAtFarmButton", farm.transform(), Vec2(30, 50), farm);
  // Both step arguments are UseBarnWindow, so the hint is tied to that single step.
  AtTutorialSteps(farmHand, TutorialStep::UseBarnWindow, TutorialStep::UseBarnWindow);
  gm.handAtFarmButton = &farmHand;

  // The farmers show it next to a field with the step it needs.
  nf::GameObject& control =
      ButtonWidget(s, "buttonControl", ctx.hud, Vec2(1, 0), Vec2(-92, kBannerHeight + 230),
                   Vec2(136, 136), "btn_control");
  control.SetActive(false);
  control.GetComponent<nf::Button>()->onClick.Subscribe(&gm, &GameManager::OnButtonControlClick);

  nf::GameObject& drag =
      Widget(s, "dragTUT", ctx.hud, kBottom, Vec2(0, kBannerHeight + 300), Vec2(320, 130));
  drag.SetActive(false);
  // Besides being inactive, the lesson starts fully transparent, so switching it on shows nothing
  // until its alpha is raised.
  drag.AddComponent<nf::CanvasGroup>().alpha = 0.f;
  // Raised at launch behind the title, whose Start button it would half cover.
  drag.AddComponent<ClearOfPopups>().playOnly = true;
  // The hand traces a lazy S through these points, as a thumb steering the farmer would.
  auto& path = drag.AddComponent<DragTUT>();
  // The points are empty widgets of size zero, used for their positions and not drawn. They are
  // children of the lesson, so they move with it, and the hand below starts on the first one at
  // (-110, 0).
  for (Vec2 at : {Vec2(-110, 0), Vec2(-45, 30), Vec2(0, 5), Vec2(45, -25), Vec2(110, 0)})
    path.PathList.emplace_back(&Widget(s, "PathPoint", drag.transform(), kCentre, at, Vec2(0)));
  nf::GameObject& dragHand =
      Widget(s, "Hand", drag.transform(), kCentre, Vec2(-110, 0), Vec2(80, 80));
  AddSprite(dragHand, "hand").raycastTarget = false;
  path.handObject = &dragHand;
  Text(s, "Text", drag.transform(), Vec2(0, -50), Vec2(320, 40), Texts::DragToMove.Get(), 28,
       nf::Color{}, 3, kOutline);
  gm.dragTUT = &drag;
}

// Title and message are created empty, because one popup serves different notices and
// AreaStatusNotify holds both labels to fill them. GameManager gets the script and not the object.
void BuildAreaStatusNotify(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  nf::GameObject* panel = nullptr;
  nf::GameObject& popup =
      Popup(s, "areaStatusNotify", "areaStatusNotifyPanel", ctx.hud, Vec2(420, 300), &panel);
  auto& notify = popup.AddComponent<AreaStatusNotify>();
  nf::Transform& at = panel->transform();
  notify.titleText = Text(s, "titleText", at, Vec2(0, 96), Vec2(380, 56), "", 40, Hex(0xE2671B), 3,
                          nf::Color{1, 1, 1, 1})
                         .GetComponent<nf::Label>();
  notify.messageText = Text(s, "messageText", at, Vec2(0, 18), Vec2(380, 80), "", 30, kInk)
                           .GetComponent<nf::Label>();
  CaptionButton(s, "ButtonOK", at, Vec2(0, -90), "btn_green", Texts::Ok.Get(), Hex(0x1F4F0C))
      .GetComponent<nf::Button>()
      ->onClick.Subscribe(&notify, &AreaStatusNotify::OnButtonOKClicked);
  ctx.gameManager.areaStatusNotify = &notify;
}

// Builds the level-up popup and passes its changing parts to LevelUpManager. Nearly everything is
// a child of the same panel, so the order of creation is also the drawing order: badge before
// icons, card before amount and coin.
void BuildLevelUpPopup(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  nf::GameObject* panel = nullptr;
  nf::GameObject& popup =
      Popup(s, "levelUpManager", "levelUpManagerPanel", ctx.hud, Vec2(430, 350), &panel);
  auto& manager = popup.AddComponent<LevelUpManager>();
  nf::Transform& at = panel->transform();

  // What the level brings sits on a badge standing out of the panel's top edge.
  nf::GameObject& badge = Widget(s, "Badge", at, kCentre, Vec2(0, 190), Vec2(230, 230));
  AddSprite(badge, "levelup_badge").raycastTarget = false;
  nf::GameObject& icon = Widget(s, "newVegetableIcon", at, kCentre, Vec2(0, 190), Vec2(100, 100));
  // farm_1 is a starting picture; the manager keeps the image so that it can set another.
  manager.newVegetableIcon = &AddSprite(icon, "farm_1");
  manager.newVegetableIcon->raycastTarget = false;
  nf::GameObject& stage10 = Widget(s, "iconStage10", at, kCentre, Vec2(0, 192), Vec2(104, 104));
  AddSprite(stage10, "icon_stage10").raycastTarget = false;
  // It covers nearly the same spot as the vegetable icon, so it starts hidden and the manager can
  // show one in place of the other.
  stage10.SetActive(false);
  manager.iconStage10 = &stage10;
  for (Vec2 spot : {Vec2(-78, 250), Vec2(84, 226), Vec2(-92, 150)}) {
    nf::GameObject& sparkle = Widget(s, "Sparkle", at, kCentre, spot, Vec2(26, 26));
    AddSprite(sparkle, "sparkle").raycastTarget = false;
    // The time for one swing grows with the height: 0.85 seconds at y 250, 0.826 at 226 and 0.75
    // at 150. The three therefore drift out of step and do not blink together.
    nf::Tween::Scale(sparkle, nf::Vec3(0.5f), 0.6f + spot.y * 0.001f)
        ->SetEase(nf::Ease::InOutSine)
        ->SetLoops(-1, nf::LoopType::Yoyo);
  }

  nf::GameObject& title = Text(s, "textLevelUp", at, Vec2(0, 90), Vec2(400, 64), "", 50,
                               Hex(0xFFD34D), 5, Hex(0x9A3A05));
  manager.textLevelUp = title.GetComponent<nf::Label>();
  // The label above is created empty. This component gets the text entry itself, not the string it
  // gives at build time, and the manager keeps both the label and the component.
  auto& localize = title.AddComponent<FastLocalizeLabel>();
  localize.text = Texts::LevelUp;
  manager.fastLocalizeLabel = &localize;

  nf::GameObject& card = Widget(s, "BonusCard", at, kCentre, Vec2(0, -50), Vec2(300, 84));
  AddSprite(card, "levelup_card").raycastTarget = false;
  nf::GameObject& bonus =
      Text(s, "bonusCoinLabel", at, Vec2(0, -50), Vec2(240, 60), "", 48, kCream, 5, kOutline);
  manager.bonusCoinLabel = bonus.GetComponent<nf::Label>();
  // Beside the bonus's right edge, which its centring keeps in one place.
  nf::GameObject& coin = Widget(s, "BonusCoin", at, kCentre, Vec2(82, -50), Vec2(52, 52));
  AddSprite(coin, "coin").raycastTarget = false;

  // The manager's OnButtonCloseClicked hangs on this button. It starts hidden, so the bonus can be
  // shown before the player is able to dismiss the popup.
  nf::GameObject& get = CaptionButton(s, "buttonGet", at, Vec2(0, -150), "btn_green",
                                      Texts::Receive.Get(), Hex(0x1F4F0C));
  get.GetComponent<nf::Button>()->onClick.Subscribe(&manager,
                                                    &LevelUpManager::OnButtonCloseClicked);
  get.SetActive(false);
  // The popup's one way on is its own hint: a newcomer taps it.
  TapHint(get, get);
  manager.buttonGet = &get;
  ctx.gameManager.levelUpManager = &manager;
}

// The layer coin piles burst on; they fly into the counter's icon.
void BuildCoinRewards(SceneContext& ctx, CoinManager& counter) {
  nf::Scene& s = ctx.scene;
  nf::GameObject& layer = s.CreateObject("CoinRewardManager", &ctx.hud);
  // The layer fills the canvas, so coins can be placed anywhere on the screen inside it.
  nf::RectTransform::Of(layer).Stretch();
  auto& rewards = layer.AddComponent<CoinRewardManager>();
  nf::GameObject& base = Widget(s, "BaseCoin", layer.transform(), kCentre, Vec2(0), Vec2(48, 48));
  AddSprite(base, "coin").raycastTarget = false;
  // Hidden because it serves as the pattern for the coins that fly, not as one of them.
  base.SetActive(false);
  rewards.BaseCoin = &base;
  // CoinIcon is followed at once, so BuildTopBar has to have filled it before this runs.
  rewards.Target = &counter.CoinIcon->gameObject();
  rewards.coinManager = &counter;
}

// The offer to watch a video for entry to the bar. The script sits on the popup's root and gets
// the framed panel as mainChild. It is returned so that BuildHud can give it to the cooking
// button's script.
PopupViewAds& BuildPopupViewAds(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  nf::GameObject* panel = nullptr;
  nf::GameObject& popup = Popup(s, "popupViewAds", "mainChild", ctx.hud, Vec2(430, 330), &panel);
  nf::GameObject& main = *panel;
  nf::GameObject& icon = Widget(s, "Icon", main.transform(), kCentre, Vec2(0, 92), Vec2(96, 96));
  AddSprite(icon, "icon_bowl").raycastTarget = false;
  Text(s, "Text", main.transform(), Vec2(0, 0), Vec2(380, 80), Texts::BarPassOffer.Get(), 30, kInk);
  auto& ads = popup.AddComponent<PopupViewAds>();
  ads.mainChild = &main;
  CaptionButton(s, "ButtonViewAds", main.transform(), Vec2(0, -100), "btn_orange",
                Texts::WatchVideo.Get(), Hex(0x6E3503))
      .GetComponent<nf::Button>()
      ->onClick.Subscribe(&ads, &PopupViewAds::OnButtonViewAds);
  nf::GameObject& close = ButtonWidget(s, "ButtonClosePopup", main.transform(), Vec2(1, 1),
                                       Vec2(-14, -14), Vec2(60, 60), "btn_close");
  close.GetComponent<nf::Button>()->onClick.Subscribe(&ads, &PopupViewAds::OnButtonClosePopupClick);
  return ads;
}

// The quit confirmation, over everything the bar shows.
void BuildBarQuitPopup(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;

  nf::GameObject* panel = nullptr;
  nf::GameObject& popup =
      Popup(s, "quitBarPopup", "quitBarPopupPanel", ctx.hud, Vec2(420, 320), &panel);
  nf::Transform& at = panel->transform();
  nf::GameObject& text = Text(s, "quitBarPopupText", at, Vec2(0, 40), Vec2(380, 160), "", 30, kInk);
  // The context has to hold the bar by now, which is why BuildGameScene builds the bar area before
  // the HUD.
  Brothery& bar = *ctx.brothery;
  bar.quitBarPopup = &popup;
  // The text is created empty and the bar, which owns this popup's pointers and handles both
  // answers, can fill it with what fits the moment.
  bar.quitBarPopupText = text.GetComponent<nf::Label>();
  CaptionButton(s, "ButtonQuitBarYes", at, Vec2(-100, -100), "btn_orange", Texts::Yes.Get(),
                Hex(0x6E3503))
      .GetComponent<nf::Button>()
      ->onClick.Subscribe(&bar, &Brothery::OnButtonQuitBarClick);
  CaptionButton(s, "ButtonQuitBarNo", at, Vec2(100, -100), "btn_green", Texts::No.Get(),
                Hex(0x1F4F0C))
      .GetComponent<nf::Button>()
      ->onClick.Subscribe(&bar, &Brothery::OnButtonClosePopupClick);
}

// One row of the settings panel: an icon, a name and the toggle at the right.
template <typename Toggle>
Toggle& SettingRow(nf::Scene& s, nf::Transform& frame, float y, const char* icon, const char* name,
                   const std::string& objectName, const char* look = TitleToggleButton::SpriteOn) {
  // Measured from the frame's middle, the icon spans -178 to -122, the name -115 to 35 and the
  // toggle 60 to 180. A longer name has 25 units to spare before it touches the toggle.
  nf::GameObject& i = Widget(s, "Icon", frame, kCentre, Vec2(-150, y), Vec2(56, 56));
  AddSprite(i, icon).raycastTarget = false;
  nf::GameObject& label = Text(s, "Name", frame, Vec2(-40, y), Vec2(150, 50), name, 32, kInk);
  label.GetComponent<nf::Label>()->alignment = {nf::HAlign::Left, nf::VAlign::Middle};
  nf::GameObject& toggle =
      ButtonWidget(s, objectName, frame, kCentre, Vec2(120, y), Vec2(120, 56), look);
  // The row's looks are shared and its behaviour comes from the Toggle type alone. The component
  // is returned for rows that need more wiring, such as the language row.
  return toggle.AddComponent<Toggle>();
}

// Two buttons of different sizes share this: the gear is 62 on the title's 96 button and 48 on the
// corner's 72.
void GearIcon(nf::Scene& s, nf::GameObject& button, float size) {
  nf::GameObject& gear =
      Widget(s, "Icon", button.transform(), kCentre, Vec2(0, 2), Vec2(size, size));
  AddSprite(gear, "icon_gear").raycastTarget = false;
}

// Builds the title overlay and returns its manager half filled. The settings panel, its opening
// tween and the help card are added by BuildSettings, which has to run before the scene wakes.
TitleManager& BuildTitle(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  nf::GameObject& title = s.CreateObject("Title", &ctx.hud);
  nf::RectTransform::Of(title).Stretch();
  auto& manager = title.AddComponent<TitleManager>();
  title.AddComponent<TitleOverlay>();
  // Created first so that the logo and the buttons lie above the darkening.
  Shade(s, title.transform(), 0.35f);

  // On one line in any language, below the settings button and the bar button with its timer.
  nf::GameObject& logo = Widget(s, "Logo", title.transform(), kTop, Vec2(0, -360), Vec2(500, 240));
  Text(s, "LogoText", logo.transform(), Vec2(0, 30), Vec2(500, 120), Texts::GameTitle.Get(), 84,
       Hex(0xFFD34D), 7, Hex(0x7A2A00));
  Text(s, "LogoSub", logo.transform(), Vec2(0, -60), Vec2(500, 60), "NOODLE FARM", 40, kCream, 4,
       Hex(0x7A2A00));
  nf::GameObject& bowl =
      Widget(s, "LogoBowl", logo.transform(), kCentre, Vec2(0, 150), Vec2(110, 110));
  AddSprite(bowl, "icon_bowl").raycastTarget = false;

  nf::GameObject& play = ButtonWidget(s, "TitleButtonPlay", title.transform(), kBottom,
                                      Vec2(0, kBannerHeight + 200), Vec2(300, 112), "btn_green");
  Text(s, "Text", play.transform(), Vec2(0, 6), Vec2(280, 90), Texts::Start.Get(), 46, nf::Color{},
       4, Hex(0x1F4F0C));
  play.AddComponent<TitleButtonPlay>();
  // An endless pulse that swells the button to 1.06 and back in 1.4 seconds. No reference is kept,
  // as nothing needs to stop or restart it from here.
  nf::Tween::Scale(play, nf::Vec3(1.06f), 0.7f)
      ->SetEase(nf::Ease::InOutSine)
      ->SetLoops(-1, nf::LoopType::Yoyo);

  nf::GameObject& setting = ButtonWidget(s, "settingButton", title.transform(), Vec2(0, 1),
                                         Vec2(64, -150), Vec2(96, 96), "btn_area");
  GearIcon(s, setting, 62);
  // This button and the one in the HUD's corner use the same script, each pointed at the one
  // TitleManager.
  setting.AddComponent<TitleButtonSetting>().title = &manager;
  manager.settingButton = &setting;
  return manager;
}

// The settings button of play, in the HUD's top-right corner (shown once the title overlay, which
// has its own, is gone).
TitleButtonSetting& BuildSettingsCorner(SceneContext& ctx) {
  nf::GameObject& corner = ButtonWidget(ctx.scene, "hudSettingButton", ctx.hud, Vec2(1, 1),
                                        Vec2(-44, -52), Vec2(72, 72), "btn_area");
  GearIcon(ctx.scene, corner, 48);
  corner.AddComponent<ClearOfPopups>().playOnly = true;
  // Its title field is still empty, because the TitleManager is built later. BuildSettings fills
  // it in, and the button is returned for that purpose.
  return corner.AddComponent<TitleButtonSetting>();
}

// One line of the how-to-play card: a picture and what to do.
void HelpLine(nf::Scene& s, nf::Transform& card, float y, const char* picture, const char* text) {
  nf::GameObject& i = Widget(s, "Picture", card, kCentre, Vec2(-168, y), Vec2(70, 70));
  AddSprite(i, picture).raycastTarget = false;
  // The picture ends at -133 and the text box begins at -118, so left-aligned lines start 15 units
  // beside it. The text ends at 202, inside the card's half width of 230.
  nf::GameObject& label = Text(s, "Text", card, Vec2(42, y), Vec2(320, 80), text, 26, kInk);
  label.GetComponent<nf::Label>()->alignment = {nf::HAlign::Left, nf::VAlign::Middle};
}

// The settings panel, over the title and the HUD alike: the title's button opens it at launch,
// the HUD's corner button during play.
void BuildSettings(SceneContext& ctx, TitleManager& manager, TitleButtonSetting& corner) {
  nf::Scene& s = ctx.scene;
  // Completes the corner button, which was built before the title so that it would lie under the
  // areas' windows.
  corner.title = &manager;

  nf::GameObject& panel = PopupRoot(s, "settingPanel", ctx.hud, 0.5f);
  nf::GameObject& frame =
      Widget(s, "mainFrame", panel.transform(), kCentre, Vec2(0, 10), Vec2(440, 620));
  AddSprite(frame, "popup_bg");
  // The small scale is where the opening tween at the end of this method starts from, so it has to
  // be set before that tween is made.
  frame.transform().SetLocalScale(nf::Vec3(0.2f));
  Text(s, "settingTitle", frame.transform(), Vec2(0, 255), Vec2(300, 60), Texts::Settings.Get(), 44,
       Hex(0xE2671B), 3, nf::Color{});
  nf::Transform& at = frame.transform();
  // Rows are 75 apart, from 165 down to -135. The language notice at -182 and the help button at
  // -245 use the space below, and the frame ends at -310, so another row means moving those or
  // enlarging the frame.
  SettingRow<TitleButtonSound>(s, at, 165, "icon_sound", Texts::SoundEffects.Get(),
                               "TitleButtonSound");
  SettingRow<TitleButtonBGM>(s, at, 90, "icon_music", Texts::Music.Get(), "TitleButtonBGM");
  SettingRow<TitleButtonVibrate>(s, at, 15, "icon_vibrate", Texts::Vibration.Get(),
                                 "TitleButtonVibrate");
  SettingRow<TitleButtonBatterySaver>(s, at, -60, "icon_battery", Texts::BatterySaver.Get(),
                                      "TitleButtonBatterySaver");
  // This row is not an on and off switch, so it gets an orange button with a caption in place of
  // the toggle's picture. The caption starts empty and the script holds the label to fill it.
  TitleButtonLanguage& language = SettingRow<TitleButtonLanguage>(
      s, at, -135, "icon_globe", Texts::LanguageSetting.Get(), "TitleButtonLanguage", "btn_orange");
  language.caption = Text(s, "Text", language.transform(), Vec2(0, 2), Vec2(110, 44), "", 24,
                          nf::Color{}, 2.5f, Hex(0x6E3503))
                         .GetComponent<nf::Label>();
  // Captions are fetched while the scene is built, so those already on screen keep the old
  // language after a change. This line tells the player so; it starts hidden and the language
  // script holds it.
  nf::GameObject& notice = Text(s, "languageNotice", at, Vec2(0, -182), Vec2(380, 34),
                                Texts::LanguageNextStart.Get(), 20, Hex(0xB02020));
  notice.SetActive(false);
  language.notice = &notice;
  // It borrows the switched-off toggle's picture as a plain grey button, but its script is the
  // help button's and it stores no setting.
  nf::GameObject& help = ButtonWidget(s, "TitleButtonHelp", at, kCentre, Vec2(0, -245),
                                      Vec2(120, 56), TitleToggleButton::SpriteOff);
  Text(s, "Text", help.transform(), Vec2(0), Vec2(110, 50), "?", 34, nf::Color{}, 3, Hex(0x404040));
  help.AddComponent<TitleButtonHelp>().title = &manager;
  nf::GameObject& close = ButtonWidget(s, "TitleButtonSettingClose", at, Vec2(1, 1), Vec2(-18, -18),
                                       Vec2(64, 64), "btn_close");
  // Opening and closing use the same script; IsCloseButton is what tells the cross apart from the
  // two gear buttons.
  auto& closeScript = close.AddComponent<TitleButtonSetting>();
  closeScript.title = &manager;
  closeScript.IsCloseButton = true;

  // How to play, in pictures: walk, work a field, carry to the barn, sell and collect.
  nf::GameObject& card =
      Widget(s, "helpCard", panel.transform(), kCentre, Vec2(0, 30), Vec2(460, 560));
  AddSprite(card, "popup_bg");
  // The card is a child of the panel and not of the frame, so the frame's opening tween does not
  // scale it. Being created after the frame, it covers it when shown, and it disappears with the
  // panel.
  card.SetActive(false);
  nf::Transform& c = card.transform();
  Text(s, "helpTitle", c, Vec2(0, 225), Vec2(320, 60), Texts::HowToPlay.Get(), 42, Hex(0xE2671B), 3,
       nf::Color{});
  HelpLine(s, c, 130, "hand", Texts::DragToMove.Get());
  HelpLine(s, c, 35, "btn_control", Texts::HelpWork.Get());
  HelpLine(s, c, -60, "icon_farm", Texts::HelpCarry.Get());
  HelpLine(s, c, -155, "coin", Texts::HelpBuy.Get());
  nf::GameObject& done =
      ButtonWidget(s, "helpCardClose", c, Vec2(1, 1), Vec2(-18, -18), Vec2(64, 64), "btn_close");
  done.AddComponent<ButtonAssistant>().onClick.Subscribe(&manager, &TitleManager::HideHelp);
  manager.helpCard = &card;

  manager.settingPanel = &panel;
  // OutBack swells the frame slightly past full size before it settles. The tween is kept after it
  // ends so that each opening can replay it, and paused so that it does not run during the build.
  manager.mainFrameScale =
      nf::Tween::Scale(frame, nf::Vec3(1.f), 0.25f)->SetEase(nf::Ease::OutBack)->SetAutoKill(false);
  manager.mainFrameScale->Pause();
}

// Over everything, title included: the player learns before playing that progress is not kept.
void BuildSaveNotice(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  nf::GameObject& holder = Widget(s, "SaveNotice", ctx.hud, kTop, Vec2(0, -170), Vec2(520, 64));
  nf::GameObject& text = Text(s, "SaveNoticeText", holder.transform(), Vec2(0), Vec2(520, 64),
                              Texts::ProgressNotKept.Get(), 26, Hex(0xFFFFFF), 3, Hex(0xB02020));
  // The script sits on the holder, which stays active. If it were on the text, hiding the text
  // would switch the script off too.
  text.SetActive(false);
  holder.AddComponent<SaveNotice>().notice = &text;
}

}  // namespace

// Builds the HUD from back to front: later children of the canvas are drawn over earlier ones, so
// moving a call changes what covers what. The areas have to be built already, since their windows
// are counted first and the bar is used. Some helpers return a script that a later one completes,
// which also fixes their order.
void BuildHud(SceneContext& ctx) {
  RegisterRewardSprites();
  // The areas' windows and panels are on the canvas already; they go above the bars and buttons
  // built here, and under the notices, rewards and title.
  const size_t areaWidgets = ctx.hud.childCount();

  CoinManager& coins = BuildTopBar(ctx);
  TitleButtonSetting& settingsCorner = BuildSettingsCorner(ctx);
  BuildBottomBar(ctx);
  ButtonGoToBar& goToBar = BuildGoToBar(ctx);
  // Each move takes the first child away, so the next one is again at index 0. With windows A and
  // B and bars X and Y, the order goes from A B X Y to B X Y A and then X Y A B: the windows end
  // on top and keep their own order. The count has to be taken before the bars are built, or they
  // would be moved as well.
  for (size_t i = 0; i < areaWidgets; ++i) ctx.hud.GetChild(0)->SetAsLastSibling();
  BuildBarQuitPopup(ctx);
  BuildAreaStatusNotify(ctx);
  BuildLevelUpPopup(ctx);
  // Built here and not in BuildGoToBar so that the popup lies above the areas' windows.
  goToBar.popupViewAds = &BuildPopupViewAds(ctx);
  // The offer popup goes on top of what is built so far, while its countdown goes into the timer
  // group of the top bar, under the areas' windows.
  BuildGiftBoxes(ctx);
  BuildCoinRewards(ctx, coins);
  // BuildTitle is an argument, so it runs before BuildSettings does. The settings panel is
  // therefore created after the title and lies over it.
  BuildSettings(ctx, BuildTitle(ctx), settingsCorner);
  BuildOfflineReward(ctx);
  // Last, so that the notice is not covered by the title or by a popup.
  BuildSaveNotice(ctx);
}
