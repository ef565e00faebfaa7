#pragma once
// The area manager: the switches between the five areas (with an interstitial between most),
// the broadcast that wakes an area up or quiets it down, the drag hint, the go-to-bar button's
// visibility and the level's news. It is the area context the lower layers read (the area on
// screen, the speed-up, the registries) and handles the requests they raise there.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/AreaContext.h"

namespace nf {
class Grid;
class Label;
}  // namespace nf
class AreaStatusNotify;
class ButtonGoToBar;
class LevelUpManager;

class GameManager : public AreaContext {
 public:
  // The context of the scene when it is the area manager; nullptr (and a log line) without one.
  static GameManager* Instance() { return dynamic_cast<GameManager*>(AreaContext::Instance()); }
  static GameManager* InstanceIfAny() {
    return dynamic_cast<GameManager*>(AreaContext::InstanceIfAny());
  }

  // Everything that belongs to one area and is shown only while it is current.
  ObjectList FarmList, RanchList, SeaList, StoreList, BarList;
  // Shown everywhere except in the bar.
  ObjectList HideOnBarList;
  // The area buttons, indexed by SceneType (Farm, Ranch, Sea, Store).
  ObjectList ListButton;
  nf::Handle<nf::Grid> GridButton;
  nf::Handle<nf::GameObject> ButtonGoToBar;
  nf::Handle<::ButtonGoToBar> ButtonGoToBarScript;
  // An on-screen timer group hidden while in the bar.
  nf::Handle<nf::GameObject> SpecialTimerGroup;
  nf::Handle<nf::GameObject> handAtFarmButton;
  nf::Handle<nf::GameObject> dragTUT;
  nf::Handle<nf::GameObject> barnUpgradeTrigger, factoryUpgradeTrigger;
  nf::Handle<nf::GameObject> lockIconRanch, lockIconSea;
  nf::Handle<nf::Label> gameLevelText;
  nf::Handle<AreaStatusNotify> areaStatusNotify;
  nf::Handle<LevelUpManager> levelUpManager;

  void OnButtonFarmClick();
  void OnButtonRanchClick();
  void OnButtonSeaClick();
  void OnButtonStoreClick();
  void FinishedInterFarmClick();
  void FinishedInterRanchClick();
  void FinishedInterSeaClick();
  void FinishedInterStoreClick();

  void OnButtonBarClick();
  void OnButtonQuitBarClick();
  void QuitBarNow();

  void OnButtonControlClick();

  void CallCookingButton();
  void CanShowCookingButtonAndUpgradeBarn();
  void ShowDragTUT(bool value);

  void ShowFarm(bool value);
  void ShowRanch(bool value);
  void ShowSea(bool value);
  void ShowStore(bool value);
  void ShowBar(bool value);

  void UpdateGameLevel(int value);
  // After a stall raises the level: the level-up popup, or first the notice of the area the
  // new level opens (its OK brings the popup).
  void ShowLevelUpPopUp();
  void ShowUnlockRanchArea();
  void ShowUnlockSeaArea();

 protected:
  void Init() override;
  void Start() override;
  void OnDestroy() override;

 private:
  using Completion = void (GameManager::*)();

  void SwitchScene(SceneType scene);
  void SwitchWithInterstitial(SceneType target, Completion finished);
  void CompleteSwitch(SceneType target);
  void ShowLevelNews(int level);
  void ShowArea(SceneType area, bool value);
};
