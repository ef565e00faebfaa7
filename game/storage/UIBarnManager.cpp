/*
 * Runs one upgrade window for three areas by looking up an area's saved values, change events,
 * prices and pictures in a fixed table. Opening picks the table from sceneType, subscribes to the
 * matching events and draws the rows once by hand. A click pays the price stored at the last draw
 * and raises the saved level; the change event then leads back to the row's update method, which
 * redraws it, stores the next price and has the other buttons checked against the coins. sceneType
 * therefore has to be set before the window's object is activated.
 */
#include "game/storage/UIBarnManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/AreaContext.h"
#include "game/core/CoinLedger.h"
#include "game/core/Define.h"
#include "game/core/FieldType.h"
#include "game/core/Texts.h"
#include "game/core/TutorialStep.h"
#include "game/core/UserData.h"
#include "game/farm/StoreOfFarm.h"
#include "game/farm/TheFieldGroupStatus.h"
#include "game/presentation/SEManager.h"
#include "game/storage/ItemKho.h"
#include "game/storage/UpgradeButton.h"

// One area's view of UserData. The reference members alias the saved values and events themselves,
// so raising a level through a const Area still changes the player's data. AreaOf fills the struct
// by position, so a field added or moved here must be added or moved in its three tables too.
struct UIBarnManager::Area {
  SavedValue<int32_t>& staff;
  ChangeEvent<int32_t>& onStaff;
  SavedValue<int32_t>& staffSpeed;
  ChangeEvent<int32_t>& onStaffSpeed;
  SavedValue<int32_t>& staffStack;
  ChangeEvent<int32_t>& onStaffStack;
  SavedValue<int32_t>& barn;
  ChangeEvent<int32_t>& onBarn;
  // Prices per level of the staff speed, staff carrying and barn rows.
  int32_t staffSpeedPrice, staffStackPrice, barnPrice;
  // Hiring the next worker costs hireStep × workers + hireBase.
  int32_t hireStep, hireBase;
  // Shown behind the worker count, as in "/6"; the hire button turns to MAX once the count reaches
  // it.
  int32_t maxStaff;
  // Inclusive range that CountNewTask compares as integers, so it relies on the order in which
  // FieldType declares the area's kinds.
  FieldType firstKind, lastKind;
  const char* staffIconName;
  const char* barnIconName;
};

namespace {

using U = UserData;

std::string LevelText(int32_t level) { return Texts::LevelLabel.Format(std::to_string(level)); }

// A level row: its level and value labels, and below the top level its stored price and a
// button enabled exactly when the coins cover it.
void Row(int32_t level, const nf::Handle<nf::Label>& levelText,
         const nf::Handle<nf::Label>& valueText, const std::string& value, int32_t price,
         int32_t& priceField, const nf::Handle<UpgradeButton>& button) {
  SetText(levelText, LevelText(level));
  SetText(valueText, value);
  UpgradeButton* b = button.Get();
  if (level < UIBarnManager::kMaxLevel) {
    // The click handlers charge this stored value, so the price paid is the one last drawn. At the
    // top level it keeps its old value.
    priceField = price;
    if (b) {
      b->SetPriceText(Define::ConvertCoinView(price, 2));
      b->SetButtonEnable(U::Coins >= price);
    }
  } else if (b) {
    b->MAX();
  }
}

// Level 1 reads 100% and level 10 reads 190%.
std::string Percent(int32_t level) { return std::to_string(10 * level + 90) + "%"; }
// Level 1 reads 50 and level 10 reads 230.
std::string Carry(int32_t level) { return std::to_string(20 * level + 30); }

}  // namespace

