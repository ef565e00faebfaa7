/*
 * Builds the store's side of the game that is not a stall: the manager, its popups and warning
 * banner, the stock panel and the walker. Sprites are painted and registered first, then each
 * builder creates its objects and stores pointers to them in the manager, the stock panel's own
 * component or the walker. The order matters twice: later HUD parts draw over earlier ones, and
 * the walker takes over the tutorial hand that the upgrade popup made. PointStoreTutorial is a
 * separate, later step, as it needs both the walker and finished stalls.
 */
#include "scene/store/StoreManagerScene.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/HintMarker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/characters/Animator.h"
#include "game/core/Goods.h"
#include "game/core/Texts.h"
#include "game/core/TutorialStep.h"
#include "game/core/UserData.h"
#include "game/flow/GameManager.h"
#include "game/storage/ItemAmountManager.h"
#include "game/storage/StoreItemAmountManager.h"
#include "game/storage/UpgradeButton.h"
#include "game/store/PlayerStore.h"
#include "game/store/StoreManager.h"
#include "scene/characters/WalkerBody.h"
#include "scene/kit/PopupKit.h"
#include "scene/kit/SceneKit.h"
#include "scene/store/Thieves.h"

namespace {

using nf::Color;
using nf::Image;
using nf::Vec2;
using nf::Vec3;

// As an anchor this means the middle of the parent, so the offsets given with it count from there.
const Vec2 kCentre(0.5f);
// Where the walker comes in, in the street's space: on the pavement behind the first two stalls,
// the ones a player buys first, so that arriving he sees them, their queues and counters (and the
// next stall's price spot), clear of their coin trays.
const Vec3 kWalkerStart(-13.25f, 0.f, 4.f);

// The drawing area in the units the painters use, not in pixels. An image 360 pixels wide with a
// unit of 2 gives 180, so shapes keep their proportions at any resolution.
Vec2 SizeOf(const Image& im) {
  return Vec2(static_cast<float>(im.width()), static_cast<float>(im.height())) / im.unit();
}

// The common look of frames, buttons and banners: shadow, rim, then face, each painted over the
// last. For a 180 by 76 button the rim ends at y 74 and the face runs from 3 to 71, leaving a rim
// of 3 all round. The radius must be more than 3, since the face's corners are that much tighter.
void Card(Image& im, Color edge, Color top, Color bottom, float radius) {
  const Vec2 s = SizeOf(im);
  // Ends 2 units lower than the rim, so just a thin strip of it shows along the bottom.
  im.Shape([=](Vec2 p) { return Image::RoundRect(p, {0, 2}, s, radius); }, Color{0, 0, 0, 0.25f});
  im.Shape([=](Vec2 p) { return Image::RoundRect(p, {0, 0}, s - Vec2(0, 2), radius); }, edge);
  // The gradient's limits are the face's own top and bottom; change the insets and these together.
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {3, 3}, s - Vec2(3, 5), radius - 3);
      },
      Image::Gradient(3, s.y - 5, top, bottom));
}

// A good's icon: a disc of its colour with a lighter highlight.
void PaintGood(Image& im, Color c) {
  // At the 24 units used by the stock panel the dark edge has radius 11, the coloured disc 9 and
  // the highlight about 4.3, centred at 8, 8. The highlight's shift is a fixed 4 units, so on a
  // much larger icon it would sit close to the middle.
  const Vec2 s = SizeOf(im);
  const Vec2 centre = s * 0.5f;
  im.Shape([=](Vec2 p) { return Image::Circle(p, centre, s.x * 0.5f - 1); }, Hex(0x4A2A12));
  im.Shape([=](Vec2 p) { return Image::Circle(p, centre, s.x * 0.5f - 3); }, c);
  im.Shape([=](Vec2 p) { return Image::Circle(p, centre - Vec2(4, 4), s.x * 0.18f); },
           Color{1, 1, 1, 0.55f});
}

