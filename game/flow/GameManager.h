#pragma once
// The area manager: which of the five areas is on screen, the switches between them (with an
// interstitial between most), the broadcast that wakes an area up or quiets it down, the
// game-wide speed-up, the drag hint, the go-to-bar button's visibility and the shared
// registries of templates indexed by FieldType.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/SceneType.h"
#include "game/core/Singleton.h"

namespace nf {
class Grid;
class Label;
}  // namespace nf
class AreaStatusNotify;
class ButtonGoToBar;
class LevelUpManager;

class GameManager : public Singleton<GameManager> {
 public:
  using SceneType = ::SceneType;
  using ObjectList = std::vector<nf::Handle<nf::GameObject>>;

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
  // Template paths indexed by FieldType: produce with and without a physics body, seeds; and the
  // produce icons of the interface, where flying produce lands.
  std::vector<std::string> FruitList, FruitListNoBody, SeedList;
  ObjectList FruitListIcon;
  // The 3D coin the stalls lay on their counters.
  std::string Cash3D;
  // Set on labels when the system language is Japanese.
  std::string japaneseFont;

  SceneType sceneType = SceneType::Farm;
  // The area the bar was entered from.
  SceneType previousSceneType = SceneType::Farm;
  // Raised on every switch with the new area, after sceneType is set.
  nf::Event<SceneType> OnSwitchScene;
  // Only while leaving the bar: the switch completes without an ad.
  bool IsFromCook = false;
  // The store's out-of-vegetables popup was shown; cleared on leaving the store.
  bool WasShowPopupOutOfVegetable = false;
  bool IsSpeedUp = false;
  nf::Event<bool> OnSpeedUp;
  // The level-up popup is open; the store walker ignores touches meanwhile.
  bool isShowingLevelUpPopUp = false;

  void SetSpeedUp(bool value);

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
  friend class Singleton<GameManager>;
  void Init() override;
  void Start() override;
  void OnDestroy() override;

 private:
  using Completion = void (GameManager::*)();

  void SwitchScene(SceneType scene);
  void SwitchWithInterstitial(SceneType target, Completion finished);
  void CompleteSwitch(SceneType target);
  void ShowArea(SceneType area, bool value);
};
