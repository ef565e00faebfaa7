/*
 * Directs movement between the farm, ranch, sea, store and bar, and applies the game level to
 * locks, labels and popups. An area button checks its level, then goes through
 * SwitchWithInterstitial, which runs a completion at once or when the ad closes; CompleteSwitch
 * then tells the listeners and swaps the object lists. The bar has its own way in and out, with
 * previousSceneType remembering where to return. sceneType is the shared state that guards against
 * switching to the current area.
 */
#include "game/flow/GameManager.h"

#include <array>

#include "engine/timing/Tween.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "game/ads/AdManager.h"
#include "game/bar/Brothery.h"
#include "game/characters/Player.h"
#include "game/characters/RanchPlayer.h"
#include "game/characters/SeaPlayer.h"
#include "game/core/Define.h"
#include "game/core/FieldType.h"
#include "game/core/Texts.h"
#include "game/core/TutorialStep.h"
#include "game/core/UserData.h"
#include "game/flow/AreaStatusNotify.h"
#include "game/flow/ButtonGoToBar.h"
#include "game/flow/LevelUpManager.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/BGMManager.h"
#include "game/presentation/SEManager.h"

namespace {

// CompleteSwitch hides areas by walking this list, so an area left out would stay visible after a
// switch away from it.
constexpr std::array<SceneType, 5> kAreas = {SceneType::Farm, SceneType::Ranch, SceneType::Sea,
                                             SceneType::Store, SceneType::Bar};
constexpr float kDragHintFade = 0.25f;

void SetActive(const GameManager::ObjectList& list, bool value) {
  for (const auto& obj : list) SetActive(obj, value);
}

void PlayButtonSound() { PlaySE(Define::SE_BUTTON); }

std::string LevelText(int value) {
  // Level 13 still shows its number; from 14 on the label reads as the maximum.
  return value >= 14 ? Texts::GameLevelMax.Get()
                     : Texts::GameLevelLabel.Format(std::to_string(value));
}

}  // namespace

void GameManager::Init() {
  UserData::OnUpdateGameLevel.Subscribe(this, &GameManager::UpdateGameLevel);
  // Subscribed first, so the area manager has laid out the buttons before any listener runs.
  OnSwitchScene.Subscribe(this, &GameManager::SwitchScene);
  OnRequestBar.Subscribe(this, &GameManager::OnButtonBarClick);
  OnRequestQuitBar.Subscribe(this, &GameManager::QuitBarNow);
  OnRequestCookingButton.Subscribe(this, &GameManager::CallCookingButton);
  OnRequestCookingButtonAndUpgradeBarn.Subscribe(this,
                                                 &GameManager::CanShowCookingButtonAndUpgradeBarn);
  OnRequestDragTUT.Subscribe(this, &GameManager::ShowDragTUT);
  OnStallLevelUp.Subscribe(this, &GameManager::ShowLevelNews);
  sceneType = SceneType::Farm;
  // Called directly instead of raising OnSwitchScene, so the opening layout is done without
  // notifying the other listeners.
  SwitchScene(SceneType::Farm);
  // Applies the current level by hand, since the event reports later changes.
  UpdateGameLevel(UserData::GameLevel);
}

void GameManager::Start() {
  if (BGMManager* bgm = BGMManager::Instance()) bgm->PlayBGM(AudioName::BGM_FOREST_LIGHT_WIND);
  if (UserData::TutorialIndex > TutorialStep::CollectTakings) CallCookingButton();
}

void GameManager::OnDestroy() {
  // The level and ad events are static: they outlive this scene.
  UserData::OnUpdateGameLevel.Unsubscribe(this, &GameManager::UpdateGameLevel);
  // A completion is still subscribed if the scene goes away while an ad is open. Without this,
  // closing the ad would call into a destroyed manager.
  for (Completion finished :
       {&GameManager::FinishedInterFarmClick, &GameManager::FinishedInterRanchClick,
        &GameManager::FinishedInterSeaClick, &GameManager::FinishedInterStoreClick})
    AdManager::InterAdClose.Unsubscribe(this, finished);
}

