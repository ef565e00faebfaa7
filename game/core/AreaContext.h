#pragma once
// The state the five areas share, kept at the bottom of the game so that every layer reads it
// without reaching the area manager above: the area on screen and the one the bar was entered
// from, with their change event; the speed-up and its event; whether a full-screen ad shows;
// the popup flags the store and the bar read; the template registries indexed by FieldType; the
// Japanese font; each area's walker and the one lock that freezes walkers while a window covers
// them; and small queries a lower layer needs answered by a higher one.
//
// A lower layer never calls the area manager: it raises one of the request events below, which
// the area manager (GameManager, which is this context) subscribes to. A test of a lower layer
// may place a bare context, where requests go unheard.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/AreaWalker.h"
#include "game/core/SceneType.h"
#include "game/core/Singleton.h"

class AreaContext : public Singleton<AreaContext> {
 public:
  using SceneType = ::SceneType;
  using ObjectList = std::vector<nf::Handle<nf::GameObject>>;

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
  // A full-screen ad is on screen (set by the ad service).
  bool IsShowingAds = false;
  // A welcome-back bonus has been offered since launch (set by the offline earnings).
  bool IsRewardToday = false;

  // Template paths indexed by FieldType: produce with and without a physics body, seeds; and the
  // produce icons of the interface, where flying produce lands.
  std::vector<std::string> FruitList, FruitListNoBody, SeedList;
  ObjectList FruitListIcon;
  // The 3D coin the stalls lay on their counters.
  std::string Cash3D;
  // Set on labels when the system language is Japanese.
  std::string japaneseFont;

  // Requests of the lower layers, handled by the area manager.
  nf::Event<> OnRequestBar;      // a watched video opens the bar at once
  nf::Event<> OnRequestQuitBar;  // the bar's quit popup was confirmed
  nf::Event<> OnRequestCookingButton;
  nf::Event<> OnRequestCookingButtonAndUpgradeBarn;
  nf::Event<bool> OnRequestDragTUT;
  // A bought stall raised the game level to the given one: the news of what it opens.
  nf::Event<int> OnStallLevelUp;

  void SetSpeedUp(bool value);

  // The walker of an area (none in the bar, or where the scene has none), active or not.
  AreaWalker* Walker(SceneType area);
  // Freezes (or frees) the walkers of the given areas while a window covers them.
  void LockWalkers(std::initializer_list<SceneType> areas, bool isLock);
  void LockOnScreenWalker(bool isLock) { LockWalkers({sceneType}, isLock); }

  // How many field groups of a production area could take one more worker, answered by the
  // area's staff manager while `owner` lives; nullopt while nobody answers.
  using TaskQuery = std::function<int32_t()>;
  void SetCountNewTask(SceneType area, nf::Component& owner, TaskQuery query);
  std::optional<int32_t> CountNewTask(SceneType area) const;

 private:
  struct TaskSlot {
    nf::Handle<nf::Component> owner;
    TaskQuery query;
  };
  static constexpr size_t kAreaCount = 5;
  std::array<nf::Handle<AreaWalker>, kAreaCount> walkers_;
  std::array<TaskSlot, kAreaCount> taskSlots_;
};