// A bowl with steam: the price of a bowl.
void BowlIcon(Image& im) {
  im.Shape([](Vec2 p) { return Image::Circle(p, {32, 36}, 26); }, Hex(0xF3D9A4));
  // Taking the larger of two distances keeps what lies inside both shapes: the disc and everything
  // below y 30. At 32, 40 the values are -12 and -10, so the point is inside; at 32, 20 the second
  // is +10, so it is outside. The result is the lower half disc.
  im.Shape(
      [](Vec2 p) {
        return std::max(Image::Circle(p, {32, 30}, 22), 30 - p.y);
      },
      Hex(0xD9452B));
  // Lies across y 30 and hides the straight cut of the half disc under a rim.
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {10, 27}, {54, 33}, 3); }, Hex(0xF6E7C1));
  for (float x : {24.f, 32.f, 40.f})
    im.Shape(
        [=](Vec2 p) {
          return Image::Segment(p, {x, 10}, {x, 22}, 2.2f);
        },
        Color{1, 1, 1, 0.85f});
}

// A stopwatch: the speed of a stall.
void ClockIcon(Image& im) {
  // The knob is painted before the case, whose top edge at y 11 overlaps the knob's foot at 12, so
  // no gap shows between them.
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {27, 4}, {37, 12}, 2); }, Hex(0x4A2A12));
  im.Shape([](Vec2 p) { return Image::Circle(p, {32, 36}, 25); }, Hex(0x4A2A12));
  im.Shape([](Vec2 p) { return Image::Circle(p, {32, 36}, 21); }, Hex(0xFFF6E0));
  // Both hands start at the centre and stay within the face's radius of 21: this one is 16 long,
  // the next about 12.
  im.Shape([](Vec2 p) { return Image::Segment(p, {32, 36}, {32, 20}, 2.5f); }, Hex(0xD9452B));
  im.Shape([](Vec2 p) { return Image::Segment(p, {32, 36}, {43, 40}, 2.5f); }, Hex(0x4A2A12));
}

// Has to run before widgets ask for these names. The price and speed icons are shared with the
// plaques in front of the stalls, so a change here shows there too.
void RegisterStoreSprites() {
  using nf::SpriteLibrary;
  SpriteLibrary::Register(
      "pop_store_frame", 480, 400,
      [](Image& im) { Card(im, Hex(0x8A4B1C), Hex(0xFFF3D6), Hex(0xF6DDA9), 36); }, 48);
  SpriteLibrary::Register(
      "pop_notice_frame", 430, 330,
      [](Image& im) { Card(im, Hex(0x8A4B1C), Hex(0xFFF3D6), Hex(0xF6DDA9), 32); }, 44);
  SpriteLibrary::Register("store_icon_price", 64, 64, BowlIcon);
  SpriteLibrary::Register("store_icon_speed", 64, 64, ClockIcon);
  SpriteLibrary::Register(
      "btn_ok", 180, 76,
      [](Image& im) { Card(im, Hex(0x2C6E12), Hex(0xB6F07A), Hex(0x48A82A), 30); }, 30);
  SpriteLibrary::Register(
      "caution_banner", 470, 84,
      [](Image& im) { Card(im, Hex(0x6E140C), Hex(0xFF6A4D), Hex(0xD92B1E), 26); }, 30);
  // The three row backgrounds, green, amber and red, have the same size and shape, so a row can
  // swap one for another without any change in layout.
  SpriteLibrary::Register(
      "Storage_theme_1", 150, 28,
      [](Image& im) { Card(im, Hex(0x2F6E1E), Hex(0xC8F08A), Hex(0x7CC44A), 14); }, 16);
  SpriteLibrary::Register(
      "Storage_theme_2", 150, 28,
      [](Image& im) { Card(im, Hex(0x8A5A0A), Hex(0xFFE9A0), Hex(0xF5C040), 14); }, 16);
  SpriteLibrary::Register(
      "Storage_theme_3", 150, 28,
      [](Image& im) { Card(im, Hex(0x7A1A10), Hex(0xFFB4A0), Hex(0xF0604A), 14); }, 16);
  SpriteLibrary::Register(
      "stock_frame_top", 170, 40,
      [](Image& im) { Card(im, Hex(0x6B3A16), Hex(0xC98A4B), Hex(0xA8672E), 14); }, 16);
  // The stretch between the top and bottom pieces. It has square corners and no shadow, so it
  // meets the other two without notches however tall it is made.
  SpriteLibrary::Register("stock_frame_middle", 170, 110, [](Image& im) {
    im.Shape([&](Vec2 p) { return Image::RoundRect(p, {0, 0}, SizeOf(im), 0); }, Hex(0x6B3A16));
    // Inset at the left and right only; a rim along the top or bottom would draw a line across the
    // panel.
    im.Shape(
        [&](Vec2 p) {
          return Image::RoundRect(p, {4, 0}, SizeOf(im) - Vec2(4, 0), 0);
        },
        Color{1.f, 0.95f, 0.84f, 0.92f});
  });
  SpriteLibrary::Register(
      "stock_frame_bottom", 170, 26,
      [](Image& im) { Card(im, Hex(0x6B3A16), Hex(0xC98A4B), Hex(0xA8672E), 12); }, 12);
}