void GameManager::SwitchScene(SceneType scene) {
  if (scene != SceneType::Store) WasShowPopupOutOfVegetable = false;
  if (BGMManager* bgm = BGMManager::Instance()) {
    if (scene == SceneType::Farm || scene == SceneType::Ranch || scene == SceneType::Sea)
      bgm->PlayBGM(AudioName::BGM_FOREST_LIGHT_WIND);
    else
      bgm->StopBGM();
  }
  if (scene != SceneType::Bar) {
    if (UserData::TutorialIndex > TutorialStep::CollectTakings) CallCookingButton();
    // The index in ListButton is compared with the numeric value of the scene, so the buttons must
    // be listed in the order of SceneType. The current area's own button is the one hidden.
    for (size_t i = 0; i < ListButton.size(); ++i)
      SetActive(ListButton[i], static_cast<int>(i) != static_cast<int>(scene));
    // Closes the gap of the hidden button now rather than at the next layout.
    if (GridButton) GridButton->Layout();
  } else {
    SetActive(ListButton, false);
  }
}

// --- Area buttons -------------------------------------------------------------------------

void GameManager::OnButtonFarmClick() {
  SwitchWithInterstitial(SceneType::Farm, &GameManager::FinishedInterFarmClick);
}

void GameManager::OnButtonRanchClick() {
  // Level 7 is the first that gets through. The same limit appears in UpdateGameLevel and
  // ShowLevelNews, and the three must change together.
  if (UserData::GameLevel <= 6) {
    if (areaStatusNotify) areaStatusNotify->ShowRanchLock();
    return;
  }
  SwitchWithInterstitial(SceneType::Ranch, &GameManager::FinishedInterRanchClick);
}

void GameManager::OnButtonSeaClick() {
  // Level 11 is the first that gets through, again matching UpdateGameLevel and ShowLevelNews.
  if (UserData::GameLevel <= 10) {
    if (areaStatusNotify) areaStatusNotify->ShowSeaLock();
    return;
  }
  SwitchWithInterstitial(SceneType::Sea, &GameManager::FinishedInterSeaClick);
}

void GameManager::OnButtonStoreClick() {
  SwitchWithInterstitial(SceneType::Store, &GameManager::FinishedInterStoreClick);
}

void GameManager::SwitchWithInterstitial(SceneType target, Completion finished) {
  if (sceneType == target) return;
  PlayButtonSound();
  // Coming from cooking, the switch completes at once and no ad is requested.
  if (IsFromCook) {
    (this->*finished)();
    return;
  }
  // A second press while an ad failed to show asks for a new ad, but keeps one completion.
  AdManager::InterAdClose.Unsubscribe(this, finished);
  AdManager::InterAdClose.Subscribe(this, finished);
  if (AdManager* ads = AdManager::Instance())
    ads->ShowInterstitial();
  else
    (this->*finished)();
}

void GameManager::FinishedInterFarmClick() {
  // The completion removes itself first; otherwise the next ad to close, whatever it was shown
  // for, would bring the player back to the farm.
  AdManager::InterAdClose.Unsubscribe(this, &GameManager::FinishedInterFarmClick);
  SetActive(handAtFarmButton, false);
  CompleteSwitch(SceneType::Farm);
}

void GameManager::FinishedInterRanchClick() {
  AdManager::InterAdClose.Unsubscribe(this, &GameManager::FinishedInterRanchClick);
  CompleteSwitch(SceneType::Ranch);
}

void GameManager::FinishedInterSeaClick() {
  AdManager::InterAdClose.Unsubscribe(this, &GameManager::FinishedInterSeaClick);
  CompleteSwitch(SceneType::Sea);
}

void GameManager::FinishedInterStoreClick() {
  AdManager::InterAdClose.Unsubscribe(this, &GameManager::FinishedInterStoreClick);
  CompleteSwitch(SceneType::Store);
  // The first store visit at this tutorial step advances it to BuyStall and shows the drag hint.
  // Other visits remove a hint that is still up.
  if (UserData::TutorialIndex == TutorialStep::OpenStore) {
    UserData::TutorialIndex = TutorialStep::BuyStall;
    ShowDragTUT(true);
  } else {
    ShowDragTUT(false);
  }
}

