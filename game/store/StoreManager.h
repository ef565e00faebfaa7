#pragma once
// The store street's manager: the upgrade popup of the stall the walker stands at (its price
// and speed levels), the out-of-stock notice, the thief alarm banner and the pause of the
// thieves after a catch. It also holds the customer template every stall copies.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Routine.h"
#include "engine/timing/Tween.h"
#include "game/core/SceneType.h"
#include "game/core/Singleton.h"

namespace nf {
class Label;
}
class PlayerStore;
class ThiefSpawner;
class UpgradeButton;

class StoreManager : public Singleton<StoreManager> {
 public:
  static constexpr int kMaxLevel = 10;
  static constexpr int32_t kPricePerLevel = 500;
  static constexpr int32_t kPricePerSpeedLevel = 200;
  static constexpr float kThiefPause = 120.f;

  // The customer template path.
  std::string theCustomerBase;

  nf::Handle<nf::GameObject> upgradePopup;
  nf::Handle<nf::Label> storePriceLevelText, storeCurrentPriceText, storeSpeedLevelText,
      storeCurrentSpeedText;
  nf::Handle<UpgradeButton> storeButtonUpgradePrice, storeButtonSpeedUp;
  nf::Handle<nf::GameObject> handUpgradeUI;
  nf::Handle<PlayerStore> playerStore;
  nf::Handle<nf::GameObject> popupOutOfVegetable;
  nf::Handle<nf::GameObject> cautionGroup;
  nf::TweenRef cautionMoving, cautionScale, cautionBlink;
  std::vector<nf::Handle<ThiefSpawner>> thiefManagersList;

  int32_t Price = 0, PriceSpeedUp = 0;
  int currentLevel = 1, currentSpeedLevel = 1;
  // The shown stall's order number; it scales both prices.
  int currentUnlockByGameLevel = 1;
  // 0 nothing shown and ready, 1 a popup or an ad stall's video is showing, 2 the popup was
  // closed or a stall bought and the walker waits until the farmer has left every stall.
  int isShowingUIStatus = 0;
  bool isShowingCaution = false;
  // Thieves stay away after a catch.
  bool isCallDelay = false;

  void ShowStoreInfo(int level, int speedLevel, int unlockByGameLevel);
  void OnButtonUpgradeLevelClicked();
  void OnButtonStoreSpeedUpClicked();
  void OnButtonClosePopupClicked();

  void ShowPopupOutOfVegetable();
  void OnButtonClosePopupOutOfVegetable();

  void ShowCaution();
  void DelayCheckStoreTarget();

  static std::string LevelText(int level);
  static std::string PricePercent(int level);
  static std::string SpeedPercent(int speedLevel);

 protected:
  friend class Singleton<StoreManager>;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSwitchScene(SceneType scene);
  // The price of the level after `level`, or MAX at the top; enabled when the coins cover it.
  static void ShowPrice(UpgradeButton* button, int level, int32_t price);
  static void EnableWhenAffordable(UpgradeButton* button, int level, int32_t price);
  void FinishUpgradeTutorial();
  nf::Routine CautionSequence();
  nf::Routine ThiefPause();

  bool listening_ = false;
  // Bumped by every alarm and by leaving the store: a banner sequence of an earlier run stops.
  int cautionRun_ = 0;
};
