/*
 * Builds the barn upgrade window and the factory upgrade popup and wires their texts, icons and
 * buttons to their managers. Each public function first looks for a manager already in the scene
 * and returns it, so all areas share one window of each sort. Otherwise Window makes the frame
 * with the manager on its root, then rows are added one after another and their parts stored in
 * the manager's fields. The texts that change start without real values here.
 */
#include "scene/storage/StoragePopups.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/Texts.h"
#include "game/core/TutorialStep.h"
#include "game/core/UserData.h"
#include "game/storage/UIBarnManager.h"
#include "game/storage/UIFactoryManager.h"
#include "game/storage/UpgradeButton.h"
#include "scene/kit/PopupKit.h"
#include "scene/kit/SceneKit.h"

using nf::Vec2;

namespace {

// Anchors widgets to the middle of their parent, so the row heights below are offsets from the
// centre: 300 lies in the upper half, -160 in the lower.
const Vec2 kCentre(0.5f);

// The frame, the ribbon with the title and the close button of a storage window, whose manager
// sits on the window's root.
struct Frame {
  // Plain pointers into the scene, for filling the manager's fields; this struct owns nothing.
  nf::GameObject* root;
  nf::Sprite* frame;
  nf::GameObject* title;
  nf::GameObject* close;
};

// Owner is deduced from the caller's pointer and close handler. The pointer is passed by reference
// because the manager has to exist before the close button can be bound to it, and the caller
// needs it afterwards.
template <typename Owner>
Frame Window(nf::Scene& s, const std::string& name, nf::Transform& hud, const char* frameSprite,
             float titleY, float closeY, const char* title, Owner*& owner,
             void (Owner::*onClose)()) {
  nf::GameObject& root = PopupRoot(s, name, hud);
  owner = &root.AddComponent<Owner>();
  nf::Sprite& frame = PopupFrame(s, root.transform(), frameSprite, Vec2(0));
  nf::GameObject& ribbon = PopupTitle(s, root.transform(), titleY, title, 34);
  nf::Button& close = CloseButton(s, "closeButton", root.transform(), closeY, *owner, onClose);
  return {&root, &frame, &ribbon, &close.gameObject()};
}

}  // namespace

UIBarnManager& BarnWindow(nf::Scene& s, nf::Transform& hud) {
  // A later call returns the first window unchanged, and its hud argument has no effect.
  if (auto* existing = s.FindObjectOfType<UIBarnManager>(true)) return *existing;
  UIBarnManager* ui = nullptr;
  // The frame sprite is 820 high, so 410 puts the ribbon's middle on its top edge. The close
  // button at 450, with half of its size of 60 below, reaches 480, half of a 960-high canvas.
  const Frame f =
      Window(s, "uIBarnManager", hud, "pop_upgrade_barn_2", 410, 450, Texts::BarnUpgradeTitle.Get(),
             ui, &UIBarnManager::OnButtonCloseBarnUIClicked);
  nf::Transform& root = f.root->transform();
  // At the full layout's height a larger one would reach past the canvas's top edge.
  nf::RectTransform::Of(*f.close).SetSizeDelta(Vec2(60));
  ui->popupFrame = f.frame;
  ui->popupTitle = f.title;
  ui->closeButton = f.close;

  // The groups have no size and only hold rows together, so that a whole section can be switched
  // at once. Player and staff rows keep the window's own offsets; the barn group shifts its row
  // down by 90.
  nf::GameObject& player = Widget(s, "playerGroup", root, kCentre, Vec2(0), Vec2(0));
  nf::GameObject& staff = Widget(s, "staffGroup", root, kCentre, Vec2(0), Vec2(0));
  nf::GameObject& barn = Widget(s, "barnGroup", root, kCentre, Vec2(0, -90), Vec2(0));
  ui->playerGroup = &player;
  ui->staffGroup = &staff;
  ui->barnGroup = &barn;

  // The variable r is reused for every row, so its parts must be stored in the manager before the
  // next UpgradeRow overwrites them.
  RowParts r = UpgradeRow(s, "PlayerSpeed", player.transform(), 300, "pop_icon_speed",
                          Texts::WalkSpeed.Get());
  ui->playerSpeedLvText = r.level;
  ui->playerCurrentSpeedText = r.value;
  ui->playerButtonSpeedUp = &PriceButton(s, "playerButtonSpeedUp", *r.row, *ui,
                                         &UIBarnManager::OnButtonPlayerSpeedUpClicked);
  r = UpgradeRow(s, "PlayerStack", player.transform(), 185, "pop_icon_stack",
                 Texts::CarryAmount.Get());
  ui->playerSTACKLvText = r.level;
  ui->playerCurrentSTACKText = r.value;
  ui->playerButtonSTACK =
      &PriceButton(s, "playerButtonSTACK", *r.row, *ui, &UIBarnManager::OnButtonPlayerSTACKClicked);

  // This row borrows the level label for the number of staff and the value label for the maximum,
  // which is why both are restyled below.
  r = UpgradeRow(s, "StaffBuy", staff.transform(), 70, "pop_icon_staff_1", Texts::HireStaff.Get());
  ui->staffIcon = r.icon;
  ui->staffAmountText = r.level;
  // Right-aligned in a narrow box, so more digits grow to the left, away from the maximum beside
  // it.
  r.level->alignment.h = nf::HAlign::Right;
  r.level->rectTransform().SetAnchoredPosition(Vec2(-95, -20));
  r.level->rectTransform().SetSizeDelta(Vec2(50, 32));
  r.level->fontSize = 26;
  r.level->color = kGreen;
  ui->staffAmountMaxText = r.value;
  r.value->color = kBrown;
  r.value->rectTransform().SetAnchoredPosition(Vec2(0, -20));
  ui->staffButtonBuy =
      &PriceButton(s, "staffButtonBuy", *r.row, *ui, &UIBarnManager::OnButtonBuyStaffClicked);
  r = UpgradeRow(s, "StaffSpeed", staff.transform(), -45, "pop_icon_speed",
                 Texts::StaffSpeed.Get());
  ui->staffSpeedLvText = r.level;
  ui->staffCurrentSpeedText = r.value;
  ui->staffButtonSpeedUp = &PriceButton(s, "staffButtonSpeedUp", *r.row, *ui,
                                        &UIBarnManager::OnButtonStaffSpeedUpClicked);
  r = UpgradeRow(s, "StaffStack", staff.transform(), -160, "pop_icon_stack",
                 Texts::StaffCarry.Get());
  ui->staffSTACKLvText = r.level;
  ui->staffCurrentSTACKText = r.value;
  ui->staffButtonSTACK =
      &PriceButton(s, "staffButtonSTACK", *r.row, *ui, &UIBarnManager::OnButtonStaffSTACKClicked);

  // With the group's -90 this lands at -275, which continues the step of 115 from the last staff
  // row at -160.
  r = UpgradeRow(s, "Barn", barn.transform(), -185, "pop_icon_barn_1", Texts::BarnCapacity.Get());
  ui->barnIcon = r.icon;
  ui->barnLvText = r.level;
  ui->barnCapacityText = r.value;
  ui->barnButtonUpgrade =
      &PriceButton(s, "barnButtonUpgrade", *r.row, *ui, &UIBarnManager::OnButtonUpgradeBarnClicked);
  // Made last because it takes the finished barn row, its price button and the close button.
  nf::GameObject& hand = UpgradeHand(s, *r.row, ui->barnButtonUpgrade->gameObject(), *f.close);
  // Decided once, when the window is built: shown up to and including the UseBarnWindow step.
  // Later changes go through handUpgradeUI.
  hand.SetActive(UserData::TutorialIndex <= TutorialStep::UseBarnWindow);
  ui->handUpgradeUI = &hand;
  return *ui;
}