void GameManager::CompleteSwitch(SceneType target) {
  // Set before the event is raised, so listeners that read sceneType already see the new area.
  sceneType = target;
  // Listeners run while the previous area's objects are still shown.
  OnSwitchScene.Raise(target);
  // The new area is shown before the others are hidden, so an object placed in two area lists
  // would end up hidden. Hiding the bar in the loop also switches HideOnBarList back on.
  ShowArea(target, true);
  for (SceneType area : kAreas)
    if (area != target) ShowArea(area, false);
}

// --- The bar ------------------------------------------------------------------------------

void GameManager::OnButtonBarClick() {
  if (sceneType == SceneType::Bar) return;
  if (AdManager* ads = AdManager::Instance()) ads->ShowBanner(false);
  // Must be saved before sceneType is overwritten, or QuitBarNow would find Bar here and fall
  // through to the store.
  previousSceneType = sceneType;
  sceneType = SceneType::Bar;
  SetActive(SpecialTimerGroup, false);
  OnSwitchScene.Raise(SceneType::Bar);
  ShowDragTUT(false);
  ShowBar(true);
  ShowFarm(false);
  ShowRanch(false);
  ShowSea(false);
  ShowStore(false);
  UserData::WaitingTimeOfButtonBar = 1800;
  if (Brothery* bar = Brothery::Instance()) bar->UpdateOrder();
}

void GameManager::OnButtonQuitBarClick() {
  PlayButtonSound();
  if (Brothery* bar = Brothery::Instance()) bar->ShowQuitBarPopup();
}

void GameManager::QuitBarNow() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowBanner(true);
  // Set before the switch below on purpose of order: a return to the farm hides the hand again in
  // FinishedInterFarmClick, while a return elsewhere leaves it pointing at the farm button.
  if (UserData::TutorialIndex == TutorialStep::UseBarnWindow) SetActive(handAtFarmButton, true);
  // sceneType is still Bar here, so the button handlers pass their same-area check, and the return
  // follows the same level and ad rules as a normal press.
  switch (previousSceneType) {
    case SceneType::Sea:
      OnButtonSeaClick();
      break;
    case SceneType::Ranch:
      OnButtonRanchClick();
      break;
    case SceneType::Farm:
      OnButtonFarmClick();
      break;
    default:
      OnButtonStoreClick();
      break;
  }
  SetActive(SpecialTimerGroup, true);
  // Restarts the wait for the next visit from the moment of leaving the bar.
  if (ButtonGoToBarScript) ButtonGoToBarScript->ResetFromBegining();
  // Cleared last because SwitchWithInterstitial reads it during the return; clearing it earlier
  // would put an ad in the way.
  IsFromCook = false;
}

// --- Shared controls ----------------------------------------------------------------------

void GameManager::OnButtonControlClick() {
  switch (sceneType) {
    case SceneType::Ranch:
      if (RanchPlayer* p = RanchPlayer::Instance()) p->OnButtonControlClick();
      break;
    case SceneType::Farm:
      if (Player* p = Player::Instance()) p->OnButtonControlClick();
      break;
    default:
      if (SeaPlayer* p = SeaPlayer::Instance()) p->OnButtonControlClick();
      break;
  }
}

void GameManager::CallCookingButton() { SetActive(ButtonGoToBar, true); }

void GameManager::CanShowCookingButtonAndUpgradeBarn() {
  if (UserData::TutorialIndex > TutorialStep::CollectTakings) CallCookingButton();
  SetActive(barnUpgradeTrigger, true);
  SetActive(factoryUpgradeTrigger, true);
}

