/*
 * Keeps the upgrade popup's own copy of a stall's levels and prices: ShowStoreInfo fills it, and a
 * purchase charges the ledger, passes the upgrade on through the walker and then raises the copy.
 * isShowingUIStatus tells the rest of the store whether a popup is up, so opening or closing one
 * must set it. The alarm banner and the thief pause are routines guarded by isShowingCaution and
 * isCallDelay, which make repeated calls do nothing while one is pending. Leaving the store
 * cancels the banner but lets the pause run on.
 */
#include "game/store/StoreManager.h"

#include "engine/ui/Label.h"
#include "game/core/AreaContext.h"
#include "game/core/CoinLedger.h"
#include "game/core/Define.h"
#include "game/core/Texts.h"
#include "game/core/TutorialStep.h"
#include "game/core/UserData.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"
#include "game/storage/UpgradeButton.h"
#include "game/store/PlayerStore.h"
#include "game/store/ThiefSpawner.h"

namespace {}  // namespace

std::string StoreManager::LevelText(int level) {
  return Texts::LevelLabel.Format(std::to_string(level));
}
// Level 1 is the 100% base and each level adds 15 points, so level 10 reads 235%.
std::string StoreManager::PricePercent(int level) { return std::to_string(15 * level + 85) + "%"; }
// Level 1 reads 100% and level 10 reads 190%.
std::string StoreManager::SpeedPercent(int speedLevel) {
  return std::to_string(10 * speedLevel + 90) + "%";
}

void StoreManager::Start() {
  if (AreaContext* ctx = AreaContext::Instance()) {
    ctx->OnSwitchScene.Subscribe(this, &StoreManager::OnSwitchScene);
    listening_ = true;
  }
}

void StoreManager::OnDestroy() {
  if (listening_)
    if (AreaContext* ctx = AreaContext::InstanceIfAny())
      ctx->OnSwitchScene.Unsubscribe(this, &StoreManager::OnSwitchScene);
}

// At the top level the price is ignored and the button shows MAX instead.
void StoreManager::ShowPrice(UpgradeButton* button, int level, int32_t price) {
  if (!button) return;
  if (level < kMaxLevel) {
    button->SetPriceText(Define::ConvertCoinView(price, 2));
    button->SetButtonEnable(UserData::Coins >= price);
  } else {
    button->MAX();
  }
}

// Buying one upgrade lowers the balance, so the other button has to be tested again. A button at
// the top level is left alone, which keeps its MAX state.
void StoreManager::EnableWhenAffordable(UpgradeButton* button, int level, int32_t price) {
  if (button && level < kMaxLevel) button->SetButtonEnable(UserData::Coins >= price);
}

void StoreManager::ShowStoreInfo(int level, int speedLevel, int unlockByGameLevel) {
  PlaySE(Define::SE_POPUP);
  currentLevel = level;
  currentSpeedLevel = speedLevel;
  currentUnlockByGameLevel = unlockByGameLevel;
  isShowingUIStatus = 1;
  SetText(storePriceLevelText, LevelText(level));
  SetText(storeCurrentPriceText, PricePercent(level));
  SetText(storeSpeedLevelText, LevelText(speedLevel));
  SetText(storeCurrentSpeedText, SpeedPercent(speedLevel));
  // Both prices grow with the stall's order number and the current level: stall 3 at level 2 asks
  // 500 * 3 * 2 = 3000 for the price level and 200 * 3 * 2 = 1200 for a speed level of 2.
  Price = kPricePerLevel * unlockByGameLevel * level;
  PriceSpeedUp = kPricePerSpeedLevel * unlockByGameLevel * speedLevel;
  ShowPrice(storeButtonUpgradePrice.Get(), currentLevel, Price);
  ShowPrice(storeButtonSpeedUp.Get(), currentSpeedLevel, PriceSpeedUp);
  SetActive(upgradePopup, true);
}

void StoreManager::OnButtonUpgradeLevelClicked() {
  // Checked again at the click, because the button's enabled state dates from the last refresh and
  // the balance may have changed since.
  if (UserData::Coins < Price || currentLevel > kMaxLevel - 1) return;
  PlaySE(Define::SE_BUTTON);
  CoinLedger::Add(-int64_t{Price}, CoinSource::Purchase);
  if (PlayerStore* walker = playerStore.Get()) walker->UpgradeThisStore();
  UserData::RequestSave();
  ++currentLevel;
  SetText(storePriceLevelText, LevelText(currentLevel));
  SetText(storeCurrentPriceText, PricePercent(currentLevel));
  // Worked out after the level is raised, so it is the price of the next step: stall 2 going from
  // level 3 to 4 moves from 3000 to 4000.
  Price = kPricePerLevel * currentUnlockByGameLevel * currentLevel;
  ShowPrice(storeButtonUpgradePrice.Get(), currentLevel, Price);
  EnableWhenAffordable(storeButtonSpeedUp.Get(), currentSpeedLevel, PriceSpeedUp);
  FinishUpgradeTutorial();
}