// The tables are built on the first call and live on, so the returned reference stays valid. A
// scene other than Ranch and Sea gets the farm's.
const UIBarnManager::Area& UIBarnManager::AreaOf(SceneType scene) {
  // After the eight references come the speed, carrying and barn prices, the hire step and base,
  // and the worker limit. Worker speed on the farm costs 800 per level, so going from level 3 to 4
  // takes 2400.
  static const Area farm{U::FarmStaff,
                         U::OnUpdateFarmStaff,
                         U::FarmStaffSpeed,
                         U::OnUpdateFarmStaffSpeed,
                         U::FarmStaffStackLv,
                         U::OnUpdateFarmStaffStackLv,
                         U::FarmBarnLv,
                         U::OnUpdateFarmBarnLv,
                         800,
                         400,
                         500,
                         2000,
                         1000,
                         6,
                         FieldType::LuaMi,
                         FieldType::Ot,
                         "pop_icon_staff_1",
                         "pop_icon_barn_1"};
  // Hiring here costs 2000, 4500, 7000 and 9500 for the four workers in turn.
  static const Area ranch{U::RanchStaff,
                          U::OnUpdateRanchStaff,
                          U::RanchStaffSpeed,
                          U::OnUpdateRanchStaffSpeed,
                          U::RanchStaffStackLv,
                          U::OnUpdateRanchStaffStackLv,
                          U::RanchBarnLv,
                          U::OnUpdateRanchBarnLv,
                          1200,
                          600,
                          1000,
                          2500,
                          2000,
                          4,
                          FieldType::TrungGa,
                          FieldType::SuaBo,
                          "pop_icon_staff_2",
                          "pop_icon_barn_2"};
  // Step and base are equal here, so the four workers cost 3000, 6000, 9000 and 12000.
  static const Area sea{U::SeaStaff,
                        U::OnUpdateSeaStaff,
                        U::SeaStaffSpeed,
                        U::OnUpdateSeaStaffSpeed,
                        U::SeaStaffStackLv,
                        U::OnUpdateSeaStaffStackLv,
                        U::SeaBarnLv,
                        U::OnUpdateSeaBarnLv,
                        1600,
                        800,
                        1000,
                        3000,
                        3000,
                        4,
                        FieldType::Rong,
                        FieldType::Cua,
                        "pop_icon_staff_3",
                        "pop_icon_barn_3"};
  switch (scene) {
    case SceneType::Ranch:
      return ranch;
    case SceneType::Sea:
      return sea;
    default:
      return farm;
  }
}

// Goes by sceneType at the moment of the call, while Subscribe goes by subscribedArea_.
const UIBarnManager::Area& UIBarnManager::Shown() const { return AreaOf(sceneType); }

// Null when the area's handle is empty, which UpdateBarnLevel checks for.
StoreOfFarm* UIBarnManager::ShownBarn() const {
  switch (sceneType) {
    case SceneType::Ranch:
      return BarnOfRach.Get();
    case SceneType::Sea:
      return BarnOfSea.Get();
    default:
      return BarnOfFarm.Get();
  }
}

int32_t UIBarnManager::CountNewTask() const {
  if (AreaContext* ctx = AreaContext::Instance())
    if (std::optional<int32_t> answer = ctx->CountNewTask(sceneType)) return *answer;
  // Until the area's staff manager answers: each hired worker holds one of the area's groups
  // that has a bought field.
  const Area& area = Shown();
  int32_t bought = 0;
  for (TheFieldGroupStatus* group : scene().FindObjectsOfType<TheFieldGroupStatus>(true)) {
    if (!group->CanBuyStaff()) continue;
    const auto kind = static_cast<int32_t>(group->fieldType);
    if (kind >= static_cast<int32_t>(area.firstKind) && kind <= static_cast<int32_t>(area.lastKind))
      ++bought;
  }
  // Three matching groups and two workers leave 1; three groups and four workers give 0 instead of
  // a negative count.
  return std::max(0, bought - static_cast<int32_t>(area.staff));
}

// count is the number already hired, so the farm's third worker costs 2000 × 2 + 1000 = 5000.
int32_t UIBarnManager::StaffPrice(int32_t count) const {
  return Shown().hireStep * count + Shown().hireBase;
}

void UIBarnManager::OnEnable() {
  isShowingUIStatus = 1;
  PlaySE(Define::SE_POPUP);
  // Has to be set before Subscribe, which takes its area from here.
  subscribedArea_ = sceneType;
  Subscribe(true);
  const Area& area = Shown();
  if (nf::Sprite* icon = staffIcon.Get()) icon->spriteName = area.staffIconName;
  if (nf::Sprite* icon = barnIcon.Get()) icon->spriteName = area.barnIconName;
  // The events report later changes, so the present values are drawn by hand. The first calls also
  // check buttons whose stored price may still be from another area; each of those rows is put
  // right by its own update further down.
  UpdatePlayerSpeedLv(U::PlayerSpeedLv);
  UpdatePlayerSTACKLv(U::PlayerStackLv);
  UpdateStaff(area.staff);
  UpdateStaffSpeed(area.staffSpeed);
  UpdateStaffSTACKSLv(area.staffStack);
  UpdateBarnLevel(area.barn);
}