void GameManager::ShowDragTUT(bool value) {
  if (!dragTUT) return;
  // A fade-out still running would otherwise hide the hint just shown.
  nf::Tween::KillAll(*dragTUT);
  if (value) {
    dragTUT->SetActive(true);
    nf::Tween::Fade(*dragTUT, 1.f, kDragHintFade);
  } else if (dragTUT->activeSelf()) {
    // The hint stays active until the fade has finished, since hiding it at once would cut the
    // fade off. The handle is captured by value, so the callback does not need the manager.
    nf::Tween::Fade(*dragTUT, 0.f, kDragHintFade)->OnComplete([hint = dragTUT] {
      SetActive(hint, false);
    });
  }
}

// --- Area object lists --------------------------------------------------------------------

void GameManager::ShowFarm(bool value) { SetActive(FarmList, value); }
void GameManager::ShowRanch(bool value) { SetActive(RanchList, value); }
void GameManager::ShowSea(bool value) { SetActive(SeaList, value); }
void GameManager::ShowStore(bool value) { SetActive(StoreList, value); }

void GameManager::ShowBar(bool value) {
  SetActive(BarList, value);
  SetActive(HideOnBarList, !value);
  // Leaving the bar does not bring the button back here; SwitchScene does so, if the tutorial is
  // far enough along.
  if (value) SetActive(ButtonGoToBar, false);
}

void GameManager::ShowArea(SceneType area, bool value) {
  switch (area) {
    case SceneType::Farm:
      return ShowFarm(value);
    case SceneType::Ranch:
      return ShowRanch(value);
    case SceneType::Sea:
      return ShowSea(value);
    case SceneType::Store:
      return ShowStore(value);
    case SceneType::Bar:
      return ShowBar(value);
  }
}

// --- Game level ---------------------------------------------------------------------------

void GameManager::UpdateGameLevel(int value) {
  // Level 12 removes both locks, level 8 the ranch lock alone, and level 4 matches no branch and
  // goes straight on to the label. Level 1 hides the upgrade triggers and returns before the label
  // and the count.
  if (value >= 11) {
    SetActive(lockIconSea, false);
    SetActive(lockIconRanch, false);
  } else if (value >= 7) {
    SetActive(lockIconRanch, false);
  } else if (value <= 1) {
    SetActive(barnUpgradeTrigger, false);
    SetActive(factoryUpgradeTrigger, false);
    return;
  }
  if (gameLevelText) gameLevelText->text = LevelText(value);
  // Farm crops and ranch kinds only: the sea kinds do not count.
  int unlocked = 0;
  // The loop relies on the enum order: whatever lies between LuaMi and SuaBo is counted, so a
  // kind's position in FieldType decides whether it matters here.
  for (int kind = static_cast<int>(FieldType::LuaMi); kind <= static_cast<int>(FieldType::SuaBo);
       ++kind)
    if (UserData::GetValueKey("KEY_Fruit_{0}_Unlocked", kind) == 1) ++unlocked;
  // Two unlocked kinds are enough to show the upgrade triggers; the cooking button still depends
  // on the tutorial step.
  if (unlocked >= 2) CanShowCookingButtonAndUpgradeBarn();
}

void GameManager::ShowLevelUpPopUp() {
  // Without a popup nothing would ever clear the flag, and the store walker would stay frozen.
  if (!levelUpManager) return;
  // Set before the popup is activated, so code that runs on activation already sees it.
  isShowingLevelUpPopUp = true;
  levelUpManager->gameObject().SetActive(true);
  levelUpManager->ShowPopup();
}

void GameManager::ShowLevelNews(int level) {
  // Levels 7 and 11 show the area notice first, and its OK button then opens the level-up popup.
  // Level 8 opens the popup directly, and level 15 shows nothing.
  if (level == 7)
    ShowUnlockRanchArea();
  else if (level == 11)
    ShowUnlockSeaArea();
  else if (level <= 14)
    ShowLevelUpPopUp();
}

void GameManager::ShowUnlockRanchArea() {
  if (areaStatusNotify) areaStatusNotify->ShowRanchUnlocked();
}

void GameManager::ShowUnlockSeaArea() {
  if (areaStatusNotify) areaStatusNotify->ShowSeaUnlocked();
}
