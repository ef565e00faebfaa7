#pragma once
// The barn window, one for all three areas: the area's upgrade shop. It sells the farmer's
// speed and carrying capacity, hires the area's workers and their upgrades, and raises the
// barn level. Its opener (the area's farmer) writes sceneType and shows it.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"
#include "game/core/SavedValue.h"
#include "game/core/SceneType.h"

namespace nf {
class Label;
class Sprite;
}  // namespace nf
class StoreOfFarm;
class UpgradeButton;

class UIBarnManager : public nf::Behaviour {
 public:
  static constexpr int32_t kMaxLevel = 10;

  nf::Handle<StoreOfFarm> BarnOfFarm, BarnOfRach, BarnOfSea;
  SceneType sceneType = SceneType::Farm;

  nf::Handle<nf::Label> playerSpeedLvText, playerCurrentSpeedText, playerSTACKLvText,
      playerCurrentSTACKText, staffAmountText, staffAmountMaxText, staffSpeedLvText,
      staffCurrentSpeedText, staffSTACKLvText, staffCurrentSTACKText, barnLvText, barnCapacityText;
  nf::Handle<UpgradeButton> playerButtonSpeedUp, playerButtonSTACK, staffButtonBuy,
      staffButtonSpeedUp, staffButtonSTACK, barnButtonUpgrade;

  int32_t PricePlayerSpeed = 0, PricePlayerStack = 0, PriceStaff = 0, PriceStaffSpeed = 0,
          PriceStaffStack = 0, PriceBarn = 0;
  // Field groups of the area that could take one more worker.
  int32_t CountTask = 0;
  // 0 ready, 1 shown, 2 closed and waiting for the farmer to walk away.
  int isShowingUIStatus = 0;

  nf::Handle<nf::GameObject> handUpgradeUI;
  nf::Handle<nf::Sprite> staffIcon, barnIcon;
  nf::Handle<nf::Sprite> popupFrame;
  nf::Handle<nf::GameObject> popupTitle, closeButton, playerGroup, staffGroup, barnGroup;

  void OnButtonPlayerSpeedUpClicked();
  void OnButtonPlayerSTACKClicked();
  void OnButtonBuyStaffClicked();
  void OnButtonStaffSpeedUpClicked();
  void OnButtonStaffSTACKClicked();
  void OnButtonUpgradeBarnClicked();
  void OnButtonCloseBarnUIClicked();

  void UpdatePlayerSpeedLv(int level);
  void UpdatePlayerSTACKLv(int level);
  void UpdateStaff(int count);
  void UpdateStaffSpeed(int level);
  void UpdateStaffSTACKSLv(int level);
  void UpdateBarnLevel(int level);
  void CHECK_COIN_OTHER_BUTTON();

  void SetShortPopup(bool value);

 protected:
  // Shown and hidden by activating the window's object.
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Area;
  static const Area& AreaOf(SceneType scene);
  const Area& Shown() const;
  StoreOfFarm* ShownBarn() const;
  // What the area's staff manager reports: bought field groups without a worker.
  int32_t CountNewTask() const;
  int32_t StaffPrice(int32_t count) const;
  void Subscribe(bool on);
  void BuyLevel(int32_t price, SavedValue<int32_t>& level);
  void FinishTutorialStep();

  // The area whose events the window follows, kept so hiding removes exactly those.
  SceneType subscribedArea_ = SceneType::Farm;
};