// The good of a stock panel row.
const Good& RowGood(size_t i) { return Goods::Of(StoreItemAmountManager::RowKinds[i]); }
// The one place that forms this name. StockPanel registers and looks up the icons through it, so
// the two cannot drift apart.
std::string GoodSprite(size_t i) { return "stock_icon_" + std::to_string(i); }

// Builds the popup with one row for price and one for speed, and gives the manager the labels and
// buttons it updates. Taps go straight to the manager's handlers, so it must exist before this is
// called.
void UpgradePopup(nf::Scene& s, nf::Transform& hud, StoreManager& m) {
  nf::GameObject& root = PopupRoot(s, "upgradePopup", hud);
  m.upgradePopup = &root;
  nf::Transform& at = root.transform();
  PopupFrame(s, at, "pop_store_frame", Vec2(0, 30));
  PopupTitle(s, at, 230, Texts::StoreUpgradeTitle.Get(), 32);
  // Kept in a variable because the tutorial hand below needs this button as well as the price
  // button.
  nf::Button& close =
      CloseButton(s, "storeUpgradeClose", at, 232, m, &StoreManager::OnButtonClosePopupClicked);
  Text(s, "Hint", at, Vec2(0, 150), Vec2(420, 40), Texts::StoreUpgradeHint.Get(), 24, kBrown);

  // Each row comes back as its parts: the labels go to the manager, and the row itself becomes the
  // parent of the button.
  RowParts price = UpgradeRow(s, "StorePrice", at, 60, "store_icon_price", Texts::StorePrice.Get());
  m.storePriceLevelText = price.level;
  m.storeCurrentPriceText = price.value;
  m.storeButtonUpgradePrice = &PriceButton(s, "storeButtonUpgradePrice", *price.row, m,
                                           &StoreManager::OnButtonUpgradeLevelClicked);
  RowParts speed =
      UpgradeRow(s, "StoreSpeed", at, -60, "store_icon_speed", Texts::StoreSpeed.Get());
  m.storeSpeedLevelText = speed.level;
  m.storeCurrentSpeedText = speed.value;
  m.storeButtonSpeedUp = &PriceButton(s, "storeButtonSpeedUp", *speed.row, m,
                                      &StoreManager::OnButtonStoreSpeedUpClicked);

  // Made after both buttons, as it is given the two of them.
  nf::GameObject& hand =
      UpgradeHand(s, *price.row, m.storeButtonUpgradePrice->gameObject(), close.gameObject());
  hand.SetActive(false);
  // First and last step are the same, so the hand belongs to that single tutorial step.
  AtTutorialSteps(hand, TutorialStep::UpgradeStall, TutorialStep::UpgradeStall);
  // Walker copies this pointer later, which is why the popup has to be built before the walker.
  m.handUpgradeUI = &hand;
}