UIFactoryManager& FactoryPopup(nf::Scene& s, nf::Transform& hud) {
  if (auto* existing = s.FindObjectOfType<UIFactoryManager>(true)) return *existing;
  UIFactoryManager* ui = nullptr;
  // The same arrangement as the barn window: the sprite is 560 high, so the ribbon at 280 sits on
  // the top edge.
  const Frame f =
      Window(s, "uIFactoryManager", hud, "pop_upgrade_factory", 280, 300,
             Texts::FactoryUpgradeTitle.Get(), ui, &UIFactoryManager::OnButtonCloseBarnUIClicked);
  nf::Transform& root = f.root->transform();
  int i = 0;
  // The position in this list becomes the index in IconList: 0 noodles, 1 butter, 2 cheese. All
  // three share one spot, so two shown together would overlap.
  for (const char* icon : {"pop_icon_vatmi", "pop_icon_bo", "pop_icon_phomai"}) {
    nf::GameObject& pic = Widget(s, "IconList[" + std::to_string(i++) + "]", root, kCentre,
                                 Vec2(0, 150), Vec2(120, 120));
    // The picture must not catch taps.
    AddSprite(pic, icon).raycastTarget = false;
    ui->IconList.emplace_back(&pic);
  }
  RowParts r = UpgradeRow(s, "Capacity", root, 10, "pop_icon_barn_1", Texts::HopperCapacity.Get());
  ui->capacityLvText = r.level;
  ui->capacityCurrentText = r.value;
  ui->capacityButtonUpgrade = &PriceButton(s, "capacityButtonUpgrade", *r.row, *ui,
                                           &UIFactoryManager::OnButtonCapacityUpClicked);
  r = UpgradeRow(s, "Stack", root, -110, "pop_icon_stack", Texts::PileSize.Get());
  ui->stackLevelText = r.level;
  ui->stackCurrentText = r.value;
  // Room for the step beside the value, clear of the price button.
  r.value->rectTransform().SetAnchoredPosition(Vec2(20, -20));
  // Begins empty at x 50, to the right of the value that was just moved to x 20.
  ui->stackOffsetText =
      &LeftLabel(s, "stackOffsetText", *r.row, Vec2(50, -20), Vec2(70, 32), "", 18, kBrown);
  ui->stackButtonUpgrade =
      &PriceButton(s, "stackButtonUpgrade", *r.row, *ui, &UIFactoryManager::OnButtonStackUpClicked);
  return *ui;
}