// Hiding the window by any route ends here, so the status becomes 2 even without a press on the
// close button.
void UIBarnManager::OnDisable() {
  isShowingUIStatus = 2;
  Subscribe(false);
}

// One list serves both directions, so a handler added here is also removed on hiding.
void UIBarnManager::Subscribe(bool on) {
  const Area& area = AreaOf(subscribedArea_);
  const auto bind = [this, on](ChangeEvent<int32_t>& event, void (UIBarnManager::*handler)(int)) {
    if (on)
      event.Subscribe(this, handler);
    else
      event.Unsubscribe(this, handler);
  };
  bind(U::OnUpdatePlayerSpeedLv, &UIBarnManager::UpdatePlayerSpeedLv);
  bind(U::OnUpdatePlayerStackLv, &UIBarnManager::UpdatePlayerSTACKLv);
  bind(area.onStaff, &UIBarnManager::UpdateStaff);
  bind(area.onStaffSpeed, &UIBarnManager::UpdateStaffSpeed);
  bind(area.onStaffStack, &UIBarnManager::UpdateStaffSTACKSLv);
  bind(area.onBarn, &UIBarnManager::UpdateBarnLevel);
}

void UIBarnManager::UpdatePlayerSpeedLv(int level) {
  Row(level, playerSpeedLvText, playerCurrentSpeedText, Percent(level), 1000 * level,
      PricePlayerSpeed, playerButtonSpeedUp);
  CHECK_COIN_OTHER_BUTTON();
}

void UIBarnManager::UpdatePlayerSTACKLv(int level) {
  Row(level, playerSTACKLvText, playerCurrentSTACKText, Carry(level), 500 * level, PricePlayerStack,
      playerButtonSTACK);
  CHECK_COIN_OTHER_BUTTON();
}

void UIBarnManager::UpdateStaff(int count) {
  const Area& area = Shown();
  // Counted before the button is set, because a new worker takes up a free group.
  // CHECK_COIN_OTHER_BUTTON and the hire click read the result.
  CountTask = CountNewTask();
  SetText(staffAmountText, std::to_string(count));
  SetText(staffAmountMaxText, "/" + std::to_string(area.maxStaff));
  if (UpgradeButton* b = staffButtonBuy.Get()) {
    if (count >= area.maxStaff) {
      b->MAX();
    } else {
      PriceStaff = StaffPrice(count);
      b->SetPriceText(Define::ConvertCoinView(PriceStaff, 2));
      // With two workers on the farm this takes a free group and 5000 coins; 4999 coins, or
      // CountTask 0, gives the grey face.
      b->SetButtonEnable(CountTask > 0 && U::Coins >= PriceStaff);
    }
  }
  CHECK_COIN_OTHER_BUTTON();
}

void UIBarnManager::UpdateStaffSpeed(int level) {
  Row(level, staffSpeedLvText, staffCurrentSpeedText, Percent(level),
      Shown().staffSpeedPrice * level, PriceStaffSpeed, staffButtonSpeedUp);
  CHECK_COIN_OTHER_BUTTON();
}

void UIBarnManager::UpdateStaffSTACKSLv(int level) {
  Row(level, staffSTACKLvText, staffCurrentSTACKText, Carry(level), Shown().staffStackPrice * level,
      PriceStaffStack, staffButtonSTACK);
  CHECK_COIN_OTHER_BUTTON();
}

void UIBarnManager::UpdateBarnLevel(int level) {
  Row(level, barnLvText, barnCapacityText, std::to_string(ItemKho::Capacity(level)),
      Shown().barnPrice * level, PriceBarn, barnButtonUpgrade);
  // Keeps the level written on the barn itself in step with the window.
  if (StoreOfFarm* barn = ShownBarn()) barn->UpdateBarnLevelText3D(level);
  CHECK_COIN_OTHER_BUTTON();
}