// A notice with a single way out: its OK button calls the manager, which holds the popup's root.
void OutOfVegetable(nf::Scene& s, nf::Transform& hud, StoreManager& m) {
  nf::GameObject& root = PopupRoot(s, "popupOutOfVegetable", hud);
  m.popupOutOfVegetable = &root;
  nf::Transform& at = root.transform();
  AddSprite(Widget(s, "popupFrame", at, kCentre, Vec2(0, 20), Vec2(430, 330)), "pop_notice_frame");
  AddSprite(Widget(s, "Icon", at, kCentre, Vec2(0, 120), Vec2(96, 96)), "icon_bowl").raycastTarget =
      false;
  // Text returns the object, so the label is fetched from it to set the line spacing, which Text
  // has no argument for here.
  nf::Label& text =
      *Text(s, "Message", at, Vec2(0, 20), Vec2(380, 100), Texts::OutOfNoodles.Get(), 28, kInk)
           .GetComponent<nf::Label>();
  text.lineSpacing = 1.2f;
  nf::GameObject& ok =
      Widget(s, "outOfVegetableButtonOK", at, kCentre, Vec2(0, -90), Vec2(180, 76));
  AddSprite(ok, "btn_ok");
  ok.AddComponent<nf::Button>().onClick.Subscribe(&m,
                                                  &StoreManager::OnButtonClosePopupOutOfVegetable);
  // It covers the hand on the farm button when the stalls sell out during the tutorial.
  TapHint(ok, ok);
  // A child of the button, so it moves and hides together with it.
  Text(s, "Caption", ok.transform(), Vec2(0, 4), Vec2(160, 56), Texts::Ok.Get(), 34, Color{}, 3,
       Hex(0x2C6E12));
}

// Builds the thief warning in its hidden starting pose and prepares three tweens for the manager
// to play. Slide and scale act on the group and the blink on the banner inside it, so they can run
// together without writing to the same object.
void Caution(nf::Scene& s, nf::Transform& hud, StoreManager& m) {
  nf::GameObject& group =
      Widget(s, "cautionGroup", hud, Vec2(0.5f, 1), Vec2(0, -250), Vec2(470, 84));
  group.SetActive(false);
  m.cautionGroup = &group;
  nf::GameObject& banner = Widget(s, "Banner", group.transform(), kCentre, Vec2(0), Vec2(470, 84));
  AddSprite(banner, "caution_banner").raycastTarget = false;
  Text(s, "Message", banner.transform(), Vec2(0, 2), Vec2(440, 64), Texts::ThiefCaution.Get(), 34,
       Color{}, 3, Hex(0x6E140C));
  // The banner slides in from the left and pops to size; its face then blinks.
  const Vec3 shown = group.transform().localPosition();
  // The resting place is read first, then the group is moved 540 to the left, more than its width
  // of 470. This pose is set before the tweens are made because they are given just their end
  // values.
  group.transform().SetLocalPosition(shown - Vec3(540, 0, 0));
  group.transform().SetLocalScale(Vec3(0.6f));
  m.cautionMoving = nf::Tween::MoveLocal(group, shown, 0.35f)->SetEase(nf::Ease::OutCubic);
  m.cautionScale = nf::Tween::Scale(group, Vec3(1), 0.35f)->SetEase(nf::Ease::OutBack);
  // Six yoyo loops make three fades down and back, 1.2 seconds in all, and end at full opacity. An
  // odd number would leave the banner at 0.45.
  m.cautionBlink = nf::Tween::Fade(banner, 0.45f, 0.2f)
                       ->SetLoops(6, nf::LoopType::Yoyo)
                       ->SetEase(nf::Ease::Linear);
  for (const nf::TweenRef& t : {m.cautionMoving, m.cautionScale, m.cautionBlink}) {
    // A finished tween is normally discarded; keeping it lets the manager replay the same three
    // for the next warning.
    t->SetAutoKill(false);
    // Returns each tween to its beginning and holds it there until the manager plays it.
    t->Rewind();
  }
}