void StoreManager::OnButtonStoreSpeedUpClicked() {
  if (UserData::Coins < PriceSpeedUp || currentSpeedLevel > kMaxLevel - 1) return;
  PlaySE(Define::SE_BUTTON);
  CoinLedger::Add(-int64_t{PriceSpeedUp}, CoinSource::Purchase);
  if (PlayerStore* walker = playerStore.Get()) walker->SpeedUpThisStore();
  UserData::RequestSave();
  ++currentSpeedLevel;
  SetText(storeSpeedLevelText, LevelText(currentSpeedLevel));
  SetText(storeCurrentSpeedText, SpeedPercent(currentSpeedLevel));
  PriceSpeedUp = kPricePerSpeedLevel * currentUnlockByGameLevel * currentSpeedLevel;
  ShowPrice(storeButtonSpeedUp.Get(), currentSpeedLevel, PriceSpeedUp);
  EnableWhenAffordable(storeButtonUpgradePrice.Get(), currentLevel, Price);
  FinishUpgradeTutorial();
}

void StoreManager::OnButtonClosePopupClicked() {
  PlaySE(Define::SE_BUTTON);
  isShowingUIStatus = 2;
  SetActive(upgradePopup, false);
  FinishUpgradeTutorial();
}

// Reached from both purchases and from closing the popup. The index moves only from UpgradeStall,
// so later calls cannot push the tutorial back or skip a step.
void StoreManager::FinishUpgradeTutorial() {
  if (UserData::TutorialIndex == TutorialStep::UpgradeStall)
    UserData::TutorialIndex = TutorialStep::StandAtNewStall;
  SetActive(handUpgradeUI, false);
}

void StoreManager::ShowPopupOutOfVegetable() {
  AreaContext* ctx = AreaContext::Instance();
  // Never over a popup or a video; the wait for the farmer to leave a stall just bought (2)
  // concerns the upgrade popup only.
  if (isShowingUIStatus == 1 || !ctx || ctx->sceneType != SceneType::Store ||
      ctx->WasShowPopupOutOfVegetable)
    return;
  PlaySE(Define::SE_POPUP);
  isShowingUIStatus = 1;
  // The walkers stay locked until OnButtonClosePopupOutOfVegetable releases the same area.
  ctx->LockWalkers({SceneType::Store}, true);
  SetActive(popupOutOfVegetable, true);
  // Each stall's sale loop asks for this notice on every empty wait; the flag holds back the
  // repeats.
  ctx->WasShowPopupOutOfVegetable = true;
}

void StoreManager::OnButtonClosePopupOutOfVegetable() {
  PlaySE(Define::SE_BUTTON);
  isShowingUIStatus = 0;
  if (AreaContext* ctx = AreaContext::Instance()) ctx->LockWalkers({SceneType::Store}, false);
  SetActive(popupOutOfVegetable, false);
}

void StoreManager::ShowCaution() {
  if (isShowingCaution) return;
  PlaySE(AudioName::SE_ALARM);
  isShowingCaution = true;
  // Must come before the routine starts, since the sequence remembers this number as its own.
  ++cautionRun_;
  SetActive(cautionGroup, true);
  if (cautionMoving) cautionMoving->Restart();
  if (cautionScale) cautionScale->Restart();
  StartRoutine(CautionSequence());
}

nf::Routine StoreManager::CautionSequence() {
  // Leaving the store ends the banner early; a later alarm must not be cut short by this one.
  const int run = cautionRun_;
  // Counted from the alarm, the blink starts at 0.3 s, the banner hides at 2.3 s and a new alarm
  // is accepted from 7.3 s.
  co_await nf::Wait(0.3f);
  if (run != cautionRun_) co_return;
  if (cautionBlink) cautionBlink->Restart();
  co_await nf::Wait(2.f);
  if (run != cautionRun_) co_return;
  SetActive(cautionGroup, false);
  co_await nf::Wait(5.f);
  if (run != cautionRun_) co_return;
  isShowingCaution = false;
}

void StoreManager::OnSwitchScene(SceneType scene) {
  if (scene == SceneType::Store) return;
  SetActive(cautionGroup, false);
  isShowingCaution = false;
  // A sequence still waiting sees the changed number when it wakes and quits, so it cannot hide a
  // banner raised after the farmer returns.
  ++cautionRun_;
  StopSE(AudioName::SE_ALARM);
}

void StoreManager::DelayCheckStoreTarget() {
  // Another catch during the pause does not lengthen it.
  if (isCallDelay) return;
  isCallDelay = true;
  for (const auto& spawner : thiefManagersList)
    if (spawner) spawner->StopWaitingOther();
  StartRoutine(ThiefPause());
}

nf::Routine StoreManager::ThiefPause() {
  co_await nf::Wait(kThiefPause);
  isCallDelay = false;
  for (const auto& spawner : thiefManagersList)
    if (spawner) spawner->DelayCheckStoreTarget();
}