// Paying for one row can leave too few coins for another whose own event does not fire. This
// compares the stored prices with the present coins and leaves the texts alone.
void UIBarnManager::CHECK_COIN_OTHER_BUTTON() {
  const Area& area = Shown();
  const int32_t coins = U::Coins;
  const auto check = [coins](int32_t level, int32_t price, const nf::Handle<UpgradeButton>& b) {
    // A row at the top level is passed over, since SetButtonEnable would bring back the coin icon
    // and the price layout over MAX.
    if (level < kMaxLevel && b) b->SetButtonEnable(coins >= price);
  };
  check(U::PlayerSpeedLv, PricePlayerSpeed, playerButtonSpeedUp);
  check(U::PlayerStackLv, PricePlayerStack, playerButtonSTACK);
  check(area.staffSpeed, PriceStaffSpeed, staffButtonSpeedUp);
  check(area.staffStack, PriceStaffStack, staffButtonSTACK);
  check(area.barn, PriceBarn, barnButtonUpgrade);
  if (area.staff < area.maxStaff && staffButtonBuy)
    staffButtonBuy->SetButtonEnable(CountTask > 0 && coins >= PriceStaff);
}

// Shared by the six purchases. It compares coins only: the caller must pass a level below its
// limit, which holds because MAX() switches the button's touch area off.
void UIBarnManager::BuyLevel(int32_t price, SavedValue<int32_t>& level) {
  if (U::Coins >= price) {
    PlaySE(Define::SE_BUTTON);
    // Paid before the level rises, so the redraw set off by the level judges the buttons after the
    // payment.
    CoinLedger::Add(-int64_t{price}, CoinSource::Purchase);
    level += 1;
    U::RequestSave();
  }
  FinishTutorialStep();
}

// The index moves only from UseBarnWindow to Finished, so calls at another step leave the tutorial
// where it is.
void UIBarnManager::FinishTutorialStep() {
  if (U::TutorialIndex == TutorialStep::UseBarnWindow) U::TutorialIndex = TutorialStep::Finished;
  if (nf::GameObject* hand = handUpgradeUI.Get()) hand->SetActive(false);
}

void UIBarnManager::OnButtonPlayerSpeedUpClicked() { BuyLevel(PricePlayerSpeed, U::PlayerSpeedLv); }
void UIBarnManager::OnButtonPlayerSTACKClicked() { BuyLevel(PricePlayerStack, U::PlayerStackLv); }
void UIBarnManager::OnButtonStaffSpeedUpClicked() { BuyLevel(PriceStaffSpeed, Shown().staffSpeed); }
void UIBarnManager::OnButtonStaffSTACKClicked() { BuyLevel(PriceStaffStack, Shown().staffStack); }
void UIBarnManager::OnButtonUpgradeBarnClicked() { BuyLevel(PriceBarn, Shown().barn); }

void UIBarnManager::OnButtonBuyStaffClicked() {
  // Coins alone do not hire: a worker needs a free group, as counted at the last UpdateStaff.
  if (CountTask <= 0) return;
  // The staff count's event redraws the row: count label, the new CountTask, price or MAX.
  BuyLevel(PriceStaff, Shown().staff);
}

void UIBarnManager::OnButtonCloseBarnUIClicked() {
  PlaySE(Define::SE_BUTTON);
  isShowingUIStatus = 2;
  // Deactivating the object brings on OnDisable, which drops the event handlers.
  gameObject().SetActive(false);
  FinishTutorialStep();
}

// The short form hides the farmer's rows and closes the gap: title and close button come down by
// 135, the worker and barn groups go up by 125.
void UIBarnManager::SetShortPopup(bool value) {
  if (nf::Sprite* frame = popupFrame.Get()) {
    frame->spriteName = value ? "pop_upgrade_barn" : "pop_upgrade_barn_2";
    // Follows the change of picture so that the frame takes the new picture's size.
    frame->SetNativeSize();
  }
  const auto setY = [](const nf::Handle<nf::GameObject>& obj, float y) {
    if (obj) obj->transform().SetLocalPosition(nf::WithY(obj->transform().localPosition(), y));
  };
  setY(popupTitle, value ? 275.f : 410.f);
  setY(closeButton, value ? 315.f : 450.f);
  setY(staffGroup, value ? 125.f : 0.f);
  setY(barnGroup, value ? 35.f : -90.f);
  if (playerGroup) playerGroup->SetActive(!value);
}