// Builds the list of goods in stock. One index ties everything together: good i of RowKinds gives
// the colour, the icon's name, the row's label and the position in ItemList, so the rows must be
// added in that order.
void StockPanel(nf::Scene& s, nf::Transform& hud) {
  for (size_t i = 0; i < StoreItemAmountManager::RowKinds.size(); ++i) {
    // Captured by value in the painter, so it does not depend on this loop's variable still
    // existing when the icon is painted.
    const Color c = Hex(RowGood(i).iconColor);
    nf::SpriteLibrary::Register(GoodSprite(i), 24, 24, [c](Image& im) { PaintGood(im, c); });
  }
  // Under the coin counter, over the far pavement: the camera frames the stalls, their queues
  // and counters in the middle of the screen.
  nf::GameObject& panel =
      Widget(s, "StoreItemAmountManager", hud, Vec2(0, 1), Vec2(118, -122), Vec2(220, 0));
  auto& manager = panel.AddComponent<StoreItemAmountManager>();
  nf::GameObject& top =
      Widget(s, "topFrame", panel.transform(), kCentre, Vec2(0, 14), Vec2(220, 40));
  AddSprite(top, "stock_frame_top").raycastTarget = false;
  Text(s, "stockTitle", top.transform(), Vec2(0, 2), Vec2(200, 34), Texts::StockTitle.Get(), 22,
       Color{}, 2, kOutline);
  nf::GameObject& middle =
      Widget(s, "frameScale", panel.transform(), kCentre, Vec2(0, -6), Vec2(220, 110));
  // With the pivot at the top edge, a change of height makes the frame grow downwards and leaves
  // the top piece where it is.
  nf::RectTransform::Of(middle).SetPivot(Vec2(0.5f, 1));
  AddSprite(middle, "stock_frame_middle").raycastTarget = false;
  // Anchored to the top of the middle piece, so its y counts down from there. At -120 and 26 high
  // it begins at 107, overlapping the middle's 110 by 3; after a change of height it has to be
  // moved as well.
  nf::GameObject& bottom =
      Widget(s, "bottomFrame", middle.transform(), Vec2(0.5f, 1), Vec2(0, -120), Vec2(220, 26));
  AddSprite(bottom, "stock_frame_bottom").raycastTarget = false;
  manager.topFrame = &top;
  manager.frameScale = &middle;
  manager.bottomFrame = &bottom;

  nf::GameObject& rows =
      Widget(s, "myGrid", panel.transform(), kCentre, Vec2(0, -10), Vec2(200, 0));
  // Top pivot again, so rows are added downwards from under the title.
  nf::RectTransform::Of(rows).SetPivot(Vec2(0.5f, 1));
  auto& grid = rows.AddComponent<nf::Grid>();
  // Each row takes 28 plus a gap of 2, so row n starts 30 times n below the first.
  grid.cellSize = Vec2(200, 28);
  grid.spacing = Vec2(0, 2);
  grid.constraint = nf::Grid::Constraint::FixedColumnCount;
  grid.constraintCount = 1;
  manager.myGrid = &grid;
  for (size_t i = 0; i < StoreItemAmountManager::RowKinds.size(); ++i) {
    nf::GameObject& row = Widget(s, "ItemList[" + std::to_string(i) + "]", rows.transform(),
                                 kCentre, Vec2(0), Vec2(200, 28));
    // Rows start hidden and are left to the manager to show.
    row.SetActive(false);
    auto& item = row.AddComponent<ItemAmountManager>();
    // Rows begin on the red background, in keeping with the starting amount of 0.
    item.mySprite = &AddSprite(row, "Storage_theme_3");
    item.mySprite->raycastTarget = false;
    AddSprite(Widget(s, "Icon", row.transform(), Vec2(0, 0.5f), Vec2(17, 0), Vec2(24, 24)),
              GoodSprite(i))
        .raycastTarget = false;
    LeftLabel(s, "Name", row.transform(), Vec2(-12, 0), Vec2(112, 28), RowGood(i).name.Get(), 18,
              kInk);
    // The amount covers 46 to 96 from the row's middle and the name -68 to 44, so a long number
    // and a long name have separate space.
    nf::Label& amount = *Text(s, "amountLabel", row.transform(), Vec2(71, 0), Vec2(50, 28), "0", 20,
                              Color{}, 2.5f, kOutline)
                             .GetComponent<nf::Label>();
    // Right alignment keeps the last digit in place as the number grows, and without wrapping it
    // stays on one line.
    amount.alignment = {nf::HAlign::Right, nf::VAlign::Middle};
    amount.wrap = false;
    item.amountLabel = &amount;
    manager.ItemList.push_back(&item);
  }
  // Shown with the street, like the rest of the store's objects: the game opens on the farm.
  panel.SetActive(false);
  // The game manager must already be in the scene. Without it the panel is on no list and nothing
  // here makes it visible.
  if (auto* gm = s.FindObjectOfType<GameManager>(true)) gm->StoreList.push_back(&panel);
}

// Builds the player's figure for the store and the arrows that guide him. It reads the manager's
// tutorial hand, so UpgradePopup must have run.
void Walker(nf::Scene& s, nf::Transform& storeRoot, StoreManager& m) {
  const WalkerBody body = BuildWalkerBody(s, "PlayerStore", storeRoot, kWalkerStart);
  nf::GameObject& root = body.root;

  // He walks over dropped coins to pick them up, never shoving them aside.
  if (auto* volume = root.GetComponent<nf::SphereCollider>()) volume->SetTrigger(true);
  auto& walker = root.AddComponent<PlayerStore>();
  walker.rig = &body.rig;
  walker.animator = &body.animator;
  walker.handUpgradeUI = m.handUpgradeUI;
  walker.ArrowTut = &PointerArrow(s, root);
  // Both markers are parented to the store root for now; PointStoreTutorial moves them onto their
  // targets at the same heights, 5 and 3.
  nf::GameObject& over = Part(s, "Arrow3D", storeRoot, Vec3(0, 5, 0), "walker_marker", 1.5f);
  over.SetActive(false);
  walker.Arrow3D = &over;
  nf::GameObject& cash = Part(s, "Arrow3DAtCash", storeRoot, Vec3(0, 3, 0), "walker_marker", 1.2f);
  // Both markers get the walker as the point they are judged from, so he must be built first.
  for (nf::GameObject* hint : {&over, &cash}) hint->AddComponent<nf::HintMarker>().from = &root;
  cash.SetActive(false);
  walker.Arrow3DAtCash = &cash;
  m.playerStore = &walker;
}

}  // namespace

// Entry point for the store's manager, HUD and walker. Call it before BuildStalls, which looks for
// the manager to give it the customer template.
void BuildStoreManager(nf::Scene& s, nf::Transform& storeRoot, nf::Transform& hudCanvas) {
  RegisterStoreSprites();
  // The canvas's rect must exist before widgets anchor to its corners.
  nf::RectTransform::Of(hudCanvas.gameObject());
  // Created before any HUD part, since the buttons subscribe to it and the builders fill its
  // fields.
  auto& manager = s.CreateObject("StoreManager", &storeRoot).AddComponent<StoreManager>();
  // Drawn in this order: the panel under the banner and the thief's marker, all under the
  // popups.
  StockPanel(s, hudCanvas);
  Caution(s, hudCanvas, manager);
  BuildThiefMarker(s, hudCanvas);
  UpgradePopup(s, hudCanvas, manager);
  OutOfVegetable(s, hudCanvas, manager);
  Walker(s, storeRoot, manager);
}

// Connects the tutorial to real objects once they exist. It gives the walker its three targets and
// hangs the markers over the first stall and its coins. Without a walker it does nothing, so it
// has to come after BuildStoreManager.
void PointStoreTutorial(nf::GameObject& firstStall, nf::GameObject& secondStall,
                        nf::GameObject& firstCoins) {
  nf::Scene& s = firstStall.scene();
  auto* walker = s.FindObjectOfType<PlayerStore>(true);
  if (!walker) return;
  // Before the first stall's counter, where the walker both pays for it (within reach of its
  // price spot) and, once it is built, stands for its upgrade popup: the stall's middle is then
  // inside its walls, and a walker sent there stops at a side out of the stall's reach.
  nf::GameObject& counter = s.CreateObject("counterFront", &firstStall.transform());
  // In the stall's own space the front is towards negative z. The solid begins at -0.7, or about
  // -0.8 with the model's scale, so -1.1 is just clear of it.
  counter.transform().SetLocalPosition(Vec3(0, 0, -1.1f));
  // The order matters to whoever reads the list by index: first stall, second stall, then the
  // coins.
  walker->TargetTutorial = {&counter, &secondStall, &firstCoins};
  if (nf::GameObject* over = walker->Arrow3D.Get()) {
    // Attached without keeping its world position, then set to 5 above the stall, so the marker
    // follows the stall wherever it stands.
    over->transform().SetParent(&firstStall.transform(), false);
    over->transform().SetLocalPosition(Vec3(0, 5, 0));
  }
  if (nf::GameObject* cash = walker->Arrow3DAtCash.Get()) {
    cash->transform().SetParent(&firstCoins.transform(), false);
    cash->transform().SetLocalPosition(Vec3(0, 3, 0));
  }
}
